// Text sets, the bitmap font and the small text services of the screens.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/core_state.h"
#include "platform/platform.h"
#include "render/render.h"
#include "render/render_state.h"
#include "render/text.h"
#include "support/temp_folder.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

// Builds a set, writes the given lines into it and appends it at the end of the list, so two calls
// with one name leave two sets in call order. The numbers index mass directly, with no range check
// here. The returned pointer shares ownership with the list, so the set outlives its removal from
// the list for as long as a test holds it.
template <class Set>
std::shared_ptr<Set> AddSet(TList<Set>& list, const std::string& name,
                            std::vector<std::pair<int, std::string>> lines) {
  auto set = std::make_shared<Set>();
  set->name = name;
  for (auto& [n, text] : lines) set->mass[n] = text;
  list.Append(set);
  return set;
}

// Collects the names in list order and keeps duplicates and empty names, so one comparison checks
// the count, the order and the spelling of the sets.
template <class Set>
std::vector<std::string> Names(const TList<Set>& list) {
  std::vector<std::string> out;
  for (const auto& s : list) out.push_back(s->name);
  return out;
}

// Runs in a scratch installation folder, with the text lists and the world
// table as the test leaves them put back afterwards.
class TextSetTest : public ::testing::Test {
 protected:
  // The globals are saved before the one assertion that can fail. GoogleTest still calls TearDown
  // after a fatal failure in SetUp, and TearDown then has real values to put back instead of blank
  // ones.
  void SetUp() override {
    savedDir_ = CurrentDirectory();
    savedWorlds_ = Worlds;
    savedWorld_ = CurrentWorld;
    TextSections.Clear();
    WorldTextSections.Clear();
    ASSERT_TRUE(ChangeDirectory(folder_.Path()));
  }
  void TearDown() override {
    // Members are destroyed after TearDown, so the process has left the scratch folder by the time
    // folder_ goes away.
    ChangeDirectory(savedDir_);
    TextSections.Clear();
    WorldTextSections.Clear();
    Worlds = savedWorlds_;
    CurrentWorld = savedWorld_;
  }
  TempFolder folder_;
  std::string savedDir_;
  // A full copy of the table, not a reference. Tests can overwrite rows freely, and decltype keeps
  // the copy matching if the table's type changes.
  decltype(Worlds) savedWorlds_;
  int savedWorld_ = -1;
};

TEST_F(TextSetTest, GetTextLooksUpGlobalAndWorldSets) {
  AddSet(TextSections, "menu", {{1, "FIRST"}, {30, "LAST"}});
  AddSet(TextSections, "menu", {{1, "SECOND"}, {2, "ONLY IN SECOND"}});
  AddSet(TextSections, "", {{1, "NAMELESS"}});
  AddSet(WorldTextSections, "board", {{1, "W1"}, {30, "W30"}});
  AddSet(WorldTextSections, "menu", {{2, "WORLD MENU"}});
  struct Case {
    int index;
    const char* set;
    const char* want;
  } cases[] = {
      {1, "menu", "FIRST"},        // the first set of a name answers
      {2, "menu", ""},             // even where a later one has the line
      {30, "menu", "LAST"},        //
      {31, "menu", ""},            // beyond 30
      {INT_MAX, "menu", ""},       //
      {-1, "board", "W1"},         // negative: the world's set
      {-30, "board", "W30"},       //
      {-31, "board", ""},          //
      {INT_MIN, "board", ""},      //
      {1, "board", ""},            // no global set of that name
      {-2, "menu", "WORLD MENU"},  // world and global sets do not mix
      {-1, "menu", ""},            //
      {0, "1250", "1250"},         // index 0 passes the name through
      {0, "", ""},                 //
      {3, "nothere", ""},          // unknown set
      {-3, "nothere", ""},         //
      {1, "Menu", ""},             // names compare exactly
      {1, "", "NAMELESS"},         // an empty name is a name like any other
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetText(c.index, c.set), c.want) << "GetText(" << c.index << ", " << c.set << ")";
}

TEST_F(TextSetTest, LoadGlobalTextsReadsTheIdFileAndEachSetFile) {
  std::string longFile;
  for (int i = 1; i <= 40; ++i) longFile += "L" + std::to_string(i) + "\n";
  folder_.Write("lang/id.sss", "title\r\n\nlong\nmissing\nmenu\nmenu");  // no LF at the end
  folder_.Write("lang/title.sss", "the title set\r\nPLAY\r\nCUPS\r\n");
  folder_.Write("lang/.sss", "set of the empty name\nBLANK NAME\n");
  folder_.Write("lang/long.sss", longFile);
  folder_.Write("lang/menu.sss", "comment only, no LF");
  LoadGlobalTexts();

  EXPECT_EQ(Names(TextSections),
            (std::vector<std::string>{"title", "", "long", "missing", "menu", "menu"}));
  struct Case {
    int index;
    const char* set;
    const char* want;
  } cases[] = {
      {1, "title", "PLAY"},  // first file line ignored, CR dropped
      {2, "title", "CUPS"},  {3, "title", ""},
      {1, "", "BLANK NAME"},                       // the empty id line named a set
      {1, "long", "L2"},     {30, "long", "L31"},  // lines 32 to 40 ignored
      {1, "missing", ""},    {30, "missing", ""},  // no file: an empty set
      {1, "menu", ""},       {31, "menu", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetText(c.index, c.set), c.want) << "GetText(" << c.index << ", " << c.set << ")";
  // Slot 0 is read directly, because GetText answers index 0 with the name and would never show a
  // skipped first line that had been stored there.
  for (const auto& set : TextSections) EXPECT_EQ(set->mass[0], "") << set->name;
}

// The id file alone decides which sets exist. The second half adds a perfectly good set file, and
// with no id naming it the text still cannot be found.
TEST_F(TextSetTest, MissingIdFileGivesNoSets) {
  LoadGlobalTexts();
  EXPECT_EQ(TextSections.Count(), 0);
  folder_.Write("lang/title.sss", "c\nPLAY\n");
  LoadGlobalTexts();  // a set file without an id file is not read
  EXPECT_EQ(GetText(1, "title"), "");
}

// Each odd name gets a file with text at a place it could lead to, so an empty answer means the
// name was turned down, not that nothing was there to read. The plain name "ok" comes last to show
// that a refused name does not end the loading of those after it.
TEST_F(TextSetTest, SetNamesThatLeaveTheFolderAreNotOpened) {
  folder_.Write("lang/id.sss", "../x\nsub\\y\nsub/y\nc:z\nok\n");
  folder_.Write("x.sss", "c\nESCAPED\n");
  folder_.Write("lang/sub/y.sss", "c\nESCAPED\n");
  folder_.Write("lang/c:z.sss", "c\nESCAPED\n");
  folder_.Write("lang/ok.sss", "c\nFINE\n");
  LoadGlobalTexts();
  // The sets are listed (scripts may name them) but stay empty.
  EXPECT_EQ(Names(TextSections),
            (std::vector<std::string>{"../x", "sub\\y", "sub/y", "c:z", "ok"}));
  for (const char* name : {"../x", "sub\\y", "sub/y", "c:z"})
    EXPECT_EQ(GetText(1, name), "") << name;
  EXPECT_EQ(GetText(1, "ok"), "FINE");
}

// All names are distinct, so the count cannot be held down by merging duplicates. With 50 names
// more than the limit, the list must end at exactly kMaxTextSets entries.
TEST_F(TextSetTest, AnEndlessIdFileStopsAtTheSetLimit) {
  std::string ids;
  for (int i = 0; i < kMaxTextSets + 50; ++i) ids += "s" + std::to_string(i) + "\n";
  folder_.Write("lang/id.sss", ids);
  LoadGlobalTexts();
  EXPECT_EQ(TextSections.Count(), kMaxTextSets);
}

// Both worlds and the global folder have a "board" set with different text, so each lookup reveals
// which folder it was answered from. The world's folder name is taken from column 0 of the row
// that CurrentWorld selects.
TEST_F(TextSetTest, LoadWorldTextsReplacesTheSetsOfThePreviousWorld) {
  folder_.Write("world/meadow/lang/id.sss", "worldmap\nboard\n");
  folder_.Write("world/meadow/lang/worldmap.sss", "c\nMEADOW ISLE\nTHE MEADOW\n");
  folder_.Write("world/meadow/lang/board.sss", "c\nWELCOME\n");
  folder_.Write("world/dunes/lang/id.sss", "board\n");
  folder_.Write("world/dunes/lang/board.sss", "c\nHOT SAND\n");
  folder_.Write("lang/id.sss", "board\n");
  folder_.Write("lang/board.sss", "c\nGLOBAL BOARD\n");
  Worlds[0][0] = "meadow";
  Worlds[1][0] = "dunes";
  Worlds[2][0] = "..";
  LoadGlobalTexts();

  CurrentWorld = -1;
  LoadWorldTexts();
  EXPECT_EQ(WorldTextSections.Count(), 0) << "no world loaded yet";

  CurrentWorld = 0;
  LoadWorldTexts();
  EXPECT_EQ(GetText(-1, "worldmap"), "MEADOW ISLE");
  EXPECT_EQ(GetText(-2, "worldmap"), "THE MEADOW");
  EXPECT_EQ(GetText(-1, "board"), "WELCOME");
  EXPECT_EQ(GetText(1, "board"), "GLOBAL BOARD");
  // Keeps a handle on the "worldmap" set across the next load. Without it there would be no way to
  // look at the set once the list has let it go.
  auto oldSet = WorldTextSections.First();

  CurrentWorld = 1;
  LoadWorldTexts();
  EXPECT_EQ(Names(WorldTextSections), std::vector<std::string>{"board"});
  EXPECT_EQ(GetText(-1, "worldmap"), "") << "nothing of the first world is left";
  EXPECT_EQ(GetText(-1, "board"), "HOT SAND");
  EXPECT_EQ(oldSet->mass[1], "") << "a replaced set is emptied for whoever still holds it";

  // The first round starts with the second world's "board" still loaded, so it also shows that a
  // load which finds nothing drops the old sets instead of keeping them.
  for (int world : {2, 7, 99, -5}) {  // a folder that is no name, an empty row, outside the table
    CurrentWorld = world;
    LoadWorldTexts();
    EXPECT_EQ(WorldTextSections.Count(), 0) << world;
  }
  EXPECT_EQ(GetText(1, "board"), "GLOBAL BOARD") << "the global sets are untouched";
}

// Space is cell 0, letters of either case share 1 to 26, digits take 27 to 36 and twelve
// punctuation marks take 37 to 48. Everything else falls to cell 49, which is also the cell of
// '?', so a question mark cannot be told from a character without a glyph. The codes next to the
// letter ranges, '@', '[', '`' and '{', catch a range that is off by one.
TEST(GlyphCell, FollowsTheFontTable) {
  struct Case {
    int code;
    int cell;
  } cases[] = {
      {' ', 0},   {'A', 1},  {'a', 1},  {'Z', 26}, {'z', 26},  {'0', 27}, {'9', 36}, {'-', 37},
      {'!', 38},  {'<', 39}, {'/', 40}, {'.', 41}, {',', 42},  {':', 43}, {'%', 44}, {'$', 45},
      {'\'', 46}, {'+', 47}, {'=', 48}, {'?', 49}, {'>', 49},  {'@', 49}, {'[', 49}, {'`', 49},
      {'{', 49},  {0, 49},   {9, 49},   {127, 49}, {0xC9, 49}, {255, 49},
  };
  for (const Case& c : cases) EXPECT_EQ(GlyphCell(c.code), c.cell) << "code " << c.code;
}

// ---------------------------------------------------------------------------
// Drawing: a font picture whose cells are solid colours of their own, drawn
// at scale 1 onto a black canvas and read back at each glyph's centre.
// ---------------------------------------------------------------------------
struct Rgb {
  // Plain ints rather than bytes, so that Pixel can return -1 for a pixel it could not read, a
  // value no real colour has.
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
// Cells of the large font have blue 0, those of the small font blue 255.
Rgb CellColor(int cell, bool small) { return {5 + 5 * cell, 250 - 4 * cell, small ? 255 : 0}; }
// No cell has this colour, since red is at least 5 in every one. Even the blank's cell 0 is (5,
// 250, 0), so a blank that was drawn by mistake would show up.
constexpr Rgb kBlack = {0, 0, 0};

// Turns a colour back into the cell it belongs to, so a failed comparison names the wrong glyph
// instead of three numbers. This works because red alone identifies the cell, from 5 for cell 0 to
// 250 for cell 49, and blue tells the two fonts apart.
std::string Describe(const Rgb& c) {
  for (int cell = 0; cell < 50; ++cell)
    for (bool small : {false, true})
      if (c == CellColor(cell, small))
        return (small ? "small cell " : "cell ") + std::to_string(cell);
  return "rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// A 24-bit BMP of 10 x 5 cells of size x size, cell n filled with its colour.
std::string FontBmp(int size, bool small) {
  // BMP rows are padded to a multiple of four bytes. For 32-pixel cells a row is 320 * 3 = 960
  // bytes and needs no padding; the rounding matters only for widths that do not divide evenly.
  const int w = 10 * size, h = 5 * size, row = (w * 3 + 3) / 4 * 4;
  std::string bmp(54 + static_cast<size_t>(row) * h, '\0');
  // Writes the value lowest byte first, the order BMP headers use, whatever the byte order of the
  // machine.
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bmp[at + i] = static_cast<char>((v >> (8 * i)) & 255);
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put32(2, static_cast<uint32_t>(bmp.size()));
  // The pixels start right after the 14-byte file header and the 40-byte info header.
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(w));
  // A positive height means the rows are stored bottom to top, which is why the pixel loop below
  // flips y.
  put32(22, static_cast<uint32_t>(h));
  // One colour plane at 24 bits per pixel. Both fields are 16 bits wide, and their high bytes are
  // already zero from the string's fill.
  bmp[26] = 1;
  bmp[28] = 24;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Cells are numbered along each row, ten to a row. With 32-pixel cells, the pixel at x 100,
      // y 40 is in column 3 of row 1, which makes it cell 13.
      Rgb c = CellColor((y / size) * 10 + x / size, small);
      size_t at = 54 + static_cast<size_t>(h - 1 - y) * row + static_cast<size_t>(x) * 3;
      // A 24-bit BMP stores blue first, then green, then red.
      bmp[at] = static_cast<char>(c.b);
      bmp[at + 1] = static_cast<char>(c.g);
      bmp[at + 2] = static_cast<char>(c.r);
    }
  }
  return bmp;
}

// Gives each test an open display, both fonts loaded from generated pictures, and a neutral
// drawing state: white, scale 1, no rotation and a black canvas. The tests then compare what
// DrawBitmapText leaves on the canvas with known cell colours.
class BitmapTextTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 640, kHeight = 200;
  void SetUp() override {
    ASSERT_TRUE(OpenDisplay(kWidth, kHeight, 0, 60, 0));
    folder_.Write("font.bmp", FontBmp(32, false));
    folder_.Write("d_font.bmp", FontBmp(16, true));
    SetTransparentColor(0, 0, 0);
    // Handles are centred while the fonts load, because the tests take a glyph's position to be
    // the middle of its cell. At x 482 a 32-pixel glyph covers 466 to 497. The setting is switched
    // off again after the loads.
    SetAutoCentreHandles(true);
    FontImage = LoadImageCells(folder_ / "font.bmp", 32, 32, 0, 50);
    SmallFontImage = LoadImageCells(folder_ / "d_font.bmp", 16, 16, 0, 50);
    SetAutoCentreHandles(false);
    // A font that did not load in full stops the test here. Otherwise it would look like a drawing
    // error later, as GlyphCell can return any cell up to 49.
    ASSERT_EQ(ImageCellCount(FontImage), 50);
    ASSERT_EQ(ImageCellCount(SmallFontImage), 50);
    SetColorRGB(255, 255, 255);
    SetDrawScale(1, 1);
    SetDrawRotation(0);
    SetBlendMode(BLEND_MASK);  // draw alpha not applied: the pulse keeps the colours exact
    Clear();
  }
  void TearDown() override {
    // The font globals are let go while the display they were loaded under is still open.
    FontImage = nullptr;
    SmallFontImage = nullptr;
    // Tests change the alpha, and it is global state, so it goes back to opaque for whatever runs
    // next.
    SetDrawAlpha(1);
    CloseDisplay();
  }
  // Paints the canvas black in solid mode, so the result does not depend on the blend mode or
  // alpha a test has set. The blend mode is put back afterwards, but the colour is not: it is
  // white after each call.
  void Clear() {
    int mode = GetBlendMode();
    SetBlendMode(BLEND_SOLID);
    SetColorRGB(0, 0, 0);
    FillRect(0, 0, kWidth, kHeight);
    SetColorRGB(255, 255, 255);
    SetBlendMode(mode);
  }
  // Reads the whole canvas back for one pixel, which is slow but always current. Four bytes per
  // pixel, row by row: at width 640 the pixel (300, 60) starts at byte (60 * 640 + 300) * 4 =
  // 154800. A failed read or a place off the canvas gives -1 in each part, which equals neither
  // black nor a cell colour.
  Rgb Pixel(int x, int y) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadCanvas(&rgba, &w, &h) || x < 0 || y < 0 || x >= w || y >= h) return {-1, -1, -1};
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
    return {p[0], p[1], p[2]};
  }
  // Counts pixels with any red, green or blue in them. Alpha is left out, because a black pixel
  // may well be opaque.
  int LitPixels() {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0, n = 0;
    EXPECT_TRUE(ReadCanvas(&rgba, &w, &h));
    for (size_t i = 0; i < rgba.size(); i += 4) n += rgba[i] || rgba[i + 1] || rgba[i + 2];
    return n;
  }
  TempFolder folder_;
};

TEST_F(BitmapTextTest, GlyphsSitAtTheirPlacesInEachStyle) {
  // "Hi y?": H 8, i 9, a blank (nothing drawn), y 25, "?" 49. Spacing 20 at
  // x 512: centres 482 ... 562, and half a spacing further left in style 4.
  const int cells[5] = {8, 9, 0, 25, 49};
  // For style 0 the first centre is 512 - 5 * 20 / 2 + 20 = 482. Style 4 moves the line half a
  // spacing left, to 472. Style 1 moves glyphs up or down by at most 2 pixels, so row y still
  // crosses every cell.
  struct Case {
    int style;
    int firstCentre;
    bool small;
  } cases[] = {{0, 482, false}, {1, 482, false}, {2, 482, true}, {4, 472, false}};
  const int y = 100;
  for (const Case& c : cases) {
    Clear();
    DrawBitmapText(0, "Hi y?", 512, y, 20, c.style);
    for (int i = 0; i < 5; ++i) {
      // At spacing 20 the 32-pixel glyphs overlap, but a neighbour's edge stays about 4 pixels
      // short of this centre. The pixel therefore shows its own glyph, or black under the blank.
      const int cx = c.firstCentre + 20 * i;
      Rgb want = cells[i] == 0 ? kBlack : CellColor(cells[i], c.small);
      EXPECT_EQ(Describe(Pixel(cx, y)), Describe(want))
          << "style " << c.style << ", glyph " << i + 1;
    }
    // Nothing before the first glyph's cell or after the last one's.
    const int half = c.small ? 8 : 16;
    // These are the first pixels outside the line. For style 0 the cells cover 466 to 577, so 465
    // and 578 must be black.
    EXPECT_EQ(Describe(Pixel(c.firstCentre - half - 1, y)), Describe(kBlack)) << c.style;
    EXPECT_EQ(Describe(Pixel(c.firstCentre + 80 + half, y)), Describe(kBlack)) << c.style;
  }
}

TEST_F(BitmapTextTest, TextComesFromTheTextSets) {
  TextSections.Clear();
  AddSet(TextSections, "title", {{3, "Go"}});
  DrawBitmapText(3, "title", 300, 60, 40, 0);  // centres 300 - 40 + 40 i: 300, 340
  EXPECT_EQ(Describe(Pixel(300, 60)), Describe(CellColor(7, false)));
  EXPECT_EQ(Describe(Pixel(340, 60)), Describe(CellColor(15, false)));
  Clear();
  // A line number past the last one and an unknown set both give an empty text, which must draw
  // nothing at all.
  DrawBitmapText(31, "title", 300, 60, 40, 0);
  DrawBitmapText(1, "nothere", 300, 60, 40, 0);
  EXPECT_EQ(LitPixels(), 0);
  TextSections.Clear();
}

TEST_F(BitmapTextTest, OtherStylesDrawNothingAndThePulseRestoresTheAlpha) {
  for (int style : {3, 5, -1, 100}) {
    DrawBitmapText(0, "ABC", 300, 100, 20, style);
    EXPECT_EQ(LitPixels(), 0) << "style " << style;
  }
  // An alpha other than the default shows that the old value is put back, not simply reset to 1.
  // The empty text checks that this also holds when there is no glyph to draw.
  SetDrawAlpha(0.3);
  DrawBitmapText(0, "ABC", 300, 100, 20, 4);
  EXPECT_DOUBLE_EQ(GetDrawAlpha(), 0.3);
  DrawBitmapText(0, "", 300, 100, 20, 4);
  EXPECT_DOUBLE_EQ(GetDrawAlpha(), 0.3);
}

// Every glyph of a line drawn, each at its own place: what the line shows.
void EveryGlyphDrawn(const std::string& text, double x, double y, int spacing, int style) {
  // The clock is read once, so all glyphs of the line are placed and faded for the same moment.
  const double n = static_cast<double>(text.size()), step = spacing, t = TimeMs();
  const double saved = GetDrawAlpha();
  for (size_t k = 0; k < text.size(); ++k) {
    // The cast matters where char is signed: a byte such as 0xC9 would otherwise reach GlyphCell
    // as a negative number.
    const int g = GlyphCell(static_cast<unsigned char>(text[k]));
    // Glyphs count from 1 in the position formulas, so the first one stands a full spacing after
    // the line's start at x - n * step / 2.
    const double i = static_cast<double>(k + 1);
    if (g == 0) continue;
    if (style == 0) DrawImageCell(FontImage, x - n * step * 0.5 + i * step, y, g);
    if (style == 1)
      DrawImageCell(FontImage, x - n * step * 0.5 + i * step, y - 2 * SinDeg(i * 90 - t * 0.5), g);
    if (style == 2) DrawImageCell(SmallFontImage, x - n * step * 0.5 + i * step, y, g);
    if (style == 4) {
      // The sine swings between -1 and 1, so the alpha runs from 0.55 to 2.55 and no glyph fades
      // out completely. Each glyph is 40 degrees ahead of the one before it.
      SetDrawAlpha(SinDeg(i * 40 - t * 0.8) + 1.55);
      DrawImageCell(FontImage, x - step + i * step - (n * step * 0.5 - step * 0.5), y, g);
    }
  }
  SetDrawAlpha(saved);
}

// A line far wider than the canvas shows, pixel for pixel, what drawing
// every one of its glyphs shows: at each edge, scaled, mirrored, turned,
// spaced backwards or not at all, in every style.
TEST_F(BitmapTextTest, ALongLineShowsWhatEveryGlyphDrawnWouldShow) {
  std::string text;
  while (text.size() < 3000) text += "The 50 GLYPHS: a-z, 0-9 and -!</.,:%$'+= ~ ";
  // The loop above overshoots, and the position formula needs exactly 3000 glyphs, half of which
  // is the 1500 spacings between the line's start and x.
  text.resize(3000);
  TextSections.Clear();
  AddSet(TextSections, "long", {{1, text}});
  // Glyph k stands at x + (k - 1499) * spacing (style 4: half a spacing to
  // the left). The places are picked so that a glyph spaced wider than the
  // glyphs overlap lies across an edge, where nothing else covers it.
  struct Row {
    const char* what;
    int style;
    double x;
    int spacing;
    double sx, sy, turn;
    int blend;
    // Guards against a comparison that passes because both pictures are empty. In the row that is
    // off to the left, the last glyph's centre is -60017 + 1500 * 40 = -17, so its cell ends just
    // short of the canvas and nothing may show.
    bool shown;
  } rows[] = {
      {"centred", 0, 330, 40, 1, 1, 0, BLEND_MASK, true},  // glyphs at 10 and 650
      {"its first glyph across the right edge", 0, 60610, 40, 1, 1, 0, BLEND_MASK, true},
      {"its last glyph across the left edge", 0, -59990, 40, 1, 1, 0, BLEND_MASK, true},
      {"wholly off to the left", 0, -60017, 40, 1, 1, 0, BLEND_MASK, false},
      {"a half-pixel place", 0, 330.5, 40, 1, 1, 0, BLEND_MASK, true},
      {"the wave", 1, 330, 40, 1, 1, 0, BLEND_MASK, true},
      {"the small font", 2, 335, 20, 1, 1, 0, BLEND_MASK, true},       // a glyph at -5
      {"the pulse, blended", 4, 330, 40, 1, 1, 0, BLEND_ALPHA, true},  // at -10
      {"spaced backwards", 0, 330, -40, 1, 1, 0, BLEND_MASK, true},
      {"all at one place", 0, 620, 0, 1, 1, 0, BLEND_ALPHA, true},
      {"scaled up", 0, 325, 90, 2.5, 2.5, 0, BLEND_MASK, true},  // 80 wide, at -35
      {"mirrored", 0, 330, 40, -1, 1, 0, BLEND_MASK, true},
      {"turned", 0, 342, 45, 1, 1, 33, BLEND_MASK, true},  // at -18, 22 wide each side
      {"turned and scaled", 0, 100, 30, 1.5, 0.5, 200, BLEND_MASK, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    SetDrawScale(r.sx, r.sy);
    SetDrawRotation(r.turn);
    SetBlendMode(r.blend);
    // Neither 0 nor 1, so the check after drawing notices an alpha that was left changed or reset
    // to a default.
    SetDrawAlpha(0.6);
    Clear();
    EveryGlyphDrawn(text, r.x, 100, r.spacing, r.style);
    std::vector<uint8_t> want, got;
    int w = 0, h = 0;
    ASSERT_TRUE(ReadCanvas(&want, &w, &h));
    Clear();
    DrawBitmapText(1, "long", static_cast<float>(r.x), 100, r.spacing, r.style);
    ASSERT_TRUE(ReadCanvas(&got, &w, &h));
    EXPECT_TRUE(want == got);
    EXPECT_DOUBLE_EQ(GetDrawAlpha(), 0.6);
    // The canvas still holds the picture DrawBitmapText made, as that was the last thing drawn.
    EXPECT_EQ(LitPixels() > 0, r.shown);
  }
  SetDrawScale(1, 1);
  SetDrawRotation(0);
  SetBlendMode(BLEND_MASK);
  TextSections.Clear();
}

// ---------------------------------------------------------------------------
// Text services
// ---------------------------------------------------------------------------
TEST(EditTextInput, AppendsPrintableCharactersUpToElevenAndHonoursBackspace) {
  // Typed characters wait in a queue shared by the whole program, so leftovers from an earlier
  // test would be taken as input here.
  ClearKeys();
  EXPECT_EQ(EditTextInput("AB"), "AB") << "nothing typed";
  InjectTypedChar('x');
  InjectTypedChar('y');
  EXPECT_EQ(EditTextInput(""), "x") << "one character per call";
  EXPECT_EQ(EditTextInput("x"), "xy");
  InjectTypedChar(0xE9);
  EXPECT_EQ(EditTextInput("x"), "x\xE9") << "Latin-1 letters are kept as bytes";

  // The 'L' is used up although there is no room for it. If it stayed in the queue, the next call
  // would meet it instead of the Backspace and return the name unshortened.
  InjectTypedChar('L');
  EXPECT_EQ(EditTextInput("ABCDEFGHIJK"), "ABCDEFGHIJK") << "11 characters at most";
  InjectTypedChar(VK_BACK);
  EXPECT_EQ(EditTextInput("ABCDEFGHIJK"), "ABCDEFGHIJ") << "Backspace still works when full";
  // Backspace on an empty name leaves it empty and must not cut below zero length.
  InjectTypedChar(VK_BACK);
  EXPECT_EQ(EditTextInput(""), "");
  InjectTypedChar(VK_RETURN);
  EXPECT_EQ(EditTextInput("AB"), "AB") << "control characters never enter a name";
  ClearKeys();
}

TEST(GetKeyIconFrame, MapsCodesToKeyCaps) {
  // Pairs of key code and expected frame, mostly the two ends of each unbroken run. Codes 65 to
  // 90, for instance, map to 32 to 57, which is the code less 33. Codes 47 and 108 interrupt their
  // runs and have frames further back: 107 gives 69 and 109 gives 70, while 108 gives 105.
  const int cases[][2] = {
      {1, 0},
      {2, 1},
      {3, 2},
      {8, 3},
      {9, 4},
      {12, 5},
      {13, 6},
      {32, 7},
      {33, 8},
      {37, 12},
      {46, 21},
      {48, 22},
      {57, 31},
      {65, 32},
      {90, 57},
      {96, 58},
      {107, 69},
      {109, 70},
      {111, 72},
      {112, 73},
      {123, 84},
      {192, 85},
      {189, 86},
      {187, 87},
      {219, 88},
      {221, 89},
      {226, 90},
      {186, 91},
      {222, 92},
      {188, 93},
      {190, 94},
      {191, 95},
      {160, 96},
      {165, 101},
      {19, 102},
      {20, 103},
      {47, 104},
      {108, 105},
      {93, 106},
      {144, 107},
      {145, 108},
      // codes without a cap of their own
      {0, 109},
      {4, 109},
      {7, 109},
      {10, 109},
      {11, 109},
      {14, 109},
      {18, 109},
      {21, 109},
      {27, 109},
      {31, 109},
      {58, 109},
      {64, 109},
      {91, 109},
      {92, 109},
      {94, 109},
      {95, 109},
      {124, 109},
      {143, 109},
      {146, 109},
      {159, 109},
      {166, 109},
      {185, 109},
      {193, 109},
      {220, 109},
      {223, 109},
      {225, 109},
      {227, 109},
      {255, 109},
      {256, 109},
      {-1, 109},
      {INT_MIN, 109},
      {INT_MAX, 109},
  };
  for (const auto& c : cases) EXPECT_EQ(GetKeyIconFrame(c[0]), c[1]) << "code " << c[0];
}

// Keeps copies of both high score tables, since the tests write into them, and starts and ends
// with no global text sets. No display is opened: colours are checked through GetColorRGB, not by
// drawing.
class TextServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TextSections.Clear();
    savedNames_ = HighScoreNames;
    savedValues_ = HighScoreValues;
  }
  void TearDown() override {
    TextSections.Clear();
    HighScoreNames = savedNames_;
    HighScoreValues = savedValues_;
    SetColorRGB(255, 255, 255);
  }
  decltype(HighScoreNames) savedNames_;
  decltype(HighScoreValues) savedValues_;
};

TEST_F(TextServicesTest, StatLabelsAndTheirColoursInRowOrder) {
  std::vector<std::pair<int, std::string>> lines;
  for (int i = 1; i <= 14; ++i) lines.push_back({i, "S" + std::to_string(i)});
  AddSet(TextSections, "stat", lines);
  AddSet(TextSections, "stat", {{1, "NOT ME"}});
  const std::string spacer(19, ' ');
  struct Row {
    const char* label;
    // Entry 0 is filler, so that the index equals the row number. The new colours appear at rows
    // 1, 2, 8, 9, 12 and 13, and the rows between repeat the one before, so the rows must be asked
    // for in ascending order.
    int r, g, b;  // colour after the row, carried over from earlier rows
  } rows[16 + 1] = {
      {"", 1, 2, 3},       {"S1", 255, 0, 0},   {"S2", 0, 55, 255},  {"S3", 0, 55, 255},
      {"S4", 0, 55, 255},  {"S5", 0, 55, 255},  {"S6", 0, 55, 255},  {"", 0, 55, 255},
      {"S7", 255, 0, 0},   {"S8", 155, 55, 0},  {"S9", 155, 55, 0},  {"", 155, 55, 0},
      {"S10", 255, 0, 0},  {"S11", 0, 55, 255}, {"S12", 0, 55, 255}, {"S13", 0, 55, 255},
      {"S14", 0, 55, 255},
  };
  SetColorRGB(1, 2, 3);
  for (int row = 1; row <= 16; ++row) {
    const std::string want = (row == 7 || row == 11) ? spacer : rows[row].label;
    EXPECT_EQ(GetStatLabel(row), want) << "row " << row;
    int r, g, b;
    GetColorRGB(&r, &g, &b);
    EXPECT_EQ((std::vector<int>{r, g, b}),
              (std::vector<int>{rows[row].r, rows[row].g, rows[row].b}))
        << "colour after row " << row;
  }
  SetColorRGB(1, 2, 3);
  for (int row : {0, 17, -1, INT_MAX}) EXPECT_EQ(GetStatLabel(row), "") << row;
  TextSections.Clear();
  // Without the set even row 7 gives an empty string, not the spacer. The colour check below
  // covers these calls and the out-of-range rows together.
  for (int row : {1, 7, 8}) EXPECT_EQ(GetStatLabel(row), "") << "no stat set, row " << row;
  int r, g, b;
  GetColorRGB(&r, &g, &b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{1, 2, 3})) << "colour left alone";
}

TEST_F(TextServicesTest, DefaultHiScoresFillOnlyEmptyRows) {
  std::vector<std::pair<int, std::string>> lines = {{1, "HEADING"}};
  for (int i = 1; i <= 10; ++i) lines.push_back({i + 1, "N" + std::to_string(i)});
  AddSet(TextSections, "score", lines);
  AddSet(TextSections, "score", {{2, "NOT ME"}});
  for (int i = 1; i <= 10; ++i) {
    // An empty name is what marks a row as free. The value 7 does not protect the row and must be
    // replaced along with the name.
    HighScoreNames[i] = "";
    HighScoreValues[i] = 7;
  }
  HighScoreNames[3] = "KEPT";
  HighScoreValues[3] = 42;
  FillDefaultHiScores();
  const int values[11] = {0,     1000000, 500000, 250000, 100000, 50000,
                          25000, 10000,   5000,   2500,   1000};
  for (int i = 1; i <= 10; ++i) {
    if (i == 3) continue;
    EXPECT_EQ(HighScoreNames[i], "N" + std::to_string(i)) << i;
    EXPECT_EQ(HighScoreValues[i], values[i]) << i;
  }
  EXPECT_EQ(HighScoreNames[3], "KEPT");
  EXPECT_EQ(HighScoreValues[3], 42);

  TextSections.Clear();
  // Name and value are filled together or not at all: with no name to be had, the old value 9 has
  // to stay as well.
  HighScoreNames[5] = "";
  HighScoreValues[5] = 9;
  FillDefaultHiScores();  // without a "score" set nothing is filled
  EXPECT_EQ(HighScoreNames[5], "");
  EXPECT_EQ(HighScoreValues[5], 9);
}

// ---------------------------------------------------------------------------
// The demo installation's own "lang" folder.
// ---------------------------------------------------------------------------
TEST_F(TextSetTest, TheShippedLangFolderHoldsEveryLineTheGameReads) {
  // The texts are read relative to the working directory, so the test moves from the scratch
  // folder into the source tree's data folder. TearDown moves it back.
  ASSERT_TRUE(ChangeDirectory(std::string(ZALVORA_SOURCE_DIR) + "/data"));
  LoadGlobalTexts();
  auto range = [](int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
  };
  struct Need {
    const char* set;
    std::vector<int> lines;
    // A set may appear in several entries, because its lines are drawn in places of different
    // width. The lines of "other" range from 3 to 22 characters for that reason.
    size_t maxLength;  // what the narrowest place it is drawn at allows
  } needs[] = {
      {"title", range(1, 6), 22}, {"menu", range(1, 5), 16},  {"options", range(1, 16), 13},
      {"other", {3, 4}, 3},       {"other", range(5, 9), 22}, {"other", range(11, 13), 10},
      {"other", {14}, 16},        {"level", range(1, 7), 10}, {"magic", range(1, 4), 30},
      {"stat", range(1, 14), 12}, {"score", {1}, 16},         {"score", range(2, 11), 14},
      {"pro", range(1, 13), 20},  {"rare", range(1, 25), 14}, {"player", range(1, 2), 30},
      {"text", range(1, 12), 16}, {"text", {14}, 16},
  };
  for (const Need& need : needs) {
    int copies = 0;
    for (const auto& s : TextSections) copies += s->name == need.set;
    // Exactly one copy is required: lookups stop at the first set of a name, so the lines of a
    // second copy could never be reached.
    EXPECT_EQ(copies, 1) << "set " << need.set;
    for (int line : need.lines) {
      const std::string text = GetText(line, need.set);
      EXPECT_FALSE(text.empty()) << need.set << " line " << line;
      EXPECT_LE(text.size(), need.maxLength) << need.set << " line " << line << ": " << text;
      // Cell 49 stands for any character without a glyph, but '?' has it too, so a question mark
      // in one of these lines also fails the test.
      for (char ch : text)
        EXPECT_NE(GlyphCell(static_cast<unsigned char>(ch)), 49)
            << need.set << " line " << line << " has a character the font lacks: " << text;
    }
  }
  // The short labels that sit left of a key cap or inside a dialog's hit box.
  for (int line : {10, 11, 12, 13, 15, 16}) {
    // Tighter than the 13 characters allowed for "options" as a whole in the table above, and it
    // applies to these six lines only.
    EXPECT_LE(GetText(line, "options").size(), 6u) << "options line " << line;
  }
  for (int line : {3, 4}) EXPECT_LE(GetText(line, "other").size(), 3u) << "other line " << line;
}

}  // namespace
