// What the front end still waits for: the screens the frame loop and the
// start-up already call, which show nothing until they are built.
//   PlayLogos (the start-up logos), RatingScreen, HelpScreen, CutsceneScreen.
#include "frontend/frontend.h"

void PlayLogos() {}
void RatingScreen() {}
void HelpScreen() {}
void CutsceneScreen() {}
