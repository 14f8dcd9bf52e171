/*
 * Gives bosses 1 to 3 their falling bomb groups as data: fifteen constant descriptions, one per
 * pool, hold the drop point, fall, sideways steps and picture, and the public functions just pass
 * theirs to shared routines. Fire fills idle records at the boss, Move carries and parks them, and
 * Draw shows them. The three meet in the pool, so a group's functions must all use the same
 * description.
 */
#include "families/bosses/bombs.h"

#include "families/bosses/core.h"
#include "play/assets.h"
#include "shapes/bosses/bomb_group.h"

// A pool holds exactly one group, so Fire cannot put a second one in the air while the first is
// still falling.
BulletSlot gBoss1Bomb2Pool[2] = {};
BulletSlot gBoss1Bomb3Pool[3] = {};
BulletSlot gBoss1Bomb4Pool[4] = {};
BulletSlot gBoss2Bomb2Pool[2] = {};
BulletSlot gBoss2Bomb3APool[3] = {};
BulletSlot gBoss2Bomb3BPool[3] = {};
BulletSlot gBoss2Bomb3CPool[3] = {};
BulletSlot gBoss2Bomb4Pool[4] = {};
BulletSlot gBoss3Bomb2Pool[2] = {};
BulletSlot gBoss3Bomb3APool[3] = {};
BulletSlot gBoss3Bomb3BPool[3] = {};
BulletSlot gBoss3Bomb3CPool[3] = {};
BulletSlot gBoss3Bomb3DPool[3] = {};
BulletSlot gBoss3Bomb3EPool[3] = {};
BulletSlot gBoss3Bomb4Pool[4] = {};

namespace {

// Bosses 1 to 3 drop still bombs.
// clang-format off
const BombGroup kBoss1Bomb2{
    .pool = gBoss1Bomb2Pool, .bossX = gBoss1.x, .bossY = gBoss1.y, .ox = 212, .oy = 200,
    .fall = 190, .steps = {-30, 30}, .picture = gImgVAL12, .frames = 0};
// The steps list has one entry per pool record, and Move applies it once for each record: 23 in a
// pool of 3 adds up to 69 per frame, while the 0 keeps the middle bomb straight below its start.
const BombGroup kBoss1Bomb3{
    .pool = gBoss1Bomb3Pool, .bossX = gBoss1.x, .bossY = gBoss1.y, .ox = 212, .oy = 200,
    .fall = 220, .steps = {-23, 0, 23}, .picture = gImgVAL12, .frames = 0};
// Four passes per frame turn the steps of 7 and 20 into 28 and 80, so the outer pair spreads
// faster than the 69 of the group of three although its listed step is smaller.
const BombGroup kBoss1Bomb4{
    .pool = gBoss1Bomb4Pool, .bossX = gBoss1.x, .bossY = gBoss1.y, .ox = 212, .oy = 200,
    .fall = 260, .steps = {-7, 7, -20, 20}, .picture = gImgVAL12, .frames = 0};
const BombGroup kBoss2Bomb2{
    .pool = gBoss2Bomb2Pool, .bossX = gBoss2.x, .bossY = gBoss2.y, .ox = 212, .oy = 200,
    .fall = 140, .steps = {-20, 20}, .picture = gImgVAL12, .frames = 0};
const BombGroup kBoss2Bomb3A{
    .pool = gBoss2Bomb3APool, .bossX = gBoss2.x, .bossY = gBoss2.y, .ox = 212, .oy = 200,
    .fall = 220, .steps = {-33, 0, 33}, .picture = gImgVAL12, .frames = 0};
// This group and 3C start 50 pixels higher than 3A and 100 pixels apart, at 182 and 282 across, so
// dropped together they make two separate fans.
const BombGroup kBoss2Bomb3B{
    .pool = gBoss2Bomb3BPool, .bossX = gBoss2.x, .bossY = gBoss2.y, .ox = 182, .oy = 150,
    .fall = 220, .steps = {-23, 0, 23}, .picture = gImgVAL12, .frames = 0};
const BombGroup kBoss2Bomb3C{
    .pool = gBoss2Bomb3CPool, .bossX = gBoss2.x, .bossY = gBoss2.y, .ox = 282, .oy = 150,
    .fall = 220, .steps = {-23, 0, 23}, .picture = gImgVAL12, .frames = 0};
const BombGroup kBoss2Bomb4{
    .pool = gBoss2Bomb4Pool, .bossX = gBoss2.x, .bossY = gBoss2.y, .ox = 232, .oy = 200,
    .fall = 210, .steps = {-17, 17, -30, 30}, .picture = gImgVAL12, .frames = 0};
const BombGroup kBoss3Bomb2{
    .pool = gBoss3Bomb2Pool, .bossX = gBoss3.x, .bossY = gBoss3.y, .ox = 222, .oy = 200,
    .fall = 140, .steps = {-15, 15}, .picture = gImgVAL12, .frames = 0};
const BombGroup kBoss3Bomb3A{
    .pool = gBoss3Bomb3APool, .bossX = gBoss3.x, .bossY = gBoss3.y, .ox = 222, .oy = 200,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL12, .frames = 0};
const BombGroup kBoss3Bomb3B{
    .pool = gBoss3Bomb3BPool, .bossX = gBoss3.x, .bossY = gBoss3.y, .ox = 172, .oy = 150,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL12, .frames = 0};
const BombGroup kBoss3Bomb3C{
    .pool = gBoss3Bomb3CPool, .bossX = gBoss3.x, .bossY = gBoss3.y, .ox = 272, .oy = 150,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL12, .frames = 0};
// With 3E this is the outermost and highest pair of five drop points: 142, 172, 222, 272 and 302
// across, at 110, 150, 200, 150 and 110 down, a V mirrored about 222.
const BombGroup kBoss3Bomb3D{
    .pool = gBoss3Bomb3DPool, .bossX = gBoss3.x, .bossY = gBoss3.y, .ox = 142, .oy = 110,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL12, .frames = 0};
const BombGroup kBoss3Bomb3E{
    .pool = gBoss3Bomb3EPool, .bossX = gBoss3.x, .bossY = gBoss3.y, .ox = 302, .oy = 110,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL12, .frames = 0};
// Same steps as kBoss1Bomb4, but a fall of 110 instead of 260, so it takes over twice as long to
// drop the same height and fans out that much wider.
const BombGroup kBoss3Bomb4{
    .pool = gBoss3Bomb4Pool, .bossX = gBoss3.x, .bossY = gBoss3.y, .ox = 222, .oy = 200,
    .fall = 110, .steps = {-7, 7, -20, 20}, .picture = gImgVAL12, .frames = 0};
// clang-format on

}  // namespace

void Boss1Bomb2Fire() { FireBombGroup(kBoss1Bomb2); }
void Boss1Bomb2Move() { MoveBombGroup(kBoss1Bomb2); }
void Boss1Bomb2Draw() { DrawBombGroup(kBoss1Bomb2); }

void Boss1Bomb3Fire() { FireBombGroup(kBoss1Bomb3); }
// The order of the steps list matters for contact: on the first frame the left bomb is tested
// after one shift, at -23, but the right one after three, at +69.
void Boss1Bomb3Move() { MoveBombGroup(kBoss1Bomb3); }
void Boss1Bomb3Draw() { DrawBombGroup(kBoss1Bomb3); }

void Boss1Bomb4Fire() { FireBombGroup(kBoss1Bomb4); }
void Boss1Bomb4Move() { MoveBombGroup(kBoss1Bomb4); }
void Boss1Bomb4Draw() { DrawBombGroup(kBoss1Bomb4); }

void Boss2Bomb2Fire() { FireBombGroup(kBoss2Bomb2); }
void Boss2Bomb2Move() { MoveBombGroup(kBoss2Bomb2); }
void Boss2Bomb2Draw() { DrawBombGroup(kBoss2Bomb2); }

void Boss2Bomb3AFire() { FireBombGroup(kBoss2Bomb3A); }
void Boss2Bomb3AMove() { MoveBombGroup(kBoss2Bomb3A); }
void Boss2Bomb3ADraw() { DrawBombGroup(kBoss2Bomb3A); }

void Boss2Bomb3BFire() { FireBombGroup(kBoss2Bomb3B); }
void Boss2Bomb3BMove() { MoveBombGroup(kBoss2Bomb3B); }
void Boss2Bomb3BDraw() { DrawBombGroup(kBoss2Bomb3B); }

void Boss2Bomb3CFire() { FireBombGroup(kBoss2Bomb3C); }
void Boss2Bomb3CMove() { MoveBombGroup(kBoss2Bomb3C); }
void Boss2Bomb3CDraw() { DrawBombGroup(kBoss2Bomb3C); }

void Boss2Bomb4Fire() { FireBombGroup(kBoss2Bomb4); }
void Boss2Bomb4Move() { MoveBombGroup(kBoss2Bomb4); }
void Boss2Bomb4Draw() { DrawBombGroup(kBoss2Bomb4); }

void Boss3Bomb2Fire() { FireBombGroup(kBoss3Bomb2); }
void Boss3Bomb2Move() { MoveBombGroup(kBoss3Bomb2); }
void Boss3Bomb2Draw() { DrawBombGroup(kBoss3Bomb2); }

void Boss3Bomb3AFire() { FireBombGroup(kBoss3Bomb3A); }
void Boss3Bomb3AMove() { MoveBombGroup(kBoss3Bomb3A); }
void Boss3Bomb3ADraw() { DrawBombGroup(kBoss3Bomb3A); }

void Boss3Bomb3BFire() { FireBombGroup(kBoss3Bomb3B); }
void Boss3Bomb3BMove() { MoveBombGroup(kBoss3Bomb3B); }
void Boss3Bomb3BDraw() { DrawBombGroup(kBoss3Bomb3B); }

void Boss3Bomb3CFire() { FireBombGroup(kBoss3Bomb3C); }
void Boss3Bomb3CMove() { MoveBombGroup(kBoss3Bomb3C); }
void Boss3Bomb3CDraw() { DrawBombGroup(kBoss3Bomb3C); }

void Boss3Bomb3DFire() { FireBombGroup(kBoss3Bomb3D); }
void Boss3Bomb3DMove() { MoveBombGroup(kBoss3Bomb3D); }
void Boss3Bomb3DDraw() { DrawBombGroup(kBoss3Bomb3D); }

void Boss3Bomb3EFire() { FireBombGroup(kBoss3Bomb3E); }
void Boss3Bomb3EMove() { MoveBombGroup(kBoss3Bomb3E); }
void Boss3Bomb3EDraw() { DrawBombGroup(kBoss3Bomb3E); }

void Boss3Bomb4Fire() { FireBombGroup(kBoss3Bomb4); }
// Parked records drift too, since the sideways shift does not ask whether a bomb is flying; the
// next Fire undoes this by starting them at the drop point again.
void Boss3Bomb4Move() { MoveBombGroup(kBoss3Bomb4); }
void Boss3Bomb4Draw() { DrawBombGroup(kBoss3Bomb4); }
