#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "WriteBack.h"

namespace xuhopsi {

enum class FileMode { Input, Output, Append, Binary };

// The numbered files of the working folder. Every operation returns a run-time error
// number, 0 when it succeeded; the Platform reports it. Names are resolved inside the
// working folder only and matched without regard to letter case.
class NumberedFiles {
 public:
  // Removes what writes of a killed program left in the folder.
  explicit NumberedFiles(std::filesystem::path folder);
  ~NumberedFiles();
  NumberedFiles(const NumberedFiles&) = delete;
  NumberedFiles& operator=(const NumberedFiles&) = delete;

  // Opens regular files only. A missing file is created (empty) at once in output, append
  // and binary mode; the content of an existing file changes only when it is closed. A
  // binary file that can be read but not written is opened for reading: a write to it is
  // then 70.
  int open(std::string_view name, FileMode mode, int fileNumber);
  // Writes what was written into the file (see writeBack: a killed program leaves the old
  // bytes or the new ones); a failed write leaves the old file as it was and gives its
  // error. A number that is not open is ignored.
  int close(int fileNumber);
  int closeAll();  // the first error of any file; every file is closed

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
  // The first text item of the named file, read without a file number; false, and `item`
  // as it was, when the file cannot be opened for input.
  bool peekTextItem(std::string_view name, std::string& item) const;
  // Whether the named file is a regular file that holds at least one byte; never an error.
  bool holdsBytes(std::string_view name) const;
  // Bytes in the file (any mode); 52 when the number is not open.
  int length(int fileNumber, std::int64_t& bytes) const;
  bool isOpen(int fileNumber) const { return open_.count(fileNumber) != 0; }

  // For tests: called while a file is being written back, with its path; an errno value
  // other than 0 makes that write fail there (ENOSPC as a full disk, EACCES...).
  WriteFault writeFault;

  // Written files are first written under this prefix; names with it are never matched.
  static constexpr std::string_view kTemporaryPrefix = xuhopsi::kTemporaryPrefix;

 private:
  struct OpenFile;
  // 0 and the path of the file `name` stands for, or 64 / 76.
  int resolve(std::string_view name, std::filesystem::path& path) const;
  // Opens the file `name` stands for in `mode` into `opened`, under no number.
  int openUnnumbered(std::string_view name, FileMode mode, std::unique_ptr<OpenFile>& opened) const;
  // The open file of that number in that mode, or 52 / 54 in `error`.
  OpenFile* find(int fileNumber, FileMode mode, int& error);
  std::filesystem::path folder_;
  std::map<int, std::unique_ptr<OpenFile>> open_;
};

}  // namespace xuhopsi
