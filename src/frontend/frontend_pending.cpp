// Dialogs whose screens come later. Until then they answer at once as a
// player who confirms without typing would.
#include "frontend/frontend.h"

std::string AskPlayerName(int slot) { return "player " + IntToText(slot); }
