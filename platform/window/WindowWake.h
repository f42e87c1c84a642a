#pragma once

namespace xuhopsi {

// Wakes the window thread from its sleep: the program offering a new picture, an end
// signal, a fork that wants the window thread quiet. An eventfd, so that the sleep can
// wait on it beside the X connections.
class WindowWake {
 public:
  WindowWake();
  ~WindowWake();
  WindowWake(const WindowWake&) = delete;
  WindowWake& operator=(const WindowWake&) = delete;

  // Safe in a signal handler and from any thread.
  void wake() const noexcept;
  // What the sleep waits on; readable after a wake.
  int fd() const { return fd_; }
  // Takes the wakes seen so far, without waiting.
  void drain() const noexcept;

 private:
  int fd_;
};

}  // namespace xuhopsi
