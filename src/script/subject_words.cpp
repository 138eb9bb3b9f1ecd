// The words that direct scripted characters: talk, create, remove, move,
// teleport, animate, picture and every field. A word names its characters by
// name (word 2) and changes each of that name, in every area; a name that
// matches none changes nothing.
#include <memory>
#include <string>

#include "core/core_state.h"
#include "core/helpers.h"
#include "core/kinds.h"
#include "core/records.h"
#include "platform/platform.h"
#include "script/script.h"
#include "script/script_state.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

// Calls f on every character named word 2. The walk survives f removing
// the character it is given.
template <class F>
void ForNamed(const ScriptWords& w, F f) {
  for (const auto& s : SubjectList)
    if (s->name == w[1]) f(*s);
}

// field := assignment (words 3 and 4) on its own value, integers truncated.
template <int SbType::*F>
int SetIntField(const ScriptWords& w) {
  ForNamed(w, [&](SbType& s) { s.*F = AssignWordsInt(s.*F, w, 2, 1); });
  return 0;
}

template <float SbType::*F>
int SetRealField(const ScriptWords& w) {
  ForNamed(w, [&](SbType& s) { s.*F = static_cast<float>(AssignWords(s.*F, w, 2, 1)); });
  return 0;
}

// A depth word turns parallax on with that depth.
void SetPlane(SbType& s, const ScriptWords& w, int depthWord) {
  s.PlaneTrig = 1;
  s.PlaneCf = static_cast<float>(WordValue(w, depthWord));
}

// The use press goes to the first named character of the area that touches
// the hero; it speaks the line and nothing else sees the press this frame.
int CmdHitTalk(const ScriptWords& w) {
  if (HitUse == 0) return 0;
  for (const auto& s : SubjectList) {
    if (s->name != w[1] || s->Hide != 0 || s->Area != CurrentArea) continue;
    if (!BoxesOverlap(HeroBoxImage, Int(HeroX), Int(HeroY), s->image, Int(s->x), Int(s->y), 8))
      continue;
    const double above = ImageCellHeight(s->image) / 10.0;
    SpawnParticle(PARTICLE_TALK, Int(s->x), Int(s->y - above), NegInt(TextToInt(w[2])), w[3]);
    HitUse = 0;
    return 0;
  }
  return 0;
}

int CmdSubjMix(const ScriptWords& w) {
  ForNamed(w, [&](SbType& s) {
    s.SCALE_X = static_cast<float>(WordValue(w, 2));
    s.SCALE_Y = static_cast<float>(WordValue(w, 3));
    if (w[4].empty()) return;
    s.Backdraw = 1;
    SetPlane(s, w, 4);
  });
  return 0;
}

int CmdSubjPlane(const ScriptWords& w) {
  ForNamed(w, [&](SbType& s) {
    if (w[2].empty()) {
      s.PlaneTrig = 0;
      s.PlaneCf = 0;
      return;
    }
    s.Backdraw = 1;
    SetPlane(s, w, 2);
  });
  return 0;
}

int CmdSubjInit(const ScriptWords& w) {
  ForNamed(w, [&](SbType& s) {
    s.AnimSp = static_cast<float>(WordValue(w, 2));
    s.AnimTip = Int(WordValue(w, 3));
    if (!w[4].empty()) SetPlane(s, w, 4);
  });
  return 0;
}

int CmdSubjScale(const ScriptWords& w) {
  ForNamed(w, [&](SbType& s) {
    s.SCALE_X = static_cast<float>(WordValue(w, 2));
    s.SCALE_Y = static_cast<float>(WordValue(w, 3));
  });
  return 0;
}

int CmdSubjTele(const ScriptWords& w) {
  const ZType* z = FindTeleTarget(TextToInt(w[2]));
  if (!z) return 0;
  ForNamed(w, [&](SbType& s) {
    s.x = static_cast<float>(z->x);
    s.y = static_cast<float>(z->y);
  });
  return 0;
}

int CmdSubjAnim(const ScriptWords& w) {
  const int first = Int(WordValue(w, 2));
  const int last = Int(WordValue(w, 3));
  const int mode = Int(WordValue(w, 4));
  ForNamed(w, [&](SbType& s) {
    s.BeginFr = first;
    s.MaxFr = last;
    s.AnimTip = mode;
    s.fr = static_cast<float>(first);
    s.AnimSp = 0.16f;
  });
  return 0;
}

// A kind the level has no picture for hides the character for good.
int CmdSubjDraw(const ScriptWords& w) {
  const int kind = Int(WordValue(w, 2));
  const int mode = Int(WordValue(w, 3));
  const float speed = static_cast<float>(WordValue(w, 4));
  const TImagePtr& picture = SubjectPicture(kind);
  ForNamed(w, [&](SbType& s) {
    s.fr = 0;
    s.BeginFr = 0;
    s.AnimTip = mode;
    s.AnimSp = speed;
    if (picture) {
      s.MaxFr = At(SubjectFrames, kind);
      s.image = picture;
      return;
    }
    s.Area = kNoSubjectArea;
    PrintLine("LEVEL: " + IntToText(Level) + " !  ERRRRRRRORRRRR!!!!!!! SUBJECTO Not FOUND");
  });
  return 0;
}

int CmdSubjDel(const ScriptWords& w) {
  ForNamed(w, [](SbType& s) { SubjectList.Remove(&s); });
  return 0;
}

int CmdSubjNew(const ScriptWords& w) {
  // The place is looked up even when none is made: scripts read it after.
  GetXY(w[3], w[4]);
  // The characters stay for the level: a runaway script stops here, and the
  // next level load (or "subj-del") makes room again.
  if (SubjectList.Count() >= kScriptSubjectLimit) return 0;
  const int kind = Int(WordValue(w, 2));
  if (TargetFound == 1) SpawnSubject(kind, TargetX, TargetY, w[1]);
  return 0;
}

int CmdAllSubjOnNum(const ScriptWords& w) {
  const int from = Int(WordValue(w, 1));
  const int to = Int(WordValue(w, 2));
  for (const auto& s : SubjectList)
    if (s->on_num == from) s->on_num = to;
  return 0;
}

void MoveBy(SbType& s, int dx, int dy) {
  s.x += static_cast<float>(dx);
  s.y += static_cast<float>(dy);
}

int CmdSubjAllMove(const ScriptWords& w) {
  const int dx = Int(WordValue(w, 1));
  const int dy = Int(WordValue(w, 2));
  for (const auto& s : SubjectList) MoveBy(*s, dx, dy);
  return 0;
}

int CmdSubjMove(const ScriptWords& w) {
  const int dx = Int(WordValue(w, 2));
  const int dy = Int(WordValue(w, 3));
  ForNamed(w, [&](SbType& s) { MoveBy(s, dx, dy); });
  return 0;
}

const ScriptCommand kSubjectCommands[] = {
    {"hit-talk", CmdHitTalk},
    {"subj-mix", CmdSubjMix},
    {"subj-plane", CmdSubjPlane},
    {"subj-init", CmdSubjInit},
    {"subj-scale", CmdSubjScale},
    {"subj-tele", CmdSubjTele},
    {"subj-anim", CmdSubjAnim},
    {"subj-draw", CmdSubjDraw},
    {"subj-del", CmdSubjDel},
    {"subj-new", CmdSubjNew},
    {"all-subj-on-num", CmdAllSubjOnNum},
    {"subj-all-move", CmdSubjAllMove},
    {"subj-move", CmdSubjMove},
    // Field setters.
    {"subj-ignore", SetIntField<&SbType::AREAIGNORE>},
    {"subj-follow", SetIntField<&SbType::Follow>},
    {"subj-hide", SetIntField<&SbType::Hide>},
    {"subj-ai", SetIntField<&SbType::AI>},
    {"subj-hp", SetIntField<&SbType::HP>},
    {"subj-shot", SetIntField<&SbType::Shot>},
    {"subj-tohero", SetIntField<&SbType::ToHero>},
    {"subj-coll", SetIntField<&SbType::Coll>},
    {"subj-animtip", SetIntField<&SbType::AnimTip>},
    {"subj-dir", SetIntField<&SbType::Dir>},
    {"subj-on-num", SetIntField<&SbType::on_num>},
    {"subj-backdraw", SetIntField<&SbType::Backdraw>},
    {"subj-frame", SetRealField<&SbType::fr>},
    {"subj-animsp", SetRealField<&SbType::AnimSp>},
    {"subj-mass", SetRealField<&SbType::Mass>},
    {"subj-maxs", SetRealField<&SbType::Maxs>},
    {"subj-x", SetRealField<&SbType::x>},
    {"subj-y", SetRealField<&SbType::y>},
    {"subj-ang", SetRealField<&SbType::ANGLE>},
};

}  // namespace

std::span<const ScriptCommand> SubjectCommands() { return kSubjectCommands; }
