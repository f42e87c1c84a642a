#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace xuhopsi::shipped {

// A solution key script: whitespace-separated slots, '#' to the end of a line a comment.
// A slot is a key character ("4", "6", "8", "2", "5") or "." for none; "6*12" is twelve
// slots of "6". Slots are kSlotSeconds apart from kFirstSlotSeconds on, which leaves the
// player at rest at each key: a jump and a fall of a few rows end within one slot.
inline constexpr double kFirstSlotSeconds = 0.5;
inline constexpr double kSlotSeconds = 0.2;

struct TimedKey {
  double at;
  char key;
};

inline std::vector<TimedKey> parseKeyScript(const std::string& script) {
  std::vector<TimedKey> keys;
  double at = kFirstSlotSeconds;
  std::istringstream lines(script);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string word;
    while (words >> word) {
      const std::size_t star = word.find('*');
      const int repeats = star == std::string::npos ? 1 : std::stoi(word.substr(star + 1));
      for (int i = 0; i < repeats; ++i) {
        if (word[0] != '.') keys.push_back({at, word[0]});
        at += kSlotSeconds;
      }
    }
  }
  return keys;
}

// The moment after the script's last slot.
inline double scriptEnd(const std::vector<TimedKey>& keys) {
  return keys.empty() ? kFirstSlotSeconds : keys.back().at + kSlotSeconds;
}

}  // namespace xuhopsi::shipped
