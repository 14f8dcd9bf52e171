/*
 * Plain building blocks for stage frames: functions that bundle one enemy's spawn or schedule with
 * its fire calls, and lists that pair each shot pool's Move with its Draw. The fire calls put
 * shots into play, and the lists carry them on when handed to MoveDrawAll, which finishes one pool
 * before starting the next. Row order is therefore also drawing order, with later pools landing on
 * top. Both members of a row have the same type and are called without a null check, so a swapped
 * pair still compiles but draws before it moves.
 */
#include "scenes/extra_stages/shared_pools.h"

#include "scenes/extra_stages/stage_includes.h"

// Runs the spawn first and then all five shot directions. Nothing is tested here, so any time
// window or fire gate has to come from the caller or from the called functions themselves.
void Zak51DiverLeftWave() {
  Zak51DiverLeftSpawn();
  Zak51DiverLeftShotDownFire();
  Zak51DiverLeftShotDownLeftFire();
  Zak51DiverLeftShotDownRightFire();
  Zak51DiverLeftShotDownLeftWideFire();
  Zak51DiverLeftShotDownRightWideFire();
}
// Mirrors the left wave call for call, so a change to the shot set of one side usually needs the
// same change here and in kZak51DiverShots.
void Zak51DiverRightWave() {
  Zak51DiverRightSpawn();
  Zak51DiverRightShotDownFire();
  Zak51DiverRightShotDownLeftFire();
  Zak51DiverRightShotDownRightFire();
  Zak51DiverRightShotDownLeftWideFire();
  Zak51DiverRightShotDownRightWideFire();
}
// Starts with a Schedule call where the Zak51 waves have a Spawn, and fires four directions
// instead of five: there is no wide down-right shot.
void WaveDiverLeftWave() {
  WaveDiverLeftSchedule();
  WaveDiverLeftShotDownFire();
  WaveDiverLeftShotDownLeftFire();
  WaveDiverLeftShotDownRightFire();
  WaveDiverLeftShotDownLeftWideFire();
}
// The right side also stops at the wide down-left shot. It does not mirror the left side's wide
// shot to the other direction.
void WaveDiverRightWave() {
  WaveDiverRightSchedule();
  WaveDiverRightShotDownFire();
  WaveDiverRightShotDownLeftFire();
  WaveDiverRightShotDownRightFire();
  WaveDiverRightShotDownLeftWideFire();
}

// Two pools, 4 and 5, for each of the four corners, grouped by corner: top left, top right, bottom
// left, bottom right.
const PoolCalls kCornerCurveLineBursts[8] = {
    {CornerCurveTopLeftLineBurst4Move, CornerCurveTopLeftLineBurst4Draw},
    {CornerCurveTopLeftLineBurst5Move, CornerCurveTopLeftLineBurst5Draw},
    {CornerCurveTopRightLineBurst4Move, CornerCurveTopRightLineBurst4Draw},
    {CornerCurveTopRightLineBurst5Move, CornerCurveTopRightLineBurst5Draw},
    {CornerCurveBottomLeftLineBurst4Move, CornerCurveBottomLeftLineBurst4Draw},
    {CornerCurveBottomLeftLineBurst5Move, CornerCurveBottomLeftLineBurst5Draw},
    {CornerCurveBottomRightLineBurst4Move, CornerCurveBottomRightLineBurst4Draw},
    {CornerCurveBottomRightLineBurst5Move, CornerCurveBottomRightLineBurst5Draw},
};
// Two crosser kinds, two sides and three directions give 2 x 2 x 3 = 12 rows. The rows carry no
// fire gate, so shots released under the boost keep moving after the boost ends, as long as the
// list is run.
const PoolCalls kCrosserShots[12] = {
    {DiagonalCrosserLeftShotDownMove, DiagonalCrosserLeftShotDownDraw},
    {DiagonalCrosserLeftShotDownLeftMove, DiagonalCrosserLeftShotDownLeftDraw},
    {DiagonalCrosserLeftShotDownRightMove, DiagonalCrosserLeftShotDownRightDraw},
    {DiagonalCrosserRightShotDownMove, DiagonalCrosserRightShotDownDraw},
    {DiagonalCrosserRightShotDownLeftMove, DiagonalCrosserRightShotDownLeftDraw},
    {DiagonalCrosserRightShotDownRightMove, DiagonalCrosserRightShotDownRightDraw},
    {SideCrosserLeftShotDownMove, SideCrosserLeftShotDownDraw},
    {SideCrosserLeftShotDownLeftMove, SideCrosserLeftShotDownLeftDraw},
    {SideCrosserLeftShotDownRightMove, SideCrosserLeftShotDownRightDraw},
    {SideCrosserRightShotDownMove, SideCrosserRightShotDownDraw},
    {SideCrosserRightShotDownLeftMove, SideCrosserRightShotDownLeftDraw},
    {SideCrosserRightShotDownRightMove, SideCrosserRightShotDownRightDraw},
};
// One enemy, five directions: the narrow three first, then the wide pair.
const PoolCalls kZak9FallerShots[5] = {
    {Zak9FallerShotDownMove, Zak9FallerShotDownDraw},
    {Zak9FallerShotDownLeftMove, Zak9FallerShotDownLeftDraw},
    {Zak9FallerShotDownRightMove, Zak9FallerShotDownRightDraw},
    {Zak9FallerShotDownLeftWideMove, Zak9FallerShotDownLeftWideDraw},
    {Zak9FallerShotDownRightWideMove, Zak9FallerShotDownRightWideDraw},
};
// Same five directions in the same order as kZak9FallerShots, but for separate cluster pools.
// Running one list does not move the other.
const PoolCalls kZak9FallerClusters[5] = {
    {Zak9FallerClusterDownMove, Zak9FallerClusterDownDraw},
    {Zak9FallerClusterDownLeftMove, Zak9FallerClusterDownLeftDraw},
    {Zak9FallerClusterDownRightMove, Zak9FallerClusterDownRightDraw},
    {Zak9FallerClusterDownLeftWideMove, Zak9FallerClusterDownLeftWideDraw},
    {Zak9FallerClusterDownRightWideMove, Zak9FallerClusterDownRightWideDraw},
};
// These shots go level left, left and down, and left and up, so the list has no straight-down row.
const PoolCalls kZak8FlyerShots[3] = {
    {Zak8FlyerShotLeftMove, Zak8FlyerShotLeftDraw},
    {Zak8FlyerShotLeftDownMove, Zak8FlyerShotLeftDownDraw},
    {Zak8FlyerShotLeftUpMove, Zak8FlyerShotLeftUpDraw},
};
// Covers the five directions fired by each of the two Zak51 waves, left side first: 2 x 5 = 10
// rows. A direction added to a wave needs a row here too, or this list will not move or draw its
// shots.
const PoolCalls kZak51DiverShots[10] = {
    {Zak51DiverLeftShotDownMove, Zak51DiverLeftShotDownDraw},
    {Zak51DiverLeftShotDownLeftMove, Zak51DiverLeftShotDownLeftDraw},
    {Zak51DiverLeftShotDownRightMove, Zak51DiverLeftShotDownRightDraw},
    {Zak51DiverLeftShotDownLeftWideMove, Zak51DiverLeftShotDownLeftWideDraw},
    {Zak51DiverLeftShotDownRightWideMove, Zak51DiverLeftShotDownRightWideDraw},
    {Zak51DiverRightShotDownMove, Zak51DiverRightShotDownDraw},
    {Zak51DiverRightShotDownLeftMove, Zak51DiverRightShotDownLeftDraw},
    {Zak51DiverRightShotDownRightMove, Zak51DiverRightShotDownRightDraw},
    {Zak51DiverRightShotDownLeftWideMove, Zak51DiverRightShotDownLeftWideDraw},
    {Zak51DiverRightShotDownRightWideMove, Zak51DiverRightShotDownRightWideDraw},
};
// Only the two top corners appear, with five directions each.
const PoolCalls kCornerDiverShots[10] = {
    {CornerDiverTopLeftShotDownMove, CornerDiverTopLeftShotDownDraw},
    {CornerDiverTopLeftShotDownLeftMove, CornerDiverTopLeftShotDownLeftDraw},
    {CornerDiverTopLeftShotDownRightMove, CornerDiverTopLeftShotDownRightDraw},
    {CornerDiverTopLeftShotDownLeftWideMove, CornerDiverTopLeftShotDownLeftWideDraw},
    {CornerDiverTopLeftShotDownRightWideMove, CornerDiverTopLeftShotDownRightWideDraw},
    {CornerDiverTopRightShotDownMove, CornerDiverTopRightShotDownDraw},
    {CornerDiverTopRightShotDownLeftMove, CornerDiverTopRightShotDownLeftDraw},
    {CornerDiverTopRightShotDownRightMove, CornerDiverTopRightShotDownRightDraw},
    {CornerDiverTopRightShotDownLeftWideMove, CornerDiverTopRightShotDownLeftWideDraw},
    {CornerDiverTopRightShotDownRightWideMove, CornerDiverTopRightShotDownRightWideDraw},
};
// Four rows a side, matching the four fire calls in each WaveDiver wave, hence 8 rows rather than
// the 10 of the other diver lists.
const PoolCalls kWaveDiverShots[8] = {
    {WaveDiverLeftShotDownMove, WaveDiverLeftShotDownDraw},
    {WaveDiverLeftShotDownLeftMove, WaveDiverLeftShotDownLeftDraw},
    {WaveDiverLeftShotDownRightMove, WaveDiverLeftShotDownRightDraw},
    {WaveDiverLeftShotDownLeftWideMove, WaveDiverLeftShotDownLeftWideDraw},
    {WaveDiverRightShotDownMove, WaveDiverRightShotDownDraw},
    {WaveDiverRightShotDownLeftMove, WaveDiverRightShotDownLeftDraw},
    {WaveDiverRightShotDownRightMove, WaveDiverRightShotDownRightDraw},
    {WaveDiverRightShotDownLeftWideMove, WaveDiverRightShotDownLeftWideDraw},
};
// Gathers one fan-drop pool from each of six enemies. The list reaches beyond its name: the
// LaserGunshipB and Zak50Gunship drops are in it as well, so removing it from a frame stops those
// two too.
const PoolCalls kHeavyAndTwinBeamDrops[6] = {
    {LaserGunshipBFanDrop4Move, LaserGunshipBFanDrop4Draw},
    {Zak52HeavyFanDrop4Move, Zak52HeavyFanDrop4Draw},
    {Zak54TwinBeamAFanDrop4Move, Zak54TwinBeamAFanDrop4Draw},
    {Zak54TwinBeamBFanDrop4Move, Zak54TwinBeamBFanDrop4Draw},
    {Zak54TwinBeamCFanDrop6Move, Zak54TwinBeamCFanDrop6Draw},
    {Zak50GunshipFanDrop6Move, Zak50GunshipFanDrop6Draw},
};
