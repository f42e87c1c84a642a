#pragma once

#include <string>

#include "CellCodes.h"
#include "Game.h"
#include "platform/Platform.h"

namespace xuhopsi {

// The screen is the play field: a cell is read back from the screen and changed by a
// print into it. `where` names the statement for a read off the screen.
inline int cellAt(Game& g, float row, float column,
                  Platform::Where where = Platform::Where::current()) {
  return g.p.screenRead(row, column, where);
}

inline void printAt(Game& g, float row, float column, char code,
                    Platform::Where where = Platform::Where::current()) {
  g.p.setCursor(row, column, where);
  g.p.print(std::string_view(&code, 1));
}

inline void blankAt(Game& g, float row, float column,
                    Platform::Where where = Platform::Where::current()) {
  printAt(g, row, column, ' ', where);
}

// Whether a ladder stands left or right of the player; both cells are read.
inline bool ladderBeside(Game& g, Platform::Where where = Platform::Where::current()) {
  const bool left = cellAt(g, g.v.MY, g.v.MX - 1, where) == cell::kLadder;
  const bool right = cellAt(g, g.v.MY, g.v.MX + 1, where) == cell::kLadder;
  return left || right;
}

// Whether a cell code is one of the characters of `set` (the object set).
inline bool inSet(const std::string& set, int code) {
  return set.find(static_cast<char>(code)) != std::string::npos;
}

}  // namespace xuhopsi
