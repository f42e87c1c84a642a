// What the window thread spends to build one frame's picture: the snapshot of the text
// screen and the cell texels for the drawing shader. `--count N` runs buildFramePicture N
// times and nothing else, for callgrind:
//   valgrind --tool=callgrind --toggle-collect='*buildFramePicture*' frame_picture_bench --count
//   1000
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "platform/TextScreen.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/window/GlScreenRenderer.h"

namespace xuhopsi {

// A screen full of text in many colours.
void fillScreen(TextScreen& screen) {
  for (int row = 1; row <= 25; ++row) {
    screen.setCursor(row, 1);
    screen.setColours(row % 16, row % 8);
    std::string line;
    for (int column = 0; column < 80; ++column)
      line += static_cast<char>(33 + (row * 7 + column) % 90);
    screen.print(row == 25 ? line.substr(0, 79) : line, false, false, [] {});
  }
}

[[gnu::noinline]] bool buildFramePicture(const TextScreen& screen, CellTexels& texels) {
  const ScreenPicture picture = screen.picture();
  return cellTexelsOf(picture, texels);
}

namespace {

void BM_FramePicture(benchmark::State& state) {
  TextScreen screen;
  fillScreen(screen);
  CellTexels texels{};
  for (auto _ : state) benchmark::DoNotOptimize(buildFramePicture(screen, texels));
}
BENCHMARK(BM_FramePicture);

// The software rendering that screenshots are compared with (not used by the window).
void BM_SoftwareRendering(benchmark::State& state) {
  TextScreen screen;
  fillScreen(screen);
  const ScreenPicture picture = screen.picture();
  for (auto _ : state) benchmark::DoNotOptimize(renderScreen(picture));
}
BENCHMARK(BM_SoftwareRendering);

}  // namespace
}  // namespace xuhopsi

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--count") == 0) {
    xuhopsi::TextScreen screen;
    xuhopsi::fillScreen(screen);
    xuhopsi::CellTexels texels{};
    const long count = std::stol(argv[2]);
    bool anyBlink = false;
    for (long i = 0; i < count; ++i) anyBlink |= xuhopsi::buildFramePicture(screen, texels);
    return anyBlink ? 1 : 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
