/*
 * Draws a picture of text cells into an RGB image pixel by pixel, and moves pictures and images to
 * and from files. cellBytes sets the byte order that writeCellFile stores and readCellFile takes
 * apart again. The readers give nullopt for input of the wrong form, and the writers report the
 * state of their stream.
 */
#include "platform/render/SoftwareRenderer.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/render/CodePage437Font.h"

namespace xuhopsi {

RgbImage renderScreen(const ScreenPicture& picture, BlinkPhase phase) {
  RgbImage image{kScreenWidth, kScreenHeight,
                 std::vector<Rgb>(static_cast<std::size_t>(kScreenWidth * kScreenHeight))};
  for (int row = 1; row <= ScreenPicture::kRows; ++row) {
    for (int column = 1; column <= ScreenPicture::kColumns; ++column) {
      const Cell& cell = picture.at(row, column);
      // Attribute 0x9E, for example, gives foreground 14, background 1 and the blink bit set.
      const Rgb foreground = kTextPalette[cell.attribute & 15];
      const Rgb background = kTextPalette[(cell.attribute >> 4) & 7];
      const bool glyphShown = (cell.attribute & 0x80) == 0 || phase.textVisible;
      const bool cursorHere = picture.cursorVisible && phase.cursorVisible &&
                              picture.cursorRow == row && picture.cursorColumn == column;
      for (int y = 0; y < kGlyphHeight; ++y) {
        // The cursor fills glyph rows 14 and 15 in the cell's foreground, even while the cell's
        // own blinking glyph is hidden.
        const bool cursorLine = cursorHere && y >= kGlyphHeight - 2;
        for (int x = 0; x < kGlyphWidth; ++x) {
          const bool lit = cursorLine || (glyphShown && glyphPixel(cell.code, y, x));
          // Rows and columns count from 1, pixels from 0: the first pixel of row 2, column 3 is px
          // 16, py 16, so index 16 * 640 + 16 = 10256.
          const int px = (column - 1) * kGlyphWidth + x;
          const int py = (row - 1) * kGlyphHeight + y;
          image.pixels[static_cast<std::size_t>(py * kScreenWidth + px)] =
              lit ? foreground : background;
        }
      }
    }
  }
  return image;
}

std::vector<std::uint8_t> cellBytes(const ScreenPicture& picture) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(picture.cells.size() * 2);
  for (const Cell& cell : picture.cells) {
    bytes.push_back(cell.code);
    bytes.push_back(cell.attribute);
  }
  return bytes;
}

std::optional<ScreenPicture> readCellFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ScreenPicture picture;
  // The exact size is checked before any indexing. A file that cannot be opened reads as empty and
  // is refused here too.
  if (bytes.size() != picture.cells.size() * 2) return std::nullopt;
  for (std::size_t i = 0; i < picture.cells.size(); ++i) {
    picture.cells[i].code = static_cast<std::uint8_t>(bytes[2 * i]);
    picture.cells[i].attribute = static_cast<std::uint8_t>(bytes[2 * i + 1]);
  }
  // Only codes and attributes come from the file; the other fields of the picture keep their
  // defaults.
  return picture;
}

bool writeCellFile(const ScreenPicture& picture, const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = cellBytes(picture);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream failed, so the write does nothing and the result is false.
  return static_cast<bool>(out);
}

namespace {

// The next number of a PPM header, skipping blanks and comments.
std::optional<int> headerNumber(std::istream& in) {
  int c = in.get();
  while (c != EOF && (std::isspace(c) || c == '#')) {
    if (c == '#') {
      while (c != EOF && c != '\n') c = in.get();
    }
    c = in.get();
  }
  if (c == EOF || !std::isdigit(c)) return std::nullopt;
  int value = 0;
  while (c != EOF && std::isdigit(c)) {
    // Tested before the multiplication, so the value stays far inside int: 100000 may still take
    // one digit, giving at most 1000009.
    if (value > 100000) return std::nullopt;
    value = value * 10 + (c - '0');
    c = in.get();
  }
  return value;  // the single blank after the number is consumed
}

}  // namespace

std::optional<RgbImage> readPpm(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  char magic[2] = {};
  if (!in.read(magic, 2) || magic[0] != 'P' || magic[1] != '6') return std::nullopt;
  const auto width = headerNumber(in);
  const auto height = headerNumber(in);
  const auto maximum = headerNumber(in);
  // An empty optional also compares unequal to 255, so a missing maximum is refused by the same
  // test.
  if (!width || !height || maximum != 255) return std::nullopt;
  RgbImage image{*width, *height, std::vector<Rgb>(static_cast<std::size_t>(*width * *height))};
  // Reads straight into the vector, which relies on Rgb being three bytes without padding. A file
  // with too few pixel bytes fails the read.
  if (!in.read(reinterpret_cast<char*>(image.pixels.data()),
               static_cast<std::streamsize>(image.pixels.size() * 3)))
    return std::nullopt;
  return image;
}

bool writePpm(const RgbImage& image, const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << image.width << ' ' << image.height << "\n255\n";
  out.write(reinterpret_cast<const char*>(image.pixels.data()),
            static_cast<std::streamsize>(image.pixels.size() * 3));
  return static_cast<bool>(out);
}

}  // namespace xuhopsi
