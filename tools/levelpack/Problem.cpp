/*
 * Formats a fault as one line, leaving out a zero row or column: "a.txt: row 3: holds 79 glyphs,
 * not 80".
 */
#include "Problem.h"

namespace xuhopsi::levelpack {

std::string Problem::text() const {
  std::string out = file + ": ";
  if (row > 0) out += "row " + std::to_string(row);
  if (row > 0 && column > 0) out += ", ";
  if (column > 0) out += "column " + std::to_string(column);
  if (row > 0 || column > 0) out += ": ";
  return out + message;
}

}  // namespace xuhopsi::levelpack
