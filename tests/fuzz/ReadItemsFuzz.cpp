// Read text item and read number item over any file content. The first byte picks the
// order of the reads (bit n: number item for read n, taken round); the rest is the file.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzSandbox.h"
#include "platform/Platform.h"
#include "platform/ProgramEnd.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/HeadlessPlatform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace xuhopsi;
  static const fuzz::Sandbox sandbox;
  const fuzz::UnprivilegedFileAccess unprivileged;
  if (size == 0) return 0;
  const std::uint8_t order = data[0];
  const std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);
  sandbox.clear();
  sandbox.putBytes("ITEMS.TRF", content);

  HeadlessPlatform headless({sandbox.work(), "", "xuhopsi"});
  HeadlessBackend& backend = headless.backend;
  Platform& p = headless.platform();
  p.openFile("items.trf", FileMode::Input, 1);
  std::size_t reads = 0;
  // Every read that is not at the end consumes a byte, so the file ends within its length.
  while (!p.endOfFile(1)) {
    if (++reads > content.size()) fuzz::finding("a read consumed nothing");
    const std::size_t boxes = backend.errorBoxes.size();
    if (order >> (reads % 8) & 1) {
      float value = -1;
      p.readNumberItem(1, value);
      if (!std::isfinite(value)) fuzz::finding("a number item that is not finite");
    } else {
      std::string item = "unchanged";
      p.readTextItem(1, item);
      if (backend.errorBoxes.size() == boxes &&
          item.find_first_of("\r\n\x1a") != std::string::npos &&
          (content.find('"') == std::string::npos))
        fuzz::finding("an unquoted text item holds a line end");
    }
  }
  // Past the end both reads fail with an error box and give 0 or the empty text.
  std::string after = "unchanged";
  float number = -1;
  p.readTextItem(1, after);
  p.readNumberItem(1, number);
  if (!after.empty() || number != 0) fuzz::finding("a read past the end gave a value");
  p.closeAllFiles();
  sandbox.check();
  return 0;
}
