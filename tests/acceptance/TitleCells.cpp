// Runs the program headless in a data folder until its title screen stands complete and
// writes that screen as a cell file: the picture the window must show.
//   acceptance_title_cells FOLDER OUT.cells
#include <cstdio>

#include "game/Game.h"
#include "game/MainProgram.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/SoftwareRenderer.h"

int main(int argc, char** argv) {
  using namespace xuhopsi;
  if (argc != 3) {
    std::fputs("usage: acceptance_title_cells FOLDER OUT.cells\n", stderr);
    return 2;
  }
  HeadlessBackend backend;
  // Long after the ticker, with the title key loop polling on.
  backend.stopAt(60);
  Platform platform(backend, Platform::Settings{argv[1], ""});
  Game game{platform, {}};
  try {
    runMainProgram(game);
    std::fputs("the program ended before the title key loop\n", stderr);
    return 1;
  } catch (const RunStopped&) {
  }
  return writeCellFile(platform.screen().picture(), argv[2]) ? 0 : 1;
}
