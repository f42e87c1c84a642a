#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "HeadlessRun.h"

namespace xuhopsi::startdata {

// The blank level as a 1920-byte screen text.
inline std::string blankLevel() {
  std::string s;
  for (int r = 1; r <= 24; ++r) {
    std::string row(80, static_cast<char>(178));
    if (r != 1 && r != 24) row.replace(1, 78, 78, ' ');
    if (r == 12) row[79] = static_cast<char>(179);
    s += row;
  }
  return s;
}

// A level that shows which level it is: its number as letters on row 2.
inline std::string markedLevel(const std::string& mark) {
  std::string s = blankLevel();
  s.replace(80 + 1, mark.size(), mark);
  return s;
}

// A colour file: one number per line.
inline std::string colourFile(const std::vector<int>& colours) {
  std::string s;
  for (int c : colours) s += std::to_string(c) + "\r\n";
  return s;
}

inline std::vector<int> monoColours() {
  std::vector<int> c(24, 7);
  c[23] = 15;
  return c;
}
inline std::vector<int> colourColours() {
  std::vector<int> c;
  for (int r = 1; r <= 24; ++r) c.push_back(1 + r % 15);
  return c;
}

// Heart and diamond counts of a level in the standard directory.
inline std::pair<int, int> standardCounts(int level) { return {level % 7 + 1, level % 5 + 60}; }

// A directory line for levels 1 to 201 with standardCounts.
inline std::string directoryLine() {
  std::string s;
  for (int n = 1; n <= 201; ++n) {
    const auto [hearts, diamonds] = standardCounts(n);
    s += static_cast<char>(hearts);
    s += static_cast<char>(diamonds);
  }
  return s + "\r\n";
}

// A progress text that decodes to no digit: shorter than one digit group.
inline const char* kProgressWithoutDigits = "Qq!Qq\r\n";

// Everything a game needs: progress file, both colour files, the directory, the demo
// keys and levels 1 and 2 plus the closing level.
inline void writeStandardFiles(const HeadlessRun& run) {
  run.write("HUPSNR.TRF", kProgressWithoutDigits);
  run.write("MONO.TRF", colourFile(monoColours()));
  run.write("COLOR.TRF", colourFile(colourColours()));
  run.write("HUPS.VZS", directoryLine());
  run.write("XUHOPSI.TRF", "66664$\r\n");
  run.write("hups1.lev", markedLevel("ONE"));
  run.write("hups2.lev", markedLevel("TWO"));
  run.write("hups201.lev", markedLevel("END"));
}

}  // namespace xuhopsi::startdata
