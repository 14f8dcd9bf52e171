/*
 * Bundles each crosser's spawn and fire functions into a table, so that window code can be written
 * once and handed a left and a right crosser.
 */
#include "extra_stages/scenes/crossers.h"

#include "extra_stages/enemies/down_spreads.h"
#include "extra_stages/enemies/families.h"
#include "extra_stages/enemies/line_bursts.h"
#include "game/play_state.h"

// Entries go by position, and all six have the same type, so the compiler accepts two swapped
// shots without complaint.
const CrosserCalls kDiagonalCrosserLeftCalls{
    DiagonalCrosserLeftSpawn,          DiagonalCrosserLeftLineBurst4Fire,
    DiagonalCrosserLeftLineBurst5Fire, DiagonalCrosserLeftShotDownFire,
    DiagonalCrosserLeftShotDownLeftFire, DiagonalCrosserLeftShotDownRightFire,
};
const CrosserCalls kDiagonalCrosserRightCalls{
    DiagonalCrosserRightSpawn,          DiagonalCrosserRightLineBurst4Fire,
    DiagonalCrosserRightLineBurst5Fire, DiagonalCrosserRightShotDownFire,
    DiagonalCrosserRightShotDownLeftFire, DiagonalCrosserRightShotDownRightFire,
};
const CrosserCalls kSideCrosserLeftCalls{
    SideCrosserLeftSpawn,          SideCrosserLeftLineBurst4Fire,
    SideCrosserLeftLineBurst5Fire, SideCrosserLeftShotDownFire,
    SideCrosserLeftShotDownLeftFire, SideCrosserLeftShotDownRightFire,
};
const CrosserCalls kSideCrosserRightCalls{
    SideCrosserRightSpawn,          SideCrosserRightLineBurst4Fire,
    SideCrosserRightLineBurst5Fire, SideCrosserRightShotDownFire,
    SideCrosserRightShotDownLeftFire, SideCrosserRightShotDownRightFire,
};

// Without the boost a pair fires two shots, left down-right and right down-left; with it, all six.
void CrosserPairOutwardBoosted(const CrosserCalls& left, const CrosserCalls& right) {
  // Read once, so both crossers of the pair follow the same setting.
  const bool boost = gEnemyFireBoost == 1;
  left.spawn();
  if (boost) left.shotDownFire();
  if (boost) left.shotDownLeftFire();
  left.shotDownRightFire();
  right.spawn();
  if (boost) right.shotDownFire();
  right.shotDownLeftFire();
  if (boost) right.shotDownRightFire();
}
