/*
 * Checks the packed game files and the pack tool that makes them. The first tests read the shipped
 * files and expect them to pass the checks and to agree with each other, such as the directory
 * with the levels. The later ones mostly start from a good drawing or directory line, break one
 * spot and expect exactly one problem with its exact place and message.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "DataFiles.h"
#include "LevelChecks.h"
#include "LevelDirectory.h"
#include "LevelDrawing.h"
#include "ShippedFiles.h"
#include "routines/DigitCode.h"

namespace xuhopsi {
namespace {

using namespace levelpack;
using namespace shipped;

// No problems give an empty text, so comparing with "" makes a failing test print the problems
// themselves instead of a bare count.
std::string problemsText(const Problems& problems) {
  std::string out;
  for (const Problem& p : problems) out += p.text() + "\n";
  return out;
}

// Counted from the level files themselves, so the directory is held against what the levels
// contain.
std::map<int, PieceCounts> shippedCounts() {
  std::map<int, PieceCounts> counts;
  for (int level : levels()) counts[level] = countPieces(readFile(files() / levelFile(level)));
  return counts;
}

TEST(DataFiles, EveryLevelAndTheEndScreenPassTheChecks) {
  for (int level : levels()) {
    const std::string name = levelFile(level);
    EXPECT_EQ(problemsText(checkScreen(readFile(files() / name), ScreenKind::Level, name)), "");
  }
  EXPECT_EQ(problemsText(checkScreen(readFile(files() / "HUPSENDE.LEV"), ScreenKind::EndScreen,
                                     "HUPSENDE.LEV")),
            "");
  // With 13 as the highest level, hups14.lev must not exist; a level added without raising the
  // constant fails here instead of going untested.
  EXPECT_FALSE(std::filesystem::exists(files() / levelFile(kHighestLevel + 1)));
}

TEST(DataFiles, TheDirectoryHoldsTheCountsOfWhatEachLevelHolds) {
  const std::string directory = readFile(files() / "HUPS.VZS");
  // Must stop the test on a wrong size, since the loop below indexes into the text. Level n has
  // the 0-based bytes 2n - 2 and 2n - 1, so unused level 14 must have zeros at 26 and 27.
  ASSERT_EQ(directory.size(), 2u * kClosingLevel + 2);
  EXPECT_EQ(problemsText(checkDirectory("HUPS.VZS", directory, shippedCounts())), "");
  for (int level = kHighestLevel + 1; level < kClosingLevel; ++level) {
    EXPECT_EQ(directory[2 * level - 2], '\0') << level;
    EXPECT_EQ(directory[2 * level - 1], '\0') << level;
  }
}

// Every piece has a place in some level.
TEST(DataFiles, TheLevelsUseEveryPiece) {
  std::set<unsigned char> used;
  for (int level : levels()) {
    // The cast matters where char is signed: a byte such as 205 would otherwise be negative and
    // not match the piece numbers below.
    for (char c : readFile(files() / levelFile(level))) used.insert(static_cast<unsigned char>(c));
  }
  for (int piece : {3, 4, 8, 15, 16, 17, 47, 92, 127, 196, 205, 236}) {
    EXPECT_TRUE(used.contains(static_cast<unsigned char>(piece))) << "byte " << piece;
  }
  std::string pits;
  for (int level = 1; level <= kHighestLevel; ++level) {
    // Skips 23 rows of 80 bytes, 1840 in all, so that only row 24 is searched for a blank.
    if (readFile(files() / levelFile(level)).substr(23 * 80).find(' ') != std::string::npos) {
      pits += std::to_string(level) + " ";
    }
  }
  EXPECT_NE(pits, "") << "no level has a pit into row 24";
}

TEST(DataFiles, TheProgressFileDecodesToTheHighestLevel) {
  const std::string progress = readFile(files() / "HUPSNR.TRF");
  // Keeps size() - 2 from wrapping round on a file shorter than its line end.
  ASSERT_GE(progress.size(), 2u);
  EXPECT_EQ(progress.substr(progress.size() - 2), "\r\n");
  EXPECT_EQ(CMTGF(progress.substr(0, progress.size() - 2)), std::to_string(kHighestLevel));
}

TEST(DataFiles, TheColourFilesHold24VisibleColours) {
  for (const char* name : {"MONO.TRF", "COLOR.TRF"}) {
    const std::string text = readFile(files() / name);
    std::vector<int> colours;
    std::size_t at = 0;
    while (at < text.size()) {
      const std::size_t end = text.find("\r\n", at);
      // The last line needs its line end too. Stopping here also keeps the loop finite: npos + 2
      // would wrap to 1 and read the same text again.
      ASSERT_NE(end, std::string::npos) << name;
      colours.push_back(std::stoi(text.substr(at, end - at)));
      at = end + 2;
    }
    ASSERT_EQ(colours.size(), 24u) << name;
    for (int c : colours) {
      // Colour 0 is refused because FARBBILD draws the rows on background 0, where it could not be
      // seen.
      EXPECT_GE(c, 1) << name;
      EXPECT_LE(c, 15) << name;
    }
  }
  // A plain search is enough for values from 1 to 15: there a 7 or an 8 can only be a whole entry,
  // not part of a longer number.
  for (const char* line : {"7", "15", "8"}) {
    EXPECT_NE(readFile(files() / "MONO.TRF").find(line), std::string::npos);
  }
}

TEST(DataFiles, TheDemoStringComesBackWholeAsOneTextItem) {
  const std::string file = readFile(files() / "XUHOPSI.TRF");
  ASSERT_GE(file.size(), 3u);
  EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
  EXPECT_EQ(problemsText(checkDemoString(file.substr(0, file.size() - 2), "XUHOPSI.TRF")), "");
}

// --- the pack tool's refusals ---------------------------------------------------------

std::string shippedDrawing(int level) {
  return readFile(sources() / "levels" / ("hups" + std::to_string(level) + ".txt"));
}

// The drawing with the glyph at (row, column) replaced.
std::string withGlyph(std::string drawing, int row, int column, const std::string& glyph) {
  // Finds the cell by glyphs, not bytes, because the drawing is UTF-8. Row 3 is reached by passing
  // two newlines; the row must exist, as a failed find would wrap to the start of the drawing.
  std::size_t at = 0;
  for (int r = 1; r < row; ++r) at = drawing.find('\n', at) + 1;
  for (int c = 1; c < column; ++c) {
    // Bytes of the form 10xxxxxx continue a glyph, so a step runs on to the next lead byte. A
    // three-byte glyph such as ▓ thus counts as one column.
    do ++at;
    while ((static_cast<unsigned char>(drawing[at]) & 0xC0) == 0x80);
  }
  std::size_t end = at + 1;
  while ((static_cast<unsigned char>(drawing[end]) & 0xC0) == 0x80) ++end;
  // The old and new glyph may differ in byte length, so the text can grow or shrink here.
  return drawing.replace(at, end - at, glyph);
}

struct Refusal {
  int row;
  int column;
  const char* glyph;
  const char* message;
  // GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, instead
  // of the raw bytes of the struct.
  friend void PrintTo(const Refusal& r, std::ostream* os) {
    *os << "row " << r.row << ", column " << r.column << ": " << r.message;
  }
};

class PackTool : public ::testing::TestWithParam<Refusal> {};

TEST_P(PackTool, RefusesABrokenLevelNamingTheCell) {
  const Refusal& r = GetParam();
  Problems problems;
  const std::string screen = screenFromDrawing(
      withGlyph(shippedDrawing(1), r.row, r.column, r.glyph), "hups1.txt", problems);
  // Either the conversion or the screen check may refuse the cell. Their problems are pooled, so
  // the count of one also shows that a single changed cell sets off no second message.
  for (Problem& p : checkScreen(screen, ScreenKind::Level, "hups1.txt")) problems.push_back(p);
  ASSERT_EQ(problems.size(), 1u) << problemsText(problems);
  EXPECT_EQ(problems[0].text(), "hups1.txt: row " + std::to_string(r.row) + ", column " +
                                    std::to_string(r.column) + ": " + r.message);
}

// The start cell is row 12, column 2, which puts its ground at row 13, column 2. The no-break
// space is written as an escape because it would look like a plain blank here.
INSTANTIATE_TEST_SUITE_P(
    Cells, PackTool,
    ::testing::Values(Refusal{12, 80, "▓", "the level exit must be byte 179"},
                      Refusal{7, 1, " ", "the frame is open"},
                      Refusal{1, 40, " ", "the frame is open"},
                      Refusal{5, 80, "♥", "byte 3 has no place in the frame"},
                      Refusal{24, 10, "♦", "byte 4 has no place in the frame"},
                      Refusal{5, 9, "•", "byte 7 acts as a control code when drawn"},
                      Refusal{6, 9, "◙", "byte 10 acts as a control code when drawn"},
                      Refusal{6, 9, "∟", "byte 28 acts as a control code when drawn"},
                      Refusal{6, 9, "\u00A0", "byte 255 is a wall that shows blank"},
                      Refusal{6, 9, "€", "not a code page 437 glyph"},
                      Refusal{12, 2, "░", "the start cell must be blank"},
                      Refusal{13, 2, " ", "the start cell needs ground below it"}));

TEST(PackToolDrawing, RefusesRowsOfTheWrongLength) {
  std::string drawing = shippedDrawing(2);
  // The inner find gives the end of row 1 and the outer one the end of row 2, so the blank becomes
  // glyph 81 of row 2.
  drawing.insert(drawing.find('\n', drawing.find('\n') + 1), " ");
  Problems problems;
  screenFromDrawing(drawing, "hups2.txt", problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].text(), "hups2.txt: row 2: holds 81 glyphs, not 80");
}

TEST(PackToolDrawing, ADrawingComesBackFromItsScreenText) {
  const std::string drawing = shippedDrawing(5);
  Problems problems;
  // The conversion fills the problem list during this call, so the list can only be checked
  // afterwards.
  EXPECT_EQ(drawingFromScreen(screenFromDrawing(drawing, "hups5.txt", problems)), drawing);
  EXPECT_TRUE(problems.empty());
}

TEST(PackToolDirectory, RefusesCountsThatTheLineCannotHold) {
  // Two bytes per level put level 1 in columns 1 and 2, level 2 in 3 and 4, and level 201 in 401
  // and 402. The cases below use these 1-based columns.
  std::map<int, PieceCounts> levels{{1, {2, 3}}, {2, {1, 1}}, {201, {1, 1}}};
  const std::string good = directoryLine(levels);
  EXPECT_EQ(problemsText(checkDirectory("HUPS.VZS", good, levels)), "");
  struct Case {
    std::size_t position;
    char byte;
    const char* fault;
  };
  for (const Case& c :
       {Case{3, 44, "count byte 44 cuts the line"}, Case{3, 26, "count byte 26 cuts the line"},
        Case{1, 13, "count byte 13 cuts the line"},
        Case{1, ' ', "a blank or tab at the end of the line is lost"},
        Case{402, '\t', "a blank or tab at the end of the line is lost"},
        Case{1, '"', "a double quote first makes the line a quoted item"}}) {
    std::string line = good;
    line[c.position - 1] = c.byte;
    // The count map is empty, so the changed byte is judged as a byte only and not also as a count
    // that differs from its level.
    const Problems problems = checkDirectory("HUPS.VZS", line, {});
    ASSERT_EQ(problems.size(), 1u) << c.fault;
    EXPECT_EQ(problems[0].text(),
              "HUPS.VZS: column " + std::to_string(c.position) + ": " + c.fault);
  }
  // Here the line stays good and the expected counts change. The diamonds are the second byte of a
  // level, hence column 4 for level 2.
  std::map<int, PieceCounts> more = levels;
  more[2].diamonds = 4;
  EXPECT_EQ(problemsText(checkDirectory("HUPS.VZS", good, more)),
            "HUPS.VZS: column 4: level 2 holds 4 diamonds\n");
}

}  // namespace
}  // namespace xuhopsi
