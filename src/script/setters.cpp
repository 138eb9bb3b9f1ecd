// The commands that set one game-state value. They store the value and
// nothing else: the frame's own rules clamp what they clamp later.
#include "core/core_state.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "script/script.h"
#include "script/script_state.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

// target := assignment (words 2 to 5) on its current value.
template <int* V>
int SetInt(const ScriptWords& w) {
  *V = AssignWordsInt(*V, w, 1, 0);
  return 0;
}

// The variable's address is a template argument, so each use becomes its own plain function that
// fits a table row. The current value goes in with the words, and the result is narrowed to float
// before it is stored.
template <float* V>
int SetReal(const ScriptWords& w) {
  *V = static_cast<float>(AssignWords(*V, w, 1, 0));
  return 0;
}

// Key number (integer value), then an assignment (op, value).
int CmdHeroKeys(const ScriptWords& w) {
  // The assignment starts one word later than in SetInt because word 2 holds the key number. A
  // null from AtPtr skips it, so a number without a slot changes nothing.
  if (int* key = AtPtr(HeroKeys, Int(WordValue(w, 1)))) *key = AssignWordsInt(*key, w, 2, 1);
  return 0;
}

// A hero that hides keeps the state to come back to.
int CmdHeroHide(const ScriptWords& w) {
  HeroHide = AssignWordsInt(HeroHide, w, 1, 0);
  // Going into hiding leaves HeroHideSaved at the last state that was not HERO_HIDDEN; saving that
  // one too would lose the state to return to.
  if (HeroHide != HERO_HIDDEN) HeroHideSaved = HeroHide;
  return 0;
}

// The count is read literally, not through WordValue: "hero-ice 40" stores 40, and "hero-ice"
// alone stores 100. HeroHideSaved is not touched, so it still holds its value from before the
// freeze.
int CmdHeroIce(const ScriptWords& w) {
  HeroIce = w[1].empty() ? 100 : TextToInt(w[1]);
  HeroHide = HERO_FROZEN;
  PlaySfx("over", 0);
  return 0;
}

// "hero-star" alone stores 60. JumpForm and HeroZahvat are overwritten whatever they held.
int CmdHeroStar(const ScriptWords& w) {
  JumpForm = 1;
  HeroStar = w[1].empty() ? 60 : TextToInt(w[1]);
  HeroZahvat = 0;
  return 0;
}

// Clears RoadSpeed along with the hero's own speeds, but leaves the position and HeroHide as they
// are.
int CmdHeroStop(const ScriptWords&) {
  HeroSx = 0;
  HeroSy = 0;
  HeroNsx = 0;
  RoadSpeed = 0;
  HeroZahvat = 0;
  return 0;
}

// Cup number (number), state (integer value).
int CmdCup(const ScriptWords& w) {
  const int cup = TextToInt(w[1]);
  // The range check comes before the write, so an unknown cup number is ignored. Only the state
  // may be a value token; the number is literal.
  if (InRange(Cup, cup)) SetAt(Cup, cup, Int(WordValue(w, 2)));
  return 0;
}

int CmdQuake(const ScriptWords& w) {
  Quake = TextToInt(w[1]);
  const int speed = TextToInt(w[2]);
  // A speed of 0 is replaced, so this command never stores 0: "quake 5 0" sets QuakeSpeed to 10,
  // "quake 5 3" sets it to 3.
  QuakeSpeed = speed == 0 ? 10 : speed;
  return 0;
}

// A plain variable needs one row here. Its type must fit the template, int for SetInt and float
// for SetReal, or the row does not compile.
const ScriptCommand kSetters[] = {
    // Plain setters.
    {"hit-up", SetInt<&HitUse>},
    {"fairy", SetInt<&Fairy>},
    {"jump-form", SetInt<&JumpForm>},
    {"auto-left", SetInt<&AutoLeft>},
    {"auto-right", SetInt<&AutoRight>},
    {"auto-up", SetInt<&AutoUp>},
    {"auto-down", SetInt<&AutoDown>},
    {"auto-hit", SetInt<&AutoHit>},
    {"hero-x", SetReal<&HeroX>},
    {"hero-y", SetReal<&HeroY>},
    {"hero-sx", SetReal<&HeroSx>},
    {"hero-sy", SetReal<&HeroSy>},
    {"hero-nsx", SetReal<&HeroNsx>},
    // Health set directly, as scripts expect: no refusal, no clamp.
    {"hero-hp", SetInt<&HeroHp>},
    {"hero-zahvat", SetInt<&HeroZahvat>},
    {"hero-frame", SetReal<&HeroFrame>},
    {"hero-act", SetInt<&HeroAct>},
    {"hero-dir", SetInt<&HeroDir>},
    {"hero-chi", SetInt<&HeroChi>},
    {"get-bag", SetInt<&GetBag>},
    {"ticket", SetInt<&Ticket>},
    {"gold", SetInt<&Gold>},
    {"life", SetInt<&Life>},
    {"great", SetInt<&Great>},
    {"score", SetInt<&Score>},
    {"rating", SetInt<&Rating>},
    {"curr-hp", SetInt<&CurrHp>},
    {"last-way", SetInt<&LastWay>},
    {"last-level", SetInt<&LastLevel>},
    {"quest-mode", SetInt<&QuestMode>},
    {"back-mode", SetInt<&BackMode>},
    {"road-speed", SetReal<&RoadSpeed>},
    {"snow", SetInt<&Snow>},
    {"rain", SetInt<&Rain>},
    {"fall-master", SetInt<&FallMaster>},
    {"ninja", SetInt<&Ninja>},
    {"mich-jump", SetReal<&MichJump>},
    {"mich-speed", SetReal<&MichSpeed>},
    {"kung-fu", SetInt<&KungFu>},
    {"shield", SetInt<&Shield>},
    {"eye-skill", SetInt<&EyeSkill>},
    {"chi-skill", SetInt<&ChiSkill>},
    {"abbyss", SetInt<&Abbyss>},
    {"d-jump", SetInt<&DJump>},
    {"max-oxid", SetInt<&MaxOxid>},
    {"oxid", SetInt<&Oxid>},
    {"water", SetInt<&Water>},
    {"water-level", SetInt<&WaterLevel>},
    {"wave-power", SetReal<&WavePower>},
    {"know", SetInt<&Know>},
    {"tv-mode", SetInt<&TvMode>},
    {"game-min", SetInt<&GameMin>},
    {"game-hour", SetInt<&GameHour>},
    {"train", SetInt<&Train>},
    {"lift", SetInt<&Lift>},
    {"back-sx", SetReal<&BackSx>},
    {"back-sy", SetReal<&BackSy>},
    // Setters with rules of their own.
    {"hero-keys", CmdHeroKeys},
    {"hero-hide", CmdHeroHide},
    {"hero-ice", CmdHeroIce},
    {"hero-star", CmdHeroStar},
    {"hero-stop", CmdHeroStop},
    {"cup", CmdCup},
    {"quake", CmdQuake},
};

}  // namespace

// The span refers to the static table without copying it, so it stays valid for the whole run.
std::span<const ScriptCommand> SetterCommands() { return kSetters; }
