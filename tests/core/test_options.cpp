// "options.dat": first run, round trip, damaged and edited files, the atomic
// write; applying the options and opening the display they ask for.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/core_state.h"
#include "core/options.h"
#include "core/resets.h"
#include "core/sound.h"
#include "core/startup.h"
#include "platform/platform.h"
#include "support/temp_folder.h"

namespace {

using Values = std::array<int32_t, 14>;
// Listed in file order, the same as Globals(), so an index means the same value everywhere: 0 is
// the volume, 3 the blend, 11 the save slot, 12 the resolution.
const Values kDefaults = {50, 1, 1, 1, 37, 39, 38, 40, 1, 1, 2, 1, 2, 1};

// Writes four bytes per value, lowest first, 56 in all. Shifting as unsigned keeps negative values
// well defined: -1 becomes four 0xFF bytes.
std::string Encode(const Values& v) {
  std::string out;
  for (int32_t x : v)
    for (int b = 0; b < 4; ++b) out += static_cast<char>(static_cast<uint32_t>(x) >> (8 * b));
  return out;
}

// Values the input is too short for stay 0. Each byte goes through uint8_t first, because a signed
// char of 0xFF would otherwise spread ones over the higher bytes.
Values Decode(const std::string& bytes) {
  Values v{};
  for (size_t i = 0; i < v.size() && i * 4 + 4 <= bytes.size(); ++i) {
    uint32_t u = 0;
    for (int b = 0; b < 4; ++b)
      u |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i * 4 + b])) << (8 * b);
    v[i] = static_cast<int32_t>(u);
  }
  return v;
}

// The globals in file order.
Values Globals() {
  return {MusicVolume,    SoundOption, FullScreenOption, BlendOption,       KeyLeft,
          KeyRight,       KeyJump,     KeyUse,           KeyExtra,          MouseJumpButton,
          MouseUseButton, SaveSlot,    ResolutionOption, CustomCursorOption};
}

// Every test gets its own temporary folder as the data path, so options.dat starts out missing.
// Tests write raw bytes or set globals, call LoadOptions, SaveOptions or one of the apply
// functions, and then check the globals, the file and the display.
class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformInit();
    ResetStartupState();
    // Set after the reset, and again wherever a test resets in its middle, so the options are
    // looked for in the temporary folder.
    DataPath = dir_.Path() + "/";
  }
  void TearDown() override {
    // The display and pointer belong to the whole process, so they are put back for the next test.
    CloseDisplay();
    ShowPointer();
    ResetStartupState();
  }
  std::string File() const { return dir_.Read("options.dat"); }

  TempFolder dir_;
};

TEST_F(OptionsTest, FirstRunWritesTheDefaultsAndOpensFullScreen) {
  LoadOptions();
  // Spelled out as bytes so the check does not lean on Encode. The length must be given, since the
  // text contains zero bytes and would otherwise end after the first one.
  const std::string expected(
      "\x32\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\0\0\x25\0\0\0\x27\0\0\0\x26\0\0\0"
      "\x28\0\0\0\x01\0\0\0\x01\0\0\0\x02\0\0\0\x01\0\0\0\x02\0\0\0\x01\0\0\0",
      56);
  EXPECT_EQ(File(), expected);
  EXPECT_EQ(Globals(), kDefaults);
  EXPECT_EQ(ScreenWidth, 1024);
  EXPECT_EQ(ScreenHeight, 768);
  EXPECT_FLOAT_EQ(ScreenScale, 1.0f);
  EXPECT_EQ(ColorDepth, 32);
  EXPECT_TRUE(DisplayIsOpen());
  EXPECT_TRUE(DisplayIsFullScreen());
  EXPECT_EQ(DisplayWidth(), 1024);
  EXPECT_EQ(DisplayHeight(), 768);
  EXPECT_EQ(GetBlendMode(), BLEND_ALPHA);
  EXPECT_FALSE(PointerVisible());
}

TEST_F(OptionsTest, RoundTripKeepsEveryValue) {
  // Every value differs from its default, so one that is not saved or not read back shows up.
  const Values mine = {73, 0, 0, 0, 65, 68, 87, 83, 9, 3, 1, 7, 1, 0};
  MusicVolume = 73;
  SoundOption = 0;
  FullScreenOption = 0;
  BlendOption = 0;
  KeyLeft = 65;
  KeyRight = 68;
  KeyJump = 87;
  KeyUse = 83;
  KeyExtra = 9;
  MouseJumpButton = 3;
  MouseUseButton = 1;
  SaveSlot = 7;
  ResolutionOption = 1;
  CustomCursorOption = 0;
  SaveOptions();
  std::string saved = File();
  ASSERT_EQ(saved.size(), 56u);
  EXPECT_EQ(Decode(saved), mine);

  // Puts the globals back to their startup values, so what is compared next must have come from
  // the file.
  ResetStartupState();
  DataPath = dir_.Path() + "/";
  LoadOptions();
  EXPECT_EQ(Globals(), mine);
  EXPECT_EQ(File(), saved);  // reading does not write
  EXPECT_EQ(DisplayWidth(), 800);
  EXPECT_EQ(DisplayHeight(), 600);
  EXPECT_FALSE(DisplayIsFullScreen());
  EXPECT_FLOAT_EQ(ScreenScale, 0.78125f);
  EXPECT_EQ(GetBlendMode(), BLEND_MASK);
  EXPECT_TRUE(PointerVisible());
}

struct EditedCase {
  int index;       // value number in the file, from 0
  int32_t stored;  // what an outside editor left there
  int32_t used;    // what the game runs with and saves back
};

TEST_F(OptionsTest, EditedValuesAreCheckedOrKeptAsRead) {
  // Slots outside 1 to 10 become 1, and keys outside 1 to 255 and mouse buttons outside 1 to 3 go
  // back to their own default. The volume is different: it moves to the nearest end of 0 to 100,
  // so 150 gives 100 and not 50.
  const EditedCase cases[] = {
      {11, 0, 1},    {11, 11, 1},   {11, 10, 10},  {11, -3, 1},  // profile slot
      {4, 0, 37},    {4, 256, 37},  {4, 255, 255}, {4, 1, 1},    // walk left
      {5, -1, 39},   {6, 1000, 38}, {7, 0, 40},    {8, 0, 1},    // other keys
      {9, 0, 1},     {9, 3, 3},     {10, 4, 2},    {10, 0, 2},   // mouse buttons
      {0, 150, 100}, {0, -5, 0},    {0, 100, 100},               // volume
      {12, 7, 7},    {12, -1, -1},  {3, 0, 0},     {3, 5, 5},    // resolution, blend
      {1, 7, 7},     {2, 2, 2},     {13, 3, 3},                  // kept as read
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << c.index << " stored " << c.stored);
    // One value is changed at a time and the rest stay at their defaults, so a check that touches
    // a neighbour is noticed too.
    Values v = kDefaults;
    v[c.index] = c.stored;
    dir_.Write("options.dat", Encode(v));
    LoadOptions();
    Values expected = kDefaults;
    expected[c.index] = c.used;
    EXPECT_EQ(Globals(), expected);
    SaveOptions();
    EXPECT_EQ(Decode(File()), expected);
  }
}

TEST_F(OptionsTest, OddResolutionAndBlendValuesMeanTheLargeScreenAndTheMask) {
  Values v = kDefaults;
  // The 7 is kept in the option itself; only the choice of screen size treats it as the large one.
  v[12] = 7;
  v[3] = 0;
  dir_.Write("options.dat", Encode(v));
  LoadOptions();
  EXPECT_EQ(DisplayWidth(), 1024);
  EXPECT_EQ(DisplayHeight(), 768);
  EXPECT_FLOAT_EQ(ScreenScale, 1.0f);
  EXPECT_EQ(GetBlendMode(), BLEND_MASK);
}

TEST_F(OptionsTest, ShortFilesAreReplacedByTheDefaults) {
  // 55 is one byte short of a full file. Its first 13 values are complete, but none of them may be
  // used.
  for (size_t size : {0, 10, 55}) {
    SCOPED_TRACE(size);
    dir_.Write("options.dat", std::string(size, '\x07'));
    // Spoils a global first, so the default has to be set by LoadOptions and cannot be left over
    // from the reset.
    KeyLeft = 0;
    LoadOptions();
    EXPECT_EQ(Globals(), kDefaults);
    EXPECT_EQ(File(), Encode(kDefaults));
  }
}

TEST_F(OptionsTest, BytesPastTheValuesAreIgnored) {
  Values v = kDefaults;
  // A volume other than the default tells a file that was read from one that was replaced.
  v[0] = 20;
  dir_.Write("options.dat", Encode(v) + "trailing junk");
  LoadOptions();
  EXPECT_EQ(Globals(), v);
}

TEST_F(OptionsTest, AFolderNamedLikeTheFileIsTreatedAsMissing) {
  ASSERT_TRUE(MakeDirectory(dir_ / "options.dat"));
  // Something inside the folder lets the test see that it was neither emptied nor replaced.
  dir_.Write("options.dat/keep.txt", "x");
  LoadOptions();
  EXPECT_EQ(Globals(), kDefaults);
  EXPECT_TRUE(DisplayIsOpen());
  // PathKind answers 2 for a folder and 0 when nothing is there.
  EXPECT_EQ(PathKind(dir_ / "options.dat"), 2);
  EXPECT_EQ(dir_.Read("options.dat/keep.txt"), "x");
  SaveOptions();  // cannot replace a folder either; nothing breaks
  EXPECT_EQ(PathKind(dir_ / "options.dat"), 2);
}

TEST_F(OptionsTest, AMissingPerUserFolderGivesTheDefaultsInMemory) {
  // The defaults cannot be written here, and LoadOptions must still set the globals and open the
  // display.
  DataPath = dir_.Path() + "/not/there/";
  LoadOptions();
  EXPECT_EQ(Globals(), kDefaults);
  EXPECT_TRUE(DisplayIsOpen());
}

TEST_F(OptionsTest, WithoutADataPathNothingIsWritten) {
  std::string cwd = CurrentDirectory();
  // An empty path could turn into a plain "options.dat" in the working folder. Moving there first
  // means such a file would land where the check below looks.
  ASSERT_TRUE(ChangeDirectory(dir_.Path()));
  DataPath = "";
  LoadOptions();
  EXPECT_EQ(Globals(), kDefaults);
  MusicVolume = 10;
  SaveOptions();
  EXPECT_EQ(PathKind(dir_ / "options.dat"), 0);
  // The checks before this are EXPECTs, which do not leave the test, so the old working folder is
  // restored even when one fails.
  ASSERT_TRUE(ChangeDirectory(cwd));
}

// The file-size limit makes every write past 8 bytes fail, even for root.
TEST_F(OptionsTest, AFailedWriteLeavesTheOldFile) {
  Values old = kDefaults;
  old[0] = 33;
  dir_.Write("options.dat", Encode(old));
  // Differs from the stored 33, so a save that got through would change the file.
  MusicVolume = 99;

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process. Ignored, it lets the write return an error that
  // SaveOptions has to deal with.
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit tight = saved;
  // Only the soft limit is lowered; with the hard limit untouched, the old value can be set again
  // without special rights.
  tight.rlim_cur = 8;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  SaveOptions();
  // Restored before the checks, because the limit holds for the whole process and would also cut
  // off test output sent to a file.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(File(), Encode(old));
  // Nothing half-written is left beside it.
  TDirectoryPtr d = OpenDirectory(dir_.Path());
  std::vector<std::string> names;
  // An empty name marks the end of the folder. A leftover temporary file would appear as a second
  // entry.
  for (std::string n = NextDirEntry(d); !n.empty(); n = NextDirEntry(d))
    if (n != "." && n != "..") names.push_back(n);
  CloseDirectory(d);
  EXPECT_EQ(names, std::vector<std::string>{"options.dat"});
}

TEST_F(OptionsTest, ApplyingTheVolumePausesAndResumesTheMusic) {
  // Must come before the load, which asks for a built-in "incbin::" name.
  RegisterBuiltinFiles();
  Music[0] = LoadSoundFile("incbin::music\\logo.ogg", true);
  ASSERT_TRUE(Music[0]);
  MusicVolume = 50;
  PlayMusic(0);
  ASSERT_TRUE(MusicChannel);

  // -5 is raised to 0, which pauses the channel instead of stopping it, so the next call can
  // resume the same one. There 150 is cut to 100, and the channel gets 100 / 100 = 1.0.
  ApplyOptions(-5, 1, 0, 1, 37, 39, 38, 40, 1, 1, 2, 0, 0, 1);
  EXPECT_EQ(MusicVolume, 0);
  EXPECT_TRUE(ChannelPaused(MusicChannel));
  EXPECT_DOUBLE_EQ(ChannelVolume(MusicChannel), 0);

  ApplyOptions(150, 1, 0, 1, 37, 39, 38, 40, 1, 1, 2, 0, 0, 1);
  EXPECT_EQ(MusicVolume, 100);
  EXPECT_FALSE(ChannelPaused(MusicChannel));
  EXPECT_DOUBLE_EQ(ChannelVolume(MusicChannel), 1.0);
}

TEST_F(OptionsTest, KeepFullScreenLeavesTheFullScreenChoice) {
  FullScreenOption = 0;
  SaveSlot = 6;
  // The arguments follow the file order except the twelfth: where the file has the save slot, this
  // is the flag that keeps the full-screen choice. The slot is not passed, so it must stay 6.
  ApplyOptions(50, 1, 1, 1, 37, 39, 38, 40, 1, 1, 2, 1, 2, 1);
  EXPECT_EQ(FullScreenOption, 0);
  EXPECT_FALSE(DisplayIsFullScreen());
  EXPECT_EQ(SaveSlot, 6);
  ApplyOptions(50, 1, 1, 1, 37, 39, 38, 40, 1, 1, 2, 0, 2, 1);
  EXPECT_EQ(FullScreenOption, 1);
  EXPECT_TRUE(DisplayIsFullScreen());
}

struct ModeCase {
  int resolution;
  int width, height;
  float scale;
};

TEST_F(OptionsTest, DisplayModesFollowTheResolutionTable) {
  // The scale is the width over 1024: 640 / 1024 is 0.625 and 800 / 1024 is 0.78125. Numbers
  // outside 0 to 2 get the large screen.
  const ModeCase cases[] = {
      {0, 640, 480, 0.625f}, {1, 800, 600, 0.78125f}, {2, 1024, 768, 1.0f},
      {7, 1024, 768, 1.0f},  {-1, 1024, 768, 1.0f},   {INT32_MIN, 1024, 768, 1.0f},
  };
  for (const auto& c : cases) {
    for (int full : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "resolution " << c.resolution << " full " << full);
      ResolutionOption = c.resolution;
      FullScreenOption = full;
      ApplyDisplayMode();
      EXPECT_EQ(ScreenWidth, c.width);
      EXPECT_EQ(ScreenHeight, c.height);
      EXPECT_FLOAT_EQ(ScreenScale, c.scale);
      EXPECT_EQ(ColorDepth, 32);
      EXPECT_EQ(DisplayWidth(), c.width);
      EXPECT_EQ(DisplayHeight(), c.height);
      EXPECT_EQ(DisplayIsFullScreen(), full == 1);
    }
  }
}

TEST_F(OptionsTest, BlendAndPointerFollowTheirOptions) {
  const std::pair<int, int> blends[] = {
      {1, BLEND_ALPHA}, {0, BLEND_MASK}, {2, BLEND_MASK}, {-1, BLEND_MASK}};
  for (auto [option, mode] : blends) {
    BlendOption = option;
    // Starts from a mode that none of the cases expects, so a call that does nothing cannot pass.
    SetBlendMode(BLEND_SOLID);
    ApplyBlendOption();
    EXPECT_EQ(GetBlendMode(), mode) << option;
  }
  for (auto [cursor, visible] : {std::pair{0, true}, {1, false}, {2, false}}) {
    CustomCursorOption = cursor;
    ApplyDisplayMode();
    EXPECT_EQ(PointerVisible(), visible) << cursor;
  }
}

TEST_F(OptionsTest, ANoticeGoesToTheMessageBox) {
  std::vector<std::pair<std::string, int>> boxes;
  // The hook holds a reference to the local list, so it has to be removed before the test returns.
  Hooks().onMessageBox = [&boxes](const std::string& text, int flag) {
    boxes.emplace_back(text, flag);
    return 1;
  };
  ShowNotice("Level file missing", 1);
  ShowNotice("Just so you know", 0);
  Hooks().onMessageBox = nullptr;
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], (std::pair<std::string, int>{"Level file missing", 1}));
  EXPECT_EQ(boxes[1], (std::pair<std::string, int>{"Just so you know", 0}));
}

TEST_F(OptionsTest, ADisplayThatCannotOpenEndsTheProgram) {
  // In this style the child process runs the test program afresh up to the EXPECT_EXIT instead of
  // only forking, which is safer if threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The block runs in the child, so disabling the display there does not reach later tests and
  // needs no undoing. The text is matched against what the child writes to stderr.
  EXPECT_EXIT(
      {
        CloseDisplay();
        SetDisplayDisabledForTest(true);
        ApplyDisplayMode();
      },
      ::testing::ExitedWithCode(1), "display could not be opened");
}

}  // namespace
