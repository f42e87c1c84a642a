/*
 * Ties the platform to its backend and turns a run-time error into a question to the user, which
 * either returns or ends the program.
 */
#include "Platform.h"

#include <string>

#include "ProgramEnd.h"
#include "RuntimeError.h"

namespace xuhopsi {

Platform::Platform(Backend& backend, Settings settings)
    : backend_(backend), settings_(std::move(settings)), files_(settings_.workingFolder) {}

void Platform::runtimeError(int number, Where where) {
  const std::string title =
      "Unhandled Error #" + std::to_string(number) + " - " + settings_.programFileName;
  const std::string text = "Line: " + std::to_string(where.line()) + " (in main module)\n" +
                           std::string(errorMessage(number)) + "\nContinue?";
  if (!backend_.askContinue(title, text)) {
    // Called on files_ directly: closeAllFiles would report a failed write-back through this
    // method again.
    files_.closeAll();
    throw ProgramEnd{0};
  }
}

}  // namespace xuhopsi
