/*
 * Converts single-precision numbers to text and back. Written numbers start with a blank or a
 * minus and carry at most seven significant digits. Reading skips blanks, takes the longest
 * leading part that forms a number, ignores the rest and gives 0 when there is none. The radix and
 * digit helpers serve the constants that start with &.
 */
#include "NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace xuhopsi {

std::string numberText(float value) {
  if (value == 0) return " 0";  // -0 too
  const std::string sign = value < 0 ? "-" : " ";
  if (std::isnan(value)) return " NAN";
  if (std::isinf(value)) return sign + "INF";

  // Seven significant digits, rounded once from the exact float value.
  char buffer[32];
  // Gives one digit, a point, six digits and the exponent: 201 becomes "2.010000e+02", from which
  // the digits "201" and the exponent 2 are left after the trailing zeros go.
  std::snprintf(buffer, sizeof buffer, "%.6e", std::fabs(static_cast<double>(value)));
  std::string digits;
  const char* p = buffer;
  for (; *p != 'e'; ++p)
    if (*p != '.') digits += *p;
  const int exponent = std::atoi(p + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int count = static_cast<int>(digits.size());

  // The decimal places needed without an exponent: 0.05 has the digit "5" and exponent -2, so 1 -
  // 1 + 2 = 2.
  const int placesAfterPoint = count - 1 - exponent;
  std::string text;
  // Numbers below ten million that need at most seven decimal places are written out; others get
  // an exponent, so 10000000 becomes " 1E+07".
  if (exponent < 7 && placesAfterPoint <= 7) {
    if (exponent < 0) {
      text.assign(1, '.');
      // No zero stands before the point: 0.05 gets one zero after it and becomes ".05".
      text.append(static_cast<std::size_t>(-exponent - 1), '0');
      text += digits;
    } else {
      const auto whole = static_cast<std::size_t>(exponent + 1);
      if (digits.size() <= whole) {
        // Puts back zeros trimmed above: 200 has the digit "2" and three whole places, so two
        // zeros follow.
        text = digits + std::string(whole - digits.size(), '0');
      } else {
        text = digits.substr(0, whole) + "." + digits.substr(whole);
      }
    }
  } else {
    text = digits.substr(0, 1);
    if (count > 1) {
      text += '.';
      text.append(digits, 1);
    }
    char tail[16];
    std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    text += tail;
  }
  return sign + text;
}

int radixOfLetter(char letter) {
  switch (letter) {
    case 'H':
    case 'h':
      return 16;
    case 'O':
    case 'o':
      return 8;
    case 'B':
    case 'b':
      return 2;
    default:
      return 0;
  }
}

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  // Larger than any radix in use, so a comparison with the radix rejects the character.
  return 99;
}

namespace {

float radixConstant(const std::string& s, std::size_t i, int radix) {
  double value = 0;
  // Stops at the first character that isn't a digit of the radix: "&HFF" gives 255, "&H1G" gives
  // 1.
  for (; i < s.size() && digitValue(s[i]) < radix; ++i) value = value * radix + digitValue(s[i]);
  return static_cast<float>(value);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

float numberParse(std::string_view text) {
  // Blanks are dropped inside the number too, so "1 2" reads as 12.
  std::string s;
  for (char c : text)
    if (c != ' ' && c != '\t') s += c;

  std::size_t i = 0;
  if (s.size() >= 2 && s[0] == '&') {
    const int radix = radixOfLetter(s[1]);
    return radix == 0 ? 0 : radixConstant(s, 2, radix);
  }

  // Rebuilt in the form strtof reads, so that it rounds once to single precision.
  std::string number;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) number += s[i++];
  bool anyDigit = false;
  for (; i < s.size() && isDigit(s[i]); ++i, anyDigit = true) number += s[i];
  if (i < s.size() && s[i] == '.') {
    number += s[i++];
    for (; i < s.size() && isDigit(s[i]); ++i, anyDigit = true) number += s[i];
  }
  if (!anyDigit) return 0;
  // D and F also introduce an exponent here, but strtof needs an e: "1D2" is passed on as "1e2". A
  // letter with no digits after it gives exponent 0.
  if (i < s.size() && std::string_view("DdEeFf").find(s[i]) != std::string_view::npos) {
    ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    long exponent = 0;
    // Further digits are read but no longer added once the exponent reaches 100000, so it stays at
    // or below 999999 and can't overflow.
    for (; i < s.size() && isDigit(s[i]); ++i)
      if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
    number += 'e';
    number += std::to_string(negative ? -exponent : exponent);
  }
  return std::strtof(number.c_str(), nullptr);  // beyond the range: +-infinity
}

}  // namespace xuhopsi
