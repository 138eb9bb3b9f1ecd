// The per-frame particle walk: how long each kind lives, what it does on its
// way, the collectables, weather counts, the bouncer, the parked vehicle, the
// finish line and the cab, and the walk surviving changes made during it.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/core_state.h"
#include "core/records.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "sim/sim_fixtures.h"
#include "sim/sim_state.h"
#include "support/records.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

constexpr float kHeroX = 5000;
constexpr float kHeroY = 5000;

class ParticleUpdateTest : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    RectImage = BoxImage(40, 40);
    BigBoxImage = BoxImage(100, 100);
    HeroBoxImage = BoxImage(26, 56);
    FinishImage = BoxImage(48, 16);
    SetAt(PfxImages, 4, BoxImage(60, 60));
    SetAt(PfxImages, 12, BoxImage(60, 20));
    Life = 3;
    // Far from everything a test places, and nothing leaves the area.
    HeroX = kHeroX;
    HeroY = kHeroY;
    Water = 100000;
    LevelLeft = -100000;
    LevelRight = 100000;
    LevelTop = -100000;
  }

  static std::shared_ptr<PType> Spawn(int tip, float x, float y, int vid = 0,
                                      const std::string& text = "") {
    SpawnParticle(tip, Int(x), Int(y), vid, text);
    return ParticleList.Last();
  }
  static void Run(int frames) {
    for (int i = 0; i < frames; ++i) UpdateParticles();
  }
  static bool Alive(const std::shared_ptr<PType>& p) { return ParticleList.Contains(p.get()); }
  static int CountOf(int tip) {
    auto kinds = ParticleKinds();
    return static_cast<int>(std::count(kinds.begin(), kinds.end(), tip));
  }
};

// With every draw at 0.75 of its range: kind 1 starts with t 100, kind 2
// with 62, debris 27, key pieces 68.
TEST_F(ParticleUpdateTest, EachKindIsRemovedOnItsFrame) {
  struct Case {
    int tip;
    float x, y;
    int removedOn;
  };
  const Case cases[] = {
      {1, 0, 0, 101},
      {2, 0, 0, 32},
      {3, 0, 0, 76},
      {48, 0, 0, 76},
      {49, 0, 0, 76},
      {50, 0, 0, 76},
      {51, 0, 0, 38},
      {52, 0, 0, 38},
      {53, 0, 0, 38},
      {54, 0, 0, 76},
      {55, 0, 0, 76},
      {4, 0, 0, 28},
      {7, 0, 0, 69},
      {11, 0, 0, 33},
      {45, 0, 0, 81},
      {47, 0, 0, 160},
      {59, 0, 0, 36},
      {19, kHeroX, kHeroY, 50},
      {20, kHeroX, kHeroY, 50},
      // Rings: kind 0, 25 and every kind made like kind 0.
      {0, 0, 0, 63},
      {25, 0, 0, 63},
      {6, 0, 0, 63},
      {13, 0, 0, 63},
      {38, 0, 0, 63},
      {39, 0, 0, 63},
      {-1, 0, 0, 63},
      {99, 0, 0, 63},
      // Banners slide in, wait 100 frames, slide out.
      {15, 0, 0, 132},
      {17, 0, 0, 130},
      {21, 0, 0, 130},
      {16, 1000, 0, 136},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.tip);
    ParticleList.Clear();
    auto p = Spawn(c.tip, c.x, c.y, 4, "words");
    Run(c.removedOn - 1);
    EXPECT_TRUE(Alive(p));
    Run(1);
    EXPECT_FALSE(Alive(p));
  }
}

TEST_F(ParticleUpdateTest, TheAuraFadesInToThreeQuartersThenOutWhileTurning) {
  auto ring = Spawn(0, 300, 400, 45);
  Run(1);
  EXPECT_EQ(ring->n, 360);  // below 0 it wraps
  EXPECT_EQ(ring->t, 123);
  Run(24);
  EXPECT_NEAR(ring->a, 0.75f, 1e-4);
  EXPECT_EQ(ring->n, 360 - 24 * 5);
  Run(1);
  EXPECT_NEAR(ring->a, 0.72f, 1e-4);
  Run(36);  // frame 62: faded out, about to go
  EXPECT_TRUE(Alive(ring));
  EXPECT_NEAR(ring->a, 0.0f, 0.031f);
}

TEST_F(ParticleUpdateTest, EffectsMoveSpinAndFollowWhatTheyRideOn) {
  auto glitter = Spawn(1, 100, 200);  // xx, yy = 1 at this draw
  auto key = Spawn(7, 100, 200, 4);   // spin sense 2, rotation 270
  auto backKey = Spawn(7, 100, 200, 4);
  backKey->vid = -1;
  auto dust = Spawn(3, 100, 200);
  auto splash = Spawn(59, 100, 200);
  auto ticket = Spawn(19, kHeroX, kHeroY);
  Run(10);
  EXPECT_FLOAT_EQ(glitter->x, 115);
  EXPECT_FLOAT_EQ(glitter->y, 215);
  EXPECT_FLOAT_EQ(key->a, 270 + 70);
  EXPECT_FLOAT_EQ(backKey->a, 270 - 70);
  EXPECT_NEAR(key->yy, -3.5f + 10 * 0.2f, 1e-4);
  EXPECT_NEAR(dust->yy, 1.0f, 1e-4);
  EXPECT_FLOAT_EQ(dust->x, 100);  // an offset, the dust itself stays
  Water = 700;
  HeroX = 4000;
  Run(1);
  EXPECT_FLOAT_EQ(splash->y, 684);
  EXPECT_FLOAT_EQ(ticket->x, 4000);
}

TEST_F(ParticleUpdateTest, TheWalkSurvivesRemovingTheVisitedParticle) {
  auto first = Spawn(2, 0, 0);
  auto second = Spawn(2, 0, 0);
  auto third = Spawn(2, 0, 0);
  first->t = 1;
  second->t = 0;
  Run(1);
  EXPECT_FALSE(Alive(first));
  EXPECT_FALSE(Alive(second));
  ASSERT_TRUE(Alive(third));
  EXPECT_EQ(third->t, 60);
}

// Sparks a collected star makes are appended; they are updated in the same
// walk unless the star was the last particle.
TEST_F(ParticleUpdateTest, ParticlesMadeDuringTheWalkWaitOnlyWhenMadeAtTheLast) {
  for (bool starIsLast : {false, true}) {
    SCOPED_TRACE(starIsLast);
    ParticleList.Clear();
    Spawn(-2, kHeroX, kHeroY);
    if (!starIsLast) Spawn(25, 0, 0);
    Run(1);
    ASSERT_EQ(CountOf(2), 10);
    for (const auto& p : ParticleList) {
      if (p->tip == 2) {
        EXPECT_EQ(p->t, starIsLast ? 62 : 60);
      }
    }
  }
}

TEST_F(ParticleUpdateTest, TheLastStarTakenSoundsTheWin) {
  auto first = Spawn(-2, kHeroX, kHeroY);
  Spawn(-2, 0, 0);
  EXPECT_EQ(StarsLeft, 2);
  events_.TakeSounds();
  Run(1);
  EXPECT_FALSE(Alive(first));
  EXPECT_EQ(StarsLeft, 1);
  EXPECT_EQ(events_.TakeSounds(), std::vector<std::string>{"key"});
  PassCooldowns();
  HeroX = 0;
  HeroY = 0;
  Run(1);
  EXPECT_EQ(StarsLeft, 0);
  EXPECT_EQ(events_.TakeSounds(), (std::vector<std::string>{"key", "win 2"}));
  EXPECT_EQ(CountOf(-2), 0);
}

TEST_F(ParticleUpdateTest, AFlyingCoinIsCollectedUnlessTheHeroIsHidden) {
  struct Case {
    int heroHide, tv;
    float dx;  // coin to the hero's right
    bool collected, counted;
  };
  const Case cases[] = {
      {0, 0, 0, true, true},     // in reach
      {1, 0, 0, false, false},   // hidden: passes through him
      {0, 1, 0, true, false},    // the TV view: only sound and sparks
      {3, 0, 45, true, true},    // inside something: the big box reaches
      {0, 0, 45, false, false},  // walking: the big box does not count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hide " << c.heroHide << " tv " << c.tv << " dx " << c.dx);
    ParticleList.Clear();
    Treasure = Score = 0;
    ProfileStats[6] = 0;
    HeroHide = c.heroHide;
    TvMode = c.tv;
    PassCooldowns();
    events_.TakeSounds();
    HeroY = 500;  // above the level's bottom, where coins fall out
    auto coin = Spawn(26, kHeroX + c.dx, HeroY);
    Run(1);
    EXPECT_EQ(Alive(coin), !c.collected);
    EXPECT_EQ(CountOf(2), c.collected ? 7 : 0);
    EXPECT_EQ(events_.TakeSounds(),
              c.collected ? std::vector<std::string>{"coin"} : std::vector<std::string>{});
    EXPECT_EQ(Treasure, c.counted ? 1 : 0);
    EXPECT_EQ(ProfileStats[6], c.counted ? 1 : 0);
    EXPECT_EQ(Score, c.counted ? 20 : 0);  // 5 to 24 points, 20 at this draw
  }
}

TEST_F(ParticleUpdateTest, AFlyingCoinFallsTurnsAtTheEdgesAndIsKnockedByBallsAndShots) {
  LevelLeft = 0;
  LevelRight = 1000;
  auto coin = Spawn(26, 999, 100);  // xx 2.5, yy -3.5
  Run(1);
  EXPECT_LT(coin->xx, 0);
  EXPECT_FLOAT_EQ(coin->yy, -3.25f);
  auto ball = Spawn(5, 980, 130);
  Run(1);
  EXPECT_FLOAT_EQ(coin->xx, 4);   // away from the ball, to the right
  EXPECT_FLOAT_EQ(coin->yy, -3);  // and up
  ball->tip = 9;                  // an upward laser shot the same way
  coin->x = 980;
  coin->y = 130;
  Run(1);
  EXPECT_FLOAT_EQ(coin->yy, -10);
  // The animation turns at its last frame: 7 for kind 29, 6 for the others.
  for (int tip : {26, 29}) {
    ParticleList.Clear();
    auto c = Spawn(tip, 500, -5000);
    float top = 0;
    for (int i = 0; i < 120; ++i) {
      Run(1);
      top = std::max(top, c->a);
      EXPECT_GE(c->a, 0);
    }
    EXPECT_FLOAT_EQ(top, tip == 29 ? 7 : 6);
  }
  coin = Spawn(26, 500, 999);
  coin->yy = 5;
  Run(1);
  EXPECT_FALSE(Alive(coin));
}

TEST_F(ParticleUpdateTest, GreatTreasureAndGoldAreCollectedOrFallAway) {
  struct Case {
    int tip, tv;
    float heroDx;
    bool collected;
    int great, gold, score;
    const char* sound;
  };
  const Case cases[] = {
      {36, 0, 0, true, 1, 0, 5000, "key"},   {37, 0, 0, true, 0, 1, 50, "coin 2"},
      {37, 0, 45, true, 0, 1, 50, "coin 2"},  // gold is taken from further away
      {36, 0, 45, false, 0, 0, 0, nullptr},  {36, 1, 0, true, 0, 0, 0, "key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.tip << " tv " << c.tv << " dx " << c.heroDx);
    ParticleList.Clear();
    Great = Gold = Score = 0;
    TvMode = c.tv;
    PassCooldowns();
    events_.TakeSounds();
    auto p = Spawn(c.tip, 0, 0);  // made like a ring: at (0, 0)
    HeroX = c.heroDx;
    HeroY = 0;
    Run(1);
    EXPECT_EQ(Alive(p), !c.collected);
    EXPECT_EQ(CountOf(2), c.collected ? 15 : 0);
    EXPECT_EQ(Great, c.great);
    EXPECT_EQ(Gold, c.gold);
    EXPECT_EQ(Score, c.score);
    EXPECT_EQ(events_.TakeSounds(),
              c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
    if (!c.collected) {
      EXPECT_FLOAT_EQ(p->y, 4);
    }
  }
  HeroX = kHeroX;
  auto falling = Spawn(37, 0, 0);
  Run(250);
  EXPECT_TRUE(Alive(falling));
  Run(1);
  EXPECT_FALSE(Alive(falling));
}

TEST_F(ParticleUpdateTest, RainAndSnowAreCountedAndGoBelowTheWater) {
  Water = 1000;
  auto drop = Spawn(57, 0, 0);
  Spawn(57, 0, 0);
  auto flake = Spawn(58, 0, 0);
  auto drowned = Spawn(57, 0, 1001);
  auto deepFlake = Spawn(58, 0, 1001);
  auto lowBubble = Spawn(56, 0, 1100, 0);
  auto highBubble = Spawn(56, 0, 900, 0);
  Run(1);
  EXPECT_EQ(RainCount, 3);  // counted on the frame they go too
  EXPECT_EQ(SnowCount, 2);
  EXPECT_FALSE(Alive(drowned));
  EXPECT_FALSE(Alive(deepFlake));
  EXPECT_FALSE(Alive(highBubble));
  ASSERT_TRUE(Alive(lowBubble));
  EXPECT_FLOAT_EQ(lowBubble->yy, -0.25f);
  Run(30);
  EXPECT_EQ(RainCount, 2);
  EXPECT_FLOAT_EQ(drop->yy, 8);      // size class 8: up to 7.8, by 0.5
  EXPECT_FLOAT_EQ(flake->yy, 1.5f);  // up to 1.3, by 0.25
  // Rain reaching the level's bottom goes even with no water.
  Water = 100000;
  drop->y = 995;
  Run(1);
  EXPECT_FALSE(Alive(drop));
}

TEST_F(ParticleUpdateTest, TheBouncerMovesBouncesTheHeroAndFlingsCoins) {
  auto left = Spawn(10, 100, 100, -2);
  auto right = Spawn(10, 1000, 100, 0);
  Run(3);  // still on its first frame
  EXPECT_FLOAT_EQ(left->x, 96);
  EXPECT_FLOAT_EQ(right->x, 1006);

  LevelRight = 1007;
  Run(1);
  EXPECT_FLOAT_EQ(right->x, 1007);
  EXPECT_FLOAT_EQ(right->xx, -3);

  // The hero: a bounce unless he rises at 4 px per frame or more.
  struct Case {
    float sy;
    int hide;
    float after;
  };
  for (const Case& c :
       {Case{0, 0, -5.75f}, Case{-3.9f, 0, -5.75f}, Case{-4, 0, -4}, Case{2, 2, 2}}) {
    SCOPED_TRACE(testing::Message() << "sy " << c.sy << " hide " << c.hide);
    HeroX = left->x;
    HeroY = left->y;
    HeroSy = c.sy;
    HeroHide = c.hide;
    PassCooldowns();
    events_.TakeSounds();
    Run(1);
    EXPECT_FLOAT_EQ(HeroSy, c.after);
    auto sounds = events_.TakeSounds();
    if (c.after == -5.75f)
      EXPECT_TRUE(sounds == std::vector<std::string>{"ball 2"} ||
                  sounds == std::vector<std::string>{"ball 3"});
    else
      EXPECT_TRUE(sounds.empty());
  }
  HeroX = kHeroX;

  auto coin = Spawn(27, left->x + 10, left->y);
  Run(1);
  EXPECT_FLOAT_EQ(coin->yy, -9.75f);  // flung, then its own fall began
  // A bumper item or a wall turns it.
  float xx = left->xx;
  auto bumper = std::make_shared<IType>();
  bumper->tip = 24;
  bumper->x = left->x;
  bumper->y = left->y;
  ItemList.Append(bumper);
  Run(1);
  EXPECT_FLOAT_EQ(left->xx, -xx);
  ItemList.Clear();
  SetAt(ImageLib, 1, 1, BoxImage(40, 40));
  Add(WallList, {.tip = 1, .x = left->x, .y = left->y});
  Run(1);
  EXPECT_FLOAT_EQ(left->xx, xx);
}

TEST_F(ParticleUpdateTest, AParkedVehicleIsBoardedOnlyOnTheUsePress) {
  SetAt(VehicleImages, 3, 2, BoxImage(40, 40));
  auto car = Spawn(8, kHeroX, kHeroY, 3);
  auto farCar = Spawn(8, 0, 0, 4);
  Run(5);
  EXPECT_TRUE(Alive(car));
  HitUse = 1;
  Run(1);
  EXPECT_FALSE(Alive(car));
  EXPECT_TRUE(Alive(farCar));
  EXPECT_EQ(HitUse, 1);
}

TEST_F(ParticleUpdateTest, TheFinishLineEndsTheRoadAndEntersTheAreaAgain) {
  auto area = std::make_shared<SType>();
  area->n = 1;
  area->x = 0;
  area->y = 0;
  area->size = 2048;
  AreaList.Append(area);
  ScreenMode = "game";
  SavedX = 300;
  SavedY = 600;
  HeroX = 1500;
  HeroY = 700;
  LastWay = 1;  // the entry makes the arrival puff
  RoadSpeed = 2;
  HeroHide = 2;
  HeroZahvat = 1;
  Vehicle = 1;
  SetAt(VehicleImages, 1, 2, BoxImage(40, 120));
  // Far to the side: only the height counts. 60 px above the hero: out of
  // the hero's box, inside the ridden vehicle's.
  auto line = Spawn(46, 100, 640);
  auto later = Spawn(2, 0, 0);
  HeroHide = 0;
  Run(1);
  ASSERT_TRUE(Alive(line));
  EXPECT_FLOAT_EQ(line->y, 642);
  EXPECT_EQ(later->t, 60);
  HeroHide = 2;
  Vehicle = 99;  // no such vehicle: no picture touches
  Run(1);
  ASSERT_TRUE(Alive(line));
  Vehicle = 1;
  Run(1);
  EXPECT_FALSE(Alive(line));
  EXPECT_FALSE(Alive(later));
  EXPECT_EQ(later->t, 58);  // not visited once the entry dropped it
  EXPECT_FLOAT_EQ(HeroX, 300);
  EXPECT_FLOAT_EQ(HeroY, 600);
  EXPECT_EQ(HeroHide, 0);
  EXPECT_EQ(HeroHideSaved, 0);
  EXPECT_EQ(HeroZahvat, 0);
  EXPECT_EQ(HeroAct, 12);
  // What the entry made waits for the next frame.
  for (const auto& p : ParticleList) {
    if (p->tip == 0) {
      EXPECT_EQ(p->t, 125);
    }
  }
}

// From 1024 px to the hero's left: within 300 px at 16.5 px per frame on
// its 44th frame, standing 18 px left of him on its 78th, the hero inside on
// its 103rd.
TEST_F(ParticleUpdateTest, TheCabArrivesStandsAndTakesTheHero) {
  events_.TakeSounds();
  auto cab = Spawn(12, kHeroX - 1024, kHeroY);
  EXPECT_EQ(events_.TakeSounds(), std::vector<std::string>{"car"});
  Run(43);
  EXPECT_EQ(cab->t, 0);
  Run(1);
  EXPECT_EQ(cab->t, 1);
  EXPECT_FLOAT_EQ(cab->xx, 16.5f);
  Run(33);
  EXPECT_EQ(cab->t, 1);
  Run(1);
  EXPECT_EQ(cab->t, 2);
  EXPECT_FLOAT_EQ(cab->x, kHeroX - 18);
  EXPECT_FLOAT_EQ(cab->xx, 0);
  Run(24);
  EXPECT_EQ(HeroHide, 0);
  Run(1);
  EXPECT_EQ(cab->t, 3);
  EXPECT_EQ(HeroHide, 3);
  EXPECT_EQ(HeroHideSaved, 3);
  EXPECT_EQ(CountOf(0), 0);
  Run(12);  // backs up to -3 px per frame, then leaves
  EXPECT_EQ(cab->t, 3);
  EXPECT_FLOAT_EQ(cab->xx, -3);
  Run(1);
  EXPECT_EQ(cab->t, 4);
}

TEST_F(ParticleUpdateTest, ACabFarAwayKeepsComingAtTopSpeed) {
  auto cab = Spawn(12, kHeroX - 4000, kHeroY);
  Run(100);
  EXPECT_EQ(cab->t, 0);
  EXPECT_FLOAT_EQ(cab->xx, 16.5f);
}

TEST_F(ParticleUpdateTest, TheCabDropsTheHeroOffAndEndsTheArrival) {
  StartTransition(1, -2);
  HeroHide = HeroHideSaved = 3;
  auto cab = Spawn(12, kHeroX, kHeroY);
  cab->t = 2;
  cab->xx = 0;
  cab->vid = 24;
  Run(1);
  EXPECT_EQ(HeroHide, 0);
  EXPECT_EQ(HeroHideSaved, 0);
  ASSERT_EQ(CountOf(0), 1);
  EXPECT_EQ(ParticleList.Last()->vid, 45);
  // Leaving past the area's right edge: the arrival is over, no level loads.
  LevelRight = Int(kHeroX);
  cab->t = 4;
  cab->x = kHeroX + 75;
  cab->xx = 1;
  auto later = Spawn(2, 0, 0);
  events_.clear();
  Run(1);
  EXPECT_FALSE(Alive(cab));
  EXPECT_EQ(TransitionPending, 0);
  EXPECT_EQ(later->t, 60);  // the walk goes on
  for (const auto& e : events_) EXPECT_NE(e.rfind("level ", 0), 0u) << e;
}

TEST_F(ParticleUpdateTest, TheCabWithTheHeroLoadsTheCabLevel) {
  LevelRight = Int(kHeroX);
  auto cab = Spawn(12, kHeroX + 75, kHeroY);
  cab->t = 4;
  cab->xx = 1;
  events_.clear();
  Run(1);
  EXPECT_FALSE(Alive(cab));
  EXPECT_EQ(Level, -1);
  EXPECT_NE(std::find(events_.begin(), events_.end(), "level -1"), events_.end());
}

TEST_F(ParticleUpdateTest, QuestItemRisesThenWandersByItsMode) {
  PackItemFrames[1] = 3;
  LevelTop = 0;
  PackItemMode = 1;
  auto item = Spawn(18, 500, 500);
  Run(16);
  EXPECT_FLOAT_EQ(item->a, 0);  // frames 0..3, back to 0 past them
  EXPECT_EQ(item->vid, 150 - 16);
  EXPECT_FLOAT_EQ(item->y, 484);
  Run(134);
  EXPECT_EQ(item->vid, 0);
  item->y = 0.5f;
  item->yy = -1;
  Run(1);
  EXPECT_FALSE(Alive(item));

  PackItemMode = 0;
  auto still = Spawn(18, 500, 500);
  Run(200);
  EXPECT_FLOAT_EQ(still->y, 500);
  PackItemMode = 2;
  Run(1);
  EXPECT_FLOAT_EQ(still->y, 498);
}

}  // namespace
