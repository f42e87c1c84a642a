#pragma once

#include <cstddef>

namespace xuhopsi {

// The codes of the play field's cells and the places the game gives a role; the pack tool
// checks the shipped levels against the same codes.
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
inline constexpr int kWall = 178;  // dark shade: the level's frame
inline constexpr int kExit = 179;  // single vertical line: the level exit
inline constexpr int kCrumblingFloor = 236;

inline constexpr float kExitRow = 12;
inline constexpr float kLastColumn = 80;
inline constexpr float kBottomRow = 24;

}  // namespace cell

// A level's screen text: 24 rows of 80 cells, as a level file holds it.
inline constexpr std::size_t kLevelScreenLength = 1920;

}  // namespace xuhopsi
