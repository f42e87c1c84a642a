/*
 * Checks how window-library key events become key actions: a code for the program, a press without
 * code, an end of the program, or nothing. Typed characters and special keys come through separate
 * functions, and only the latter is told whether Alt is held.
 */
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include "platform/window/KeyTranslation.h"

namespace xuhopsi {
namespace {

using Kind = KeyAction::Kind;

TEST(KeyTranslation, CharactersGiveTheirOneByteCode) {
  // Typed bytes above 127 are Latin-1 and are translated to code page 437, as 0xE4 to 132 for
  // a-umlaut. Byte 127, the Delete key, gives the same two-byte code as GLUT_KEY_DELETE below.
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
    EXPECT_EQ(action.kind, Kind::Code) << int(c.typed);
    EXPECT_EQ(action.code, c.code) << int(c.typed);
  }
}

TEST(KeyTranslation, CharactersWithoutACodePageCharacterAreIgnored) {
  // Latin-1 has control codes or signs here that code page 437 lacks, such as the multiplication
  // sign 0xD7.
  for (const int typed : {0x80, 0x9F, 0xA4, 0xC0, 0xD7, 0xFE})
    EXPECT_EQ(characterKeyAction(static_cast<unsigned char>(typed)).kind, Kind::Ignore) << typed;
}

TEST(KeyTranslation, KeysWithoutACharacterGiveZeroAndTheirScanCode) {
  // The scan codes run on from 59 for F1 to 68 for F10, then jump to 133 for F11.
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
    const KeyAction action = specialKeyAction(c.glutKey, false);
    EXPECT_EQ(action.kind, Kind::Code) << c.glutKey;
    EXPECT_EQ(action.code, scanKey(c.scanCode)) << c.glutKey;
  }
}

TEST(KeyTranslation, ModifiersAloneGiveAPressWithoutCode) {
  for (const int key : {GLUT_KEY_SHIFT_L, GLUT_KEY_SHIFT_R, GLUT_KEY_CTRL_L, GLUT_KEY_CTRL_R,
                        GLUT_KEY_ALT_L, GLUT_KEY_ALT_R})
    EXPECT_EQ(specialKeyAction(key, false).kind, Kind::WithoutCode) << key;
  EXPECT_EQ(specialKeyAction(GLUT_KEY_NUM_LOCK, false).kind, Kind::Ignore);
}

TEST(KeyTranslation, AltF4EndsTheProgramAndOtherKeysWithAltStayKeys) {
  EXPECT_EQ(specialKeyAction(GLUT_KEY_F4, true).kind, Kind::EndProgram);
  // 63 is the plain code of F5, 59 + 4, so Alt does not change it.
  EXPECT_EQ(specialKeyAction(GLUT_KEY_F5, true).code, scanKey(63));
}

}  // namespace
}  // namespace xuhopsi
