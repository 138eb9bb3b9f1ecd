// What the particle updates share: touching by the boxes of two pictures at
// real positions, and the match ball's frame for the fighting kinds' walk.
#pragma once

#include "core/records.h"
#include "platform/platform.h"
#include "sim/sim.h"

// BoxesOverlap of picture a at (ax, ay) and picture b at (bx, by), both
// positions truncated toward zero.
inline bool Touches(const TImagePtr& a, float ax, float ay, const TImagePtr& b, float bx, float by,
                    int margin) {
  return BoxesOverlap(a, Int(ax), Int(ay), b, Int(bx), Int(by), margin) != 0;
}

// The match ball (match_ball.cpp): one frame; 1 when it is lost.
int UpdateMatchBall(PType& ball, const TImagePtr& heroPicture);
// The dispenser's warm-up before a ball appears; 1 when the ball is out.
int UpdateBallAppear(PType& p);
