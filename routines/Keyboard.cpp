#include "Keyboard.h"

namespace xuhopsi {

void GETKEY(Platform& p, std::string& X) { X = p.keyPoll(); }
void CLEARBOARD(Platform&) {}
void PAUSE(Platform&, float) {}
void WaitTimer(Platform&, float) {}

}  // namespace xuhopsi
