// The hero by his state, the bag he carries, the arrow to the nearest
// target and the world map's title.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/core_state.h"
#include "core/kinds.h"
#include "core/records.h"
#include "platform/platform.h"
#include "render/render.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

void SetWorldTint() { SetColorRGB(DrawColorR, DrawColorG, DrawColorB); }

// Products the clock forms in 32-bit arithmetic wrap as they would there.
int32_t WrapMul(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// The hero's cell: the act's table row at the frame position. A pose a
// script set outside the table reads as cell 0.
int HeroCell() {
  const int h = Int(HeroFrame);
  if (h < 0 || h >= 30) return 0;
  return At(HeroAnimTable, HeroAct, h + 1);
}

void DrawHeroCell(double dy) {
  DrawImageCell(HeroImage, HeroX - ViewX, HeroY - 1 + dy - ViewY, HeroCell());
}

// The bag behind the hero, the hero, the bag in front of him.
void DrawHeroWithBag(int d, double dy) {
  const int vx = Int(ViewX), vy = Int(ViewY);
  DrawCarriedBag(d, vx, vy, 0);
  DrawHeroCell(dy);
  DrawCarriedBag(d, vx, vy, 1);
}

void DrawInVehicle() {
  const auto& row = At(VehicleImages, Vehicle);
  SetDrawRotation(VehicleAngle);
  DrawImageCell(row[1], HeroX - ViewX, HeroY - ViewY, 0);
  if (VDrawHero != 0)
    DrawImageCell(HeroImage, HeroX + VHeroX - ViewX, HeroY + VHeroY - ViewY, HeroCell());
  const int cell = At(VehicleFrames, Vehicle) == 0 ? 0 : Int(VehicleFrame);
  DrawImageCell(row[0], HeroX - ViewX, HeroY - ViewY, cell);
  SetDrawRotation(0);
}

void DrawFrozen(int d) {
  SetDrawScale(d, 1);
  SetDrawAlpha(0.75);
  DrawHeroWithBag(d, 0);
  SetDrawScale(1, 1);
  // The ice fades as it counts down from 100.
  SetDrawAlpha(HeroIce * 0.035);
  DrawImageCell(ColdImage, HeroX - ViewX, HeroY - 1 - ViewY, 0);
  SetDrawAlpha(1);
}

void DrawChiAura(int d, int32_t t) {
  SetDrawScale(1.75 * d, 1);
  SetDrawAlpha(ChiGlow * 0.095);
  const double x = HeroX - ViewX, y = HeroY - 1 - ViewY;
  SetDrawRotation(t * 0.1);
  SetColorRGB(Int(SinDeg(t * 0.5) * 240), Int(-CosDeg(t * 0.4) * 240), 255);
  DrawImageCell(At(PfxImages, 30), x, y, 0);
  SetDrawRotation(-t * 0.1);
  SetColorRGB(Int(CosDeg(t * 0.35) * 240), Int(SinDeg(t * 0.55) * 240), 255);
  DrawImageCell(At(PfxImages, 30), x, y, 0);
  SetDrawScale(d, 1);
  SetDrawAlpha(1);
}

void DrawNormal(int d, int32_t t) {
  const bool glow = ChiGlow > 0;
  SetDrawScale(d, 1);
  if (glow) DrawChiAura(d, t);
  double dy = 0;
  if (HeroAct == ACT_SPIN) {
    SetDrawRotation(WrapMul(t, HeroDir) * 0.75);
  } else if (HeroAct == ACT_STUN) {
    const long long turn = std::min(8LL * (60LL - HeroStar), 90LL);
    SetDrawRotation(static_cast<double>(turn) * HeroDir);
    if (!glow) dy = 20;
  } else {
    SetDrawRotation(0);
  }
  if (glow)
    SetColorRGB(Int(SinDeg(t * 0.5) * 100 + 155), Int(-CosDeg(t * 0.4) * 100 + 155), 255);
  else if (HeroInvulnerable != 0)
    SetDrawAlpha(std::fabs(CosDeg(t * 0.4)) * 0.3 + 0.45);
  DrawHeroWithBag(d, dy);
  SetDrawAlpha(1);
  SetDrawScale(1, 1);
  if (glow) SetWorldTint();
}

// The circling stars of a stunned hero, in every state.
void DrawHeroStars(int32_t t) {
  if (HeroStar == 0) return;
  SetDrawAlpha(HeroStar * 0.05);
  DrawImageCell(StarsImage, HeroX - ViewX, HeroY - ImageCellHeight(HeroImage) * 0.5 - ViewY,
                Int(RealMod(t * 0.025, 7)));
  SetDrawAlpha(1);
}

}  // namespace

void DrawHero() {
  const int d = HeroDir == 1 ? 1 : -1;
  const int32_t t = TimeMs();
  switch (HeroHide) {
    case HERO_HIDDEN:  // the scene draws his eyes
    case HERO_IN_CAB:
    case HERO_EXIT_RIDE:
      break;
    case HERO_IN_VEHICLE:
      DrawInVehicle();
      break;
    case HERO_WALKING_OUT:
    case HERO_WAITING_CAB:
    case HERO_EXIT_DOOR:
      SetDrawScale(d, 1);
      DrawHeroWithBag(d, 0);
      SetDrawScale(1, 1);
      break;
    case HERO_FROZEN:
      DrawFrozen(d);
      break;
    default:
      DrawNormal(d, t);
      break;
  }
  SetDrawRotation(0);
  DrawHeroStars(t);
}

// Behind the hero and turned with him in every act but the two door acts:
// going out the bag sits on him behind his picture, going in in front.
void DrawCarriedBag(int d, int vx, int vy, int pass) {
  if (GetBag < 0) return;
  const TImagePtr& bag = At(BagImages, GetBag);
  const int r = Int(-GetDrawRotation());
  SetDrawScale(-d, 1);
  if (pass == 0) {
    if (HeroAct == ACT_DOOR_OUT) {
      DrawImageCell(bag, HeroX - vx, HeroY - vy, 0);
    } else if (HeroAct != ACT_DOOR_IN) {
      DrawImageCell(bag, HeroX - vx - 20.0 * HeroDir * CosDeg(r),
                    HeroY - vy + 20.0 * HeroDir * SinDeg(r), 0);
    }
  } else if (HeroAct == ACT_DOOR_IN) {
    DrawImageCell(bag, HeroX - vx, HeroY - vy, 0);
  }
  SetDrawScale(d, 1);
}

void DrawFairyArrow(double p) {
  const int kind = Fairy > 0 ? ITEM_QUEST : ITEM_EXIT;
  const int hx = Int(HeroX), hy = Int(HeroY);
  long long best = 100000;
  bool shown = false, found = false;
  double tx = 0, ty = 0;
  for (const auto& item : ItemList) {
    if (item->tip != kind) continue;
    const int dist = ManhattanDistance(hx, hy, Int(item->x), Int(item->y));
    // A later target must be more than 50 pixels nearer to take over.
    if (dist < best - 50) {
      found = true;
      best = dist;
      tx = item->x;
      ty = item->y;
      shown = !(kind == ITEM_EXIT && dist < 125);
    }
  }
  if (!found || !shown) return;

  const int m = Int(40 * static_cast<double>(ScreenScale));
  double px = tx, py = ty;
  bool atEdge = false;
  const double left = ViewX + m, right = ViewX + DisplayWidth() - m;
  const double top = ViewY + m, bottom = ViewY + DisplayHeight() - m;
  if (px < left) {
    px = Int(left);
    atEdge = true;
  } else if (px > right) {
    px = Int(right);
    atEdge = true;
  }
  if (py < top) {
    py = Int(top);
    atEdge = true;
  } else if (py > bottom) {
    py = Int(bottom);
    atEdge = true;
  }

  const int q = Int(CosDeg(180 + TimeMs() * 0.5) * 5);
  SetColorRGB(125 + 45 * q, 145 + 30 * q, 255);
  SetDrawScale(p - 0.1, p - 0.1);
  if (!atEdge) {
    // On the target, along the line from the hero to it.
    SetDrawRotation(180 - ATan2Deg(tx - HeroX, ty - HeroY));
    DrawImageCell(DirectImage, tx - ViewX, ty - ViewY, 0);
  } else {
    // At the edge, pointing off the screen toward the target.
    SetDrawRotation(180 - ATan2Deg(tx - px, ty - py));
    DrawImageCell(DirectImage, px - ViewX, py - ViewY, 0);
  }
  SetDrawRotation(0);
  SetDrawScale(1, 1);
  SetWorldTint();
}

void DrawWorldMapSigns() {
  static const std::string kSet = "worldmap";
  const double s = ScreenScale;
  const double t = TimeMs();
  const int spacing = Int(24 * s);
  SetDrawScale(s, s);
  // The title circles with a radius of 5; its shadow sits 3 right and below.
  SetColorRGB(0, 0, 0);
  SetDrawAlpha(0.25);
  DrawBitmapText(-1, kSet, static_cast<float>((515 + SinDeg(t * 0.25) * 5) * s),
                 static_cast<float>((53 - CosDeg(t * 0.25) * 5) * s), spacing, 1);
  SetColorRGB(255, 200, 200);
  SetDrawAlpha(1);
  DrawBitmapText(-1, kSet, static_cast<float>((512 + SinDeg(t * 0.25) * 5) * s),
                 static_cast<float>((50 - CosDeg(t * 0.25) * 5) * s), spacing, 1);
  SetDrawScale(1, 1);
  int k = 0;
  for (const auto& sign : IsleSigns) {
    ++k;
    if (sign->open != 1) continue;
    if (k == MenuCursor)
      SetColorRGB(255, 0, 175);
    else
      SetColorRGB(255, 255, 255);
    sign->Draw(k);
  }
  // White, not the world tint, for the rest of the picture.
  SetColorRGB(255, 255, 255);
}
