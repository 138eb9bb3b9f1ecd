// Value tokens: every value word of a script line becomes a number here.
// The first two characters pick the form; anything else is a plain real.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/core_state.h"
#include "core/records.h"
#include "platform/platform.h"
#include "script/script.h"
#include "script/script_state.h"
#include "sim/sim_state.h"
#include "world/world.h"
#include "world/world_state.h"

// Parts of a token are views into it, so a long nested token is never
// copied once per level.
static double Eval(std::string_view token, int depth, const std::string* whole = nullptr);

static int32_t IntOf(std::string_view text) { return TextToInt(std::string(text)); }

static constexpr uint16_t Prefix(const char (&p)[3]) {
  return static_cast<uint16_t>((static_cast<uint8_t>(p[0]) << 8) | static_cast<uint8_t>(p[1]));
}

static double GlobalVar(int n) {
  auto ws = CurrentWorldState();
  return ws ? At(ws->GLOB, n) : 0;
}

// The shape "p!F!K" of the random and object forms: the text up to the
// next "!" and everything after it. A token without that "!" has no second
// part and the caller reads it as 0.
static bool SplitAtBang(std::string_view token, std::string_view* first, std::string_view* second) {
  const size_t bang = token.find('!', 2);
  if (bang == std::string_view::npos) return false;
  *first = token.substr(2, bang - 2);
  *second = token.substr(bang + 1);
  return true;
}

static double RandomBetween(std::string_view token, int depth) {
  std::string_view a, b;
  if (!SplitAtBang(token, &a, &b)) return 0;
  const int lo = Int(Eval(a, depth + 1));
  const int hi = Int(Eval(b, depth + 1));
  return RandomInt(lo, hi);
}

static double EnemyField(std::string_view token) {
  std::string_view field, key;
  if (!SplitAtBang(token, &field, &key)) return 0;
  const int tip = IntOf(key);
  for (const auto& e : EnemyList) {
    if (e->tip != tip) continue;
    if (field == "x") return e->x;
    if (field == "y") return e->y;
    if (field == "hp") return e->hp;
    return 0;
  }
  return 0;
}

static double SubjectField(std::string_view token) {
  std::string_view field, key;
  if (!SplitAtBang(token, &field, &key)) return 0;
  for (const auto& s : SubjectList) {
    if (s->name != key) continue;
    if (field == "x") return s->x;
    if (field == "y") return s->y;
    if (field == "hp") return s->HP;
    return 0;
  }
  return 0;
}

// Items and walls share the shape and offer only their position.
template <class List>
static double PositionField(std::string_view token, const List& list) {
  std::string_view field, key;
  if (!SplitAtBang(token, &field, &key)) return 0;
  for (const auto& o : list) {
    if (o->name != key) continue;
    if (field == "x") return o->x;
    if (field == "y") return o->y;
    return 0;
  }
  return 0;
}

// whole is the token itself when the caller holds it as a string, so the
// common plain number is read without a copy.
static double Eval(std::string_view token, int depth, const std::string* whole) {
  if (depth > kMaxTokenDepth) return 0;
  if (token.size() < 2) return TextToReal(std::string(token));
  const uint16_t key =
      static_cast<uint16_t>((static_cast<uint8_t>(token[0]) << 8) | static_cast<uint8_t>(token[1]));
  // The cases follow the order in which the forms are documented; every
  // prefix is distinct, so the order never changes the outcome.
  switch (key) {
    case Prefix("l-"):
      return At(LocalVars, IntOf(token.substr(2)));
    case Prefix("g-"):
      return GlobalVar(IntOf(token.substr(2)));
    case Prefix("rs"):
      return RoadSpeed;
    case Prefix("ds"):
      return Dist;
    case Prefix("gy"):
      return GoalsFor;
    case Prefix("gn"):
      return GoalsAgainst;
    case Prefix("r!"):
      return RandomBetween(token, depth);
    case Prefix("e!"):
      return EnemyField(token);
    case Prefix("s!"):
      return SubjectField(token);
    case Prefix("u!"):
      return PositionField(token, ItemList);
    case Prefix("w!"):
      return PositionField(token, WallList);
    case Prefix("a>"):
      return AbsReal(Eval(token.substr(2), depth + 1));
    case Prefix("sx"):
      return HeroSx;
    case Prefix("sy"):
      return HeroSy;
    case Prefix("dx"):
      return ViewX;
    case Prefix("dy"):
      return ViewY;
    case Prefix("ra"):
      return Rating;
    case Prefix("hx"):
      return static_cast<double>(HeroX) + IntOf(token.substr(2));
    case Prefix("hy"):
      return static_cast<double>(HeroY) + IntOf(token.substr(2));
    case Prefix("nx"):
      return HeroNsx;
    case Prefix("mx"):
      return HeroMaxFrame;
    case Prefix("fr"):
      return HeroFrame;
    case Prefix("@m"):
      return GameMin;
    case Prefix("@h"):
      return GameHour;
    case Prefix("xx"):
      return TargetX;
    case Prefix("yy"):
      return TargetY;
    case Prefix("tx"):
      return ExitPointX;
    case Prefix("ty"):
      return ExitPointY;
    case Prefix("bx"):
      return BinX;
    case Prefix("by"):
      return BinY;
    case Prefix(">x"):
      return 0;
    case Prefix(">y"):
      return 0;
    case Prefix("ll"):
      return LastLevel;
    case Prefix("lv"):
      return Level;
    case Prefix("gl"):
      return MapSignId;
    case Prefix("th"):
      return ATan2Deg(static_cast<double>(TargetX) - HeroX, static_cast<double>(TargetY) - HeroY);
    case Prefix("x*"):
      return Eval(token.substr(2), depth + 1) * ScreenScale;
    default:
      return whole ? TextToReal(*whole) : TextToReal(std::string(token));
  }
}

double EvalToken(const std::string& token) { return Eval(token, 1, &token); }
