#pragma once

struct _XDisplay;

namespace xuhopsi {

// freeglut passes no Pause and no Break key on; this watches the program window for them
// on an X connection of its own (X gives key presses to every client that asks).
class PauseKeyWatcher {
 public:
  enum class Event { NoKey, PauseKey, BreakKey };

  PauseKeyWatcher() = default;
  ~PauseKeyWatcher();
  PauseKeyWatcher(const PauseKeyWatcher&) = delete;
  PauseKeyWatcher& operator=(const PauseKeyWatcher&) = delete;

  // `window` is the X window id; false when the display cannot be opened.
  bool watch(unsigned long window);
  // The next Pause or Break press seen, without waiting.
  Event poll();
  // The X connection's descriptor, readable when a press may be waiting; -1 without one.
  int connection() const;

 private:
  _XDisplay* display_ = nullptr;
};

}  // namespace xuhopsi
