#include "TextScreen.h"

#include <algorithm>

#include "ControlCodes.h"

namespace xuhopsi {

TextScreen::ShownCursor TextScreen::shownCursorLocked() const {
  return {state_.cursorVisible, state_.cursorRow, state_.cursorColumn};
}

void TextScreen::settleLocked(const ShownCursor& before) {
  const bool cursorMoved = state_.cursorRow != before.row || state_.cursorColumn != before.column;
  const bool cursorChanged =
      state_.cursorVisible != before.visible || (state_.cursorVisible && cursorMoved);
  if (cellsChanged_ || cursorChanged) ++state_.version;
  cellsChanged_ = false;
}

void TextScreen::putLocked(std::size_t index, Cell cell) {
  if (state_.cells[index] == cell) return;
  state_.cells[index] = cell;
  cellsChanged_ = true;
}

// Foreground 20 on background 1 gives 4 | 1 << 4 | 1 << 7 = 148: colour 4 on 1, blinking.
std::uint8_t TextScreen::attributeLocked() const {
  const int blink = foreground_ >= 16 ? 1 : 0;
  return static_cast<std::uint8_t>((foreground_ & 15) | (background_ & 7) << 4 | blink << 7);
}

void TextScreen::setColours(int foreground, int background) {
  std::lock_guard lock(mutex_);
  foreground_ = foreground;
  background_ = background & 7;
}

int TextScreen::foreground() const {
  std::lock_guard lock(mutex_);
  return foreground_;
}

int TextScreen::background() const {
  std::lock_guard lock(mutex_);
  return background_;
}

void TextScreen::setCursor(int row, int column) {
  std::lock_guard lock(mutex_);
  const ShownCursor before = shownCursorLocked();
  state_.cursorRow = row;
  state_.cursorColumn = column;
  pending_ = false;
  settleLocked(before);
}

int TextScreen::cursorRow() const {
  std::lock_guard lock(mutex_);
  return state_.cursorRow;
}

int TextScreen::cursorColumn() const {
  std::lock_guard lock(mutex_);
  return state_.cursorColumn;
}

bool TextScreen::lineBreakPending() const {
  std::lock_guard lock(mutex_);
  return pending_;
}

TextScreen::CursorState TextScreen::cursorState() const {
  std::lock_guard lock(mutex_);
  return {state_.cursorRow, state_.cursorColumn, pending_, scrolls_};
}

void TextScreen::takeBack(const CursorState& before, const CursorState& after) {
  std::lock_guard lock(mutex_);
  const ShownCursor shown = shownCursorLocked();
  const auto rowNow = [&](const CursorState& at) {
    const bool inRegion = at.row >= scrollTop_ && at.row <= scrollBottom_;
    return inRegion ? at.row - static_cast<int>(scrolls_ - at.scrolls) : at.row;
  };
  // A character written in column 80 leaves the cursor on it; any other moves it right.
  const int row = rowNow(after);
  const int column = after.pending ? kColumns : after.column - 1;
  if (row >= 1 && column >= 1)
    putLocked(static_cast<std::size_t>((row - 1) * kColumns + (column - 1)),
              Cell{32, attributeLocked()});
  state_.cursorRow = std::max(rowNow(before), 1);
  state_.cursorColumn = before.column;
  pending_ = before.pending;
  settleLocked(shown);
}

void TextScreen::lineBreakLocked() {
  state_.cursorColumn = 1;
  // Row 25 lies below a region that ends at 24 and never moves; a break there scrolls
  // the region like one on its last row.
  if (state_.cursorRow < scrollBottom_) {
    ++state_.cursorRow;
    return;
  }
  Cell* const top = &state_.cells[static_cast<std::size_t>((scrollTop_ - 1) * kColumns)];
  Cell* const bottom = &state_.cells[static_cast<std::size_t>((scrollBottom_ - 1) * kColumns)];
  const Cell blank{32, attributeLocked()};
  // A region that holds the same row throughout, ending in blanks, looks the same scrolled.
  if (!std::equal(top + kColumns, bottom + kColumns, top) ||
      std::any_of(bottom, bottom + kColumns, [&](const Cell& c) { return c != blank; }))
    cellsChanged_ = true;
  std::copy(top + kColumns, bottom + kColumns, top);
  std::fill(bottom, bottom + kColumns, blank);
  ++scrolls_;
  state_.cursorRow = scrollBottom_;
}

void TextScreen::clearLocked() {
  const Cell blank{32, attributeLocked()};
  if (std::any_of(state_.cells.begin(), state_.cells.end(),
                  [&](const Cell& c) { return c != blank; }))
    cellsChanged_ = true;
  state_.cells.fill(blank);
  state_.cursorRow = 1;
  state_.cursorColumn = 1;
}

void TextScreen::print(std::string_view bytes, bool lineBreak, bool fitRule,
                       const std::function<void()>& beep) {
  std::unique_lock lock(mutex_);
  ShownCursor before = shownCursorLocked();
  if (fitRule && state_.cursorColumn != 1 && !pending_ &&
      static_cast<std::size_t>(state_.cursorColumn - 1) + bytes.size() > kColumns)
    lineBreakLocked();
  // An empty item ending with a line break takes the pending one as its own.
  if (pending_ && (!bytes.empty() || lineBreak)) {
    pending_ = false;
    if (!bytes.empty()) lineBreakLocked();
  }

  // A byte written in column 80 leaves the cursor there; the line break comes only when
  // something follows, so that a full last row need not scroll.
  bool atRowEnd = false;
  const std::uint8_t attribute = attributeLocked();
  auto write = [&](std::uint8_t code) {
    if (atRowEnd) {
      lineBreakLocked();
      atRowEnd = false;
    }
    putLocked(
        static_cast<std::size_t>((state_.cursorRow - 1) * kColumns + (state_.cursorColumn - 1)),
        Cell{code, attribute});
    if (state_.cursorColumn < kColumns)
      ++state_.cursorColumn;
    else
      atRowEnd = true;
  };

  for (const char byte : bytes) {
    const auto code = static_cast<std::uint8_t>(byte);
    if (code == control::kTab) {
      bool done = false;
      while (!done) {
        write(32);
        const int written = atRowEnd ? kColumns : state_.cursorColumn - 1;
        done = written % control::kTabWidth == 0;
      }
      continue;
    }
    if (code != control::kBell && code != control::kLineFeed && code != control::kHome &&
        code != control::kFormFeed && code != control::kReturn &&
        (code < control::kRight || code > control::kDown)) {
      write(code);
      continue;
    }
    if (atRowEnd) {
      lineBreakLocked();
      atRowEnd = false;
    }
    switch (code) {
      case control::kBell:
        if (beep) {
          settleLocked(before);  // what stands so far shows while the beep sounds
          lock.unlock();
          beep();
          lock.lock();
          before = shownCursorLocked();
        }
        break;
      case control::kLineFeed:
      case control::kReturn:
        lineBreakLocked();
        break;
      case control::kHome:
        state_.cursorRow = scrollTop_;
        state_.cursorColumn = 1;
        break;
      case control::kFormFeed:
        clearLocked();
        break;
      case control::kRight:
        if (state_.cursorColumn < kColumns) {
          ++state_.cursorColumn;
        } else if (state_.cursorRow < scrollBottom_) {
          ++state_.cursorRow;
          state_.cursorColumn = 1;
        }
        break;
      case control::kLeft:
        if (state_.cursorColumn > 1) {
          --state_.cursorColumn;
        } else if (state_.cursorRow > scrollTop_) {
          --state_.cursorRow;
          state_.cursorColumn = kColumns;
        }
        break;
      case control::kUp:
        if (state_.cursorRow > scrollTop_) --state_.cursorRow;
        break;
      case control::kDown:
        if (state_.cursorRow < scrollBottom_) ++state_.cursorRow;
        break;
      default:
        break;
    }
  }

  if (lineBreak)
    lineBreakLocked();
  else if (atRowEnd)
    pending_ = true;
  settleLocked(before);
}

void TextScreen::clear() {
  std::lock_guard lock(mutex_);
  const ShownCursor before = shownCursorLocked();
  clearLocked();
  settleLocked(before);
}

int TextScreen::read(int row, int column) const {
  std::lock_guard lock(mutex_);
  return state_.at(row, column).code;
}

Cell TextScreen::cell(int row, int column) const {
  std::lock_guard lock(mutex_);
  return state_.at(row, column);
}

void TextScreen::setScrollRegion(int top, int bottom) {
  std::lock_guard lock(mutex_);
  scrollTop_ = top;
  scrollBottom_ = bottom;
}

void TextScreen::setCursorVisible(bool visible) {
  std::lock_guard lock(mutex_);
  const ShownCursor before = shownCursorLocked();
  state_.cursorVisible = visible;
  settleLocked(before);
}

std::uint64_t TextScreen::version() const {
  std::lock_guard lock(mutex_);
  return state_.version;
}

TextScreen::DrawMark TextScreen::drawMark() const {
  std::lock_guard lock(mutex_);
  return {state_.version, state_.cursorRow, state_.cursorColumn};
}

ScreenPicture TextScreen::picture() const {
  // Copying under the lock keeps cells, cursor and version of one picture in step.
  std::lock_guard lock(mutex_);
  return state_;
}

}  // namespace xuhopsi
