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

// A character from the window's keyboard (Latin-1); 127 is the Delete key.
KeyAction characterKeyAction(unsigned char character);
// A freeglut special key (GLUT_KEY_...), with Alt held or not.
KeyAction specialKeyAction(int glutKey, bool altHeld);

// The code page 437 code of a Latin-1 character, where there is one.
std::optional<std::uint8_t> codePage437FromLatin1(unsigned char character);

}  // namespace xuhopsi
