/*
 * Drives the program from its start section through the title screen with typed keys and checks
 * the state that the level load will find. The data files are written first because the sections
 * read them while they run. launch() then builds a fresh game, so a variable that a test presets
 * must be set after it. Keys and a stop time are queued on the backend before the run starts.
 * Tests with damaged files compare the list of error boxes, whose answer decides between going on
 * and ProgramEnd.
 */
#include <gtest/gtest.h>

#include "HeadlessRun.h"
#include "StartData.h"
#include "game/Sections.h"

namespace xuhopsi {
namespace {

using namespace startdata;

// Row r takes colours[r - 1], so entries 0 and 25 stay 0. The input needs at least 24 numbers,
// because the index is not checked.
std::vector<float> asRowColours(const std::vector<int>& colours) {
  std::vector<float> f(26, 0);
  for (int r = 1; r <= 24; ++r) f[r] = static_cast<float>(colours[r - 1]);
  return f;
}

class GameStart : public HeadlessRun {
 protected:
  void SetUp() override { writeStandardFiles(*this); }

  // From program start through the title screen, where `keys` are typed (the first one
  // completes the ticker), up to the level load, which does not run yet.
  void startGame(const std::vector<KeyCode>& keys, const std::string& commandLine = "") {
    // A launch replaces the game and its variables, so tests that preset state spell these steps
    // out themselves.
    launch(commandLine);
    backend.typeAt(0, 0.01, keys);
    backend.stopAt(60);
    runUntil(Section::ProgramStart, Section::LevelLoad);
  }
};

// One title screen choice: the key, the row colours it loads and the demo state it leaves.
// `demoKeys` is expected in both DEMO and DEMOSTRING.
struct ChoiceCase {
  const char* name;
  KeyCode key;
  std::vector<int> colours;
  float demo;
  const char* demoKeys;
  friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }
};

class GameStartChoice : public GameStart, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(GameStartChoice, ReadsTheColoursAndSetsUpANewGame) {
  // Called directly so that the old values below can be set between launch and run.
  launch();
  // What an earlier game left behind.
  v().LEVEL = 7;
  v().LEBEN = 2;
  v().RICHT = "L";
  v().PRENDE = 1;
  v().MXRL = 3;
  v().MXLL = 4;
  // FORD is the exception among these values: a new game leaves it at 2, while the others are
  // reset.
  v().FORD = 2;
  backend.typeAt(0, 0.01, {charKey('x'), GetParam().key});
  backend.stopAt(60);
  runUntil(Section::ProgramStart, Section::LevelLoad);
  EXPECT_TRUE(backend.errorBoxes.empty());
  EXPECT_EQ(v().FARBEN, asRowColours(GetParam().colours));
  EXPECT_EQ(v().VORSCHAU, GetParam().demo);
  EXPECT_EQ(v().DEMO, GetParam().demoKeys);
  EXPECT_EQ(v().DEMOSTRING, GetParam().demoKeys);
  EXPECT_EQ(v().LEVEL, 1);
  EXPECT_EQ(v().LEBEN, 5);
  EXPECT_EQ(v().RICHT, "R");
  EXPECT_EQ(v().PRENDE, 0);
  EXPECT_EQ(v().MXRL, 0);
  EXPECT_EQ(v().MXLL, 0);
  EXPECT_EQ(v().FORD, 2);
  // A blank row 1 shows that no start level was asked for, as the command line is empty.
  EXPECT_EQ(text(1), std::string(80, ' '));
  for (int f = 1; f <= 9; ++f) EXPECT_FALSE(platform().fileIsOpen(f));
}

// F1 loads the same colours as M and also turns the demo on. The keys cover both an upper case and
// a lower case letter.
INSTANTIATE_TEST_SUITE_P(Keys, GameStartChoice,
                         ::testing::Values(ChoiceCase{"M", charKey('M'), monoColours(), 0, ""},
                                           ChoiceCase{"c", charKey('c'), colourColours(), 0, ""},
                                           ChoiceCase{"F1", functionKey(1), monoColours(), 1,
                                                      "66664$"}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(GameStart, DemoNeverAsksForTheStartLevel) {
  startGame({charKey('x'), functionKey(1)}, "CL");
  EXPECT_EQ(v().VORSCHAU, 1);
  EXPECT_EQ(v().LEVEL, 1);
  EXPECT_EQ(text(1), std::string(80, ' '));
}

// No Enter is typed, so the entry stays open until the stop time ends the run with RunStopped. The
// prompt fills columns 1 to 16, the digits 17 and 18. The lower case command line asks as well.
TEST_F(GameStart, PromptForTheStartLevelStandsOnRowOne) {
  launch("cl");
  backend.typeAt(0, 0.01, {charKey('x'), charKey('M'), charKey('2'), charKey('0')});
  backend.stopAt(5);
  EXPECT_THROW(runMainProgram(game()), RunStopped);
  EXPECT_EQ(text(1, 1, 20), "Welchen Level ? 20  ");
  EXPECT_EQ(text(2), std::string(80, ' '));
}

TEST_F(GameStart, Level202AtThePromptGoesBackToTheTitle) {
  startGame({charKey('x'), charKey('M'), charKey('2'), charKey('0'), charKey('2'), charKey(kEnter)},
            "CL");
  EXPECT_EQ(v().LEVEL, 202);
  EXPECT_EQ(text(1), std::string(80, ' '));
  // Level 202 turns back before a level file is touched, so no hups202.lev appears.
  EXPECT_EQ(runSection(game(), Section::LevelLoad), Section::TitleScreen);
  for (int r = 1; r <= 25; ++r) ASSERT_EQ(text(r), std::string(80, ' ')) << r;
  EXPECT_FALSE(exists("hups202.lev"));
  // The clock has already advanced, so the new stop time is counted from now. It leaves time to
  // draw the title before the run is cut off.
  backend.stopAt(backend.nowSeconds() + 8);
  EXPECT_THROW(runMainProgram(game(), Section::TitleScreen), RunStopped);
  EXPECT_EQ(cell(1, 1).code, 218);
  EXPECT_EQ(text(21, 7, 70), "[M] START(Mono. Monitor)   [C] START(Color Monitor)   [ESC] ENDE");
}

// An empty entry reads as level 0. With no hups0.lev in the folder, the load falls through to
// level 201.
TEST_F(GameStart, EmptyEntryAtThePromptStartsTheClosingLevel) {
  startGame({charKey('x'), charKey('M'), charKey(kEnter)}, "CL");
  EXPECT_EQ(v().LEVEL, 0);
  EXPECT_EQ(runSection(game(), Section::LevelLoad), Section::GameLoop);
  EXPECT_EQ(v().LEVEL, 201);
  EXPECT_EQ(text(2, 2, 4), "END");
  EXPECT_FALSE(exists("hups0.lev"));
}

TEST_F(GameStart, NoPromptUnlessTheWholeCommandLineIsCL) {
  startGame({charKey('x'), charKey('M')}, "CL more");
  EXPECT_EQ(v().LEVEL, 1);
}

// The 24th read fails with one box, and answering yes goes on. Number 23 is colours[22] and lands
// in FARBEN[23], while FARBEN[24] stays 0. Row 25 shows the colour of row 24, so the status line
// turns black too.
TEST_F(GameStart, ColourFileOfTwentyThreeNumbersLeavesRowTwentyFourBlack) {
  std::vector<int> colours = colourColours();
  colours.pop_back();
  write("COLOR.TRF", colourFile(colours));
  startGame({charKey('x'), charKey('C')});
  EXPECT_EQ(errorNumbers(), std::vector<int>{62});
  EXPECT_EQ(v().FARBEN[23], static_cast<float>(colours[22]));
  EXPECT_EQ(v().FARBEN[24], 0);
  EXPECT_EQ(runSection(game(), Section::LevelLoad), Section::GameLoop);
  EXPECT_EQ(foregroundOf(cell(24, 1)), 0);
  EXPECT_EQ(foregroundOf(cell(25, 6)), 0);
  EXPECT_EQ(foregroundOf(cell(23, 1)), colours[22]);
}

TEST_F(GameStart, ColourFileOfTwentyThreeNumbersWithNoEndsTheProgram) {
  write("MONO.TRF", colourFile(std::vector<int>(23, 7)));
  launch();
  backend.typeAt(0, 0.01, {charKey('x'), charKey('M')});
  backend.stopAt(60);
  // The answer must be set before the run, as the box appears in the middle of it.
  backend.answer(false);
  try {
    runMainProgram(game());
    FAIL() << "the program went on";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitCode, 0);
  }
  EXPECT_EQ(errorNumbers(), std::vector<int>{62});
}

TEST_F(GameStart, MissingColourFileLeavesEveryRowColourZero) {
  std::filesystem::remove(path("MONO.TRF"));
  startGame({charKey('x'), charKey('M')});
  // One 53 comes first, then a 52 for each of the 24 numbers, 25 boxes in all.
  std::vector<int> expected{53};
  expected.insert(expected.end(), 24, 52);
  EXPECT_EQ(errorNumbers(), expected);
  EXPECT_EQ(v().FARBEN, std::vector<float>(26, 0));
}

// The failed read leaves DEMO as it was, and DEMOSTRING is still filled from it, so the demo runs
// with the old keys.
TEST_F(GameStart, MissingDemoKeyFileKeepsTheEarlierDemo) {
  std::filesystem::remove(path("XUHOPSI.TRF"));
  launch();
  v().DEMO = "44$";
  backend.typeAt(0, 0.01, {charKey('x'), functionKey(1)});
  backend.stopAt(60);
  runUntil(Section::ProgramStart, Section::LevelLoad);
  EXPECT_EQ(errorNumbers(), (std::vector<int>{53, 52}));
  EXPECT_EQ(v().DEMO, "44$");
  EXPECT_EQ(v().DEMOSTRING, "44$");
  EXPECT_EQ(v().VORSCHAU, 1);
}

// The answer no ends the program at the first box, so the 52 that follows after a yes is not
// shown.
TEST_F(GameStart, MissingDemoKeyFileWithNoEndsTheProgram) {
  std::filesystem::remove(path("XUHOPSI.TRF"));
  launch();
  backend.typeAt(0, 0.01, {charKey('x'), functionKey(1)});
  backend.stopAt(60);
  backend.answer(false);
  EXPECT_THROW(runMainProgram(game()), ProgramEnd);
  EXPECT_EQ(errorNumbers(), std::vector<int>{53});
}

// Unlike a missing file, an empty one clears DEMO although its read fails too.
TEST_F(GameStart, EmptyDemoKeyFileGivesAnEmptyDemo) {
  write("XUHOPSI.TRF", "");
  launch();
  v().DEMO = "44$";
  backend.typeAt(0, 0.01, {charKey('x'), functionKey(1)});
  backend.stopAt(60);
  runUntil(Section::ProgramStart, Section::LevelLoad);
  EXPECT_EQ(errorNumbers(), std::vector<int>{62});
  EXPECT_EQ(v().DEMO, "");
}

}  // namespace
}  // namespace xuhopsi
