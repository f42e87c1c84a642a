#include "BigLetters.h"

namespace xuhopsi {

void VIERASC(Platform&, float, float, const std::string&) {}

}  // namespace xuhopsi
