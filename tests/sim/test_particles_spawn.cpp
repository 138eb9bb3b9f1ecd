// Start values and sounds of every particle kind.
#include <climits>
#include <cmath>
#include <utility>

#include "core/core_state.h"
#include "core/records.h"
#include "platform/platform.h"
#include "render/render_state.h"
#include "sim/sim.h"
#include "sim/sim_fixtures.h"
#include "sim/sim_state.h"

namespace {

// Expected fields of one freshly spawned particle. The rows below fill it by position, so
// reordering or inserting a member silently shifts every value after it wherever the types still
// convert.
struct Want {
  float x, y;
  int t, n, vid;
  float xx, yy, a;
  int ent;
  std::string text;
};

struct SpawnCase {
  int tip, vid;
  std::string text;
  Want want;
};

class SpawnParticleTest : public SimTest {
 protected:
  // The base set-up runs first so that the values here override it. The hero's speed feeds the
  // debris row: 2 * 1 + 0.75 gives xx 2.75, and 2 * -2 + 0.75 gives yy -3.25.
  void SetUp() override {
    SimTest::SetUp();
    Life = 3;
    HeroSx = 1;
    HeroSy = -2;
    auto menu = std::make_shared<TXType>();
    menu->name = "menu";
    // The index is the vid a text particle is spawned with: text "menu" with vid 3 must yield this
    // line, while "+500" and "Hello" with vid 0, which name no section here, come through
    // unchanged.
    menu->mass[3] = "third line";
    TextSections.Append(menu);
  }
};

// Every draw gives u = 0.75 of its range, so RandomReal(-10, 10) is +5,
// RandomReal(25, 125) is 100 and RandomInt(-5, 4) is 2. Spawned at (100, 200).
TEST_F(SpawnParticleTest, StartValuesByKind) {
  // A vid of 9 in most rows is a marker: a kind that ignores the argument must end with 0 or its
  // own value, and one that keeps it, such as kind 5, must show the 9.
  const SpawnCase cases[] = {
      {-2, 9, "", {100, 200, 6, 0, 0, 0, 0, 0, -2, ""}},
      {1, 9, "", {105, 205, 100, 0, 0, 1, 1, 0, 2, ""}},
      {2, 9, "", {107.5f, 207.5f, 62, 0, 0, 1, 1, 0, 2, ""}},
      {3, 9, "", {100, 200, 75, 0, 0, 0, 0, 0, 0, ""}},
      {48, 9, "", {100, 200, 75, 0, 0, 0, 0, 0, 0, ""}},
      {53, 9, "", {100, 200, 75, 0, 0, 0, 0, 0, 0, ""}},
      // Debris drifts with the hero's speed (1, -2) doubled.
      {4, 9, "", {100, 200, 27, 0, 0, 2.75f, -3.25f, 5.25f, 0, ""}},
      {5, 9, "", {100, 200, 0, 0, 9, 0, 0, 0, 0, ""}},
      {7, 4, "", {100, 200, 68, 4, 2, 1.75f, -3.5f, 270, 0, ""}},
      {8, 6, "", {100, 200, 0, 0, 6, 0, 0, 0, 0, ""}},
      {9, 9, "", {100, 200, 100, 0, 0, 0, 0, 0, 0, ""}},
      {10, 0, "", {100, 200, 0, 0, 3, 0, 0, 0, 0, ""}},
      {10, -2, "", {100, 200, 0, 0, -2, 0, 0, 0, 0, ""}},
      {11, 9, "", {100, 200, 0, 0, 0, 4, 0, 0, 0, ""}},
      {12, 9, "", {100, 200, 0, 0, 0, 16, 0, 0, 0, ""}},
      {14, 9, "", {100, 200, 0, 0, 0, 0.05f, 0, 0, 0, ""}},
      {15, 9, "", {100, 200, 0, 0, 0, 30, 0, 0, 0, ""}},
      {16, 9, "", {100, 200, 0, 0, 0, -30, 0, 0, 0, ""}},
      {17, 9, "", {100, 200, 0, 0, 0, 30, 0, 0, 0, ""}},
      {18, 9, "", {100, 200, 0, 0, 150, 0, -1, 0, 0, ""}},
      {19, 9, "", {100, 195, 0, 0, 0, 0, -12, 0, 0, ""}},
      {20, 9, "", {100, 195, 0, 0, 0, 0, -12, 0, 0, ""}},
      {21, 9, "", {100, 200, 0, 0, 0, 30, 0, 0, 0, ""}},
      {22, 9, "", {100, 200, 0, 0, 0, 0, 0, 0, 0, ""}},
      {23, 2, "", {100, 200, 0, 0, 2, 0, 0, 9, 0, ""}},
      {24, 9, "", {100, 200, 0, 0, 0, 2.5f, 2.5f, 8, 0, ""}},
      {25, 9, "", {100, 200, 125, 0, 0, 0, 0, 0, 0, ""}},
      {26, 9, "", {100, 200, 1, 0, 0, 2.5f, -3.5f, 0, 0, ""}},
      {35, 9, "", {100, 200, 1, 0, 0, 2.5f, -3.5f, 0, 0, ""}},
      // Shots: with a text they fly at the angle vid (0 up, 90 left, 180
      // down, 270 right), without one along an axis with vid as the factor.
      {40, -1, "", {100, 200, 0, 0, -1, -3.75f, 0, 0, 0, ""}},
      {40, 90, "a", {100, 200, 0, 0, 90, -3.75f, 0, 0, 0, ""}},
      {41, 2, "", {100, 200, 0, 0, 2, 8, 0, 0, 0, ""}},
      {41, 180, "a", {100, 200, 0, 0, 180, 0, 4, 0, 0, ""}},
      {42, 9, "", {100, 200, 0, 0, 0, 0, 0, 0, 0, ""}},
      {43, -1, "", {100, 200, 0, 0, -1, 0, -4, 0, 0, ""}},
      {43, 270, "a", {100, 200, 0, 0, 270, 4, 0, 0, 0, ""}},
      {44, 1, "", {100, 200, 180, 0, 1, 0, 3.75f, 0, 0, ""}},
      {44, 0, "a", {100, 200, 0, 0, 0, 0, -3.75f, 0, 0, ""}},
      {44, 270, "a", {100, 200, 90, 0, 270, 3.75f, 0, 0, 0, ""}},
      {45, 0, "+500", {100, 200, 0, 0, 0, 0, 0, 2, 0, "+500"}},
      {45, 3, "menu", {100, 200, 0, 0, 3, 0, 0, 2, 0, "third line"}},
      {46, 9, "", {100, 200, 0, 0, 0, 0, 0, 0, 0, ""}},
      {47, 0, "Hello", {100, 200, 0, 0, 0, 0, 0, 4, 0, "Hello"}},
      {47, 3, "menu", {100, 200, 0, 0, 3, 0, 0, 4, 0, "third line"}},
      {54, 9, "", {100, 200, 75, 0, 0, 1, 1, 0, 0, ""}},
      {55, 9, "", {100, 200, 75, 0, 270, 0.25f, 0.25f, 0, 0, ""}},
      {56, 0, "", {100, 200, 0, 0, 7, 0, 0, 0, 0, ""}},
      {56, 1, "", {100, 200, 0, 0, 10, 0, 0, 0, 0, ""}},
      {57, 9, "", {100, 200, 0, 0, 8, 0, 0, 0, 0, ""}},
      {58, 9, "", {100, 200, 0, 0, 8, 0, 0, 0, 0, ""}},
      {59, 9, "", {100, 200, 0, 0, 0, 0, 0, 0, 0, ""}},
      {60, 33, "", {100, 200, 0, 0, 33, 0, 0, 0, 0, ""}},
      {61, 90, "", {100, 200, 0, 0, 90, -5.75f, 0, 0, 0, ""}},
      {62, 180, "", {100, 200, 0, 0, 180, 0, 10, 0, 0, ""}},
      {63, 9, "", {100, 200, 0, 0, 0, 0, 0, 3, 0, ""}},
      // Rings and every kind without a row: the position is ignored.
      {0, 45, "", {0, 0, 125, 0, 45, 0, 0, 0, 0, ""}},
      {6, 9, "x", {0, 0, 125, 0, 9, 0, 0, 0, 0, ""}},
      {13, 9, "", {0, 0, 125, 0, 9, 0, 0, 0, 0, ""}},
      {36, 0, "", {0, 0, 125, 0, 0, 0, 0, 0, 0, ""}},
      {37, 0, "", {0, 0, 125, 0, 0, 0, 0, 0, 0, ""}},
      {38, 9, "", {0, 0, 125, 0, 9, 0, 0, 0, 0, ""}},
      {39, 9, "", {0, 0, 125, 0, 9, 0, 0, 0, 0, ""}},
      {-1, 9, "", {0, 0, 125, 0, 9, 0, 0, 0, 0, ""}},
      {-3, 9, "", {0, 0, 125, 0, 9, 0, 0, 0, 0, ""}},
      {64, 9, "", {0, 0, 125, 0, 9, 0, 0, 0, 0, ""}},
      {INT_MIN, INT_MAX, "", {0, 0, 125, 0, INT_MAX, 0, 0, 0, 0, ""}},
  };
  for (const SpawnCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "kind " << c.tip << ", vid " << c.vid << ", text \"" << c.text << "\"");
    // Emptied for each row, so that First() below is the particle this row made.
    ParticleList.Clear();
    SpawnParticle(c.tip, 100, 200, c.vid, c.text);
    // An ASSERT, since the next line dereferences the first entry; a failure here ends the whole
    // table, not just the row.
    ASSERT_EQ(ParticleList.Count(), 1);
    const PType& p = *ParticleList.First();
    const Want& w = c.want;
    // The kind is stored as given, even for numbers without a row of their own such as 64 or
    // INT_MIN.
    EXPECT_EQ(p.tip, c.tip);
    EXPECT_FLOAT_EQ(p.x, w.x);
    EXPECT_FLOAT_EQ(p.y, w.y);
    EXPECT_EQ(p.t, w.t);
    EXPECT_EQ(p.n, w.n);
    EXPECT_EQ(p.vid, w.vid);
    // Speeds get an absolute tolerance because many are expected to be 0, where EXPECT_FLOAT_EQ's
    // four-ULP margin would reject even a tiny rounding remainder.
    EXPECT_NEAR(p.xx, w.xx, 1e-5);
    EXPECT_NEAR(p.yy, w.yy, 1e-5);
    EXPECT_FLOAT_EQ(p.a, w.a);
    EXPECT_EQ(p.ent, w.ent);
    EXPECT_EQ(p.text, w.text);
  }
}

// Draws at both ends of the range, 0 and just under 1, must reach the lowest and highest value and
// not step past them. At the table's 0.75, the ten values of -5 to 4 give 0.75 * 10 = 7.5, hence
// the eighth, 2.
TEST_F(SpawnParticleTest, RandomStartValuesStayInTheirRanges) {
  // The bubble's size class: 1 to 9 for vid 0, 7 to 10 otherwise.
  struct {
    double u;
    int vid, want;
  } bubbles[] = {{0, 0, 1}, {0.999999, 0, 9}, {0, 5, 7}, {0.999999, 5, 10}};
  for (const auto& b : bubbles) {
    SCOPED_TRACE(testing::Message() << "u " << b.u << ", vid " << b.vid);
    SetRandomFraction(b.u);
    ParticleList.Clear();
    SpawnParticle(56, 0, 0, b.vid, "");
    // A bubble's vid argument only selects the range; the field then holds the drawn size class.
    EXPECT_EQ(ParticleList.First()->vid, b.want);
  }
  // Key pieces spin either way: RandomInt(-5, 4) reaches both ends.
  for (auto [u, want] : {std::pair{0.0, -5}, std::pair{0.999999, 4}}) {
    SetRandomFraction(u);
    ParticleList.Clear();
    SpawnParticle(7, 0, 0, 1, "");
    // For key pieces the drawn spin lands in vid, while the argument goes to n, as the kind 7 row
    // of the table shows.
    EXPECT_EQ(ParticleList.First()->vid, want) << u;
  }
}

// The kinds are deliberately out of numeric order, so a sorted or prepended list would fail. Code
// that fetches a new particle with ParticleList.Last() right after spawning it depends on this.
TEST_F(SpawnParticleTest, ParticlesAreAppendedInCreationOrder) {
  SpawnParticle(25, 1, 1, 0, "");
  SpawnParticle(3, 2, 2, 0, "");
  SpawnParticle(59, 3, 3, 0, "");
  EXPECT_EQ(ParticleKinds(), (std::vector<int>{25, 3, 59}));
}

TEST_F(SpawnParticleTest, SoundsOfTheKindsThatHaveOne) {
  struct {
    int tip;
    // Set per row because kind 12 depends on it: it sounds "car" with 3 lives and nothing with 0.
    int life;
    std::vector<std::string> sounds;
  } cases[] = {
      {9, 3, {"laser"}},     {11, 3, {"unlaser"}}, {12, 3, {"car"}}, {12, 0, {}},
      {21, 3, {"time out"}}, {59, 3, {"water"}},   {15, 3, {}},      {45, 3, {}},
      {40, 3, {}},           {0, 3, {}},           {-2, 3, {}},      {1000, 3, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.tip << ", lives " << c.life);
    // Cooldowns are run out and earlier sounds taken before each spawn, so that a row neither
    // loses its sound to a previous one nor sees leftovers.
    PassCooldowns();
    events_.TakeSounds();
    Life = c.life;
    SpawnParticle(c.tip, 10, 10, 0, "");
    EXPECT_EQ(events_.TakeSounds(), c.sounds);
  }
  // The list is not cleared between rows, so it holds one particle for each of the twelve, the
  // silent kinds and the unknown kind 1000 included.
  EXPECT_EQ(ParticleList.Count(), 12) << "the cab is created even when silent";
}

TEST_F(SpawnParticleTest, TalkBubbleLineResetsTheIdleClock) {
  HeroIdle = 1;
  // Starts at 0 so that the check at the end can tell a restarted clock from an untouched one.
  IdleClockStart = 0;
  SpawnParticle(45, 0, 0, 0, "score");
  EXPECT_EQ(HeroIdle, 1) << "a floating text is no input";
  SpawnParticle(47, 0, 0, 0, "hi");
  EXPECT_EQ(HeroIdle, 0);
  EXPECT_EQ(IdleClockStart, TimeMs());
}

// Only kind -2 raises the counter: three of the five spawns below are stars, hence 3.
TEST_F(SpawnParticleTest, EveryStarSpawnedIsOneMoreToCollect) {
  StarsLeft = 0;
  SpawnParticle(-2, 10, 10, 0, "");
  SpawnParticle(-2, 20, 10, 0, "");
  SpawnParticle(2, 20, 10, 0, "");  // a spark is no star
  SpawnParticle(-1, 20, 10, 0, "");
  SpawnParticle(-2, 30, 10, 0, "");
  EXPECT_EQ(StarsLeft, 3);
  // At the top of the int range the counter must stay put; a plain increment would be signed
  // overflow, which is undefined.
  StarsLeft = INT_MAX;
  SpawnParticle(-2, 30, 10, 0, "");
  EXPECT_EQ(StarsLeft, INT_MAX);
}

TEST_F(SpawnParticleTest, PositionsAtTheEndsOfTheRangeStayFinite) {
  SpawnParticle(19, INT_MIN, INT_MIN, 0, "");  // placed 5 above the given y
  SpawnParticle(1, INT_MAX, INT_MAX, 0, "");
  for (const auto& p : Particles()) {
    EXPECT_TRUE(std::isfinite(p->x));
    EXPECT_TRUE(std::isfinite(p->y));
  }
  // Being finite is not enough: INT_MIN - 5 wrapped round in int would be 2147483643, a finite but
  // positive y. A negative result shows that the offset of 5 did not wrap.
  EXPECT_LT(ParticleList.First()->y, 0);
}

}  // namespace
