#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/MainProgram.h"
#include "platform/Platform.h"
#include "platform/ProgramEnd.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/HeadlessGame.h"
#include "support/WorkingFolder.h"

namespace xuhopsi {

// A test fixture that runs the main program on the headless backend in a working folder
// of its own. Write the data files, then call launch() with the command line.
class HeadlessRun : public ::testing::Test {
  WorkingFolder workingFolder_{"game"};
  const std::filesystem::path folder_ = workingFolder_.path();
  HeadlessGame<> headless_;

 public:
  // `machineMemoryBytes` stands in for the machine's memory when it is not 0.
  Game& launch(const std::string& commandLine = "", double machineMemoryBytes = 0) {
    return headless_.start({folder_, commandLine, "xuhopsi", machineMemoryBytes});
  }
  Game& game() { return headless_.game(); }
  GameState& v() { return game().v; }
  Platform& platform() { return headless_.platform(); }

  // Runs sections from `from` until one names `target` as the next; that section does
  // not run. Gives up after `maxSections`.
  void runUntil(Section from, Section target, int maxSections = 20) {
    Section s = from;
    for (int i = 0; i < maxSections; ++i) {
      s = runSection(game(), s);
      if (s == target) return;
    }
    FAIL() << "section " << static_cast<int>(target) << " never reached";
  }

  // --- files of the working folder ---
  std::filesystem::path path(const std::string& name) const { return folder_ / name; }
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path(name), std::ios::binary);
    out << bytes;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }

  // --- the screen ---
  Cell cell(int row, int column) { return platform().screen().cell(row, column); }
  // Columns `first` to `last` of a row as cell codes.
  std::string text(int row, int first = 1, int last = 80) {
    std::string s;
    for (int c = first; c <= last; ++c) s += static_cast<char>(cell(row, c).code);
    return s;
  }
  static int foregroundOf(const Cell& c) { return c.attribute & 0x0F; }

  // --- error boxes ---
  // The error numbers of the boxes shown so far; a critical box counts as -1.
  std::vector<int> errorNumbers() const {
    std::vector<int> numbers;
    for (const auto& box : backend.errorBoxes) {
      if (box.critical) {
        numbers.push_back(-1);
        continue;
      }
      const auto hash = box.title.find('#');
      numbers.push_back(hash == std::string::npos ? 0 : std::stoi(box.title.substr(hash + 1)));
    }
    return numbers;
  }

  HeadlessBackend& backend = headless_.backend;
};

}  // namespace xuhopsi
