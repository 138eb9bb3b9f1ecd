// The hero's health: refills, clamping, invulnerability, the cab, the death.
#include <algorithm>
#include <climits>

#include "core/resets.h"
#include "sim/sim.h"
#include "sim/sim_fixtures.h"
#include "sim/sim_state.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

// Drives ChangeHeroHp through HeroHp, HeroInvulnerable, HeroHide and the recorded sounds and
// particles. The state is global, so SetUp puts back full health (70), a zero counter and three
// lives before each test; the first hit of a test then counts, and one death shows as Life 2.
class HealthTest : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    HeroHp = 70;
    HeroInvulnerable = 0;
    Life = 3;
  }
  int CountSound(const std::vector<std::string>& sounds, const std::string& name) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
  }
};

// One row: the state before the call, the two arguments of ChangeHeroHp, then the health and
// counter wanted after it.
struct HpCase {
  const char* what;
  int hp, invulnerable, hide;
  int delta, guard;
  int wantHp, wantInvulnerable;
};

TEST_F(HealthTest, ChangesByDeltaGuardCounterAndCab) {
  const HpCase cases[] = {
      {"a hit at full health", 70, 0, 0, -5, 35, 65, 175},
      {"a hit while invulnerable renews the counter only", 65, 174, 0, -5, 35, 65, 175},
      {"an unguarded hit", 50, 0, 0, -4, 0, 46, 0},
      {"healing is capped at 70", 60, 0, 0, 15, 0, 70, 0},
      {"healing while invulnerable", 30, 50, 0, 10, 0, 40, 50},
      {"the refill", 3, 0, 0, 70, 0, 70, 0},
      {"the refill while invulnerable", 3, 20, 0, 70, 30, 70, 150},
      {"damage inside the cab: only the guard", 40, 0, 3, -10, 30, 40, 150},
      {"healing inside the cab is refused too", 40, 0, 3, 15, 0, 40, 0},
      {"the refill works inside the cab", 20, 0, 3, 70, 0, 70, 0},
      {"the per-frame call counts down", 70, 3, 0, 0, 0, 70, 2},
      {"the per-frame call with a guard sets, then counts", 70, 0, 0, 0, 2, 70, 9},
      {"the per-frame call stops at 0", 70, 0, 0, 0, 0, 70, 0},
      {"a hiding hero can be hurt", 70, 0, 1, -7, 30, 63, 150},
      {"health set above 70 by a script comes back to 70", 500, 0, 0, 0, 0, 70, 0},
      {"a huge gain", 10, 0, 0, INT_MAX, 0, 70, 0},
      {"a huge guard saturates", 70, 0, 0, 1, INT_MAX, 70, INT_MAX},
  };
  for (const HpCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row sets all three inputs again, so rows do not depend on their order. No row brings
    // health to 0, which keeps the death out of this table.
    HeroHp = c.hp;
    HeroInvulnerable = c.invulnerable;
    HeroHide = c.hide;
    // A guard sets the counter to five times its value (35 gives 175), while guard 0 leaves it
    // alone. A delta of 0 also takes one off: guard 2 gives 10, then 9. A delta of 70 is the
    // refill, which alone gets past HeroHide 3.
    ChangeHeroHp(c.delta, c.guard);
    EXPECT_EQ(HeroHp, c.wantHp);
    EXPECT_EQ(HeroInvulnerable, c.wantInvulnerable);
  }
}

TEST_F(HealthTest, InvulnerabilityRunsOutAfterItsFrames) {
  ChangeHeroHp(-5, 35);
  ASSERT_EQ(HeroInvulnerable, 175);
  // 174 calls take the counter from 175 to 1, so the next hit is still refused; having guard 0, it
  // does not renew the counter either.
  for (int frame = 0; frame < 174; ++frame) ChangeHeroHp(0, 0);
  ChangeHeroHp(-10, 0);
  EXPECT_EQ(HeroHp, 65) << "one frame of the counter is left";
  ChangeHeroHp(0, 0);
  EXPECT_EQ(HeroInvulnerable, 0);
  ChangeHeroHp(-10, 0);
  EXPECT_EQ(HeroHp, 55);
}

TEST_F(HealthTest, DamageSoundsAndLeavesAHurtParticle) {
  // The fractions show that the particle's place is cut to whole numbers: rounding would turn
  // 100.7 into 101.
  HeroX = 100.7f;
  HeroY = 50.2f;
  ChangeHeroHp(-5, 0);
  EXPECT_EQ(events_.TakeSounds(), std::vector<std::string>{"over"});
  ASSERT_EQ(ParticleList.Count(), 1);
  EXPECT_EQ(ParticleList.First()->tip, 54);
  EXPECT_FLOAT_EQ(ParticleList.First()->x, 100);
  EXPECT_FLOAT_EQ(ParticleList.First()->y, 50);

  // Under water a bubble in front of the hero: x + dir * 15 + RandomReal(-5, 5)
  // and y + RandomReal(-3, 3), which give +2.5 and +1.5 here.
  ParticleList.Clear();
  PassCooldowns();
  HeroInWater = 1;
  HeroDir = -1;
  ChangeHeroHp(-5, 0);
  ASSERT_EQ(ParticleList.Count(), 1);
  EXPECT_EQ(ParticleList.First()->tip, 56);
  // The cut comes after the sum: 100.7 - 15 + 2.5 = 88.2 gives 88, and 50.2 + 1.5 = 51.7 gives 51.
  EXPECT_FLOAT_EQ(ParticleList.First()->x, 88);
  EXPECT_FLOAT_EQ(ParticleList.First()->y, 51);

  // Healing, refused damage and the per-frame call are silent.
  ParticleList.Clear();
  PassCooldowns();
  // Drops what the earlier hits recorded, so the check for silence below sees only the next three
  // calls.
  events_.TakeSounds();
  ChangeHeroHp(10, 0);
  ChangeHeroHp(0, 0);
  HeroInvulnerable = 10;
  ChangeHeroHp(-5, 30);
  EXPECT_TRUE(events_.TakeSounds().empty());
  EXPECT_TRUE(ParticleList.IsEmpty());
}

// Level flow may still be a placeholder here; the death is then seen only up
// to the point where it hands over.
static bool LevelFlowBuilt() {
  // Cleared first, so that a 1 read below can only come from StartTransition.
  TransitionPending = 0;
  StartTransition(1, 0);
  const bool built = TransitionPending == 1;
  StartTransition(0, 0);
  TransitionPending = 0;
  return built;
}

TEST_F(HealthTest, HealthZeroStartsTheDeath) {
  // Probed before the hit, because the probe clears TransitionPending, which is checked after the
  // death.
  const bool flow = LevelFlowBuilt();
  HeroHp = 8;
  HeroX = 300;
  HeroY = 400;
  ChangeHeroHp(-10, 30);
  // A lower bound, since the death may add sounds of its own; likewise only the first particle is
  // checked.
  EXPECT_GE(CountSound(events_.TakeSounds(), "over"), 1);
  EXPECT_EQ(ParticleKinds().front(), 54);
  EXPECT_EQ(HeroInvulnerable, 150);
  if (flow) {
    EXPECT_EQ(HeroHp, 70) << "the death refills the health at once";
    EXPECT_EQ(Life, 2);
    EXPECT_EQ(TransitionPending, 1);
    EXPECT_EQ(TransitionKind, -1);
    EXPECT_EQ(HeroHide, 3);
  } else {
    EXPECT_EQ(HeroHp, 0);
  }

  // A lethal fall costs 70 whatever the health; the second hit in the cab
  // after the death changes nothing.
  ResetStartupState();
  // The first hit left a counter of 150, which would refuse this one without the reset above.
  HeroHp = 70;
  Life = 3;
  ChangeHeroHp(-70, 30);
  if (flow) {
    EXPECT_EQ(HeroHp, 70);
    EXPECT_EQ(Life, 2);
    ChangeHeroHp(-70, 30);
    // Life is the telling value here: a second death would refill the health to 70 as well.
    EXPECT_EQ(Life, 2) << "the hero sits in the cab during the pause";
  } else {
    EXPECT_EQ(HeroHp, 0);
  }

  // A hit far beyond the health does not wrap around.
  ResetStartupState();
  HeroHp = 5;
  ChangeHeroHp(INT_MIN, 0);
  // 0 without level flow, 70 when the death has already refilled the health.
  EXPECT_TRUE(HeroHp == 0 || HeroHp == 70);
}

TEST_F(HealthTest, KeyPiecesByKeyNumber) {
  struct {
    int key;
    std::vector<int> looks;
  } cases[] = {{1, {3, 5, 5}}, {2, {2, 4, 4}}, {0, {0, 1, 1}}, {3, {0, 1, 1}}, {-7, {0, 1, 1}}};
  // The negative y tells cutting toward zero (-20) from rounding down (-21).
  HeroX = 50.9f;
  HeroY = -20.9f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    ParticleList.Clear();
    SpawnKeyPieces(c.key);
    std::vector<int> looks;
    for (const auto& p : Particles()) {
      EXPECT_EQ(p->tip, 7);
      EXPECT_FLOAT_EQ(p->x, 50);
      EXPECT_FLOAT_EQ(p->y, -20);
      looks.push_back(p->n);
    }
    // Compares order and number too: three pieces per key, and keys other than 1 and 2 share the
    // looks 0, 1, 1.
    EXPECT_EQ(looks, c.looks);
  }
}

}  // namespace
