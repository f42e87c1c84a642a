#pragma once

#include <string>
#include <vector>

namespace xuhopsi {

// Every variable of the main program. They are global to all its sections and keep
// their values; the restart empties them all (numbers 0, texts empty, arrays released)
// by assigning a fresh GameState. Numbers are single-precision. Rows and columns count
// from 1 at the top left of the screen.
struct GameState {
  // Program start and game start
  float JUMPFALLDELAY = 0;   // milliseconds each jump step and fall step waits: 40
  float HOECHSTLEVEL = 0;    // highest level, the number parse of the decoded progress text
  std::string progressText;  // the progress file's text item, then its decoding
  // The editor's level grid: rows 1 to 24 of 80 cells each (elements 0 to 25).
  std::vector<std::string> EDITARRAY;
  // Row colours: element r (1 to 24) is screen row r's foreground, 0 to 31 (elements 0 to 25).
  std::vector<float> FARBEN;
  // Empty texts, rows 0 to HOECHSTLEVEL by columns 0 to 24; nothing reads it.
  std::vector<std::vector<std::string>> LEVELBOX;
  std::string MODUSDATEI;  // the game's colour file: "MONO.TRF", "COLOR.TRF", empty for the demo
  float VORSCHAU = 0;      // demo mode: 1 while the demo runs, else 0
  float VORSCHAUTEIL = 0;  // position in DEMOSTRING of the next demo key, from 1
  std::string DEMO;        // the demo key string as read from the demo key file
  std::string DEMOSTRING;  // the demo key string the demo replays, ended by "$"
  float LEVEL = 0;         // level number: 1 to 200, 201 the closing level, 202 the title
  std::string RICHT;       // facing direction: "L", "R" or empty
  float LEBEN = 0;         // lives: 5 at game start, 0 in the end screen, below 0 at a game over
  float PRENDE = 0;        // end-screen state: 0 playing, 1 end screen shown
  float MXRL = 0;          // half-step counter of slide right, 0 or 1 between calls
  float MXLL = 0;          // half-step counter of slide left, 0 or 1 between calls

  // Level load
  float ASICS = 0;      // the file test's result for the level file: 1 content, 0 none
  std::string LOCO;     // the screen text of the level or end screen: 1920 cell codes
  std::string TESC;     // the directory line as the level load read it
  float VZSLEV = 0;     // 2 x LEVEL: the position of the level's diamond count in TESC
  float HERZEN = 0;     // hearts still to collect (in the editor: the level's heart count)
  float RAUTEN = 0;     // diamonds still to collect (in the editor: the diamond count)
  float MY = 0;         // the player's row, 1 to 25
  float MX = 0;         // the player's column, 1 to 80; 81 once it has left column 80
  std::string TESTOBJ;  // the object set that the pass tests the cell below against
  std::string OBJECT;   // the object set that the moves test the entered cell against

  // Game loop, movement, objects
  std::string X;       // the key text that GETKEY fills: empty, one character or a keypad digit
  std::string DEVICE;  // input device: "KEYBOARD" once the title screen has run
  float SPI = 0;       // loop counter: jump step, 1 to 4
  float FORD = 0;      // pass counter of slopes right, 0 or 1 between passes
  float FARD = 0;      // pass counter of slopes left, 0 or 1 between passes
  float PNTL = 0;      // pass counter of left pushers, 0 to 2 between passes
  float PNTR = 0;      // pass counter of right pushers, 0 to 2 between passes
  float LES = 0;       // the cell code the collect found in the player's cell
  float S = 0;         // loop counter: frequency in Hz of the collect chirp's tone, 100 to 2900
  float TOW = 0;       // frequency base in Hz of the give-up tune, from 5000
  float XC1 = 0;       // loop counter: round of the give-up tune, 1 to 5
  float XC2 = 0;       // loop counter: tone of a give-up round, 1 to 991 in steps of 15

  // Title screen
  float T = 0;          // loop counter: frame row, 2 to 22
  std::string MESSAGE;  // the ticker's prompt, 64 characters
  float WD = 0;         // loop counter: ticker character, 1 to 64
  float MESS = 0;       // position in MESSAGE of the character in flight, from 1
  float MEPOS = 0;      // final column of the character in flight, from 7
  float M = 0;          // loop counter: column of the character in flight, 78 down to MEPOS
  std::string RX;       // the key code the title key loop polled last (empty when none)

  // Editor
  float EDX = 0;          // editor cursor column, 2 to 79
  float EDY = 0;          // editor cursor row, 2 to 24
  std::string TAST;       // the key the help screen's key wait gave
  float CCX = 0;          // loop counter: edit view row, 1 to 24
  std::string LSG;        // the level number as typed at the load or save prompt
  std::string ID;         // the level file's 1920 bytes as the editor load read them
  float LOP = 0;          // position in ID of the next grid row: 1, 81, 161, ...
  float TF = 0;           // loop counter: grid row filled from ID, 1 to 24
  std::string VRZCHN;     // the directory line as the editor load read it
  std::string VERZCHN;    // the directory line as the editor save reads and writes it
  float POS1 = 0;         // position of the level's heart count in the directory line: 2n - 1
  float POS2 = 0;         // position of the level's diamond count in the directory line: 2n
  std::string SP;         // the 24 grid rows joined, the 1920 bytes the editor save writes
  float POP = 0;          // loop counter: grid row joined into SP, 1 to 24
  std::string ERY;        // the key thrown away after a refused level number
  std::string PO;         // the key thrown away after a refused count
  float CXC = 0;          // loop counter: row of the blank level being built, 2 to 23
  float levelNumber = 0;  // n, the number parse of LSG at the editor's prompts
};

}  // namespace xuhopsi
