// Front-end screens and dialogs: the logo show, title, profiles, options,
// cups, magic room, pause menu, game over, the text pages and the modal
// dialogs, and the handling of window close and suspend.
#pragma once

#include "core/core.h"

// Window close and focus; 1 while the window is active, 0 while inactive.
// May not return (a confirmed close quits).
int HandleAppEvents();
// The modal yes/no question; 1 for yes, 0 for no. May not return (a
// confirmed close quits).
int AskYesNo(const std::string& prompt);
// The pulsing game cursor, drawn last in a frame (mouse mode, custom cursor).
void DrawGameCursor();

// Title, profiles, pause menu and game over.
void PreTitleScreen();
void TitleScreen();
void PrePlayersScreen();
void PlayersScreen();
void PauseMenuScreen();
void GameOverScreen();

// Options screen.
void OptionsScreen();

// Cups, magic room, statistics.
void CupsScreen();
void MagicRoomScreen();
// Counts played seconds.
void TickPlayTime();

// Logo show and text pages.
void PlayLogos();
void RatingScreen();
void HelpScreen();
void CutsceneScreen();

// The name entry dialog for a free profile slot; never returns "" (an empty
// entry becomes "player " and the slot number).
std::string AskPlayerName(int slot);
