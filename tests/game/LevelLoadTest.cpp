/*
 * Runs the level load section by itself and checks the screen, the variables and the folder it
 * leaves. prepare() stands in for the title screen: it runs the program start, then sets colours,
 * level and lives by hand. The load draws the level file, falls back to level 201 when there is
 * none, and takes two counts for the level from the line in HUPS.VZS. Level n uses positions 2n -
 * 1 (hearts) and 2n (diamonds) of that line, counted from 1. Files must be written before load(),
 * and launch() inside prepare() discards earlier variables.
 */
#include <gtest/gtest.h>

#include "HeadlessRun.h"
#include "StartData.h"
#include "game/Sections.h"

namespace xuhopsi {
namespace {

using namespace startdata;

// Expected in both TESTOBJ and OBJECT after a load. The literal holds no zero byte, so the string
// keeps its full length.
const std::string kObjectSet = "\x04\x03\xEC\xCD\x5C\x2F\x10\x11\x0F";

class LevelLoad : public HeadlessRun {
 protected:
  void SetUp() override { writeStandardFiles(*this); }

  // Program start, then a game's state as game start leaves it with the mono colours.
  void prepare(float level, float lives = 5) {
    // `level` is a float because the game also accepts numbers that are not whole. RICHT starts as
    // "L" so that the "R" set by the load can be seen.
    launch();
    runSection(game(), Section::ProgramStart);
    const std::vector<int> colours = monoColours();
    for (int r = 1; r <= 24; ++r) v().FARBEN[r] = static_cast<float>(colours[r - 1]);
    v().LEVEL = level;
    v().LEBEN = lives;
    v().RICHT = "L";
  }
  // Returns the section named next without running it.
  Section load() { return runSection(game(), Section::LevelLoad); }

  // Rows 1 to 24 joined give 1920 characters, the layout of a level file, so the result compares
  // directly with file bytes. Row 25 is left out because it holds the status line.
  std::string screenText() {
    std::string s;
    for (int r = 1; r <= 24; ++r) s += text(r);
    return s;
  }
  void expectCounts(int hearts, int diamonds) {
    EXPECT_EQ(v().HERZEN, hearts);
    EXPECT_EQ(v().RAUTEN, diamonds);
  }
  // Looks up the counts that the standard directory gives this level, then uses the overload
  // above.
  void expectCounts(int level) {
    const auto [hearts, diamonds] = standardCounts(level);
    expectCounts(hearts, diamonds);
  }
};

TEST_F(LevelLoad, PresentLevelIsDrawnCountedAndStarted) {
  prepare(1);
  EXPECT_EQ(load(), Section::GameLoop);
  EXPECT_TRUE(backend.errorBoxes.empty());
  EXPECT_EQ(v().ASICS, 1);
  EXPECT_EQ(v().LOCO, markedLevel("ONE"));
  EXPECT_EQ(screenText(), markedLevel("ONE"));
  // The mono colours give rows 1 to 23 colour 7 and row 24 colour 15.
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(foregroundOf(cell(r, 40)), r == 24 ? 15 : 7) << r;
  EXPECT_EQ(text(25), "     Leben :  5  - Level :  1   " + std::string(48, ' '));
  for (int c = 5; c <= 32; ++c) EXPECT_EQ(foregroundOf(cell(25, c)), 15) << c;
  expectCounts(1);
  // 201 levels with two counts each make 402 characters. VZSLEV is the position of the level's
  // second count, 2 * 1 = 2 here.
  EXPECT_EQ(v().TESC, directoryLine().substr(0, 402));
  EXPECT_EQ(v().VZSLEV, 2);
  EXPECT_EQ(v().MY, 12);
  EXPECT_EQ(v().MX, 2);
  EXPECT_EQ(v().RICHT, "R");
  EXPECT_EQ(v().TESTOBJ, kObjectSet);
  EXPECT_EQ(v().OBJECT, kObjectSet);
  EXPECT_EQ(v().LEVEL, 1);
  EXPECT_EQ(v().LEBEN, 5);
  EXPECT_FALSE(platform().fileIsOpen(1));
  EXPECT_EQ(read("hups1.lev"), markedLevel("ONE"));
}

// Cursor-right codes leave row 1 unwritten by both draws, so the loading line shows; the
// bell in it sounds once per draw.
TEST_F(LevelLoad, ControlCodesActAtBothDrawsOverTheLoadingLine) {
  // 79 cursor moves and one bell replace exactly 80 bytes, so the later rows keep their places.
  std::string level = markedLevel("ONE");
  level.replace(0, 80, std::string(79, '\x1C') + '\x07');
  write("hups1.lev", level);
  prepare(1);
  // The loading line is printed in the colours in force before the load. Colour 11 on row 1
  // afterwards shows that neither draw wrote there.
  platform().setColours(11, 0);
  EXPECT_EQ(load(), Section::GameLoop);
  EXPECT_EQ(text(1), "lade Level  1 ..." + std::string(63, ' '));
  for (int c = 1; c <= 17; ++c) EXPECT_EQ(foregroundOf(cell(1, c)), 11) << c;
  EXPECT_EQ(text(2, 2, 4), "ONE");
  ASSERT_EQ(backend.tones.size(), 2u);
  for (const auto& tone : backend.tones) EXPECT_EQ(tone.frequency, 900);
}

// Each extra digit pushes the rest one column right: with two longer numbers the line ends in
// column 34 instead of 32.
TEST_F(LevelLoad, StatusLineGrowsWithTheNumbers) {
  write("hups10.lev", blankLevel());
  prepare(10, 12);
  load();
  EXPECT_EQ(text(25, 5, 34), " Leben :  12  - Level :  10   ");
  expectCounts(10);
}

// One state of hups2.lev before the load and what is expected after it. `keptFile` tells whether
// the file is still there.
struct LevelFileCase {
  const char* name;
  bool present;
  std::string bytes;
  float loaded;        // the level number after the load
  std::string screen;  // rows 1 to 24 afterwards
  bool keptFile;
  friend void PrintTo(const LevelFileCase& c, std::ostream* os) { *os << c.name; }
};

// The count constructor is needed, since a "\0" literal would give an empty string.
std::string zeros(std::size_t n) { return std::string(n, '\0'); }
// Repeats A to Z, so a shifted or cut read shows up in a comparison. Index 400 is 'K', as 400 % 26
// is 10.
std::string bytes(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('A' + i % 26);
  return s;
}

class LevelLoadFile : public LevelLoad, public ::testing::WithParamInterface<LevelFileCase> {};

TEST_P(LevelLoadFile, ReadsTheFirst1920BytesOrTheClosingLevel) {
  if (GetParam().present)
    write("hups2.lev", GetParam().bytes);
  else
    std::filesystem::remove(path("hups2.lev"));
  prepare(2);
  EXPECT_EQ(load(), Section::GameLoop);
  EXPECT_TRUE(backend.errorBoxes.empty());
  EXPECT_EQ(v().LEVEL, GetParam().loaded);
  EXPECT_EQ(screenText(), GetParam().screen);
  EXPECT_EQ(v().LOCO, GetParam().screen);
  expectCounts(static_cast<int>(GetParam().loaded));
  EXPECT_EQ(exists("hups2.lev"), GetParam().keptFile);
  if (GetParam().keptFile) {
    EXPECT_EQ(read("hups2.lev"), GetParam().bytes);
  }
  EXPECT_EQ(text(25, 29, 33), GetParam().loaded == 2 ? "2    " : "201  ");
}

// An empty file counts as missing and is gone afterwards. A short file is filled up with zero
// bytes, 100 + 1820 = 1920, and a long one is cut at 1920 without being changed on disk.
INSTANTIATE_TEST_SUITE_P(
    Sizes, LevelLoadFile,
    ::testing::Values(LevelFileCase{"Present", true, markedLevel("TWO"), 2, markedLevel("TWO"),
                                    true},
                      LevelFileCase{"Missing", false, "", 201, markedLevel("END"), false},
                      LevelFileCase{"Empty", true, "", 201, markedLevel("END"), false},
                      LevelFileCase{"Short", true, bytes(100), 2, bytes(100) + zeros(1820), true},
                      LevelFileCase{"Long", true, bytes(2000), 2, bytes(1920), true}),
    [](const auto& c) { return std::string(c.param.name); });

// Level 5 has no file, so the load turns to 201, whose file is missing too and is left behind
// empty. A line of 400 characters ends just before positions 401 and 402, which gives two errors 5
// and counts of 0.
TEST_F(LevelLoad, MissingClosingLevelIsCreatedEmptyAndShowsWalls) {
  std::filesystem::remove(path("hups201.lev"));
  write("HUPS.VZS", bytes(400) + "\r\n");
  prepare(5);
  EXPECT_EQ(load(), Section::GameLoop);
  EXPECT_EQ(v().LEVEL, 201);
  EXPECT_TRUE(exists("hups201.lev"));
  EXPECT_EQ(read("hups201.lev"), "");
  EXPECT_EQ(screenText(), zeros(1920));
  EXPECT_EQ(errorNumbers(), (std::vector<int>{5, 5}));
  expectCounts(0, 0);
}

TEST_F(LevelLoad, Level202ClearsTheScreenAndGoesToTheTitle) {
  prepare(1);
  // A first load fills the screen, so the blank rows checked below prove that it was cleared.
  load();
  v().LEVEL = 202;
  EXPECT_EQ(load(), Section::TitleScreen);
  for (int r = 1; r <= 25; ++r) ASSERT_EQ(text(r), std::string(80, ' ')) << r;
  EXPECT_FALSE(exists("hups202.lev"));
  EXPECT_TRUE(backend.errorBoxes.empty());
}

// For 1.5 the positions are 2 and 3, so the hearts come from level 1's diamonds and the diamonds
// from level 2's hearts.
TEST_F(LevelLoad, NumberThatIsNotWholeNamesItsOwnFile) {
  write("hups1.5.lev", markedLevel("HALF"));
  prepare(1.5f);
  load();
  EXPECT_EQ(v().LEVEL, 1.5f);
  EXPECT_EQ(text(2, 2, 5), "HALF");
  expectCounts(standardCounts(1).second, standardCounts(2).first);
}

// One content of HUPS.VZS with the boxes and counts expected when every box is answered yes.
struct DirectoryCase {
  const char* name;
  std::string directory;  // "" with `missing` for no file
  bool missing;
  float level;
  std::vector<int> errors;
  int hearts;
  int diamonds;
  friend void PrintTo(const DirectoryCase& c, std::ostream* os) { *os << c.name; }
};

std::string countsLine(const std::string& counts) { return counts + "\r\n"; }

class LevelLoadDirectory : public LevelLoad, public ::testing::WithParamInterface<DirectoryCase> {
 protected:
  void prepareCase() {
    const DirectoryCase& c = GetParam();
    // These levels need files of their own, or the load would switch to 201 and read other
    // positions.
    for (int n : {3, 4, 200}) write("hups" + std::to_string(n) + ".lev", blankLevel());
    write("hups0.lev", blankLevel());
    if (c.missing)
      std::filesystem::remove(path("HUPS.VZS"));
    else
      write("HUPS.VZS", c.directory);
    prepare(c.level);
  }
};

TEST_P(LevelLoadDirectory, WithYesGoesOnWithTheCountsItCouldTake) {
  prepareCase();
  // A missing directory leaves this line in place, so level 1 takes 5 and 6 from it, while level 2
  // finds nothing at positions 3 and 4.
  v().TESC = "\x05\x06";  // the line of an earlier level load
  EXPECT_EQ(load(), Section::GameLoop);
  EXPECT_EQ(errorNumbers(), GetParam().errors);
  expectCounts(GetParam().hearts, GetParam().diamonds);
  EXPECT_EQ(text(25, 5, 13), " Leben : ");
  EXPECT_FALSE(platform().fileIsOpen(1));
}

// A separate suite, because the test reads errors.front() and so cannot take cases without errors.
class LevelLoadDirectoryError : public LevelLoadDirectory {};

TEST_P(LevelLoadDirectoryError, WithNoEndsAtTheFirstError) {
  prepareCase();
  backend.answer(false);
  try {
    load();
    FAIL() << "the program went on";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitCode, 0);
  }
  EXPECT_EQ(errorNumbers(), std::vector<int>{GetParam().errors.front()});
}

// With 401 characters level 201 still gets its hearts from the last one, and only the diamonds
// fail. A comma ends the line, so level 4 looks for positions 7 and 8 in "ABCDEF". Level 0 would
// need positions -1 and 0.
const std::vector<DirectoryCase> kDirectoryErrors{
    {"Missing", "", true, 1, {53, 52}, 5, 6},
    {"MissingShortOldLine", "", true, 2, {53, 52, 5, 5}, 0, 0},
    {"Empty", "", false, 1, {62, 5, 5}, 0, 0},
    {"ClosingLevelOf401Bytes", countsLine(bytes(401)), false, 201, {5}, bytes(401)[400], 0},
    {"CommaCutsTheLineAfterLevel3", countsLine("ABCDEF,HIJ"), false, 4, {5, 5}, 0, 0},
    {"LevelZeroHasNoPositions", countsLine("ABCD"), false, 0, {5, 5}, 0, 0},
};
// Level 3 takes positions 5 and 6, just before the comma. The leading blank is dropped on reading,
// so level 1 gets 'A' and 'B' rather than the blank and 'A'.
const std::vector<DirectoryCase> kDirectoryOddities{
    {"LevelBeforeTheCommaKeepsItsCounts", countsLine("ABCDEF,HIJ"), false, 3, {}, 'E', 'F'},
    {"LeadingBlankShiftsTheCounts", countsLine(" ABCDEF"), false, 1, {}, 'A', 'B'},
};

INSTANTIATE_TEST_SUITE_P(Failures, LevelLoadDirectory, ::testing::ValuesIn(kDirectoryErrors),
                         [](const auto& c) { return std::string(c.param.name); });
INSTANTIATE_TEST_SUITE_P(Oddities, LevelLoadDirectory, ::testing::ValuesIn(kDirectoryOddities),
                         [](const auto& c) { return std::string(c.param.name); });
INSTANTIATE_TEST_SUITE_P(Failures, LevelLoadDirectoryError, ::testing::ValuesIn(kDirectoryErrors),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace xuhopsi
