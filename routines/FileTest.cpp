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
    const bool holdsBytes = p.fileIsOpen(kTestFileNumber) && p.fileLength(kTestFileNumber) > 0;
    if (!holdsBytes) {
      result = 0;
      p.closeFile(kTestFileNumber);
      p.deleteFile(fileName);
    }
  }
  p.closeFile(kTestFileNumber);
  return result;
}

}  // namespace xuhopsi
