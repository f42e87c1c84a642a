/*
 * Runs a level as a series of passes, each drawing the player, taking one key and applying its
 * move, then testing for a fall and for what lies underfoot. Position, key and lives sit in the
 * shared GameState, so a step sees what the one before it changed. Leaving for another section is
 * done by throwing HandOver, which also cuts off the rest of the pass.
 */
#include "GameLoop.h"

#include "Movement.h"
#include "Objects.h"
#include "PlayField.h"
#include "Sections.h"
#include "StandingEffects.h"
#include "platform/TextOps.h"
#include "platform/WholeNumber.h"
#include "routines/Keyboard.h"

namespace xuhopsi {

namespace {

constexpr char kGiveUpKey = 1;  // F1 through its function-key text
constexpr char kEscKey = 27;

bool isKey(const std::string& X, char key) { return X.size() == 1 && X[0] == key; }

// Replays the next demo key in place of the polled one; "$" ends the demo.
void demoPlayback(Game& g) {
  GameState& v = g.v;
  PAUSE(g.p, 25);
  v.X = middle(v.DEMOSTRING, wholeNumber(v.VORSCHAUTEIL), 1);
  v.VORSCHAUTEIL += 1;
  // The position goes back to 1 so that the next demo starts at its first key.
  if (v.X == "$") {
    v.VORSCHAU = 0;
    v.VORSCHAUTEIL = 1;
    PAUSE(g.p, 2500);
    throw HandOver{Section::TitleScreen};
  }
}

void gameOverTest(Game& g) {
  GameState& v = g.v;
  if (v.LEBEN < 0 && v.PRENDE == 0) endScreen(g);
  if (v.LEBEN < 0 && v.PRENDE == 1) throw HandOver{Section::Restart};
}

void upKey(Game& g) {
  GameState& v = g.v;
  // The key is cleared before the climb so that the same "8" does not also reach the jump test
  // below.
  if (ladderBeside(g)) {
    v.X.clear();
    climbUp(g);
  }
  if (v.X == "8" && cellAt(g, v.MY + 1, v.MX) != cell::kBlank) jump(g);
}

void crumblingFloorCheck(Game& g) {
  GameState& v = g.v;
  // Facing right, the cell tested is the one just left behind: from row 12, column 40 it is row
  // 13, column 39.
  if (v.RICHT == "R" && v.MX > 1 && cellAt(g, v.MY + 1, v.MX - 1) == cell::kCrumblingFloor) {
    g.p.tone(40, 0.5f);
    blankAt(g, v.MY + 1, v.MX - 1);
  }
  if (v.RICHT == "L" && v.MX < cell::kLastColumn &&
      cellAt(g, v.MY + 1, v.MX + 1) == cell::kCrumblingFloor) {
    g.p.tone(40, 0.5f);
    blankAt(g, v.MY + 1, v.MX + 1);
  }
}

bool fallAllowed(Game& g) {
  // A ladder to the left, to the right or overhead holds the player up over a blank cell.
  const GameState& v = g.v;
  return cellAt(g, v.MY + 1, v.MX) == cell::kBlank && cellAt(g, v.MY, v.MX - 1) != cell::kLadder &&
         cellAt(g, v.MY, v.MX + 1) != cell::kLadder && cellAt(g, v.MY - 1, v.MX) != cell::kLadder;
}

void fallStep(Game& g) {
  Platform& p = g.p;
  GameState& v = g.v;
  WaitTimer(p, v.JUMPFALLDELAY);
  // Must come before the row changes, or the old picture of the player would stay on screen.
  blankAt(g, v.MY, v.MX);
  v.MY += 1;
  if (cellAt(g, v.MY + 1, v.MX) == cell::kDiamond) sink(g);
  if (cellAt(g, v.MY + 1, v.MX) == cell::kHeart) sink(g);
  // Tested ahead of the ordinary landing, so a demo that falls to row 24 costs no life.
  if (v.VORSCHAU == 1 && v.MY == cell::kBottomRow) {
    printAt(g, v.MY, v.MX, cell::kPlayer);
    PAUSE(p, 1500);
    throw HandOver{Section::TitleScreen};
  }
  if (v.MY == cell::kBottomRow) {
    printAt(g, v.MY, v.MX, cell::kPlayer);
    v.LEBEN -= 1;
    throw HandOver{Section::LevelLoad};
  }
  gameOverTest(g);
  if (v.LEBEN > 0) v.PRENDE = 0;
  CLEARBOARD(p);
  p.setCursor(25, 5);
  p.print(" Leben : ");
  p.printNumber(v.LEBEN);
}

}  // namespace

void gamePass(Game& g) {
  Platform& p = g.p;
  GameState& v = g.v;
  p.setColours(12, 0);
  printAt(g, v.MY, v.MX, cell::kPlayer);
  p.setColours(14, 0);
  if (v.DEVICE == "KEYBOARD") GETKEY(p, v.X);
  if (v.VORSCHAU == 1) demoPlayback(g);
  if (v.X == "4") {
    v.RICHT.assign(1, 'L');  // not = "L": GCC 12 -O3 warns falsely (restrict)
    stepLeft(g);
  }
  if (v.X == "6") {
    v.RICHT.assign(1, 'R');
    stepRight(g);
  }
  if (isKey(v.X, kEscKey)) {
    p.clearScreen();
    throw HandOver{Section::TitleScreen};
  }
  // In column 80 only 4, 6 and Esc, handled above, have an effect.
  if (v.MX < cell::kLastColumn) {
    if (v.X == "5") v.RICHT.clear();
    if (v.X == "2") {
      const bool beside = ladderBeside(g);
      const bool above = cellAt(g, v.MY - 1, v.MX) == cell::kLadder;
      if (beside || above) {
        v.X.clear();
        climbDown(g);
      }
    }
    if (v.X == "8") {
      upKey(g);
      // Skips the fall test, which could otherwise pull the player down again in the same pass.
      return;
    }
    if (isKey(v.X, kGiveUpKey)) giveUp(g);
    if (cellAt(g, v.MY + 1, v.MX - 1) == cell::kCrumblingFloor) crumblingFloorCheck(g);
    if (v.LEBEN < 0) {
      gameOverTest(g);
      return;
    }
    if (cellAt(g, v.MY + 1, v.MX) == cell::kSpring) jump(g);
  }
  if (fallAllowed(g)) fallStep(g);
  if (inSet(v.TESTOBJ, cellAt(g, v.MY + 1, v.MX))) standingEffects(g);
}

Section gameLoop(Game& g) {
  // Nothing breaks out of this loop, so it ends only by an exception and no Section is returned.
  for (;;) gamePass(g);
}

}  // namespace xuhopsi
