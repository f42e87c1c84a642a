#pragma once

#include "Game.h"
#include "Sections.h"

namespace xuhopsi {

// Runs the main program from `start` until it ends (ProgramEnd propagates out).
[[noreturn]] void runMainProgram(Game& g, Section start = Section::ProgramStart);

// The whole program on a platform, as a backend's run gives it one: its variables empty.
[[noreturn]] void mainProgram(Platform& p);

// Runs one section and gives the one that takes over (a HandOver thrown inside it
// gives its section).
Section runSection(Game& g, Section section);

}  // namespace xuhopsi
