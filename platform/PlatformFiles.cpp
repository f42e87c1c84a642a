#include "Platform.h"

namespace xuhopsi {

void Platform::openFile(std::string_view, FileMode, int, Where) {}
void Platform::closeFile(int) {}
void Platform::closeAllFiles() {}
void Platform::readTextItem(int, std::string&, Where) {}
void Platform::readNumberItem(int, float&, Where) {}
void Platform::writeLine(int, std::string_view, Where) {}
void Platform::readBytes(int, float, std::string&, Where) {}
void Platform::writeBytes(int, float, std::string_view, Where) {}
bool Platform::endOfFile(int, Where) { return true; }
void Platform::deleteFile(std::string_view, Where) {}
float Platform::fileLength(int, Where) { return 0; }
bool Platform::fileIsOpen(int) const { return false; }

}  // namespace xuhopsi
