// Trigger zones acting every game frame: scripted walks, TV watching,
// automatic use presses, challenge rooms and their rating, enemy pushers and
// generators, the scrolling road, ball-match goals, the exit door and the
// starters of mover groups. The zones that act on area entry live in area.cpp.
#include <cmath>
#include <memory>
#include <string>

#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/helpers.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "render/text.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

// What one walk of the zone list carries from zone to zone.
struct ZoneWalk {
  int reenter = 0;  // 1: the area is entered again once the walk is over
};

// Where a kind acts: any zone touched by the hero, any zone of the current
// area, or a zone of the current area that the hero touches.
enum ZoneScope { SCOPE_TOUCH, SCOPE_ANY, SCOPE_AREA, SCOPE_AREA_TOUCH };

using ZoneRule = void (*)(ZType& z, ZoneWalk& walk);

struct ZoneKindRule {
  int kind;
  ZoneScope scope;
  ZoneRule rule;
};

}  // namespace

// Judged from the hero's present position, so a rule that moves him affects the touch tests of
// zones later in the same walk.
static int HeroTouchesZone(const ZType& z) {
  return BoxesOverlap(HeroBoxImage, Int(HeroX), Int(HeroY), RectImage, z.x, z.y, 8);
}

static void SetHeroState(int state) {
  HeroHide = state;
  HeroHideSaved = state;
}

// Has to pass before a type is used as an index. Slot 0 is refused: with 40 entries in EnemAi,
// types 1 to 39 are accepted.
static bool ValidEnemyType(int tip) { return tip >= 1 && tip < static_cast<int>(EnemAi.size()); }

// Clears the zones of all areas, the caller's own included, so a caller that wants to keep a state
// must set it afterwards.
static void ClearLevelZoneTrig() {
  for (const auto& z : ZoneList) z->trig = 0;
}

// Both ends of the range count; passing the same kind twice looks for that kind alone.
static bool AnyItemOfKinds(int first, int last) {
  for (const auto& it : ItemList)
    if (it->tip >= first && it->tip <= last) return true;
  return false;
}

// The hero goes back to the spot he entered the challenge room from; the
// area is entered again once the walk is over.
static void ReturnFromChallenge(ZoneWalk& walk) {
  HeroX = SavedX;
  HeroY = SavedY;
  SetHeroState(HERO_NORMAL);
  walk.reenter = 1;
}

// Differs from ReturnActFirst in order: here the rating screen is set up before the door act. In
// both, the rating is given before UpdateZones enters the area again, because AwardRating looks
// for its zone in CurrentArea.
static void ReturnAwardFirst(ZoneWalk& walk, int result) {
  ReturnFromChallenge(walk);
  AwardRating(result);
  SetHeroAct(ACT_DOOR_OUT, 1);
}

static void ReturnActFirst(ZoneWalk& walk, int result) {
  ReturnFromChallenge(walk);
  SetHeroAct(ACT_DOOR_OUT, 1);
  AwardRating(result);
}

// One second of the challenge clock once a second has passed; the last
// sixteen seconds tick audibly. Returns 1 at 0:00.
static int TickCountdown() {
  // At most one second is taken per call, and the tick restarts from the present time, so a long
  // pause costs a single second.
  if (TimeMs() - CountdownTick >= 1000) {
    CountdownTick = TimeMs();
    CountdownSeconds -= 1;
    // Tested before the borrow below: going from 1:00 to 0:59 stays silent because the minute is
    // still 1 here, and the sound starts at 0:15.
    if (CountdownMinutes == 0 && CountdownSeconds < 16) PlaySfx("drop", 0);
    // At 1:00 the seconds fall to -1, which becomes 59 with one minute less.
    if (CountdownSeconds < 0) {
      CountdownSeconds = 59;
      CountdownMinutes -= 1;
    }
  }
  return CountdownMinutes <= 0 && CountdownSeconds <= 0;
}

static void SpawnPuffs(int x, int y) {
  for (int i = 0; i < 25; ++i)
    SpawnParticle(PARTICLE_GLITTER, x + Int(RandomReal(-15, 15)), y + Int(RandomReal(-15, 15)), 0,
                  "");
}

// --- scripted walks and the help hint --------------------------------------

static void ZoneWalkStart(ZType&, ZoneWalk&) {
  ClearAutoInput();
  SetHeroState(HERO_SCRIPTED_WALK);
}

static void ZoneWalkRight(ZType&, ZoneWalk&) {
  // Clearing first drops a direction set by an earlier zone, which would otherwise stay pressed
  // together with this one.
  ClearAutoInput();
  AutoRight = 1;
  SetHeroState(HERO_SCRIPTED_WALK);
}

static void ZoneWalkLeft(ZType&, ZoneWalk&) {
  ClearAutoInput();
  AutoLeft = 1;
  SetHeroState(HERO_SCRIPTED_WALK);
}

static void ZoneWalkEnd(ZType&, ZoneWalk&) {
  ClearAutoInput();
  SetHeroState(HERO_NORMAL);
}

static void ZoneScriptedUp(ZType&, ZoneWalk&) {
  // Unlike the walk zones, this one leaves the hero's state alone and replaces just the automatic
  // presses.
  ClearAutoInput();
  AutoUp = 1;
}

static void ZoneScriptedDown(ZType&, ZoneWalk&) {
  ClearAutoInput();
  AutoDown = 1;
}

static void ZoneHelpHint(ZType&, ZoneWalk&) { HelpHintDir = 1; }

// --- TV watching and automatic use -----------------------------------------

static void ZoneTvWatching(ZType&, ZoneWalk& walk) {
  ClearAutoInput();
  // Counts touched frames. Starting from 0, the second sets the idle act and the 151st sends the
  // hero back. ZoneAutoUse runs on the same counter.
  ZoneCounter += 1;
  if (ZoneCounter == 2) SetHeroAct(ACT_IDLE, 1);
  if (ZoneCounter > 150) {
    ClearKeys();
    ClearMouse();
    HeroX = static_cast<float>(TvSavedX);
    HeroY = static_cast<float>(TvSavedY);
    SetHeroState(HERO_NORMAL);
    TvMode = 0;
    walk.reenter = 1;
    ZoneCounter = 0;
  }
}

// One press every 76 frames while touched.
static void ZoneAutoUse(ZType&, ZoneWalk&) {
  ClearAutoInput();
  // The press lasts until the next automatic-input clear, which this zone itself does on its next
  // touched frame.
  if (ZoneCounter == 0) AutoHit = 1;
  if (ZoneCounter < 75)
    ZoneCounter += 1;
  else
    ZoneCounter = 0;
}

// --- the exit door and the mover starters ----------------------------------

static void ZoneExitDoor(ZType& z, ZoneWalk&) {
  // Opens on a use press, or without one while the hero is at the very start of the door act.
  if (HitUse == 0 && !(HeroAct == ACT_DOOR_IN && HeroFrame < 2)) return;
  // The press is used up here, so a use starter later in the same walk does not react to it as
  // well.
  HitUse = 0;
  ExitId = z.id;
  AutoRight = 0;
  AutoLeft = 0;
  SetHeroState(HERO_EXIT_DOOR);
  SetHeroAct(ACT_DOOR_IN, 2);
  HeroSx = 0;
  HeroSy = 0;
  HeroNsx = 0;
}

// Fires once per area entry.
static void ZoneMoverStarter(ZType& z, ZoneWalk&) {
  if (z.trig == 0) return;
  z.trig = 0;
  StartMoverSegment(z.id, 0);
}

static void ZoneMoverUseStarter(ZType& z, ZoneWalk&) {
  // A touch without a press leaves the zone armed; a press on a spent zone is not consumed.
  if (z.trig == 0 || HitUse == 0) return;
  HitUse = 0;
  z.trig = 0;
  StartMoverSegment(z.id, 0);
  PlaySfx("select", 0);
}

// --- challenge rooms -------------------------------------------------------

static void ZoneNoBumperLeft(ZType& z, ZoneWalk& walk) {
  // Here trig 1 means the challenge is running and 2 that it is won; at 0 the zone does nothing.
  if (z.trig == 1) {
    if (AnyItemOfKinds(ITEM_BUMPER, ITEM_BUMPER)) return;
    // Silences the room's other trig-driven challenge, such as a time limit, before this zone
    // marks itself as won.
    ClearLevelZoneTrig();
    z.trig = 2;
    PlaySfx("well done", 0);
  }
  // Not an "else": the room is left in the frame it is won.
  if (z.trig == 2) ReturnAwardFirst(walk, 1);
}

static void ZoneNoEnemyLeft(ZType&, ZoneWalk& walk) {
  // Any enemy still in the list holds the room open, whatever its area or hp.
  if (EnemyList.IsEmpty()) ReturnAwardFirst(walk, 1);
}

static void ZoneTimeLimit(ZType& z, ZoneWalk& walk) {
  if (z.trig == 1) {
    ScreenFade = 1;
    // The clock is shared with ZoneMatchClock, so two clock zones in one area would both work on
    // the same minutes and seconds.
    if (!TickCountdown()) return;
    ClearLevelZoneTrig();
    for (const auto& it : ItemList)
      if (it->tip == ITEM_BALLS) ItemList.Remove(it);
    z.trig = 2;
  }
  // Not an "else": the room is left in the frame the time runs out.
  if (z.trig == 2) ReturnActFirst(walk, -1);
}

static void ZoneNoCharacterLeft(ZType&, ZoneWalk& walk) {
  // Hidden characters and those of other areas do not count, the same ones UpdateSubjects passes
  // over.
  for (const auto& s : SubjectList)
    if (s->Area == CurrentArea && s->Hide == 0) return;
  ReturnActFirst(walk, 1);
}

static void ZoneMatchClock(ZType&, ZoneWalk& walk) {
  ScreenFade = 1;
  if (!TickCountdown()) return;
  int result = 1;
  // With GoalsFor at -1 no score is compared and lasting until 0:00 wins. Otherwise 2 to 3 gives
  // -1 and 2 to 2 gives 0.
  if (GoalsFor != -1) {
    if (GoalsFor < GoalsAgainst)
      result = -1;
    else if (GoalsFor == GoalsAgainst)
      result = 0;
  }
  ReturnActFirst(walk, result);
}

static void ZoneNoTreasureLeft(ZType&, ZoneWalk& walk) {
  if (!AnyItemOfKinds(ITEM_COIN_FIRST, ITEM_HEALTH_LAST)) ReturnActFirst(walk, 1);
}

// --- enemy pushers and generators ------------------------------------------

static int SignOf(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

static void ZoneEnemyPusher(ZType& z, ZoneWalk&) {
  for (const auto& e : EnemyList) {
    // The type check has to stand before the EnemAi lookup. Enemies without hp and hunters are not
    // pushed.
    if (e->hp <= 0 || !ValidEnemyType(e->tip) || EnemAi[e->tip] == ENEMY_CLASS_HUNTER) continue;
    // The pusher's reach is a box of the hero's size, not the RectImage box used for touching
    // zones.
    if (!BoxesOverlap(EnemyPicture(e->tip), Int(e->x), Int(e->y), HeroBoxImage, z.x, z.y, 8))
      continue;
    e->sy = static_cast<float>(RandomKnockback(Int(e->y), z.y, 0));
    e->sx = static_cast<float>(RandomKnockback(Int(e->x), z.x, 0));
    // The facing follows the new speed, so both agree after the push.
    e->dir = SignOf(e->sx);
    e->diry = SignOf(e->sy);
  }
}

// Enemies come in from the edge their AI class names.
static void ZoneEdgeGenerator(ZType& z, ZoneWalk&) {
  z.time += 1;
  // One attempt every 101 frames. The timer restarts before the type is checked, so a bad id just
  // waits for the next round.
  if (z.time <= 100) return;
  z.time = 0;
  const int id = z.id;
  if (!ValidEnemyType(id)) return;
  const int hp = EnemyHp[id];
  // Class 11 enters from below, 12 from above, 13 from the right and 14 from the left, the last
  // three starting 40 pixels outside the area. Other classes produce nothing.
  switch (EnemAi[id]) {
    case 11:
      SpawnEnemy(Int(RandomReal(LevelLeft, LevelRight)), 1040, id, hp, 0);
      break;
    case 12:
      SpawnEnemy(Int(RandomReal(LevelLeft, LevelRight)), LevelTop - 40, id, hp, 0);
      break;
    case 13:
      SpawnEnemy(LevelRight + 40, Int(RandomReal(LevelTop, 1000)), id, hp, 0);
      break;
    case 14:
      SpawnEnemy(LevelLeft - 40, Int(RandomReal(LevelTop, 1000)), id, hp, 0);
      break;
    default:
      break;
  }
}

static void ZonePointGenerator(ZType& z, ZoneWalk&) {
  z.time += 1;
  if (z.time <= 250) return;
  z.time = 0;
  if (!ValidEnemyType(z.id)) return;
  // Counts the type across the whole list, including enemies this generator did not make. At five
  // it skips its turn, and the next attempt comes 251 frames later.
  int alive = 0;
  for (const auto& e : EnemyList)
    if (e->tip == z.id) ++alive;
  if (alive >= 5) return;
  SpawnPuffs(z.x, z.y);
  SpawnEnemy(z.x, z.y, z.id, EnemyHp[z.id], 0);
}

// --- the scrolling road ----------------------------------------------------

static void WrapRoadY(float& y, int span) {
  // The road is a band of span pixels ending at 1200. With span 800, an object at 1203 reappears
  // at 400 and one at 398 at 1200; the overshoot is dropped.
  const float bottom = 1200.0f;
  const float top = bottom - static_cast<float>(span);
  if (y > bottom)
    y = top;
  else if (y < top)
    y = bottom;
}

static void ZoneRoad(ZType& z, ZoneWalk&) {
  // The zone's id is the length of the band. Walls, backgrounds and items are moved whatever their
  // area; enemies are not moved here.
  for (const auto& w : WallList) {
    w->y += RoadSpeed;
    WrapRoadY(w->y, z.id);
  }
  for (const auto& b : BackList) {
    b->y += RoadSpeed;
    WrapRoadY(b->y, z.id);
  }
  for (const auto& it : ItemList) {
    it->y += RoadSpeed;
    WrapRoadY(it->y, z.id);
  }
  // The hero is wrapped but not scrolled here, and only while hidden.
  if (HeroHide == HERO_HIDDEN) WrapRoadY(HeroY, z.id);
}

static void ZoneRoadSpeed(ZType& z, ZoneWalk&) {
  // The id is the target in tenths: 25 means 2.5. The speed approaches it by 0.1 a frame and may
  // come to rest a fraction away.
  const float target = static_cast<float>(z.id * 0.1);
  if (RoadSpeed < target) RoadSpeed += 0.1f;
  if (RoadSpeed > target) RoadSpeed -= 0.1f;
  // While the hero hangs on a ledge he moves with the road, as the walls do.
  if (HeroZahvat == 1) HeroY += RoadSpeed;
}

static void ZoneRoadGoal(ZType&, ZoneWalk&) {
  // Once the distance is used up this returns at once, so the finish line appears a single time.
  // Driving in either direction counts toward it.
  if (RoadDistance <= 0) return;
  RoadDistance -= std::fabs(RoadSpeed);
  if (RoadDistance > 0) return;
  const int x = Int(LevelLeft + (static_cast<double>(LevelRight) - LevelLeft) * 0.5);
  // A negative direction brings the line in from below, any other from above the top.
  const int y = RoadDirection < 0 ? 1040 : LevelTop - 40;
  SpawnParticle(PARTICLE_FINISH_LINE, x, y, 0, "");
}

// --- ball-match goals ------------------------------------------------------

static void ScoreGoal(ZType& z, int& goals) {
  // Scores one ball per call and returns right after removing it, so the loop does not go on over
  // the changed list. A second ball in the goal counts on the next frame.
  for (const auto& p : ParticleList) {
    if (p->tip != PARTICLE_MATCH_BALL) continue;
    if (!BoxesOverlap(RectImage, Int(p->x), Int(p->y), RectImage, z.x, z.y, 8)) continue;
    SpawnPuffs(z.x, z.y);
    ParticleList.Remove(p);
    PlaySfx("unball", 0);
    goals += 1;
    return;
  }
}

static void ZoneGoalFor(ZType& z, ZoneWalk&) { ScoreGoal(z, GoalsFor); }
static void ZoneGoalAgainst(ZType& z, ZoneWalk&) { ScoreGoal(z, GoalsAgainst); }

// ---------------------------------------------------------------------------

static const ZoneKindRule kZoneRules[] = {
    {ZONE_WALK_START, SCOPE_TOUCH, ZoneWalkStart},
    {ZONE_WALK_RIGHT, SCOPE_TOUCH, ZoneWalkRight},
    {ZONE_WALK_LEFT, SCOPE_TOUCH, ZoneWalkLeft},
    {ZONE_WALK_END, SCOPE_TOUCH, ZoneWalkEnd},
    {ZONE_SCRIPT_UP, SCOPE_TOUCH, ZoneScriptedUp},
    {ZONE_SCRIPT_DOWN, SCOPE_TOUCH, ZoneScriptedDown},
    {ZONE_TV_WATCH, SCOPE_TOUCH, ZoneTvWatching},
    {ZONE_AUTO_USE, SCOPE_TOUCH, ZoneAutoUse},
    {ZONE_NO_BUMPER, SCOPE_AREA, ZoneNoBumperLeft},
    {ZONE_NO_ENEMY, SCOPE_AREA, ZoneNoEnemyLeft},
    {ZONE_TIME_LIMIT, SCOPE_AREA, ZoneTimeLimit},
    {ZONE_PUSHER, SCOPE_ANY, ZoneEnemyPusher},
    {ZONE_NO_SUBJECT, SCOPE_AREA, ZoneNoCharacterLeft},
    {ZONE_GENERATOR, SCOPE_AREA, ZoneEdgeGenerator},
    {ZONE_MATCH_CLOCK, SCOPE_AREA, ZoneMatchClock},
    {ZONE_NO_COIN, SCOPE_AREA, ZoneNoTreasureLeft},
    {ZONE_ROAD, SCOPE_AREA, ZoneRoad},
    {ZONE_ROAD_SPEED, SCOPE_AREA, ZoneRoadSpeed},
    {ZONE_GENERATOR5, SCOPE_AREA, ZonePointGenerator},
    {ZONE_ROAD_GOAL, SCOPE_AREA, ZoneRoadGoal},
    {ZONE_GOAL_FOR, SCOPE_AREA, ZoneGoalFor},
    {ZONE_GOAL_AGAINST, SCOPE_AREA, ZoneGoalAgainst},
    {ZONE_EXIT_DOOR, SCOPE_AREA_TOUCH, ZoneExitDoor},
    {ZONE_STARTER, SCOPE_AREA_TOUCH, ZoneMoverStarter},
    {ZONE_USE_STARTER, SCOPE_AREA_TOUCH, ZoneMoverUseStarter},
    {ZONE_HELP, SCOPE_TOUCH, ZoneHelpHint},
};

static const ZoneKindRule* FindZoneRule(int kind) {
  for (const auto& r : kZoneRules)
    if (r.kind == kind) return &r;
  return nullptr;
}

void UpdateZones() {
  ZoneWalk walk;
  // Rules run in list order and share HitUse, the automatic presses and the hero's position, so an
  // earlier zone can change what a later one sees.
  for (const auto& z : ZoneList) {
    const ZoneKindRule* r = FindZoneRule(z->tip);
    // Kinds without a rule here are skipped.
    if (!r) continue;
    const bool inArea = z->Area == CurrentArea;
    switch (r->scope) {
      case SCOPE_TOUCH:
        if (!HeroTouchesZone(*z)) continue;
        break;
      case SCOPE_AREA:
        if (!inArea) continue;
        break;
      case SCOPE_AREA_TOUCH:
        if (!inArea || !HeroTouchesZone(*z)) continue;
        break;
      // No test here: the rule itself finds what it acts on, wherever the hero is.
      case SCOPE_ANY:
        break;
    }
    r->rule(*z, walk);
  }
  // Done after the loop and once, however many zones asked for it.
  if (walk.reenter) EnterArea();
}

void ClearAutoInput() {
  AutoHit = 0;
  AutoUp = 0;
  AutoDown = 0;
  AutoLeft = 0;
  AutoRight = 0;
}

// The same steps as ReturnAwardFirst with a win, but the area is entered at once instead of at the
// end of a zone walk.
void WinChallengeAndReturn() {
  HeroX = SavedX;
  HeroY = SavedY;
  HeroHide = HERO_NORMAL;
  HeroHideSaved = HERO_NORMAL;
  AwardRating(1);
  SetHeroAct(ACT_DOOR_OUT, 1);
  EnterArea();
}

void AwardRating(int result) {
  // The first rating zone of the area decides, and its id is the number of points at stake.
  // Without one, neither the screen mode nor the statistics change.
  std::shared_ptr<ZType> zone;
  for (const auto& z : ZoneList) {
    if (z->tip == ZONE_RATING && z->Area == CurrentArea) {
      zone = z;
      break;
    }
  }
  if (!zone) return;
  // Only the first two lines are written below, so the rest must not keep an earlier text.
  for (auto& t : RatingTexts) t.clear();
  SetScreenMode(MODE_RATING);
  if (result < 0) {
    RatingTexts[0] = GetText(11, "other");
    ProfileStats[3] += 1;
  } else if (result == 0) {
    RatingTexts[0] = GetText(12, "other");
  } else {
    RatingTexts[0] = GetText(13, "other");
    ProfileStats[2] += 1;
  }
  // The wider type keeps the product and sums from overflowing before the clamp.
  long long delta = static_cast<long long>(zone->id) * result;
  const long long rating = Rating;
  // The change is cut so Rating stays within 0 to 100, and the text shows the cut value: a win
  // worth 10 at rating 95 reads +5, a loss at 3 reads -3.
  if (rating + delta > 100) delta = 100 - rating;
  if (rating + delta < 0) delta = -rating;
  Rating = static_cast<int>(rating + delta);
  RatingTexts[1] = GetText(14, "other") + " " + (delta > 0 ? "+" : "") + std::to_string(delta);
}
