#pragma once

#include <string>

#include "platform/Platform.h"

namespace xuhopsi {

// One key poll into the key text X: a one-byte code as it is, a cursor-block key as
// its keypad character, anything else (and no key) as the empty text.
void GETKEY(Platform& p, std::string& X);
// Key polls until one gives the empty text.
void CLEARBOARD(Platform& p);
// count + 1 keyboard drains back to back (none for a negative count).
void PAUSE(Platform& p, float count);
// A delay of T / 1000 seconds.
void WaitTimer(Platform& p, float T);

}  // namespace xuhopsi
