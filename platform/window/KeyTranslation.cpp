#include "platform/window/KeyTranslation.h"

#include <GL/freeglut.h>

#include <array>

namespace xuhopsi {

namespace {

KeyAction codeAction(KeyCode code) { return {KeyAction::Kind::Code, std::move(code)}; }

// Latin-1 0xA0..0xFF to code page 437; 0 where code page 437 has no such character.
constexpr std::array<std::uint8_t, 96> kLatin1Upper = {
    255, 173, 155, 156, 0,   157, 0,   21,  0,   0,   166, 174, 170, 0,   0,   0,    // A0
    248, 241, 253, 0,   0,   230, 20,  250, 0,   0,   167, 175, 172, 171, 0,   168,  // B0
    0,   0,   0,   0,   142, 143, 146, 128, 0,   144, 0,   0,   0,   0,   0,   0,    // C0
    0,   165, 0,   0,   0,   0,   153, 0,   0,   0,   0,   0,   154, 0,   0,   225,  // D0
    133, 160, 131, 0,   132, 134, 145, 135, 138, 130, 136, 137, 141, 161, 140, 139,  // E0
    0,   164, 149, 162, 147, 0,   148, 246, 0,   151, 163, 150, 129, 0,   0,   152,  // F0
};

}  // namespace

std::optional<std::uint8_t> codePage437FromLatin1(unsigned char character) {
  if (character < 0x80) return character;
  if (character < 0xA0) return std::nullopt;
  const std::uint8_t code = kLatin1Upper[character - 0xA0];
  if (code == 0) return std::nullopt;
  return code;
}

KeyAction characterKeyAction(unsigned char character) {
  if (character == 127) return codeAction(scanKey(scan::kDel));
  const auto code = codePage437FromLatin1(character);
  if (!code) return {};
  return codeAction(charKey(*code));
}

KeyAction specialKeyAction(int glutKey, bool altHeld) {
  if (glutKey >= GLUT_KEY_F1 && glutKey <= GLUT_KEY_F10) {
    if (glutKey == GLUT_KEY_F4 && altHeld) return {KeyAction::Kind::EndProgram, {}};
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
