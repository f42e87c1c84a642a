#include "TopLevel.h"

#include <cstdio>
#include <exception>
#include <new>

#include "ProgramEnd.h"

namespace xuhopsi {

int runAtTopLevel(Platform& platform, const std::function<void(Platform&)>& program) {
  int exitCode = 0;
  try {
    try {
      program(platform);
    } catch (const std::bad_alloc&) {
      platform.outOfMemory();
    }
  } catch (const ProgramEnd& end) {
    exitCode = end.exitCode;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "xuhopsi: %s\n", failure.what());
    exitCode = 1;
  }
  platform.files().closeAll();
  return exitCode;
}

}  // namespace xuhopsi
