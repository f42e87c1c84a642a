// The program's top level gives the exit code of each end, shows the out-of-memory box, and
// closes every file whatever ended the program.
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "PlatformFixture.h"
#include "platform/ProgramEnd.h"
#include "platform/TopLevel.h"

namespace xuhopsi {
namespace {

struct EndCase {
  const char* name;
  std::function<void(Platform&)> end;  // what ends the program once its file is written
  int exitCode;
  bool outOfMemoryBox;
  friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class TopLevel : public PlatformFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TopLevel, GivesTheExitCodeAndClosesEveryFile) {
  const EndCase& c = GetParam();
  const int exitCode = runAtTopLevel(platform_, [&](Platform& p) {
    p.openFile("OUT.TXT", FileMode::Output, 1);
    p.writeLine(1, "written");
    c.end(p);
  });
  EXPECT_EQ(exitCode, c.exitCode);
  EXPECT_FALSE(platform_.fileIsOpen(1));
  EXPECT_EQ(content("OUT.TXT"), "written\r\n");
  ASSERT_EQ(backend_.errorBoxes.size(), c.outOfMemoryBox ? 1u : 0u);
  if (c.outOfMemoryBox) {
    EXPECT_TRUE(backend_.errorBoxes[0].critical);
    EXPECT_EQ(backend_.errorBoxes[0].text, "Out of memory");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, TopLevel,
    ::testing::Values(
        EndCase{"Returns", [](Platform&) {}, 0, false},
        EndCase{"EndsWithItsCode", [](Platform&) { throw ProgramEnd{3}; }, 3, false},
        EndCase{"RunsOutOfMemory", [](Platform&) { throw std::bad_alloc(); }, 0, true},
        EndCase{"Fails", [](Platform&) { throw std::runtime_error("broken"); }, 1, false}),
    [](const auto& ended) { return std::string(ended.param.name); });

}  // namespace
}  // namespace xuhopsi
