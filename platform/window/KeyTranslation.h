#pragma once

#include <cstdint>
#include <optional>

#include "platform/KeyCode.h"

namespace xuhopsi {

// What a key going down in the window does.
struct KeyAction {
  enum class Kind {
    Ignore,       // no code and not a modifier
    Code,         // puts `code` into the key buffer
    WithoutCode,  // Shift, Ctrl or Alt alone: ends a timed key wait
    EndProgram,   // Alt+F4
  };
  Kind kind = Kind::Ignore;
  KeyCode code;
};

// The modifier keys held as a key goes down.
struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// A character from the window's keyboard (Latin-1); 127 is the Delete key. With Alt, a
// letter or a digit gives the two-byte code of its Alt combination.
KeyAction characterKeyAction(unsigned char character, KeyModifiers held = {});
// A freeglut special key (GLUT_KEY_...). The function keys with Shift, Ctrl or Alt and the
// cursor block with Ctrl or Alt give the two-byte codes of those combinations, Alt
// before Ctrl before Shift, as a PC keyboard does.
KeyAction specialKeyAction(int glutKey, KeyModifiers held = {});

// The code page 437 code of a Latin-1 character, where there is one.
std::optional<std::uint8_t> codePage437FromLatin1(unsigned char character);

}  // namespace xuhopsi
