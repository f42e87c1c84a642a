#include "TextScreen.h"

namespace xuhopsi {

void TextScreen::setColours(int, int) {}
int TextScreen::foreground() const { return foreground_; }
int TextScreen::background() const { return background_; }
void TextScreen::setCursor(int, int) {}
int TextScreen::cursorRow() const { return 1; }
int TextScreen::cursorColumn() const { return 1; }
bool TextScreen::lineBreakPending() const { return pending_; }
void TextScreen::print(std::string_view, bool, bool, const std::function<void()>&) {}
void TextScreen::clear() {}
int TextScreen::read(int, int) const { return 32; }
Cell TextScreen::cell(int, int) const { return {}; }
void TextScreen::setScrollRegion(int top, int bottom) {
  scrollTop_ = top;
  scrollBottom_ = bottom;
}
void TextScreen::setCursorVisible(bool) {}
ScreenPicture TextScreen::picture() const { return state_; }

}  // namespace xuhopsi
