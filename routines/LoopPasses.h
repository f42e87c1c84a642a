#pragma once

#include <cmath>

namespace xuhopsi {

// How many passes a loop makes with its counter from `first` in steps of 1 while the
// counter is not above `last`; counted whole, since a single-precision counter stalls
// once its step of 1 falls below its precision.
inline double loopPasses(float first, float last) {
  const double span = std::floor(static_cast<double>(last) - static_cast<double>(first));
  return span >= 0 ? span + 1 : 0;
}

}  // namespace xuhopsi
