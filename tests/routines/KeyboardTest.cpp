/*
 * Checks reading, discarding and waiting for keys against the headless backend, where presses are
 * scheduled on a virtual clock. A press comes into play once that clock reaches its time, so the
 * tests can tell a routine that polls from one that waits by the clock's reading and the number of
 * presses still pending.
 */
#include <cstdint>
#include <utility>

#include "RoutineTest.h"
#include "routines/Keyboard.h"

namespace xuhopsi {
namespace {

using KeyboardRoutines = RoutineTest;

TEST_F(KeyboardRoutines, GetkeyGivesTheCursorBlockAsKeypadCharacters) {
  const std::pair<std::uint8_t, const char*> mapping[] = {
      {scan::kHome, "7"},  {scan::kUp, "8"},  {scan::kPgUp, "9"}, {scan::kLeft, "4"},
      {scan::kRight, "6"}, {scan::kEnd, "1"}, {scan::kDown, "2"}, {scan::kPgDn, "3"},
      {scan::kIns, "0"},   {scan::kDel, "."},
  };
  for (const auto& [scanCode, keyText] : mapping) {
    backend_.pressAt(now(), scanKey(scanCode));
    std::string X = "old";
    GETKEY(p_, X);
    EXPECT_EQ(X, keyText) << "scan code " << int{scanCode};
  }
}

TEST_F(KeyboardRoutines, GetkeyGivesOneByteCodesUnchanged) {
  const std::uint8_t codes[] = {'a', 'A', '5', ' ', 13, 27, 9, 1, 176};
  for (const std::uint8_t code : codes) {
    backend_.pressAt(now(), charKey(code));
    std::string X;
    GETKEY(p_, X);
    EXPECT_EQ(X, charKey(code)) << "code " << int{code};
  }
}

TEST_F(KeyboardRoutines, GetkeyConsumesOtherTwoByteCodesAndGivesTheEmptyText) {
  // These codes have no keypad character. The key is used up all the same, and X looks as if no
  // key had been pressed.
  for (const KeyCode& code : {functionKey(5), scanKey(scan::kF11), scanKey(30)}) {
    backend_.pressAt(now(), code);
    std::string X = "old";
    GETKEY(p_, X);
    EXPECT_EQ(X, "");
    EXPECT_EQ(p_.keys().waiting(), 0u);
  }
}

TEST_F(KeyboardRoutines, GetkeyTakesOneKeyPerCallAndNeverWaits) {
  backend_.pressAt(0, scanKey(scan::kLeft));
  backend_.pressAt(0, scanKey(scan::kRight));
  // This press lies in the future: the third call must return the empty text rather than move the
  // clock on to it.
  backend_.pressAt(1.0, charKey('x'));
  std::string X;
  GETKEY(p_, X);
  EXPECT_EQ(X, "4");
  GETKEY(p_, X);
  EXPECT_EQ(X, "6");
  X = "old";
  GETKEY(p_, X);
  EXPECT_EQ(X, "");
  EXPECT_LT(now(), 1.0);
  EXPECT_EQ(backend_.pendingPresses(), 1u);
}

TEST_F(KeyboardRoutines, GetkeyGivesTheCharacterOfAFunctionKeyText) {
  // A function key with a text assigned delivers that text instead of its two-byte code.
  p_.setFunctionKeyText(1, std::string(1, '\x01'));
  backend_.pressAt(0, functionKey(1));
  std::string X;
  GETKEY(p_, X);
  EXPECT_EQ(X, "\x01");
}

TEST_F(KeyboardRoutines, ClearboardEmptiesAFullBufferWithoutWaitingForLaterKeys) {
  for (int i = 0; i < 15; ++i) backend_.pressAt(0, charKey(static_cast<std::uint8_t>('a' + i)));
  backend_.pressAt(5.0, charKey('z'));
  CLEARBOARD(p_);
  EXPECT_EQ(p_.keys().waiting(), 0u);
  EXPECT_LT(now(), 5.0);
  EXPECT_EQ(backend_.pendingPresses(), 1u);
}

// Every drain ends with one poll that finds the buffer empty, and each such poll gives
// up the processor for the idle time, so the virtual clock counts the drains.
TEST_F(KeyboardRoutines, PauseDrainsCountPlusOneTimes) {
  // The drains match a loop from 0 up to and including count: 2.5 gives the passes 0, 1 and 2, and
  // -0.5 gives none.
  const std::pair<float, int> cases[] = {{0, 1}, {-1, 0}, {2.5f, 3}, {25, 26}, {-0.5f, 0}};
  for (const auto& [count, drains] : cases) {
    const double before = now();
    PAUSE(p_, count);
    EXPECT_NEAR((now() - before) / Platform::kIdlePollSeconds, drains, 1e-6) << "count " << count;
  }
}

TEST_F(KeyboardRoutines, PauseThrowsAwayKeysTypedMeanwhile) {
  // The first key is due just after the start and the others one idle poll apart, so they arrive
  // while PAUSE is running.
  backend_.typeTextAt(0.0005, Platform::kIdlePollSeconds, "abcdefghij");
  PAUSE(p_, 25);
  EXPECT_EQ(backend_.pendingPresses(), 0u);
  EXPECT_EQ(p_.keys().waiting(), 0u);
}

TEST_F(KeyboardRoutines, WaitTimerWaitsMilliseconds) {
  for (const float T : {30.0f, 40.0f, 0.0f}) {
    const double before = now();
    WaitTimer(p_, T);
    EXPECT_NEAR(now() - before, T / 1000.0, 1e-6) << "T " << T;
  }
  EXPECT_TRUE(backend_.errorBoxes.empty());
}

TEST_F(KeyboardRoutines, WaitTimerOutsideTheDelayRangeFailsWithoutWaiting) {
  for (const float T : {-1.0f, 3e9f}) {
    const double before = now();
    WaitTimer(p_, T);
    // The comparison is exact, since a refused delay must not move the clock at all.
    EXPECT_EQ(now(), before) << "T " << T;
  }
  EXPECT_EQ(errorNumbers(), (std::vector<int>{5, 5}));
}

}  // namespace
}  // namespace xuhopsi
