// The modal dialogs: each runs its own loop of frames until it is answered
// (dialogs.cpp, events.cpp). What the world, the scripts and the renderer
// may call of the front end.
#pragma once

#include <string>

// The yes/no question; 1 for yes. Starts at no; Y, N, Esc, Left/Right, Enter,
// and in mouse mode hovering and a left click (anywhere but yes answers no).
int AskYesNo(const std::string& prompt);
// The key and mouse-button captures of the options screen, drawn at window
// pixels (x, y); Esc keeps current. The pointer is put back at (x, y).
int CaptureKey(int x, int y, int current);
int CaptureMouseButton(int x, int y, int current);
// 1 (and input flushed) while Enter, Space, Esc or a mouse button is held;
// else HandleAppEvents and 0. AnyGameKeyDown also takes the four bound keys.
int ConfirmKeyDown();
int AnyGameKeyDown();
// The name entry dialog for a free profile slot; never returns "" (an empty
// entry becomes "player " and the slot number).
std::string AskPlayerName(int slot);
