/*
 * Paints the editor's three views: the key help, the level and the cursor markers. The help leads
 * to the level view unless Esc ends it, the level view puts the cursor at (2, 2) and goes on to
 * the markers, and these hand over to the key loop. The help also gives the function keys their
 * piece texts, which the key loop compares against.
 */
#include <cstddef>
#include <string>

#include "EditorPieces.h"
#include "Sections.h"
#include "routines/Drawing.h"

namespace xuhopsi {

namespace {

// One centred line; its colour is the text colour on background 0.
struct HelpText {
  float row;
  float colour;
  const char* text;
};

// Code page 437 bytes throughout: the glyphs of the piece rows are the cell codes the
// keys place, and the umlauts are 148 (o), 129 (u) and 132 (a).
constexpr HelpText kHelpTexts[] = {
    {2, 13, " Editor Funktionen "},
    {4, 10, "Taste     Zeichen               Taste     Zeichen"},
    {6, 14, " F1           \xb0                  F2           \xb1  "},
    {7, 14, " F3           \xb2                  F4           \xda  "},
    {8, 14, " F5           \xbf                  F6           \xd9  "},
    {9, 14, " F7           \xc0                  F8           \xb3  "},
    {10, 14, " F9           \x03                  F10          \x04  "},
    {11, 14, " Q            \xec                  W            \x08  "},
    {12, 14, " E            \x7f                  R            /  "},
    {13, 14, " T            \\                  Z            \x10  "},
    {14, 14, " U            \x11                  I            \x0f  "},
    {15, 14, " O            \xc4                                  "},
    {17, 14, " [TAB]        Diese Liste          [ESC] Ende        "},
    {18, 14, " [SPACE]      Zeichen l\x94schen      L  Level laden    "},
    {19, 14, " [ENTER]      Zeichen setzen       S  Level speichern"},
    {21, 12, " Falls ein zu ladender Level nicht als Datei existiert,"},
    {22, 12, " wird die daf\x81r ben\x94tigte Datei automatisch erstellt. "},
    {23, 14, "--- ACHTUNG: Die max. Anzahl der Levels betr\x84gt 200! ---"},
};

}  // namespace

Section editorHelpScreen(Game& g) {
  Platform& p = g.p;
  p.clearScreen();
  p.setColours(13, 0);
  MACHFENSTER(p, 2, 10, 60, 24);
  // Matches the colour set above, so the first line needs no change; the next switch comes at row
  // 4, to 10.
  float colour = 13;
  for (const HelpText& line : kHelpTexts) {
    if (line.colour != colour) {
      colour = line.colour;
      p.setColours(colour, 0);
    }
    Zenttext(p, line.row, line.text);
  }
  for (int key = 1; key <= 10; ++key) {
    // Keys count from 1 and the string from 0: key 9 takes index 8, the heart.
    p.setFunctionKeyText(key, kFunctionKeyPieces.substr(static_cast<std::size_t>(key - 1), 1));
  }
  p.setColours(7, 0);
  p.setCursor(24, 60);
  p.print("  <Taste>");
  g.v.TAST = std::string(1, static_cast<char>(p.keyWait()));
  // Only Esc leaves the editor; another key shows the level.
  if (g.v.TAST == std::string(1, kEsc)) {
    p.clearScreen();
    p.closeAllFiles();
    return Section::EndPrompt;
  }
  return Section::EditView;
}

Section editView(Game& g) {
  Platform& p = g.p;
  GameState& v = g.v;
  p.clearScreen();
  p.setColours(7, 0);
  // The first cell inside the frame, so each return to this view resets the cursor.
  v.EDX = 2;
  v.EDY = 2;
  // Array rows and screen rows share their numbers; index 0 is not shown.
  for (v.CCX = 1; v.CCX <= 24; ++v.CCX) {
    p.setCursor(v.CCX, 1);
    p.print(v.EDITARRAY[static_cast<std::size_t>(v.CCX)]);
  }
  return Section::CursorRedraw;
}

// The markers cover frame cells on the screen only and leave EDITARRAY as it is. Colour 7 is
// restored so that pieces placed afterwards do not take the markers' colours.
Section cursorRedraw(Game& g) {
  Platform& p = g.p;
  p.setColours(14, 12);
  p.setCursor(1, g.v.EDX);
  p.print("X");
  p.setCursor(g.v.EDY, 1);
  p.print("Y");
  p.setColours(7, 0);
  return Section::EditorKeyLoop;
}

}  // namespace xuhopsi
