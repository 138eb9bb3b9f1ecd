// The world compiler: turns the readable text description of a world
// (data/world/<folder>/) into the world folder the game reads: data.pak, the
// signed level files, map.dat, the ".dat" lists and descriptors, and the
// pictures, texts and scripts copied as they are. The source format is
// described in tools/worldc/README.md.
//
// Every fault is reported as "file:line: what is wrong" (file relative to the
// source folder); nothing is written while any fault is found.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "../../src/core/kinds.h"

using Bytes = std::vector<uint8_t>;

// Collected faults, each already formatted as "file:line: message".
struct WcDiag {
  std::vector<std::string> errors;
};

void WcError(WcDiag& d, const std::string& file, int line, const std::string& msg);

// ---------------------------------------------------------------------------
// Records of one level source, in the order of the level file's sections.
// `line` is the source line that made the record.
// ---------------------------------------------------------------------------
struct WcEnemyType {
  int ai = 0;
  std::string name;
  int shot = 0;
  int coll = 0;
  int hp = 0;
  int line = 0;
};

struct WcBack {
  int tip = 0, x = 0, y = 0;
  int line = 0;
};

// Walls and items share one shape: an extension flag of 1 writes the three
// extra fields (pro/id, hide, name); any other flag writes none.
struct WcWall {
  int tip = 0, x = 0, y = 0;
  int ext = 0;
  int pro = 0, hide = 0;
  std::string name;
  int line = 0;
};

struct WcItem {
  int tip = 0, x = 0, y = 0;
  int ext = 0;
  int id = 0, hide = 0;
  std::string name;
  int line = 0;
};

struct WcZone {
  int tip = 0, x = 0, y = 0, id = 0;
  int line = 0;
};

struct WcEnemy {
  int tip = 0, x = 0, y = 0;
  int line = 0;
};

struct WcArea {
  int y = 232, size = 1024;
  std::string name;
  int line = 0;
};

struct WcScript {
  std::string name;
  std::vector<std::string> lines;  // up to 24
  std::vector<int> lineNos;        // source line of each script line
  int line = 0;
};

struct WcLevel {
  int number = 0;
  std::string file;  // "levels/1.txt"
  int itemSet = 0;
  int itemSetLine = 0;
  WcEnemyType types[5];  // enemy types 1..5
  std::vector<WcScript> scripts;
  std::vector<WcBack> backs;
  std::vector<WcWall> walls;
  std::vector<WcItem> items;
  std::vector<WcZone> zones;
  std::vector<WcEnemy> enemies;
  std::vector<WcArea> areas;
};

struct WcSign {
  int x = 0, y = 0, stage = 0, kind = 0;
  int line = 0;
};

// A 3- or 4-line cell descriptor written beside a picture: "cells PATH W H N [E]".
struct WcDescriptor {
  std::string path;  // without extension, e.g. "use/clover"
  int w = 0, h = 0, count = 0;
  bool hasExtra = false;
  int extra = 0;
  int line = 0;
};

struct WcUseEntry {
  int slot = 0;
  std::string name;
  int line = 0;
};

struct WcTileProp {
  int kind = 0, value = 0;
  int line = 0;
};

struct WcWorld {
  std::string src;  // source folder
  int flag = 0;
  std::string title;
  int flagLine = 0, titleLine = 0;
  std::vector<WcTileProp> tileProps;
  std::map<int, std::vector<WcUseEntry>> useSets;  // set number -> list
  int subjects = 0, blobs = 0, packMode = 0;
  std::vector<WcDescriptor> descriptors;
  std::vector<WcLevel> levels;
  std::vector<WcSign> signs;
  bool hasMap = false;
  // Files copied as they are (paths relative to src, "/" separated, sorted).
  std::vector<std::string> copied;
};

// ---------------------------------------------------------------------------
// Vocabularies: item kinds 1..55 and zone kinds 1..43 by name. A kind is given
// in a source by its number or by one of these names.
// ---------------------------------------------------------------------------
int WcItemKindByName(const std::string& name);  // 0 when unknown
int WcZoneKindByName(const std::string& name);
const char* WcItemKindName(int kind);  // "" when out of range
const char* WcZoneKindName(int kind);

// Names that become part of a path: no separators, drive marks, ".." or
// control bytes; a relative path is "/"-separated safe names.
bool WcSafeName(const std::string& s);
bool WcSafeRelPath(const std::string& s);

// A whole number in int range, an optional sign before its digits; false for
// anything else, a number too large for an int included.
bool WcParseInt(const std::string& s, int& v);

// The area of an x coordinate, and the left edge of area n.
int WcAreaAt(int x);
int WcAreaLeft(int n);

// ---------------------------------------------------------------------------
// Parsing (syntax and checks that need only the one file).
// ---------------------------------------------------------------------------
bool WcParseWorldText(const std::string& text, const std::string& file, WcWorld& w, WcDiag& d);
bool WcParseLevelText(const std::string& text, const std::string& file, WcLevel& lv, WcDiag& d);
bool WcParseMapText(const std::string& text, const std::string& file, std::vector<WcSign>& signs,
                    WcDiag& d);

// Reads a whole source folder: world.txt, levels/*.txt, map.txt and the list
// of files to copy. Faults go to d.
bool WcLoadWorld(const std::string& srcDir, WcWorld& w, WcDiag& d);

// Checks across files: exits, doors, "load-lvl" targets and the cab's level
// exist; tiles, pictures, text lines and lists named by the levels exist.
bool WcCheckWorld(const WcWorld& w, WcDiag& d);

// The links inside one level (part of WcCheckWorld): every door and teleport
// pad has its twin, every TV and challenge teleport its arrival zone, every
// mover path two points or more and every starter of a group a path.
void WcCheckLevelLinks(const WcLevel& lv, WcDiag& d);

// A rectangle in the game's coordinates, right and bottom exclusive.
struct WcBox {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Where the game draws the text of a sign at (x, y) that is `chars` long.
WcBox WcSignTextBox(int x, int y, int chars);

// Every text sign and map sign name of the level (part of WcCheckWorld)
// reads whole: its text lies inside what the camera can show of its area at
// 640x480, 800x600 and 1024x768, clear of the walls (tile kind -> picture
// size) and of the water surface, which are drawn over it; a map sign's name
// is clear of the hero who stands at the sign. `board` and `worldMap` hold
// those sets, line n at index n.
void WcCheckSignsInView(const WcLevel& lv, const std::vector<std::string>& board,
                        const std::vector<std::string>& worldMap,
                        const std::map<int, std::pair<int, int>>& tileSizes, WcDiag& d);

// The walls of each area with water (part of WcCheckWorld): no wall's top
// lies just under the water line while a hero on it stands dry, and no
// ledge holds a hanging hero under the water line.
void WcCheckWaterLine(const WcLevel& lv, const std::map<int, std::pair<int, int>>& tileSizes,
                      WcDiag& d);

// ---------------------------------------------------------------------------
// Writing.
// ---------------------------------------------------------------------------
// Appends the 16-byte signed trailer (size and position-weighted sum).
void WcAppendTrailer(Bytes& b);
Bytes WcLevelBytes(const WcLevel& lv);  // the whole signed level file
Bytes WcMapBytes(const std::vector<WcSign>& signs);

// Writes the world folder into outDir (emptied first when it holds an older
// compiled world, refused when it holds anything else).
bool WcWriteWorld(const WcWorld& w, const std::string& outDir, WcDiag& d);

// Load, check and write: the whole compiler. Returns true without faults.
bool WcCompileWorld(const std::string& srcDir, const std::string& outDir, WcDiag& d);

// Convenience for tests and fixtures: one level source to its file bytes,
// with the checks that need no world. Empty result when a fault was found.
Bytes WcCompileLevelText(const std::string& text, const std::string& file, WcDiag& d);
