#include "Sections.h"

namespace xuhopsi {

Section editorLoad(Game&) { return Section::EndPrompt; }
Section editorSave(Game&) { return Section::EndPrompt; }

}  // namespace xuhopsi
