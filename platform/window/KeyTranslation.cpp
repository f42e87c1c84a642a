#include "platform/window/KeyTranslation.h"

#include <GL/freeglut.h>

#include <array>
#include <string_view>

#include "platform/CodePage437.h"

namespace xuhopsi {

namespace {

KeyAction codeAction(KeyCode code) { return {KeyAction::Kind::Code, std::move(code)}; }

// The letters in the order of their keys' scan codes, by keyboard row, with the first
// scan code of each row: Alt and a letter gives 0 and its key's scan code.
struct LetterRow {
  std::string_view letters;
  std::uint8_t firstScanCode;
};
constexpr LetterRow kLetterRows[] = {{"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}};
// Alt+1 to Alt+9 are 120 to 128, Alt+0 is 129.
constexpr std::uint8_t kAltOneScanCode = 120;
constexpr std::uint8_t kAltZeroScanCode = 129;

std::optional<std::uint8_t> altScanCode(unsigned char character) {
  if (character >= '1' && character <= '9') return kAltOneScanCode + (character - '1');
  if (character == '0') return kAltZeroScanCode;
  const char letter =
      static_cast<char>(character >= 'A' && character <= 'Z' ? character + 32 : character);
  for (const LetterRow& row : kLetterRows) {
    const std::size_t at = row.letters.find(letter);
    if (at != std::string_view::npos) return static_cast<std::uint8_t>(row.firstScanCode + at);
  }
  return std::nullopt;
}

// The scan codes of F1 (F2 to F10 follow it), F11 and F12: plain, with Shift, with Ctrl
// and with Alt.
constexpr std::array<std::uint8_t, 4> kF1Codes{scan::kF1, 84, 94, 104};
constexpr std::array<std::uint8_t, 4> kF11Codes{scan::kF11, 135, 137, 139};
constexpr std::array<std::uint8_t, 4> kF12Codes{scan::kF12, 136, 138, 140};

std::size_t modifierIndex(KeyModifiers held) {
  if (held.alt) return 3;
  if (held.ctrl) return 2;
  if (held.shift) return 1;
  return 0;
}

// A cursor-block key: its own scan code, and those with Ctrl and with Alt.
struct CursorKey {
  int glutKey;
  std::uint8_t plain, ctrl, alt;
};
constexpr CursorKey kCursorBlock[] = {
    {GLUT_KEY_HOME, scan::kHome, 119, 151},    {GLUT_KEY_UP, scan::kUp, 141, 152},
    {GLUT_KEY_PAGE_UP, scan::kPgUp, 132, 153}, {GLUT_KEY_LEFT, scan::kLeft, 115, 155},
    {GLUT_KEY_RIGHT, scan::kRight, 116, 157},  {GLUT_KEY_END, scan::kEnd, 117, 159},
    {GLUT_KEY_DOWN, scan::kDown, 145, 160},    {GLUT_KEY_PAGE_DOWN, scan::kPgDn, 118, 161},
    {GLUT_KEY_INSERT, scan::kIns, 146, 162},   {GLUT_KEY_DELETE, scan::kDel, 147, 163},
};

KeyAction cursorKeyAction(const CursorKey& key, KeyModifiers held) {
  if (held.alt) return codeAction(scanKey(key.alt));
  if (held.ctrl) return codeAction(scanKey(key.ctrl));
  return codeAction(scanKey(key.plain));  // Shift changes no cursor key
}

}  // namespace

std::optional<std::uint8_t> codePage437FromLatin1(unsigned char character) {
  if (character < 0x80) return character;
  // 0x80 to 0x9F are control codes in Latin-1 and have no glyph to look up.
  if (character < 0xA0) return std::nullopt;
  return codeOfGlyph(character);  // a Latin-1 byte is the code point of its character
}

KeyAction characterKeyAction(unsigned char character, KeyModifiers held) {
  if (character == 127) return specialKeyAction(GLUT_KEY_DELETE, held);
  if (held.alt) {
    // Ctrl+Alt and a letter arrives as the letter's control code.
    const unsigned char typed =
        held.ctrl && character >= 1 && character <= 26 ? character + 'a' - 1 : character;
    if (const auto scanCode = altScanCode(typed)) return codeAction(scanKey(*scanCode));
  }
  const auto code = codePage437FromLatin1(character);
  if (!code) return {};
  return codeAction(charKey(*code));
}

KeyAction specialKeyAction(int glutKey, KeyModifiers held) {
  if (glutKey >= GLUT_KEY_F1 && glutKey <= GLUT_KEY_F10) {
    if (glutKey == GLUT_KEY_F4 && held.alt) return {KeyAction::Kind::EndProgram, {}};
    const int n = glutKey - GLUT_KEY_F1;
    return codeAction(scanKey(static_cast<std::uint8_t>(kF1Codes[modifierIndex(held)] + n)));
  }
  if (glutKey == GLUT_KEY_F11) return codeAction(scanKey(kF11Codes[modifierIndex(held)]));
  if (glutKey == GLUT_KEY_F12) return codeAction(scanKey(kF12Codes[modifierIndex(held)]));
  for (const CursorKey& key : kCursorBlock)
    if (key.glutKey == glutKey) return cursorKeyAction(key, held);
  switch (glutKey) {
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
