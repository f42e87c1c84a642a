#include "Platform.h"

namespace xuhopsi {

void Platform::inputText(std::string_view, std::string&) {}
void Platform::inputNumber(std::string_view, float&) {}

}  // namespace xuhopsi
