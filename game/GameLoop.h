#pragma once

#include "Game.h"

namespace xuhopsi {

// One pass of the game loop. Returns to start the next pass; every other way on is a
// HandOver.
void gamePass(Game& g);

}  // namespace xuhopsi
