// Sound effects and music (sound.cpp).
#pragma once

#include <string>

// Plays the sound effect of name (exact, case-sensitive) unless it played
// too recently (150 ms for most names) or sound is off; force 1 plays even
// with sound off. Reports "sfx NAME" when it plays.
void PlaySfx(const std::string& name, int force);
// Switches the one music channel to slot n (0..20) unless n is current, and
// re-applies MusicVolume; -1 only re-applies the volume. A volume of 0 pauses
// the channel, and nothing here resumes it. A slot without a track, or a
// number outside the table, leaves no channel. Reports "music N" on a switch.
void PlayMusic(int n);
// The player's music volume, kept within 0..100, reaching the music at once:
// 0 pauses the channel, a positive volume lets a paused one play on.
void SetMusicVolume(int volume);
