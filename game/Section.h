#pragma once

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

}  // namespace xuhopsi
