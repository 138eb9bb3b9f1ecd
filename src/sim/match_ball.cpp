// The match ball of the ball challenges: it falls, bounces on floors and
// walls, is kicked by the hero and his vehicle, springs off bouncers and
// boxes, breaks bumpers (which give up what they hold), is knocked by other
// balls, shots and enemies, and costs the challenge 30 seconds when it falls
// out of the area. Goals are the zones' business.
#include <cmath>
#include <memory>

#include "core/core_state.h"
#include "core/helpers.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "sim/enemies.h"
#include "sim/particle_rules.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

// The hard bounce off a floor or a ceiling is the hero's kick sound; the
// ball's other bounces have sounds of their own.
constexpr const char kHardBounceSound[] = "ball 2";
constexpr float kHardBounce = 1.5f;  // pixels per frame
constexpr float kFallLimit = 6.4f;
constexpr float kRiseLimit = -15;
constexpr float kSideLimit = 7.5f;
constexpr int kBumperScore = 100;
constexpr int kLostBallSeconds = -30;

const TImagePtr& Ball() { return At(PfxImages, 4); }

float KnockF(float a, float b) { return static_cast<float>(Knock(a, b)); }

bool HitsWall(const PType& ball) {
  return CollideWalls(Ball(), Int(ball.x), Int(ball.y), Int(ball.yy), 8, 0) != 0;
}

// What a broken bumper gives: item kind and id by its content.
struct Content {
  int kind, id;
};

Content BumperContent(int content) {
  if (content == 0) return {Int(RandomReal(ITEM_COIN, ITEM_HEALTH15)), 0};  // 26 to 34
  if (content >= ITEM_KEY && content <= ITEM_KEY + 2) return {ITEM_KEY, content - ITEM_KEY};
  if (content >= ITEM_SCRIPT && content <= ITEM_SCRIPT + 20)
    return {ITEM_SCRIPT, content - ITEM_SCRIPT};
  return {content, 0};
}

void BreakBumper(const std::shared_ptr<IType>& bumper) {
  const Content c = BumperContent(bumper->trig2);
  SpawnItem(c.kind, Int(bumper->x), Int(bumper->y), ITEM_BUMPER, c.id, 0, 0);
  const int debris = Int(RandomReal(10, 20));
  for (int i = 0; i < debris; ++i) {
    SpawnParticle(PARTICLE_BLOB_DEBRIS, Int(bumper->x), Int(bumper->y), 0, "");
    PType& d = *ParticleList.Last();
    d.x += static_cast<float>(RandomReal(-25, 25));
    d.y += static_cast<float>(RandomReal(-25, 25));
  }
  PlaySfx("unball", 0);
  if (TvMode == 0) Score += kBumperScore;
  ItemList.Remove(bumper);  // the template stays: it is back at the next entry
}

void MeetHero(PType& ball, const TImagePtr& heroPicture) {
  const float aheadX = ball.x + ball.xx;
  const float aheadY = ball.y + ball.yy;
  if (HeroHide == HERO_IN_VEHICLE) {
    if (!Touches(heroPicture, HeroX, HeroY, RectImage, aheadX, aheadY, 8)) return;
    ball.xx = HeroSx * 7 + KnockF(ball.x, HeroX) * 0.5f;
    ball.yy = static_cast<float>(-20 + 7 * SignOf(HeroSy));
    PlaySfx("ball 2", 0);
  } else if (HeroHide == HERO_NORMAL) {
    if (!Touches(heroPicture, HeroX, HeroY, RectImage, aheadX, aheadY, 8)) return;
    ball.xx = KnockF(ball.x, HeroX) * 1.5f;
    PlaySfx("ball 2", 0);
    ball.yy = HeroSy == 0 ? -5.0f : KnockF(ball.y, HeroY) * 1.5f;
    HeroSy = KnockF(HeroY, ball.y) * 1.5f;
  }
}

void MeetItems(PType& ball) {
  for (const auto& item : ItemList) {
    switch (item->tip) {
      case ITEM_BOUNCER:
        if (!Touches(JumpBoxImage, item->x, item->y + 14, RectImage, ball.x, ball.y, 8)) break;
        ball.yy = -7;
        ball.xx = KnockF(ball.x, item->x) * 0.5f;
        PlaySfx("ball", 0);
        break;
      case ITEM_SPRING_BOX:
        if (!Touches(RectImage, item->x, item->y, RectImage, ball.x, ball.y, 8)) break;
        ball.yy = -5;
        ball.xx = KnockF(ball.x, item->x) * 0.5f;
        PlaySfx("ball", 0);
        break;
      case ITEM_BUMPER:
        if (!Touches(At(ImageLib, 3, ITEM_BUMPER), item->x, item->y, Ball(), ball.x, ball.y, 8))
          break;
        ball.yy = 3 * KnockF(ball.y, item->y);
        ball.xx = 3 * KnockF(ball.x, item->x);
        BreakBumper(item);
        break;
      default:
        break;
    }
  }
}

void MeetParticles(PType& ball) {
  for (const auto& q : ParticleList) {
    if (q.get() == &ball) continue;
    if (q->tip == PARTICLE_MOVING_BOUNCER) {
      if (!Touches(At(PfxImages, 12), q->x, q->y, Ball(), ball.x, ball.y, 8)) continue;
      ball.xx = KnockF(ball.x, q->x) + ball.xx + q->xx;
      ball.yy = KnockF(ball.y, q->y) * 2.5f;
      PlaySfx("ball 3", 0);
    } else if (q->tip == PARTICLE_LASER_UP) {
      if (!Touches(Ball(), q->x, q->y, Ball(), ball.x, ball.y, 8)) continue;
      ball.xx = KnockF(ball.x, q->x);
      ball.yy = static_cast<float>(RandomReal(-11, -14));
      SpawnParticle(PARTICLE_IMPACT, Int(q->x), Int(q->y), 0, "");
      ParticleList.Remove(q);
      PlaySfx("ball", 0);
    } else if (q->tip == PARTICLE_MATCH_BALL) {
      if (!Touches(Ball(), q->x, q->y, Ball(), ball.x, ball.y, 8)) continue;
      // The other ball's own speed is taken off the knock-back.
      ball.xx = static_cast<float>(RandomKnockback(Int(ball.x), Int(q->x), Int(q->xx)));
      ball.yy = static_cast<float>(RandomKnockback(Int(ball.y), Int(q->y), Int(q->yy)));
      PlaySfx("ball 3", 0);
    }
  }
}

// Knocked away; the enemy is not harmed.
void MeetEnemies(PType& ball) {
  for (const auto& e : EnemyList) {
    if (!Touches(EnemyPicture(e->tip), e->x, e->y, Ball(), ball.x, ball.y, 8)) continue;
    ball.xx = 2 * KnockF(ball.x, e->x);
    ball.yy = 2 * KnockF(ball.y, e->y);
  }
}

void VerticalSpeed(PType& ball, bool landed) {
  if (ball.y >= Water) {
    if (ball.yy > -2) ball.yy -= 0.15f;
    if (ball.yy > 1) ball.yy = 1;
  } else if (landed) {
    // Resting on a floor it stops; otherwise the rebound grows with the speed.
    if (ball.yy > 0.5f && ball.yy < 1.5f) ball.yy = 0;
    ball.yy = static_cast<float>(-ball.yy * SinDeg(ball.yy * 7.5));
  } else if (ball.yy < 5) {
    ball.yy += 0.1f;
  }
}

void Clamp(float& v, float lo, float hi) {
  if (v > hi) v = hi;
  if (v < lo) v = lo;
}

}  // namespace

int UpdateBallAppear(PType& p) {
  p.a -= 0.25f;
  if (p.a >= 0) return 0;
  SpawnParticle(PARTICLE_MATCH_BALL, Int(p.x), Int(p.y), p.vid, "");
  return 1;
}

int UpdateMatchBall(PType& ball, const TImagePtr& heroPicture) {
  const float ox = ball.x;
  const float oy = ball.y;
  bool landed = false;

  ball.y += ball.yy;
  if (HitsWall(ball)) {
    ball.y = oy;
    if (ball.yy > 0)
      landed = true;
    else
      ball.yy = -ball.yy;
    if (std::fabs(ball.yy) > kHardBounce) PlaySfx(kHardBounceSound, 0);
  }
  VerticalSpeed(ball, landed);

  ball.x += static_cast<float>(Int(ball.xx));  // only the whole part moves it
  if (HitsWall(ball)) {
    ball.x = ox;
    if (std::fabs(ball.yy) > kHardBounce) PlaySfx("ball", 0);
    // Rolling along a floor into a wall it stops there rather than turn.
    if (!(ball.yy > 0 && ball.yy < 2)) ball.xx = -ball.xx;
  }
  ball.xx *= 0.995f;

  MeetHero(ball, heroPicture);
  MeetItems(ball);
  MeetParticles(ball);
  MeetEnemies(ball);

  ball.a += static_cast<float>(Int(ball.xx) * 0.05);  // the rolling frame
  if (ball.a > 7) ball.a = 0;
  if (ball.a < 0) ball.a = 7;

  if (ball.y < LevelTop) {
    ball.y = static_cast<float>(LevelTop);
    ball.yy = -ball.yy;
    PlaySfx("ball 2", 0);
  }
  if (ball.x < LevelLeft || ball.x > LevelRight) {
    ball.x = static_cast<float>(ball.x < LevelLeft ? LevelLeft : LevelRight);
    ball.xx = -ball.xx;
    PlaySfx("ball", 0);
  }

  if (ball.y > 1000) {
    if (CountdownAlpha > 0.01f)
      SpawnParticle(PARTICLE_FLOAT_TEXT, Int(ball.x), Int(ball.y - 50), 14, "text");
    PlaySfx("fall", 0);
    AddCountdownSeconds(kLostBallSeconds);
    return 1;
  }

  Clamp(ball.yy, kRiseLimit, kFallLimit);
  Clamp(ball.xx, -kSideLimit, kSideLimit);
  return 0;
}
