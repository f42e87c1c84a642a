#include "FileContentCheck.h"

namespace xuhopsi {

namespace {
constexpr int kFileNumber = 1;
}

float EXIST(Platform& p, const std::string& fileName) {
  p.openFile(fileName, FileMode::Append, kFileNumber);
  p.closeFile(kFileNumber);

  p.openFile(fileName, FileMode::Input, kFileNumber);
  float result = 1;
  if (p.endOfFile(kFileNumber)) {
    // A file whose first byte is 26 reads as being at its end at once, yet it holds a
    // level: only a file of no bytes is empty and may go.
    const bool opened = p.fileIsOpen(kFileNumber);
    if (!opened || p.fileLength(kFileNumber) == 0) {
      result = 0;
      p.closeFile(kFileNumber);
      // A file that could not be read may hold a level all the same: it stays.
      if (opened || !p.fileHoldsBytes(fileName)) p.deleteFile(fileName);
    }
  }
  p.closeFile(kFileNumber);
  return result;
}

}  // namespace xuhopsi
