// Starting a level: the resets, reading and verifying the level file with
// the loaders between its sections, and the set-up that always follows.
#include <algorithm>
#include <climits>

#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/resets.h"
#include "platform/platform.h"
#include "render/render_state.h"
#include "script/script.h"
#include "script/script_state.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world.h"
#include "world/world_state.h"

// Moves from one level to the next while keeping the old one until the new file has verified.
// LoadLevel drives it: ReadLevelFile empties the lists, and ReadLevelContent refills the scripts,
// templates, zones and areas, calling AfterLevelSection after each section so that every loader
// works on what has been read so far. Those calls come even for sections that could not be read,
// so a loader may find its list empty. The closing set-up also runs when no file was read, and
// then works on the lists of the level still in place.
void ClearLevelObjects() {
  BackList.Clear();
  WallList.Clear();
  ItemList.Clear();
  EnemyList.Clear();
  ForgetLeaderStep();
  ParticleList.Clear();
  AreaList.Clear();
  ZoneList.Clear();
  BackTemplates.Clear();
  WallTemplates.Clear();
  ItemTemplates.Clear();
  EnemyTemplates.Clear();
  SubjectList.Clear();
}

// With the search position fixed at 0, rfind compares only the start of s instead of scanning the
// whole text.
static bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Kinds are numbered from 1, so both tables have one extra slot and index 0 stays empty. A kind
// that no "art" block lists, or whose picture fails to load, keeps a null image and 0 frames.
void LoadSubjectImages() {
  FreeSubjectImages();
  SubjectKindCount = std::clamp(ReadInitCount(WorldPath("subj\\")), 0, kMaxInitCount);
  SubjectImages.assign(static_cast<size_t>(SubjectKindCount) + 1, nullptr);
  SubjectFrames.assign(static_cast<size_t>(SubjectKindCount) + 1, 0);
  for (const auto& block : ScriptList) {
    if (!StartsWith(block->name[0], "art")) continue;
    for (size_t i = 1; i < block->name.size(); ++i) {
      int v = TextToInt(block->name[i]);
      if (v == 0) return;  // ends the whole list, later "art" blocks too
      if (v < 1 || v > SubjectKindCount) continue;
      WorldPicture pic = LoadWorldPicture(WorldPath("subj\\" + IntToText(v)), 3);
      if (!pic.image) continue;
      SubjectImages[static_cast<size_t>(v)] = pic.image;
      SubjectFrames[static_cast<size_t>(v)] = pic.frames;
    }
  }
}

// The field number is the 1-based position in the "init" line. Field 1 is the name used for the
// lookup and does not arrive here.
static void SetSubjectField(SbType& sb, int field, const std::string& text) {
  switch (field) {
    case 2:
      sb.AnimSp = static_cast<float>(TextToFloat(text));
      break;
    case 3:
      sb.AnimTip = TextToInt(text);
      break;
    case 4:
      sb.ToHero = TextToInt(text);
      break;
    case 5:
      sb.Coll = TextToInt(text);
      break;
    case 6:
      sb.Follow = TextToInt(text);
      break;
    case 7:
      sb.AI = Int(TextToFloat(text));
      break;
    case 8:
      sb.Mass = static_cast<float>(TextToFloat(text));
      break;
    case 9:
      sb.Maxs = static_cast<float>(TextToFloat(text));
      break;
    case 10:
      sb.HP = TextToInt(text);
      break;
    case 11:
      sb.Shot = TextToInt(text);
      break;
    default:
      break;
  }
}

// One "init" line: "name/field2/field3/..."; a field counts only when a "/"
// follows it, and fields after the eleventh are ignored.
static void ApplySubjectInitLine(const std::string& line) {
  std::string key;
  size_t start = 0;
  // For "bob/0.5/2" the name is bob and AnimSp becomes 0.5, but the 2 has no slash after it and is
  // dropped; "bob/0.5/2/" also sets AnimTip to 2.
  for (int field = 1; field <= 11; ++field) {
    size_t slash = line.find('/', start);
    if (slash == std::string::npos) return;
    std::string text = line.substr(start, slash - start);
    start = slash + 1;
    if (field == 1) {
      key = text;
      continue;
    }
    // Fields are applied as they are cut, to every subject of that name, so a line that ends early
    // keeps the fields before its end.
    for (const auto& sb : SubjectList)
      if (sb->name == key) SetSubjectField(*sb, field, text);
  }
}

// Has to run after the items section, where spawner items are passed to SpawnSubject. When several
// lines name the same subject, the later one wins field by field.
void ApplySubjectInit() {
  for (const auto& block : ScriptList) {
    if (!StartsWith(block->name[0], "init")) continue;
    for (size_t i = 1; i < block->name.size(); ++i) ApplySubjectInitLine(block->name[i]);
  }
}

void LoadLevelMedia() {
  LoadProgress = 0;
  DrawLoadProgress(20);
  std::array<bool, 20 + 1> musicNeeded{}, backNeeded{};
  for (const auto& z : ZoneList) {
    if (z->tip == ZONE_MUSIC && z->id >= 2 && z->id <= 20)
      musicNeeded[static_cast<size_t>(z->id)] = true;
    if (z->tip == ZONE_BACKGROUND && z->id >= 1 && z->id <= 20)
      backNeeded[static_cast<size_t>(z->id)] = true;
  }
  // Starts at 2, so Music[1] is kept whatever the zones ask for. Slots needed again keep their
  // loaded sound and are not read twice.
  for (size_t i = 2; i <= 20; ++i)
    if (!musicNeeded[i]) Music[i] = nullptr;
  for (size_t i = 1; i <= 20; ++i)
    if (!backNeeded[i]) BackImages[i] = nullptr;
  CollectGarbage();
  DrawLoadProgress(20);
  BackMode = 0;
  for (const auto& z : ZoneList) {
    // The empty-slot test also makes a second zone with the same id skip the load. A file that is
    // not there leaves the slot null.
    if (z->tip == ZONE_MUSIC && z->id >= 2 && z->id <= 20 && !Music[static_cast<size_t>(z->id)]) {
      std::string path = WorldPath("music\\music " + IntToText(z->id) + ".ogg");
      if (PathKind(path) == 1) {
        Music[static_cast<size_t>(z->id)] = LoadSoundFile(path, true);
        DrawLoadProgress(20);
      }
    } else if (z->tip == ZONE_BACKGROUND && z->id >= 1 && z->id <= 20 &&
               !BackImages[static_cast<size_t>(z->id)]) {
      std::string path = WorldPath("back\\back" + IntToText(z->id) + ".jpg");
      if (PathKind(path) == 1) {
        BackImages[static_cast<size_t>(z->id)] = LoadImageFile(path, 0);
        DrawLoadProgress(15);
      }
    }
  }
  // Fills the bar whatever was loaded: with no new media, 0 + 20 + 20 + 75 is 115, which
  // DrawLoadProgress clamps to 100.
  DrawLoadProgress(75);
}

// Fairy becomes the number of quest targets in area 1, and the last quest zone there decides the
// mode. Runs after PutItemsInContainers, so coins that went into a container are no longer
// templates and are not counted.
void CountQuestTargets() {
  QuestMode = 0;
  Fairy = 0;
  for (const auto& z : ZoneList)
    if (z->tip == ZONE_QUEST && z->Area == 1) QuestMode = z->id;
  for (const auto& item : ItemTemplates) {
    if (item->Area != 1) continue;
    if ((item->tip == ITEM_QUEST && item->id == 0 && QuestMode == 0) ||
        (item->tip >= ITEM_COIN_FIRST && item->tip <= ITEM_COIN_LAST && QuestMode == 1))
      ++Fairy;
  }
  // Neither item test above can pass in mode 2, so the enemy count starts from 0.
  if (QuestMode != 2) return;
  for (const auto& e : EnemyTemplates) {
    // The type check also keeps the index within the five enemy types the level file fills.
    if (e->Area != 1 || e->tip < 1 || e->tip > 5) continue;
    int coll = EnemColl[static_cast<size_t>(e->tip)];
    if (coll == 4 || coll == 5) ++Fairy;
  }
}

// Gives each path point the angle and length of the segment to the next point with the same id, in
// list order. The last point of a group has no successor, so its ang and dist are left as they
// were.
void LinkMoverPaths() {
  // Walked from the end, so the next point of each group is known.
  std::vector<std::shared_ptr<ZType>> points;
  for (const auto& z : ZoneList)
    if (z->tip == ZONE_PATH) points.push_back(z);
  std::array<ZType*, 10 + 1> next{};
  for (auto it = points.rbegin(); it != points.rend(); ++it) {
    ZType& z = **it;
    // A group outside the speed table has no travel time to divide by.
    if (z.id < 0 || z.id > 10) continue;
    if (ZType* n = next[static_cast<size_t>(z.id)]) {
      double dx = static_cast<double>(z.x) - n->x;
      double dy = static_cast<double>(z.y) - n->y;
      z.ang = Int(ATan2Deg(dx, dy));
      // A group given no positive travel time does not run, so its
      // segments have no length.
      int speed = SpeedOn[static_cast<size_t>(z.id)];
      // Points 300 apart in x and 400 in y are 500 apart; with a SpeedOn of 10, dist is 50.
      z.dist = speed <= 0 ? 0.0f : static_cast<float>(SqrtReal(dx * dx + dy * dy) / speed);
    }
    next[static_cast<size_t>(z.id)] = &z;
  }
}

// The loops do not stop at a match, so the last one wins. With no match, or another LastWay, the
// hero stays where he was, normally at the start item's position set while the items were read.
void PlaceHeroAtEntry() {
  auto put = [](float x, float y) {
    HeroX = x;
    HeroY = y;
  };
  if (LastWay == 1) {
    for (const auto& item : ItemList)
      if (item->tip == ITEM_EXIT && item->id != 0 && item->id == LastLevel) put(item->x, item->y);
  } else if (LastWay == 2) {
    for (const auto& z : ZoneList)
      if (z->tip == ZONE_EXIT_DOOR && z->id != 0 && z->id == LastLevel)
        put(static_cast<float>(z->x), static_cast<float>(z->y));
  } else if (LastWay == 0) {
    for (const auto& item : ItemList)
      if (item->tip == ITEM_CAB_STAND) put(item->x, item->y);
  }
}

// The loaders that run between the sections of the level file.
static void AfterLevelSection(int section, int itemImageSet) {
  switch (section) {
    case kLevelScripts:
      LoadSubjectImages();
      break;
    // The image set comes from the header; it is 0 when the header could not be read.
    case kLevelHeader:
      LoadItemImages(itemImageSet);
      break;
    case kLevelEnemyTypes:
      LoadEnemyImages();
      break;
    case kLevelWalls:
      LoadTileImages();
      break;
    case kLevelItems:
      ApplySubjectInit();
      break;
    case kLevelAreas:
      LoadLevelMedia();
      break;
    default:
      break;
  }
}

// Reads and verifies the level file; a missing file is passed over quietly,
// a damaged one with a notice, and both leave the loaded level in place.
static void ReadLevelFile() {
  std::string path = LevelPath(Level);
  if (PathKind(path) != 1) return;
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, &bytes) || VerifySignedBuffer(bytes) != 2) {
    NoticeBox("Error: level " + IntToText(Level) + "! Please, reinstall " +
                  (CurrentWorld == 0 ? "the game!" : "this game pack!"),
              1);
    return;
  }
  // The old level is given up only here, after every check that can still return early.
  ClearLevelObjects();
  // A block may still be referenced by a runner that loaded this level.
  for (const auto& block : ScriptList)
    for (auto& s : block->name) s.clear();
  ScriptList.Clear();
  // The last 16 bytes are withheld from the reader, so sections that run short fail there instead
  // of taking them for content.
  ByteReader r = MakeByteReader(bytes.data(), bytes.size() - 16);
  ReadLevelContent(r, AfterLevelSection);
}

void LoadLevel(int n) {
  ++LevelLoadCount;
  ForgetResolvedPaths();  // as for a world: the level's files are matched afresh
  // The steps below use Level rather than n, so this reset must come before them.
  ResetLevelStateBeforeRead(n);
  EnsureWorldState();
  OpenSignsOfStage(Level);
  AddVisitedStage(Level);
  ReadLevelFile();
  ReportEvent("level " + IntToText(Level));

  // Also enters the area, so it comes before PlaceHeroAtEntry, which searches ItemList and not the
  // templates the file fills.
  PutItemsInContainers();
  CountQuestTargets();
  SaveGame();
  ClearKeys();
  ClearMouse();
  ResetIdleClock();
  HeroIdle = 1;
  LinkMoverPaths();
  PlaceHeroAtEntry();
  // The camera and the facing direction derive from the hero's position, so they follow his
  // placement.
  CameraX = HeroX;
  CameraY = HeroY - 600.0f;
  // With edges at -1000 and 24 the middle is -1000 + 512 = -488; a hero at or beyond it gets
  // direction -1, otherwise 1.
  double middle = LevelLeft + AbsReal(static_cast<double>(LevelLeft) - LevelRight) * 0.5;
  HeroDir = HeroX >= middle ? -1 : 1;
  ApplyCupScripts();
}
