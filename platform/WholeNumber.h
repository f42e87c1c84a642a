#pragma once

#include <cmath>
#include <cstdint>

namespace xuhopsi {

// Whole-number rounding of the program's single-precision numbers: nearest whole
// number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4). Values beyond the range
// of int64 (and NaN) come back as the int64 minimum so that every range test refuses them.
inline std::int64_t wholeNumber(float value) {
  const double rounded = std::nearbyint(static_cast<double>(value));
  if (!(rounded >= -9.2e18 && rounded <= 9.2e18)) return INT64_MIN;
  return static_cast<std::int64_t>(rounded);
}

}  // namespace xuhopsi
