#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

#include "platform/Backend.h"
#include "platform/TextScreen.h"
#include "platform/window/TonePlayer.h"
#include "platform/window/WindowWake.h"

namespace xuhopsi {

// The backend of the real program, on the program thread; the window thread of
// runInWindow (WindowMain) works beside it. Against the checklist of Backend.h:
// Implements: the real clock, with sleeps that an end cuts short and idle time slept in
// pieces that a key going down ends; presentation, by offering the text screen to the
// window thread at every key look and wait (the moments at which a pass or a drawing is
// complete); the Pause hold, at the next key look or wait; the SDL tone queue; the SDL
// message box, the window taking no keys while it is open; the end on SIGINT or SIGTERM
// at the next key look or wait.
// Leaves to the window thread: keys in (it puts them into the key buffer), blink (it draws
// the phases), and the end at once on the window's close, Alt+F4 and Ctrl+Break.
// Cannot: end the program through its end while it runs without looking at the keys or
// waiting (the window thread then ends it at once after a grace).
class WindowBackend : public Backend {
 public:
  explicit WindowBackend(const WindowWake& wake) : wake_(wake) {}

  // --- program thread ---
  // Opens the sound device (SDL's audio subsystem only); silent when there is none.
  void startSound() { tones_.open(); }
  void stopSound() { tones_.close(); }
  // The screen that the window shows; offered at every key look and wait from then on.
  void showScreen(const TextScreen& screen) { screen_ = &screen; }

  double nowSeconds() override;
  void sleepSeconds(double seconds) override;
  void idle(double seconds) override;
  void deliverKeys(KeyBuffer& keys) override;
  void queueTone(double frequencyHz, double seconds) override;
  double queuedSeconds() override;
  bool askContinue(const std::string& title, const std::string& text) override;
  void showCritical(const std::string& title, const std::string& text) override;

  // --- window thread ---
  // The screen version the program last offered: the window draws when it is newer than
  // what it drew.
  std::uint64_t offeredVersion() const { return offered_.load(); }
  // A key code went into the key buffer: it ends an idle sleep.
  void keyArrived();
  void hold();
  void release();
  bool held() const;
  // While an error box is open the window takes no keys.
  bool boxOpen() const { return boxOpen_.load(); }
  // The program ends (ProgramEnd) at its next key look or wait. If an error box is open,
  // that would be only when the user answers it: `endDuringBox` then runs at once, with
  // the program held where the box returns.
  void requestEnd(const std::function<void()>& endDuringBox);

 private:
  // Throws ProgramEnd once the end is requested; otherwise waits while held.
  void passGate();
  void offerScreen();
  void showingBox(bool open);

  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  // Idle time is slept in pieces of at least this, which keeps a program that polls for
  // keys at a few hundred wake-ups a second.
  static constexpr double kIdleSleepSeconds = 0.005;

  const WindowWake& wake_;
  const TextScreen* screen_ = nullptr;
  std::atomic<std::uint64_t> offered_{0};
  double idleOwed_ = 0;  // idle time not slept yet
  std::atomic<std::uint64_t> keysArrived_{0};
  TonePlayer tones_;
  // The gate: held and end, changed under gateMutex_ (read without it too); the box
  // opens and closes under it, so that an end never meets a box half open.
  mutable std::mutex gateMutex_;
  std::condition_variable gateChanged_;
  std::atomic<bool> held_{false};
  std::atomic<bool> endRequested_{false};
  std::atomic<bool> boxOpen_{false};
};

}  // namespace xuhopsi
