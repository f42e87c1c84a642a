/*
 * Turns a coded text into decimal digits by cutting it into groups of six bytes and looking each
 * one up in a fixed table.
 */
#include "DigitCode.h"

#include <cstdint>

#include "platform/TextOps.h"

namespace xuhopsi {

namespace {
constexpr std::int64_t kGroupLength = 6;
}

const std::array<std::string, 10>& digitGroups() {
  static const std::array<std::string, 10> groups{
      "Hq7&Zm", "vT3!kW", "p#9RxE", "Lc*5uN", "gY2+bQ",
      "sM8%dJ", "F@4wnK", "eV6=tB", "zA1?hR", "jU0$yP",
  };
  return groups;
}

std::string CMTGF(const std::string& coded) {
  std::string decoded;
  const auto n = static_cast<std::int64_t>(withoutLeadingBlanks(coded).size());
  for (std::int64_t i = 1; i <= n; i += kGroupLength) {
    const std::string group = middle(coded, i, kGroupLength);
    for (std::size_t k = 0; k < digitGroups().size(); ++k) {
      // The table index is the digit: a match at k = 7 appends '7'.
      if (group == digitGroups()[k]) decoded += static_cast<char>('0' + k);
    }
  }
  return decoded;
}

}  // namespace xuhopsi
