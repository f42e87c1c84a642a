#include <benchmark/benchmark.h>

#include <string>

#include "game/Game.h"
#include "game/GameLoop.h"
#include "game/Objects.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/game/PlayingState.h"
#include "tests/support/HeadlessGame.h"

namespace xuhopsi {
namespace {

// A game in progress on the blank level with a floor on row 13, the player at (12, 2).
struct PlayingGame {
  HeadlessGame<> headless{{"/tmp", ""}};
  HeadlessBackend& backend = headless.backend;
  Platform& platform = headless.platform();
  Game& game = headless.game();

  PlayingGame() { fixture::startPlaying(game, fixture::floored(), 12, 2, 1e6f, 1e6f); }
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
