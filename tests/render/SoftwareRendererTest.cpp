/*
 * Renders a picture with one known cell and compares the pixels with the shape that glyphPixel
 * gives for the letter. The fixture holds both the picture and the place and colours looked for in
 * the image, so they must change together. The blink and cursor tests compare whole images with
 * the plain picture's, and the last test sends cells and pixels through their writers and readers.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/CodePage437Font.h"
#include "platform/render/SoftwareRenderer.h"
#include "support/WorkingFolder.h"

namespace xuhopsi {
namespace {

class SoftwareRendererTest : public ::testing::Test {
 protected:
  // 'A' in yellow on blue at row 2, column 3; with `blink` the blink bit is set.
  ScreenPicture pictureWithA(bool blink) {
    ScreenPicture picture;
    // Cells run row by row, so row 2, column 3 is index (2 - 1) * 80 + (3 - 1) = 82. In 0x1E the
    // digit 1 is the background and E the foreground; the blink bit makes it 0x9E.
    picture.cells[80 + 2] = {'A', static_cast<std::uint8_t>((blink ? 0x80 : 0) | 0x1E)};
    return picture;
  }
  static constexpr Rgb kYellow{0xFF, 0xFF, 0x55};
  static constexpr Rgb kBlue{0x00, 0x00, 0xAA};
  // A cell is 8 by 16 pixels: (3 - 1) * 8 = 16 and (2 - 1) * 16 = 16.
  static constexpr int kLeft = 16, kTop = 16;
};

TEST_F(SoftwareRendererTest, DrawsTheGlyphInForegroundOnBackground) {
  const RgbImage image = renderScreen(pictureWithA(false));
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 400);
  int lit = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x) {
      const Rgb want = glyphPixel('A', y, x) ? kYellow : kBlue;
      ASSERT_EQ(image.at(kLeft + x, kTop + y), want) << x << "," << y;
      lit += want == kYellow;
    }
  // With a blank glyph all 128 comparisons would pass on background alone.
  EXPECT_GT(lit, 10);
  EXPECT_EQ(image.at(0, 0), (Rgb{0, 0, 0}));
  EXPECT_EQ(image.at(kLeft + 8, kTop), (Rgb{0, 0, 0}));
}

TEST_F(SoftwareRendererTest, BlinkingTextShowsOnlyItsBackgroundInTheOffPhase) {
  // The first flag is the phase of blinking text, the second that of the cursor.
  const RgbImage on = renderScreen(pictureWithA(true), {true, true});
  const RgbImage off = renderScreen(pictureWithA(true), {false, true});
  EXPECT_EQ(on.pixels, renderScreen(pictureWithA(false)).pixels);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(off.at(kLeft + x, kTop + y), kBlue);
}

TEST_F(SoftwareRendererTest, CursorIsTheCellsLowestTwoLinesAndOnlyWhenShown) {
  ScreenPicture picture = pictureWithA(false);
  picture.cursorRow = 2;
  picture.cursorColumn = 3;
  // A position alone must draw nothing; this relies on cursorVisible starting as false.
  EXPECT_EQ(renderScreen(picture).pixels, renderScreen(pictureWithA(false)).pixels);
  picture.cursorVisible = true;
  const RgbImage shown = renderScreen(picture, {true, true});
  for (int x = 0; x < 8; ++x) {
    EXPECT_EQ(shown.at(kLeft + x, kTop + 14), kYellow);
    EXPECT_EQ(shown.at(kLeft + x, kTop + 15), kYellow);
  }
  EXPECT_EQ(renderScreen(picture, {true, false}).pixels, renderScreen(pictureWithA(false)).pixels);
}

TEST_F(SoftwareRendererTest, CellFilesAndPpmFilesReadBackWhatWasWritten) {
  const WorkingFolder made("render");
  const std::filesystem::path& folder = made.path();
  const ScreenPicture picture = pictureWithA(true);
  ASSERT_TRUE(writeCellFile(picture, folder / "a.cells"));
  // 80 columns * 25 rows * 2 bytes, character and attribute.
  EXPECT_EQ(std::filesystem::file_size(folder / "a.cells"), 4000u);
  const auto cells = readCellFile(folder / "a.cells");
  ASSERT_TRUE(cells);
  EXPECT_EQ(cells->cells, picture.cells);

  const RgbImage image = renderScreen(picture);
  ASSERT_TRUE(writePpm(image, folder / "a.ppm"));
  const auto read = readPpm(folder / "a.ppm");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->pixels, image.pixels);
  // Each reader must refuse the other's format.
  EXPECT_FALSE(readCellFile(folder / "a.ppm"));
  EXPECT_FALSE(readPpm(folder / "a.cells"));
}

}  // namespace
}  // namespace xuhopsi
