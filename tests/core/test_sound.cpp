// Sound effects by name with their cooldowns, and the music channel.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/core_state.h"
#include "core/resets.h"
#include "core/sound.h"
#include "core/startup.h"
#include "platform/platform.h"
#include "support/event_log.h"

namespace {

// Drives PlaySfx and PlayMusic and judges them by the event log and the state of the music
// channel. A test starts from a reset state with sound on and the music volume at 50, then moves
// time with AdvanceVirtualClock or FlipFrame, so cooldown edges can be hit to the millisecond.
// Heard turns one call into a yes or no, while a listener records the channel volume at the moment
// an effect starts. The music tests must first fill slots 0 and 1 through LoadMenuAndOverMusic.
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformInit();
    ResetStartupState();
    // These settings come after the reset so that the reset cannot undo them.
    SoundOption = 1;
    MusicVolume = 50;
    events_.OnEach([this](const std::string& e) {
      // The music volume at the moment each effect starts.
      if (e.rfind("sfx ", 0) == 0) volumeAtSfx_.push_back(ChannelVolume(MusicChannel));
    });
  }
  void TearDown() override { ResetStartupState(); }

  // Plays name and tells whether it was heard.
  bool Heard(const std::string& name, int force = 0) {
    // Comparing the log size as well as the last entry matters: after a refused repeat, the last
    // entry may still be the same name from the earlier play.
    size_t before = events_.size();
    PlaySfx(name, force);
    return events_.size() > before && events_.back() == "sfx " + name;
  }
  static TSoundPtr LoadBuiltin(const std::string& name, bool loop) {
    RegisterBuiltinFiles();
    return LoadSoundFile("incbin::" + name, loop);
  }
  // The other slots stay empty, which the empty-slot test relies on. A failed ASSERT leaves only
  // this helper; the calling test goes on.
  void LoadMenuAndOverMusic() {
    Music[0] = LoadBuiltin("music\\logo.ogg", true);
    Music[1] = LoadBuiltin("music\\over.ogg", true);
    ASSERT_TRUE(Music[0] && Music[1]);
  }

  EventLog events_;
  // Channel volumes on a scale of 0 to 1, so MusicVolume 50 appears as 0.5.
  std::vector<double> volumeAtSfx_;
};

struct CooldownCase {
  const char* name;
  // In virtual milliseconds: the largest gap at which a repeat is still refused.
  int cooldown;
};

// For "select" the calls fall at 0, 150, 151, 301 and 302 ms and are heard, refused, heard,
// refused, heard. The clock is not reset between rows, so a row must not share a stamp with an
// earlier one.
TEST_F(SoundTest, CooldownsAreStrictAtTheirBoundaries) {
  const CooldownCase cases[] = {
      {"select", 150}, {"coin", 150}, {"step 2", 225},  {"enemy", 300},
      {"step", 450},   {"bulp", 450}, {"bigfall", 450},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(Heard(c.name));
    AdvanceVirtualClock(c.cooldown);
    EXPECT_FALSE(Heard(c.name)) << "exactly the cooldown later";
    AdvanceVirtualClock(1);
    EXPECT_TRUE(Heard(c.name)) << "one millisecond more";
    // The refused call did not move the stamp: the next window counts from the play.
    AdvanceVirtualClock(c.cooldown);
    EXPECT_FALSE(Heard(c.name));
    AdvanceVirtualClock(1);
    EXPECT_TRUE(Heard(c.name));
  }
}

// Nine frames come to about 150 ms and ten to about 167, so plays land near frames 0, 10, 20, 30,
// 40 and 50.
TEST_F(SoundTest, EveryFrameRequestIsHeardAboutEveryTenthFrame) {
  for (int frame = 0; frame < 60; ++frame) {
    PlaySfx("water", 0);
    FlipFrame(0);  // 16 or 17 virtual ms
  }
  // 1000 ms: a play at 0 ms and then every 151..167 ms.
  EXPECT_EQ(events_.Count("sfx water"), 6);
}

struct StampCase {
  const char* first;
  const char* second;
  // True when both names use one stamp, so playing the first holds back the second.
  bool blocked;
};

TEST_F(SoundTest, SharedStampsBlockEachOtherAndOnlyThem) {
  const StampCase cases[] = {
      {"coin 2", "key", true},    {"key", "coin 2", true},   {"open", "big open", true},
      {"big open", "open", true}, {"step", "step 2", false}, {"step 2", "step", false},
      {"coin", "coin 2", false},  {"coin 2", "coin", false}, {"key", "open", false},
      {"win", "win 2", false},    {"ball", "ball 2", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second);
    // Longer than the cooldowns in the table above, so a play from the previous row cannot block
    // this one.
    AdvanceVirtualClock(1000);
    ASSERT_TRUE(Heard(c.first));
    // 100 ms is inside even the shortest cooldown tested above, 150 ms, so a second name heard now
    // must have its own stamp.
    AdvanceVirtualClock(100);
    EXPECT_EQ(Heard(c.second), !c.blocked);
    if (c.blocked) {
      // The blocked name waits for the other's stamp, not for one of its own.
      AdvanceVirtualClock(51);
      EXPECT_TRUE(Heard(c.second));
    }
  }
}

TEST_F(SoundTest, NamesMatchExactly) {
  for (const char* name : {"Select", "SELECT", "select ", " select", "step  2", "", "key2"}) {
    // Rules out a cooldown as the reason for the silence.
    AdvanceVirtualClock(1000);
    EXPECT_FALSE(Heard(name)) << '"' << name << '"';
  }
  EXPECT_TRUE(Heard("select"));
}

struct SwitchCase {
  int soundOption;
  int force;
  bool heard;
};

// Without force, the positive settings 1 and 2 play while 0 and -1 are silent. Force 1 overrides
// the switch, but force 2 does not.
TEST_F(SoundTest, SoundSwitchAndForce) {
  const SwitchCase cases[] = {
      {1, 0, true}, {1, 1, true},  {2, 0, true},   {0, 0, false},
      {0, 1, true}, {0, 2, false}, {-1, 0, false}, {-1, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "sound " << c.soundOption << " force " << c.force);
    AdvanceVirtualClock(1000);
    SoundOption = c.soundOption;
    EXPECT_EQ(Heard("teleport", c.force), c.heard);
  }
}

// Had the silenced call at 100 ms moved the stamp, the last call would come only 51 ms after it
// and be refused.
TEST_F(SoundTest, SilencedCallsLeaveTheStampAlone) {
  ASSERT_TRUE(Heard("list"));
  AdvanceVirtualClock(100);
  SoundOption = 0;
  EXPECT_FALSE(Heard("list"));
  AdvanceVirtualClock(51);  // 151 ms after the play, 51 after the silenced call
  SoundOption = 1;
  EXPECT_TRUE(Heard("list"));
}

// The five names that re-apply the music volume, and when.
struct MusicCase {
  const char* name;
  // True when the volume is applied before the effect starts, false when it is applied after.
  bool before;
};

TEST_F(SoundTest, FiveNamesReapplyTheMusicVolumeOnlyWhenTheyPlay) {
  LoadMenuAndOverMusic();
  const MusicCase cases[] = {
      {"over", true},  {"well done", false}, {"time out", false},
      {"tube", false}, {"discover", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MusicVolume = 50;
    // From the second row on, slot 0 is already playing, so this only brings the channel back from
    // 0.3 to 0.5.
    PlayMusic(0);
    ASSERT_DOUBLE_EQ(ChannelVolume(MusicChannel), 0.5);
    AdvanceVirtualClock(1000);
    // Drops samples from earlier rows, so the size check below counts this row's effect alone.
    volumeAtSfx_.clear();

    MusicVolume = 30;  // changed without applying it
    ASSERT_TRUE(Heard(c.name));
    ASSERT_EQ(volumeAtSfx_.size(), 1u);
    EXPECT_DOUBLE_EQ(volumeAtSfx_[0], c.before ? 0.3 : 0.5);
    EXPECT_DOUBLE_EQ(ChannelVolume(MusicChannel), 0.3);

    // A refused call that still applied the volume would show here as 0.2.
    MusicVolume = 20;
    EXPECT_FALSE(Heard(c.name));  // inside the cooldown
    EXPECT_DOUBLE_EQ(ChannelVolume(MusicChannel), 0.3);
  }
  // Any other name leaves the music alone.
  MusicVolume = 10;
  ASSERT_TRUE(Heard("coin"));
  EXPECT_DOUBLE_EQ(ChannelVolume(MusicChannel), 0.3);
}

TEST_F(SoundTest, OverWithTheVolumeAtZeroPausesTheMusic) {
  LoadMenuAndOverMusic();
  PlayMusic(1);
  MusicVolume = 0;
  ASSERT_TRUE(Heard("over"));
  EXPECT_TRUE(ChannelPaused(MusicChannel));
}

TEST_F(SoundTest, TheCurrentTrackIsNotRestarted) {
  LoadMenuAndOverMusic();
  PlayMusic(0);
  // Keeping this reference lets the test query the old channel after PlayMusic has replaced it.
  TChannelPtr first = MusicChannel;
  ASSERT_TRUE(first);
  EXPECT_TRUE(ChannelPlaying(first));
  EXPECT_EQ(CurrentMusic, 0);
  EXPECT_DOUBLE_EQ(ChannelVolume(first), 0.5);
  PlayMusic(0);
  EXPECT_EQ(MusicChannel, first);
  EXPECT_EQ(events_.Count("music 0"), 1);

  PlayMusic(1);
  EXPECT_NE(MusicChannel, first);
  EXPECT_FALSE(ChannelPlaying(first));  // stopped and dropped
  EXPECT_TRUE(ChannelPlaying(MusicChannel));
  EXPECT_EQ(CurrentMusic, 1);
  EXPECT_EQ(events_.Count("music 1"), 1);
}

// Slot -1 never changes the track: CurrentMusic stays at 0, and no music event is logged.
TEST_F(SoundTest, MinusOneOnlyReappliesTheVolume) {
  PlayMusic(-1);  // nothing playing, nothing asked for: stays so
  EXPECT_FALSE(MusicChannel);
  EXPECT_EQ(CurrentMusic, -1);

  LoadMenuAndOverMusic();
  PlayMusic(0);
  TChannelPtr ch = MusicChannel;
  MusicVolume = 20;
  PlayMusic(-1);
  EXPECT_EQ(MusicChannel, ch);
  EXPECT_EQ(CurrentMusic, 0);
  EXPECT_DOUBLE_EQ(ChannelVolume(ch), 0.2);
  EXPECT_FALSE(ChannelPaused(ch));
  EXPECT_EQ(events_.Count("music -1"), 0);
}

// Raising the volume to 60 sets the channel to 0.6 but leaves it paused, whether through -1 or
// through the current slot.
TEST_F(SoundTest, VolumeZeroPausesAndNothingHereResumes) {
  LoadMenuAndOverMusic();
  PlayMusic(0);
  TChannelPtr ch = MusicChannel;
  MusicVolume = 0;
  PlayMusic(-1);
  EXPECT_TRUE(ChannelPaused(ch));
  EXPECT_DOUBLE_EQ(ChannelVolume(ch), 0);
  MusicVolume = 60;
  PlayMusic(-1);
  PlayMusic(0);
  EXPECT_EQ(MusicChannel, ch);
  EXPECT_TRUE(ChannelPaused(ch));
  EXPECT_DOUBLE_EQ(ChannelVolume(ch), 0.6);
}

// A paused channel still counts as playing, so the two states have to be checked separately.
TEST_F(SoundTest, SwitchingAtVolumeZeroStartsTheTrackPaused) {
  LoadMenuAndOverMusic();
  MusicVolume = 0;
  PlayMusic(1);
  ASSERT_TRUE(MusicChannel);
  EXPECT_TRUE(ChannelPlaying(MusicChannel));
  EXPECT_TRUE(ChannelPaused(MusicChannel));
  EXPECT_DOUBLE_EQ(ChannelVolume(MusicChannel), 0);
}

// Slot 5 is inside the table but empty, while 21, -7 and the int limits lie outside it. Both kinds
// stop the old track, and CurrentMusic still records the slot asked for.
TEST_F(SoundTest, EmptyAndOutOfTableSlotsLeaveNoChannel) {
  LoadMenuAndOverMusic();
  for (int slot : {5, 21, -7, 20, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(slot);
    // Each round needs a live channel first, or the check that the old one was stopped would prove
    // nothing.
    PlayMusic(0);
    TChannelPtr old = MusicChannel;
    ASSERT_TRUE(old);
    PlayMusic(slot);
    EXPECT_FALSE(MusicChannel);
    EXPECT_FALSE(ChannelPlaying(old));
    EXPECT_EQ(CurrentMusic, slot);
    EXPECT_EQ(events_.Count("music " + IntToText(slot)), 1);
    PlayMusic(-1);  // re-applying the volume with no channel
    EXPECT_FALSE(MusicChannel);
  }
  // Asking for a real slot again brings the music back.
  PlayMusic(1);
  EXPECT_TRUE(ChannelPlaying(MusicChannel));
}

}  // namespace
