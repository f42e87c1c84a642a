/*
 * Checks what the cell under the player does to him in each pass, and what happens when lives run
 * out or a level is given up. Slopes and pushers act only after several passes, so tests either
 * run those passes or preset the counters FORD, MXRL, PNTL and PNTR to one pass before the effect.
 * LEBEN at -1 makes the next pass show the end screen and set PRENDE; the same state with PRENDE
 * already 1 hands over to the restart instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "GamePlay.h"
#include "game/Sections.h"

namespace xuhopsi {
namespace {

using fixture::blankGrid;
using fixture::draw;
using fixture::floored;
using fixture::Grid;

class Objects : public GamePlay {};

TEST_F(Objects, ADiamondAboveAHeartIsSunkIntoTwiceInOnePass) {
  // The player sinks to row 11 for the diamond and on to row 12 for the heart, with 15 tones each.
  // This works in one pass because the diamond below is dealt with before the heart.
  start(floored({"♦", "♥"}, 11, 5), 10, 5);
  passes(1);
  EXPECT_EQ(player(), std::make_pair(12.0f, 5.0f));
  EXPECT_EQ(v().RAUTEN, 4);
  EXPECT_EQ(v().HERZEN, 4);
  EXPECT_EQ(backend.tones.size(), 30u);
  EXPECT_EQ(at(11, 5), 32);
  EXPECT_EQ(at(12, 5), 32);
  passes(1);
  EXPECT_EQ(at(12, 5), 2);
}

TEST_F(Objects, AHeartAboveADiamondIsSunkIntoOnce) {
  // With the order reversed, the diamond comes into reach only after its turn in this pass, so it
  // waits for the next one.
  start(floored({"♥", "♦"}, 11, 5), 10, 5);
  passes(1);
  EXPECT_EQ(player(), std::make_pair(11.0f, 5.0f));
  EXPECT_EQ(v().HERZEN, 4);
  EXPECT_EQ(v().RAUTEN, 5);
  passes(1);
  EXPECT_EQ(player(), std::make_pair(12.0f, 5.0f));
  EXPECT_EQ(v().RAUTEN, 4);
}

TEST_F(Objects, ASlopeBelowASunkDiamondActsInTheSameRun) {
  start(floored({"♦", "\\"}, 11, 5), 10, 5);
  // FORD and MXRL at 1 put the slope one pass before its carry, so the sink to row 11 and the move
  // to column 6 fall in the same pass.
  v().FORD = 1;
  v().MXRL = 1;
  passes(1);
  EXPECT_EQ(player(), std::make_pair(11.0f, 6.0f));
  EXPECT_EQ(v().FORD, 0);
  EXPECT_EQ(v().MXRL, 0);
}

TEST_F(Objects, ASlopeCarriesTheRestingPlayerOneColumnEveryFourPasses) {
  start(floored({std::string(20, '\\')}, 13, 2), 12, 2);
  v().RICHT = "";
  std::vector<float> columns;
  for (int i = 0; i < 8; ++i) {
    passes(1);
    columns.push_back(v().MX);
  }
  // A half step comes every second pass and two half steps make one column, so the column changes
  // at passes 4 and 8.
  EXPECT_EQ(columns, (std::vector<float>{2, 2, 2, 3, 3, 3, 3, 4}));
  EXPECT_EQ(v().MY, 12);
}

TEST_F(Objects, ASlopeLeftCarriesThePlayerLeft) {
  start(floored({std::string(20, '/')}, 13, 2), 12, 10);
  v().RICHT = "";
  passes(4);
  EXPECT_EQ(v().MX, 9);
  EXPECT_EQ(v().MXLL, 0);
}

TEST_F(Objects, AHalfStepOnlyBlanksThePlayersCell) {
  start(floored({"\\"}, 13, 5), 12, 5);
  v().FORD = 1;
  passes(1);
  EXPECT_EQ(v().MXRL, 1);
  EXPECT_EQ(v().MX, 5);
  // The pass blanks the player although he has not moved; the next pass draws him again.
  EXPECT_EQ(at(12, 5), 32);
}

TEST_F(Objects, ALeftPusherFiresAtTheThirdPassAndVanishes) {
  // The glyph points right, but this piece pushes to the left.
  start(floored({"►"}, 13, 5), 12, 5);
  passes(2);
  EXPECT_EQ(v().PNTL, 2);
  EXPECT_TRUE(backend.tones.empty());
  passes(1);
  EXPECT_EQ(v().PNTL, 0);
  EXPECT_EQ(v().MX, 4);
  EXPECT_EQ(at(13, 5), 32);
  ASSERT_EQ(backend.tones.size(), 1u);
  EXPECT_EQ(backend.tones[0].frequency, 37);
  // Half a timer tick at 18.2 ticks a second, about 0.027 s.
  EXPECT_NEAR(backend.tones[0].seconds, 0.5 / 18.2, 1e-4);
}

TEST_F(Objects, APushAgainstAWallOnlyMakesThePusherVanish) {
  // The wall at (12, 2) blocks the push, but the pusher is used up all the same, and the hole it
  // leaves lets the player fall in the next pass.
  start(floored({"█", " ►"}, 12, 2), 12, 3);
  passes(3);
  EXPECT_EQ(player(), std::make_pair(12.0f, 3.0f));
  EXPECT_EQ(at(13, 3), 32);
  passes(1);
  EXPECT_EQ(player(), std::make_pair(13.0f, 3.0f));
}

TEST_F(Objects, APusherCountCarriesOverToTheNextPusherOfItsKind) {
  start(floored({"◄"}, 13, 5), 12, 5);
  // The count belongs to the kind of pusher, not to the cell: PNTR at 2 makes a fresh right pusher
  // fire at once, while PNTL stays as it was.
  v().PNTR = 2;
  v().PNTL = 1;
  passes(1);
  EXPECT_EQ(v().MX, 6);
  EXPECT_EQ(v().PNTR, 0);
  EXPECT_EQ(v().PNTL, 1);
}

TEST_F(Objects, APusherInRow24VanishesWithoutMovingTheScreen) {
  Grid g = floored();
  g[23][9] = static_cast<char>(16);
  g[22][9] = ' ';
  start(g, 23, 10);
  // Taken before the player is first drawn. It still matches after the push, because his old cell
  // is blanked and the new one is drawn only in the next pass.
  const std::string row23 = text(23);
  v().PNTL = 2;
  passes(1);
  EXPECT_EQ(at(24, 10), 32);
  EXPECT_EQ(at(24, 9), 178);
  EXPECT_EQ(text(23), row23);
  // Had the screen scrolled up, the floor of row 13 would show here.
  EXPECT_EQ(text(12),
            std::string(1, static_cast<char>(178)) + std::string(78, ' ') + static_cast<char>(179));
}

TEST_F(Objects, AnExtraLifeBelowIsTakenAndThePlayerStays) {
  start(floored({"☼"}, 13, 5), 12, 5);
  v().LEVEL = 3;
  passes(1);
  EXPECT_EQ(player(), std::make_pair(12.0f, 5.0f));
  EXPECT_EQ(v().LEBEN, 6);
  EXPECT_EQ(at(13, 5), 32);
  EXPECT_EQ(toneFrequencies(), chirp());
  EXPECT_EQ(text(25, 5, 32), " Leben :  6  - Level :  3   ");
  // The taken piece leaves a hole, and the player drops into it one pass later.
  passes(1);
  EXPECT_EQ(player(), std::make_pair(13.0f, 5.0f));
}

TEST_F(Objects, CrumblingFloorAndDoubleLineBelowDoNothing) {
  start(floored({"═∞"}, 13, 5), 12, 6);
  v().RICHT = "";
  // Three passes are enough for a pusher to fire, so a piece that counted in the same way would
  // show itself here.
  passes(3);
  keyPass("4");
  passes(3);
  EXPECT_EQ(player(), std::make_pair(12.0f, 5.0f));
  EXPECT_EQ(at(13, 5), 205);
  EXPECT_EQ(at(13, 6), 236);
  EXPECT_TRUE(backend.tones.empty());
}

// A piece that carries the player right, with the counters that make it act in the very first
// pass.
struct CarriedOutCase {
  const char* name;
  char piece;  // below the player in row 12, column 80
  std::vector<std::pair<float GameState::*, float>> counters;  // one pass before it acts
  friend void PrintTo(const CarriedOutCase& c, std::ostream* os) { *os << c.name; }
};

class CarriedOutOfColumn80 : public Objects,
                             public ::testing::WithParamInterface<CarriedOutCase> {};

TEST_P(CarriedOutOfColumn80, OnRow12CompletesTheLevel) {
  Grid g = floored();
  g[11][79] = ' ';
  g[12][79] = GetParam().piece;
  start(g, 12, 80, 0, 0);
  // Pointers to members let each case preset its own counters through one loop.
  for (const auto& [counter, value] : GetParam().counters) v().*counter = value;
  EXPECT_EQ(passes(1), Section::LevelLoad);
  EXPECT_EQ(v().LEVEL, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, CarriedOutOfColumn80,
    ::testing::Values(CarriedOutCase{"slide", '\\', {{&GameState::FORD, 1}, {&GameState::MXRL, 1}}},
                      CarriedOutCase{"pushRight", static_cast<char>(17), {{&GameState::PNTR, 2}}}),
    [](const auto& c) { return std::string(c.param.name); });

// --- lives, the end screen and the restart ---

TEST_F(Objects, TheFirstGameOverShowsTheEndScreenInColour13) {
  Grid end = draw(blankGrid(), 5, 10, {"ENDE ♥"});
  end[12].replace(1, 78, std::string(78, static_cast<char>(219)));
  fixture::writeLevelFile(path("HUPSENDE.LEV").string(), end);
  // The ladder at (5, 30) is not in the end screen, so it must be gone if the whole field is
  // replaced.
  start(floored({"◘"}, 5, 30), 12, 2);
  v().LEBEN = -1;
  statusLine(game());
  EXPECT_EQ(passes(1), std::nullopt);
  EXPECT_EQ(v().LEBEN, 0);
  EXPECT_EQ(v().PRENDE, 1);
  for (int r = 1; r <= 24; ++r) {
    EXPECT_EQ(text(r), end[static_cast<std::size_t>(r - 1)]) << "row " << r;
    EXPECT_EQ(foregroundOf(cell(r, 40)), 13);
  }
  // The status row is not printed again, so it still shows -1 while LEBEN is already 0.
  EXPECT_EQ(text(25, 5, 16), " Leben : -1 ");
  EXPECT_FALSE(platform().fileIsOpen(1));
  passes(1);
  EXPECT_EQ(at(12, 2), 2) << "play goes on in the end screen";
}

TEST_F(Objects, AMissingEndScreenFileIsCreatedEmptyAndShowsWalls) {
  start(floored(), 12, 5);
  v().LEBEN = -1;
  passes(1);
  EXPECT_TRUE(exists("HUPSENDE.LEV"));
  EXPECT_EQ(read("HUPSENDE.LEV"), "");
  // With no bytes to read, cells get code 0, which blocks. That is why the player neither falls
  // nor steps right below.
  EXPECT_EQ(at(1, 1), 0);
  EXPECT_EQ(at(13, 5), 0);
  passes(1);
  keyPass("6");
  passes(1);
  EXPECT_EQ(player(), std::make_pair(12.0f, 5.0f));
}

TEST_F(Objects, AnEndScreenFileThatCannotBeOpenedLeavesBlankFreeSpace) {
  // A directory under the file's name makes the open fail, and the read then reports error 52.
  std::filesystem::create_directories(path("HUPSENDE.LEV"));
  start(floored(), 12, 5);
  v().LEBEN = -1;
  passes(1);
  EXPECT_EQ(errorNumbers().back(), 52) << "the read on the file number that is not open";
  EXPECT_EQ(v().PRENDE, 1);
  EXPECT_EQ(at(1, 1), 32);
  passes(1);
  EXPECT_EQ(v().MY, 13) << "every cell is free space";
}

TEST_F(Objects, TheNextGameOverInTheEndScreenRestartsTheProgram) {
  start(floored(), 12, 5);
  v().LEBEN = -1;
  v().PRENDE = 1;
  v().FORD = 1;
  v().PNTR = 2;
  // These keys must not survive into the new game; the restart has to empty the queue.
  press("6");
  press("6");
  EXPECT_EQ(passes(1), Section::Restart);
  EXPECT_EQ(runSection(game(), Section::Restart), Section::ProgramStart);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(text(r), std::string(80, ' '));
  EXPECT_EQ(v().LEBEN, 0);
  EXPECT_EQ(v().PRENDE, 0);
  EXPECT_EQ(v().FORD, 0);
  EXPECT_EQ(v().PNTR, 0);
  EXPECT_EQ(v().TESTOBJ, "");
  EXPECT_EQ(platform().keys().waiting(), 0u);
}

TEST_F(Objects, AFallStepAfterAnExtraLifeClearsTheEndScreenState) {
  // The first pass falls to row 8 while LEBEN is still 0, then takes the life at row 9. Only the
  // second fall finds a life left and clears PRENDE.
  start(floored({"☼"}, 9, 5), 7, 5);
  v().LEBEN = 0;
  v().PRENDE = 1;
  passes(1);
  EXPECT_EQ(v().PRENDE, 1) << "the fall step comes before the extra life";
  EXPECT_EQ(v().LEBEN, 1);
  passes(1);
  EXPECT_EQ(v().PRENDE, 0);
}

TEST_F(Objects, GivingUpPlaysTheFallingTuneAndStartsTheLevelAgain) {
  start(floored(), 12, 5);
  const double before = backend.nowSeconds();
  press(charKey(1));
  // Arrives while the tune is still playing, which must not swallow it.
  backend.pressAt(before + 0.5, charKey('6'));
  EXPECT_EQ(passes(1), Section::LevelLoad);
  EXPECT_EQ(platform().keyPoll(), "6") << "keys typed meanwhile stay waiting";
  EXPECT_EQ(v().LEBEN, 4);
  EXPECT_EQ(v().LEVEL, 1);
  // Five runs of 67 tones. Each run starts 874 lower and drops by 22 a tone, so the last is 5037 -
  // 4 * 874 - 66 * 22 = 89.
  ASSERT_EQ(backend.tones.size(), 335u);
  for (int r = 1; r <= 5; ++r) {
    for (int k = 0; k < 67; ++k) {
      const auto& t = backend.tones[static_cast<std::size_t>((r - 1) * 67 + k)];
      ASSERT_EQ(t.frequency, 5037 - 874 * (r - 1) - 22 * k) << r << "/" << k;
      ASSERT_NEAR(t.seconds, 0.07 / 18.2, 1e-6);
    }
  }
  EXPECT_EQ(backend.tones.front().frequency, 5037);
  EXPECT_EQ(backend.tones.back().frequency, 89);
  EXPECT_NEAR(backend.nowSeconds() - before, 1.04, 0.15);
}

TEST_F(Objects, GivingUpWithNoLivesLeadsToTheEndScreenInTheNextPass) {
  start(floored(), 12, 5);
  v().LEBEN = 0;
  // Even the last life hands over to the level load first; it is the pass after that which finds
  // LEBEN at -1 and turns to the end screen.
  EXPECT_EQ(keyPass(charKey(1)), Section::LevelLoad);
  EXPECT_EQ(v().LEBEN, -1);
  passes(1);
  EXPECT_EQ(v().PRENDE, 1);
  EXPECT_EQ(v().LEBEN, 0);
}

}  // namespace
}  // namespace xuhopsi
