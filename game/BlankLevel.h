#pragma once

#include "GameState.h"

namespace xuhopsi {

// Fills rows 1 to 24 of `EDITARRAY` with the blank level: a frame of wall with the level
// exit at row 12, column 80. Counts its rows with `CXC`.
void buildBlankLevel(GameState& v);

}  // namespace xuhopsi
