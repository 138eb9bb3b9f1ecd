// Scripted characters: creation, and the frame of each active character of
// the current area (animation, movement with walls, shoving, damping and the
// area's rectangle). Contact with the hero and the behaviours are in
// subject_contact.cpp.
#include <cmath>
#include <memory>

#include "core/core_state.h"
#include "core/helpers.h"
#include "core/kinds.h"
#include "core/records.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "sim/subjects.h"
#include "world/world_state.h"

static constexpr float kMaxSubjectSpeed = 5;
static constexpr float kDamping = 0.95f;
// The speed a character leaves its area's edge with.
static constexpr float kEdgeSpeed = 2;

const TImagePtr& SubjectPicture(int kind) {
  static const TImagePtr none;
  return kind >= 1 && kind <= SubjectKindCount ? At(SubjectImages, kind) : none;
}

void SpawnSubject(int kind, int x, int y, const std::string& name) {
  auto s = std::make_shared<SbType>();
  s->x = static_cast<float>(x);
  s->y = static_cast<float>(y);
  s->idx = x;
  s->idy = y;
  s->Area = AreaAt(x);
  s->name = name;
  s->AREAIGNORE = 1;
  s->Maxs = 2;
  s->SCALE_X = 1;
  s->SCALE_Y = 1;
  if (kind >= 1 && kind <= SubjectKindCount) s->MaxFr = At(SubjectFrames, kind);
  s->image = SubjectPicture(kind);
  if (!s->image) {
    s->Area = kNoSubjectArea;
    PrintLine("ERRRRRRRORRRRR!!!!!!! SUBJECTO NOT FOUND");
  }
  SubjectList.Append(s);
}

static void Animate(SbType& s) {
  if (s.MaxFr <= 0) return;
  switch (s.AnimTip) {
    case SUBJ_ANIM_ONCE:
      if (Int(s.fr) < s.MaxFr) {
        s.fr += s.AnimSp;
        if (Int(s.fr) > s.MaxFr) s.fr = static_cast<float>(s.MaxFr);
      }
      break;
    case SUBJ_ANIM_LOOP:
      s.fr += s.AnimSp;
      if (Int(s.fr) < s.BeginFr) s.fr = static_cast<float>(s.MaxFr);
      if (Int(s.fr) > s.MaxFr) s.fr = static_cast<float>(s.BeginFr);
      break;
    case SUBJ_ANIM_BACK_AND_FORTH:
      s.fr += s.AnimSp;
      if (s.fr < static_cast<float>(s.BeginFr)) {
        s.fr = static_cast<float>(s.BeginFr);
        s.AnimSp = -s.AnimSp;
      }
      if (Int(s.fr) > s.MaxFr) {
        s.fr = static_cast<float>(s.MaxFr);
        s.AnimSp = -s.AnimSp;
      }
      break;
    default:
      break;
  }
}

// Boxes are their pictures less a margin, centred on the positions: two
// farther apart than half their widths together (and the truncation) never
// touch, so a crowd is mostly sorted out before the box test.
static bool Touches(const SbType& s, const TImagePtr& image, float x, float y) {
  const double reach = (ImageCellWidth(s.image) + ImageCellWidth(image)) * 0.5 + 2;
  if (std::fabs(static_cast<double>(s.x) - x) > reach) return false;
  return BoxesOverlap(s.image, Int(s.x), Int(s.y), image, Int(x), Int(y), 8) != 0;
}

// Match balls and the other active characters of the area that touch this
// one are knocked away from it (and it from them).
static void Shove(SbType& s) {
  for (const auto& p : ParticleList) {
    if (p->tip != PARTICLE_MATCH_BALL || !Touches(s, RectImage, p->x, p->y)) continue;
    p->xx = static_cast<float>(Knock(p->x, s.x));
    p->yy = static_cast<float>(Knock(p->y, s.y));
  }
  // Every character against every other, each frame: walked without taking
  // a reference to each (the shove adds and removes none).
  SubjectList.Visit([&](SbType& o) {
    if (&o == &s || o.Hide != 0 || o.Area != s.Area) return;
    if (!Touches(s, o.image, o.x, o.y)) return;
    s.sy = static_cast<float>(Knock(s.y, o.y));
    s.sx = static_cast<float>(Knock(s.x, o.x));
    o.sy = static_cast<float>(Knock(o.y, s.y));
    o.sx = static_cast<float>(Knock(o.x, s.x));
  });
}

static bool HitsWall(const SbType& s) {
  return CollideWalls(s.image, Int(s.x), Int(s.y), Int(s.sy), 8, 0) != 0;
}

static void Move(SbType& s, SubjectTurn& turn) {
  if (s.Coll < SUBJ_COLL_WALLS) {
    s.x += s.sx;
    s.y += s.sy;
    return;
  }
  if (s.Coll >= SUBJ_COLL_STILL_SHOVE) Shove(s);
  if (s.Coll == SUBJ_COLL_STILL_SHOVE) return;
  s.y = s.y + s.sy + s.Mass;
  if (HitsWall(s)) {
    s.y = static_cast<float>(turn.oldY);
    s.sy = static_cast<float>(Knock(s.y, LastWallY));
    turn.landed = true;
    if (s.AI == SUBJ_AI_PATROL_Y) s.Dir = SignOf(s.sy);
  }
  s.x += s.sx;
  if (HitsWall(s)) {
    s.x = static_cast<float>(turn.oldX);
    s.sx = static_cast<float>(Knock(s.x, LastWallX));
    if (s.AI != SUBJ_AI_PATROL_Y) s.Dir = SignOf(s.sx);
  }
}

static void Damp(SbType& s) {
  if (s.AI != SUBJ_AI_CHASE || s.Follow != SUBJ_FOLLOW_NONE) {
    s.sx *= kDamping;
    s.sy *= kDamping;
  }
  if (std::fabs(s.sx) > kMaxSubjectSpeed) s.sx = std::copysign(kMaxSubjectSpeed, s.sx);
  if (std::fabs(s.sy) > kMaxSubjectSpeed) s.sy = std::copysign(kMaxSubjectSpeed, s.sy);
}

// A vertical patroller turns at the top and bottom, every other one at the
// sides.
static void KeepInArea(SbType& s) {
  if (s.AREAIGNORE != 0) return;
  const bool vertical = s.AI == SUBJ_AI_PATROL_Y;
  if (s.y < static_cast<float>(LevelTop)) {
    s.y = static_cast<float>(LevelTop);
    s.sy = kEdgeSpeed;
    if (vertical) s.Dir = 1;
  }
  if (s.y > static_cast<float>(LevelBottom)) {
    s.y = static_cast<float>(LevelBottom);
    s.sy = -kEdgeSpeed;
    if (vertical) s.Dir = -1;
  }
  if (s.x < static_cast<float>(LevelLeft)) {
    s.x = static_cast<float>(LevelLeft);
    s.sx = kEdgeSpeed;
    if (!vertical) s.Dir = 1;
  }
  if (s.x > static_cast<float>(LevelRight)) {
    s.x = static_cast<float>(LevelRight);
    s.sx = -kEdgeSpeed;
    if (!vertical) s.Dir = -1;
  }
}

void UpdateSubjects() {
  for (const auto& sp : SubjectList) {
    SbType& s = *sp;
    if (s.Hide != 0 || s.Area != CurrentArea) continue;
    SubjectTurn turn;
    turn.oldX = Int(s.x);
    turn.oldY = Int(s.y);
    Animate(s);
    Move(s, turn);
    Damp(s);
    KeepInArea(s);
    MeetHero(s, turn);
    if (s.Dir == 0) s.Dir = SignOf(RandomReal(-100, 100));
    ActSubjectAi(s, turn);
  }
}
