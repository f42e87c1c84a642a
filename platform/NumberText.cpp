#include "NumberText.h"

namespace xuhopsi {

std::string numberText(float) { return {}; }
float numberParse(std::string_view) { return 0; }

}  // namespace xuhopsi
