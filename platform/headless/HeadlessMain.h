#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "platform/KeyCode.h"
#include "platform/Platform.h"
#include "platform/TextScreen.h"
#include "platform/headless/HeadlessBackend.h"

namespace xuhopsi {

// The keys of a headless run, each pressed at its moment of the virtual clock, and when
// the run stops: a program waits for keys for ever once they are used up.
struct HeadlessScript {
  struct Press {
    double at;
    KeyCode code;
  };
  std::vector<Press> presses;
  double stopAt = std::numeric_limits<double>::infinity();
};

// How a headless run ended and what it left.
struct HeadlessResult {
  int exitCode = 0;      // as runInWindow gives it
  bool stopped = false;  // the virtual clock reached the script's stop time first
  double endedAt = 0;    // on the virtual clock
  ScreenPicture screen;  // the text screen as the program left it
  std::vector<HeadlessBackend::Tone> tones;
  std::vector<HeadlessBackend::ErrorBox> errorBoxes;  // answered Yes
};

// The peer of runInWindow: runs `program` to its end on a Platform over the headless
// backend with these settings, its keys and its stop time given by the script.
HeadlessResult runHeadless(Platform::Settings settings,
                           const std::function<void(Platform&)>& program,
                           const HeadlessScript& script = {});

}  // namespace xuhopsi
