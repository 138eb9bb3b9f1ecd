// World simulation: hero, areas, items, zones, movers, enemies, particles,
// scripted characters, vehicles and water.
#pragma once

#include <string>

#include "core/core.h"

// Hero health.
// The only way the hero's health changes (0..70; +70 refills). A guard g
// sets the invulnerability counter to 5 * g frames.
void ChangeHeroHp(int delta, int guard);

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

// Two objects touch when the boxes of two image cells centred on two integer
// positions overlap; each box is the cell's size less the margin.
int BoxesOverlap(const TImagePtr& imageA, int xa, int ya, const TImagePtr& imageB, int xb, int yb,
                 int margin = 8);

// Trigger zones.
void UpdateZones();
// Clears the scripted input flags.
void ClearAutoInput();

// Mover groups.
void UpdateMovers();
// The hero rides the area's exit mover out (walking out, the exit door).
void StartExitRide();

// Walls.
void UpdateFallingWalls();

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

// Particles. SpawnParticle creates a particle, projectile, effect, floating
// text or talk bubble of kind tip at a whole-pixel position and appends it to
// ParticleList; the kind sets every start value.
void SpawnParticle(int tip, int x, int y, int vid, const std::string& text);
void UpdateParticles();

// Scripted characters.
void UpdateSubjects();
