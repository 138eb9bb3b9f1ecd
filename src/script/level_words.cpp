// The words that reach out of the running level: the cutscene and help
// pages, sounds and music, another level, the cab, the end of a challenge
// room, the mover groups and the world-map signs.
#include <string>

#include "core/kinds.h"
#include "core/records.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "script/script.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

int CmdScene(const ScriptWords& w) {
  ShowCutscene(IntWordValue(w, 1));
  return 0;
}

int CmdHelp(const ScriptWords& w) {
  ShowHelp(w[1]);
  return 0;
}

int CmdMusic(const ScriptWords& w) {
  PlayMusic(TextToInt(w[1]));
  return 0;
}

// Names of sounds have blanks ("1 up"), which a word cannot hold: "_"
// stands for them. The name only picks a row of the sound table, so no
// name reaches a file.
int CmdSound(const ScriptWords& w) {
  std::string name = w[1];
  for (char& c : name)
    if (c == '_') c = ' ';
  PlaySfx(name, 0);
  return 0;
}

// A level that has no file would leave play in the old level with the new
// number, and the profile saved on the way would resume a level that is not
// there: it is reported and nothing else happens. A file that is there but
// damaged is the loader's to report.
int CmdLoadLevel(const ScriptWords& w) {
  const int n = IntWordValue(w, 1);
  if (PathKind(LevelPath(n)) != 1) {
    PrintLine("LEVEL: " + IntToText(n) + " not found, play goes on");
    return 0;
  }
  LoadLevel(n);
  return 0;
}

int CmdCabArrival(const ScriptWords&) {
  StartCabArrival();
  return 0;
}

// Back to the spot the challenge started from, with the room won.
int CmdEndShow(const ScriptWords&) {
  WinChallengeAndReturn();
  return 0;
}

int CmdSpeedOn(const ScriptWords& w) {
  if (int* speed = AtPtr(SpeedOn, IntWordValue(w, 1))) *speed = AssignWordsInt(*speed, w, 2, 1);
  LinkMoverPaths();
  return 0;
}

int CmdMoveOn(const ScriptWords& w) {
  StartMoverSegment(IntWordValue(w, 1), 0);
  return 0;
}

int CmdIsleOpen(const ScriptWords& w) {
  OpenSignsOfStage(IntWordValue(w, 1));
  return 0;
}

int CmdIsleClose(const ScriptWords& w) {
  const int stage = IntWordValue(w, 1);
  for (const auto& s : IsleSigns)
    if (s->stage == stage) s->open = 0;
  return 0;
}

const ScriptCommand kLevelCommands[] = {
    {"scene", CmdScene},          {"help", CmdHelp},
    {"music", CmdMusic},          {"sound", CmdSound},
    {"load-lvl", CmdLoadLevel},   {"wumo-run", CmdCabArrival},
    {"end-show", CmdEndShow},     {"speed-on", CmdSpeedOn},
    {"move-on", CmdMoveOn},       {"isle-open", CmdIsleOpen},
    {"isle-close", CmdIsleClose},
};

}  // namespace

std::span<const ScriptCommand> LevelCommands() { return kLevelCommands; }
