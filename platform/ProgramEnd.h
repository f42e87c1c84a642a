#pragma once

namespace xuhopsi {

// Thrown to end the program (end prompt, No in the error box, out of memory).
// The top level catches it and exits with its code; tests catch it to end a run.
struct ProgramEnd {
  int exitCode = 0;
};

}  // namespace xuhopsi
