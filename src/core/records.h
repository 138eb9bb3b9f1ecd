// Record types of the game's objects and the checked access to fixed tables.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "platform/platform.h"

static_assert(sizeof(int) == 4, "the game's int is a 32-bit integer");

// ---------------------------------------------------------------------------
// Record types. Plain records: every field starts at 0, 0.0, "" or null, the
// fixed arrays are created with their elements empty. Behaviour lives in free
// functions that switch on the fields (above all the kind `tip`). Fields keep
// their declared order; files have their own orders.
// Live records (float positions) are rebuilt from the templates (R...Type,
// integer positions and an area number) at every area entry.
// ---------------------------------------------------------------------------

// A live wall tile of the current area.
struct WType {
  int tip = 0;  // wall-tile number: picture ImageLib[1][tip], kind WallKinds[tip]
  float x = 0;  // centre
  float y = 0;
  int pro = 0;       // 0 normal, 1 not solid, 2 falls when touched, 3 vanishes near the hero
  int hide = 0;      // 0 visible, 1 hidden (eye skill; still solid), 2 invisible and not solid
  float fall = 0;    // falling speed; 0 at rest
  std::string name;  // script name
  int on_num = 0;    // mover group 0..10
};

// A wall template.
struct RWType {
  int tip = 0;
  int x = 0;
  int y = 0;
  int pro = 0;
  int hide = 0;
  std::string name;
  int Area = 0;  // AreaAt(x)
};

// A live background piece (no collision).
struct BType {
  int tip = 0;  // background-tile number: picture ImageLib[2][tip]
  float x = 0;
  float y = 0;
  int on_num = 0;
};

// A background template.
struct RBType {
  int tip = 0;
  int x = 0;
  int y = 0;
  int Area = 0;
};

// A live item of the current area.
struct IType {
  float x = 0;  // centre
  float y = 0;
  int tip = 0;    // item kind and picture slot ImageLib[3][tip]
  int anim = 0;   // animation switch or small state by kind
  int id = 0;     // pair, key, cup, bag, script-item number, exit level... by kind
  int num = 0;    // non-zero: falls until a wall is below it
  int trig = 0;   // per-kind state or timer
  int trig2 = 0;  // per-kind second value (container content, shop kind, door state...)
  float sx = 0;   // speed of a thrown bag or ball
  float sy = 0;
  float a = 0;       // animation frame or phase
  std::string kind;  // "door" for kinds 2..6, "hole" for 13..16, else ""
  int idtip = 0;     // template key: the kind when built
  int idx = 0;       // template key: integer x when built
  int idy = 0;       // template key: integer y when built
  int hide = 0;      // 0 visible, 1 hidden until found, 2 inactive
  std::string name;  // script name; the text line of signs
  int on_num = 0;
};

// An item template.
struct RIType {
  int x = 0;
  int y = 0;
  int tip = 0;
  int anim = 0;
  int id = 0;
  int num = 0;
  int trig = 0;
  int trig2 = 0;
  float a = 0;
  std::string kind;
  int Area = 0;
  int hide = 0;
  std::string name;
};

// A live enemy of the current area (made by SpawnEnemy).
struct EType {
  float x = 0;
  float y = 0;
  int tip = 0;  // enemy type 1..5
  float sx = 0;
  float sy = 0;
  int dir = 0;   // facing, -1 or 1
  int hide = 0;  // non-zero: neither updated nor drawn
  float frame = 0;
  float speedfr = 0;  // animation speed
  int act = 0;        // weapon timer
  int ai = 0;         // crusher state: 0 waiting, 1 falling, 2 landed
  int aitime = 0;     // re-aim timer of random flyers
  int trig = 0;       // state of the bobbing class
  int dont = 0;       // frames of immunity after a hit
  int idx = 0;        // template key: spawn x
  int idy = 0;        // template key: spawn y
  int diry = 0;       // vertical direction, -1 or 1
  int CellWater = 0;  // 1 when under water last frame
  int CellEye = 0;    // turret angle in degrees
  int CellTarg = 0;   // unused
  int hp = 0;         // below 1 the enemy dies
  int on_num = 0;
  int freeze = 0;  // 1 stops the animation
};

// An enemy template.
struct REType {
  float x = 0;
  float y = 0;
  int tip = 0;
  float sx = 0;
  float sy = 0;
  int dir = 0;
  float frame = 0;
  int maxfr = 0;
  int act = 0;
  int hide = 0;
  int CellTurn = 0;
  int CellEye = 0;
  int CellTarg = 0;
  int Area = 0;
};

// A particle, projectile, floating text or talk bubble.
struct PType {
  int ent = 0;  // 0, 2 or -2 by kind
  int t = 0;    // timer, life or state by kind
  int n = 0;    // angle or second counter by kind
  float x = 0;
  float y = 0;
  int tip = 0;   // particle kind -2..63
  int vid = 0;   // variant by kind (text line, vehicle, shot angle, ball number)
  float xx = 0;  // speed
  float yy = 0;
  float a = 0;  // frame or alpha
  std::string text;
};

// An area of the level.
struct SType {
  int x = 0;     // left x
  int y = 0;     // top y
  int size = 0;  // width
  int n = 0;     // area number, 1 for the first
  std::string name;
};

// A trigger zone (zones are not rebuilt on area entry).
struct ZType {
  int tip = 0;  // zone kind 1..43
  int x = 0;    // centre
  int y = 0;
  int id = 0;  // parameter by kind
  int Area = 0;
  int trig = 0;    // zone state
  int time = 0;    // frame counter of the enemy generators
  int on = 0;      // mover path point: frames left of its segment (0 inactive)
  int ang = 0;     // mover path point: heading in degrees towards the next point
  float dist = 0;  // mover path point: pixels per frame along that heading
};

// The progress of the profile in one world (saved).
struct PersType {
  std::string WORLD;  // title of the world
  int LIFE = 0;
  int TREASURE = 0;
  int GREAT = 0;
  int LEVEL = 0;  // level the world resumes at
  int HEALTH = 0;
  int GET_BAGAGE = 0;  // carried bag, -1 none
};

// A sign of the world map. The overlay draws signs itself; Draw is kept
// for the overlay to call and does nothing.
struct Sign {
  int x = 0;
  int y = 0;
  int tip = 0;    // sign kind from "map.dat"
  int stage = 0;  // level number the sign stands for
  int open = 0;   // 1 when shown

  // Appends a sign with tip := SignTip and open 0 to IsleSigns; returns 0.
  static int Create(int x, int y, int stage);
  void Draw(int ordinal) const;
  // Removes every sign from IsleSigns.
  static void ALLDestroy();
};

// A script block: name[0] is the block's name, name[1..24] its lines.
struct SCType {
  std::array<std::string, 25> name;
};

// The per-world state of the profile (saved).
struct WSType {
  std::string world;              // world title
  std::array<int, 101> secret{};  // level numbers whose great treasure was taken
  std::array<int, 101> isle{};    // stage numbers visited
  std::array<int, 101> GLOB{};    // per-world script variables "g-0".."g-100"
};

// A scripted character.
struct SbType {
  std::string name;
  TImagePtr image;     // picture, also the touch and wall-test box
  float fr = 0;        // current frame
  int MaxFr = 0;       // last frame
  float AnimSp = 0;    // frame step per frame
  int AnimTip = 0;     // 1 once, 2 loop from BeginFr, 3 back and forth
  int AREAIGNORE = 0;  // non-zero: not kept inside the area bounds
  float x = 0;
  float y = 0;
  int idx = 0;  // spawn position
  int idy = 0;
  float sx = 0;
  float sy = 0;
  int Dir = 0;
  int ToHero = 0;  // contact with the hero
  int Coll = 0;    // movement and collision mode
  int Follow = 0;  // 1 towards the hero, 2 away from him
  int AI = 0;
  int AITime = 0;  // wander timer
  float Mass = 0;  // added to y each frame
  int Area = 0;    // 1000000 = none, never shown
  float Maxs = 0;  // maximum speed
  int Hide = 0;    // 0 active; -1 waits for the next area entry; other values inactive
  int HP = 0;
  int Shot = 0;
  int on_num = 0;
  int Backdraw = 0;  // 1 behind the scenery, 0 normal, -1 in front
  float SCALE_X = 0;
  float SCALE_Y = 0;
  int BeginFr = 0;    // first frame of the loop
  float ANGLE = 0;    // rotation in degrees
  int PlaneTrig = 0;  // 1 = drawn with parallax by PlaneCf
  float PlaneCf = 0;
};

// A global text set: mass[1..30] are its lines (mass[0] unused).
struct TXType {
  std::string name;
  std::array<std::string, 31> mass;
};

// A text set of the current world; same shape as TXType.
struct PTType {
  std::string name;
  std::array<std::string, 31> mass;
};

// ---------------------------------------------------------------------------
// Checked access to fixed tables. Every index that comes from a level, a
// script, a save or another file goes through these: a read outside the
// table gives the neutral value (0, "", null) and a write outside it does
// nothing. Works on std::array and std::vector alike.
// ---------------------------------------------------------------------------
template <class A>
bool InRange(const A& arr, int i) {
  return i >= 0 && static_cast<size_t>(i) < arr.size();
}

template <class A>
const typename A::value_type& At(const A& arr, int i) {
  static const typename A::value_type neutral{};
  return InRange(arr, i) ? arr[static_cast<size_t>(i)] : neutral;
}

// For read-modify-write: the element, or null outside the table.
template <class A>
typename A::value_type* AtPtr(A& arr, int i) {
  return InRange(arr, i) ? &arr[static_cast<size_t>(i)] : nullptr;
}

template <class A, class V>
void SetAt(A& arr, int i, V&& v) {
  if (InRange(arr, i)) arr[static_cast<size_t>(i)] = std::forward<V>(v);
}

// Two-dimensional tables (ImageLib, HeroAnimTable, VehicleImages, Worlds).
template <class A>
const typename A::value_type::value_type& At(const A& arr, int i, int j) {
  return At(At(arr, i), j);
}

template <class A>
typename A::value_type::value_type* AtPtr(A& arr, int i, int j) {
  auto* row = AtPtr(arr, i);
  return row ? AtPtr(*row, j) : nullptr;
}

template <class A, class V>
void SetAt(A& arr, int i, int j, V&& v) {
  if (auto* row = AtPtr(arr, i)) SetAt(*row, j, std::forward<V>(v));
}
