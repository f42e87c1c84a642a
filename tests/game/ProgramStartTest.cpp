/*
 * Runs the program's first section on a headless machine and checks what it leaves behind: the
 * jump delay, the blank level, the size of the level table and the section it hands over to. A
 * test puts the files it wants into the working folder, calls launch, runs the section and then
 * reads the variables through v() and the reported errors from the backend. The restart test at
 * the end goes through runMainProgram instead, so the title screen is drawn as well.
 */
#include <gtest/gtest.h>

#include "HeadlessRun.h"
#include "StartData.h"
#include "game/Sections.h"
#include "routines/DigitCode.h"

namespace xuhopsi {
namespace {

using namespace startdata;

class ProgramStart : public HeadlessRun {};

TEST_F(ProgramStart, SetsTheDelayAndTheBlankLevelAndGoesToTheTitle) {
  writeStandardFiles(*this);
  launch();
  EXPECT_EQ(runSection(game(), Section::ProgramStart), Section::TitleScreen);
  EXPECT_TRUE(backend.errorBoxes.empty());
  EXPECT_EQ(v().JUMPFALLDELAY, 40);
  // Rows are indexed by their screen numbers 1 to 24, so entries 0 and 25 exist but stay empty;
  // joined, the 24 rows of 80 make the 1920 bytes of blankLevel().
  ASSERT_EQ(v().EDITARRAY.size(), 26u);
  std::string rows;
  for (int r = 1; r <= 24; ++r) rows += v().EDITARRAY[r];
  EXPECT_EQ(rows, blankLevel());
  EXPECT_EQ(v().EDITARRAY[0], "");
  EXPECT_EQ(v().EDITARRAY[25], "");
  EXPECT_EQ(v().FARBEN, std::vector<float>(26, 0));
  EXPECT_EQ(v().HOECHSTLEVEL, 0);
  ASSERT_EQ(v().LEVELBOX.size(), 1u);
  EXPECT_EQ(v().LEVELBOX[0], std::vector<std::string>(25));
  EXPECT_FALSE(platform().fileIsOpen(9));
}

struct CommandLineCase {
  const char* commandLine;
  Section next;
  friend void PrintTo(const CommandLineCase& c, std::ostream* os) {
    *os << "\"" << c.commandLine << "\"";
  }
};

class ProgramStartCommandLine : public HeadlessRun,
                                public ::testing::WithParamInterface<CommandLineCase> {};

// No progress file: the editor needs none, the game reports it.
TEST_P(ProgramStartCommandLine, ChoosesTheEditorOnlyForTheWholeWord) {
  launch(GetParam().commandLine);
  const Section next = runSection(game(), Section::ProgramStart);
  EXPECT_EQ(next, GetParam().next);
  if (next == Section::EditorHelpScreen) {
    EXPECT_TRUE(backend.errorBoxes.empty());
    EXPECT_EQ(v().EDITARRAY[12][79], static_cast<char>(179));
  } else {
    EXPECT_EQ(errorNumbers(), (std::vector<int>{53, 52}));
  }
}

// The comparison ignores case and takes EDIT or EDITOR, but neither the shorter EDI nor EDIT
// followed by another word.
INSTANTIATE_TEST_SUITE_P(Words, ProgramStartCommandLine,
                         ::testing::Values(CommandLineCase{"edit", Section::EditorHelpScreen},
                                           CommandLineCase{"Edit", Section::EditorHelpScreen},
                                           CommandLineCase{"EDITOR", Section::EditorHelpScreen},
                                           CommandLineCase{"EDIT more", Section::TitleScreen},
                                           CommandLineCase{"EDI", Section::TitleScreen},
                                           CommandLineCase{"", Section::TitleScreen},
                                           CommandLineCase{"CL", Section::TitleScreen}));

// The progress file's text for a decimal number.
std::string coded(const std::string& digits) {
  std::string s;
  // The digit's value indexes the groups, so "12" becomes group 1, group 2 and a line end; the
  // text must hold nothing but the characters 0 to 9.
  for (char d : digits) s += digitGroups()[static_cast<std::size_t>(d - '0')];
  return s + "\r\n";
}

struct ProgressCase {
  const char* name;
  std::string digits;
  std::size_t rows;               // of LEVELBOX; 0 for the out-of-memory end
  double machineMemoryBytes = 0;  // the machine's own when 0
  friend void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.name; }
};

class ProgramStartProgress : public HeadlessRun,
                             public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgramStartProgress, SizesTheLevelTableOrRunsOutOfMemory) {
  write("HUPSNR.TRF", coded(GetParam().digits));
  launch("", GetParam().machineMemoryBytes);
  if (GetParam().rows == 0) {
    try {
      runSection(game(), Section::ProgramStart);
      FAIL() << "the program went on";
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.exitCode, 0);
    }
    ASSERT_EQ(errorNumbers(), std::vector<int>{-1});
    EXPECT_EQ(backend.errorBoxes[0].text, "Out of memory");
    return;
  }
  EXPECT_EQ(runSection(game(), Section::ProgramStart), Section::TitleScreen);
  EXPECT_TRUE(backend.errorBoxes.empty());
  // The table has an entry for index 0 as well, so the text "12" gives a highest level of 12 and
  // 13 rows.
  EXPECT_EQ(v().HOECHSTLEVEL, static_cast<float>(GetParam().rows - 1));
  ASSERT_EQ(v().LEVELBOX.size(), GetParam().rows);
  EXPECT_EQ(v().LEVELBOX.back(), std::vector<std::string>(25));
}

// Half of 64 << 20 bytes is 33,554,432, which 40,001 rows fit and 50,001 do not. Leading zeros add
// nothing: seventeen digits that spell 12 give 13 rows, while as many digits that spell a huge
// number run out of memory.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ProgramStartProgress,
    ::testing::Values(ProgressCase{"Twelve", "12", 13}, ProgressCase{"LeadingZero", "0120", 121},
                      ProgressCase{"Largest", "39999", 40000},
                      ProgressCase{"FortyThousand", "40000", 40001},
                      ProgressCase{"WithinHalfOfTheMemory", "40000", 40001, 64 << 20},
                      ProgressCase{"AboveHalfOfTheMemory", "50000", 0, 64 << 20},
                      ProgressCase{"TooLarge", "1000000000000000", 0},
                      ProgressCase{"SeventeenDigits", "10000000000000000", 0},
                      ProgressCase{"SeventeenDigitsOfWhichTwoCount", "00000000000000012", 13}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(ProgramStart, MissingProgressFileWithYesGoesOnWithLevelZero) {
  launch();
  EXPECT_EQ(runSection(game(), Section::ProgramStart), Section::TitleScreen);
  // With no scripted answer the boxes count as Yes, so the failed open (53) is followed by a read
  // from a file number that is not open (52).
  EXPECT_EQ(errorNumbers(), (std::vector<int>{53, 52}));
  EXPECT_EQ(v().HOECHSTLEVEL, 0);
  EXPECT_EQ(v().LEVELBOX.size(), 1u);
}

TEST_F(ProgramStart, MissingProgressFileWithNoEndsTheProgram) {
  launch();
  // No at the first box ends the run, which is why error 52 does not follow.
  backend.answer(false);
  try {
    runSection(game(), Section::ProgramStart);
    FAIL() << "the program went on";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitCode, 0);
  }
  EXPECT_EQ(errorNumbers(), std::vector<int>{53});
}

TEST_F(ProgramStart, EmptyProgressFileIsReadPastItsEnd) {
  // Blanks are skipped in search of an item, so the read runs into the end of the file and the
  // level number stays 0.
  write("HUPSNR.TRF", " \t ");
  launch();
  EXPECT_EQ(runSection(game(), Section::ProgramStart), Section::TitleScreen);
  EXPECT_EQ(errorNumbers(), std::vector<int>{62});
  EXPECT_EQ(v().HOECHSTLEVEL, 0);
}

TEST_F(ProgramStart, RestartReadsTheProgressFileAgainAndShowsTheTitle) {
  writeStandardFiles(*this);
  launch();
  runSection(game(), Section::ProgramStart);
  v().LEBEN = 0;
  v().MODUSDATEI = "COLOR.TRF";
  // The first start found the file, so errors 53 and 52 afterwards show that the restart reads it
  // again.
  std::filesystem::remove(path("HUPSNR.TRF"));
  backend.stopAt(8);
  EXPECT_THROW(runMainProgram(game(), Section::Restart), RunStopped);
  EXPECT_EQ(errorNumbers(), (std::vector<int>{53, 52}));
  EXPECT_EQ(v().JUMPFALLDELAY, 40);
  EXPECT_EQ(v().EDITARRAY.size(), 26u);
  EXPECT_EQ(v().LEVELBOX.size(), 1u);
  EXPECT_EQ(v().LEBEN, 0);
  EXPECT_EQ(v().MODUSDATEI, "");
  EXPECT_EQ(cell(1, 1).code, 218);
  EXPECT_EQ(cell(21, 7).code, '[');
}

}  // namespace
}  // namespace xuhopsi
