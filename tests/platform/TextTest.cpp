/*
 * Checks the conversion of single-precision numbers to text and back, and a set of 1-based text
 * operations. The conversions are first pinned down separately by tables of cases, then chained so
 * that printed text must parse to the value it came from. The tests share no state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/NumberText.h"
#include "platform/TextOps.h"

namespace xuhopsi {
namespace {

TEST(NumberText, FormsOfSinglePrecisionValues) {
  const struct {
    float value;
    // The first place is a minus sign or a blank, and a zero before the point is dropped. 1e-7
    // fits in seven decimals and stays plain, while 1.5e-7 would need eight and takes an exponent.
    const char* text;
  } cases[] = {
      {40, " 40"},
      {-1, "-1"},
      {0, " 0"},
      {-0.0f, " 0"},
      {0.5f, " .5"},
      {-0.25f, "-.25"},
      {0.1f, " .1"},
      {1.5f, " 1.5"},
      {123.4567f, " 123.4567"},
      {9999999, " 9999999"},
      {1e7f, " 1E+07"},
      {12345678, " 1.234568E+07"},
      {1e-7f, " .0000001"},
      {1.5e-7f, " 1.5E-07"},
      {1e-8f, " 1E-08"},
      {0.0001234f, " .0001234"},
      {0.00001234567f, " 1.234567E-05"},
      {3.4e38f, " 3.4E+38"},
      {-2.5e-20f, "-2.5E-20"},
      {1.0f / 3, " .3333333"},
      {202, " 202"},
      {65535, " 65535"},
  };
  for (const auto& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(NumberParse, DecimalFormsSignsAndExponents) {
  // Blanks and tabs are skipped even inside a number, and reading ends at the first character that
  // does not fit: &B102 stops before the 2 and gives binary 10, which is 2.
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"", 0},         {"abc", 0},    {"12", 12},        {" 1 2\t3 ", 123}, {"-7", -7},
      {"+7", 7},       {".5", 0.5f},  {"1.25x9", 1.25f}, {"12AB", 12},      {"1E3", 1000},
      {"1e-2", 0.01f}, {"2D2", 200},  {"2f+1", 20},      {"3E", 3},         {"- 4 . 5", -4.5f},
      {"&HFF", 255},   {"&hff", 255}, {"&O17", 15},      {"&B101", 5},      {"&B102", 2},
      {"&Q1", 0},      {"-", 0},      {".", 0},          {"1,5", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(numberParse(c.text), c.value) << c.text;
}

TEST(NumberParse, BeyondSinglePrecisionIsInfinity) {
  EXPECT_EQ(numberParse("1E39"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(numberParse("-5e99999999999"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(numberParse("1E-99"), 0);
}

TEST(NumberTextAndParse, RoundTripSevenDigits) {
  for (float v : {0.5f, 1234.567f, 1e7f, 3.402823e38f, 1.5e-7f, -98765.43f})
    EXPECT_EQ(numberParse(numberText(v)), v) << v;
}

TEST(TextOps, PartsRepeatsAndSearch) {
  EXPECT_EQ(middle("HUPS.LEV", 3, 2), "PS");
  EXPECT_EQ(middle("HUPS", 3), "PS");
  EXPECT_EQ(middle("HUPS", 4, 10), "S");
  EXPECT_EQ(middle("HUPS", 5, 1), "");
  EXPECT_EQ(middle("HUPS", 2, 0), "");
  EXPECT_EQ(rightPart("HUPS", 2), "PS");
  EXPECT_EQ(rightPart("HUPS", 9), "HUPS");
  EXPECT_EQ(rightPart("HUPS", 0), "");
  EXPECT_EQ(repeated(3, 'x'), "xxx");
  EXPECT_EQ(repeated(0, 'x'), "");
  EXPECT_EQ(repeated(-2, 'x'), "");
  EXPECT_EQ(search("abcabc", "bc"), 2);
  // The search starts at position 3, yet the result counts from the start of the text, hence 5.
  EXPECT_EQ(search("abcabc", "bc", 3), 5);
  EXPECT_EQ(search("abcabc", "x"), 0);
  EXPECT_EQ(search("abc", "c", 4), 0);
}

TEST(TextOps, OverwriteStaysInsideTheText) {
  std::string s = "abcde";
  overwrite(s, 4, "XYZ");
  EXPECT_EQ(s, "abcXY");
  // Position 0 lies before the text, so the 1 is lost and the 2 lands on position 1.
  overwrite(s, 0, "12");
  EXPECT_EQ(s, "2bcXY");
  overwrite(s, 9, "Q");
  EXPECT_EQ(s, "2bcXY");
}

TEST(TextOps, BlanksAndUpperCase) {
  EXPECT_EQ(withoutLeadingBlanks("  \t 7 "), "\t 7 ");
  EXPECT_EQ(withoutLeadingBlanks("   "), "");
  EXPECT_EQ(upperCase("hups.vzs \x84z{"), "HUPS.VZS \x84Z{");
}

}  // namespace
}  // namespace xuhopsi
