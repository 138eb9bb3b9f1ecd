/*
 * Copies the game state into a map by name, overwrites it with marker values and lists which names
 * differ between two copies. VisitGameState passes references to the live variables, so one
 * visitor can read them and another can write through them. A list takes part only by its length,
 * so a change inside a record does not show.
 */
#include "core/state_dump.h"
#include "platform/platform.h"
#include "render/render_state.h"
#include "script/script_state.h"
#include "sim/sim_state.h"
#include "support/state_helpers.h"
#include "world/world_state.h"

namespace {

// Each value goes into the same form, numbers in nums and texts in texts, so one comparison serves
// all types. A name visited twice keeps the later value.
struct SnapshotVisitor : GameStateVisitor {
  StateMap map;
  void Int(const char* name, int& v) override { map[name] = Num(v); }
  void Float(const char* name, float& v) override { map[name] = Num(v); }
  void Text(const char* name, std::string& v) override { map[name] = Txt(v); }
  void Ints(const char* name, std::span<int> v) override {
    map[name] = Nums(std::vector<double>(v.begin(), v.end()));
  }
  void Texts(const char* name, std::span<std::string> v) override {
    map[name] = {{}, std::vector<std::string>(v.begin(), v.end())};
  }
  void IntTable(const char* name, std::span<const std::span<int>> rows) override {
    StateValue s;
    // Rows are joined end to end: {1, 2} and {3} become 1, 2, 3, without the row boundaries.
    for (auto row : rows) s.nums.insert(s.nums.end(), row.begin(), row.end());
    map[name] = s;
  }
  void TextTable(const char* name, std::span<const std::span<std::string>> rows) override {
    StateValue s;
    for (auto row : rows) s.texts.insert(s.texts.end(), row.begin(), row.end());
    map[name] = s;
  }
  void ListLength(const char* name, int count) override { map[name] = Num(count); }
};

// Has no ListLength, since a count passed by value gives no way to fill a list; DirtyEverything
// adds records itself.
struct DirtyVisitor : GameStateVisitor {
  void Int(const char*, int& v) override { v = kDirtyInt; }
  void Float(const char*, float& v) override { v = kDirtyFloat; }
  void Text(const char*, std::string& v) override { v = "dirty"; }
  void Ints(const char*, std::span<int> v) override {
    for (int& x : v) x = kDirtyInt;
  }
  void Texts(const char*, std::span<std::string> v) override {
    for (auto& x : v) x = "dirty";
  }
  void IntTable(const char*, std::span<const std::span<int>> rows) override {
    for (auto row : rows)
      for (int& x : row) x = kDirtyInt;
  }
  void TextTable(const char*, std::span<const std::span<std::string>> rows) override {
    for (auto row : rows)
      for (auto& x : row) x = "dirty";
  }
};

template <class T>
void AddOne(TList<T>& list) {
  list.Append(std::make_shared<T>());
}

}  // namespace

StateMap SnapshotState() {
  SnapshotVisitor v;
  VisitGameState(v);
  return v.map;
}

void DirtyEverything() {
  // Done before the visit, because a visitor can overwrite elements but cannot grow a vector
  // through a span.
  SubjectFrames.assign(4, 0);
  DirtyVisitor v;
  VisitGameState(v);
  // One default record per list is enough to change its length. A new list in the game state needs
  // its own line here.
  AddOne(WallList);
  AddOne(WallTemplates);
  AddOne(BackList);
  AddOne(BackTemplates);
  AddOne(ItemList);
  AddOne(ItemTemplates);
  AddOne(EnemyList);
  AddOne(EnemyTemplates);
  AddOne(ParticleList);
  AddOne(AreaList);
  AddOne(ZoneList);
  AddOne(PersList);
  AddOne(ScriptList);
  AddOne(WorldStateList);
  AddOne(SubjectList);
  AddOne(TextSections);
  AddOne(WorldTextSections);
  AddOne(IsleSigns);
}

// Goes through after only: a name missing from before counts as changed, while one found only in
// before is not reported.
std::vector<std::string> ChangedNames(const StateMap& before, const StateMap& after) {
  std::vector<std::string> out;
  for (const auto& [name, value] : after) {
    auto it = before.find(name);
    if (it == before.end() || !(it->second == value)) out.push_back(name);
  }
  return out;
}

// For code that merely tests or compares the handle. It points at an int, so it must not be
// dereferenced, and all calls return the same address.
TImagePtr FakeImage() {
  static int anchor;
  // Aliasing constructor: a non-null handle with no owner and no deleter.
  return TImagePtr(std::shared_ptr<void>(), reinterpret_cast<TImage*>(&anchor));
}
