// Renders a cell file the way the window shows it, or compares a screenshot with it.
//   xuhopsi_screen_render render CELLS OUT.ppm
//   xuhopsi_screen_render compare CELLS SHOT.ppm [X Y]   (the screen's corner in the shot)
// With --blink-off first, blinking cells are drawn in their off phase (background only).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/render/SoftwareRenderer.h"

namespace {

int usage() {
  std::fputs(
      "usage: xuhopsi_screen_render [--blink-off] render CELLS OUT.ppm\n"
      "       xuhopsi_screen_render [--blink-off] compare CELLS SHOT.ppm [X Y]\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace xuhopsi;
  BlinkPhase phase;
  if (argc > 1 && std::string(argv[1]) == "--blink-off") {
    phase.textVisible = false;
    --argc;
    ++argv;
  }
  if (argc < 4) return usage();
  const std::string command = argv[1];
  const auto picture = readCellFile(argv[2]);
  if (!picture) {
    std::fprintf(stderr, "%s is not a cell file of 4000 bytes\n", argv[2]);
    return 2;
  }
  const RgbImage expected = renderScreen(*picture, phase);
  if (command == "render" && argc == 4) return writePpm(expected, argv[3]) ? 0 : 2;
  if (command != "compare" || (argc != 4 && argc != 6)) return usage();
  const auto shot = readPpm(argv[3]);
  if (!shot) {
    std::fprintf(stderr, "%s is not a binary PPM\n", argv[3]);
    return 2;
  }
  const int left = argc == 6 ? std::atoi(argv[4]) : 0;
  const int top = argc == 6 ? std::atoi(argv[5]) : 0;
  if (left < 0 || top < 0 || shot->width < left + kScreenWidth ||
      shot->height < top + kScreenHeight) {
    std::fprintf(stderr, "the screenshot (%dx%d) does not hold the screen at %d,%d\n", shot->width,
                 shot->height, left, top);
    return 1;
  }
  long differing = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const Rgb want = expected.at(x, y);
      const Rgb got = shot->at(left + x, top + y);
      if (got == want) continue;
      if (differing++ < 5)
        std::fprintf(stderr,
                     "pixel %d,%d (row %d, column %d): got %02x%02x%02x, want %02x%02x%02x\n", x, y,
                     y / 16 + 1, x / 8 + 1, got.r, got.g, got.b, want.r, want.g, want.b);
    }
  }
  if (differing) {
    std::fprintf(stderr, "%ld pixels differ\n", differing);
    return 1;
  }
  std::puts("identical");
  return 0;
}
