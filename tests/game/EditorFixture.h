#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "HeadlessRun.h"

namespace xuhopsi {

// The editor with the command line "EDIT" and the level grid as program start leaves it,
// driven section by section.
class EditorFixture : public HeadlessRun {
 protected:
  EditorFixture() : g(launch("EDIT")), p(platform()) {
    g.v.EDITARRAY = blankLevel();
    backend.stopAt(600);  // a test that waits for a key it never gets fails instead of hanging
  }

  static std::vector<std::string> blankLevel() {
    std::vector<std::string> grid(26);
    for (int r = 2; r <= 23; ++r) grid[r] = "\xb2" + std::string(78, ' ') + "\xb2";
    grid[1] = std::string(80, '\xb2');
    grid[24] = std::string(80, '\xb2');
    grid[12][79] = '\xb3';
    return grid;
  }

  // Presses the keys now, one after the other, so that the next look finds them.
  void press(const std::vector<KeyCode>& codes) { backend.typeAt(backend.nowSeconds(), 0, codes); }
  // Types the characters a little apart, so that a long entry never overfills the buffer.
  void type(std::string_view chars) { backend.typeTextAt(backend.nowSeconds(), 0.02, chars); }

  static bool leavesTheEditView(Section s) {
    return s == Section::EndPrompt || s == Section::EditorHelpScreen;
  }

  // Runs sections from `section` until the key loop is due again, or the help screen
  // or the end prompt, and gives that section.
  Section runToKeyLoop(Section section) {
    do {
      section = runSection(g, section);
    } while (section != Section::EditorKeyLoop && !leavesTheEditView(section));
    return section;
  }

  // One cycle of the key loop for this key, then whatever follows up to the next cycle;
  // gives the section the cycle handed over to.
  Section key(const KeyCode& code) {
    press({code});
    const Section next = runSection(g, Section::EditorKeyLoop);
    if (next != Section::EditorKeyLoop && !leavesTheEditView(next)) runToKeyLoop(next);
    return next;
  }

  // The whole program from the help screen until the virtual clock reaches `until`.
  // True when it ended by itself.
  bool runProgram(double until) {
    backend.stopAt(until);
    try {
      runMainProgram(g, Section::EditorHelpScreen);
    } catch (const RunStopped&) {
      return false;
    } catch (const ProgramEnd&) {
      return true;
    }
  }

  std::string screenRow(int row) { return text(row); }
  static std::uint8_t attribute(int foreground, int background) {
    return static_cast<std::uint8_t>(foreground | (background << 4));
  }

  Game& g;
  Platform& p;
};

}  // namespace xuhopsi
