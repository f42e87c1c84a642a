#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace xuhopsi {

// An input-mode file read as it goes, a buffer at a time, so that neither memory nor time
// depends on how long the file is. Byte 26 ends the file; so does a failed read.
class InputReader {
 public:
  explicit InputReader(int fd) : fd_(fd) {}

  // The next byte (0 to 255), or -1 at the end.
  int peek() {
    if (next_ == filled_ && !refill()) return -1;
    return static_cast<unsigned char>(buffer_[next_]);
  }
  void advance() { ++next_; }
  bool atEnd() { return peek() < 0; }

  // The items of the program's files are lines of a few hundred bytes; an item examines
  // at most this many bytes, so a file of one endless line cannot hold the program up.
  static constexpr std::size_t kLongestItem = 65536;

  // Read text item and read number item; false when nothing is left to read.
  bool readTextItem(std::string& item);
  bool readNumberItem(std::string& digits);

 private:
  static constexpr std::size_t kBufferSize = 65536;
  bool refill();

  int fd_;
  std::unique_ptr<char[]> buffer_;
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
  bool ended_ = false;
};

}  // namespace xuhopsi
