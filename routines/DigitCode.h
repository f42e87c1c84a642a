#pragma once

#include <string>

namespace xuhopsi {

// Decodes a text of 6-byte digit groups into its decimal digits.
std::string CMTGF(const std::string& coded);

}  // namespace xuhopsi
