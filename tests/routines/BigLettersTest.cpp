#include <set>
#include <string>
#include <utility>

#include "RoutineTest.h"
#include "routines/BigLetterFont.h"
#include "routines/BigLetters.h"

namespace xuhopsi {
namespace {

using Cells = std::set<std::pair<int, int>>;  // (row, column)

int gridOffset(char letter) { return static_cast<int>(std::string("ABCDEFGHIK").find(letter)); }

// The screen cells that a text in big letters must fill, worked out from the font.
Cells expectedCells(int leftColumn, int bottomRow, const std::string& text) {
  Cells cells;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const BigLetterGlyph* glyph = findBigLetter(static_cast<std::uint8_t>(text[i]));
    if (glyph == nullptr) continue;
    for (std::size_t c = 0; c < glyph->pattern.size(); c += 2) {
      cells.insert({bottomRow - (glyph->pattern[c + 1] - '1'),
                    leftColumn + 12 * static_cast<int>(i) + gridOffset(glyph->pattern[c])});
    }
  }
  return cells;
}

class BigLetters : public RoutineTest {
 protected:
  // Cells now holding a full block on a screen that held only dots before.
  Cells filledCells() {
    Cells cells;
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        const int code = p_.screen().read(row, column);
        if (code == 0xDB) {
          cells.insert({row, column});
        } else {
          EXPECT_EQ(code, '.') << row << "," << column;
        }
      }
    }
    return cells;
  }
};

TEST_F(BigLetters, TitleScreenBannersLieOnTheirGlyphGrids) {
  fillScreen('.');
  VIERASC(p_, 28, 9, "XU");
  EXPECT_EQ(p_.screen().cursorRow(), 10);
  EXPECT_EQ(p_.screen().cursorColumn(), 1);
  VIERASC(p_, 10, 18, "HOPSI");
  EXPECT_EQ(p_.screen().cursorRow(), 19);
  EXPECT_EQ(p_.screen().cursorColumn(), 1);

  Cells expected = expectedCells(28, 9, "XU");
  expected.merge(expectedCells(10, 18, "HOPSI"));
  const Cells filled = filledCells();
  EXPECT_EQ(filled, expected);
  for (const auto& [row, column] : filled) {
    const bool xu =
        row >= 3 && row <= 9 && ((column >= 28 && column <= 37) || (column >= 40 && column <= 49));
    const int grid = (column - 10) / 12;
    const bool hopsi =
        row >= 12 && row <= 18 && column >= 10 && column - 10 - 12 * grid <= 9 && grid < 5;
    EXPECT_TRUE(xu || hopsi) << row << "," << column;
  }
  EXPECT_TRUE(backend_.errorBoxes.empty());
}

TEST_F(BigLetters, DrawsInTheCurrentColoursAndLowerCaseAsCapitals) {
  fillScreen('.');
  p_.setColours(10, 0);
  VIERASC(p_, 1, 8, "a");
  EXPECT_EQ(filledCells(), expectedCells(1, 8, "A"));
  EXPECT_EQ(foregroundAt(2, 4), 10);  // cell D7
}

TEST_F(BigLetters, ACharacterOutsideTheFontLeavesItsGridEmptyAndStillAdvances) {
  fillScreen('.');
  VIERASC(p_, 1, 8, "A@B\x84");  // @ and a-umlaut have no glyph
  Cells expected = expectedCells(1, 8, "A");
  expected.merge(expectedCells(25, 8, "B"));
  EXPECT_EQ(filledCells(), expected);
  EXPECT_TRUE(findBigLetter('@') == nullptr);
}

TEST_F(BigLetters, ABlankIsASolidBlock) {
  fillScreen('.');
  VIERASC(p_, 5, 10, " ");
  Cells block;
  for (int row = 4; row <= 10; ++row) {
    for (int column = 5; column <= 14; ++column) block.insert({row, column});
  }
  EXPECT_EQ(filledCells(), block);
}

TEST_F(BigLetters, AnEmptyTextLeavesTheCursorAlone) {
  p_.setCursor(5, 7);
  VIERASC(p_, 10, 10, "");
  EXPECT_EQ(p_.screen().cursorRow(), 5);
  EXPECT_EQ(p_.screen().cursorColumn(), 7);
}

TEST_F(BigLetters, EveryCellPositionIsRoundedHalfToEven) {
  fillScreen('.');
  // "!" fills columns E and F of rows 7 to 3 and 1: the columns 5.5 and 6.5 both round
  // to 6, the rows 2.5, 3.5, 4.5, 5.5, 6.5 and 8.5 to 2, 4, 4, 6, 6 and 8.
  VIERASC(p_, 1.5f, 8.5f, "!");
  EXPECT_EQ(filledCells(), (Cells{{2, 6}, {4, 6}, {6, 6}, {8, 6}}));
}

TEST_F(BigLetters, ACellOffTheScreenFailsItsSetCursor) {
  VIERASC(p_, -5, 8, "I");  // columns C to H of "I" lie at -3 to 2
  EXPECT_FALSE(backend_.errorBoxes.empty());
  for (const int number : errorNumbers()) EXPECT_EQ(number, 5);
}

}  // namespace
}  // namespace xuhopsi
