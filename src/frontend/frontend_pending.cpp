// Filled in as the front-end screens and dialogs are built.
#include "frontend/frontend.h"

// Until the real event handling arrives, a close request ends the game
// cleanly after the current pass.
int HandleAppEvents() {
  if (CloseRequested()) QuitGame = 1;
  return 1;
}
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
