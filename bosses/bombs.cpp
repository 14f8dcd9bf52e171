/*
 * Runs the bosses' falling bombs from one table entry per family. Fire starts the idle records of
 * a family's pool at a point under the boss, Move spreads and drops them, tests them against the
 * player's side and parks them, and Draw shows the pool. The three share nothing but the pool
 * records, and the named functions at the end only pick the family. Fire reads the boss's position
 * at the moment of the call, so bombs already falling do not follow the boss.
 */
#include "bosses/bombs.h"

#include <array>
#include <span>

#include "bosses/core.h"
#include "bosses/weapon_pool.h"
#include "game/assets.h"

// Each pool is exactly one group long, so a family never has more bombs out than its group has
// members.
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

// What sets one family apart: its pool, the point under the boss where a group starts, the
// fall speed Move stores into every falling record, and the sideways step of each record
// (px/s; 0 for the middle bomb of three, which falls straight down).
struct BombFamily {
  // At most four records, because Move reads steps with the pool's index.
  std::span<BulletSlot> pool;
  // References, not copies: the table is built once at start-up, yet Fire has to see where the
  // boss is now.
  const float& bossX;
  const float& bossY;
  float ox, oy;
  float fall;
  // Indexed like the pool; shorter families leave the unused tail at 0, and Move never reads it.
  std::array<float, 4> steps;
};

// Every family leaves below y 480, in both profiles.
constexpr float kExitBottom = 480;

const BombFamily kBoss1Bomb2{gBoss1Bomb2Pool, gBoss1.x, gBoss1.y, 212, 200, 190, {-30, 30}};
const BombFamily kBoss1Bomb3{gBoss1Bomb3Pool, gBoss1.x, gBoss1.y, 212, 200, 220, {-23, 0, 23}};
const BombFamily kBoss1Bomb4{gBoss1Bomb4Pool, gBoss1.x, gBoss1.y, 212, 200, 260, {-7, 7, -20, 20}};
const BombFamily kBoss2Bomb2{gBoss2Bomb2Pool, gBoss2.x, gBoss2.y, 212, 200, 140, {-20, 20}};
const BombFamily kBoss2Bomb3A{gBoss2Bomb3APool, gBoss2.x, gBoss2.y, 212, 200, 220, {-33, 0, 33}};
const BombFamily kBoss2Bomb3B{gBoss2Bomb3BPool, gBoss2.x, gBoss2.y, 182, 150, 220, {-23, 0, 23}};
const BombFamily kBoss2Bomb3C{gBoss2Bomb3CPool, gBoss2.x, gBoss2.y, 282, 150, 220, {-23, 0, 23}};
const BombFamily kBoss2Bomb4{gBoss2Bomb4Pool, gBoss2.x, gBoss2.y, 232, 200, 210,
                             {-17, 17, -30, 30}};
const BombFamily kBoss3Bomb2{gBoss3Bomb2Pool, gBoss3.x, gBoss3.y, 222, 200, 140, {-15, 15}};
// The five start points of boss 3's triple bombs form a V about x 222: the lowest in the middle,
// the next two 50 px to each side, the highest two 80 px.
const BombFamily kBoss3Bomb3A{gBoss3Bomb3APool, gBoss3.x, gBoss3.y, 222, 200, 120, {-13, 0, 13}};
const BombFamily kBoss3Bomb3B{gBoss3Bomb3BPool, gBoss3.x, gBoss3.y, 172, 150, 120, {-13, 0, 13}};
const BombFamily kBoss3Bomb3C{gBoss3Bomb3CPool, gBoss3.x, gBoss3.y, 272, 150, 120, {-13, 0, 13}};
const BombFamily kBoss3Bomb3D{gBoss3Bomb3DPool, gBoss3.x, gBoss3.y, 142, 110, 120, {-13, 0, 13}};
const BombFamily kBoss3Bomb3E{gBoss3Bomb3EPool, gBoss3.x, gBoss3.y, 302, 110, 120, {-13, 0, 13}};
const BombFamily kBoss3Bomb4{gBoss3Bomb4Pool, gBoss3.x, gBoss3.y, 222, 200, 110, {-7, 7, -20, 20}};

// Offers every record of the pool to FireIdleRecord; the callback only supplies the start point,
// the same for the whole group, so the bombs part only through the steps in Move.
void Fire(const BombFamily& f) {
  for (BulletSlot& r : f.pool) {
    FireIdleRecord(r, [&](BulletSlot& b) {
      b.x = f.bossX + f.ox;
      b.y = f.bossY + f.oy;
    });
  }
}

// The sideways steps are taken once for every record index, before that record falls: a
// record whose turn has passed drifts on with the later steps, and the touch test of each
// record sees the drift of the steps taken so far.
void Move(const BombFamily& f) {
  // With n records, a full call moves each one n steps sideways. A kBoss1Bomb3 side bomb therefore
  // drifts 3 x 23 = 69 px/s, not 23; from a boss at y 90 it starts at 290, takes about 0.86 s to
  // pass 480 and ends some 60 px out.
  const std::size_t n = f.pool.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      // Idle records drift too, as active is not tested here; the start point set by Fire
      // overwrites that x.
      if (f.steps[j] != 0) f.pool[j].x += f.steps[j] * gFrameSeconds;
    }
    BulletSlot& r = f.pool[i];
    if (r.active == 0) continue;
    r.vy = f.fall;
    r.y += r.vy * gFrameSeconds;
    // Tested after the fall, so a bomb exactly at 480 stays. While gBombActive is 1, every falling
    // record is parked on its turn.
    if (r.y > kExitBottom || gBombActive == 1) {
      ParkRecord(r);
      // Skips the touch test, which would otherwise run on a record that has just been parked.
      continue;
    }
    BossRecordTouches(r.x, r.y, kBulletBox);
  }
}

// Draws all records without looking at active, so the position of a parked record decides whether
// it can be seen.
void Draw(const BombFamily& f) {
  for (const BulletSlot& r : f.pool) {
    gvDraw::Blit(Trunc(r.x), Trunc(r.y), gImgVAL12, 0, 0, 16, 16);
  }
}

}  // namespace

void Boss1Bomb2Fire() { Fire(kBoss1Bomb2); }
void Boss1Bomb2Move() { Move(kBoss1Bomb2); }
void Boss1Bomb2Draw() { Draw(kBoss1Bomb2); }

void Boss1Bomb3Fire() { Fire(kBoss1Bomb3); }
void Boss1Bomb3Move() { Move(kBoss1Bomb3); }
void Boss1Bomb3Draw() { Draw(kBoss1Bomb3); }

void Boss1Bomb4Fire() { Fire(kBoss1Bomb4); }
void Boss1Bomb4Move() { Move(kBoss1Bomb4); }
void Boss1Bomb4Draw() { Draw(kBoss1Bomb4); }

void Boss2Bomb2Fire() { Fire(kBoss2Bomb2); }
void Boss2Bomb2Move() { Move(kBoss2Bomb2); }
void Boss2Bomb2Draw() { Draw(kBoss2Bomb2); }

void Boss2Bomb3AFire() { Fire(kBoss2Bomb3A); }
void Boss2Bomb3AMove() { Move(kBoss2Bomb3A); }
void Boss2Bomb3ADraw() { Draw(kBoss2Bomb3A); }

void Boss2Bomb3BFire() { Fire(kBoss2Bomb3B); }
void Boss2Bomb3BMove() { Move(kBoss2Bomb3B); }
void Boss2Bomb3BDraw() { Draw(kBoss2Bomb3B); }

void Boss2Bomb3CFire() { Fire(kBoss2Bomb3C); }
void Boss2Bomb3CMove() { Move(kBoss2Bomb3C); }
void Boss2Bomb3CDraw() { Draw(kBoss2Bomb3C); }

void Boss2Bomb4Fire() { Fire(kBoss2Bomb4); }
void Boss2Bomb4Move() { Move(kBoss2Bomb4); }
void Boss2Bomb4Draw() { Draw(kBoss2Bomb4); }

void Boss3Bomb2Fire() { Fire(kBoss3Bomb2); }
void Boss3Bomb2Move() { Move(kBoss3Bomb2); }
void Boss3Bomb2Draw() { Draw(kBoss3Bomb2); }

void Boss3Bomb3AFire() { Fire(kBoss3Bomb3A); }
void Boss3Bomb3AMove() { Move(kBoss3Bomb3A); }
void Boss3Bomb3ADraw() { Draw(kBoss3Bomb3A); }

void Boss3Bomb3BFire() { Fire(kBoss3Bomb3B); }
void Boss3Bomb3BMove() { Move(kBoss3Bomb3B); }
void Boss3Bomb3BDraw() { Draw(kBoss3Bomb3B); }

void Boss3Bomb3CFire() { Fire(kBoss3Bomb3C); }
void Boss3Bomb3CMove() { Move(kBoss3Bomb3C); }
void Boss3Bomb3CDraw() { Draw(kBoss3Bomb3C); }

void Boss3Bomb3DFire() { Fire(kBoss3Bomb3D); }
void Boss3Bomb3DMove() { Move(kBoss3Bomb3D); }
void Boss3Bomb3DDraw() { Draw(kBoss3Bomb3D); }

void Boss3Bomb3EFire() { Fire(kBoss3Bomb3E); }
void Boss3Bomb3EMove() { Move(kBoss3Bomb3E); }
void Boss3Bomb3EDraw() { Draw(kBoss3Bomb3E); }

void Boss3Bomb4Fire() { Fire(kBoss3Bomb4); }
void Boss3Bomb4Move() { Move(kBoss3Bomb4); }
void Boss3Bomb4Draw() { Draw(kBoss3Bomb4); }
