/*
 * Converts between byte codes and one-character texts, reporting codes outside 0 to 255 and empty
 * texts as errors.
 */
#include "Platform.h"
#include "RuntimeError.h"
#include "WholeNumber.h"

namespace xuhopsi {

std::string Platform::characterOf(float code, Where where) {
  const std::int64_t whole = wholeNumber(code);
  if (whole < 0 || whole > 255) {
    runtimeError(kIllegalFunctionCall, where);
    return {};
  }
  return std::string(1, static_cast<char>(static_cast<unsigned char>(whole)));
}

int Platform::codeOf(std::string_view text, Where where) {
  if (text.empty()) {
    runtimeError(kIllegalFunctionCall, where);
    return 0;
  }
  // Through unsigned char, byte 200 gives 200 and not -56.
  return static_cast<unsigned char>(text.front());
}

}  // namespace xuhopsi
