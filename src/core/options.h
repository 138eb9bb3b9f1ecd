// Options file and display set-up (options.cpp).
#pragma once

#include <string>

// Reads DataPath + "options.dat" (writing the defaults first when it is
// missing, short or a folder) and applies it; with no DataPath the defaults
// are applied and nothing is written.
void LoadOptions();
// Writes the 14 option values to DataPath + "options.dat" (replacing the old
// file only once the new one is complete).
void SaveOptions();
// Stores and applies every option; keepFullScreen 1 leaves FullScreenOption.
void ApplyOptions(int musicVolume, int sound, int fullScreen, int blend, int keyLeft, int keyRight,
                  int keyJump, int keyUse, int keyExtra, int mouseJump, int mouseUse,
                  int keepFullScreen, int resolution, int customCursor);
// Opens the display for ResolutionOption and FullScreenOption; a display that
// cannot be opened ends the program (exit code 1) after a notice.
void ApplyDisplayMode();
// Blend mode from BlendOption: 1 alpha, any other value mask.
void ApplyBlendOption();
// A message box with one OK button; serious 1 shows a warning icon.
void ShowNotice(const std::string& text, int serious);
