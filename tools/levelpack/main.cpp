// Turns the shipped game data's sources into the program's files, refusing any fault.
//   levelpack <data source folder> <output folder>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <regex>
#include <string>

#include "DataFiles.h"
#include "LevelChecks.h"
#include "LevelDirectory.h"
#include "LevelDrawing.h"
#include "Problem.h"

namespace fs = std::filesystem;
using namespace xuhopsi::levelpack;

namespace {

// Binary mode keeps CR LF as it stands, which the comparison with existing output relies on. A
// file that cannot be opened reads as empty, and the checks on its content then report it.
std::string readWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A finished file held in memory, so that nothing reaches the disk before all the checks are
// through.
struct Output {
  std::string name;
  std::string bytes;
};

void append(Problems& to, Problems from) {
  for (Problem& p : from) to.push_back(std::move(p));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: levelpack <data source folder> <output folder>\n";
    return 2;
  }
  const fs::path source = argv[1];
  const fs::path target = argv[2];
  Problems problems;
  std::vector<Output> outputs;
  std::map<int, PieceCounts> levels;
  bool endScreen = false;

  // No leading zero is allowed, so hups07.txt is refused and cannot stand for the same level as
  // hups7.txt.
  const std::regex levelName(R"(hups([1-9][0-9]*)\.txt)");
  for (const fs::directory_entry& entry : fs::directory_iterator(source / "levels")) {
    const std::string name = entry.path().filename().string();
    const std::string shown = (fs::path("levels") / name).string();
    std::smatch match;
    ScreenKind kind = ScreenKind::Level;
    std::string outName;
    int level = 0;
    if (std::regex_match(name, match, levelName)) {
      level = std::stoi(match[1]);
      // Levels run to 200, and 201 is let through as the closing level.
      if (level > 200 && level != kClosingLevel) {
        problems.push_back({shown, 0, 0, "no level number the game loads"});
        continue;
      }
      outName = "hups" + std::to_string(level) + ".lev";
    } else if (name == "HUPSENDE.txt") {
      kind = ScreenKind::EndScreen;
      outName = "HUPSENDE.LEV";
      endScreen = true;
    } else {
      problems.push_back({shown, 0, 0, "neither a level nor the end screen"});
      continue;
    }
    // The text has 1920 bytes even after faults in the drawing, so the screen checks still run and
    // one start of the tool shows both kinds of fault.
    std::string screen = screenFromDrawing(readWhole(entry.path()), shown, problems);
    append(problems, checkScreen(screen, kind, shown));
    // Must come before the next line, which moves the text away.
    if (kind == ScreenKind::Level) levels[level] = countPieces(screen);
    outputs.push_back({outName, std::move(screen)});
  }

  // Counts the levels that follow on from 1 without a gap. With 1, 2, 3, 5 and 201 the highest is
  // 3, and 5 is reported; 201 may stand beyond the gap.
  int highest = 0;
  while (levels.contains(highest + 1)) ++highest;
  if (highest == 0) problems.push_back({"levels", 0, 0, "level 1 is missing"});
  for (const auto& [level, counts] : levels) {
    if (level > highest && level != kClosingLevel) {
      problems.push_back({"levels", 0, 0,
                          "level " + std::to_string(level) + " lies beyond the gap after level " +
                              std::to_string(highest) + " and is never reached"});
    }
  }
  if (!levels.contains(kClosingLevel))
    problems.push_back({"levels", 0, 0, "the closing level 201 is missing"});
  if (!endScreen) problems.push_back({"levels", 0, 0, "the end screen HUPSENDE.txt is missing"});

  const std::string directory = directoryLine(levels);
  // The line was just built from these counts, but the check is still needed: it finds counts that
  // do not fit a byte or that would cut the line.
  append(problems, checkDirectory("HUPS.VZS", directory, levels));
  outputs.push_back({"HUPS.VZS", directory});
  outputs.push_back({"HUPSNR.TRF", progressFile(highest)});
  outputs.push_back({"MONO.TRF", colourFile(readWhole(source / "MONO.txt"), "MONO.txt", problems)});
  outputs.push_back(
      {"COLOR.TRF", colourFile(readWhole(source / "COLOR.txt"), "COLOR.txt", problems)});
  outputs.push_back(
      {"XUHOPSI.TRF", demoKeyFile(readWhole(source / "demo.txt"), "demo.txt", problems)});

  // The outputs may be incomplete when there are faults, so they are all dropped and the target
  // folder stays untouched. The exit code is 1 here and 2 for wrong arguments.
  if (!problems.empty()) {
    for (const Problem& p : problems) std::cerr << "levelpack: " << p.text() << '\n';
    return 1;
  }
  fs::create_directories(target);
  for (const Output& out : outputs) {
    const fs::path path = target / out.name;
    // A file that already holds the same bytes is not written again and so keeps its modification
    // time.
    if (fs::exists(path) && readWhole(path) == out.bytes) continue;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << out.bytes;
  }
  return 0;
}
