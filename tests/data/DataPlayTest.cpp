#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "KeyScript.h"
#include "ShippedFiles.h"
#include "game/HeadlessRun.h"
#include "game/Sections.h"

namespace xuhopsi {
namespace {

using namespace shipped;

// The shipped files in the run's folder, and the state that the title screen and game
// start leave for a game: keyboard, the delay, mono colours, five lives.
class ShippedGame : public HeadlessRun {
 protected:
  void SetUp() override {
    for (const auto& entry : std::filesystem::directory_iterator(files())) {
      write(entry.path().filename().string(), readFile(entry.path()));
    }
    launch();
    GameState& s = v();
    s.JUMPFALLDELAY = 40;
    s.DEVICE = "KEYBOARD";
    s.FARBEN = std::vector<float>(26, 7);
    s.VORSCHAUTEIL = 1;
    s.RICHT = "R";
    s.LEBEN = 5;
  }

  // Runs passes of the game loop until it hands over elsewhere; false when the virtual
  // clock passes `until` first.
  bool playUntilHandOver(double until, Section& next) {
    backend.stopAt(until);
    next = Section::GameLoop;
    try {
      while (next == Section::GameLoop) next = runSection(game(), next);
    } catch (const RunStopped&) {
      return false;
    }
    return true;
  }

  void pressScript(const std::vector<TimedKey>& keys) {
    for (const TimedKey& k : keys) backend.pressAt(k.at, charKey(static_cast<std::uint8_t>(k.key)));
  }

  // Collect chirps sounded so far: each ends with its 2900 Hz tone.
  int chirps() const {
    int n = 0;
    for (const auto& tone : backend.tones) n += std::abs(tone.frequency - 2900) < 1 ? 1 : 0;
    return n;
  }

  std::string where() {
    return "player at row " + std::to_string(v().MY) + ", column " + std::to_string(v().MX) +
           ", hearts left " + std::to_string(v().HERZEN) + ", diamonds left " +
           std::to_string(v().RAUTEN);
  }
};

class ShippedLevel : public ShippedGame, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedLevel, ItsSolutionCompletesItWithoutLosingALife) {
  const int level = GetParam();
  const std::vector<TimedKey> keys = parseKeyScript(
      readFile(sources() / "solutions" / ("hups" + std::to_string(level) + ".keys")));
  ASSERT_FALSE(keys.empty());
  pressScript(keys);
  v().LEVEL = static_cast<float>(level);
  ASSERT_EQ(runSection(game(), Section::LevelLoad), Section::GameLoop);
  ASSERT_EQ(v().LEVEL, level);
  const float hearts = v().HERZEN;
  const float diamonds = v().RAUTEN;
  EXPECT_GE(hearts, 1);
  EXPECT_GE(diamonds, 1);

  Section next{};
  ASSERT_TRUE(playUntilHandOver(scriptEnd(keys) + 10, next)) << "still playing: " << where();
  EXPECT_EQ(next, Section::LevelLoad);
  EXPECT_EQ(v().LEVEL, level + 1) << where();
  EXPECT_GE(v().LEBEN, 5);
  EXPECT_LE(v().HERZEN, 0);
  EXPECT_LE(v().RAUTEN, 0);
  EXPECT_GE(chirps(), hearts + diamonds);
  EXPECT_TRUE(backend.errorBoxes.empty());
  if (level == 201) {
    EXPECT_EQ(runSection(game(), Section::LevelLoad), Section::TitleScreen);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, ::testing::ValuesIn(levels()),
                         [](const auto& param) { return "hups" + std::to_string(param.param); });

TEST_F(ShippedGame, TheDemoCollectsOnLevelOneAndEndsByItsDollar) {
  v().MODUSDATEI = "";
  ASSERT_EQ(runSection(game(), Section::GameStart), Section::LevelLoad);
  ASSERT_EQ(v().VORSCHAU, 1);
  ASSERT_EQ(runSection(game(), Section::LevelLoad), Section::GameLoop);
  Section next{};
  ASSERT_TRUE(playUntilHandOver(600, next)) << where();
  EXPECT_EQ(next, Section::TitleScreen);
  // "$" ends the demo with these reset; a fall into row 24 leaves them.
  EXPECT_EQ(v().VORSCHAU, 0);
  EXPECT_EQ(v().VORSCHAUTEIL, 1);
  EXPECT_EQ(v().LEVEL, 1);
  EXPECT_LT(v().MY, 24);
  EXPECT_GE(chirps(), 3);
  EXPECT_TRUE(backend.errorBoxes.empty());
}

// A person can follow the demo: its player walks at most about eight columns in any
// second, and it still jumps over the pit and climbs the ladder to the diamond on the block.
TEST_F(ShippedGame, TheDemoPlayerMovesSlowlyEnoughToFollow) {
  v().MODUSDATEI = "";
  ASSERT_EQ(runSection(game(), Section::GameStart), Section::LevelLoad);
  ASSERT_EQ(runSection(game(), Section::LevelLoad), Section::GameLoop);
  struct Seen {
    double at;
    float row, column;
  };
  std::vector<Seen> seen;
  backend.onKeyLook = [&] {
    if (seen.empty() || seen.back().row != v().MY || seen.back().column != v().MX)
      seen.push_back({backend.nowSeconds(), v().MY, v().MX});
  };
  Section next{};
  ASSERT_TRUE(playUntilHandOver(600, next)) << where();
  EXPECT_EQ(next, Section::TitleScreen);
  bool jumpedOverThePit = false, climbedToTheTop = false;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    jumpedOverThePit |= seen[i].column >= 25 && seen[i].column <= 27 && seen[i].row < 12;
    climbedToTheTop |= seen[i].column == 44 && seen[i].row == 6;  // the ladder is column 43
    float columns = 0;
    for (std::size_t j = i + 1; j < seen.size() && seen[j].at < seen[i].at + 1; ++j)
      columns += std::abs(seen[j].column - seen[j - 1].column);
    EXPECT_LE(columns, 8) << "in the second from " << seen[i].at << " s";
  }
  EXPECT_TRUE(jumpedOverThePit);
  EXPECT_TRUE(climbedToTheTop);
  EXPECT_EQ(chirps(), 4);  // both hearts and both diamonds
  EXPECT_GT(seen.back().column, 70);
}

// After the last life the end screen is the play field: the player walks from the start
// cell into its pit, and the next game over restarts the program.
TEST_F(ShippedGame, TheEndScreenIsPlayedFromTheStartCellIntoItsPit) {
  std::vector<TimedKey> keys;
  for (int i = 0; i < 70; ++i) keys.push_back({kFirstSlotSeconds + kSlotSeconds * i, '6'});
  pressScript(keys);
  v().LEVEL = 1;
  v().LEBEN = -1;
  ASSERT_EQ(runSection(game(), Section::LevelLoad), Section::GameLoop);
  Section next{};
  ASSERT_TRUE(playUntilHandOver(scriptEnd(keys) + 5, next)) << where();
  EXPECT_EQ(next, Section::LevelLoad);
  EXPECT_EQ(v().PRENDE, 1);
  EXPECT_EQ(v().LEBEN, -1);
  EXPECT_EQ(v().MY, 24);
  EXPECT_GT(v().MX, 2);
  ASSERT_EQ(runSection(game(), Section::LevelLoad), Section::GameLoop);
  ASSERT_TRUE(playUntilHandOver(scriptEnd(keys) + 10, next));
  EXPECT_EQ(next, Section::Restart);
}

}  // namespace
}  // namespace xuhopsi
