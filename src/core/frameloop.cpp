// The frame loop: one pass per presented frame, the handler of each screen
// mode, the input-mode switch and the shut-down.
#include <cstdint>

#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/helpers.h"
#include "core/kinds.h"
#include "core/options.h"
#include "core/records.h"
#include "core/sound.h"
#include "frontend/frontend.h"
#include "frontend/frontend_state.h"
#include "platform/platform.h"
#include "render/render.h"
#include "sim/sim_state.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

// "pretitle" and "preplayers" fade in, then hand over. ScreenFade may pass
// below 0 for one frame; the switch comes on the frame after.
void FadeInto(const char* next) {
  if (ScreenFade > 0) {
    ScreenFade -= 6;
  } else {
    SetScreenMode(next);
    ScreenFade = 0;
  }
}

// Leaves a screen for `mode` when one of the keys, or the right mouse
// button, was pressed. Each is tested in turn; the first switch empties the
// queues, so one press leaves only once.
void LeaveOnPress(std::initializer_list<int> keys, const char* mode) {
  for (int vk : keys) {
    if (KeyPressCount(vk) > 0) {
      SetScreenMode(mode);
      PlaySfx("unselect", 0);
    }
  }
  if (MousePressCount(2) > 0) {
    SetScreenMode(mode);
    PlaySfx("unselect", 0);
  }
}

// The game cursor as DrawGameCursor draws it, in the tint already set.
void DrawCursorUntinted() {
  double s = 1 + CosDeg(180 + TimeMs() * 0.5) * 0.125;
  SetDrawScale(s, s);
  DrawImageCell(CursorImage, MousePosX(), MousePosY(), 0);
  SetDrawScale(1, 1);
}

void CupsFrame() {
  CupsScreen();
  LeaveOnPress({VK_ESCAPE, VK_RETURN, VK_SPACE}, MODE_PRETITLE);
}

void PageFrame() {
  if (ScreenMode == MODE_RATING)
    RatingScreen();
  else if (ScreenMode == MODE_HELP)
    HelpScreen();
  else
    CutsceneScreen();
}

// A won cup flies in over a scrolling sky; back to the game after 3.5 s.
void WindFrame() {
  double s = ScreenScale;
  SetDrawScale(s, s);
  DrawImageTiled(WindImage, (512 - TimeMs() * 0.5) * s, 384 * s, 0);
  int t = Int(1024 - (static_cast<double>(TimeMs()) - LogoClock) * 0.5);
  if (t < 500) t = 500;
  DrawImageCell(FlyImage, (950 - t) * s, 384 * s, 0);
  SetDrawScale(2 * s, 2 * s);
  DrawImageCell(At(CupImages, LastCupId), (t + 50) * s, 384 * s, 0);
  if (static_cast<int64_t>(LogoClock) + 3500 < TimeMs()) SetScreenMode(MODE_GAME);
  SetDrawScale(s, s);
}

void OptionsFrame() {
  OptionsScreen();
  if (InputMode == 1 && CustomCursorOption != 0) DrawCursorUntinted();
  if (KeyPressCount(VK_ESCAPE) > 0 || MousePressCount(2) > 0) {
    SaveOptions();
    SetScreenMode(MODE_PRETITLE);
    PlaySfx("unselect", 0);
  }
}

void MagicRoomFrame() {
  TickGameClock();
  MagicRoomScreen();
  LeaveOnPress({VK_ESCAPE, VK_RETURN, VK_SPACE}, MODE_CUPS);
}

void PrePlayersFrame() {
  PrePlayersScreen();
  FadeInto(MODE_PLAYERS);
}

void SelectFrame() {}

// Input is ignored until the fade is over; then any confirming input
// continues at the level to resume.
void GameOverFrame() {
  GameOverScreen();
  if (ScreenFade > 0)
    ScreenFade -= 6;
  else
    ScreenFade = 0;
  if (ScreenFade == 0 && UpdateInputMode(1) == 1) {
    LoadLevel(ResumeLevel);
    SetScreenMode(MODE_GAME);
  }
}

void PreTitleFrame() {
  PreTitleScreen();
  FadeInto(MODE_TITLE);
}

void PauseFrame() {
  DrawScene();
  PauseMenuScreen();
  if (KeyPressCount(VK_ESCAPE) > 0) {
    SetScreenMode(MODE_GAME);
    PlaySfx("unselect", 0);
  }
}

struct ModeHandler {
  const char* mode;
  void (*frame)();
};

// Looked up by exact name, first match.
const ModeHandler kHandlers[] = {
    {MODE_CUPS, CupsFrame},         {MODE_RATING, PageFrame},
    {MODE_HELP, PageFrame},         {MODE_CUTSCENE, PageFrame},
    {MODE_WIND, WindFrame},         {MODE_OPTIONS, OptionsFrame},
    {MODE_MROOM, MagicRoomFrame},   {MODE_PREPLAYERS, PrePlayersFrame},
    {MODE_PLAYERS, PlayersScreen},  {MODE_SELECT, SelectFrame},
    {MODE_GAMEOVER, GameOverFrame}, {MODE_PRETITLE, PreTitleFrame},
    {MODE_TITLE, TitleScreen},      {MODE_MAIN, PauseFrame},
    {MODE_GAME, RunGameFrame},
};

void RunModeHandler() {
  for (const ModeHandler& h : kHandlers) {
    if (ScreenMode == h.mode) {
      // The game frame marks its own drawing, after the update.
      if (h.frame != RunGameFrame) MarkTiming("draw");
      h.frame();
      return;
    }
  }
}

// The URL= line of an Internet shortcut file; "" when it has none.
std::string ShortcutUrl(const std::string& path) {
  TStreamPtr s = OpenFileRead(path);
  if (!s) return "";
  for (int i = 0; i < 100 && !StreamAtEnd(s); ++i) {
    std::string line = Trim(ReadTextLine(s));
    if (Upper(Left(line, 4)) == "URL=") return Trim(Mid(line, 5));
  }
  return "";
}

}  // namespace

void RunFramePass() {
  // A flag set to 1 during one pass is 2 throughout the next and 0 after.
  if (PointerResetFlag > 1) PointerResetFlag = 0;
  if (PointerResetFlag > 0) PointerResetFlag += 1;
  if (HandleAppEvents() != 0) {
    if (MusicPausedBySuspend == 1 && MusicChannel) ChannelResume(MusicChannel);
    MusicPausedBySuspend = 0;
    UpdateInputMode(0);
    RunModeHandler();
  }
  FlipFrame(-1);
  SleepMs(1);
}

int UpdateInputMode(int wantAny) {
  int mode = InputMode;
  int any = 0;
  // Outside mouse mode a pointer that leaves the 50-pixel square around the
  // remembered point selects the mouse; each test sees the point as the
  // earlier ones may just have moved it (in 64 bits: the point may be far).
  if (mode != 1) {
    int mx = MousePosX();
    int my = MousePosY();
    if (mx > int64_t{LastMouseX} + 50) {
      LastMouseX = mx;
      mode = 1;
    }
    if (mx < int64_t{LastMouseX} - 50) {
      LastMouseX = mx;
      mode = 1;
    }
    if (my > int64_t{LastMouseY} + 50) {
      LastMouseY = my;
      mode = 1;
    }
    if (my < int64_t{LastMouseY} - 50) {
      LastMouseY = my;
      mode = 1;
    }
  }
  for (int button = 1; button <= 3; ++button) {
    if (IsMouseDown(button)) {
      mode = 1;
      any = 1;
    }
  }
  // The fixed arrow codes, not the bound keys.
  if (mode != 3 &&
      (IsKeyDown(VK_UP) || IsKeyDown(VK_DOWN) || IsKeyDown(VK_LEFT) || IsKeyDown(VK_RIGHT)))
    mode = 3;
  if (IsKeyDown(VK_SPACE)) {
    mode = 3;
    any = 1;
  }
  if (IsKeyDown(VK_RETURN)) {
    mode = 3;
    any = 1;
  }
  if (IsKeyDown(VK_ESCAPE)) any = 1;
  if (CustomCursorOption == 0 && mode != InputMode) {
    if (mode == 1)
      ShowPointer();
    else
      HidePointer();
  }
  InputMode = mode;
  return wantAny == 1 ? any : 0;
}

int MouseInRect(int x1, int y1, int x2, int y2) {
  int x = MousePosX();
  int y = MousePosY();
  return (x1 < x && x < x2 && y1 < y && y < y2) ? 1 : 0;
}

void ResetIdleClock() {
  IdleClockStart = TimeMs();
  HeroIdle = 0;
}

void ShutdownGame() {
  FlipFrame(-1);
  ClearScreen();
  CloseDisplay();
  // The platform opens only an http(s) address, and nothing when headless.
  if (PathKind("Homepage.url") != 0) {
    std::string url = ShortcutUrl("Homepage.url");
    if (!url.empty()) ShellOpen(url);
  }
  CollectGarbage();
}
