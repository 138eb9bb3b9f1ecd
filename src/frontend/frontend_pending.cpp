// Filled in as the front-end screens and dialogs are built.
#include "frontend/frontend.h"

// Until the real event handling arrives, a close request ends the game
// cleanly after the current pass.
int HandleAppEvents() {
  if (CloseRequested()) QuitGame = 1;
  return 1;
}
// Until the dialog exists the answer is no, so nothing is ever done on a
// question nobody saw.
int AskYesNo(const std::string&) { return 0; }
void DrawGameCursor() {}
void PreTitleScreen() {}
void TitleScreen() {}
void PrePlayersScreen() {}
void PlayersScreen() {}
void PauseMenuScreen() {}
void GameOverScreen() {}
void OptionsScreen() {}
void CupsScreen() {}
void MagicRoomScreen() {}
void TickPlayTime() {}
void PlayLogos() {}
void RatingScreen() {}
void HelpScreen() {}
void CutsceneScreen() {}

// Until the dialog exists it answers as a player who confirms without typing.
std::string AskPlayerName(int slot) { return "player " + IntToText(slot); }
