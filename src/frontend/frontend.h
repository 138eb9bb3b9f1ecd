// Front-end screens and dialogs: the logo show, title, profiles, options,
// cups, magic room, pause menu, game over, the text pages and the modal
// dialogs, and the handling of window close and suspend.
#pragma once

#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Application events and modal dialogs (events.cpp, dialogs.cpp)
// ---------------------------------------------------------------------------
// Window close and focus; 1 while the window is active, 0 while inactive.
// A confirmed close (the system box when windowed, "EXIT GAME?" in full
// screen, none once the window went inactive or a quit signal came) saves the game and the options,
// shuts down and ends the program with exit code 0: it never returns then.
// Losing focus during play (not on the world map) opens the pause menu.
int HandleAppEvents();
// The tint of a menu row: red when it is the cursor's row, else (r, g, b).
void SetMenuRowColor(int row, int cursor, int r, int g, int b);
// The pulsing game cursor, drawn last in a frame (mouse mode, custom cursor).
void DrawGameCursor();

// Shared by the menu screens: a spacing authored for 1024x768 at the current
// scale (truncated), and the pointer test of a hit rectangle authored for
// 1024x768 (each value scaled and truncated, edges included).
int MenuSpacing(double spacing);
int PointerInMenuRect(int x, int y, int w, int h);
// Up and Down wrap around: below 1 becomes rows, above rows becomes 1.
int WrapMenuCursor(int cursor, int rows);
// One frame of a menu's cursor: in mouse mode the row under the pointer is
// selected (the last one wins); when no row is hovered, Up and Down move the
// cursor with wrap-around. The presses are read every frame, so one made while
// hovering is not kept for later.
void MoveMenuCursor(int rows, int (*pointerOnRow)(int row));
// Up and Down move the cursor a row each with wrap-around; with sound, each
// press plays "list".
void StepMenuCursor(int rows, bool sound);

// Title, profiles, pause menu and game over.
void PreTitleScreen();
void TitleScreen();
void PrePlayersScreen();
void PlayersScreen();
void PauseMenuScreen();
void GameOverScreen();

// Options screen.
void OptionsScreen();

// ---------------------------------------------------------------------------
// Cups, magic room, statistics and high scores (cups.cpp, magicroom.cpp)
// ---------------------------------------------------------------------------
// The cups grid; ScreenFade is the selected cup (0 none), MenuCursor 0 back,
// 1 magic room.
void CupsScreen();
// The left-hand description of the selected cup; 0 for a cup not won.
void DrawCupInfo(int cup);
// The part of line after its first blank, then a blank; without a blank the
// whole line and a blank.
std::string GetTextAfterSpace(const std::string& line);
// The "pro" wording of one cup-script line, keyed by its first six
// characters; "" for a line no skill is known by.
std::string CupSkillText(const std::string& line);
// The wordings of the rows of cup n's script, one per line ("" where no skill
// is known); false, and no rows, when the script cannot be opened.
bool CupSkillLines(int cup, std::vector<std::string>* rows);
// 1 when the pointer is over the button at canvas point (x, y): about 87 by
// 87 window pixels around it.
int MenuButtonHovered(int x, int y);
// The high-score table of the profile and cups screens (its own colours).
void DrawHiScores();
void MagicRoomScreen();
// The statistics page and the game cursor.
void DrawStats();
// The value text of statistics row 1..16; row 8 ticks the play time first.
std::string GetStatValue(int row);
// left, dots, right: as many dots as make width characters, none when the
// two are that long already.
std::string DottedRow(const std::string& left, const std::string& right, int width);
// The text of statistics row 1..16: label (GetStatLabel, which sets the
// row's tint), dots and value to 19 characters.
std::string StatRowText(int row);
// The text of high-score row 1..10: name, dots and value to 23 characters.
std::string HiScoreRowText(int row);
// Seconds as days:hh:mm:ss (3725 gives 0:01:02:05).
std::string PlayTimeText(int seconds);
// Counts a played second when the next one is due (ProfileStats[0]).
void TickPlayTime();

// ---------------------------------------------------------------------------
// Logo show and text pages (logos.cpp, pages.cpp)
// ---------------------------------------------------------------------------
// Splits a line of the logo list at single blanks: line becomes field 1 (the
// picture's name), r, g, b fields 2 to 4 as integers (a missing field reads
// 0); the fifth field and what follows are ignored.
void ParseLogoLine(std::string& line, int& r, int& g, int& b);
// The whole logo show of "logo/logo.dat"; returns when it is over.
void PlayLogos();
void RatingScreen();
void HelpScreen();
void CutsceneScreen();
