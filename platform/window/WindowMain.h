#pragma once

#include <functional>

#include "platform/Platform.h"

namespace xuhopsi {

// Opens the program window, starts the sound device, and runs `program` on its own
// thread with a Platform on the real backend, whose working folder is the program's own
// folder and whose command line is the arguments joined by single blanks. Returns the
// program's exit code (0 in every case).
int runInWindow(int argc, char** argv, const std::function<void(Platform&)>& program);

}  // namespace xuhopsi
