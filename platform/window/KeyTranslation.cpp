/*
 * Turns the key values that freeglut reports into a KeyAction, keeping no state between presses.
 * Characters are mapped through codePage437FromLatin1, and one without a code there ends as
 * Ignore; special keys pass a range check for F1 to F10 and then a switch.
 */
#include "platform/window/KeyTranslation.h"

#include <GL/freeglut.h>

#include "platform/CodePage437.h"

namespace xuhopsi {

namespace {

KeyAction codeAction(KeyCode code) { return {KeyAction::Kind::Code, std::move(code)}; }

}  // namespace

std::optional<std::uint8_t> codePage437FromLatin1(unsigned char character) {
  if (character < 0x80) return character;
  // 0x80 to 0x9F are control codes in Latin-1 and have no glyph to look up.
  if (character < 0xA0) return std::nullopt;
  return codeOfGlyph(character);  // a Latin-1 byte is the code point of its character
}

KeyAction characterKeyAction(unsigned char character) {
  // Tested first, because 127 is below 0x80 and would otherwise pass through as character code
  // 127.
  if (character == 127) return codeAction(scanKey(scan::kDel));
  const auto code = codePage437FromLatin1(character);
  if (!code) return {};
  return codeAction(charKey(*code));
}

KeyAction specialKeyAction(int glutKey, bool altHeld) {
  if (glutKey >= GLUT_KEY_F1 && glutKey <= GLUT_KEY_F10) {
    // Must come before the general return below, or Alt+F4 would be delivered as a plain F4.
    if (glutKey == GLUT_KEY_F4 && altHeld) return {KeyAction::Kind::EndProgram, {}};
    // The GLUT constants for F1 to F10 are consecutive, so F3 gives 3.
    return codeAction(functionKey(glutKey - GLUT_KEY_F1 + 1));
  }
  switch (glutKey) {
    case GLUT_KEY_F11:
      return codeAction(scanKey(scan::kF11));
    case GLUT_KEY_F12:
      return codeAction(scanKey(scan::kF12));
    case GLUT_KEY_HOME:
      return codeAction(scanKey(scan::kHome));
    case GLUT_KEY_UP:
      return codeAction(scanKey(scan::kUp));
    case GLUT_KEY_PAGE_UP:
      return codeAction(scanKey(scan::kPgUp));
    case GLUT_KEY_LEFT:
      return codeAction(scanKey(scan::kLeft));
    case GLUT_KEY_RIGHT:
      return codeAction(scanKey(scan::kRight));
    case GLUT_KEY_END:
      return codeAction(scanKey(scan::kEnd));
    case GLUT_KEY_DOWN:
      return codeAction(scanKey(scan::kDown));
    case GLUT_KEY_PAGE_DOWN:
      return codeAction(scanKey(scan::kPgDn));
    case GLUT_KEY_INSERT:
      return codeAction(scanKey(scan::kIns));
    case GLUT_KEY_DELETE:
      return codeAction(scanKey(scan::kDel));
    case GLUT_KEY_SHIFT_L:
    case GLUT_KEY_SHIFT_R:
    case GLUT_KEY_CTRL_L:
    case GLUT_KEY_CTRL_R:
    case GLUT_KEY_ALT_L:
    case GLUT_KEY_ALT_R:
      return {KeyAction::Kind::WithoutCode, {}};
    default:
      return {};
  }
}

}  // namespace xuhopsi
