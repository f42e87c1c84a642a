#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace xuhopsi {

// What an entry of prompted input may hold while it is typed, and the value it gives.
namespace input_entry {

// Our limit on the characters of one entry.
inline constexpr std::size_t kMaxLength = 255;

// A text entry: no comma, unless a double quote stands first; such a quoted entry ends at
// its next double quote and takes nothing after it.
bool acceptableText(std::string_view entry);
// The text between the quotes of a quoted entry, otherwise the entry as typed.
std::string textValue(std::string_view entry);

// A number entry on its way to a single-precision number: optional minus, digits (a
// leading 0 only before the point), one point, E or e after a digit with optional sign and
// digits; or &H, &O, &B and their digits. A value beyond the single-precision range is
// refused.
bool acceptableNumber(std::string_view entry);
// Its value; the empty entry and "-" give 0.
float numberValue(std::string_view entry);

}  // namespace input_entry
}  // namespace xuhopsi
