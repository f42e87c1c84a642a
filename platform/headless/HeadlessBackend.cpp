#include "platform/headless/HeadlessBackend.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/KeyBuffer.h"

namespace xuhopsi {

void HeadlessBackend::schedule(Press press) {
  // upper_bound finds the place behind presses of the same moment, so two keys set for 1.0 arrive
  // in the order they were scheduled.
  auto later = std::upper_bound(script_.begin(), script_.end(), press.at,
                                [](double t, const Press& p) { return t < p.at; });
  script_.insert(later, std::move(press));
}

void HeadlessBackend::pressAt(double seconds, const KeyCode& code) {
  schedule({seconds, code, false});
}

void HeadlessBackend::pressWithoutCodeAt(double seconds) { schedule({seconds, {}, true}); }

double HeadlessBackend::typeAt(double start, double interval, const std::vector<KeyCode>& codes) {
  double t = start;
  for (const KeyCode& code : codes) {
    pressAt(t, code);
    t += interval;
  }
  return t;
}

double HeadlessBackend::typeTextAt(double start, double interval, std::string_view chars) {
  double t = start;
  for (char c : chars) {
    pressAt(t, charKey(static_cast<std::uint8_t>(c)));
    t += interval;
  }
  return t;
}

void HeadlessBackend::checkStop() const {
  if (now_ >= stopAt_) throw RunStopped{};
}

void HeadlessBackend::sleepSeconds(double seconds) {
  // The clock moves before the stop test: with a stop at 5, a sleep of 0.2 from 4.9 throws.
  if (seconds > 0) now_ += seconds;
  checkStop();
}

void HeadlessBackend::deliverKeys(KeyBuffer& keys) {
  checkStop();
  // The hook runs before the script is read, so a press it schedules for the current moment still
  // arrives in this look.
  if (onKeyLook) onKeyLook();
  while (!script_.empty() && script_.front().at <= now_) {
    Press press = std::move(script_.front());
    script_.pop_front();
    if (press.withoutCode) {
      keys.pressWithoutCode();
    } else {
      keys.press(press.code);
    }
  }
}

void HeadlessBackend::queueTone(double frequencyHz, double seconds) {
  // A tone waits for those before it: with the queue ending at 3 and the clock at 1, half a second
  // of sound starts at 3, and queuedSeconds then gives 2.5.
  const double start = std::max(queueEnd_, now_);
  tones.push_back({start, frequencyHz, seconds});
  queueEnd_ = start + seconds;
}

double HeadlessBackend::queuedSeconds() { return std::max(0.0, queueEnd_ - now_); }

bool HeadlessBackend::askContinue(const std::string& title, const std::string& text) {
  errorBoxes.push_back({now_, title, text, false});
  bool yes = defaultAnswer;
  if (!answers_.empty()) {
    yes = answers_.front();
    answers_.pop_front();
  }
  return yes;
}

void HeadlessBackend::showCritical(const std::string& title, const std::string& text) {
  errorBoxes.push_back({now_, title, text, true});
}

}  // namespace xuhopsi
