// The frame loop, the screen modes and the "game" frame (frameloop.cpp,\n// screenmode.cpp,
// gameframe.cpp).
#pragma once

#include <string>

// Changes the screen mode: empties the key and mouse queues, sets ScreenMode
// and runs the mode's entry action. The only way the mode changes.
void SetScreenMode(const std::string& mode);
// The world tint the scene renderer applies.
void SetDrawColor(int r, int g, int b);
// Keeps InputMode (1 mouse, 3 keyboard) up to date; returns 1 when wantAny
// is 1 and a confirming input (a mouse button, Space, Enter, Esc) is held.
int UpdateInputMode(int wantAny);
// 1 when the pointer lies strictly inside the rectangle (window pixels).
int MouseInRect(int x1, int y1, int x2, int y2);
// IdleClockStart := TimeMs; HeroIdle := 0 (the frame loop's clocks).
void ResetIdleClock();
// The last frame, the display closed, the home page offered, memory freed.
void ShutdownGame();
// One pass of the frame loop: events, input mode, the current mode's
// handler, the present. GameMain repeats it until QuitGame is 1.
void RunFramePass();
// The "game" frame: hero, world, scripts, the dash, drawing, transitions,
// then Esc and Enter.
void RunGameFrame();
// The use-key dash of the "game" frame (with the Ninja skill).
void UseKeyDash();
