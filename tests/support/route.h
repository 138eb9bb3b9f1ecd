// A route: an input script that plays one level of the demo world from its
// entry to its exit through the headless runner, with what the run must show
// written into its comments ("#:" lines, which the runner skips as it skips
// every comment):
//
//   #: title The Meadow            what the route plays (for the messages)
//   #: level 1                     the level the profile resumes at
//   #: profile life=3 health=70 score=0 treasure=0 great=0 gold=0 ticket=0
//   #: visited 1 2 4               levels the world's state counts as visited
//   #: global 50 4                 a per-world script variable (g-50 = 4)
//   #: frames 2400                 how long the run lasts
//   #: by 900 area 2               event "area 2" at frame 900 or before
//   #: end Treasure 12             a value of the state dump at the end
//   #: end Cup[25] 1               an element of one of its arrays
//   #: shot 700                    the frame the README's picture is taken at
//
// Frames are the runner's own, on an installation without a logo list; with
// --start and a profile the level is entered at frame 105.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/records.h"
#include "world/world.h"

struct RouteCheck {
  int by = 0;
  std::string event;
  int line = 0;  // in the route file
};

struct RouteValue {
  std::string name;
  std::string value;
  int line = 0;
};

struct Route {
  std::string file;
  std::string name;  // the file's name without ".input"
  std::string title;
  int level = 1;
  int frames = 0;
  int shot = -1;
  int life = 3, health = 70, score = 0, treasure = 0, great = 0, gold = 0, ticket = 0;
  std::vector<int> visited;
  std::vector<std::pair<int, int>> globals;
  std::vector<RouteCheck> checks;
  std::vector<RouteValue> ends;
  std::string input;   // the whole file: the runner reads it as it stands
  std::string errors;  // directives that could not be read, as file:line
};

inline Route ReadRoute(const std::string& path) {
  Route r;
  r.file = path;
  const size_t slash = path.rfind('/') + 1, dot = path.rfind(".input");
  r.name = path.substr(slash, dot == std::string::npos ? std::string::npos : dot - slash);
  std::ifstream in(path);
  if (!in) {
    r.errors = path + ": cannot read\n";
    return r;
  }
  std::stringstream whole;
  whole << in.rdbuf();
  r.input = whole.str();
  std::istringstream lines(r.input);
  std::string line;
  for (int n = 1; std::getline(lines, line); ++n) {
    if (line.rfind("#:", 0) != 0) continue;
    std::istringstream words(line.substr(2));
    std::string verb;
    words >> verb;
    bool ok = true;
    if (verb == "title") {
      std::getline(words >> std::ws, r.title);
    } else if (verb == "level") {
      ok = static_cast<bool>(words >> r.level);
    } else if (verb == "frames") {
      ok = static_cast<bool>(words >> r.frames);
    } else if (verb == "shot") {
      ok = static_cast<bool>(words >> r.shot);
    } else if (verb == "profile") {
      std::string pair;
      while (ok && words >> pair) {
        const size_t eq = pair.find('=');
        const std::string key = pair.substr(0, eq);
        const int value = eq == std::string::npos ? 0 : std::atoi(pair.c_str() + eq + 1);
        int* field = key == "life"       ? &r.life
                     : key == "health"   ? &r.health
                     : key == "score"    ? &r.score
                     : key == "treasure" ? &r.treasure
                     : key == "great"    ? &r.great
                     : key == "gold"     ? &r.gold
                     : key == "ticket"   ? &r.ticket
                                         : nullptr;
        ok = field && eq != std::string::npos;
        if (ok) *field = value;
      }
    } else if (verb == "visited") {
      for (int level; words >> level;) r.visited.push_back(level);
    } else if (verb == "global") {
      std::pair<int, int> g;
      ok = static_cast<bool>(words >> g.first >> g.second) && g.first >= 0 && g.first <= 100;
      if (ok) r.globals.push_back(g);
    } else if (verb == "by") {
      RouteCheck c;
      c.line = n;
      ok = static_cast<bool>(words >> c.by);
      std::getline(words >> std::ws, c.event);
      ok = ok && !c.event.empty();
      if (ok) r.checks.push_back(c);
    } else if (verb == "end") {
      RouteValue v;
      v.line = n;
      ok = static_cast<bool>(words >> v.name >> v.value);
      if (ok) r.ends.push_back(v);
    } else {
      ok = false;
    }
    if (!ok) r.errors += path + ":" + std::to_string(n) + ": cannot read \"" + line + "\"\n";
  }
  if (r.frames <= 0) r.errors += path + ": no \"#: frames N\" line\n";
  return r;
}

// The profile a route starts from: slot 1, "Tester", resuming at its level.
inline SaveCopy RouteProfile(const Route& r) {
  SaveCopy copy;
  copy.PlayerName = "Tester";
  copy.Score = r.score;
  copy.Gold = r.gold;
  copy.Ticket = r.ticket;
  copy.Progress = {{.WORLD = "Meadow Isle",
                    .LIFE = r.life,
                    .TREASURE = r.treasure,
                    .GREAT = r.great,
                    .LEVEL = r.level,
                    .HEALTH = r.health,
                    .GET_BAGAGE = -1}};
  WSType ws;
  ws.world = "Meadow Isle";
  for (size_t i = 0; i < r.visited.size() && i + 1 < ws.isle.size(); ++i)
    ws.isle[i + 1] = r.visited[i];
  for (const auto& [index, value] : r.globals) ws.GLOB[static_cast<size_t>(index)] = value;
  copy.WorldStates = {ws};
  return copy;
}

// The whole world in the order a player meets it: the Town is left by the
// cab to the map, whose cab brings him back to the Town's cab stand, and the
// Town's exit gate leads on to the Tower.
inline const char* const kWorldOrder[] = {"1", "2", "3", "4", "-1", "4-cab", "5", "6"};

// The first start before the first route: the name is typed, level 1 loads
// (at frame 115) and the new profile is saved.
inline const char* const kFirstStartInput = "40 type Hero\n";
constexpr int kFirstStartFrames = 130;
