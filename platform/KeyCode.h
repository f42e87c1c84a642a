#pragma once

#include <cstdint>
#include <string>

namespace xuhopsi {

// A key code is the text a key poll gives: empty (no key), one byte (a character),
// or two bytes, 0 and the scan code, for keys without a character.
using KeyCode = std::string;

namespace scan {
inline constexpr std::uint8_t kF1 = 59;  // F1..F10 are 59..68
inline constexpr std::uint8_t kF10 = 68;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPgUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPgDn = 81;
inline constexpr std::uint8_t kIns = 82;
inline constexpr std::uint8_t kDel = 83;
inline constexpr std::uint8_t kF11 = 133;
inline constexpr std::uint8_t kF12 = 134;
}  // namespace scan

inline KeyCode charKey(std::uint8_t c) { return KeyCode(1, static_cast<char>(c)); }
inline KeyCode scanKey(std::uint8_t scanCode) {
  KeyCode k(2, '\0');
  k[1] = static_cast<char>(scanCode);
  return k;
}
inline KeyCode functionKey(int n) { return scanKey(static_cast<std::uint8_t>(scan::kF1 + n - 1)); }

inline constexpr char kEnter = 13;
inline constexpr char kEsc = 27;
inline constexpr char kTab = 9;
inline constexpr char kBackspace = 8;

}  // namespace xuhopsi
