/*
 * Arms eleven enemy groups with downward volleys of three or five ways, each way having its own
 * bullet pool, constant and Fire, Move and Draw. Fire launches from the group's shooters into the
 * pool, Move carries the bullets on and Draw shows them; the work itself is done by the shared
 * down-spread code, steered by the constant. All three functions of a way must name the same pool
 * and the same constant, or launch, flight and picture no longer agree. A full volley takes one
 * Fire call per way, and every way needs its own Move and Draw as well.
 */
#include "families/extra_enemies/down_spreads.h"

#include "families/extra_enemies/families.h"
#include "play/assets.h"
#include "shapes/enemies/down_spread.h"

// Three records per way cap these shooters at three bullets in each direction and nine in all. A
// Fire is given one bullet pool, so a way whose records are all in flight cannot borrow one from
// its neighbours.
BulletSlot gDiagonalCrosserLeftShotDownPool[3] = {};
BulletSlot gDiagonalCrosserLeftShotDownLeftPool[3] = {};
BulletSlot gDiagonalCrosserLeftShotDownRightPool[3] = {};

// Kept apart from the left crossers' records, so both sides can have their full nine bullets in
// flight at the same time.
BulletSlot gDiagonalCrosserRightShotDownPool[3] = {};
BulletSlot gDiagonalCrosserRightShotDownLeftPool[3] = {};
BulletSlot gDiagonalCrosserRightShotDownRightPool[3] = {};

// Five ways of three records, so up to fifteen bullets. The order straight, left, right, left
// wide, right wide is the one that the constants and functions below follow too.
BulletSlot gZak9FallerShotDownPool[3] = {};
BulletSlot gZak9FallerShotDownLeftPool[3] = {};
BulletSlot gZak9FallerShotDownRightPool[3] = {};
BulletSlot gZak9FallerShotDownLeftWidePool[3] = {};
BulletSlot gZak9FallerShotDownRightWidePool[3] = {};

BulletSlot gSideCrosserLeftShotDownPool[3] = {};
BulletSlot gSideCrosserLeftShotDownLeftPool[3] = {};
BulletSlot gSideCrosserLeftShotDownRightPool[3] = {};

BulletSlot gSideCrosserRightShotDownPool[3] = {};
BulletSlot gSideCrosserRightShotDownLeftPool[3] = {};
BulletSlot gSideCrosserRightShotDownRightPool[3] = {};

// The tall faller has no wide pair: its volley is three ways and at most nine bullets, against
// five ways and fifteen for the wide faller that follows.
BulletSlot gFallerTallShotDownPool[3] = {};
BulletSlot gFallerTallShotDownLeftPool[3] = {};
BulletSlot gFallerTallShotDownRightPool[3] = {};

BulletSlot gFallerWideShotDownPool[3] = {};
BulletSlot gFallerWideShotDownLeftPool[3] = {};
BulletSlot gFallerWideShotDownRightPool[3] = {};
BulletSlot gFallerWideShotDownLeftWidePool[3] = {};
BulletSlot gFallerWideShotDownRightWidePool[3] = {};

// Two records per way where the fallers have three, which limits this side to ten bullets over its
// five ways.
BulletSlot gZak51DiverLeftShotDownPool[2] = {};
BulletSlot gZak51DiverLeftShotDownLeftPool[2] = {};
BulletSlot gZak51DiverLeftShotDownRightPool[2] = {};
BulletSlot gZak51DiverLeftShotDownLeftWidePool[2] = {};
BulletSlot gZak51DiverLeftShotDownRightWidePool[2] = {};

BulletSlot gZak51DiverRightShotDownPool[2] = {};
BulletSlot gZak51DiverRightShotDownLeftPool[2] = {};
BulletSlot gZak51DiverRightShotDownRightPool[2] = {};
BulletSlot gZak51DiverRightShotDownLeftWidePool[2] = {};
BulletSlot gZak51DiverRightShotDownRightWidePool[2] = {};

// Top left has two records per way and top right three, so ten bullets against fifteen. Code that
// walks these pools must take the size from the pool at hand and not from its mirror image, or it
// would run past the end here.
BulletSlot gCornerDiverTopLeftShotDownPool[2] = {};
BulletSlot gCornerDiverTopLeftShotDownLeftPool[2] = {};
BulletSlot gCornerDiverTopLeftShotDownRightPool[2] = {};
BulletSlot gCornerDiverTopLeftShotDownLeftWidePool[2] = {};
BulletSlot gCornerDiverTopLeftShotDownRightWidePool[2] = {};

BulletSlot gCornerDiverTopRightShotDownPool[3] = {};
BulletSlot gCornerDiverTopRightShotDownLeftPool[3] = {};
BulletSlot gCornerDiverTopRightShotDownRightPool[3] = {};
BulletSlot gCornerDiverTopRightShotDownLeftWidePool[3] = {};
BulletSlot gCornerDiverTopRightShotDownRightWidePool[3] = {};

namespace {

// Muzzle, drift, side speed, fall speed (the crossers' and Zak9Faller's are random: the least
// speed plus Rand() % the range), bomb rule, contact box and animation cells of every pool.
// The crossers', fallers' and Zak9Faller's bullets vanish under a bomb; the divers' fly on.
// clang-format off
constexpr DownSpread kDiagonalCrosserLeftShotDown{
    .ox = 32, .oy = 50, .drift = Drift::kNone, .vx = 0, .vy = 100, .vyRandom = 50,
    .bomb = BombRule::kParks, .box = kBulletBox, .cells = 0};
// The fall speed is 100 + Rand() % 50, so 100 to 149. With a side speed of 30 the path slants 30
// sideways per 100 down for the slowest bullet and about 20 for the fastest.
constexpr DownSpread kDiagonalCrosserLeftShotDownLeft{
    .ox = 32, .oy = 50, .drift = Drift::kLeft, .vx = 30, .vy = 100, .vyRandom = 50,
    .bomb = BombRule::kParks, .box = kBulletBox, .cells = 0};
// All three ways share the muzzle at 32, 50, so a volley fired together starts from one point and
// fans out. The fall speed is random for each way, so the bullets need not stay level with each
// other.
constexpr DownSpread kDiagonalCrosserLeftShotDownRight{
    .ox = 32, .oy = 50, .drift = Drift::kRight, .vx = 30, .vy = 100, .vyRandom = 50,
    .bomb = BombRule::kParks, .box = kBulletBox, .cells = 0};
// The right crossers repeat the left ones' values with no mirroring, the muzzle included. They are
// separate copies, so a change meant for both sides has to be made twice.
constexpr DownSpread kDiagonalCrosserRightShotDown{
    .ox = 32, .oy = 50, .drift = Drift::kNone, .vx = 0, .vy = 100, .vyRandom = 50,
    .bomb = BombRule::kParks, .box = kBulletBox, .cells = 0};
constexpr DownSpread kDiagonalCrosserRightShotDownLeft{
    .ox = 32, .oy = 50, .drift = Drift::kLeft, .vx = 30, .vy = 100, .vyRandom = 50,
    .bomb = BombRule::kParks, .box = kBulletBox, .cells = 0};
constexpr DownSpread kDiagonalCrosserRightShotDownRight{
    .ox = 32, .oy = 50, .drift = Drift::kRight, .vx = 30, .vy = 100, .vyRandom = 50,
    .bomb = BombRule::kParks, .box = kBulletBox, .cells = 0};
// The muzzle is at height 20, where the crossers have 50, so the bullets start 30 higher. The 16
// cells have to suit the image given to Draw, gImgVAL2, and the two should be changed together.
constexpr DownSpread kZak9FallerShotDown{
    .ox = 32, .oy = 20, .drift = Drift::kNone, .vx = 0, .vy = 100, .vyRandom = 50,
    .bomb = BombRule::kParks, .box = kBulletBox, .cells = 16};
constexpr DownSpread kZak9FallerShotDownLeft{
    .ox = 32, .oy = 20, .drift = Drift::kLeft, .vx = 30, .vy = 100, .vyRandom = 50,
    .bomb = BombRule::kParks, .box = kBulletBox, .cells = 16};
constexpr DownSpread kZak9FallerShotDownRight{
    .ox = 32, .oy = 20, .drift = Drift::kRight, .vx = 30, .vy = 100, .vyRandom = 50,
    .bomb = BombRule::kParks, .box = kBulletBox, .cells = 16};
// Wide means 46 sideways against 30. Per 100 down the wide path slants 31 to 46 and the narrow one
// 20 to 30, so even the fastest wide bullet stays outside the slowest narrow one. Raising vyRandom
// or lowering vx here would let the two ranges overlap.
constexpr DownSpread kZak9FallerShotDownLeftWide{
    .ox = 32, .oy = 20, .drift = Drift::kLeft, .vx = 46, .vy = 100, .vyRandom = 50,
    .bomb = BombRule::kParks, .box = kBulletBox, .cells = 16};
constexpr DownSpread kZak9FallerShotDownRightWide{
    .ox = 32, .oy = 20, .drift = Drift::kRight, .vx = 46, .vy = 100, .vyRandom = 50,
    .bomb = BombRule::kParks, .box = kBulletBox, .cells = 16};
// The random range is 30 here, not 50, so the fall is 100 to 129 and a volley stays closer
// together than the diagonal crossers' one. The side ways slant about 23 to 30 per 100 down.
constexpr DownSpread kSideCrosserLeftShotDown{
    .ox = 32, .oy = 50, .drift = Drift::kNone, .vx = 0, .vy = 100, .vyRandom = 30,
    .bomb = BombRule::kParks, .box = kBulletBox, .cells = 0};
constexpr DownSpread kSideCrosserLeftShotDownLeft{
    .ox = 32, .oy = 50, .drift = Drift::kLeft, .vx = 30, .vy = 100, .vyRandom = 30,
    .bomb = BombRule::kParks, .box = kBulletBox, .cells = 0};
constexpr DownSpread kSideCrosserLeftShotDownRight{
    .ox = 32, .oy = 50, .drift = Drift::kRight, .vx = 30, .vy = 100, .vyRandom = 30,
    .bomb = BombRule::kParks, .box = kBulletBox, .cells = 0};
// Again a copy of the left side's values, muzzle at 32, 50 and range of 30 included; the side an
// enemy comes from changes nothing in its shots.
constexpr DownSpread kSideCrosserRightShotDown{
    .ox = 32, .oy = 50, .drift = Drift::kNone, .vx = 0, .vy = 100, .vyRandom = 30,
    .bomb = BombRule::kParks, .box = kBulletBox, .cells = 0};
constexpr DownSpread kSideCrosserRightShotDownLeft{
    .ox = 32, .oy = 50, .drift = Drift::kLeft, .vx = 30, .vy = 100, .vyRandom = 30,
    .bomb = BombRule::kParks, .box = kBulletBox, .cells = 0};
constexpr DownSpread kSideCrosserRightShotDownRight{
    .ox = 32, .oy = 50, .drift = Drift::kRight, .vx = 30, .vy = 100, .vyRandom = 30,
    .bomb = BombRule::kParks, .box = kBulletBox, .cells = 0};
// A range of 0 stands for a fixed speed: the bullet falls at exactly 100. It cannot be read as
// Rand() % 0, since a remainder by zero is undefined in C++.
constexpr DownSpread kFallerTallShotDown{
    .ox = 22, .oy = 50, .drift = Drift::kNone, .vx = 0, .vy = 100, .vyRandom = 0,
    .bomb = BombRule::kParks, .box = kBulletBox, .cells = 0};
// The side ways fall slower than the straight one, so a volley opens as an arc: when the straight
// bullet has come down 100, these are at 90 and 20 to the side.
constexpr DownSpread kFallerTallShotDownLeft{
    .ox = 22, .oy = 50, .drift = Drift::kLeft, .vx = 20, .vy = 90, .vyRandom = 0,
    .bomb = BombRule::kParks, .box = kBulletBox, .cells = 0};
constexpr DownSpread kFallerTallShotDownRight{
    .ox = 22, .oy = 50, .drift = Drift::kRight, .vx = 20, .vy = 90, .vyRandom = 0,
    .bomb = BombRule::kParks, .box = kBulletBox, .cells = 0};
// First of five fixed fall speeds: 110 for the middle, 105 for the narrow pair and 96 for the wide
// pair. The 16 cells belong with gImgVAL1, which the wide faller's Draw functions pass.
constexpr DownSpread kFallerWideShotDown{
    .ox = 42, .oy = 50, .drift = Drift::kNone, .vx = 0, .vy = 110, .vyRandom = 0,
    .bomb = BombRule::kParks, .box = kBulletBox, .cells = 16};
// By the time the straight bullet has fallen 110, this one has fallen 105 and moved 10 aside,
// which is a slant of under 10 per 100 down.
constexpr DownSpread kFallerWideShotDownLeft{
    .ox = 42, .oy = 50, .drift = Drift::kLeft, .vx = 10, .vy = 105, .vyRandom = 0,
    .bomb = BombRule::kParks, .box = kBulletBox, .cells = 16};
constexpr DownSpread kFallerWideShotDownRight{
    .ox = 42, .oy = 50, .drift = Drift::kRight, .vx = 10, .vy = 105, .vyRandom = 0,
    .bomb = BombRule::kParks, .box = kBulletBox, .cells = 16};
// The edge of the arc: 96 down and 20 aside while the middle covers 110, so it trails by 14 and
// slants about 21 per 100 down. Changing vy in one pair alone bends the arc out of shape.
constexpr DownSpread kFallerWideShotDownLeftWide{
    .ox = 42, .oy = 50, .drift = Drift::kLeft, .vx = 20, .vy = 96, .vyRandom = 0,
    .bomb = BombRule::kParks, .box = kBulletBox, .cells = 16};
constexpr DownSpread kFallerWideShotDownRightWide{
    .ox = 42, .oy = 50, .drift = Drift::kRight, .vx = 20, .vy = 96, .vyRandom = 0,
    .bomb = BombRule::kParks, .box = kBulletBox, .cells = 16};
// The speeds of all five ways are those of the wide faller, so the arc is the same. The
// differences are the muzzle, 112 across instead of 42, the cells, 0 instead of 16, and the bomb
// rule.
constexpr DownSpread kZak51DiverLeftShotDown{
    .ox = 112, .oy = 50, .drift = Drift::kNone, .vx = 0, .vy = 110, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kBulletBox, .cells = 0};
constexpr DownSpread kZak51DiverLeftShotDownLeft{
    .ox = 112, .oy = 50, .drift = Drift::kLeft, .vx = 10, .vy = 105, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kBulletBox, .cells = 0};
constexpr DownSpread kZak51DiverLeftShotDownRight{
    .ox = 112, .oy = 50, .drift = Drift::kRight, .vx = 10, .vy = 105, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kBulletBox, .cells = 0};
// Both wide ways leave from the same 112 as the middle one, unlike the corner divers, whose right
// wide way has a muzzle of its own. They therefore part evenly, 20 to each side for every 96 down.
constexpr DownSpread kZak51DiverLeftShotDownLeftWide{
    .ox = 112, .oy = 50, .drift = Drift::kLeft, .vx = 20, .vy = 96, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kBulletBox, .cells = 0};
constexpr DownSpread kZak51DiverLeftShotDownRightWide{
    .ox = 112, .oy = 50, .drift = Drift::kRight, .vx = 20, .vy = 96, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kBulletBox, .cells = 0};
// The muzzle stays at 112 for the right divers too. It is not mirrored, so an image of another
// width on one side would need its own ox on that side.
constexpr DownSpread kZak51DiverRightShotDown{
    .ox = 112, .oy = 50, .drift = Drift::kNone, .vx = 0, .vy = 110, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kBulletBox, .cells = 0};
constexpr DownSpread kZak51DiverRightShotDownLeft{
    .ox = 112, .oy = 50, .drift = Drift::kLeft, .vx = 10, .vy = 105, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kBulletBox, .cells = 0};
constexpr DownSpread kZak51DiverRightShotDownRight{
    .ox = 112, .oy = 50, .drift = Drift::kRight, .vx = 10, .vy = 105, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kBulletBox, .cells = 0};
constexpr DownSpread kZak51DiverRightShotDownLeftWide{
    .ox = 112, .oy = 50, .drift = Drift::kLeft, .vx = 20, .vy = 96, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kBulletBox, .cells = 0};
constexpr DownSpread kZak51DiverRightShotDownRightWide{
    .ox = 112, .oy = 50, .drift = Drift::kRight, .vx = 20, .vy = 96, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kBulletBox, .cells = 0};
// All five ways of the corner divers fall at 130, so the shape comes from the muzzle heights: 40
// for the middle, 44 for the narrow pair and 30 for the wide pair. Fired together, they keep those
// gaps all the way down.
constexpr DownSpread kCornerDiverTopLeftShotDown{
    .ox = 37, .oy = 40, .drift = Drift::kNone, .vx = 0, .vy = 130, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kBulletBox, .cells = 0};
// Starts 4 ahead of the middle bullet and moves 20 aside for every 130 down, which is about 74
// over a fall of 480.
constexpr DownSpread kCornerDiverTopLeftShotDownLeft{
    .ox = 37, .oy = 44, .drift = Drift::kLeft, .vx = 20, .vy = 130, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kBulletBox, .cells = 0};
constexpr DownSpread kCornerDiverTopLeftShotDownRight{
    .ox = 37, .oy = 44, .drift = Drift::kRight, .vx = 20, .vy = 130, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kBulletBox, .cells = 0};
// Starts 10 behind the middle bullet and slants twice as much as the narrow pair: 40 aside for
// every 130 down, or about 148 over a fall of 480.
constexpr DownSpread kCornerDiverTopLeftShotDownLeftWide{
    .ox = 37, .oy = 30, .drift = Drift::kLeft, .vx = 40, .vy = 130, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kBulletBox, .cells = 0};
// Differs from its left twin in more than drift: the muzzle is at 42, not 37, and the contact box
// is kDiverRightWideBox. The two wide bullets are thus 5 apart at launch and gain 80 for every 130
// they fall.
constexpr DownSpread kCornerDiverTopLeftShotDownRightWide{
    .ox = 42, .oy = 30, .drift = Drift::kRight, .vx = 40, .vy = 130, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kDiverRightWideBox, .cells = 0};
// Same values as the top-left divers and as the edge divers' own constants in diver_spreads.cpp.
// These are three sets of copies, so a change to the common pattern has to be repeated in each of
// them.
constexpr DownSpread kCornerDiverTopRightShotDown{
    .ox = 37, .oy = 40, .drift = Drift::kNone, .vx = 0, .vy = 130, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kBulletBox, .cells = 0};
constexpr DownSpread kCornerDiverTopRightShotDownLeft{
    .ox = 37, .oy = 44, .drift = Drift::kLeft, .vx = 20, .vy = 130, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kBulletBox, .cells = 0};
constexpr DownSpread kCornerDiverTopRightShotDownRight{
    .ox = 37, .oy = 44, .drift = Drift::kRight, .vx = 20, .vy = 130, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kBulletBox, .cells = 0};
constexpr DownSpread kCornerDiverTopRightShotDownLeftWide{
    .ox = 37, .oy = 30, .drift = Drift::kLeft, .vx = 40, .vy = 130, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kBulletBox, .cells = 0};
constexpr DownSpread kCornerDiverTopRightShotDownRightWide{
    .ox = 42, .oy = 30, .drift = Drift::kRight, .vx = 40, .vy = 130, .vyRandom = 0,
    .bomb = BombRule::kIgnores, .box = kDiverRightWideBox, .cells = 0};
// clang-format on

}  // namespace

// The bullet pool comes first and the shooters' pool second. The shooters are passed here and in
// no other operation of this way, so a new group of enemies needs its own Fire functions even when
// its numbers are the same.
void DiagonalCrosserLeftShotDownFire() {
  FireDownSpread(gDiagonalCrosserLeftShotDownPool, gDiagonalCrosserLeftPool,
                 kDiagonalCrosserLeftShotDown);
}
// Gets the constant that Fire used, because it holds the drift, the speeds, the contact box and
// the bomb rule. With the constant of another way the bullets would leave one muzzle and then fly
// another way's path.
void DiagonalCrosserLeftShotDownMove() {
  MoveDownSpread(gDiagonalCrosserLeftShotDownPool, kDiagonalCrosserLeftShotDown);
}
// The image is chosen here and not in the constant, so a change of picture has to be made in the
// Draw of all three ways. Both groups of diagonal crossers use gImgVAL12.
void DiagonalCrosserLeftShotDownDraw() {
  DrawDownSpread(gDiagonalCrosserLeftShotDownPool, gImgVAL12, kDiagonalCrosserLeftShotDown);
}
// A separate call with a separate pool: the caller may leave out a side way, or fire it at another
// time, without disturbing the straight shot.
void DiagonalCrosserLeftShotDownLeftFire() {
  FireDownSpread(gDiagonalCrosserLeftShotDownLeftPool, gDiagonalCrosserLeftPool,
                 kDiagonalCrosserLeftShotDownLeft);
}
void DiagonalCrosserLeftShotDownLeftMove() {
  MoveDownSpread(gDiagonalCrosserLeftShotDownLeftPool, kDiagonalCrosserLeftShotDownLeft);
}
void DiagonalCrosserLeftShotDownLeftDraw() {
  DrawDownSpread(gDiagonalCrosserLeftShotDownLeftPool, gImgVAL12, kDiagonalCrosserLeftShotDownLeft);
}
void DiagonalCrosserLeftShotDownRightFire() {
  FireDownSpread(gDiagonalCrosserLeftShotDownRightPool, gDiagonalCrosserLeftPool,
                 kDiagonalCrosserLeftShotDownRight);
}
void DiagonalCrosserLeftShotDownRightMove() {
  MoveDownSpread(gDiagonalCrosserLeftShotDownRightPool, kDiagonalCrosserLeftShotDownRight);
}
void DiagonalCrosserLeftShotDownRightDraw() {
  DrawDownSpread(gDiagonalCrosserLeftShotDownRightPool, gImgVAL12,
                 kDiagonalCrosserLeftShotDownRight);
}
// Reads the right crossers as shooters. Only the names tell this call from the left one, so check
// all three arguments when copying: a mixed pair compiles without complaint if the types match.
void DiagonalCrosserRightShotDownFire() {
  FireDownSpread(gDiagonalCrosserRightShotDownPool, gDiagonalCrosserRightPool,
                 kDiagonalCrosserRightShotDown);
}
void DiagonalCrosserRightShotDownMove() {
  MoveDownSpread(gDiagonalCrosserRightShotDownPool, kDiagonalCrosserRightShotDown);
}
void DiagonalCrosserRightShotDownDraw() {
  DrawDownSpread(gDiagonalCrosserRightShotDownPool, gImgVAL12, kDiagonalCrosserRightShotDown);
}
void DiagonalCrosserRightShotDownLeftFire() {
  FireDownSpread(gDiagonalCrosserRightShotDownLeftPool, gDiagonalCrosserRightPool,
                 kDiagonalCrosserRightShotDownLeft);
}
void DiagonalCrosserRightShotDownLeftMove() {
  MoveDownSpread(gDiagonalCrosserRightShotDownLeftPool, kDiagonalCrosserRightShotDownLeft);
}
void DiagonalCrosserRightShotDownLeftDraw() {
  DrawDownSpread(gDiagonalCrosserRightShotDownLeftPool, gImgVAL12,
                 kDiagonalCrosserRightShotDownLeft);
}
void DiagonalCrosserRightShotDownRightFire() {
  FireDownSpread(gDiagonalCrosserRightShotDownRightPool, gDiagonalCrosserRightPool,
                 kDiagonalCrosserRightShotDownRight);
}
void DiagonalCrosserRightShotDownRightMove() {
  MoveDownSpread(gDiagonalCrosserRightShotDownRightPool, kDiagonalCrosserRightShotDownRight);
}
void DiagonalCrosserRightShotDownRightDraw() {
  DrawDownSpread(gDiagonalCrosserRightShotDownRightPool, gImgVAL12,
                 kDiagonalCrosserRightShotDownRight);
}
// Fires the middle of five ways. For the whole fan the caller has to call the four other Fire
// functions of this group as well.
void Zak9FallerShotDownFire() {
  FireDownSpread(gZak9FallerShotDownPool, gZak9FallerPool, kZak9FallerShotDown);
}
void Zak9FallerShotDownMove() { MoveDownSpread(gZak9FallerShotDownPool, kZak9FallerShotDown); }
// Passes gImgVAL2 in all five ways of this group, to go with the 16 cells in their constants.
void Zak9FallerShotDownDraw() {
  DrawDownSpread(gZak9FallerShotDownPool, gImgVAL2, kZak9FallerShotDown);
}
void Zak9FallerShotDownLeftFire() {
  FireDownSpread(gZak9FallerShotDownLeftPool, gZak9FallerPool, kZak9FallerShotDownLeft);
}
void Zak9FallerShotDownLeftMove() {
  MoveDownSpread(gZak9FallerShotDownLeftPool, kZak9FallerShotDownLeft);
}
void Zak9FallerShotDownLeftDraw() {
  DrawDownSpread(gZak9FallerShotDownLeftPool, gImgVAL2, kZak9FallerShotDownLeft);
}
void Zak9FallerShotDownRightFire() {
  FireDownSpread(gZak9FallerShotDownRightPool, gZak9FallerPool, kZak9FallerShotDownRight);
}
void Zak9FallerShotDownRightMove() {
  MoveDownSpread(gZak9FallerShotDownRightPool, kZak9FallerShotDownRight);
}
void Zak9FallerShotDownRightDraw() {
  DrawDownSpread(gZak9FallerShotDownRightPool, gImgVAL2, kZak9FallerShotDownRight);
}
// Takes the same shooters as the narrow way but fills its own pool, so wide and narrow bullets are
// limited to three each and not to three together.
void Zak9FallerShotDownLeftWideFire() {
  FireDownSpread(gZak9FallerShotDownLeftWidePool, gZak9FallerPool, kZak9FallerShotDownLeftWide);
}
void Zak9FallerShotDownLeftWideMove() {
  MoveDownSpread(gZak9FallerShotDownLeftWidePool, kZak9FallerShotDownLeftWide);
}
void Zak9FallerShotDownLeftWideDraw() {
  DrawDownSpread(gZak9FallerShotDownLeftWidePool, gImgVAL2, kZak9FallerShotDownLeftWide);
}
void Zak9FallerShotDownRightWideFire() {
  FireDownSpread(gZak9FallerShotDownRightWidePool, gZak9FallerPool, kZak9FallerShotDownRightWide);
}
void Zak9FallerShotDownRightWideMove() {
  MoveDownSpread(gZak9FallerShotDownRightWidePool, kZak9FallerShotDownRightWide);
}
void Zak9FallerShotDownRightWideDraw() {
  DrawDownSpread(gZak9FallerShotDownRightWidePool, gImgVAL2, kZak9FallerShotDownRightWide);
}
// The side crossers have no wide ways: this Fire and the two after it make up the whole volley of
// a left-hand crosser.
void SideCrosserLeftShotDownFire() {
  FireDownSpread(gSideCrosserLeftShotDownPool, gSideCrosserLeftPool, kSideCrosserLeftShotDown);
}
void SideCrosserLeftShotDownMove() {
  MoveDownSpread(gSideCrosserLeftShotDownPool, kSideCrosserLeftShotDown);
}
// Uses gImgVAL13 where the diagonal crossers use gImgVAL12; both go with 0 cells in their
// constants.
void SideCrosserLeftShotDownDraw() {
  DrawDownSpread(gSideCrosserLeftShotDownPool, gImgVAL13, kSideCrosserLeftShotDown);
}
void SideCrosserLeftShotDownLeftFire() {
  FireDownSpread(gSideCrosserLeftShotDownLeftPool, gSideCrosserLeftPool,
                 kSideCrosserLeftShotDownLeft);
}
void SideCrosserLeftShotDownLeftMove() {
  MoveDownSpread(gSideCrosserLeftShotDownLeftPool, kSideCrosserLeftShotDownLeft);
}
void SideCrosserLeftShotDownLeftDraw() {
  DrawDownSpread(gSideCrosserLeftShotDownLeftPool, gImgVAL13, kSideCrosserLeftShotDownLeft);
}
void SideCrosserLeftShotDownRightFire() {
  FireDownSpread(gSideCrosserLeftShotDownRightPool, gSideCrosserLeftPool,
                 kSideCrosserLeftShotDownRight);
}
// Each way is moved by its own call, so leaving this one out of a frame would hold the right-hand
// bullets still while the other two ways fly on.
void SideCrosserLeftShotDownRightMove() {
  MoveDownSpread(gSideCrosserLeftShotDownRightPool, kSideCrosserLeftShotDownRight);
}
void SideCrosserLeftShotDownRightDraw() {
  DrawDownSpread(gSideCrosserLeftShotDownRightPool, gImgVAL13, kSideCrosserLeftShotDownRight);
}
// The right crossers fire from their own shooters' pool into their own records, so the two sides
// can be timed apart from each other.
void SideCrosserRightShotDownFire() {
  FireDownSpread(gSideCrosserRightShotDownPool, gSideCrosserRightPool, kSideCrosserRightShotDown);
}
void SideCrosserRightShotDownMove() {
  MoveDownSpread(gSideCrosserRightShotDownPool, kSideCrosserRightShotDown);
}
void SideCrosserRightShotDownDraw() {
  DrawDownSpread(gSideCrosserRightShotDownPool, gImgVAL13, kSideCrosserRightShotDown);
}
void SideCrosserRightShotDownLeftFire() {
  FireDownSpread(gSideCrosserRightShotDownLeftPool, gSideCrosserRightPool,
                 kSideCrosserRightShotDownLeft);
}
void SideCrosserRightShotDownLeftMove() {
  MoveDownSpread(gSideCrosserRightShotDownLeftPool, kSideCrosserRightShotDownLeft);
}
void SideCrosserRightShotDownLeftDraw() {
  DrawDownSpread(gSideCrosserRightShotDownLeftPool, gImgVAL13, kSideCrosserRightShotDownLeft);
}
void SideCrosserRightShotDownRightFire() {
  FireDownSpread(gSideCrosserRightShotDownRightPool, gSideCrosserRightPool,
                 kSideCrosserRightShotDownRight);
}
void SideCrosserRightShotDownRightMove() {
  MoveDownSpread(gSideCrosserRightShotDownRightPool, kSideCrosserRightShotDownRight);
}
void SideCrosserRightShotDownRightDraw() {
  DrawDownSpread(gSideCrosserRightShotDownRightPool, gImgVAL13, kSideCrosserRightShotDownRight);
}
// All three ways of the tall faller have fixed speeds, so two volleys fired alike fly alike,
// unlike the crossers' volleys, whose falls are random.
void FallerTallShotDownFire() {
  FireDownSpread(gFallerTallShotDownPool, gFallerTallPool, kFallerTallShotDown);
}
void FallerTallShotDownMove() { MoveDownSpread(gFallerTallShotDownPool, kFallerTallShotDown); }
void FallerTallShotDownDraw() {
  DrawDownSpread(gFallerTallShotDownPool, gImgVAL13, kFallerTallShotDown);
}
void FallerTallShotDownLeftFire() {
  FireDownSpread(gFallerTallShotDownLeftPool, gFallerTallPool, kFallerTallShotDownLeft);
}
// Carries the bullet at 20 aside and 90 down, so it falls further behind the straight one the
// longer both are in flight: 10 for every 100 the straight one covers.
void FallerTallShotDownLeftMove() {
  MoveDownSpread(gFallerTallShotDownLeftPool, kFallerTallShotDownLeft);
}
void FallerTallShotDownLeftDraw() {
  DrawDownSpread(gFallerTallShotDownLeftPool, gImgVAL13, kFallerTallShotDownLeft);
}
void FallerTallShotDownRightFire() {
  FireDownSpread(gFallerTallShotDownRightPool, gFallerTallPool, kFallerTallShotDownRight);
}
void FallerTallShotDownRightMove() {
  MoveDownSpread(gFallerTallShotDownRightPool, kFallerTallShotDownRight);
}
void FallerTallShotDownRightDraw() {
  DrawDownSpread(gFallerTallShotDownRightPool, gImgVAL13, kFallerTallShotDownRight);
}
// Start of the five-way arc. Its shape holds when the five Fire calls come in the same frame;
// spread over several frames, the gaps between the launches add to the gaps between the speeds.
void FallerWideShotDownFire() {
  FireDownSpread(gFallerWideShotDownPool, gFallerWidePool, kFallerWideShotDown);
}
void FallerWideShotDownMove() { MoveDownSpread(gFallerWideShotDownPool, kFallerWideShotDown); }
// gImgVAL1 goes with the 16 cells of the wide faller's constants; the tall faller's gImgVAL13 goes
// with 0. Swapping the image between the two groups means changing cells as well.
void FallerWideShotDownDraw() {
  DrawDownSpread(gFallerWideShotDownPool, gImgVAL1, kFallerWideShotDown);
}
void FallerWideShotDownLeftFire() {
  FireDownSpread(gFallerWideShotDownLeftPool, gFallerWidePool, kFallerWideShotDownLeft);
}
void FallerWideShotDownLeftMove() {
  MoveDownSpread(gFallerWideShotDownLeftPool, kFallerWideShotDownLeft);
}
void FallerWideShotDownLeftDraw() {
  DrawDownSpread(gFallerWideShotDownLeftPool, gImgVAL1, kFallerWideShotDownLeft);
}
void FallerWideShotDownRightFire() {
  FireDownSpread(gFallerWideShotDownRightPool, gFallerWidePool, kFallerWideShotDownRight);
}
void FallerWideShotDownRightMove() {
  MoveDownSpread(gFallerWideShotDownRightPool, kFallerWideShotDownRight);
}
void FallerWideShotDownRightDraw() {
  DrawDownSpread(gFallerWideShotDownRightPool, gImgVAL1, kFallerWideShotDownRight);
}
// The wide pair is fired apart from the narrow one, so a caller can thin the volley to three ways
// by leaving out this Fire and the right wide one.
void FallerWideShotDownLeftWideFire() {
  FireDownSpread(gFallerWideShotDownLeftWidePool, gFallerWidePool, kFallerWideShotDownLeftWide);
}
void FallerWideShotDownLeftWideMove() {
  MoveDownSpread(gFallerWideShotDownLeftWidePool, kFallerWideShotDownLeftWide);
}
void FallerWideShotDownLeftWideDraw() {
  DrawDownSpread(gFallerWideShotDownLeftWidePool, gImgVAL1, kFallerWideShotDownLeftWide);
}
void FallerWideShotDownRightWideFire() {
  FireDownSpread(gFallerWideShotDownRightWidePool, gFallerWidePool, kFallerWideShotDownRightWide);
}
void FallerWideShotDownRightWideMove() {
  MoveDownSpread(gFallerWideShotDownRightWidePool, kFallerWideShotDownRightWide);
}
void FallerWideShotDownRightWideDraw() {
  DrawDownSpread(gFallerWideShotDownRightWidePool, gImgVAL1, kFallerWideShotDownRightWide);
}
// Same arc as the wide faller's, launched from the left divers. As these bullets ignore a bomb, a
// launched one keeps its record through it, and with two records per way the pool runs out sooner.
void Zak51DiverLeftShotDownFire() {
  FireDownSpread(gZak51DiverLeftShotDownPool, gZak51DiverLeftPool, kZak51DiverLeftShotDown);
}
void Zak51DiverLeftShotDownMove() {
  MoveDownSpread(gZak51DiverLeftShotDownPool, kZak51DiverLeftShotDown);
}
// All ten Draw functions of the two Zak51 groups pass gImgVAL11, with cells at 0.
void Zak51DiverLeftShotDownDraw() {
  DrawDownSpread(gZak51DiverLeftShotDownPool, gImgVAL11, kZak51DiverLeftShotDown);
}
void Zak51DiverLeftShotDownLeftFire() {
  FireDownSpread(gZak51DiverLeftShotDownLeftPool, gZak51DiverLeftPool, kZak51DiverLeftShotDownLeft);
}
void Zak51DiverLeftShotDownLeftMove() {
  MoveDownSpread(gZak51DiverLeftShotDownLeftPool, kZak51DiverLeftShotDownLeft);
}
void Zak51DiverLeftShotDownLeftDraw() {
  DrawDownSpread(gZak51DiverLeftShotDownLeftPool, gImgVAL11, kZak51DiverLeftShotDownLeft);
}
void Zak51DiverLeftShotDownRightFire() {
  FireDownSpread(gZak51DiverLeftShotDownRightPool, gZak51DiverLeftPool,
                 kZak51DiverLeftShotDownRight);
}
void Zak51DiverLeftShotDownRightMove() {
  MoveDownSpread(gZak51DiverLeftShotDownRightPool, kZak51DiverLeftShotDownRight);
}
void Zak51DiverLeftShotDownRightDraw() {
  DrawDownSpread(gZak51DiverLeftShotDownRightPool, gImgVAL11, kZak51DiverLeftShotDownRight);
}
void Zak51DiverLeftShotDownLeftWideFire() {
  FireDownSpread(gZak51DiverLeftShotDownLeftWidePool, gZak51DiverLeftPool,
                 kZak51DiverLeftShotDownLeftWide);
}
// Uses the wide constant, not the narrow one: the two differ in both speeds, 20 and 96 against 10
// and 105, so a mix-up here would pull the edge of the arc inwards and forwards.
void Zak51DiverLeftShotDownLeftWideMove() {
  MoveDownSpread(gZak51DiverLeftShotDownLeftWidePool, kZak51DiverLeftShotDownLeftWide);
}
void Zak51DiverLeftShotDownLeftWideDraw() {
  DrawDownSpread(gZak51DiverLeftShotDownLeftWidePool, gImgVAL11, kZak51DiverLeftShotDownLeftWide);
}
void Zak51DiverLeftShotDownRightWideFire() {
  FireDownSpread(gZak51DiverLeftShotDownRightWidePool, gZak51DiverLeftPool,
                 kZak51DiverLeftShotDownRightWide);
}
void Zak51DiverLeftShotDownRightWideMove() {
  MoveDownSpread(gZak51DiverLeftShotDownRightWidePool, kZak51DiverLeftShotDownRightWide);
}
void Zak51DiverLeftShotDownRightWideDraw() {
  DrawDownSpread(gZak51DiverLeftShotDownRightWidePool, gImgVAL11, kZak51DiverLeftShotDownRightWide);
}
// The right divers mirror the left ones in name only: the muzzle and speeds are equal, and what
// differs is the shooters' pool and the records.
void Zak51DiverRightShotDownFire() {
  FireDownSpread(gZak51DiverRightShotDownPool, gZak51DiverRightPool, kZak51DiverRightShotDown);
}
void Zak51DiverRightShotDownMove() {
  MoveDownSpread(gZak51DiverRightShotDownPool, kZak51DiverRightShotDown);
}
void Zak51DiverRightShotDownDraw() {
  DrawDownSpread(gZak51DiverRightShotDownPool, gImgVAL11, kZak51DiverRightShotDown);
}
void Zak51DiverRightShotDownLeftFire() {
  FireDownSpread(gZak51DiverRightShotDownLeftPool, gZak51DiverRightPool,
                 kZak51DiverRightShotDownLeft);
}
void Zak51DiverRightShotDownLeftMove() {
  MoveDownSpread(gZak51DiverRightShotDownLeftPool, kZak51DiverRightShotDownLeft);
}
void Zak51DiverRightShotDownLeftDraw() {
  DrawDownSpread(gZak51DiverRightShotDownLeftPool, gImgVAL11, kZak51DiverRightShotDownLeft);
}
void Zak51DiverRightShotDownRightFire() {
  FireDownSpread(gZak51DiverRightShotDownRightPool, gZak51DiverRightPool,
                 kZak51DiverRightShotDownRight);
}
void Zak51DiverRightShotDownRightMove() {
  MoveDownSpread(gZak51DiverRightShotDownRightPool, kZak51DiverRightShotDownRight);
}
void Zak51DiverRightShotDownRightDraw() {
  DrawDownSpread(gZak51DiverRightShotDownRightPool, gImgVAL11, kZak51DiverRightShotDownRight);
}
void Zak51DiverRightShotDownLeftWideFire() {
  FireDownSpread(gZak51DiverRightShotDownLeftWidePool, gZak51DiverRightPool,
                 kZak51DiverRightShotDownLeftWide);
}
void Zak51DiverRightShotDownLeftWideMove() {
  MoveDownSpread(gZak51DiverRightShotDownLeftWidePool, kZak51DiverRightShotDownLeftWide);
}
void Zak51DiverRightShotDownLeftWideDraw() {
  DrawDownSpread(gZak51DiverRightShotDownLeftWidePool, gImgVAL11, kZak51DiverRightShotDownLeftWide);
}
// Last way of the right-hand volley. Its five pools hold two records each, so once two volleys are
// in flight a third finds no idle record.
void Zak51DiverRightShotDownRightWideFire() {
  FireDownSpread(gZak51DiverRightShotDownRightWidePool, gZak51DiverRightPool,
                 kZak51DiverRightShotDownRightWide);
}
void Zak51DiverRightShotDownRightWideMove() {
  MoveDownSpread(gZak51DiverRightShotDownRightWidePool, kZak51DiverRightShotDownRightWide);
}
void Zak51DiverRightShotDownRightWideDraw() {
  DrawDownSpread(gZak51DiverRightShotDownRightWidePool, gImgVAL11,
                 kZak51DiverRightShotDownRightWide);
}
// The middle shot of a fan whose ways start at different heights. Firing the five ways in one
// frame keeps the heights 40, 44 and 30 in their set relation; a way fired later hangs further
// back.
void CornerDiverTopLeftShotDownFire() {
  FireDownSpread(gCornerDiverTopLeftShotDownPool, gCornerDiverTopLeftPool,
                 kCornerDiverTopLeftShotDown);
}
void CornerDiverTopLeftShotDownMove() {
  MoveDownSpread(gCornerDiverTopLeftShotDownPool, kCornerDiverTopLeftShotDown);
}
// The corner divers share gImgVAL13 with the side crossers and the tall faller, so a change to
// that image shows in all of those groups.
void CornerDiverTopLeftShotDownDraw() {
  DrawDownSpread(gCornerDiverTopLeftShotDownPool, gImgVAL13, kCornerDiverTopLeftShotDown);
}
void CornerDiverTopLeftShotDownLeftFire() {
  FireDownSpread(gCornerDiverTopLeftShotDownLeftPool, gCornerDiverTopLeftPool,
                 kCornerDiverTopLeftShotDownLeft);
}
void CornerDiverTopLeftShotDownLeftMove() {
  MoveDownSpread(gCornerDiverTopLeftShotDownLeftPool, kCornerDiverTopLeftShotDownLeft);
}
void CornerDiverTopLeftShotDownLeftDraw() {
  DrawDownSpread(gCornerDiverTopLeftShotDownLeftPool, gImgVAL13, kCornerDiverTopLeftShotDownLeft);
}
void CornerDiverTopLeftShotDownRightFire() {
  FireDownSpread(gCornerDiverTopLeftShotDownRightPool, gCornerDiverTopLeftPool,
                 kCornerDiverTopLeftShotDownRight);
}
void CornerDiverTopLeftShotDownRightMove() {
  MoveDownSpread(gCornerDiverTopLeftShotDownRightPool, kCornerDiverTopLeftShotDownRight);
}
void CornerDiverTopLeftShotDownRightDraw() {
  DrawDownSpread(gCornerDiverTopLeftShotDownRightPool, gImgVAL13, kCornerDiverTopLeftShotDownRight);
}
// The shooters' pool is the same for all five ways, so each of these calls starts from the same
// divers and the spread comes from the constants alone.
void CornerDiverTopLeftShotDownLeftWideFire() {
  FireDownSpread(gCornerDiverTopLeftShotDownLeftWidePool, gCornerDiverTopLeftPool,
                 kCornerDiverTopLeftShotDownLeftWide);
}
void CornerDiverTopLeftShotDownLeftWideMove() {
  MoveDownSpread(gCornerDiverTopLeftShotDownLeftWidePool, kCornerDiverTopLeftShotDownLeftWide);
}
void CornerDiverTopLeftShotDownLeftWideDraw() {
  DrawDownSpread(gCornerDiverTopLeftShotDownLeftWidePool, gImgVAL13,
                 kCornerDiverTopLeftShotDownLeftWide);
}
void CornerDiverTopLeftShotDownRightWideFire() {
  FireDownSpread(gCornerDiverTopLeftShotDownRightWidePool, gCornerDiverTopLeftPool,
                 kCornerDiverTopLeftShotDownRightWide);
}
// This constant carries kDiverRightWideBox, where the other four ways have kBulletBox. Passing a
// neighbour's constant here would change the contact area along with the flight.
void CornerDiverTopLeftShotDownRightWideMove() {
  MoveDownSpread(gCornerDiverTopLeftShotDownRightWidePool, kCornerDiverTopLeftShotDownRightWide);
}
void CornerDiverTopLeftShotDownRightWideDraw() {
  DrawDownSpread(gCornerDiverTopLeftShotDownRightWidePool, gImgVAL13,
                 kCornerDiverTopLeftShotDownRightWide);
}
// The fan matches the top-left one, but these pools have a third record per way, so three volleys
// can be in flight before the records run out.
void CornerDiverTopRightShotDownFire() {
  FireDownSpread(gCornerDiverTopRightShotDownPool, gCornerDiverTopRightPool,
                 kCornerDiverTopRightShotDown);
}
void CornerDiverTopRightShotDownMove() {
  MoveDownSpread(gCornerDiverTopRightShotDownPool, kCornerDiverTopRightShotDown);
}
void CornerDiverTopRightShotDownDraw() {
  DrawDownSpread(gCornerDiverTopRightShotDownPool, gImgVAL13, kCornerDiverTopRightShotDown);
}
void CornerDiverTopRightShotDownLeftFire() {
  FireDownSpread(gCornerDiverTopRightShotDownLeftPool, gCornerDiverTopRightPool,
                 kCornerDiverTopRightShotDownLeft);
}
void CornerDiverTopRightShotDownLeftMove() {
  MoveDownSpread(gCornerDiverTopRightShotDownLeftPool, kCornerDiverTopRightShotDownLeft);
}
void CornerDiverTopRightShotDownLeftDraw() {
  DrawDownSpread(gCornerDiverTopRightShotDownLeftPool, gImgVAL13, kCornerDiverTopRightShotDownLeft);
}
void CornerDiverTopRightShotDownRightFire() {
  FireDownSpread(gCornerDiverTopRightShotDownRightPool, gCornerDiverTopRightPool,
                 kCornerDiverTopRightShotDownRight);
}
void CornerDiverTopRightShotDownRightMove() {
  MoveDownSpread(gCornerDiverTopRightShotDownRightPool, kCornerDiverTopRightShotDownRight);
}
void CornerDiverTopRightShotDownRightDraw() {
  DrawDownSpread(gCornerDiverTopRightShotDownRightPool, gImgVAL13,
                 kCornerDiverTopRightShotDownRight);
}
void CornerDiverTopRightShotDownLeftWideFire() {
  FireDownSpread(gCornerDiverTopRightShotDownLeftWidePool, gCornerDiverTopRightPool,
                 kCornerDiverTopRightShotDownLeftWide);
}
// Left and right wide bullets are moved by separate calls with opposite drift; their paths part by
// 80 for every 130 of fall only if both calls are made each frame.
void CornerDiverTopRightShotDownLeftWideMove() {
  MoveDownSpread(gCornerDiverTopRightShotDownLeftWidePool, kCornerDiverTopRightShotDownLeftWide);
}
void CornerDiverTopRightShotDownLeftWideDraw() {
  DrawDownSpread(gCornerDiverTopRightShotDownLeftWidePool, gImgVAL13,
                 kCornerDiverTopRightShotDownLeftWide);
}
// Starts from the right-shifted muzzle at 42, as on the top-left side. The shift is not mirrored
// for divers of the other corner, so it is the right-hand bullet that is set apart in both groups.
void CornerDiverTopRightShotDownRightWideFire() {
  FireDownSpread(gCornerDiverTopRightShotDownRightWidePool, gCornerDiverTopRightPool,
                 kCornerDiverTopRightShotDownRightWide);
}
void CornerDiverTopRightShotDownRightWideMove() {
  MoveDownSpread(gCornerDiverTopRightShotDownRightWidePool, kCornerDiverTopRightShotDownRightWide);
}
// Draws from the same pool that Fire fills and Move updates. A way added to this group needs all
// of this again: a pool, a constant and three functions that name both.
void CornerDiverTopRightShotDownRightWideDraw() {
  DrawDownSpread(gCornerDiverTopRightShotDownRightWidePool, gImgVAL13,
                 kCornerDiverTopRightShotDownRightWide);
}
