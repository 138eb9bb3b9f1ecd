// The hero's health.
#include <algorithm>

#include "sim/sim.h"

// Temporary: only keeps health in 0..70. The full rule (refused damage while
// invulnerable or in the cab, the guard, the death at 0) arrives with the
// hero's health.
void ChangeHeroHp(int delta, int /*guard*/) {
  HeroHp = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(HeroHp) + delta, 0, 70));
}
