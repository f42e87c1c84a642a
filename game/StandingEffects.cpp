#include "StandingEffects.h"

#include "Movement.h"
#include "Objects.h"
#include "PlayField.h"

namespace xuhopsi {

namespace {

int below(Game& g) { return cellAt(g, g.v.MY + 1, g.v.MX); }

// Counts a pass on a piece of its kind; true when the count has come round to `every`.
bool countRound(float& counter, float every) {
  counter += 1;
  if (counter != every) return false;
  counter = 0;
  return true;
}

}  // namespace

void standingEffects(Game& g) {
  GameState& v = g.v;
  if (below(g) == cell::kDiamond) sink(g);
  if (below(g) == cell::kHeart) sink(g);
  if (below(g) == cell::kSlopeRight && countRound(v.FORD, 2)) slideRight(g);
  if (below(g) == cell::kSlopeLeft && countRound(v.FARD, 2)) slideLeft(g);
  if (below(g) == cell::kLeftPusher && countRound(v.PNTL, 3)) {
    g.p.tone(37, 0.5f);
    blankAt(g, v.MY + 1, v.MX);
    pushLeft(g);
  }
  if (below(g) == cell::kRightPusher && countRound(v.PNTR, 3)) {
    g.p.tone(37, 0.5f);
    blankAt(g, v.MY + 1, v.MX);
    pushRight(g);
  }
  if (below(g) == cell::kExtraLife) {
    blankAt(g, v.MY + 1, v.MX);
    extraLife(g);
  }
}

}  // namespace xuhopsi
