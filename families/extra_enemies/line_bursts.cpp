/*
 * Gives six enemy families two aimed bullet bursts each, one of four and one of five bullets,
 * every burst with a pool of its own. A Fire function joins three things: the bullet pool to fill,
 * the enemy pool it leaves from and a constant that holds muzzle, speeds and aim. Move and Draw
 * then work on that bullet pool alone, through two shared templates, so the pools are the only
 * state carried from one frame to the next. The corner curves reach their Fire functions through
 * the band tables of their phase paths.
 */
#include "families/extra_enemies/line_bursts.h"

#include "families/extra_enemies/families.h"
#include "families/extra_enemies/phase_path.h"
#include "play/assets.h"
#include "shapes/enemies/family.h"
#include "shapes/enemies/formation.h"

// Zero-filled at start, so every record is free for the first Fire. Separate pools let a family's
// two bursts be in flight together.
AimedBulletSlot gDiagonalCrosserLeftLineBurst4Pool[4] = {};
AimedBulletSlot gDiagonalCrosserLeftLineBurst5Pool[5] = {};
AimedBulletSlot gDiagonalCrosserRightLineBurst4Pool[4] = {};
AimedBulletSlot gDiagonalCrosserRightLineBurst5Pool[5] = {};
AimedBulletSlot gSideCrosserLeftLineBurst4Pool[4] = {};
AimedBulletSlot gSideCrosserLeftLineBurst5Pool[5] = {};
AimedBulletSlot gSideCrosserRightLineBurst4Pool[4] = {};
AimedBulletSlot gSideCrosserRightLineBurst5Pool[5] = {};
// The curves call Fire in every frame of a band, so a full pool is what holds back the next burst;
// a record parked during the band is refilled at once.
AimedBulletSlot gCornerCurveTopLeftLineBurst4Pool[4] = {};
AimedBulletSlot gCornerCurveTopLeftLineBurst5Pool[5] = {};
AimedBulletSlot gCornerCurveTopRightLineBurst4Pool[4] = {};
AimedBulletSlot gCornerCurveTopRightLineBurst5Pool[5] = {};

namespace {

// Every burst flies in the 540-pixel-wide field and leaves past y 480, in both profiles, and
// shows the seven cells of gImgVAL201.
constexpr int kBurstRight = 540;
// The gunship's fan does not share this limit: it takes its bottom from the profile.
constexpr int kBurstBottom = 480;
// The gunship's fan draws the same picture with its own count of seven, so a change to the strip
// concerns both.
constexpr int32_t kBurstCells = 7;

// The crossers' bursts start at 120 px/s and step by 40; the diagonal crossers fire from
// 30 px right of and 50 px below the origin's corner, the side crossers from (30, 40).
// clang-format off
constexpr LineBurst kDiagonalBurst4{
    .origin = 0, .ox = 30, .oy = 50, .speeds = {120, 160, 200, 240}, .aim = AimAngleWide};
// Sharing one aim, the bullets string out in a line: half a second after firing they are 60, 80,
// 100, 120 and 140 px from the muzzle. Origin 1 needs an enemy pool of at least two records.
constexpr LineBurst kDiagonalBurst5{
    .origin = 1, .ox = 30, .oy = 50, .speeds = {120, 160, 200, 240, 280}, .aim = AimAngleWide};
constexpr LineBurst kSideBurst4{
    .origin = 0, .ox = 30, .oy = 40, .speeds = {120, 160, 200, 240}, .aim = AimAngleWide};
// With side crosser record 1 at (100, 60), the burst starts at (130, 100).
constexpr LineBurst kSideBurst5{
    .origin = 1, .ox = 30, .oy = 40, .speeds = {120, 160, 200, 240, 280}, .aim = AimAngleWide};
// The top corner curves' bursts are faster; the burst of five steps by 30 and then by 50.
constexpr LineBurst kCornerBurst4{
    .origin = 0, .ox = 40, .oy = 50, .speeds = {230, 270, 310, 350}, .aim = AimAngleWide};
// The slowest bullet, at 200 px/s, falls more slowly than the curve itself, which drops at 220
// px/s in the band that fires it.
constexpr LineBurst kCornerBurst5{
    .origin = 1, .ox = 40, .oy = 50, .speeds = {200, 230, 260, 290, 340}, .aim = AimAngleWide};
// clang-format on

template <std::size_t N>
void Move(AimedBulletSlot (&burst)[N]) {
  // N comes from the pool's type, so both burst sizes share this body.
  MoveLineBurst(burst, kBurstRight, kBurstBottom);
}
template <std::size_t N>
void Draw(AimedBulletSlot (&burst)[N]) {
  // The animation steps here, so a second Draw in one frame would speed it up.
  DrawLineBurst(burst, gImgVAL201, kBurstCells);
}

}  // namespace

void DiagonalCrosserLeftLineBurst4Fire() {
  FireLineBurst(gDiagonalCrosserLeftLineBurst4Pool, gDiagonalCrosserLeftPool, kDiagonalBurst4);
}
void DiagonalCrosserLeftLineBurst4Move() { Move(gDiagonalCrosserLeftLineBurst4Pool); }
void DiagonalCrosserLeftLineBurst4Draw() { Draw(gDiagonalCrosserLeftLineBurst4Pool); }
void DiagonalCrosserLeftLineBurst5Fire() {
  FireLineBurst(gDiagonalCrosserLeftLineBurst5Pool, gDiagonalCrosserLeftPool, kDiagonalBurst5);
}
void DiagonalCrosserLeftLineBurst5Move() { Move(gDiagonalCrosserLeftLineBurst5Pool); }
void DiagonalCrosserLeftLineBurst5Draw() { Draw(gDiagonalCrosserLeftLineBurst5Pool); }
// The right-hand family uses the same constant unmirrored: the muzzle is measured from the
// record's corner and the aim supplies the direction.
void DiagonalCrosserRightLineBurst4Fire() {
  FireLineBurst(gDiagonalCrosserRightLineBurst4Pool, gDiagonalCrosserRightPool, kDiagonalBurst4);
}
void DiagonalCrosserRightLineBurst4Move() { Move(gDiagonalCrosserRightLineBurst4Pool); }
void DiagonalCrosserRightLineBurst4Draw() { Draw(gDiagonalCrosserRightLineBurst4Pool); }
void DiagonalCrosserRightLineBurst5Fire() {
  FireLineBurst(gDiagonalCrosserRightLineBurst5Pool, gDiagonalCrosserRightPool, kDiagonalBurst5);
}
void DiagonalCrosserRightLineBurst5Move() { Move(gDiagonalCrosserRightLineBurst5Pool); }
void DiagonalCrosserRightLineBurst5Draw() { Draw(gDiagonalCrosserRightLineBurst5Pool); }
void SideCrosserLeftLineBurst4Fire() {
  FireLineBurst(gSideCrosserLeftLineBurst4Pool, gSideCrosserLeftPool, kSideBurst4);
}
void SideCrosserLeftLineBurst4Move() { Move(gSideCrosserLeftLineBurst4Pool); }
void SideCrosserLeftLineBurst4Draw() { Draw(gSideCrosserLeftLineBurst4Pool); }
void SideCrosserLeftLineBurst5Fire() {
  FireLineBurst(gSideCrosserLeftLineBurst5Pool, gSideCrosserLeftPool, kSideBurst5);
}
void SideCrosserLeftLineBurst5Move() { Move(gSideCrosserLeftLineBurst5Pool); }
void SideCrosserLeftLineBurst5Draw() { Draw(gSideCrosserLeftLineBurst5Pool); }
void SideCrosserRightLineBurst4Fire() {
  FireLineBurst(gSideCrosserRightLineBurst4Pool, gSideCrosserRightPool, kSideBurst4);
}
void SideCrosserRightLineBurst4Move() { Move(gSideCrosserRightLineBurst4Pool); }
void SideCrosserRightLineBurst4Draw() { Draw(gSideCrosserRightLineBurst4Pool); }
void SideCrosserRightLineBurst5Fire() {
  FireLineBurst(gSideCrosserRightLineBurst5Pool, gSideCrosserRightPool, kSideBurst5);
}
void SideCrosserRightLineBurst5Move() { Move(gSideCrosserRightLineBurst5Pool); }
void SideCrosserRightLineBurst5Draw() { Draw(gSideCrosserRightLineBurst5Pool); }
// The band table stores this function's address, and it takes no slot number: whichever curve is
// in its second band, the burst leaves record 0.
void CornerCurveTopLeftLineBurst4Fire() {
  FireLineBurst(gCornerCurveTopLeftLineBurst4Pool, gCornerCurveTopLeftPool, kCornerBurst4);
}
void CornerCurveTopLeftLineBurst4Move() { Move(gCornerCurveTopLeftLineBurst4Pool); }
void CornerCurveTopLeftLineBurst4Draw() { Draw(gCornerCurveTopLeftLineBurst4Pool); }
void CornerCurveTopLeftLineBurst5Fire() {
  FireLineBurst(gCornerCurveTopLeftLineBurst5Pool, gCornerCurveTopLeftPool, kCornerBurst5);
}
void CornerCurveTopLeftLineBurst5Move() { Move(gCornerCurveTopLeftLineBurst5Pool); }
void CornerCurveTopLeftLineBurst5Draw() { Draw(gCornerCurveTopLeftLineBurst5Pool); }
void CornerCurveTopRightLineBurst4Fire() {
  FireLineBurst(gCornerCurveTopRightLineBurst4Pool, gCornerCurveTopRightPool, kCornerBurst4);
}
void CornerCurveTopRightLineBurst4Move() { Move(gCornerCurveTopRightLineBurst4Pool); }
void CornerCurveTopRightLineBurst4Draw() { Draw(gCornerCurveTopRightLineBurst4Pool); }
void CornerCurveTopRightLineBurst5Fire() {
  FireLineBurst(gCornerCurveTopRightLineBurst5Pool, gCornerCurveTopRightPool, kCornerBurst5);
}
// No enemy pool is involved, so bullets fly on after their curve has gone.
void CornerCurveTopRightLineBurst5Move() { Move(gCornerCurveTopRightLineBurst5Pool); }
void CornerCurveTopRightLineBurst5Draw() { Draw(gCornerCurveTopRightLineBurst5Pool); }
