/*
 * Composes the rows in an array that must already reach index 24, and sets the exit last because
 * the row loop would cover it with wall.
 */
#include "BlankLevel.h"

#include <cstddef>
#include <string>

#include "CellCodes.h"
#include "platform/TextOps.h"

namespace xuhopsi {

void buildBlankLevel(GameState& v) {
  constexpr char kWall = static_cast<char>(cell::kWall);
  for (v.CXC = 2; v.CXC <= 23; ++v.CXC) {
    v.EDITARRAY[static_cast<std::size_t>(v.CXC)] = kWall + repeated(78, ' ') + kWall;
  }
  v.EDITARRAY[1] = repeated(80, kWall);
  v.EDITARRAY[24] = repeated(80, kWall);
  overwrite(v.EDITARRAY[12], 80, std::string(1, static_cast<char>(cell::kExit)));
}

}  // namespace xuhopsi
