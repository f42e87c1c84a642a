/*
 * Builds the colour, demo key and progress files as text with CR LF line ends. Both source readers
 * walk their lines through one helper that cuts '#' comments and passes on the line number for
 * messages. Faults go into the caller's list while the text is returned all the same, so the list
 * must be looked at before the result is used.
 */
#include "DataFiles.h"

#include <cctype>

#include "SourceLines.h"
#include "routines/DigitCode.h"

namespace xuhopsi::levelpack {

namespace {

// The source's lines without their '#' comments, and the line number of each.
template <typename Each>
void eachSourceLine(std::string_view source, Each each) {
  forEachLine(source, [&](int number, std::string_view line) {
    each(number, line.substr(0, line.find('#')));
  });
}

// The cast matters because std::isspace is undefined for a negative char, which a byte above 127
// can be.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string colourFile(std::string_view source, const std::string& file, Problems& problems) {
  std::string out;
  int count = 0;
  eachSourceLine(source, [&](int row, std::string_view line) {
    std::size_t at = 0;
    while (at < line.size()) {
      if (isSpace(line[at])) {
        ++at;
        continue;
      }
      std::size_t end = at;
      while (end < line.size() && !isSpace(line[end])) ++end;
      const std::string word(line.substr(at, end - at));
      const bool digits = word.find_first_not_of("0123456789") == std::string::npos;
      // The length limit comes before std::stoi, so a long run of digits turns into -1 and is
      // reported instead of overflowing.
      const int colour = digits && word.size() <= 2 ? std::stoi(word) : -1;
      if (colour < 1 || colour > 15) {
        problems.push_back(
            {file, row, static_cast<int>(at + 1), "\"" + word + "\" is no colour 1 to 15"});
      }
      // A bad word counts too, so one wrong colour among 24 gives one message and not a second one
      // about the number.
      ++count;
      out += word + "\r\n";
      at = end;
    }
  });
  if (count != 24)
    problems.push_back({file, 0, 0, "holds " + std::to_string(count) + " colours, not 24"});
  return out;
}

Problems checkDemoString(std::string_view keys, const std::string& file) {
  Problems problems;
  auto fault = [&](std::size_t i, const std::string& what) {
    problems.push_back({file, 0, static_cast<int>(i + 1), what});
  };
  if (keys.empty() || keys.back() != '$') {
    problems.push_back({file, 0, 0, "the demo must end with \"$\""});
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const auto c = static_cast<unsigned char>(keys[i]);
    if (c == ',' || c == 26 || c == 10 || c == 13)
      fault(i, "byte " + std::to_string(c) + " cuts the text item");
    // For "a$b$" the fault falls on column 2; the last "$" passes.
    if (c == '$' && i + 1 != keys.size()) fault(i, "\"$\" ends the demo before its end");
    const bool end = i == 0 || i + 1 == keys.size();
    if (end && (c == ' ' || c == '\t')) fault(i, "a blank or tab at the end of the item is lost");
    if (i == 0 && c == '"') fault(i, "a double quote first makes the item a quoted one");
  }
  return problems;
}

std::string demoKeyFile(std::string_view source, const std::string& file, Problems& problems) {
  std::string keys;
  eachSourceLine(source, [&](int, std::string_view line) {
    for (char c : line) {
      if (!isSpace(c)) keys += c;
    }
  });
  for (Problem& p : checkDemoString(keys, file)) problems.push_back(std::move(p));
  return keys + "\r\n";
}

std::string progressFile(int highestLevel) {
  std::string coded;
  for (char digit : std::to_string(highestLevel)) {
    // The level must not be negative, as a minus sign would give an index outside the groups.
    // Level 12 gives the group of 1, then that of 2.
    coded += digitGroups()[static_cast<std::size_t>(digit - '0')];
  }
  return coded + "\r\n";
}

}  // namespace xuhopsi::levelpack
