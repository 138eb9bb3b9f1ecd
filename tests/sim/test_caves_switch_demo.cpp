// The Caves' switch in play: the hero who climbs to the end of the stone
// ledge stills the turret for the rest of the level.
#include <gtest/gtest.h>

#include "core/kinds.h"
#include "core/records.h"
#include "sim/demo_level_fixture.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

class CavesSwitchDemo : public DemoLevelTest {
 protected:
  int DemoLevel() const override { return 2; }
  // The hero put at (x, y) of the cave's one area, which is not entered
  // again (that would rebuild the enemies), and left 30 frames to settle.
  static void Place(float x, float y) {
    HeroX = x;
    HeroY = y;
    HeroSx = HeroSy = 0;
    FallStartY = 4000;
    Frames(30);
  }
  static int Rockets() {
    int n = 0;
    for (const auto& p : ParticleList) n += p->tip == PARTICLE_ROCKET;
    return n;
  }
};

TEST_F(CavesSwitchDemo, TheSwitchOnTheLedgeStillsTheTurret) {
  // Only the turret is left, so nothing else meets the hero on the ledge.
  for (const auto& e : EnemyList)
    if (e->tip != 5) EnemyList.Remove(e);
  ASSERT_EQ(EnemyList.Count(), 1) << "the turret";
  const auto turret = EnemyList.First();

  // On the cave floor below the switch nothing happens.
  Place(1740, 880);
  EXPECT_EQ(EnemShot[5], 10);
  EXPECT_EQ(turret->freeze, 0);

  Place(1740, 700);
  EXPECT_EQ(EnemShot[5], 0);
  EXPECT_EQ(turret->freeze, 1);

  // Under the turret now: no rocket comes any more.
  Place(1890, 880);
  ParticleList.Clear();
  int rockets = 0;
  for (int f = 0; f < 600; ++f) {
    Frames(1);
    rockets += Rockets();
  }
  EXPECT_EQ(rockets, 0);
  EXPECT_EQ(HeroHp, 70);
}

}  // namespace
