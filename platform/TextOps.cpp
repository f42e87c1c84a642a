/*
 * Cuts, searches and changes byte strings whose positions count from 1. Arguments out of range are
 * clamped, skipped or answered with an empty result or 0, so callers need not test them first.
 * Positions are signed 64-bit numbers, so that zero and negative values can be compared before
 * index() turns them into offsets from 0.
 */
#include "TextOps.h"

#include <algorithm>

namespace xuhopsi {

namespace {
std::int64_t sizeOf(std::string_view text) { return static_cast<std::int64_t>(text.size()); }
std::size_t index(std::int64_t position) { return static_cast<std::size_t>(position - 1); }
}  // namespace

std::string middle(std::string_view text, std::int64_t start, std::int64_t length) {
  // A start below 1 moves to 1 without shortening the length.
  start = std::max<std::int64_t>(start, 1);
  if (start > sizeOf(text) || length == 0) return {};
  const std::int64_t available = sizeOf(text) - start + 1;
  // For "HELLO" from 4 with length 10, 2 characters are available, so the result is "LO".
  const std::int64_t count = length < 0 ? available : std::min(length, available);
  return std::string(text.substr(index(start), static_cast<std::size_t>(count)));
}

std::string rightPart(std::string_view text, std::int64_t length) {
  if (length <= 0) return {};
  if (length >= sizeOf(text)) return std::string(text);
  return std::string(text.substr(text.size() - static_cast<std::size_t>(length)));
}

std::string repeated(std::int64_t count, char c) {
  if (count < 1) return {};
  return std::string(static_cast<std::size_t>(count), c);
}

std::int64_t search(std::string_view text, std::string_view what, std::int64_t start) {
  start = std::max<std::int64_t>(start, 1);
  // This test comes before the one for an empty search text, so an empty text gives 0 whatever is
  // searched.
  if (start > sizeOf(text)) return 0;
  if (what.empty()) return start;
  const auto found = text.find(what, index(start));
  return found == std::string_view::npos ? 0 : static_cast<std::int64_t>(found) + 1;
}

void overwrite(std::string& text, std::int64_t start, std::string_view replacement) {
  for (std::int64_t i = 0; i < sizeOf(replacement); ++i) {
    const std::int64_t position = start + i;
    // Each position is tested by itself: "XY" written at 3 into "ABC" gives "ABX", and at 0 it
    // gives "YBC".
    if (position >= 1 && position <= sizeOf(text))
      text[index(position)] = replacement[static_cast<std::size_t>(i)];
  }
}

std::string withoutLeadingBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string upperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return result;
}

}  // namespace xuhopsi
