#include "Sections.h"

namespace xuhopsi {

Section editorHelpScreen(Game&) { return Section::EndPrompt; }
Section editView(Game&) { return Section::EndPrompt; }
Section cursorRedraw(Game&) { return Section::EndPrompt; }
Section editorKeyLoop(Game&) { return Section::EndPrompt; }

}  // namespace xuhopsi
