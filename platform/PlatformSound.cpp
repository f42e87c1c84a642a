#include "Platform.h"

namespace xuhopsi {

void Platform::tone(float, float, Where) {}
void Platform::beep() {}
void Platform::delay(float, Where) {}

}  // namespace xuhopsi
