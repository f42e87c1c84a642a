#pragma once

#include "Game.h"
#include "Section.h"

namespace xuhopsi {

// Sections: each runs and returns the section that takes over.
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
