#pragma once

#include <cstdint>
#include <functional>

#include "platform/Platform.h"

namespace xuhopsi {

// What one presentation of the window did, for the timing programs.
struct PresentReport {
  double atSeconds = 0;   // since runInWindow began
  double cpuSeconds = 0;  // processor time of the whole process spent in it
  bool drawn = false;     // false: the picture had not changed and nothing was drawn
  std::uint64_t version = 0;
  const ScreenPicture* picture = nullptr;  // what the frame shows, during the call only
};

struct WindowOptions {
  // Called on the window thread after every presentation.
  std::function<void(const PresentReport&)> onPresent;
  // Called on the window thread when a key code has gone into the key buffer.
  std::function<void(const KeyCode&)> onKey;
  // Where the pictures come from in place of the platform's text screen (test probes
  // that show cells no print can make).
  std::function<ScreenPicture()> pictureSource;
};

// Opens the program window, starts the sound device, and runs `program` on its own
// thread with a Platform on the real backend, whose working folder is the program's own
// folder and whose command line is the arguments joined by single blanks. Returns the
// program's exit code: 0 whenever the program ends, 1 only when no window can be opened
// or the program fails with an unexpected exception.
int runInWindow(int argc, char** argv, const std::function<void(Platform&)>& program);
int runInWindow(int argc, char** argv, const std::function<void(Platform&)>& program,
                const WindowOptions& options);

}  // namespace xuhopsi
