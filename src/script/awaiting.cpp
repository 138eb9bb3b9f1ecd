// The command words that still wait for their handlers. Each runs as
// "unimplemented": the line does nothing, and the first use of a word in a
// run reports "unimplemented WORD" among the runner's events, so a world
// author (or a test) can list what a world needs that is not built yet.
// A word leaves this table for its group's file once its handler is built.
#include <string>
#include <unordered_set>

#include "platform/platform.h"
#include "script/script.h"

namespace {

std::unordered_set<std::string>& ReportedWords() {
  static std::unordered_set<std::string> reported;
  return reported;
}

int CmdUnimplemented(const ScriptWords& w) {
  if (ReportedWords().insert(w[0]).second) ReportEvent("unimplemented " + w[0]);
  return 0;
}

// One entry a line, so each group's handlers can be filled in row by row.
// clang-format off
const ScriptCommand kAwaitingCommands[] = {
    // Object locators and world objects: "dist", "get-xy", "hero-tele" and the
    // "use-", "wall-", "back-" and "part-" families.
    {"dist", CmdUnimplemented},
    {"get-xy", CmdUnimplemented},
    {"hero-tele", CmdUnimplemented},
    {"use-hide", CmdUnimplemented},
    {"use-id", CmdUnimplemented},
    {"use-fall", CmdUnimplemented},
    {"use-tele", CmdUnimplemented},
    {"use-del", CmdUnimplemented},
    {"use-on-num", CmdUnimplemented},
    {"all-use-on-num", CmdUnimplemented},
    {"use-all-move", CmdUnimplemented},
    {"use-move", CmdUnimplemented},
    {"use-new", CmdUnimplemented},
    {"use-area-del", CmdUnimplemented},
    {"wall-hide", CmdUnimplemented},
    {"wall-id", CmdUnimplemented},
    {"wall-tele", CmdUnimplemented},
    {"wall-del", CmdUnimplemented},
    {"wall-fall", CmdUnimplemented},
    {"wall-on-num", CmdUnimplemented},
    {"all-wall-on-num", CmdUnimplemented},
    {"wall-move", CmdUnimplemented},
    {"wall-all-move", CmdUnimplemented},
    {"back-del", CmdUnimplemented},
    {"back-new", CmdUnimplemented},
    {"back-on-num", CmdUnimplemented},
    {"all-back-on-num", CmdUnimplemented},
    {"back-all-move", CmdUnimplemented},
    {"back-move", CmdUnimplemented},
    {"part-del", CmdUnimplemented},
    {"part-new-trig", CmdUnimplemented},
    {"part-new", CmdUnimplemented},
    {"part-shot", CmdUnimplemented},
    {"part-all-move", CmdUnimplemented},
    {"part-move", CmdUnimplemented},
    {"all-on-num", CmdUnimplemented},

    // Level, screen, sound, text, vehicle and map.
    {"mouse-rotate", CmdUnimplemented},
    {"mouse-walk", CmdUnimplemented},
    {"scene", CmdUnimplemented},
    {"help", CmdUnimplemented},
    {"music", CmdUnimplemented},
    {"sound", CmdUnimplemented},
    {"load-lvl", CmdUnimplemented},
    {"wumo-run", CmdUnimplemented},
    {"vehicle", CmdUnimplemented},
    {"vehicle-on", CmdUnimplemented},
    {"v-drawhero", CmdUnimplemented},
    {"talk-pause", CmdUnimplemented},
    {"talk", CmdUnimplemented},
    {"text", CmdUnimplemented},
    {"end-show", CmdUnimplemented},
    {"q-name1", CmdUnimplemented},
    {"q-name2", CmdUnimplemented},
    {"q-name", CmdUnimplemented},
    {"speed-on", CmdUnimplemented},
    {"move-on", CmdUnimplemented},
    {"isle-open", CmdUnimplemented},
    {"isle-close", CmdUnimplemented},
    {"area-text", CmdUnimplemented},

    // Enemies, bosses and subjects.
    {"hit-talk", CmdUnimplemented},
    {"subj-mix", CmdUnimplemented},
    {"subj-plane", CmdUnimplemented},
    {"subj-init", CmdUnimplemented},
    {"subj-scale", CmdUnimplemented},
    {"subj-tele", CmdUnimplemented},
    {"subj-anim", CmdUnimplemented},
    {"subj-draw", CmdUnimplemented},
    {"subj-del", CmdUnimplemented},
    {"subj-new", CmdUnimplemented},
    {"all-subj-on-num", CmdUnimplemented},
    {"subj-all-move", CmdUnimplemented},
    {"subj-move", CmdUnimplemented},
    {"subj-ignore", CmdUnimplemented},
    {"subj-follow", CmdUnimplemented},
    {"subj-hide", CmdUnimplemented},
    {"subj-ai", CmdUnimplemented},
    {"subj-hp", CmdUnimplemented},
    {"subj-shot", CmdUnimplemented},
    {"subj-tohero", CmdUnimplemented},
    {"subj-coll", CmdUnimplemented},
    {"subj-animtip", CmdUnimplemented},
    {"subj-dir", CmdUnimplemented},
    {"subj-on-num", CmdUnimplemented},
    {"subj-backdraw", CmdUnimplemented},
    {"subj-frame", CmdUnimplemented},
    {"subj-animsp", CmdUnimplemented},
    {"subj-mass", CmdUnimplemented},
    {"subj-maxs", CmdUnimplemented},
    {"subj-x", CmdUnimplemented},
    {"subj-y", CmdUnimplemented},
    {"subj-ang", CmdUnimplemented},
};
// clang-format on

}  // namespace

std::span<const ScriptCommand> AwaitingCommands() { return kAwaitingCommands; }

void ForgetUnimplementedReports() { ReportedWords().clear(); }
