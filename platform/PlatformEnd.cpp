#include "Platform.h"
#include "ProgramEnd.h"

namespace xuhopsi {

void Platform::restart() {}
void Platform::endPrompt() { throw ProgramEnd{0}; }
void Platform::outOfMemory() { throw ProgramEnd{0}; }

}  // namespace xuhopsi
