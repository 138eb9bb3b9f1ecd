// What the enemy update, the movement classes and the weapons share: the
// flags of one enemy's turn and the values of one whole walk.
#pragma once

#include "sim/sim.h"

// Values of one UpdateEnemies walk.
struct EnemyWalk {
  float leaderDx = 0;  // the last move of the leader visited last, backwards
  float leaderDy = 0;
  int leaderDied = 0;  // a dying leader came earlier in the walk
  int hurtHero = 0;    // one push or stomper contact hurt the hero
};

// Flags of one enemy's turn.
struct EnemyTurn {
  float oldX = 0;  // position at the start of the turn
  float oldY = 0;
  int hitY = 0;       // it hit a floor or a ceiling
  int touched = 0;    // it touched the hero
  int destroyed = 0;  // it goes, through the kill rules, at the end of the turn
};

// The enemy's movement class and touch class (0 for a type outside 1..5).
int EnemyClassOf(const EType& e);
int TouchClassOf(const EType& e);
// Hit points less n, saturating.
void LoseEnemyHp(EType& e, int n);

// Movement classes (enemy_classes.cpp).
void StartEnemyClass(EType& e);
void MoveEnemyPhase1(EType& e, EnemyTurn& turn, EnemyWalk& walk);
void MoveEnemyPhase2(EType& e, EnemyTurn& turn, EnemyWalk& walk);
void MoveEnemyPhase3(EType& e, EnemyTurn& turn, EnemyWalk& walk);

// Weapons (enemy_weapons.cpp).
void FireEnemyWeapon(EType& e, const EnemyTurn& turn);
