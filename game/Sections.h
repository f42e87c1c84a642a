#pragma once

#include "Game.h"

namespace xuhopsi {

// The sections of the main program. Each runs and names the one that takes over; none
// returns to the section it came from.
enum class Section {
  ProgramStart,
  TitleScreen,
  GameStart,
  LevelLoad,
  GameLoop,
  Restart,
  EditorHelpScreen,
  EditView,
  CursorRedraw,
  EditorKeyLoop,
  EditorLoad,
  EditorSave,
  EndPrompt,
};

// Thrown from deep inside a pass (level completion, a fall into row 24, give up, the
// end of the demo, the restart) to hand control to another section at once: nothing
// more of the move, jump, pass or standing effect runs.
struct HandOver {
  Section next;
};

// The section functions: each runs its section and returns the one that takes over.
Section programStart(Game& g);      // ProgramStart.cpp
Section titleScreen(Game& g);       // TitleScreen.cpp
Section gameStart(Game& g);         // GameStart.cpp
Section levelLoad(Game& g);         // LevelLoad.cpp
Section gameLoop(Game& g);          // GameLoop.cpp
Section restart(Game& g);           // MainProgram.cpp
Section editorHelpScreen(Game& g);  // EditorScreens.cpp
Section editView(Game& g);          // EditorScreens.cpp
Section cursorRedraw(Game& g);      // EditorScreens.cpp
Section editorKeyLoop(Game& g);     // EditorKeyLoop.cpp: one cycle
Section editorLoad(Game& g);        // EditorLoadSave.cpp
Section editorSave(Game& g);        // EditorLoadSave.cpp
Section endPrompt(Game& g);         // MainProgram.cpp

}  // namespace xuhopsi
