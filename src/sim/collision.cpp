// Collision and walls: the one box test every contact of the game uses, the
// wall test with the world's wall kinds, and the walls that fall.
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "core/core_state.h"
#include "core/helpers.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "script/script_state.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

// Box edges and sums are kept in 64 bits: positions can come from scripts
// anywhere in the 32-bit range, and an edge plus a size must not wrap.
TouchBox BoxAt(const TImagePtr& image, int x, int y, int margin) {
  // A picture that is missing (a wall tile the world lacks, an enemy type
  // without art) neither collides nor draws.
  if (!image) return {};
  const int64_t w = static_cast<int64_t>(ImageCellWidth(image)) - margin;
  const int64_t h = static_cast<int64_t>(ImageCellHeight(image)) - margin;
  return {true, Int(x - static_cast<double>(w) * 0.5), w, Int(y - static_cast<double>(h) * 0.5), h};
}

int BoxesOverlap(const TImagePtr& imageA, int xa, int ya, const TImagePtr& imageB, int xb, int yb,
                 int margin) {
  return BoxesTouch(BoxAt(imageA, xa, ya, margin), BoxAt(imageB, xb, yb, margin));
}

int PointInRect(int px, int py, int x, int y, int w, int h) {
  const int64_t right = static_cast<int64_t>(x) + w;
  const int64_t bottom = static_cast<int64_t>(y) + h;
  if (px > right || px < x || py > bottom || py < y) return 0;
  return 1;
}

static int AddScore(int score, int add) {
  const int64_t s = static_cast<int64_t>(score) + add;
  return s > INT_MAX ? INT_MAX : (s < INT_MIN ? INT_MIN : static_cast<int>(s));
}

static const TImagePtr& WallPicture(const WType& w) { return At(ImageLib, 1, w.tip); }

// A chi-breakable wall shatters under the hero: debris, a flash between him
// and the wall, and he is thrown back away from it.
static void BreakWall(WType& w) {
  if (ChiSkill != 0) HeroChi = 60;
  for (int i = 0; i < 10; ++i) {
    const int px = Int(w.x + RandomReal(-44, 44));
    const int py = Int(w.y + RandomReal(-44, 44));
    SpawnParticle(PARTICLE_BRICK, px, py, 0, "");
  }
  JumpForm = 1;
  HeroJump = 1;
  PlaySfx("crush", 0);
  SpawnParticle(PARTICLE_CRASH, Int((HeroX + static_cast<double>(w.x)) * 0.5),
                Int((HeroY + static_cast<double>(w.y)) * 0.5), 0, "");
  if (TvMode == 0) Score = AddScore(Score, 100);
  HeroSx = 0;
  HeroNsx = static_cast<float>(RandomKnockback(Int(HeroX), Int(w.x), 0));
  HeroSy = static_cast<float>(RandomKnockback(Int(HeroY), Int(w.y), 0));
  WallList.Remove(&w);  // last: the record goes with its node
}

// What every hit does, whichever kind of wall it was.
static int WallHit(WType& w, int kind) {
  if (w.pro == 2 && w.fall < 0.05f) w.fall = 0.1f;
  LastWallX = Int(w.x);
  LastWallY = Int(w.y);
  return (w.pro == 2 || kind == WALL_PLATFORM) ? 2 : 1;
}

// Every enemy, shot and sensor asks this several times a frame over all the
// walls, so the walk takes no reference per wall and the moving box is
// measured once; a wall that breaks is only taken out after the walk.
int CollideWalls(const TImagePtr& image, int x, int y, int vy, int margin, int canBreak) {
  if (!image) return 0;
  const TouchBox mover = BoxAt(image, x, y, margin);
  const bool breaking = canBreak != 0 && (HeroChi > 0 || ChiSkill == 1);
  int hitKind = WALL_SOLID;
  WType* hit = WallList.FindIf([&](const WType& w) {
    if (w.hide == 2 || w.pro == 1) return false;
    const TImagePtr& picture = WallPicture(w);
    if (!picture) return false;
    // The box test first: most walls lie off to the side.
    if (!BoxesTouch(mover, BoxAt(picture, Int(w.x), Int(w.y), margin))) return false;
    int kind = At(WallKinds, w.tip);
    if (kind != WALL_BREAKABLE && kind != WALL_PLATFORM) kind = WALL_SOLID;
    // Without chi a breakable wall blocks like any other.
    if (kind == WALL_BREAKABLE && !breaking) kind = WALL_SOLID;
    // A platform holds only from above: falling, and the point less than
    // 10 px below its centre, measured from the wall's own y: a platform
    // that moves stands between whole pixels.
    if (kind == WALL_PLATFORM && !(vy > 0 && static_cast<double>(y) - w.y < 10)) return false;
    hitKind = kind;
    return true;
  });
  if (!hit) return 0;
  const int result = WallHit(*hit, hitKind);
  if (hitKind == WALL_BREAKABLE) BreakWall(*hit);  // the frame of the break still counts as a hit
  return result;
}

void UpdateFallingWalls() {
  for (const auto& w : WallList) {
    if (!(w->fall > 0.05f)) continue;
    if (w->pro != 1 && w->fall > 1.75f) w->pro = 1;  // too fast to stand on
    w->y += w->fall;
    if (w->fall < 15) w->fall *= 1.04f;
    if (HeroHide != HERO_HIDDEN && w->fall >= 1 && w->y < HeroY && HeroInvulnerable <= 0 &&
        BoxesOverlap(HeroBoxImage, Int(HeroX), Int(HeroY), WallPicture(*w), Int(w->x), Int(w->y),
                     8)) {
      HeroJump = 1;
      HeroZahvat = 0;
      HeroSy = 0;
      HeroStar = 60;
      PlaySfx("crush", 0);
      GrabReleaseTime = TimeMs();
      SpawnParticle(PARTICLE_CRASH, Int((HeroX + static_cast<double>(w->x)) * 0.5),
                    Int((HeroY + static_cast<double>(w->y)) * 0.5), 0, "");
      ChangeHeroHp(-5, 30);
    }
    if (w->y > 1100) WallList.Remove(w);
  }
}
