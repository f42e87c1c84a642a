/*
 * Passes key codes from the thread that reports presses to the one that polls them, first in,
 * first out. Each public method locks the mutex for its whole run. The press count is kept apart
 * from the queue, so it also rises for presses that give no code or find the queue full.
 */
#include "KeyBuffer.h"

namespace xuhopsi {

void KeyBuffer::press(const KeyCode& code) {
  std::lock_guard lock(mutex_);
  ++pressCount_;
  const bool isFunctionKey = code.size() == 2 && code[0] == '\0' &&
                             static_cast<std::uint8_t>(code[1]) >= scan::kF1 &&
                             static_cast<std::uint8_t>(code[1]) <= scan::kF10;
  const std::string* text = nullptr;
  if (isFunctionKey) text = &functionKeyTexts_[static_cast<std::uint8_t>(code[1]) - scan::kF1];
  if (text && !text->empty()) {
    // Each character takes its own place, so a text can be cut off: with 13 codes waiting, only
    // its first two characters get in.
    for (char c : *text) pushLocked(charKey(c));
  } else if (!code.empty()) {
    pushLocked(code);
  }
}

void KeyBuffer::pressWithoutCode() {
  std::lock_guard lock(mutex_);
  ++pressCount_;
}

// The caller must already hold mutex_; locking it again here would be a second lock by the same
// thread, which std::mutex doesn't allow.
void KeyBuffer::pushLocked(const KeyCode& code) {
  if (codes_.size() < kCapacity) codes_.push_back(code);
}

KeyCode KeyBuffer::poll() {
  std::lock_guard lock(mutex_);
  if (codes_.empty()) return {};
  // The code is moved out first because pop_front destroys the element.
  KeyCode code = std::move(codes_.front());
  codes_.pop_front();
  return code;
}

void KeyBuffer::clear() {
  std::lock_guard lock(mutex_);
  codes_.clear();
}

std::size_t KeyBuffer::waiting() const {
  std::lock_guard lock(mutex_);
  return codes_.size();
}

std::uint64_t KeyBuffer::pressCount() const {
  std::lock_guard lock(mutex_);
  return pressCount_;
}

void KeyBuffer::setFunctionKeyText(int n, const std::string& text) {
  std::lock_guard lock(mutex_);
  if (n >= 1 && n <= 10) functionKeyTexts_[static_cast<std::size_t>(n - 1)] = text;
}

std::string KeyBuffer::functionKeyText(int n) const {
  std::lock_guard lock(mutex_);
  if (n < 1 || n > 10) return {};
  return functionKeyTexts_[static_cast<std::size_t>(n - 1)];
}

}  // namespace xuhopsi
