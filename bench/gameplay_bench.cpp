#include <benchmark/benchmark.h>

#include <string>

#include "game/Game.h"
#include "game/GameLoop.h"
#include "game/Objects.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/game/LevelFixture.h"

namespace xuhopsi {
namespace {

constexpr char kObjectSet[] = "\x04\x03\xEC\xCD\x5C\x2F\x10\x11\x0F";

// A game in progress on the blank level with a floor on row 13, the player at (12, 2).
struct PlayingGame {
  HeadlessBackend backend;
  Platform platform{backend, Platform::Settings{"/tmp", ""}};
  Game game{platform, {}};

  PlayingGame() {
    GameState& v = game.v;
    v.JUMPFALLDELAY = 40;
    v.DEVICE = "KEYBOARD";
    v.LEVEL = 1;
    v.LEBEN = 5;
    v.RICHT = "R";
    v.TESTOBJ = kObjectSet;
    v.OBJECT = kObjectSet;
    v.HERZEN = 1e6f;
    v.RAUTEN = 1e6f;
    v.MY = 12;
    v.MX = 2;
    fixture::Grid grid = fixture::blankGrid();
    grid[12].replace(1, 78, std::string(78, '\xdb'));
    fixture::printGrid(platform, grid);
    statusLine(game);
  }
};

// A pass with no key on solid ground: draw, poll, the fall and standing-effect tests.
void idlePass(benchmark::State& state) {
  PlayingGame g;
  for (auto _ : state) gamePass(g.game);
}
BENCHMARK(idlePass);

// A pass whose key "6" steps right into a diamond and collects it with its chirp.
void stepAndCollectPass(benchmark::State& state) {
  PlayingGame g;
  const std::string diamonds(76, '\x04');
  auto reset = [&] {
    g.platform.setCursor(12, 3);
    g.platform.print(diamonds);
    g.game.v.MX = 2;
    g.backend.tones.clear();
  };
  reset();
  for (auto _ : state) {
    if (g.game.v.MX >= 78) {
      state.PauseTiming();
      reset();
      state.ResumeTiming();
    }
    g.backend.pressAt(g.backend.nowSeconds(), "6");
    gamePass(g.game);
  }
}
BENCHMARK(stepAndCollectPass);

}  // namespace
}  // namespace xuhopsi
