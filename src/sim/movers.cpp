// Mover groups: the lifts, moving platforms and sliding doors that run along
// their path points, carrying the hero, pushing bags and balls, and the
// exit ride that takes the hero out of a level.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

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

// A bag or match ball that a moving wall may push, with its touch box.
template <class T>
struct Pushable {
  std::shared_ptr<T> object;
  TouchBox box;
};
// The bags (or balls) of the area and the box around all of them.
template <class T>
struct PushSet {
  std::vector<Pushable<T>> near;
  TouchBox bounds;
};

// What the groups that run in this frame move, gathered in one walk of each
// list rather than one for every running segment (a busy area has many
// walls and particles). Rebuilt when a crush may have changed the lists.
struct MoverFrame {
  std::array<bool, kLastGroup + 1> running{};
  std::array<std::vector<std::shared_ptr<WType>>, kLastGroup + 1> walls;
  std::array<std::vector<std::shared_ptr<BType>>, kLastGroup + 1> backs;
  std::array<std::vector<std::shared_ptr<IType>>, kLastGroup + 1> items;
  std::array<std::vector<std::shared_ptr<SbType>>, kLastGroup + 1> subjects;
  std::array<std::vector<std::shared_ptr<EType>>, kLastGroup + 1> enemies;
  PushSet<IType> bags;
  PushSet<PType> balls;
};

template <class T>
void GatherMembers(const TList<T>& list, const MoverFrame& frame,
                   std::array<std::vector<std::shared_ptr<T>>, kLastGroup + 1>& out) {
  for (auto& v : out) v.clear();
  for (const auto& o : list)
    if (At(frame.running, o->on_num)) out[static_cast<size_t>(o->on_num)].push_back(o);
}

void GatherFrame(MoverFrame& frame) {
  GatherMembers(WallList, frame, frame.walls);
  GatherMembers(BackList, frame, frame.backs);
  GatherMembers(ItemList, frame, frame.items);
  GatherMembers(SubjectList, frame, frame.subjects);
  GatherMembers(EnemyList, frame, frame.enemies);
  frame.bags.near.clear();
  frame.balls.near.clear();
  for (const auto& item : ItemList)
    if (item->tip == ITEM_BAG) frame.bags.near.push_back({item, {}});
  for (const auto& p : ParticleList)
    if (p->tip == PARTICLE_MATCH_BALL) frame.balls.near.push_back({p, {}});
}

// One step of one segment of a group, and what it did to the hero.
struct MoverStep {
  int group = 0;
  double dx = 0;
  double dy = 0;
  bool carried = false;  // the hero moved with this segment already
  TouchBox hero;         // the hero's touch box while he is not carried
};

// The hero standing on the wall (its picture raised by 10 pixels touches
// him) goes with it; one beside it is knocked away as well.
void CarryHero(const WType& w, MoverStep& step) {
  if (step.carried || (HeroHide != HERO_NORMAL && HeroHide != HERO_IN_VEHICLE)) return;
  const TImagePtr& picture = WallPicture(w);
  if (!BoxesTouch(step.hero, BoxAt(picture, Int(w.x), Int(w.y - 10.0), 8))) return;
  const double beside = ImageCellHeight(picture) * 0.5 + ImageCellHeight(HeroBoxImage) * 0.5 - 20.0;
  if (AbsReal(static_cast<double>(HeroY) - w.y) < beside)
    HeroNsx = static_cast<float>(RandomKnockback(Int(HeroX), Int(w.x), 0));
  HeroX = static_cast<float>(HeroX + step.dx);
  HeroY = static_cast<float>(HeroY + step.dy);
  step.carried = true;
}

// The push of a wall on what it touches: 4 pixels on each axis, away from
// the wall's centre.
int PushAway(float from, float wall) {
  return Int(SgnReal(static_cast<double>(from) - wall) * 4.0);
}

// The box around all the boxes (a wall outside it pushes nothing).
template <class T>
TouchBox Bounds(const std::vector<Pushable<T>>& near) {
  TouchBox all;
  for (const Pushable<T>& n : near) {
    if (!n.box.present) continue;
    if (!all.present) {
      all = n.box;
      continue;
    }
    const int64_t right = std::max(all.left + all.width, n.box.left + n.box.width);
    const int64_t bottom = std::max(all.top + all.height, n.box.top + n.box.height);
    all.left = std::min(all.left, n.box.left);
    all.top = std::min(all.top, n.box.top);
    all.width = right - all.left;
    all.height = bottom - all.top;
  }
  return all;
}

// The boxes of the bags and balls where they are now (the group's own move
// may have taken them along).
template <class T>
void PlaceBoxes(PushSet<T>& set, const TImagePtr& picture) {
  for (Pushable<T>& n : set.near) n.box = BoxAt(picture, Int(n.object->x), Int(n.object->y), 8);
  set.bounds = Bounds(set.near);
}

// Pushes what touches the wall; take gives it the push (px, py) as its speed.
// Its box (of the picture it is tested with) follows it.
template <class T>
void Push(const WType& w, const TouchBox& wall, PushSet<T>& set, const TImagePtr& picture,
          void (*take)(T&, int, int)) {
  if (!BoxesTouch(set.bounds, wall)) return;
  bool pushed = false;
  for (Pushable<T>& n : set.near) {
    if (!BoxesTouch(n.box, wall)) continue;
    const int px = PushAway(n.object->x, w.x);
    const int py = PushAway(n.object->y, w.y);
    n.object->x += static_cast<float>(px);
    n.object->y += static_cast<float>(py);
    take(*n.object, px, py);
    n.box = BoxAt(picture, Int(n.object->x), Int(n.object->y), 8);
    pushed = true;
  }
  if (pushed) set.bounds = Bounds(set.near);
}

void PushBagsAndBalls(const WType& w, MoverFrame& frame) {
  if (!frame.bags.bounds.present && !frame.balls.bounds.present) return;
  const TouchBox wall = BoxAt(WallPicture(w), Int(w.x), Int(w.y), 8);
  // A bag takes the push as its speed, a ball twice the push.
  Push<IType>(w, wall, frame.bags, HeroBoxImage, [](IType& bag, int px, int py) {
    bag.sx = static_cast<float>(px);
    bag.sy = static_cast<float>(py);
  });
  Push<PType>(w, wall, frame.balls, RectImage, [](PType& ball, int px, int py) {
    ball.xx = static_cast<float>(2 * px);
    ball.yy = static_cast<float>(2 * py);
  });
}

// A carried hero pressed into a wall that does not move with him dies.
// Returns whether he was hurt.
bool CrushHero(int group) {
  const TouchBox hero = BoxAt(HeroBoxImage, Int(HeroX), Int(HeroY), 8);
  bool hurt = false;
  for (const auto& w : WallList) {
    if (w->on_num == group) continue;
    if (!BoxesTouch(hero, BoxAt(WallPicture(*w), Int(w->x), Int(w->y), 8))) continue;
    ChangeHeroHp(-70, 30);
    hurt = true;
  }
  return hurt;
}

template <class T>
void MoveMembers(const std::vector<std::shared_ptr<T>>& members, const MoverStep& step) {
  for (const auto& o : members) {
    o->x = static_cast<float>(o->x + step.dx);
    o->y = static_cast<float>(o->y + step.dy);
  }
}

// One frame of the running segment that starts at path point z; false when
// the hero was hurt, whose death or lost challenge may have changed the
// lists the frame gathered.
bool StepSegment(const ZType& z, int group, MoverFrame& frame) {
  MoveOn[static_cast<size_t>(group)] = 1;
  if (HeroHide == HERO_EXIT_RIDE) ExitRideMoving = 1;
  MoverStep step;
  step.group = group;
  step.dx = -SinDeg(z.ang) * z.dist;
  step.dy = -CosDeg(z.ang) * z.dist;
  step.hero = BoxAt(HeroBoxImage, Int(HeroX), Int(HeroY), 8);
  PlaceBoxes(frame.bags, HeroBoxImage);
  PlaceBoxes(frame.balls, RectImage);
  const size_t g = static_cast<size_t>(group);
  for (const auto& w : frame.walls[g]) {
    w->x = static_cast<float>(w->x + step.dx);
    w->y = static_cast<float>(w->y + step.dy);
    CarryHero(*w, step);
    PushBagsAndBalls(*w, frame);
  }
  const bool hurt = step.carried && CrushHero(group);
  MoveMembers(frame.backs[g], step);
  MoveMembers(frame.items[g], step);
  MoveMembers(frame.subjects[g], step);
  MoveMembers(frame.enemies[g], step);
  return !hurt;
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
  // A group runs in this frame only when one of its points is going: its
  // hand-overs start only its own later points.
  MoverFrame frame;
  bool any = false;
  for (const auto& z : ZoneList) {
    if (z->tip != ZONE_PATH || z->on == 0) continue;
    if (bool* running = AtPtr(frame.running, z->id)) *running = any = true;
  }
  if (!any) return;
  GatherFrame(frame);
  for (int g = 0; g <= kLastGroup; ++g) {
    if (!frame.running[static_cast<size_t>(g)]) continue;
    int k = 0;
    // The hand-over starts a later point of the walk, which then moves the
    // group once more in this frame.
    for (const auto& z : ZoneList) {
      if (!IsPathPointOf(*z, g)) continue;
      ++k;
      if (z->on == 0) continue;
      if (!StepSegment(*z, g, frame)) GatherFrame(frame);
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
