#include "Drawing.h"

namespace xuhopsi {

void Zenttext(Platform&, float, const std::string&) {}
void MACHFENSTER(Platform&, float, float, float, float) {}
void FARBBILD(Platform&, const std::string&, const std::vector<float>&) {}

}  // namespace xuhopsi
