// The words of the vehicles' control scripts: which vehicle, boarding and
// leaving, the hero drawn on it, and the two pointer steerings.
#include "core/core_state.h"
#include "platform/platform.h"
#include "script/script.h"
#include "sim/sim.h"
#include "sim/sim_state.h"

namespace {

int CmdVehicle(const ScriptWords& w) {
  Vehicle = TextToInt(w[1]);
  return 0;
}

int CmdVehicleOn(const ScriptWords& w) {
  SetVehicleMode(IntWordValue(w, 1), IntWordValue(w, 2), IntWordValue(w, 3), IntWordValue(w, 4));
  return 0;
}

int CmdDrawHeroOnVehicle(const ScriptWords& w) {
  VDrawHero = IntWordValue(w, 1);
  VHeroX = IntWordValue(w, 2);
  VHeroY = IntWordValue(w, 3);
  return 0;
}

// The heading of the pointer seen from the hero: 0 up, 90 right, 180 down,
// 270 left.
double PointerArc(double dx, double dy) { return ATan2Deg(dx, dy); }

int CmdMouseRotate(const ScriptWords& w) {
  const double largest = TextToFloat(w[1]);
  const double dx = MousePosX() + ViewX - HeroX;
  const double dy = MousePosY() + ViewY - HeroY;
  const int target = Int(180 - PointerArc(dx, dy));
  double angle = RealMod(VehicleAngle, 360);
  VehicleAngle = static_cast<float>(angle);
  if (Int(angle) == target) return 0;
  double d = target - angle;
  if (d >= 360)
    d -= 360;
  else if (d <= 0)
    d += 360;
  d = RealMod(d, 360);
  // The shorter way round; a half turn goes clockwise.
  double turn = d <= 180 ? d : d - 360;
  if (AbsReal(turn) > largest) turn = SgnReal(turn) * largest;
  VehicleAngle = static_cast<float>(angle + turn);
  return 0;
}

int CmdMouseWalk(const ScriptWords& w) {
  const double strength = TextToFloat(w[1]);
  const int px = Int(MousePosX() + ViewX), py = Int(MousePosY() + ViewY);
  const int hx = Int(HeroX), hy = Int(HeroY);
  // Near the hero the pointer does not push: he would shake on the spot.
  if (AbsInt(px - hx) + AbsInt(py - hy) <= 15) return 0;
  const double dx = MousePosX() + ViewX - HeroX;
  const double dy = MousePosY() + ViewY - HeroY;
  const int a = Int(PointerArc(dx, dy));
  HeroSx = static_cast<float>(HeroSx + SinDeg(a) * strength);
  HeroSy = static_cast<float>(HeroSy + CosDeg(a) * strength);
  return 0;
}

const ScriptCommand kVehicleCommands[] = {
    {"vehicle", CmdVehicle},
    {"vehicle-on", CmdVehicleOn},
    {"v-drawhero", CmdDrawHeroOnVehicle},
    {"mouse-rotate", CmdMouseRotate},
    {"mouse-walk", CmdMouseWalk},
};

}  // namespace

std::span<const ScriptCommand> VehicleCommands() { return kVehicleCommands; }
