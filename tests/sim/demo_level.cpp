#include "sim/demo_level.h"

#include "core/core_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "core/resets.h"
#include "core/startup.h"
#include "platform/platform.h"
#include "sim/sim_state.h"
#include "world/world.h"
#include "world/world_state.h"

bool StartDemoLevel(int n) {
  ResetStartupState();
  RegisterBuiltinFiles();
  if (!ChangeDirectory(ZALVORA_BUILD_DIR)) return false;
  for (int step : {10, 12, 14, 15, 16}) LoadCataloguePictures(step);
  FillHeroAnimTable();
  KeyLeft = VK_LEFT;
  KeyRight = VK_RIGHT;
  KeyJump = VK_UP;
  KeyUse = VK_DOWN;
  Worlds[0][0] = "meadow";
  Worlds[0][1] = "Meadow Isle";
  LoadWorld(0);
  LoadLevel(n);
  if (WallTemplates.Count() == 0) return false;
  EnterHeroAreaIfNeeded();
  ScreenMode = "game";
  ClearKeys();
  return true;
}

// Until the level load enters the area itself.
void EnterHeroAreaIfNeeded() {
  if (WallList.Count() > 0) return;
  CurrentArea = AreaAt(Int(HeroX));
  for (const auto& a : AreaList) {
    if (a->n != CurrentArea) continue;
    LevelTop = a->y;
    LevelBottom = 1000;
    LevelLeft = a->x;
    LevelRight = a->x + a->size;
    break;
  }
  Water = WaterLevel = 1500;
  for (const auto& z : ZoneList)
    if (z->Area == CurrentArea && z->tip == 41) Water = WaterLevel = z->y;
  for (const auto& t : WallTemplates) {
    if (t->Area != CurrentArea) continue;
    auto w = std::make_shared<WType>();
    w->tip = t->tip;
    w->x = static_cast<float>(t->x);
    w->y = static_cast<float>(t->y);
    w->pro = t->pro;
    w->hide = t->hide;
    w->name = t->name;
    WallList.Append(w);
  }
  FallStartY = 4000;
}

void EndDemoLevel(const std::string& oldDir) {
  ClearKeys();
  ChangeDirectory(oldDir);
  ResetStartupState();
}
