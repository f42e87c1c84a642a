/*
 * Acts on one key text per call and names the section that runs next. Digits move the cursor and
 * ask for a redraw, piece keys write to both the screen and the level grid and stay in this loop,
 * and a few keys lead to load, save, help or the end prompt. The text in X is first the key and
 * then the piece to place, while HERZEN and RAUTEN are adjusted as hearts and diamonds are set or
 * cleared.
 */
#include <cstddef>
#include <string>
#include <string_view>

#include "CellCodes.h"
#include "EditorPieces.h"
#include "Sections.h"
#include "platform/TextOps.h"
#include "platform/WholeNumber.h"
#include "routines/Keyboard.h"

namespace xuhopsi {

namespace {

// Code 178, the frame's wall, because the markers stand on row 1 and in column 1.
constexpr std::string_view kMarkerLeft = "\xb2";  // what a marker leaves behind
constexpr char kHeart = cell::kHeart;
constexpr char kDiamond = cell::kDiamond;

// F1 to F8 place their pieces uncounted; F9 and F10 give the heart and the diamond.
constexpr std::string_view kUncountedPieces = kFunctionKeyPieces.substr(0, 8);

// Letters are listed in upper case because the key is converted before the search.
struct LetterPiece {
  char letter;
  char piece;
};
constexpr LetterPiece kLetterPieces[] = {
    {'Q', '\xec'}, {'W', '\x08'}, {'E', '\x7f'}, {'R', '/'},    {'T', '\\'},
    {'Z', '\x10'}, {'U', '\x11'}, {'I', '\x0f'}, {'O', '\xc4'},
};

std::string& gridRow(GameState& v, float row) {
  return v.EDITARRAY[static_cast<std::size_t>(wholeNumber(row))];
}

// Writes the key text into the cursor's cell and into the level grid.
void placePiece(Game& g) {
  GameState& v = g.v;
  g.p.setCursor(v.EDY, v.EDX);
  g.p.print(v.X);
  // X has to be a single character here, or the neighbouring cells would be overwritten too.
  overwrite(gridRow(v, v.EDY), wholeNumber(v.EDX), v.X);
}

// The counts depend on what the screen shows, so both reads come before the blank covers the cell.
void clearCell(Game& g) {
  GameState& v = g.v;
  if (g.p.screenRead(v.EDY, v.EDX) == kHeart) v.HERZEN = v.HERZEN - 1;
  if (g.p.screenRead(v.EDY, v.EDX) == kDiamond) v.RAUTEN = v.RAUTEN - 1;
  v.X = std::string(1, ' ');
  placePiece(g);
}

void eraseRowMarker(Game& g) {
  g.p.setCursor(g.v.EDY, 1);
  g.p.print(kMarkerLeft);
}

void eraseColumnMarker(Game& g) {
  g.p.setCursor(1, g.v.EDX);
  g.p.print(kMarkerLeft);
}

// Both markers go first, since erasing finds them by the old EDY and EDX.
Section jumpTo(Game& g, float row, float column) {
  eraseColumnMarker(g);
  eraseRowMarker(g);
  g.v.EDY = row;
  g.v.EDX = column;
  return Section::CursorRedraw;
}

}  // namespace

Section editorKeyLoop(Game& g) {
  GameState& v = g.v;
  GETKEY(g.p, v.X);
  v.X = upperCase(v.X);
  // A reference, so it follows later changes of v.X.
  const std::string& X = v.X;

  if (X == "8") {
    // The cursor stays within rows 2 to 24 and columns 2 to 79. At a limit nothing is erased and
    // the loop simply runs again.
    if (v.EDY > 2) {
      eraseRowMarker(g);
      v.EDY = v.EDY - 1;
      return Section::CursorRedraw;
    }
  } else if (X == "2") {
    if (v.EDY < 24) {
      eraseRowMarker(g);
      v.EDY = v.EDY + 1;
      return Section::CursorRedraw;
    }
  } else if (X == "4") {
    if (v.EDX > 2) {
      eraseColumnMarker(g);
      v.EDX = v.EDX - 1;
      return Section::CursorRedraw;
    }
  } else if (X == "6") {
    if (v.EDX < 79) {
      eraseColumnMarker(g);
      v.EDX = v.EDX + 1;
      return Section::CursorRedraw;
    }
  } else if (X == "7") {
    return jumpTo(g, 2, 2);
  } else if (X == "9") {
    return jumpTo(g, 2, 79);
  } else if (X == "1") {
    return jumpTo(g, 24, 2);
  } else if (X == "3") {
    return jumpTo(g, 24, 79);
  } else if (X.size() == 1 && kUncountedPieces.find(X[0]) != std::string_view::npos) {
    // These keys deliver the piece itself as their text, so X is placed unchanged.
    placePiece(g);
  } else if (X == std::string(1, kHeart)) {
    v.HERZEN = v.HERZEN + 1;
    placePiece(g);
  } else if (X == std::string(1, kDiamond)) {
    v.RAUTEN = v.RAUTEN + 1;
    placePiece(g);
  } else if (X == " ") {
    clearCell(g);
  } else if (X == "L") {
    return Section::EditorLoad;
  } else if (X == "S") {
    return Section::EditorSave;
  } else if (X == std::string(1, kTab)) {
    g.p.clearScreen();
    return Section::EditorHelpScreen;
  } else if (X == std::string(1, kEsc)) {
    g.p.clearScreen();
    return Section::EndPrompt;
  } else if (X.size() == 1) {
    for (const LetterPiece& letter : kLetterPieces) {
      if (X[0] == letter.letter) {
        // For example "q" becomes "Q" and then code 236, the crumbling floor.
        v.X = std::string(1, letter.piece);
        placePiece(g);
        break;
      }
    }
  }
  return Section::EditorKeyLoop;
}

}  // namespace xuhopsi
