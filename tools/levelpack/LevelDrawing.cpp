/*
 * Converts between a drawing in UTF-8 and the screen text with one code page 437 byte per cell.
 * Reading a drawing reports faults but still gives a text of full size, with blanks for what is
 * bad or absent, so later checks can run on it and name the right cells.
 */
#include "LevelDrawing.h"

#include <cstdint>
#include <optional>

#include "SourceLines.h"
#include "platform/CodePage437.h"

namespace xuhopsi::levelpack {

namespace {

// Decodes one UTF-8 sequence from `at`; gives nothing for a malformed one.
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& at) {
  // Needs `at` inside the text. At least this byte is used up even when it is malformed, which
  // keeps the caller's loop moving.
  const auto lead = static_cast<unsigned char>(text[at++]);
  int extra = 0;
  char32_t value = 0;
  if (lead < 0x80) return lead;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    value = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    value = lead & 0x0Fu;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    value = lead & 0x07u;
  } else {
    return std::nullopt;
  }
  for (int i = 0; i < extra; ++i) {
    if (at >= text.size()) return std::nullopt;
    const auto next = static_cast<unsigned char>(text[at]);
    // The byte that does not fit is not used up, so the next call starts on it and a good glyph
    // after a broken one survives.
    if ((next & 0xC0) != 0x80) return std::nullopt;
    // For │, the bytes E2 94 82, the value goes 2, 0x94, 0x2502.
    value = (value << 6) | (next & 0x3Fu);
    ++at;
  }
  return value;
}

// Three bytes reach up to U+FFFF, which covers the code page's glyphs.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string screenFromDrawing(std::string_view drawing, const std::string& file,
                              Problems& problems) {
  std::string screen;
  int rows = 0;
  forEachLine(drawing, [&](int row, std::string_view line) {
    rows = row;
    if (row > kRows) {
      // Reported at row 25 only, so a far too long drawing gives one message.
      if (row == kRows + 1) problems.push_back({file, row, 0, "more than 24 rows"});
      return;
    }
    int column = 0;
    std::size_t pos = 0;
    while (pos < line.size()) {
      ++column;
      const std::optional<char32_t> glyph = nextCodePoint(line, pos);
      const std::optional<std::uint8_t> code = glyph ? codeOfGlyph(*glyph) : std::nullopt;
      if (!code) problems.push_back({file, row, column, "not a code page 437 glyph"});
      // A blank in place of a bad glyph keeps the later cells where they belong.
      if (column <= kColumns) screen += code ? static_cast<char>(*code) : ' ';
    }
    if (column != kColumns) {
      problems.push_back({file, row, 0, "holds " + std::to_string(column) + " glyphs, not 80"});
      // Fills up a short line, so that the next row starts at a multiple of 80; after a long line
      // the size is already right.
      screen.resize(static_cast<std::size_t>(row * kColumns), ' ');
    }
  });
  if (rows < kRows) {
    problems.push_back({file, 0, 0, "holds " + std::to_string(rows) + " rows, not 24"});
  }
  // Adds the rows that are absent as blanks.
  screen.resize(kScreenBytes, ' ');
  return screen;
}

std::string drawingFromScreen(std::string_view screen) {
  std::string out;
  for (std::size_t i = 0; i < screen.size(); ++i) {
    appendUtf8(out, glyphOf(static_cast<std::uint8_t>(screen[i])));
    if ((i + 1) % kColumns == 0) out += '\n';
  }
  return out;
}

}  // namespace xuhopsi::levelpack
