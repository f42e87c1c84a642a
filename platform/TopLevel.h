#pragma once

#include <functional>

#include "Platform.h"

namespace xuhopsi {

// The program's top level, the same on every backend: runs `program` on the platform and
// gives its exit code: that of the ProgramEnd that ends it, 0 when it returns, 1 when an
// unexpected exception ends it (said on stderr). Running out of memory shows the
// out-of-memory box first. Every file is closed afterwards, whatever ended the program;
// the write-back of each is whole or not at all.
int runAtTopLevel(Platform& platform, const std::function<void(Platform&)>& program);

}  // namespace xuhopsi
