#pragma once

#include <cstdint>
#include <optional>

namespace xuhopsi {

// The glyph that the text screen shows for each code page 437 byte, as a Unicode code
// point (the graphic glyphs for 1 to 31 and 127; 0 has none).
char32_t glyphOf(std::uint8_t code);

// The byte whose glyph is `glyph`, if any.
std::optional<std::uint8_t> codeOfGlyph(char32_t glyph);

}  // namespace xuhopsi
