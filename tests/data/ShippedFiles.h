#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace xuhopsi::shipped {

// The folder where the build packs the shipped files, and the folder of their sources.
inline std::filesystem::path files() { return XUHOPSI_DATA_FILES; }
inline std::filesystem::path sources() { return XUHOPSI_DATA_SOURCES; }

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline constexpr int kHighestLevel = 13;

// Every level the game plays through: 1 to the highest, then the closing level.
inline std::vector<int> levels() {
  std::vector<int> all;
  for (int n = 1; n <= kHighestLevel; ++n) all.push_back(n);
  all.push_back(201);
  return all;
}

inline std::string levelFile(int level) { return "hups" + std::to_string(level) + ".lev"; }

}  // namespace xuhopsi::shipped
