// World simulation: hero, areas, items, zones, movers, enemies, particles,
// scripted characters, vehicles and water.
#pragma once

#include "core/core.h"

// The only way the hero's health changes (0..70; +70 refills). A guard g
// sets the invulnerability counter to 5 * g frames.
void ChangeHeroHp(int delta, int guard);

// Two objects touch when the boxes of two image cells centred on two integer
// positions overlap; each box is the cell's size less the margin.
int BoxesOverlap(const TImagePtr& a, int xa, int ya, const TImagePtr& b, int xb, int yb,
                 int margin);
// Rebuilds the live objects of the hero's area from the templates.
void EnterArea();
// Creates a scripted character of picture kind at (x, y) with a name.
void SpawnSubject(int kind, int x, int y, const std::string& name);
// Creates a particle, projectile, effect, floating text or talk bubble of
// kind tip at a whole-pixel position and appends it to ParticleList; the
// kind sets every start value.
void SpawnParticle(int tip, int x, int y, int vid, const std::string& text);
