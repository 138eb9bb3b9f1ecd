// The particles, in two passes: the few kinds that lie behind the hero, and
// the rest after the walls, the enemies and the water.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/core_state.h"
#include "core/kinds.h"
#include "core/records.h"
#include "platform/platform.h"
#include "render/render.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

void SetWorldTint() { SetColorRGB(DrawColorR, DrawColorG, DrawColorB); }

void DrawAt(const TImagePtr& image, double x, double y, int cell) {
  DrawImageCell(image, x - ViewX, y - ViewY, cell);
}

void ResetTransform() {
  SetDrawAlpha(1);
  SetDrawRotation(0);
  SetDrawScale(1, 1);
}

// A colour component from a timer that may run far past 255; the drawing
// layer would clamp it anyway, this keeps the product from overflowing.
int Component(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, 0, 255)); }

// The kinds drawn before the hero; the others wait for the second pass.
void DrawFirstPass(const PType& p) {
  const int a = Int(p.a);
  switch (p.tip) {
    case PARTICLE_SHIELD_FLASH: {
      const double s = (9 + p.a) * 0.1;
      SetDrawScale(s, s);
      SetDrawAlpha(p.a);
      DrawAt(At(PfxImages, 6), p.x, p.y, 0);
      break;
    }
    case PARTICLE_PARKED_VEHICLE:  // its second picture, under the body
      DrawAt(At(VehicleImages, p.vid, 1), p.x, p.y, 0);
      break;
    case PARTICLE_MATCH_BALL:  // the slow picture while it barely rolls
      DrawAt(At(PfxImages, AbsReal(p.xx) < 1 ? 4 : 5), p.x, p.y, a);
      break;
    default:
      return;
  }
  ResetTransform();
}

// Alpha, then the effect picture at (x, y + yy): the comic-style bursts.
void DrawBurst(const PType& p, double alpha, const TImagePtr& image) {
  SetDrawAlpha(alpha);
  DrawAt(image, p.x, p.y + p.yy, 0);
}

void DrawSecondPass(const PType& p) {
  const int a = Int(p.a);
  const int t = p.t;
  const double now = TimeMs();
  if (p.tip >= PARTICLE_FLYING_COIN_FIRST && p.tip <= PARTICLE_FLYING_COIN_LAST) {
    // Flying collectables look like the items they become.
    DrawAt(At(ImageLib, 3, p.tip), p.x, p.y, a);
    return;
  }
  switch (p.tip) {
    case PARTICLE_REFLECTED_SHOT:
      DrawAt(At(PfxImages, 10), p.x, p.y, a);
      break;
    case PARTICLE_HERO_LASER:
      SetDrawScale(2, 2);
      DrawAt(At(PfxImages, 10), p.x, p.y, a);
      break;
    case PARTICLE_ROCKET:
      SetDrawRotation(p.vid);
      DrawAt(At(PfxImages, 8), p.x, p.y, 0);
      break;
    case PARTICLE_SPLASH:
      DrawAt(FlashImage, p.x, p.y, a);
      break;
    case PARTICLE_SNOW:
    case PARTICLE_RAIN:
    case PARTICLE_BUBBLE:
      // Bubbles, rain drops and snow flakes, sized by their variant.
      SetDrawScale(p.vid * 0.1, p.vid * 0.1);
      DrawAt(At(WeatherImages, p.tip - PARTICLE_BUBBLE), p.x, p.y, 0);
      break;
    case PARTICLE_TRAIL:
      SetDrawScale(t * 0.02, t * 0.02);
      SetDrawRotation(now * 0.5 + p.vid);
      DrawBurst(p, t * 0.075, At(CmxImages, 8));
      break;
    case PARTICLE_HURT:
      SetDrawRotation(now * 0.2);
      DrawBurst(p, t * 0.1, At(CmxImages, 7));
      break;
    case PARTICLE_CRASH:
      SetDrawScale(t * 0.03, t * 0.03);
      DrawBurst(p, t * 0.05, At(CmxImages, 5));
      break;
    case PARTICLE_LANDING:
    case PARTICLE_SINKING_PUFF:
    case PARTICLE_SINKING_PUFF2:
    case PARTICLE_RISING_PUFF:
    case PARTICLE_STILL_PUFF:
      DrawBurst(p, t * 0.1, At(CmxImages, p.tip - PARTICLE_EFFECT_FIRST + 1));
      break;
    case PARTICLE_TALK:
      DrawTalkBubble(p.text, Int(p.x), Int(p.y), p.a);
      break;
    case PARTICLE_FINISH_LINE:  // across the area
      for (int i = 0; i <= 21; ++i) DrawAt(FinishImage, LevelLeft + 48.0 * i, p.y, 0);
      break;
    case PARTICLE_FLOAT_TEXT:
      SetDrawAlpha(p.a);
      SetDrawScale(0.75, 0.75);
      SetColorRGB(255, 0, 0);
      DrawBitmapText(0, p.text, p.x - ViewX, p.y - ViewY, 12, 1);
      SetWorldTint();
      break;
    case PARTICLE_LASER_BALL:
      SetDrawRotation(t);
      DrawAt(LaserballImage, p.x, p.y, a);
      break;
    case PARTICLE_DROP_SHOT:
      DrawAt(Bomb2Image, p.x, p.y, a);
      break;
    case PARTICLE_TIMED_BOMB:
      DrawAt(BombImage, p.x, p.y, a);
      break;
    case PARTICLE_FREEZE_SHOT:
      SetDrawRotation(now * 0.1);
      DrawAt(SnowballImage, p.x, p.y, 0);
      break;
    case PARTICLE_BOMB_SHOT:
      DrawAt(Bomb3Image, p.x, p.y, 0);
      break;
    case PARTICLE_HIGHLIGHT:
      SetDrawAlpha(p.a);
      SetDrawRotation(p.n);
      SetDrawScale(t * 0.04, t * 0.04);
      DrawAt(At(PfxImages, 0), p.x, p.y, 0);
      break;
    case PARTICLE_BLOB_DEBRIS:
      DrawAt(At(PfxImages, 27), p.x, p.y, a);
      break;
    case PARTICLE_BALL_APPEAR:
      DrawAt(At(PfxImages, 26), p.x, p.y, a);
      break;
    case PARTICLE_EXPLOSION:
      DrawAt(At(PfxImages, 25), p.x, p.y, a);
      break;
    case PARTICLE_THROWN_STATUE:
      DrawAt(At(PfxImages, 16), p.x, p.y, a);
      break;
    case PARTICLE_THROWN_TICKET:
      DrawAt(At(PfxImages, 19), p.x, p.y, a);
      break;
    case PARTICLE_QUEST_PACK:  // quest item flying to the panel, with its thank-you note
      DrawAt(At(PackItemImages, 1), p.x, p.y, a);
      if (PackItemMode == 1 && p.vid > 0) {
        SetDrawAlpha(p.vid * 0.0025);
        DrawAt(At(PfxImages, 28), p.x - 22, p.y - 32, 0);
      }
      break;
    case PARTICLE_CAB:
      DrawAt(At(PfxImages, 14), p.x, p.y + p.yy, 0);
      break;
    case PARTICLE_IMPACT:
      DrawAt(At(PfxImages, 10), p.x, p.y, a);
      break;
    case PARTICLE_MOVING_BOUNCER:
      DrawAt(At(PfxImages, 12), p.x, p.y, 0);
      break;
    case PARTICLE_LASER_UP:  // narrow and long while young
      SetDrawScale(t * 0.01 + 0.25, 1 + (100.0 - t) * 0.01);
      DrawAt(At(PfxImages, 10), p.x, p.y, 14);
      break;
    case PARTICLE_PARKED_VEHICLE:  // the body, over the picture of the first pass
      DrawAt(At(VehicleImages, p.vid, 0), p.x, p.y, 0);
      break;
    case PARTICLE_KEY_PIECE:
      SetDrawAlpha(t * 0.05);
      SetDrawRotation(p.a);
      DrawAt(At(PfxImages, 7), p.x, p.y, p.n);
      break;
    case PARTICLE_BRICK:
      SetDrawAlpha(t * 0.15);
      DrawAt(At(PfxImages, 3), p.x, p.y, a);
      break;
    case PARTICLE_DUST:
      DrawBurst(p, t * 0.1, TapImage);
      break;
    case PARTICLE_SPARK:  // cooling from red to yellow
      SetDrawAlpha(t * 0.5);
      SetColorRGB(255, Component(int64_t{t} * 12), 0);
      DrawAt(At(PfxImages, 2), p.x, p.y, 0);
      SetWorldTint();
      break;
    case PARTICLE_GLITTER:
      SetDrawAlpha(t * 0.07);
      DrawAt(At(PfxImages, 2), p.x, p.y, 0);
      break;
    case PARTICLE_RING:  // the hero's aura follows him, not the particle
      SetDrawAlpha(p.a);
      SetDrawRotation(p.n);
      SetDrawScale(t * 0.04, t * 0.04);
      DrawAt(At(PfxImages, 0), HeroX, HeroY, 0);
      break;
    default:
      return;
  }
  ResetTransform();
}

}  // namespace

void DrawParticlesPass1() {
  for (const auto& p : ParticleList) DrawFirstPass(*p);
}

void DrawParticlesPass2() {
  for (const auto& p : ParticleList) DrawSecondPass(*p);
}
