// Runs the program headless in a data folder until its title screen stands complete and
// writes that screen as a cell file: the picture the window must show.
//   acceptance_title_cells FOLDER OUT.cells
#include <cstdio>

#include "game/MainProgram.h"
#include "platform/headless/HeadlessMain.h"
#include "platform/render/SoftwareRenderer.h"

int main(int argc, char** argv) {
  using namespace xuhopsi;
  if (argc != 3) {
    std::fputs("usage: acceptance_title_cells FOLDER OUT.cells\n", stderr);
    return 2;
  }
  // Long after the ticker, with the title key loop polling on.
  const HeadlessResult result =
      runHeadless({argv[1], ""}, mainProgram, {.presses = {}, .stopAt = 60});
  if (!result.stopped) {
    std::fputs("the program ended before the title key loop\n", stderr);
    return 1;
  }
  return writeCellFile(result.screen, argv[2]) ? 0 : 1;
}
