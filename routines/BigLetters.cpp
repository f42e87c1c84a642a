#include "BigLetters.h"

#include <cstdint>
#include <string_view>

#include "BigLetterFont.h"
#include "platform/TextOps.h"

namespace xuhopsi {

namespace {

constexpr std::string_view kFullBlock = "\xDB";  // █
constexpr float kGlyphAdvance = 12;              // 10 columns of grid, 2 of space

// Column offset of a grid column letter; the grid has no J.
float columnOffset(char letter) { return letter == 'K' ? 9.0f : static_cast<float>(letter - 'A'); }

}  // namespace

void VIERASC(Platform& p, float leftColumn, float bottomRow, const std::string& text) {
  const std::string upper = upperCase(text);
  const std::size_t length = upper.size();
  for (std::size_t i = 1; i <= length; ++i) {
    // A character outside the font leaves its grid empty; the position still advances.
    const BigLetterGlyph* glyph = findBigLetter(static_cast<std::uint8_t>(upper[i - 1]));
    if (glyph == nullptr) continue;
    const float gridLeft = leftColumn + kGlyphAdvance * static_cast<float>(i - 1);
    const std::string_view pattern = glyph->pattern;
    for (std::size_t c = 0; c + 1 < pattern.size(); c += 2) {
      const float column = gridLeft + columnOffset(pattern[c]);
      const float row = bottomRow - static_cast<float>(pattern[c + 1] - '1');
      p.setCursor(row, column);
      p.print(kFullBlock, true);
    }
  }
}

}  // namespace xuhopsi
