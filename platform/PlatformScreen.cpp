/*
 * Converts the program's float arguments to whole numbers, checks them and hands them to screen_.
 * A value out of range is reported and, if the user goes on, the call leaves the screen as it was.
 */
#include "NumberText.h"
#include "Platform.h"
#include "RuntimeError.h"
#include "WholeNumber.h"

namespace xuhopsi {

namespace {
// Takes 64-bit values so that the check comes before the narrowing to int; rows and columns count
// from 1.
bool onScreen(std::int64_t row, std::int64_t column) {
  return row >= 1 && row <= TextScreen::kRows && column >= 1 && column <= TextScreen::kColumns;
}
}  // namespace

void Platform::setColours(float foreground, float background, Where where) {
  const std::int64_t fg = wholeNumber(foreground);
  const std::int64_t bg = wholeNumber(background);
  // Foreground allows 0 to 31 but background only 0 to 15, so 16 is valid for the first alone.
  if (fg < 0 || fg > 31 || bg < 0 || bg > 15) {
    runtimeError(kIllegalFunctionCall, where);
    return;
  }
  screen_.setColours(static_cast<int>(fg), static_cast<int>(bg));
}

void Platform::setCursor(float row, float column, Where where) {
  const std::int64_t r = wholeNumber(row);
  const std::int64_t c = wholeNumber(column);
  if (!onScreen(r, c)) {
    runtimeError(kIllegalFunctionCall, where);
    return;
  }
  screen_.setCursor(static_cast<int>(r), static_cast<int>(c));
}

void Platform::print(std::string_view text, bool lineBreak) {
  // The callback lets the screen sound a beep through this object's backend.
  screen_.print(text, lineBreak, true, [this] { beep(); });
}

void Platform::printNumber(float value, bool lineBreak) {
  print(numberText(value) + " ", lineBreak);
}

void Platform::clearScreen() { screen_.clear(); }

int Platform::screenRead(float row, float column, Where where) {
  const std::int64_t r = wholeNumber(row);
  const std::int64_t c = wholeNumber(column);
  if (!onScreen(r, c)) {
    runtimeError(kIllegalFunctionCall, where);
    return 0;
  }
  return screen_.read(static_cast<int>(r), static_cast<int>(c));
}

}  // namespace xuhopsi
