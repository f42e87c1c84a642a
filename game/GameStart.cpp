/*
 * Prepares a new run and goes on to the level load; without a mode file it chooses MONO.TRF and
 * starts the demo with keys read from a file.
 */
#include "Sections.h"
#include "platform/TextOps.h"

namespace xuhopsi {

namespace {

void demoKeyFileLoad(Game& g) {
  Platform& p = g.p;
  p.closeAllFiles();
  p.openFile("XUHOPSI.TRF", FileMode::Input, 8);
  p.readTextItem(8, g.v.DEMO);
  p.closeFile(8);
  g.v.DEMOSTRING = g.v.DEMO;
}

}  // namespace

Section gameStart(Game& g) {
  Platform& p = g.p;
  GameState& v = g.v;
  if (v.MODUSDATEI.empty()) {
    v.MODUSDATEI = "MONO.TRF";
    v.VORSCHAU = 1;
    demoKeyFileLoad(g);
  }
  // Makes indexes 1 to 24 valid before the numbers are read into them.
  if (v.FARBEN.size() < 26) v.FARBEN.resize(26);
  p.openFile(v.MODUSDATEI, FileMode::Input, 2);
  for (int r = 1; r <= 24; ++r) p.readNumberItem(2, v.FARBEN[r]);
  p.closeFile(2);
  p.clearScreen();

  v.LEVEL = 1;
  v.RICHT = "R";
  v.LEBEN = 5;
  v.PRENDE = 0;
  v.MXRL = 0;
  v.MXLL = 0;
  // A demo keeps level 1 and is not stopped by the prompt.
  if (v.VORSCHAU == 0 && upperCase(p.commandLine()) == "CL") {
    p.inputNumber("Welchen Level ", v.LEVEL);
  }
  p.clearScreen();
  return Section::LevelLoad;
}

}  // namespace xuhopsi
