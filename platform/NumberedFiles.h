#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace xuhopsi {

enum class FileMode { Input, Output, Append, Binary };

// The numbered files of the working folder. Every operation returns a run-time error
// number, 0 when it succeeded; the Platform reports it. Names are resolved inside the
// working folder only and matched without regard to letter case.
class NumberedFiles {
 public:
  explicit NumberedFiles(std::filesystem::path folder);
  ~NumberedFiles();
  NumberedFiles(const NumberedFiles&) = delete;
  NumberedFiles& operator=(const NumberedFiles&) = delete;

  const std::filesystem::path& folder() const { return folder_; }

  int open(std::string_view name, FileMode mode, int fileNumber);
  void close(int fileNumber);  // a number that is not open is ignored
  void closeAll();

  // On error 52/54 the item is left as it was; at the end of the file (62) it becomes "".
  int readTextItem(int fileNumber, std::string& item);
  // On error 52/54 the value is left as it was; 62 and 6 make it 0.
  int readNumberItem(int fileNumber, float& value);
  int writeLine(int fileNumber, std::string_view text);
  // Fills `into` (its length says how many bytes) from byte `position` (from 1).
  int readBytes(int fileNumber, std::int64_t position, std::string& into);
  int writeBytes(int fileNumber, std::int64_t position, std::string_view bytes);
  // On error atEnd becomes true: a failed test counts as true.
  int endOfFile(int fileNumber, bool& atEnd);
  int remove(std::string_view name);

 private:
  struct OpenFile;
  std::filesystem::path folder_;
  std::map<int, std::unique_ptr<OpenFile>> open_;
};

}  // namespace xuhopsi
