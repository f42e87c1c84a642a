#include "FileTest.h"

namespace xuhopsi {

namespace {
constexpr int kTestFileNumber = 1;
}

float EXIST(Platform& p, const std::string& fileName) {
  p.openFile(fileName, FileMode::Append, kTestFileNumber);
  p.closeFile(kTestFileNumber);

  p.openFile(fileName, FileMode::Input, kTestFileNumber);
  float result = 1;
  if (p.endOfFile(kTestFileNumber)) {
    // A file whose first byte is 26 reads as being at its end at once, yet it holds a
    // level: only a file of no bytes is empty and may go.
    const bool opened = p.fileIsOpen(kTestFileNumber);
    if (!opened || p.fileLength(kTestFileNumber) == 0) {
      result = 0;
      p.closeFile(kTestFileNumber);
      // A file that could not be read may hold a level all the same: it stays.
      if (opened || !p.fileHoldsBytes(fileName)) p.deleteFile(fileName);
    }
  }
  p.closeFile(kTestFileNumber);
  return result;
}

}  // namespace xuhopsi
