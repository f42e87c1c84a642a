#include "Movement.h"

#include "Objects.h"
#include "PlayField.h"
#include "Sections.h"
#include "routines/Keyboard.h"

namespace xuhopsi {

namespace {

void erase(Game& g) { blankAt(g, g.v.MY, g.v.MX); }

// The collect tests on the cell just entered, each reading it afresh; then whether the
// player has to move back out of it.
bool enteredCellBlocks(Game& g) {
  GameState& v = g.v;
  if (cellAt(g, v.MY, v.MX) == cell::kDiamond) collect(g);
  if (cellAt(g, v.MY, v.MX) == cell::kHeart) collect(g);
  if (inSet(v.OBJECT, cellAt(g, v.MY, v.MX))) collect(g);
  return cellAt(g, v.MY, v.MX) != cell::kBlank;
}

bool outOfExitRow(const GameState& v) { return v.MX > cell::kLastColumn && v.MY == cell::kExitRow; }

// A column move with the completion test `completes` after the change.
template <typename Completes>
void columnMove(Game& g, float change, Completes completes) {
  erase(g);
  g.v.MX += change;
  if (completes(g.v)) levelCompletion(g);
  if (enteredCellBlocks(g)) g.v.MX -= change;
}

bool never(const GameState&) { return false; }

// Every second call moves one column; the others only erase the player's cell.
template <typename Completes>
void slide(Game& g, float& halfSteps, float change, Completes completes) {
  erase(g);
  halfSteps += 1;
  if (halfSteps == 2) {
    halfSteps = 0;
    g.v.MX += change;
  }
  if (completes(g.v)) levelCompletion(g);
  if (enteredCellBlocks(g)) g.v.MX -= change;
}

void rise(Game& g) {
  erase(g);
  g.v.MY -= 1;
  if (enteredCellBlocks(g)) g.v.MY += 1;
}

void climb(Game& g, float change) {
  if (cellAt(g, g.v.MY + change, g.v.MX) != cell::kBlank) return;
  erase(g);
  g.v.MY += change;
}

void drawPlayer(Game& g) { printAt(g, g.v.MY, g.v.MX, cell::kPlayer); }

}  // namespace

void levelCompletion(Game& g) {
  g.v.LEVEL += 1;
  throw HandOver{Section::LevelLoad};
}

void stepLeft(Game& g) { columnMove(g, -1, never); }
void stepRight(Game& g) {
  columnMove(g, 1, [](const GameState& v) { return v.MX > cell::kLastColumn; });
}
void slideLeft(Game& g) { slide(g, g.v.MXLL, -1, never); }
void slideRight(Game& g) { slide(g, g.v.MXRL, 1, outOfExitRow); }
void pushLeft(Game& g) { columnMove(g, -1, never); }
void pushRight(Game& g) { columnMove(g, 1, outOfExitRow); }
void climbUp(Game& g) { climb(g, -1); }
void climbDown(Game& g) { climb(g, 1); }

void jump(Game& g) {
  GameState& v = g.v;
  if (!(v.MX < cell::kLastColumn)) return;
  for (v.SPI = 1; v.SPI <= 4; v.SPI += 1) {
    if (v.MX > 1 && v.MX < cell::kLastColumn && ladderBeside(g)) return;
    rise(g);
    drawPlayer(g);
    if (v.RICHT == "L") stepLeft(g);
    if (v.RICHT == "R") stepRight(g);
    drawPlayer(g);
    WaitTimer(g.p, v.JUMPFALLDELAY);
    CLEARBOARD(g.p);
  }
}

}  // namespace xuhopsi
