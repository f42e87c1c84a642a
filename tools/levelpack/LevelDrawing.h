#pragma once

#include <string>
#include <string_view>

#include "Problem.h"

namespace xuhopsi::levelpack {

constexpr int kRows = 24;
constexpr int kColumns = 80;
constexpr int kScreenBytes = kRows * kColumns;

// A level drawing: 24 lines of 80 glyphs in UTF-8, each glyph one code page 437 byte.
// Gives the 1920-byte screen text; a line of the wrong length or a glyph outside the code
// page is reported (the result is then incomplete).
std::string screenFromDrawing(std::string_view drawing, const std::string& file,
                              Problems& problems);

// The drawing of a screen text, for messages and for editing shipped levels.
std::string drawingFromScreen(std::string_view screen);

}  // namespace xuhopsi::levelpack
