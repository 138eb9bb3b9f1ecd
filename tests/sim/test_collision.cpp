// Box test, wall test by wall kind, and falling walls.
#include <algorithm>
#include <climits>

#include "core/core_state.h"
#include "core/records.h"
#include "platform/platform.h"
#include "script/script_state.h"
#include "sim/sim.h"
#include "sim/sim_fixtures.h"
#include "sim/sim_state.h"
#include "support/records.h"
#include "world/world_state.h"

namespace {

// Tests three kinds of touch: two boxes or a point in a rectangle, a probe against the walls in
// WallList, and walls that drop once touched. Tables of cases place things just inside and just
// outside a limit. CollideWalls answers with a number and also through globals such as LastWallX,
// LastWallY, Score and the hero's speeds, so the tests set those before a call and read them after
// it. A touch gives a falling wall its first speed, and UpdateFallingWalls then moves it frame by
// frame until it has left the level.
struct BoxCase {
  const char* what;
  int wa, ha, xa, ya;
  int wb, hb, xb, yb;
  // Taken off the full width and height of both boxes, half on each side. With margin 8 a box of
  // 40 counts as 32, so two of them touch up to 32 px apart; a negative margin makes them larger.
  int margin;
  int want;
};

TEST(BoxesOverlap, TableOfEdgesMarginsAndTruncation) {
  const BoxCase cases[] = {
      {"40 apart, margin 0: edges touch", 40, 40, 100, 100, 40, 40, 140, 100, 0, 1},
      {"41 apart, margin 0", 40, 40, 100, 100, 40, 40, 141, 100, 0, 0},
      {"40 apart vertically", 40, 40, 100, 100, 40, 40, 100, 60, 0, 1},
      {"41 apart vertically", 40, 40, 100, 100, 40, 40, 100, 59, 0, 0},
      {"margin 8: 32 apart", 40, 40, 100, 100, 40, 40, 132, 100, 8, 1},
      {"margin 8: 33 apart", 40, 40, 100, 100, 40, 40, 67, 100, 8, 0},
      {"margin 8 on both axes at 32, 32", 40, 40, 100, 100, 40, 40, 132, 132, 8, 1},
      {"negative margin enlarges: 50 apart", 40, 40, 100, 100, 40, 40, 150, 100, -10, 1},
      {"negative margin: 51 apart", 40, 40, 100, 100, 40, 40, 151, 100, -10, 0},
      // A 2 x 2 probe less 8 is a -6 x -6 box: it must lie 3 px inside the other.
      {"probe 13 right of a centre", 2, 2, 113, 100, 40, 40, 100, 100, 8, 1},
      {"probe 14 right of a centre", 2, 2, 114, 100, 40, 40, 100, 100, 8, 0},
      {"probe 13 left of a centre", 2, 2, 87, 100, 40, 40, 100, 100, 8, 1},
      {"probe 14 left of a centre", 2, 2, 86, 100, 40, 40, 100, 100, 8, 0},
      {"probe 13 below a centre", 2, 2, 100, 113, 40, 40, 100, 100, 8, 1},
      {"probe 14 above a centre", 2, 2, 100, 86, 40, 40, 100, 100, 8, 0},
      // Odd sizes: left edge = Int(x - 20.5), toward zero on both sides of 0.
      {"odd box at -10 reaches -30, not -31", 41, 41, -10, 0, 40, 40, -51, 0, 0, 0},
      {"odd box at -10 touches a box ending at -30", 41, 41, -10, 0, 40, 40, -50, 0, 0, 1},
      {"odd box at 10 spans -10..31", 41, 41, 10, 0, 40, 40, 51, 0, 0, 1},
      {"odd box at 10 misses one more to the right", 41, 41, 10, 0, 40, 40, 52, 0, 0, 0},
      {"odd box, odd margin at negative y", 40, 41, 0, -10, 40, 40, 0, -42, 9, 1},
      {"odd box, odd margin at negative y, one further", 40, 41, 0, -10, 40, 40, 0, -43, 9, 0},
      {"far negative coordinates", 40, 40, -100000, -100000, 40, 40, -100040, -99960, 0, 1},
      {"both at the top of the range", 40, 40, INT_MAX, INT_MAX, 40, 40, INT_MAX, INT_MAX, 8, 1},
      {"opposite ends of the range", 40, 40, INT_MIN, 0, 40, 40, INT_MAX, 0, 8, 0},
  };
  // The odd margin rows work out like this: the first box is 41 - 9 = 32 high and starts at
  // Int(-10 - 16) = -26. The second is 31 high and starts at Int(-42 - 15.5) = -57, so it ends at
  // -26 and the edges meet. Moved to -43 it starts at -58, ends at -27 and misses by one.
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.what);
    TImagePtr a = BoxImage(c.wa, c.ha), b = BoxImage(c.wb, c.hb);
    EXPECT_EQ(BoxesOverlap(a, c.xa, c.ya, b, c.xb, c.yb, c.margin), c.want);
    // Truncation toward zero treats the two sides of an odd box differently, so the answer must
    // rest on the edges alone and not on which box is passed first.
    EXPECT_EQ(BoxesOverlap(b, c.xb, c.yb, a, c.xa, c.ya, c.margin), c.want) << "swapped";
  }
}

TEST(BoxesOverlap, DefaultMarginIsEightAndHandlesDoNotMatter) {
  TImagePtr centred = BoxImage(40, 40, true), corner = BoxImage(40, 40, false);
  // With the margin left out, 40 - 8 = 32 is the last distance that touches.
  EXPECT_EQ(BoxesOverlap(centred, 0, 0, centred, 32, 0), 1);
  EXPECT_EQ(BoxesOverlap(centred, 0, 0, centred, 33, 0), 0);
  for (int dx : {-33, -32, 0, 32, 33}) {
    SCOPED_TRACE(dx);
    EXPECT_EQ(BoxesOverlap(corner, 0, 0, corner, dx, 0, 8),
              BoxesOverlap(centred, 0, 0, centred, dx, 0, 8));
  }
}

TEST(BoxesOverlap, MissingPictureTouchesNothing) {
  TImagePtr box = BoxImage(40, 40);
  // Margin -100 would make two real boxes at the same place overlap widely, so a 0 here can only
  // come from the missing picture.
  EXPECT_EQ(BoxesOverlap(nullptr, 0, 0, box, 0, 0, -100), 0);
  EXPECT_EQ(BoxesOverlap(box, 0, 0, nullptr, 0, 0, -100), 0);
  EXPECT_EQ(BoxesOverlap(nullptr, 0, 0, nullptr, 0, 0, 0), 0);
}

TEST(PointInRect, BothEdgesInclusive) {
  // The rectangle starts at (10, 20) and is 30 wide and 40 high, so x from 10 to 40 and y from 20
  // to 60 count as inside, the far edges included.
  struct {
    int px, py, want;
  } cases[] = {{10, 20, 1}, {40, 60, 1}, {25, 40, 1}, {9, 20, 0},
               {41, 20, 0}, {10, 19, 0}, {10, 61, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.px << ", " << c.py);
    EXPECT_EQ(PointInRect(c.px, c.py, 10, 20, 30, 40), c.want);
  }
  // The right edge, INT_MAX - 5 + INT_MAX, does not fit in 32 bits. If the sum wrapped to a
  // negative number, the point would seem to lie to the right of the rectangle.
  EXPECT_EQ(PointInRect(INT_MAX, 0, INT_MAX - 5, 0, INT_MAX, 1), 1) << "no wrap-around";
}

// Wall tile 1 is a 40 x 40 picture; the wall stands at (200, 300). The probe
// is a 40 x 40 box with margin 8, so it touches up to 32 px from the centre.
class CollideWallsTest : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    SetAt(ImageLib, 1, 1, BoxImage(40, 40));
    probe_ = BoxImage(40, 40);
    // No wall in these tests stands at -1, so a value still at -1 after a call shows that no hit
    // was recorded.
    LastWallX = LastWallY = -1;
  }
  TImagePtr probe_;
};

struct WallCase {
  const char* what;
  int kind;  // WallKinds[1]
  int pro, hide;
  // The centre of the probe and its vertical speed. A speed above 0 is downward, the only
  // direction in which a platform catches the mover.
  int px, py, vy;
  // The first is passed to CollideWalls and allows breaking at all; the other two go into HeroChi
  // and ChiSkill. A wall of kind 1 breaks when breaking is allowed and there is either chi power
  // left or a skill of exactly 1.
  int canBreak, chi, chiSkill;
  // 0 is a miss and 1 a solid wall; 2 stands for a platform or a wall that falls when touched.
  int want;
  bool kept;  // the wall is still in WallList afterwards
};

TEST_F(CollideWallsTest, ResultByWallKindAndProperty) {
  const WallCase cases[] = {
      {"solid", 0, 0, 0, 220, 300, 0, 0, 0, 0, 1, true},
      {"solid, out of reach", 0, 0, 0, 233, 300, 0, 0, 0, 0, 0, true},
      {"unknown kind is solid", 7, 0, 0, 220, 300, 0, 0, 0, 0, 1, true},
      {"negative kind is solid", -1, 0, 0, 220, 300, 0, 0, 0, 0, 1, true},
      {"platform, moving down onto it", 2, 0, 0, 200, 270, 1, 0, 0, 0, 2, true},
      {"platform, standing still", 2, 0, 0, 200, 270, 0, 0, 0, 0, 0, true},
      {"platform, moving up through it", 2, 0, 0, 200, 290, -4, 0, 0, 0, 0, true},
      {"platform, point 9 px below its centre", 2, 0, 0, 200, 309, 1, 0, 0, 0, 2, true},
      // The window is measured from the wall's own y (300.9), not its whole pixel.
      {"platform, point 9.1 px below its centre", 2, 0, 0, 200, 310, 1, 0, 0, 0, 2, true},
      {"platform, point 10.1 px below its centre", 2, 0, 0, 200, 311, 1, 0, 0, 0, 0, true},
      {"falls when touched", 0, 2, 0, 220, 300, 0, 0, 0, 0, 2, true},
      {"falling platform", 2, 2, 0, 200, 270, 1, 0, 0, 0, 2, true},
      {"not solid", 0, 1, 0, 200, 300, 0, 0, 0, 0, 0, true},
      {"vanishing wall still blocks", 0, 3, 0, 200, 300, 0, 0, 0, 0, 1, true},
      {"hidden but solid", 0, 0, 1, 200, 300, 0, 0, 0, 0, 1, true},
      {"invisible and not solid", 0, 0, 2, 200, 300, 0, 0, 0, 0, 0, true},
      {"breakable without chi", 1, 0, 0, 220, 300, 0, 1, 0, 0, 1, true},
      {"breakable with chi, not the hero's move", 1, 0, 0, 220, 300, 0, 0, 60, 1, 1, true},
      {"breakable with chi power", 1, 0, 0, 220, 300, 0, 1, 60, 0, 1, false},
      {"breakable with the chi skill", 1, 0, 0, 220, 300, 0, 1, 0, 1, 1, false},
      {"breakable, chi skill value 2 needs chi power", 1, 0, 0, 220, 300, 0, 1, 0, 2, 1, true},
      {"breakable with chi, out of reach", 1, 0, 0, 233, 300, 0, 1, 60, 0, 0, true},
      {"breakable falling wall breaks", 1, 2, 0, 220, 300, 0, 1, 60, 0, 2, false},
  };
  for (const WallCase& c : cases) {
    SCOPED_TRACE(c.what);
    // One wall per case: a wall left over from the case before would stand at the same place, come
    // first in the list and decide the result.
    WallList.Clear();
    ParticleList.Clear();
    WallKinds[1] = c.kind;
    HeroChi = c.chi;
    ChiSkill = c.chiSkill;
    HeroX = static_cast<float>(c.px);
    HeroY = static_cast<float>(c.py);
    LastWallX = LastWallY = -1;
    // The fractions show that LastWallX and LastWallY get the truncated position: 200.7 and 300.9
    // must come back as 200 and 300, where rounding would give 201 and 301.
    auto w = Add(WallList, {.tip = 1, .x = 200.7f, .y = 300.9f, .pro = c.pro, .hide = c.hide});
    // A wall that breaks still gives the result it would have given whole, so the move that broke
    // it is blocked too. Only a later call finds the gap.
    EXPECT_EQ(CollideWalls(probe_, c.px, c.py, c.vy, 8, c.canBreak), c.want);
    EXPECT_EQ(WallList.Contains(w.get()), c.kept);
    EXPECT_EQ(LastWallX, c.want ? 200 : -1);
    EXPECT_EQ(LastWallY, c.want ? 300 : -1);
  }
}

TEST_F(CollideWallsTest, WallWithoutPictureOrOutsideTheTableTouchesNothing) {
  Add(WallList, {.tip = 5, .x = 200, .y = 300});    // tile 5 has no picture in this world
  Add(WallList, {.tip = 201, .x = 200, .y = 300});  // beyond the tile table
  Add(WallList, {.tip = -3, .x = 200, .y = 300});
  // The probe stands right on the centre of the three walls, so distance cannot explain the miss.
  // Bad tile numbers have to be skipped before any table is read with them.
  EXPECT_EQ(CollideWalls(probe_, 200, 300, 1, 8, 1), 0);
  EXPECT_EQ(LastWallX, -1);
}

TEST_F(CollideWallsTest, FirstWallInListOrderDecides) {
  WallKinds[1] = 0;
  auto skipped = Add(WallList, {.tip = 1, .x = 200, .y = 300, .hide = 2});
  auto falling = Add(WallList, {.tip = 1, .x = 210, .y = 300, .pro = 2});
  auto solid = Add(WallList, {.tip = 1, .x = 190, .y = 305});
  // The hidden wall is passed over although it is exactly at the probe. The solid one is in reach
  // as well, only 10 px left and 5 down, but stands later in the list, so the falling wall's 2
  // wins over its 1.
  EXPECT_EQ(CollideWalls(probe_, 200, 300, 0, 8, 0), 2);
  EXPECT_EQ(LastWallX, 210);
  EXPECT_FLOAT_EQ(solid->fall, 0);

  WallList.Remove(falling);
  EXPECT_EQ(CollideWalls(probe_, 200, 300, 0, 8, 0), 1);
  EXPECT_EQ(LastWallX, 190);
  EXPECT_EQ(LastWallY, 305);
  // A miss leaves the last hit as it was.
  EXPECT_EQ(CollideWalls(probe_, 900, 300, 0, 8, 0), 0);
  EXPECT_EQ(LastWallX, 190);
  (void)skipped;
}

TEST_F(CollideWallsTest, TouchingAFallingWallStartsItsFallOnce) {
  auto w = Add(WallList, {.tip = 1, .x = 200, .y = 300, .pro = 2});
  EXPECT_EQ(CollideWalls(probe_, 200, 300, 0, 0, 0), 2);  // any caller
  // This first speed has to be above 0.05, the value at which UpdateFallingWalls still counts a
  // wall as resting; otherwise a touched wall would never move.
  EXPECT_FLOAT_EQ(w->fall, 0.1f);
  w->fall = 0.8f;
  EXPECT_EQ(CollideWalls(probe_, 200, 300, 0, 0, 0), 2);
  EXPECT_FLOAT_EQ(w->fall, 0.8f) << "an already falling wall keeps its speed";
  auto rest = Add(WallList, {.tip = 1, .x = 600, .y = 300});
  EXPECT_EQ(CollideWalls(probe_, 600, 300, 0, 0, 0), 1);
  EXPECT_FLOAT_EQ(rest->fall, 0) << "only falling walls start to fall";
}

TEST_F(CollideWallsTest, BreakingAWallThrowsTheHeroBackAndScores) {
  WallKinds[1] = 1;
  HeroChi = 0;
  ChiSkill = 1;
  // The probe is passed at the whole pixel (180, 290), 20 px left of the wall and 10 above it,
  // well within the reach of 32.
  HeroX = 180.6f;  // left of and above the wall: thrown left and up
  HeroY = 290.2f;
  HeroSx = 2.5f;
  Score = 1000;
  auto w = Add(WallList, {.tip = 1, .x = 200.5f, .y = 300.5f});
  EXPECT_EQ(CollideWalls(probe_, Int(HeroX), Int(HeroY), 0, 8, 1), 1);
  EXPECT_FALSE(WallList.Contains(w.get()));
  EXPECT_EQ(HeroChi, 60) << "the chi skill recharges chi";
  EXPECT_EQ(Score, 1100);
  EXPECT_EQ(JumpForm, 1);
  EXPECT_EQ(HeroJump, 1);
  EXPECT_FLOAT_EQ(HeroSx, 0);
  // The throw is drawn at random between 3 and 5, so the checks allow the whole range and pin only
  // the direction. The old walking speed is cleared so that it cannot work against the throw.
  EXPECT_LE(HeroNsx, -3);
  EXPECT_GE(HeroNsx, -5);
  EXPECT_LE(HeroSy, -3);
  EXPECT_GE(HeroSy, -5);
  EXPECT_EQ(events_.TakeSounds(), std::vector<std::string>{"crush"});
  std::vector<int> kinds = ParticleKinds();
  // Ten pieces of debris come first and the flash last; the index checks below depend on that
  // order.
  ASSERT_EQ(kinds.size(), 11u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(kinds[i], 4) << i;
  EXPECT_EQ(kinds[10], 52);
  auto ps = Particles();
  // Debris lies around the wall: RandomReal(-44, 44) gives +22 at u = 0.75.
  EXPECT_FLOAT_EQ(ps[0]->x, 222);
  // The wall is at y 300.5, yet the piece lies at 322 and not 322.5: particles of a break are
  // placed on whole pixels.
  EXPECT_FLOAT_EQ(ps[0]->y, 322);
  EXPECT_FLOAT_EQ(ps[10]->x, 190);  // the flash halfway between hero and wall
  EXPECT_FLOAT_EQ(ps[10]->y, 295);

  // The hero right of and below the next wall is thrown right and down; in
  // the TV view breaking scores nothing.
  ParticleList.Clear();
  // Chi is at 60 after the first break and the skill is still 1, so this wall breaks as well. Only
  // the score must stay where it was.
  TvMode = 1;
  HeroX = 230;
  HeroY = 320;
  Add(WallList, {.tip = 1, .x = 200, .y = 300});
  EXPECT_EQ(CollideWalls(probe_, 230, 320, 0, 8, 1), 1);
  EXPECT_EQ(Score, 1100);
  EXPECT_GE(HeroNsx, 3);
  EXPECT_GE(HeroSy, 3);
}

TEST_F(CollideWallsTest, BreakingWithChiPowerKeepsItsCount) {
  WallKinds[1] = 1;
  HeroChi = 17;
  // Without the skill the wall breaks on chi power alone. That neither uses chi up nor lifts it to
  // 60, since the recharge belongs to the skill.
  ChiSkill = 0;
  Add(WallList, {.tip = 1, .x = 200, .y = 300});
  EXPECT_EQ(CollideWalls(probe_, 200, 300, 0, 8, 1), 1);
  EXPECT_EQ(HeroChi, 17);
  EXPECT_TRUE(WallList.IsEmpty());
}

// Falling walls. The hero's box is 26 x 56.
class FallingWallsTest : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    SetAt(ImageLib, 1, 1, BoxImage(40, 40));
    // Less margin 8 the hero is 18 x 48 and a wall 32 x 32. They touch up to 9 + 16 = 25 px apart
    // sideways and 24 + 16 = 40 px apart in height.
    HeroBoxImage = BoxImage(26, 56);
    HeroHp = 70;
    HeroX = 200;
    HeroY = 340;  // 40 below the wall's centre: touched with margin 8
  }
};

TEST_F(FallingWallsTest, SpeedGrowsUntilNearFifteenAndTheWallStopsBeingSolid) {
  HeroX = 2000;  // out of the way
  auto w = Add(WallList, {.tip = 1, .x = 200, .y = 300, .pro = 2});
  w->fall = 1.7f;
  UpdateFallingWalls();
  EXPECT_EQ(w->pro, 2) << "1.7 is not fast enough yet";
  EXPECT_FLOAT_EQ(w->y, 301.7f);
  EXPECT_FLOAT_EQ(w->fall, 1.7f * 1.04f);
  // The wall enters this second step at 1.7 * 1.04 = 1.768, and during it pro changes from 2 to 1,
  // the value for a wall that is not solid. From then on it drops past anything without holding
  // it.
  UpdateFallingWalls();
  EXPECT_EQ(w->pro, 1);
  EXPECT_EQ(CollideWalls(BoxImage(40, 40), 200, Int(w->y), 1, 8, 0), 0);

  // Growth stops once the speed is past the limit; it is not cut back to 15. So 14.9 still grows
  // to about 15.5 and then stays there.
  w->fall = 14.9f;
  UpdateFallingWalls();
  EXPECT_FLOAT_EQ(w->fall, 14.9f * 1.04f);
  const float capped = w->fall;
  UpdateFallingWalls();
  EXPECT_FLOAT_EQ(w->fall, capped);
}

TEST_F(FallingWallsTest, WallsAtRestStayAndFallenWallsAreDropped) {
  HeroX = 2000;
  auto rest = Add(WallList, {.tip = 1, .x = 200, .y = 300, .pro = 2});
  auto slow = Add(WallList, {.tip = 1, .x = 300, .y = 300, .pro = 2});
  slow->fall = 0.05f;  // not above 0.05: at rest
  auto low = Add(WallList, {.tip = 1, .x = 400, .y = 1098, .pro = 2});
  low->fall = 2;
  auto lower = Add(WallList, {.tip = 1, .x = 500, .y = 1099, .pro = 2});
  // One step takes this wall to 1101 and the one before it to 1100. A wall is dropped only when it
  // is past 1100, not when it is on it.
  lower->fall = 2;
  UpdateFallingWalls();
  EXPECT_FLOAT_EQ(rest->y, 300);
  EXPECT_FLOAT_EQ(slow->y, 300);
  EXPECT_TRUE(WallList.Contains(low.get())) << "y 1100 is not below the level yet";
  EXPECT_FALSE(WallList.Contains(lower.get()));
}

TEST_F(FallingWallsTest, HurtsTheHeroOnlyFromAboveWhileFastEnough) {
  struct {
    const char* what;
    float fall;
    float wallY;
    int heroHide, invulnerable;
    float heroX;
    bool hurts;
  } cases[] = {
      {"falling at 1 onto the hero", 0.97f, 300, 0, 0, 200, true},
      {"slower than 1", 0.9f, 300, 0, 0, 200, false},
      {"hero hidden", 2, 300, 1, 0, 200, false},
      {"hero invulnerable", 2, 300, 0, 5, 200, false},
      {"wall below the hero's centre", 2, 338, 0, 0, 200, false},
      {"wall beside the hero", 2, 300, 0, 0, 240, false},
  };
  // Speed and place count after the step. A fall of 0.97 becomes 1.0088 and hurts, while 0.9
  // reaches only 0.936. The wall at 338 moves 2 px to 340, level with the hero and so no longer
  // above him.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WallList.Clear();
    ParticleList.Clear();
    events_.TakeSounds();
    PassCooldowns();
    HeroHp = 70;
    HeroHide = c.heroHide;
    HeroInvulnerable = c.invulnerable;
    HeroX = c.heroX;
    HeroStar = 0;
    // These start values differ from what a hit leaves behind, so each check below can tell a
    // change from a value that was there already.
    HeroSy = 4;
    HeroZahvat = 1;
    HeroJump = 0;
    GrabReleaseTime = 0;
    auto w = Add(WallList, {.tip = 1, .x = 200, .y = c.wallY, .pro = 2});
    w->fall = c.fall;
    UpdateFallingWalls();
    // The stun of 60 frames serves as the sign of a hit; it was set to 0 above, so a hit in an
    // earlier case cannot show here.
    const bool hurt = HeroStar == 60;
    EXPECT_EQ(hurt, c.hurts);
    if (!hurt) continue;
    EXPECT_EQ(HeroHp, 65);
    EXPECT_EQ(HeroInvulnerable, 150);
    EXPECT_EQ(HeroJump, 1);
    EXPECT_EQ(HeroZahvat, 0);
    EXPECT_FLOAT_EQ(HeroSy, 0);
    EXPECT_EQ(GrabReleaseTime, TimeMs());
    std::vector<std::string> sounds = events_.TakeSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "crush"), sounds.end());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "over"), sounds.end());
    std::vector<int> kinds = ParticleKinds();
    EXPECT_EQ(kinds, (std::vector<int>{52, 54}));
  }
}

}  // namespace
