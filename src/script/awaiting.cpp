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
    // Drawing.
    {"set-scale", CmdUnimplemented},
    {"set-ang", CmdUnimplemented},
    {"draw-subj", CmdUnimplemented},
    {"draw-text", CmdUnimplemented},
    {"draw-pro", CmdUnimplemented},
    {"draw-enem", CmdUnimplemented},
    {"draw-lib3", CmdUnimplemented},
    {"draw-anim-lib3", CmdUnimplemented},
    {"draw-packitem", CmdUnimplemented},
    {"draw-pfx", CmdUnimplemented},
    {"draw-cup", CmdUnimplemented},
    {"draw-lock", CmdUnimplemented},
    {"draw-keyz", CmdUnimplemented},
    {"draw-superitem", CmdUnimplemented},
    {"draw-bagage", CmdUnimplemented},

    // Enemies, bosses and subjects.
    {"boss-name", CmdUnimplemented},
    {"boss-place", CmdUnimplemented},
    {"boss-max", CmdUnimplemented},
    {"enem-tele", CmdUnimplemented},
    {"enem-hide", CmdUnimplemented},
    {"enem-eye", CmdUnimplemented},
    {"enem-ai", CmdUnimplemented},
    {"enem-shot", CmdUnimplemented},
    {"enem-coll", CmdUnimplemented},
    {"enem-hp", CmdUnimplemented},
    {"all-enem-hp", CmdUnimplemented},
    {"enem-tip", CmdUnimplemented},
    {"enem-dir", CmdUnimplemented},
    {"all-enem-dir", CmdUnimplemented},
    {"enem-frame", CmdUnimplemented},
    {"enem-del", CmdUnimplemented},
    {"all-enem-del", CmdUnimplemented},
    {"enem-freeze", CmdUnimplemented},
    {"enem-new", CmdUnimplemented},
    {"enem-on-num", CmdUnimplemented},
    {"all-enem-on-num", CmdUnimplemented},
    {"enem-all-move", CmdUnimplemented},
    {"enem-move", CmdUnimplemented},
};
// clang-format on

}  // namespace

std::span<const ScriptCommand> AwaitingCommands() { return kAwaitingCommands; }

void ForgetUnimplementedReports() { ReportedWords().clear(); }
