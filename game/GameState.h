#pragma once

#include <string>
#include <vector>

namespace xuhopsi {

// Every variable of the main program. They are global to all its sections and keep
// their values; the restart empties them all (numbers 0, texts empty, arrays released)
// by assigning a fresh GameState. Numbers are single-precision.
struct GameState {
  // Program start and game start
  float JUMPFALLDELAY = 0;
  float HOECHSTLEVEL = 0;
  std::string progressText;            // the progress file's text item, then its decoding
  std::vector<std::string> EDITARRAY;  // 0..25 once program start has run
  std::vector<float> FARBEN;           // 0..25 once program start has run
  std::vector<std::vector<std::string>> LEVELBOX;  // 0..HOECHSTLEVEL x 0..24
  std::string MODUSDATEI;
  float VORSCHAU = 0;
  float VORSCHAUTEIL = 0;
  std::string DEMO;
  std::string DEMOSTRING;
  float LEVEL = 0;
  std::string RICHT;
  float LEBEN = 0;
  float PRENDE = 0;
  float MXRL = 0;
  float MXLL = 0;

  // Level load
  float ASICS = 0;
  std::string LOCO;
  std::string TESC;
  float VZSLEV = 0;
  float HERZEN = 0;
  float RAUTEN = 0;
  float MY = 0;
  float MX = 0;
  std::string TESTOBJ;
  std::string OBJECT;

  // Game loop, movement, objects
  std::string X;  // the key text that GETKEY fills
  std::string DEVICE;
  float SPI = 0;
  float FORD = 0;
  float FARD = 0;
  float PNTL = 0;
  float PNTR = 0;
  float LES = 0;
  float S = 0;
  float TOW = 0;
  float XC1 = 0;
  float XC2 = 0;

  // Title screen
  float T = 0;
  std::string MESSAGE;
  float WD = 0;
  float MESS = 0;
  float MEPOS = 0;
  float M = 0;
  std::string RX;

  // Editor
  float EDX = 0;
  float EDY = 0;
  std::string TAST;
  float CCX = 0;
  std::string LSG;
  std::string ID;
  float LOP = 0;
  float TF = 0;
  std::string VRZCHN;
  std::string VERZCHN;
  float POS1 = 0;
  float POS2 = 0;
  std::string SP;
  float POP = 0;
  std::string ERY;
  std::string PO;
  float CXC = 0;
  float levelNumber = 0;  // the number parse of LSG at the editor's prompts
};

}  // namespace xuhopsi
