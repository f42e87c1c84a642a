/*
 * Drives the editor section by section with simulated keys and compares three things after each
 * step: the screen cells, the grid in EDITARRAY and the counts HERZEN and RAUTEN. Most tests call
 * start() to get past the help screen into the key loop, then send single keys and look at the
 * section that comes next. Screen rows and columns and the grid's rows count from 1, but the text
 * of a grid row counts from 0, so screen column c is EDITARRAY[row][c - 1]. The last test runs the
 * whole program instead, from the help screen to the end prompt.
 */
#include <string>
#include <vector>

#include "EditorFixture.h"

namespace xuhopsi {
namespace {

class EditorEditing : public EditorFixture {
 protected:
  // The help screen, left with Enter, and the edit view.
  void start() {
    // The key has to be queued before the section runs, because the help screen waits for one. A
    // failed ASSERT below leaves only start(), not the test that called it.
    press({charKey(kEnter)});
    ASSERT_EQ(runToKeyLoop(Section::EditorHelpScreen), Section::EditorKeyLoop);
  }
  void expectCell(int row, int column, std::uint8_t code, std::uint8_t attr) {
    EXPECT_EQ(cell(row, column).code, code) << row << "," << column;
    EXPECT_EQ(cell(row, column).attribute, attr) << row << "," << column;
  }
  // The edit position shows as two markers at the edges: with EDY 2 and EDX 3, the X stands at row
  // 1, column 3 and the Y at row 2, column 1. Old markers are not looked for here; tests that care
  // check those cells themselves.
  void expectCursorAt(int row, int column) {
    EXPECT_EQ(g.v.EDY, row);
    EXPECT_EQ(g.v.EDX, column);
    expectCell(1, column, 'X', marker);
    expectCell(row, 1, 'Y', marker);
  }
  const std::uint8_t marker = attribute(14, 4);
  const std::uint8_t plain = attribute(7, 0);
};

TEST_F(EditorEditing, HelpScreenShowsItsTextsInTheirColoursAndGivesTheFunctionKeysTheirPieces) {
  press({charKey(kEnter)});
  // Only this section runs, so the edit view cannot draw over the help texts before they are
  // compared.
  ASSERT_EQ(runSection(g, Section::EditorHelpScreen), Section::EditView);

  struct Expected {
    int row, column, colour;
    std::string text;
  };
  // The texts are single bytes above 127 where needed. A hex escape takes in every hex digit after
  // it, so an escape here must be followed by a character that is not one, as in "l\x94schen".
  const std::vector<Expected> texts = {
      {2, 30, 13, " Editor Funktionen "},
      {4, 16, 10, "Taste     Zeichen               Taste     Zeichen"},
      {6, 16, 14, " F1           \xb0                  F2           \xb1  "},
      {7, 16, 14, " F3           \xb2                  F4           \xda  "},
      {8, 16, 14, " F5           \xbf                  F6           \xd9  "},
      {9, 16, 14, " F7           \xc0                  F8           \xb3  "},
      {10, 16, 14, " F9           \x03                  F10          \x04  "},
      {11, 16, 14, " Q            \xec                  W            \x08  "},
      {12, 16, 14, " E            \x7f                  R            /  "},
      {13, 16, 14, " T            \\                  Z            \x10  "},
      {14, 16, 14, " U            \x11                  I            \x0f  "},
      {15, 16, 14, " O            \xc4                                  "},
      {17, 14, 14, " [TAB]        Diese Liste          [ESC] Ende        "},
      {18, 14, 14, " [SPACE]      Zeichen l\x94schen      L  Level laden    "},
      {19, 14, 14, " [ENTER]      Zeichen setzen       S  Level speichern"},
      {21, 12, 12, " Falls ein zu ladender Level nicht als Datei existiert,"},
      {22, 13, 12, " wird die daf\x81r ben\x94tigte Datei automatisch erstellt. "},
      {23, 12, 14, "--- ACHTUNG: Die max. Anzahl der Levels betr\x84gt 200! ---"},
      {24, 60, 7, "  <Taste>"},
  };
  for (const Expected& e : texts) {
    EXPECT_EQ(screenRow(e.row).substr(e.column - 1, e.text.size()), e.text) << "row " << e.row;
    for (std::size_t i = 0; i < e.text.size(); ++i) {
      // Blanks inside a text must have its colour too, so every position is checked, not just the
      // visible characters.
      EXPECT_EQ(cell(e.row, e.column + static_cast<int>(i)).attribute, attribute(e.colour, 0))
          << "row " << e.row << " position " << i + 1;
    }
  }
  // The frame around the texts: rows 2 to 25, columns 10 to 69, in 13.
  expectCell(2, 10, 201, attribute(13, 0));
  expectCell(25, 69, 188, attribute(13, 0));
  // The title starts at column 30, so this is the last frame cell before it: the title interrupts
  // the line without a gap.
  expectCell(2, 29, 205, attribute(13, 0));

  const std::string pieces = "\xb0\xb1\xb2\xda\xbf\xd9\xc0\xb3\x03\x04";
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(p.keys().functionKeyText(n), std::string(1, pieces[n - 1])) << "F" << n;
  }
}

TEST_F(EditorEditing, HelpScreenKeyWaitEndsOnAWaitingKeyAndEscEndsTheProgram) {
  // A cursor key at the help screen only opens the edit view.
  press({scanKey(scan::kDown)});
  ASSERT_EQ(runSection(g, Section::EditorHelpScreen), Section::EditView);
  // Built by count, since a plain "\0" literal would turn into an empty string.
  EXPECT_EQ(g.v.TAST, std::string(1, '\0'));
  runToKeyLoop(Section::EditView);
  // No new key is pressed here. Had the cursor key survived the help screen, this pass would move
  // down to row 3.
  EXPECT_EQ(runSection(g, Section::EditorKeyLoop), Section::EditorKeyLoop);
  EXPECT_EQ(g.v.EDY, 2);

  press({charKey(kEsc)});
  EXPECT_EQ(runSection(g, Section::EditorHelpScreen), Section::EndPrompt);
  EXPECT_EQ(screenRow(2), std::string(80, ' '));
}

TEST_F(EditorEditing, EditViewDrawsTheGridWithBothMarkers) {
  // 40 + 40 characters keep the row at its 80 cells. The 'A' below goes into the corner, the one
  // cell of row 1 and column 1 that no marker can reach.
  g.v.EDITARRAY[5] = std::string(40, 'a') + std::string(40, '\xdb');
  g.v.EDITARRAY[1][0] = 'A';
  start();
  for (int r = 1; r <= 24; ++r) {
    std::string expected = g.v.EDITARRAY[r];
    // Index 1 is screen column 2. The markers are expected on the screen only, so they are put
    // into a copy of the row.
    if (r == 1) expected[1] = 'X';
    if (r == 2) expected[0] = 'Y';
    EXPECT_EQ(screenRow(r), expected) << "row " << r;
  }
  expectCursorAt(2, 2);
  expectCell(1, 1, 'A', plain);
  expectCell(3, 1, 0xb2, plain);
}

TEST_F(EditorEditing, MoveKeysAtTheirBoundsRewriteNothing) {
  start();
  // The cursor stays within rows 2 to 24 and columns 2 to 79. Each case jumps to a corner and then
  // tries to step over one of its edges.
  struct Case {
    KeyCode jump;  // where the cursor goes first
    KeyCode move;
    int row, column;
  };
  const std::vector<Case> cases = {
      {charKey('7'), scanKey(scan::kUp), 2, 2},     {charKey('7'), charKey('4'), 2, 2},
      {charKey('3'), scanKey(scan::kDown), 24, 79}, {charKey('3'), charKey('6'), 24, 79},
      {charKey('9'), charKey('8'), 2, 79},          {charKey('1'), scanKey(scan::kLeft), 24, 2},
  };
  for (const Case& c : cases) {
    key(c.jump);
    expectCursorAt(c.row, c.column);
    // Marks in the marker cells show whether a move touches them.
    p.setCursor(1, static_cast<float>(c.column));
    p.print("m");
    p.setCursor(static_cast<float>(c.row), 1);
    p.print("m");
    // A move that was merely clamped and then redrawn would give CursorRedraw and paint over the
    // 'm' marks; at a bound neither may happen.
    EXPECT_EQ(key(c.move), Section::EditorKeyLoop);
    EXPECT_EQ(g.v.EDY, c.row);
    EXPECT_EQ(g.v.EDX, c.column);
    EXPECT_EQ(cell(1, c.column).code, 'm');
    EXPECT_EQ(cell(c.row, 1).code, 'm');
  }
}

TEST_F(EditorEditing, MovesLeaveWallInTheMarkerCellsAndKeepTheGrid) {
  g.v.EDITARRAY[1][1] = 'A';  // a loaded level's row 1 need not be wall
  g.v.EDITARRAY[2][0] = 'B';
  start();
  EXPECT_EQ(key(scanKey(scan::kRight)), Section::CursorRedraw);
  // The cell the marker leaves becomes wall on the screen, not the 'A' that the grid holds there.
  // A sideways move touches only the X, an up or down move only the Y.
  expectCell(1, 2, 0xb2, plain);
  expectCursorAt(2, 3);
  key(charKey('2'));
  expectCell(2, 1, 0xb2, plain);
  expectCursorAt(3, 3);
  key(charKey('6'));
  key(scanKey(scan::kUp));
  expectCursorAt(2, 4);
  key(scanKey(scan::kLeft));
  expectCursorAt(2, 3);

  const struct {
    KeyCode key;
    int row, column;
  } jumps[] = {{scanKey(scan::kPgUp), 2, 79},  {scanKey(scan::kEnd), 24, 2},
               {scanKey(scan::kPgDn), 24, 79}, {scanKey(scan::kHome), 2, 2},
               {charKey('7'), 2, 2},           {charKey('3'), 24, 79}};
  for (const auto& jump : jumps) {
    // Taken before the key, which overwrites EDY and EDX.
    const int row = static_cast<int>(g.v.EDY), column = static_cast<int>(g.v.EDX);
    EXPECT_EQ(key(jump.key), Section::CursorRedraw);
    // A coordinate that the jump keeps still has its marker, so wall is expected only where it
    // changed. From (2, 3) to (2, 79) column 3 turns to wall while the Y stays. The jump from (2,
    // 2) to (2, 2) skips both checks, yet still gives CursorRedraw, unlike a step at a bound.
    if (row != jump.row) expectCell(row, 1, 0xb2, plain);
    if (column != jump.column) expectCell(1, column, 0xb2, plain);
    expectCursorAt(jump.row, jump.column);
  }
  EXPECT_EQ(g.v.EDITARRAY[1][1], 'A');
  EXPECT_EQ(g.v.EDITARRAY[2][0], 'B');
  // The literal is split because 'A' is a hex digit and would otherwise become part of the escape.
  EXPECT_EQ(g.v.EDITARRAY[1],
            "\xb2"
            "A" +
                std::string(78, '\xb2'));
}

TEST_F(EditorEditing, EveryPieceKeyPlacesItsPieceOnScreenAndInTheGrid) {
  start();
  struct Piece {
    KeyCode key;
    std::uint8_t code;
  };
  std::vector<Piece> pieces;
  const std::uint8_t functionPieces[] = {176, 177, 178, 218, 191, 217, 192, 179, 3, 4};
  for (int n = 1; n <= 10; ++n) pieces.push_back({functionKey(n), functionPieces[n - 1]});
  const std::string letters = "QWERTZUIO";
  const std::uint8_t letterPieces[] = {236, 8, 127, 47, 92, 16, 17, 15, 196};
  for (std::size_t i = 0; i < letters.size(); ++i) {
    pieces.push_back({charKey(static_cast<std::uint8_t>(letters[i])), letterPieces[i]});
    // Lower case must place the same piece as upper case.
    pieces.push_back({charKey(static_cast<std::uint8_t>(letters[i] - 'A' + 'a')), letterPieces[i]});
  }
  key(charKey('2'));  // row 3, so that the cells are blank
  for (const Piece& piece : pieces) {
    const int column = static_cast<int>(g.v.EDX);
    const float hearts = g.v.HERZEN, diamonds = g.v.RAUTEN;
    EXPECT_EQ(key(piece.key), Section::EditorKeyLoop);
    expectCell(3, column, piece.code, plain);
    // The cast matters where char is signed: 0xb0 would otherwise compare as a negative number.
    EXPECT_EQ(static_cast<std::uint8_t>(g.v.EDITARRAY[3][column - 1]), piece.code);
    EXPECT_EQ(g.v.HERZEN, hearts + (piece.code == 3 ? 1.0f : 0.0f)) << int(piece.code);
    EXPECT_EQ(g.v.RAUTEN, diamonds + (piece.code == 4 ? 1.0f : 0.0f)) << int(piece.code);
    key(charKey('6'));
  }
  EXPECT_EQ(g.v.HERZEN, 1);
  EXPECT_EQ(g.v.RAUTEN, 1);
  // 10 function keys and 9 letters in two cases make 28 pieces, each followed by a step right, so
  // the cursor ends at column 30.
  expectCursorAt(3, 2 + static_cast<int>(pieces.size()));
}

TEST_F(EditorEditing, OnlyHeartDiamondAndSpaceChangeTheCounts) {
  start();
  key(functionKey(9));
  key(functionKey(9));
  EXPECT_EQ(g.v.HERZEN, 2);  // two presses, one heart in the grid
  key(functionKey(1));       // a wall over the heart keeps the count
  // The space now clears a wall, not a heart, so the count stays at 2 although no heart is left.
  key(charKey(' '));
  EXPECT_EQ(g.v.HERZEN, 2);
  EXPECT_EQ(g.v.EDITARRAY[2][1], ' ');
  expectCell(2, 2, ' ', plain);

  key(charKey('6'));
  // Starts the count afresh: the heart brings it to 1 and clearing that heart back to 0.
  g.v.HERZEN = 0;
  key(functionKey(9));
  key(charKey(' '));
  EXPECT_EQ(g.v.HERZEN, 0);
  key(charKey(' '));  // a blank cleared again changes nothing
  EXPECT_EQ(g.v.HERZEN, 0);
  g.v.HERZEN = 0;
  p.setCursor(2, 3);
  p.print("\x03");  // a heart the grid does not know of: the screen cell counts
  key(charKey(' '));
  // The count has no floor at 0: clearing the heart that was only printed takes it from 0 to -1.
  EXPECT_EQ(g.v.HERZEN, -1);

  key(functionKey(10));
  key(functionKey(10));
  key(charKey(' '));
  // Two presses count 2 and clearing the one diamond takes off 1. The hearts keep their -1, so the
  // two counts are independent.
  EXPECT_EQ(g.v.RAUTEN, 1);
  EXPECT_EQ(g.v.HERZEN, -1);
}

TEST_F(EditorEditing, KeysWithoutAnEntryDoNothing) {
  start();
  key(charKey('2'));
  key(charKey('6'));
  // Holds near misses on purpose: letters that place no piece, digits that move nowhere, and the
  // characters '/', '\\' and 0xec, which are pieces themselves but are placed by R, T and Q. The
  // empty code stands for no key.
  const std::vector<KeyCode> ignored = {
      charKey(kEnter), charKey(kBackspace), scanKey(scan::kIns), scanKey(scan::kDel),
      charKey('0'),    charKey('5'),        charKey('.'),        charKey('A'),
      charKey('p'),    charKey('/'),        charKey('\\'),       charKey('X'),
      charKey(0xec),   scanKey(scan::kF11), scanKey(scan::kF12), scanKey(30),
      KeyCode{}};
  const ScreenPicture before = p.screen().picture();
  // A full copy, so that later changes to g.v cannot reach the values compared below.
  const GameState state = g.v;
  for (const KeyCode& code : ignored) EXPECT_EQ(key(code), Section::EditorKeyLoop);
  EXPECT_EQ(p.screen().picture().cells, before.cells);
  EXPECT_EQ(g.v.EDITARRAY, state.EDITARRAY);
  EXPECT_EQ(g.v.HERZEN, state.HERZEN);
  EXPECT_EQ(g.v.RAUTEN, state.RAUTEN);
  expectCursorAt(3, 3);
}

TEST_F(EditorEditing, TabShowsTheHelpAgainAndKeepsGridAndCounts) {
  start();
  key(charKey('3'));
  key(functionKey(9));
  const auto grid = g.v.EDITARRAY;
  EXPECT_EQ(key(charKey(kTab)), Section::EditorHelpScreen);
  EXPECT_EQ(screenRow(24), std::string(80, ' '));
  // Emptied so that the text found afterwards can only come from the help screen setting it again.
  p.keys().setFunctionKeyText(1, "");
  press({charKey('x')});
  ASSERT_EQ(runToKeyLoop(Section::EditorHelpScreen), Section::EditorKeyLoop);
  EXPECT_EQ(p.keys().functionKeyText(1), "\xb0");
  EXPECT_EQ(g.v.EDITARRAY, grid);
  EXPECT_EQ(g.v.HERZEN, 1);
  // Index 78 is column 79, where '3' had put the cursor before the heart was placed.
  EXPECT_EQ(screenRow(24).substr(78, 1), "\x03");
  // The edit view starts the cursor at (2, 2) again, although it was left at (24, 79).
  expectCursorAt(2, 2);
}

TEST_F(EditorEditing, EscClearsTheScreenForTheEndPrompt) {
  start();
  EXPECT_EQ(key(charKey(kEsc)), Section::EndPrompt);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(screenRow(r), std::string(80, ' '));
}

TEST_F(EditorEditing, AFreshEditorCountsThePlacedHeartsAndDiamondsUntilEsc) {
  // The first x leaves the help screen and '2' goes down to row 3. The pieces then land in columns
  // 2 to 6, three hearts and two diamonds, with Esc last.
  backend.typeAt(0.1, 0.05,
                 {charKey('x'), charKey('2'), functionKey(9), charKey('6'), functionKey(9),
                  charKey('6'), functionKey(9), charKey('6'), functionKey(10), charKey('6'),
                  functionKey(10), charKey(kEsc)});
  backend.pressAt(2, charKey('x'));  // for the end prompt
  EXPECT_TRUE(runProgram(10));
  EXPECT_EQ(g.v.HERZEN, 3);
  EXPECT_EQ(g.v.RAUTEN, 2);
  // Six cells from column 2 on: the five pieces and the blank after them, which shows that nothing
  // more was placed.
  EXPECT_EQ(g.v.EDITARRAY[3].substr(1, 6), "\x03\x03\x03\x04\x04 ");
  EXPECT_EQ(screenRow(25).substr(0, 25), "Press any key to continue");
}

}  // namespace
}  // namespace xuhopsi
