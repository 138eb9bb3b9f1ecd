// Level 1 of the demo world as the game loads it, for the hero's tests and
// benchmark: the built installation, its world and the level, with the
// hero's area entered by the level load.
#pragma once

#include <string>

// Start-up pictures, world 0 and level n from the built installation (the
// working folder becomes the build folder); false when the level is missing.
bool StartDemoLevel(int n);
// Back to the folder and the state of before.
void EndDemoLevel(const std::string& oldDir);
