// The kind vocabularies of the level format, so sources can say "coin" or
// "exit" instead of 26 or 9, and the area geometry.
#include <cstdlib>

#include "worldc.h"

// Item kinds 1..55 (index = kind). The names follow the behaviour of each kind.
static const char* const kItemKinds[56] = {
    "",
    "start",
    "door",
    "door_wood",
    "door_metal",
    "door_jungle",
    "door_stone",
    "quest",
    "prizebox",
    "exit",
    "cup",
    "life",
    "ticket",
    "hide_wood",
    "hide_metal",
    "hide_jungle",
    "hide_stone",
    "springbox",
    "launcher",
    "jumppad",
    "trickpad",
    "bouncer",
    "air",
    "chi",
    "bumper",
    "balls",
    "coin",
    "coin2",
    "coin3",
    "coin4",
    "coin5",
    "health2",
    "health4",
    "health7",
    "health10",
    "health15",
    "great",
    "gold",
    "lock",
    "key",
    "vehicle",
    "particles",
    "cab",
    "shop",
    "tv",
    "challenge",
    "ticketgate",
    "telepad",
    "autotelepad",
    "spawner",
    "bag",
    "board",
    "trigger",
    "scriptitem",
    "mapsign",
    "textsign",
};

// Zone kinds 1..43 (index = kind).
static const char* const kZoneKinds[44] = {
    "",           "walkstart",  "walkright",     "walkleft",    "walkend",   "arrival",
    "scriptup",   "scriptdown", "tvwatch",       "autouse",     "nobumper",  "noenemy",
    "timelimit",  "music",      "background",    "pusher",      "quest",     "nosubject",
    "generator",  "matchclock", "nocoin",        "road",        "roadspeed", "fallfails",
    "generator5", "roadgoal",   "goalfor",       "goalagainst", "rating",    "exitdoor",
    "exitride",   "path",       "keeptemplates", "group",       "starter",   "usestarter",
    "teletarget", "worldmap",   "help",          "backsx",      "backsy",    "water",
    "rain",       "snow",
};

static int FindKind(const char* const* table, int count, const std::string& name) {
  for (int k = 1; k < count; ++k)
    if (name == table[k]) return k;
  return 0;
}

int WcItemKindByName(const std::string& name) { return FindKind(kItemKinds, 56, name); }
int WcZoneKindByName(const std::string& name) { return FindKind(kZoneKinds, 44, name); }
const char* WcItemKindName(int kind) { return kind >= 1 && kind <= 55 ? kItemKinds[kind] : ""; }
const char* WcZoneKindName(int kind) { return kind >= 1 && kind <= 43 ? kZoneKinds[kind] : ""; }

// Area 1 for x of -50 or more, else |x - 1073| / 1124 + 1, truncated.
int WcAreaAt(int x) {
  if (x >= -50) return 1;
  return static_cast<int>(std::llabs(static_cast<long long>(x) - 1073) / 1124 + 1);
}

int WcAreaLeft(int n) { return -(n - 1) * 1124; }
