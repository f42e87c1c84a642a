/*
 * Checks what a program gets back, and what the screen shows, when a user types at an input
 * prompt. The helpers schedule the keys and a final Enter on the backend first, then make the
 * blocking input call, which consumes them. Number entries are filtered as they are typed, and the
 * last test checks the grammar behind that filter directly.
 */
#include <cmath>

#include "PlatformFixture.h"
#include "platform/InputEntry.h"

namespace xuhopsi {
namespace {

class PromptedInput : public PlatformFixture {
 protected:
  // Types the keys and then Enter, and reads them into a text variable.
  std::string text(std::string_view keys, std::string_view prompt = "") {
    // Enter has to be scheduled before the call, which returns only once the entry ends; its time
    // is the one typeTextAt returns.
    backend_.pressAt(backend_.typeTextAt(backend_.nowSeconds(), 0.01, keys), charKey(kEnter));
    std::string variable = "old";
    platform_.inputText(prompt, variable);
    return variable;
  }
  float number(std::string_view keys) {
    backend_.pressAt(backend_.typeTextAt(backend_.nowSeconds(), 0.01, keys), charKey(kEnter));
    // Starts at a value no test expects, so a result of 0 proves the variable was assigned.
    float variable = 99;
    platform_.inputNumber("", variable);
    return variable;
  }
  std::string row(int r, int from, int to) {
    std::string s;
    for (int c = from; c <= to; ++c) s += static_cast<char>(platform_.screen().read(r, c));
    return s;
  }
};

TEST_F(PromptedInput, PromptEntryAndLineBreak) {
  platform_.setCursor(3, 70);
  // The comma is dropped, leaving " ab c"; three backspaces cut that to " a", and " c " completes
  // it.
  EXPECT_EQ(text(" ab, c\x08\x08\x08 c ", "Welchen Level "), " a c ");
  // No fit rule for the prompt: it runs on into the next row.
  EXPECT_EQ(row(3, 70, 80), "Welchen Lev");
  // Eleven prompt characters fit in columns 70 to 80; the other three, then "? " and the entry,
  // continue here.
  EXPECT_EQ(row(4, 1, 11), "el ?  a c  ");
  EXPECT_EQ(row(4, 12, 14), "   ");
  EXPECT_EQ(platform_.screen().cursorRow(), 5);
  EXPECT_EQ(platform_.screen().cursorColumn(), 1);
  EXPECT_FALSE(platform_.screen().picture().cursorVisible);
}

// Notes whether the cursor was shown while the program waited for a key.
struct CursorWatch : HeadlessBackend {
  // Must be set before the first input, since sleepSeconds dereferences it.
  TextScreen* screen = nullptr;
  bool shown = false;
  void sleepSeconds(double seconds) override {
    shown = shown || screen->picture().cursorVisible;
    HeadlessBackend::sleepSeconds(seconds);
  }
};

TEST_F(PromptedInput, CursorIsShownOnlyDuringTheEntry) {
  HeadlessPlatform<CursorWatch> headless({folder_, "", "HUPS.EXE"});
  CursorWatch& watch = headless.backend;
  Platform& platform = headless.platform();
  watch.screen = &platform.screen();
  watch.pressAt(0.1, charKey(kEnter));
  float variable = 1;
  platform.inputNumber("", variable);
  EXPECT_TRUE(watch.shown);
  EXPECT_FALSE(platform.screen().picture().cursorVisible);
  // With no Enter scheduled, the second input is ended by an exception, and the cursor has to be
  // hidden on that path too.
  watch.stopAt(0.2);
  EXPECT_THROW(platform.inputNumber("", variable), RunStopped);
  EXPECT_FALSE(platform.screen().picture().cursorVisible);
}

TEST_F(PromptedInput, QuotedTextKeepsCommasAndEndsAtTheQuote) {
  // Whatever follows the closing quote is discarded, here the c.
  EXPECT_EQ(text("\"a, b\"c"), "a, b");
  EXPECT_EQ(text("\"a,"), "a,");
  EXPECT_EQ(text("a\"b\",c"), "a\"b\"c");  // a quote elsewhere is ordinary
  EXPECT_EQ(text(""), "");
}

TEST_F(PromptedInput, KeysThatAreIgnoredOrBeep) {
  backend_.pressAt(0, scanKey(scan::kLeft));
  backend_.pressAt(0, functionKey(3));
  // The literal is split because b is a hex digit and would otherwise become part of the \x07
  // escape.
  EXPECT_EQ(text("a\x0a\x0b\x0c\x1c\x1d\x1e\x1f\x07"
                 "b"),
            "ab");
  EXPECT_EQ(backend_.tones.size(), 1u);
  EXPECT_EQ(text("\x1b\x01"), "\x1b\x01");  // other codes are characters
}

TEST_F(PromptedInput, TabFillsToTheNextMultipleOf8) {
  EXPECT_EQ(text("abc\t|"), "abc     |");
  // Tab always adds at least one blank: eight characters grow to 16. The count runs from the start
  // of the entry, not from the screen column.
  EXPECT_EQ(text("abcdefgh\t|"), "abcdefgh        |");
  EXPECT_EQ(text("\"ab\"\tx"), "ab");
}

TEST_F(PromptedInput, EntryHoldsAtMost255Characters) {
  // Keys beyond the limit are dropped. For numbers the float range stops the entry sooner: 39 ones
  // are about 1.1e38, below the maximum of about 3.4e38.
  EXPECT_EQ(text(std::string(300, 'k')), std::string(255, 'k'));
  // The 40th digit would pass the range.
  EXPECT_EQ(number(std::string(300, '1')), input_entry::numberValue(std::string(39, '1')));
}

TEST_F(PromptedInput, BackspaceErasesAcrossARowEnd) {
  platform_.setCursor(10, 1);  // "? " fills columns 1 and 2
  // The w's fill columns 3 to 80 and "vv" starts row 11, so the third backspace must step back to
  // column 80 of row 10, where the u lands.
  EXPECT_EQ(text(std::string(78, 'w') + "vv\x08\x08\x08"
                                        "u"),
            std::string(77, 'w') + "u");
  EXPECT_EQ(row(10, 78, 80), "wwu");
  EXPECT_EQ(row(11, 1, 3), "   ");
}

TEST_F(PromptedInput, EntryOnRow25BeforeTheFirstRestart) {
  platform_.setCursor(24, 1);
  platform_.print("top");
  platform_.setCursor(25, 1);
  // After "? " row 25 has room for 78 x's; "xxy" wraps to row 24, and the backspaces remove just
  // those three.
  EXPECT_EQ(text(std::string(80, 'x') + "y\x08\x08\x08"), std::string(78, 'x'));
  EXPECT_EQ(row(25, 78, 80), "xxx");  // row 25 never moves
  EXPECT_EQ(row(24, 1, 3), "   ");    // the line break scrolled rows 1 to 24 twice
  // One scroll comes from the wrap, the other from Enter.
  EXPECT_EQ(row(22, 1, 3), "top");
  EXPECT_EQ(platform_.screen().cursorRow(), 24);
}

TEST_F(PromptedInput, NumberEntries) {
  struct Case {
    const char* keys;
    float value;
  };
  // A character that would make the entry invalid is dropped and typing goes on: "1.5.5" loses its
  // second point and gives 1.55. "4e38" exceeds the float range, so the 8 is refused and 4e3
  // remains.
  for (const Case& c : {Case{"", 0},
                        {"-", 0},
                        {"12", 12},
                        {"-3.5", -3.5f},
                        {".5", .5f},
                        {"0.25", .25f},
                        {"007", 0},
                        {"1e3", 1000},
                        {"2E+2", 200},
                        {"5E-1", .5f},
                        {"1.5.5", 1.55f},
                        {"--4", -4},
                        {"1-2", 12},
                        {"e1", 1},
                        {"1.e2", 1.2f},
                        {"&H1F", 31},
                        {"&o17", 15},
                        {"&B101", 5},
                        {"&H1G", 1},
                        {"&X1", 0},
                        {"1,2", 12},
                        {" 7", 7},
                        {"3e38", 3e38f},
                        {"4e38", 4000},
                        {"1e3\x08\x08"
                         "5",
                         15}})
    EXPECT_EQ(number(c.keys), c.value) << c.keys;
}

TEST(InputEntry, Grammar) {
  // Unfinished entries such as "1E" must pass, or the number could never be typed to its end.
  for (const char* ok : {"", "-", "0", "0.", "-0.5", "12.", ".", "1E", "1e-", "&", "&h", "&Hff"})
    EXPECT_TRUE(input_entry::acceptableNumber(ok)) << ok;
  for (const char* bad : {"00", "01", "0E1", ".E1", "1E1.", "1EE", "+1", "&H-1", "&O8", "1 "})
    EXPECT_FALSE(input_entry::acceptableNumber(bad)) << bad;
  EXPECT_EQ(input_entry::numberValue("-"), 0);
  // Negative zero compares equal to 0, so only the sign bit can reveal it.
  EXPECT_FALSE(std::signbit(input_entry::numberValue("-0")));
}

}  // namespace
}  // namespace xuhopsi
