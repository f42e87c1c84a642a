#include <gtest/gtest.h>

#include <vector>

#include "platform/window/FramePacing.h"

namespace xuhopsi {
namespace {

// The moments at which a screen that changes all the time from `from` on is shown.
std::vector<double> framesOfABusyScreen(FramePacing& pacing, double from, double until) {
  std::vector<double> frames;
  for (double t = from; (t = std::max(t, pacing.nextFrameAt())) < until;) {
    pacing.shown(t);
    frames.push_back(t);
  }
  return frames;
}

TEST(FramePacing, AChangeAfterAQuietTimeIsShownAtOnceAndItsFollowUpsSoonAfter) {
  FramePacing pacing;
  EXPECT_LE(pacing.nextFrameAt(), 5.0);
  pacing.shown(5.0);
  EXPECT_DOUBLE_EQ(pacing.nextFrameAt(), 5.0 + FramePacing::kMinimumGap);
  pacing.shown(5.004);
  EXPECT_DOUBLE_EQ(pacing.nextFrameAt(), 5.008);
  pacing.shown(5.2);  // a key a fifth of a second later: the budget has come back
  EXPECT_DOUBLE_EQ(pacing.nextFrameAt(), 5.2 + FramePacing::kMinimumGap);
}

TEST(FramePacing, AScreenThatChangesAllTheTimeIsShownAboutThirtyTimesASecondEvenly) {
  FramePacing pacing;
  const std::vector<double> frames = framesOfABusyScreen(pacing, 1.0, 3.0);
  EXPECT_NEAR(static_cast<double>(frames.size()), 2 * 30 + FramePacing::kBurst, 2);
  for (std::size_t i = frames.size() - 40; i < frames.size(); ++i)
    EXPECT_NEAR(frames[i] - frames[i - 1], FramePacing::kPeriod, 1e-9) << i;
  // Quiet for a tenth of a second: the next change is shown at once again.
  EXPECT_LE(pacing.nextFrameAt(), frames.back() + 0.1);
  pacing.shown(frames.back() + 0.1);
  EXPECT_DOUBLE_EQ(pacing.nextFrameAt(), frames.back() + 0.1 + FramePacing::kMinimumGap);
}

}  // namespace
}  // namespace xuhopsi
