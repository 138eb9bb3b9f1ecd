// Helpers for the game-state tests: a name-keyed snapshot of every visited
// global and a way to dirty all of them at once.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

// One visited global: numbers (a scalar is one number) or texts; list lengths
// are numbers. Ints and floats both fit a double exactly.
struct StateValue {
  std::vector<double> nums;
  std::vector<std::string> texts;
  bool operator==(const StateValue&) const = default;
};
using StateMap = std::map<std::string, StateValue>;

inline StateValue Num(double v) { return {{v}, {}}; }
inline StateValue Txt(const std::string& s) { return {{}, {s}}; }
inline StateValue Nums(std::vector<double> v) { return {std::move(v), {}}; }
inline StateValue Filled(size_t n, double v) { return {std::vector<double>(n, v), {}}; }

StateMap SnapshotState();
// Every visited int := 777, float := 7.5, text := "dirty", every table
// element likewise, SubjectFrames resized to 4, one record in every list.
void DirtyEverything();
constexpr int kDirtyInt = 777;
constexpr float kDirtyFloat = 7.5f;

// The names whose value differs between two snapshots.
std::vector<std::string> ChangedNames(const StateMap& before, const StateMap& after);

// A non-null picture handle that owns nothing (never drawn).
TImagePtr FakeImage();
