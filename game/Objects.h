#pragma once

#include "Game.h"

namespace xuhopsi {

// Takes the diamond, heart or extra life in the player's cell and opens the level exit
// once both counts are below 1.
void collect(Game& g);
void collectChirp(Game& g);
// An extra life taken: the chirp, one life more and the status line.
void extraLife(Game& g);
// Blanks the player's cell and moves the player down into the cell below, whose diamond
// or heart the collect then takes.
void sink(Game& g);
// Row 25: lives and level number.
void statusLine(Game& g);
// Prints the end screen file over the play field; play goes on in it with 0 lives.
void endScreen(Game& g);
// The falling tune, one life less and the same level again.
[[noreturn]] void giveUp(Game& g);

}  // namespace xuhopsi
