#include "LevelFormats.h"

#include <cstdint>

#include "CellCodes.h"
#include "platform/TextOps.h"
#include "platform/WholeNumber.h"

namespace xuhopsi {

void readScreenText(Platform& p, std::string_view fileName, std::string& screenText,
                    Platform::Where where) {
  screenText = std::string(kLevelScreenLength, ' ');
  p.openFile(fileName, FileMode::Binary, 1, where);
  p.readBytes(1, 1, screenText, where);
  p.closeFile(1, where);
}

float directoryCount(Platform& p, const std::string& line, float position, Platform::Where where) {
  const std::int64_t at = wholeNumber(position);
  // The middle part would start a position below 1 at the line's first byte.
  return static_cast<float>(p.codeOf(at >= 1 ? middle(line, at, 1) : std::string(), where));
}

}  // namespace xuhopsi
