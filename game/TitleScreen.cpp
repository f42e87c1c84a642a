#include "Sections.h"

namespace xuhopsi {

Section titleScreen(Game&) { return Section::EndPrompt; }

}  // namespace xuhopsi
