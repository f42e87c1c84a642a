#pragma once

#include <optional>
#include <utility>

#include "game/Game.h"
#include "platform/headless/HeadlessPlatform.h"

namespace xuhopsi {

// The main program's variables on a headless platform of their own: the one way the
// tests, fuzz programs and benchmarks that drive the game section by section make a Game.
// Every start makes the platform afresh and the variables empty.
template <class BackendType = HeadlessBackend>
class HeadlessGame : private HeadlessPlatform<BackendType> {
  using Headless = HeadlessPlatform<BackendType>;

 public:
  // The backend alone; start() makes the platform and the game.
  HeadlessGame() = default;
  template <class... BackendArguments>
  explicit HeadlessGame(Platform::Settings settings, BackendArguments&&... arguments)
      : Headless(std::move(settings), std::forward<BackendArguments>(arguments)...),
        game_(Game{Headless::platform(), {}}) {}

  Game& start(Platform::Settings settings) {
    game_.reset();
    return game_.emplace(Game{Headless::start(std::move(settings)), {}});
  }
  Game& game() { return *game_; }
  using Headless::backend;
  using Headless::platform;

 private:
  std::optional<Game> game_;
};

}  // namespace xuhopsi
