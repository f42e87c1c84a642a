#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Backend.h"
#include "platform/KeyCode.h"

namespace xuhopsi {

// Thrown by the headless backend when its virtual clock passes the stop time, so that a
// test can end a program that would otherwise run for ever.
struct RunStopped {};

// The backend of the tests, fuzz programs and benchmarks. Against the checklist of
// Backend.h:
// Implements: a virtual clock that only the waits move on; keys in, as presses scripted
// for moments of that clock and delivered at the key looks; tones, recorded on the clock;
// error boxes, recorded and answered by a script; the end, as RunStopped at the stop time.
// Cannot: presentation and blink (a test reads the screen and its pictures itself, at
// every key look through onKeyLook), the Pause hold, or sound.
class HeadlessBackend : public Backend {
 public:
  struct Tone {
    double start;
    double frequency;  // 0 for silence
    double seconds;
  };
  struct ErrorBox {
    double at;
    std::string title;
    std::string text;
    bool critical;
  };

  // --- script ---
  void pressAt(double seconds, const KeyCode& code);
  void pressWithoutCodeAt(double seconds);
  // One key every `interval` seconds from `start` on; returns the moment after the last.
  double typeAt(double start, double interval, const std::vector<KeyCode>& codes);
  // Each byte of `chars` as a one-byte key code.
  double typeTextAt(double start, double interval, std::string_view chars);
  // Answers for the coming error boxes, in order; afterwards `defaultAnswer` holds.
  void answer(bool yes) { answers_.push_back(yes); }
  bool defaultAnswer = true;
  // Runs at every look into the key buffer (waits and prompts included), so that a test
  // can see the screen in the middle of a section.
  std::function<void()> onKeyLook;
  // The virtual moment at which any wait or key look throws RunStopped.
  void stopAt(double seconds) { stopAt_ = seconds; }

  // --- records ---
  std::vector<Tone> tones;
  std::vector<ErrorBox> errorBoxes;
  std::size_t pendingPresses() const { return script_.size(); }

  // --- Backend ---
  double nowSeconds() override { return now_; }
  void sleepSeconds(double seconds) override;
  void deliverKeys(KeyBuffer& keys) override;
  void queueTone(double frequencyHz, double seconds) override;
  double queuedSeconds() override;
  bool askContinue(const std::string& title, const std::string& text) override;
  void showCritical(const std::string& title, const std::string& text) override;

 private:
  struct Press {
    double at;
    KeyCode code;
    bool withoutCode;
  };
  void checkStop() const;
  void schedule(Press press);  // after every press already due at its moment

  double now_ = 0;
  double stopAt_ = std::numeric_limits<double>::infinity();
  double queueEnd_ = 0;
  std::deque<Press> script_;  // kept in order of time
  std::deque<bool> answers_;
};

}  // namespace xuhopsi
