/*
 * Gives each of eight families of paired boss drops its draw, fire, schedule and move functions. A
 * constant TwinDropFamily holds what differs between families, and the shared Fire, Move and Draw
 * work from that record and its pool. A schedule function hands its family's Fire function to
 * RunGroupSchedule, which works on the same pool that Move and Draw use. Positions come from the
 * boss's coordinates at the moment of firing, while speed, exit limits and contact box come from
 * the family.
 */
#include "bosses/twin_drops.h"

#include <cstdint>

#include "bosses/core.h"
#include "bosses/weapon_pool.h"
#include "enemies/drop_pairs.h"
#include "game/assets.h"

BulletSlot gBoss1TwinDropPool[20] = {};
BulletSlot gBoss1SplitDropPool[20] = {};
BulletSlot gBoss1SmallTwinDropAPool[20] = {};
BulletSlot gBoss1SmallTwinDropBPool[20] = {};
BulletSlot gBoss2TwinDropAPool[20] = {};
BulletSlot gBoss2TwinDropBPool[20] = {};
BulletSlot gBoss3TwinDropAPool[20] = {};
BulletSlot gBoss3TwinDropBPool[20] = {};

namespace {

// How a family's pairs fly: falling side by side, or leftwards one above the other.
enum class Flight { kFalls, kFliesLeft };

// What sets one family apart. The pair's two offsets lie across its flight (from the boss's
// x for falling pairs, from its y for pairs flying left), the started record's own offset
// along it.
struct TwinDropFamily {
  // A reference to an array of exactly 20, so a pool of another size does not compile, and the
  // family works on the global records, not on a copy.
  BulletSlot (&pool)[20];
  // The position members and the picture are references to globals, so a constant family still
  // reads the boss's current place and the current picture handle at each use.
  const float& bossX;
  const float& bossY;
  const int& picture;
  CellRect even, odd;
  float evenOffset, oddOffset, ownOffset;
  Flight flight;
  float speed;  // px/s, stored into the record by every Move
  ContactBox box;
};

// Boss 1's twin and split drops share the gunships' clock; the other families fire all ten
// pairs on a clock of 140.
constexpr ScheduleGroup kTenPairGroups[] = {{0, 2, 10},   {2, 2, 20},   {4, 2, 30},  {6, 2, 40},
                                            {8, 2, 50},   {10, 2, 80},  {12, 2, 90}, {14, 2, 100},
                                            {16, 2, 110}, {18, 2, 120}};
// The last pair is due at 120, which leaves 20 counts before the clock comes round. The pairs are
// 10 counts apart, except for a pause of 30 between the fifth at 50 and the sixth at 80.
constexpr int32_t kTenPairPeriod = 140;

constexpr CellRect kBigDrop{120, 0, 160, 40};
constexpr CellRect kSplitLeft{80, 0, 120, 40};
constexpr CellRect kSplitRight{160, 0, 200, 40};
constexpr CellRect kSmallDrop{0, 0, 20, 20};
constexpr CellRect kSideDrop{0, 120, 40, 160};

constexpr ContactBox kBigDropBox{0, 20, 0, 20};
constexpr ContactBox kWideDropBox{-10, 30, 0, 30};

// Every pair family leaves below y 480, in both profiles.
constexpr float kExitBottom = 480;
// The pairs that fly left also leave once past x -40.
constexpr float kExitLeft = -40;

const TwinDropFamily kBoss1TwinDrop{gBoss1TwinDropPool, gBoss1.x, gBoss1.y, gImgDropSheet,
                                    kBigDrop, kBigDrop, 120, 280, 130, Flight::kFalls, 280,
                                    kBigDropBox};
// The same offsets as the twin drop, but the even and odd records use different cells. With the
// boss at x 200 and y 50, the pair gets x 320 and 480, and y 180.
const TwinDropFamily kBoss1SplitDrop{gBoss1SplitDropPool, gBoss1.x, gBoss1.y, gImgDropSheet,
                                     kSplitLeft, kSplitRight, 120, 280, 130, Flight::kFalls, 250,
                                     kBigDropBox};
const TwinDropFamily kBoss1SmallTwinDropA{gBoss1SmallTwinDropAPool, gBoss1.x, gBoss1.y,
                                          gImgSmallDrop, kSmallDrop, kSmallDrop, 110, 310, 170,
                                          Flight::kFalls, 200, kBurstBox};
const TwinDropFamily kBoss1SmallTwinDropB{gBoss1SmallTwinDropBPool, gBoss1.x, gBoss1.y,
                                          gImgSmallDrop, kSmallDrop, kSmallDrop, 75, 345, 150,
                                          Flight::kFalls, 200, kBurstBox};
const TwinDropFamily kBoss2TwinDropA{gBoss2TwinDropAPool, gBoss2.x, gBoss2.y, gImgDropSheet,
                                     kBigDrop, kBigDrop, 60, 340, 180, Flight::kFalls, 200,
                                     kWideDropBox};
const TwinDropFamily kBoss2TwinDropB{gBoss2TwinDropBPool, gBoss2.x, gBoss2.y, gImgDropSheet,
                                     kBigDrop, kBigDrop, 30, 370, 160, Flight::kFalls, 200,
                                     kWideDropBox};
// For a family that flies left the first two offsets are added to y: a boss at x 500 and y 100
// gives y 190 and 235, and x 580.
const TwinDropFamily kBoss3TwinDropA{gBoss3TwinDropAPool, gBoss3.x, gBoss3.y, gImgBLZBS2_7,
                                     kSideDrop, kSideDrop, 90, 135, 80, Flight::kFliesLeft, 200,
                                     kWideDropBox};
const TwinDropFamily kBoss3TwinDropB{gBoss3TwinDropBPool, gBoss3.x, gBoss3.y, gImgBLZBS2_7,
                                     kSideDrop, kSideDrop, 30, 230, 150, Flight::kFliesLeft, 200,
                                     kWideDropBox};

// The member pointers choose the axis: the first one receives the even and odd positions that set
// the pair apart, the second the position both share. Swapping them would turn the pair by a
// quarter.
void Fire(const TwinDropFamily& f, int slot, int first) {
  if (f.flight == Flight::kFalls) {
    FireDropPair(f.pool, slot, first, &BulletSlot::x, f.bossX + f.evenOffset,
                 f.bossX + f.oddOffset, &BulletSlot::y, f.bossY + f.ownOffset);
  } else {
    FireDropPair(f.pool, slot, first, &BulletSlot::y, f.bossY + f.evenOffset,
                 f.bossY + f.oddOffset, &BulletSlot::x, f.bossX + f.ownOffset);
  }
}

// The family's flight picks the axis for both lambdas. They capture locals by reference, so they
// are valid only during the MoveBossFloatPool call below.
void Move(const TwinDropFamily& f) {
  const bool falls = f.flight == Flight::kFalls;
  auto advance = [&](BulletSlot& r) {
    if (falls) {
      r.vy = f.speed;
      r.y += r.vy * gFrameSeconds;
    } else {
      // The family's speed is a positive number, so flying left needs the minus sign. At 200 px/s
      // and a frame of 0.02 s the record moves 4 pixels.
      r.vx = -f.speed;
      r.x += r.vx * gFrameSeconds;
    }
  };
  // The limits themselves still count as inside: a record at y 480 stays and one at 480.5 leaves.
  // A falling record is not checked against the left edge at all.
  auto outside = [&](const BulletSlot& r) {
    return r.y > kExitBottom || (!falls && r.x < kExitLeft);
  };
  MoveBossFloatPool(f.pool, advance, outside, BombRule::kParks, f.box);
}

void Draw(const TwinDropFamily& f) { DrawDropPairs(f.pool, f.picture, f.even, f.odd); }

}  // namespace

void Boss1TwinDropDraw() { Draw(kBoss1TwinDrop); }
void Boss1TwinDropFire(int slot, int first) { Fire(kBoss1TwinDrop, slot, first); }
// The Fire function is passed as a callback that takes only a slot and a first record, which is
// why each family needs a named wrapper that binds its constants.
void Boss1TwinDropSchedule() {
  RunGroupSchedule(gBoss1TwinDropPool, kDropPairPeriod, kDropPairGroups, Boss1TwinDropFire);
}
void Boss1TwinDropMove() { Move(kBoss1TwinDrop); }

void Boss1SplitDropDraw() { Draw(kBoss1SplitDrop); }
void Boss1SplitDropFire(int slot, int first) { Fire(kBoss1SplitDrop, slot, first); }
void Boss1SplitDropSchedule() {
  RunGroupSchedule(gBoss1SplitDropPool, kDropPairPeriod, kDropPairGroups, Boss1SplitDropFire);
}
// Move changes only vy and y in a falling family, so sideways motion of the split pairs has to
// come from DriftSplitPairs, which runs before the fall step.
void Boss1SplitDropMove() {
  DriftSplitPairs(gBoss1SplitDropPool);
  Move(kBoss1SplitDrop);
}

void Boss1SmallTwinDropADraw() { Draw(kBoss1SmallTwinDropA); }
void Boss1SmallTwinDropAFire(int slot, int first) { Fire(kBoss1SmallTwinDropA, slot, first); }
void Boss1SmallTwinDropASchedule() {
  RunGroupSchedule(gBoss1SmallTwinDropAPool, kTenPairPeriod, kTenPairGroups,
                   Boss1SmallTwinDropAFire);
}
void Boss1SmallTwinDropAMove() { Move(kBoss1SmallTwinDropA); }

void Boss1SmallTwinDropBDraw() { Draw(kBoss1SmallTwinDropB); }
void Boss1SmallTwinDropBFire(int slot, int first) { Fire(kBoss1SmallTwinDropB, slot, first); }
void Boss1SmallTwinDropBSchedule() {
  RunGroupSchedule(gBoss1SmallTwinDropBPool, kTenPairPeriod, kTenPairGroups,
                   Boss1SmallTwinDropBFire);
}
void Boss1SmallTwinDropBMove() { Move(kBoss1SmallTwinDropB); }

void Boss2TwinDropADraw() { Draw(kBoss2TwinDropA); }
void Boss2TwinDropAFire(int slot, int first) { Fire(kBoss2TwinDropA, slot, first); }
void Boss2TwinDropASchedule() {
  RunGroupSchedule(gBoss2TwinDropAPool, kTenPairPeriod, kTenPairGroups, Boss2TwinDropAFire);
}
void Boss2TwinDropAMove() { Move(kBoss2TwinDropA); }

void Boss2TwinDropBDraw() { Draw(kBoss2TwinDropB); }
void Boss2TwinDropBFire(int slot, int first) { Fire(kBoss2TwinDropB, slot, first); }
void Boss2TwinDropBSchedule() {
  RunGroupSchedule(gBoss2TwinDropBPool, kTenPairPeriod, kTenPairGroups, Boss2TwinDropBFire);
}
void Boss2TwinDropBMove() { Move(kBoss2TwinDropB); }

void Boss3TwinDropADraw() { Draw(kBoss3TwinDropA); }
void Boss3TwinDropAFire(int slot, int first) { Fire(kBoss3TwinDropA, slot, first); }
void Boss3TwinDropASchedule() {
  RunGroupSchedule(gBoss3TwinDropAPool, kTenPairPeriod, kTenPairGroups, Boss3TwinDropAFire);
}
void Boss3TwinDropAMove() { Move(kBoss3TwinDropA); }

void Boss3TwinDropBDraw() { Draw(kBoss3TwinDropB); }
void Boss3TwinDropBFire(int slot, int first) { Fire(kBoss3TwinDropB, slot, first); }
void Boss3TwinDropBSchedule() {
  RunGroupSchedule(gBoss3TwinDropBPool, kTenPairPeriod, kTenPairGroups, Boss3TwinDropBFire);
}
void Boss3TwinDropBMove() { Move(kBoss3TwinDropB); }
