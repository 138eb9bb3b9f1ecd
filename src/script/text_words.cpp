// The words that put text on the screen: the modal talk bubble, the talk
// and floating-text particles, and the HUD's quest and area captions. A
// script names world text lines with positive numbers; GetText counts the
// world's sets negative, hence the minus.
#include <string>

#include "core/kinds.h"
#include "platform/platform.h"
#include "render/render.h"
#include "render/render_state.h"
#include "render/text.h"
#include "script/script.h"
#include "sim/sim.h"
#include "sim/sim_state.h"

namespace {

// Line (value), set (text), x, y (integer values).
int CmdTalkPause(const ScriptWords& w) {
  ShowTalkBubble(NegInt(IntWordValue(w, 1)), w[2], IntWordValue(w, 3), IntWordValue(w, 4));
  return 0;
}

int SpawnTextParticle(int kind, const ScriptWords& w) {
  SpawnParticle(kind, IntWordValue(w, 3), IntWordValue(w, 4), NegInt(IntWordValue(w, 1)), w[2]);
  return 0;
}

int CmdTalk(const ScriptWords& w) { return SpawnTextParticle(PARTICLE_TALK, w); }
int CmdText(const ScriptWords& w) { return SpawnTextParticle(PARTICLE_FLOAT_TEXT, w); }

// Line (number) and set (text) from word first on.
std::string TextOfWords(const ScriptWords& w, int first) {
  return GetText(NegInt(TextToInt(w[static_cast<size_t>(first)])),
                 w[static_cast<size_t>(first + 1)]);
}

int CmdQuestName1(const ScriptWords& w) {
  QName1 = TextOfWords(w, 1);
  return 0;
}

int CmdQuestName2(const ScriptWords& w) {
  QName2 = TextOfWords(w, 1);
  return 0;
}

int CmdQuestName(const ScriptWords& w) {
  QName1 = TextOfWords(w, 1);
  QName2 = TextOfWords(w, 3);
  return 0;
}

int CmdAreaText(const ScriptWords& w) {
  AreaText = TextOfWords(w, 1);
  return 0;
}

const ScriptCommand kTextCommands[] = {
    {"talk-pause", CmdTalkPause}, {"talk", CmdTalk},          {"text", CmdText},
    {"q-name1", CmdQuestName1},   {"q-name2", CmdQuestName2}, {"q-name", CmdQuestName},
    {"area-text", CmdAreaText},
};

}  // namespace

std::span<const ScriptCommand> TextCommands() { return kTextCommands; }
