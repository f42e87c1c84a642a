#pragma once

#include <optional>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "LevelFixture.h"
#include "PlayingState.h"
#include "game/GameLoop.h"
#include "game/Objects.h"
#include "game/Sections.h"

namespace xuhopsi {

// The game loop on a drawn play field: the grid is printed as the level load leaves it,
// with the counters of a game in progress, and passes run one at a time.
class GamePlay : public HeadlessRun {
 public:
  // The player at (row, column) of the grid, with the heart and diamond counts.
  void start(const fixture::Grid& grid, float row, float column, float hearts = 5,
             float diamonds = 5) {
    launch();
    fixture::startPlaying(game(), grid, row, column, hearts, diamonds);
  }

  // Runs up to `count` passes; the section handed over to, if a pass hands over.
  std::optional<Section> passes(int count = 1) {
    for (int i = 0; i < count; ++i) {
      try {
        gamePass(game());
      } catch (const HandOver& handOver) {
        return handOver.next;
      }
    }
    return std::nullopt;
  }
  // A key pressed now and the pass that polls it.
  std::optional<Section> keyPass(const KeyCode& key) {
    press(key);
    return passes(1);
  }
  void press(const KeyCode& key) { backend.pressAt(backend.nowSeconds(), key); }

  int at(int row, int column) { return cell(row, column).code; }
  // Where the player is: the pass draws it at the head of the next pass.
  std::pair<float, float> player() { return {v().MY, v().MX}; }

  std::vector<double> toneFrequencies() const {
    std::vector<double> f;
    for (const auto& t : backend.tones) f.push_back(t.frequency);
    return f;
  }
  static std::vector<double> chirp() {
    std::vector<double> f;
    for (int s = 100; s <= 2900; s += 200) f.push_back(s);
    return f;
  }
};

}  // namespace xuhopsi
