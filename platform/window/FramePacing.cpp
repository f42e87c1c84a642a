/*
 * Keeps a refilling frame budget: shown() spends from it, nextFrameAt() reads it.
 */
#include "platform/window/FramePacing.h"

#include <algorithm>

namespace xuhopsi {

double FramePacing::nextFrameAt() const {
  // With 0.25 left, the wait is 0.75 of a period, 25 ms.
  const double budgetFor = budget_ >= 1 ? budgetAt_ : budgetAt_ + (1 - budget_) * kPeriod;
  return std::max(lastFrame_ + kMinimumGap, budgetFor);
}

void FramePacing::shown(double at) {
  budget_ = std::min(kBurst, budget_ + (at - budgetAt_) / kPeriod) - 1;
  budgetAt_ = at;
  lastFrame_ = at;
}

}  // namespace xuhopsi
