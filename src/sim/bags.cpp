// The bag: an object with its own physics that slides, stacks, floats, knocks
// enemies and match balls about, and that the hero picks up and throws. The
// carried bag is only its number (GetBag); the profile keeps it.
#include <cmath>

#include "core/core_state.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "script/script_state.h"
#include "sim/enemies.h"
#include "sim/sim.h"
#include "sim/sim_state.h"

namespace {

// GetBag's value for empty hands.
constexpr int kNoBag = -1;
// Below this a bag has fallen out of the level.
constexpr int kBagLostY = 1050;

int BoxesOfBagsTouch(const IType& a, const IType& b) {
  return BoxesOverlap(RectImage, Int(a.x), Int(a.y), RectImage, Int(b.x), Int(b.y), 8);
}

int BagHitsWall(const IType& bag) {
  return CollideWalls(RectImage, Int(bag.x), Int(bag.y), Int(bag.sy), 8, 0);
}

// The bag comes to rest on what is below it.
void LandBag(IType& bag, int oldY) {
  if (bag.sy > 2) PlaySfx("ball 2", 0);
  bag.y = static_cast<float>(oldY);
  bag.sy = 0;
  bag.sx = std::abs(bag.sx) > 1 ? bag.sx * 0.5f : 0;
}

void MoveBagAcross(IType& bag, int oldX) {
  bag.x = static_cast<float>(Int(bag.x + bag.sx));
  if (BagHitsWall(bag) != 0) {
    bag.x = static_cast<float>(oldX);
    bag.sx = -bag.sx;
  }
  // A bag it runs into is pushed on at half the speed, and it bounces back.
  ItemList.Visit([&](IType& other) {
    if (other.tip != ITEM_BAG || &other == &bag || !BoxesOfBagsTouch(bag, other)) return;
    other.sx = bag.sx * 0.5f;
    bag.x = static_cast<float>(oldX);
    bag.sx = -bag.sx;
    if (std::abs(bag.sx) > 1) PlaySfx("list", 0);
  });
}

void MoveBagDown(IType& bag, int oldY) {
  bag.y += bag.sy;
  if (BagHitsWall(bag) != 0) LandBag(bag, oldY);
  // Bags stack: one falling onto another rests on it.
  ItemList.Visit([&](IType& other) {
    if (other.tip != ITEM_BAG || &other == &bag) return;
    if (!(bag.sy >= 0) || !(bag.y < other.y) || !BoxesOfBagsTouch(bag, other)) return;
    LandBag(bag, oldY);
  });
}

void ApplyBagWater(IType& bag) {
  if (bag.y > static_cast<float>(Water)) {
    if (bag.sy > 0.2f) bag.sy = 0.2f;
    if (bag.sy > -0.2f) bag.sy -= 0.05f;
  } else {
    bag.sy += 0.2f;
    if (bag.sy > 5) bag.sy = 5;
  }
}

void SpawnImpactBetween(float ax, float ay, float bx, float by) {
  SpawnParticle(PARTICLE_SINKING_PUFF2, Int((ax + bx) * 0.5f), Int((ay + by) * 0.5f), 0, "");
}

bool StompableBy(const EType& e) {
  const int touch = TouchClassOf(e);
  return (touch == TOUCH_STOMP || touch == TOUCH_STOMP_HARD) && e.hide == 0 && e.dont <= 0;
}

void HitEnemies(IType& bag) {
  for (const auto& e : EnemyList) {
    if (!StompableBy(*e)) continue;
    if (!BoxesOverlap(EnemyPicture(e->tip), Int(e->x), Int(e->y), RectImage, Int(bag.x), Int(bag.y),
                      8))
      continue;
    PlaySfx("list", 0);
    LoseEnemyHp(*e, KungFu);
    NoteBossHit(e->tip, e->hp);
    e->sx = static_cast<float>(Knock(e->x, bag.x));
    e->dont = 135;
    e->sy = static_cast<float>(Knock(e->y, bag.y));
    bag.sx = static_cast<float>(Knock(bag.x, e->x));
    bag.sy = static_cast<float>(Knock(bag.y, e->y));
    SpawnImpactBetween(bag.x, bag.y, e->x, e->y);
  }
}

void HitMatchBalls(IType& bag) {
  for (const auto& p : ParticleList) {
    if (p->tip != PARTICLE_MATCH_BALL) continue;
    if (!BoxesOverlap(RectImage, Int(p->x), Int(p->y), RectImage, Int(bag.x), Int(bag.y), 8))
      continue;
    PlaySfx("unball", 0);
    bag.sx = static_cast<float>(Knock(bag.x, p->x));
    bag.sy = static_cast<float>(Knock(bag.y, p->y));
    p->xx = static_cast<float>(Knock(p->x, bag.x) * std::abs(bag.sx * 0.5f));
    p->yy = static_cast<float>(Knock(p->y, bag.y) * std::abs(bag.sy * 0.5f));
    SpawnImpactBetween(bag.x, bag.y, p->x, p->y);
  }
}

// Returns false when the bag fell out of the level and is gone.
bool KeepBagInArea(IType& bag) {
  bag.x = static_cast<float>(Int(bag.x));
  bag.y = static_cast<float>(Int(bag.y));
  if (bag.y < static_cast<float>(LevelTop)) bag.y = static_cast<float>(LevelTop);
  if (bag.y > static_cast<float>(kBagLostY)) {
    PlaySfx("fall", 0);
    return false;
  }
  if (bag.x < static_cast<float>(LevelLeft)) {
    bag.x = static_cast<float>(LevelLeft);
    bag.sx = std::abs(bag.sx);
  } else if (bag.x > static_cast<float>(LevelRight)) {
    bag.x = static_cast<float>(LevelRight);
    bag.sx = -std::abs(bag.sx);
  }
  return true;
}

}  // namespace

void UpdateBag(IType& bag, ItemWalk&) {
  const int oldX = Int(bag.x), oldY = Int(bag.y);
  MoveBagAcross(bag, oldX);
  bag.sx *= 0.99f;
  MoveBagDown(bag, oldY);
  ApplyBagWater(bag);
  // Only a bag in flight hurts; one that lies or slides slowly does not.
  if (std::abs(bag.sx) + std::abs(bag.sy) > 3) {
    HitEnemies(bag);
    HitMatchBalls(bag);
  }
  if (!KeepBagInArea(bag)) ItemList.Remove(&bag);
}

void PickUpBag() {
  if (GetBag != kNoBag || HitUse != 1) return;
  for (const auto& bag : ItemList) {
    // A bag numbered as empty hands would vanish in them; it stays put.
    if (bag->tip != ITEM_BAG || bag->id == kNoBag) continue;
    if (!BoxesOverlap(RectImage, Int(bag->x), Int(bag->y), RectImage, Int(HeroX), Int(HeroY), 8))
      continue;
    HitUse = 0;
    GetBag = bag->id;
    // The template stays: a placed bag lies there again on the next entry.
    ItemList.Remove(bag);
    PlaySfx("select", 0);
    return;
  }
}

void ThrowBag() {
  if (GetBag == kNoBag || HitUse != 1 || HeroZahvat == 1 || HeroHide != HERO_NORMAL) return;
  if (HeroJump == 0) HeroSy = -3;
  HeroJump = 1;
  JumpForm = 1;
  SpawnItem(ITEM_BAG, Int(HeroX), Int(HeroY), 0, GetBag, HeroDir * 8, -3);
  GetBag = kNoBag;
  PlaySfx("unlaser", 0);
}
