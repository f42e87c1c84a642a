#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace xuhopsi {

// Text operations that cannot fail. Positions count from 1.

// Characters from `start` on, `length` of them (all when negative). Empty when start
// lies beyond the end.
std::string middle(std::string_view text, std::int64_t start, std::int64_t length = -1);
std::string rightPart(std::string_view text, std::int64_t length);
// `count` copies of `c`; empty for a count below 1.
std::string repeated(std::int64_t count, char c);
// Position of `what` in `text` from `start` on, 0 when absent.
std::int64_t search(std::string_view text, std::string_view what, std::int64_t start = 1);
// Overwrites characters of `text` from `start` with `replacement`, only inside the text.
void overwrite(std::string& text, std::int64_t start, std::string_view replacement);
// Removes leading blanks (code 32 only).
std::string withoutLeadingBlanks(std::string_view text);
// Upper-cases a to z only.
std::string upperCase(std::string_view text);

}  // namespace xuhopsi
