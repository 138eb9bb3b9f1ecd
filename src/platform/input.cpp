// Polled keyboard, mouse and window state. System events and injected
// events go through the same Inject* calls, so the headless runner sees
// exactly what a player would cause.
#include <algorithm>
#include <deque>

#include "platform/internal.h"
#include "platform/platform.h"

static int g_keyPresses[256];
static bool g_keyHeld[256];
static int g_mousePresses[4];
static bool g_mouseHeld[4];
static int g_mouseX = 0, g_mouseY = 0;  // canvas pixels
static std::deque<int> g_typed;
static const size_t kTypedMax = 256;  // like a keyboard buffer: full drops new ones
static bool g_pointerVisible = true;
static bool g_focusLost = false;
static bool g_minimised = false;
static bool g_closeRequested = false;

// ---------------------------------------------------------------------------
// SDL keys to Windows virtual-key codes
// ---------------------------------------------------------------------------
// Keys are placed as on a US keyboard (by scancode); only letters follow the
// layout's own labels, as Windows does for them.
struct ScanToVk {
  SDL_Scancode scan;
  int vk;
};
// clang-format off
static const ScanToVk kScanTable[] = {
    {SDL_SCANCODE_BACKSPACE, 8}, {SDL_SCANCODE_TAB, 9}, {SDL_SCANCODE_CLEAR, 12},
    {SDL_SCANCODE_RETURN, 13}, {SDL_SCANCODE_RETURN2, 13}, {SDL_SCANCODE_PAUSE, 19},
    {SDL_SCANCODE_CAPSLOCK, 20}, {SDL_SCANCODE_ESCAPE, 27}, {SDL_SCANCODE_SPACE, 32},
    {SDL_SCANCODE_PAGEUP, 33}, {SDL_SCANCODE_PAGEDOWN, 34}, {SDL_SCANCODE_END, 35},
    {SDL_SCANCODE_HOME, 36}, {SDL_SCANCODE_LEFT, 37}, {SDL_SCANCODE_UP, 38},
    {SDL_SCANCODE_RIGHT, 39}, {SDL_SCANCODE_DOWN, 40}, {SDL_SCANCODE_SELECT, 41},
    {SDL_SCANCODE_EXECUTE, 43}, {SDL_SCANCODE_PRINTSCREEN, 44}, {SDL_SCANCODE_INSERT, 45},
    {SDL_SCANCODE_DELETE, 46}, {SDL_SCANCODE_HELP, 47}, {SDL_SCANCODE_0, 48}, {SDL_SCANCODE_1, 49},
    {SDL_SCANCODE_2, 50}, {SDL_SCANCODE_3, 51}, {SDL_SCANCODE_4, 52}, {SDL_SCANCODE_5, 53},
    {SDL_SCANCODE_6, 54}, {SDL_SCANCODE_7, 55}, {SDL_SCANCODE_8, 56}, {SDL_SCANCODE_9, 57},
    {SDL_SCANCODE_LGUI, 91}, {SDL_SCANCODE_RGUI, 92}, {SDL_SCANCODE_APPLICATION, 93},
    {SDL_SCANCODE_KP_0, 96}, {SDL_SCANCODE_KP_1, 97}, {SDL_SCANCODE_KP_2, 98},
    {SDL_SCANCODE_KP_3, 99}, {SDL_SCANCODE_KP_4, 100}, {SDL_SCANCODE_KP_5, 101},
    {SDL_SCANCODE_KP_6, 102}, {SDL_SCANCODE_KP_7, 103}, {SDL_SCANCODE_KP_8, 104},
    {SDL_SCANCODE_KP_9, 105}, {SDL_SCANCODE_KP_MULTIPLY, 106}, {SDL_SCANCODE_KP_PLUS, 107},
    {SDL_SCANCODE_SEPARATOR, 108}, {SDL_SCANCODE_KP_COMMA, 108}, {SDL_SCANCODE_KP_MINUS, 109},
    {SDL_SCANCODE_KP_PERIOD, 110}, {SDL_SCANCODE_KP_DIVIDE, 111}, {SDL_SCANCODE_KP_ENTER, 13},
    {SDL_SCANCODE_F1, 112}, {SDL_SCANCODE_F2, 113}, {SDL_SCANCODE_F3, 114}, {SDL_SCANCODE_F4, 115},
    {SDL_SCANCODE_F5, 116}, {SDL_SCANCODE_F6, 117}, {SDL_SCANCODE_F7, 118}, {SDL_SCANCODE_F8, 119},
    {SDL_SCANCODE_F9, 120}, {SDL_SCANCODE_F10, 121}, {SDL_SCANCODE_F11, 122},
    {SDL_SCANCODE_F12, 123}, {SDL_SCANCODE_F13, 124}, {SDL_SCANCODE_F14, 125},
    {SDL_SCANCODE_F15, 126}, {SDL_SCANCODE_F16, 127}, {SDL_SCANCODE_F17, 128},
    {SDL_SCANCODE_F18, 129}, {SDL_SCANCODE_F19, 130}, {SDL_SCANCODE_F20, 131},
    {SDL_SCANCODE_F21, 132}, {SDL_SCANCODE_F22, 133}, {SDL_SCANCODE_F23, 134},
    {SDL_SCANCODE_F24, 135}, {SDL_SCANCODE_NUMLOCKCLEAR, 144}, {SDL_SCANCODE_SCROLLLOCK, 145},
    {SDL_SCANCODE_LSHIFT, VK_LSHIFT}, {SDL_SCANCODE_RSHIFT, VK_RSHIFT},
    {SDL_SCANCODE_LCTRL, VK_LCONTROL}, {SDL_SCANCODE_RCTRL, VK_RCONTROL},
    {SDL_SCANCODE_LALT, VK_LMENU}, {SDL_SCANCODE_RALT, VK_RMENU}, {SDL_SCANCODE_SEMICOLON, 186},
    {SDL_SCANCODE_EQUALS, 187}, {SDL_SCANCODE_COMMA, 188}, {SDL_SCANCODE_MINUS, 189},
    {SDL_SCANCODE_PERIOD, 190}, {SDL_SCANCODE_SLASH, 191}, {SDL_SCANCODE_GRAVE, 192},
    {SDL_SCANCODE_LEFTBRACKET, 219}, {SDL_SCANCODE_BACKSLASH, 220}, {SDL_SCANCODE_NONUSHASH, 220},
    {SDL_SCANCODE_RIGHTBRACKET, 221}, {SDL_SCANCODE_APOSTROPHE, 222},
    {SDL_SCANCODE_NONUSBACKSLASH, 226},
};
// clang-format on

static int ScancodeToVk(SDL_Scancode sc) {
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
  for (const ScanToVk& e : kScanTable)
    if (e.scan == sc) return e.vk;
  return 0;
}

static int KeysymToVk(const SDL_Keysym& k) {
  if (k.sym >= SDLK_a && k.sym <= SDLK_z) return 'A' + (k.sym - SDLK_a);
  SDL_Scancode sc = k.scancode;
  if (sc == SDL_SCANCODE_UNKNOWN && k.sym != SDLK_UNKNOWN) sc = SDL_GetScancodeFromKey(k.sym);
  return ScancodeToVk(sc);
}

// The shared code (Shift, Ctrl, Alt) of a left or right key, or 0.
static int SharedVk(int vk) {
  switch (vk) {
    case VK_LSHIFT:
    case VK_RSHIFT:
      return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL:
      return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU:
      return VK_MENU;
    default:
      return 0;
  }
}

static void PushTyped(int code) {
  if (g_typed.size() < kTypedMax) g_typed.push_back(code);
}

// UTF-8 to Latin-1: characters beyond 255 cannot be stored in the game's
// byte strings and are dropped, as are control characters.
static void TypeUtf8(const char* text) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (*p) {
    int cp, extra;
    if (*p < 0x80) {
      cp = *p;
      extra = 0;
    } else if ((*p & 0xE0) == 0xC0) {
      cp = *p & 0x1F;
      extra = 1;
    } else if ((*p & 0xF0) == 0xE0) {
      cp = *p & 0x0F;
      extra = 2;
    } else if ((*p & 0xF8) == 0xF0) {
      cp = *p & 0x07;
      extra = 3;
    } else {
      ++p;
      continue;
    }  // a stray continuation byte
    ++p;
    bool ok = true;
    for (int i = 0; i < extra; ++i) {
      if ((*p & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (*p & 0x3F);
      ++p;
    }
    if (ok) InjectTypedChar(cp);
  }
}

static int SdlButtonToGame(int b) {
  switch (b) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 3;
    default:
      return 0;
  }
}

// ---------------------------------------------------------------------------
// Events
// ---------------------------------------------------------------------------
void PlatformHandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN: {
      int vk = KeysymToVk(e.key.keysym);
      if (vk == 0) break;
      if (e.key.repeat) {
        // Auto-repeat is neither a press nor a new hold, but editing keys
        // repeat in text fields.
        if (vk == VK_BACK || vk == VK_RETURN) PushTyped(vk);
      } else {
        InjectKey(vk, true);
      }
      break;
    }
    case SDL_KEYUP: {
      int vk = KeysymToVk(e.key.keysym);
      if (vk != 0) InjectKey(vk, false);
      break;
    }
    case SDL_TEXTINPUT:
      TypeUtf8(e.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      InjectMouseMove(e.button.x, e.button.y);
      InjectMouseButton(SdlButtonToGame(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      InjectMouseMove(e.motion.x, e.motion.y);
      break;
    case SDL_QUIT:
      InjectClose();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          InjectClose();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          g_focusLost = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          g_focusLost = false;
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          g_minimised = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          g_minimised = false;
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

void PollEvents() {
  PlatformEnsureSdl();
  SDL_Event e;
  while (SDL_PollEvent(&e)) PlatformHandleEvent(e);
}

// ---------------------------------------------------------------------------
// Injection (and the system path)
// ---------------------------------------------------------------------------
void InjectKey(int vk, bool down) {
  if (vk <= 0 || vk > 255) return;
  // A bare Shift, Ctrl or Alt (as a script may send) stands for the left one.
  if (vk == VK_SHIFT)
    vk = VK_LSHIFT;
  else if (vk == VK_CONTROL)
    vk = VK_LCONTROL;
  else if (vk == VK_MENU)
    vk = VK_LMENU;
  if (down) {
    ++g_keyPresses[vk];
    g_keyHeld[vk] = true;
    if (int shared = SharedVk(vk)) ++g_keyPresses[shared];
    if (vk == VK_BACK || vk == VK_RETURN) PushTyped(vk);
  } else {
    g_keyHeld[vk] = false;
  }
}

void InjectMouseButton(int button, bool down) {
  if (button < 1 || button > 3) return;
  if (down) ++g_mousePresses[button];
  g_mouseHeld[button] = down;
}

// A pointer from the system or a script is kept within a million pixels of
// the window: far beyond anything that can be hit, and far from the limits
// where the game's pointer arithmetic (the 50-pixel square of the input mode,
// the canvas scaling) would overflow.
static int BoundPointer(int v) { return std::clamp(v, -kPointerLimit, kPointerLimit); }

void InjectMouseMove(int x, int y) {
  WindowToCanvas(BoundPointer(x), BoundPointer(y), &g_mouseX, &g_mouseY);
  g_mouseX = BoundPointer(g_mouseX);
  g_mouseY = BoundPointer(g_mouseY);
}

void InjectTypedChar(int code) {
  if (code == VK_BACK || code == VK_RETURN || (code >= 32 && code <= 255 && code != 127))
    PushTyped(code);
}

void InjectClose() { g_closeRequested = true; }

void InjectSuspend(bool suspended) {
  g_focusLost = suspended;
  if (!suspended) g_minimised = false;
}

// ---------------------------------------------------------------------------
// Queries
// ---------------------------------------------------------------------------
int KeyPressCount(int vk) {
  if (vk < 0 || vk > 255) return 0;
  int n = g_keyPresses[vk];
  g_keyPresses[vk] = 0;
  return n;
}

bool IsKeyDown(int vk) {
  if (vk < 0 || vk > 255) return false;
  switch (vk) {
    case VK_SHIFT:
      return g_keyHeld[VK_LSHIFT] || g_keyHeld[VK_RSHIFT];
    case VK_CONTROL:
      return g_keyHeld[VK_LCONTROL] || g_keyHeld[VK_RCONTROL];
    case VK_MENU:
      return g_keyHeld[VK_LMENU] || g_keyHeld[VK_RMENU];
    default:
      return g_keyHeld[vk];
  }
}

int NextTypedChar() {
  if (g_typed.empty()) return 0;
  int c = g_typed.front();
  g_typed.pop_front();
  return c;
}

int MousePosX() { return g_mouseX; }
int MousePosY() { return g_mouseY; }

int MousePressCount(int button) {
  if (button < 1 || button > 3) return 0;
  int n = g_mousePresses[button];
  g_mousePresses[button] = 0;
  return n;
}

bool IsMouseDown(int button) {
  if (button < 1 || button > 3) return false;
  return g_mouseHeld[button];
}

// A key still held after this reads as up until the system reports a new
// key-down for it (releases arrive as usual and change nothing).
void ClearKeys() {
  for (int i = 0; i < 256; ++i) {
    g_keyPresses[i] = 0;
    g_keyHeld[i] = false;
  }
  g_typed.clear();
}

void ClearMouse() {
  for (int i = 0; i < 4; ++i) {
    g_mousePresses[i] = 0;
    g_mouseHeld[i] = false;
  }
}

void SetMousePos(int x, int y) {
  x = BoundPointer(x);
  y = BoundPointer(y);
  g_mouseX = x;
  g_mouseY = y;
  if (SDL_Window* w = PlatformWindow()) {
    int wx, wy;
    CanvasToWindow(x, y, &wx, &wy);
    SDL_WarpMouseInWindow(w, wx, wy);
  }
}

void ShowPointer() {
  g_pointerVisible = true;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_ENABLE);
}

void HidePointer() {
  g_pointerVisible = false;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_DISABLE);
}

bool PointerVisible() { return g_pointerVisible; }

bool IsAppSuspended() { return g_focusLost || g_minimised; }

bool CloseRequested() {
  bool r = g_closeRequested;
  g_closeRequested = false;
  return r;
}
