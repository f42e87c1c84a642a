#include "Sections.h"

namespace xuhopsi {

Section gameStart(Game&) { return Section::EndPrompt; }

}  // namespace xuhopsi
