// The "if" test: the comparison operators, the two kinds of comparison and
// the match of the variable name (the fixed names, then "l-" and "g-").
#include <cstddef>
#include <string>

#include "core/records.h"
#include "platform/platform.h"
#include "script/script.h"
#include "script/script_state.h"
#include "world/world.h"
#include "world/world_state.h"

enum CompareOp { OP_NONE, OP_EQ, OP_LT, OP_GT, OP_LE, OP_GE, OP_NE };

static CompareOp ParseOp(const std::string& op) {
  if (op == "=") return OP_EQ;
  if (op == "<") return OP_LT;
  if (op == ">") return OP_GT;
  if (op == "<=" || op == "=<") return OP_LE;
  if (op == ">=" || op == "=>") return OP_GE;
  if (op == "<>") return OP_NE;
  return OP_NONE;  // "==", the empty word and every other word never hold
}

// order: negative, zero or positive as a is below, equal to or above b.
static int Holds(CompareOp op, int order) {
  switch (op) {
    case OP_EQ:
      return order == 0;
    case OP_LT:
      return order < 0;
    case OP_GT:
      return order > 0;
    case OP_LE:
      return order <= 0;
    case OP_GE:
      return order >= 0;
    case OP_NE:
      return order != 0;
    case OP_NONE:
      break;
  }
  return 0;
}

int CompareInt(int value, const std::string& op, const std::string& operand) {
  // The operand goes first: a random operand draws even when the operator
  // turns out to be unknown.
  const int b = Int(EvalToken(operand));
  return Holds(ParseOp(op), value < b ? -1 : (value > b ? 1 : 0));
}

// Byte by byte as unsigned codes; a text that begins the other comes first.
static int TextOrder(const std::string& a, const std::string& b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

int CompareStr(const std::string& text, const std::string& op, const std::string& operand) {
  return Holds(ParseOp(op), TextOrder(text, operand));
}

static bool HasPrefix(const std::string& word, char first) {
  return word.size() >= 2 && word[0] == first && word[1] == '-';
}

// "l-" and "g-" followed by a number, in the plain layout. A number outside
// 0..100 reads 0 like every read outside a table.
static bool NumberedVariableHolds(const std::string& w2, const std::string& op,
                                  const std::string& value) {
  const int n = TextToInt(w2.substr(2));
  if (w2[0] == 'l') return CompareInt(At(LocalVars, n), op, value) == 1;
  // Every record of the current world's title is tried; none means no variable.
  const std::string& title = CurrentWorldTitle();
  for (const auto& ws : WorldStateList)
    if (ws->world == title && CompareInt(At(ws->GLOB, n), op, value) == 1) return true;
  return false;
}

int EvalCondition(const std::string& w2, const std::string& w3, const std::string& w4,
                  const std::string& w5) {
  if (ConditionTest test = FindConditionTest(w2)) return test(w3, w4, w5) ? 0 : 1;
  if (HasPrefix(w2, 'l') || HasPrefix(w2, 'g')) return NumberedVariableHolds(w2, w3, w4) ? 0 : 1;
  return 1;
}
