/*
 * Checks prompted entries and converts them to their values. Since a check has to pass while the
 * user is still typing, unfinished entries such as "-", "&H" or "1E" count as well formed. Numbers
 * are checked for form first and then, by converting them, for range.
 */
#include "InputEntry.h"

#include <cmath>

#include "NumberText.h"

namespace xuhopsi::input_entry {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool radixConstant(std::string_view s) {
  if (s.size() < 2) return true;
  const int radix = radixOfLetter(s[1]);
  if (radix == 0) return false;
  for (const char c : s.substr(2))
    if (digitValue(c) >= radix) return false;
  return true;
}

bool decimalNumber(std::string_view s) {
  std::size_t i = 0;
  // Gives a zero character past the end, so the tests below need no bounds check of their own.
  const auto at = [&](std::size_t k) { return k < s.size() ? s[k] : '\0'; };
  if (at(i) == '-') ++i;
  if (at(i) == '0') {
    ++i;
    // "0" and "0.5" pass here, while "05" and "0E1" are refused.
    if (i < s.size() && at(i) != '.') return false;
  }
  while (isDigit(at(i))) ++i;
  if (at(i) == '.') {
    ++i;
    while (isDigit(at(i))) ++i;
  }
  if (at(i) == 'E' || at(i) == 'e') {
    // The character right before the E must be a digit: "1E5" passes, "1.E5" doesn't.
    if (i == 0 || !isDigit(s[i - 1])) return false;
    ++i;
    if (at(i) == '+' || at(i) == '-') ++i;
    while (isDigit(at(i))) ++i;
  }
  return i == s.size();
}
}  // namespace

bool acceptableText(std::string_view entry) {
  if (entry.size() > kMaxLength) return false;
  if (!entry.empty() && entry.front() == '"') {
    const std::size_t closing = entry.find('"', 1);
    // A missing closing quote means the entry is still open; one that is present must be the last
    // character.
    return closing == std::string_view::npos || closing == entry.size() - 1;
  }
  return entry.find(',') == std::string_view::npos;
}

std::string textValue(std::string_view entry) {
  if (entry.empty() || entry.front() != '"') return std::string(entry);
  const std::string_view inner = entry.substr(1);
  // Without a closing quote, find gives npos and substr takes all the rest.
  return std::string(inner.substr(0, inner.find('"')));
}

bool acceptableNumber(std::string_view entry) {
  if (entry.size() > kMaxLength) return false;
  const bool wellFormed =
      !entry.empty() && entry.front() == '&' ? radixConstant(entry) : decimalNumber(entry);
  // "1E39" is well formed but converts to infinity, so it is refused here.
  return wellFormed && std::isfinite(numberValue(entry));
}

float numberValue(std::string_view entry) {
  const float value = numberParse(entry);
  // Turns the negative zero that "-0" gives into plain 0.
  return value == 0 ? 0.0f : value;
}

}  // namespace xuhopsi::input_entry
