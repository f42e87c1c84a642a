// A whole program run on the headless backend: the script's keys arrive at their moments,
// its stop time stops a program that waits for ever, and the result tells how it ended.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ProgramEnd.h"
#include "platform/headless/HeadlessMain.h"
#include "support/WorkingFolder.h"

namespace xuhopsi {
namespace {

class RunHeadless : public ::testing::Test {
 protected:
  HeadlessResult run(const std::function<void(Platform&)>& program, const HeadlessScript& script) {
    return runHeadless({folder_.path(), "", "xuhopsi"}, program, script);
  }
  static std::string rowText(const ScreenPicture& screen, int row, int first, int last) {
    std::string text;
    for (int column = first; column <= last; ++column)
      text += static_cast<char>(screen.at(row, column).code);
    return text;
  }

  const WorkingFolder folder_{"headless"};
};

TEST_F(RunHeadless, KeysArriveAtTheirMomentsAndTheEndPromptEndsTheRun) {
  const HeadlessResult result = run(
      [](Platform& p) {
        p.print(std::string(1, static_cast<char>(p.keyWait())));
        p.endPrompt();
      },
      {{{2, charKey('a')}, {3, charKey('b')}}, 60});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_FALSE(result.stopped);
  EXPECT_GE(result.endedAt, 3);
  EXPECT_LT(result.endedAt, 3.2);  // the end prompt looks every tenth of a second
  EXPECT_EQ(result.screen.at(1, 1).code, 'a');
  EXPECT_EQ(rowText(result.screen, 25, 1, 25), "Press any key to continue");
  EXPECT_TRUE(result.errorBoxes.empty());
}

TEST_F(RunHeadless, TheStopTimeStopsAProgramThatWaitsForEver) {
  const HeadlessResult result = run(
      [](Platform& p) {
        p.beep();
        for (;;) p.keyPoll();
      },
      {{}, 5});
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_GE(result.endedAt, 5);
  EXPECT_LT(result.endedAt, 5.01);
  ASSERT_EQ(result.tones.size(), 1u);
  EXPECT_EQ(result.tones[0].frequency, 900);
}

TEST_F(RunHeadless, GivesTheExitCodeOfTheEndAndItsBoxes) {
  const HeadlessResult result = run(
      [](Platform& p) {
        p.setCursor(1, 81);  // run-time error 5, answered Yes
        throw ProgramEnd{3};
      },
      {});
  EXPECT_FALSE(result.stopped);
  EXPECT_EQ(result.exitCode, 3);
  ASSERT_EQ(result.errorBoxes.size(), 1u);
  EXPECT_EQ(result.errorBoxes[0].title, "Unhandled Error #5 - xuhopsi");
}

}  // namespace
}  // namespace xuhopsi
