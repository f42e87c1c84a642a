#pragma once

#include <string>
#include <string_view>

#include "Problem.h"
#include "game/CellCodes.h"

namespace xuhopsi::levelpack {

enum class ScreenKind {
  Level,      // a level file: the open exit is the level exit, hearts and diamonds to take
  EndScreen,  // the end screen: a closed frame, played in from the start cell
};

struct PieceCounts {
  int hearts = 0;
  int diamonds = 0;
};

PieceCounts countPieces(std::string_view screen);

// Everything a shipped screen text must satisfy: 1920 bytes; no byte that acts as a
// control code when drawn, no invisible wall (0, 255); a frame that keeps the player on
// the screen (rows 1 and 24, columns 1 and 80, with only pits open in row 24 and nothing
// to take there); a blank start cell on solid ground; the level exit │ at row 12, column
// 80 of a level; at least one heart and one diamond in a level, so its exit opens.
Problems checkScreen(std::string_view screen, ScreenKind kind, const std::string& file);

}  // namespace xuhopsi::levelpack
