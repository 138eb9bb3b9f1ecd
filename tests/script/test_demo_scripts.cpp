// The demo world's scripts, as built: the Clover Garden counts the coins
// taken into a local variable and hands out the key of the shed door, the
// "know" script marks each area entry, and the shed counts the hero's
// visits in a per-world variable that outlives the level and the session;
// in the Caves a lever sinks the rock gate out of the way; in the Town the
// ticket gate and a hero come by cab both clear the station's barrier.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/kinds.h"
#include "core/records.h"
#include "platform/platform.h"
#include "render/text.h"
#include "script/script.h"
#include "script/script_state.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "support/demo_world_fixture.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

class DemoScripts : public DemoWorldFixture {
 protected:
  void SetUp() override {
    DemoWorldFixture::SetUp();
    ClearScriptCaches();
  }
  void TearDown() override {
    DemoWorldFixture::TearDown();
    ClearScriptCaches();
  }

  // The hero comes out of the door of pair id that stands in area toArea,
  // and that area is entered.
  static void WalkThroughDoor(int id, int toArea) {
    for (const auto& t : ItemTemplates)
      if (t->tip == 2 && t->id == id && t->Area == toArea) {
        HeroX = static_cast<float>(t->x);
        HeroY = static_cast<float>(t->y);
        EnterArea();
        return;
      }
    ADD_FAILURE() << "no door " << id << " in area " << toArea;
  }

  // What the item update does to a coin the hero touches.
  static void TakeCoins(int n) {
    for (const auto& i : ItemList) {
      if (n == 0) break;
      if (i->tip != 26) continue;
      for (const auto& t : ItemTemplates)
        if (t->tip == 26 && t->x == i->idx && t->y == i->idy) ItemTemplates.Remove(t.get());
      ItemList.Remove(i.get());
      --n;
    }
  }

  static int TemplatesNamed(const char* name) {
    int n = 0;
    for (const auto& w : WallTemplates) n += w->name == name;
    return n;
  }

  static int Visits() {
    auto ws = CurrentWorldState();
    return ws ? ws->GLOB[1] : -1;
  }
};

TEST_F(DemoScripts, CoinsOpenTheShedAndTheShedRemembersTheHero) {
  LoadLevel(1);
  ASSERT_EQ(Level, 1);
  ASSERT_TRUE(CurrentWorldState());
  WalkThroughDoor(1, 2);
  ASSERT_EQ(CurrentArea, 2);
  EXPECT_EQ(LocalVars[7], 1);  // the "know" script saw the entry

  RunLevelScripts();
  EXPECT_EQ(LocalVars[2], 3);  // the coins lying in the garden
  EXPECT_EQ(LocalVars[1], 0);
  EXPECT_EQ(LocalVars[7], 0);

  // Two coins in one frame: the count catches up one a frame.
  TakeCoins(2);
  RunLevelScripts();
  EXPECT_EQ(LocalVars[1], 1);
  for (int f = 0; f < 3; ++f) RunLevelScripts();
  EXPECT_EQ(LocalVars[1], 2);
  EXPECT_EQ(HeroKeys[0], 0);
  TakeCoins(1);
  RunLevelScripts();
  EXPECT_EQ(LocalVars[1], 3);
  EXPECT_EQ(HeroKeys[0], 1);  // the shed door's key

  // The first visit of the shed, counted once per entry.
  ASSERT_EQ(Visits(), 0);
  WalkThroughDoor(3, 4);
  ASSERT_EQ(CurrentArea, 4);
  RunLevelScripts();
  RunLevelScripts();
  EXPECT_EQ(Visits(), 1);

  // Another level and back: the local variables start again, the visits
  // are kept; the next visit of the shed counts on.
  LoadLevel(2);
  LoadLevel(1);
  EXPECT_EQ(LocalVars[1], 0);
  EXPECT_EQ(Visits(), 1);
  WalkThroughDoor(1, 2);
  WalkThroughDoor(3, 4);
  RunLevelScripts();
  EXPECT_EQ(Visits(), 2);

  // And they go into the profile's save and come back with it.
  SaveCopy saved = CollectSaveCopy();
  std::vector<uint8_t> bytes = EncodeSaveCopy(saved);
  ClearWorldStates();
  EXPECT_EQ(Visits(), -1);
  SaveCopy back;
  ASSERT_TRUE(ParseSaveCopy(bytes.data(), bytes.size(), &back));
  ApplySaveCopy(back);
  EXPECT_EQ(Visits(), 2);
}

TEST_F(DemoScripts, CavesLeverSinksTheRockGateAway) {
  LoadLevel(2);
  std::vector<std::shared_ptr<WType>> gate;
  for (const auto& w : WallList)
    if (w->name == "rockgate") gate.push_back(w);
  ASSERT_EQ(gate.size(), 4u);
  std::shared_ptr<IType> lever;
  for (const auto& i : ItemList)
    if (i->name == "lever") lever = i;
  ASSERT_TRUE(lever);
  const float top = gate.back()->y;

  // A use press away from the lever, or none at it, moves nothing.
  HeroX = lever->x - 300;
  HeroY = lever->y;
  HitUse = 1;
  RunLevelScripts();
  HeroX = lever->x;
  HitUse = 0;
  RunLevelScripts();
  EXPECT_EQ(gate.back()->y, top);

  // Pulled: the gate sinks 256 px over 64 frames and stays there.
  HitUse = 1;
  for (int frame = 0; frame < 200; ++frame) RunLevelScripts();
  EXPECT_EQ(HitUse, 0);
  for (const auto& w : gate) EXPECT_TRUE(WallList.Contains(w.get()));
  EXPECT_EQ(gate.back()->y, top + 256);
  // The passage below it is open: nothing solid where the gate stood.
  EXPECT_EQ(CollideWalls(HeroBoxImage, Int(gate.front()->x), Int(top) + 96, 0, 0, 0), 0);
}

// The Town: the people stand where the level puts them, and the use press
// beside the mayor gives a talk line of the "town" set, the line his script
// row names; the press then goes to nobody else.
TEST_F(DemoScripts, InTheTownTheMayorSaysHisLine) {
  LoadWorldTexts();
  LoadLevel(4);
  ASSERT_EQ(Level, 4);
  std::shared_ptr<SbType> mayor, dog, cat;
  for (const auto& s : SubjectList) {
    if (s->name == "mayor") mayor = s;
    if (s->name == "dog") dog = s;
    if (s->name == "cat") cat = s;
  }
  ASSERT_TRUE(mayor && dog && cat);
  EXPECT_EQ(mayor->Area, 1) << "its picture loaded";
  EXPECT_EQ(mayor->AI, -1) << "the init block's settings";
  EXPECT_EQ(dog->Follow, 1);
  EXPECT_EQ(cat->Follow, 2);

  ParticleList.Clear();
  HeroX = mayor->x + 10;
  HeroY = mayor->y;
  RunLevelScripts();
  EXPECT_EQ(ParticleList.Count(), 0) << "no use press, no talk";
  HitUse = 1;
  RunLevelScripts();
  EXPECT_EQ(HitUse, 0);
  ASSERT_EQ(ParticleList.Count(), 1);
  EXPECT_EQ(ParticleList.First()->tip, 47);
  EXPECT_EQ(ParticleList.First()->text, "WELCOME TO TOWN! FIND MY THREE LOST PARCELS.");
  EXPECT_EQ(ParticleList.First()->text, GetText(-1, "town"));
}

// The station's barrier goes when the ticket gate takes a ticket there, and
// stays gone for the level; a ticket found or spent elsewhere moves nothing.
TEST_F(DemoScripts, TheTownsTicketGateClearsTheBarrier) {
  LoadLevel(4);
  auto barriers = [] { return TemplatesNamed("barrier"); };
  ASSERT_EQ(barriers(), 3);
  Ticket = 2;  // found in the square
  for (int f = 0; f < 3; ++f) RunLevelScripts();
  Ticket = 1;  // and one spent there
  for (int f = 0; f < 3; ++f) RunLevelScripts();
  EXPECT_EQ(barriers(), 3);

  WalkThroughDoor(1, 2);
  ASSERT_EQ(CurrentArea, 2);
  RunLevelScripts();
  Ticket = 0;  // the gate took it
  RunLevelScripts();
  EXPECT_EQ(barriers(), 0);
  for (const auto& w : WallList) EXPECT_NE(w->name, "barrier");
}

// Sent back from the map (g-50 = 4), the hero comes into the Town by cab at
// the station's stand, behind the barrier, and the barrier lifts for him:
// the exit gate waits for the square's parcels, which a level load puts
// back. Entered on foot, the Town keeps him in the square and its barrier.
TEST_F(DemoScripts, TheTownTakesAHeroComingByCabToTheStandAndLetsHimOut) {
  LoadLevel(4);
  auto ws = CurrentWorldState();
  ASSERT_TRUE(ws);
  for (int f = 0; f < 3; ++f) RunLevelScripts();
  EXPECT_EQ(CurrentArea, 1);
  EXPECT_EQ(HeroHide, HERO_NORMAL);
  EXPECT_EQ(TemplatesNamed("barrier"), 3);

  ws->GLOB[50] = 4;
  LoadLevel(4);
  RunLevelScripts();
  EXPECT_EQ(ws->GLOB[50], 0) << "taken, so the next load is on foot";
  ASSERT_EQ(CurrentArea, 2);
  EXPECT_EQ(HeroHide, HERO_IN_CAB);
  std::shared_ptr<IType> stand;
  for (const auto& i : ItemList)
    if (i->tip == ITEM_CAB_STAND) stand = i;
  ASSERT_TRUE(stand);
  EXPECT_NEAR(HeroX, stand->x, 1);
  RunLevelScripts();
  EXPECT_EQ(TemplatesNamed("barrier"), 0);
  for (const auto& w : WallList) EXPECT_NE(w->name, "barrier");
}

// The world's "draw" script puts the caves' hint over the HUD, in the first
// room while critters are left to stomp, clear of its gate and signs; its
// "progress" script shows the cups won and the secret on the pause screen,
// outside the pause panel that covers x 312..712, y 240..560.
TEST_F(DemoScripts, TheDrawAndProgressScriptsDrawTheWorldsOwnPictures) {
  ASSERT_TRUE(OpenDisplay(1024, 768, 0, 60, 0));
  ScreenScale = 1;
  LoadLevel(2);
  ASSERT_EQ(CurrentArea, 1);
  ASSERT_GT(Fairy, 0) << "critters are left to stomp";
  auto cleared = [] {
    SetColorRGB(0, 0, 0);
    FillRect(0, 0, 1024, 768);
    SetColorRGB(255, 255, 255);
  };
  // Whether anything is drawn within x0..x1, y0..y1.
  auto litIn = [](int x0, int y0, int x1, int y1) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadCanvas(&rgba, &w, &h)) return false;
    for (int py = y0; py <= y1; ++py)
      for (int px = x0; px <= x1; ++px) {
        const uint8_t* p = &rgba[(static_cast<size_t>(py) * w + px) * 4];
        if (p[0] + p[1] + p[2] > 0) return true;
      }
    return false;
  };
  // Whether anything is drawn within 12 pixels of (x, y).
  auto lit = [&](int x, int y) { return litIn(x - 12, y - 12, x + 12, y + 12); };
  cleared();
  RunBinScript("draw");
  EXPECT_TRUE(lit(420, 105));  // the slime
  EXPECT_FALSE(litIn(0, 520, 300, 700)) << "over the room's gate and its signs";
  EXPECT_EQ(GetDrawRotation(), 0);
  const int left = Fairy;
  Fairy = 0;
  cleared();
  RunBinScript("draw");
  EXPECT_FALSE(litIn(0, 0, 1023, 767)) << "the quest is done";
  Fairy = left;
  CurrentArea = 2;
  cleared();
  RunBinScript("draw");
  EXPECT_FALSE(litIn(0, 0, 1023, 767)) << "in the Lift Shaft";
  CurrentArea = 1;

  cleared();
  CupImages[1] = LoadImageFile(CurrentDirectory() + "/cup/1.png");
  CupImages[25] = LoadImageFile(CurrentDirectory() + "/cup/25.png");
  Cup[1] = 1;
  Cup[25] = 1;
  Great = 1;
  RunBinScript("progress");
  EXPECT_FALSE(litIn(312, 240, 712, 560)) << "nothing is drawn under the pause panel";
  EXPECT_TRUE(lit(442, 640));   // cup 1
  EXPECT_FALSE(lit(512, 640));  // cup 3 is not won
  EXPECT_TRUE(lit(582, 640));   // cup 25
  EXPECT_TRUE(lit(400, 700));   // the great treasure
  CloseDisplay();
}

}  // namespace
