// Filled in as the front-end screens and dialogs are built.
#include "frontend/frontend.h"

void OptionsScreen() {}
void PlayLogos() {}
void RatingScreen() {}
void HelpScreen() {}
void CutsceneScreen() {}
