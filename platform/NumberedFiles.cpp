#include "NumberedFiles.h"

namespace xuhopsi {

struct NumberedFiles::OpenFile {};

NumberedFiles::NumberedFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}
NumberedFiles::~NumberedFiles() = default;
int NumberedFiles::open(std::string_view, FileMode, int) { return 0; }
void NumberedFiles::close(int) {}
void NumberedFiles::closeAll() {}
int NumberedFiles::readTextItem(int, std::string&) { return 0; }
int NumberedFiles::readNumberItem(int, float&) { return 0; }
int NumberedFiles::writeLine(int, std::string_view) { return 0; }
int NumberedFiles::readBytes(int, std::int64_t, std::string&) { return 0; }
int NumberedFiles::writeBytes(int, std::int64_t, std::string_view) { return 0; }
int NumberedFiles::endOfFile(int, bool& atEnd) { atEnd = true; return 0; }
int NumberedFiles::remove(std::string_view) { return 0; }

}  // namespace xuhopsi
