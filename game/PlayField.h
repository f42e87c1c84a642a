#pragma once

#include <string>

#include "Game.h"
#include "platform/Platform.h"

namespace xuhopsi {

// The screen is the play field: a cell is read back from the screen and changed by a
// print into it. `where` names the statement for a read off the screen.
namespace cell {

inline constexpr int kBlank = 32;
inline constexpr int kPlayer = 2;
inline constexpr int kHeart = 3;
inline constexpr int kDiamond = 4;
inline constexpr int kLadder = 8;
inline constexpr int kExtraLife = 15;
inline constexpr int kLeftPusher = 16;
inline constexpr int kRightPusher = 17;
inline constexpr int kSlopeLeft = 47;
inline constexpr int kSlopeRight = 92;
inline constexpr int kSpring = 127;
inline constexpr int kCrumblingFloor = 236;

inline constexpr float kExitRow = 12;
inline constexpr float kLastColumn = 80;
inline constexpr float kBottomRow = 24;

}  // namespace cell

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

// Whether a cell code is one of the characters of `set` (the object set).
inline bool inSet(const std::string& set, int code) {
  return set.find(static_cast<char>(code)) != std::string::npos;
}

}  // namespace xuhopsi
