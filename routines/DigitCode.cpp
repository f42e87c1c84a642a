#include "DigitCode.h"

namespace xuhopsi {

std::string CMTGF(const std::string&) { return {}; }

}  // namespace xuhopsi
