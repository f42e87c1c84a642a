// The number parse over any text, and the number text of any single-precision value
// read back by the parse.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "FuzzSandbox.h"
#include "platform/InputEntry.h"
#include "platform/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace xuhopsi;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const float parsed = numberParse(text);
  // Whatever the parse gives must have a number text.
  if (!std::isinf(parsed) && !std::isnan(parsed)) (void)numberText(parsed);
  (void)input_entry::acceptableNumber(text);
  (void)input_entry::numberValue(text);

  if (size >= 4) {
    float value;
    std::memcpy(&value, data, sizeof value);
    if (std::isfinite(value)) {
      const std::string shown = numberText(value);
      const float back = numberParse(shown);
      // Seven significant digits are shown: the value read back is within half a unit
      // of the seventh.
      if (std::fpclassify(value) == FP_NORMAL &&
          !(std::fabs(back - value) <= 6e-7f * std::fabs(value)))
        fuzz::finding("number text \"" + shown + "\" does not read back as its value");
    }
  }
  return 0;
}
