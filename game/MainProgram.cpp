/*
 * Runs the program as a chain of sections: each names its successor, through its return value or a
 * thrown HandOver, and the endless loop starts that one next. Control comes back here between two
 * sections, so they do not nest. What must last from one to the next lives in the Game.
 */
#include "MainProgram.h"

#include "Sections.h"

namespace xuhopsi {

Section runSection(Game& g, Section section) {
  try {
    switch (section) {
      case Section::ProgramStart:
        return programStart(g);
      case Section::TitleScreen:
        return titleScreen(g);
      case Section::GameStart:
        return gameStart(g);
      case Section::LevelLoad:
        return levelLoad(g);
      case Section::GameLoop:
        return gameLoop(g);
      case Section::Restart:
        return restart(g);
      case Section::EditorHelpScreen:
        return editorHelpScreen(g);
      case Section::EditView:
        return editView(g);
      case Section::CursorRedraw:
        return cursorRedraw(g);
      case Section::EditorKeyLoop:
        return editorKeyLoop(g);
      case Section::EditorLoad:
        return editorLoad(g);
      case Section::EditorSave:
        return editorSave(g);
      case Section::EndPrompt:
        return endPrompt(g);
    }
  } catch (const HandOver& handOver) {
    // Other exceptions, such as ProgramEnd, pass through and end the loop.
    return handOver.next;
  }
  return Section::EndPrompt;
}

void runMainProgram(Game& g, Section start) {
  Section section = start;
  for (;;) section = runSection(g, section);
}

void mainProgram(Platform& p) {
  Game g{p, {}};
  runMainProgram(g);
}

Section restart(Game& g) {
  g.p.clearScreen();
  g.p.restart();
  // The tables emptied here are filled again by the program start, which therefore has to come
  // next.
  g.v = GameState{};
  return Section::ProgramStart;
}

Section endPrompt(Game& g) { g.p.endPrompt(); }

}  // namespace xuhopsi
