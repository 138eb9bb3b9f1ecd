// Every test of one process starts where a process of its own would: what
// the platform and the game keep from one test to the next is put back as
// it was before the first test ran. The test program does this before each
// test (test_main.cpp), before the fixture is made: a fixture sets up what
// its tests use in its constructor or SetUp and need not undo what an
// earlier test may have left. Platform or game state set up in
// SetUpTestSuite is undone before each test; set it up per test instead.
// A game global belongs in its owner's state table, which the reset covers;
// the few kept outside (the runner's start-up settings) are listed in
// OutsideTheTables (fresh_process.cpp) and its check
// (tests/core/test_fresh_process.cpp).
//
// Put back: the game's state tables (ResetStartupState) and its few globals
// kept outside them, the platform (shut down: display closed, audio and its
// mixer thread stopped, SDL quit), the drawing and picture-loading
// settings, the input, the hooks and the test seams of the platform, the
// virtual clock (at 0), the folder the process started in, the window title
// and headless mode. Not put back: the built-in file registry (names are
// only ever added; count registrations relative to a count taken first), the
// frame count, the random sequence (seed it where a test depends on it),
// the environment variables and a caught quit signal.
#pragma once

// Takes the values the reset goes back to; the test program calls it once,
// before any test.
void RecordFreshProcess();
// Puts everything listed above back.
void ResetToFreshProcess();
