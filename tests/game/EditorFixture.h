#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/MainProgram.h"
#include "platform/ProgramEnd.h"
#include "platform/headless/HeadlessBackend.h"

namespace xuhopsi {

// The headless backend with a look at the program between its steps: `onLook` runs
// whenever the program looks into the key buffer (waits and prompts included).
class WatchedBackend : public HeadlessBackend {
 public:
  std::function<void()> onLook;
  void deliverKeys(KeyBuffer& keys) override {
    if (onLook) onLook();
    HeadlessBackend::deliverKeys(keys);
  }
};

// The editor on the headless backend in a working folder of its own, with the level
// grid as program start leaves it.
class EditorFixture : public ::testing::Test {
 protected:
  EditorFixture() : folder_(makeFolder()), platform_(backend, {folder_, "EDIT"}), g{platform_, {}} {
    g.v.EDITARRAY = blankLevel();
  }
  ~EditorFixture() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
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
  void type(std::string_view chars) { backend.typeTextAt(backend.nowSeconds(), 0, chars); }

  // Runs sections from `section` until the editor key loop is due again (or another
  // section that the test names), and gives the section that took over.
  Section runUntil(Section section, Section stop = Section::EditorKeyLoop) {
    do {
      section = runSection(g, section);
    } while (section != stop && section != Section::EndPrompt &&
             section != Section::EditorHelpScreen);
    return section;
  }

  // The edit view drawn, ready for keys.
  void openEditView() { ASSERT_EQ(runUntil(Section::EditView), Section::EditorKeyLoop); }

  // One cycle of the key loop for this key, then whatever follows up to the next cycle.
  Section key(const KeyCode& code) {
    press({code});
    const Section next = runSection(g, Section::EditorKeyLoop);
    if (next != Section::EditorKeyLoop && next != Section::EndPrompt &&
        next != Section::EditorHelpScreen) {
      runUntil(next);
    }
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

  Cell cell(int row, int column) { return platform_.screen().cell(row, column); }
  std::string screenRow(int row) {
    std::string codes;
    for (int c = 1; c <= 80; ++c) codes += static_cast<char>(cell(row, c).code);
    return codes;
  }
  static std::uint8_t attribute(int foreground, int background) {
    return static_cast<std::uint8_t>(foreground | (background << 4));
  }

  std::filesystem::path path(const std::string& name) const { return folder_ / name; }
  void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  std::string readFile(const std::string& name) {
    std::ifstream in(path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  WatchedBackend backend;

 private:
  static std::filesystem::path makeFolder() {
    std::random_device random;
    auto folder = std::filesystem::temp_directory_path() /
                  ("xuhopsi-editor-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(folder);
    return folder;
  }
  std::filesystem::path folder_;
  Platform platform_;

 protected:
  Game g;
  Platform& p = platform_;
};

}  // namespace xuhopsi
