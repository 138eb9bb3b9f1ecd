// The hero's health: every gain and loss, the invulnerability after a hit
// and the start of the death; the key pieces of an opened lock.
#include <cstdint>

#include "core/kinds.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world.h"

static int Saturated(int64_t v) {
  return v > INT32_MAX ? INT32_MAX : (v < INT32_MIN ? INT32_MIN : static_cast<int>(v));
}

// A hurt puff on land; under water a bubble in front of the hero.
static void SpawnHurtParticle() {
  if (HeroInWater == 0) {
    SpawnParticle(PARTICLE_HURT, Int(HeroX), Int(HeroY), 0, "");
    return;
  }
  const int x = Int(HeroX + HeroDir * 15.0 + RandomReal(-5, 5));
  const int y = Int(HeroY + RandomReal(-3, 3));
  SpawnParticle(PARTICLE_BUBBLE, x, y, 0, "");
}

void ChangeHeroHp(int delta, int guard) {
  if (delta == 70) HeroHp = 70;  // the refill works even inside the cab
  if ((HeroInvulnerable <= 0 || delta > 0) && HeroHide != HERO_IN_CAB) {
    HeroHp = Saturated(static_cast<int64_t>(HeroHp) + delta);
    if (delta < 0) SpawnHurtParticle();
    if (HeroHp > 70) HeroHp = 70;
    if (delta < 0) PlaySfx("over", 0);
    if (HeroHp <= 0) {
      AwardRating(-1);  // a running challenge of the area is lost
      HeroHp = 0;
      // The death: a life is lost, the level restarts later, and the health
      // is refilled at once through this function.
      StartTransition(1, -1);
      PlaySfx("over", 0);
    }
  }
  // Also when the change was refused: a hit during invulnerability renews it.
  if (guard != 0) HeroInvulnerable = Saturated(static_cast<int64_t>(guard) * 5);
  if (delta == 0 && HeroInvulnerable > 0) --HeroInvulnerable;
}

// The looks of the three pieces by key: key 1, key 2, any other key.
static const int kKeyPieceLooks[3][3] = {{3, 5, 5}, {2, 4, 4}, {0, 1, 1}};

void SpawnKeyPieces(int keyNumber) {
  const int row = keyNumber == 1 ? 0 : (keyNumber == 2 ? 1 : 2);
  for (int look : kKeyPieceLooks[row])
    SpawnParticle(PARTICLE_KEY_PIECE, Int(HeroX), Int(HeroY), look, "");
}
