#include "Sections.h"

namespace xuhopsi {

Section gameLoop(Game&) { return Section::EndPrompt; }

}  // namespace xuhopsi
