#pragma once

#include <string_view>

namespace xuhopsi::levelpack {

// Calls each(number, line) for every line of a source text, numbered from 1, without its
// line end (LF or CR LF).
template <typename Each>
void forEachLine(std::string_view text, Each each) {
  int number = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    each(++number, line);
  }
}

}  // namespace xuhopsi::levelpack
