// The command interpreter: the table of command words, the flow words, the
// "l-" and "g-" variables and the assignment rule every setter shares.
#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/records.h"
#include "platform/platform.h"
#include "script/script.h"
#include "script/script_state.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

// ---------------------------------------------------------------------------
// Flow words.
// ---------------------------------------------------------------------------
// A failed test makes the runner skip to the matching "end if".
int CmdIf(const ScriptWords& w) {
  SkipDepth = EvalCondition(w[1], w[2], w[3], w[4]);
  return 0;
}
int CmdDelete(const ScriptWords&) { return 1; }
int CmdStop(const ScriptWords&) { return 2; }
int CmdComment(const ScriptWords&) { return 0; }

const ScriptCommand kFlowCommands[] = {
    {"if", CmdIf},
    {"delete", CmdDelete},
    {"!", CmdStop},
    {"/", CmdComment},
};

const std::vector<ScriptCommand>& AllCommands() {
  static const std::vector<ScriptCommand> all = [] {
    std::vector<ScriptCommand> v(std::begin(kFlowCommands), std::end(kFlowCommands));
    for (const ScriptCommand& c : SetterCommands()) v.push_back(c);
    for (const ScriptCommand& c : SubjectCommands()) v.push_back(c);
    for (const ScriptCommand& c : LevelCommands()) v.push_back(c);
    for (const ScriptCommand& c : TextCommands()) v.push_back(c);
    for (const ScriptCommand& c : VehicleCommands()) v.push_back(c);
    for (const ScriptCommand& c : LocatorCommands()) v.push_back(c);
    for (const ScriptCommand& c : WorldObjectCommands()) v.push_back(c);
    for (const ScriptCommand& c : DrawCommands()) v.push_back(c);
    for (const ScriptCommand& c : EnemyCommands()) v.push_back(c);
    return v;
  }();
  return all;
}

// ---------------------------------------------------------------------------
// "l-" and "g-" variables.
// ---------------------------------------------------------------------------
int AssignVar(std::array<int, 101>& vars, int n, const ScriptWords& w) {
  if (int* v = AtPtr(vars, n)) *v = AssignWordsInt(*v, w, 1, 0);
  return 0;
}

int AssignLocal(int n, const ScriptWords& w) { return AssignVar(LocalVars, n, w); }

// The first state record whose title is the current world's; without one
// (or without a current world) nothing changes.
int AssignGlobal(int n, const ScriptWords& w) {
  if (!InRange(Worlds, CurrentWorld)) return 0;
  if (std::shared_ptr<WSType> ws = CurrentWorldState()) AssignVar(ws->GLOB, n, w);
  return 0;
}

// The real result of a division, spelt out for a zero divisor (the
// infinities, or not a number for 0 / 0) so no build flag changes it.
double Divide(double a, double b) {
  if (b != 0) return a / b;
  if (a == 0 || a != a) return std::numeric_limits<double>::quiet_NaN();
  return (a > 0) == !std::signbit(b) ? std::numeric_limits<double>::infinity()
                                     : -std::numeric_limits<double>::infinity();
}

}  // namespace

std::span<const ScriptCommand> ScriptCommandTable() { return AllCommands(); }

namespace {
std::unordered_map<std::string_view, ScriptHandler>& CommandsByWord() {
  static std::unordered_map<std::string_view, ScriptHandler> byWord = [] {
    std::unordered_map<std::string_view, ScriptHandler> m;
    for (const ScriptCommand& c : AllCommands()) m.emplace(c.word, c.handler);
    return m;
  }();
  return byWord;
}
}  // namespace

ScriptHandler FindScriptCommand(const std::string& word) {
  const auto& byWord = CommandsByWord();
  auto it = byWord.find(std::string_view(word));
  return it == byWord.end() ? nullptr : it->second;
}

ScriptHandler ReplaceScriptCommandForTest(const std::string& word, ScriptHandler handler) {
  auto& byWord = CommandsByWord();
  auto it = byWord.find(std::string_view(word));
  if (it == byWord.end() || !handler) return nullptr;
  ScriptHandler old = it->second;
  it->second = handler;
  ClearScriptCaches();  // prepared lines hold the handler they were cut with
  return old;
}

namespace {
// The prepared line whose command is running (its numbers are read).
const ScriptLine* gRunningLine = nullptr;

int RunWithNumbers(const ScriptLine& line) {
  const ScriptLine* outer = gRunningLine;
  gRunningLine = &line;
  int result = 0;
  if (line.kind == LINE_COMMAND)
    result = line.handler(line.word);
  else if (line.kind == LINE_LOCAL)
    result = AssignLocal(line.var, line.word);
  else
    result = AssignGlobal(line.var, line.word);
  gRunningLine = outer;
  return result;
}
}  // namespace

double WordValue(const ScriptWords& w, int i) {
  if (i < 0 || i >= static_cast<int>(w.size())) return 0;
  const std::string& word = w[static_cast<size_t>(i)];
  if (word.empty()) return 0;
  const ScriptLine* l = gRunningLine;
  if (l && &l->word == &w && (l->numberWords >> i & 1u)) return l->number[static_cast<size_t>(i)];
  return EvalToken(word);
}

int IntWordValue(const ScriptWords& w, int i) { return Int(WordValue(w, i)); }

int ExecPreparedLine(const ScriptLine& line) {
  switch (line.kind) {
    case LINE_COMMAND:
    case LINE_LOCAL:
    case LINE_GLOBAL:
      return RunWithNumbers(line);
    case LINE_IF:
      SkipDepth = line.test(line.word[2], line.word[3], line.word[4]) ? 0 : 1;
      return 0;
    default:
      return 0;
  }
}

int ExecScriptWords(const ScriptWords& w) {
  if (ScriptHandler h = FindScriptCommand(w[0])) return h(w);
  if (w[0].compare(0, 2, "l-") == 0) return AssignLocal(TextToInt(w[0].substr(2)), w);
  if (w[0].compare(0, 2, "g-") == 0) return AssignGlobal(TextToInt(w[0].substr(2)), w);
  return 0;
}

int ExecScriptCommand(const std::string& w1, const std::string& w2, const std::string& w3,
                      const std::string& w4, const std::string& w5) {
  return ExecScriptWords(ScriptWords{w1, w2, w3, w4, w5});
}

namespace {
// The operator is op and op2 joined; a and b are the values of value and
// value2, both evaluated first whatever the operator.
double Apply(double current, const std::string& op, double a, const std::string& op2, double b) {
  const size_t n = op.size() + op2.size();
  auto at = [&](size_t i) { return i < op.size() ? op[i] : op2[i - op.size()]; };
  if (n == 1) {
    switch (at(0)) {
      case '=':
        return a;
      case '+':
        return current + a;
      case '-':
        return current - a;
      case '*':
        return current * a;
      case '/':
        return Divide(current, a);
      default:
        break;
    }
  } else if (n == 2 && at(0) == '=') {
    switch (at(1)) {
      case '+':
        return a + b;
      case '-':
        return a - b;
      case '*':
        return a * b;
      case '/':
        return Divide(a, b);
      default:
        break;
    }
  }
  return TextToFloat(op);
}

const std::string kNoWord;
}  // namespace

double EvalAssignment(double current, const std::string& op, const std::string& value,
                      const std::string& op2, const std::string& value2) {
  // An empty word is 0 (most lines leave op2 and value2 empty).
  const double a = value.empty() ? 0.0 : EvalToken(value);
  const double b = value2.empty() ? 0.0 : EvalToken(value2);
  return Apply(current, op, a, op2, b);
}

int AssignInt(int current, const std::string& op, const std::string& value, const std::string& op2,
              const std::string& value2) {
  return Int(EvalAssignment(current, op, value, op2, value2));
}

double AssignWords(double current, const ScriptWords& w, int first, int pairOnly) {
  const int last = first + (pairOnly ? 1 : 3);
  if (first < 0 || last >= static_cast<int>(w.size())) return current;
  const size_t f = static_cast<size_t>(first);
  const double a = WordValue(w, first + 1);
  if (pairOnly) return Apply(current, w[f], a, kNoWord, 0.0);
  const double b = WordValue(w, first + 3);
  return Apply(current, w[f], a, w[f + 2], b);
}

int AssignWordsInt(int current, const ScriptWords& w, int first, int pairOnly) {
  return Int(AssignWords(current, w, first, pairOnly));
}
