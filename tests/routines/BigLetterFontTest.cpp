/*
 * Checks the table of big-letter glyphs, whose patterns are strings of two-character cell names, a
 * column letter and a row digit. One test walks the whole table and its lookup, one draws a single
 * pattern into a grid and compares the picture, and one looks for cells named more than once.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "routines/BigLetterFont.h"

namespace xuhopsi {
namespace {

TEST(BigLetterFont, HoldsFiftyNineGlyphsOfValidCellNames) {
  // 33 characters stand here: 10 digits, 19 signs, 3 bytes above 127 and the blank. With the 26
  // letters that makes the 59 glyphs counted below.
  std::string expectedCharacters = "0123456789<>!$/%&()=_:.,?#+-*\x8E\x9A\x99 ";
  for (char c = 'A'; c <= 'Z'; ++c) expectedCharacters += c;
  const std::set<std::uint8_t> expected(expectedCharacters.begin(), expectedCharacters.end());

  std::set<std::uint8_t> characters;
  std::size_t cellNames = 0;
  for (const BigLetterGlyph& glyph : bigLetterFont()) {
    characters.insert(glyph.character);
    const std::string_view pattern = glyph.pattern;
    EXPECT_EQ(pattern.size() % 2, 0u) << glyph.character;
    EXPECT_GE(pattern.size(), 4u) << glyph.character;
    EXPECT_LE(pattern.size(), 140u) << glyph.character;
    for (std::size_t c = 0; c + 1 < pattern.size(); c += 2) {
      // The column letters leave out J, so K is the tenth column.
      EXPECT_NE(std::string_view("ABCDEFGHIK").find(pattern[c]), std::string_view::npos);
      EXPECT_TRUE(pattern[c + 1] >= '1' && pattern[c + 1] <= '7');
    }
    cellNames += pattern.size() / 2;
    // Comparing addresses also exposes a character listed twice, since one lookup cannot return
    // both entries.
    EXPECT_EQ(findBigLetter(glyph.character), &glyph);
  }
  EXPECT_EQ(bigLetterFont().size(), 59u);
  EXPECT_EQ(characters, expected);
  EXPECT_EQ(cellNames, 1616u);
}

// The pattern as a picture, row 7 on top: '#' filled, '.' untouched.
std::array<std::string, 7> picture(std::string_view pattern) {
  std::array<std::string, 7> rows;
  rows.fill(std::string(10, '.'));
  for (std::size_t c = 0; c + 1 < pattern.size(); c += 2) {
    const auto column = std::string_view("ABCDEFGHIK").find(pattern[c]);
    // Cell F4 becomes column index 5 and row index '7' - '4' = 3.
    rows[static_cast<std::size_t>('7' - pattern[c + 1])][column] = '#';
  }
  return rows;
}

TEST(BigLetterFont, TheLetterFFillsItsWorkedExample) {
  EXPECT_EQ(picture(findBigLetter('F')->pattern),
            (std::array<std::string, 7>{"##########", "##........", "##........", "########..",
                                        "##........", "##........", "##........"}));
}

TEST(BigLetterFont, OnlyTheClosingParenthesisNamesACellTwice) {
  for (const BigLetterGlyph& glyph : bigLetterFont()) {
    std::multiset<std::string_view> names;
    for (std::size_t c = 0; c < glyph.pattern.size(); c += 2)
      names.insert(glyph.pattern.substr(c, 2));
    const std::size_t twice = glyph.character == ')' ? 1 : 0;
    // The multiset keeps repeated names and the set drops them, so the size difference counts the
    // repeats.
    EXPECT_EQ(names.size() - std::set<std::string_view>(names.begin(), names.end()).size(), twice)
        << glyph.character;
  }
  std::size_t g4 = 0;
  const std::string_view closing = findBigLetter(')')->pattern;
  for (std::size_t c = 0; c < closing.size(); c += 2) g4 += closing.substr(c, 2) == "G4" ? 1 : 0;
  EXPECT_EQ(g4, 2u);
}

}  // namespace
}  // namespace xuhopsi
