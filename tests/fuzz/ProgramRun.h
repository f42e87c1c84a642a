#pragma once

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "FeedingBackend.h"
#include "FuzzSandbox.h"
#include "game/Game.h"
#include "game/MainProgram.h"
#include "platform/Platform.h"
#include "platform/ProgramEnd.h"
#include "platform/RuntimeError.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/support/HeadlessGame.h"

namespace xuhopsi::fuzz {

// The main program on the headless backend in the sandbox's working folder, answering Yes
// to every error box, with keys fed one at a time. Sections run one by one; `before` sees
// the section that is next and gives the one to run in its place, or none to end the run.
class ProgramRun {
  HeadlessGame<FeedingBackend> headless_;

 public:
  // The memory a progress file's table is judged by, so that no input takes more than
  // the fuzzing engine allows.
  static constexpr double kMachineMemoryBytes = 64 << 20;

  // The program has `grace` seconds of virtual time after the last fed key.
  ProgramRun(const Sandbox& sandbox, const std::string& commandLine, double grace)
      : headless_({sandbox.work(), commandLine, "xuhopsi", kMachineMemoryBytes}, grace) {}

  Game& game() { return headless_.game(); }
  GameState& v() { return game().v; }
  Platform& platform() { return headless_.platform(); }

  // Runs from `start` until `before` ends it, the end prompt is next, the program ends,
  // the virtual clock passes its stop time (the waits throw RunStopped) or `maxSections`
  // have run.
  void run(Section start, int maxSections,
           const std::function<std::optional<Section>(Section)>& before) {
    std::optional<Section> s = start;
    try {
      for (int i = 0; i < maxSections && *s != Section::EndPrompt && (s = before(*s)); ++i)
        s = runSection(game(), *s);
    } catch (const RunStopped&) {
    } catch (const ProgramEnd&) {
    }
    platform().closeAllFiles();
    checkErrorBoxes();
  }

  // Every box reports one of the run-time errors there are, with its message.
  void checkErrorBoxes() const {
    const std::string prefix = "Unhandled Error #";
    for (const HeadlessBackend::ErrorBox& box : backend.errorBoxes) {
      if (box.critical) continue;
      if (box.title.rfind(prefix, 0) != 0) finding("an error box titled " + box.title);
      const int number = std::atoi(box.title.c_str() + prefix.size());
      if (errorMessage(number).empty() || box.text.find(errorMessage(number)) == std::string::npos)
        finding("an error box without its message: " + box.title);
    }
  }

  FeedingBackend& backend = headless_.backend;
};

}  // namespace xuhopsi::fuzz
