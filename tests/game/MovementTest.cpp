/*
 * Runs the game loop pass by pass over small drawn levels and checks how keys, ladders, springs
 * and the exit move the player. A test draws a grid, places the player on it, feeds keys, then
 * reads position, counters, cells, tones and elapsed time. A step blanks the old cell at once, but
 * the player appears in the new one only at the head of the next pass, so cell checks depend on
 * how many passes have run. Play starts facing right, which sends a jump sideways unless RICHT is
 * emptied first.
 */
#include <gtest/gtest.h>

#include "GamePlay.h"

namespace xuhopsi {
namespace {

using fixture::blankGrid;
using fixture::draw;
using fixture::floored;
using fixture::Grid;

class Movement : public GamePlay {};

// One piece and the state expected after a single step into it, starting from 5 hearts, 5 diamonds
// and 5 lives.
struct StepCase {
  const char* name;
  const char* piece;  // at row 12, column 3, right of the player
  float column;       // of the player after the step
  int cellAfter;      // the piece's cell after the step
  int chirps;
  float hearts, diamonds, lives;
  // Found by googletest when it prints a parameter; otherwise a failure would show the raw bytes
  // of the struct.
  friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};

class StepRight : public Movement, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepRight, EntersFreeSpaceTakesObjectsAndMovesBackFromEverythingElse) {
  const StepCase& c = GetParam();
  // The leading blank lands on the player's column 2 and the piece on column 3, with the floor of
  // row 13 below both.
  start(floored({std::string(" ") + c.piece}, 12, 2), 12, 2);
  EXPECT_EQ(keyPass("6"), std::nullopt);
  EXPECT_EQ(v().MX, c.column);
  EXPECT_EQ(v().MY, 12);
  EXPECT_EQ(v().RICHT, "R");
  EXPECT_EQ(at(12, 3), c.cellAfter);
  EXPECT_EQ(at(12, 2), 32) << "the old cell stays blank until the next pass";
  std::vector<double> expected;
  // One collect sounds 15 tones, 100 to 2900 in steps of 200.
  for (int i = 0; i < c.chirps; ++i) {
    const std::vector<double> one = chirp();
    expected.insert(expected.end(), one.begin(), one.end());
  }
  EXPECT_EQ(toneFrequencies(), expected);
  EXPECT_EQ(v().HERZEN, c.hearts);
  EXPECT_EQ(v().RAUTEN, c.diamonds);
  EXPECT_EQ(v().LEBEN, c.lives);
  EXPECT_TRUE(backend.errorBoxes.empty());
  // A blocked player was blanked too, so this also checks that he comes back at column 2.
  passes(1);
  EXPECT_EQ(at(12, static_cast<int>(c.column)), 2);
}

// Only the first four pieces let the player in; the others keep their cell and send him back to
// column 2 without a sound. Codes 0 and 255 look blank on the screen but block like a wall. The
// names become part of the test names, so they must stay unique and free of blanks or signs.
INSTANTIATE_TEST_SUITE_P(Pieces, StepRight,
                         ::testing::Values(StepCase{"blank", " ", 3, 32, 0, 5, 5, 5},
                                           StepCase{"diamond", "♦", 3, 32, 1, 5, 4, 5},
                                           StepCase{"heart", "♥", 3, 32, 1, 4, 5, 5},
                                           StepCase{"extraLife", "☼", 3, 32, 1, 5, 5, 6},
                                           StepCase{"wall", "█", 2, 219, 0, 5, 5, 5},
                                           StepCase{"ladder", "◘", 2, 8, 0, 5, 5, 5},
                                           StepCase{"spring", "⌂", 2, 127, 0, 5, 5, 5},
                                           StepCase{"slopeRight", "\\", 2, 92, 0, 5, 5, 5},
                                           StepCase{"slopeLeft", "/", 2, 47, 0, 5, 5, 5},
                                           StepCase{"leftPusher", "►", 2, 16, 0, 5, 5, 5},
                                           StepCase{"rightPusher", "◄", 2, 17, 0, 5, 5, 5},
                                           StepCase{"crumblingFloor", "∞", 2, 236, 0, 5, 5, 5},
                                           StepCase{"doubleLine", "═", 2, 205, 0, 5, 5, 5},
                                           StepCase{"code0", "∅", 2, 0, 0, 5, 5, 5},
                                           StepCase{"code255", "¤", 2, 255, 0, 5, 5, 5}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(Movement, AnExtraLifePrintsTheWholeStatusLine) {
  start(floored({" ☼"}, 12, 2), 12, 2);
  // Set without printing, so the 7 can show on row 25 only if the collect prints the level as well
  // as the lives.
  v().LEVEL = 7;
  keyPass("6");
  EXPECT_EQ(text(25, 5, 32), " Leben :  6  - Level :  7   ");
}

TEST_F(Movement, StepLeftAgainstAWallTurnsTheFacingOnly) {
  start(floored(), 12, 2);
  keyPass("4");
  EXPECT_EQ(v().MX, 2);
  EXPECT_EQ(v().RICHT, "L");
  // Columns 3 and 4, then back to 3: on free floor the same key does move the player.
  keyPass("6");
  keyPass("6");
  keyPass("4");
  EXPECT_EQ(v().MX, 3);
}

TEST_F(Movement, TheExitOpensAtTheCollectThatTakesTheLastOfBothKinds) {
  // The diamond at column 75 is taken first; the exit must stay closed while one heart is still
  // missing.
  start(floored({"♦♥"}, 12, 75), 12, 74, 1, 1);
  keyPass("6");
  EXPECT_EQ(v().RAUTEN, 0);
  EXPECT_EQ(at(12, 80), 179);
  keyPass("6");
  EXPECT_EQ(v().HERZEN, 0);
  EXPECT_EQ(at(12, 80), 32);
}

TEST_F(Movement, TheClosedExitBlocksAndTheOpenExitLeadsToTheNextLevel) {
  start(floored({"♦"}, 12, 77), 12, 76, 0, 1);
  keyPass("6");
  keyPass("6");
  keyPass("6");
  EXPECT_EQ(v().MX, 79);
  EXPECT_EQ(at(12, 80), 32);
  // Entering the exit cell at column 80 does not yet finish the level; the next step, out of
  // column 80, does.
  keyPass("6");
  EXPECT_EQ(v().MX, 80);
  EXPECT_EQ(v().LEVEL, 1);
  EXPECT_EQ(keyPass("6"), Section::LevelLoad);
  EXPECT_EQ(v().LEVEL, 2);
}

TEST_F(Movement, StepRightAgainstTheClosedExitStays) {
  start(floored(), 12, 79, 1, 0);
  keyPass("6");
  EXPECT_EQ(v().MX, 79);
  EXPECT_EQ(at(12, 80), 179);
}

TEST_F(Movement, ALevelWithoutCountsOpensItsExitAtTheFirstCollectOfAnyKind) {
  // The slope stands at column 4. Zero counts alone leave the exit closed after the first free
  // step; the second step is sent back by the slope, yet it opens the exit without a tone.
  start(floored({"  \\"}, 12, 2), 12, 2, 0, 0);
  keyPass("6");
  EXPECT_EQ(at(12, 80), 179);
  keyPass("6");
  EXPECT_EQ(v().MX, 3);
  EXPECT_EQ(at(12, 80), 32);
  EXPECT_TRUE(backend.tones.empty());
}

TEST_F(Movement, StepRightOutOfColumn80CompletesTheLevelOnAnyRow) {
  Grid g = floored();
  // Opens the right wall at row 5, away from the exit on row 12.
  g[4][79] = ' ';
  start(g, 5, 80);
  v().RICHT = "";
  EXPECT_EQ(keyPass("6"), Section::LevelLoad);
  EXPECT_EQ(v().LEVEL, 2);
}

TEST_F(Movement, InTheExitOnlyTheStepsAndEscAct) {
  Grid g = floored({"◘"}, 11, 79);
  g[11][79] = ' ';
  start(g, 12, 80, 0, 0);
  // Elsewhere 5 clears the facing, 8 jumps or climbs, 2 climbs down and code 1 gives up a life.
  // Here the facing, the lives and the position must all stay.
  for (const KeyCode& key : {charKey('5'), charKey('8'), charKey('2'), charKey(1)})
    EXPECT_EQ(keyPass(key), std::nullopt);
  EXPECT_EQ(player(), std::make_pair(12.0f, 80.0f));
  EXPECT_EQ(v().RICHT, "R");
  EXPECT_EQ(v().LEBEN, 5);
  EXPECT_TRUE(backend.tones.empty());
  keyPass("4");
  EXPECT_EQ(v().MX, 79);
}

TEST_F(Movement, UpBesideALadderClimbsEvenOnSolidGroundAndDoesNotJump) {
  start(floored({"◘", "◘"}, 11, 3), 12, 2);
  const double before = backend.nowSeconds();
  keyPass("8");
  EXPECT_EQ(player(), std::make_pair(11.0f, 2.0f));
  // A jump step takes about 0.04 s, so this short time shows a climb of one row and not a jump.
  EXPECT_LT(backend.nowSeconds() - before, 0.01);
  passes(3);
  EXPECT_EQ(v().MY, 11) << "a ladder beside holds the player";
}

TEST_F(Movement, UpBesideALadderUnderAWallDoesNothingAtAll) {
  // The wall over the player stops the climb, and the ladder beside him rules out the sideways
  // jump he would make under a plain ceiling.
  start(floored({"█", " ◘"}, 11, 2), 12, 2);
  press("8");
  passes(1);
  EXPECT_EQ(player(), std::make_pair(12.0f, 2.0f));
  EXPECT_EQ(at(12, 2), 2);
}

TEST_F(Movement, DownWithALadderAboveClimbsDownIntoAGap) {
  Grid g = floored({"◘", " ", " "}, 11, 4);
  // The drawing cuts a hole in the floor at (13, 4); solid ground on row 14 stops the player
  // there.
  g[13].replace(1, 78, std::string(78, static_cast<char>(219)));
  start(g, 12, 4);
  passes(2);
  EXPECT_EQ(v().MY, 12) << "the ladder above holds the player over the gap";
  keyPass("2");
  EXPECT_EQ(player(), std::make_pair(13.0f, 4.0f));
}

TEST_F(Movement, DownWithoutALadderDoesNothing) {
  start(floored(), 12, 3);
  keyPass("2");
  EXPECT_EQ(player(), std::make_pair(12.0f, 3.0f));
}

TEST_F(Movement, AJumpWithoutFacingGoesStraightUpFourRowsAndFallsBack) {
  start(floored(), 12, 5);
  // Key 5 empties the facing, so the jump has no sideways part.
  keyPass("5");
  const double before = backend.nowSeconds();
  keyPass("8");
  EXPECT_EQ(player(), std::make_pair(8.0f, 5.0f));
  // Four jump steps of 0.04 s. The jump draws the player itself, so he is already visible at row 8
  // without another pass.
  EXPECT_GE(backend.nowSeconds() - before, 0.16);
  EXPECT_EQ(at(8, 5), 2);
  for (int r = 9; r <= 12; ++r) {
    passes(1);
    EXPECT_EQ(v().MY, r);
  }
  passes(1);
  EXPECT_EQ(v().MY, 12);
}

TEST_F(Movement, AJumpUnderACeilingBecomesFourSidewaysSteps) {
  // Each of the four steps fails to rise but still goes right: column 3 to 7.
  start(floored({std::string(30, '#')}, 11, 2), 12, 3);
  keyPass("8");
  EXPECT_EQ(player(), std::make_pair(12.0f, 7.0f));
}

TEST_F(Movement, AJumpStopsWhenALadderComesBeside) {
  start(floored({"  ◘"}, 11, 2), 12, 2);
  const double before = backend.nowSeconds();
  keyPass("8");
  // The first step goes up to row 11 and right to column 3, next to the ladder at column 4, and
  // the other three are dropped.
  EXPECT_EQ(player(), std::make_pair(11.0f, 3.0f));
  EXPECT_LT(backend.nowSeconds() - before, 0.08) << "one jump step only";
}

TEST_F(Movement, ARiseIntoADiamondTakesIt) {
  start(floored({"♦"}, 11, 5), 12, 5);
  keyPass("5");
  keyPass("8");
  EXPECT_EQ(v().RAUTEN, 4);
  EXPECT_EQ(v().MY, 8);
  EXPECT_EQ(at(11, 5), 32);
}

TEST_F(Movement, AJumpsSidewaysStepOutOfColumn80CompletesTheLevel) {
  Grid g = floored();
  // The jump rises before it goes sideways: step one reaches (11, 80), step two rises to row 10
  // and leaves column 80. Both cells must be open for that.
  g[10][79] = ' ';
  g[9][79] = ' ';
  start(g, 12, 79);
  const double before = backend.nowSeconds();
  EXPECT_EQ(keyPass("8"), Section::LevelLoad);
  EXPECT_EQ(v().LEVEL, 2);
  EXPECT_LT(backend.nowSeconds() - before, 0.08);
}

TEST_F(Movement, UpInMidAirHoldsThePlayer) {
  start(floored(), 6, 5);
  // With nothing underfoot, 8 neither jumps nor lets the player fall in that pass; the fall
  // resumes as soon as no key comes.
  for (int i = 0; i < 5; ++i) keyPass("8");
  EXPECT_EQ(v().MY, 6);
  passes(1);
  EXPECT_EQ(v().MY, 7);
}

TEST_F(Movement, ASpringJumpIsFollowedByAFallStepInTheSamePass) {
  start(floored({"⌂"}, 13, 5), 12, 5);
  v().RICHT = "";
  passes(1);
  // Four rows up from 12 gives 8, and the fall step of the same pass makes it 9.
  EXPECT_EQ(player(), std::make_pair(9.0f, 5.0f));
}

TEST_F(Movement, ASpringBesideALadderDoesNothing) {
  // The ladder at (12, 6) is beside the player, which keeps the spring under him from firing.
  start(floored({" ◘", "⌂"}, 12, 5), 12, 5);
  passes(1);
  EXPECT_EQ(player(), std::make_pair(12.0f, 5.0f));
}

}  // namespace
}  // namespace xuhopsi
