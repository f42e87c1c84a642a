#include <atomic>
#include <string>
#include <thread>

#include "PlatformFixture.h"
#include "platform/ProgramEnd.h"

namespace xuhopsi {
namespace {

class Screen : public PlatformFixture {
 protected:
  TextScreen& screen() { return platform_.screen(); }
  // The codes of columns from..to of a row as a text.
  std::string row(int r, int from = 1, int to = 80) {
    std::string s;
    for (int c = from; c <= to; ++c) s += static_cast<char>(screen().read(r, c));
    return s;
  }
  // A print without the fit rule, as a prompt is printed.
  void raw(std::string_view text) { screen().print(text, false, false, {}); }
  std::pair<int, int> cursor() { return {screen().cursorRow(), screen().cursorColumn()}; }
  // Row r filled with its own letter, so a scroll shows which rows moved.
  void fillRows() {
    for (int r = 1; r <= 25; ++r) {
      // Row 1 holds A's, row 24 X's and row 25 Y's.
      platform_.setCursor(static_cast<float>(r), 1);
      platform_.print(std::string(5, static_cast<char>('A' + r - 1)));
    }
  }
};

TEST_F(Screen, ColoursMakeTheAttribute) {
  // 12 is binary 1100, so the background becomes 4.
  platform_.setColours(14, 12);  // background keeps its low three bits
  platform_.print("a");
  platform_.setColours(17.5f, 3);  // 18: colour 2 blinking
  platform_.print("b");
  platform_.setColours(15, 0);
  platform_.print("c");
  // The foreground takes the low four bits, the background the bits from 16 up, and blinking adds
  // 128. Foreground 18 is 16 + 2, so its cell has colour 2 with the blink bit.
  EXPECT_EQ(screen().cell(1, 1), (Cell{'a', 14 | 4 << 4}));
  EXPECT_EQ(screen().cell(1, 2), (Cell{'b', 2 | 3 << 4 | 128}));
  EXPECT_EQ(screen().cell(1, 3), (Cell{'c', 15}));
  EXPECT_EQ(screen().foreground(), 15);
  EXPECT_EQ(screen().background(), 0);
}

TEST_F(Screen, RangeErrorsChangeNothing) {
  platform_.setColours(3, 1);
  platform_.setCursor(5, 6);
  // Values are rounded before the range check: 31.5 becomes 32 and -0.6 becomes -1, both outside.
  // One bad argument rejects the whole call, so the valid partner is not applied either.
  for (auto [fg, bg] : {std::pair{-1.f, 0.f}, {32.f, 0.f}, {31.5f, 0.f}, {0.f, 16.f}, {0.f, -0.6f}})
    platform_.setColours(fg, bg);
  for (auto [r, c] : {std::pair{0.f, 1.f}, {26.f, 1.f}, {1.f, 0.f}, {1.f, 81.f}, {1.f, 80.6f}})
    platform_.setCursor(r, c);
  EXPECT_EQ(screen().foreground(), 3);
  EXPECT_EQ(screen().background(), 1);
  EXPECT_EQ(cursor(), std::pair(5, 6));
  EXPECT_EQ(platform_.screenRead(0, 1), 0);
  EXPECT_EQ(platform_.screenRead(26, 1), 0);
  EXPECT_EQ(platform_.screenRead(1, 0), 0);
  EXPECT_EQ(platform_.screenRead(1, 81), 0);
  // Five colour calls, five cursor calls and four reads each raise error 5.
  EXPECT_EQ(errors(), std::vector<int>(14, 5));
  EXPECT_EQ(platform_.screenRead(25, 80), 32);
  EXPECT_EQ(platform_.screenRead(1.5f, 80.4f), 32);  // rounds to (2, 80)
}

TEST_F(Screen, ErrorBoxNamesTheCallersLine) {
  // The box reports the line of the call itself, so setCursor must stay directly below this one.
  const int line = __LINE__ + 1;
  platform_.setCursor(0, 1);
  ASSERT_EQ(backend_.errorBoxes.size(), 1u);
  EXPECT_EQ(backend_.errorBoxes[0].text, "Line: " + std::to_string(line) +
                                             " (in main module)\nIllegal function call\nContinue?");
  // Answering no to "Continue?" turns the next error into the end of the program.
  backend_.answer(false);
  EXPECT_THROW(platform_.screenRead(1, 81), ProgramEnd);
}

TEST_F(Screen, FitRuleBreaksAnItemThatWouldPassColumn80) {
  platform_.setCursor(3, 75);
  platform_.print("123456");  // ends in column 80: fits
  EXPECT_EQ(row(3, 75, 80), "123456");
  // Six characters from column 76 would end in column 81, so the whole item moves to row 5 and
  // nothing is split.
  platform_.setCursor(4, 76);
  platform_.print("123456");
  EXPECT_EQ(row(4, 76, 80), "     ");
  EXPECT_EQ(row(5, 1, 6), "123456");
  // A negative number has its sign in front and one blank behind it; the second argument asks for
  // the line break.
  platform_.printNumber(-1, true);
  EXPECT_EQ(row(5, 1, 9), "123456-1 ");
  EXPECT_EQ(cursor(), std::pair(6, 1));
}

TEST_F(Screen, PendingLineBreakAfterAFullRow) {
  platform_.setCursor(2, 1);
  platform_.print(std::string(80, 'x'));
  // The break after column 80 is put off: the cursor still reports column 80 until something else
  // is printed.
  EXPECT_EQ(cursor(), std::pair(2, 80));
  EXPECT_TRUE(screen().lineBreakPending());
  platform_.clearScreen();  // keeps it
  EXPECT_EQ(cursor(), std::pair(1, 1));
  EXPECT_TRUE(screen().lineBreakPending());
  // The break that survived the clear is carried out first, so the letter lands in row 2 instead
  // of row 1.
  platform_.print("a");
  EXPECT_EQ(row(2, 1, 1), "a");
  EXPECT_EQ(row(1, 1, 1), " ");

  platform_.setCursor(7, 1);
  platform_.print(std::string(80, 'y'));
  platform_.setCursor(9, 5);  // cancels it
  EXPECT_FALSE(screen().lineBreakPending());
  platform_.print("b");
  EXPECT_EQ(row(9, 5, 5), "b");

  // An empty item leaves the flag; with a line break it makes a single one.
  platform_.setCursor(11, 1);
  platform_.print(std::string(80, 'z'));
  platform_.print("");
  EXPECT_TRUE(screen().lineBreakPending());
  EXPECT_EQ(cursor(), std::pair(11, 80));
  platform_.setCursor(12, 1);
  platform_.print(std::string(80, 'z'));
  // The pending break and the requested one merge, so row 12 leads to row 13, not 14.
  platform_.print("", true);
  EXPECT_EQ(cursor(), std::pair(13, 1));
}

TEST_F(Screen, ByteInColumn80BreaksOnlyWhenSomethingFollows) {
  platform_.setCursor(1, 79);
  platform_.print("ab", true);  // one line break, not two
  EXPECT_EQ(cursor(), std::pair(2, 1));
  platform_.setCursor(3, 1);
  // An item longer than a row starts where the cursor is, here column 1, and its 81st byte wraps
  // to row 4.
  platform_.print(std::string(81, 'q'));
  EXPECT_EQ(row(4, 1, 2), "q ");
  EXPECT_EQ(cursor(), std::pair(4, 2));
}

TEST_F(Screen, LineBreakOnRows24And25ScrollsRows1To24) {
  fillRows();
  platform_.setCursor(25, 1);
  // Z replaces the first Y, then the break scrolls only rows 1 to 24 and puts the cursor on row
  // 24, above the row just printed.
  platform_.print("Z", true);
  EXPECT_EQ(cursor(), std::pair(24, 1));
  EXPECT_EQ(row(1, 1, 5), "BBBBB");
  EXPECT_EQ(row(23, 1, 5), "XXXXX");
  EXPECT_EQ(row(24, 1, 5), "     ");
  EXPECT_EQ(row(25, 1, 5), "ZYYYY");  // row 25 never moves
  platform_.setColours(1, 2);
  platform_.print("", true);
  EXPECT_EQ(cursor(), std::pair(24, 1));
  EXPECT_EQ(row(1, 1, 5), "CCCCC");
  // The row that scrolls in is blanked in the current colours, up to column 80.
  EXPECT_EQ(screen().cell(24, 80), (Cell{32, 1 | 2 << 4}));
}

TEST_F(Screen, AfterARestartRow25ScrollsToo) {
  // Sets the region a restart leaves behind, without running one.
  screen().setScrollRegion(1, 25);
  fillRows();
  platform_.setCursor(25, 80);
  platform_.print("!", true);
  EXPECT_EQ(cursor(), std::pair(25, 1));
  EXPECT_EQ(row(24, 1, 5), "YYYYY");
  EXPECT_EQ(row(24, 80, 80), "!");
  EXPECT_EQ(row(25), std::string(80, ' '));
  // A full last row with no line break stays where it is.
  platform_.setCursor(25, 1);
  // The last byte only leaves a break pending; scrolling here would lose the top row before
  // anything needs the space.
  platform_.print(std::string(80, 'w'));
  EXPECT_EQ(row(25, 1, 3), "www");
}

TEST_F(Screen, ControlCodes) {
  platform_.setCursor(3, 3);
  platform_.print("\t|");  // 3..8
  EXPECT_EQ(screen().read(3, 9), '|');
  EXPECT_EQ(screen().read(3, 8), ' ');
  platform_.setCursor(4, 8);
  platform_.print("\t|");  // column 8 is a multiple of 8 already: one blank
  EXPECT_EQ(screen().read(4, 9), '|');
  platform_.setCursor(5, 80);
  // raw() keeps the fit rule out, so the tab acts from column 80 itself.
  raw("\t|");  // a blank in column 80, then the next row
  EXPECT_EQ(screen().read(6, 1), '|');

  platform_.setCursor(10, 10);
  // Carriage return and line feed each make a full line break, back to column 1.
  platform_.print("a\rb\nc");
  EXPECT_EQ(screen().read(11, 1), 'b');
  EXPECT_EQ(screen().read(12, 1), 'c');
  // 0x0b sends the cursor to the top left corner. The literal is split because d is a hex digit
  // and would join the escape.
  platform_.print(
      "\x0b"
      "d");
  EXPECT_EQ(screen().read(1, 1), 'd');

  platform_.setCursor(10, 80);
  raw("\x1c"
      "e");  // right wraps to the next row
  EXPECT_EQ(screen().read(11, 1), 'e');
  platform_.setCursor(10, 1);
  platform_.print(
      "\x1d"
      "f");  // left wraps to the previous row
  EXPECT_EQ(screen().read(9, 80), 'f');
  platform_.setCursor(10, 5);
  // Two rows up from (10, 5) g is written at (8, 5), which moves the cursor to column 6; three
  // rows down from there h lands at (11, 6).
  platform_.print(
      "\x1e\x1e"
      "g\x1f\x1f\x1f"
      "h");
  EXPECT_EQ(screen().read(8, 5), 'g');
  EXPECT_EQ(screen().read(11, 6), 'h');
  platform_.setCursor(1, 1);
  platform_.print(
      "\x1e\x1d"
      "i");  // the region's corner stops both
  EXPECT_EQ(screen().read(1, 1), 'i');
  platform_.setCursor(24, 80);
  // The region still ends at row 24, so down and right both stop at its lower corner.
  raw("\x1f\x1c"
      "j");
  EXPECT_EQ(screen().read(24, 80), 'j');

  platform_.setColours(2, 1);
  // 0x0c clears in the current colours, row 25 included, and l starts again at the top left.
  platform_.print("k\x0cl");
  EXPECT_EQ(row(1, 1, 2), "l ");
  EXPECT_EQ(screen().cell(25, 80), (Cell{32, 2 | 1 << 4}));
  EXPECT_TRUE(backend_.tones.empty());
  platform_.print("\x07");
  EXPECT_EQ(backend_.tones.size(), 1u);
  // The bell takes no cell, so the cursor stays just after the l.
  EXPECT_EQ(cursor(), std::pair(1, 2));
}

TEST_F(Screen, GraphicCodesAreWritten) {
  // The length is given because the first byte is zero, which would otherwise end the string at
  // once.
  platform_.print(std::string("\x00\x01\x1b\x7f\xff", 5));
  EXPECT_EQ(screen().read(1, 1), 0);
  EXPECT_EQ(screen().read(1, 2), 1);
  EXPECT_EQ(screen().read(1, 3), 27);
  EXPECT_EQ(screen().read(1, 4), 127);
  EXPECT_EQ(screen().read(1, 5), 255);
}

// The version tells a presentation whether to draw again: it rises with every change that
// shows, and a game that prints the player into the cell that holds it changes nothing.
TEST_F(Screen, PictureVersionFollowsEveryChangeThatShows) {
  const auto v0 = screen().picture().version;
  platform_.print("a");
  const auto v1 = screen().version();
  EXPECT_NE(v1, v0);
  platform_.setCursor(2, 2);
  EXPECT_EQ(screen().version(), v1);  // the cursor is not shown
  const auto v2 = screen().version();
  screen().setCursorVisible(true);
  EXPECT_NE(screen().version(), v2);
  const ScreenPicture p = screen().picture();
  EXPECT_TRUE(p.cursorVisible);
  EXPECT_EQ(p.at(1, 1).code, 'a');
  EXPECT_EQ(p.cursorRow, 2);
  EXPECT_EQ(p.version, screen().version());
  const auto v3 = screen().version();
  platform_.setCursor(3, 3);  // a shown cursor that moves
  const auto v4 = screen().version();
  EXPECT_NE(v4, v3);
  screen().setCursorVisible(false);
  EXPECT_NE(screen().version(), v4);
}

TEST_F(Screen, ReprintingWhatTheScreenHoldsLeavesTheVersion) {
  platform_.setColours(12, 0);
  platform_.setCursor(12, 2);
  platform_.print("\x02");
  const auto before = screen().version();
  for (int pass = 0; pass < 3; ++pass) {
    platform_.setColours(12, 0);
    platform_.setCursor(12, 2);
    platform_.print("\x02");
    platform_.setColours(14, 0);
  }
  EXPECT_EQ(screen().version(), before);
  platform_.setColours(14, 0);
  platform_.setCursor(12, 2);
  platform_.print("\x02");  // the same code in another colour shows
  EXPECT_NE(screen().version(), before);

  platform_.setColours(7, 0);
  platform_.clearScreen();
  const auto cleared = screen().version();
  platform_.clearScreen();
  platform_.setCursor(24, 1);
  platform_.print("", true);  // scrolls a region of blanks
  EXPECT_EQ(screen().version(), cleared);
  platform_.setColours(7, 1);
  platform_.print("", true);  // the new last row's blanks take another background
  EXPECT_NE(screen().version(), cleared);
}

TEST_F(Screen, PicturesWhilePrinting) {
  std::atomic<bool> done{false};
  // Copies pictures without pause while the main thread prints and scrolls. A failed ASSERT
  // returns from the lambda only, so the join below still completes.
  std::thread viewer([&] {
    while (!done) {
      const ScreenPicture p = screen().picture();
      ASSERT_GE(p.cursorRow, 1);
      ASSERT_LE(p.cursorRow, 25);
    }
  });
  for (int i = 0; i < 2000; ++i) platform_.print("text of some length", true);
  // Must come before the join, as the viewer loops until it sees the flag.
  done = true;
  viewer.join();
}

}  // namespace
}  // namespace xuhopsi
