// Script engine: the line runner and the script files, the command
// interpreter, conditions and value evaluation.
#pragma once

#include <array>
#include <span>
#include <string>

struct ZType;

// ---------------------------------------------------------------------------
// Script lines and the command interpreter (runner.cpp, dispatch.cpp,
// setters.cpp)
// ---------------------------------------------------------------------------
// The five words of a line; word[0] is word 1. Words the line lacks are "".
using ScriptWords = std::array<std::string, 5>;
// A command handler. Result: 0 go on, 1 "delete", 2 "!".
using ScriptHandler = int (*)(const ScriptWords& w);

// One command word of the interpreter and its handler.
struct ScriptCommand {
  const char* word;
  ScriptHandler handler;
};

// Every command word (197), each once, in the order they are grouped in.
std::span<const ScriptCommand> ScriptCommandTable();
// The setters of the game-state values (57 plain, 7 with rules of their own).
std::span<const ScriptCommand> SetterCommands();
// The words that direct scripted characters ("hit-talk" and "subj-").
std::span<const ScriptCommand> SubjectCommands();
// The level, screen, sound and map words (level_words.cpp), the text words
// (text_words.cpp) and the vehicle words (vehicle_words.cpp).
std::span<const ScriptCommand> LevelCommands();
std::span<const ScriptCommand> TextCommands();
std::span<const ScriptCommand> VehicleCommands();
// The locators and the commands on the world's objects (locators.cpp,
// world_objects.cpp): "dist", "get-xy", "hero-tele", "all-on-num" and the
// "use-", "wall-", "back-" and "part-" families.
std::span<const ScriptCommand> LocatorCommands();
std::span<const ScriptCommand> WorldObjectCommands();
// The drawing words (draw_words.cpp) and the enemy and boss words
// (enemy_words.cpp).
std::span<const ScriptCommand> DrawCommands();
std::span<const ScriptCommand> EnemyCommands();
// The handler of a command word (exact and case-sensitive); null when the
// word is no command.
ScriptHandler FindScriptCommand(const std::string& word);
// Puts another handler behind a command word and returns the one it had
// (tests: a command that starts a nested runner). Unknown words: null.
ScriptHandler ReplaceScriptCommandForTest(const std::string& word, ScriptHandler handler);

// What word 1 makes of a line, worked out once when the line is cut.
enum { LINE_NOTHING = 0, LINE_COMMAND = 1, LINE_LOCAL = 2, LINE_GLOBAL = 3, LINE_IF = 4 };

// The test of one fixed condition name (see the condition test below).
using ConditionTest = bool (*)(const std::string& w3, const std::string& w4, const std::string& w5);

// A line as the runners keep it: cut once, run many times.
struct ScriptLine {
  std::string text;  // the line exactly as it came (the cache compares it)
  ScriptWords word;
  int kind = LINE_NOTHING;
  ScriptHandler handler = nullptr;  // LINE_COMMAND
  int var = 0;                      // LINE_LOCAL, LINE_GLOBAL: the variable number
  ConditionTest test = nullptr;     // LINE_IF: the test of the fixed name in word 2
  // Words that are plain decimal numbers, read once when the line is cut
  // (bit i of numberWords: word i is one; its value is number[i]).
  unsigned numberWords = 0;
  std::array<double, 5> number{};
  bool opensIf = false;   // starts with "if" (counted while skipping)
  bool closesIf = false;  // starts with "end if"
};

// Cuts a line at every blank into at most five words: two blanks in a row
// give an empty word, a leading blank an empty word 1, the rest after the
// fifth word is dropped. The end of the line also ends a word, so a line
// that lacks its trailing blank loses nothing.
void CutScriptLine(const std::string& line, ScriptWords* words);
// Cuts a line and resolves its first word against the interpreter.
void PrepareScriptLine(const std::string& line, ScriptLine* out);
// Runs a prepared line under the skipping rule; 0, 1 ("delete") or 2 ("!").
int RunPreparedLine(const ScriptLine& line);
// The same for a line given as text (cut on every call).
int RunScriptLine(const std::string& line);
// Runs one line that is already cut: the command words, then "l-" and "g-"
// assignments; anything else does nothing. 1 for "delete", 2 for "!".
int ExecScriptCommand(const std::string& w1, const std::string& w2, const std::string& w3,
                      const std::string& w4, const std::string& w5);
int ExecScriptWords(const ScriptWords& w);
// The same for a prepared line (its first word already resolved).
int ExecPreparedLine(const ScriptLine& line);
// The assignment rule: current changed by op (joined with op2) with the
// values of the tokens value and value2.
double EvalAssignment(double current, const std::string& op, const std::string& value,
                      const std::string& op2, const std::string& value2);
// An integer target's share of an assignment (truncated, saturating, NaN 0).
int AssignInt(int current, const std::string& op, const std::string& value, const std::string& op2,
              const std::string& value2);
// Word i (0 for word 1) of a line read as a value token. For the words of
// the prepared line being run, a plain number is not read again.
double WordValue(const ScriptWords& w, int i);
// The same truncated toward zero (an "integer value" argument).
int IntWordValue(const ScriptWords& w, int i);
// The assignment of words first to first + 3 (op, value, op2, value2) on
// current; pairOnly 1 takes op and value alone (op2 and value2 empty).
double AssignWords(double current, const ScriptWords& w, int first, int pairOnly);
int AssignWordsInt(int current, const ScriptWords& w, int first, int pairOnly);

// ---------------------------------------------------------------------------
// Object locators (locators.cpp)
// ---------------------------------------------------------------------------
// Finds an object of the running level by a kind word ("hero", "enem",
// "subj", "wall", "trig", "part", "use", "bag") and a key, or takes any other
// kind word and the key as the values x and y. Sets TargetX, TargetY and
// TargetFound; the hero gives his position but leaves TargetFound 0, and an
// object not found leaves the place of the run before.
void GetXY(const std::string& kind, const std::string& key);
// Dist := the Manhattan distance between two objects located as GetXY does
// (a subject must be shown as well); a place not found, or a kind word that
// names no kind, counts as (0, 0). The Target values are not touched.
void MeasureDist(const std::string& kind1, const std::string& key1, const std::string& kind2,
                 const std::string& key2);
// The first teleport target (a zone of kind 36, of any area) whose id is
// the target number; null when there is none. Valid until ZoneList changes.
const ZType* FindTeleTarget(int target);

// What scripts may make, so that a script gone wrong (a line that makes ten
// thousand things, a block that makes some every frame) cannot grow the
// lists without end. The live lists go at the next area entry, the
// background templates with the level; ordinary levels stay far below.
constexpr int kScriptParticleLimit = 4000;  // particles alive, for the spawning words
constexpr int kScriptItemLimit = 2000;      // live items, for "use-new"
constexpr int kScriptBackLimit = 10000;     // background templates, for "back-new"
constexpr int kScriptSubjectLimit = 1000;   // characters of the level, for "subj-new"

// ---------------------------------------------------------------------------
// The runners (runner.cpp, scriptfiles.cpp). Each resets SkipDepth when it
// starts a block or a file; nothing else does.
// ---------------------------------------------------------------------------
// Runs the level's script blocks for this frame (all but "init" and "art").
void RunLevelScripts();
// Lines 2 to 24 of the first block of that name.
void RunNamedScript(const std::string& name);
// The world's "item\<n>.sss"; 1 when a line gave a non-zero result.
int RunItemScript(int n);
// The world's quest script "bin\q.sss" with BinX, BinY := x, y.
void RunQuestScript(int x, int y);
// A control script of vehicle n: kind 0 keyboard, 1 mouse, 3 both.
void RunVehicleScript(int n, int kind);
// The world's "bin\<name>.sss" ("know", "draw", "progress"). Does not start
// while a run of the same name is active.
void RunBinScript(const std::string& name);
// The skills to their defaults, then the script of every won cup. Does not
// start while it is already running.
void ApplyCupScripts();
// The cutscene page for picture n.
void ShowCutscene(int n);
// The help page running block name.
void ShowHelp(const std::string& name);
// Drops every kept script line and file (tests).
void ClearScriptCaches();
void ClearBlockLineCache();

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
// The test of one of the 141 fixed names (exact, case-sensitive match); null
// for every other word.
ConditionTest FindConditionTest(const std::string& name);
// Number of fixed names in the table.
int ConditionNameCount();
