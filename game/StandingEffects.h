#pragma once

#include "Game.h"

namespace xuhopsi {

// What the piece below the player does to it, once per pass: sinking into diamonds and
// hearts, the slopes, the pushers and the extra life. A slide or a push may complete the
// level.
void standingEffects(Game& g);

}  // namespace xuhopsi
