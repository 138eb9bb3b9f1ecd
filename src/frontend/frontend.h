// Front-end screens and dialogs: logo show, title, profiles, options, cups,
// magic room, pause menu, game over, text pages and the modal dialogs.
#pragma once

#include <string>

#include "core/core.h"

// The name entry dialog for a free profile slot; never returns "" (an empty
// entry becomes "player " and the slot number).
std::string AskPlayerName(int slot);
