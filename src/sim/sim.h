// World simulation: hero, areas, items, zones, movers, enemies, particles,
// scripted characters, vehicles and water.
#pragma once

#include "core/core.h"

// The only way the hero's health changes (0..70; +70 refills). A guard g
// sets the invulnerability counter to 5 * g frames.
void ChangeHeroHp(int delta, int guard);

// Creates a particle, projectile, effect, floating text or talk bubble of
// kind tip at a whole-pixel position and appends it to ParticleList; the
// kind sets every start value.
void SpawnParticle(int tip, int x, int y, int vid, const std::string& text);
