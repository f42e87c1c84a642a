#pragma once

#include <string>

#include "platform/TextOps.h"

namespace xuhopsi {

// The level file of a level number as a text: the game gives its number's text, the
// editor the text as typed.
inline std::string levelFileName(const std::string& levelText) {
  return "hups" + withoutLeadingBlanks(levelText) + ".lev";
}

}  // namespace xuhopsi
