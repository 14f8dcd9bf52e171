#pragma once
// The operations of one crosser that the extra stages' crosser windows call, so the four
// crossers (diagonal and side, left and right) share one way of running a window.
#include "game/stage.h"

struct CrosserCalls {
  StageCall spawn;
  StageCall lineBurst4Fire, lineBurst5Fire;
  StageCall shotDownFire, shotDownLeftFire, shotDownRightFire;
};

extern const CrosserCalls kDiagonalCrosserLeftCalls;
extern const CrosserCalls kDiagonalCrosserRightCalls;
extern const CrosserCalls kSideCrosserLeftCalls;
extern const CrosserCalls kSideCrosserRightCalls;

// One pair of crossers in a window of stages 5 and 6: each spawns, fires straight down only
// under the fire boost, and fires always towards the middle (the left crosser down-right,
// the right crosser down-left) but outward only under the fire boost.
void CrosserPairOutwardBoosted(const CrosserCalls& left, const CrosserCalls& right);
