#pragma once

#include <array>
#include <string>

namespace xuhopsi {

// The digit code: the 6-byte group of each decimal digit 0 to 9. Every byte is printable
// (33 to 126) and none is a double quote or a comma, so a coded text survives being read
// back as one text item.
const std::array<std::string, 10>& digitGroups();

// Decodes a text of 6-byte digit groups into its decimal digits; a group that is no
// digit group, and a short last group, add nothing.
std::string CMTGF(const std::string& coded);

}  // namespace xuhopsi
