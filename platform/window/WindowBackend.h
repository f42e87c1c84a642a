#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/Backend.h"
#include "platform/window/TonePlayer.h"

namespace xuhopsi {

// The backend of the real program: the real clock, the SDL tone queue and message box.
// Key presses come from the window thread straight into the key buffer; the window
// thread also holds the program (Pause) by blocking it in its sleeps and key looks.
class WindowBackend : public Backend {
 public:
  // --- program thread ---
  // Opens the sound device (SDL's audio subsystem only); silent when there is none.
  void startSound() { tones_.open(); }
  void stopSound() { tones_.close(); }

  double nowSeconds() override;
  void sleepSeconds(double seconds) override;
  void deliverKeys(KeyBuffer& keys) override;
  void queueTone(double frequencyHz, double seconds) override;
  double queuedSeconds() override;
  bool askContinue(const std::string& title, const std::string& text) override;
  void showCritical(const std::string& title, const std::string& text) override;

  // --- window thread ---
  void hold();
  void release();
  bool held() const;
  // While an error box is open the window takes no keys.
  bool boxOpen() const { return boxOpen_.load(); }

 private:
  void waitWhileHeld();

  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  TonePlayer tones_;
  std::atomic<bool> boxOpen_{false};
  mutable std::mutex holdMutex_;
  std::condition_variable holdChanged_;
  std::atomic<bool> held_{false};  // changed under holdMutex_, read without it too
};

}  // namespace xuhopsi
