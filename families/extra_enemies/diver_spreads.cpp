#include "families/extra_enemies/diver_spreads.h"

#include "families/enemies/basic.h"
#include "shapes/enemies/down_spread.h"
#include "families/enemies/wave_formations.h"
#include "play/assets.h"

BulletSlot gEdgeDiverLeftShotDownPool[2] = {};
BulletSlot gEdgeDiverLeftShotDownLeftPool[2] = {};
BulletSlot gEdgeDiverLeftShotDownRightPool[2] = {};
BulletSlot gEdgeDiverLeftShotDownLeftWidePool[2] = {};
BulletSlot gEdgeDiverLeftShotDownRightWidePool[2] = {};

BulletSlot gEdgeDiverRightShotDownPool[2] = {};
BulletSlot gEdgeDiverRightShotDownLeftPool[2] = {};
BulletSlot gEdgeDiverRightShotDownRightPool[2] = {};
BulletSlot gEdgeDiverRightShotDownLeftWidePool[2] = {};
BulletSlot gEdgeDiverRightShotDownRightWidePool[2] = {};

BulletSlot gWaveDiverLeftShotDownRightWidePool[5] = {};

namespace {

// Muzzle, drift, side speed, fall speed, bomb rule, contact box and cells of every pool.
constexpr DownSpread kEdgeDiverLeftShotDown{
    37, 40, Drift::kNone, 0, 130, 0, BombRule::kIgnores, kBulletBox, 0};
constexpr DownSpread kEdgeDiverLeftShotDownLeft{
    37, 44, Drift::kLeft, 20, 130, 0, BombRule::kIgnores, kBulletBox, 0};
constexpr DownSpread kEdgeDiverLeftShotDownRight{
    37, 44, Drift::kRight, 20, 130, 0, BombRule::kIgnores, kBulletBox, 0};
constexpr DownSpread kEdgeDiverLeftShotDownLeftWide{
    37, 30, Drift::kLeft, 40, 130, 0, BombRule::kIgnores, kBulletBox, 0};
constexpr DownSpread kEdgeDiverLeftShotDownRightWide{
    42, 30, Drift::kRight, 40, 130, 0, BombRule::kIgnores, kDiverRightWideBox, 0};
constexpr DownSpread kEdgeDiverRightShotDown{
    37, 40, Drift::kNone, 0, 130, 0, BombRule::kIgnores, kBulletBox, 0};
constexpr DownSpread kEdgeDiverRightShotDownLeft{
    37, 44, Drift::kLeft, 20, 130, 0, BombRule::kIgnores, kBulletBox, 0};
constexpr DownSpread kEdgeDiverRightShotDownRight{
    37, 44, Drift::kRight, 20, 130, 0, BombRule::kIgnores, kBulletBox, 0};
constexpr DownSpread kEdgeDiverRightShotDownLeftWide{
    37, 30, Drift::kLeft, 40, 130, 0, BombRule::kIgnores, kBulletBox, 0};
constexpr DownSpread kEdgeDiverRightShotDownRightWide{
    42, 30, Drift::kRight, 40, 130, 0, BombRule::kIgnores, kDiverRightWideBox, 0};
constexpr DownSpread kWaveDiverLeftShotDownRightWide{
    42, 30, Drift::kRight, 40, 130, 0, BombRule::kIgnores, kDiverRightWideBox, 0};

}  // namespace

void EdgeDiverLeftShotDownFire() {
  FireDownSpread(gEdgeDiverLeftShotDownPool, gEdgeDiverLeftPool, kEdgeDiverLeftShotDown);
}
void EdgeDiverLeftShotDownMove() {
  MoveDownSpread(gEdgeDiverLeftShotDownPool, kEdgeDiverLeftShotDown);
}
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
