// Mover groups: the lifts, moving platforms and sliding doors that run along
// their path points, carrying the hero, pushing bags and balls, and the
// exit ride that takes the hero out of a level.
#include <cstdint>

#include "core/core_state.h"
#include "core/helpers.h"
#include "core/kinds.h"
#include "core/records.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

constexpr int kLastGroup = 10;

bool IsPathPointOf(const ZType& z, int group) { return z.tip == ZONE_PATH && z.id == group; }

const TImagePtr& WallPicture(const WType& w) { return At(ImageLib, 1, w.tip); }

// One step of one segment of a group, and what it did to the hero.
struct MoverStep {
  int group = 0;
  double dx = 0;
  double dy = 0;
  bool carried = false;  // the hero moved with this segment already
};

// The hero standing on the wall (its picture raised by 10 pixels touches
// him) goes with it; one beside it is knocked away as well.
void CarryHero(const WType& w, MoverStep& step) {
  if (step.carried || (HeroHide != HERO_NORMAL && HeroHide != HERO_IN_VEHICLE)) return;
  const TImagePtr& picture = WallPicture(w);
  if (!BoxesOverlap(HeroBoxImage, Int(HeroX), Int(HeroY), picture, Int(w.x), Int(w.y - 10.0), 8))
    return;
  const double beside =
      ImageCellHeight(picture) * 0.5 + ImageCellHeight(HeroBoxImage) * 0.5 - 20.0;
  if (AbsReal(static_cast<double>(HeroY) - w.y) < beside)
    HeroNsx = static_cast<float>(RandomKnockback(Int(HeroX), Int(w.x), 0));
  HeroX = static_cast<float>(HeroX + step.dx);
  HeroY = static_cast<float>(HeroY + step.dy);
  step.carried = true;
}

// The push of a wall on what it touches: 4 pixels on each axis, away from
// the wall's centre.
int PushAway(float from, float wall) { return Int(SgnReal(static_cast<double>(from) - wall) * 4.0); }

void PushBagsAndBalls(const WType& w) {
  const TImagePtr& picture = WallPicture(w);
  const int wx = Int(w.x);
  const int wy = Int(w.y);
  for (const auto& item : ItemList) {
    if (item->tip != ITEM_BAG ||
        !BoxesOverlap(HeroBoxImage, Int(item->x), Int(item->y), picture, wx, wy, 8))
      continue;
    const int px = PushAway(item->x, w.x);
    const int py = PushAway(item->y, w.y);
    item->x += static_cast<float>(px);
    item->y += static_cast<float>(py);
    item->sx = static_cast<float>(px);
    item->sy = static_cast<float>(py);
  }
  for (const auto& p : ParticleList) {
    if (p->tip != PARTICLE_MATCH_BALL ||
        !BoxesOverlap(RectImage, Int(p->x), Int(p->y), picture, wx, wy, 8))
      continue;
    const int px = PushAway(p->x, w.x);
    const int py = PushAway(p->y, w.y);
    p->x += static_cast<float>(px);
    p->y += static_cast<float>(py);
    p->xx = static_cast<float>(2 * px);
    p->yy = static_cast<float>(2 * py);
  }
}

// A carried hero pressed into a wall that does not move with him dies.
void CrushHero(int group) {
  for (const auto& w : WallList) {
    if (w->on_num == group) continue;
    if (BoxesOverlap(HeroBoxImage, Int(HeroX), Int(HeroY), WallPicture(*w), Int(w->x), Int(w->y),
                     8))
      ChangeHeroHp(-70, 30);
  }
}

template <class T>
void MoveMembers(TList<T>& list, const MoverStep& step) {
  for (const auto& o : list) {
    if (o->on_num != step.group) continue;
    o->x = static_cast<float>(o->x + step.dx);
    o->y = static_cast<float>(o->y + step.dy);
  }
}

// One frame of the running segment that starts at path point z.
void StepSegment(const ZType& z, int group) {
  MoveOn[static_cast<size_t>(group)] = 1;
  if (HeroHide == HERO_EXIT_RIDE) ExitRideMoving = 1;
  MoverStep step;
  step.group = group;
  step.dx = -SinDeg(z.ang) * z.dist;
  step.dy = -CosDeg(z.ang) * z.dist;
  for (const auto& w : WallList) {
    if (w->on_num != group) continue;
    w->x = static_cast<float>(w->x + step.dx);
    w->y = static_cast<float>(w->y + step.dy);
    CarryHero(*w, step);
    PushBagsAndBalls(*w);
  }
  if (step.carried) CrushHero(group);
  MoveMembers(BackList, step);
  MoveMembers(ItemList, step);
  MoveMembers(SubjectList, step);
  MoveMembers(EnemyList, step);
}

}  // namespace

void StartMoverSegment(int group, int n) {
  // A travel time of 0 or less (a script can set one) leaves the group at
  // rest rather than run segments of no time.
  const int frames = At(SpeedOn, group);
  int k = 0;
  for (const auto& z : ZoneList) {
    if (!IsPathPointOf(*z, group)) continue;
    z->on = (k == n && frames > 0) ? frames : 0;
    ++k;
  }
}

void UpdateMovers() {
  ExitRideMoving = 0;
  MoveOn.fill(0);
  for (int g = 0; g <= kLastGroup; ++g) {
    int k = 0;
    // The hand-over starts a later point of the walk, which then moves the
    // group once more in this frame.
    for (const auto& z : ZoneList) {
      if (!IsPathPointOf(*z, g)) continue;
      ++k;
      if (z->on == 0) continue;
      StepSegment(*z, g);
      z->on -= 1;
      if (z->on <= 0) StartMoverSegment(g, k);
    }
  }
}

void StartExitRide() {
  for (const auto& z : ZoneList) {
    if (z->tip != ZONE_EXIT_RIDE || z->Area != CurrentArea) continue;
    ExitRideMoving = 1;
    HeroHide = HERO_EXIT_RIDE;
    HeroHideSaved = HERO_EXIT_RIDE;
    StartMoverSegment(z->id, 0);
  }
}
