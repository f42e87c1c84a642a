#pragma once

#include <optional>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "LevelFixture.h"
#include "game/GameLoop.h"
#include "game/Objects.h"
#include "game/Section.h"

namespace xuhopsi {

// The game loop on a drawn play field: the grid is printed as the level load leaves it,
// with the counters of a game in progress, and passes run one at a time.
class GamePlay : public HeadlessRun {
 public:
  static constexpr const char* kObjectSet = "\x04\x03\xEC\xCD\x5C\x2F\x10\x11\x0F";

  // The player at (row, column) of the grid, with the heart and diamond counts.
  void start(const fixture::Grid& grid, float row, float column, float hearts = 5,
             float diamonds = 5) {
    launch();
    GameState& s = v();
    s.JUMPFALLDELAY = 40;
    s.DEVICE = "KEYBOARD";
    s.LEVEL = 1;
    s.LEBEN = 5;
    s.RICHT = "R";
    s.TESTOBJ = kObjectSet;
    s.OBJECT = kObjectSet;
    s.HERZEN = hearts;
    s.RAUTEN = diamonds;
    s.MY = row;
    s.MX = column;
    platform().setColours(7, 0);
    fixture::printGrid(platform(), grid);
    statusLine(game());
  }
  // A drawing placed into the blank level at (top, left).
  void start(int top, int left, const std::vector<std::string>& drawing, float row, float column,
             float hearts = 5, float diamonds = 5) {
    start(fixture::draw(fixture::blankGrid(), top, left, drawing), row, column, hearts, diamonds);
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
