/*
 * Restores the starting state for a restart, ends the program by throwing ProgramEnd, and judges
 * whether a table fits in memory. Both restart and endPrompt close the files first, which writes
 * back their waiting data.
 */
#include <unistd.h>

#include <string>

#include "Platform.h"
#include "ProgramEnd.h"

namespace xuhopsi {

void Platform::restart() {
  closeAllFiles();
  screen_.setColours(7, 0);
  screen_.setCursor(1, 1);
  screen_.setScrollRegion(1, TextScreen::kRows);
  keys_.clear();
}

void Platform::endPrompt() {
  closeAllFiles();
  screen_.setScrollRegion(TextScreen::kRows, TextScreen::kRows);
  screen_.setCursor(TextScreen::kRows, 1);
  screen_.print(std::string(TextScreen::kColumns, ' '), false, false, {});
  screen_.setCursor(TextScreen::kRows, 1);
  screen_.print("Press any key to continue", false, false, {});
  // Keys pressed before the prompt are fetched and dropped, so that only a later one ends the
  // wait.
  backend_.deliverKeys(keys_);
  keys_.clear();
  for (;;) {
    backend_.deliverKeys(keys_);
    if (!keys_.poll().empty()) break;
    backend_.sleepSeconds(0.1);
  }
  throw ProgramEnd{0};
}

bool Platform::tableFits(double bytes) const {
  double memory = settings_.machineMemoryBytes;
  if (memory <= 0) {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // If the system gives no figures, memory is 0 and only a table of 0 bytes fits.
    memory =
        pages > 0 && pageSize > 0 ? static_cast<double>(pages) * static_cast<double>(pageSize) : 0;
  }
  return bytes >= 0 && bytes <= memory / 2;
}

void Platform::outOfMemory() {
  backend_.showCritical("Critical Error #7", "Out of memory");
  throw ProgramEnd{0};
}

}  // namespace xuhopsi
