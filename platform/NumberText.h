#pragma once

#include <string>
#include <string_view>

namespace xuhopsi {

// The number text of a single-precision number: " 40", "-1", " .5", " 1E+07".
std::string numberText(float value);

// The number parse of a text: blanks and tabs skipped, sign, digits, point, exponent
// D/E/F, or an &H/&O/&B constant, up to the first other character; no digits give 0.
float numberParse(std::string_view text);

// The radix that the letter after "&" names in a number text: H 16, O 8, B 2; else 0.
int radixOfLetter(char letter);

// The value of a digit or letter in a constant of some radix (A or a is 10, Z or z 35);
// 99 for any other character.
int digitValue(char c);

}  // namespace xuhopsi
