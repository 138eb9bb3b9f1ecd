// The mix of voices into a device buffer, without a device.
#include <gtest/gtest.h>

#include <vector>

#include "platform/mixer.h"

namespace {

// Runs MixVoices on hand-built voices and compares the 16-bit output, and the state left in the
// first voice, with exact values. The first test describes each mix as a table row and turns it
// into MixVoice entries that only point to the samples, so the sample vectors must outlive the
// call. The second mixes one long buffer in a single call to show that positions carry on inside
// it.
struct VoiceCase {
  std::vector<int16_t> pcm;
  int volume = kMixMaxVolume;
  bool loop = false;
  bool paused = false;
  int pos = 0;
};

struct MixCase {
  const char* what;
  std::vector<VoiceCase> voices;
  std::vector<int16_t> out;
  // The first voice after the mix.
  int pos;
  // A paused voice still counts as playing. The flag falls only when a one-shot reaches its end.
  bool playing;
  // Set in the same mix that uses the last frame, even when the buffer ends exactly there.
  bool finished;
};

TEST(MixerTest, MixesVoicesIntoTheBuffer) {
  // Volume 64 halves the samples, so full volume is 128: 1001 * 64 / 128 is 500, and -127 gives
  // -63, where a right shift would give -64. Three voices of 30000, 30000 and -30000 sum to 30000,
  // but clamping after each voice would leave 2767. A loop of 3 frames in a buffer of 7 ends at 7
  // % 3 = 1.
  const MixCase cases[] = {
      {"full volume passes the samples as they are",
       {{.pcm = {100, -200, 32767, -32768}}},
       {100, -200, 32767, -32768},
       4,
       false,
       true},
      {"the volume scales linearly, truncating toward zero",
       {{.pcm = {1001, -1001, 127, -127}, .volume = 64}},
       {500, -500, 63, -63},
       4,
       false,
       true},
      {"two loud voices clamp rather than wrap",
       {{.pcm = {30000, -30000, 20000}}, {.pcm = {30000, -30000, 20000}}},
       {32767, -32768, 32767},
       3,
       false,
       true},
      {"the sum is clamped once, after every voice is in",
       {{.pcm = {30000}}, {.pcm = {30000}}, {.pcm = {-30000}}},
       {30000},
       1,
       false,
       true},
      {"a loop starts over within the buffer",
       {{.pcm = {1, 2, 3}, .loop = true}},
       {1, 2, 3, 1, 2, 3, 1},
       1,
       true,
       false},
      {"a loop at its last frame wraps at once",
       {{.pcm = {1, 2, 3}, .loop = true, .pos = 2}},
       {3, 1, 2},
       2,
       true,
       false},
      {"a one-shot leaves silence after its end",
       {{.pcm = {5, 6, 7}, .pos = 1}},
       {6, 7, 0, 0},
       3,
       false,
       true},
      {"a one-shot still short of its end goes on", {{.pcm = {5, 6, 7}}}, {5, 6}, 2, true, false},
      {"a paused voice is silent and keeps its place",
       {{.pcm = {5, 6, 7}, .paused = true, .pos = 1}, {.pcm = {1, 1, 1}}},
       {1, 1, 1},
       1,
       true,
       false},
      {"a silent voice still moves on",
       {{.pcm = {5, 6, 7, 8}, .volume = 0}},
       {0, 0},
       2,
       true,
       false},
      {"a buffer with nothing playing is cleared to silence",
       {{.pcm = {9}, .paused = true}},
       {0, 0},
       0,
       true,
       false},
  };
  for (const MixCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<MixVoice> voices;
    for (const VoiceCase& v : c.voices)
      voices.push_back({.pcm = v.pcm.data(),
                        .frames = static_cast<int>(v.pcm.size()),
                        .pos = v.pos,
                        .volume = v.volume,
                        .loop = v.loop,
                        .playing = true,
                        .paused = v.paused});
    // The buffer starts with a nonzero value, so a mixer that adds to old contents or skips silent
    // frames fails.
    std::vector<int16_t> out(c.out.size(), 12345);
    MixVoices(voices.data(), static_cast<int>(voices.size()), out.data(),
              static_cast<int>(out.size()));
    EXPECT_EQ(out, c.out);
    EXPECT_EQ(voices[0].pos, c.pos);
    EXPECT_EQ(voices[0].playing, c.playing);
    EXPECT_EQ(voices[0].finished, c.finished);
  }
}

// A device buffer is longer than the mixer's working block: the voices run on
// across the blocks without a gap or a repeat.
TEST(MixerTest, ABufferOfManyBlocksIsOneRun) {
  std::vector<int16_t> ramp(700), loop = {10, 20, 30, 40, 50, 60, 70};
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(i);
  // The volume is left to MixVoice's default, which the unscaled sums below require to be full.
  MixVoice voices[] = {
      {.pcm = ramp.data(), .frames = 700, .playing = true},
      {.pcm = loop.data(), .frames = 7, .loop = true, .playing = true},
  };
  std::vector<int16_t> out(2048);
  MixVoices(voices, 2, out.data(), static_cast<int>(out.size()));
  for (size_t i = 0; i < out.size(); ++i) {
    // The sum peaks at 699 + 70 = 769, so no clamping hides a mistake. From frame 700 on the loop
    // is alone, starting there at 10.
    int expected = (i < ramp.size() ? ramp[i] : 0) + loop[i % loop.size()];
    ASSERT_EQ(out[i], expected) << i;
  }
  EXPECT_TRUE(voices[0].finished);
  // 2048 is 292 full loops of 7 plus 4 frames.
  EXPECT_EQ(voices[1].pos, 2048 % 7);
}

}  // namespace
