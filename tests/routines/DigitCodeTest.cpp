/*
 * Checks the code that writes each decimal digit as a group of six characters, and its decoder
 * CMTGF. The coded cases are built from the group table itself, so they need not repeat its
 * contents. The last test sends a coded text through a file and the platform's text reading.
 */
#include <set>
#include <string>

#include "RoutineTest.h"
#include "routines/DigitCode.h"

namespace xuhopsi {
namespace {

const std::string& group(int digit) { return digitGroups()[static_cast<std::size_t>(digit)]; }

TEST(DigitCode, TenDifferentGroupsOfSixHarmlessBytes) {
  const std::set<std::string> different(digitGroups().begin(), digitGroups().end());
  EXPECT_EQ(different.size(), 10u);
  for (const std::string& g : digitGroups()) {
    EXPECT_EQ(g.size(), 6u) << g;
    for (const char c : g) {
      // No blank, control character, quote or comma may occur, as these could end or alter a text
      // item read from a file.
      EXPECT_TRUE(c >= 33 && c <= 126 && c != '"' && c != ',') << g;
    }
  }
}

TEST(DigitCode, CmtgfDecodes) {
  struct Case {
    std::string coded;
    std::string decoded;
  };
  // Decoding goes in blocks of six from the start: an unknown block is skipped, a short rest is
  // dropped, and one leading blank shifts the blocks so that nothing matches.
  const Case cases[] = {
      {"", ""},
      {group(1) + group(2) + group(0), "120"},
      {group(0) + group(1) + group(2) + group(0), "0120"},
      {group(1) + group(2) + group(0) + "abc", "120"},
      {group(1) + "QQQQQQ" + group(2), "12"},
      {" " + group(7), ""},
      {group(5) + group(5).substr(0, 5), "5"},
      {group(0) + group(1) + group(2) + group(3) + group(4) + group(5) + group(6) + group(7) +
           group(8) + group(9),
       "0123456789"},
  };
  for (const Case& c : cases) EXPECT_EQ(CMTGF(c.coded), c.decoded) << c.coded;
}

using ProgressFile = RoutineTest;

TEST_F(ProgressFile, ACodedTextSurvivesBeingReadAsOneTextItem) {
  std::string coded;
  for (const int digit : {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}) coded += group(digit);
  writeFile("HUPSNR.TRF", coded + "\r\n");
  std::string item;
  p_.openFile("HUPSNR.TRF", FileMode::Input, 9);
  p_.readTextItem(9, item);
  p_.closeFile(9);
  EXPECT_EQ(CMTGF(item), "9876543210");
  EXPECT_TRUE(backend_.errorBoxes.empty());
}

}  // namespace
}  // namespace xuhopsi
