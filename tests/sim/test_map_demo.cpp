// The world map of the demo world (level -1) in real play on the built
// level: its signs show the levels already visited, and the use key at a
// sign sends the hero there by cab.
#include <gtest/gtest.h>

#include <memory>

#include "core/kinds.h"
#include "core/records.h"
#include "platform/platform.h"
#include "sim/demo_level_fixture.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

class MapDemoTest : public DemoLevelTest {
 protected:
  int DemoLevel() const override { return -1; }
  static std::shared_ptr<IType> SignOf(int stage) {
    for (const auto& i : ItemList)
      if (i->tip == ITEM_MAP_SIGN && i->id == stage) return i;
    return nullptr;
  }
  static int Cabs() {
    int n = 0;
    for (const auto& p : ParticleList) n += p->tip == PARTICLE_CAB;
    return n;
  }
};

TEST_F(MapDemoTest, ItsSignsShowVisitedLevelsAndSendTheHeroThereByCab) {
  EXPECT_EQ(WorldMapMode, 1);
  for (int stage : {1, 2, 3, 4, 5, 6}) {
    ASSERT_TRUE(SignOf(stage)) << stage;
    EXPECT_NE(SignOf(stage)->hide, 0) << "stage " << stage << " is not visited yet";
  }
  AddVisitedStage(1);
  EnterArea();
  EXPECT_EQ(SignOf(1)->hide, 0) << "a visited level's sign shows";
  EXPECT_NE(SignOf(2)->hide, 0);

  // Each sign sends him to its level, where the cab brings him in.
  struct Case {
    int stage;
    float signX;
  } cases[] = {{1, 160}, {3, 460}, {5, 760}, {6, 910}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    LoadLevel(-1);
    AddVisitedStage(c.stage);
    EnterArea();
    PutHero(c.signX, 880);
    Tap(VK_DOWN);
    ASSERT_EQ(Level, c.stage) << "the sign sends him there";
    Frames(1);
    EXPECT_EQ(Cabs(), 1) << "the cab brings him in";
    EXPECT_EQ(HeroHide, HERO_IN_CAB);
    for (int i = 0; i < 400 && Cabs() > 0; ++i) Frames(1);
    EXPECT_EQ(Cabs(), 0) << "the cab drove off";
    EXPECT_EQ(HeroHide, HERO_NORMAL) << "he got out";
    EXPECT_EQ(TransitionPending, 0);
    EXPECT_EQ(At(CurrentWorldState()->GLOB, 50), 0) << "nothing left for a later level load";
  }
}

// A sign stays hidden until its level is visited: walking the whole map
// past the signs of levels not reached yet neither shows them nor lets the
// use key take him there.
TEST_F(MapDemoTest, WalkingPastAnUnvisitedSignLeavesItHidden) {
  AddVisitedStage(1);
  EnterArea();
  InjectKey(VK_RIGHT, true);
  Frames(360);
  InjectKey(VK_RIGHT, false);
  ASSERT_GT(HeroX, 910) << "he walked past every sign";
  for (int stage : {2, 3, 4, 5, 6}) EXPECT_NE(SignOf(stage)->hide, 0) << "stage " << stage;
  PutHero(910, 880);
  Tap(VK_DOWN);
  Frames(5);
  EXPECT_EQ(Level, -1) << "the Summit is not open to him yet";
}

}  // namespace
