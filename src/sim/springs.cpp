// The items that throw the hero around or hold something: the prize box,
// the spring box, the launcher, the jump and trick pads, the bouncer, the
// air and chi sources, the bumper and the ball dispenser. Bags have their
// own file (bags.cpp); they are walked through UpdateSpringItem too.
#include <cmath>

#include "core/core_state.h"
#include "core/helpers.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

// The content codes of keys and script items carry their number.
constexpr int kKeyCodeLast = ITEM_KEY + 2;
constexpr int kScriptCodeLast = ITEM_SCRIPT + 20;

bool IsScriptCode(int code) { return code >= ITEM_SCRIPT && code <= kScriptCodeLast; }

bool NamesItemKind(int code) {
#define ITEM_KIND(id, n, name) \
  if (code == (n)) return true;
#include "core/vocab/item_kinds.inc"
#undef ITEM_KIND
  return false;
}

int HeroFeetY() { return Int(HeroY + 15.0f); }

// Four trail stars scattered about a point.
void SpawnStars(float x, float y, double spread) {
  for (int i = 0; i < 4; ++i) {
    SpawnParticle(PARTICLE_TRAIL, Int(x + RandomReal(-spread, spread)),
                  Int(y + RandomReal(-spread, spread)), 0, "");
  }
}

// What every spring, pad and bouncer does to the hero before it sets his
// upward speed: a fresh spin jump off any ledge he hangs on, with no new
// grab for a while so he is not caught again on the way up.
void CommonLaunch() {
  HeroJump = 1;
  HeroDJump = 0;
  JumpForm = 1;
  HeroFrame = 1;
  PlaySfx("jump", 0);
  HeroZahvat = 0;
  GrabReleaseTime = TimeMs();
}

// The hero's box against the item's own picture rather than the common
// 40 x 40 item box.
int HeroTouchesPicture(const IType& item) {
  return BoxesOverlap(HeroBoxImage, Int(HeroX), Int(HeroY), At(ImageLib, 3, item.tip), Int(item.x),
                      Int(item.y), 8);
}

void UpdatePrizeBox(IType& box, ItemWalk&) {
  if (box.a < 9 && box.trig == 1) {
    box.a += 0.1f;
    if (box.a > 9) box.a = 9;
    if (box.num == 0 && box.a > 5) {
      box.num = 1;
      PlaySfx("ball 2", 0);
      ReleaseContent(box.trig2, Int(box.x), Int(box.y), ITEM_PRIZE_BOX);
    }
  }
  if (box.trig == 1) return;
  if (!(HitUse == 1 || HeroSy > 2) || !HeroTouchesItem(box)) return;
  if (HeroSy > 2) {
    HeroSy = -5;
    PlaySfx("touch", 0);
    SpawnParticle(PARTICLE_CRASH, Int(box.x), Int(box.y), 0, "");
    JumpForm = 1;
  }
  box.trig = 1;
  Score += 1000;
  PlaySfx("lock", 0);
}

void UpdateSpringBox(IType& box, ItemWalk&) {
  PingPong(box, 0.2f, 9);
  if (box.trig > 0) box.trig -= 1;
  if (!(HeroSy > 0) || !HeroTouchesItem(box)) return;
  box.trig = 10;
  box.a = static_cast<float>(RandomReal(9, 0));
  HeroSy = -7.5f;
  HeroJump = 1;
  HeroFrame = 1;
  PlaySfx("up", 0);
  HeroZahvat = 0;
  GrabReleaseTime = TimeMs();
  HeroDJump = 0;
  if (box.trig2 == 0) return;
  // A script item cannot fly out of a spring; it is lost with the bounce.
  if (!IsScriptCode(box.trig2)) ReleaseContent(box.trig2, Int(box.x), Int(box.y), ITEM_SPRING_BOX);
  ShowHeroText(2);
  PlaySfx("discover", 0);
  box.trig2 = 0;
}

void UpdateLauncher(IType& launcher, ItemWalk&) {
  if (launcher.anim == 0) launcher.anim = 1;
  launcher.a += 0.2f;
  if (launcher.a > 9) launcher.a = 0;
  if (LaunchLock > 10 || !HeroTouchesItem(launcher)) return;
  HeroX = launcher.x;
  HeroY = launcher.y;
  JumpForm = 1;
  HeroZahvat = 0;
  GrabReleaseTime = TimeMs();
  launcher.trig = 10;
  launcher.a = static_cast<float>(RandomReal(9, 0));
  LauncherLaunch = 1;
  HeroJump = 1;
  HeroFrame = 1;
  PlaySfx("up", 0);
  // Each test sees the speed the one before may have set.
  if (HeroSx > 0) {
    HeroSy = -2.5f;
    HeroSx = 10;
    LaunchLock = 25;
  }
  if (HeroSx < 0) {
    HeroSy = -2.5f;
    HeroSx = -10;
    LaunchLock = 25;
  }
  if (HeroSx == 0) {
    HeroSy = 5;
    HeroSx = static_cast<float>(RandomReal(-2.5, 2.5));
    LaunchLock = 10;
  }
  SpawnParticle(PARTICLE_STILL_PUFF, Int(HeroX + SgnReal(HeroSx) * 75), Int(HeroY), 0, "");
  SpawnStars(HeroX, HeroY, 15);
}

void UpdateJumpPad(IType& pad, ItemWalk&) {
  pad.a += 0.2f;
  if (pad.a > 14) pad.a = 0;
  if (!(HeroSy > -3) || !(pad.a > 2 && pad.a < 5) || !HeroTouchesItem(pad)) return;
  SpawnParticle(PARTICLE_RISING_PUFF, Int(HeroX), HeroFeetY(), 0, "");
  CommonLaunch();
  HeroSy = -12;
  SpawnStars(pad.x, pad.y, 20);
}

enum { TRICK_REST = 0, TRICK_SINKING = 1, TRICK_RISING = 2, TRICK_UP = 3 };

// It rises and throws, or only sinks back: which one, the hero cannot tell
// before he steps on it. The up position throws for 21 frames.
void UpdateTrickPad(IType& pad, ItemWalk&) {
  switch (pad.anim) {
    case TRICK_REST:
      pad.a += 0.35f;
      if (pad.a > 3) pad.anim = RandomInt(TRICK_SINKING, TRICK_RISING);
      break;
    case TRICK_SINKING:
      pad.a -= 0.35f;
      break;
    case TRICK_RISING:
      pad.a += 0.35f;
      if (pad.a > 9) {
        pad.a = 9;
        pad.anim = TRICK_UP;
        pad.trig = 100;
        pad.trig2 = 1;
      }
      break;
    case TRICK_UP:
      if (HeroSy > -3 && HeroTouchesItem(pad)) {
        SpawnParticle(PARTICLE_RISING_PUFF, Int(HeroX), HeroFeetY(), 0, "");
        CommonLaunch();
        HeroSy -= 12;
        SpawnStars(pad.x, pad.y, 20);
      }
      pad.trig -= 5;
      pad.trig2 += 1;
      break;
    default:
      break;
  }
  if (pad.a < 0) {
    pad.a = 0;
    pad.anim = TRICK_REST;
  }
  if (pad.trig < 0) {
    pad.a = 0;
    pad.anim = TRICK_REST;
    pad.trig = 0;
    pad.trig2 = 0;
  }
}

enum { BOUNCER_READY = 0, BOUNCER_SQUEEZING = 1, BOUNCER_RELEASING = 2 };

void UpdateBouncer(IType& bouncer, ItemWalk&) {
  switch (bouncer.anim) {
    case BOUNCER_READY: {
      if (!BoxesOverlap(HeroBoxImage, Int(HeroX), Int(HeroY), JumpBoxImage, Int(bouncer.x),
                        Int(bouncer.y + 14.0f), 8))
        break;
      bouncer.anim = BOUNCER_SQUEEZING;
      // A slow fall gives back a little more than it brought; a fast one is
      // capped so the hero cannot climb ever higher.
      const float fall = std::abs(HeroSy);
      CommonLaunch();
      HeroSy = fall < 5 ? -9 - fall : -12;
      SpawnStars(bouncer.x, bouncer.y, 20);
      SpawnParticle(PARTICLE_RISING_PUFF, Int(HeroX), HeroFeetY(), 0, "");
      break;
    }
    case BOUNCER_SQUEEZING:
      bouncer.a += 1;
      if (bouncer.a > 7) {
        bouncer.a = 7;
        bouncer.anim = BOUNCER_RELEASING;
      }
      break;
    case BOUNCER_RELEASING:
      bouncer.a -= 1;
      if (bouncer.a < 0) {
        bouncer.a = 0;
        bouncer.anim = BOUNCER_READY;
      }
      break;
    default:
      break;
  }
}

void UpdateAirSource(IType& source, ItemWalk&) {
  source.a += 0.2f;
  if (source.a >= 7) {
    source.a = 0;
    SpawnParticle(PARTICLE_BUBBLE, Int(source.x + RandomReal(-20, 20)),
                  Int(source.y + RandomReal(-30, 30)), 1, "");
  }
  if (!BoxesOverlap(RectImage, Int(HeroX), Int(HeroY), RectImage, Int(source.x), Int(source.y), 8))
    return;
  if (Oxid > 0) {
    PlaySfx("unlaser", 0);
    Oxid -= 8;
  } else {
    Oxid = -4;
  }
}

void UpdateChiSource(IType& source, ItemWalk&) {
  source.a += 0.2f;
  if (source.a > 7) source.a = 0;
  if (!HeroTouchesPicture(source)) return;
  // Topping up a nearly full chi is silent.
  if (HeroChi < 140) {
    for (int i = 0; i < 4; ++i) {
      SpawnParticle(PARTICLE_HURT, Int(source.x), Int(source.y), 0, "");
      SpawnParticle(PARTICLE_TRAIL, Int(source.x + RandomReal(-20, 20)),
                    Int(source.y + RandomReal(-20, 20)), 0, "");
    }
    PlaySfx("discover", 0);
    ShowHeroText(7);
  }
  HeroChi = 150;
}

void UpdateBumper(IType& bumper, ItemWalk& walk) {
  if (!HeroTouchesPicture(bumper)) return;
  SpawnParticle(PARTICLE_CRASH, Int((HeroX + bumper.x) * 0.5f), Int((HeroY + bumper.y) * 0.5f), 0,
                "");
  HeroNsx = -HeroSx;
  HeroSx = -HeroSx + static_cast<float>(RandomKnockback(Int(HeroX), Int(bumper.x), 0));
  HeroSy = -HeroSy + static_cast<float>(RandomKnockback(Int(HeroY), Int(bumper.y), 0));
  PlaySfx("unball", 0);
  VehiclePushX = HeroSx;
  VehiclePushY = HeroSy;
  // The hero has been thrown back: nothing further along may act on him in
  // the same frame.
  walk.stop = 1;
}

// Any particle carrying the dispenser's number holds back its next ball.
bool DispenserBallInPlay(int id) {
  for (const auto& p : ParticleList)
    if (p->vid == id) return true;
  return false;
}

void UpdateBallDispenser(IType& dispenser, ItemWalk&) {
  dispenser.a += 1;
  if (!(dispenser.a > 10) || DispenserBallInPlay(dispenser.id)) return;
  SpawnParticle(PARTICLE_BALL_APPEAR, Int(dispenser.x), Int(dispenser.y), dispenser.id, "");
  const int n = Int(RandomReal(3, 7));
  for (int i = 0; i < n; ++i)
    SpawnParticle(PARTICLE_HURT, Int(dispenser.x), Int(dispenser.y), 0, "");
}

struct SpringRule {
  int kind;
  void (*update)(IType&, ItemWalk&);
};

constexpr SpringRule kSpringRules[] = {
    {ITEM_PRIZE_BOX, UpdatePrizeBox},
    {ITEM_SPRING_BOX, UpdateSpringBox},
    {ITEM_LAUNCHER, UpdateLauncher},
    {ITEM_JUMP_PAD, UpdateJumpPad},
    {ITEM_TRICK_PAD, UpdateTrickPad},
    {ITEM_BOUNCER, UpdateBouncer},
    {ITEM_AIR, UpdateAirSource},
    {ITEM_CHI, UpdateChiSource},
    {ITEM_BUMPER, UpdateBumper},
    {ITEM_BALLS, UpdateBallDispenser},
    {ITEM_BAG, UpdateBag},
};

}  // namespace

void ReleaseContent(int code, int x, int y, int sourceKind) {
  if (code >= ITEM_KEY && code <= kKeyCodeLast) {
    SpawnItem(ITEM_KEY, x, y, sourceKind, code - ITEM_KEY, 0, 0);
  } else if (IsScriptCode(code)) {
    SpawnItem(ITEM_SCRIPT, x, y, sourceKind, code - ITEM_SCRIPT, 0, 0);
  } else if (NamesItemKind(code)) {
    SpawnItem(code, x, y, sourceKind, 0, 0, 0);
  }
  // A code that names no item (empty, damaged) releases nothing.
}

void UpdateSpringItem(IType& item, ItemWalk& walk) {
  for (const SpringRule& rule : kSpringRules) {
    if (item.tip != rule.kind) continue;
    rule.update(item, walk);
    return;
  }
}
