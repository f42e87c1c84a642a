/*
 * Changes the play field and the counts when the player takes a piece, and handles the status
 * line, the end screen and the give-up. The pieces exist only as characters on the screen.
 * Blanking a cell is therefore what removes a piece.
 */
#include "Objects.h"

#include "LevelFormats.h"
#include "PlayField.h"
#include "Sections.h"

namespace xuhopsi {

void collectChirp(Game& g) {
  for (g.v.S = 100; g.v.S <= 3000; g.v.S += 200) g.p.tone(g.v.S, 0.1f);
}

void extraLife(Game& g) {
  collectChirp(g);
  g.v.LEBEN += 1;
  statusLine(g);
}

void sink(Game& g) {
  blankAt(g, g.v.MY, g.v.MX);
  g.v.MY += 1;
  collect(g);
}

void statusLine(Game& g) {
  Platform& p = g.p;
  p.setCursor(25, 5);
  p.print(" Leben : ");
  p.printNumber(g.v.LEBEN);
  p.print(" - Level : ");
  p.printNumber(g.v.LEVEL);
  p.print("  ");
}

void collect(Game& g) {
  GameState& v = g.v;
  v.LES = static_cast<float>(cellAt(g, v.MY, v.MX));
  if (v.LES == cell::kDiamond) {
    blankAt(g, v.MY, v.MX);
    collectChirp(g);
    v.RAUTEN -= 1;
  }
  if (v.LES == cell::kHeart) {
    blankAt(g, v.MY, v.MX);
    collectChirp(g);
    v.HERZEN -= 1;
  }
  if (v.LES == cell::kExtraLife) {
    blankAt(g, v.MY, v.MX);
    extraLife(g);
  }
  // Tested on every call, even one that took nothing, so a level with both counts 0 opens at the
  // first call.
  if (v.HERZEN < 1 && v.RAUTEN < 1) blankAt(g, cell::kExitRow, cell::kLastColumn);
}

void endScreen(Game& g) {
  Platform& p = g.p;
  GameState& v = g.v;
  readScreenText(p, "HUPSENDE.LEV", v.LOCO);
  p.setColours(13, 0);
  p.setCursor(1, 1);
  p.print(v.LOCO);
  v.LEBEN = 0;
  v.PRENDE = 1;
}

void giveUp(Game& g) {
  GameState& v = g.v;
  v.TOW = 5000;
  for (v.XC1 = 1; v.XC1 <= 5; v.XC1 += 1) {
    // The 67 tones lower the base by 1474 and the round's end adds 600, so the second round starts
    // at 4126.
    for (v.XC2 = 1; v.XC2 <= 1000; v.XC2 += 15) {
      g.p.tone(v.TOW + 37, 0.07f);
      v.TOW -= 22;
    }
    v.TOW += 600;
  }
  v.LEBEN -= 1;
  throw HandOver{Section::LevelLoad};
}

}  // namespace xuhopsi
