/*
 * Plays the title screen against a virtual clock and reads back its cells, colours and variables.
 * The fixture's helpers run the whole program until a chosen second, where RunStopped breaks it
 * off, and compare the frame, the credits and the big letters. The key tests script their presses
 * and stop time first, because the run does not return before it is over; they then run either the
 * title section alone, to see which section it returns, or the main program up to its end.
 */
#include <gtest/gtest.h>

#include "HeadlessRun.h"
#include "StartData.h"
#include "game/Sections.h"

namespace xuhopsi {
namespace {

using namespace startdata;

const std::string kPrompt = "[M] START(Mono. Monitor)   [C] START(Color Monitor)   [ESC] ENDE";
const std::string kCredits = "Xu-Hopsi wurde erdacht und Programmiert von Xaver Quendlin.";

std::string frameRow(int left, int fill, int right) {
  return static_cast<char>(left) + std::string(78, static_cast<char>(fill)) +
         static_cast<char>(right);
}

class TitleScreen : public HeadlessRun {
 protected:
  void SetUp() override { writeStandardFiles(*this); }

  // Runs the whole program from its start until the virtual clock reaches `seconds`.
  void runFromStartUntil(double seconds) {
    // The title's key loop does not end by itself, so RunStopped is the expected way out; a run
    // that ended in another way would fail here.
    backend.stopAt(seconds);
    EXPECT_THROW(runMainProgram(game()), RunStopped);
  }

  void expectFrameAndCredits() {
    EXPECT_EQ(text(1), frameRow(218, 196, 191));
    EXPECT_EQ(text(23), frameRow(195, 196, 180));
    EXPECT_EQ(text(25), frameRow(192, 196, 217));
    for (int r : {1, 23, 25}) {
      // ASSERT leaves just this helper at the first wrong cell; the calling test goes on.
      for (int c = 1; c <= 80; ++c) ASSERT_EQ(foregroundOf(cell(r, c)), 10) << r << "," << c;
    }
    for (int r = 2; r <= 24; ++r) {
      if (r == 23) continue;
      for (int c : {1, 80}) {
        EXPECT_EQ(cell(r, c).code, 179) << r << "," << c;
        EXPECT_EQ(foregroundOf(cell(r, c)), 10);
      }
    }
    // 8 blanks, 59 characters of credits and 11 blanks fill the 78 columns inside the frame, which
    // puts the credits in columns 10 to 68.
    EXPECT_EQ(text(24, 2, 79), std::string(8, ' ') + kCredits + std::string(11, ' '));
    for (int c = 10; c <= 68; ++c) EXPECT_EQ(foregroundOf(cell(24, c)), 14) << c;
  }

  // Inside the frame, rows 2 to 22 hold only the big letters and the ticker row.
  void expectBigLetters() {
    int xu = 0, hopsi = 0;
    for (int r = 2; r <= 22; ++r) {
      if (r == 21) continue;
      for (int c = 2; c <= 79; ++c) {
        const Cell here = cell(r, c);
        const bool inXu = r >= 3 && r <= 9 && c >= 28 && c <= 49;
        const bool inHopsi = r >= 12 && r <= 18 && c >= 10 && c <= 67;
        if (here.code == 219) {
          ASSERT_TRUE(inXu || inHopsi) << r << "," << c;
          EXPECT_EQ(foregroundOf(here), 11);
          (inXu ? xu : hopsi)++;
        } else {
          ASSERT_EQ(here.code, ' ') << r << "," << c;
        }
      }
    }
    // The boxes above limit where blocks may stand; the counts catch strokes that were not drawn.
    EXPECT_EQ(xu, 58);
    EXPECT_EQ(hopsi, 158);
    EXPECT_EQ(cell(3, 29).code, 219);  // the X's top left stroke
    EXPECT_EQ(cell(3, 28).code, ' ');
  }
};

TEST_F(TitleScreen, WholeStartShowsTheLayoutAndTheTickerAtRest) {
  launch();
  platform().print("left over from an earlier visit");
  runFromStartUntil(8.0);
  EXPECT_TRUE(backend.errorBoxes.empty());
  expectFrameAndCredits();
  expectBigLetters();
  EXPECT_EQ(text(21, 2, 79), std::string(5, ' ') + kPrompt + std::string(9, ' '));
  for (int c = 7; c <= 70; ++c) EXPECT_EQ(foregroundOf(cell(21, c)), 11) << c;
  // Both counters stand one past the end: the prompt's 64 characters fill columns 7 to 70, so the
  // next column is 71 and the next character 65.
  EXPECT_EQ(v().MEPOS, 71);
  EXPECT_EQ(v().MESS, 65);
  EXPECT_EQ(v().DEVICE, "KEYBOARD");
  EXPECT_EQ(v().VORSCHAU, 0);
  EXPECT_EQ(v().VORSCHAUTEIL, 1);
  EXPECT_EQ(v().MODUSDATEI, "");
}

TEST_F(TitleScreen, TickerWaitsThirtyMillisecondsAfterEachCharacter) {
  launch();
  // 64 pauses of 30 ms take 1.92 s, so at 1.91 s the last character has not settled in column 70
  // yet.
  runFromStartUntil(64 * 0.030 - 0.01);
  EXPECT_NE(cell(21, 70).code, 'E');
}

// The slide steps of a character follow each other without a pause; only the 30 ms after
// each character (and one idle poll's pause once it stands) make the ticker's time.
TEST_F(TitleScreen, TickerEndsByItselfInAboutTwoSeconds) {
  launch();
  runFromStartUntil(64 * (0.030 + Platform::kIdlePollSeconds) + 0.01);
  EXPECT_EQ(text(21, 7, 71), kPrompt + " ");
  EXPECT_EQ(v().MEPOS, 71);
}

TEST_F(TitleScreen, KeyDuringTheTickerCompletesItAndIsThrownAway) {
  launch();
  backend.pressAt(0, scanKey(scan::kLeft));
  runFromStartUntil(3.0);
  // The key is there at time 0, so the ticker breaks off with its first character still at column
  // 78 and the prompt is put in place at once.
  EXPECT_EQ(text(21, 7, 70), kPrompt);
  // The character in flight and its blank stay where they stood.
  EXPECT_EQ(cell(21, 78).code, '[');
  EXPECT_EQ(cell(21, 79).code, ' ');
  EXPECT_EQ(platform().screen().cursorRow(), 22);
  EXPECT_EQ(platform().screen().cursorColumn(), 1);
  expectFrameAndCredits();
}

TEST_F(TitleScreen, SingleMDuringTheTickerOnlyCompletesIt) {
  launch();
  // One second falls inside the ticker's run of about two, so the key is used up there and chooses
  // no colour file.
  backend.pressAt(1.0, charKey('M'));
  runFromStartUntil(3.0);
  EXPECT_EQ(v().MODUSDATEI, "");
  EXPECT_EQ(text(21, 7, 70), kPrompt);
}

struct TitleKeyCase {
  const char* name;
  KeyCode key;
  Section next;
  // The expected MODUSDATEI; empty where the key picks no colour file, as with F1 and Esc.
  const char* colourFile;
  friend void PrintTo(const TitleKeyCase& c, std::ostream* os) { *os << c.name; }
};

class TitleKeyLoop : public HeadlessRun, public ::testing::WithParamInterface<TitleKeyCase> {};

// The first key completes the ticker; F8, Right and F9 (whose scan codes are the codes
// of "M" and "C") and an unknown letter are ignored; the last key chooses.
TEST_P(TitleKeyLoop, ChoosesByTheKey) {
  writeStandardFiles(*this);
  launch();
  backend.typeAt(0, 0.01,
                 {charKey('M'), functionKey(8), scanKey(scan::kRight), functionKey(9), charKey('q'),
                  GetParam().key});
  // Turns a key loop that accepts nothing into RunStopped instead of a test that hangs.
  backend.stopAt(30);
  EXPECT_EQ(runSection(game(), Section::TitleScreen), GetParam().next);
  EXPECT_EQ(v().MODUSDATEI, GetParam().colourFile);
  // Had one of the ignored keys made the choice, the presses after it would still be waiting.
  EXPECT_EQ(backend.pendingPresses(), 0u);
  EXPECT_EQ(platform().screen().foreground(), 11);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TitleKeyLoop,
    ::testing::Values(TitleKeyCase{"M", charKey('M'), Section::GameStart, "MONO.TRF"},
                      TitleKeyCase{"m", charKey('m'), Section::GameStart, "MONO.TRF"},
                      TitleKeyCase{"C", charKey('C'), Section::GameStart, "COLOR.TRF"},
                      TitleKeyCase{"c", charKey('c'), Section::GameStart, "COLOR.TRF"},
                      TitleKeyCase{"F1", functionKey(1), Section::GameStart, ""},
                      TitleKeyCase{"Esc", charKey(kEsc), Section::EndPrompt, ""}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(TitleScreen, EscEndsThroughTheEndPrompt) {
  launch();
  // The x completes the ticker, Esc then leads to the end prompt, and the y at one second answers
  // it.
  backend.typeAt(0, 0.01, {charKey('x'), charKey(kEsc)});
  backend.pressAt(1.0, charKey('y'));
  backend.stopAt(30);
  try {
    runMainProgram(game());
    FAIL() << "the program went on";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitCode, 0);
  }
  EXPECT_EQ(text(25, 1, 25), "Press any key to continue");
  EXPECT_TRUE(backend.errorBoxes.empty());
}

TEST_F(TitleScreen, WithoutAKeyTheKeyLoopWaitsForEver) {
  launch();
  runFromStartUntil(120.0);
  EXPECT_EQ(v().MODUSDATEI, "");
}

}  // namespace
}  // namespace xuhopsi
