// Prompted input into a text or a number variable over any key sequence. The first byte
// picks the variable and the cursor row; then each byte is a key code, a byte 0 with the
// next byte as its scan code. Enter ends every sequence.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "FeedingBackend.h"
#include "FuzzSandbox.h"
#include "platform/InputEntry.h"
#include "platform/Platform.h"
#include "platform/ProgramEnd.h"
#include "platform/headless/HeadlessPlatform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace xuhopsi;
  if (size == 0) return 0;
  const bool number = data[0] & 1;
  const float row = static_cast<float>(1 + (data[0] >> 1) % 25);
  const std::string_view keys(reinterpret_cast<const char*>(data) + 1, size - 1);

  static const fuzz::Sandbox sandbox;
  const fuzz::UnprivilegedFileAccess unprivileged;
  // Enter comes last, so the entry ends before the time after the feed runs out.
  HeadlessPlatform<fuzz::FeedingBackend> headless({sandbox.work(), "", "xuhopsi"}, 1);
  fuzz::FeedingBackend& backend = headless.backend;
  fuzz::feedKeys(backend, keys);
  backend.feed(charKey(kEnter));
  Platform& p = headless.platform();
  p.setCursor(row, 70);
  try {
    if (number) {
      float value = -1;
      p.inputNumber("Welchen Level ", value);
      if (!std::isfinite(value)) fuzz::finding("a number entry that is not finite");
    } else {
      std::string text = "unchanged";
      p.inputText("Welchen Level laden ", text);
      if (text.size() > input_entry::kMaxLength) fuzz::finding("a text entry beyond its limit");
      if (text.find(',') != std::string::npos && keys.find('"') == std::string_view::npos)
        fuzz::finding("an unquoted text entry holds a comma");
    }
  } catch (const RunStopped&) {
    fuzz::finding("Enter did not end the entry");
  } catch (const ProgramEnd&) {
  }
  return 0;
}
