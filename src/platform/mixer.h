// The mixing of playing voices into the device's buffer (mixer.cpp). A plain
// function over plain records, so the mix is the same on the audio thread and
// in a test with no device.
#pragma once

#include <cstdint>

// The format sounds are decoded to and the device is opened with. Mono: every
// built-in sound is mono, and a mono mixer halves the memory the decoded music
// takes (world music in stereo is mixed down).
inline constexpr int kMixRate = 44100;
inline constexpr int kMixChannels = 1;
// Full volume, the unit of MixVoice::volume: a sample is scaled by
// volume / kMixMaxVolume, linearly.
inline constexpr int kMixMaxVolume = 128;

// What the audio thread reads and advances of one voice. Changed by the game
// only with the device locked.
struct MixVoice {
  const int16_t* pcm = nullptr;  // interleaved kMixChannels
  int frames = 0;
  int pos = 0;  // next frame to mix
  int volume = kMixMaxVolume;
  bool loop = false;
  bool playing = false;
  bool paused = false;
  // Set by the mix when a one-shot plays out (playing is cleared with it);
  // the caller takes it back to false once it has passed the news on.
  bool finished = false;
};

// Writes frames frames of the sum of the playing, unpaused voices to out,
// each sample scaled by its voice's volume, summed in 32 bits and clamped to
// 16. A loop starts over from its first frame in the same buffer; a one-shot
// that runs out leaves silence after its end. A voice at volume 0 still
// moves on.
void MixVoices(MixVoice* voices, int count, int16_t* out, int frames);
