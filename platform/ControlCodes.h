#pragma once

#include <cstdint>

namespace xuhopsi::control {

// The bytes that act when printed to the text screen instead of showing a glyph; prompted
// input takes the same bytes as keys.
inline constexpr std::uint8_t kBell = 7;
inline constexpr std::uint8_t kTab = 9;
inline constexpr std::uint8_t kLineFeed = 10;
inline constexpr std::uint8_t kHome = 11;
inline constexpr std::uint8_t kFormFeed = 12;
inline constexpr std::uint8_t kReturn = 13;
inline constexpr std::uint8_t kRight = 28;
inline constexpr std::uint8_t kLeft = 29;
inline constexpr std::uint8_t kUp = 30;
inline constexpr std::uint8_t kDown = 31;

inline constexpr int kTabWidth = 8;  // a tab goes on to the next multiple of 8 columns

}  // namespace xuhopsi::control
