// The hero's poses: choosing the act from what he is doing, advancing its
// frames, the footsteps, and the end of a door passage.
#include <cmath>

#include "core/core_state.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "sim/sim_state.h"

namespace {

// How far the frame moves per game frame. Acts without a rule (the odd rows,
// acts set from data outside the table) stand still.
float FrameStep(int act, float frame) {
  switch (act) {
    case ACT_STAND:
    case ACT_WALK:
    case ACT_DOOR_IN:
    case ACT_DOOR_OUT:
      return 0.3f;
    case ACT_HANG:
      return 0.125f;
    case ACT_AIR:
    case ACT_SWIM:
      return 0.15f;
    case ACT_IDLE:
      return frame < 9 ? 0.15f : 0.075f;
    default:
      return 0;
  }
}

// Past the last frame, outside a door passage.
void WrapFrame() {
  switch (HeroAct) {
    case ACT_STAND:
    case ACT_WALK:
      SetHeroAct(ACT_STAND, 1);
      break;
    case ACT_HANG:
      HeroFrame = static_cast<float>(HeroMaxFrame);
      break;
    case ACT_IDLE:
      // The idle act keeps playing its last stretch.
      HeroFrame = static_cast<float>(RandomReal(15, 20));
      break;
    case ACT_DOOR_IN:
    case ACT_DOOR_OUT:
    case ACT_SPIN:
    case ACT_STUN:
      break;  // the door passage or the override takes care of them
    default:
      HeroFrame = 1;
      break;
  }
}

void ClearJumps() {
  HeroJump = 0;
  HeroDJump = 0;
}

int ChooseActOnLand() {
  int next = HeroAct;
  const bool still = Int(HeroX) == HeroPrevX;
  if (HeroWalking != 0 && HeroColl != 0 && !still) {
    next = ACT_WALK;
    ClearJumps();
  }
  if (HeroAct == ACT_WALK && HeroWalking == 0) {
    next = ACT_STAND;
    ClearJumps();
    FootstepFrame = 0;
  }
  if (HeroAct == ACT_POSE && (LeftHeld != 0 || RightHeld != 0)) next = ACT_AIR;
  if (HeroAct != ACT_IDLE && HeroWalking == 0) next = ACT_STAND;
  if (HeroZahvat != 0) {
    next = ACT_HANG;
    ClearJumps();
  }
  if (HeroJump == 1) next = ACT_AIR;
  if (HeroAct == ACT_AIR && HeroColl == 1) {
    next = ACT_STAND;
    ClearJumps();
    if (HeroSy < 0) {
      PlaySfx("foot", 0);
      SpawnParticle(PARTICLE_DUST, Int(HeroX), Int(HeroY + RandomReal(-10, 10) + 10), 0, "");
    }
  }
  if (HeroSy > 2 && HeroColl == 0 && HeroZahvat == 0) {
    next = ACT_AIR;
    HeroJump = 1;
  }
  if (HeroAct == ACT_STAND && HeroIdle == 1) next = ACT_IDLE;
  if (HeroZahvat == 0 && (std::fabs(HeroSx) > 5 || std::fabs(HeroSy) > 5)) {
    next = ACT_AIR;
    HeroJump = 1;
  }
  if (HeroJump == 1 && JumpForm == 1) {
    HeroAct = ACT_SPIN;
    HeroFrame = 1;
  }
  return next;
}

void Footsteps() {
  if (HeroAct != ACT_WALK) return;
  const int frame = Int(HeroFrame);
  if ((frame != 1 && frame != 9) || frame == FootstepFrame) return;
  FootstepFrame = frame;
  PlaySfx("foot", 0);
  const double x = HeroX + RandomReal(-5, 5);
  const double y = HeroY + RandomReal(15, 25) + 10;
  SpawnParticle(PARTICLE_DUST, Int(x), Int(y), 0, "");
}

// The hero has gone into a door: he comes out of its twin, in another area
// when the twin lies there, and the locks he stands at open.
void ComeOutOfDoor() {
  HeroDoor = 2;
  HeroX = static_cast<float>(DoorTargetX);
  HeroY = static_cast<float>(DoorTargetY);
  SpawnParticle(PARTICLE_RING, Int(HeroX), Int(HeroY), 0, "");
  PointerResetFlag = 1;
  float doorFrame = 0;
  if (CurrentArea != DoorTargetArea) {
    EnterArea();
    doorFrame = 7;
  }
  for (const auto& item : ItemList) {
    if (item->tip != ITEM_LOCK) continue;
    if (!BoxesOverlap(RectImage, Int(item->x), Int(item->y), RectImage, Int(HeroX), Int(HeroY), 8))
      continue;
    const int id = item->id;
    ItemList.Remove(item);
    SpawnKeyPieces(id);
  }
  for (const auto& item : ItemList) {
    if (item->kind == "door" && item->x == HeroX && item->y == HeroY) {
      item->trig = 1;
      item->a = doorFrame;
    }
  }
}

}  // namespace

void SetHeroAct(int act, float frame) {
  HeroAct = act;
  HeroMaxFrame = At(HeroAnimTable, act, 0);  // an act outside the table has no frames
  HeroFrame = frame;
  if (HeroJump == 1 && JumpForm == 1) {
    HeroAct = ACT_SPIN;
    HeroFrame = 1;
  }
  if (HeroStar != 0) {
    HeroAct = ACT_STUN;
    HeroFrame = 1;
  }
}

void AnimateHero() {
  int next = HeroInWater == 0 ? ChooseActOnLand() : HeroAct;
  if (HeroZahvat != 0) {
    next = ACT_HANG;
    ClearJumps();
  }
  if (HeroDoor == 1) next = ACT_DOOR_IN;
  if (HeroDoor == 2) next = ACT_DOOR_OUT;
  if (HeroInWater != 0 && HeroZahvat == 0 && HeroDoor == 0 && HeroAct != ACT_SWIM) next = ACT_SWIM;
  if (HeroStar != 0) {
    HeroAct = ACT_STUN;
    HeroFrame = 1;
  }
  Footsteps();
  // The spin and the stun are never chosen, so they are posed again every
  // frame and stay on their first frame.
  if (next != HeroAct)
    SetHeroAct(next, 1);
  else
    HeroFrame += FrameStep(HeroAct, HeroFrame);

  if (HeroFrame > HeroMaxFrame) {
    if (HeroDoor == 0)
      WrapFrame();
    else
      HeroIdle = 1;
    if (HeroAct == ACT_DOOR_IN)
      ComeOutOfDoor();
    else if (HeroAct == ACT_DOOR_OUT)
      HeroDoor = 0;
  }
  HeroWalking = 0;
}
