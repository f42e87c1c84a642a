#include "Platform.h"

namespace xuhopsi {

std::string Platform::characterOf(float, Where) { return {}; }
int Platform::codeOf(std::string_view, Where) { return 0; }

}  // namespace xuhopsi
