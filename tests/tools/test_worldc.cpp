// The world compiler: level bytes against golden files laid out by hand, the
// faults it reports with their file:line, map.dat, and the demo world.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/temp_folder.h"
#include "worldc.h"

namespace {

// Builders for the golden bytes, written from the level layout itself.
void I32(Bytes& b, int32_t v) {
  // Shifting the unsigned value keeps the sign out of the arithmetic, and the low byte goes first:
  // -1124 becomes 9c fb ff ff.
  for (int i = 0; i < 4; ++i)
    b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}
// A text is its byte count as a 32-bit number, then the bytes with no terminator. "main" takes 8
// bytes and an empty text takes 4 zero bytes, which is how the unused script lines and enemy names
// appear in the golden level.
void Str(Bytes& b, const std::string& s) {
  I32(b, static_cast<int32_t>(s.size()));
  b.insert(b.end(), s.begin(), s.end());
}
// Takes bytes that have no length prefix: the one-byte flags, the area names and the trailer.
void Raw(Bytes& b, std::initializer_list<uint8_t> bytes) { b.insert(b.end(), bytes); }

// A file that can't be opened reads as an empty string, so a comparison with expected text, or a
// size check, also fails when the file is missing.
std::string Slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// A PNG header is all the compiler reads of a picture (to check descriptors).
std::string FakePng(int w, int h) {
  // The explicit lengths here and below matter: a string built from a bare literal would end at
  // its first zero byte, and the chunk length begins with three of them.
  std::string s("\x89PNG\r\n\x1a\n", 8);
  s += std::string("\0\0\0\x0d", 4) + "IHDR";
  // PNG stores width and height with the high byte first, the reverse of I32 above: 20 becomes 00
  // 00 00 14.
  for (int v : {w, h})
    for (int i = 3; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xff);
  // The last five bytes of the 13 the IHDR length announces (4 + 4 + 5). No checksum or pixel data
  // follows, so the 29 bytes serve a reader of sizes but not a picture decoder.
  s += std::string(5, '\0');
  return s;
}

// A small world folder: two quest pictures with descriptors, wall tile 1, a
// board text set, and the given level sources.
void WriteFixture(const TempFolder& t, const std::map<std::string, std::string>& files) {
  t.Write("src/world.txt",
          "title Test Isle\nflag 0\ncells bin/0 10 10 2\ncells bin/1 10 10 2\n"
          "use 1 26 red\n");
  t.Write("src/bin/0.png", FakePng(20, 10));
  t.Write("src/bin/1.png", FakePng(20, 10));
  t.Write("src/use/red.png", FakePng(44, 44));
  t.Write("src/tile/1.png", FakePng(64, 64));
  t.Write("src/lang/id.sss", "board\n");
  t.Write("src/lang/board.sss", "board\nHELLO\n");
  // The caller's files are written last and replace a default of the same name whole. A case that
  // supplies its own world.txt must therefore repeat the lines it still needs, and its fault lines
  // count from that new text.
  for (auto& [name, body] : files) t.Write("src/" + name, body);
}

// Matches any part of a message, so a case can give just the start, or just the middle, of the
// wording it expects. Further errors beside the wanted one don't fail the case.
bool Contains(const std::vector<std::string>& errors, const std::string& want) {
  for (auto& e : errors)
    if (e.find(want) != std::string::npos) return true;
  return false;
}

// Puts each error on its own indented line for a failure message; no errors gives an empty string.
std::string Joined(const std::vector<std::string>& errors) {
  std::string s;
  for (auto& e : errors) s += "  " + e + "\n";
  return s;
}

// The fixture in t compiles when want is empty, else it is refused with a
// fault that holds want.
void ExpectCompiledOrRefused(const TempFolder& t, const char* what, const std::string& want) {
  WcDiag d;
  const bool ok = WcCompileWorld(t / "src", t / "out", d);
  if (want.empty()) {
    EXPECT_TRUE(ok) << what << ":\n" << Joined(d.errors);
  } else {
    EXPECT_FALSE(ok) << what;
    EXPECT_TRUE(Contains(d.errors, want)) << what << ": wanted\n  " << want << "\ngot\n"
                                          << Joined(d.errors);
  }
}

}  // namespace

// Every section with one element, each value distinct, the trailer included.
TEST(WorldcLevel, EverySectionMatchesTheGoldenBytes) {
  // The fields are given by name and in a different order from the compiled one on purpose:
  // "shot=1 coll=2 hp=4" follows the name, while "ai=3" precedes it, and the area comes before the
  // pieces although its section is written last.
  const char* src =
      "script main\n"
      "  sound coin\n"
      "end\n"
      "itemset 2\n"
      "type 1 ai=3 name=slime shot=1 coll=2 hp=4\n"
      "area y=200 size=1500 name=A1\n"
      "back 3 10 20\n"
      "wall 4 30 40 pro=2 hide=1 name=w\n"
      "item start 50 60 id=7 hide=1 name=n\n"
      "zone music 70 80 id=5\n"
      "enemy 1 90 100\n";
  Bytes want;
  I32(want, 1);  // script blocks
  Str(want, "main");
  Str(want, "sound coin");
  // A block has 24 line slots whatever its source holds, so one used line leaves 23 empty texts.
  // The block takes 8 + 14 + 92 = 114 bytes after the count.
  for (int i = 0; i < 23; ++i) Str(want, "");
  I32(want, 0);  // header
  I32(want, 0);
  // The third header number is the item-image set, from "itemset 2".
  I32(want, 2);
  // Enemy types have no count in front: five records are expected even though the source defines
  // one. Each is ai, name, shot, coll and hp, so an empty one takes 20 bytes.
  I32(want, 3);  // enemy type 1
  Str(want, "slime");
  I32(want, 1);
  I32(want, 2);
  I32(want, 4);
  for (int t = 2; t <= 5; ++t) {
    I32(want, 0);
    Str(want, "");
    I32(want, 0);
    I32(want, 0);
    I32(want, 0);
  }
  // The first number of each of these lists is the section's element count, and the rest is its
  // single element. A kind or tile comes before x and y.
  for (int v : {1, 3, 10, 20}) I32(want, v);  // background piece
  for (int v : {1, 4, 30, 40}) I32(want, v);  // wall, extended
  // The flag byte 1 says that an extension follows: for the wall pro, hide and name; for the item
  // below id, hide and name. An element without one has a single 0 byte here.
  Raw(want, {1});
  I32(want, 2);
  Raw(want, {1});
  Str(want, "w");
  for (int v : {1, 1, 50, 60}) I32(want, v);  // item, extended
  Raw(want, {1});
  I32(want, 7);
  Raw(want, {1});
  Str(want, "n");
  for (int v : {1, 13, 70, 80, 5}) I32(want, v);  // zone
  for (int v : {1, 1, 90, 100}) I32(want, v);     // enemy
  // The area count is followed by the y and the width, and then by the names, each ended by a
  // newline instead of carrying a length.
  for (int v : {1, 200, 1500}) I32(want, v);      // areas
  Raw(want, {'A', '1', '\n'});
  // Checks the hand-made vector before the trailer goes on, because the trailer states the total
  // of 356 + 16 = 372 bytes, or 0x174. Stopping here separates a mistake in the expected bytes
  // from one in the compiler.
  ASSERT_EQ(want.size(), 356u);
  // Size 372 and the sum 0x00084704.
  Raw(want, {0x74, 0x01, 0, 0, 0, 0, 0, 0, 0x04, 0x47, 0x08, 0, 0, 0, 0, 0});

  WcDiag d;
  Bytes got = WcCompileLevelText(src, "levels/1.txt", d);
  EXPECT_TRUE(d.errors.empty()) << Joined(d.errors);
  EXPECT_EQ(got, want);
}

// The smallest usable level, against a vector worked out independently: the
// defaults of a source (no blocks, set 0, empty types, area 1 at y 232 and
// 1024 wide) and an item without extension.
TEST(WorldcLevel, MinimalLevelMatchesTheWorkedVector) {
  WcDiag d;
  Bytes got = WcCompileLevelText("item start 300 500 ext=0\narea name=A1\n", "levels/1.txt", d);
  ASSERT_TRUE(d.errors.empty()) << Joined(d.errors);
  // 4 for the block count, 12 header, 100 for five empty types, 8 for no pieces or walls, 17 for
  // the item, 8 for no zones or enemies, 15 for the area: 164, plus the 16-byte trailer.
  ASSERT_EQ(got.size(), 180u);
  // 0xb4 is the total size of 180, and 0x17650 is 95824, the sum of each content byte times its
  // offset.
  const uint8_t trailer[16] = {0xb4, 0, 0, 0, 0, 0, 0, 0, 0x50, 0x76, 0x01, 0, 0, 0, 0, 0};
  EXPECT_EQ(0, std::memcmp(got.data() + 164, trailer, 16));
}

// The trailer is two 64-bit numbers, low byte first: the size with the trailer included, then the
// sum of offset times byte value. For "abc" these are 3 + 16 = 19 and 0*97 + 1*98 + 2*99 = 296, or
// 0x128.
TEST(WorldcLevel, TrailerVectors) {
  Bytes abc = {'a', 'b', 'c'};
  WcAppendTrailer(abc);
  const Bytes wantAbc = {'a', 'b', 'c', 0x13, 0, 0, 0, 0, 0, 0, 0, 0x28, 0x01, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(abc, wantAbc);
  // A sum with bit 31 set is stored sign-extended.
  Bytes big(5000, 0xff);
  // The sum is 255 * (0 + 1 + ... + 4999) = 3186862500, or 0xbdf3a9a4. It fits 32 bits but not a
  // signed 32-bit number, so the upper four bytes are ff; the size 5016 is 0x1398.
  WcAppendTrailer(big);
  const Bytes wantTail = {0x98, 0x13, 0,    0,    0,    0,    0,    0,
                          0xa4, 0xa9, 0xf3, 0xbd, 0xff, 0xff, 0xff, 0xff};
  EXPECT_EQ(Bytes(big.end() - 16, big.end()), wantTail);
}

// Source x values count from the left edge of the area they stand under, while the parsed level
// holds one shared x axis on which area 2 begins at -1124. The test goes through the parser alone,
// so positions can be read as numbers instead of bytes.
TEST(WorldcLevel, AreaSectionsCountXFromTheirLeftEdgeAndRepeatRows) {
  WcLevel lv;
  WcDiag d;
  ASSERT_TRUE(
      WcParseLevelText("area name=one\nitem start 100 880\narea name=two\n"
                       "wall 5 128 968 count=3 dx=256\nitem coin -50 900\n",
                       "levels/1.txt", lv, d))
      << Joined(d.errors);
  // One source line with count=3 and dx=256 becomes three separate walls at 128, 384 and 640
  // within the area; no repeat count remains in the parsed level.
  ASSERT_EQ(lv.walls.size(), 3u);
  EXPECT_EQ(lv.walls[0].x, 128 - 1124);
  EXPECT_EQ(lv.walls[2].x, 128 + 512 - 1124);
  EXPECT_EQ(lv.items[0].x, 100);
  // -50 - 1124: a position a little left of its area's edge is accepted and still counts as area
  // 2, as the next check shows.
  EXPECT_EQ(lv.items[1].x, -1174);  // the left end of area 2
  EXPECT_EQ(WcAreaAt(lv.items[1].x), 2);
  // tip holds the item's kind number, here that of "coin". With no extra fields given, the item
  // gets no extension.
  EXPECT_EQ(lv.items[1].tip, 26);
  EXPECT_EQ(lv.items[1].ext, 0);
}

// The compiler's names are the rows of the game's kind lists: each name finds
// its own number and back, so no two rows share a name or a number.
TEST(WorldcKinds, EveryListedKindRoundTripsByNameAndNumber) {
  struct Row {
    int kind;
    const char* name;
  };
  // The macro turns each row of the included list into a {number, name} pair and drops the id, so
  // a kind added to the list is tested without an edit here.
  const Row items[] = {
#define ITEM_KIND(id, n, name) {n, name},
#include "core/vocab/item_kinds.inc"
#undef ITEM_KIND
  };
  const Row zones[] = {
#define ZONE_KIND(id, n, name) {n, name},
#include "core/kinds.h"
#include "core/vocab/zone_kinds.inc"
#undef ZONE_KIND
  };
  for (const Row& r : items) {
    EXPECT_EQ(WcItemKindByName(r.name), r.kind) << r.name;
    EXPECT_STREQ(WcItemKindName(r.kind), r.name) << r.kind;
  }
  for (const Row& r : zones) {
    EXPECT_EQ(WcZoneKindByName(r.name), r.kind) << r.name;
    EXPECT_STREQ(WcZoneKindName(r.kind), r.name) << r.kind;
  }
  // The highest numbers are written out, so extending a list fails here until the number is
  // updated. The fault case "item 56" below also relies on 55 being the last item kind.
  EXPECT_EQ(ITEM_KIND_MAX, 55);
  EXPECT_EQ(ZONE_KIND_MAX, 43);
  // Numbers outside the list give an empty name rather than null, and an empty name gives kind 0,
  // which no listed kind may use.
  EXPECT_STREQ(WcItemKindName(0), "");
  EXPECT_STREQ(WcItemKindName(ITEM_KIND_MAX + 1), "");
  EXPECT_STREQ(WcZoneKindName(ZONE_KIND_MAX + 1), "");
  EXPECT_EQ(WcItemKindByName(""), 0);
}

// Each fault is reported at the line that holds it.
TEST(WorldcChecks, FaultsAreReportedWithFileAndLine) {
  // Lines 1-3 of every level: a hero start, area 1 and its floor.
  const std::string head = "item start 100 880\narea name=A\nwall 1 100 968\n";
  struct Case {
    const char* what;
    std::string body;  // line 4 on
    std::string want;
  };
  const Case cases[] = {
      {"gate to a missing level", "item exit 900 890 id=7\n",
       "levels/1.txt:4: exit gate leads to level 7"},
      {"gate 0 goes to the next level", "item exit 900 890 id=0\n",
       "levels/1.txt:4: exit gate leads to level 2"},
      {"exit door to a missing level", "zone exitdoor 900 890 id=9\n",
       "levels/1.txt:4: exit door leads to level 9"},
      {"load-lvl to a missing level", "script s\nload-lvl 5\nend\n",
       "levels/1.txt:5: \"load-lvl\" leads to level 5"},
      {"cab stand without level -1", "item cab 500 880\n", "levels/1.txt:4: cab stand"},
      {"unknown item kind", "item coins 10 10\n", "levels/1.txt:4: unknown item kind \"coins\""},
      {"item kind out of range", "item 56 10 10\n", "levels/1.txt:4: item kind 56 is out of range"},
      {"unknown zone kind", "zone lava 10 10\n", "levels/1.txt:4: unknown zone kind \"lava\""},
      {"cup id out of range", "item cup 10 10 id=26\n",
       "levels/1.txt:4: cup id 26 is out of range 1..25"},
      {"key id out of range", "item key 10 10 id=3\n", "levels/1.txt:4: key id 3 is out of range"},
      {"mover group out of range", "zone path 10 10 id=11\n",
       "levels/1.txt:4: mover group 11 is out of range"},
      {"sign line out of range", "item textsign 10 10 name=31\n",
       "levels/1.txt:4: sign text line 31 is out of range"},
      {"sign line without text", "item textsign 10 10 name=2\n",
       "levels/1.txt:4: world text set \"board\" has no line 2"},
      {"gold showing more than it adds", "item gold 10 10 id=5\n",
       "levels/1.txt:4: gold adds 1, but id 5 shows \"+5\""},
      {"unsafe enemy picture name", "type 1 name=../../x\n", "levels/1.txt:4: enemy picture name"},
      {"unsafe name with a backslash", "type 2 name=a\\b\n", "is not safe as a file name"},
      {"enemy of a type without picture", "enemy 3 10 10\n",
       "levels/1.txt:4: enemy type 3 has no picture name"},
      {"wall tile without picture", "wall 9 10 10\n",
       "levels/1.txt:4: wall tile 9 has no picture tile/9.png"},
      {"item set without list", "itemset 4\n", "levels/1.txt:4: item-image set 4 has no"},
      {"x outside its area", "area name=B\nitem coin 1100 900\n",
       "levels/1.txt:5: x 1100 lies outside area 2"},
      {"too many script lines",
       "script s\n" +
           [] {
             std::string s;
             for (int i = 0; i < 25; ++i) s += "sound coin\n";
             return s;
           }() +
           "end\n",
       "levels/1.txt:29: script block \"s\" has more than 24 lines"},
      {"script line of six words", "script s\na b c d e f\nend\n",
       "levels/1.txt:5: script line has more than five words"},
      {"trigger without its block", "item trigger 10 10 name=nope\n",
       "levels/1.txt:4: no script block named \"nope\""},
      {"a third door of a pair", "item door 1 1 id=1\nitem door 2 2 id=1\nitem door 3 3 id=1\n",
       "levels/1.txt:6: door pair 1 has more than two doors"},
      {"field given twice", "item coin 1 1 x=5\n", "levels/1.txt:4: field \"x\" given twice"},
      {"not a number", "item coin 1 ten\n", "levels/1.txt:4: field \"y\" is not a whole number"},
      {"unclosed quote", "item coin 1 1 name=\"abc\n", "levels/1.txt:4: unclosed quote"},
      {"block without end", "script s\nsound coin\n",
       "levels/1.txt:4: script block \"s\" has no end"},
  };
  for (const Case& c : cases) {
    TempFolder t;
    WriteFixture(t, {{"levels/1.txt", head + c.body}});
    WcDiag d;
    EXPECT_FALSE(WcCompileWorld(t / "src", t / "out", d)) << c.what;
    EXPECT_TRUE(Contains(d.errors, c.want)) << c.what << ": wanted\n  " << c.want << "\ngot\n"
                                            << Joined(d.errors);
    // Nothing is written while a fault is found.
    EXPECT_FALSE(std::filesystem::exists(t / "out/data.pak")) << c.what;
  }
}

// A sign's text ("HELLO", 64 x 16) is drawn 100 left of and 50 below the
// sign, under the walls and the water surface; it must read whole wherever
// the camera can look on each display the options offer, and a map sign's
// name must not lie behind the hero who uses the sign.
TEST(WorldcChecks, SignTextsReadWholeOnEveryDisplay) {
  struct Case {
    const char* what;
    std::string area;  // line 2
    std::string body;  // line 4 on: the sign is the last line
    std::string want;  // "" when the sign reads whole
  };
  const std::string area = "area y=232 size=1024 name=A\n";
  const Case cases[] = {
      {"in the open", area, "item textsign 500 600 name=1\n", ""},
      {"deep under the water, below its surface", area,
       "wall 1 32 968 count=16 dx=64\nzone water 100 600\nitem textsign 500 700 name=1\n", ""},
      {"past the left edge", area, "item textsign 100 600 name=1\n",
       "levels/1.txt:4: sign \"HELLO\" (text at (-26..38, 642..658)) runs off the screen at "
       "640x480"},
      {"past the right edge", area, "item textsign 1100 600 name=1\n", "runs off the screen"},
      {"above the area's top", area, "item textsign 500 170 name=1\n", "runs off the screen"},
      {"below the bottom", area, "item textsign 500 950 name=1\n", "runs off the screen"},
      {"seen only on the largest display", "area y=400 size=1024 name=A\n",
       "item textsign 500 330 name=1\n", "runs off the screen at 640x480"},
      {"inside a wall", area, "item textsign 400 900 name=1\n",
       "levels/1.txt:4: sign \"HELLO\" (text at (274..338, 942..958)) lies under the wall at "
       "line 3"},
      {"under the water surface", area, "zone water 100 600\nitem textsign 500 580 name=1\n",
       "levels/1.txt:5: sign \"HELLO\" (text at (374..438, 622..638)) lies under the water "
       "surface of line 4"},
      // A map sign's name ("HOME") is drawn at the foot of its post, where
      // the hero stands to use the sign.
      {"a map sign's name behind the hero at it", area, "item mapsign 300 880 name=2\n",
       "levels/1.txt:4: map sign name \"HOME\" (text at (280..332, 912..928)) lies behind the "
       "hero who stands at the sign to use it"},
      {"a map sign's name below the block the hero stands on", area,
       "wall 1 300 850\nitem mapsign 300 850 name=2\n", ""},
      {"a map sign's name off the screen", area, "item mapsign 10 700 name=2\n",
       "levels/1.txt:4: map sign name \"HOME\" (text at (-10..42, 732..748)) runs off the screen"},
  };
  for (const Case& c : cases) {
    TempFolder t;
    WriteFixture(t,
                 {{"levels/1.txt", "item start 100 880\n" + c.area + "wall 1 300 968\n" + c.body},
                  {"lang/id.sss", "board\nworldmap\n"},
                  {"lang/worldmap.sss", "worldmap\nISLE\nHOME\n"}});
    ExpectCompiledOrRefused(t, c.what, c.want);
  }
}

// The water line (drawn across the whole area, over the walls) against the
// walls of its area: ground a hero stands on dry shows its top above the
// surface, and no ledge holds a hanging hero under water. Wall tile 1 is
// 64 x 64; the floor (line 3) spans the whole area under the water.
TEST(WorldcChecks, NoDryGroundUnderTheSurfaceAndNoLedgeUnderWater) {
  struct Case {
    const char* what;
    std::string body;  // line 4 the water, line 5 on the walls
    std::string want;  // "" when the level passes
  };
  const Case cases[] = {
      {"a block well out of the water", "zone water 100 900\nwall 1 300 868\n", ""},
      {"under water, the floor from edge to edge has no ledge", "zone water 100 700\n", ""},
      {"a block whose top lies just under the surface", "zone water 100 860\nwall 1 300 900\n",
       "levels/1.txt:5: wall: the water surface is drawn over its top 868, though a hero standing "
       "on it is out of the water (water line 860 at line 4)"},
      {"a ledge just above the surface", "zone water 100 875\nwall 1 300 900\n",
       "levels/1.txt:5: wall: a hero hanging from its ledge (top 868) hangs with his centre under "
       "the water line"},
      {"a ledge under water", "zone water 100 700\nwall 1 300 904\n",
       "levels/1.txt:5: wall: its ledge (top 872) lies under water"},
  };
  for (const Case& c : cases) {
    TempFolder t;
    WriteFixture(t, {{"levels/1.txt",
                      "item start 100 600\narea name=A\nwall 1 32 968 count=16 dx=64\n" + c.body}});
    ExpectCompiledOrRefused(t, c.what, c.want);
  }
}

// Links the game follows only in play, in a world of two levels: each broken
// one is refused at the line that names it, in the file that holds it.
TEST(WorldcChecks, BrokenLinksAreRefusedAtTheirLine) {
  // Lines 1-3 of each level: a hero start, area 1 and its floor.
  const std::string head = "item start 100 880\narea name=A\nwall 1 100 968\n";
  // Each level gets the same head, so an empty body still makes a sound level with nothing linked.
  // That lets a case put its fault in either file and check that the right file name is reported.
  struct Case {
    const char* what;
    std::string level1, level2;  // line 4 on
    std::string want;
  };
  // Pairs, targets and script blocks are looked up within one level: several cases put the missing
  // partner in the other file and still expect a fault. With just two levels, a gate without an id
  // in level 2 leads to level 3, which doesn't exist.
  const Case cases[] = {
      {"exit door of the second level to a missing third", "", "zone exitdoor 900 890 id=3\n",
       "levels/2.txt:4: exit door leads to level 3"},
      {"gate 0 of the last level", "", "item exit 900 890\n",
       "levels/2.txt:4: exit gate leads to level 3"},
      {"door without its pair",
       "item door 300 888 id=1\nitem door 600 888 id=2\nitem door 900 888 id=1\n", "",
       "levels/1.txt:5: door pair 2 has only this one"},
      {"a lone door away from the exit door", "",
       "item door 300 888 id=9\nzone exitdoor 900 890 id=1\n",
       "levels/2.txt:4: door pair 9 has only this one"},
      {"a door's twin only in another level", "item door 300 888 id=1\n",
       "item door 300 888 id=1\n", "levels/1.txt:4: door pair 1 has only this one"},
      {"a pad's twin of the other pad kind", "",
       "item telepad 300 888 id=4\nitem autotelepad 600 888 id=4\n",
       "levels/2.txt:4: teleport pad pair 4 has only this one"},
      {"mover path of one point", "",
       "zone group 400 880 id=2\nzone path 400 880 id=2\nzone path 400 480 id=1\n"
       "zone path 500 480 id=1\n",
       "levels/2.txt:5: mover group 2 has a path of one point"},
      {"starter of a group without a path", "zone starter 400 840 id=3\n", "",
       "levels/1.txt:4: \"starter\" starts mover group 3, which has no"},
      {"exit ride without a path", "", "zone exitdoor 900 890 id=1\nzone exitride 900 890 id=5\n",
       "levels/2.txt:5: \"exitride\" starts mover group 5"},
      {"TV teleport with no arrival", "zone arrival 500 500 id=1\nitem tv 300 880 id=2\n", "",
       "levels/1.txt:5: TV teleport has no target: no \"zone arrival\" with id 2"},
      {"challenge teleport with no arrival", "", "item challenge 300 880 id=1\n",
       "levels/2.txt:4: challenge teleport has no target"},
      {"hero-tele with no target", "zone teletarget 10 10 id=1\nscript s\nhero-tele 2\nend\n", "",
       "levels/1.txt:6: \"hero-tele\" has no target: no \"zone teletarget\" with id 2"},
      {"a target in the other level only", "script s\nenem-tele 1 7\nend\n",
       "zone teletarget 10 10 id=7\n", "levels/1.txt:5: \"enem-tele\" has no target"},
      {"part-new-trig with no target", "", "script s\npart-new-trig 5 10 3\nend\n",
       "levels/2.txt:5: \"part-new-trig\" has no target"},
      {"help naming an unknown block", "script s\nhelp howto\nend\n", "",
       "levels/1.txt:5: \"help\": no script block named \"howto\""},
      {"trigger naming a block of the other level", "item trigger 10 10 name=b\n",
       "script b\nsound coin\nend\n", "levels/1.txt:4: no script block named \"b\""},
      {"board line the set lacks", "", "item board 10 10 name=5\n",
       "levels/2.txt:4: world text set \"board\" has no line 5"},
      {"map title the world lacks", "", "zone worldmap 10 10\n",
       "levels/2.txt:4: world map: world text set \"worldmap\" has no line 1"},
      {"boss name line the set lacks",
       "script keeper\nboss-name 3 1 board\nboss-name 3 4 board\nend\n", "",
       "levels/1.txt:6: world text set \"board\" has no line 4"},
  };
  for (const Case& c : cases) {
    TempFolder t;
    WriteFixture(t, {{"levels/1.txt", head + c.level1}, {"levels/2.txt", head + c.level2}});
    WcDiag d;
    EXPECT_FALSE(WcCompileWorld(t / "src", t / "out", d)) << c.what;
    EXPECT_TRUE(Contains(d.errors, c.want)) << c.what << ": wanted\n  " << c.want << "\ngot\n"
                                            << Joined(d.errors);
    // A fault in either level stops all output, even when the other level compiles.
    EXPECT_FALSE(std::filesystem::exists(t / "out/data.pak")) << c.what;
  }
}

// A script number past the int range is no level the compiler can look for:
// it is written as it stands, for the game to evaluate as any other value.
TEST(WorldcChecks, ScriptNumbersPastTheIntRangeArePassedOn) {
  for (const char* word : {"load-lvl 9999999999", "hero-tele -99999999999"}) {
    TempFolder t;
    WriteFixture(t, {{"levels/1.txt", std::string("item start 100 880\narea name=A\n"
                                                  "script s\n") +
                                          word + "\nend\n"}});
    WcDiag d;
    EXPECT_TRUE(WcCompileWorld(t / "src", t / "out", d)) << word << "\n" << Joined(d.errors);
    EXPECT_NE(Slurp(t / "out/level/1.lvl").find(word), std::string::npos) << word;
  }
}

// The same links, each whole, including twins and targets in other areas.
TEST(WorldcChecks, IntactLinksPass) {
  TempFolder t;
  WriteFixture(t, {{"lang/id.sss", "board\nworldmap\n"},
                   {"lang/worldmap.sss", "worldmap\nISLE\n"},
                   {"levels/1.txt",
                    "script howto\ndraw-text 1 board 10 10\nboss-name 2 1 board\nend\n"
                    "script s\nhelp howto\nhero-tele 4\nuse-tele key 4\nend\n"
                    "item start 100 880\narea name=A\nwall 1 100 968\n"
                    "item door 300 888 id=1\nitem telepad 500 888 id=2\n"
                    "item tv 600 880 id=3\nitem challenge 700 880 id=3\n"
                    "wall 1 400 880\nzone group 400 880 id=1\nzone starter 400 840 id=1\n"
                    "zone path 400 880 id=1\nzone path 400 480 id=1\n"
                    "item exit 1000 890\nzone worldmap 10 10\n"
                    "area name=B\nitem door 200 888 id=1\nitem telepad 400 888 id=2\n"
                    "zone arrival 500 880 id=3\nzone teletarget 600 880 id=4\n"},
                   // A lone door on an exit door only opens: the zone ends the level.
                   {"levels/2.txt",
                    "item start 100 880\narea name=A\nwall 1 100 968\n"
                    "item door 960 410 id=9\nzone exitdoor 960 410 id=1\n"}});
  WcDiag d;
  // Every reference has its partner: the doors and pads pair across areas A and B, the TV and the
  // challenge share arrival 3, both script teleports use target 4, and the gate without an id
  // leads to level 2.
  EXPECT_TRUE(WcCompileWorld(t / "src", t / "out", d)) << Joined(d.errors);
}

TEST(WorldcChecks, WorldAndMapFaults) {
  const std::string level = "item start 100 880\narea name=A\n";
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;
    std::string want;
  };
  const Case cases[] = {
      {"sign of a stage without level",
       {{"map.txt", "sign 1 2 1\nsign 1 2 6\n"}},
       "map.txt:2: sign of stage 6"},
      {"slot out of range",
       {{"world.txt", "title T\ncells bin/0 10 10 2\ncells bin/1 10 10 2\nuse 1 60 red\n"}},
       "world.txt:4: item-image slot 60 is out of range 1..54"},
      {"unsafe override name",
       {{"world.txt", "title T\nuse 1 26 ..\\up\n"}},
       "world.txt:2: picture name"},
      {"descriptor larger than its picture",
       {{"world.txt", "title T\ncells bin/0 10 10 3\ncells bin/1 10 10 2\n"}},
       "world.txt:2: bin/0.png (20x10) holds fewer than 3 cells"},
      {"missing quest descriptor",
       {{"world.txt", "title T\ncells bin/0 10 10 2\n"}},
       "the quest picture bin/1.png needs its descriptor"},
      {"level source with a bad name",
       {{"levels/one.txt", level}},
       "levels/one.txt: a level source"},
      {"level source numbered past the int range",
       {{"levels/9999999999.txt", level}},
       "levels/9999999999.txt: a level source"},
      {"text set file missing",
       {{"lang/id.sss", "board\nsigns\n"}},
       "lang/id.sss:2: text set \"signs\" has no file"},
      {"compiler-written file in the source",
       {{"tile/pro.dat", "1/2\n*\n"}},
       "tile/pro.dat: this file is written by the compiler"},
      {"world script loading a missing level",
       {{"item/3.sss", "sound coin\nload-lvl 12\n"}},
       "item/3.sss:2: \"load-lvl\" leads to level 12"},
      {"world script drawing a line its set lacks",
       {{"bin/draw.sss", "/ overlay\ndraw-text 4 board 10 10\n"}},
       "bin/draw.sss:2: world text set \"board\" has no line 4"},
  };
  for (const Case& c : cases) {
    TempFolder t;
    WriteFixture(t, {{"levels/1.txt", level}});
    for (auto& [name, body] : c.files) t.Write("src/" + name, body);
    WcDiag d;
    EXPECT_FALSE(WcCompileWorld(t / "src", t / "out", d)) << c.what;
    EXPECT_TRUE(Contains(d.errors, c.want)) << c.what << ": wanted\n  " << c.want << "\ngot\n"
                                            << Joined(d.errors);
  }
}

TEST(WorldcMap, SignsAreLaidOutAsFourIntsEach) {
  // Signs can be given by position or by field name, and a kind left out becomes 0. The comment
  // line in the source produces no sign.
  std::vector<WcSign> signs;
  WcDiag d;
  ASSERT_TRUE(WcParseMapText("# the isle\nsign 300 600 1\nsign x=-5 y=7 stage=-1 kind=2\n",
                             "map.txt", signs, d));
  Bytes want;
  // The sign count comes first, then x, y, stage and kind for each: 4 + 2 * 16 = 36 bytes.
  for (int v : {2, 300, 600, 1, 0, -5, 7, -1, 2}) I32(want, v);
  EXPECT_EQ(WcMapBytes(signs), want);
  // With no signs the file is still written out as a count of zero, four bytes, not as nothing.
  EXPECT_EQ(WcMapBytes({}), Bytes(4, 0));
}

// A folder that is not a compiled world is never emptied.
TEST(WorldcOutput, RefusesToReplaceAFolderThatIsNoWorld) {
  TempFolder t;
  WriteFixture(t, {{"levels/1.txt", "item start 100 880\narea name=A\n"}});
  t.Write("out/precious.txt", "keep me");
  WcDiag d;
  // The sources are sound here, so the refusal can come only from the foreign folder at the
  // destination.
  EXPECT_FALSE(WcCompileWorld(t / "src", t / "out", d));
  EXPECT_TRUE(Contains(d.errors, "refusing to replace it")) << Joined(d.errors);
  // Checks the file itself, since an error reported after the folder had been emptied would
  // satisfy the two checks above.
  EXPECT_EQ(Slurp(t / "out/precious.txt"), "keep me");
  // A compiled world is replaced whole: stale files go.
  WcDiag d2;
  // A fresh diagnostics object, because d already holds the refusal. The first compile creates the
  // folder and the second must recognise it as a world and replace it.
  ASSERT_TRUE(WcCompileWorld(t / "src", t / "world", d2)) << Joined(d2.errors);
  // No source makes a level 9, so this file can disappear only if the old folder's contents are
  // removed, not merely overwritten.
  t.Write("world/level/9.lvl", "stale");
  ASSERT_TRUE(WcCompileWorld(t / "src", t / "world", d2)) << Joined(d2.errors);
  EXPECT_FALSE(std::filesystem::exists(t / "world/level/9.lvl"));
  // The flag comes before the title here, the reverse of their order in world.txt.
  EXPECT_EQ(Slurp(t / "world/data.pak"), "0\nTest Isle\n");
  // "use 1 26 red" puts the set number in the file name and the slot and picture in a line. "*"
  // ends the list, and pro.dat below holds nothing else because the fixture gives it no entries.
  EXPECT_EQ(Slurp(t / "world/use/init1.dat"), "26/red\n*\n");
  EXPECT_EQ(Slurp(t / "world/bin/0.dat"), "10\n10\n2\n");
  EXPECT_EQ(Slurp(t / "world/tile/pro.dat"), "*\n");
  EXPECT_EQ(Slurp(t / "world/lang/board.sss"), "board\nHELLO\n");
}

// The demo world as the build compiles it.
TEST(WorldcDemo, MeadowCompilesWithoutFaults) {
  TempFolder t;
  WcDiag d;
  // ZALVORA_SOURCE_DIR has to be a string literal, because it is joined to the path next to it by
  // the compiler.
  ASSERT_TRUE(WcCompileWorld(ZALVORA_SOURCE_DIR "/data/world/meadow", t / "meadow", d))
      << Joined(d.errors);
  EXPECT_EQ(Slurp(t / "meadow/data.pak"), "0\nMeadow Isle\n");
  for (const char* lvl : {"meadow/level/1.lvl", "meadow/level/2.lvl"}) {
    std::string b = Slurp(t / lvl);
    // Also catches a missing level, which reads as empty, and must stop the test: the subtractions
    // of 16 below would wrap around on a shorter file.
    ASSERT_GT(b.size(), 16u) << lvl;
    // The trailer the game checks: the size, then the sum, low 32 bits each.
    uint32_t sum = 0;
    // Recomputes the sum from the file, leaving out the last 16 bytes. The uint8_t cast keeps
    // bytes above 127 from counting as negative, and the unsigned sum wraps at 32 bits just as the
    // stored low half does.
    for (size_t i = 0; i + 16 < b.size(); ++i)
      sum += static_cast<uint32_t>(i) * static_cast<uint8_t>(b[i]);
    uint32_t size = 0, stored = 0;
    // Copies the low four bytes of each 64-bit number, which assumes a machine that stores the low
    // byte first. The sign-extended upper halves are not compared.
    std::memcpy(&size, b.data() + b.size() - 16, 4);
    std::memcpy(&stored, b.data() + b.size() - 8, 4);
    EXPECT_EQ(size, b.size()) << lvl;
    EXPECT_EQ(stored, sum) << lvl;
  }
  // A 4-byte count and six signs of 16 bytes make 100 bytes.
  EXPECT_EQ(Slurp(t / "meadow/map.dat").size(), 4u + 6 * 16) << "a sign for each of the six levels";
  for (const char* f : {"subj/init.dat", "blob/init.dat", "bin/init.dat", "bin/0.dat", "bin/1.dat",
                        "bin/0.png", "tile/pro.dat", "lang/id.sss", "lang/worldmap.sss",
                        "lang/board.sss", "back/back1.jpg", "tile/1.png"})
    EXPECT_TRUE(std::filesystem::is_regular_file(t / ("meadow/" + std::string(f)))) << f;
}

// The installation folders beside the world: 25 cups, each with its picture
// and skill script, and the logo list naming pictures that exist.
TEST(WorldcDemo, CupAndLogoFoldersAreComplete) {
  const std::string data = ZALVORA_SOURCE_DIR "/data/";
  for (int n = 1; n <= 25; ++n) {
    std::string base = data + "cup/" + std::to_string(n);
    // The picture check and the script check use EXPECT, so one run lists every incomplete cup.
    EXPECT_TRUE(std::filesystem::is_regular_file(base + ".png")) << n;
    std::string script = Slurp(base + ".sss");
    EXPECT_FALSE(script.empty()) << n;
  }
  std::istringstream logos(Slurp(data + "logo/logo.dat"));
  std::string line;
  int count = 0;
  while (std::getline(logos, line)) {
    std::istringstream f(line);
    std::string name;
    // A line that ends too early leaves the remaining colours at -1, which the range check below
    // rejects. An empty line fails as well, because its empty name leaves just the folder, not a
    // regular file.
    int r = -1, g = -1, b = -1;
    f >> name >> r >> g >> b;
    EXPECT_TRUE(std::filesystem::is_regular_file(data + "logo/" + name)) << line;
    EXPECT_TRUE(r >= 0 && r <= 255 && g >= 0 && g <= 255 && b >= 0 && b <= 255) << line;
    ++count;
  }
  // Without this an absent or empty logo.dat would pass, as the loop would check nothing.
  EXPECT_GE(count, 1);
}
