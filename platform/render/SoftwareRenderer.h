#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/TextScreen.h"
#include "platform/render/TextPalette.h"

namespace xuhopsi {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 400;

// An RGB image, top row first.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;
  Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// What the blinking parts show at one moment.
struct BlinkPhase {
  bool textVisible = true;    // cells with the blink bit show their glyph
  bool cursorVisible = true;  // the cursor line, when the picture shows a cursor
};

// The screen as the window shows it, drawn on the processor from the same glyphs and
// palette: the reference that screenshots are compared against.
RgbImage renderScreen(const ScreenPicture& picture, BlinkPhase phase = {});

// Cell files: 4000 bytes, row by row, each cell its code and then its attribute.
std::vector<std::uint8_t> cellBytes(const ScreenPicture& picture);
std::optional<ScreenPicture> readCellFile(const std::filesystem::path& path);
bool writeCellFile(const ScreenPicture& picture, const std::filesystem::path& path);

// Binary PPM (P6, maximum 255).
std::optional<RgbImage> readPpm(const std::filesystem::path& path);
bool writePpm(const RgbImage& image, const std::filesystem::path& path);

}  // namespace xuhopsi
