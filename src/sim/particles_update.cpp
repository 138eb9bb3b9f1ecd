// Particles: what every kind does each frame. Most are pure effects that age
// and fade; a few carry game logic (collectable coins and stars, the finish
// line, the bouncer, the parked vehicle and the cab that loads the next
// level). The fighting kinds (shots, explosions, the match ball) have their
// own file.
#include <cmath>
#include <memory>

#include "core/core_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

enum Outcome {
  KEEP = 0,
  REMOVE = 1,  // taken out of ParticleList once its update returns
  // The update may have dropped every particle (an area entry, a level
  // load): the particle is not touched again, and the walk goes on only with
  // what the list still holds, which ends it when the list was emptied.
  LIST_CHANGED = 2,
};

using UpdateFn = Outcome (*)(PType& p, const TImagePtr& heroPicture);

struct ParticleUpdateRow {
  int first, last;  // kinds sharing the row
  UpdateFn update;
};

bool Touches(const TImagePtr& a, float ax, float ay, const TImagePtr& b, float bx, float by,
             int margin) {
  return BoxesOverlap(a, Int(ax), Int(ay), b, Int(bx), Int(by), margin) != 0;
}

// A whole speed pointing from b towards a.
float Knock(float a, float b) { return static_cast<float>(RandomKnockback(Int(a), Int(b), 0)); }

void Sparks(const PType& p, int count) {
  for (int i = 0; i < count; ++i) SpawnParticle(2, Int(p.x), Int(p.y), 0, "");
}

void Drift(PType& p) {
  p.x += p.xx;
  p.y += p.yy;
}

// Sideways sway of snow and bubbles.
float Sway(int vid) { return static_cast<float>(0.005 * SinDeg(vid + TimeMs() * 0.15)); }

Outcome AgedOut(const PType& p) { return p.t < 0 ? REMOVE : KEEP; }

// --- short effects ----------------------------------------------------------

Outcome Glitter(PType& p, const TImagePtr&) {
  p.t -= 1;
  Drift(p);
  return AgedOut(p);
}

Outcome Spark(PType& p, const TImagePtr&) {
  p.t -= 2;
  Drift(p);
  return AgedOut(p);
}

Outcome SinkingPuff(PType& p, const TImagePtr&) {
  p.t -= 1;
  p.yy += 0.1f;  // a drift offset the drawing adds, not a speed
  return AgedOut(p);
}

Outcome RisingPuff(PType& p, const TImagePtr&) {
  p.t -= 2;
  p.yy -= 0.5f;
  return AgedOut(p);
}

Outcome StillPuff(PType& p, const TImagePtr&) {
  p.t -= 2;
  return AgedOut(p);
}

Outcome DriftingPuff(PType& p, const TImagePtr&) {
  Drift(p);
  p.t -= 1;
  return AgedOut(p);
}

Outcome BrickDebris(PType& p, const TImagePtr&) {
  p.a += 0.25f;
  if (p.a > 7) p.a = 0;
  Drift(p);
  p.t -= 1;
  return AgedOut(p);
}

Outcome KeyPiece(PType& p, const TImagePtr&) {
  p.a += p.vid >= 0 ? 7.0f : -7.0f;
  Drift(p);
  p.yy += 0.2f;
  p.t -= 1;
  return AgedOut(p);
}

Outcome ImpactFlash(PType& p, const TImagePtr&) {
  p.a += p.xx;
  p.y += 1;
  if (p.a > 14) {
    p.a = 14;
    p.xx = -0.5f;
  }
  return p.a < 0 ? REMOVE : KEEP;
}

Outcome BlobDebris(PType& p, const TImagePtr&) {
  Drift(p);
  p.xx *= 0.95f;
  p.yy += 0.25f;
  p.a -= 0.2f;
  return p.a < 0 ? REMOVE : KEEP;
}

Outcome FloatingText(PType& p, const TImagePtr&) {
  p.y -= 1;
  p.a = static_cast<float>(p.a - 0.025);
  return p.a < 0 ? REMOVE : KEEP;
}

Outcome TalkLine(PType& p, const TImagePtr&) {
  p.a = static_cast<float>(p.a - 0.025);
  return p.a < 0 ? REMOVE : KEEP;
}

Outcome Splash(PType& p, const TImagePtr&) {
  p.a += 0.2f;
  p.y = static_cast<float>(Water - 16);  // rides the moving surface
  return p.a > 7 ? REMOVE : KEEP;
}

Outcome ShieldFlash(PType& p, const TImagePtr&) {
  p.a -= 0.1f;
  return p.a < 0 ? REMOVE : KEEP;
}

// A ticket or statue thrown up over the hero lands back on him.
Outcome ThrownUp(PType& p, const TImagePtr&) {
  p.a += 0.25f;
  if (p.a > 4) p.a = 0;
  p.x = HeroX;
  p.y += p.yy;
  if (p.yy < 10) p.yy += 0.5f;
  return p.y > HeroY - 5 ? REMOVE : KEEP;
}

// Rings: fade in over 25 frames, fade out, gone on the 63rd.
Outcome Ring(PType& p, const TImagePtr&) {
  p.n -= 5;
  if (p.n < 0) p.n = 360;
  if (p.t > 75) {
    if (p.a < 1) p.a += 0.03f;
  } else if (p.a > 0) {
    p.a -= 0.03f;
  }
  p.t -= 2;
  return AgedOut(p);
}

// --- weather ----------------------------------------------------------------

Outcome BelowWaterOrLevel(const PType& p) { return p.y > Water || p.y > 1000 ? REMOVE : KEEP; }

Outcome Snow(PType& p, const TImagePtr&) {
  SnowCount += 1;
  Drift(p);
  if (p.yy < p.vid * 0.1 + 0.5) p.yy += 0.25f;
  p.xx += Sway(p.vid);
  return BelowWaterOrLevel(p);
}

Outcome Rain(PType& p, const TImagePtr&) {
  RainCount += 1;
  Drift(p);
  if (p.yy < p.vid * 0.1 + 7) p.yy += 0.5f;
  return BelowWaterOrLevel(p);
}

Outcome Bubble(PType& p, const TImagePtr&) {
  Drift(p);
  if (p.yy > -0.5 - p.vid * 0.1) p.yy -= 0.25f;
  p.xx += Sway(p.vid);
  return p.y < Water ? REMOVE : KEEP;  // reached the surface
}

// --- banners ----------------------------------------------------------------

// A banner stopped at its place waits 100 frames, then leaves at speed away.
void BannerWait(PType& p, float away) {
  if (p.t <= 0) return;
  p.t += 1;
  if (p.t >= 100) {
    p.t = 0;
    p.xx = away;
  }
}

Outcome BannerFromLeft(PType& p, const TImagePtr&) {
  const float stop = p.tip == 15 ? 350.0f : 300.0f;
  p.x += p.xx;
  if (p.x > stop) {
    p.x = stop;
    p.xx = 0;
    p.t = 1;
  }
  BannerWait(p, -30);
  return p.x < -300 ? REMOVE : KEEP;
}

Outcome BannerFromRight(PType& p, const TImagePtr&) {
  p.x += p.xx;
  if (p.x < 600) {
    p.x = 600;
    p.xx = 0;
    p.t = 1;
  }
  BannerWait(p, 30);
  return p.x > 1300 ? REMOVE : KEEP;
}

Outcome FadingBanner(PType& p, const TImagePtr&) {
  p.a += p.xx;
  if (p.a > 1) {
    p.a = 1;
    p.t = 1;
    p.xx = 0;
  }
  BannerWait(p, -0.05f);
  return p.a < 0 ? REMOVE : KEEP;
}

// --- collectables -----------------------------------------------------------

Outcome QuestPackItem(PType& p, const TImagePtr&) {
  p.a += 0.25f;
  if (Int(p.a) > PackItemFrames[1]) p.a = 0;
  if (PackItemMode == 0) return KEEP;
  if (PackItemMode == 2) {
    p.y -= 2;
    p.x += static_cast<float>(2 * SinDeg(TimeMs() * 0.5));
    return p.y < LevelTop ? REMOVE : KEEP;
  }
  Drift(p);
  if (p.vid >= 1) {  // the first 150 frames it only rises
    p.vid -= 1;
    return KEEP;
  }
  if (p.y < LevelTop) return REMOVE;
  p.xx *= 0.99f;
  p.yy *= 0.99f;
  if (std::fabs(p.xx + p.yy) < 1 && RandomReal(0, 9) > 5) {
    p.xx = static_cast<float>(RandomReal(-5, 5));
    p.yy = static_cast<float>(RandomReal(-5, -1));
  }
  return KEEP;
}

Outcome Star(PType& p, const TImagePtr&) {
  p.t += 1;
  if (p.t > 27) p.t = 0;
  p.n -= 16;
  if (!Touches(HeroBoxImage, HeroX, HeroY, RectImage, p.x, p.y, 8)) return KEEP;
  PlaySfx("key", 0);
  Sparks(p, 10);
  // Spawning counted the star in; the last one taken is the win.
  if (StarsLeft > 0 && --StarsLeft == 0) PlaySfx("win 2", 0);
  return REMOVE;
}

Outcome FlyingCoin(PType& p, const TImagePtr&) {
  const float lastFrame = p.tip == 29 ? 7.0f : 6.0f;
  p.a += p.t * 0.2f;
  if (p.a > lastFrame) {
    p.a = lastFrame;
    p.t = -p.t;
  } else if (p.a < 0) {
    p.a = 0;
    p.t = -p.t;
  }

  bool collected = false;
  if (HeroHide != 1) {
    bool touched = Touches(RectImage, HeroX, HeroY, RectImage, p.x, p.y, 8) ||
                   (HeroHide != 0 && Touches(BigBoxImage, HeroX, HeroY, RectImage, p.x, p.y, 8));
    if (touched) {
      if (TvMode == 0) {
        Treasure += 1;
        ProfileStats[6] += 1;
        Score = Int(Score + RandomReal(5, 25));
      }
      PlaySfx("coin", 0);
      Sparks(p, 7);
      collected = true;
    }
  }

  if (p.yy < 5) p.yy += 0.25f;
  p.xx *= 0.975f;
  Drift(p);
  if (p.x > LevelRight) p.xx = -std::fabs(p.xx);
  if (p.x < LevelLeft) p.xx = std::fabs(p.xx);

  for (const auto& q : ParticleList) {
    if (q->tip == 5 && Touches(At(PfxImages, 4), q->x, q->y, RectImage, p.x, p.y, 8)) {
      p.xx = Knock(p.x, q->x);
      p.yy = Knock(p.y, q->y);
    } else if (q->tip == 9 && Touches(At(PfxImages, 4), q->x, q->y, RectImage, p.x, p.y, 8)) {
      p.xx = Knock(p.x, q->x);
      p.yy = -10;
    }
  }
  return collected || p.y > 1000 ? REMOVE : KEEP;
}

// Great treasure (36) and gold (37) falling through the area.
Outcome FlyingTreasure(PType& p, const TImagePtr&) {
  const bool gold = p.tip == 37;
  const float lastFrame = gold ? 11.0f : 6.0f;
  p.a += p.t * (gold ? 0.25f : 0.2f);
  if (p.a > lastFrame) {
    p.a = lastFrame;
    p.t = -p.t;
  } else if (p.a < 0) {
    p.a = 0;
    p.t = -p.t;
  }
  const TImagePtr& reach = gold ? BigBoxImage : RectImage;
  if (Touches(reach, HeroX, HeroY, RectImage, p.x, p.y, 8)) {
    if (TvMode == 0) {
      if (gold) {
        Gold += 1;
        Score += 50;
      } else {
        Great += 1;
        Score += 5000;
      }
    }
    PlaySfx(gold ? "coin 2" : "key", 0);
    Sparks(p, 15);
    return REMOVE;
  }
  p.y += 4;
  return p.y > 1000 ? REMOVE : KEEP;
}

// --- road challenge, bouncer, vehicle ---------------------------------------

Outcome FinishLine(PType& p, const TImagePtr& heroPicture) {
  p.y += RoadSpeed;
  // Only the vertical distance counts: the line is tested at the hero's x.
  if (!Touches(FinishImage, HeroX, p.y, heroPicture, HeroX, HeroY, 8)) return KEEP;
  HeroZahvat = 0;
  HeroX = SavedX;
  HeroY = SavedY;
  HeroHide = 0;
  HeroHideSaved = 0;
  AwardRating(1);
  SetHeroAct(12, 1);
  EnterArea();  // drops every particle, this one included
  return LIST_CHANGED;
}

Outcome ParkedVehicle(PType& p, const TImagePtr&) {
  if (HitUse != 1 || !Touches(HeroBoxImage, HeroX, HeroY, RectImage, p.x, p.y, 8)) return KEEP;
  SetVehicleMode(1, p.vid, Int(p.x), Int(p.y));
  return REMOVE;
}

Outcome MovingBouncer(PType& p, const TImagePtr&) {
  const TImagePtr& box = At(PfxImages, 12);
  p.x += p.xx;
  if (p.xx == 0) p.xx = static_cast<float>(p.vid);
  if (p.x < LevelLeft) {
    p.x = static_cast<float>(LevelLeft);
    p.xx = -p.xx;
  } else if (p.x > LevelRight) {
    p.x = static_cast<float>(LevelRight);
    p.xx = -p.xx;
  }
  for (const auto& coin : ParticleList) {
    if (coin->tip < 26 || coin->tip > 35) continue;
    if (!Touches(box, p.x, p.y, RectImage, coin->x, coin->y, 8)) continue;
    coin->xx = Knock(p.x, coin->x);
    coin->yy = -10;
  }
  for (const auto& item : ItemList) {
    if (item->tip != 24 || !Touches(box, p.x, p.y, RectImage, item->x, item->y, 8)) continue;
    p.xx = -p.xx;
    break;
  }
  if (CollideWalls(box, Int(p.x), Int(p.y), Int(p.yy), 8, 0) != 0) p.xx = -p.xx;
  if (HeroHide == 0 && HeroSy > -4 && Touches(HeroBoxImage, HeroX, HeroY, box, p.x, p.y, 8)) {
    HeroSy = -5.75f;
    PlaySfx(RandomInt(1, 10) <= 5 ? "ball 2" : "ball 3", 0);
  }
  return KEEP;
}

// --- the cab ----------------------------------------------------------------

enum { CAB_ARRIVING = 0, CAB_BRAKING = 1, CAB_STANDING = 2, CAB_BACKING = 3, CAB_LEAVING = 4 };

Outcome Cab(PType& p, const TImagePtr&) {
  const bool dropOff = TransitionKind == -2;
  p.yy = static_cast<float>(15 * 0.25 * CosDeg(180 + TimeMs() * 0.5));  // bobbing
  p.x += p.xx;
  switch (p.t) {
    case CAB_ARRIVING:
      if (!(p.xx > 16)) p.xx += 0.5f;
      if (p.x >= HeroX - 300) p.t = CAB_BRAKING;
      break;
    case CAB_BRAKING:
      if (p.xx <= 0) {
        p.xx = 0;
        p.t = CAB_STANDING;
      } else {
        p.xx -= 0.5f;
      }
      break;
    case CAB_STANDING:
      p.vid += 1;
      if (p.vid != 25) break;
      p.t = CAB_BACKING;
      if (dropOff) {
        HeroHide = 0;
        HeroHideSaved = 0;
        SpawnParticle(0, Int(HeroX), Int(HeroY), 45, "");
      } else {
        HeroHide = 3;  // the hero is inside
        HeroHideSaved = 3;
      }
      break;
    case CAB_BACKING:
      if (p.xx <= -3)
        p.t = CAB_LEAVING;
      else
        p.xx -= 0.25f;
      break;
    case CAB_LEAVING:
      if (!(p.xx >= 25)) p.xx += 0.75f;
      if (p.x <= LevelRight + 75) break;
      ParticleList.Remove(&p);
      if (dropOff) {
        StartTransition(0, 0);  // the arrival is over
        return KEEP;
      }
      LoadLevel(-1);  // the cab's destination; drops every particle
      return LIST_CHANGED;
    default:
      break;
  }
  return KEEP;
}

// --- the kinds of the fighting file -----------------------------------------

Outcome Fighting(PType& p, const TImagePtr& heroPicture) {
  return UpdateShotParticle(p, heroPicture) ? REMOVE : KEEP;
}

const ParticleUpdateRow kKinds[] = {
    {-2, -2, Star},
    {1, 1, Glitter},
    {2, 2, Spark},
    {3, 3, SinkingPuff},
    {48, 50, SinkingPuff},
    {51, 51, RisingPuff},
    {52, 53, StillPuff},
    {54, 55, DriftingPuff},
    {4, 4, BrickDebris},
    {5, 5, Fighting},
    {7, 7, KeyPiece},
    {8, 8, ParkedVehicle},
    {9, 9, Fighting},
    {10, 10, MovingBouncer},
    {11, 11, ImpactFlash},
    {12, 12, Cab},
    {14, 14, FadingBanner},
    {15, 15, BannerFromLeft},
    {17, 17, BannerFromLeft},
    {21, 21, BannerFromLeft},
    {16, 16, BannerFromRight},
    {18, 18, QuestPackItem},
    {19, 20, ThrownUp},
    {22, 23, Fighting},
    {24, 24, BlobDebris},
    {26, 35, FlyingCoin},
    {36, 37, FlyingTreasure},
    {40, 44, Fighting},
    {45, 45, FloatingText},
    {46, 46, FinishLine},
    {47, 47, TalkLine},
    {56, 56, Bubble},
    {57, 57, Rain},
    {58, 58, Snow},
    {59, 59, Splash},
    {60, 62, Fighting},
    {63, 63, ShieldFlash},
};

// Kind 25, kind 0 and every kind without a row of its own are rings.
UpdateFn UpdateOf(int tip) {
  for (const auto& k : kKinds)
    if (tip >= k.first && tip <= k.last) return k.update;
  return Ring;
}

}  // namespace

void UpdateParticles() {
  RainCount = 0;
  SnowCount = 0;
  const TImagePtr heroPicture = HeroHide == 2 ? At(VehicleImages, Vehicle, 2) : HeroBoxImage;
  for (const auto& p : ParticleList) {
    // What an area entry or a level load creates waits for the next frame:
    // the walk never reaches past a list emptied under it.
    if (UpdateOf(p->tip)(*p, heroPicture) == REMOVE) ParticleList.Remove(p);
  }
}
