#pragma once

#include <string>
#include <vector>

namespace xuhopsi::levelpack {

// One fault found in a data file; row and column count from 1, 0 when the fault is not
// tied to a cell.
struct Problem {
  std::string file;
  int row = 0;
  int column = 0;
  std::string message;

  std::string text() const;
};

using Problems = std::vector<Problem>;

}  // namespace xuhopsi::levelpack
