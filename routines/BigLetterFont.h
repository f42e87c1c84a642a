#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace xuhopsi {

// One big letter: its code page 437 character and its glyph pattern, a run of cell names
// of two characters each, column letter A..I, K (offsets 0 to 9) and row digit 1..7
// (1 at the bottom), in the order in which the cells are filled.
struct BigLetterGlyph {
  std::uint8_t character;
  std::string_view pattern;
};

inline constexpr std::size_t kBigLetterGlyphs = 59;

// The whole big-letter font.
const std::array<BigLetterGlyph, kBigLetterGlyphs>& bigLetterFont();

// The glyph of a character, or nullptr when the font has none.
const BigLetterGlyph* findBigLetter(std::uint8_t character);

}  // namespace xuhopsi
