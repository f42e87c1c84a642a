#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

#include "KeyCode.h"

namespace xuhopsi {

// The key buffer: up to 15 waiting key codes, oldest first, filled by key presses (from
// the window thread or the headless script) and emptied by the program thread.
class KeyBuffer {
 public:
  static constexpr std::size_t kCapacity = 15;
  static constexpr std::size_t kMaxFunctionKeyText = 15;

  // A key going down that gives a key code. A function key F1..F10 whose text is not
  // empty puts that text's characters in instead of its own code. A code that finds 15
  // waiting is lost.
  void press(const KeyCode& code);
  // A key going down that gives no code (Shift, Ctrl or Alt alone): it still ends a
  // timed key wait.
  void pressWithoutCode();

  // The oldest waiting code taken out, or the empty text.
  KeyCode poll();
  void clear();
  std::size_t waiting() const;

  // Counts every key going down; a timed key wait watches it change.
  std::uint64_t pressCount() const;

  // Text of function key n (1..10). The caller checks the length.
  void setFunctionKeyText(int n, const std::string& text);
  std::string functionKeyText(int n) const;

 private:
  void pushLocked(const KeyCode& code);

  mutable std::mutex mutex_;
  std::deque<KeyCode> codes_;
  std::array<std::string, 10> functionKeyTexts_;
  std::uint64_t pressCount_ = 0;
};

}  // namespace xuhopsi
