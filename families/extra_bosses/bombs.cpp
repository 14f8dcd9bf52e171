/*
 * Drives the falling bombs of bosses 4 to 8, nine bomb groups for each boss. A constant BombGroup
 * ties a pool to its boss's position, a launch offset, a fall value, a list of steps and a picture
 * with its frame count. The Fire, Move and Draw functions hold no logic of their own and hand
 * their group to the shared bomb group routines, so a group's behaviour is changed in its table
 * entry. Each group has its own pool, and that pool is what links the three functions from one
 * call to the next.
 */
#include "families/extra_bosses/bombs.h"

#include "families/extra_bosses/bosses.h"
#include "play/assets.h"
#include "shapes/bosses/bomb_group.h"

// The digit after Bomb is the number of records in the pool: 2A, 2B and 2C hold two, 3A to 3E
// three and Bomb4 four. Groups never share records, so bombs of 2A still in flight take no slot
// from 2B. The arrays stand outside the unnamed namespace and keep external linkage, while the
// groups built on them are private.
BulletSlot gBoss4Bomb2APool[2] = {};
BulletSlot gBoss4Bomb2BPool[2] = {};
BulletSlot gBoss4Bomb2CPool[2] = {};
// A pool's length goes with the length of the steps list in its group, three here. To add a bomb
// to a group, both have to grow together.
BulletSlot gBoss4Bomb3APool[3] = {};
BulletSlot gBoss4Bomb3BPool[3] = {};
BulletSlot gBoss4Bomb3CPool[3] = {};
BulletSlot gBoss4Bomb3DPool[3] = {};
BulletSlot gBoss4Bomb3EPool[3] = {};
BulletSlot gBoss4Bomb4Pool[4] = {};

// Bosses 5 to 8 repeat the nine lengths of boss 4: 3 x 2 + 5 x 3 + 4 = 25 records for each boss,
// 125 in all. A separate set for each boss keeps one boss's bombs out of the next one's pools.
BulletSlot gBoss5Bomb2APool[2] = {};
BulletSlot gBoss5Bomb2BPool[2] = {};
BulletSlot gBoss5Bomb2CPool[2] = {};
BulletSlot gBoss5Bomb3APool[3] = {};
BulletSlot gBoss5Bomb3BPool[3] = {};
BulletSlot gBoss5Bomb3CPool[3] = {};
BulletSlot gBoss5Bomb3DPool[3] = {};
BulletSlot gBoss5Bomb3EPool[3] = {};
BulletSlot gBoss5Bomb4Pool[4] = {};

BulletSlot gBoss6Bomb2APool[2] = {};
BulletSlot gBoss6Bomb2BPool[2] = {};
BulletSlot gBoss6Bomb2CPool[2] = {};
BulletSlot gBoss6Bomb3APool[3] = {};
BulletSlot gBoss6Bomb3BPool[3] = {};
BulletSlot gBoss6Bomb3CPool[3] = {};
BulletSlot gBoss6Bomb3DPool[3] = {};
BulletSlot gBoss6Bomb3EPool[3] = {};
BulletSlot gBoss6Bomb4Pool[4] = {};

BulletSlot gBoss7Bomb2APool[2] = {};
BulletSlot gBoss7Bomb2BPool[2] = {};
BulletSlot gBoss7Bomb2CPool[2] = {};
BulletSlot gBoss7Bomb3APool[3] = {};
BulletSlot gBoss7Bomb3BPool[3] = {};
BulletSlot gBoss7Bomb3CPool[3] = {};
BulletSlot gBoss7Bomb3DPool[3] = {};
BulletSlot gBoss7Bomb3EPool[3] = {};
BulletSlot gBoss7Bomb4Pool[4] = {};

BulletSlot gBoss8Bomb2APool[2] = {};
BulletSlot gBoss8Bomb2BPool[2] = {};
BulletSlot gBoss8Bomb2CPool[2] = {};
BulletSlot gBoss8Bomb3APool[3] = {};
BulletSlot gBoss8Bomb3BPool[3] = {};
BulletSlot gBoss8Bomb3CPool[3] = {};
BulletSlot gBoss8Bomb3DPool[3] = {};
BulletSlot gBoss8Bomb3EPool[3] = {};
BulletSlot gBoss8Bomb4Pool[4] = {};

namespace {

// Boss 4: muzzle x + 212, still bombs.
// clang-format off
const BombGroup kBoss4Bomb2A{
    .pool = gBoss4Bomb2APool, .bossX = gBoss4.x, .bossY = gBoss4.y, .ox = 212, .oy = 200,
    .fall = 140, .steps = {-15, 15}, .picture = gImgVAL13, .frames = 0};
// Left partner of 2C: ox 182 is 30 less than the muzzle's 212, and oy 110 is 90 higher up the
// screen than 2A. With the boss at (100, 20), 2A starts from (312, 220), 2B from (282, 130) and 2C
// from (342, 130).
const BombGroup kBoss4Bomb2B{
    .pool = gBoss4Bomb2BPool, .bossX = gBoss4.x, .bossY = gBoss4.y, .ox = 182, .oy = 110,
    .fall = 140, .steps = {-15, 15}, .picture = gImgVAL13, .frames = 0};
// Mirrors 2B on the right, 212 + 30 = 242. The pair stays centred on the muzzle only while both ox
// values are moved by the same amount.
const BombGroup kBoss4Bomb2C{
    .pool = gBoss4Bomb2CPool, .bossX = gBoss4.x, .bossY = gBoss4.y, .ox = 242, .oy = 110,
    .fall = 140, .steps = {-15, 15}, .picture = gImgVAL13, .frames = 0};
// Same launch point as 2A with three bombs in place of two. The zero step belongs to the middle
// bomb and the outer two get -13 and 13, so the list is balanced around zero. The fall value drops
// from 140 to 120, and all the three-bomb groups here share it.
const BombGroup kBoss4Bomb3A{
    .pool = gBoss4Bomb3APool, .bossX = gBoss4.x, .bossY = gBoss4.y, .ox = 212, .oy = 200,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL13, .frames = 0};
// 3B and 3C form the middle pair of the five three-bomb groups: 50 to either side of the muzzle
// (162 and 262) and 50 higher than 3A.
const BombGroup kBoss4Bomb3B{
    .pool = gBoss4Bomb3BPool, .bossX = gBoss4.x, .bossY = gBoss4.y, .ox = 162, .oy = 150,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL13, .frames = 0};
const BombGroup kBoss4Bomb3C{
    .pool = gBoss4Bomb3CPool, .bossX = gBoss4.x, .bossY = gBoss4.y, .ox = 262, .oy = 150,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL13, .frames = 0};
// 3D and 3E are the outer pair, 80 to either side of the muzzle and 90 higher than 3A. From left
// to right, 3D, 3B, 3A, 3C and 3E start at (132, 110), (162, 150), (212, 200), (262, 150) and
// (292, 110), a V with its lowest point at the muzzle.
const BombGroup kBoss4Bomb3D{
    .pool = gBoss4Bomb3DPool, .bossX = gBoss4.x, .bossY = gBoss4.y, .ox = 132, .oy = 110,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL13, .frames = 0};
const BombGroup kBoss4Bomb3E{
    .pool = gBoss4Bomb3EPool, .bossX = gBoss4.x, .bossY = gBoss4.y, .ox = 292, .oy = 110,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL13, .frames = 0};
// The steps are listed with the inner pair first, then the outer pair, not from left to right.
// Sorted they read -20, -7, 7, 20, with gaps of 13, 14 and 13, so the four are almost evenly
// spread and none has a zero step. The fall value of 110 is the lowest of the three group sizes:
// the more bombs, the slower they drop.
const BombGroup kBoss4Bomb4{
    .pool = gBoss4Bomb4Pool, .bossX = gBoss4.x, .bossY = gBoss4.y, .ox = 212, .oy = 200,
    .fall = 110, .steps = {-7, 7, -20, 20}, .picture = gImgVAL13, .frames = 0};

// Boss 5: muzzle x + 182, still bombs.
const BombGroup kBoss5Bomb2A{
    .pool = gBoss5Bomb2APool, .bossX = gBoss5.x, .bossY = gBoss5.y, .ox = 182, .oy = 200,
    .fall = 140, .steps = {-15, 15}, .picture = gImgVAL13, .frames = 0};
// Every boss 5 offset is boss 4's with 30 taken off ox, here 182 - 30 = 152. The oy, fall and
// steps values are the same, so the pattern keeps its shape and only moves sideways under the
// boss.
const BombGroup kBoss5Bomb2B{
    .pool = gBoss5Bomb2BPool, .bossX = gBoss5.x, .bossY = gBoss5.y, .ox = 152, .oy = 110,
    .fall = 140, .steps = {-15, 15}, .picture = gImgVAL13, .frames = 0};
// An ox of 212 is the right-hand side here, 30 past boss 5's muzzle, though the same number is the
// muzzle itself for boss 4. Offsets can be compared only within one boss.
const BombGroup kBoss5Bomb2C{
    .pool = gBoss5Bomb2CPool, .bossX = gBoss5.x, .bossY = gBoss5.y, .ox = 212, .oy = 110,
    .fall = 140, .steps = {-15, 15}, .picture = gImgVAL13, .frames = 0};
const BombGroup kBoss5Bomb3A{
    .pool = gBoss5Bomb3APool, .bossX = gBoss5.x, .bossY = gBoss5.y, .ox = 182, .oy = 200,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL13, .frames = 0};
// 132 and 232 lie 50 to either side of 182, the same spacing as boss 4's pair.
const BombGroup kBoss5Bomb3B{
    .pool = gBoss5Bomb3BPool, .bossX = gBoss5.x, .bossY = gBoss5.y, .ox = 132, .oy = 150,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL13, .frames = 0};
const BombGroup kBoss5Bomb3C{
    .pool = gBoss5Bomb3CPool, .bossX = gBoss5.x, .bossY = gBoss5.y, .ox = 232, .oy = 150,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL13, .frames = 0};
// 80 left of the muzzle gives 102, the smallest ox in the tables; 3E mirrors it at 262.
const BombGroup kBoss5Bomb3D{
    .pool = gBoss5Bomb3DPool, .bossX = gBoss5.x, .bossY = gBoss5.y, .ox = 102, .oy = 110,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL13, .frames = 0};
const BombGroup kBoss5Bomb3E{
    .pool = gBoss5Bomb3EPool, .bossX = gBoss5.x, .bossY = gBoss5.y, .ox = 262, .oy = 110,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL13, .frames = 0};
const BombGroup kBoss5Bomb4{
    .pool = gBoss5Bomb4Pool, .bossX = gBoss5.x, .bossY = gBoss5.y, .ox = 182, .oy = 200,
    .fall = 110, .steps = {-7, 7, -20, 20}, .picture = gImgVAL13, .frames = 0};

// Boss 6: muzzle x + 222 (x + 212 for 2B and 2C), animated bombs.
const BombGroup kBoss6Bomb2A{
    .pool = gBoss6Bomb2APool, .bossX = gBoss6.x, .bossY = gBoss6.y, .ox = 222, .oy = 200,
    .fall = 140, .steps = {-15, 15}, .picture = gImgVAL1, .frames = 16};
// The 2B and 2C offsets are boss 4's own values, 182 and 242, without the shift of 10 that the
// other boss 6 groups have. Their midpoint is 212, so measured from the muzzle at 222 they lie 40
// to the left and 20 to the right. Working them out from the muzzle, as for the other bosses,
// would move both.
const BombGroup kBoss6Bomb2B{
    .pool = gBoss6Bomb2BPool, .bossX = gBoss6.x, .bossY = gBoss6.y, .ox = 182, .oy = 110,
    .fall = 140, .steps = {-15, 15}, .picture = gImgVAL1, .frames = 16};
const BombGroup kBoss6Bomb2C{
    .pool = gBoss6Bomb2CPool, .bossX = gBoss6.x, .bossY = gBoss6.y, .ox = 242, .oy = 110,
    .fall = 140, .steps = {-15, 15}, .picture = gImgVAL1, .frames = 16};
// From here on the boss 6 offsets are boss 4's plus 10: 222 here, 172 and 272 for 3B and 3C, 142
// and 302 for 3D and 3E.
const BombGroup kBoss6Bomb3A{
    .pool = gBoss6Bomb3APool, .bossX = gBoss6.x, .bossY = gBoss6.y, .ox = 222, .oy = 200,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL1, .frames = 16};
const BombGroup kBoss6Bomb3B{
    .pool = gBoss6Bomb3BPool, .bossX = gBoss6.x, .bossY = gBoss6.y, .ox = 172, .oy = 150,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL1, .frames = 16};
const BombGroup kBoss6Bomb3C{
    .pool = gBoss6Bomb3CPool, .bossX = gBoss6.x, .bossY = gBoss6.y, .ox = 272, .oy = 150,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL1, .frames = 16};
const BombGroup kBoss6Bomb3D{
    .pool = gBoss6Bomb3DPool, .bossX = gBoss6.x, .bossY = gBoss6.y, .ox = 142, .oy = 110,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL1, .frames = 16};
const BombGroup kBoss6Bomb3E{
    .pool = gBoss6Bomb3EPool, .bossX = gBoss6.x, .bossY = gBoss6.y, .ox = 302, .oy = 110,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL1, .frames = 16};
// Picture and frame count change together throughout the tables: gImgVAL13 goes with 0 frames and
// gImgVAL1 with 16. A group that is given the other picture needs the other count too.
const BombGroup kBoss6Bomb4{
    .pool = gBoss6Bomb4Pool, .bossX = gBoss6.x, .bossY = gBoss6.y, .ox = 222, .oy = 200,
    .fall = 110, .steps = {-7, 7, -20, 20}, .picture = gImgVAL1, .frames = 16};

// Boss 7: muzzle x + 242, animated bombs.
const BombGroup kBoss7Bomb2A{
    .pool = gBoss7Bomb2APool, .bossX = gBoss7.x, .bossY = gBoss7.y, .ox = 242, .oy = 200,
    .fall = 140, .steps = {-15, 15}, .picture = gImgVAL1, .frames = 16};
// Boss 7's offsets are boss 4's plus 30, so 2B is at 182 + 30 = 212 and 2C at 242 + 30 = 272,
// again 30 to either side of the muzzle.
const BombGroup kBoss7Bomb2B{
    .pool = gBoss7Bomb2BPool, .bossX = gBoss7.x, .bossY = gBoss7.y, .ox = 212, .oy = 110,
    .fall = 140, .steps = {-15, 15}, .picture = gImgVAL1, .frames = 16};
const BombGroup kBoss7Bomb2C{
    .pool = gBoss7Bomb2CPool, .bossX = gBoss7.x, .bossY = gBoss7.y, .ox = 272, .oy = 110,
    .fall = 140, .steps = {-15, 15}, .picture = gImgVAL1, .frames = 16};
const BombGroup kBoss7Bomb3A{
    .pool = gBoss7Bomb3APool, .bossX = gBoss7.x, .bossY = gBoss7.y, .ox = 242, .oy = 200,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL1, .frames = 16};
// 50 to either side of 242 gives 192 here and 292 for 3C.
const BombGroup kBoss7Bomb3B{
    .pool = gBoss7Bomb3BPool, .bossX = gBoss7.x, .bossY = gBoss7.y, .ox = 192, .oy = 150,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL1, .frames = 16};
const BombGroup kBoss7Bomb3C{
    .pool = gBoss7Bomb3CPool, .bossX = gBoss7.x, .bossY = gBoss7.y, .ox = 292, .oy = 150,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL1, .frames = 16};
const BombGroup kBoss7Bomb3D{
    .pool = gBoss7Bomb3DPool, .bossX = gBoss7.x, .bossY = gBoss7.y, .ox = 162, .oy = 110,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL1, .frames = 16};
// 242 + 80 = 322 is the largest ox in the tables, so this group starts furthest to the right of
// its boss's x.
const BombGroup kBoss7Bomb3E{
    .pool = gBoss7Bomb3EPool, .bossX = gBoss7.x, .bossY = gBoss7.y, .ox = 322, .oy = 110,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL1, .frames = 16};
const BombGroup kBoss7Bomb4{
    .pool = gBoss7Bomb4Pool, .bossX = gBoss7.x, .bossY = gBoss7.y, .ox = 242, .oy = 200,
    .fall = 110, .steps = {-7, 7, -20, 20}, .picture = gImgVAL1, .frames = 16};

// Boss 8: muzzle x + 232, animated bombs.
const BombGroup kBoss8Bomb2A{
    .pool = gBoss8Bomb2APool, .bossX = gBoss8.x, .bossY = gBoss8.y, .ox = 232, .oy = 200,
    .fall = 140, .steps = {-15, 15}, .picture = gImgVAL1, .frames = 16};
// Boss 8's offsets are boss 4's plus 20, here 182 + 20 = 202, with 2C at 262. Fall and steps
// values depend on the group size alone and are the same for all five bosses.
const BombGroup kBoss8Bomb2B{
    .pool = gBoss8Bomb2BPool, .bossX = gBoss8.x, .bossY = gBoss8.y, .ox = 202, .oy = 110,
    .fall = 140, .steps = {-15, 15}, .picture = gImgVAL1, .frames = 16};
const BombGroup kBoss8Bomb2C{
    .pool = gBoss8Bomb2CPool, .bossX = gBoss8.x, .bossY = gBoss8.y, .ox = 262, .oy = 110,
    .fall = 140, .steps = {-15, 15}, .picture = gImgVAL1, .frames = 16};
const BombGroup kBoss8Bomb3A{
    .pool = gBoss8Bomb3APool, .bossX = gBoss8.x, .bossY = gBoss8.y, .ox = 232, .oy = 200,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL1, .frames = 16};
// 3B and 3C at 182 and 282, then 3D and 3E at 152 and 312, repeat the spacings of 50 and 80 around
// 232.
const BombGroup kBoss8Bomb3B{
    .pool = gBoss8Bomb3BPool, .bossX = gBoss8.x, .bossY = gBoss8.y, .ox = 182, .oy = 150,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL1, .frames = 16};
const BombGroup kBoss8Bomb3C{
    .pool = gBoss8Bomb3CPool, .bossX = gBoss8.x, .bossY = gBoss8.y, .ox = 282, .oy = 150,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL1, .frames = 16};
const BombGroup kBoss8Bomb3D{
    .pool = gBoss8Bomb3DPool, .bossX = gBoss8.x, .bossY = gBoss8.y, .ox = 152, .oy = 110,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL1, .frames = 16};
const BombGroup kBoss8Bomb3E{
    .pool = gBoss8Bomb3EPool, .bossX = gBoss8.x, .bossY = gBoss8.y, .ox = 312, .oy = 110,
    .fall = 120, .steps = {-13, 0, 13}, .picture = gImgVAL1, .frames = 16};
// Launches from the same point as 2A and 3A, as Bomb4 does for every boss; these groups differ
// only in pool, fall and steps.
const BombGroup kBoss8Bomb4{
    .pool = gBoss8Bomb4Pool, .bossX = gBoss8.x, .bossY = gBoss8.y, .ox = 232, .oy = 200,
    .fall = 110, .steps = {-7, 7, -20, 20}, .picture = gImgVAL1, .frames = 16};
// clang-format on

}  // namespace

// The three functions of a group must name the same constant. If Fire and Move named different
// ones, bombs would be started in one pool while another was moved, and the started ones would
// hang where they were launched. The functions take no arguments and keep nothing between calls;
// what lasts is in the pool.
void Boss4Bomb2AFire() { FireBombGroup(kBoss4Bomb2A); }
void Boss4Bomb2AMove() { MoveBombGroup(kBoss4Bomb2A); }
void Boss4Bomb2ADraw() { DrawBombGroup(kBoss4Bomb2A); }

void Boss4Bomb2BFire() { FireBombGroup(kBoss4Bomb2B); }
void Boss4Bomb2BMove() { MoveBombGroup(kBoss4Bomb2B); }
void Boss4Bomb2BDraw() { DrawBombGroup(kBoss4Bomb2B); }

void Boss4Bomb2CFire() { FireBombGroup(kBoss4Bomb2C); }
void Boss4Bomb2CMove() { MoveBombGroup(kBoss4Bomb2C); }
void Boss4Bomb2CDraw() { DrawBombGroup(kBoss4Bomb2C); }

// Nothing here depends on the group size: the two-, three- and four-bomb groups go through the
// same three routines, and the size comes with the group.
void Boss4Bomb3AFire() { FireBombGroup(kBoss4Bomb3A); }
void Boss4Bomb3AMove() { MoveBombGroup(kBoss4Bomb3A); }
void Boss4Bomb3ADraw() { DrawBombGroup(kBoss4Bomb3A); }

void Boss4Bomb3BFire() { FireBombGroup(kBoss4Bomb3B); }
void Boss4Bomb3BMove() { MoveBombGroup(kBoss4Bomb3B); }
void Boss4Bomb3BDraw() { DrawBombGroup(kBoss4Bomb3B); }

void Boss4Bomb3CFire() { FireBombGroup(kBoss4Bomb3C); }
void Boss4Bomb3CMove() { MoveBombGroup(kBoss4Bomb3C); }
void Boss4Bomb3CDraw() { DrawBombGroup(kBoss4Bomb3C); }

void Boss4Bomb3DFire() { FireBombGroup(kBoss4Bomb3D); }
void Boss4Bomb3DMove() { MoveBombGroup(kBoss4Bomb3D); }
void Boss4Bomb3DDraw() { DrawBombGroup(kBoss4Bomb3D); }

void Boss4Bomb3EFire() { FireBombGroup(kBoss4Bomb3E); }
void Boss4Bomb3EMove() { MoveBombGroup(kBoss4Bomb3E); }
void Boss4Bomb3EDraw() { DrawBombGroup(kBoss4Bomb3E); }

void Boss4Bomb4Fire() { FireBombGroup(kBoss4Bomb4); }
void Boss4Bomb4Move() { MoveBombGroup(kBoss4Bomb4); }
void Boss4Bomb4Draw() { DrawBombGroup(kBoss4Bomb4); }

// Boss 5's functions differ from boss 4's only in the constant they pass, which brings in gBoss5's
// position and the boss 5 pools.
void Boss5Bomb2AFire() { FireBombGroup(kBoss5Bomb2A); }
void Boss5Bomb2AMove() { MoveBombGroup(kBoss5Bomb2A); }
void Boss5Bomb2ADraw() { DrawBombGroup(kBoss5Bomb2A); }

void Boss5Bomb2BFire() { FireBombGroup(kBoss5Bomb2B); }
void Boss5Bomb2BMove() { MoveBombGroup(kBoss5Bomb2B); }
void Boss5Bomb2BDraw() { DrawBombGroup(kBoss5Bomb2B); }

void Boss5Bomb2CFire() { FireBombGroup(kBoss5Bomb2C); }
void Boss5Bomb2CMove() { MoveBombGroup(kBoss5Bomb2C); }
void Boss5Bomb2CDraw() { DrawBombGroup(kBoss5Bomb2C); }

void Boss5Bomb3AFire() { FireBombGroup(kBoss5Bomb3A); }
void Boss5Bomb3AMove() { MoveBombGroup(kBoss5Bomb3A); }
void Boss5Bomb3ADraw() { DrawBombGroup(kBoss5Bomb3A); }

void Boss5Bomb3BFire() { FireBombGroup(kBoss5Bomb3B); }
void Boss5Bomb3BMove() { MoveBombGroup(kBoss5Bomb3B); }
void Boss5Bomb3BDraw() { DrawBombGroup(kBoss5Bomb3B); }

void Boss5Bomb3CFire() { FireBombGroup(kBoss5Bomb3C); }
void Boss5Bomb3CMove() { MoveBombGroup(kBoss5Bomb3C); }
void Boss5Bomb3CDraw() { DrawBombGroup(kBoss5Bomb3C); }

void Boss5Bomb3DFire() { FireBombGroup(kBoss5Bomb3D); }
void Boss5Bomb3DMove() { MoveBombGroup(kBoss5Bomb3D); }
void Boss5Bomb3DDraw() { DrawBombGroup(kBoss5Bomb3D); }

void Boss5Bomb3EFire() { FireBombGroup(kBoss5Bomb3E); }
void Boss5Bomb3EMove() { MoveBombGroup(kBoss5Bomb3E); }
void Boss5Bomb3EDraw() { DrawBombGroup(kBoss5Bomb3E); }

void Boss5Bomb4Fire() { FireBombGroup(kBoss5Bomb4); }
void Boss5Bomb4Move() { MoveBombGroup(kBoss5Bomb4); }
void Boss5Bomb4Draw() { DrawBombGroup(kBoss5Bomb4); }

// The animated bombs need no separate Draw path: the same routine gets the picture and the 16
// frames from the group.
void Boss6Bomb2AFire() { FireBombGroup(kBoss6Bomb2A); }
void Boss6Bomb2AMove() { MoveBombGroup(kBoss6Bomb2A); }
void Boss6Bomb2ADraw() { DrawBombGroup(kBoss6Bomb2A); }

void Boss6Bomb2BFire() { FireBombGroup(kBoss6Bomb2B); }
void Boss6Bomb2BMove() { MoveBombGroup(kBoss6Bomb2B); }
void Boss6Bomb2BDraw() { DrawBombGroup(kBoss6Bomb2B); }

void Boss6Bomb2CFire() { FireBombGroup(kBoss6Bomb2C); }
void Boss6Bomb2CMove() { MoveBombGroup(kBoss6Bomb2C); }
void Boss6Bomb2CDraw() { DrawBombGroup(kBoss6Bomb2C); }

void Boss6Bomb3AFire() { FireBombGroup(kBoss6Bomb3A); }
void Boss6Bomb3AMove() { MoveBombGroup(kBoss6Bomb3A); }
void Boss6Bomb3ADraw() { DrawBombGroup(kBoss6Bomb3A); }

void Boss6Bomb3BFire() { FireBombGroup(kBoss6Bomb3B); }
void Boss6Bomb3BMove() { MoveBombGroup(kBoss6Bomb3B); }
void Boss6Bomb3BDraw() { DrawBombGroup(kBoss6Bomb3B); }

void Boss6Bomb3CFire() { FireBombGroup(kBoss6Bomb3C); }
void Boss6Bomb3CMove() { MoveBombGroup(kBoss6Bomb3C); }
void Boss6Bomb3CDraw() { DrawBombGroup(kBoss6Bomb3C); }

void Boss6Bomb3DFire() { FireBombGroup(kBoss6Bomb3D); }
void Boss6Bomb3DMove() { MoveBombGroup(kBoss6Bomb3D); }
void Boss6Bomb3DDraw() { DrawBombGroup(kBoss6Bomb3D); }

void Boss6Bomb3EFire() { FireBombGroup(kBoss6Bomb3E); }
void Boss6Bomb3EMove() { MoveBombGroup(kBoss6Bomb3E); }
void Boss6Bomb3EDraw() { DrawBombGroup(kBoss6Bomb3E); }

void Boss6Bomb4Fire() { FireBombGroup(kBoss6Bomb4); }
void Boss6Bomb4Move() { MoveBombGroup(kBoss6Bomb4); }
void Boss6Bomb4Draw() { DrawBombGroup(kBoss6Bomb4); }

// Boss 7's volleys are independent of each other at this level: calling one group's Fire neither
// starts nor checks another's, so which groups are used together is up to the caller.
void Boss7Bomb2AFire() { FireBombGroup(kBoss7Bomb2A); }
void Boss7Bomb2AMove() { MoveBombGroup(kBoss7Bomb2A); }
void Boss7Bomb2ADraw() { DrawBombGroup(kBoss7Bomb2A); }

void Boss7Bomb2BFire() { FireBombGroup(kBoss7Bomb2B); }
void Boss7Bomb2BMove() { MoveBombGroup(kBoss7Bomb2B); }
void Boss7Bomb2BDraw() { DrawBombGroup(kBoss7Bomb2B); }

void Boss7Bomb2CFire() { FireBombGroup(kBoss7Bomb2C); }
void Boss7Bomb2CMove() { MoveBombGroup(kBoss7Bomb2C); }
void Boss7Bomb2CDraw() { DrawBombGroup(kBoss7Bomb2C); }

void Boss7Bomb3AFire() { FireBombGroup(kBoss7Bomb3A); }
void Boss7Bomb3AMove() { MoveBombGroup(kBoss7Bomb3A); }
void Boss7Bomb3ADraw() { DrawBombGroup(kBoss7Bomb3A); }

void Boss7Bomb3BFire() { FireBombGroup(kBoss7Bomb3B); }
void Boss7Bomb3BMove() { MoveBombGroup(kBoss7Bomb3B); }
void Boss7Bomb3BDraw() { DrawBombGroup(kBoss7Bomb3B); }

void Boss7Bomb3CFire() { FireBombGroup(kBoss7Bomb3C); }
void Boss7Bomb3CMove() { MoveBombGroup(kBoss7Bomb3C); }
void Boss7Bomb3CDraw() { DrawBombGroup(kBoss7Bomb3C); }

void Boss7Bomb3DFire() { FireBombGroup(kBoss7Bomb3D); }
void Boss7Bomb3DMove() { MoveBombGroup(kBoss7Bomb3D); }
void Boss7Bomb3DDraw() { DrawBombGroup(kBoss7Bomb3D); }

void Boss7Bomb3EFire() { FireBombGroup(kBoss7Bomb3E); }
void Boss7Bomb3EMove() { MoveBombGroup(kBoss7Bomb3E); }
void Boss7Bomb3EDraw() { DrawBombGroup(kBoss7Bomb3E); }

void Boss7Bomb4Fire() { FireBombGroup(kBoss7Bomb4); }
void Boss7Bomb4Move() { MoveBombGroup(kBoss7Bomb4); }
void Boss7Bomb4Draw() { DrawBombGroup(kBoss7Bomb4); }

// A further group needs a pool, a BombGroup that names it and a set of three functions like this
// one. The constants are in the unnamed namespace, so other files can reach a group only through
// these functions or its pool.
void Boss8Bomb2AFire() { FireBombGroup(kBoss8Bomb2A); }
void Boss8Bomb2AMove() { MoveBombGroup(kBoss8Bomb2A); }
void Boss8Bomb2ADraw() { DrawBombGroup(kBoss8Bomb2A); }

void Boss8Bomb2BFire() { FireBombGroup(kBoss8Bomb2B); }
void Boss8Bomb2BMove() { MoveBombGroup(kBoss8Bomb2B); }
void Boss8Bomb2BDraw() { DrawBombGroup(kBoss8Bomb2B); }

void Boss8Bomb2CFire() { FireBombGroup(kBoss8Bomb2C); }
void Boss8Bomb2CMove() { MoveBombGroup(kBoss8Bomb2C); }
void Boss8Bomb2CDraw() { DrawBombGroup(kBoss8Bomb2C); }

void Boss8Bomb3AFire() { FireBombGroup(kBoss8Bomb3A); }
void Boss8Bomb3AMove() { MoveBombGroup(kBoss8Bomb3A); }
void Boss8Bomb3ADraw() { DrawBombGroup(kBoss8Bomb3A); }

void Boss8Bomb3BFire() { FireBombGroup(kBoss8Bomb3B); }
void Boss8Bomb3BMove() { MoveBombGroup(kBoss8Bomb3B); }
void Boss8Bomb3BDraw() { DrawBombGroup(kBoss8Bomb3B); }

void Boss8Bomb3CFire() { FireBombGroup(kBoss8Bomb3C); }
void Boss8Bomb3CMove() { MoveBombGroup(kBoss8Bomb3C); }
void Boss8Bomb3CDraw() { DrawBombGroup(kBoss8Bomb3C); }

void Boss8Bomb3DFire() { FireBombGroup(kBoss8Bomb3D); }
void Boss8Bomb3DMove() { MoveBombGroup(kBoss8Bomb3D); }
void Boss8Bomb3DDraw() { DrawBombGroup(kBoss8Bomb3D); }

void Boss8Bomb3EFire() { FireBombGroup(kBoss8Bomb3E); }
void Boss8Bomb3EMove() { MoveBombGroup(kBoss8Bomb3E); }
void Boss8Bomb3EDraw() { DrawBombGroup(kBoss8Bomb3E); }

void Boss8Bomb4Fire() { FireBombGroup(kBoss8Bomb4); }
void Boss8Bomb4Move() { MoveBombGroup(kBoss8Bomb4); }
void Boss8Bomb4Draw() { DrawBombGroup(kBoss8Bomb4); }
