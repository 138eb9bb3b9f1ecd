// The line runner and the level's script blocks.
//
// Level blocks run on every frame, so a line is cut and its first word
// resolved only when its text changes: each block keeps its prepared lines,
// and a run compares a line's text with the kept one before it reuses it
// (a level load that empties a running block is seen at the next line).
#include <memory>
#include <unordered_map>

#include "core/core_state.h"
#include "core/kinds.h"
#include "core/records.h"
#include "platform/platform.h"
#include "script/script.h"
#include "script/script_state.h"

void CutScriptLine(const std::string& line, ScriptWords* words) {
  for (std::string& w : *words) w.clear();
  const size_t n = line.size();
  size_t start = 0;
  for (size_t k = 0; k < words->size() && start < n; ++k) {
    size_t blank = line.find(' ', start);
    if (blank == std::string::npos) {
      (*words)[k].assign(line, start, std::string::npos);
      break;
    }
    (*words)[k].assign(line, start, blank - start);
    start = blank + 1;
  }
}

// Digits with at most one point and a leading minus: read by the token
// rules as that number and nothing else, so it can be read once.
static bool IsPlainNumber(const std::string& w) {
  size_t i = !w.empty() && w[0] == '-' ? 1 : 0;
  if (w.size() - i > 24) return false;
  int digits = 0, points = 0;
  for (; i < w.size(); ++i) {
    if (w[i] >= '0' && w[i] <= '9')
      ++digits;
    else if (w[i] != '.' || points++ > 0)
      return false;
  }
  return digits > 0;
}

void PrepareScriptLine(const std::string& line, ScriptLine* out) {
  out->text = line;
  CutScriptLine(line, &out->word);
  out->opensIf = line.compare(0, 2, "if") == 0;
  out->closesIf = line.compare(0, 6, "end if") == 0;
  out->handler = FindScriptCommand(out->word[0]);
  out->var = 0;
  const std::string& w1 = out->word[0];
  out->test = nullptr;
  out->numberWords = 0;
  for (size_t i = 1; i < out->word.size(); ++i) {
    out->number[i] = 0;
    if (!IsPlainNumber(out->word[i])) continue;
    out->numberWords |= 1u << i;
    out->number[i] = EvalToken(out->word[i]);
  }
  if (out->handler && w1 == "if") {
    // The name's test is looked up once; "l-" and "g-" tests and unknown
    // names go through the whole condition test on each run.
    out->test = FindConditionTest(out->word[1]);
    out->kind = out->test ? LINE_IF : LINE_COMMAND;
  } else if (out->handler) {
    out->kind = LINE_COMMAND;
  } else if (w1.compare(0, 2, "l-") == 0 || w1.compare(0, 2, "g-") == 0) {
    out->kind = w1[0] == 'l' ? LINE_LOCAL : LINE_GLOBAL;
    out->var = TextToInt(w1.substr(2));
  } else {
    out->kind = LINE_NOTHING;
  }
}

int RunPreparedLine(const ScriptLine& line) {
  if (SkipDepth != 0) {
    if (line.opensIf) ++SkipDepth;
    if (line.closesIf) --SkipDepth;
    return 0;
  }
  return ExecPreparedLine(line);
}

int RunScriptLine(const std::string& line) {
  ScriptLine prepared;
  PrepareScriptLine(line, &prepared);
  return RunPreparedLine(prepared);
}

// ---------------------------------------------------------------------------
// The prepared lines of the level's blocks.
// ---------------------------------------------------------------------------
namespace {

struct BlockLines {
  std::weak_ptr<SCType> owner;      // the block these lines were cut from
  std::array<ScriptLine, 25> line;  // [1..24]; a fresh entry is the empty line
  int busy = 0;                     // runs of this block in progress
};

std::unordered_map<const SCType*, std::shared_ptr<BlockLines>> gBlockLines;

// The kept lines of a block. A block being run already (a nested run of the
// same block) gets lines of its own for that run, so the outer run's line
// stays as it was while its command is still working.
std::shared_ptr<BlockLines> LinesOf(const std::shared_ptr<SCType>& block) {
  if (gBlockLines.size() > 2 * static_cast<size_t>(ScriptList.Count()) + 32) {
    for (auto it = gBlockLines.begin(); it != gBlockLines.end();)
      it = it->second->owner.expired() ? gBlockLines.erase(it) : std::next(it);
  }
  std::shared_ptr<BlockLines>& slot = gBlockLines[block.get()];
  if (slot && slot->busy == 0 && slot->owner.lock() == block) return slot;
  auto fresh = std::make_shared<BlockLines>();
  fresh->owner = block;
  if (!slot || slot->busy == 0) slot = fresh;
  return fresh;
}

const ScriptLine& LineOf(BlockLines& lines, const SCType& block, int i) {
  ScriptLine& kept = lines.line[static_cast<size_t>(i)];
  const std::string& text = block.name[static_cast<size_t>(i)];
  if (kept.text != text) PrepareScriptLine(text, &kept);
  return kept;
}

// A deleted block is gone for the rest of the level.
void DeleteBlock(const std::shared_ptr<SCType>& block) {
  for (std::string& s : block->name) s.clear();
  ScriptList.Remove(block.get());
}

enum { RUN_PER_FRAME, RUN_NAMED };

// Asked after every line of every block: kept to a few compares.
bool InGame() { return std::string_view(ScreenMode) == std::string_view(MODE_GAME); }

void RunBlock(const std::shared_ptr<SCType>& block, int firstLine, int how) {
  std::shared_ptr<BlockLines> lines = LinesOf(block);
  ++lines->busy;
  SkipDepth = 0;
  for (int i = firstLine; i <= 24; ++i) {
    int result = RunPreparedLine(LineOf(*lines, *block, i));
    if (result == 1) {
      DeleteBlock(block);
      break;
    }
    if (result == 2) break;
    if (how == RUN_PER_FRAME ? !InGame() : ScreenMode == MODE_CUTSCENE) break;
  }
  --lines->busy;
}

}  // namespace

void RunLevelScripts() {
  if (ScreenMode != MODE_GAME) return;
  for (const auto& block : ScriptList) {
    const std::string& name = block->name[0];
    if (name == "init" || name == "art") continue;
    RunBlock(block, 1, RUN_PER_FRAME);
  }
}

void RunNamedScript(const std::string& name) {
  for (const auto& block : ScriptList) {
    if (block->name[0] != name) continue;
    RunBlock(block, 2, RUN_NAMED);
    return;
  }
}

void ClearBlockLineCache() { gBlockLines.clear(); }
