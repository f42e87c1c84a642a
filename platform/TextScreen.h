#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string_view>

namespace xuhopsi {

// One cell of the text screen: a code page 437 code and an attribute in the usual text
// mode layout: bits 0-3 foreground, bits 4-6 background, bit 7 blink.
struct Cell {
  std::uint8_t code = 32;
  std::uint8_t attribute = 7;
  bool operator==(const Cell&) const = default;
};

// What a presentation needs: the cells, the text cursor, and a counter that rises with
// every change that shows (a cell, or the cursor while it is shown), so that a screen
// printed over with what it already holds need not be drawn again.
struct ScreenPicture {
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;
  std::array<Cell, kRows * kColumns> cells{};
  bool cursorVisible = false;
  int cursorRow = 1;
  int cursorColumn = 1;
  std::uint64_t version = 0;
  const Cell& at(int row, int column) const { return cells[(row - 1) * kColumns + (column - 1)]; }
};

// The 80x25 text screen: cells, current colours, the cursor with its pending line break,
// the scroll region and the print rules. Thread safe: the program thread changes it, the
// window thread takes pictures of it. Arguments are validated by the caller (Platform);
// this class only keeps the model.
class TextScreen {
 public:
  static constexpr int kRows = ScreenPicture::kRows;
  static constexpr int kColumns = ScreenPicture::kColumns;

  // foreground 0..31 (16..31 blink), background 0..7.
  void setColours(int foreground, int background);
  int foreground() const;
  int background() const;

  // Row 1..25 (the program uses no other), column 1..80; clears the pending line break.
  void setCursor(int row, int column);
  int cursorRow() const;
  int cursorColumn() const;
  bool lineBreakPending() const;

  // Where the cursor stands, for taking back what was printed from there.
  struct CursorState {
    int row = 1;
    int column = 1;
    bool pending = false;
    std::uint64_t scrolls = 0;
  };
  CursorState cursorState() const;
  // Takes back one character printed between `before` and `after` (two cursor states):
  // its cell becomes a blank in the current colours and the cursor returns to `before`.
  // Rows of the scroll region that have scrolled since are followed.
  void takeBack(const CursorState& before, const CursorState& after);

  // One print item: applies the fit rule when asked (every item but a prompt), makes a
  // pending line break before a non-empty text, acts on the control codes, and ends
  // with a line break when asked. `beep` is called, without any lock held, for byte 7.
  void print(std::string_view bytes, bool lineBreak, bool fitRule,
             const std::function<void()>& beep);

  // 25 rows of blanks in the current colours, cursor to (1, 1); a pending line break stays.
  void clear();

  // The code of a cell; the caller keeps row and column on the screen.
  int read(int row, int column) const;
  Cell cell(int row, int column) const;

  // Rows top..bottom scroll on a line break below bottom. 1..24 at start.
  void setScrollRegion(int top, int bottom);

  void setCursorVisible(bool visible);

  ScreenPicture picture() const;
  // The picture's version without copying the cells.
  std::uint64_t version() const;

  // What tells whether the program has drawn between two looks: the version, and where
  // the cursor stands (printing blanks over blanks changes no cell but moves it on).
  struct DrawMark {
    std::uint64_t version = 0;
    int cursorRow = 1;
    int cursorColumn = 1;
    bool operator==(const DrawMark&) const = default;
  };
  DrawMark drawMark() const;

 private:
  // The cursor as a picture shows it, to tell afterwards whether a change showed.
  struct ShownCursor {
    bool visible;
    int row;
    int column;
  };
  ShownCursor shownCursorLocked() const;
  // Ends a change: the version rises when a cell or the shown cursor differs.
  void settleLocked(const ShownCursor& before);
  void putLocked(std::size_t index, Cell cell);
  std::uint8_t attributeLocked() const;
  void lineBreakLocked();
  void clearLocked();

  mutable std::mutex mutex_;
  ScreenPicture state_{};
  int foreground_ = 7;
  int background_ = 0;
  bool pending_ = false;
  int scrollTop_ = 1;
  int scrollBottom_ = 24;
  std::uint64_t scrolls_ = 0;
  bool cellsChanged_ = false;  // by the change under way
};

}  // namespace xuhopsi
