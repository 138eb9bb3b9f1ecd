// The subject words: the use press that makes a character speak, creation
// with its bounds, removal, moves, pictures and the field setters.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/core_state.h"
#include "core/kinds.h"
#include "core/records.h"
#include "render/render_state.h"
#include "script/script.h"
#include "script/script_fixture.h"
#include "script/script_state.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "support/gfx_fixtures.h"
#include "support/records.h"
#include "world/world_state.h"

namespace {

// Fixture for the words that act on characters. Each test starts with the hero at 500, 600 in area
// 1 and two picture kinds loaded, the first usable and the second without its picture, so one
// setup serves both the normal and the missing picture paths.
class SubjectWords : public ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    HeroBoxImage = BoxImage(26, 56);
    // Kind 1: 40 x 50 with frames 0..5; kind 2 lacks its picture.
    LoadTestSubjectPictures(2, 40, 50, 5, {2});
    CurrentArea = 1;
    HeroX = 500;
    HeroY = 600;
  }
  // The defaults put the character right on the hero. The result is whatever stands last in the
  // list, so this relies on the spawn appending; had it added nothing, an older character would
  // come back.
  static std::shared_ptr<SbType> Subject(const std::string& name, int x = 500, int y = 600) {
    SpawnSubject(1, x, y, name);
    return SubjectList.Last();
  }
  // Two characters of the name "npc", the second in another area, and one of
  // another name between them; the list holds only these.
  struct Trio {
    std::shared_ptr<SbType> a, other, b;
  };
  static Trio NpcsAndAnother() {
    SubjectList.Clear();
    // Braced initializers run left to right, so the list order is a, other, b. The odd one out in
    // the middle shows that a walk passes over a name that doesn't match and still reaches the
    // later one.
    Trio t{Subject("npc"), Subject("other"), Subject("npc")};
    t.b->Area = 2;  // another area: still changed
    return t;
  }
  // Gives the names in list order, so one comparison checks both who is left and that the order
  // held.
  static std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const auto& s : SubjectList) out.push_back(s->name);
    return out;
  }
};

// Three unsuitable candidates stand ahead of the speaker in the list, each failing for one reason:
// area, distance or being hidden. A walk that skipped one of these checks would put the talk at
// the wrong place or give it to the wrong character.
TEST_F(SubjectWords, HitTalkGivesTheUsePressToTheFirstTouchingCharacter) {
  auto elsewhere = Subject("man", 505, 600);  // beside him, but of another area
  elsewhere->Area = 2;
  auto away = Subject("man", 900, 600);  // named, but not beside the hero
  auto hidden = Subject("man");          // beside him, but inactive
  hidden->Hide = 1;
  auto speaker = Subject("man", 510, 600);
  auto second = Subject("man", 490, 600);  // touching too, but later in the list
  Add(WorldTextSections, {.name = "town"});
  WorldTextSections.Last()->mass[3] = "Nice weather.";

  RunScriptLine("hit-talk man 3 town");
  EXPECT_EQ(ParticleList.Count(), 0) << "no use press, no talk";

  HitUse = 1;
  RunScriptLine("hit-talk man 3 town");
  // The same line runs twice for one press. The first run sets HitUse back to 0, so the second
  // finds no press and adds no particle.
  RunScriptLine("hit-talk man 3 town");
  EXPECT_EQ(HitUse, 0) << "the press is consumed";
  ASSERT_EQ(ParticleList.Count(), 1) << "only one character speaks";
  const auto talk = ParticleList.First();
  EXPECT_EQ(talk->tip, PARTICLE_TALK);
  EXPECT_EQ(Int(talk->x), 510);
  // The test picture is 50 high, so the talk starts at 600 - 50 / 10 = 595.
  EXPECT_EQ(Int(talk->y), 595) << "a tenth of its picture's height above it";
  EXPECT_EQ(talk->vid, -3);
  EXPECT_EQ(talk->text, "Nice weather.");
  EXPECT_EQ(events.Of("unimplemented"), std::vector<std::string>{});
}

TEST_F(SubjectWords, SubjNewPlacesACharacterOrWritesTheMissingPictureLine) {
  RunScriptLine("subj-new kid 1 300 620");
  ASSERT_EQ(SubjectList.Count(), 1);
  EXPECT_FLOAT_EQ(SubjectList.Last()->x, 300);
  EXPECT_FLOAT_EQ(SubjectList.Last()->y, 620);
  EXPECT_EQ(SubjectList.Last()->name, "kid");
  EXPECT_EQ(SubjectList.Last()->Area, 1);

  // Kind 2 is loaded without a picture and 77 is beyond the two loaded kinds. Both still join the
  // list, but in kNoSubjectArea, and each prints one line.
  RunScriptLine("subj-new ghost 2 300 620");
  RunScriptLine("subj-new ghost 77 300 620");
  EXPECT_EQ(SubjectList.Count(), 3) << "scripts may still address them";
  EXPECT_EQ(SubjectList.Last()->Area, kNoSubjectArea);
  EXPECT_EQ(events.Of("print").size(), 2u);

  RunScriptLine("subj-new kid 1 subj nobody");
  RunScriptLine("subj-new kid 1 hero 0");
  EXPECT_EQ(SubjectList.Count(), 3) << "no place found, nothing made";
}

TEST_F(SubjectWords, ARunawaySubjNewStopsAtTheBound) {
  // Ten thousand attempts leave 1000 characters; the rest are dropped without ending the script
  // line in an error the test would see as a larger count.
  for (int i = 0; i < 10000; ++i) RunScriptLine("subj-new kid 1 300 620");
  EXPECT_EQ(SubjectList.Count(), 1000);
  // Scripts read the place after: it is looked up also when none is made.
  RunScriptLine("subj-new kid 1 111 222");
  EXPECT_EQ(TargetX, 111);
  EXPECT_EQ(TargetY, 222);
  EXPECT_EQ(TargetFound, 1);
  // A failed lookup clears TargetFound even with the list full, so a script can't mistake the
  // previous place for a new one.
  RunScriptLine("subj-new kid 1 hero 0");
  EXPECT_EQ(TargetFound, 0);
  EXPECT_EQ(SubjectList.Count(), 1000);
  RunScriptLine("subj-del kid");
  EXPECT_EQ(SubjectList.Count(), 0);
  RunScriptLine("subj-new kid 1 300 620");
  EXPECT_EQ(SubjectList.Count(), 1) << "room again once they are gone";
}

TEST_F(SubjectWords, SubjDelRemovesEveryCharacterOfTheNameFromInsideAWalk) {
  // The list is a, b, a, a, c. The adjacent pair matters: a walk that removes an entry and then
  // steps on would miss the second of them.
  Subject("a");
  Subject("b");
  Subject("a");
  Subject("a");
  Subject("c");
  // Neighbours of one name go in one walk; a name of none changes nothing.
  Add(ScriptList, Block("main", {"", "subj-del a", "subj-del nobody", "subj-move c 5 -5"}));
  RunLevelScripts();
  EXPECT_EQ(Names(), (std::vector<std::string>{"b", "c"}));
  // The move comes after both deletions in the block, so 500 + 5 and 600 - 5 show that the block
  // ran on to its end.
  EXPECT_FLOAT_EQ(SubjectList.Last()->x, 505);
  EXPECT_FLOAT_EQ(SubjectList.Last()->y, 595);
}

TEST_F(SubjectWords, FieldSettersAssignOnEveryCharacterOfTheName) {
  // Exactly one of the two member pointers is set in each row, and the other is null; the reader
  // below picks by that. The wanted value is a double so that one column serves both field types.
  struct Case {
    const char* line;
    float SbType::*real;
    int SbType::*integer;
    double want;
  };
  // Rows with an operator count from the freshly spawned values, for example x 500 + 2.5 = 502.5,
  // and Maxs 2 * 3 = 6.
  const Case cases[] = {
      {"subj-ai npc = 3", nullptr, &SbType::AI, 3},
      {"subj-follow npc = 2", nullptr, &SbType::Follow, 2},
      {"subj-hide npc = -1", nullptr, &SbType::Hide, -1},
      {"subj-tohero npc = 3", nullptr, &SbType::ToHero, 3},
      {"subj-coll npc = 2.9", nullptr, &SbType::Coll, 2},  // truncated
      {"subj-dir npc - 1", nullptr, &SbType::Dir, -1},
      {"subj-ignore npc = 0", nullptr, &SbType::AREAIGNORE, 0},
      {"subj-on-num npc + 4", nullptr, &SbType::on_num, 4},
      {"subj-x npc + 2.5", &SbType::x, nullptr, 502.5},
      {"subj-y npc = 10", &SbType::y, nullptr, 10},
      {"subj-maxs npc * 3", &SbType::Maxs, nullptr, 6},
      {"subj-frame npc = 1.5", &SbType::fr, nullptr, 1.5},
      {"subj-ang npc = 90", &SbType::ANGLE, nullptr, 90},
      {"subj-hp npc = 7", nullptr, &SbType::HP, 7},
      {"subj-shot npc = -2.7", nullptr, &SbType::Shot, -2},  // toward zero
      {"subj-animtip npc + 3", nullptr, &SbType::AnimTip, 3},
      {"subj-backdraw npc = -1", nullptr, &SbType::Backdraw, -1},
      {"subj-animsp npc = 0.3", &SbType::AnimSp, nullptr, 0.3},
      {"subj-mass npc + 1.5", &SbType::Mass, nullptr, 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // New characters for each row, so a field changed by one line can't carry into the next.
    const auto [a, other, b] = NpcsAndAnother();
    // A copy of the whole record, not a pointer, since the live one is compared with it after the
    // line has run.
    const SbType before = *other;
    RunScriptLine(c.line);
    // The field as a number, real or integer.
    auto field = [&](const SbType& s) {
      return c.real ? static_cast<double>(s.*c.real) : static_cast<double>(s.*c.integer);
    };
    EXPECT_FLOAT_EQ(static_cast<float>(field(*a)), static_cast<float>(c.want));
    EXPECT_FLOAT_EQ(static_cast<float>(field(*b)), static_cast<float>(c.want));
    EXPECT_EQ(field(*other), field(before));
  }
}

// The scale, animation and depth words: each writes its own fields and no
// other, on every character of the name.
TEST_F(SubjectWords, ScaleAnimationAndDepthWordsWriteTheirFields) {
  struct Fields {
    float scaleX, scaleY, animSp;
    int animTip, backdraw, planeTrig;
    float planeCf;
  };
  // Values the words must visibly change or leave alone. Backdraw starts at -1, so a word that
  // switches the drawing pass shows as 1.
  const Fields start = {1, 1, 0.5f, 1, -1, 0, 0};
  struct Case {
    const char* line;
    Fields want;
  };
  const Case cases[] = {
      {"subj-mix npc 2 3", {2, 3, 0.5f, 1, -1, 0, 0}},
      {"subj-mix npc 2 l-3 0.4", {2, 4, 0.5f, 1, 1, 1, 0.4f}},  // depth: drawn behind
      {"subj-init npc 0.3 2", {1, 1, 0.3f, 2, -1, 0, 0}},
      {"subj-init npc -0.3 2.9 0.6", {1, 1, -0.3f, 2, -1, 1, 0.6f}},  // drawing pass kept
      {"subj-scale npc 0.5 -1", {0.5f, -1, 0.5f, 1, -1, 0, 0}},
      {"subj-scale npc l-3 2 0.7", {4, 2, 0.5f, 1, -1, 0, 0}},  // a fourth word is nothing
  };
  // Lines that use l-3 read 4 from here, so "subj-mix npc 2 l-3 0.4" gives a vertical scale of 4.
  LocalVars[3] = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto [a, other, b] = NpcsAndAnother();
    for (const auto& s : {a, other, b}) {
      s->SCALE_X = start.scaleX;
      s->SCALE_Y = start.scaleY;
      s->AnimSp = start.animSp;
      s->AnimTip = start.animTip;
      s->Backdraw = start.backdraw;
      s->PlaneTrig = start.planeTrig;
      s->PlaneCf = start.planeCf;
    }
    RunScriptLine(c.line);
    // The character of the other name is checked against the start values, so a word that ignored
    // the name would fail here.
    for (const auto& [s, want] : {std::pair{a, c.want}, {b, c.want}, {other, start}}) {
      SCOPED_TRACE(s == other ? "another name" : "the name");
      EXPECT_FLOAT_EQ(s->SCALE_X, want.scaleX);
      EXPECT_FLOAT_EQ(s->SCALE_Y, want.scaleY);
      EXPECT_FLOAT_EQ(s->AnimSp, want.animSp);
      EXPECT_EQ(s->AnimTip, want.animTip);
      EXPECT_EQ(s->Backdraw, want.backdraw);
      EXPECT_EQ(s->PlaneTrig, want.planeTrig);
      EXPECT_FLOAT_EQ(s->PlaneCf, want.planeCf);
    }
  }
}

TEST_F(SubjectWords, PictureAnimationAndDrawingWords) {
  auto s = Subject("npc");
  auto twin = Subject("npc");
  // A value different from the expected 0.16, so the check below can't pass on a leftover.
  s->AnimSp = 2;
  RunScriptLine("subj-anim npc 2 4 3");
  EXPECT_EQ(s->BeginFr, 2);
  EXPECT_EQ(s->MaxFr, 4);
  EXPECT_EQ(s->AnimTip, 3);
  EXPECT_FLOAT_EQ(s->fr, 2);
  EXPECT_FLOAT_EQ(s->AnimSp, 0.16f) << "whatever it was";

  s->Backdraw = -1;
  RunScriptLine("subj-plane npc 0.5");
  EXPECT_EQ(s->Backdraw, 1);
  EXPECT_EQ(s->PlaneTrig, 1);
  EXPECT_FLOAT_EQ(s->PlaneCf, 0.5f);
  // Set back to -1 because the line with a depth has just made it 1; otherwise the next check
  // couldn't tell kept from written.
  s->Backdraw = -1;
  RunScriptLine("subj-plane npc");
  EXPECT_EQ(s->Backdraw, -1) << "parallax off, drawing pass kept";
  EXPECT_EQ(s->PlaneTrig, 0);
  EXPECT_FLOAT_EQ(s->PlaneCf, 0);

  RunScriptLine("subj-draw npc 1 2 0.25");
  // The last frame now comes from the picture of kind 1, which has frames 0 to 5, and replaces the
  // 4 that subj-anim left.
  EXPECT_EQ(s->MaxFr, 5);
  EXPECT_EQ(s->AnimTip, 2);
  EXPECT_FLOAT_EQ(s->AnimSp, 0.25f);
  EXPECT_EQ(s->Area, 1);
  // The level number is part of the printed message, so it is fixed before the line that fails.
  Level = 4;
  RunScriptLine("subj-draw npc 2 2 0.25");
  EXPECT_EQ(s->Area, kNoSubjectArea);
  EXPECT_EQ(twin->Area, kNoSubjectArea);
  EXPECT_EQ(events.Of("print"),
            std::vector<std::string>(2, "LEVEL: 4 !  ERRRRRRRORRRRR!!!!!!! SUBJECTO Not FOUND"))
      << "once per character";
}

TEST_F(SubjectWords, TeleportAndGroupWords) {
  auto s = Subject("npc");
  auto other = Subject("other");
  Add(ZoneList, {.tip = ZONE_TELE_TARGET, .x = 40, .y = 50, .id = 7});
  // Only target 7 exists, so an unknown id must leave the character where it stood.
  RunScriptLine("subj-tele npc 8");
  EXPECT_FLOAT_EQ(s->x, 500) << "no such target";
  RunScriptLine("subj-tele npc 7");
  EXPECT_FLOAT_EQ(s->x, 40);
  EXPECT_FLOAT_EQ(s->y, 50);
  EXPECT_FLOAT_EQ(other->x, 500);

  s->on_num = 3;
  // Only members of group 3 change; the other character is still in group 0 and stays there.
  RunScriptLine("all-subj-on-num 3 5");
  EXPECT_EQ(s->on_num, 5);
  EXPECT_EQ(other->on_num, 0);
  RunScriptLine("subj-all-move 10 -10");
  // This word takes no name: s goes from the target's 40 to 50, and the other from 600 to 590.
  EXPECT_FLOAT_EQ(s->x, 50);
  EXPECT_FLOAT_EQ(other->y, 590);
}

}  // namespace
