/*
 * Shows the title screen and waits for the key that starts the game or ends it. The frame is drawn
 * first because its rows are filled with blanks that would wipe out text printed earlier. The
 * prompt then slides in, and the key loop after it leaves the chosen mode file name in MODUSDATEI
 * before the game start takes over.
 */
#include <string>

#include "Sections.h"
#include "platform/TextOps.h"
#include "platform/WholeNumber.h"
#include "routines/BigLetters.h"
#include "routines/Drawing.h"
#include "routines/Keyboard.h"

namespace xuhopsi {

namespace {

// One left character, 78 of the fill and one right character make a full row of 80 columns.
std::string frameRow(int left, int fill, int right) {
  return static_cast<char>(left) + std::string(78, static_cast<char>(fill)) +
         static_cast<char>(right);
}

void drawFrame(Game& g) {
  Platform& p = g.p;
  p.setColours(10, 0);
  p.setCursor(1, 1);
  p.print(frameRow(218, 196, 191));
  for (g.v.T = 2; g.v.T <= 22; ++g.v.T) {
    p.setCursor(g.v.T, 1);
    p.print(frameRow(179, ' ', 179));
  }
  p.setCursor(23, 1);
  p.print(frameRow(195, 196, 180));
  p.setCursor(24, 1);
  p.print(frameRow(179, ' ', 179));
  p.setCursor(25, 1);
  p.print(frameRow(192, 196, 217));
}

// Slides the prompt in from the right, one character at a time; true when a key cut it
// short (that key is thrown away).
bool slideTicker(Game& g) {
  Platform& p = g.p;
  GameState& v = g.v;
  const auto length = static_cast<float>(v.MESSAGE.size());
  // Character MESS travels from column 78 left to its resting column MEPOS, then both go up by
  // one: the first character stops at column 7, the second at 8.
  for (v.WD = 1; v.WD <= length; ++v.WD) {
    for (v.M = 78; v.M >= v.MEPOS; --v.M) {
      p.setCursor(21, v.M);
      // The trailing blank wipes the character's previous position one column to the right. At the
      // start it lands in column 79, so the frame in column 80 stays.
      p.print(middle(v.MESSAGE, wholeNumber(v.MESS), 1) + " ");
      if (!p.keyPoll().empty()) return true;
    }
    if (!p.keyPoll().empty()) return true;
    ++v.MEPOS;
    ++v.MESS;
    WaitTimer(p, 30);
  }
  return false;
}

}  // namespace

Section titleScreen(Game& g) {
  Platform& p = g.p;
  GameState& v = g.v;
  v.MODUSDATEI.clear();
  // F1 now delivers the single character 1, which the key loop accepts as a start that leaves
  // MODUSDATEI empty.
  p.setFunctionKeyText(1, std::string(1, '\x01'));
  v.DEVICE = "KEYBOARD";
  p.closeAllFiles();
  p.clearScreen();
  v.VORSCHAU = 0;
  v.VORSCHAUTEIL = 1;
  p.setFunctionKeyText(8, std::string(1, '\x08'));

  drawFrame(g);
  p.setColours(14, 0);
  Zenttext(p, 24, "Xu-Hopsi wurde erdacht und Programmiert von Xaver Quendlin.");
  p.setColours(11, 0);
  VIERASC(p, 28, 9, "XU");
  VIERASC(p, 10, 18, "HOPSI");

  p.setColours(11, 0);
  v.MESSAGE = "[M] START(Mono. Monitor)   [C] START(Color Monitor)   [ESC] ENDE";
  v.MESS = 1;
  v.MEPOS = 7;
  // After a cut the screen holds only part of the prompt, so it is printed whole from column 7,
  // where the slide also begins. The key that cut it was used up, so a choice needs another press.
  if (slideTicker(g)) {
    p.setCursor(21, 7);
    p.print(v.MESSAGE, true);
  }

  for (;;) {
    v.RX = p.keyPoll();
    const std::string key = upperCase(v.RX);
    if (key == "M") {
      v.MODUSDATEI = "MONO.TRF";
      break;
    }
    if (key == "C") {
      v.MODUSDATEI = "COLOR.TRF";
      break;
    }
    if (v.RX == std::string(1, kEsc)) {
      p.closeAllFiles();
      return Section::EndPrompt;
    }
    if (v.RX == std::string(1, '\x01')) break;
  }
  return Section::GameStart;
}

}  // namespace xuhopsi
