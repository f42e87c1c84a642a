/*
 * Checks a 24 by 80 screen text cell by cell and collects the faults found instead of stopping at
 * the first one. Wrong size is the exception, since the cell positions depend on it. After the
 * walk over the cells come the rules for fixed places, then for a level the piece counts, which
 * use the same counting that callers can use for the level directory.
 */
#include "LevelChecks.h"

#include <cstdint>

#include "LevelDrawing.h"

namespace xuhopsi::levelpack {

namespace {

bool isControlCode(unsigned char c) {
  return c == 7 || (c >= 9 && c <= 13) || (c >= 28 && c <= 31);
}

bool isTakeable(unsigned char c) {
  return c == cell::kHeart || c == cell::kDiamond || c == cell::kExtraLife;
}

std::string codeText(unsigned char c) { return "byte " + std::to_string(c); }

}  // namespace

PieceCounts countPieces(std::string_view screen) {
  PieceCounts counts;
  for (char c : screen) {
    // Compared as unsigned, because a plain char may be signed and would then turn codes above 127
    // negative.
    if (static_cast<unsigned char>(c) == cell::kHeart) ++counts.hearts;
    if (static_cast<unsigned char>(c) == cell::kDiamond) ++counts.diamonds;
  }
  return counts;
}

Problems checkScreen(std::string_view screen, ScreenKind kind, const std::string& file) {
  Problems problems;
  if (screen.size() != kScreenBytes) {
    problems.push_back({file, 0, 0, "holds " + std::to_string(screen.size()) + " bytes, not 1920"});
    // Going on would let the cell lookup below read past the end of a short text.
    return problems;
  }
  // Rows and columns count from 1 as in the messages: row 12, column 80 is index 11 * 80 + 79 =
  // 959.
  auto at = [&](int row, int column) {
    return static_cast<unsigned char>(
        screen[static_cast<std::size_t>((row - 1) * kColumns + column - 1)]);
  };
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const unsigned char c = at(row, column);
      if (isControlCode(c)) {
        problems.push_back({file, row, column, codeText(c) + " acts as a control code when drawn"});
      } else if (c == 0 || c == 255) {
        problems.push_back({file, row, column, codeText(c) + " is a wall that shows blank"});
      }
      const bool exitCell = row == 12 && column == kColumns;
      const bool frame = row == 1 || row == kRows || column == 1 || column == kColumns;
      // The exit cell of a level is left out here and tested on its own after the loop; on the end
      // screen it is plain frame.
      if (!frame || (exitCell && kind == ScreenKind::Level)) continue;
      // The two corners of row 24 are no pits: a blank at column 5 passes, one at column 1 or 80
      // is reported.
      const bool pitAllowed = row == kRows && column > 1 && column < kColumns;
      if (c == cell::kBlank && !pitAllowed) {
        problems.push_back({file, row, column, "the frame is open"});
      } else if (isTakeable(c) || c == cell::kLadder) {
        problems.push_back({file, row, column, codeText(c) + " has no place in the frame"});
      }
    }
  }
  if (kind == ScreenKind::Level && at(12, kColumns) != cell::kExit) {
    problems.push_back({file, 12, kColumns, "the level exit must be byte 179"});
  }
  if (at(12, 2) != cell::kBlank) {
    problems.push_back({file, 12, 2, "the start cell must be blank"});
  }
  if (at(13, 2) == cell::kBlank) {
    problems.push_back({file, 13, 2, "the start cell needs ground below it"});
  }
  if (kind == ScreenKind::Level) {
    const PieceCounts counts = countPieces(screen);
    if (counts.hearts < 1) problems.push_back({file, 0, 0, "holds no heart"});
    if (counts.diamonds < 1) problems.push_back({file, 0, 0, "holds no diamond"});
  }
  return problems;
}

}  // namespace xuhopsi::levelpack
