/*
 * Gives the edge divers and the left wave diver further downward shots, where a direction is one
 * bullet pool, one constant and three thin functions. Fire passes the shared down-spread code both
 * the bullet pool and the shooters' pool, while Move and Draw are handed the bullet pool without
 * the shooters. The same constant goes to all three, which keeps launch, flight and picture in
 * step. The functions have no clock and no state of their own: the pools are what lasts between
 * calls, and the caller sets the timing.
 */
#include "families/extra_enemies/diver_spreads.h"

#include "families/enemies/basic.h"
#include "families/enemies/wave_formations.h"
#include "play/assets.h"
#include "shapes/enemies/down_spread.h"

// Two records per direction allow at most two bullets that way and ten for the whole left side.
// The sizes must equal those in the header's extern declarations, or the definitions do not
// compile.
BulletSlot gEdgeDiverLeftShotDownPool[2] = {};
BulletSlot gEdgeDiverLeftShotDownLeftPool[2] = {};
BulletSlot gEdgeDiverLeftShotDownRightPool[2] = {};
BulletSlot gEdgeDiverLeftShotDownLeftWidePool[2] = {};
BulletSlot gEdgeDiverLeftShotDownRightWidePool[2] = {};

// The right divers own a second set of pools, so the shots of one side never use up the records of
// the other.
BulletSlot gEdgeDiverRightShotDownPool[2] = {};
BulletSlot gEdgeDiverRightShotDownLeftPool[2] = {};
BulletSlot gEdgeDiverRightShotDownRightPool[2] = {};
BulletSlot gEdgeDiverRightShotDownLeftWidePool[2] = {};
BulletSlot gEdgeDiverRightShotDownRightWidePool[2] = {};

// Five records here, against two per direction for the edge divers.
BulletSlot gWaveDiverLeftShotDownRightWidePool[5] = {};

namespace {

// Muzzle, drift, side speed, fall speed, bomb rule, contact box and cells of every pool.
// clang-format off
constexpr DownSpread kEdgeDiverLeftShotDown{
    .ox = 37, .oy = 40, .drift = Drift::kNone, .vx = 0, .vy = 130, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kBulletBox, .cells = 0};
// The narrow pair starts 4 lower than the straight shot (44 against 40) and falls at the same 130,
// so after a joint launch it stays 4 ahead while it drifts 20 sideways for every 130 down.
constexpr DownSpread kEdgeDiverLeftShotDownLeft{
    .ox = 37, .oy = 44, .drift = Drift::kLeft, .vx = 20, .vy = 130, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kBulletBox, .cells = 0};
// vx is a plain size in both directions and drift picks the side. To mirror a shot, change drift
// and leave the sign of vx alone.
constexpr DownSpread kEdgeDiverLeftShotDownRight{
    .ox = 37, .oy = 44, .drift = Drift::kRight, .vx = 20, .vy = 130, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kBulletBox, .cells = 0};
// Starts 10 higher than the straight shot and keeps that lag, as the fall speeds are equal. With
// 40 against 130 it slants about 31 sideways per 100 down, twice the 15 of the narrow pair.
constexpr DownSpread kEdgeDiverLeftShotDownLeftWide{
    .ox = 37, .oy = 30, .drift = Drift::kLeft, .vx = 40, .vy = 130, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kBulletBox, .cells = 0};
// The right wide shot leaves 5 further right than the other ways (42 against 37) and has a contact
// box of its own. Keep both in mind when copying values from the left wide shot.
constexpr DownSpread kEdgeDiverLeftShotDownRightWide{
    .ox = 42, .oy = 30, .drift = Drift::kRight, .vx = 40, .vy = 130, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kDiverRightWideBox, .cells = 0};
// The right side repeats the left side's numbers, muzzles included; nothing is mirrored. They are
// separate constants, so tuning one side leaves the other as it was.
constexpr DownSpread kEdgeDiverRightShotDown{
    .ox = 37, .oy = 40, .drift = Drift::kNone, .vx = 0, .vy = 130, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kBulletBox, .cells = 0};
constexpr DownSpread kEdgeDiverRightShotDownLeft{
    .ox = 37, .oy = 44, .drift = Drift::kLeft, .vx = 20, .vy = 130, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kBulletBox, .cells = 0};
constexpr DownSpread kEdgeDiverRightShotDownRight{
    .ox = 37, .oy = 44, .drift = Drift::kRight, .vx = 20, .vy = 130, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kBulletBox, .cells = 0};
constexpr DownSpread kEdgeDiverRightShotDownLeftWide{
    .ox = 37, .oy = 30, .drift = Drift::kLeft, .vx = 40, .vy = 130, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kBulletBox, .cells = 0};
constexpr DownSpread kEdgeDiverRightShotDownRightWide{
    .ox = 42, .oy = 30, .drift = Drift::kRight, .vx = 40, .vy = 130, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kDiverRightWideBox, .cells = 0};
// Holds the same values as the edge divers' right wide shots, as a copy: a change there does not
// reach this one.
constexpr DownSpread kWaveDiverLeftShotDownRightWide{
    .ox = 42, .oy = 30, .drift = Drift::kRight, .vx = 40, .vy = 130, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kDiverRightWideBox, .cells = 0};
// clang-format on

}  // namespace

// The middle argument ties the bullets to their shooters. Every EdgeDiverLeft Fire must name
// gEdgeDiverLeftPool; with the right pool the shots would start from the wrong divers.
void EdgeDiverLeftShotDownFire() {
  FireDownSpread(gEdgeDiverLeftShotDownPool, gEdgeDiverLeftPool, kEdgeDiverLeftShotDown);
}
void EdgeDiverLeftShotDownMove() {
  MoveDownSpread(gEdgeDiverLeftShotDownPool, kEdgeDiverLeftShotDown);
}
// All eleven pools here are drawn with gImgVAL13 and have cells set to 0, so a new image may call
// for a new cells value in the constants as well.
void EdgeDiverLeftShotDownDraw() {
  DrawDownSpread(gEdgeDiverLeftShotDownPool, gImgVAL13, kEdgeDiverLeftShotDown);
}
void EdgeDiverLeftShotDownLeftFire() {
  FireDownSpread(gEdgeDiverLeftShotDownLeftPool, gEdgeDiverLeftPool, kEdgeDiverLeftShotDownLeft);
}
void EdgeDiverLeftShotDownLeftMove() {
  MoveDownSpread(gEdgeDiverLeftShotDownLeftPool, kEdgeDiverLeftShotDownLeft);
}
void EdgeDiverLeftShotDownLeftDraw() {
  DrawDownSpread(gEdgeDiverLeftShotDownLeftPool, gImgVAL13, kEdgeDiverLeftShotDownLeft);
}
void EdgeDiverLeftShotDownRightFire() {
  FireDownSpread(gEdgeDiverLeftShotDownRightPool, gEdgeDiverLeftPool, kEdgeDiverLeftShotDownRight);
}
void EdgeDiverLeftShotDownRightMove() {
  MoveDownSpread(gEdgeDiverLeftShotDownRightPool, kEdgeDiverLeftShotDownRight);
}
void EdgeDiverLeftShotDownRightDraw() {
  DrawDownSpread(gEdgeDiverLeftShotDownRightPool, gImgVAL13, kEdgeDiverLeftShotDownRight);
}
void EdgeDiverLeftShotDownLeftWideFire() {
  FireDownSpread(gEdgeDiverLeftShotDownLeftWidePool, gEdgeDiverLeftPool,
                 kEdgeDiverLeftShotDownLeftWide);
}
void EdgeDiverLeftShotDownLeftWideMove() {
  MoveDownSpread(gEdgeDiverLeftShotDownLeftWidePool, kEdgeDiverLeftShotDownLeftWide);
}
void EdgeDiverLeftShotDownLeftWideDraw() {
  DrawDownSpread(gEdgeDiverLeftShotDownLeftWidePool, gImgVAL13, kEdgeDiverLeftShotDownLeftWide);
}
void EdgeDiverLeftShotDownRightWideFire() {
  FireDownSpread(gEdgeDiverLeftShotDownRightWidePool, gEdgeDiverLeftPool,
                 kEdgeDiverLeftShotDownRightWide);
}
void EdgeDiverLeftShotDownRightWideMove() {
  MoveDownSpread(gEdgeDiverLeftShotDownRightWidePool, kEdgeDiverLeftShotDownRightWide);
}
void EdgeDiverLeftShotDownRightWideDraw() {
  DrawDownSpread(gEdgeDiverLeftShotDownRightWidePool, gImgVAL13, kEdgeDiverLeftShotDownRightWide);
}
// Same shape as the left side, but with the right divers as shooters and the right constants. The
// three names in a call have to belong to one side.
void EdgeDiverRightShotDownFire() {
  FireDownSpread(gEdgeDiverRightShotDownPool, gEdgeDiverRightPool, kEdgeDiverRightShotDown);
}
void EdgeDiverRightShotDownMove() {
  MoveDownSpread(gEdgeDiverRightShotDownPool, kEdgeDiverRightShotDown);
}
void EdgeDiverRightShotDownDraw() {
  DrawDownSpread(gEdgeDiverRightShotDownPool, gImgVAL13, kEdgeDiverRightShotDown);
}
void EdgeDiverRightShotDownLeftFire() {
  FireDownSpread(gEdgeDiverRightShotDownLeftPool, gEdgeDiverRightPool, kEdgeDiverRightShotDownLeft);
}
void EdgeDiverRightShotDownLeftMove() {
  MoveDownSpread(gEdgeDiverRightShotDownLeftPool, kEdgeDiverRightShotDownLeft);
}
void EdgeDiverRightShotDownLeftDraw() {
  DrawDownSpread(gEdgeDiverRightShotDownLeftPool, gImgVAL13, kEdgeDiverRightShotDownLeft);
}
void EdgeDiverRightShotDownRightFire() {
  FireDownSpread(gEdgeDiverRightShotDownRightPool, gEdgeDiverRightPool,
                 kEdgeDiverRightShotDownRight);
}
void EdgeDiverRightShotDownRightMove() {
  MoveDownSpread(gEdgeDiverRightShotDownRightPool, kEdgeDiverRightShotDownRight);
}
void EdgeDiverRightShotDownRightDraw() {
  DrawDownSpread(gEdgeDiverRightShotDownRightPool, gImgVAL13, kEdgeDiverRightShotDownRight);
}
void EdgeDiverRightShotDownLeftWideFire() {
  FireDownSpread(gEdgeDiverRightShotDownLeftWidePool, gEdgeDiverRightPool,
                 kEdgeDiverRightShotDownLeftWide);
}
void EdgeDiverRightShotDownLeftWideMove() {
  MoveDownSpread(gEdgeDiverRightShotDownLeftWidePool, kEdgeDiverRightShotDownLeftWide);
}
void EdgeDiverRightShotDownLeftWideDraw() {
  DrawDownSpread(gEdgeDiverRightShotDownLeftWidePool, gImgVAL13, kEdgeDiverRightShotDownLeftWide);
}
void EdgeDiverRightShotDownRightWideFire() {
  FireDownSpread(gEdgeDiverRightShotDownRightWidePool, gEdgeDiverRightPool,
                 kEdgeDiverRightShotDownRightWide);
}
void EdgeDiverRightShotDownRightWideMove() {
  MoveDownSpread(gEdgeDiverRightShotDownRightWidePool, kEdgeDiverRightShotDownRightWide);
}
void EdgeDiverRightShotDownRightWideDraw() {
  DrawDownSpread(gEdgeDiverRightShotDownRightWidePool, gImgVAL13, kEdgeDiverRightShotDownRightWide);
}
// The shooters come from the wave divers' pool here, not from the edge divers'; that and the five
// records are what set this shot apart.
void WaveDiverLeftShotDownRightWideFire() {
  FireDownSpread(gWaveDiverLeftShotDownRightWidePool, gWaveDiverLeftPool,
                 kWaveDiverLeftShotDownRightWide);
}
void WaveDiverLeftShotDownRightWideMove() {
  MoveDownSpread(gWaveDiverLeftShotDownRightWidePool, kWaveDiverLeftShotDownRightWide);
}
void WaveDiverLeftShotDownRightWideDraw() {
  DrawDownSpread(gWaveDiverLeftShotDownRightWidePool, gImgVAL13, kWaveDiverLeftShotDownRightWide);
}
