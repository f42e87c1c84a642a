#pragma once

#include <string_view>

namespace xuhopsi {

// What F1 to F10 deliver while the editor runs: the help screen gives each key the piece
// of its row as the key's text, F9 and F10 the heart and the diamond.
inline constexpr std::string_view kFunctionKeyPieces = "\xb0\xb1\xb2\xda\xbf\xd9\xc0\xb3\x03\x04";

}  // namespace xuhopsi
