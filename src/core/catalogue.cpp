// The built-in pictures, sounds and music loaded at start-up, and the hero's
// animation table. Everything here is data: one row per picture, in the
// order start-up loads them.
#include <array>

#include "core/core_state.h"
#include "core/startup.h"
#include "platform/platform.h"

namespace {

// Holds the start-up tables and copies them into the global slots the rest of the game reads.
// LoadCataloguePictures is called once per start-up step and scans the whole picture table,
// loading the rows of that step into the slots they point to. FillHeroAnimTable expands the
// compact act rows into HeroAnimTable, and LoadBuiltinSounds fills the effect slots and two music
// slots. The picture loader changes the shared transparent colour as it goes, so the order of rows
// and steps decides which colour is left behind. PictureCatalogue and BuiltinSoundNames expose the
// tables without loading anything.
constexpr int D = IMAGE_DEFAULT;
// Used by a single row, draw\symb.png in PfxImages[0]; the other rows load with the default flags.
constexpr int M = IMAGE_MIPMAPPED;
// R keys out pure red (255, 0, 0) and K keys out pure black (0, 0, 0); LoadCataloguePictures does
// the translation.
constexpr int R = MASK_RED;
constexpr int K = MASK_BLACK;

// Within a step the rows load top to bottom. The effect slots follow
// "draw\TV_Polosa.png"; the mask turns black from "draw\bar.png" on and stays
// black for every picture loaded after start-up.
const CataloguePicture kPictures[] = {
    {"draw\\load.png", 10, 20, 80, D, R, &LoadBarImage, 10, false},

    {"draw\\bomb.png", 8, 60, 60, D, R, &BombImage, 12, false},
    {"draw\\bomb2.png", 4, 50, 50, D, R, &Bomb2Image, 12, false},
    {"draw\\bomb3.png", 1, 0, 0, D, R, &Bomb3Image, 12, false},
    {"draw\\snowball.png", 1, 0, 0, D, R, &SnowballImage, 12, false},
    {"draw\\laserball.png", 4, 20, 40, D, R, &LaserballImage, 12, false},
    {"draw\\cold.png", 1, 0, 0, D, R, &ColdImage, 12, false},
    {"draw\\bulp.png", 1, 0, 0, D, R, &WeatherImages[0], 12, false},
    {"draw\\drop.png", 1, 0, 0, D, R, &WeatherImages[1], 12, false},
    {"draw\\snow.png", 1, 0, 0, D, R, &WeatherImages[2], 12, false},
    {"draw\\oxid.png", 1, 0, 0, D, R, &OxidImage, 12, false},
    {"draw\\oxid2.png", 1, 0, 0, D, R, &Oxid2Image, 12, false},
    {"draw\\help.jpg", 1, 0, 0, D, R, &HelpPageImage, 12, false},

    {"draw\\photo.png", 1, 0, 0, D, R, &PhotoImage, 14, false},

    {"draw\\finish.png", 1, 0, 0, D, R, &FinishImage, 15, false},
    {"draw\\big.jpg", 1, 0, 0, D, R, &BigBoxImage, 15, false},
    {"draw\\rect.bmp", 1, 0, 0, D, R, &RectImage, 15, false},
    {"draw\\jump.bmp", 1, 0, 0, D, R, &JumpBoxImage, 15, false},
    {"draw\\stars.png", 8, 80, 40, D, R, &StarsImage, 15, false},
    {"draw\\enem.png", 1, 0, 0, D, R, &EnemIconImage, 15, false},
    {"draw\\treas.png", 1, 0, 0, D, R, &TreasIconImage, 15, false},
    {"draw\\zony2.png", 7, 76, 80, D, R, &Zony2Image, 15, false},
    {"draw\\tap.png", 1, 0, 0, D, R, &TapImage, 15, false},
    {"draw\\cmx1.png", 1, 0, 0, D, R, &CmxImages[1], 15, false},
    {"draw\\cmx2.png", 1, 0, 0, D, R, &CmxImages[2], 15, false},
    {"draw\\cmx3.png", 1, 0, 0, D, R, &CmxImages[3], 15, false},
    {"draw\\cmx4.png", 1, 0, 0, D, R, &CmxImages[4], 15, false},
    {"draw\\cmx5.png", 1, 0, 0, D, R, &CmxImages[5], 15, false},
    {"draw\\cmx6.png", 1, 0, 0, D, R, &CmxImages[6], 15, false},
    {"draw\\cmx7.png", 1, 0, 0, D, R, &CmxImages[7], 15, false},
    {"draw\\cmx8.png", 1, 0, 0, D, R, &CmxImages[8], 15, false},

    {"draw\\sensore.bmp", 1, 0, 0, D, R, &SensorImage, 16, false},
    {"draw\\TV_Polosa.png", 9, 64, 64, D, R, &TvPolosaImage, 16, false},
    // Effect slots 0..30; 9, 17, 18 and 29 stay empty.
    {"draw\\symb.png", 1, 0, 0, M, R, &PfxImages[0], 16, false},
    {"draw\\dot.png", 1, 0, 0, D, R, &PfxImages[1], 16, false},
    {"draw\\star.png", 1, 0, 0, D, R, &PfxImages[2], 16, false},
    {"draw\\kirpich.png", 8, 40, 40, D, R, &PfxImages[3], 16, false},
    {"use\\ball.png", 8, 60, 60, D, R, &PfxImages[4], 16, false},
    {"use\\ball2.png", 8, 60, 60, D, R, &PfxImages[5], 16, false},
    {"draw\\flash2.png", 1, 0, 0, D, R, &PfxImages[6], 16, false},
    {"draw\\lock.png", 6, 64, 64, D, R, &PfxImages[7], 16, false},
    {"draw\\rocket2.png", 1, 0, 0, D, R, &PfxImages[8], 16, false},
    {"draw\\laser.png", 15, 75, 75, D, R, &PfxImages[10], 16, false},
    {"draw\\fire.png", 1, 0, 0, D, R, &PfxImages[11], 16, false},
    {"use\\rezinka.png", 1, 0, 0, D, R, &PfxImages[12], 16, false},
    {"use\\portal.png", 1, 0, 0, D, R, &PfxImages[13], 16, false},
    {"subj\\car_wumo.png", 1, 0, 0, D, R, &PfxImages[14], 16, false},
    {"subj\\fara.png", 1, 0, 0, D, R, &PfxImages[15], 16, false},
    {"draw\\statue.png", 5, 38, 38, D, R, &PfxImages[16], 16, false},
    {"draw\\ticket.png", 5, 50, 50, D, R, &PfxImages[19], 16, false},
    {"draw\\tv_logo.png", 1, 0, 0, D, R, &PfxImages[20], 16, false},
    {"draw\\tv_up.png", 1, 0, 0, D, R, &PfxImages[21], 16, false},
    {"draw\\tv_down.png", 1, 0, 0, D, R, &PfxImages[22], 16, false},
    {"draw\\tv_left.png", 1, 0, 0, D, R, &PfxImages[23], 16, false},
    {"draw\\tv_right.png", 1, 0, 0, D, R, &PfxImages[24], 16, false},
    {"draw\\explode.png", 20, 120, 120, D, R, &PfxImages[25], 16, false},
    {"draw\\preball.png", 10, 120, 120, D, R, &PfxImages[26], 16, false},
    {"use\\blob2.png", 10, 12, 12, D, R, &PfxImages[27], 16, false},
    {"draw\\thank.png", 1, 0, 0, D, R, &PfxImages[28], 16, false},
    {"draw\\shine.png", 1, 0, 0, D, R, &PfxImages[30], 16, false},
    {"draw\\colon.png", 1, 0, 0, D, R, &ColonImage, 16, false},
    {"draw\\fly.png", 1, 0, 0, D, R, &FlyImage, 16, false},
    {"draw\\wind.jpg", 1, 0, 0, D, R, &WindImage, 16, false},
    {"draw\\magic.jpg", 1, 0, 0, D, R, &MagicImage, 16, false},
    {"draw\\game.png", 1, 0, 0, D, R, &GameImage, 16, false},
    {"draw\\over.png", 1, 0, 0, D, R, &OverImage, 16, false},
    {"draw\\logo.png", 1, 0, 0, D, R, &LogoImage, 16, false},
    {"draw\\slot.png", 1, 0, 0, D, R, &SlotImage, 16, false},
    {"draw\\button1.png", 6, 200, 40, D, R, &Button1Image, 16, false},
    {"draw\\butt.png", 1, 0, 0, D, R, &ButtImage, 16, false},
    {"draw\\v.png", 1, 0, 0, D, R, &VImage, 16, false},
    {"draw\\font.png", 50, 32, 32, D, R, &FontImage, 16, false},
    {"draw\\d_font.png", 50, 16, 16, D, R, &SmallFontImage, 16, false},
    {"draw\\time.png", 10, 12, 20, D, R, &ClockDigitsImage, 16, false},
    {"draw\\electro.png", 40, 30, 30, D, R, &ElectroImage, 16, false},
    {"draw\\help.png", 2, 150, 90, D, R, &HelpHintImage, 16, false},
    {"draw\\new.png", 1, 0, 0, D, R, &NewSlotImage, 16, false},
    {"draw\\keyboard.jpg", 110, 48, 18, D, R, &KeyboardImage, 16, false},
    {"draw\\bar.png", 1, 0, 0, D, K, &BarImage, 16, false},
    {"draw\\bar2.png", 1, 0, 0, D, K, &Bar2Image, 16, false},
    {"draw\\bar3.png", 1, 0, 0, D, K, &Bar3Image, 16, false},
    {"draw\\demo.png", 1, 0, 0, D, K, &DemoImage, 16, false},
    {"draw\\bar4.png", 1, 0, 0, D, K, &Bar4Image, 16, false},
    {"draw\\health.png", 1, 0, 0, D, K, &HealthImage, 16, false},
    {"draw\\boss.png", 1, 0, 0, D, K, &BossImage, 16, false},
    {"draw\\mouse.png", 1, 0, 0, D, K, &CursorImage, 16, true},
    {"draw\\direct.png", 1, 0, 0, D, K, &DirectImage, 16, false},
    {"use\\lock1.png", 6, 74, 64, D, K, &LockImages[0], 16, false},
    {"use\\lock2.png", 6, 74, 64, D, K, &LockImages[1], 16, false},
    {"use\\lock3.png", 6, 74, 64, D, K, &LockImages[2], 16, false},
    {"use\\key1.png", 8, 50, 50, D, K, &KeyImages[0], 16, false},
    {"use\\key2.png", 8, 50, 50, D, K, &KeyImages[1], 16, false},
    {"use\\key3.png", 8, 50, 50, D, K, &KeyImages[2], 16, false},
    {"draw\\wave.png", 1, 0, 0, D, K, &WaveImage, 16, false},
    {"draw\\flash.png", 8, 64, 64, D, K, &FlashImage, 16, false},
    {"draw\\mice.png", 64, 78, 78, D, K, &HeroImage, 16, false},
    {"draw\\eyes.png", 1, 0, 0, D, K, &EyesImage, 16, false},
    {"draw\\coll.bmp", 1, 0, 0, D, K, &HeroBoxImage, 16, false},
    {"draw\\need_coin.png", 1, 0, 0, D, K, &NeedCoinImage, 16, false},
    {"draw\\need_gray.png", 1, 0, 0, D, K, &NeedGrayImage, 16, false},
    {"draw\\need_yellow.png", 1, 0, 0, D, K, &NeedYellowImage, 16, false},
    {"draw\\need_blue.png", 1, 0, 0, D, K, &NeedBlueImage, 16, false},
    {"draw\\need_ticket.png", 1, 0, 0, D, K, &NeedTicketImage, 16, false},
    {"draw\\talk.png", 1, 0, 0, D, K, &TalkImage, 16, false},
    {"draw\\talk_a.png", 1, 0, 0, D, K, &TalkAImage, 16, false},
    {"draw\\talk_b.png", 1, 0, 0, D, K, &TalkBImage, 16, false},
    {"draw\\talk_c.png", 1, 0, 0, D, K, &TalkCImage, 16, false},
    {"use\\sign.png", 3, 160, 100, D, K, &SignImage, 16, false},
    {"draw\\neon.png", 3, 160, 100, D, K, &NeonImage, 16, false},
};

// Hero acts: the frame count, then the cells of HeroImage in turn.
struct HeroActRow {
  // Must equal the number of cells listed in the row and stay within 1..30. Unlisted cells are
  // filled with 0, so a count that is too high would show cell 0 of the sheet, and one that is too
  // low would cut the act short.
  int frames;
  // Cell numbers 0..63, because draw\mice.png is cut into 64 cells. Repeating a number holds a
  // pose or swings back: 16, 17, 18, 17 goes forward and returns without extra pictures.
  std::array<int, 30> cells;
};
// The row index is the act number, so inserting or reordering rows changes what every later act
// number shows. Rows 0 to 15 come in identical pairs (0 and 1, 2 and 3, and so on), and an edit to
// one of a pair does not reach the other. Rows 16 to 18 stand alone; row 16 holds cell 55 for five
// frames.
const HeroActRow kHeroActs[19] = {
    {1, {19}},
    {1, {19}},
    {16, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {16, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {1, {0}},
    {1, {0}},
    {8, {16, 17, 18, 17, 16, 17, 18, 17}},
    {8, {16, 17, 18, 17, 16, 17, 18, 17}},
    {9, {46, 47, 48, 49, 50, 51, 52, 53, 54}},
    {9, {46, 47, 48, 49, 50, 51, 52, 53, 54}},
    {8, {30, 31, 32, 33, 34, 35, 36, 37}},
    {8, {30, 31, 32, 33, 34, 35, 36, 37}},
    {8, {38, 39, 40, 41, 42, 43, 44, 45}},
    {8, {38, 39, 40, 41, 42, 43, 44, 45}},
    {30, {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 28, 27, 28, 29,
          28, 27, 28, 29, 28, 27, 28, 29, 28, 27, 28, 29, 28, 27, 28}},
    {30, {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 28, 27, 28, 29,
          28, 27, 28, 29, 28, 27, 28, 29, 28, 27, 28, 29, 28, 27, 28}},
    {5, {55, 55, 55, 55, 55}},
    {10, {16, 16, 16, 16, 16, 16, 16, 16, 16, 16}},
    {9, {56, 57, 58, 59, 60, 61, 62, 63, 56}},
};

// Sounds[slot] for slots 1..44.
const char* const kSounds[45] = {
    nullptr,
    "sound\\coin.ogg",
    "sound\\coin 2.ogg",
    "sound\\key.ogg",
    "sound\\jump.ogg",
    "sound\\clatch.ogg",
    "sound\\foot.ogg",
    "sound\\door.ogg",
    "sound\\oh.ogg",
    "sound\\open.ogg",
    "sound\\hide.ogg",
    "sound\\chpock.ogg",
    "sound\\gong.ogg",
    "sound\\wow.ogg",
    "sound\\up.ogg",
    "sound\\no.ogg",
    "sound\\go2.ogg",
    "sound\\select.ogg",
    "sound\\list.ogg",
    "sound\\logo.ogg",
    "sound\\drop.ogg",
    "sound\\lock.ogg",
    "sound\\ball.ogg",
    "sound\\laser.ogg",
    "sound\\unlaser.ogg",
    "sound\\ball2.ogg",
    "sound\\1 up.ogg",
    "sound\\unselect.ogg",
    "sound\\ball3.ogg",
    "sound\\ball4.ogg",
    "sound\\teleport.ogg",
    "sound\\car.ogg",
    "sound\\change.ogg",
    "sound\\touch.ogg",
    "sound\\fairy.ogg",
    "sound\\cow.ogg",
    "sound\\step.ogg",
    "sound\\well.ogg",
    "sound\\time.ogg",
    "sound\\fall.ogg",
    "sound\\go4.ogg",
    "sound\\discover.ogg",
    "sound\\waterflash.ogg",
    "sound\\bulp.ogg",
    "sound\\bigfall.ogg",
};

}  // namespace

// Returns a view, not a copy; the table has static storage, so the span stays valid for the whole
// run. The rows are const, but the slots behind their target pointers can still be written.
std::span<const CataloguePicture> PictureCatalogue() { return kPictures; }

// The span has 45 entries so that the index equals the slot number. Entry 0 is null, and a caller
// that walks the span must skip it before treating an entry as a string.
std::span<const char* const> BuiltinSoundNames() { return kSounds; }

// Calling it again with the same step loads those pictures anew and replaces what the slots held.
void LoadCataloguePictures(int step) {
  for (const CataloguePicture& p : kPictures) {
    // A step that no row names, such as 11 or 13, passes over the whole table and changes nothing.
    if (p.step != step) continue;
    // The colour has to be set before the load below, and it is set for every row so that no row
    // depends on the one before it. It is not restored afterwards: step 16 ends with black rows,
    // so black remains in force once that step has run.
    if (p.mask == MASK_BLACK)
      SetTransparentColor(0, 0, 0);
    else
      SetTransparentColor(255, 0, 0);
    // Row names carry no prefix, so it is added here. A row with more than one cell is cut from
    // cell 0 on: draw\laserball.png gives 4 cells of 20 by 40. With one cell the whole file
    // becomes the image and w and h are ignored, which is why those rows hold 0.
    std::string path = std::string("incbin::") + p.name;
    *p.target = p.cells > 1 ? LoadImageCells(path, p.w, p.h, 0, p.cells, p.flags)
                            : LoadImageFile(path, p.flags);
    // Has to follow the assignment, since it acts on the image just stored in the slot. Only
    // draw\mouse.png asks for it.
    if (p.cornerHandle) SetImageAnchor(*p.target, 1, 1);
  }
}

// Puts the frame count in column 0 and the cells from column 1 on, so a frame position counted
// from 1 indexes the row directly. Act 6 becomes 8, 16, 17, 18, 17, 16, 17, 18, 17, followed by
// zeros.
void FillHeroAnimTable() {
  // The loop below writes only the count and the used cells, so clearing first keeps old values
  // out of the row tails and leaves rows 19 to 100 with a frame count of 0.
  for (auto& row : HeroAnimTable) row.fill(0);
  // The bound repeats the size of kHeroActs; both must change together when an act is added.
  for (int act = 0; act < 19; ++act) {
    const HeroActRow& a = kHeroActs[act];
    HeroAnimTable[act][0] = a.frames;
    // The shift by one leaves column 0 to the count. A 30-frame act ends at column 30, the last of
    // the 31 columns, so a longer act would need a wider HeroAnimTable as well as more cells.
    for (int i = 0; i < a.frames; ++i) HeroAnimTable[act][i + 1] = a.cells[i];
  }
}

// Writes Sounds[1] to Sounds[44] and leaves slots 0 and 45 as they were.
void LoadBuiltinSounds() {
  // Starts at 1 because kSounds[0] is null and must not be appended to a string; 44 is the last
  // index of the 45-entry table.
  for (int slot = 1; slot <= 44; ++slot)
    Sounds[slot] = LoadSoundFile(std::string("incbin::") + kSounds[slot], false);
  // The second argument is true here, so music loops, while the effects above pass false and play
  // through once.
  Music[0] = LoadSoundFile("incbin::music\\logo.ogg", true);
  // Music slots from 2 up are not touched here; they belong to the world's own music.
  Music[1] = LoadSoundFile("incbin::music\\over.ogg", true);
}
