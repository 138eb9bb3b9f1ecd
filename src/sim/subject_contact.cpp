// Scripted characters meeting the hero, and their behaviours.
#include <cmath>

#include "core/core_state.h"
#include "core/helpers.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "sim/subjects.h"

static constexpr float kFollowStep = 0.25f;
static constexpr float kHopSpeed = -7;
static constexpr float kKickSpeed = -7;
static constexpr float kHardKnock = 2.5f;
// The hero stands this far above a platform character's centre.
static constexpr int kPlatformStand = 30;

// An effect picture halfway between the character and the hero.
static void SpawnMid(int kind, const SbType& s) {
  SpawnParticle(kind, Int((s.x - HeroX) * 0.5 + HeroX), Int((s.y - HeroY) * 0.5 + HeroY), 0, "");
}

static bool TouchesHero(const SbType& s) {
  return BoxesOverlap(s.image, Int(s.x), Int(s.y), HeroBoxImage, Int(HeroX), Int(HeroY), 8) != 0;
}

// The hero stands on it only while falling or at rest, and never while he
// hangs on a ledge: rising, he passes through.
static void Carry(SbType& s, const SubjectTurn& turn) {
  if (HeroZahvat != 0 || HeroSy < 0) return;
  if (!BoxesOverlap(JumpBoxImage, Int(s.x), Int(s.y - 20), JumpBoxImage, Int(HeroX),
                    Int(HeroY + 10), 8))
    return;
  JumpForm = 1;
  HeroX += s.x - static_cast<float>(turn.oldX);
  HeroY = s.y - kPlatformStand;
  HeroColl = 1;
  SpawnMid(PARTICLE_SINKING_PUFF2, s);
}

void MeetHero(SbType& s, const SubjectTurn& turn) {
  if (HeroHide != HERO_NORMAL && HeroHide != HERO_FROZEN) return;
  if (HeroDoor != 0) return;
  if (s.ToHero == SUBJ_TOUCH_PLATFORM) {
    Carry(s, turn);
    return;
  }
  if (s.ToHero == SUBJ_TOUCH_NONE || !TouchesHero(s)) return;
  switch (s.ToHero) {
    case SUBJ_TOUCH_BOUNCE:
      JumpForm = 1;
      PlaySfx("list", 0);
      s.sx = static_cast<float>(Knock(s.x, HeroX));
      s.sy = static_cast<float>(Knock(s.y, HeroY));
      HeroSx = static_cast<float>(Knock(HeroX, s.x));
      HeroSy = static_cast<float>(Knock(HeroY, s.y));
      SpawnMid(PARTICLE_SINKING_PUFF2, s);
      break;
    case SUBJ_TOUCH_HURT:
      PlaySfx("list", 0);
      ChangeHeroHp(-10, 30);
      SpawnMid(PARTICLE_SINKING_PUFF2, s);
      break;
    case SUBJ_TOUCH_KICKED:
      PlaySfx("list", 0);
      SpawnMid(PARTICLE_SINKING_PUFF2, s);
      s.sx = static_cast<float>(Knock(s.x, HeroX));
      s.sy = kKickSpeed;
      break;
    case SUBJ_TOUCH_HURT_KNOCK:
      PlaySfx("crush", 0);
      HeroNsx = static_cast<float>(Knock(HeroX, s.x)) * kHardKnock;
      HeroSy = static_cast<float>(Knock(HeroY, s.y)) * kHardKnock;
      HeroJump = 1;
      SpawnMid(PARTICLE_CRASH, s);
      HeroStar = 60;
      ChangeHeroHp(-5, 30);
      break;
    default:
      break;
  }
}

// Toward the hero (Follow 1) or away (2) by step, while below Maxs; true
// when the speed was steered.
static bool Steer(float& speed, float self, float hero, float maxs, int follow, float awayStep) {
  if (std::fabs(speed) >= maxs) return false;
  const int toward = SignOf(hero - self);
  if (follow == SUBJ_FOLLOW_TOWARD) speed += static_cast<float>(toward) * kFollowStep;
  if (follow == SUBJ_FOLLOW_AWAY) speed -= static_cast<float>(toward) * awayStep;
  return follow == SUBJ_FOLLOW_TOWARD || follow == SUBJ_FOLLOW_AWAY;
}

static bool Following(const SbType& s) {
  return s.Follow == SUBJ_FOLLOW_TOWARD || s.Follow == SUBJ_FOLLOW_AWAY;
}

// A patrol axis: toward or away from the hero while following, else at Maxs
// in Dir. A fleeing patroller steps by a whole pixel. True when steered.
static bool Patrol(SbType& s, float& speed, float self, float hero) {
  if (Following(s)) return Steer(speed, self, hero, s.Maxs, s.Follow, 1);
  speed = static_cast<float>(SignOf(s.Dir)) * s.Maxs;
  return false;
}

void ActSubjectAi(SbType& s, const SubjectTurn& turn) {
  switch (s.AI) {
    case SUBJ_AI_STOP:
      s.sx = 0;
      s.sy = 0;
      break;
    case SUBJ_AI_CHASE:
      Steer(s.sx, s.x, HeroX, s.Maxs, s.Follow, kFollowStep);
      Steer(s.sy, s.y, HeroY, s.Maxs, s.Follow, kFollowStep);
      break;
    case SUBJ_AI_PATROL_X:
      if (Patrol(s, s.sx, s.x, HeroX)) s.Dir = SignOf(s.sx);
      s.sy = 0;
      break;
    case SUBJ_AI_PATROL_Y:
      Patrol(s, s.sy, s.y, HeroY);
      s.sx = 0;
      break;
    case SUBJ_AI_WANDER:
      --s.AITime;
      if (s.AITime <= 0) {
        s.AITime = Int(RandomReal(95, 0));
        s.sx = static_cast<float>(2 * RandomReal(-s.Maxs, s.Maxs));
        s.sy = static_cast<float>(2 * RandomReal(-s.Maxs, s.Maxs));
      }
      break;
    case SUBJ_AI_HOPPER:
      if (!Following(s)) break;
      Steer(s.sx, s.x, HeroX, s.Maxs, s.Follow, kFollowStep);
      if (turn.landed && s.sy >= -5) s.sy = kHopSpeed;
      break;
    default:
      break;
  }
}
