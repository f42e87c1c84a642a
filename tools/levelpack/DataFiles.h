#pragma once

#include <string>
#include <string_view>

#include "Problem.h"

namespace xuhopsi::levelpack {

// A colour file from its source: 24 colours 1 to 15 (whitespace between them, '#' starts
// a comment), one per line ending in CR LF.
std::string colourFile(std::string_view source, const std::string& file, Problems& problems);

// The demo key file from its source: the lines joined, whitespace and '#' comments left
// out. The string must end with its only "$" and come back whole as one text item.
std::string demoKeyFile(std::string_view source, const std::string& file, Problems& problems);

// Faults that would cut or change the demo key string when it is read as one text item.
Problems checkDemoString(std::string_view keys, const std::string& file);

// The progress file for the highest level: its digits in the digit code, then CR LF.
std::string progressFile(int highestLevel);

}  // namespace xuhopsi::levelpack
