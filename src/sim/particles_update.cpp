// Particles: what every kind does each frame. Most are pure effects that age
// and fade; a few carry game logic (collectable coins and stars, the finish
// line, the bouncer, the parked vehicle and the cab that loads the next
// level). The fighting kinds (shots, explosions, the match ball) have their
// own file.
#include <cmath>
#include <memory>

#include "core/core_state.h"
#include "core/helpers.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "sim/particle_rules.h"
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

// A whole speed pointing from b towards a.
float Knock(float a, float b) { return static_cast<float>(RandomKnockback(Int(a), Int(b), 0)); }

void Sparks(const PType& p, int count) {
  for (int i = 0; i < count; ++i) SpawnParticle(PARTICLE_SPARK, Int(p.x), Int(p.y), 0, "");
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
  const float stop = p.tip == PARTICLE_BANNER_LEFT ? 350.0f : 300.0f;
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

// A spinning coin's frame runs between 0 and lastFrame and back, step by
// step times its direction t.
void SpinFrames(PType& p, float lastFrame, float step) {
  p.a += p.t * step;
  if (p.a > lastFrame) {
    p.a = lastFrame;
    p.t = -p.t;
  } else if (p.a < 0) {
    p.a = 0;
    p.t = -p.t;
  }
}

Outcome FlyingCoin(PType& p, const TImagePtr&) {
  // A flying collectable's kind is the item kind it becomes.
  SpinFrames(p, p.tip == ITEM_COIN4 ? 7.0f : 6.0f, 0.2f);

  bool collected = false;
  if (HeroHide != HERO_HIDDEN) {
    bool touched =
        Touches(RectImage, HeroX, HeroY, RectImage, p.x, p.y, 8) ||
        (HeroHide != HERO_NORMAL && Touches(BigBoxImage, HeroX, HeroY, RectImage, p.x, p.y, 8));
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
    if (q->tip == PARTICLE_MATCH_BALL &&
        Touches(At(PfxImages, 4), q->x, q->y, RectImage, p.x, p.y, 8)) {
      p.xx = Knock(p.x, q->x);
      p.yy = Knock(p.y, q->y);
    } else if (q->tip == PARTICLE_LASER_UP &&
               Touches(At(PfxImages, 4), q->x, q->y, RectImage, p.x, p.y, 8)) {
      p.xx = Knock(p.x, q->x);
      p.yy = -10;
    }
  }
  return collected || p.y > 1000 ? REMOVE : KEEP;
}

// Great treasure and gold falling through the area.
Outcome FlyingTreasure(PType& p, const TImagePtr&) {
  const bool gold = p.tip == PARTICLE_FLYING_GOLD;
  SpinFrames(p, gold ? 11.0f : 6.0f, gold ? 0.25f : 0.2f);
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
  WinChallengeAndReturn();  // the area entry drops every particle, this one included
  return LIST_CHANGED;
}

Outcome ParkedVehicle(PType& p, const TImagePtr&) {
  if (HitUse != 1 || !Touches(HeroBoxImage, HeroX, HeroY, RectImage, p.x, p.y, 8)) return KEEP;
  SetVehicleMode(1, p.vid, Int(p.x), Int(p.y));
  // A vehicle that cannot be boarded stays parked.
  return HeroHide == HERO_IN_VEHICLE ? REMOVE : KEEP;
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
    if (coin->tip < PARTICLE_FLYING_COIN_FIRST || coin->tip > PARTICLE_FLYING_COIN_LAST) continue;
    if (!Touches(box, p.x, p.y, RectImage, coin->x, coin->y, 8)) continue;
    coin->xx = Knock(p.x, coin->x);
    coin->yy = -10;
  }
  for (const auto& item : ItemList) {
    if (item->tip != ITEM_BUMPER || !Touches(box, p.x, p.y, RectImage, item->x, item->y, 8))
      continue;
    p.xx = -p.xx;
    break;
  }
  if (CollideWalls(box, Int(p.x), Int(p.y), Int(p.yy), 8, 0) != 0) p.xx = -p.xx;
  if (HeroHide == HERO_NORMAL && HeroSy > -4 &&
      Touches(HeroBoxImage, HeroX, HeroY, box, p.x, p.y, 8)) {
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
        HeroHide = HERO_NORMAL;
        HeroHideSaved = HERO_NORMAL;
        SpawnParticle(PARTICLE_RING, Int(HeroX), Int(HeroY), 45, "");
      } else {
        HeroHide = HERO_IN_CAB;  // the hero is inside
        HeroHideSaved = HERO_IN_CAB;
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
    {PARTICLE_STAR, PARTICLE_STAR, Star},
    {PARTICLE_GLITTER, PARTICLE_GLITTER, Glitter},
    {PARTICLE_SPARK, PARTICLE_SPARK, Spark},
    {PARTICLE_DUST, PARTICLE_DUST, SinkingPuff},
    {PARTICLE_LANDING, PARTICLE_SINKING_PUFF2, SinkingPuff},
    {PARTICLE_RISING_PUFF, PARTICLE_RISING_PUFF, RisingPuff},
    {PARTICLE_CRASH, PARTICLE_STILL_PUFF, StillPuff},
    {PARTICLE_HURT, PARTICLE_TRAIL, DriftingPuff},
    {PARTICLE_BRICK, PARTICLE_BRICK, BrickDebris},
    {PARTICLE_MATCH_BALL, PARTICLE_MATCH_BALL, Fighting},
    {PARTICLE_KEY_PIECE, PARTICLE_KEY_PIECE, KeyPiece},
    {PARTICLE_PARKED_VEHICLE, PARTICLE_PARKED_VEHICLE, ParkedVehicle},
    {PARTICLE_LASER_UP, PARTICLE_LASER_UP, Fighting},
    {PARTICLE_MOVING_BOUNCER, PARTICLE_MOVING_BOUNCER, MovingBouncer},
    {PARTICLE_IMPACT, PARTICLE_IMPACT, ImpactFlash},
    {PARTICLE_CAB, PARTICLE_CAB, Cab},
    {PARTICLE_BANNER_FADE, PARTICLE_BANNER_FADE, FadingBanner},
    {PARTICLE_BANNER_LEFT, PARTICLE_BANNER_LEFT, BannerFromLeft},
    {PARTICLE_BANNER_LEFT2, PARTICLE_BANNER_LEFT2, BannerFromLeft},
    {PARTICLE_TIME_OUT, PARTICLE_TIME_OUT, BannerFromLeft},
    {PARTICLE_BANNER_RIGHT, PARTICLE_BANNER_RIGHT, BannerFromRight},
    {PARTICLE_QUEST_PACK, PARTICLE_QUEST_PACK, QuestPackItem},
    {PARTICLE_THROWN_TICKET, PARTICLE_THROWN_STATUE, ThrownUp},
    {PARTICLE_EXPLOSION, PARTICLE_BALL_APPEAR, Fighting},
    {PARTICLE_BLOB_DEBRIS, PARTICLE_BLOB_DEBRIS, BlobDebris},
    {PARTICLE_FLYING_COIN_FIRST, PARTICLE_FLYING_COIN_LAST, FlyingCoin},
    {PARTICLE_FLYING_GREAT, PARTICLE_FLYING_GOLD, FlyingTreasure},
    {PARTICLE_BOMB_SHOT, PARTICLE_LASER_BALL, Fighting},
    {PARTICLE_FLOAT_TEXT, PARTICLE_FLOAT_TEXT, FloatingText},
    {PARTICLE_FINISH_LINE, PARTICLE_FINISH_LINE, FinishLine},
    {PARTICLE_TALK, PARTICLE_TALK, TalkLine},
    {PARTICLE_BUBBLE, PARTICLE_BUBBLE, Bubble},
    {PARTICLE_RAIN, PARTICLE_RAIN, Rain},
    {PARTICLE_SNOW, PARTICLE_SNOW, Snow},
    {PARTICLE_SPLASH, PARTICLE_SPLASH, Splash},
    {PARTICLE_ROCKET, PARTICLE_REFLECTED_SHOT, Fighting},
    {PARTICLE_SHIELD_FLASH, PARTICLE_SHIELD_FLASH, ShieldFlash},
};

// Highlights and every kind without a row of its own update as rings.
UpdateFn UpdateOf(int tip) {
  for (const auto& k : kKinds)
    if (tip >= k.first && tip <= k.last) return k.update;
  return Ring;
}

}  // namespace

void UpdateParticles() {
  RainCount = 0;
  SnowCount = 0;
  const TImagePtr heroPicture =
      HeroHide == HERO_IN_VEHICLE ? At(VehicleImages, Vehicle, 2) : HeroBoxImage;
  for (const auto& p : ParticleList) {
    // What an area entry or a level load creates waits for the next frame:
    // the walk never reaches past a list emptied under it.
    if (UpdateOf(p->tip)(*p, heroPicture) == REMOVE) ParticleList.Remove(p);
  }
}
