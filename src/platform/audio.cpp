// Sounds and channels: Ogg Vorbis decoded in full to the mixer's format,
// mixed on SDL's audio thread (mixer.cpp), one voice per playing channel.
// With no audio device the same channel records keep their state and nothing
// is heard.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/internal.h"
#include "platform/mixer.h"
#include "platform/platform.h"

// Samples per device buffer: about 23 ms at the mix rate.
static const int kDeviceBufferFrames = 1024;
static const int kFirstVoices = 32;
static const int kMaxVoices = 512;
// Longest sound kept in memory; longer streams are cut here so a damaged or
// hostile file cannot ask for unbounded memory.
static const int64_t kMaxSourceSeconds = 15 * 60;

struct TSound {
  std::vector<int16_t> pcm;  // interleaved kMixChannels at kMixRate
  bool loop = false;
  int frames = 0;
  int64_t durationMs = 0;
};

struct TChannel {
  TSoundPtr sound;  // the data stays alive as long as the game holds the channel
  int voice = -1;
  uint64_t generation = 0;  // matches the voice's only while this playback lasts
  bool paused = false;
  double volume = 1.0;
};

// One voice per playing channel. A voice outlives the TChannel the game may
// drop at once (sound effects are started and forgotten), so it holds the
// sound too until the playback ends.
struct Voice {
  TSoundPtr sound;
  uint64_t generation = 0;  // 0 when free
  uint64_t startOrder = 0;
  bool paused = false;
  // Play time, for the silent stand-in that has no mixer to tell the end.
  int64_t playedMs = 0;
  int32_t resumedAt = 0;
};

static bool g_audioActive = false;  // PlatformAudioOpen ran (device or silent)
static bool g_deviceOpen = false;
static SDL_AudioDeviceID g_device = 0;
static bool g_audioDisabledForTest = false;
static std::vector<Voice> g_voices;
// What the audio thread mixes, voice for voice with g_voices; a fixed table,
// so that the voices growing never moves it under the audio thread. Read and
// written by the game only with the device locked (MixLock).
static MixVoice g_mix[kMaxVoices];
static int g_mixCount = 0;
// Set from the audio thread when a one-shot has played out; read and cleared
// on the game's thread without the lock.
static std::atomic<bool> g_voiceEnded[kMaxVoices];
static uint64_t g_nextGeneration = 1;
static uint64_t g_startCounter = 0;

// Milliseconds between two readings of the 32-bit clock, across its wrap.
static int64_t ClockSince(int32_t since) {
  return static_cast<int32_t>(static_cast<uint32_t>(TimeMs()) - static_cast<uint32_t>(since));
}

// Holds the audio thread off the voices while the game changes them.
struct MixLock {
  MixLock() {
    if (g_device) SDL_LockAudioDevice(g_device);
  }
  ~MixLock() {
    if (g_device) SDL_UnlockAudioDevice(g_device);
  }
  MixLock(const MixLock&) = delete;
  MixLock& operator=(const MixLock&) = delete;
};

// SDL's audio thread, with the device locked.
static void SDLCALL FillDeviceBuffer(void*, Uint8* stream, int len) {
  const int frameBytes = static_cast<int>(sizeof(int16_t)) * kMixChannels;
  const int frames = len / frameBytes;
  MixVoices(g_mix, g_mixCount, reinterpret_cast<int16_t*>(stream), frames);
  memset(stream + frames * frameBytes, 0, static_cast<size_t>(len - frames * frameBytes));
  for (int v = 0; v < g_mixCount; ++v) {
    if (!g_mix[v].finished) continue;
    g_mix[v].finished = false;
    g_voiceEnded[v].store(true);
  }
}

// ---------------------------------------------------------------------------
// Decoding
// ---------------------------------------------------------------------------
struct MemoryReader {
  const uint8_t* data;
  size_t size;
  size_t pos;
};

static size_t MemRead(void* ptr, size_t size, size_t nmemb, void* source) {
  MemoryReader* m = static_cast<MemoryReader*>(source);
  if (size == 0 || nmemb == 0) return 0;
  size_t n = std::min(nmemb, (m->size - m->pos) / size);
  if (n == 0) return 0;
  memcpy(ptr, m->data + m->pos, n * size);
  m->pos += n * size;
  return n;
}

static int MemSeek(void* source, ogg_int64_t offset, int whence) {
  MemoryReader* m = static_cast<MemoryReader*>(source);
  int64_t base = whence == SEEK_SET   ? 0
                 : whence == SEEK_CUR ? static_cast<int64_t>(m->pos)
                 : whence == SEEK_END ? static_cast<int64_t>(m->size)
                                      : -1;
  if (base < 0) return -1;
  int64_t to = base + offset;
  if (to < 0 || to > static_cast<int64_t>(m->size)) return -1;
  m->pos = static_cast<size_t>(to);
  return 0;
}

static int MemClose(void*) { return 0; }

static long MemTell(void* source) {
  return static_cast<long>(static_cast<MemoryReader*>(source)->pos);
}

// Decodes a whole Ogg Vorbis stream to 16-bit samples as they are stored.
static bool DecodeVorbis(const std::vector<uint8_t>& file, std::vector<int16_t>* samples,
                         int* channels, int* rate) {
  MemoryReader reader{file.data(), file.size(), 0};
  ov_callbacks cb{MemRead, MemSeek, MemClose, MemTell};
  OggVorbis_File vf;
  if (ov_open_callbacks(&reader, &vf, nullptr, 0, cb) != 0) return false;
  vorbis_info* info = ov_info(&vf, -1);
  if (!info || info->channels < 1 || info->channels > 8 || info->rate < 1000 ||
      info->rate > 384000) {
    ov_clear(&vf);
    return false;
  }
  *channels = info->channels;
  *rate = static_cast<int>(info->rate);
  const size_t maxSamples = static_cast<size_t>(kMaxSourceSeconds * *rate * *channels);
  const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
  bool ok = true;
  int holes = 0;
  int section = 0;
  char buf[16384];
  samples->clear();
  // Reserving the known length avoids the doubling peak of a growing vector.
  ogg_int64_t total = ov_pcm_total(&vf, -1);
  if (total > 0) samples->reserve(std::min(maxSamples, static_cast<size_t>(total) * *channels));
  while (samples->size() < maxSamples) {
    long n = ov_read(&vf, buf, sizeof buf, bigEndian, 2, 1, &section);
    if (n == 0) break;
    if (n == OV_HOLE) {
      // A gap in the data: what follows still decodes.
      if (++holes > 10000) break;
      continue;
    }
    if (n < 0) {
      ok = false;
      break;
    }
    // A chained stream that changes its format is cut where it changes.
    vorbis_info* si = ov_info(&vf, section);
    if (!si || si->channels != *channels || si->rate != *rate) break;
    size_t count = static_cast<size_t>(n) / 2;
    size_t at = samples->size();
    samples->resize(at + count);
    memcpy(samples->data() + at, buf, count * 2);
  }
  ov_clear(&vf);
  if (samples->size() > maxSamples) samples->resize(maxSamples);
  samples->resize(samples->size() - samples->size() % *channels);
  return ok;
}

// Converts decoded samples to the mixer's channels and rate, in one
// pass over the whole sound (a streaming converter would keep back its tail).
static bool ConvertToMixFormat(std::vector<int16_t>& in, int channels, int rate,
                               std::vector<int16_t>* out) {
  if (channels == kMixChannels && rate == kMixRate) {
    *out = std::move(in);
    return true;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                        kMixChannels, kMixRate) < 0)
    return false;
  const int64_t bytes = static_cast<int64_t>(in.size()) * 2;
  const int64_t room = bytes * std::max(cvt.len_mult, 1);
  if (room > INT32_MAX - 16) return false;
  std::vector<int16_t> work(static_cast<size_t>(room / 2) + 8);
  memcpy(work.data(), in.data(), static_cast<size_t>(bytes));
  cvt.buf = reinterpret_cast<Uint8*>(work.data());
  cvt.len = static_cast<int>(bytes);
  if (SDL_ConvertAudio(&cvt) != 0) return false;
  work.resize(static_cast<size_t>(cvt.len_cvt) / 2);
  work.resize(work.size() - work.size() % kMixChannels);
  *out = std::move(work);
  return true;
}

TSoundPtr LoadSoundFile(const std::string& path, bool loop) {
  std::vector<uint8_t> file;
  if (!ReadWholeFile(path, &file)) return nullptr;
  return DecodeSound(file, loop);
}

TSoundPtr DecodeSound(const std::vector<uint8_t>& file, bool loop) {
  std::vector<int16_t> decoded;
  int channels = 0, rate = 0;
  if (!DecodeVorbis(file, &decoded, &channels, &rate)) return nullptr;
  auto sound = std::make_shared<TSound>();
  if (!ConvertToMixFormat(decoded, channels, rate, &sound->pcm)) return nullptr;
  // Nothing to play is no sound.
  if (sound->pcm.empty()) return nullptr;
  sound->loop = loop;
  sound->frames = static_cast<int>(sound->pcm.size() / kMixChannels);
  sound->durationMs = static_cast<int64_t>(sound->frames) * 1000 / kMixRate;
  return sound;
}

int SoundSampleCount(const TSoundPtr& sound) { return sound ? sound->frames : 0; }

// ---------------------------------------------------------------------------
// Voices
// ---------------------------------------------------------------------------
// Stops the voice's mix, then lets go of its sound: the audio thread must be
// done with the samples before they may be freed.
static void ReleaseVoice(int v) {
  {
    MixLock lock;
    g_mix[v] = MixVoice{};
    g_voiceEnded[v].store(false);
  }
  Voice& voice = g_voices[v];
  voice.sound.reset();
  voice.generation = 0;
  voice.paused = false;
}

static void SetVoiceCount(int count) {
  g_voices.resize(count);
  MixLock lock;
  g_mixCount = count;
}

static bool VoiceEnded(int v) {
  const Voice& voice = g_voices[v];
  if (g_deviceOpen) return g_voiceEnded[v].load();
  // Silent: a looping sound never ends, another ends after its duration of
  // unpaused time on the game's clock.
  if (voice.sound->loop) return false;
  int64_t played = voice.playedMs;
  if (!voice.paused) played += ClockSince(voice.resumedAt);
  return played >= voice.sound->durationMs;
}

static void ReapVoice(int v) {
  if (g_voices[v].generation != 0 && VoiceEnded(v)) ReleaseVoice(v);
}

// The voice a channel still owns, or -1 when its playback is over.
static int LiveVoice(const TChannelPtr& ch) {
  if (!ch || ch->voice < 0 || ch->voice >= static_cast<int>(g_voices.size())) return -1;
  if (g_voices[ch->voice].generation != ch->generation) return -1;
  ReapVoice(ch->voice);
  return g_voices[ch->voice].generation == ch->generation ? ch->voice : -1;
}

static void ResetVoices() {
  for (int v = 0; v < static_cast<int>(g_voices.size()); ++v) ReleaseVoice(v);
  SetVoiceCount(0);
}

// A free voice; the table grows (doubling) while every voice is busy, and at
// its limit the oldest effect is cut (the oldest loop only if all loop).
static int AcquireVoice() {
  for (int v = 0; v < static_cast<int>(g_voices.size()); ++v) ReapVoice(v);
  for (int v = 0; v < static_cast<int>(g_voices.size()); ++v)
    if (g_voices[v].generation == 0) return v;
  int have = static_cast<int>(g_voices.size());
  if (have < kMaxVoices) {
    SetVoiceCount(std::min(kMaxVoices, std::max(kFirstVoices, have * 2)));
    return have;
  }
  int oldest = -1;
  for (int pass = 0; pass < 2 && oldest < 0; ++pass) {
    for (int v = 0; v < static_cast<int>(g_voices.size()); ++v) {
      if (pass == 0 && g_voices[v].sound->loop) continue;
      if (oldest < 0 || g_voices[v].startOrder < g_voices[oldest].startOrder) oldest = v;
    }
  }
  if (oldest >= 0) ReleaseVoice(oldest);
  return oldest;
}

void PlatformAudioOpen() {
  if (g_audioActive) return;
  static bool closeAtExit = false;
  if (!closeAtExit) {
    // The mixer thread must stop before the sounds it reads are destroyed.
    closeAtExit = true;
    atexit(PlatformAudioClose);
  }
  g_audioActive = true;
  ResetVoices();
  g_deviceOpen = false;
  if (!g_audioDisabledForTest) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      if (!IsHeadless()) fprintf(stderr, "No audio, running silent: %s\n", SDL_GetError());
    } else {
      SDL_AudioSpec want{};
      want.freq = kMixRate;
      want.format = AUDIO_S16SYS;
      want.channels = kMixChannels;
      want.samples = kDeviceBufferFrames;
      want.callback = FillDeviceBuffer;
      // No changes allowed: SDL converts to what the device takes, so the
      // callback always gets the mix format.
      g_device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
      if (g_device == 0) {
        // The default driver may start and then find no device (no sound card).
        if (!IsHeadless()) fprintf(stderr, "No audio device, running silent: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
      } else {
        g_deviceOpen = true;
      }
    }
  }
  SetVoiceCount(kFirstVoices);
  if (g_deviceOpen) SDL_PauseAudioDevice(g_device, 0);
}

void PlatformAudioClose() {
  if (!g_audioActive) return;
  if (g_deviceOpen) {
    // Closing waits for the audio thread to end.
    SDL_CloseAudioDevice(g_device);
    g_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  ResetVoices();
  g_deviceOpen = false;
  g_audioActive = false;
}

bool AudioDeviceOpen() { return g_deviceOpen; }

void SetAudioDisabledForTest(bool disabled) { g_audioDisabledForTest = disabled; }

// ---------------------------------------------------------------------------
// Channels
// ---------------------------------------------------------------------------
static int MixVolume(double volume) {
  return static_cast<int>(std::lround(volume * kMixMaxVolume));
}

static void SetMixPaused(int v, bool paused) {
  MixLock lock;
  g_mix[v].paused = paused;
}

TChannelPtr StartSound(const TSoundPtr& sound) {
  if (!sound) return nullptr;
  auto ch = std::make_shared<TChannel>();
  ch->sound = sound;
  int v = AcquireVoice();
  if (v < 0) return ch;  // never plays; reads as stopped
  Voice& voice = g_voices[v];
  voice.sound = sound;
  voice.generation = g_nextGeneration++;
  voice.startOrder = ++g_startCounter;
  voice.paused = false;
  voice.playedMs = 0;
  voice.resumedAt = TimeMs();
  {
    MixLock lock;
    MixVoice& mix = g_mix[v];
    mix = MixVoice{};
    mix.pcm = sound->pcm.data();
    mix.frames = sound->frames;
    mix.loop = sound->loop;
    mix.playing = true;
    g_voiceEnded[v].store(false);
  }
  ch->voice = v;
  ch->generation = voice.generation;
  return ch;
}

void ChannelStop(const TChannelPtr& ch) {
  int v = LiveVoice(ch);
  if (v < 0) return;
  ReleaseVoice(v);
  ch->paused = false;
}

void ChannelPause(const TChannelPtr& ch) {
  int v = LiveVoice(ch);
  if (v < 0 || ch->paused) return;
  Voice& voice = g_voices[v];
  SetMixPaused(v, true);
  voice.playedMs += ClockSince(voice.resumedAt);
  voice.paused = true;
  ch->paused = true;
}

void ChannelResume(const TChannelPtr& ch) {
  int v = LiveVoice(ch);
  if (v < 0 || !ch->paused) return;
  Voice& voice = g_voices[v];
  SetMixPaused(v, false);
  voice.resumedAt = TimeMs();
  voice.paused = false;
  ch->paused = false;
}

void ChannelSetVolume(const TChannelPtr& ch, double volume) {
  if (!ch) return;
  if (!(volume > 0)) volume = 0;  // NaN too
  if (volume > 1) volume = 1;
  ch->volume = volume;
  int v = LiveVoice(ch);
  if (v < 0) return;
  MixLock lock;
  g_mix[v].volume = MixVolume(volume);
}

bool ChannelPlaying(const TChannelPtr& ch) { return LiveVoice(ch) >= 0; }

bool ChannelPaused(const TChannelPtr& ch) { return LiveVoice(ch) >= 0 && ch->paused; }

double ChannelVolume(const TChannelPtr& ch) { return ch ? ch->volume : 0; }
