#include "Platform.h"

namespace xuhopsi {

KeyCode Platform::keyPoll() { return {}; }
int Platform::keyWait() { return 0; }
void Platform::timedKeyWait(float, Where) {}
void Platform::setFunctionKeyText(int, std::string_view, Where) {}

}  // namespace xuhopsi
