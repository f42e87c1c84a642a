/*
 * Checks tones, delays, character conversion, error boxes and the ways a program ends or restarts.
 * Time is the backend's simulated clock, so waits are measured exactly by comparing it before and
 * after a call. Tone lengths are given in ticks, 18.2 to the second, and queue up behind each
 * other. Ending a program shows up as a ProgramEnd exception, after which the cases look at files,
 * screen and boxes.
 */
#include "PlatformFixture.h"
#include "platform/ProgramEnd.h"

namespace xuhopsi {
namespace {

using Sound = PlatformFixture;
using End = PlatformFixture;
using TextFailures = PlatformFixture;

TEST_F(Sound, ToneValidationAndSilence) {
  // Each pair has one bad value: 19 and 32768 lie just outside the accepted pitches, where 0 is
  // allowed as silence, and 65536 is too long.
  for (auto [hz, ticks] :
       {std::pair{19.f, 1.f}, {32768.f, 1.f}, {-1.f, 1.f}, {440.f, -1.f}, {440.f, 65536.f}})
    platform_.tone(hz, ticks);
  EXPECT_EQ(errors(), std::vector<int>(5, 5));
  EXPECT_TRUE(backend_.tones.empty());
  platform_.tone(440, 0);  // nothing
  // 1.82 ticks at 18.2 per second last 0.1 seconds.
  platform_.tone(440, 1.82f);
  platform_.tone(0, 1.82f);
  // 20000 and 32767 pass the range check but are queued with frequency 0, so they take their time
  // without sounding.
  platform_.tone(20000, 1.82f);
  platform_.tone(32767, 0.5f);
  ASSERT_EQ(backend_.tones.size(), 4u);
  EXPECT_EQ(backend_.tones[0].frequency, 440);
  EXPECT_NEAR(backend_.tones[0].seconds, 0.1, 1e-6);
  EXPECT_EQ(backend_.tones[1].frequency, 0);
  EXPECT_EQ(backend_.tones[2].frequency, 0);
  EXPECT_EQ(backend_.tones[3].frequency, 0);
  // Three tenths queued from moment 0: more than the allowance, so the last tone waited.
  EXPECT_NEAR(backend_.tones[1].start, 0.1, 1e-6);
  EXPECT_NEAR(backend_.tones[3].start, 0.3, 1e-6);
}

TEST_F(Sound, ShortTonesReturnAtOnce) {
  // 60 × 0.07 / 18.2 is about 0.23 seconds, within the queue's allowance, so no call has to wait.
  for (int i = 0; i < 60; ++i) platform_.tone(1000, 0.07f);  // 0.23 s in all
  EXPECT_EQ(backend_.nowSeconds(), 0);
}

TEST_F(Sound, ALongTuneIsPacedByTheQueue) {
  for (int i = 0; i < 335; ++i) platform_.tone(static_cast<float>(200 + i), 0.07f);
  const double total = 335 * 0.07 / 18.2;
  // The tune lasts about 1.288 seconds. The calls wait only until some 0.263 seconds remain
  // queued, so the clock stands near 1.025 when the loop ends.
  EXPECT_NEAR(backend_.nowSeconds(), total - 0.263, 0.01);
  EXPECT_NEAR(backend_.nowSeconds(), 1.0, 0.05);
  EXPECT_LE(backend_.queuedSeconds(), 0.264);
  // Queued without gaps.
  for (std::size_t i = 1; i < backend_.tones.size(); ++i)
    EXPECT_NEAR(backend_.tones[i].start,
                backend_.tones[i - 1].start + backend_.tones[i - 1].seconds, 1e-9);
}

TEST_F(Sound, BeepReturnsWhenSounded) {
  platform_.beep();
  ASSERT_EQ(backend_.tones.size(), 1u);
  EXPECT_EQ(backend_.tones[0].frequency, 900);
  EXPECT_EQ(backend_.tones[0].seconds, 0.5);
  // Unlike a short tone, the beep holds the caller for its full half second.
  EXPECT_NEAR(backend_.nowSeconds(), 0.5, 1e-6);
}

TEST_F(Sound, DelayRange) {
  // Delays count in whole milliseconds: 40.4 becomes 40.
  platform_.delay(0.0404f);
  EXPECT_NEAR(backend_.nowSeconds(), 0.040, 1e-9);
  platform_.delay(0);
  platform_.delay(-0.001f);
  // This is 2147484000 milliseconds, past the largest signed 32-bit value, 2147483647. Like the
  // negative delay it raises error 5 and leaves the clock alone.
  platform_.delay(2147484.0f);
  EXPECT_EQ(errors(), (std::vector<int>{5, 5}));
  EXPECT_NEAR(backend_.nowSeconds(), 0.040, 1e-9);
}

TEST_F(TextFailures, CharacterAndCodeOf) {
  EXPECT_EQ(platform_.characterOf(65), "A");
  EXPECT_EQ(platform_.characterOf(255.4f), "\xff");
  EXPECT_EQ(platform_.characterOf(-0.5f), std::string(1, '\0'));  // rounds to 0
  EXPECT_EQ(platform_.characterOf(255.5f), "");                   // rounds to 256
  EXPECT_EQ(platform_.characterOf(-1), "");
  // The code is unsigned: 0xe9 gives 233, not a negative number.
  EXPECT_EQ(platform_.codeOf("\xe9x"), 0xe9);
  EXPECT_EQ(platform_.codeOf(""), 0);
  EXPECT_EQ(errors(), (std::vector<int>{5, 5, 5}));
}

TEST_F(End, ErrorBoxTextAndNo) {
  platform_.openFile("OUT.TXT", FileMode::Output, 1);
  platform_.writeLine(1, "saved");
  // Answers are used in order: yes for the failed delete, no for the error of codeOf further down.
  backend_.answer(true);
  backend_.answer(false);
  // clang-format off
  const int line = __LINE__; platform_.deleteFile("NONE");
  // clang-format on
  ASSERT_EQ(backend_.errorBoxes.size(), 1u);
  EXPECT_EQ(backend_.errorBoxes[0].title, "Unhandled Error #53 - HUPS.EXE");
  // The number is taken on the same source line as the call, so the two statements must not be
  // separated.
  const std::string expected =
      "Line: " + std::to_string(line) + " (in main module)\nFile not found\nContinue?";
  EXPECT_EQ(backend_.errorBoxes[0].text, expected);
  EXPECT_THROW(platform_.codeOf(""), ProgramEnd);
  // The files are closed by the time the exception arrives, so the written line is complete on
  // disk.
  EXPECT_FALSE(platform_.fileIsOpen(1));
  EXPECT_EQ(content("OUT.TXT"), "saved\r\n");
}

TEST_F(End, OutOfMemory) {
  try {
    platform_.outOfMemory();
    // Reached only if outOfMemory returns, which it must not do.
    FAIL();
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitCode, 0);
  }
  ASSERT_EQ(backend_.errorBoxes.size(), 1u);
  // The critical box offers no choice to continue, and its title leaves out the program name.
  EXPECT_TRUE(backend_.errorBoxes[0].critical);
  EXPECT_EQ(backend_.errorBoxes[0].title, "Critical Error #7");
  EXPECT_EQ(backend_.errorBoxes[0].text, "Out of memory");
}

TEST_F(End, RestartClosesFilesAndEmptiesKeysButKeepsFunctionKeyTexts) {
  platform_.openFile("A.TXT", FileMode::Append, 1);
  platform_.writeLine(1, "x");
  platform_.keys().setFunctionKeyText(1, "\x01");
  platform_.keys().press(charKey('q'));
  platform_.screen().setColours(14, 1);
  platform_.screen().setCursor(10, 20);
  platform_.screen().print("kept", false, false, {});
  platform_.restart();
  EXPECT_EQ(platform_.screen().foreground(), 7);
  EXPECT_EQ(platform_.screen().background(), 0);
  EXPECT_EQ(platform_.screen().cursorRow(), 1);
  EXPECT_EQ(platform_.screen().cursorColumn(), 1);
  // A restart resets colours and cursor but does not clear the screen.
  EXPECT_EQ(platform_.screen().read(10, 20), 'k');
  // Rows 1 to 25 scroll: a line break on row 25 moves row 25 up.
  platform_.screen().setCursor(25, 1);
  // Before the restart this break would have left row 25 in place and scrolled only the rows above
  // it.
  platform_.screen().print("bottom", true, false, {});
  EXPECT_EQ(platform_.screen().read(24, 1), 'b');
  EXPECT_FALSE(platform_.fileIsOpen(1));
  EXPECT_EQ(content("A.TXT"), "x\r\n");
  EXPECT_EQ(platform_.keys().waiting(), 0u);
  EXPECT_EQ(platform_.keys().functionKeyText(1), "\x01");
}

TEST_F(End, EndPromptWaitsForANewKey) {
  platform_.openFile("A.TXT", FileMode::Output, 1);
  platform_.keys().press(charKey('x'));  // waiting before: thrown away
  platform_.screen().setCursor(24, 1);
  platform_.screen().print("row 24", false, false, {});
  platform_.screen().setCursor(25, 1);
  // The full row leaves a line break pending. The end prompt has to drop it, or the rows would
  // scroll and "row 24" would move up.
  platform_.screen().print(std::string(80, 'z'), false, false, {});
  platform_.screen().setColours(14, 1);
  // Looks fall at multiples of 0.1 seconds, so a key at 0.35 is noticed at 0.4. The x pressed
  // earlier would have ended the wait at 0 had it not been discarded.
  backend_.pressAt(0.35, charKey('k'));
  try {
    platform_.endPrompt();
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitCode, 0);
  }
  EXPECT_FALSE(platform_.fileIsOpen(1));
  EXPECT_NEAR(backend_.nowSeconds(), 0.4, 1e-9);  // looked every 100 ms
  std::string row25;
  for (int column = 1; column <= 80; ++column) {
    row25 += static_cast<char>(platform_.screen().read(25, column));
    // 0x1e is foreground 14 on background 1: 14 + 16.
    EXPECT_EQ(platform_.screen().cell(25, column).attribute, 0x1e);
  }
  // The prompt's 25 characters and 55 blanks cover all 80 columns, so no z is left, and the cursor
  // rests in column 26.
  EXPECT_EQ(row25, "Press any key to continue" + std::string(55, ' '));
  EXPECT_EQ(platform_.screen().read(24, 1), 'r');
  EXPECT_EQ(platform_.screen().cursorColumn(), 26);
}

}  // namespace
}  // namespace xuhopsi
