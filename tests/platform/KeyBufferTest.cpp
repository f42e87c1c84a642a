/*
 * Tests the queue of waiting key codes without a platform or clock: codes come out in the order
 * pressed, and an empty code means that nothing waits.
 */
#include <gtest/gtest.h>

#include "platform/KeyBuffer.h"

namespace xuhopsi {
namespace {

TEST(KeyBuffer, KeepsFifteenCodesAndLosesTheSixteenth) {
  KeyBuffer keys;
  // Presses a to p. The buffer is full after o, so p is dropped and the older codes stay.
  for (int i = 0; i < 16; ++i) keys.press(charKey(static_cast<std::uint8_t>('a' + i)));
  EXPECT_EQ(keys.waiting(), 15u);
  std::string got;
  for (KeyCode k = keys.poll(); !k.empty(); k = keys.poll()) got += k;
  EXPECT_EQ(got, "abcdefghijklmno");
}

TEST(KeyBuffer, FunctionKeyTextReplacesTheKeysOwnCode) {
  KeyBuffer keys;
  keys.setFunctionKeyText(1, std::string(1, '\x01'));
  keys.press(functionKey(1));
  keys.press(functionKey(3));
  EXPECT_EQ(keys.poll(), charKey(1));
  EXPECT_EQ(keys.poll(), scanKey(scan::kF1 + 2));
  EXPECT_EQ(keys.poll(), "");
}

TEST(KeyBuffer, ModifierAloneCountsAsAPressButGivesNoCode) {
  KeyBuffer keys;
  // The press count is compared for change, because a key without a code leaves no trace in the
  // queue.
  const auto before = keys.pressCount();
  keys.pressWithoutCode();
  EXPECT_NE(keys.pressCount(), before);
  EXPECT_EQ(keys.waiting(), 0u);
}

}  // namespace
}  // namespace xuhopsi
