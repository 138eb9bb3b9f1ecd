// Filled in as the front-end screens and dialogs are built.
#include "frontend/frontend.h"

void CupsScreen() {}
void DrawHiScores() {}
void MagicRoomScreen() {}
void TickPlayTime() {}
void PlayLogos() {}
void RatingScreen() {}
void HelpScreen() {}
void CutsceneScreen() {}
