// The game's readers of outside bytes: program start with the progress file, game start
// with a colour file and the demo key file, and the level load with the level files, the
// level directory and, once the game runs, the end screen.
//
// Parts (see kPartMarker): 0 the control byte and the entry typed at the start-level
// prompt, 1 keys typed in the game, 2 HUPSNR.TRF, 3 the colour file, 4 XUHOPSI.TRF,
// 5 HUPS.VZS, 6 the level file of the level the game starts with, 7 hups201.lev,
// 8 HUPSENDE.LEV, 9 the level file after it. A part that is missing is a missing file.
// Control byte: bits 0-1 monochrome, colour, demo, monochrome; bit 2 the command line CL.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "platform/NumberText.h"
#include "platform/TextOps.h"

namespace {

// Longer key sequences only make a run slower.
constexpr std::size_t kMaxEntryKeys = 40;
constexpr std::size_t kMaxGameKeys = 600;

std::string levelFileName(float level) {
  return "hups" + xuhopsi::withoutLeadingBlanks(xuhopsi::numberText(level)) + ".lev";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace xuhopsi;
  static const fuzz::Sandbox sandbox;
  const fuzz::UnprivilegedFileAccess unprivileged;
  const std::vector<std::string> parts = fuzz::splitParts(data, size);
  const auto part = [&](std::size_t i) { return i < parts.size() ? &parts[i] : nullptr; };
  const auto putPart = [&](std::size_t i, const std::string& name) {
    if (part(i) != nullptr) sandbox.put(name, *part(i));
  };
  const std::string& control = parts[0];
  const std::uint8_t bits = control.empty() ? 0 : static_cast<std::uint8_t>(control[0]);
  const int mode = bits & 3;
  const bool startLevelPrompt = (bits & 4) != 0;

  sandbox.clear();
  putPart(2, "HUPSNR.TRF");
  putPart(3, mode == 1 ? "COLOR.TRF" : "MONO.TRF");
  putPart(4, "XUHOPSI.TRF");
  putPart(5, "HUPS.VZS");
  putPart(7, "hups201.lev");
  putPart(8, "HUPSENDE.LEV");

  fuzz::ProgramRun run(sandbox, startLevelPrompt ? "cl" : "", 0.05);
  // The title screen throws away the key that completes its ticker, then takes the mode.
  run.backend.feed(charKey(' '));
  run.backend.feed(mode == 2 ? functionKey(1) : charKey(mode == 1 ? 'c' : 'M'));
  // The start-level entry (when there is a prompt) and then the keys of the game, a
  // byte 0 taking the next byte as a scan code.
  if (startLevelPrompt) {
    const std::string entry = control.substr(1, kMaxEntryKeys);
    for (const char c : entry) run.backend.feed(KeyCode(1, c));
    run.backend.feed(charKey(kEnter));
  }
  if (part(1) != nullptr) fuzz::feedKeys(run.backend, part(1)->substr(0, kMaxGameKeys));

  int titleScreens = 0;
  bool levelFilesWritten = false;
  run.run(Section::ProgramStart, 200, [&](Section s) -> std::optional<Section> {
    GameState& v = run.v();
    switch (s) {
      case Section::TitleScreen:
        // One game per run.
        return ++titleScreens > 1 ? std::nullopt : std::optional(s);
      case Section::LevelLoad:
        // The level files follow the level the game starts with.
        if (!levelFilesWritten) {
          levelFilesWritten = true;
          if (v.LEVEL != 201) putPart(6, levelFileName(v.LEVEL));
          if (v.LEVEL + 1 != 201) putPart(9, levelFileName(v.LEVEL + 1));
        }
        return s;
      default:
        return s;
    }
  });
  // A level's screen text is 1920 cells whatever its file held.
  if (!run.v().LOCO.empty() && run.v().LOCO.size() != 1920)
    fuzz::finding("a screen text that is not 1920 cells long");
  sandbox.check();
  return 0;
}
