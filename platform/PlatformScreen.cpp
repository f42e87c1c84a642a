#include "Platform.h"

namespace xuhopsi {

void Platform::setColours(float, float, Where) {}
void Platform::setCursor(float, float, Where) {}
void Platform::print(std::string_view, bool) {}
void Platform::printNumber(float, bool) {}
void Platform::clearScreen() {}
int Platform::screenRead(float, float, Where) { return 0; }

}  // namespace xuhopsi
