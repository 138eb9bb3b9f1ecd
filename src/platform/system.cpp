// Platform set-up and shut-down, headless mode, the clock and frame pacing,
// the hooks of the headless runner and the message boxes.
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/internal.h"
#include "platform/platform.h"

using SteadyClock = std::chrono::steady_clock;

static bool g_headless = false;
static bool g_initDone = false;

// The real clock counts from the program's start.
static const SteadyClock::time_point g_startTime = SteadyClock::now();

// The virtual clock advances only by frames and by AdvanceVirtualClock. A
// frame is 1000/60 ms = 50/3 ms; the thirds left over are carried so the
// steps run 16, 17, 17, 16, 17, 17... and never drift.
static bool g_virtualClock = false;
static int64_t g_virtualMs = 0;
static int g_virtualThirds = 0;

static int64_t g_frameCount = 0;

// Real-time pacing: the moment the next 1/60 s slot begins.
static bool g_paceStarted = false;
static SteadyClock::time_point g_nextSlot;
static const SteadyClock::duration kFramePeriod =
    std::chrono::duration_cast<SteadyClock::duration>(std::chrono::nanoseconds(16666667));

// ---------------------------------------------------------------------------
// Set-up
// ---------------------------------------------------------------------------
void SetHeadless(bool on) {
  g_headless = on;
  if (on) {
    // Forced over whatever the environment says: a test run or the runner
    // must never open a real window or sound card.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    SetVirtualClock(true);
  }
}

bool IsHeadless() { return g_headless; }

void PlatformEnsureSdl() {
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
    // SDL would turn SIGINT and SIGTERM into a window close, which asks the
    // player first. A stopped headless run ends at once; the game catches
    // them itself (CatchQuitSignals).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_EVENTS) != 0)
      fprintf(stderr, "SDL events could not start: %s\n", SDL_GetError());
  }
}

void PlatformInit() {
  if (g_initDone) return;
  g_initDone = true;
  PlatformEnsureSdl();
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    fprintf(stderr, "SDL video could not start: %s\n", SDL_GetError());
  if (!PointerVisible()) HidePointer();  // hidden before SDL was up
  if (!g_headless) CatchQuitSignals();
  // No sound is no reason to stop: the audio side falls back to silence.
  PlatformAudioOpen();
}

void PlatformShutdown() {
  if (!g_initDone) return;
  g_initDone = false;
  CloseDisplay();
  PlatformAudioClose();
  SDL_Quit();
  g_paceStarted = false;
}

// ---------------------------------------------------------------------------
// Quit signals
// ---------------------------------------------------------------------------
static volatile sig_atomic_t g_quitSignal = 0;

// Only a flag: nothing else is safe inside a handler. Each handler is gone
// after its first signal, so a second one ends the program at once should
// the quit itself hang (its writes are atomic).
static void OnQuitSignal(int signal) { g_quitSignal = signal; }

void CatchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool QuitSignalled() { return g_quitSignal != 0; }

// ---------------------------------------------------------------------------
// Clock
// ---------------------------------------------------------------------------
static int64_t RealElapsedMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - g_startTime)
      .count();
}

int32_t TimeMs() {
  int64_t ms = (g_virtualClock ? g_virtualMs : RealElapsedMs()) + 1000000;
  return static_cast<int32_t>(static_cast<uint32_t>(ms));  // wraps like a 32-bit counter
}

void SleepMs(int ms) {
  // Under the virtual clock nothing waits: time only moves with the frames.
  if (g_headless || g_virtualClock || ms <= 0) return;
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SetVirtualClock(bool on) {
  if (on == g_virtualClock) return;
  g_virtualClock = on;
  if (on) {
    g_virtualMs = 0;
    g_virtualThirds = 0;
  }
}

void AdvanceVirtualClock(int ms) {
  if (ms > 0) g_virtualMs += ms;
}

int64_t FrameCount() { return g_frameCount; }

// Sleeps until the next 1/60 s slot. Slots follow each other exactly, so
// small delays do not add up; after a long stall (more than a frame late)
// the schedule starts again from now instead of rushing frames through.
static void PaceFrame() {
  SteadyClock::time_point now = SteadyClock::now();
  if (!g_paceStarted) {
    g_paceStarted = true;
    g_nextSlot = now + kFramePeriod;
  } else {
    g_nextSlot += kFramePeriod;
    if (now - g_nextSlot > kFramePeriod) g_nextSlot = now;
  }
  if (g_nextSlot > now) std::this_thread::sleep_until(g_nextSlot);
}

void PlatformEndFrame(int sync) {
  ++g_frameCount;
  if (g_virtualClock) {
    g_virtualThirds += 50;
    g_virtualMs += g_virtualThirds / 3;
    g_virtualThirds %= 3;
  } else if (sync != 0) {
    // sync 1 stands for waiting on the refresh: paced by the clock alike.
    PaceFrame();
  }
  PollEvents();
  if (Hooks().onFrame) Hooks().onFrame(g_frameCount);
}

// ---------------------------------------------------------------------------
// Hooks and events
// ---------------------------------------------------------------------------
PlatformHooks& Hooks() {
  static PlatformHooks hooks;
  return hooks;
}

void ReportEvent(const std::string& event) {
  if (Hooks().onEvent) Hooks().onEvent(event);
}

void MarkTiming(const char* mark) {
  if (Hooks().onTiming) Hooks().onTiming(mark);
}

// ---------------------------------------------------------------------------
// Message boxes
// ---------------------------------------------------------------------------
// The game's strings are Latin-1; SDL wants UTF-8.
static std::string Latin1ToUtf8(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (unsigned char c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Shows a system message box; returns the button id, or -1 when none showed.
static int ShowSystemBox(const std::string& text, int flag, bool withCancel) {
  PlatformEnsureSdl();
  std::string caption = Latin1ToUtf8(WindowTitle());
  std::string body = Latin1ToUtf8(text);
  SDL_MessageBoxButtonData buttons[2] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "OK"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Cancel"},
  };
  SDL_MessageBoxData data{};
  data.flags = flag == 1 ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION;
  data.window = PlatformWindow();  // a parent window keeps the box on top of it
  data.title = caption.c_str();
  data.message = body.c_str();
  data.numbuttons = withCancel ? 2 : 1;
  data.buttons = buttons;
  int pressed = -1;
  if (SDL_ShowMessageBox(&data, &pressed) != 0) return -1;
  return pressed;
}

// Answers a box through the hook, or on standard error when headless or when
// the system cannot show one; -1 means the system box should be shown.
static int AnswerWithoutSystem(const std::string& text, int flag) {
  if (Hooks().onMessageBox) return Hooks().onMessageBox(text, flag) == 1 ? 1 : 0;
  if (g_headless) {
    fprintf(stderr, "%s\n", text.c_str());
    return 1;
  }
  return -1;
}

void NoticeBox(const std::string& text, int flag) {
  ReportEvent("notice " + text);
  if (AnswerWithoutSystem(text, flag) >= 0) return;
  if (ShowSystemBox(text, flag, false) < 0) fprintf(stderr, "%s\n", text.c_str());
}

int AskConfirm(const std::string& text, int flag) {
  ReportEvent("notice " + text);
  int answer = AnswerWithoutSystem(text, flag);
  if (answer >= 0) return answer;
  int pressed = ShowSystemBox(text, flag, true);
  if (pressed < 0) {
    // No box could be shown: answer as the headless runner does.
    fprintf(stderr, "%s\n", text.c_str());
    return 1;
  }
  return pressed == 1 ? 1 : 0;
}
