// Area entry: the hero's area becomes the live one. The environment of the
// area left behind is reset, the area's zones set up the new one, and its
// walls, background pieces, items and enemies are built again from the
// level's templates, so whatever was not consumed for good comes back.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/resets.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "script/script.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world.h"
#include "world/world_state.h"

// The "know" script runs before the new area is worked out, so it still sees
// the objects of the area being left. A teleport or a level load from inside
// it enters an area again; that entry must not start the script once more.
static void RunKnowScript() {
  if (ScreenMode != MODE_GAME || KnowScriptActive != 0) return;
  KnowScriptActive = 1;
  RunBinScript("know");
  KnowScriptActive = 0;
}

// The same rule as AreaAt, on the hero's real position.
static int AreaOfHero() {
  if (HeroX > -50.0f) return 1;
  return Int(AbsReal(static_cast<double>(HeroX) - 1073.0) / 1124.0 + 1.0);
}

static int Saturated(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// The first area record of the number gives the bounds; without one they
// stay as they were.
static void SetAreaBounds() {
  for (const auto& a : AreaList) {
    if (a->n != CurrentArea) continue;
    LevelTop = a->y;
    LevelBottom = 1000;
    LevelLeft = a->x;
    LevelRight = Saturated(int64_t{a->x} + a->size);
    return;
  }
}

static void StartCountdown(int seconds) {
  CountdownTick = TimeMs();
  CountdownMinutes = seconds / 60;
  CountdownSeconds = seconds - 60 * CountdownMinutes;
}

// What a zone of the area does when the area is entered.
static void ApplyEntryZone(ZType& z) {
  z.trig = 1;
  const int id = z.id;
  switch (z.tip) {
    case ZONE_TIME_LIMIT:
    case ZONE_MATCH_CLOCK:
      StartCountdown(id);
      break;
    case ZONE_MUSIC:
      PlayMusic(id);
      break;
    case ZONE_BACKGROUND:
      BackMode = id;
      break;
    case ZONE_QUEST:
      QuestMode = id;
      break;
    case ZONE_GENERATOR:
      z.time = RandomInt(1, 500);
      break;
    case ZONE_ROAD_SPEED:
      RoadDirection = static_cast<float>(id);
      break;
    case ZONE_FALL_FAILS:
      FallFailsChallenge = 1;
      break;
    case ZONE_ROAD_GOAL:
      RoadDistance = static_cast<float>(id);
      break;
    case ZONE_GOAL_FOR:
    case ZONE_GOAL_AGAINST:
      GoalsFor = 0;  // a ball match is on
      break;
    case ZONE_PATH:
      z.on = 0;  // the mover path point is idle
      break;
    case ZONE_KEEP_TEMPLATES:
      KeepTemplates = 1;
      break;
    case ZONE_WORLD_MAP:
      WorldMapMode = 1;
      break;
    case ZONE_BACK_SX:
      BackSx = static_cast<float>(id * 0.1);
      break;
    case ZONE_BACK_SY:
      BackSy = static_cast<float>(id * 0.1);
      break;
    case ZONE_WATER:
      Water = z.y;
      WaterLevel = z.y;
      WavePower = static_cast<float>(id * 0.1);
      break;
    case ZONE_RAIN:
      Rain = id;
      break;
    case ZONE_SNOW:
      Snow = id;
      break;
    default:
      break;
  }
}

static void ApplyEntryZones() {
  for (const auto& z : ZoneList)
    if (z->Area == CurrentArea) ApplyEntryZone(*z);
}

static void DropLiveObjects() {
  BackList.Clear();
  WallList.Clear();
  ItemList.Clear();
  EnemyList.Clear();
  ForgetLeaderStep();
  ParticleList.Clear();  // floating texts and the cab too
}

static void BuildEnemies() {
  for (const auto& t : EnemyTemplates)
    if (t->Area == CurrentArea)
      SpawnEnemy(Int(t->x), Int(t->y), t->tip, At(EnemyHp, t->tip), t->hide);
}

static void BuildBackPieces() {
  for (const auto& t : BackTemplates) {
    if (t->Area != CurrentArea) continue;
    auto b = std::make_shared<BType>();
    b->tip = t->tip;
    b->x = static_cast<float>(t->x);
    b->y = static_cast<float>(t->y);
    BackList.Append(b);
  }
}

static void BuildWalls() {
  for (const auto& t : WallTemplates) {
    if (t->Area != CurrentArea) continue;
    auto w = std::make_shared<WType>();
    w->tip = t->tip;
    w->x = static_cast<float>(t->x);
    w->y = static_cast<float>(t->y);
    w->pro = t->pro;
    w->hide = t->hide;
    w->name = t->name;
    WallList.Append(w);
  }
}

// A random animation phase from 0 up to (not including) last.
static float Phase(double last) { return static_cast<float>(RandomReal(0, last)); }

// The per-kind set-up of an item just built from template t; count is the
// number of items built so far in this entry. Returns false when the item
// does not stay in the live list (vehicles and what becomes a particle).
static bool SetUpItem(IType& it, const RIType& t, int count) {
  const int kind = it.tip;
  if (kind >= ITEM_DOOR_FIRST && kind <= ITEM_DOOR_LAST) {
    it.kind = "door";
  } else if (kind >= ITEM_HIDE_FIRST && kind <= ITEM_HIDE_LAST) {
    it.kind = "hole";
  } else if (kind >= ITEM_COIN_FIRST && kind <= ITEM_GREAT) {
    it.anim = 1;
    it.a = Phase(At(ItemFrames, kind) - 1.0);
  }
  switch (kind) {
    case ITEM_PRIZE_BOX:  // an empty one is shown open
      it.trig2 = t.trig2;
      if (it.trig2 == 0) {
        it.a = 9.0f;
        it.trig = 1;
      }
      break;
    case ITEM_EXIT:
      ExitPointX = it.idx;
      ExitPointY = it.idy;
      if (TvMode != 0) it.trig = 1;
      if (it.x > (static_cast<double>(LevelLeft) + LevelRight) * 0.5) it.a = 1.0f;
      break;
    case ITEM_SPRING_BOX:
      it.trig2 = t.trig2;
      it.anim = 1;
      break;
    case ITEM_JUMP_PAD:
      it.a = Phase(14);
      break;
    case ITEM_BUMPER:
      it.trig2 = t.trig2;
      break;
    case ITEM_BALLS:  // the ball dispenser
      it.id = count;
      break;
    case ITEM_GOLD:
      it.anim = 1;
      it.a = Phase(11);
      break;
    case ITEM_LOCK:
      it.anim = 1;
      it.a = Phase(5);
      break;
    case ITEM_KEY:
      it.anim = 1;
      it.a = Phase(7);
      break;
    case ITEM_VEHICLE:  // parked: boarded at once when the hero stands on it
      if (BoxesOverlap(RectImage, Int(HeroX), Int(HeroY), RectImage, it.idx, it.idy, 8) &&
          VehicleUsable(it.id))
        SetVehicleMode(1, it.id, it.idx, it.idy);
      else
        SpawnParticle(PARTICLE_PARKED_VEHICLE, it.idx, it.idy, it.id, "");
      return false;
    case ITEM_PARTICLES:
      SpawnParticle(PARTICLE_MOVING_BOUNCER, it.idx, it.idy, it.id, "");
      return false;
    case ITEM_SHOP:
      it.trig2 = t.trig2;
      it.anim = 1;
      it.a = Phase(5);
      break;
    case ITEM_TV:  // the TV teleport
      it.anim = 0;
      break;
    case ITEM_MAP_SIGN:
      if (IsStageVisited(it.id) != 0) it.hide = 0;
      break;
    default:
      break;
  }
  return true;
}

static void BuildItems() {
  int count = 0;
  for (const auto& t : ItemTemplates) {
    if (t->Area != CurrentArea) continue;
    auto it = std::make_shared<IType>();
    it->tip = t->tip;
    it->x = static_cast<float>(t->x);
    it->y = static_cast<float>(t->y);
    it->idx = t->x;
    it->idy = t->y;
    it->idtip = t->tip;
    it->id = t->id;
    it->hide = t->hide;
    it->name = t->name;
    ++count;
    // Appended first: a vehicle or particle kind is taken out again.
    ItemList.Append(it);
    if (!SetUpItem(*it, *t, count)) ItemList.Remove(it);
  }
}

static void WakeWaitingSubjects() {
  for (const auto& s : SubjectList)
    if (s->Hide == -1) s->Hide = 0;
}

// Objects whose position a mover zone (of any area) touches join
// its group; a later zone overrides an earlier one.
static void AssignMoverGroups() {
  for (const auto& z : ZoneList) {
    if (z->tip != ZONE_GROUP) continue;
    auto touches = [&z](float x, float y) {
      return BoxesOverlap(SensorImage, z->x, z->y, RectImage, Int(x), Int(y), 0) != 0;
    };
    for (const auto& o : WallList)
      if (touches(o->x, o->y)) o->on_num = z->id;
    for (const auto& o : BackList)
      if (touches(o->x, o->y)) o->on_num = z->id;
    for (const auto& o : ItemList)
      if (touches(o->x, o->y)) o->on_num = z->id;
    for (const auto& o : EnemyList)
      if (touches(o->x, o->y)) o->on_num = z->id;
    for (const auto& o : SubjectList)
      if (touches(o->x, o->y)) o->on_num = z->id;
  }
}

void EnterArea() {
  ResetAreaEnvironment();
  if (HeroDoor == 0) SetHeroAct(ACT_DOOR_OUT, 1);
  RunKnowScript();
  // Also ends a pending level transition: the area entry that a new level's
  // load makes finishes a death, an exit or a cab ride.
  ResetAreaExitState();
  CurrentArea = AreaOfHero();
  SetDrawColor(TvMode != 0 ? 155 : 255, TvMode != 0 ? 200 : 255, 255);
  SetAreaBounds();
  ApplyEntryZones();
  HeroSx = 0.0f;
  HeroSy = 0.0f;
  AreaEnterDelay = 15;
  DropLiveObjects();
  BuildEnemies();
  BuildBackPieces();
  BuildWalls();
  BuildItems();
  WakeWaitingSubjects();
  AssignMoverGroups();
  SpawnAmbientParticles();
  if (LastWay != 0 && HeroHide == HERO_NORMAL)
    SpawnParticle(PARTICLE_RING, Int(HeroX), Int(HeroY), 45, "");
  if (!(HeroY >= Water)) Oxid = 0;
  HitUse = 0;
  ReportEvent("area " + IntToText(CurrentArea));
}
