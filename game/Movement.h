#pragma once

#include "Game.h"

namespace xuhopsi {

// The moves of the player, one cell at a time. A move that leaves column 80 to the right
// where it may complete the level: it throws HandOver to the level load, so nothing more
// of the move, the jump, the pass or the standing effect that started it runs.
void stepLeft(Game& g);
void stepRight(Game& g);
void slideLeft(Game& g);
void slideRight(Game& g);
void pushLeft(Game& g);
void pushRight(Game& g);
void climbUp(Game& g);
void climbDown(Game& g);
void jump(Game& g);

[[noreturn]] void levelCompletion(Game& g);

}  // namespace xuhopsi
