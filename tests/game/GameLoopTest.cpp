/*
 * Drives the game loop pass by pass on hand-drawn levels and checks the player's position, the
 * screen, the tones, the virtual time and the section the loop hands over to. Most tests start a
 * grid with the player at a given row and column, queue keys and run a number of passes; a pass
 * that ends the loop gives the next section, otherwise there is no value. The last group goes
 * through the level load and other sections with real files, where each section relies on the
 * variables the one before it left.
 */
#include <gtest/gtest.h>

#include "GamePlay.h"
#include "StartData.h"
#include "game/Sections.h"

namespace xuhopsi {
namespace {

using fixture::blankGrid;
using fixture::draw;
using fixture::floored;
using fixture::Grid;

class GameLoop : public GamePlay {};

TEST_F(GameLoop, APassDrawsThePlayerIn12AndLeaves14Current) {
  start(floored(), 12, 2);
  passes(1);
  EXPECT_EQ(at(12, 2), 2);
  EXPECT_EQ(foregroundOf(cell(12, 2)), 12);
  platform().setCursor(1, 1);
  platform().print("x");
  EXPECT_EQ(foregroundOf(cell(1, 1)), 14);
}

TEST_F(GameLoop, EscClearsTheScreenAndGoesToTheTitleInEveryColumn) {
  for (float column : {2.0f, 80.0f}) {
    Grid g = floored();
    // Opens the frame at row 12, column 80, the way out of the level. There Esc must win over
    // going on to the next level.
    g[11][79] = ' ';
    start(g, 12, column);
    EXPECT_EQ(keyPass(charKey(27)), Section::TitleScreen);
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(text(r), std::string(80, ' '));
  }
}

TEST_F(GameLoop, FacingRightAStepOffACrumblingTileMakesItVanishWithATone) {
  // The tiles are in columns 5 and 6 of row 13. After the step to column 6 the one just left is
  // gone, and the one under the player stays.
  start(floored({"∞∞"}, 13, 5), 12, 5);
  keyPass("6");
  EXPECT_EQ(at(13, 5), 32);
  EXPECT_EQ(at(13, 6), 236);
  ASSERT_EQ(backend.tones.size(), 1u);
  EXPECT_EQ(backend.tones[0].frequency, 40);
  // Half a tick of the PC timer, which runs at about 18.2 ticks a second: roughly 0.027 s.
  EXPECT_NEAR(backend.tones[0].seconds, 0.5 / 18.2, 1e-4);
}

TEST_F(GameLoop, FacingLeftTheTileBelowRightVanishesOnlyWithCrumblingFloorBelowLeft) {
  // Tiles in columns 4, 6 and 7, with a gap at 5. At column 6 the gap is below left, so tile 7
  // stays; at column 5 tile 4 is below left, so tile 6 vanishes.
  start(floored({"∞ ∞∞"}, 13, 4), 12, 7);
  keyPass("4");
  EXPECT_EQ(v().MX, 6);
  EXPECT_EQ(at(13, 7), 236) << "below-left of column 6 is no crumbling floor";
  keyPass("4");
  EXPECT_EQ(v().MX, 5);
  EXPECT_EQ(at(13, 6), 32);
  EXPECT_EQ(at(13, 4), 236);
  EXPECT_EQ(backend.tones.size(), 1u);
}

TEST_F(GameLoop, WithoutAFacingNoTileVanishes) {
  start(floored({"∞∞∞"}, 13, 4), 12, 5);
  // The '5' matters: the test for row 24 shows a tile vanishing in a pass without any key,
  // straight from the start.
  keyPass("5");
  passes(3);
  EXPECT_EQ(text(13, 4, 6), "\xEC\xEC\xEC");
  EXPECT_TRUE(backend.tones.empty());
}

TEST_F(GameLoop, ACrumblingTileInRow24VanishesAlone) {
  Grid g = blankGrid();
  g[23][4] = static_cast<char>(236);
  g[23][5] = static_cast<char>(236);
  start(g, 23, 6);
  const std::string row22 = text(22);
  passes(1);
  EXPECT_EQ(at(24, 5), 32);
  // Were the screen to scroll, the player would move from row 23 into row 22; this check and the
  // last one would both notice.
  EXPECT_EQ(text(22), row22);
  EXPECT_EQ(at(23, 6), 2);
}

TEST_F(GameLoop, AFallStepWaitsMovesOneRowAndPrintsTheLives) {
  start(floored(), 8, 5);
  platform().setCursor(25, 1);
  // The filler shows exactly which columns the lives are printed over: 5 to 16, with the rest of
  // the row untouched.
  platform().print(std::string(80, 'z'));
  const double before = backend.nowSeconds();
  passes(1);
  EXPECT_EQ(v().MY, 9);
  EXPECT_EQ(at(8, 5), 32);
  EXPECT_NEAR(backend.nowSeconds() - before, 0.041, 0.002);
  EXPECT_EQ(text(25), "zzzz Leben :  5 " + std::string(64, 'z'));
  EXPECT_EQ(foregroundOf(cell(25, 6)), 14);
  passes(3);
  EXPECT_EQ(v().MY, 12);
  // Two more passes do not move the player, because the floor in row 13 holds them at row 12.
  passes(2);
  EXPECT_EQ(v().MY, 12);
}

TEST_F(GameLoop, KeysTypedDuringAFallAreThrownAway) {
  start(floored(), 10, 5);
  // The key falls due 0.02 s into a fall step that lasts about 0.04 s. The step discards it, so
  // the next pass has nothing to act on.
  backend.pressAt(backend.nowSeconds() + 0.02, charKey('6'));
  passes(1);
  passes(1);
  EXPECT_EQ(v().MX, 5);
  EXPECT_EQ(platform().keys().waiting(), 0u);
}

TEST_F(GameLoop, AFallOntoADiamondWithAHeartBelowSinksTwoMoreRows) {
  start(floored({"♦", "♥"}, 10, 5), 8, 5);
  passes(1);
  // One pass covers three rows: the fall from 8 to 9, then sinking through the diamond in row 10
  // and the heart in row 11.
  EXPECT_EQ(player(), std::make_pair(11.0f, 5.0f));
  EXPECT_EQ(v().RAUTEN, 4);
  EXPECT_EQ(v().HERZEN, 4);
}

Grid openBottom() {
  Grid g = blankGrid();
  // Index [23][4] is row 24, column 5: a single hole in the bottom wall.
  g[23][4] = ' ';
  return g;
}

TEST_F(GameLoop, AFallIntoRow24CostsALifeAndKeepsTheKeysTypedMeanwhile) {
  start(openBottom(), 23, 5);
  backend.pressAt(backend.nowSeconds() + 0.02, charKey('6'));
  EXPECT_EQ(passes(1), Section::LevelLoad);
  EXPECT_EQ(v().LEBEN, 4);
  EXPECT_EQ(v().LEVEL, 1);
  EXPECT_EQ(at(24, 5), 2);
  EXPECT_EQ(foregroundOf(cell(24, 5)), 14);
  // An ordinary fall step throws waiting keys away; the step that ends in row 24 leaves them for
  // the next section.
  EXPECT_EQ(platform().keyPoll(), "6");
}

TEST_F(GameLoop, SinkingIntoRow24LosesTheLifeAfterBothCollects) {
  Grid g = draw(blankGrid(), 23, 5, {"♦", "♥"});
  // The player falls to row 22, then sinks through the diamond in row 23 and the heart in row 24.
  // Both counts drop before the life is lost.
  start(g, 21, 5);
  EXPECT_EQ(passes(1), Section::LevelLoad);
  EXPECT_EQ(v().RAUTEN, 4);
  EXPECT_EQ(v().HERZEN, 4);
  EXPECT_EQ(v().LEBEN, 4);
}

TEST_F(GameLoop, TheDemoReplaysItsKeysAndEndsAtTheDollar) {
  start(floored(), 12, 2);
  v().VORSCHAU = 1;
  v().VORSCHAUTEIL = 1;
  v().DEMOSTRING = "66$";
  // Real keys are queued to show that the demo ignores them: the '4' does not move the player back
  // and Esc does not end the run.
  press("4");
  press(charKey(27));
  const double before = backend.nowSeconds();
  EXPECT_EQ(passes(2), std::nullopt);
  EXPECT_EQ(v().MX, 4);
  EXPECT_NEAR(backend.nowSeconds() - before, 2 * 0.026, 0.003);
  EXPECT_EQ(passes(1), Section::TitleScreen);
  EXPECT_EQ(v().VORSCHAU, 0);
  EXPECT_EQ(v().VORSCHAUTEIL, 1);
  EXPECT_GT(backend.nowSeconds() - before, 2.5);
  EXPECT_EQ(at(12, 4), 2) << "the demo's last picture stays";
}

TEST_F(GameLoop, ADemoWithoutDollarReplaysEmptyKeysUntilItFallsIntoRow24) {
  Grid g = openBottom();
  // Fills row 23 from column 2 to 79, so the player walks on it in row 22 and cannot reach the
  // hole below.
  g[22].replace(1, 78, std::string(78, static_cast<char>(219)));
  start(g, 22, 2);
  v().VORSCHAU = 1;
  v().VORSCHAUTEIL = 1;
  v().DEMOSTRING = "666";
  EXPECT_EQ(passes(10), std::nullopt);
  EXPECT_EQ(v().MX, 5);
  EXPECT_EQ(v().MY, 22);
  // Now column 5 of row 23 is open as well. The third '6' steps onto it and falls to row 23 within
  // the same pass, and the pass after that reaches row 24. A demo ends there at the title without
  // costing a life.
  g[22][4] = ' ';
  start(g, 22, 2);
  v().VORSCHAU = 1;
  v().VORSCHAUTEIL = 1;
  v().DEMOSTRING = "666";
  EXPECT_EQ(passes(3), std::nullopt);
  EXPECT_EQ(player(), std::make_pair(23.0f, 5.0f));
  const double before = backend.nowSeconds();
  EXPECT_EQ(passes(1), Section::TitleScreen);
  EXPECT_EQ(v().LEBEN, 5);
  EXPECT_EQ(at(24, 5), 2);
  EXPECT_GT(backend.nowSeconds() - before, 1.5);
}

// --- reads off the screen where the frame is open ---

struct EdgeCase {
  const char* name;
  std::vector<std::pair<int, int>> openCells;  // (row, column) made blank
  // Row and column count from 1, as on the screen, and an empty key means that none is pressed.
  float row, column;
  const char* key;
  friend void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }
};

class GameLoopEdge : public GamePlay, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(GameLoopEdge, ReadsOffTheScreenAreError5) {
  const EdgeCase& c = GetParam();
  Grid g = floored();
  for (auto [r, col] : c.openCells)
    g[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(col - 1)] = ' ';
  start(g, c.row, c.column);
  // Up to three passes, ending early if the loop hands over to another section; the error need not
  // come in the first.
  for (int i = 0; i < 3; ++i) {
    if (*c.key) press(c.key);
    if (passes(1)) break;
  }
  ASSERT_FALSE(errorNumbers().empty());
  for (int n : errorNumbers()) EXPECT_EQ(n, 5);
}

// The players stand in column 1, row 1 or column 80, so some neighbouring cell lies in column 0,
// row 0 or column 81.
INSTANTIATE_TEST_SUITE_P(
    OpenFrame, GameLoopEdge,
    ::testing::Values(EdgeCase{"column1", {{12, 1}}, 12, 1, ""},
                      EdgeCase{"stepLeftFromColumn1", {{12, 1}}, 12, 2, "4"},
                      EdgeCase{"row1", {{1, 5}, {2, 5}}, 1, 5, "2"},
                      EdgeCase{"column80OffTheExit", {{5, 80}, {6, 80}}, 5, 80, ""}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(GameLoop, ClimbingDownFromRow24EntersTheStatusRow) {
  Grid g = floored();
  g[23][2] = ' ';
  g[23][3] = 8;
  start(g, 24, 3);
  keyPass("2");
  EXPECT_EQ(v().MY, 25);
  // Row 26 is read by the crumbling-floor, spring, fall and standing-effect tests.
  EXPECT_EQ(errorNumbers(), (std::vector<int>{5, 5, 5, 5}));
}

TEST_F(GameLoop, AHeartInRow24LetsThePlayerSinkAndFallIntoRow25) {
  Grid g = floored();
  // The heart lies directly under the player, so the first pass sinks into row 24 without a fall
  // and costs no life. The next fall goes on to row 25, past the row where a life would be lost.
  g[23][2] = 3;
  start(g, 23, 3);
  passes(1);
  EXPECT_EQ(v().MY, 24);
  EXPECT_TRUE(backend.errorBoxes.empty());
  EXPECT_EQ(passes(1), std::nullopt);
  EXPECT_EQ(v().MY, 25);
  ASSERT_FALSE(errorNumbers().empty());
  for (int n : errorNumbers()) EXPECT_EQ(n, 5);
}

// --- through the level load ---

class GameLoopRun : public GamePlay {};

TEST_F(GameLoopRun, WalksThroughALevelIntoTheNext) {
  startdata::writeStandardFiles(*this);
  Grid level1 = floored({"♦"}, 12, 40);
  fixture::writeLevelFile(path("hups1.lev").string(), level1);
  std::string directory = startdata::directoryLine();
  // Level 1 asks for no hearts and one diamond, which lies on the player's way along row 12.
  directory[0] = 0;
  directory[1] = 1;
  write("HUPS.VZS", directory);
  launch();
  // ProgramStart is not run here, so the variables that the load and the loop need are set by
  // hand; 40 is the delay that section would leave.
  v().FARBEN = std::vector<float>(26, 7);
  v().LEVEL = 1;
  v().LEBEN = 5;
  v().DEVICE = "KEYBOARD";
  v().JUMPFALLDELAY = 40;
  ASSERT_EQ(runSection(game(), Section::LevelLoad), Section::GameLoop);
  backend.typeTextAt(backend.nowSeconds() + 0.01, 0.005, std::string(79, '6'));
  EXPECT_EQ(runSection(game(), Section::GameLoop), Section::LevelLoad);
  EXPECT_EQ(v().LEVEL, 2);
  EXPECT_EQ(v().RAUTEN, 0);
  EXPECT_EQ(toneFrequencies(), chirp());
  EXPECT_TRUE(backend.errorBoxes.empty());
  ASSERT_EQ(runSection(game(), Section::LevelLoad), Section::GameLoop);
  EXPECT_EQ(text(2, 2, 4), "TWO");
}

TEST_F(GameLoopRun, TheDemoFromTheTitleScreenPlaysItsKeysAndReturnsToTheTitle) {
  startdata::writeStandardFiles(*this);
  // Written after the standard files, so that this grid is the one level 1 loads.
  fixture::writeLevelFile(path("hups1.lev").string(), floored({"ONE"}, 2, 2));
  launch();
  backend.pressAt(30, functionKey(1));
  backend.pressAt(30.1, charKey(27));
  // The sections are run one at a time, each named by the result of the one before, so a wrong
  // turn fails at its own line.
  EXPECT_EQ(runSection(game(), Section::ProgramStart), Section::TitleScreen);
  EXPECT_EQ(runSection(game(), Section::TitleScreen), Section::GameStart);
  EXPECT_EQ(runSection(game(), Section::GameStart), Section::LevelLoad);
  EXPECT_EQ(runSection(game(), Section::LevelLoad), Section::GameLoop);
  EXPECT_EQ(runSection(game(), Section::GameLoop), Section::TitleScreen);
  EXPECT_EQ(text(2, 2, 4), "ONE");
  EXPECT_EQ(at(12, 5), 2);
  EXPECT_EQ(v().LEBEN, 5);
  EXPECT_EQ(v().VORSCHAU, 0);
  EXPECT_TRUE(backend.errorBoxes.empty());
}

TEST_F(GameLoopRun, TheRestartRunsProgramStartAgain) {
  startdata::writeStandardFiles(*this);
  launch();
  // With the lives below 0 the loop ends in Restart and not in another level load.
  v().LEBEN = -1;
  v().PRENDE = 1;
  v().FARBEN = std::vector<float>(26, 7);
  v().LEVEL = 1;
  ASSERT_EQ(runSection(game(), Section::LevelLoad), Section::GameLoop);
  EXPECT_EQ(runSection(game(), Section::GameLoop), Section::Restart);
  EXPECT_EQ(runSection(game(), Section::Restart), Section::ProgramStart);
  EXPECT_EQ(runSection(game(), Section::ProgramStart), Section::TitleScreen);
  EXPECT_EQ(v().JUMPFALLDELAY, 40);
  // Program start sets the variables anew, so the -1 from the finished game does not carry over.
  EXPECT_EQ(v().LEBEN, 0);
}

}  // namespace
}  // namespace xuhopsi
