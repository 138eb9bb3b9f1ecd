#include "sim/sim_fixtures.h"

#include <map>
#include <utility>

#include "core/core_state.h"
#include "core/records.h"
#include "core/resets.h"
#include "platform/gfx_fixtures.h"
#include "platform/platform.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

TImagePtr BoxImage(int w, int h, bool centred) {
  static std::map<std::pair<std::pair<int, int>, bool>, TImagePtr> cache;
  auto& slot = cache[{{w, h}, centred}];
  if (!slot) {
    std::vector<Rgba> pixels(static_cast<size_t>(w) * h, Rgba{255, 255, 255, 255});
    std::string name = "box" + std::to_string(w) + "x" + std::to_string(h) + ".png";
    std::string path = WriteScratchFile(name, RgbaPng(w, h, pixels));
    SetTransparentColor(-1, -1, -1);
    SetAutoCentreHandles(centred);
    slot = LoadImageCells(path, w, h, 0, 1);
    SetAutoCentreHandles(false);
    SetTransparentColor(0, 0, 0);
  }
  return slot;
}

void SimTest::SetUp() {
  ResetStartupState();
  SoundOption = 1;
  PassCooldowns();
  Hooks().onEvent = [this](const std::string& e) { events_.push_back(e); };
  SetRandomFraction(0.75);
}

void SimTest::TearDown() {
  Hooks().onEvent = nullptr;
  SetRandomSourceForTest(nullptr);
  ResetStartupState();
}

void SimTest::SetRandomFraction(double u) {
  SetRandomSourceForTest([u] { return u; });
}

std::vector<std::string> SimTest::TakeSounds() {
  std::vector<std::string> out;
  for (const auto& e : events_)
    if (e.rfind("sfx ", 0) == 0) out.push_back(e.substr(4));
  events_.clear();
  return out;
}

std::shared_ptr<WType> SimTest::AddWall(int tip, float x, float y, int pro, int hide) {
  auto w = std::make_shared<WType>();
  w->tip = tip;
  w->x = x;
  w->y = y;
  w->pro = pro;
  w->hide = hide;
  WallList.Append(w);
  return w;
}

std::shared_ptr<RIType> SimTest::AddTemplate(int kind, int x, int y, int id, int area) {
  auto t = std::make_shared<RIType>();
  t->tip = kind;
  t->x = x;
  t->y = y;
  t->id = id;
  t->Area = area;
  ItemTemplates.Append(t);
  return t;
}

std::shared_ptr<IType> SimTest::AddItem(int kind, int x, int y, int id) {
  AddTemplate(kind, x, y, id);
  auto it = std::make_shared<IType>();
  it->tip = kind;
  it->x = static_cast<float>(x);
  it->y = static_cast<float>(y);
  it->id = id;
  it->anim = 1;
  it->idtip = kind;
  it->idx = x;
  it->idy = y;
  ItemList.Append(it);
  return it;
}

std::vector<std::shared_ptr<PType>> Particles() {
  std::vector<std::shared_ptr<PType>> out;
  for (const auto& p : ParticleList) out.push_back(p);
  return out;
}

std::vector<int> ParticleKinds() {
  std::vector<int> out;
  for (const auto& p : ParticleList) out.push_back(p->tip);
  return out;
}
