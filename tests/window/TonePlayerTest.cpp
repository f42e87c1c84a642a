#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/window/TonePlayer.h"

namespace xuhopsi {
namespace {

// Without a sound device the queue still takes the tones' time on the real clock.
TEST(TonePlayer, WithoutADeviceQueuesSilenceOnTheRealClock) {
  TonePlayer player;  // not opened: silent
  EXPECT_EQ(player.queuedSeconds(), 0);
  player.queue(440, 0.3);
  player.queue(0, 0.2);
  EXPECT_NEAR(player.queuedSeconds(), 0.5, 0.02);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_NEAR(player.queuedSeconds(), 0.3, 0.05);
  std::this_thread::sleep_for(std::chrono::milliseconds(350));
  EXPECT_EQ(player.queuedSeconds(), 0);
  player.queue(880, 0.1);
  EXPECT_NEAR(player.queuedSeconds(), 0.1, 0.02);
}

}  // namespace
}  // namespace xuhopsi
