#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

namespace xuhopsi::fixture {

// Levels drawn as text: one string per row, written with the glyphs the screen shows.
// Printable ASCII stands for itself; the glyphs below stand for their code page 437 byte.
inline const std::map<std::string, std::uint8_t>& glyphCodes() {
  static const std::map<std::string, std::uint8_t> codes{
      {"☺", 1},   {"☻", 2},   {"♥", 3},   {"♦", 4},   {"◘", 8},   {"☼", 15},  {"►", 16},
      {"◄", 17},  {"⌂", 127}, {"░", 176}, {"▒", 177}, {"▓", 178}, {"│", 179}, {"═", 205},
      {"█", 219}, {"∞", 236}, {"·", 250}, {"■", 254}, {"∅", 0},   {"¤", 255},
  };
  return codes;
}

// The code page 437 bytes of one drawn row.
inline std::string cp437(std::string_view utf8) {
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::string glyph(utf8.substr(i, length));
    if (length == 1) {
      bytes += glyph;
    } else {
      const auto found = glyphCodes().find(glyph);
      if (found == glyphCodes().end()) throw std::invalid_argument("no code for " + glyph);
      bytes += static_cast<char>(found->second);
    }
    i += length;
  }
  return bytes;
}

// 24 rows of 80 cell codes.
using Grid = std::vector<std::string>;

// The blank level: a wall frame of ▓ with the closed level exit │ at row 12, column 80.
inline Grid blankGrid() {
  Grid grid(24, std::string(80, ' '));
  for (int r = 0; r < 24; ++r) {
    if (r == 0 || r == 23) {
      grid[static_cast<std::size_t>(r)].assign(80, static_cast<char>(178));
    } else {
      grid[static_cast<std::size_t>(r)].front() = static_cast<char>(178);
      grid[static_cast<std::size_t>(r)].back() = static_cast<char>(178);
    }
  }
  grid[11][79] = static_cast<char>(179);
  return grid;
}

// Draws `rows` into the grid with its top left glyph at (row, column), counted from 1.
// Every glyph of the drawing is placed, blanks included.
inline Grid draw(Grid grid, int row, int column, const std::vector<std::string>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string bytes = cp437(rows[i]);
    std::string& line = grid.at(static_cast<std::size_t>(row - 1) + i);
    line.replace(static_cast<std::size_t>(column - 1), bytes.size(), bytes);
    line.resize(80);
  }
  return grid;
}

// The blank level with a floor of █ on row 13, and `drawing` placed at (top, left).
inline Grid floored(const std::vector<std::string>& drawing = {}, int top = 11, int left = 2) {
  Grid grid = blankGrid();
  grid[12].replace(1, 78, std::string(78, static_cast<char>(219)));
  return drawing.empty() ? grid : draw(grid, top, left, drawing);
}

// A whole screen text from 24 drawn rows (short rows are filled with blanks).
inline Grid gridOf(const std::vector<std::string>& rows) {
  Grid grid(24, std::string(80, ' '));
  return draw(grid, 1, 1, rows);
}

// The 1920 bytes of a level file or end screen file.
inline std::string levelBytes(const Grid& grid) {
  std::string bytes;
  for (const std::string& row : grid) bytes += row;
  return bytes;
}

inline void writeLevelFile(const std::string& path, const Grid& grid) {
  std::ofstream out(path, std::ios::binary);
  out << levelBytes(grid);
}

// Prints the grid onto rows 1 to 24, leaving the current colours as they were.
inline void printGrid(Platform& p, const Grid& grid) {
  for (std::size_t r = 0; r < grid.size(); ++r) {
    p.setCursor(static_cast<float>(r + 1), 1);
    p.print(grid[r]);
  }
}

}  // namespace xuhopsi::fixture
