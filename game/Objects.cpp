#include "Sections.h"

namespace xuhopsi {

Section restart(Game&) { return Section::EndPrompt; }

}  // namespace xuhopsi
