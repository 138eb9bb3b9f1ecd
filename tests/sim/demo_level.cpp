/*
 * Puts a level of the built installation into play and clears it away again. The start changes the
 * working folder, so a caller must note the old one first and hand it to the end.
 */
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
  // A level without a single wall template is taken as missing.
  if (WallTemplates.Count() == 0) return false;
  ScreenMode = "game";
  ClearKeys();
  return true;
}

void EndDemoLevel(const std::string& oldDir) {
  ClearKeys();
  ChangeDirectory(oldDir);
  ResetStartupState();
}
