#include "Sections.h"

namespace xuhopsi {

Section programStart(Game&) { return Section::EndPrompt; }

}  // namespace xuhopsi
