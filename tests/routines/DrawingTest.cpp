/*
 * Checks the routines that centre a text line, draw a framed window and paint a full picture in
 * row colours, by reading back the cells, colours and cursor of the headless screen. Tests that
 * first fill the screen with dots use them to show which cells a routine left alone. Failures show
 * up as numbered error boxes, after which the drawing goes on.
 */
#include <string>
#include <utility>
#include <vector>

#include "RoutineTest.h"
#include "routines/Drawing.h"

namespace xuhopsi {
namespace {

using DrawingRoutines = RoutineTest;

std::string sample(std::size_t length) {
  std::string text;
  for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
  return text;
}

TEST_F(DrawingRoutines, ZenttextCentresOnTheEvenColumnForHalves) {
  // The column is 40 minus half the length, with halves rounded to the even number: length 19
  // gives 30.5 and so 30, length 49 gives 15.5 and so 16.
  const std::pair<std::size_t, int> columns[] = {{19, 30}, {49, 16}, {53, 14}, {54, 13},
                                                 {55, 12}, {56, 12}, {59, 10}, {0, 40}};
  for (const auto& [length, column] : columns) {
    fillScreen('.');
    p_.setColours(14, 0);
    const std::string T = sample(length);
    Zenttext(p_, 24, T);
    const std::string row = rowText(24);
    EXPECT_EQ(row.substr(column - 1, length), T) << "length " << length;
    EXPECT_EQ(row[column - 2], '.') << "length " << length;
    EXPECT_EQ(row[column - 1 + length], '.') << "length " << length;
    EXPECT_EQ(p_.screen().cursorRow(), 24);
    EXPECT_EQ(p_.screen().cursorColumn(), column + static_cast<int>(length));
    // An empty text prints no cell, so there is no colour to check.
    if (length > 0) {
      EXPECT_EQ(foregroundAt(24, column), 14);
    }
  }
  EXPECT_TRUE(backend_.errorBoxes.empty());
}

TEST_F(DrawingRoutines, ZenttextTooLongFailsAndPrintsWhereTheCursorStands) {
  fillScreen('.');
  p_.setCursor(3, 1);
  const std::string T = sample(79);
  // Length 79 gives 40 - 39.5 = 0.5, rounded to column 0, which is off the screen. Setting the
  // cursor fails with error 5 and the text lands at the old position (3, 1), leaving column 80 as
  // the one dot.
  Zenttext(p_, 10, T);
  EXPECT_EQ(errorNumbers(), std::vector<int>{5});
  EXPECT_EQ(rowText(3), T + ".");
  EXPECT_EQ(rowText(10), std::string(80, '.'));
}

TEST_F(DrawingRoutines, MachfensterDrawsTheEditorFrameWithoutScrolling) {
  fillScreen('.');
  p_.setColours(13, 0);
  // The arguments are top row, left column, width and height, so the frame covers rows 2 to 25 and
  // columns 10 to 69. Writing on the last row must not scroll, or row 1 would show part of the
  // frame.
  MACHFENSTER(p_, 2, 10, 60, 24);
  const std::string outside(9, '.');
  const std::string right(11, '.');
  EXPECT_EQ(rowText(1), std::string(80, '.'));
  EXPECT_EQ(rowText(2), outside + "\xC9" + std::string(58, '\xCD') + "\xBB" + right);
  for (int row = 3; row <= 24; ++row) {
    EXPECT_EQ(rowText(row), outside + "\xBA" + std::string(58, ' ') + "\xBA" + right) << row;
  }
  EXPECT_EQ(rowText(25), outside + "\xC8" + std::string(58, '\xCD') + "\xBC" + right);
  EXPECT_EQ(foregroundAt(2, 10), 13);
  EXPECT_EQ(foregroundAt(12, 40), 13);
  EXPECT_EQ(foregroundAt(25, 69), 13);
  EXPECT_TRUE(backend_.errorBoxes.empty());
}

TEST_F(DrawingRoutines, MachfensterOfHeightOneDrawsOnlyTheBottomLine) {
  fillScreen('.');
  // With a height of one, top and bottom coincide on row 5, and the bottom corners must be what
  // remains.
  MACHFENSTER(p_, 5, 3, 6, 1);
  EXPECT_EQ(rowText(4), std::string(80, '.'));
  EXPECT_EQ(rowText(5), ".." + std::string("\xC8\xCD\xCD\xCD\xCD\xBC") + std::string(72, '.'));
  EXPECT_EQ(rowText(6), std::string(80, '.'));
}

TEST_F(DrawingRoutines, MachfensterOfWidthTwoDrawsCornersAndSidesOnly) {
  fillScreen('.');
  MACHFENSTER(p_, 5, 3, 2, 4);
  const std::string rest(76, '.');
  EXPECT_EQ(rowText(5), ".." + std::string("\xC9\xBB") + rest);
  EXPECT_EQ(rowText(6), ".." + std::string("\xBA\xBA") + rest);
  EXPECT_EQ(rowText(7), ".." + std::string("\xBA\xBA") + rest);
  EXPECT_EQ(rowText(8), ".." + std::string("\xC8\xBC") + rest);
  EXPECT_EQ(rowText(9), std::string(80, '.'));
}

// Row r of the test screen text is 80 times the letter 'A' + r - 1.
std::string screenText() {
  std::string S;
  for (int row = 1; row <= 24; ++row) S += std::string(80, static_cast<char>('A' + row - 1));
  return S;
}

std::vector<float> rowColours() {
  std::vector<float> F(26, 0);
  // F is indexed by row number, so entry 0 stands for no row. The formula stays within 1 to 15:
  // row 14 gives 15 and row 15 gives 1.
  for (int row = 1; row <= 24; ++row) F[row] = static_cast<float>(1 + row % 15);
  F[1] = 2.5f;  // whole-number rounding: 2
  F[2] = 3.5f;  // 4
  return F;
}

TEST_F(DrawingRoutines, FarbbildDrawsEveryRowInItsColourAndLeavesRowTwentyFourCurrent) {
  fillScreen('.');
  const std::vector<float> F = rowColours();
  FARBBILD(p_, screenText(), F);
  const int expected[] = {0, 2, 4};
  for (int row = 1; row <= 24; ++row) {
    EXPECT_EQ(rowText(row), std::string(80, static_cast<char>('A' + row - 1))) << row;
    const int colour = row <= 2 ? expected[row] : static_cast<int>(F[row]);
    EXPECT_EQ(foregroundAt(row, 1), colour) << row;
    EXPECT_EQ(foregroundAt(row, 80), colour) << row;
  }
  EXPECT_EQ(rowText(25), std::string(80, '.'));
  EXPECT_EQ(p_.screen().foreground(), static_cast<int>(F[24]));
  EXPECT_EQ(p_.screen().background(), 0);
  EXPECT_TRUE(backend_.errorBoxes.empty());

  // Row 24's pending line break is made by the next print and scrolls rows 1 to 24.
  p_.print("Z");
  EXPECT_EQ(rowText(1), std::string(80, 'B'));
  EXPECT_EQ(rowText(23), std::string(80, 'X'));
  EXPECT_EQ(rowText(24), "Z" + std::string(79, ' '));
  EXPECT_EQ(rowText(25), std::string(80, '.'));
}

TEST_F(DrawingRoutines, FarbbildWithAShortTextDrawsOnlyWhatItHolds) {
  fillScreen('.');
  const std::vector<float> F = rowColours();
  // The 100 characters fill row 1 and 20 columns of row 2. The later rows print nothing but still
  // set cursor and colour, so the run ends at (24, 1) in row 24's colour with no line break
  // pending.
  FARBBILD(p_, std::string(80, 'a') + std::string(20, 'b'), F);
  EXPECT_EQ(rowText(1), std::string(80, 'a'));
  EXPECT_EQ(rowText(2), std::string(20, 'b') + std::string(60, '.'));
  EXPECT_EQ(foregroundAt(2, 20), 4);
  for (int row = 3; row <= 25; ++row) EXPECT_EQ(rowText(row), std::string(80, '.')) << row;
  EXPECT_EQ(p_.screen().foreground(), static_cast<int>(F[24]));
  EXPECT_EQ(p_.screen().cursorRow(), 24);
  EXPECT_EQ(p_.screen().cursorColumn(), 1);
  EXPECT_FALSE(p_.screen().lineBreakPending());
}

TEST_F(DrawingRoutines, FarbbildMissingRowColoursFailEachRowAndKeepTheCurrentColour) {
  // Entries exist for rows 1 to 9 only. Each of rows 10 to 24 fails with error 9, fifteen in all,
  // and is drawn in the colour 9 left over from row 9.
  std::vector<float> F(10);
  for (int row = 1; row <= 9; ++row) F[row] = static_cast<float>(row);
  FARBBILD(p_, screenText(), F);
  EXPECT_EQ(errorNumbers(), std::vector<int>(15, 9));
  EXPECT_EQ(foregroundAt(9, 1), 9);
  for (int row = 10; row <= 24; ++row) {
    EXPECT_EQ(rowText(row), std::string(80, static_cast<char>('A' + row - 1))) << row;
    EXPECT_EQ(foregroundAt(row, 1), 9) << row;
  }
}

TEST_F(DrawingRoutines, FarbbildRowColourOutOfRangeFailsThatRowOnly) {
  std::vector<float> F = rowColours();
  F[3] = 40;
  FARBBILD(p_, screenText(), F);
  EXPECT_EQ(errorNumbers(), std::vector<int>{5});
  EXPECT_EQ(rowText(3), std::string(80, 'C'));
  EXPECT_EQ(foregroundAt(3, 1), 4);  // row 2's colour
  EXPECT_EQ(foregroundAt(4, 1), static_cast<int>(F[4]));
}

}  // namespace
}  // namespace xuhopsi
