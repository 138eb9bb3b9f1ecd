// Game core: record types, game state, start-up, frame loop, sound, options
// and the per-frame helpers that every other subsystem calls.
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/kinds.h"
#include "platform/platform.h"

// Start-up (the program's entry after the platform set the working folder).
void MainInit();
void GameMain();

// The built-in files (generated from assets/manifest.txt).
void RegisterBuiltinFiles();
int BuiltinFileRegistrationTotal();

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

// ---------------------------------------------------------------------------
// Game state: globals read and written directly by every subsystem. The
// values at program start are those of state_table.inc (0, 0.0, "" or null
// unless written there). Tables are written with their highest index + 1.
// A few changes go through their operation: SetScreenMode for ScreenMode,
// ChangeHeroHp for HeroHp, PlayMusic for the music channel, StartTransition
// for the transition state, SetDrawColor for the world tint.
// ---------------------------------------------------------------------------

// Run and profile counters.
extern int Score;  // score
// lives; below 1 the "game" frame switches to "gameover"; capped at 99 by ClampCounters
extern int Life;
// coins of the current world; at 100 it becomes 0 and Life + 1 (ClampCounters)
extern int Treasure;
extern int Great;   // great treasures; capped at 99
extern int Gold;    // gold, the shop currency; capped at 99
extern int Ticket;  // tickets; a ticket gate takes one
extern int Rating;  // rating percent, kept in 0..100 by ClampRating every "game" frame
extern int Fairy;   // quest targets still to reach in area 1; the level exit needs 0
// [0] time (ms) at which the next played second is counted, [1] seconds played, [2] wins, [3]
// losses, [4] great treasures, [5] gold, [6] coins, [7] keys; [1..7] are saved
extern std::array<int, 7 + 1> ProfileStats;
extern std::array<int, 25 + 1> Cup;     // [1..25] = 1 when cup n is won
extern std::array<int, 249 + 1> Scene;  // [n] = 1 once cutscene n was shown
extern int GameHour;                    // game clock hours 0..23 (saved)
extern int GameMin;                     // game clock minutes 0..59 (saved)
extern std::string PlayerName;          // name of the current profile
// names of the profiles in slots 1..10; an empty name is a free slot
extern std::array<std::string, 10 + 1> ProfileNames;
extern std::array<std::string, 10 + 1> HighScoreNames;  // high-score names, rows 1..10
extern std::array<int, 10 + 1> HighScoreValues;  // high-score values, rows 1..10, highest first
// lines of the "rating" screen: [0] title, [1..10] lines, an empty line ends the list
extern std::array<std::string, 10 + 1> RatingTexts;
extern int Loaded;            // 1 once start-up loading is complete; SaveGame does nothing while 0
extern std::string DataPath;  // per-user folder, ends with a separator ("" = saving is off)
extern int QuitGame;          // 1 ends the frame loop after the current pass

// World, level and area.
// [k,0] folder name, [k,1] title of world k; k = 0 is the base world
extern std::array<std::array<std::string, 1 + 1>, 19 + 1> Worlds;
extern int CurrentWorld;  // row of Worlds being played; -1 before any world is loaded
extern int Level;         // number of the level being played (negative numbers occur)
extern int ResumeLevel;  // level at which the current world resumes; "select" and game over load it
extern int LastLevel;    // level played before the current one
// how the level was entered: 1 through an exit gate of LastLevel, 2 through an exit door, 0 at the
// cab stand, -1 none
extern int LastWay;
extern int ExitId;             // level number loaded by a pending exit
extern int TransitionPending;  // 1 while a level transition waits
extern int TransitionKind;     // kind of the pending transition
extern int TransitionTime;     // TimeMs when the pending transition was armed
extern int ExitRideMoving;     // 1 while the hero rides an exit mover path
extern int CurrentArea;        // number of the area the hero is in (AreaAt)
extern int LevelTop;           // top y of the current area
extern int LevelBottom;        // bottom y of the current area: 1000
extern int LevelLeft;          // left x of the current area
extern int LevelRight;         // right x of the current area
extern std::string AreaText;   // text the HUD shows for the current area; empty = none
extern int AreaEnterDelay;  // frames left in which items are not updated (15 after an area entry)
extern int QuestMode;       // quest of the level
extern int ExitPointX;      // x of the current area's level exit
extern int ExitPointY;      // y of the current area's level exit; 1500 when the area has none
extern int StarsLeft;       // collectable stars left
// script local variables, written "l-" followed by the number 0..100 in scripts
extern std::array<int, 100 + 1> LocalVars;
// per mover group: travel-time divisor of its path segments
extern std::array<int, 10 + 1> SpeedOn;
extern std::array<int, 10 + 1> MoveOn;  // per mover group: 1 while the group moved this frame
extern int Quake;       // earthquake strength; minus 1 per "game" frame while above 0
extern int QuakeSpeed;  // shake frequency factor of the quake
extern int TvMode;      // 1 while the hero watches a TV: pick-ups are cosmetic, the world is tinted
extern int WorldMapMode;      // 1 when the current area holds a world-map zone
extern int Water;             // y of the water surface this frame
extern int WaterLevel;        // base y of the water surface; 1100 or more means no water
extern float WavePower;       // amplitude of the water wave
extern int Rain;              // target number of rain particles
extern int Snow;              // target number of snow particles
extern int BackMode;          // background picture 1..20 of BackImages; 0 = plain clear
extern float BackSx;          // horizontal background scroll speed
extern float BackSy;          // vertical background scroll speed
extern float BackScrollX;     // current horizontal background offset
extern float BackScrollY;     // current vertical background offset
extern int Train;             // 1 = background tiles scroll horizontally with wrap-around
extern int Lift;              // 1 = background tiles scroll vertically
extern float RoadSpeed;       // vertical scroll speed of the road challenge
extern int GoalsFor;          // ball-match goals for; -1 = no match in the area
extern int GoalsAgainst;      // ball-match goals against
extern int CountdownSeconds;  // seconds of the challenge countdown
extern int CountdownMinutes;  // minutes of the challenge countdown
extern float CountdownAlpha;  // alpha of the HUD countdown box
extern int DrawColorR;        // world tint red 0..255
extern int DrawColorG;        // world tint green
extern int DrawColorB;        // world tint blue
extern int SignTip;           // kind given to the next Sign by Sign::Create

// Hero.
extern float HeroX;    // hero x in the world
extern float HeroY;    // hero y in the world (y grows downwards)
extern float HeroSx;   // hero x speed, pixels per frame
extern float HeroSy;   // hero y speed, pixels per frame (positive is down)
extern float HeroNsx;  // knock-back x speed added while moving
extern int HeroPrevX;  // truncated hero x at the start of the physics step
extern int HeroDir;    // facing: -1 left, 1 right
// hero state 0..9: 0 normal, 1 hidden, 2 in a vehicle, 3 inside the cab, 4 walking out of the
// level, 5 scripted walk, 6 waiting for the cab, 7 frozen, 8 going through the exit door, 9 riding
// the exit mover
extern int HeroHide;
extern int HeroHideSaved;                // state to restore when the hero leaves a hiding place
extern int HeroAct;                      // animation act: row of HeroAnimTable
extern float HeroFrame;                  // frame position within the act, from 1
extern int HeroMaxFrame;                 // frame count of the current act (HeroAnimTable[act, 0])
extern int FootstepFrame;                // frame of the walk act that last played a footstep
extern int HeroZahvat;                   // 1 while the hero hangs on a ledge
extern int HeroJump;                     // 1 while airborne
extern int HeroDJump;                    // 1 once the double jump of the current jump is used
extern int JumpForm;                     // 1 = the current jump uses the spin act
extern int HeroInWater;                  // 1 while the hero is below the water line
extern int HeroColl;                     // 1 when the hero landed on something this frame
extern int HeroDoor;                     // door passage: 1 entering, 2 coming out, 0 none
extern int OnAutoTeleport;               // 1 while the hero stands on an automatic teleport pad
extern int LaunchLock;                   // frames of a launch during which walking control is off
extern int HeroIce;                      // frames left frozen (state 7)
extern int HeroStar;                     // stun frames; input is discarded while above 0
extern int HeroInvulnerable;             // invulnerability frames after damage
extern int HeroHp;                       // health 0..70
extern int HeroChi;                      // chi power frames
extern int ChiGlow;                      // glow level 0..10 of the chi aura
extern int HeroIdle;                     // 1 = a standing hero plays the idle act
extern int GetBag;                       // id of the carried bag or ball; -1 none
extern std::array<int, 2 + 1> HeroKeys;  // [id] = 1 while key id is held
extern int Oxid;                         // frames spent under water
extern float SavedX;                     // return x of challenge rooms
extern float SavedY;                     // return y of challenge rooms
extern int TvSavedX;                     // hero x to return to when the TV view ends
extern int TvSavedY;                     // hero y to return to when the TV view ends
extern int Vehicle;                      // id 1..20 of the vehicle ridden (state 2)
extern float VehicleAngle;               // vehicle heading in degrees
extern float VehicleThrust;              // vehicle speed along its heading
extern float VehicleFrame;               // current frame of the vehicle animation
extern int VehicleReverse;  // 1 while a back-and-forth vehicle animation runs backwards
extern float VehiclePushX;  // extra x speed of the vehicle
extern float VehiclePushY;  // extra y speed of the vehicle
extern int VDrawHero;       // 1 = draw the hero on top of the vehicle
extern int VHeroX;          // x offset of the hero drawn on the vehicle
extern int VHeroY;          // y offset of the hero drawn on the vehicle

// Skills (ApplyCupScripts sets them at every level load).
extern int MaxOxid;      // oxygen capacity in frames
extern int KungFu;       // damage dealt when stomping an enemy
extern float MichJump;   // jump start speed; also the upward impulse of the dash
extern float MichSpeed;  // walking speed cap; the dash uses 2.5 times it
extern int DJump;        // double jump allowed
extern int Abbyss;  // falling out of the area bottom puts the hero at y 1020 instead of killing him
extern int ChiSkill;    // breakable walls break without chi power
extern int EyeSkill;    // hidden items and walls are drawn
extern int Shield;      // chance in percent that an enemy shot is deflected
extern int Ninja;       // enables the dash with the use key
extern int FallMaster;  // no fall damage

// Options and display.
extern int MusicVolume;       // music volume 0..100
extern int SoundOption;       // sound effects on (1) or off (0)
extern int FullScreenOption;  // 1 full screen, 0 windowed
extern int BlendOption;       // 1 alpha blending, any other value mask blending
extern int KeyLeft;           // virtual-key code of walk left
extern int KeyRight;          // virtual-key code of walk right
extern int KeyJump;           // virtual-key code of jump
extern int KeyUse;            // virtual-key code of use
extern int KeyExtra;          // a further key binding, stored in the options and read by nothing
extern int MouseJumpButton;   // mouse button 1..3 that jumps in mouse mode
extern int MouseUseButton;    // mouse button 1..3 that uses in mouse mode
// 1 = hide the system pointer and draw the game's cursor in mouse mode
extern int CustomCursorOption;
extern int ResolutionOption;  // 0 = 640x480, 1 = 800x600, any other value 1024x768
extern int ScreenWidth;       // display width from ResolutionOption
extern int ScreenHeight;      // display height from ResolutionOption
extern int ColorDepth;        // 32 when the full-screen mode exists at 32 bits, else 16
// ScreenWidth / 1024: 0.625, 0.78125 or 1.0; multiplies every menu, dialog and HUD coordinate
// authored for 1024x768
extern float ScreenScale;
extern int SaveSlot;  // profile slot used last (1..10)

// Input.
extern int HitUse;       // 1 when use was hit this frame; the first consumer sets it back to 0
extern int JumpPressed;  // jump was hit this frame
extern int UseHeld;      // use is held
extern int LeftHeld;     // walk left is held
extern int RightHeld;    // walk right is held
extern int AutoHit;      // scripted input: press use once (consumed when applied)
extern int AutoLeft;     // scripted input: walk left, kept until cleared
extern int AutoRight;    // scripted input: walk right, kept until cleared
extern int AutoUp;       // scripted input up, set by an auto-up zone and readable by scripts
extern int AutoDown;     // scripted input down, set by an auto-down zone and readable by scripts
// last input device: 1 mouse, 3 keyboard; 0 until the first detection (UpdateInputMode)
extern int InputMode;
extern int LastMouseX;  // remembered pointer x of the input-mode detection; 512 after start-up
extern int LastMouseY;  // remembered pointer y; 420 after start-up
// 1 after a teleport or area entry; the frame loop advances it to 2 and the "game" frame then moves
// the pointer onto the hero
extern int PointerResetFlag;

// Screens, view and clocks.
extern std::string ScreenMode;  // name of the current screen mode
extern int MenuCursor;          // highlighted row of the current menu
extern int ScreenFade;  // fade counter of the menus and game over; counted down by 6 per frame
extern int LogoClock;   // TimeMs when the "wind" screen began
extern int LastCupId;   // cup shown on the "wind" screen
extern std::string HelpText;    // name of the script block run by the "help" screen
extern float CameraX;           // eased camera x
extern float CameraY;           // eased camera y
extern float ViewX;             // world x at the left screen edge
extern float ViewY;             // world y at the top screen edge
extern int HelpHintDir;         // +1 while a help zone is touched this frame, else -1
extern float HelpHintAlpha;     // alpha 0..0.75 of the use-key hint above the hero
extern int NeedHintKind;        // hint icon above the hero: 1 coins, 2..4 keys, 5 ticket
extern int NeedHintValue;       // number shown with hint kind 1
extern float NeedHintAlpha;     // alpha of the hint icon
extern int HideIndicatorLevel;  // 0..100 visibility of the indicator above a hidden hero
extern int HideBob;             // vertical bob -5..5 of that indicator
extern std::string QName1;      // first quest-name line of the HUD quest panel
extern std::string QName2;      // second quest-name line
extern int BossHitKind;         // enemy type of the boss hit last (HUD boss bar)
extern int CurrHp;              // hit points of that boss

// Music channel.
extern TChannelPtr MusicChannel;  // channel of the music playing; null none
extern int CurrentMusic;          // music slot playing; -1 none
// 1 while the music is paused because the window is inactive (set by HandleAppEvents; the frame
// loop resumes the music and clears it)
extern int MusicPausedBySuspend;

// Tables filled per world or per level.
// wall kind by wall-tile number: 0 solid, 1 breakable with chi, 2 one-way platform
extern std::array<int, 200 + 1> WallKinds;
extern std::array<int, 100 + 1> ItemFrames;  // frame count of the picture of each item kind
// name of the world override picture in item-image slot n; "" = built-in or empty
extern std::array<std::string, 100 + 1> UseNames;
extern std::array<int, 20 + 1> SuperItemFrames;  // frame count minus 1 of each script-item picture
// 1 when script item j runs only with the use key
extern std::array<int, 20 + 1> SuperItemNeedsUse;
extern std::array<int, 20 + 1> VehicleFrames;  // frame count minus 1 of each vehicle body picture
// animation kind of each vehicle: 0 none, 1 loop, other back and forth
extern std::array<int, 20 + 1> VehicleAnim;
extern std::array<int, 5 + 1> EnemAi;         // AI class of enemy types 1..5
extern std::array<int, 5 + 1> EnemyHp;        // hit points of enemy types 1..5
extern std::array<int, 5 + 1> EnemShot;       // weapon of enemy types 1..5
extern std::array<int, 5 + 1> EnemColl;       // hero-contact class of enemy types 1..5
extern std::array<int, 5 + 1> EnemyFrames;    // frame count minus 1 of each enemy picture
extern std::array<int, 5 + 1> EnemyPingPong;  // back-and-forth animation flag of each enemy picture
extern std::array<int, 5 + 1> BossPlace;      // boss flag by enemy type
extern std::array<std::string, 5 + 1> BossName;   // boss name by enemy type (HUD boss bar)
extern std::array<int, 5 + 1> BossMax;            // boss maximum hit points by enemy type
extern std::array<std::string, 5 + 1> EnemyName;  // picture names of enemy types 1..5
// name whose picture is loaded for enemy type n
extern std::array<std::string, 5 + 1> EnemyLoadedName;
extern int SubjectKindCount;            // number of character picture kinds of the current world
extern std::vector<int> SubjectFrames;  // frame count minus 1 of each character picture
extern int BlobCount;                   // number of blob pictures of the current world
extern std::array<int, 1 + 1> PackItemFrames;  // frame count minus 1 of the two quest-item pictures
extern int PackItemMode;                       // motion mode of the quest-item particle

// Further values shared between subsystems.
extern int IdleClockStart;   // TimeMs of the last reset of the idle clock
extern int LoadProgress;     // loading-bar progress 0..100
extern int LastWallX;        // x of the wall last hit by a wall test
extern int LastWallY;        // y of the wall last hit by a wall test
extern int GrabReleaseTime;  // TimeMs of the last ledge release or launch
// y where the current fall began; 4000 = not falling (set by every area entry)
extern int FallStartY;
extern int HeroWalking;      // 1 when walk input moved the hero this frame
extern int LauncherLaunch;   // 1 while the current launch came from a launcher
extern int ShotCharge;       // vehicle shot charge 0..140
extern int DoorTargetX;      // x of the door the hero will come out of
extern int DoorTargetY;      // y of that door
extern int DoorTargetArea;   // area of that door
extern int ZoneCounter;      // frame counter of the TV and auto-hit zones
extern int CountdownTick;    // TimeMs of the last countdown second
extern float RoadDistance;   // distance left to the next hazard of the road challenge
extern float RoadDirection;  // direction of the road challenge
// 1 = falling out of the area fails the challenge instead of killing
extern int FallFailsChallenge;
extern int KeepTemplates;     // 1 = killed enemies and used items keep their templates in this area
extern int RainCount;         // live rain particles
extern int SnowCount;         // live snow particles
extern int SkipDepth;         // depth of a failed "if" that is being skipped
extern int Dist;              // distance of the last "dist" command
extern int TargetX;           // x found by the last "get-xy"
extern int TargetY;           // y found by the last "get-xy"
extern float BinX;            // x given to the world's quest script
extern float BinY;            // y given to the world's quest script
extern int MapSignId;         // id of the map sign touched at the last map-sign test
extern int Know;              // script flag compared as text
extern std::string SaveFile;  // folder of the current profile's save copies

// Sound cooldown stamps and the hero animation table (filled at start-up).
extern std::array<int, 46 + 1> SfxTime;  // TimeMs at which each sound-effect name last played
// [act][0] frame count, [act][1..n] cells of HeroImage
extern std::array<std::array<int, 30 + 1>, 100 + 1> HeroAnimTable;

// Object lists.
extern TList<WType> WallList;
extern TList<RWType> WallTemplates;
extern TList<BType> BackList;
extern TList<RBType> BackTemplates;
extern TList<IType> ItemList;
extern TList<RIType> ItemTemplates;
extern TList<EType> EnemyList;
extern TList<REType> EnemyTemplates;
extern TList<PType> ParticleList;
extern TList<SType> AreaList;
extern TList<ZType> ZoneList;
extern TList<PersType> PersList;
extern TList<SCType> ScriptList;
extern TList<WSType> WorldStateList;
extern TList<SbType> SubjectList;
extern TList<TXType> TextSections;
extern TList<PTType> WorldTextSections;
extern TList<Sign> IsleSigns;

// Pictures, sounds and music (not dumped).
extern TImagePtr LoadBarImage;
extern TImagePtr BombImage;
extern TImagePtr Bomb2Image;
extern TImagePtr Bomb3Image;
extern TImagePtr SnowballImage;
extern TImagePtr LaserballImage;
extern TImagePtr ColdImage;
extern std::array<TImagePtr, 9 + 1> WeatherImages;
extern TImagePtr OxidImage;
extern TImagePtr Oxid2Image;
extern TImagePtr HelpPageImage;
extern TImagePtr PhotoImage;
extern TImagePtr FinishImage;
extern TImagePtr BigBoxImage;
extern TImagePtr RectImage;
extern TImagePtr JumpBoxImage;
extern TImagePtr StarsImage;
extern TImagePtr EnemIconImage;
extern TImagePtr TreasIconImage;
extern TImagePtr Zony2Image;
extern TImagePtr TapImage;
extern std::array<TImagePtr, 9 + 1> CmxImages;
extern TImagePtr SensorImage;
extern TImagePtr TvPolosaImage;
extern std::array<TImagePtr, 30 + 1> PfxImages;  // effect pictures; 9, 17, 18 and 29 stay empty
extern TImagePtr ColonImage;
extern TImagePtr FlyImage;
extern TImagePtr WindImage;
extern TImagePtr MagicImage;
extern TImagePtr GameImage;
extern TImagePtr OverImage;
extern TImagePtr LogoImage;
extern TImagePtr SlotImage;
extern TImagePtr Button1Image;
extern TImagePtr ButtImage;
extern TImagePtr VImage;
extern TImagePtr FontImage;
extern TImagePtr SmallFontImage;
extern TImagePtr ClockDigitsImage;
extern TImagePtr ElectroImage;
extern TImagePtr HelpHintImage;
extern TImagePtr NewSlotImage;
extern TImagePtr KeyboardImage;
extern TImagePtr BarImage;
extern TImagePtr Bar2Image;
extern TImagePtr Bar3Image;
extern TImagePtr DemoImage;
extern TImagePtr Bar4Image;
extern TImagePtr HealthImage;
extern TImagePtr BossImage;
extern TImagePtr CursorImage;  // handle at (1, 1)
extern TImagePtr DirectImage;
extern std::array<TImagePtr, 2 + 1> LockImages;
extern std::array<TImagePtr, 2 + 1> KeyImages;
extern TImagePtr WaveImage;
extern TImagePtr FlashImage;
extern TImagePtr HeroImage;  // the hero sheet, 64 cells
extern TImagePtr EyesImage;
extern TImagePtr HeroBoxImage;  // the hero's touch box
extern TImagePtr NeedCoinImage;
extern TImagePtr NeedGrayImage;
extern TImagePtr NeedYellowImage;
extern TImagePtr NeedBlueImage;
extern TImagePtr NeedTicketImage;
extern TImagePtr TalkImage;
extern TImagePtr TalkAImage;
extern TImagePtr TalkBImage;
extern TImagePtr TalkCImage;
extern TImagePtr SignImage;
extern TImagePtr NeonImage;
extern TImagePtr MenuBackImage;
extern TImagePtr CutsceneImage;
extern std::array<TImagePtr, 99 + 1> CupImages;  // cup pictures 1..25
// [1] wall tiles, [2] background tiles, [3] item pictures
extern std::array<std::array<TImagePtr, 200 + 1>, 3 + 1> ImageLib;
extern std::array<TImagePtr, 20 + 1> BackImages;
extern std::array<TImagePtr, 20 + 1> SuperItemImages;
extern std::array<TImagePtr, 20 + 1> BagImages;
// [j][0] body, [1] second picture, [2] collision
extern std::array<std::array<TImagePtr, 2 + 1>, 20 + 1> VehicleImages;
extern std::array<TImagePtr, 5 + 1> EnemyImages;
extern std::array<TImagePtr, 1 + 1> PackItemImages;
extern std::vector<TImagePtr> SubjectImages;  // character pictures 0..SubjectKindCount
extern std::vector<TImagePtr> BlobImages;     // blob pictures 1..BlobCount
extern std::array<TSoundPtr, 45 + 1> Sounds;  // built-in effects in 1..44
extern std::array<TSoundPtr, 20 + 1> Music;   // 0 menus, 1 game over, 2..20 the world's music

// IdleClockStart := TimeMs; HeroIdle := 0 (the frame loop's clocks).
void ResetIdleClock();

// ---------------------------------------------------------------------------
// Bulk resets (resets.cpp).
// ---------------------------------------------------------------------------
// Every global back to its program-start value, every list emptied, every
// picture, sound and the music channel dropped, HeroAnimTable zeroed as
// before start-up fills it (tests, the headless runner).
void ResetStartupState();
// SelectSlot, when a profile slot is made current: cups, cutscene flags,
// rating and statistics cleared, PersList emptied, health refilled. The
// caller then runs ResetPlayerCounters(0), ClearWorldStates and LoadGame.
void ResetSlotState();
// The run counters: level 0, resume level 1, 3 lives, no coins, no great
// treasures, no bag, health refilled; score, gold and tickets too when keep
// is 0. Called by SelectSlot (keep 0) and RestoreWorldProgress (keep 1).
void ResetPlayerCounters(int keep);
// LoadLevel, before the level file is read: hero, view and level values
// reset, LastLevel := Level, lives restored when none are left, keys
// dropped, Level := newLevel (the next level when 0), ResumeLevel := Level.
// The world-state steps of LoadLevel (EnsureWorldState, OpenSignsOfStage,
// AddVisitedStage) follow it; they read only Level.
void ResetLevelStateBeforeRead(int newLevel);
// EnterArea, first of all: the environment of the previous area (weather,
// water, background scroll, road, ball match, challenge flags, the hero's
// speeds and chi) and the fall start. Runs before the "know" script.
void ResetAreaEnvironment();
// EnterArea, after the "know" script (which still sees the previous area):
// no level exit in the area yet and no pending transition kind.
void ResetAreaExitState();
// Both of the above, in that order, for callers that run no script between.
void ResetAreaState();

// ---------------------------------------------------------------------------
// Reflection over the game state (state_dump.cpp): every global whose value
// is a number or a string, under its own name, and the length of every
// object list. Pictures, sounds and the music channel are not visited. The
// references are live: a visitor may also change the values.
// ---------------------------------------------------------------------------
struct GameStateVisitor {
  virtual ~GameStateVisitor() = default;
  virtual void Int(const char* /*name*/, int& /*v*/) {}
  virtual void Float(const char* /*name*/, float& /*v*/) {}
  virtual void Text(const char* /*name*/, std::string& /*v*/) {}
  virtual void Ints(const char* /*name*/, std::span<int> /*v*/) {}
  virtual void Texts(const char* /*name*/, std::span<std::string> /*v*/) {}
  virtual void IntTable(const char* /*name*/, std::span<const std::span<int>> /*rows*/) {}
  virtual void TextTable(const char* /*name*/, std::span<const std::span<std::string>> /*rows*/) {}
  virtual void ListLength(const char* /*name*/, int /*count*/) {}
};
// Visits in a fixed order (the order of state_table.inc).
void VisitGameState(GameStateVisitor& v);

// Every number and string global of the game state and the length of every
// object list, as one JSON object (the runner's --dump). Strings are byte
// strings: bytes from 128 up are written as \u00XX (Latin-1); reals are
// written so that they read back to the same float; a real that is not
// finite is written as null.
std::string GameStateToJson();
// JSON string literal of a byte string, quotes included.
std::string JsonQuote(const std::string& bytes);

// ---------------------------------------------------------------------------
// Seams of the headless runner
// ---------------------------------------------------------------------------
// Set by the runner before start-up: the per-user folder used as DataPath in
// place of the environment's, and a fixed random seed.
extern std::string UserFolderOverride;
extern bool RandomSeedFixed;
extern int64_t RandomSeedValue;
// What the title menu's start row does (the runner's --start).
void StartPlayFromTitle();

// ---------------------------------------------------------------------------
// Sound effects and music (sound.cpp)
// ---------------------------------------------------------------------------
// Plays the sound effect of name (exact, case-sensitive) unless it played
// too recently (150 ms for most names) or sound is off; force 1 plays even
// with sound off. Reports "sfx NAME" when it plays.
void PlaySfx(const std::string& name, int force);
// Switches the one music channel to slot n (0..20) unless n is current, and
// re-applies MusicVolume; -1 only re-applies the volume. A volume of 0 pauses
// the channel, and nothing here resumes it. A slot without a track, or a
// number outside the table, leaves no channel. Reports "music N" on a switch.
void PlayMusic(int n);
// The player's music volume, kept within 0..100, reaching the music at once:
// 0 pauses the channel, a positive volume lets a paused one play on.
void SetMusicVolume(int volume);

// ---------------------------------------------------------------------------
// Options file and display set-up (options.cpp)
// ---------------------------------------------------------------------------
// Reads DataPath + "options.dat" (writing the defaults first when it is
// missing, short or a folder) and applies it; with no DataPath the defaults
// are applied and nothing is written.
void LoadOptions();
// Writes the 14 option values to DataPath + "options.dat" (replacing the old
// file only once the new one is complete).
void SaveOptions();
// Stores and applies every option; keepFullScreen 1 leaves FullScreenOption.
void ApplyOptions(int musicVolume, int sound, int fullScreen, int blend, int keyLeft, int keyRight,
                  int keyJump, int keyUse, int keyExtra, int mouseJump, int mouseUse,
                  int keepFullScreen, int resolution, int customCursor);
// Opens the display for ResolutionOption and FullScreenOption; a display that
// cannot be opened ends the program (exit code 1) after a notice.
void ApplyDisplayMode();
// Blend mode from BlendOption: 1 alpha, any other value mask.
void ApplyBlendOption();
// A message box with one OK button; serious 1 shows a warning icon.
void ShowNotice(const std::string& text, int serious);

// ---------------------------------------------------------------------------
// Per-frame helpers, clocks and counters (helpers.cpp)
// ---------------------------------------------------------------------------
extern int GameClockTick;  // TimeMs of the last game-clock minute
extern int BobAngle;       // phase of the hide indicator's bob, degrees, kept in -359..0
extern int NeedHintShown;  // 1 while the need hint fades in, 0 while it fades out

// Number of the area that holds x: 1 from -50 up, then one per 1124 pixels
// towards negative x.
int AreaAt(int x);
// One game minute each 500 ms at most, wrapping at 24 hours.
void TickGameClock();
void UpdateHelpHintFade();
void ClampRating();
// Moves the challenge countdown by n seconds; it never goes below 0:00.
void AddCountdownSeconds(int n);
void TickQuake();
void UpdateHideIndicator();
// Shows the need hint of a kind; value 0 keeps the value shown before.
void ShowNeedHint(int kind, int value);
void HideNeedHint();
void UpdateNeedHintFade();
// Highlight rings on the live items of a kind (tickets and keys: the shops
// that sell them too; keys only of the given id).
void HighlightItemsOfKind(int kind, int id);
// Limits of the counters; the 100th coin gives a life.
void ClampCounters();
// The first item template at (x, y) of a kind gets content as trig2 and,
// unless hide is -1, hide.
void SetItemTemplate(int x, int y, int kind, int content, int hide);
// Price in gold of a shop's goods.
int GetShopPrice(int kind);
// A random whole push-back speed pointing from b towards a, less c.
int RandomKnockback(int a, int b, int c);

// ---------------------------------------------------------------------------
// Start-up, the resource catalogue, the frame loop and the screen modes
// (startup.cpp, catalogue.cpp, frameloop.cpp, screenmode.cpp, gameframe.cpp)
// ---------------------------------------------------------------------------
// The per-user folder by the environment: UserFolderOverride when set, else
// APPDATA, XDG_DATA_HOME (absolute only) or HOME/.local/share, each followed
// by "/Orvelle/Zalvora/"; "" when none is usable (the game then runs without
// saving rather than write at the file-system root).
std::string ChooseDataPath();

// One built-in picture of the start-up catalogue and where it goes. The
// loader sets the transparent colour of the row before loading it, so the
// table itself carries the switch from red to black.
enum { MASK_RED = 0, MASK_BLACK = 1 };
struct CataloguePicture {
  const char* name;  // registered name, without "incbin::"
  int cells;         // 1 = the whole picture is one image
  int w;             // cell size when cells > 1
  int h;
  int flags;          // IMAGE_DEFAULT or IMAGE_MIPMAPPED
  int mask;           // MASK_RED or MASK_BLACK
  TImagePtr* target;  // the global or table slot it fills
  int step;           // start-up step that loads it (10, 12, 14, 15 or 16)
  bool cornerHandle;  // handle at (1, 1) in place of the centre (the cursor)
};
std::span<const CataloguePicture> PictureCatalogue();
// Loads every catalogue picture of one start-up step, in table order.
void LoadCataloguePictures(int step);
// HeroAnimTable from the constant list of the 19 hero acts.
void FillHeroAnimTable();
// Registered names of the sounds of Sounds[1..44] (index 0 unused).
std::span<const char* const> BuiltinSoundNames();
// Sounds[1..44] without looping and Music[0], Music[1] looping.
void LoadBuiltinSounds();

// Changes the screen mode: empties the key and mouse queues, sets ScreenMode
// and runs the mode's entry action. The only way the mode changes.
void SetScreenMode(const std::string& mode);
// The world tint the scene renderer applies.
void SetDrawColor(int r, int g, int b);
// Keeps InputMode (1 mouse, 3 keyboard) up to date; returns 1 when wantAny
// is 1 and a confirming input (a mouse button, Space, Enter, Esc) is held.
int UpdateInputMode(int wantAny);
// 1 when the pointer lies strictly inside the rectangle (window pixels).
int MouseInRect(int x1, int y1, int x2, int y2);
// The last frame, the display closed, the home page offered, memory freed.
void ShutdownGame();
// One pass of the frame loop: events, input mode, the current mode's
// handler, the present. GameMain repeats it until QuitGame is 1.
void RunFramePass();
// The "game" frame: hero, world, scripts, the dash, drawing, transitions,
// then Esc and Enter.
void RunGameFrame();
// The use-key dash of the "game" frame (with the Ninja skill).
void UseKeyDash();
