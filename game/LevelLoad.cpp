/*
 * Turns the level number into a screen of cells, the two counts still to collect and a start
 * position, then hands over to the game loop. Completing a level and giving up both lead here, so
 * a repeated level is read afresh from its file.
 */
#include <string>

#include "LevelFileName.h"
#include "LevelFormats.h"
#include "Objects.h"
#include "Sections.h"
#include "platform/NumberText.h"
#include "routines/Drawing.h"
#include "routines/FileContentCheck.h"

namespace xuhopsi {

namespace {

constexpr float kClosingLevel = 201;
constexpr float kBackToTitle = 202;

// Diamond, heart, crumbling floor, double line, both slopes, both pushers, extra life.
const std::string kObjectSet = "\x04\x03\xEC\xCD\x5C\x2F\x10\x11\x0F";

}  // namespace

Section levelLoad(Game& g) {
  Platform& p = g.p;
  GameState& v = g.v;
  if (v.LEVEL == kBackToTitle) {
    p.clearScreen();
    return Section::TitleScreen;
  }
  v.ASICS = EXIST(p, levelFileName(numberText(v.LEVEL)));
  // Without content in its file the level becomes the closing one, and the steps below load number
  // 201 instead.
  if (v.ASICS == 0) v.LEVEL = kClosingLevel;
  p.clearScreen();
  v.RICHT = "R";
  p.print("lade Level ");
  p.printNumber(v.LEVEL);
  p.print("...", true);

  readScreenText(p, levelFileName(numberText(v.LEVEL)), v.LOCO);
  FARBBILD(p, v.LOCO, v.FARBEN);

  p.openFile("HUPS.VZS", FileMode::Input, 1);
  p.readTextItem(1, v.TESC);
  p.closeFile(1);
  // Two bytes per level, hearts first: level 3 has its hearts at position 5 and its diamonds at 6.
  v.VZSLEV = 2 * v.LEVEL;
  v.HERZEN = directoryCount(p, v.TESC, v.VZSLEV - 1);
  v.RAUTEN = directoryCount(p, v.TESC, v.VZSLEV);
  FARBBILD(p, v.LOCO, v.FARBEN);

  v.MY = 12;
  v.MX = 2;
  statusLine(g);
  v.TESTOBJ = kObjectSet;
  v.OBJECT = v.TESTOBJ;
  return Section::GameLoop;
}

}  // namespace xuhopsi
