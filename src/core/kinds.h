// The game's shared vocabularies as named constants, expanded from one list
// each (src/core/vocab/*.inc); the world compiler reads the same lists for
// its names, so a kind is named in one place and a new kind is one row.
#pragma once

enum ItemKind : int {
#define ITEM_KIND(id, n, name) ITEM_##id = n,
#include "vocab/item_kinds.inc"
#undef ITEM_KIND
  // The ranges the rules treat alike.
  ITEM_COIN_FIRST = ITEM_COIN,
  ITEM_COIN_LAST = ITEM_COIN5,
  ITEM_HEALTH_FIRST = ITEM_HEALTH2,
  ITEM_HEALTH_LAST = ITEM_HEALTH15,
  ITEM_DOOR_FIRST = ITEM_DOOR,
  ITEM_DOOR_LAST = ITEM_DOOR_STONE,
  ITEM_HIDE_FIRST = ITEM_HIDE_WOOD,
  ITEM_HIDE_LAST = ITEM_HIDE_STONE,
};

enum ZoneKind : int {
#define ZONE_KIND(id, n, name) ZONE_##id = n,
#include "vocab/zone_kinds.inc"
#undef ZONE_KIND
};

// The largest number of each named list, so tables indexed by kind grow with
// a new row.
inline constexpr int ITEM_KIND_MAX = [] {
  int m = 0;
#define ITEM_KIND(id, n, name) m = n > m ? n : m;
#include "vocab/item_kinds.inc"
#undef ITEM_KIND
  return m;
}();

inline constexpr int ZONE_KIND_MAX = [] {
  int m = 0;
#define ZONE_KIND(id, n, name) m = n > m ? n : m;
#include "vocab/zone_kinds.inc"
#undef ZONE_KIND
  return m;
}();

enum ParticleKind : int {
#define PARTICLE_KIND(id, n) PARTICLE_##id = n,
#include "vocab/particle_kinds.inc"
#undef PARTICLE_KIND
};

enum HeroState : int {
#define HERO_STATE(id, n) HERO_##id = n,
#include "vocab/hero_states.inc"
#undef HERO_STATE
};

enum HeroActKind : int {
#define HERO_ACT(id, n) ACT_##id = n,
#include "vocab/hero_acts.inc"
#undef HERO_ACT
};

enum WallKind : int {
#define WALL_KIND(id, n) WALL_##id = n,
#include "vocab/wall_kinds.inc"
#undef WALL_KIND
};

#define SCREEN_MODE(id, s) inline constexpr const char MODE_##id[] = s;
#include "vocab/screen_modes.inc"
#undef SCREEN_MODE

enum EnemyClass : int {
#define ENEMY_CLASS(id, n) ENEMY_CLASS_##id = n,
#include "vocab/enemy_classes.inc"
#undef ENEMY_CLASS
};

enum TouchClass : int {
#define TOUCH_CLASS(id, n) TOUCH_##id = n,
#include "vocab/touch_classes.inc"
#undef TOUCH_CLASS
};

enum EnemyWeapon : int {
#define ENEMY_WEAPON(id, n) WEAPON_##id = n,
#include "vocab/enemy_weapons.inc"
#undef ENEMY_WEAPON
};

enum SubjectAi : int {
#define SUBJECT_AI(id, n) SUBJ_AI_##id = n,
#include "vocab/subject_ais.inc"
#undef SUBJECT_AI
};

enum SubjectContact : int {
#define SUBJECT_CONTACT(id, n) SUBJ_TOUCH_##id = n,
#include "vocab/subject_contacts.inc"
#undef SUBJECT_CONTACT
};

enum SubjectColl : int {
#define SUBJECT_COLL(id, n) SUBJ_COLL_##id = n,
#include "vocab/subject_colls.inc"
#undef SUBJECT_COLL
};

enum SubjectFollow : int {
#define SUBJECT_FOLLOW(id, n) SUBJ_FOLLOW_##id = n,
#include "vocab/subject_follows.inc"
#undef SUBJECT_FOLLOW
};

enum SubjectAnim : int {
#define SUBJECT_ANIM(id, n) SUBJ_ANIM_##id = n,
#include "vocab/subject_anims.inc"
#undef SUBJECT_ANIM
};
