#include "Sections.h"

namespace xuhopsi {

Section levelLoad(Game&) { return Section::EndPrompt; }

}  // namespace xuhopsi
