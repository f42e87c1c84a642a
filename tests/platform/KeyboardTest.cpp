#include "PlatformFixture.h"

namespace xuhopsi {
namespace {

using Keyboard = PlatformFixture;

TEST_F(Keyboard, PollTakesTheOldestAndIdlesWhenEmpty) {
  backend_.pressAt(0, charKey('a'));
  backend_.pressAt(0, scanKey(scan::kUp));
  EXPECT_EQ(platform_.keyPoll(), "a");
  EXPECT_EQ(platform_.keyPoll(), scanKey(scan::kUp));
  EXPECT_EQ(backend_.nowSeconds(), 0);  // a poll that finds a key does not wait
  EXPECT_EQ(platform_.keyPoll(), "");
  EXPECT_DOUBLE_EQ(backend_.nowSeconds(), Platform::kIdlePollSeconds);
}

// A loop that polls while it draws (the title ticker) runs at full speed; one that only
// waits for a key, or prints what the screen already holds, gives up the processor.
TEST_F(Keyboard, EmptyPollPausesOnlyWhenNothingWasDrawnSinceThePollBefore) {
  platform_.print("a");
  EXPECT_EQ(platform_.keyPoll(), "");
  EXPECT_EQ(backend_.nowSeconds(), 0);
  EXPECT_EQ(platform_.keyPoll(), "");
  EXPECT_DOUBLE_EQ(backend_.nowSeconds(), Platform::kIdlePollSeconds);
  platform_.setCursor(1, 1);
  platform_.print("a");
  EXPECT_EQ(platform_.keyPoll(), "");
  EXPECT_DOUBLE_EQ(backend_.nowSeconds(), 2 * Platform::kIdlePollSeconds);
  platform_.print(" ");  // a blank over a blank: the cursor moves on all the same
  EXPECT_EQ(platform_.keyPoll(), "");
  EXPECT_DOUBLE_EQ(backend_.nowSeconds(), 2 * Platform::kIdlePollSeconds);
  platform_.print("b");
  backend_.pressAt(0, charKey('x'));
  EXPECT_EQ(platform_.keyPoll(), "x");
  EXPECT_EQ(platform_.keyPoll(), "");  // the change was seen by the poll before
  EXPECT_DOUBLE_EQ(backend_.nowSeconds(), 3 * Platform::kIdlePollSeconds);
}

TEST_F(Keyboard, SixteenthWaitingKeyIsLost) {
  // Of these 17 keys the first 15 fit, up to e; both f and g are lost.
  backend_.typeTextAt(0, 0, "0123456789abcdefg");
  std::string got;
  for (KeyCode k = platform_.keyPoll(); !k.empty(); k = platform_.keyPoll()) got += k;
  EXPECT_EQ(got, "0123456789abcde");
}

TEST_F(Keyboard, KeyWaitGivesTheFirstByteOnly) {
  backend_.pressAt(0.5, functionKey(3));  // no text: its own two-byte code
  backend_.pressAt(0.5, charKey('x'));
  EXPECT_EQ(platform_.keyWait(), 0);
  EXPECT_NEAR(backend_.nowSeconds(), 0.5, 0.011);
  EXPECT_EQ(platform_.keyPoll(), "x");  // the scan code is gone
  // A text enters the queue as separate one-byte codes, so z survives the wait, unlike the second
  // byte of a two-byte code.
  platform_.setFunctionKeyText(3, "\xb2z");
  backend_.pressAt(1, functionKey(3));
  EXPECT_EQ(platform_.keyWait(), 0xb2);
  EXPECT_EQ(platform_.keyPoll(), "z");
}

TEST_F(Keyboard, TimedKeyWaitEndsAtTheFirstKeyGoingDown) {
  backend_.pressAt(0, charKey('a'));  // waiting before the call: does not end it
  platform_.timedKeyWait(1);
  EXPECT_NEAR(backend_.nowSeconds(), 1, 1e-9);
  backend_.pressWithoutCodeAt(1.25);  // Shift alone
  platform_.timedKeyWait(3);
  EXPECT_NEAR(backend_.nowSeconds(), 1.25, 0.002);
  backend_.pressAt(2, charKey('b'));
  platform_.timedKeyWait(3);
  EXPECT_NEAR(backend_.nowSeconds(), 2, 0.002);
  EXPECT_EQ(platform_.keyPoll(), "a");
  EXPECT_EQ(platform_.keyPoll(), "b");  // the key stays waiting
  platform_.timedKeyWait(0);
  platform_.timedKeyWait(-0.1f);
  // The clock stands one millisecond after the press of b: waits of 0 and -0.1 take no time, and
  // together they raise a single error 5.
  EXPECT_NEAR(backend_.nowSeconds(), 2.001, 1e-9);
  EXPECT_EQ(errors(), std::vector<int>{5});
}

TEST_F(Keyboard, FunctionKeyTexts) {
  platform_.setFunctionKeyText(10, std::string(15, 'q'));
  platform_.setFunctionKeyText(1, std::string(16, 'q'));
  platform_.setFunctionKeyText(0, "a");
  platform_.setFunctionKeyText(11, "a");
  // Three errors with number 5: 16 characters are one too many, and keys 0 and 11 lie outside 1 to
  // 10. The refused text leaves key 1 without one.
  EXPECT_EQ(errors(), std::vector<int>(3, 5));
  EXPECT_EQ(platform_.keys().functionKeyText(10), std::string(15, 'q'));
  EXPECT_EQ(platform_.keys().functionKeyText(1), "");
  platform_.setFunctionKeyText(8, "\x08");
  backend_.pressAt(0, functionKey(8));
  EXPECT_EQ(platform_.keyPoll(), "\x08");
  // An empty text removes the old one and gives the key its own code back.
  platform_.setFunctionKeyText(8, "");
  backend_.pressAt(0, functionKey(8));
  EXPECT_EQ(platform_.keyPoll(), functionKey(8));
}

}  // namespace
}  // namespace xuhopsi
