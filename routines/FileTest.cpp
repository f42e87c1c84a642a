#include "FileTest.h"

namespace xuhopsi {

float EXIST(Platform&, const std::string&) { return 0; }

}  // namespace xuhopsi
