#pragma once

namespace xuhopsi {

// When the window may show its next frame. A change is shown at once, though never
// sooner than kMinimumGap after the frame before, so that a key's effect appears within
// milliseconds; frames are counted against a budget that refills by one every kPeriod
// and holds at most kBurst, so that a screen that changes all the time is shown about
// 30 times a second, evenly, as by a fixed frame timer.
class FramePacing {
 public:
  static constexpr double kMinimumGap = 0.004;
  static constexpr double kPeriod = 1.0 / 30;
  static constexpr double kBurst = 3;

  // The earliest moment (seconds of the caller's clock) for the next frame.
  double nextFrameAt() const;
  // A frame was shown at `at`; a frame the window needed (an expose) counts too.
  void shown(double at);

 private:
  double budget_ = kBurst;  // frames that may follow at the minimum gap
  double budgetAt_ = 0;     // the moment budget_ was counted for
  double lastFrame_ = -kPeriod;
};

}  // namespace xuhopsi
