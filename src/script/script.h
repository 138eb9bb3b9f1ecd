// Script engine: the line runner and the script files, the command
// interpreter, conditions and value evaluation.
#pragma once

#include <string>

#include "core/core.h"

// Runs the level's script blocks for this frame (all but "init" and "art").
void RunLevelScripts();
// Resets the hero's skills and runs the scripts of the won cups.
void ApplyCupScripts();

// ---------------------------------------------------------------------------
// Conditions and script variables (condition.cpp, variables.cpp)
// ---------------------------------------------------------------------------
// The test of an "if" line: words 2 to 5 (w2 names the variable). Returns 0
// when the condition holds and 1 when it fails, the value SkipDepth takes.
// A few tests act as they read: key and mouse press counts are consumed,
// "hit-coll" consumes HitUse, "map-sign" sets MapSignId and "yes-no" asks
// the player with the modal dialog.
int EvalCondition(const std::string& w2, const std::string& w3, const std::string& w4,
                  const std::string& w5);
// 1 when value stands in the operator's relation to the operand, which is
// evaluated (EvalToken, truncated) before the operator is looked at; 0
// otherwise and for every unknown operator word.
int CompareInt(int value, const std::string& op, const std::string& operand);
// The same in text order over the bytes, the operand taken literally.
int CompareStr(const std::string& text, const std::string& op, const std::string& operand);

// ---------------------------------------------------------------------------
// Value tokens (tokens.cpp)
// ---------------------------------------------------------------------------
// Tokens nest ("r!", "a>", "x*") at most this deep; a part nested deeper
// reads 0, so a long token from script data cannot exhaust the stack.
constexpr int kMaxTokenDepth = 64;
// The value of one value word: a number, "l-" and "g-" variables, a random
// number, a field of a named object or a two-character shortcut. Anything
// else reads 0.
double EvalToken(const std::string& token);

// ---------------------------------------------------------------------------
// Shared between the condition test and its table of variable names
// ---------------------------------------------------------------------------
// Whether the condition on one fixed variable name holds, given words 3 to 5
// of the "if" line (each name reads them in its own layout).
using ConditionTest = bool (*)(const std::string& w3, const std::string& w4, const std::string& w5);
// The test of one of the 141 fixed names (exact, case-sensitive match); null
// for every other word.
ConditionTest FindConditionTest(const std::string& name);
// Number of fixed names in the table.
int ConditionNameCount();
// Runs the world's script file "bin\<name>.sss" line by line ("know",
// "draw", "progress"); nothing runs when the file is missing.
void RunBinScript(const std::string& name);

// Script runners started by the items (until the runner lands they do nothing).
// Runs lines 2 to 24 of the first level script block with that name.
void RunNamedScript(const std::string& name);
// Runs the world's item script n; 1 when a line gave a non-zero result.
int RunItemScript(int n);
// Sets BinX, BinY and runs the world's quest script.
void RunQuestScript(int x, int y);
