#include "support/fresh_process.h"

#include <string>
#include <tuple>

#include "core/resets.h"
#include "core/runner.h"
#include "platform/platform.h"
#include "render/render.h"
#include "sim/sim.h"
#include "support/gfx_fixtures.h"
#include "world/world.h"

namespace {

// The globals that live outside the state tables, so that ResetStartupState
// leaves them as they are: the runner's start-up settings and the scene's
// per-picture pulse.
auto OutsideTheTables() {
  return std::tie(SceneEyeAlpha, UserFolderOverride, RandomSeedFixed, RandomSeedValue);
}
template <class... T>
std::tuple<T...> ValuesOf(const std::tuple<T&...>& refs) {
  return refs;
}

struct StartValues {
  bool recorded = false;
  decltype(ValuesOf(OutsideTheTables())) outside;
  std::string folder, title;
  bool headless = false;
};
StartValues g_start;

void ResetPlatform() {
  // Also stops the mixer's thread, which a fork of a later test would
  // otherwise inherit the locks of (without the thread).
  PlatformShutdown();
  CloseDisplay();
  ResetGfxState();
  ClearKeys();
  ClearMouse();
  SetMousePos(0, 0);
  ShowPointer();
  InjectSuspend(false);
  CloseRequested();  // consumed
  Hooks() = PlatformHooks{};
  SetRandomSourceForTest(nullptr);
  SetWriteStageHookForTest(nullptr);
  SetAudioDisabledForTest(false);
  SetDisplayDisabledForTest(false);
  SetHeadless(g_start.headless);
  // Turning the virtual clock off and on again restarts it at 0.
  SetVirtualClock(false);
  SetVirtualClock(g_start.headless);
  ChangeDirectory(g_start.folder);
  ForgetResolvedPaths();
  SetWindowTitle(g_start.title);
}

}  // namespace

void RecordFreshProcess() {
  g_start.outside = OutsideTheTables();
  g_start.folder = CurrentDirectory();
  g_start.title = WindowTitle();
  g_start.headless = IsHeadless();
  g_start.recorded = true;
}

void ResetToFreshProcess() {
  if (!g_start.recorded) RecordFreshProcess();
  ResetStartupState();
  OutsideTheTables() = g_start.outside;
  ResetPlatform();
}
