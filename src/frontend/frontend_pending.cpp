// Filled in as the front-end screens and dialogs are built.
#include "frontend/frontend.h"

void PlayLogos() {}
void RatingScreen() {}
void HelpScreen() {}
void CutsceneScreen() {}
