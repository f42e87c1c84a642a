/*
 * Checks how key events from GLUT turn into the key codes the program reads. Typed characters go
 * through characterKeyAction and keys without a character through specialKeyAction, each with
 * optional modifiers. Both give a KeyAction whose kind says whether there is a code, a press
 * without one, nothing at all or the end of the program; the code is compared only where the kind
 * is Code. Most tests are tables of an input and its expected code.
 */
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include "platform/window/KeyTranslation.h"

namespace xuhopsi {
namespace {

using Kind = KeyAction::Kind;

TEST(KeyTranslation, CharactersGiveTheirOneByteCode) {
  // Typed bytes are Latin-1 and the codes are those of code page 437, so 0xE4 (a-umlaut) becomes
  // 132, while ASCII stays as it is. 127 is the exception: it gives the scan code 83, the same as
  // GLUT_KEY_DELETE.
  const struct {
    unsigned char typed;
    KeyCode code;
  } cases[] = {
      {13, charKey(13)},    {27, charKey(27)},    {9, charKey(9)},      {8, charKey(8)},
      {'a', charKey('a')},  {'A', charKey('A')},  {'5', charKey('5')},  {3, charKey(3)},
      {127, scanKey(83)},   {0xE4, charKey(132)}, {0xDF, charKey(225)}, {0xA0, charKey(255)},
      {0xB0, charKey(248)}, {0xFC, charKey(129)}, {0xC9, charKey(144)},
  };
  for (const auto& c : cases) {
    const KeyAction action = characterKeyAction(c.typed);
    // Converted to int so that a failure prints the number and not a raw character.
    EXPECT_EQ(action.kind, Kind::Code) << int(c.typed);
    EXPECT_EQ(action.code, c.code) << int(c.typed);
  }
}

TEST(KeyTranslation, CharactersWithoutACodePageCharacterAreIgnored) {
  // 0x80 and 0x9F are control codes in Latin-1; the others are characters, such as the
  // multiplication sign 0xD7, that code page 437 lacks.
  for (const int typed : {0x80, 0x9F, 0xA4, 0xC0, 0xD7, 0xFE})
    EXPECT_EQ(characterKeyAction(static_cast<unsigned char>(typed)).kind, Kind::Ignore) << typed;
}

TEST(KeyTranslation, KeysWithoutACharacterGiveZeroAndTheirScanCode) {
  // F1 to F10 run from 59 to 68, but F11 and F12 do not follow on: they are 133 and 134.
  const struct {
    int glutKey;
    std::uint8_t scanCode;
  } cases[] = {
      {GLUT_KEY_F1, 59},        {GLUT_KEY_F4, 62},      {GLUT_KEY_F10, 68},
      {GLUT_KEY_F11, 133},      {GLUT_KEY_F12, 134},    {GLUT_KEY_HOME, 71},
      {GLUT_KEY_UP, 72},        {GLUT_KEY_PAGE_UP, 73}, {GLUT_KEY_LEFT, 75},
      {GLUT_KEY_RIGHT, 77},     {GLUT_KEY_END, 79},     {GLUT_KEY_DOWN, 80},
      {GLUT_KEY_PAGE_DOWN, 81}, {GLUT_KEY_INSERT, 82},  {GLUT_KEY_DELETE, 83},
  };
  for (const auto& c : cases) {
    const KeyAction action = specialKeyAction(c.glutKey);
    EXPECT_EQ(action.kind, Kind::Code) << c.glutKey;
    EXPECT_EQ(action.code, scanKey(c.scanCode)) << c.glutKey;
  }
}

TEST(KeyTranslation, ModifiersAloneGiveAPressWithoutCode) {
  for (const int key : {GLUT_KEY_SHIFT_L, GLUT_KEY_SHIFT_R, GLUT_KEY_CTRL_L, GLUT_KEY_CTRL_R,
                        GLUT_KEY_ALT_L, GLUT_KEY_ALT_R})
    EXPECT_EQ(specialKeyAction(key).kind, Kind::WithoutCode) << key;
  // Num Lock does not even count as a press, unlike the modifiers above.
  EXPECT_EQ(specialKeyAction(GLUT_KEY_NUM_LOCK).kind, Kind::Ignore);
}

// The flags stand in the order Shift, Ctrl, Alt, which the braced lists in the tests below rely
// on.
constexpr KeyModifiers kShift{true, false, false};
constexpr KeyModifiers kCtrl{false, true, false};
constexpr KeyModifiers kAlt{false, false, true};

TEST(KeyTranslation, AltF4EndsTheProgramAndOtherKeysWithAltGiveTheirOwnCodes) {
  EXPECT_EQ(specialKeyAction(GLUT_KEY_F4, kAlt).kind, Kind::EndProgram);
  // Further modifiers held with Alt do not stop F4 from ending the program.
  EXPECT_EQ(specialKeyAction(GLUT_KEY_F4, {true, true, true}).kind, Kind::EndProgram);
  // Alt with F1 to F10 gives 104 to 113, so F5 is 104 + 4 = 108.
  EXPECT_EQ(specialKeyAction(GLUT_KEY_F5, kAlt).code, scanKey(108));
}

// So that no game, title or editor key answers them, modifier combinations give the
// codes of their own that a PC keyboard gives: 0 and their own scan code.
TEST(KeyTranslation, ModifierCombinationsGiveTheirOwnScanCodes) {
  // With several modifiers Alt wins over Ctrl and Ctrl over Shift: Ctrl+Alt+Left gives Alt's 155,
  // Ctrl+Shift+F1 gives Ctrl's 94. Ctrl+M arrives as the control code 13, so with Alt held as well
  // it has to be turned back into the letter to give 50. Alt with a digit counts up from 120 for 1
  // to 128 for 9, and 0 follows as 129. Del is tried through both functions, as character 127 and
  // as a special key.
  const struct {
    const char* name;
    KeyAction action;
    std::uint8_t scanCode;
  } cases[] = {
      {"Alt+Q", characterKeyAction('q', kAlt), 16},
      {"Alt+P", characterKeyAction('p', kAlt), 25},
      {"Alt+A", characterKeyAction('a', kAlt), 30},
      {"Alt+L", characterKeyAction('l', kAlt), 38},
      {"Alt+Z", characterKeyAction('z', kAlt), 44},
      {"Alt+M", characterKeyAction('m', kAlt), 50},
      {"Alt+C", characterKeyAction('c', kAlt), 46},
      {"Alt+Shift+M", characterKeyAction('M', {true, false, true}), 50},
      {"Ctrl+Alt+M", characterKeyAction(13, {false, true, true}), 50},
      {"Alt+1", characterKeyAction('1', kAlt), 120},
      {"Alt+4", characterKeyAction('4', kAlt), 123},
      {"Alt+6", characterKeyAction('6', kAlt), 125},
      {"Alt+9", characterKeyAction('9', kAlt), 128},
      {"Alt+0", characterKeyAction('0', kAlt), 129},
      {"Shift+F1", specialKeyAction(GLUT_KEY_F1, kShift), 84},
      {"Shift+F10", specialKeyAction(GLUT_KEY_F10, kShift), 93},
      {"Ctrl+F1", specialKeyAction(GLUT_KEY_F1, kCtrl), 94},
      {"Ctrl+F10", specialKeyAction(GLUT_KEY_F10, kCtrl), 103},
      {"Alt+F1", specialKeyAction(GLUT_KEY_F1, kAlt), 104},
      {"Alt+F10", specialKeyAction(GLUT_KEY_F10, kAlt), 113},
      {"Ctrl+Shift+F1", specialKeyAction(GLUT_KEY_F1, {true, true, false}), 94},
      {"Shift+F11", specialKeyAction(GLUT_KEY_F11, kShift), 135},
      {"Alt+F12", specialKeyAction(GLUT_KEY_F12, kAlt), 140},
      {"Ctrl+Home", specialKeyAction(GLUT_KEY_HOME, kCtrl), 119},
      {"Ctrl+Up", specialKeyAction(GLUT_KEY_UP, kCtrl), 141},
      {"Ctrl+PgUp", specialKeyAction(GLUT_KEY_PAGE_UP, kCtrl), 132},
      {"Ctrl+Left", specialKeyAction(GLUT_KEY_LEFT, kCtrl), 115},
      {"Ctrl+Right", specialKeyAction(GLUT_KEY_RIGHT, kCtrl), 116},
      {"Ctrl+End", specialKeyAction(GLUT_KEY_END, kCtrl), 117},
      {"Ctrl+Down", specialKeyAction(GLUT_KEY_DOWN, kCtrl), 145},
      {"Ctrl+PgDn", specialKeyAction(GLUT_KEY_PAGE_DOWN, kCtrl), 118},
      {"Ctrl+Ins", specialKeyAction(GLUT_KEY_INSERT, kCtrl), 146},
      {"Ctrl+Del", characterKeyAction(127, kCtrl), 147},
      {"Alt+Home", specialKeyAction(GLUT_KEY_HOME, kAlt), 151},
      {"Alt+Up", specialKeyAction(GLUT_KEY_UP, kAlt), 152},
      {"Alt+PgUp", specialKeyAction(GLUT_KEY_PAGE_UP, kAlt), 153},
      {"Alt+Left", specialKeyAction(GLUT_KEY_LEFT, kAlt), 155},
      {"Alt+Right", specialKeyAction(GLUT_KEY_RIGHT, kAlt), 157},
      {"Alt+End", specialKeyAction(GLUT_KEY_END, kAlt), 159},
      {"Alt+Down", specialKeyAction(GLUT_KEY_DOWN, kAlt), 160},
      {"Alt+PgDn", specialKeyAction(GLUT_KEY_PAGE_DOWN, kAlt), 161},
      {"Alt+Ins", specialKeyAction(GLUT_KEY_INSERT, kAlt), 162},
      {"Alt+Del", specialKeyAction(GLUT_KEY_DELETE, kAlt), 163},
      {"Ctrl+Alt+Left", specialKeyAction(GLUT_KEY_LEFT, {false, true, true}), 155},
  };
  // The actions were already worked out while the table was filled; the loop only compares them.
  for (const auto& c : cases) {
    EXPECT_EQ(c.action.kind, Kind::Code) << c.name;
    EXPECT_EQ(c.action.code, scanKey(c.scanCode)) << c.name;
  }
}

// Shift makes capitals and leaves the cursor block alone; Ctrl and a letter give its
// control code; Alt with anything but a letter or a digit keeps the plain code.
TEST(KeyTranslation, OtherModifiersKeepThePlainCode) {
  // Alt+Enter brings the same 13 as Ctrl+Alt+M above, but without Ctrl it must stay Enter. The
  // Ctrl flag is thus all that tells the two apart.
  const struct {
    const char* name;
    KeyAction action;
    KeyCode code;
  } cases[] = {
      {"Shift+M", characterKeyAction('M', kShift), charKey('M')},
      {"Shift+Left", specialKeyAction(GLUT_KEY_LEFT, kShift), scanKey(scan::kLeft)},
      {"Ctrl+A", characterKeyAction(1, kCtrl), charKey(1)},
      {"Alt+Esc", characterKeyAction(27, kAlt), charKey(27)},
      {"Alt+Space", characterKeyAction(' ', kAlt), charKey(' ')},
      {"Alt+Enter", characterKeyAction(13, kAlt), charKey(13)},
  };
  for (const auto& c : cases) {
    // Checked apart from the code, because an ignored key must not pass on its code alone.
    EXPECT_EQ(c.action.kind, Kind::Code) << c.name;
    EXPECT_EQ(c.action.code, c.code) << c.name;
  }
}

}  // namespace
}  // namespace xuhopsi
