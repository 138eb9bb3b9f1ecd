// "options.dat" (14 little-endian 32-bit integers, nothing else), applying the
// options, and opening the display they ask for.
#include "core/options.h"
#include "core/core_state.h"
#include "core/sound.h"
#include "platform/platform.h"

enum {
  kOptMusicVolume,
  kOptSound,
  kOptFullScreen,
  kOptBlend,
  kOptKeyLeft,
  kOptKeyRight,
  kOptKeyJump,
  kOptKeyUse,
  kOptKeyExtra,
  kOptMouseJump,
  kOptMouseUse,
  kOptSaveSlot,
  kOptResolution,
  kOptCustomCursor,
  kOptionCount
};
constexpr size_t kOptionsFileSize = kOptionCount * 4;

using OptionValues = std::array<int32_t, kOptionCount>;

// In file order: what a first run writes.
static const OptionValues kOptionDefaults = {50,      1, 1, 1, VK_LEFT, VK_RIGHT, VK_UP,
                                             VK_DOWN, 1, 1, 2, 1,       2,        1};

// Values that index tables elsewhere (profile slots, key states, mouse
// buttons): anything the game itself never writes falls back to the default.
struct OptionRange {
  int index, lo, hi;
};
static const OptionRange kCheckedOptions[] = {
    {kOptKeyLeft, 1, 255},  {kOptKeyRight, 1, 255}, {kOptKeyJump, 1, 255}, {kOptKeyUse, 1, 255},
    {kOptKeyExtra, 1, 255}, {kOptMouseJump, 1, 3},  {kOptMouseUse, 1, 3},  {kOptSaveSlot, 1, 10},
};

struct ResolutionRow {
  int width, height;
  float scale;  // width / 1024
};
// ResolutionOption 0, 1 and every other value.
static const ResolutionRow kResolutions[] = {
    {640, 480, 0.625f},
    {800, 600, 0.78125f},
    {1024, 768, 1.0f},
};

static std::string OptionsPath() { return DataPath + "options.dat"; }

static bool WriteOptionValues(const OptionValues& v) {
  uint8_t bytes[kOptionsFileSize];
  for (int i = 0; i < kOptionCount; ++i) {
    uint32_t u = static_cast<uint32_t>(v[i]);
    for (int b = 0; b < 4; ++b) bytes[i * 4 + b] = static_cast<uint8_t>(u >> (8 * b));
  }
  return WriteFileAtomic(OptionsPath(), bytes, sizeof bytes);
}

// False when the file is missing, a folder, unreadable or shorter than the
// 14 values; bytes past them are ignored.
static bool ReadOptionValues(OptionValues* v) {
  std::string path = OptionsPath();
  std::vector<uint8_t> bytes;
  if (PathKind(path) != 1 || !ReadWholeFile(path, &bytes) || bytes.size() < kOptionsFileSize)
    return false;
  for (int i = 0; i < kOptionCount; ++i) {
    uint32_t u = 0;
    for (int b = 0; b < 4; ++b) u |= static_cast<uint32_t>(bytes[i * 4 + b]) << (8 * b);
    (*v)[i] = static_cast<int32_t>(u);
  }
  return true;
}

void LoadOptions() {
  OptionValues v = kOptionDefaults;
  // Without a per-user folder nothing is saved: the defaults are only used.
  if (!DataPath.empty() && !ReadOptionValues(&v)) {
    v = kOptionDefaults;
    // A failed write (a folder in the way, a read-only disk) still leaves the
    // defaults to play with.
    WriteOptionValues(v);
  }
  for (const OptionRange& r : kCheckedOptions)
    if (v[r.index] < r.lo || v[r.index] > r.hi) v[r.index] = kOptionDefaults[r.index];

  SaveSlot = v[kOptSaveSlot];
  ApplyOptions(v[kOptMusicVolume], v[kOptSound], v[kOptFullScreen], v[kOptBlend], v[kOptKeyLeft],
               v[kOptKeyRight], v[kOptKeyJump], v[kOptKeyUse], v[kOptKeyExtra], v[kOptMouseJump],
               v[kOptMouseUse], 0, v[kOptResolution], v[kOptCustomCursor]);
}

void SaveOptions() {
  if (DataPath.empty()) return;
  OptionValues v = {MusicVolume,      SoundOption,       FullScreenOption, BlendOption,
                    KeyLeft,          KeyRight,          KeyJump,          KeyUse,
                    KeyExtra,         MouseJumpButton,   MouseUseButton,   SaveSlot,
                    ResolutionOption, CustomCursorOption};
  WriteOptionValues(v);
}

void ApplyOptions(int musicVolume, int sound, int fullScreen, int blend, int keyLeft, int keyRight,
                  int keyJump, int keyUse, int keyExtra, int mouseJump, int mouseUse,
                  int keepFullScreen, int resolution, int customCursor) {
  SetMusicVolume(musicVolume);
  SoundOption = sound;
  if (keepFullScreen == 0) FullScreenOption = fullScreen;
  ResolutionOption = resolution;
  ApplyDisplayMode();
  BlendOption = blend;
  ApplyBlendOption();
  KeyLeft = keyLeft;
  KeyRight = keyRight;
  KeyJump = keyJump;
  KeyUse = keyUse;
  KeyExtra = keyExtra;
  MouseJumpButton = mouseJump;
  MouseUseButton = mouseUse;
  CustomCursorOption = customCursor;
  if (CustomCursorOption == 0)
    ShowPointer();
  else
    HidePointer();
}

void ApplyDisplayMode() {
  const ResolutionRow& mode =
      kResolutions[ResolutionOption == 0 ? 0 : (ResolutionOption == 1 ? 1 : 2)];
  ScreenWidth = mode.width;
  ScreenHeight = mode.height;
  ScreenScale = mode.scale;
  ColorDepth = DisplayModeExists(ScreenWidth, ScreenHeight, 32, 0) ? 32 : 16;  // any refresh rate

  bool fullScreen = FullScreenOption != 0;
  // Depth 0 asks for a window.
  bool opened = OpenDisplay(ScreenWidth, ScreenHeight, fullScreen ? ColorDepth : 0, 60, 0);
  if (!opened) {
    // Everything from here on draws; there is no way on without a display.
    ShowNotice("The display could not be opened (" + IntToText(ScreenWidth) + " x " +
                   IntToText(ScreenHeight) + (fullScreen ? ", full screen" : ", window") +
                   "). The game has to close.",
               1);
    ExitProgram(1);
  }
  // A fixed-size window with a caption, a close and a minimise control.
  if (!fullScreen) SetWindowStyle();

  if (CustomCursorOption == 0)
    ShowPointer();
  else
    HidePointer();
  ApplyBlendOption();
}

void ApplyBlendOption() { SetBlendMode(BlendOption == 1 ? BLEND_ALPHA : BLEND_MASK); }

void ShowNotice(const std::string& text, int serious) { NoticeBox(text, serious == 1 ? 1 : 0); }
