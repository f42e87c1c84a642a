/*
 * Compares the built-in glyph table with a console font unpacked from the system, then spot-checks
 * a few glyphs whose shape is known.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/render/CodePage437Font.h"

namespace xuhopsi {
namespace {

std::string unpackedFont() {
  const char* path = std::getenv("XUHOPSI_CONSOLE_FONT");
  const std::string command = std::string("gzip -dc '") +
                              (path ? path : "/usr/share/consolefonts/default8x16.psf.gz") + "'";
  // Stays empty if the command cannot be run or prints nothing; the size check in the test then
  // fails.
  std::string bytes;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) bytes.append(buffer, n);
    pclose(pipe);
  }
  return bytes;
}

TEST(GlyphTable, HoldsTheConsoleFontsGlyphsInOrder) {
  const std::string font = unpackedFont();
  // Glyph data is read from offset 4, past the header; bytes after the last compared glyph are
  // allowed.
  ASSERT_GE(font.size(), 4u + kCodePage437Font.size());
  for (std::size_t i = 0; i < kCodePage437Font.size(); ++i)
    ASSERT_EQ(kCodePage437Font[i], static_cast<std::uint8_t>(font[4 + i])) << "byte " << i;
}

TEST(GlyphTable, KnownGlyphsLookRight) {
  for (int row = 0; row < kGlyphHeight; ++row) {
    // Each glyph takes kGlyphHeight bytes, one per pixel row, so a code's rows start at code *
    // kGlyphHeight.
    EXPECT_EQ(kCodePage437Font[32 * kGlyphHeight + row], 0) << "blank, row " << row;
    EXPECT_EQ(kCodePage437Font[219 * kGlyphHeight + row], 0xFF) << "full block, row " << row;
  }
  // The left half block fills the left four columns only.
  EXPECT_TRUE(glyphPixel(221, 8, 0));
  EXPECT_TRUE(glyphPixel(221, 8, 3));
  EXPECT_FALSE(glyphPixel(221, 8, 4));
}

}  // namespace
}  // namespace xuhopsi
