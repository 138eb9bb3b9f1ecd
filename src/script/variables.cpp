// The 141 fixed variable names a condition can read, each with the layout
// of its words: plain (if name op value), keyed (if name key op value),
// shifted (if name any op value, word 3 unread) and bare (if name ...).
// Reals are truncated toward zero before they are compared.
#include <climits>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/core_state.h"
#include "core/kinds.h"
#include "core/records.h"
#include "frontend/dialogs.h"
#include "platform/platform.h"
#include "render/text.h"
#include "script/script.h"
#include "script/script_state.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

using Word = const std::string&;

static int Whole(int v) { return v; }
// The overload pair lets one template serve int and float variables. A float of 3.9 compares as 3
// and one of -0.5 as 0, so a test for equality with 3 holds from 3.0 up to just below 4.
static int Whole(float v) { return Int(v); }

// ---------------------------------------------------------------------------
// Scalars
// ---------------------------------------------------------------------------
template <auto* V>
static bool Plain(Word op, Word value, Word) {
  return CompareInt(Whole(*V), op, value) == 1;
}

// Word 3 is skipped: "if great x > 3".
template <auto* V>
static bool Shifted(Word, Word op, Word value) {
  // The first parameter receives word 3 and is ignored, which moves operator and value one word
  // along. In "if great x > 3" they are ">" and "3".
  return CompareInt(Whole(*V), op, value) == 1;
}

// A list's size is not a variable whose address Plain could take, so the row passes a function
// instead, and the size is fetched anew at each test.
template <int (*Count)()>
static bool PlainCount(Word op, Word value, Word) {
  return CompareInt(Count(), op, value) == 1;
}

static int EnemyCount() { return EnemyList.Count(); }
static int SubjectCount() { return SubjectList.Count(); }
// Counts templates, not the live items of ItemList, so "use-all" and "use-kol" look at different
// lists.
static int ItemTemplateCount() { return ItemTemplates.Count(); }
static int WallTemplateCount() { return WallTemplates.Count(); }

// Text comparisons: "<" and ">" follow text order, so "10" comes before "9".
static bool QuestModeText(Word op, Word value, Word) {
  // With QuestMode at 10, a test for "<" against 9 holds, since the character "1" sorts before
  // "9".
  return CompareStr(IntToText(QuestMode), op, value) == 1;
}
static bool KnowText(Word op, Word value, Word) {
  return CompareStr(IntToText(Know), op, value) == 1;
}
// Compares the caption itself, the text that the "area-text" command got from GetText, and not the
// line number the script gave there.
static bool AreaTextText(Word op, Word value, Word) { return CompareStr(AreaText, op, value) == 1; }

// ---------------------------------------------------------------------------
// Indexed tables (keyed: word 3 is the index; outside the table reads 0)
// ---------------------------------------------------------------------------
template <auto* Table>
static bool IndexByToken(Word index, Word op, Word value) {
  // The index may be any value token: "l-2" picks the slot whose number local variable 2 holds. A
  // fraction is cut off, so 2.7 reads slot 2.
  return CompareInt(At(*Table, Int(EvalToken(index))), op, value) == 1;
}

// The cup number is read as it stands, never evaluated: "cup l-1" is cup 0.
static bool CupWon(Word index, Word op, Word value) {
  // The "cup" command reads its number literally too, so the same word names the same cup in both
  // places.
  return CompareInt(At(Cup, TextToInt(index)), op, value) == 1;
}

// ---------------------------------------------------------------------------
// Objects: the field of any matching object satisfies the condition; a count
// compares the number of matches (0 when none).
// ---------------------------------------------------------------------------
template <class List, class Match, class Field>
static bool AnyObject(const List& list, Match match, Field field, Word op, Word value) {
  // One object is enough, so opposite tests can both hold: with two enemies of a kind at hp 2 and
  // 5, "> 3" is met by the second and "< 3" by the first.
  for (const auto& o : list)
    if (match(*o) && CompareInt(Whole(field(*o)), op, value) == 1) return true;
  // Without a matching object the answer is false whatever the operator. A script that wants to
  // know that none is left has to use a count.
  return false;
}

template <class List, class Match>
static bool CountIs(const List& list, Match match, Word op, Word value) {
  int n = 0;
  for (const auto& o : list)
    if (match(*o)) ++n;
  // The comparison also runs when n is 0, so "< 1" holds for an empty list, where AnyObject would
  // answer false.
  return CompareInt(n, op, value) == 1;
}

static bool StageOpen(Word key, Word op, Word value) {
  // The key is evaluated once, before the walk. A random token such as "r!1!3" therefore picks one
  // stage for all signs instead of a new one for each.
  const int stage = Int(EvalToken(key));
  return AnyObject(
      IsleSigns, [stage](const Sign& s) { return s.stage == stage; },
      [](const Sign& s) { return s.open; }, op, value);
}

// Which records a key picks: the field equal to the key read as an integer,
// the field written in decimal equal to the key as it stands, or the name.
template <auto Field>
static auto NumberIs(Word key) {
  // The key is parsed once and the number captured by value. It is not evaluated as a token,
  // unlike the index in IndexByToken.
  const int n = TextToInt(key);
  return [n](const auto& o) { return o.*Field == n; };
}
template <auto Field>
static auto DecimalIs(Word key) {
  // The key is captured by reference, so the predicate must not outlive it; FieldOf and CountOf
  // use it up within the call. The match is on text: a key of "05" never picks a field of 5.
  return [&key](const auto& o) { return IntToText(o.*Field) == key; };
}
template <auto Field>
static auto TextIs(Word key) {
  // Names must match exactly, case included. The capture by reference sets the same lifetime limit
  // as in DecimalIs.
  return [&key](const auto& o) { return o.*Field == key; };
}

// The two conditions every object list has: a field of any record the key
// picks, and the number of records it picks.
template <auto* List, auto Pick, auto Field>
static bool FieldOf(Word key, Word op, Word value) {
  // List, key rule and field are all template arguments, so each combination becomes an ordinary
  // function with the signature a table row holds. Only the three words arrive at run time.
  return AnyObject(
      *List, Pick(key), [](const auto& o) { return o.*Field; }, op, value);
}
template <auto* List, auto Pick>
static bool CountOf(Word key, Word op, Word value) {
  return CountIs(*List, Pick(key), op, value);
}

// Enemies and particles by kind, characters, items and walls by name,
// templates by area.
template <auto Field>
constexpr ConditionTest EnemyField = FieldOf<&EnemyList, NumberIs<&EType::tip>, Field>;
// The value token "s!hp!name" reads just the first character of that name, whereas a condition
// built here is met by any of them.
template <auto Field>
constexpr ConditionTest SubjectField = FieldOf<&SubjectList, TextIs<&SbType::name>, Field>;
template <auto Field>
constexpr ConditionTest NamedItemField = FieldOf<&ItemList, TextIs<&IType::name>, Field>;
template <auto Field>
constexpr ConditionTest NamedWallField = FieldOf<&WallList, TextIs<&WType::name>, Field>;

constexpr ConditionTest EnemyKol = CountOf<&EnemyList, NumberIs<&EType::tip>>;
constexpr ConditionTest SubjectKol = CountOf<&SubjectList, TextIs<&SbType::name>>;
// Here the key is an area number, not a name: a character in area 3 is counted for the key "3".
constexpr ConditionTest SubjectArea = CountOf<&SubjectList, DecimalIs<&SbType::Area>>;
constexpr ConditionTest UseKolTip = CountOf<&ItemList, NumberIs<&IType::tip>>;
constexpr ConditionTest UseKol = CountOf<&ItemList, TextIs<&IType::name>>;
// Counts the templates placed in an area, so the live items in ItemList have no influence on it.
constexpr ConditionTest UseArea = CountOf<&ItemTemplates, NumberIs<&RIType::Area>>;
// Picks items by tip, although "use-hide" and "use-id" pick them by name.
constexpr ConditionTest UseOnNum = FieldOf<&ItemList, DecimalIs<&IType::tip>, &IType::on_num>;
constexpr ConditionTest WallKolTip = CountOf<&WallList, NumberIs<&WType::tip>>;
constexpr ConditionTest WallKolName = CountOf<&WallList, TextIs<&WType::name>>;
constexpr ConditionTest WallArea = CountOf<&WallTemplates, NumberIs<&RWType::Area>>;
constexpr ConditionTest WallOnNum = FieldOf<&WallList, NumberIs<&WType::tip>, &WType::on_num>;
constexpr ConditionTest BackOnNum = FieldOf<&BackList, NumberIs<&BType::tip>, &BType::on_num>;
constexpr ConditionTest PartKol = CountOf<&ParticleList, NumberIs<&PType::tip>>;

// ---------------------------------------------------------------------------
// Input and the special tests (bare layout, extra words as each says)
// ---------------------------------------------------------------------------
// Reading a press count consumes it: a second test in the frame sees no press.
static bool MouseHit(Word button, Word, Word) { return MousePressCount(TextToInt(button)) != 0; }
static bool MouseDown(Word button, Word, Word) { return IsMouseDown(TextToInt(button)); }
// Enter and Escape use fixed key codes; the game keys below go through variables.
static bool KeyEnter(Word, Word, Word) { return KeyPressCount(VK_RETURN) != 0; }
static bool KeyEscape(Word, Word, Word) { return KeyPressCount(VK_ESCAPE) != 0; }

template <int* Key>
static bool KeyHit(Word, Word, Word) {
  // The key code is read through the pointer at each test, so a changed key binding takes effect
  // at once.
  return KeyPressCount(*Key) != 0;
}
template <int* Key>
static bool KeyDown(Word, Word, Word) {
  return IsKeyDown(*Key);
}

// Only looks at the press and leaves it set, so it can be tested repeatedly until HitColl or
// "hit-talk" clears it.
static bool HitUseSet(Word, Word, Word) { return HitUse != 0; }

static bool HeroMoving(Word, Word, Word) { return AbsReal(HeroSx) > 0.1 || AbsReal(HeroSy) > 0.1; }
// Not the exact opposite of HeroMoving. At HeroSx 0.5 and HeroSy 0 both hold: 0.5 is above 0.1,
// yet it truncates to 0.
static bool HeroStopped(Word, Word, Word) { return Int(HeroSx) == 0 && Int(HeroSy) == 0; }

static bool TouchesHero(const TImagePtr& image, float x, float y) {
  // Positions are cut to whole numbers before the boxes are compared; the overload below takes
  // coordinates that are whole already.
  return BoxesOverlap(HeroBoxImage, Int(HeroX), Int(HeroY), image, Int(x), Int(y), 8) != 0;
}
static bool TouchesHero(const TImagePtr& image, int x, int y) {
  return BoxesOverlap(HeroBoxImage, Int(HeroX), Int(HeroY), image, x, y, 8) != 0;
}

// Whether the hero's box touches an object of a kind word and a key.
static bool HeroTouchesObject(Word kind, Word key) {
  // The kind decides how the key is read: as a number for "enem", "trig", "part" and "bag", as a
  // name for "subj", "wall" and "use". An unknown kind falls through to false.
  if (kind == "enem") {
    const int tip = TextToInt(key);
    for (const auto& e : EnemyList)
      if (e->tip == tip && TouchesHero(EnemyPicture(e->tip), e->x, e->y)) return true;
  } else if (kind == "subj") {
    // Hidden characters and those of other areas cannot be touched, though the "subj-" field
    // conditions do see them.
    for (const auto& s : SubjectList)
      if (s->name == key && s->Hide == 0 && s->Area == CurrentArea &&
          TouchesHero(s->image, s->x, s->y))
        return true;
  } else if (kind == "wall") {
    for (const auto& w : WallList)
      if (w->name == key && w->hide == 0 && TouchesHero(At(ImageLib, 1, w->tip), w->x, w->y))
        return true;
  } else if (kind == "trig") {
    const int tip = TextToInt(key);
    for (const auto& z : ZoneList)
      if (z->Area == CurrentArea && z->tip == tip && TouchesHero(RectImage, z->x, z->y))
        return true;
  } else if (kind == "part") {
    const int tip = TextToInt(key);
    for (const auto& p : ParticleList)
      if (p->tip == tip && TouchesHero(RectImage, p->x, p->y)) return true;
  } else if (kind == "use") {
    for (const auto& i : ItemList)
      if (i->name == key && TouchesHero(RectImage, i->x, i->y)) return true;
  } else if (kind == "bag") {
    // The key is the bag's id; the tip is fixed to ITEM_BAG.
    const int id = TextToInt(key);
    for (const auto& i : ItemList)
      if (i->tip == ITEM_BAG && i->id == id && TouchesHero(RectImage, i->x, i->y)) return true;
  }
  return false;
}

// One use press opens at most one such condition.
static bool HitColl(Word kind, Word key, Word) {
  // HitUse is checked first, which spares the walk over the objects when there is no press. A
  // press that touches nothing stays set, so a later condition can still take it.
  if (HitUse == 0 || !HeroTouchesObject(kind, key)) return false;
  HitUse = 0;
  return true;
}

static bool MapSign(Word, Word, Word) {
  for (const auto& i : ItemList) {
    if (i->tip == ITEM_MAP_SIGN && i->hide == 0 &&
        TouchesHero(At(ImageLib, 3, ITEM_MAP_SIGN), i->x, i->y)) {
      // The test has a side effect: the first visible sign touched leaves its id in MapSignId,
      // where the token "gl" reads it. When no sign is touched, the earlier id stays.
      MapSignId = i->id;
      return true;
    }
  }
  return false;
}

// Line n of the current world's text set s, asked in the modal dialog.
static bool YesNo(Word line, Word set, Word) {
  const int n = TextToInt(line);
  const int index = n == INT_MIN ? INT_MAX : -n;
  // Evaluating the condition opens the dialog, so a script that tests it twice asks twice. Any
  // answer other than 1 counts as no.
  return AskYesNo(GetText(index, set)) == 1;
}

// ---------------------------------------------------------------------------
// The table
// ---------------------------------------------------------------------------
struct ConditionRow {
  // Must point to text that lasts for the whole run, as the string literals below do, because the
  // lookup map keeps views of it.
  const char* name;
  ConditionTest test;
};

// The test chosen for a row also fixes the word layout of its name: moving a name from Shifted to
// Plain would make existing script lines read the wrong words.
static const ConditionRow kConditionRows[] = {
    // Input and special tests.
    {"mouse-hit", MouseHit},
    {"mouse-down", MouseDown},
    {"key-enter", KeyEnter},
    {"key-escape", KeyEscape},
    {"key-jump", KeyHit<&KeyJump>},
    {"key-use", KeyHit<&KeyUse>},
    {"key-left", KeyHit<&KeyLeft>},
    {"key-right", KeyHit<&KeyRight>},
    {"down-jump", KeyDown<&KeyJump>},
    {"down-use", KeyDown<&KeyUse>},
    {"down-left", KeyDown<&KeyLeft>},
    {"down-right", KeyDown<&KeyRight>},
    {"hit-use", HitUseSet},
    {"hit-coll", HitColl},
    {"hero-no-stop", HeroMoving},
    {"hero-stop", HeroStopped},
    {"map-sign", MapSign},
    {"yes-no", YesNo},
    // Scalars.
    {"dist", Plain<&Dist>},
    {"fairy", Plain<&Fairy>},
    {"jump-form", Plain<&JumpForm>},
    {"auto-left", Plain<&AutoLeft>},
    {"auto-right", Plain<&AutoRight>},
    {"auto-up", Plain<&AutoUp>},
    {"auto-down", Plain<&AutoDown>},
    {"auto-hit", Plain<&AutoHit>},
    {"hero-hide", Plain<&HeroHide>},
    {"hero-x", Plain<&HeroX>},
    {"hero-y", Plain<&HeroY>},
    {"hero-sx", Plain<&HeroSx>},
    {"hero-sy", Plain<&HeroSy>},
    {"hero-nsx", Plain<&HeroNsx>},
    {"hero-hp", Plain<&HeroHp>},
    {"get-bag", Plain<&GetBag>},
    {"hero-ice", Plain<&HeroIce>},
    {"hero-star", Plain<&HeroStar>},
    {"hero-chi", Plain<&HeroChi>},
    {"hero-zahvat", Plain<&HeroZahvat>},
    {"hero-frame", Plain<&HeroFrame>},
    {"hero-dir", Plain<&HeroDir>},
    {"hero-act", Plain<&HeroAct>},
    {"hero-jump", Plain<&HeroJump>},
    {"hero-d-jump", Plain<&HeroDJump>},
    {"hero-coll", Plain<&HeroColl>},
    {"hero-door", Plain<&HeroDoor>},
    {"ticket", Plain<&Ticket>},
    {"gold", Plain<&Gold>},
    {"life", Plain<&Life>},
    {"score", Plain<&Score>},
    {"rating", Plain<&Rating>},
    {"area", Plain<&CurrentArea>},
    {"last-way", Plain<&LastWay>},
    {"last-level", Plain<&LastLevel>},
    {"level", Plain<&Level>},
    {"vehicle", Plain<&Vehicle>},
    {"v-drawhero", Plain<&VDrawHero>},
    {"v-hero-x", Plain<&VHeroX>},
    {"v-hero-y", Plain<&VHeroY>},
    {"snow", Plain<&Snow>},
    {"rain", Plain<&Rain>},
    {"kung-fu", Plain<&KungFu>},
    {"shield", Plain<&Shield>},
    {"eye-skill", Plain<&EyeSkill>},
    {"chi-skill", Plain<&ChiSkill>},
    {"abbyss", Plain<&Abbyss>},
    {"d-jump", Plain<&DJump>},
    {"max-oxid", Plain<&MaxOxid>},
    {"oxid", Plain<&Oxid>},
    {"water", Plain<&Water>},
    {"water-level", Plain<&WaterLevel>},
    {"wave-power", Plain<&WavePower>},
    {"tv-mode", Plain<&TvMode>},
    {"game-min", Plain<&GameMin>},
    {"game-hour", Plain<&GameHour>},
    {"quake", Plain<&Quake>},
    {"train", Plain<&Train>},
    {"lift", Plain<&Lift>},
    {"back-sx", Plain<&BackSx>},
    {"back-sy", Plain<&BackSy>},
    {"enem-all", PlainCount<EnemyCount>},
    {"back-kol", PlainCount<EnemyCount>},  // the live enemies, as "enem-all"
    {"subj-all", PlainCount<SubjectCount>},
    {"use-all", PlainCount<ItemTemplateCount>},
    {"wall-all", PlainCount<WallTemplateCount>},
    // Shifted.
    {"great", Shifted<&Great>},
    {"back-mode", Shifted<&BackMode>},
    {"road-speed", Shifted<&RoadSpeed>},
    // Text.
    {"quest-mode", QuestModeText},
    {"know", KnowText},
    {"area-text", AreaTextText},
    // Indexed.
    {"hero-keys", IndexByToken<&HeroKeys>},
    {"cup", CupWon},
    {"boss-place", IndexByToken<&BossPlace>},
    {"scene", IndexByToken<&Scene>},
    {"move-on", IndexByToken<&MoveOn>},
    {"isle", StageOpen},
    // Enemies by type.
    {"enem-hp", EnemyField<&EType::hp>},
    {"enem-frame", EnemyField<&EType::frame>},
    {"enem-on-num", EnemyField<&EType::on_num>},
    {"enem-x", EnemyField<&EType::x>},
    {"enem-y", EnemyField<&EType::y>},
    {"enem-kol", EnemyKol},
    // Scripted characters by name, every area, hidden ones included.
    {"subj-scale-x", SubjectField<&SbType::SCALE_X>},
    {"subj-scale-y", SubjectField<&SbType::SCALE_Y>},
    {"subj-ignore", SubjectField<&SbType::AREAIGNORE>},
    {"subj-hide", SubjectField<&SbType::Hide>},
    {"subj-follow", SubjectField<&SbType::Follow>},
    {"subj-ai", SubjectField<&SbType::AI>},
    {"subj-hp", SubjectField<&SbType::HP>},
    {"subj-shot", SubjectField<&SbType::Shot>},
    {"subj-tohero", SubjectField<&SbType::ToHero>},
    {"subj-frame", SubjectField<&SbType::fr>},
    {"subj-coll", SubjectField<&SbType::Coll>},
    {"subj-animsp", SubjectField<&SbType::AnimSp>},
    {"subj-animtip", SubjectField<&SbType::AnimTip>},
    {"subj-dir", SubjectField<&SbType::Dir>},
    {"subj-mass", SubjectField<&SbType::Mass>},
    {"subj-maxs", SubjectField<&SbType::Maxs>},
    {"subj-on-num", SubjectField<&SbType::on_num>},
    {"subj-ang", SubjectField<&SbType::ANGLE>},
    {"subj-x", SubjectField<&SbType::x>},
    {"subj-y", SubjectField<&SbType::y>},
    {"subj-backdraw", SubjectField<&SbType::Backdraw>},
    {"subj-kol", SubjectKol},
    {"subj-area", SubjectArea},
    // Items and walls.
    {"use-kol-tip", UseKolTip},
    {"use-kol", UseKol},
    {"use-area", UseArea},
    {"use-hide", NamedItemField<&IType::hide>},
    {"use-id", NamedItemField<&IType::id>},
    {"use-on-num", UseOnNum},
    {"wall-kol-tip", WallKolTip},
    {"wall-kol-name", WallKolName},
    {"wall-area", WallArea},
    {"wall-hide", NamedWallField<&WType::hide>},
    {"wall-id", NamedWallField<&WType::pro>},  // walls have no id: their property
    {"wall-on-num", WallOnNum},
    {"wall-x", NamedWallField<&WType::x>},
    {"wall-y", NamedWallField<&WType::y>},
    {"back-on-num", BackOnNum},
    {"part-kol", PartKol},
};

// Taken from the table itself, so it follows when rows are added or removed.
int ConditionNameCount() { return static_cast<int>(std::size(kConditionRows)); }

ConditionTest FindConditionTest(const std::string& name) {
  // Built on the first call and reused afterwards; C++ guarantees that a local static is
  // initialised once, even with several threads.
  static const std::unordered_map<std::string_view, ConditionTest> byName = [] {
    std::unordered_map<std::string_view, ConditionTest> m;
    // emplace keeps an entry that is already there, so if two rows shared a name, the earlier one
    // would win.
    for (const ConditionRow& row : kConditionRows) m.emplace(row.name, row.test);
    return m;
  }();
  auto it = byName.find(name);
  // An unknown name gives nullptr, which the caller must check before calling the test.
  return it == byName.end() ? nullptr : it->second;
}
