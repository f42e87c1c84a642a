/*
 * Runs the edit line with which the program asks for a text or a number. The prompt is printed
 * first, then key codes are polled one by one and go to an entry that echoes every accepted
 * character on the text screen and can take it back. What is acceptable and how the finished text
 * becomes a value is left to the input_entry functions handed in by the two Platform methods at
 * the end. The variable is assigned only after Enter, so an exception out of the key wait leaves
 * it as it was.
 */
#include <functional>
#include <string>
#include <vector>

#include "ControlCodes.h"
#include "InputEntry.h"
#include "Platform.h"

namespace xuhopsi {

namespace {

// Shows the cursor while an entry is edited, whatever way the edit ends.
class CursorShown {
 public:
  explicit CursorShown(TextScreen& screen) : screen_(screen) { screen_.setCursorVisible(true); }
  ~CursorShown() { screen_.setCursorVisible(false); }
  CursorShown(const CursorShown&) = delete;
  CursorShown& operator=(const CursorShown&) = delete;

 private:
  TextScreen& screen_;
};

// The entry with the cursor state before each of its characters, so that the last one
// can be taken back from the screen.
class Entry {
 public:
  Entry(Platform& platform, std::function<bool(std::string_view)> acceptable)
      : platform_(platform), acceptable_(std::move(acceptable)) {}

  const std::string& text() const { return text_; }

  // Adds and prints a character; takes it back at once when the entry does not accept it.
  bool add(char c) {
    // The character is printed before it is judged, so a refused one is erased again with the two
    // cursor states around it.
    TextScreen& screen = platform_.screen();
    const TextScreen::CursorState before = screen.cursorState();
    text_ += c;
    screen.print(std::string_view(&c, 1), false, false, {});
    if (acceptable_(text_)) {
      // placed_ and text_ grow and shrink together, one pair of states for each character;
      // removeLast relies on that.
      placed_.push_back({before, screen.cursorState()});
      return true;
    }
    screen.takeBack(before, screen.cursorState());
    text_.pop_back();
    return false;
  }

  void removeLast() {
    if (text_.empty()) return;
    platform_.screen().takeBack(placed_.back().first, placed_.back().second);
    placed_.pop_back();
    text_.pop_back();
  }

 private:
  Platform& platform_;
  std::function<bool(std::string_view)> acceptable_;
  std::string text_;
  std::vector<std::pair<TextScreen::CursorState, TextScreen::CursorState>> placed_;
};

std::string editEntry(Platform& platform, std::string_view prompt,
                      std::function<bool(std::string_view)> acceptable) {
  TextScreen& screen = platform.screen();
  screen.print(std::string(prompt) + "? ", false, false, [&] { platform.beep(); });
  const CursorShown shown(screen);
  Entry entry(platform, std::move(acceptable));
  for (;;) {
    const KeyCode code = platform.keyPoll();
    // Empty codes and codes of several bytes are skipped, so only one-byte keys reach the entry.
    if (code.size() != 1) continue;
    const char c = code.front();
    if (c == kEnter) break;
    switch (c) {
      case kBackspace:
        entry.removeLast();
        break;
      case kTab:
        // Puts in at least one blank and goes on to the next multiple of the tab width, or stops
        // at the first blank the entry refuses.
        while (entry.add(' ') && entry.text().size() % control::kTabWidth != 0) {
        }
        break;
      case control::kBell:
        platform.beep();
        break;
      // Printed, these codes would move the cursor or clear the screen instead of filling one
      // cell, and takeBack could not undo that.
      case control::kLineFeed:
      case control::kHome:
      case control::kFormFeed:
      case control::kRight:
      case control::kLeft:
      case control::kUp:
      case control::kDown:
        break;
      default:
        entry.add(c);
        break;
    }
  }
  // If the last character filled column 80, this empty item uses up the pending line break, so the
  // cursor goes down one row and not two.
  screen.print("", true, false, {});
  return entry.text();
}

}  // namespace

void Platform::inputText(std::string_view prompt, std::string& variable) {
  variable = input_entry::textValue(editEntry(*this, prompt, input_entry::acceptableText));
}

void Platform::inputNumber(std::string_view prompt, float& variable) {
  variable = input_entry::numberValue(editEntry(*this, prompt, input_entry::acceptableNumber));
}

}  // namespace xuhopsi
