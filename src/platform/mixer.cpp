// The mix of the playing voices, done on SDL's audio thread.
#include "platform/mixer.h"

#include <algorithm>
#include <cstring>

// Frames summed at a time on the stack; a device buffer is mixed in blocks.
static const int kBlockFrames = 256;

// The truncating scale of a linear volume, as the loudness always was.
static int32_t Scaled(int16_t sample, int volume) {
  return static_cast<int32_t>(sample) * volume / kMixMaxVolume;
}

// Ends a one-shot, or starts a loop over, once its position is off the end.
static void WrapOrEnd(MixVoice& v) {
  if (v.pos >= 0 && v.pos < v.frames) return;
  if (v.loop && v.frames > 0) {
    v.pos = 0;
  } else {
    v.playing = false;
    v.finished = true;
  }
}

static void AddVoice(MixVoice& v, int32_t* sum, int frames) {
  const int volume = std::clamp(v.volume, 0, kMixMaxVolume);
  WrapOrEnd(v);
  for (int at = 0; at < frames && v.playing;) {
    const int take = std::min(frames - at, v.frames - v.pos);
    if (volume > 0) {
      const int16_t* src = v.pcm + static_cast<int64_t>(v.pos) * kMixChannels;
      int32_t* dst = sum + at * kMixChannels;
      for (int i = 0; i < take * kMixChannels; ++i) dst[i] += Scaled(src[i], volume);
    }
    v.pos += take;
    at += take;
    // At once, not at the next buffer: the game hears of the end as soon as
    // the last frame is mixed.
    WrapOrEnd(v);
  }
}

void MixVoices(MixVoice* voices, int count, int16_t* out, int frames) {
  int32_t sum[kBlockFrames * kMixChannels];
  for (int done = 0; done < frames;) {
    const int n = std::min(kBlockFrames, frames - done);
    memset(sum, 0, sizeof(int32_t) * n * kMixChannels);
    for (int v = 0; v < count; ++v)
      if (voices[v].playing && !voices[v].paused) AddVoice(voices[v], sum, n);
    int16_t* dst = out + static_cast<int64_t>(done) * kMixChannels;
    for (int i = 0; i < n * kMixChannels; ++i)
      dst[i] = static_cast<int16_t>(std::clamp<int32_t>(sum[i], INT16_MIN, INT16_MAX));
    done += n;
  }
}
