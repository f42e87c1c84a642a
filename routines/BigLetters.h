#pragma once

#include <string>

#include "platform/Platform.h"

namespace xuhopsi {

// The text in big letters of full blocks; the first glyph grid's column A at
// `leftColumn`, every glyph's row 1 on `bottomRow`, 12 columns from glyph to glyph.
void VIERASC(Platform& p, float leftColumn, float bottomRow, const std::string& text);

}  // namespace xuhopsi
