/*
 * Packs the piece counts of the levels into one line of raw bytes and checks such a line against
 * the counts. Because a count is stored as a byte and not as digits, some counts collide with
 * characters that end or trim a text item, so a correct count can still be a fault.
 */
#include "LevelDirectory.h"

namespace xuhopsi::levelpack {

std::string directoryLine(const std::map<int, PieceCounts>& levels) {
  // Holds 402 bytes: level 1 takes indexes 0 and 1, level 201 takes 400 and 401. A key outside 1
  // to 201 would write outside the line.
  std::string line(2 * kClosingLevel, '\0');
  for (const auto& [level, counts] : levels) {
    const auto at = static_cast<std::size_t>(2 * level);
    // A count above 255 does not fit: 256 is stored as 0. The check below compares the byte with
    // the full count and so reports it.
    line[at - 2] = static_cast<char>(counts.hearts);
    line[at - 1] = static_cast<char>(counts.diamonds);
  }
  return line + "\r\n";
}

Problems checkDirectory(const std::string& file, const std::string& bytes,
                        const std::map<int, PieceCounts>& levels) {
  Problems problems;
  if (bytes.size() < 2 || bytes.substr(bytes.size() - 2) != "\r\n") {
    problems.push_back({file, 0, 0, "the line must end in CR LF"});
    return problems;
  }
  const std::string line = bytes.substr(0, bytes.size() - 2);
  auto fault = [&](std::size_t i, const std::string& what) {
    problems.push_back({file, 0, static_cast<int>(i + 1), what});
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    // A level with 13 hearts is caught here, for example.
    if (c == 10 || c == 13 || c == 26 || c == 44)
      fault(i, "count byte " + std::to_string(c) + " cuts the line");
    // In a full line these ends are the hearts of level 1 and the diamonds of level 201.
    const bool end = i == 0 || i + 1 == line.size();
    if (end && (c == 9 || c == 32)) fault(i, "a blank or tab at the end of the line is lost");
    if (i == 0 && c == 34) fault(i, "a double quote first makes the line a quoted item");
  }
  for (const auto& [level, counts] : levels) {
    const auto at = static_cast<std::size_t>(2 * level);
    // A line of 400 bytes reaches to level 200; level 201 needs 402.
    if (at > line.size()) {
      fault(at - 1, "level " + std::to_string(level) + " has no counts");
      continue;
    }
    if (static_cast<unsigned char>(line[at - 2]) != counts.hearts) {
      fault(at - 2, "level " + std::to_string(level) + " holds " + std::to_string(counts.hearts) +
                        " hearts");
    }
    if (static_cast<unsigned char>(line[at - 1]) != counts.diamonds) {
      fault(at - 1, "level " + std::to_string(level) + " holds " + std::to_string(counts.diamonds) +
                        " diamonds");
    }
  }
  return problems;
}

}  // namespace xuhopsi::levelpack
