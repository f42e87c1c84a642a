#pragma once

#include "LevelFixture.h"
#include "game/Game.h"
#include "game/Objects.h"

namespace xuhopsi::fixture {

inline constexpr const char* kObjectSet = "\x04\x03\xEC\xCD\x5C\x2F\x10\x11\x0F";

// A game in progress as the level load leaves it: the grid on the screen, the status
// line, level 1 with 5 lives, facing right, the player at (row, column).
inline void startPlaying(Game& g, const Grid& grid, float row, float column, float hearts,
                         float diamonds) {
  GameState& s = g.v;
  s.JUMPFALLDELAY = 40;
  s.DEVICE = "KEYBOARD";
  s.LEVEL = 1;
  s.LEBEN = 5;
  s.RICHT.assign(1, 'R');
  s.TESTOBJ = kObjectSet;
  s.OBJECT = kObjectSet;
  s.HERZEN = hearts;
  s.RAUTEN = diamonds;
  s.MY = row;
  s.MX = column;
  g.p.setColours(7, 0);
  printGrid(g.p, grid);
  statusLine(g);
}

}  // namespace xuhopsi::fixture
