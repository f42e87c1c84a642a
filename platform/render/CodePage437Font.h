#pragma once

#include <array>
#include <cstdint>

namespace xuhopsi {

inline constexpr int kGlyphCount = 256;
inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 16;

// The 256 code page 437 glyphs, 16 rows of one byte each, the leftmost pixel in bit 7.
extern const std::array<std::uint8_t, kGlyphCount * kGlyphHeight> kCodePage437Font;

inline bool glyphPixel(int code, int row, int column) {
  return (kCodePage437Font[code * kGlyphHeight + row] >> (7 - column)) & 1;
}

}  // namespace xuhopsi
