// The walk rules of TList: a walk survives removals and appends made from
// inside it, in the ways the game's updates rely on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

// Drives TList with numbered records and compares which ones a walk visits with what the list
// holds afterwards. A record can carry a pointer to a flag that its destructor clears, which shows
// when the last owner let go; the flag must outlive the record. The walk table runs one change per
// case from inside a walk, and the tests after it cover nested walks, lifetimes, searches and a
// large list.
struct Rec {
  int id;
  bool* alive = nullptr;
  explicit Rec(int i) : id(i) {}
  ~Rec() {
    if (alive) *alive = false;
  }
};

using RecList = TList<Rec>;

// The returned pointer is a second owner. Tests that watch for destruction drop it first, or the
// record would outlive its removal.
std::shared_ptr<Rec> Add(RecList& l, int id) {
  auto r = std::make_shared<Rec>(id);
  l.Append(r);
  return r;
}

// This is itself a walk, so it shows what a fresh walk sees after the changes.
std::vector<int> Ids(const RecList& l) {
  std::vector<int> out;
  for (const auto& r : l) out.push_back(r->id);
  return out;
}

// Gives the first match, or null when the id is absent. The result is a copy that owns the record,
// so it stays valid while Remove unlinks the entry.
std::shared_ptr<Rec> Find(const RecList& l, int id) {
  for (const auto& r : l)
    if (r->id == id) return r;
  return nullptr;
}

// One walk over a list of 1..n; at each visit `act` may change the list.
struct WalkCase {
  const char* name;
  int n;
  // Called after the visited id has been recorded, with the list being walked and that id.
  std::function<void(RecList&, int visited)> act;
  std::vector<int> visited;
  std::vector<int> after;
};

TEST(TList, WalkRules) {
  const std::vector<WalkCase> cases = {
      {"plain walk", 3, [](RecList&, int) {}, {1, 2, 3}, {1, 2, 3}},
      {"remove an element before the walk reaches it",
       4,
       [](RecList& l, int v) {
         // At 1 the walk has 2 as its next, so 3 goes before it was ever fetched.
         if (v == 1) l.Remove(Find(l, 3));
       },
       {1, 2, 4},
       {1, 2, 4}},
      {"remove the visited element",
       3,
       [](RecList& l, int v) {
         if (v == 2) l.Remove(Find(l, 2));
       },
       {1, 2, 3},
       {1, 3}},
      {"remove every visited element",
       3,
       [](RecList& l, int v) { l.Remove(Find(l, v)); },
       {1, 2, 3},
       {}},
      // The walk fetched 3 before visiting 2; removing 3 still skips it.
      {"remove the next element",
       4,
       [](RecList& l, int v) {
         if (v == 2) l.Remove(Find(l, 3));
       },
       {1, 2, 4},
       {1, 2, 4}},
      {"remove the visited and the next element",
       4,
       [](RecList& l, int v) {
         if (v == 2) {
           // Both the element stood on and the fetched one are gone, and the walk must still find
           // its way to 4.
           l.Remove(Find(l, 2));
           l.Remove(Find(l, 3));
         }
       },
       {1, 2, 4},
       {1, 4}},
      {"remove an element already visited",
       3,
       [](RecList& l, int v) {
         if (v == 2) l.Remove(Find(l, 1));
       },
       {1, 2, 3},
       {2, 3}},
      {"append during the walk is visited",
       3,
       [](RecList& l, int v) {
         // The end is still ahead at 1, so the new element behind 3 is reached in turn.
         if (v == 1) Add(l, 10);
       },
       {1, 2, 3, 10},
       {1, 2, 3, 10}},
      {"append while standing at the last element is not visited",
       3,
       [](RecList& l, int v) {
         // At 3 the walk has already found that nothing follows, so 10 is in the list but not
         // visited.
         if (v == 3) Add(l, 10);
       },
       {1, 2, 3},
       {1, 2, 3, 10}},
      {"append at the second last element is visited, its own append is not",
       3,
       [](RecList& l, int v) {
         // At 2 the next is 3; on moving to 3 the walk fetches 10. Standing on 10 it has fetched
         // the end, so 11 comes too late.
         if (v == 2) Add(l, 10);
         if (v == 10) Add(l, 11);
       },
       {1, 2, 3, 10},
       {1, 2, 3, 10, 11}},
      {"remove the last element while standing on it, then append",
       3,
       [](RecList& l, int v) {
         if (v == 3) {
           l.Remove(Find(l, 3));
           Add(l, 10);
         }
       },
       {1, 2, 3},
       {1, 2, 10}},
      {"emptying the list ends the walk",
       4,
       [](RecList& l, int v) {
         if (v == 2) l.Clear();
       },
       {1, 2},
       {}},
      {"emptying the list and appending waits for the next walk",
       4,
       [](RecList& l, int v) {
         if (v == 2) {
           l.Clear();
           // The fetched element 3 was removed by the clearing, and the walk must not pass from it
           // to these new elements.
           Add(l, 10);
           Add(l, 11);
         }
       },
       {1, 2},
       {10, 11}},
      {"emptying by removing every element one by one ends the walk",
       4,
       [](RecList& l, int v) {
         // This removes one visited element, the current one, the fetched one and one beyond it,
         // and must end the walk just as Clear does.
         if (v == 2)
           for (int id = 1; id <= 4; ++id) l.Remove(Find(l, id));
       },
       {1, 2},
       {}},
      {"single element removed and replaced",
       1,
       [](RecList& l, int v) {
         if (v == 1) {
           l.Remove(Find(l, 1));
           Add(l, 10);
         }
       },
       {1},
       {10}},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecList l;
    for (int i = 1; i <= c.n; ++i) Add(l, i);
    std::vector<int> visited;
    for (const auto& r : l) {
      // The id is noted before act runs, since act may remove this very record.
      visited.push_back(r->id);
      c.act(l, r->id);
    }
    EXPECT_EQ(visited, c.visited);
    EXPECT_EQ(Ids(l), c.after);
    // Count is checked apart from the walk in Ids, so the two have to agree.
    EXPECT_EQ(l.Count(), static_cast<int>(c.after.size()));
  }
}

TEST(TList, NestedWalks) {
  RecList l;
  for (int i = 1; i <= 4; ++i) Add(l, i);
  std::vector<std::string> pairs;
  // The inner walk removes 3 while the outer stands on 2 with 3 fetched as its next.
  for (const auto& a : l) {
    for (const auto& b : l) {
      pairs.push_back(std::to_string(a->id) + std::to_string(b->id));
      // The pair 21 is already noted here. The inner walk goes on with 2 and 4, and the outer one
      // must skip its fetched 3 and go to 4.
      if (a->id == 2 && b->id == 1) l.Remove(Find(l, 3));
    }
  }
  // Four pairs for 1, then three each for 2 and 4: no pair after 21 contains 3.
  const std::vector<std::string> expected = {"11", "12", "13", "14", "21",
                                             "22", "24", "41", "42", "44"};
  EXPECT_EQ(pairs, expected);
  EXPECT_EQ(Ids(l), (std::vector<int>{1, 2, 4}));
}

TEST(TList, RemovedRecordLivesUntilItsVisitReturns) {
  RecList l;
  bool alive = true;
  {
    // The inner scope drops this reference, leaving the list as the only owner before the walk
    // starts.
    auto r = Add(l, 1);
    r->alive = &alive;
  }
  Add(l, 2);
  int seenAfterRemoval = -1;
  for (const auto& r : l) {
    if (r->id != 1) continue;
    l.Remove(r.get());
    // The list dropped its reference; the walk's own keeps the record whole.
    EXPECT_TRUE(alive);
    seenAfterRemoval = r->id;
  }
  EXPECT_EQ(seenAfterRemoval, 1);
  // Checked after the walk has ended, when no owner is left.
  EXPECT_FALSE(alive);
}

TEST(TList, OwnershipAndQueries) {
  RecList l;
  EXPECT_TRUE(l.IsEmpty());
  EXPECT_EQ(l.First(), nullptr);
  EXPECT_EQ(l.Last(), nullptr);
  l.Append(nullptr);  // refused
  EXPECT_EQ(l.Count(), 0);
  auto a = Add(l, 1);
  auto b = Add(l, 2);
  EXPECT_EQ(l.First(), a);
  EXPECT_EQ(l.Last(), b);
  EXPECT_TRUE(l.Contains(b.get()));
  EXPECT_TRUE(l.Remove(b));
  EXPECT_FALSE(l.Remove(b));  // already gone
  // The test still owns b, so the pointer is valid although the list has let go of it.
  EXPECT_FALSE(l.Contains(b.get()));
  EXPECT_EQ(l.Last(), a);
  // The same record appended twice is two entries; Remove takes the first.
  l.Append(a);
  EXPECT_EQ(l.Count(), 2);
  EXPECT_TRUE(l.Remove(a));
  EXPECT_EQ(l.Count(), 1);
  bool alive = true;
  {
    auto c = Add(l, 3);
    c->alive = &alive;
  }
  l.Clear();
  EXPECT_FALSE(alive);
  EXPECT_TRUE(l.IsEmpty());
  // A cleared list can be filled again.
  Add(l, 4);
  EXPECT_EQ(Ids(l), std::vector<int>{4});
  // A search answers with the first match in list order, never a removed one.
  auto five = Add(l, 5);
  auto six = Add(l, 5);
  // Both odd records have id 5, so the checks compare addresses to tell them apart. Record 4
  // stands before them and is passed over.
  auto odd = [](const Rec& r) { return r.id % 2 == 1; };
  EXPECT_EQ(l.FindIf(odd), five.get());
  l.Remove(five);
  EXPECT_EQ(l.FindIf(odd), six.get());
  l.Clear();
  EXPECT_EQ(l.FindIf(odd), nullptr);
}

TEST(TList, DestroyingTheListReleasesEveryRecord) {
  // The flags are declared outside the list's scope because the destructors write to them when it
  // ends.
  bool alive[3] = {true, true, true};
  {
    RecList l;
    for (int i = 0; i < 3; ++i) Add(l, i)->alive = &alive[i];
  }
  for (bool a : alive) EXPECT_FALSE(a);
}

}  // namespace

namespace {

// A large list emptied while a walk stands on its first element leaves the
// walk holding every removed node; releasing them must not recurse per node.
TEST(TList, EmptyingALargeListDuringAWalk) {
  TList<int> l;
  const int n = 300000;
  for (int i = 0; i < n; ++i) l.Append(std::make_shared<int>(i));
  int visits = 0;
  for (const auto& v : l) {
    ++visits;
    // Values start at 0, so this holds on the first visit only. Removing First each time takes the
    // element stood on first and then all those after it.
    if (*v == 0)
      for (int i = 0; i < n; ++i) l.Remove(l.First());
  }
  EXPECT_EQ(visits, 1);
  EXPECT_TRUE(l.IsEmpty());
}

}  // namespace
