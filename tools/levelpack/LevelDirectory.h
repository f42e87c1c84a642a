#pragma once

#include <map>
#include <string>

#include "LevelChecks.h"
#include "Problem.h"

namespace xuhopsi::levelpack {

constexpr int kClosingLevel = 201;

// The directory line for the given levels (1 to 201): two count bytes per level up to
// the closing level, 0 for the levels between, then CR LF.
std::string directoryLine(const std::map<int, PieceCounts>& levels);

// Faults of a directory file (the line with its CR LF) that would make a count read
// differently from the byte that stands there: 10, 13, 26 and 44 anywhere, a blank or tab
// first or last, a double quote first; and the shipped levels' counts differing from the
// pieces they hold.
Problems checkDirectory(const std::string& file, const std::string& bytes,
                        const std::map<int, PieceCounts>& levels);

}  // namespace xuhopsi::levelpack
