// The built-in files: every registration is there, the first registration of
// a name wins, and every picture, sound and tune decodes with the layout the
// game cuts it into.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/startup.h"
#include "platform/platform.h"

namespace {

// Names the transparent colour set before a row is loaded: RED becomes 255,0,0 and BLACK becomes
// 0,0,0 in the decode test. A row carries its mask because the same file can be loaded under
// either one.
enum Mask { RED, BLACK };

// A built-in picture as the game loads it. cells == 1 with w == 0 is loaded
// whole; exact means the whole picture must be w x h (touch boxes and
// pictures drawn at a fixed size).
struct BuiltinPicture {
  // The exact name in the registry, backslash and letter case included. The tests put "incbin::"
  // in front of it to open the file.
  const char* name;
  // Above 1, the picture is cut into this many cells of w x h. At 1 it is loaded whole, and the
  // loader must still report one cell.
  int cells;
  // 0, 0 means the size is free and only has to be positive. Any other size is checked against the
  // loaded cell, also for a picture loaded whole: draw\photo.png has one cell and must come out as
  // 80 x 80.
  int w, h;
  Mask mask;
  bool exact;
  // A row that leaves this out loads with IMAGE_DEFAULT. It stands last so that such rows can
  // simply stop before it.
  int flags = IMAGE_DEFAULT;
};

// One row per way of loading, not per file: use\portal.png stands here twice, once under each
// mask. That makes 156 rows for 155 names, and a new picture also changes the fixed totals in the
// registration and manifest tests.
const BuiltinPicture kPictures[] = {
    // Start-up, red mask.
    {"draw\\load.png", 10, 20, 80, RED, false},
    {"draw\\bomb.png", 8, 60, 60, RED, false},
    {"draw\\bomb2.png", 4, 50, 50, RED, false},
    {"draw\\bomb3.png", 1, 0, 0, RED, false},
    {"draw\\snowball.png", 1, 0, 0, RED, false},
    {"draw\\laserball.png", 4, 20, 40, RED, false},
    {"draw\\cold.png", 1, 0, 0, RED, false},
    {"draw\\bulp.png", 1, 0, 0, RED, false},
    {"draw\\drop.png", 1, 0, 0, RED, false},
    {"draw\\snow.png", 1, 0, 0, RED, false},
    {"draw\\oxid.png", 1, 0, 0, RED, false},
    {"draw\\oxid2.png", 1, 0, 0, RED, false},
    {"draw\\help.jpg", 1, 900, 460, RED, true},
    {"draw\\photo.png", 1, 80, 80, RED, true},
    {"draw\\finish.png", 1, 0, 0, RED, false},
    {"draw\\big.jpg", 1, 100, 100, RED, true},
    {"draw\\rect.bmp", 1, 40, 40, RED, true},
    {"draw\\jump.bmp", 1, 40, 18, RED, true},
    {"draw\\stars.png", 8, 80, 40, RED, false},
    {"draw\\enem.png", 1, 0, 0, RED, false},
    {"draw\\treas.png", 1, 0, 0, RED, false},
    {"draw\\zony2.png", 7, 76, 80, RED, false},
    {"draw\\tap.png", 1, 0, 0, RED, false},
    {"draw\\cmx1.png", 1, 0, 0, RED, false},
    {"draw\\cmx2.png", 1, 0, 0, RED, false},
    {"draw\\cmx3.png", 1, 0, 0, RED, false},
    {"draw\\cmx4.png", 1, 0, 0, RED, false},
    {"draw\\cmx5.png", 1, 0, 0, RED, false},
    {"draw\\cmx6.png", 1, 0, 0, RED, false},
    {"draw\\cmx7.png", 1, 0, 0, RED, false},
    {"draw\\cmx8.png", 1, 0, 0, RED, false},
    {"draw\\sensore.bmp", 1, 2, 2, RED, true},
    {"draw\\TV_Polosa.png", 9, 64, 64, RED, false},
    // The effect-image slots, red mask.
    {"draw\\symb.png", 1, 0, 0, RED, false, IMAGE_MIPMAPPED},
    {"draw\\dot.png", 1, 0, 0, RED, false},
    {"draw\\star.png", 1, 0, 0, RED, false},
    {"draw\\kirpich.png", 8, 40, 40, RED, false},
    {"use\\ball.png", 8, 60, 60, RED, false},
    {"use\\ball2.png", 8, 60, 60, RED, false},
    {"draw\\flash2.png", 1, 0, 0, RED, false},
    {"draw\\lock.png", 6, 64, 64, RED, false},
    {"draw\\rocket2.png", 1, 0, 0, RED, false},
    {"draw\\laser.png", 15, 75, 75, RED, false},
    {"draw\\fire.png", 1, 0, 0, RED, false},
    {"use\\rezinka.png", 1, 0, 0, RED, false},
    {"use\\portal.png", 1, 0, 0, RED, false},
    {"subj\\car_wumo.png", 1, 0, 0, RED, false},
    {"subj\\fara.png", 1, 0, 0, RED, false},
    {"draw\\statue.png", 5, 38, 38, RED, false},
    {"draw\\ticket.png", 5, 50, 50, RED, false},
    {"draw\\tv_logo.png", 1, 0, 0, RED, false},
    {"draw\\tv_up.png", 1, 0, 0, RED, false},
    {"draw\\tv_down.png", 1, 0, 0, RED, false},
    {"draw\\tv_left.png", 1, 0, 0, RED, false},
    {"draw\\tv_right.png", 1, 0, 0, RED, false},
    {"draw\\explode.png", 20, 120, 120, RED, false},
    {"draw\\preball.png", 10, 120, 120, RED, false},
    {"use\\blob2.png", 10, 12, 12, RED, false},
    {"draw\\thank.png", 1, 0, 0, RED, false},
    {"draw\\shine.png", 1, 0, 0, RED, false},
    // Start-up, red mask, after the effect slots.
    {"draw\\colon.png", 1, 64, 64, RED, true},
    {"draw\\fly.png", 1, 0, 0, RED, false},
    {"draw\\wind.jpg", 1, 1024, 768, RED, true},
    {"draw\\magic.jpg", 1, 1024, 768, RED, true},
    {"draw\\game.png", 1, 0, 0, RED, false},
    {"draw\\over.png", 1, 0, 0, RED, false},
    {"draw\\logo.png", 1, 0, 0, RED, false},
    {"draw\\slot.png", 1, 0, 0, RED, false},
    {"draw\\button1.png", 6, 200, 40, RED, false},
    {"draw\\butt.png", 1, 32, 32, RED, true},
    {"draw\\v.png", 1, 42, 42, RED, true},
    {"draw\\font.png", 50, 32, 32, RED, false},
    {"draw\\d_font.png", 50, 16, 16, RED, false},
    {"draw\\time.png", 10, 12, 20, RED, false},
    {"draw\\electro.png", 40, 30, 30, RED, false},
    {"draw\\help.png", 2, 150, 90, RED, false},
    {"draw\\new.png", 1, 0, 0, RED, false},
    {"draw\\keyboard.jpg", 110, 48, 18, RED, false},
    // Start-up, black mask.
    {"draw\\bar.png", 1, 0, 0, BLACK, false},
    {"draw\\bar2.png", 1, 0, 0, BLACK, false},
    {"draw\\bar3.png", 1, 0, 0, BLACK, false},
    {"draw\\demo.png", 1, 0, 0, BLACK, false},
    {"draw\\bar4.png", 1, 0, 0, BLACK, false},
    {"draw\\health.png", 1, 0, 0, BLACK, false},
    {"draw\\boss.png", 1, 0, 0, BLACK, false},
    {"draw\\mouse.png", 1, 0, 0, BLACK, false},
    {"draw\\direct.png", 1, 0, 0, BLACK, false},
    {"use\\lock1.png", 6, 74, 64, BLACK, false},
    {"use\\lock2.png", 6, 74, 64, BLACK, false},
    {"use\\lock3.png", 6, 74, 64, BLACK, false},
    {"use\\key1.png", 8, 50, 50, BLACK, false},
    {"use\\key2.png", 8, 50, 50, BLACK, false},
    {"use\\key3.png", 8, 50, 50, BLACK, false},
    {"draw\\wave.png", 1, 0, 0, BLACK, false},
    {"draw\\flash.png", 8, 64, 64, BLACK, false},
    {"draw\\mice.png", 64, 78, 78, BLACK, false},
    {"draw\\eyes.png", 1, 0, 0, BLACK, false},
    {"draw\\coll.bmp", 1, 26, 56, BLACK, true},
    {"draw\\need_coin.png", 1, 0, 0, BLACK, false},
    {"draw\\need_gray.png", 1, 0, 0, BLACK, false},
    {"draw\\need_yellow.png", 1, 0, 0, BLACK, false},
    {"draw\\need_blue.png", 1, 0, 0, BLACK, false},
    {"draw\\need_ticket.png", 1, 0, 0, BLACK, false},
    {"draw\\talk.png", 1, 0, 0, BLACK, false},
    {"draw\\talk_a.png", 1, 0, 0, BLACK, false},
    {"draw\\talk_b.png", 1, 0, 0, BLACK, false},
    {"draw\\talk_c.png", 1, 0, 0, BLACK, false},
    {"use\\sign.png", 3, 160, 100, BLACK, false},
    {"draw\\neon.png", 3, 160, 100, BLACK, false},
    // The menu background, loaded by the first menu screen.
    {"draw\\backx.jpg", 1, 1024, 768, BLACK, true},
    // The item pictures of level start, black mask.
    {"use\\portal.png", 1, 0, 0, BLACK, false},
    {"use\\p_door.png", 8, 96, 96, BLACK, false},
    {"use\\w_door.png", 8, 80, 94, BLACK, false},
    {"use\\m_door.png", 8, 80, 94, BLACK, false},
    {"use\\j_door.png", 8, 90, 90, BLACK, false},
    {"use\\s_door.png", 8, 82, 90, BLACK, false},
    {"use\\p_ladder.png", 1, 0, 0, BLACK, false},
    {"use\\sunduk.png", 10, 64, 64, BLACK, false},
    {"use\\strelka.png", 13, 64, 64, BLACK, false},
    {"use\\s_ladder.png", 1, 0, 0, BLACK, false},
    {"use\\p_nisha.png", 1, 0, 0, BLACK, false},
    {"use\\w_nisha.png", 1, 0, 0, BLACK, false},
    {"use\\m_nisha.png", 1, 0, 0, BLACK, false},
    {"use\\j_nisha.png", 1, 0, 0, BLACK, false},
    {"use\\s_nisha.png", 1, 0, 0, BLACK, false},
    {"use\\cloud.png", 10, 76, 76, BLACK, false},
    {"use\\stream.png", 10, 70, 70, BLACK, false},
    {"use\\mage_up.png", 15, 70, 130, BLACK, false},
    {"use\\gaser.png", 10, 75, 95, BLACK, false},
    {"use\\jumper.png", 8, 64, 64, BLACK, false},
    {"use\\organ.png", 1, 0, 0, BLACK, false},
    {"use\\orb.png", 8, 74, 74, BLACK, false},
    {"use\\blob.png", 1, 0, 0, BLACK, false},
    {"use\\gold_1.png", 7, 44, 44, BLACK, false},
    {"use\\gold_2.png", 7, 30, 30, BLACK, false},
    {"use\\gold_3.png", 7, 44, 44, BLACK, false},
    {"use\\gold_4.png", 7, 44, 44, BLACK, false},
    {"use\\gold_5.png", 7, 44, 44, BLACK, false},
    {"use\\fruit_1.png", 5, 44, 44, BLACK, false},
    {"use\\fruit_2.png", 5, 44, 44, BLACK, false},
    {"use\\fruit_3.png", 5, 44, 44, BLACK, false},
    {"use\\fruit_4.png", 5, 44, 44, BLACK, false},
    {"use\\fruit_5.png", 5, 44, 44, BLACK, false},
    {"use\\gold_11.png", 7, 64, 64, BLACK, false},
    {"use\\gold_12.png", 12, 50, 50, BLACK, false},
    {"use\\wumo.png", 1, 0, 0, BLACK, false},
    {"use\\zony.png", 10, 76, 80, BLACK, false},
    {"use\\tv.png", 5, 64, 64, BLACK, false},
    {"use\\circus.png", 1, 0, 0, BLACK, false},
    {"use\\guards.png", 10, 144, 80, BLACK, false},
    {"use\\gate.png", 10, 90, 90, BLACK, false},
    {"use\\table.png", 1, 0, 0, BLACK, false},
    {"use\\mapsign.png", 1, 0, 0, BLACK, false},
    // Registered but loaded by nothing; they must still be pictures.
    {"use\\m_ladder.png", 1, 0, 0, BLACK, false},
    {"use\\j_ladder.png", 1, 0, 0, BLACK, false},
    {"use\\wumo2.png", 1, 0, 0, BLACK, false},
};

// Bare names without folder or extension; SoundName adds both. Each name may stand here only once,
// because AllNames copies this list without dropping repeats.
const char* const kSounds[] = {
    "coin",    "coin 2",   "key",        "jump",     "clatch", "foot",  "door",     "oh",
    "open",    "hide",     "chpock",     "gong",     "wow",    "up",    "no",       "go2",
    "go4",     "select",   "list",       "logo",     "drop",   "lock",  "ball",     "laser",
    "unlaser", "ball2",    "1 up",       "unselect", "ball3",  "ball4", "teleport", "car",
    "change",  "touch",    "fairy",      "cow",      "step",   "well",  "time",     "fall",
    "bigfall", "discover", "waterflash", "bulp"};

// Full registry names, unlike the sounds. The media test loads these with the other value of the
// loader's second argument and holds them to a minimum length.
const char* const kMusic[] = {"music\\logo.ogg", "music\\over.ogg"};

// Spaces stay as they are: "coin 2" gives "sound\coin 2.ogg".
std::string SoundName(const char* s) { return std::string("sound\\") + s + ".ogg"; }

// The flag only knows about calls made through this helper. If the registration test ran first,
// the files are registered once more here, which does no harm because a repeated name keeps its
// first data.
void RegisterBuiltinsOnce() {
  static bool registered = false;
  if (!registered) RegisterBuiltinFiles();
  registered = true;
}

// Builds the list of distinct names, in table order, that the registry and format tests walk
// through.
std::vector<std::string> AllNames() {
  std::vector<std::string> names;
  std::set<std::string> seen;
  // insert reports false in second for a name already seen, so the other row of use\portal.png
  // adds nothing.
  for (const BuiltinPicture& p : kPictures)
    if (seen.insert(p.name).second) names.push_back(p.name);
  for (const char* s : kSounds) names.push_back(SoundName(s));
  for (const char* m : kMusic) names.push_back(m);
  return names;
}

// The length is tested first, so a file shorter than the signature gives false and memcmp never
// reads past its end. n is passed in because the signature is compared as raw bytes, not as a C
// string.
bool StartsWith(const std::vector<uint8_t>& bytes, const char* magic, size_t n) {
  return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
}

TEST(BuiltinFiles, RegistersEveryFileOnceByNameFirstRegistrationWins) {
  // The registry only grows, and an earlier test of this process may have
  // registered the built-ins already: count what this call adds to it.
  const std::vector<std::string> names = AllNames();
  // 155 pictures, 44 sounds and 2 tunes. The number of absent names taken next is only meaningful
  // when this list is complete, so a mismatch ends the test here.
  ASSERT_EQ(names.size(), 201u);
  // Has to be counted before the registration below. It is 201 when nothing is registered yet and
  // 0 when an earlier test has already registered the files.
  const int absent =
      static_cast<int>(std::count_if(names.begin(), names.end(), [](const std::string& name) {
        // Null outputs ask only whether the name exists.
        return !FindEmbeddedFile(name, nullptr, nullptr);
      }));
  // Two separate counters: one follows registrations, repeats included, the other follows distinct
  // names. Both are read before the call so that the checks can work on differences.
  const int callsBefore = EmbeddedRegistrationCount(), namesBefore = EmbeddedFileCount();
  // Called directly and not through RegisterBuiltinsOnce, which would do nothing after an earlier
  // use and leave a difference of 0 instead of 203.
  RegisterBuiltinFiles();
  EXPECT_EQ(BuiltinFileRegistrationTotal(), 203);
  // 203 is the 201 names plus the second registrations of use\portal.png and sound\bigfall.ogg.
  EXPECT_EQ(EmbeddedRegistrationCount() - callsBefore, 203);
  EXPECT_EQ(EmbeddedFileCount() - namesBefore, absent);  // 201 in a fresh process

  for (const std::string& name : names) {
    const uint8_t* data = nullptr;
    size_t size = 0;
    EXPECT_TRUE(FindEmbeddedFile(name, &data, &size)) << name;
    EXPECT_GT(size, 0u) << name;
  }
  // Names are exact: the folder separator and the letter case count.
  const uint8_t* data = nullptr;
  size_t size = 0;
  EXPECT_FALSE(FindEmbeddedFile("draw/boss.png", &data, &size));
  EXPECT_FALSE(FindEmbeddedFile("draw\\BOSS.png", &data, &size));
  // The counterpart to the failed lookup of BOSS: a name registered with capitals is found when it
  // is spelled the same way.
  EXPECT_TRUE(FindEmbeddedFile("draw\\TV_Polosa.png", &data, &size));

  // Registering an existing name again changes nothing.
  for (const char* name : {"draw\\boss.png", "use\\portal.png", "sound\\bigfall.ogg"}) {
    const uint8_t* first = nullptr;
    size_t firstSize = 0;
    ASSERT_TRUE(FindEmbeddedFile(name, &first, &firstSize)) << name;
    const int names = EmbeddedFileCount();
    // Static, so the array outlives the loop and a registry that held on to the pointer would not
    // be left with a dangling one.
    static const uint8_t kOther[3] = {1, 2, 3};
    // The expected 0 is the answer for a name that is already taken.
    EXPECT_EQ(RegisterEmbeddedFile(name, kOther, sizeof kOther), 0) << name;
    EXPECT_EQ(EmbeddedFileCount(), names);
    const uint8_t* now = nullptr;
    size_t nowSize = 0;
    ASSERT_TRUE(FindEmbeddedFile(name, &now, &nowSize));
    // Compares addresses, not contents: the lookup must still hand out the very buffer of the
    // first registration.
    EXPECT_EQ(now, first) << name;
    EXPECT_EQ(nowSize, firstSize) << name;
  }
}

// The order of registration matters only for the two names registered
// twice; the manifest is what fixes it.
TEST(BuiltinFiles, ManifestPlacesTheRepeatedNames) {
  // Read from the source tree, so the test needs that folder to be present at run time.
  std::ifstream in(std::string(ZALVORA_SOURCE_DIR) + "/assets/manifest.txt");
  ASSERT_TRUE(in);
  std::vector<std::string> names;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // Only the text before the first tab is used, as the name. A line without a tab ends the test
    // and is printed with the failure.
    const size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    names.push_back(line.substr(0, tab));
  }
  // Must hold before the fixed positions below are used, since they index up to element 200
  // without a bounds check.
  ASSERT_EQ(names.size(), 203u);
  // Positions are written counting from 1, hence the "- 1". Moving an entry across one of these
  // places in the manifest means changing the numbers here.
  EXPECT_EQ(names[32 - 1], "use\\portal.png");
  EXPECT_EQ(names[102 - 1], "use\\portal.png");
  EXPECT_EQ(names[197 - 1], "sound\\bigfall.ogg");
  EXPECT_EQ(names[201 - 1], "sound\\bigfall.ogg");
  // 203 entries with 201 distinct names leave room for two repeats. The four checks above account
  // for both, so no other name can occur twice.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 201u);
}

TEST(BuiltinFiles, IncbinPrefixInAnyCaseOpensTheBuiltinFile) {
  RegisterBuiltinsOnce();
  const uint8_t* data = nullptr;
  size_t size = 0;
  // The registry's own size serves as the reference for the stream length checked below.
  ASSERT_TRUE(FindEmbeddedFile("draw\\boss.png", &data, &size));
  for (const char* path :
       {"incbin::draw\\boss.png", "Incbin::draw\\boss.png", "INCBIN::draw\\boss.png"}) {
    TStreamPtr s = OpenFileRead(path);
    ASSERT_TRUE(s) << path;
    EXPECT_EQ(StreamLength(s), static_cast<int64_t>(size)) << path;
    uint8_t head[8] = {};
    EXPECT_EQ(StreamRead(s, head, sizeof head), sizeof head);
    // The eight-byte PNG signature. Together with the length it shows that the stream starts at
    // the first byte of the built-in file.
    EXPECT_EQ(std::memcmp(head, "\x89PNG\r\n\x1a\n", 8), 0) << path;
    CloseFileStream(s);
  }
  // The prefix does not make every name open: an unknown one gives a null stream.
  EXPECT_FALSE(OpenFileRead("incbin::draw\\no such picture.png"));
}

// A generator that saves a picture in the wrong format under the right name
// goes unnoticed by a loader that sniffs the content; catch it here.
TEST(BuiltinFiles, EveryFileHoldsTheFormatOfItsName) {
  RegisterBuiltinsOnce();
  for (const std::string& name : AllNames()) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile("incbin::" + name, &bytes)) << name;
    // The last four characters are enough because each extension in the tables is a dot and three
    // letters. Lower keeps the choice independent of letter case.
    const std::string ext = Lower(Right(name, 4));
    if (ext == ".png") {
      EXPECT_TRUE(StartsWith(bytes, "\x89PNG\r\n\x1a\n", 8)) << name;
    } else if (ext == ".jpg") {
      EXPECT_TRUE(StartsWith(bytes, "\xff\xd8\xff", 3)) << name;
    } else if (ext == ".bmp") {
      EXPECT_TRUE(StartsWith(bytes, "BM", 2)) << name;
    } else {
      // Whatever is not a picture must be Ogg, so a name with a new extension fails here until it
      // gets a branch of its own.
      EXPECT_EQ(ext, ".ogg") << name;
      EXPECT_TRUE(StartsWith(bytes, "OggS", 4)) << name;
    }
  }
}

class BuiltinMedia : public ::testing::Test {
 protected:
  // googletest runs this once before the first test of the fixture, while SetUp runs before each
  // one.
  static void SetUpTestSuite() { RegisterBuiltinsOnce(); }
  // Per test: each test starts with the platform shut down.
  void SetUp() override {
    PlatformInit();
    // A fatal failure in SetUp makes googletest skip the test body, so no picture or sound is
    // loaded without a display.
    ASSERT_TRUE(OpenDisplay(64, 64, 0, 60, 0));
  }
};

TEST_F(BuiltinMedia, EveryPictureDecodesWithItsCellLayout) {
  SetAutoCentreHandles(true);
  for (const BuiltinPicture& p : kPictures) {
    // Adds the picture's name to every failure in this pass of the loop, which is why the checks
    // below do not print it.
    SCOPED_TRACE(p.name);
    // Set again for each row and before the load, so that the row is loaded under its own mask and
    // not that of the row before.
    if (p.mask == RED)
      SetTransparentColor(255, 0, 0);
    else
      SetTransparentColor(0, 0, 0);
    const std::string path = std::string("incbin::") + p.name;
    // draw\load.png, for example, is cut into 10 cells of 20 x 80 starting at cell 0, while
    // draw\bomb3.png is loaded whole.
    TImagePtr image = p.cells > 1 ? LoadImageCells(path, p.w, p.h, 0, p.cells, p.flags)
                                  : LoadImageFile(path, p.flags);
    ASSERT_TRUE(image);
    EXPECT_EQ(ImageCellCount(image), p.cells);
    // Rows with a width of 0 have no expected size, so for them it is enough that the decoded
    // picture is not empty.
    if (p.w > 0) {
      EXPECT_EQ(ImageCellWidth(image), p.w);
      EXPECT_EQ(ImageCellHeight(image), p.h);
    } else {
      EXPECT_GT(ImageCellWidth(image), 0);
      EXPECT_GT(ImageCellHeight(image), 0);
    }
  }
  SetTransparentColor(0, 0, 0);
}

TEST_F(BuiltinMedia, EverySoundAndBothTunesDecode) {
  int longestEffect = 0;
  for (const char* s : kSounds) {
    const std::string name = SoundName(s);
    TSoundPtr sound = LoadSoundFile("incbin::" + name, false);
    ASSERT_TRUE(sound) << name;
    EXPECT_GT(SoundSampleCount(sound), 0) << name;
    // The tune check needs the maximum over all effects, so this loop has to finish before the
    // tunes are loaded.
    longestEffect = std::max(longestEffect, SoundSampleCount(sound));
  }
  // Lengths are compared in samples, not seconds. With a longest effect of 50,000 samples, a tune
  // would need at least 200,001.
  for (const char* name : kMusic) {
    TSoundPtr tune = LoadSoundFile(std::string("incbin::") + name, true);
    ASSERT_TRUE(tune) << name;
    // The tunes are loops of several seconds, far longer than any effect.
    EXPECT_GT(SoundSampleCount(tune), 4 * longestEffect) << name;
  }
}

}  // namespace
