// The opens of the level load and the editor's save against files far larger than any
// level, and against an endless device: their time and the memory they take must not
// follow the file's size. The counter "maxRssGrowthKiB" is how far the process's peak
// resident memory rose over the benchmark's iterations.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/Platform.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/HeadlessPlatform.h"
#include "routines/FileContentCheck.h"
#include "tests/support/WorkingFolder.h"

namespace xuhopsi {
namespace {

namespace fs = std::filesystem;

long maxRssKiB() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A working folder whose level 1 is a file of `size` bytes, sparse past its first level.
class HugeLevel {
 public:
  explicit HugeLevel(std::uintmax_t size) {
    std::ofstream(folder() / "hups1.lev", std::ios::binary) << std::string(1920, '\xb2');
    fs::resize_file(folder() / "hups1.lev", size);
    fs::create_symlink("/dev/zero", folder() / "hups2.lev");
  }
  const fs::path& folder() const { return folder_.path(); }

 private:
  WorkingFolder folder_{"bench"};
};

void run(benchmark::State& state, const std::function<void(Platform&)>& open) {
  const HugeLevel level(std::uintmax_t{1} << static_cast<int>(state.range(0)));
  HeadlessPlatform headless({level.folder(), "", "xuhopsi"});
  HeadlessBackend& backend = headless.backend;
  Platform& p = headless.platform();
  const long before = maxRssKiB();
  std::size_t boxes = 0;
  for (auto _ : state) {
    open(p);
    boxes = backend.errorBoxes.size();
    backend.errorBoxes.clear();  // the record of them is the test backend's, not the open's
  }
  state.counters["maxRssGrowthKiB"] = static_cast<double>(maxRssKiB() - before);
  state.SetLabel(std::to_string(boxes) + " error boxes each");
}

// The level load's file test and read of a screen text.
void levelLoadOfAHugeFile(benchmark::State& state) {
  run(state, [](Platform& p) {
    benchmark::DoNotOptimize(EXIST(p, "hups1.lev"));
    std::string screen(1920, ' ');
    p.openFile("hups1.lev", FileMode::Binary, 1);
    p.readBytes(1, 1, screen);
    p.closeFile(1);
    benchmark::DoNotOptimize(screen);
  });
}
BENCHMARK(levelLoadOfAHugeFile)->DenseRange(20, 40, 10)->Unit(benchmark::kMicrosecond);

// The editor's save of a level into it.
void saveIntoAHugeFile(benchmark::State& state) {
  const std::string grid(1920, '\xb2');
  run(state, [&](Platform& p) {
    p.openFile("hups1.lev", FileMode::Binary, 1);
    p.writeBytes(1, 1, grid);
    p.closeFile(1);
  });
}
BENCHMARK(saveIntoAHugeFile)->DenseRange(20, 40, 10)->Unit(benchmark::kMicrosecond);

// A text item read from it, as the level directory is.
void textItemOfAHugeFile(benchmark::State& state) {
  run(state, [](Platform& p) {
    std::string item;
    p.openFile("hups1.lev", FileMode::Input, 1);
    p.readTextItem(1, item);
    p.closeFile(1);
    benchmark::DoNotOptimize(item);
  });
}
BENCHMARK(textItemOfAHugeFile)->DenseRange(20, 40, 10)->Unit(benchmark::kMicrosecond);

// Every open of a link to an endless device is refused at once.
void opensOfAnEndlessDevice(benchmark::State& state) {
  run(state, [](Platform& p) {
    for (FileMode mode : {FileMode::Input, FileMode::Binary, FileMode::Append, FileMode::Output}) {
      p.openFile("hups2.lev", mode, 1);
      p.closeFile(1);
    }
  });
}
BENCHMARK(opensOfAnEndlessDevice)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace xuhopsi
