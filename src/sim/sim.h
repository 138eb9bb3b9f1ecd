// World simulation: hero, areas, items, zones, movers, enemies, particles,
// scripted characters, vehicles and water.
#pragma once

#include <string>

#include "core/core.h"

// ---------------------------------------------------------------------------
// Collision and walls (collision.cpp)
// ---------------------------------------------------------------------------
// Wall kinds of WallKinds[tip]; any other value is a solid wall.
enum { WALL_SOLID = 0, WALL_BREAKABLE = 1, WALL_PLATFORM = 2 };

// 1 when the boxes of the two images' cells, centred on the two points,
// overlap; edges that only touch overlap. Each box is the cell less the
// margin (a negative margin enlarges it); its left and top edges are the
// point less half the size, truncated toward zero. A null image measures
// nothing and touches nothing.
int BoxesOverlap(const TImagePtr& imageA, int xa, int ya, const TImagePtr& imageB, int xb, int yb,
                 int margin = 8);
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
void UpdateHeroPhysics();
void MoveHero();
void CheckGrabHold();
void ClampHeroToArea();
void AnimateHero();
// Moves the pointer onto the hero (mouse mode, the frame after an area entry).
void MovePointerToHero();
// Poses the hero: act, its frame count, the frame position.
void SetHeroAct(int act, float frame);

// Area entry: makes the hero's area current and rebuilds its live objects.
void EnterArea();
// 1 while an area entry runs the world's "know" script; an entry made from
// inside that script (a teleport, a level load) does not start it again.
extern int KnowScriptActive;

// Trigger zones.
void UpdateZones();
// Ends a running challenge of the area with a result (-1 lost, 0 draw, 1 won).
void AwardRating(int result);
// Clears the scripted input flags.
void ClearAutoInput();

// Mover groups.
void UpdateMovers();
// The hero rides the area's exit mover out (walking out, the exit door).
void StartExitRide();

// Vehicle mode and water.
// Boards (enter 1) or leaves (any other value) vehicle id at (x, y).
void SetVehicleMode(int enter, int id, int x, int y);
// The bubbles, rain and snow of the area just entered.
void SpawnAmbientParticles();
void UpdateVehicleControl();
void MoveVehicle();
void AnimateVehicle();
void UpdateWater();

// Items and the bag.
void UpdateItems();
void DiscoverHidden();
void ThrowBag();

// Enemies.
// Appends a live enemy of type tip at (x, y) with its hit points.
void SpawnEnemy(int x, int y, int tip, int hp, int hide);
void UpdateEnemies();

// Creates a scripted character of picture kind at (x, y) with a name.
void SpawnSubject(int kind, int x, int y, const std::string& name);

// Particles: the per-frame update.
void UpdateParticles();

// Scripted characters.
void UpdateSubjects();

// Enemies: |x1 - x2| + |y1 - y2|.
int ManhattanDistance(int x1, int y1, int x2, int y2);
