// Enemies: spawning, the per-frame walk, contact with the hero, animation,
// the death fall and the kill rules (quest counting, leaders and followers,
// templates of the killed).
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "core/core_state.h"
#include "core/helpers.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "script/script_state.h"
#include "sim/enemies.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

// Effect particles of the contacts.
static constexpr int kBumpPuff = PARTICLE_SINKING_PUFF2;  // a harmless knock
static constexpr int kCrashFlash = PARTICLE_CRASH;        // a hurting hit
// Stomp loads this into e.dont and LiveTurn takes one off before each contact test. A stomp
// therefore leaves 134 frames in which TouchHero ignores the enemy, and contact counts again on
// the 135th.
static constexpr int kImmunityFrames = 135;

// The per-type tables run from 0; only 1..5 get a picture from the level.
static bool ValidType(int tip) { return tip >= 0 && tip <= 5; }

// An out-of-range type gives an empty picture, which the box test treats as no contact. It is
// static because the function returns a reference that must outlive the call.
const TImagePtr& EnemyPicture(int tip) {
  static const TImagePtr none;
  return ValidType(tip) ? At(EnemyImages, tip) : none;
}

int EnemyClassOf(const EType& e) { return ValidType(e.tip) ? At(EnemAi, e.tip) : 0; }
int TouchClassOf(const EType& e) { return ValidType(e.tip) ? At(EnemColl, e.tip) : 0; }

// Works on one axis. Callers pass the coordinate of the body being thrown first and that of the
// other body second, so swapping them changes who is thrown.
int Knock(double a, double b) { return RandomKnockback(Int(a), Int(b), 0); }

// Subtracts in 64 bits because a wrapped result could turn a dead enemy's hp positive, and
// UpdateEnemies would treat it as alive again.
void LoseEnemyHp(EType& e, int n) {
  const int64_t hp = static_cast<int64_t>(e.hp) - n;
  e.hp = hp < INT_MIN ? INT_MIN : (hp > INT_MAX ? INT_MAX : static_cast<int>(hp));
}

// Widens before subtracting, so far-apart positions cannot wrap. The sum overstates a diagonal:
// 300 across and 150 up gives 450, outside LeaderShy's limit of 400, though the straight line is
// about 335.
int ManhattanDistance(int x1, int y1, int x2, int y2) {
  long long d =
      std::llabs(static_cast<long long>(x1) - x2) + std::llabs(static_cast<long long>(y1) - y2);
  return d > INT_MAX ? INT_MAX : static_cast<int>(d);
}

void NoteBossHit(int tip, int hp) {
  if (At(BossPlace, tip) == 0) return;
  PlaySfx("explode", 0);
  BossHitKind = tip;
  CurrHp = hp;
}

void SpawnEnemy(int x, int y, int tip, int hp, int hide) {
  auto e = std::make_shared<EType>();
  e->speedfr = 0.25f;
  e->tip = tip;
  e->hp = hp;
  e->hide = hide;
  e->act = Int(RandomReal(-50, 25));
  e->dir = RandomReal(100, 0) >= 50 ? 1 : -1;
  e->diry = 1;
  e->x = static_cast<float>(x);
  e->y = static_cast<float>(y);
  // The spawn point stays fixed while x and y move; AtSpawnPoint later uses it to find the
  // template this enemy came from.
  e->idx = x;
  e->idy = y;
  // Needs e.tip, which selects the class row, and may overwrite the speeds and ai, so it comes
  // after the other fields.
  StartEnemyClass(*e);
  EnemyList.Append(e);
}

// ---------------------------------------------------------------------------
// Contact with the hero
// ---------------------------------------------------------------------------

static void SpawnMid(int kind, const EType& e) {
  SpawnParticle(kind, Int((HeroX + e.x) * 0.5), Int((HeroY + e.y) * 0.5), 0, "");
}

static void FaceAwayFromHero(EType& e) { e.dir = SignOf(e.x - HeroX); }

static void Bounce(EType& e) {
  // For a crusher, ai 2 is also the landed state, so being touched makes it crumble in Animate
  // even if it never fell.
  e.ai = 2;
  HeroSx = static_cast<float>(Knock(HeroX, e.x));
  HeroSy = static_cast<float>(Knock(HeroY, e.y));
  JumpForm = 1;
  e.sx = static_cast<float>(Knock(e.x, HeroX));
  e.sy = static_cast<float>(Knock(e.y, HeroY));
  SpawnMid(kBumpPuff, e);
  HeroZahvat = 0;
  PlaySfx("list", 0);
  // Reads the knock-back just assigned, not the hero's speed before the contact. Positive y points
  // down, so he was thrown downward.
  if (HeroSy > 0) {  // the hero came from below
    HeroNsx = HeroSx * 1.5f;
    e.sy = -7;
  } else {
    e.sx *= 3;
    e.dir = SignOf(e.sx);
    HeroSy = -6;
  }
  FaceAwayFromHero(e);
}

// The stun and knock-back of a hurting hit.
static void StunHero(EType& e) {
  PlaySfx("crush", 0);
  JumpForm = 1;
  SpawnMid(kCrashFlash, e);
  HeroStar = 60;
}

static void KnockHeroHard(EType& e) {
  HeroNsx = static_cast<float>(2 * Knock(HeroX, e.x));
  // Measuring from 20 below the enemy's centre makes a hero level with it count as above: at 300
  // against an enemy at 290, he is compared with 310.
  HeroSy = static_cast<float>(2 * Knock(HeroY, e.y + 20));
  e.ai = 2;
  HeroZahvat = 0;
  FaceAwayFromHero(e);
}

// Takes hit points at once, for each enemy that touches. Push and MeetStomper only set
// walk.hurtHero, which UpdateEnemies charges once per walk.
static void Hurt(EType& e) {
  StunHero(e);
  ChangeHeroHp(-5, 35);
  KnockHeroHard(e);
}

// Invulnerability spares the hero the flash and the damage, but he is still thrown.
static void Push(EType& e, EnemyWalk& walk) {
  if (HeroInvulnerable <= 0) {
    SpawnMid(kCrashFlash, e);
    walk.hurtHero = 1;
  }
  HeroNsx = static_cast<float>(Knock(HeroX, e.x));
  HeroSy = static_cast<float>(Knock(HeroY, e.y) * 1.4);
  JumpForm = 1;
  e.ai = 2;
  HeroZahvat = 0;
}

static void Stomp(EType& e) {
  PlaySfx("list", 0);
  HeroSy = -5;
  // The loss comes first because the boss display and the choice of e.sy below both use the
  // remaining hp. Below 1 the enemy gets a small hop, and DeathFall takes over on the next frame.
  LoseEnemyHp(e, KungFu);
  NoteBossHit(e.tip, e.hp);
  e.sx = static_cast<float>(2 * Knock(e.x, HeroX));
  e.dont = kImmunityFrames;
  HeroNsx = static_cast<float>(Knock(HeroX, e.x));
  FaceAwayFromHero(e);
  e.sy = e.hp < 1 ? -2.0f : static_cast<float>(2 * Knock(e.y, HeroY));
}

static void MeetStomper(EType& e, int touch, EnemyWalk& walk) {
  e.ai = 2;
  HeroZahvat = 0;
  JumpForm = 1;
  if (HeroInvulnerable <= 0) SpawnMid(kBumpPuff, e);
  // Tested before invulnerability, so an invulnerable hero can still stomp.
  if (HeroY < e.y && HeroJump == 1) {
    Stomp(e);
    return;
  }
  if (HeroInvulnerable > 0) return;
  walk.hurtHero = 1;
  if (touch == TOUCH_STOMP) {
    HeroNsx = static_cast<float>(2 * Knock(HeroX, e.x));
    HeroSy = static_cast<float>(2 * Knock(HeroY, e.y - 10));
    e.sx = static_cast<float>(Knock(e.x, HeroX));
    e.sy = static_cast<float>(Knock(e.y, HeroY));
    FaceAwayFromHero(e);
  } else {
    StunHero(e);
    KnockHeroHard(e);
  }
}

// Returns 1 when the hero was touched.
static int TouchHero(EType& e, EnemyWalk& walk) {
  if (HeroHide != HERO_NORMAL && HeroHide != HERO_IN_VEHICLE && HeroHide != HERO_FROZEN) return 0;
  if (HeroDoor != 0) return 0;
  if (!BoxesOverlap(EnemyPicture(e.tip), Int(e.x), Int(e.y), HeroBoxImage, Int(HeroX), Int(HeroY),
                    8))
    return 0;
  switch (const int touch = TouchClassOf(e)) {
    case TOUCH_BOUNCE:
      Bounce(e);
      return 1;
    case TOUCH_HURT:
      Hurt(e);
      return 1;
    case TOUCH_PUSH:
      Push(e, walk);
      return 1;
    case TOUCH_STOMP:
    case TOUCH_STOMP_HARD:
      if (e.dont > 0) return 0;  // still reeling from the last stomp
      MeetStomper(e, touch, walk);
      return 1;
    default:
      return 0;
  }
}

// ---------------------------------------------------------------------------
// Animation, the death fall and the kill rules
// ---------------------------------------------------------------------------

static void Animate(EType& e, EnemyTurn& turn) {
  if (e.freeze == 1) return;
  const int last = At(EnemyFrames, e.tip);
  if (EnemyClassOf(e) == ENEMY_CLASS_CRUSHER) {
    // A crusher keeps its frame until ai is 2, then plays its pictures once and is destroyed
    // instead of looping.
    if (e.ai != 2) return;
    e.frame += 0.35f;
    if (Int(e.frame) > last) turn.destroyed = 1;  // it crumbles away
    return;
  }
  if (At(EnemyPingPong, e.tip) == 0) {
    e.frame += 0.2f;
    if (Int(e.frame) > last) e.frame = 0;
    return;
  }
  e.frame += e.speedfr;
  if (Int(e.frame) > last) {
    // Clamping before the reversal puts the next step back inside the range; otherwise the speed
    // could flip again while the frame is still outside.
    e.frame = static_cast<float>(last);
    e.speedfr = -e.speedfr;
  }
  if (Int(e.frame) < 0) {
    e.frame = 0;
    e.speedfr = -e.speedfr;
  }
}

// Leaders and followers blow up on the hero while they fall.
static bool FallsOntoHero(const EType& e) {
  const int cls = EnemyClassOf(e);
  if (cls != ENEMY_CLASS_LEADER && cls != ENEMY_CLASS_FOLLOWER) return false;
  const TImagePtr& picture = EnemyPicture(e.tip);
  if (HeroHide == HERO_NORMAL)
    return BoxesOverlap(HeroBoxImage, Int(HeroX), Int(HeroY), picture, Int(e.x), Int(e.y), 8);
  if (HeroHide == HERO_IN_VEHICLE)
    return BoxesOverlap(BigBoxImage, Int(HeroX), Int(HeroY), picture, Int(e.x), Int(e.y), 8);
  return false;
}

static void DeathFall(EType& e, EnemyTurn& turn, EnemyWalk& walk) {
  // The flag lives for one walk, so it reaches followers visited after this leader;
  // FlyApartWithLeader then kills them.
  if (EnemyClassOf(e) == ENEMY_CLASS_LEADER) walk.leaderDied = 1;
  if (FallsOntoHero(e)) {
    SpawnParticle(PARTICLE_EXPLOSION, Int(e.x), Int(e.y), 0, "");
    turn.destroyed = 1;
  }
  // No wall test here: the dead fall through everything. Gravity of 0.2 a frame uses up an upward
  // speed of -2 in ten frames.
  e.x += e.sx;
  e.y += e.sy;
  e.sx *= 0.975f;
  e.sy += 0.2f;
  if (e.y > 1000) {
    turn.destroyed = 1;
    PlaySfx("fall", 0);
  }
}

static void ShowExitRing() { SpawnParticle(PARTICLE_HIGHLIGHT, ExitPointX, ExitPointY, 0, ""); }

static void CountQuestKill(const EType& e) {
  if (QuestMode == 2) {
    const int touch = TouchClassOf(e);
    if (touch != TOUCH_STOMP && touch != TOUCH_STOMP_HARD) return;
    if (CurrentArea == 1) --Fairy;
    // Fairy holds the kills still needed: at 1, the next counted kill brings it to 0 and opens the
    // exit display.
    if (Fairy > 0 || CurrentArea != 1) return;
    ShowExitRing();
    PlaySfx("enter", 0);
    ShowHeroText(8);
  } else if (QuestMode == 3) {
    // Only a BossPlace of exactly 1 counts, whereas NoteBossHit reacts to any non-zero value.
    if (At(BossPlace, e.tip) != 1) return;
    --Fairy;
    PlaySfx("bigfall", 0);
    if (Fairy > 0) return;
    ShowExitRing();
    ShowHeroText(12);
  }
}

// Matches by position alone, so templates sharing a spawn point are removed together.
static bool AtSpawnPoint(const REType& t, const EType& e) {
  return Int(t.x) == e.idx && Int(t.y) == e.idy;
}

// A killed enemy stays dead for the level; a killed leader takes every
// follower type with it, and followers never lose their own templates.
static void RemoveTemplates(const EType& e) {
  if (KeepTemplates == 1) return;
  const int cls = EnemyClassOf(e);
  if (cls == ENEMY_CLASS_FOLLOWER) return;
  for (const auto& t : EnemyTemplates) {
    const bool follower = ValidType(t->tip) && At(EnemAi, t->tip) == ENEMY_CLASS_FOLLOWER;
    if (AtSpawnPoint(*t, e) || (cls == ENEMY_CLASS_LEADER && follower)) EnemyTemplates.Remove(t);
  }
}

// Runs for whatever sets turn.destroyed, including shots that hit a wall and crumbled crushers,
// not just enemies out of hp. Removal from the list comes last.
static void ApplyKillRules(const std::shared_ptr<EType>& e) {
  CountQuestKill(*e);
  RemoveTemplates(*e);
  EnemyList.Remove(e);
}

// The contact test sees the position after phase 1, and phase 2 then damps and bounds the speeds
// the contact set. A turn marked destroyed still runs to its end.
static void LiveTurn(EType& e, EnemyTurn& turn, EnemyWalk& walk) {
  MoveEnemyPhase1(e, turn, walk);
  if (e.dont > 0) --e.dont;
  turn.touched = TouchHero(e, walk);
  MoveEnemyPhase2(e, turn, walk);
  Animate(e, turn);
  MoveEnemyPhase3(e, turn, walk);
  FireEnemyWeapon(e, turn);
}

// The leader's step (CarriedLeaderDx, Dy) carries over to the next frame, so
// a follower listed before its leader trails it by one frame rather than
// never moving.
void ForgetLeaderStep() {
  CarriedLeaderDx = 0;
  CarriedLeaderDy = 0;
}

void UpdateEnemies() {
  EnemyWalk walk;
  walk.leaderDx = CarriedLeaderDx;
  walk.leaderDy = CarriedLeaderDy;
  bool leaderMoved = false;
  for (const auto& e : EnemyList) {
    // A type no table has a row for has nothing to act by.
    if (e->hide != 0 || !ValidType(e->tip)) continue;
    EnemyTurn turn;
    turn.oldX = e->x;
    turn.oldY = e->y;
    if (e->hp > 0) {
      // Only a living leader counts, since DeathFall does not update the step. Without the reset
      // after the loop, followers would keep drifting by a dead leader's last move.
      leaderMoved = leaderMoved || EnemyClassOf(*e) == ENEMY_CLASS_LEADER;
      LiveTurn(*e, turn, walk);
    } else {
      DeathFall(*e, turn, walk);
    }
    if (turn.destroyed == 1) ApplyKillRules(e);
  }
  CarriedLeaderDx = leaderMoved ? walk.leaderDx : 0;
  CarriedLeaderDy = leaderMoved ? walk.leaderDy : 0;
  // Charged after the loop, so several pushes or stomper contacts in one frame cost a single -10.
  if (walk.hurtHero == 1) ChangeHeroHp(-10, 30);
}
