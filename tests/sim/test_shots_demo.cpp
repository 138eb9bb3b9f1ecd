// The Caves' turret in play: its homing rockets fly at the hero and their
// explosions hurt him.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/frameloop.h"
#include "core/kinds.h"
#include "platform/platform.h"
#include "sim/demo_level.h"
#include "sim/sim.h"
#include "sim/sim_state.h"

namespace {

// The hero stands on the cave floor between the ledge and the exit; the other
// enemies of the cave are taken out so that only a rocket can hurt him.
TEST(ShotsDemo, TheTurretsRocketsFlyAtTheHeroAndHurtHim) {
  const std::string oldDir = CurrentDirectory();
  ASSERT_TRUE(StartDemoLevel(2));
  HeroX = 1890;
  HeroY = 880;
  EnterArea();
  for (const auto& e : EnemyList)
    if (e->tip != 5) EnemyList.Remove(e);
  ASSERT_EQ(EnemyList.Count(), 1) << "the turret";
  bool rocketSeen = false;
  float rocketStartX = 0;
  float closest = 1e9f;
  int f = 0;
  for (; f < 1500 && HeroHp == 70; ++f) {
    RunGameFrame();
    AdvanceVirtualClock(17);
    for (const auto& p : ParticleList) {
      if (p->tip != PARTICLE_ROCKET) continue;
      if (!rocketSeen) rocketStartX = p->x;
      rocketSeen = true;
      const float d = std::abs(p->x - HeroX) + std::abs(p->y - HeroY);
      if (d < closest) closest = d;
    }
  }
  EXPECT_TRUE(rocketSeen);
  EXPECT_GT(rocketStartX, 1900) << "fired from the turret";
  EXPECT_LT(closest, 60) << "it came at the hero";
  EXPECT_EQ(HeroHp, 60) << "hurt once, by the explosion, within " << f << " frames";
  EXPECT_GT(HeroStar, 0) << "an explosion stuns";
  EndDemoLevel(oldDir);
}

}  // namespace
