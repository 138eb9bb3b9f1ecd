// The Caves' turret in play: its homing rockets fly at the hero and their
// explosions hurt him.
#include <gtest/gtest.h>

#include <cmath>

#include "core/kinds.h"
#include "sim/demo_level_fixture.h"
#include "sim/sim.h"
#include "sim/sim_state.h"

namespace {

class ShotsDemoTest : public DemoLevelTest {
 protected:
  int DemoLevel() const override { return 2; }
};

// The hero stands on the cave floor between the ledge and the exit with the
// rock gate sunk; the other enemies of the cave are taken out so that only a
// rocket can hurt him.
TEST_F(ShotsDemoTest, TheTurretsRocketsFlyAtTheHeroAndHurtHim) {
  PutHero(1890, 880);
  for (const auto& w : WallList)
    if (w->name == "rockgate") WallList.Remove(w);
  for (const auto& e : EnemyList)
    if (e->tip != 5) EnemyList.Remove(e);
  ASSERT_EQ(EnemyList.Count(), 1) << "the turret";
  HeroHp = 70;
  bool rocketSeen = false;
  float rocketStartX = 0;
  float closest = 1e9f;
  int f = 0;
  for (; f < 1500 && HeroHp == 70; ++f) {
    Frames(1);
    for (const auto& p : ParticleList) {
      if (p->tip != PARTICLE_ROCKET) continue;
      if (!rocketSeen) rocketStartX = p->x;
      rocketSeen = true;
      closest = std::fmin(closest, std::fabs(p->x - HeroX) + std::fabs(p->y - HeroY));
    }
  }
  EXPECT_TRUE(rocketSeen);
  EXPECT_GT(rocketStartX, 1900) << "fired from the turret";
  EXPECT_LT(closest, 60) << "it came at the hero";
  EXPECT_EQ(HeroHp, 60) << "hurt once, by the explosion, within " << f << " frames";
  EXPECT_GT(HeroStar, 0) << "an explosion stuns";
}

}  // namespace
