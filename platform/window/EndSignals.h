#pragma once

#include "platform/window/WindowWake.h"

namespace xuhopsi {

// SIGINT and SIGTERM end the program through its normal end (files closed, exit code 0).
// The handler only notes the signal and wakes the window thread, which asks the program
// to end; nothing more is safe inside a handler.
void catchEndSignals(const WindowWake& wake);
// Before `wake` goes: a signal after it is only noted.
void stopWakingOnEndSignals();
bool endSignalled();

}  // namespace xuhopsi
