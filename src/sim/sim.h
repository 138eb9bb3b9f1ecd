// World simulation: hero, areas, items, zones, movers, enemies, particles,
// scripted characters, vehicles and water.
#pragma once

#include <string>

#include "core/core.h"

// Collision: the point test of the menus.
// 1 when (px, py) lies in the rectangle, both edges included (menus).
int PointInRect(int px, int py, int x, int y, int w, int h);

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
void UpdateVehicleControl();
void MoveVehicle();
void AnimateVehicle();
void UpdateWater();

// Items and the bag.
void UpdateItems();
void DiscoverHidden();
void ThrowBag();

// Enemies.
void UpdateEnemies();

// Particles. SpawnParticle creates a particle, projectile, effect, floating
// text or talk bubble of kind tip at a whole-pixel position and appends it to
// ParticleList; the kind sets every start value.
void SpawnParticle(int tip, int x, int y, int vid, const std::string& text);
void UpdateParticles();

// Scripted characters.
void UpdateSubjects();
