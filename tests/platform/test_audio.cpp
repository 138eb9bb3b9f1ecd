// Sound decoding and channels, under SDL's dummy audio driver and with no
// device at all.
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <SDL.h>

#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

// Encodes a sine tone as an Ogg Vorbis file in memory.
std::vector<uint8_t> EncodeOgg(int frames, int channels, int rate) {
  std::vector<uint8_t> out;
  auto append = [&out](const ogg_page& pg) {
    out.insert(out.end(), pg.header, pg.header + pg.header_len);
    out.insert(out.end(), pg.body, pg.body + pg.body_len);
  };
  vorbis_info vi;
  vorbis_info_init(&vi);
  // If the encoder refuses the rate or channel count, the caller gets an empty vector, so the
  // sound made from it will not load.
  if (vorbis_encode_init_vbr(&vi, channels, rate, 0.1f) != 0) return out;
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1234);
  ogg_packet hdr, comm, code;
  vorbis_analysis_headerout(&vd, &vc, &hdr, &comm, &code);
  ogg_stream_packetin(&os, &hdr);
  ogg_stream_packetin(&os, &comm);
  ogg_stream_packetin(&os, &code);
  // Flushing closes the header pages even when they are not full, since Vorbis audio must begin on
  // a fresh page.
  ogg_page pg;
  while (ogg_stream_flush(&os, &pg)) append(pg);
  // Moves whatever the encoder has ready into pages. A block is analysed without a packet of its
  // own because the bitrate manager hands the packets out, and pageout gives only full pages, so a
  // remainder waits in the stream for the final flush.
  auto drain = [&] {
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &pg)) append(pg);
      }
    }
  };
  // Feeds at most 1024 frames at a time: 2500 frames go in as 1024, 1024 and 452. The sine's phase
  // is taken from done + i, so the tone runs on without a jump between pieces.
  for (int done = 0; done < frames;) {
    int n = std::min(1024, frames - done);
    float** buf = vorbis_analysis_buffer(&vd, n);
    for (int i = 0; i < n; ++i)
      for (int c = 0; c < channels; ++c)
        buf[c][i] = 0.3f * std::sin(2 * 3.14159265f * 440.0f * float(done + i) / float(rate));
    vorbis_analysis_wrote(&vd, n);
    done += n;
    drain();
  }
  // Zero samples mark the end of the stream. This releases the last blocks and lets the final page
  // record the true length, without which the exact frame counts expected below would not hold.
  vorbis_analysis_wrote(&vd, 0);
  drain();
  while (ogg_stream_flush(&os, &pg)) append(pg);
  // The block and the analysis state go before vorbis_info, which the analysis state still points
  // to.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

// Sounds reach the loader as real files: Tone encodes, WriteTemp stores the bytes under a unique
// name, and TearDown deletes each file that was created, also after a failed assertion.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override { PlatformInit(); }

  std::string WriteTemp(const std::vector<uint8_t>& bytes) {
    // mkstemp overwrites the X characters in place, so the name has to be a writable array and not
    // a pointer to a literal.
    char name[] = "/tmp/zalvora_audio_XXXXXX";
    int fd = mkstemp(name);
    EXPECT_GE(fd, 0);
    if (fd >= 0) {
      EXPECT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
      close(fd);
      files_.push_back(name);
    }
    return name;
  }
  void TearDown() override {
    for (const std::string& f : files_) remove(f.c_str());
  }
  // The length is in frames at the source rate, so with the default rate 44100 * 20 frames last 20
  // seconds.
  TSoundPtr Tone(int frames, bool loop, int channels = 2, int rate = 44100) {
    return LoadSoundFile(WriteTemp(EncodeOgg(frames, channels, rate)), loop);
  }

  std::vector<std::string> files_;
};

// Waits (in real time, for the dummy driver's mixing) until the channel ends.
bool WaitUntilFinished(const TChannelPtr& ch) {
  // Gives up after 500 waits of 10 ms, about 5 seconds, so a channel that never ends fails the
  // test instead of hanging it.
  for (int i = 0; i < 500 && ChannelPlaying(ch); ++i) SDL_Delay(10);
  return !ChannelPlaying(ch);
}

TEST_F(AudioTest, DecodesToStereoAtTheMixerRate) {
  // The expected count is frames * 44100 / rate: 5000 at 22050 Hz become 10000, and 4800 at 48000
  // Hz become 4410. Only the resampled cases get a tolerance. The mono case stays at 7000 because
  // a stereo pair counts as one.
  struct {
    int frames, channels, rate, expected, tolerance;
  } cases[] = {
      {10000, 2, 44100, 10000, 0},
      {7000, 1, 44100, 7000, 0},
      {5000, 1, 22050, 10000, 16},
      {4800, 2, 48000, 4410, 16},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.rate);
    TSoundPtr s = Tone(c.frames, false, c.channels, c.rate);
    ASSERT_TRUE(s);
    EXPECT_NEAR(SoundSampleCount(s), c.expected, c.tolerance);
  }
}

TEST_F(AudioTest, LoadsBuiltInFiles) {
  static const std::vector<uint8_t> ogg = EncodeOgg(3000, 2, 44100);
  RegisterEmbeddedFile("sound\\test tone.ogg", ogg.data(), ogg.size());
  // The prefix is matched in either case, capitals here and small letters below, and an unknown
  // built-in name gives a null sound.
  TSoundPtr s = LoadSoundFile("INCBIN::sound\\test tone.ogg", false);
  ASSERT_TRUE(s);
  EXPECT_EQ(SoundSampleCount(s), 3000);
  EXPECT_FALSE(LoadSoundFile("incbin::sound\\no such.ogg", false));
}

TEST_F(AudioTest, MissingOrDamagedFilesGiveNoSound) {
  std::vector<uint8_t> good = EncodeOgg(20000, 2, 44100);
  ASSERT_GT(good.size(), 4000u);
  std::vector<uint8_t> garbage(3000);
  // The product wraps at 256, giving the same patternless bytes on each run: 11, 48, 85 and so on.
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = uint8_t(i * 37 + 11);
  std::vector<uint8_t> fakeHeader = garbage;
  memcpy(fakeHeader.data(), "OggS", 4);
  // 60 bytes hold the first Ogg page, 28 bytes of page header and the 30-byte identification
  // packet, and 2 bytes of the next. The comment and codebook headers that a decoder needs are
  // missing.
  std::vector<uint8_t> headersCut(good.begin(), good.begin() + 60);
  EXPECT_FALSE(LoadSoundFile("/nonexistent/folder/x.ogg", false));
  for (const auto& bytes : {std::vector<uint8_t>{}, garbage, fakeHeader, headersCut}) {
    EXPECT_FALSE(LoadSoundFile(WriteTemp(bytes), false)) << bytes.size();
  }
  // Cut inside the audio or with bytes spoilt, what can be read is kept and
  // nothing breaks.
  std::vector<uint8_t> audioCut(good.begin(), good.begin() + good.size() / 2);
  std::vector<uint8_t> spoilt = good;
  // XOR with a nonzero value changes each byte it touches, so every 97th byte from a third of the
  // way in is certain to be wrong.
  for (size_t i = spoilt.size() / 3; i < spoilt.size(); i += 97) spoilt[i] ^= 0x5A;
  for (const auto& bytes : {audioCut, spoilt}) {
    TSoundPtr s = LoadSoundFile(WriteTemp(bytes), false);
    // Either outcome is accepted for damaged audio, but a sound that does load must hold between 1
    // and 20000 frames and must start.
    if (s) {
      EXPECT_GT(SoundSampleCount(s), 0);
      EXPECT_LE(SoundSampleCount(s), 20000);
      ChannelStop(StartSound(s));
    }
  }
}

TEST_F(AudioTest, NullSoundsAndChannelsDoNothing) {
  // A null sound yields a null channel, so callers may pass the result of a failed load straight
  // through; a null channel reads as not playing, not paused and at volume 0.
  EXPECT_FALSE(StartSound(nullptr));
  TChannelPtr none;
  ChannelStop(none);
  ChannelPause(none);
  ChannelResume(none);
  ChannelSetVolume(none, 0.5);
  EXPECT_FALSE(ChannelPlaying(none));
  EXPECT_FALSE(ChannelPaused(none));
  EXPECT_EQ(ChannelVolume(none), 0);
  EXPECT_EQ(SoundSampleCount(nullptr), 0);
}

// The channel rules hold with and without a device.
void CheckChannelControls(const TSoundPtr& sound) {
  // Two playbacks of one sound run side by side so that each change to a can be checked for
  // leaking into b. The sound must outlast the whole function, as b is expected to be playing
  // until it is stopped.
  TChannelPtr a = StartSound(sound);
  TChannelPtr b = StartSound(sound);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_TRUE(ChannelPlaying(a));
  EXPECT_TRUE(ChannelPlaying(b));
  EXPECT_FALSE(ChannelPaused(a));
  EXPECT_EQ(ChannelVolume(a), 1.0);

  ChannelPause(a);
  EXPECT_TRUE(ChannelPaused(a));
  EXPECT_TRUE(ChannelPlaying(a));  // paused is not stopped
  EXPECT_FALSE(ChannelPaused(b));
  ChannelResume(a);
  EXPECT_FALSE(ChannelPaused(a));

  struct {
    // Volumes are clamped to 0..1, so 2.0 reads 1.0 and -1.0 reads 0.0. NaN compares false with
    // everything and can slip through a plain range check, hence its own case.
    double set, read;
  } volumes[] = {{0.5, 0.5}, {2.0, 1.0}, {-1.0, 0.0}, {NAN, 0.0}, {0.25, 0.25}};
  for (auto v : volumes) {
    ChannelSetVolume(a, v.set);
    EXPECT_EQ(ChannelVolume(a), v.read);
  }
  EXPECT_EQ(ChannelVolume(b), 1.0);

  ChannelStop(a);
  EXPECT_FALSE(ChannelPlaying(a));
  EXPECT_FALSE(ChannelPaused(a));
  EXPECT_TRUE(ChannelPlaying(b));  // the other playback goes on
  ChannelStop(a);                  // stopping twice is harmless
  // Resuming must not revive a stopped channel; stopping is final.
  ChannelResume(a);
  EXPECT_FALSE(ChannelPlaying(a));

  // A stopped channel's mixer slot is reused; the old channel must not reach
  // the new playback.
  TChannelPtr c = StartSound(sound);
  ChannelPause(a);
  ChannelStop(a);
  ChannelSetVolume(a, 0.1);
  EXPECT_TRUE(ChannelPlaying(c));
  EXPECT_FALSE(ChannelPaused(c));
  ChannelStop(b);
  ChannelStop(c);
}

TEST_F(AudioTest, ChannelsOnTheDummyDevice) {
  // Without this check the test could pass on the silent fallback and never touch the mixer.
  ASSERT_TRUE(AudioDeviceOpen());
  TSoundPtr longTone = Tone(44100 * 20, false);
  ASSERT_TRUE(longTone);
  CheckChannelControls(longTone);
}

TEST_F(AudioTest, ManyOverlappingChannelsAllPlay) {
  TSoundPtr longTone = Tone(44100 * 20, true);
  ASSERT_TRUE(longTone);
  std::vector<TChannelPtr> chans;
  // All hundred are started before the first check, so a playback that was refused or pushed out
  // by a later one would show.
  for (int i = 0; i < 100; ++i) chans.push_back(StartSound(longTone));
  for (const auto& ch : chans) EXPECT_TRUE(ChannelPlaying(ch));
  for (const auto& ch : chans) ChannelStop(ch);
  for (const auto& ch : chans) EXPECT_FALSE(ChannelPlaying(ch));
}

TEST_F(AudioTest, ASoundLivesWhileItsChannelsPlay) {
  TSoundPtr tone = Tone(44100 * 20, true);
  ASSERT_TRUE(tone);
  // A weak pointer watches the sound without keeping it alive.
  std::weak_ptr<TSound> watch = tone;
  TChannelPtr ch = StartSound(tone);
  tone.reset();  // the game drops its sound (music slots are released per level)
  EXPECT_FALSE(watch.expired());
  EXPECT_TRUE(ChannelPlaying(ch));
  ChannelStop(ch);
  ch.reset();
  // Checked with no wait, so ChannelStop itself has to let go of the sound; letting go at some
  // later mix would be too late here.
  EXPECT_TRUE(watch.expired());

  // A sound effect started and forgotten keeps its data until it ends.
  TSoundPtr blip = Tone(2000, false);
  TSoundPtr pip = Tone(100, false);
  ASSERT_TRUE(blip && pip);
  std::weak_ptr<TSound> watchBlip = blip;
  // The second playback has no handle, so the end of this equally long one, started just before,
  // tells roughly when it is over.
  TChannelPtr seen = StartSound(blip);
  StartSound(blip);
  blip.reset();
  EXPECT_FALSE(watchBlip.expired());
  EXPECT_TRUE(WaitUntilFinished(seen));
  seen.reset();
  // The forgotten playback may end a little later, and its data is released only when another
  // sound starts, so the short pip is started over and over, for about 5 seconds at most.
  for (int i = 0; i < 500 && !watchBlip.expired(); ++i) {
    SDL_Delay(10);
    ChannelStop(StartSound(pip));  // starting a sound collects ended voices
  }
  EXPECT_TRUE(watchBlip.expired());
}

TEST_F(AudioTest, ShortSoundsEndAndLoopsGoOn) {
  // 2000 frames last about 45 ms, which keeps the real-time wait short.
  TSoundPtr blip = Tone(2000, false);
  TSoundPtr loop = Tone(2000, true);
  ASSERT_TRUE(blip && loop);
  TChannelPtr once = StartSound(blip);
  TChannelPtr looping = StartSound(loop);
  EXPECT_TRUE(WaitUntilFinished(once));
  EXPECT_TRUE(ChannelPlaying(looping));  // a loop of the same length is still going
  ChannelStop(looping);
}

// The disabling flag is set between shutdown and init because the device is opened during init.
// TearDown goes through the same steps backwards, so that tests run afterwards get their device
// again.
class SilentAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformShutdown();
    SetAudioDisabledForTest(true);
    PlatformInit();
  }
  void TearDown() override {
    PlatformShutdown();
    SetAudioDisabledForTest(false);
    PlatformInit();
  }
};

TEST_F(SilentAudioTest, ChannelsKeepTheirStateWithoutADevice) {
  EXPECT_FALSE(AudioDeviceOpen());
  TSoundPtr tone = LoadSoundFile(
      [] {
        // The registration happens while the argument is being evaluated, and so before
        // LoadSoundFile looks the name up. The vector is static so that the bytes stay valid after
        // the lambda returns.
        static const std::vector<uint8_t> ogg = EncodeOgg(44100 * 3, 2, 44100);
        RegisterEmbeddedFile("sound\\silent test.ogg", ogg.data(), ogg.size());
        return std::string("incbin::sound\\silent test.ogg");
      }(),
      false);
  ASSERT_TRUE(tone);  // sounds load with no device too
  CheckChannelControls(tone);
}

TEST_F(SilentAudioTest, AOneShotEndsAfterItsUnpausedDurationOnTheClock) {
  static const std::vector<uint8_t> half = EncodeOgg(22050, 2, 44100);  // 500 ms
  RegisterEmbeddedFile("sound\\half second.ogg", half.data(), half.size());
  TSoundPtr once = LoadSoundFile("incbin::sound\\half second.ogg", false);
  TSoundPtr loop = LoadSoundFile("incbin::sound\\half second.ogg", true);
  ASSERT_TRUE(once && loop);
  TChannelPtr a = StartSound(once);
  TChannelPtr b = StartSound(loop);
  // Only unpaused time adds up against the 500 ms: 400 before the pause and 99 after it make 499,
  // still playing, and 2 more make 501, ended. The loop meanwhile runs through all 5501 ms.
  AdvanceVirtualClock(400);
  EXPECT_TRUE(ChannelPlaying(a));
  ChannelPause(a);
  AdvanceVirtualClock(5000);  // paused time does not count
  EXPECT_TRUE(ChannelPlaying(a));
  ChannelResume(a);
  AdvanceVirtualClock(99);
  EXPECT_TRUE(ChannelPlaying(a));
  AdvanceVirtualClock(2);
  EXPECT_FALSE(ChannelPlaying(a));
  EXPECT_TRUE(ChannelPlaying(b));  // loops never end by themselves
  ChannelStop(b);
  EXPECT_FALSE(ChannelPlaying(b));
}

}  // namespace

namespace {

// A machine whose audio driver cannot start: the same silent fallback.
TEST(AudioFallbackTest, ADriverThatFailsRunsSilent) {
  PlatformShutdown();
  // The driver is chosen when audio starts, so the hint has to come after the shutdown and before
  // the init. Override priority makes it win over a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
  PlatformInit();
  // Results are kept in variables and checked only once the dummy driver is back, so the machine
  // is restored before any check is made.
  bool open = AudioDeviceOpen();
  static const std::vector<uint8_t> ogg = EncodeOgg(4410, 1, 44100);
  RegisterEmbeddedFile("sound\\fallback.ogg", ogg.data(), ogg.size());
  TSoundPtr s = LoadSoundFile("incbin::sound\\fallback.ogg", false);
  TChannelPtr ch = StartSound(s);
  bool playing = ChannelPlaying(ch);
  // 4410 frames at 44100 Hz last 100 ms, so 101 ms on the clock is just past the end.
  AdvanceVirtualClock(101);
  bool ended = !ChannelPlaying(ch);
  PlatformShutdown();
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  PlatformInit();
  EXPECT_FALSE(open);
  EXPECT_TRUE(playing);
  EXPECT_TRUE(ended);
  // Shows that a failed driver leaves nothing behind that would stop a later init from opening a
  // device.
  EXPECT_TRUE(AudioDeviceOpen());
}

}  // namespace
