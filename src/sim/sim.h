// World simulation: hero, areas, items, zones, movers, enemies, particles,
// scripted characters, vehicles and water.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/records.h"
#include "platform/platform.h"

// ---------------------------------------------------------------------------
// Collision and walls (collision.cpp)
// ---------------------------------------------------------------------------

// 1 when the boxes of the two images' cells, centred on the two points,
// overlap; edges that only touch overlap. Each box is the cell less the
// margin (a negative margin enlarges it); its left and top edges are the
// point less half the size, truncated toward zero. A null image measures
// nothing and touches nothing.
int BoxesOverlap(const TImagePtr& imageA, int xa, int ya, const TImagePtr& imageB, int xb, int yb,
                 int margin = 8);
// The box BoxesOverlap gives one image at a point, for code that tests one
// box against many: BoxesTouch(BoxAt(a, ...), BoxAt(b, ...)) is BoxesOverlap.
struct TouchBox {
  bool present = false;  // false for a null image: it touches nothing
  int64_t left = 0, width = 0, top = 0, height = 0;
};
TouchBox BoxAt(const TImagePtr& image, int x, int y, int margin);
inline int BoxesTouch(const TouchBox& a, const TouchBox& b) {
  if (!a.present || !b.present) return 0;
  if (a.left > b.left + b.width || a.left + a.width < b.left) return 0;
  if (a.top > b.top + b.height || a.top + a.height < b.top) return 0;
  return 1;
}
// 1 when (px, py) lies in the rectangle, both edges included (menus).
int PointInRect(int px, int py, int x, int y, int w, int h);
// Tests image at (x, y) against the live walls in list order; the first hit
// decides: 0 none, 1 solid, 2 a one-way platform (only while vy > 0) or a wall
// that falls when touched. The wall hit is left in LastWallX, LastWallY. Only
// the hero's own movement passes canBreak 1, which shatters chi-breakable
// walls; touching a falling wall starts its fall whoever the caller is.
int CollideWalls(const TImagePtr& image, int x, int y, int vy, int margin, int canBreak);
// Once per "game" frame: falling walls speed up, stop being solid once fast,
// hurt the hero below them and are dropped below the level.
void UpdateFallingWalls();

// ---------------------------------------------------------------------------
// Hero health (health.cpp)
// ---------------------------------------------------------------------------
// The only way the hero's health changes (0..70; +70 refills). Damage is
// refused while HeroInvulnerable runs and inside the cab; a guard g sets the
// counter to 5 * g frames; delta 0 counts it down; health 0 starts the death.
void ChangeHeroHp(int delta, int guard);
// The burst of three key pieces when a lock opens, coloured by key number.
void SpawnKeyPieces(int keyNumber);

// ---------------------------------------------------------------------------
// Particles (particles_spawn.cpp)
// ---------------------------------------------------------------------------
// Creates a particle of a kind (PType.tip) at a whole-pixel position with a
// variant value and a text, appended to ParticleList; the kind sets every
// start value and a few kinds play a sound. Every kind is accepted.
void SpawnParticle(int tip, int x, int y, int vid, const std::string& text);

// ---------------------------------------------------------------------------
// The rest of the simulation
// ---------------------------------------------------------------------------
// Hero control and physics (hero states 0..9, see HeroHide).
void ReadHeroInput();
void AutoWalkHero();
void ApplyScriptedInput();
// Drops this frame's presses and held directions.
void ClearHeroInput();
void UpdateHeroPhysics();
void MoveHero();
void CheckGrabHold();
void ClampHeroToArea();
void AnimateHero();
// Moves the pointer onto the hero (mouse mode, the frame after an area entry).
void MovePointerToHero();
// Poses the hero: act, its frame count, the frame position; a spin jump
// (HeroJump and JumpForm 1) poses act 16 and a stun (HeroStar) act 17 at
// frame 1 instead, keeping the requested act's frame count. An act outside
// HeroAnimTable has no frames.
void SetHeroAct(int act, float frame);

// Area entry: makes the hero's area current and rebuilds its live objects.
void EnterArea();

// Trigger zones.
void UpdateZones();
// Ends a running challenge of the area with a result (-1 lost, 0 draw, 1 won).
void AwardRating(int result);
// The challenge won by a script or the road's finish line: back to the spot
// the room was entered from, rated, the area entered again at once.
void WinChallengeAndReturn();
// Clears the scripted input flags.
void ClearAutoInput();

// Mover groups.
void UpdateMovers();
// Sets the group's n-th path point (0-based, list order) going; without one
// the group stops.
void StartMoverSegment(int group, int n);
// The hero rides the area's exit mover out (walking out, the exit door).
void StartExitRide();

// Vehicle mode (vehicle.cpp).
// Boards (enter 1) or leaves (any other value) vehicle id at (x, y); leaving
// parks the vehicle as a particle where the hero is. Boarding a vehicle that
// is not usable does nothing: the hero stays on foot.
void SetVehicleMode(int enter, int id, int x, int y);
// 1..20 with a collision picture in the world: without one the vehicle would
// pass through every wall and touch nothing. One without a body is ridden
// unseen.
bool VehicleUsable(int id);
// Every frame in state 2, in this order: the control scripts by input mode,
// the move with its wall bounces, the animation of rider and body.
void UpdateVehicleControl();
void MoveVehicle();
void AnimateVehicle();

// Water and weather (water.cpp, weather.cpp).
// A WaterLevel of this or more means the area has no water.
inline constexpr int kNoWaterLevel = 1100;
// Every game frame: the wave of the surface, the bubbles and the top-up of
// rain and snow.
void UpdateWater();
// One drop and one flake more while fewer than Rain and Snow are alive.
void TopUpWeather();
// The bubbles, rain and snow of the area just entered.
void SpawnAmbientParticles();

// ---------------------------------------------------------------------------
// Items (items.cpp, items_pickup.cpp, items_spawn.cpp)
// ---------------------------------------------------------------------------

// What the kind rules of one frame's item walk report back to it.
struct ItemWalk {
  int gateNeed = 0;    // 1: a closed gate, a locked door or a shop keeps the need hint shown
  int areaChange = 0;  // 1: a door or a teleport put the hero into another area
  int onPad = 0;       // 1: the hero stands on an automatic teleport pad
  int stop = 0;        // 1: the walk ends after the current item (a bumper hit)
};

// Once per "game" frame while AreaEnterDelay is 0: every live item acts on
// the hero by its kind; then the area is entered again when a door or a
// teleport asked for it.
void UpdateItems();
// Right after UpdateItems: hidden items and walls near the hero show
// themselves, vanishing walls vanish.
void DiscoverHidden();
// Makes a live item at run time (no template): it pops up and falls when it
// is a collectable. sourceKind 0 means the item is its own source.
void SpawnItem(int kind, int x, int y, int sourceKind, int id, int sx, int sy);
// Makes a collected item stay gone: its own template is removed (not in the
// TV view), or the container it came out of is emptied (also in the TV
// view). Nothing while the area keeps its templates or for shop goods.
void ConsumeItemTemplate(int x, int y, int sourceKind, int kind);
// The ground probe of a falling item: the new falling state (0 resting,
// 1 falling, -1 landing).
int ProbeItemGround(int speed, int state, int x, int y);

// Shared by the item rules.
// 1 when the hero's box touches the item's 40 x 40 box (margin 8).
int HeroTouchesItem(const IType& item);
// count sparkles (particle kind 2) at the item.
void SpawnSparkles(const IType& item, int count);
// The floating text of line n of the global set "text" at the hero.
void ShowHeroText(int line);
// The item's frame a swings back and forth between 0 and top by step, anim
// holding the direction (+1 or -1).
void PingPong(IType& item, float step, float top);
// The falling step of a popped item (factor: pixels per unit of speed);
// returns 1 when the item fell below y 1000.
int ItemFallStep(IType& item, float factor);
// The rule of a pick-up kind (quest items, cups, lives, tickets, coins,
// health, great treasures, gold, locks, keys); 1 when the item is to be
// removed at the end of its turn. Other kinds return 0 and do nothing.
int UpdatePickUpItem(const std::shared_ptr<IType>& item);

// The kind rules of doors, gates, teleports, hiding places, the cab stand
// and the shop (kinds 2..6, 9, 13..16, 42..48).
// 1 while the hero touches a closed ticket gate; runs the use press on it.
int UpdateTicketGates();
void UpdateGateItem(IType& item, ItemWalk& walk);
// The kind rules of prize boxes, springs, pads, bouncers, sources, bumpers,
// the ball dispenser and bags (kinds 8, 17..25, 50; springs.cpp, bags.cpp).
// The hero takes up a bag with the use press.
void PickUpBag();
void UpdateSpringItem(IType& item, ItemWalk& walk);
// One frame of a bag's own physics; a bag fallen below the level leaves
// ItemList.
void UpdateBag(IType& bag, ItemWalk& walk);
// Throws the carried bag with the use press.
void ThrowBag();
// What a container (prize box, spring box, bumper) holds comes out at (x, y):
// keys and script items by the number in their code, any other item kind as
// itself, with the container's kind as its source so taking it empties the
// container for good. A code that names no item releases nothing.
void ReleaseContent(int code, int x, int y, int sourceKind);

// ---------------------------------------------------------------------------
// Enemies (enemies.cpp, enemy_classes.cpp, enemy_weapons.cpp)
// ---------------------------------------------------------------------------
// Appends a live enemy of type tip at (x, y) with its hit points and the
// start speeds of its movement class.
void SpawnEnemy(int x, int y, int tip, int hp, int hide);
// Once per "game" frame: every enemy moves by its class, meets the hero by
// its touch class, animates and fires; the dead fall out, and the destroyed
// count for the quest and lose their templates.
void UpdateEnemies();
// The leader's step carried into the next frame is dropped with the live
// enemies (area entry, level load): a follower starts still.
void ForgetLeaderStep();
// After an enemy of type tip lost hit points and has hp left: a boss type
// plays "explode" and shows its hit points on the boss bar.
void NoteBossHit(int tip, int hp);
// The picture of enemy type tip, which is also its touch box (the hero's
// touch box for a type whose picture failed to load). Null for type 0, which
// no level gives a picture, and for a type outside 0..5: such an enemy
// neither collides nor draws, and one outside 0..5 does not act either.
const TImagePtr& EnemyPicture(int tip);
// |x1 - x2| + |y1 - y2|, saturating for far-off positions.
int ManhattanDistance(int x1, int y1, int x2, int y2);

// The sign of v: -1, 0 or 1.
inline int SignOf(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
// RandomKnockback(Int(a), Int(b), 0).
int Knock(double a, double b);

// ---------------------------------------------------------------------------
// Scripted characters (subjects.cpp, subject_contact.cpp)
// ---------------------------------------------------------------------------
// The area of a character that is never updated or drawn (no picture).
inline constexpr int kNoSubjectArea = 1000000;
// Creates a scripted character of picture kind at (x, y) with a name. A kind
// without a loaded picture gives one that only scripts can reach.
void SpawnSubject(int kind, int x, int y, const std::string& name);
// The picture of kind and its last frame; null outside 1..SubjectKindCount
// or when the picture is missing.
const TImagePtr& SubjectPicture(int kind);

// ---------------------------------------------------------------------------
// Particles: the per-frame update (particles_update.cpp)
// ---------------------------------------------------------------------------
// Once per "game" frame and per frame of a modal talk bubble: every particle
// of the area acts by its kind; rain drops and snow flakes are recounted
// into RainCount and SnowCount. The cab may load a level from inside it.
void UpdateParticles();
// The frame of a shot, explosion or match ball (kinds 5, 9, 22, 23, 40..44,
// 60..62) inside the particle walk; heroPicture is the hero's touch picture
// of the frame. Returns 1 when the particle is to be removed.
int UpdateShotParticle(PType& p, const TImagePtr& heroPicture);
// The shield test of an enemy shot at (x, y) flying at (xx, yy) that reached
// the hero: with a chance of Shield percent it flashes and flies back as a
// reflected shot at twice the speed (0); otherwise the shot hits (1).
int TryShieldDeflect(int x, int y, float xx, float yy);

// Once per "game" frame, after the enemies: every active character of the
// current area animates, moves, shoves, meets the hero and acts by its AI.
void UpdateSubjects();
