#pragma once

#include "GameState.h"
#include "platform/Platform.h"

namespace xuhopsi {

// The running main program: the platform it calls and all of its variables.
struct Game {
  Platform& p;
  GameState v;
};

}  // namespace xuhopsi
