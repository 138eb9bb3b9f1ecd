// Sound effects by name with a cooldown per name, and the one music channel.
#include "core/core_state.h"
#include "core/records.h"
#include "core/sound.h"
#include "platform/platform.h"

enum SfxMusic { kMusicUntouched, kMusicBefore, kMusicAfter };

struct SfxEntry {
  const char* name;
  int slot;        // Sounds slot played
  int cooldown;    // ms that must have passed since the stamp, strictly more
  int stamp;       // SfxTime index; two pairs of names share one
  SfxMusic music;  // when PlayMusic(-1) re-applies the volume around the playback
};

// Most names wait 150 ms; the longer ones are multiples of it so that a sound
// asked for on every frame is heard about every 10th, 18th or 27th frame.
// "coin" plays "coin 2.ogg" and "coin 2"/"key" play "coin.ogg": the two coin
// sounds are crossed on purpose. Compared in this order, first match wins.
static const SfxEntry kSfxTable[] = {
    {"logo", 19, 150, 1, kMusicUntouched},      {"no", 15, 150, 2, kMusicUntouched},
    {"coin", 2, 150, 3, kMusicUntouched},       {"coin 2", 1, 150, 4, kMusicUntouched},
    {"key", 1, 150, 4, kMusicUntouched},        {"jump", 4, 150, 5, kMusicUntouched},
    {"door", 7, 150, 6, kMusicUntouched},       {"open", 9, 150, 7, kMusicUntouched},
    {"big open", 9, 150, 7, kMusicUntouched},   {"foot", 6, 150, 8, kMusicUntouched},
    {"hide", 10, 150, 9, kMusicUntouched},      {"over", 8, 150, 10, kMusicBefore},
    {"win", 12, 150, 11, kMusicUntouched},      {"win 2", 13, 150, 12, kMusicUntouched},
    {"up", 14, 150, 13, kMusicUntouched},       {"crush", 5, 150, 14, kMusicUntouched},
    {"drop", 20, 150, 15, kMusicUntouched},     {"explode", 11, 150, 16, kMusicUntouched},
    {"lock", 21, 150, 17, kMusicUntouched},     {"list", 18, 150, 18, kMusicUntouched},
    {"select", 17, 150, 19, kMusicUntouched},   {"ball", 22, 150, 20, kMusicUntouched},
    {"laser", 23, 150, 21, kMusicUntouched},    {"unlaser", 24, 150, 22, kMusicUntouched},
    {"unball", 25, 150, 23, kMusicUntouched},   {"1 up", 26, 150, 24, kMusicUntouched},
    {"unselect", 27, 150, 25, kMusicUntouched}, {"ball 2", 28, 150, 26, kMusicUntouched},
    {"ball 3", 29, 150, 27, kMusicUntouched},   {"teleport", 30, 150, 28, kMusicUntouched},
    {"car", 31, 150, 29, kMusicUntouched},      {"change", 32, 150, 30, kMusicUntouched},
    {"enter", 16, 150, 31, kMusicUntouched},    {"fairy", 34, 150, 32, kMusicUntouched},
    {"enemy", 35, 300, 33, kMusicUntouched},    {"step", 36, 450, 34, kMusicUntouched},
    {"step 2", 36, 225, 35, kMusicUntouched},   {"well done", 37, 150, 36, kMusicAfter},
    {"time out", 38, 150, 37, kMusicAfter},     {"fall", 39, 150, 38, kMusicUntouched},
    {"tube", 40, 150, 39, kMusicAfter},         {"discover", 41, 150, 40, kMusicAfter},
    {"touch", 33, 150, 41, kMusicUntouched},    {"water", 42, 150, 42, kMusicUntouched},
    {"bulp", 43, 450, 43, kMusicUntouched},     {"bigfall", 44, 450, 44, kMusicUntouched},
};

static const SfxEntry* FindSfx(const std::string& name) {
  for (const SfxEntry& e : kSfxTable)
    if (name == e.name) return &e;
  return nullptr;
}

// MusicVolume on the channel: 0 pauses it; resume lets a paused channel play
// on at a positive volume (PlayMusic never resumes, the player's setting does).
static void ApplyMusicVolume(bool resume) {
  if (!MusicChannel) return;
  if (MusicVolume > 0) {
    if (resume) ChannelResume(MusicChannel);
    ChannelSetVolume(MusicChannel, MusicVolume * 0.01);
  } else {
    ChannelSetVolume(MusicChannel, 0);
    ChannelPause(MusicChannel);
  }
}

void PlaySfx(const std::string& name, int force) {
  if (SoundOption < 1 && force != 1) return;
  const SfxEntry* e = FindSfx(name);
  if (!e) return;
  int* stamp = AtPtr(SfxTime, e->stamp);
  if (!stamp) return;
  int32_t now = TimeMs();
  // In 64 bits: a stamp near the top of the int range must not overflow.
  if (!(static_cast<int64_t>(*stamp) + e->cooldown < now)) return;
  *stamp = now;
  if (e->music == kMusicBefore) PlayMusic(-1);
  StartSound(At(Sounds, e->slot));
  ReportEvent("sfx " + name);
  if (e->music == kMusicAfter) PlayMusic(-1);
}

void PlayMusic(int n) {
  if (n != -1 && n != CurrentMusic) {
    CurrentMusic = n;
    if (MusicChannel) {
      ChannelStop(MusicChannel);
      MusicChannel.reset();
      CollectGarbage();
    }
    // A number from a script outside 0..20 reads as a slot without a track.
    const TSoundPtr& track = At(Music, n);
    if (track) MusicChannel = StartSound(track);
    ReportEvent("music " + IntToText(n));
  }
  ApplyMusicVolume(false);
}

void SetMusicVolume(int volume) {
  MusicVolume = volume < 0 ? 0 : (volume > 100 ? 100 : volume);
  ApplyMusicVolume(true);
}
