/*
 * Checks that a failed level read, or a directory position out of range, is reported with the line
 * of the calling code rather than one inside the reader.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HeadlessRun.h"
#include "game/LevelFormats.h"

namespace xuhopsi {
namespace {

class LevelFormats : public HeadlessRun {
 protected:
  // The search starts at index 6, past the blank after "Line:", so "Line: 91 ..." is cut to "Line:
  // 91".
  std::string boxLine(std::size_t box) const {
    const std::string& text = backend.errorBoxes.at(box).text;
    return text.substr(0, text.find(' ', 6));
  }
  static std::string line(int number) { return "Line: " + std::to_string(number); }
};

TEST_F(LevelFormats, ErrorsNameTheCallersLine) {
  launch();
  std::filesystem::create_directories(path("folder.lev"));
  // The line constant and the call after it must share one source line, because __LINE__ is
  // compared with the number in the box.
  std::string screenText;
  // clang-format off
  const int readLine = __LINE__; readScreenText(platform(), "folder.lev", screenText);
  // clang-format on
  EXPECT_EQ(screenText, std::string(1920, ' ')) << "no file to read: the blanks stay";
  ASSERT_EQ(errorNumbers().size(), 2u) << "the open, then the read on a number not open";
  EXPECT_EQ(errorNumbers().back(), 52);
  EXPECT_EQ(boxLine(0), line(readLine));
  EXPECT_EQ(boxLine(1), line(readLine));

  const std::string directory = "\x05\x06";
  EXPECT_EQ(directoryCount(platform(), directory, 2), 6);
  EXPECT_EQ(directoryCount(platform(), directory, 1.4f), 5) << "the position is made whole";
  for (const float position : {0.f, -1.f, 3.f}) {
    // Without this, box 0 would still be one from the reads above or from the previous position.
    backend.errorBoxes.clear();
    // clang-format off
    const int countLine = __LINE__; const float count = directoryCount(platform(), directory, position);
    // clang-format on
    EXPECT_EQ(count, 0) << position;
    EXPECT_EQ(errorNumbers(), std::vector<int>{5}) << position;
    EXPECT_EQ(boxLine(0), line(countLine)) << position;
  }
}

}  // namespace
}  // namespace xuhopsi
