// The Caves of the demo world: the hero opens a prize box by landing on it,
// and the spring cloud and the jump pad throw him up, in real play on the
// built level.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/kinds.h"
#include "platform/platform.h"
#include "sim/demo_level_fixture.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

class SpringsDemoTest : public DemoLevelTest {
 protected:
  int DemoLevel() const override { return 2; }
  static std::shared_ptr<IType> ItemAt(int kind, int x) {
    for (const auto& i : ItemList)
      if (i->tip == kind && i->idx == x) return i;
    return nullptr;
  }
  // The highest point (least y) the hero reaches in n frames.
  float Peak(int n) {
    float top = HeroY;
    for (int i = 0; i < n; ++i) {
      Frames(1);
      top = std::min(top, HeroY);
    }
    return top;
  }
};

TEST_F(SpringsDemoTest, LandingOnThePrizeBoxOpensItAndTheExtraLifeComesOut) {
  PutHero(1040, 880);
  auto box = ItemAt(ITEM_PRIZE_BOX, 1040);
  ASSERT_TRUE(box);
  ASSERT_EQ(box->trig2, ITEM_LIFE) << "the life beside it went into the box";
  const int score = Score, lives = Life;
  Tap(VK_UP);
  Frames(40);
  EXPECT_EQ(box->trig, 1);
  EXPECT_EQ(Score, score + 1000);
  Frames(120);
  bool out = false;
  for (const auto& i : ItemList) out = out || (i->tip == ITEM_LIFE && i->idtip == ITEM_PRIZE_BOX);
  EXPECT_TRUE(out || Life == lives + 1) << "out, or already taken";
}

TEST_F(SpringsDemoTest, TheSpringCloudAndTheJumpPadThrowTheHeroUp) {
  int held = -1;
  for (const auto& t : ItemTemplates)
    if (t->tip == ITEM_SPRING_BOX && t->x == 1120) held = t->trig2;
  ASSERT_EQ(held, ITEM_COIN2) << "the coin beside it went into the cloud";
  PutHero(1120, 880);
  auto spring = ItemAt(ITEM_SPRING_BOX, 1120);
  ASSERT_TRUE(spring);
  Tap(VK_UP);
  // A plain jump rises about 72 pixels; the spring throws him higher, into
  // the bumper over it.
  EXPECT_LT(Peak(120), 916 - 90);
  EXPECT_EQ(spring->trig2, 0) << "its coin came out";

  PutHero(1400, 880);
  ASSERT_TRUE(ItemAt(ITEM_JUMP_PAD, 1400));
  EXPECT_LT(Peak(140), 916 - 200) << "thrown in the pad's bright phase";
}

}  // namespace
