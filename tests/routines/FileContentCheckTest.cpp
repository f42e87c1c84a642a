/*
 * Puts a name into different states on disk, calls EXIST on it and checks the result, the error
 * boxes and what the name holds afterwards. File number 1 must be closed after each call, also
 * when it was open before. The tests use the fixture's own working folder.
 */
#include <optional>
#include <string>

#include "RoutineTest.h"
#include "routines/FileContentCheck.h"

namespace xuhopsi {
namespace {

using FileContentCheck = RoutineTest;

TEST_F(FileContentCheck, ExistOutcomes) {
  struct Case {
    const char* what;
    std::optional<std::string> before;
    float result;
    bool kept;
  };
  // An empty file gives 0 and is gone afterwards, while a single byte is enough for 1. Byte 26,
  // the end mark of DOS text files, counts as content too.
  const Case cases[] = {
      {"missing", std::nullopt, 0, false},
      {"empty", std::string(), 0, false},
      {"one blank", std::string(" "), 1, true},
      {"a whole level", std::string(1920, '\xB2'), 1, true},
      {"first byte 26", std::string("\x1A") + std::string(1919, '\xB2'), 1, true},
      {"only byte 26", std::string("\x1A"), 1, true},
  };
  for (const Case& c : cases) {
    if (c.before) writeFile("hups7.lev", *c.before);
    EXPECT_EQ(EXIST(p_, "hups7.lev"), c.result) << c.what;
    EXPECT_EQ(fileBytes("hups7.lev"), c.kept ? c.before : std::nullopt) << c.what;
    EXPECT_FALSE(p_.fileIsOpen(1)) << c.what;
    EXPECT_TRUE(backend_.errorBoxes.empty()) << c.what;
    // Each case must start without the file; removing a missing one is no error. The boxes are not
    // reset, so one shown early fails the later cases too.
    std::filesystem::remove(pathOf("hups7.lev"));
  }
}

TEST_F(FileContentCheck, ExistWithFileNumberOneOpenClosesItAndStillTests) {
  writeFile("other.txt", "x");
  writeFile("hups1.lev", "level");
  p_.openFile("other.txt", FileMode::Input, 1);
  EXPECT_EQ(EXIST(p_, "hups1.lev"), 1);
  EXPECT_EQ(errorNumbers(), std::vector<int>{55});
  EXPECT_FALSE(p_.fileIsOpen(1));
  EXPECT_EQ(fileBytes("hups1.lev"), "level");
}

// A folder of that name can be opened neither way: the failed end-of-file test counts as
// true and the delete is tried, with no box beyond those of the four file operations.
TEST_F(FileContentCheck, ExistWhenTheInputOpenFailsTriesTheDelete) {
  std::filesystem::create_directory(pathOf("hups5.lev"));
  EXPECT_EQ(EXIST(p_, "hups5.lev"), 0);
  const std::vector<int> numbers = errorNumbers();
  // Stops the test here, since the next check indexes the third number.
  ASSERT_EQ(numbers.size(), 4u);
  EXPECT_EQ(numbers[2], 52);
  EXPECT_FALSE(p_.fileIsOpen(1));
  EXPECT_TRUE(std::filesystem::is_directory(pathOf("hups5.lev")));
}

}  // namespace
}  // namespace xuhopsi
