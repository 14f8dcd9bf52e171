/*
 * Each weapon is one constant record that gathers a pool, a boss corner, a picture, offsets, a
 * flight, a speed and a contact box, and three shared functions fire, move and draw from such a
 * record. The named functions further down bind a weapon to its record. Scheduling runs the other
 * way: RunGroupSchedule gets the pool and the weapon's own Fire function, which passes the slot on
 * to FireTwinDrop. What lasts between calls is kept in the pools. Boss 1's split drop alone adds a
 * step, a drift before the common move.
 */
#include "families/bosses/twin_drops.h"

#include <cstdint>

#include "families/bosses/core.h"
#include "play/assets.h"
#include "shapes/bosses/drop_pair_family.h"
#include "shapes/bosses/weapon_pool.h"

BulletSlot gBoss1TwinDropPool[20] = {};
BulletSlot gBoss1SplitDropPool[20] = {};
BulletSlot gBoss1SmallTwinDropAPool[20] = {};
BulletSlot gBoss1SmallTwinDropBPool[20] = {};
BulletSlot gBoss2TwinDropAPool[20] = {};
BulletSlot gBoss2TwinDropBPool[20] = {};
BulletSlot gBoss3TwinDropAPool[20] = {};
BulletSlot gBoss3TwinDropBPool[20] = {};

namespace {

// clang-format off
constexpr CellRect kSmallDrop{.left = 0, .top = 0, .right = 20, .bottom = 20};
constexpr CellRect kSideDrop{.left = 0, .top = 120, .right = 40, .bottom = 160};
// clang-format on

// Every pair family leaves below y 480, in both profiles.
constexpr float kExitBottom = 480;
// The pairs that fly left also leave once past x -40.
constexpr float kExitLeft = -40;

// clang-format off
const TwinDropFamily kBoss1TwinDrop{
    .pool = gBoss1TwinDropPool, .bossX = gBoss1.x, .bossY = gBoss1.y, .picture = gImgDropSheet,
    .even = kBigDrop, .odd = kBigDrop, .evenOffset = 120, .oddOffset = 280, .ownOffset = 130,
    .flight = Flight::kFalls, .speed = 280, .box = kBigDropBox};
// Offsets and box match the twin drop's, but each half has its own cell and falls at 250 px/s
// instead of 280. The even record has to stay the left half, since it starts at boss x + 120 and
// the odd one 160 px to its right.
const TwinDropFamily kBoss1SplitDrop{
    .pool = gBoss1SplitDropPool, .bossX = gBoss1.x, .bossY = gBoss1.y, .picture = gImgDropSheet,
    .even = kSplitLeft, .odd = kSplitRight, .evenOffset = 120, .oddOffset = 280, .ownOffset = 130,
    .flight = Flight::kFalls, .speed = 250, .box = kBigDropBox};
const TwinDropFamily kBoss1SmallTwinDropA{
    .pool = gBoss1SmallTwinDropAPool, .bossX = gBoss1.x, .bossY = gBoss1.y,
    .picture = gImgSmallDrop, .even = kSmallDrop, .odd = kSmallDrop, .evenOffset = 110,
    .oddOffset = 310, .ownOffset = 170, .flight = Flight::kFalls, .speed = 200, .box = kBurstBox};
// B's pair brackets A's: with the boss at x 200, A starts at 310 and 510 and B at 275 and 545, 20
// px higher, so the two weapons fall in separate columns.
const TwinDropFamily kBoss1SmallTwinDropB{
    .pool = gBoss1SmallTwinDropBPool, .bossX = gBoss1.x, .bossY = gBoss1.y,
    .picture = gImgSmallDrop, .even = kSmallDrop, .odd = kSmallDrop, .evenOffset = 75,
    .oddOffset = 345, .ownOffset = 150, .flight = Flight::kFalls, .speed = 200, .box = kBurstBox};
const TwinDropFamily kBoss2TwinDropA{
    .pool = gBoss2TwinDropAPool, .bossX = gBoss2.x, .bossY = gBoss2.y, .picture = gImgDropSheet,
    .even = kBigDrop, .odd = kBigDrop, .evenOffset = 60, .oddOffset = 340, .ownOffset = 180,
    .flight = Flight::kFalls, .speed = 200, .box = kWideDropBox};
const TwinDropFamily kBoss2TwinDropB{
    .pool = gBoss2TwinDropBPool, .bossX = gBoss2.x, .bossY = gBoss2.y, .picture = gImgDropSheet,
    .even = kBigDrop, .odd = kBigDrop, .evenOffset = 30, .oddOffset = 370, .ownOffset = 160,
    .flight = Flight::kFalls, .speed = 200, .box = kWideDropBox};
// For a pair that flies left the even and odd offsets are heights, and ownOffset is the x they
// share. The 40 px cells here cover 90 to 130 and 135 to 175 below the boss's corner, a gap of 5
// px; weapon B's, at 30 and 230, leave a gap of 160.
const TwinDropFamily kBoss3TwinDropA{
    .pool = gBoss3TwinDropAPool, .bossX = gBoss3.x, .bossY = gBoss3.y, .picture = gImgBLZBS2_7,
    .even = kSideDrop, .odd = kSideDrop, .evenOffset = 90, .oddOffset = 135, .ownOffset = 80,
    .flight = Flight::kFliesLeft, .speed = 200, .box = kWideDropBox};
const TwinDropFamily kBoss3TwinDropB{
    .pool = gBoss3TwinDropBPool, .bossX = gBoss3.x, .bossY = gBoss3.y, .picture = gImgBLZBS2_7,
    .even = kSideDrop, .odd = kSideDrop, .evenOffset = 30, .oddOffset = 230, .ownOffset = 150,
    .flight = Flight::kFliesLeft, .speed = 200, .box = kWideDropBox};
// clang-format on

}  // namespace

void FireTwinDrop(const TwinDropFamily& f, int slot, int first) {
  if (f.flight == Flight::kFalls) {
    // The member pointers name first the axis on which the two records differ, then the one they
    // share. With boss 1 at (200, 50) its twin drop starts at (320, 180) and (480, 180).
    FireDropPair(f.pool, slot, first, &BulletSlot::x, f.bossX + f.evenOffset, f.bossX + f.oddOffset,
                 &BulletSlot::y, f.bossY + f.ownOffset);
  } else {
    FireDropPair(f.pool, slot, first, &BulletSlot::y, f.bossY + f.evenOffset, f.bossY + f.oddOffset,
                 &BulletSlot::x, f.bossX + f.ownOffset);
  }
}

void MoveTwinDrop(const TwinDropFamily& f) {
  const bool falls = f.flight == Flight::kFalls;
  // The velocity is written anew on each call, so the family's speed counts and not a value left
  // in the record. At 280 px/s and a frame of 0.02 s a drop falls 5.6 px.
  auto advance = [&](BulletSlot& r) {
    if (falls) {
      r.vy = f.speed;
      r.y += r.vy * gFrameSeconds;
    } else {
      r.vx = -f.speed;
      r.x += r.vx * gFrameSeconds;
    }
  };
  auto outside = [&](const BulletSlot& r) {
    // The bottom limit holds for both flights, the left one only for pairs that fly left. The side
    // cell is 40 px wide, so at x -40 its right edge has just reached x 0 and nothing of it shows.
    return r.y > kExitBottom || (!falls && r.x < kExitLeft);
  };
  MoveBossFloatPool(f.pool, advance, outside, BombRule::kParks, f.box);
}

void DrawTwinDrop(const TwinDropFamily& f) { DrawDropPairs(f.pool, f.picture, f.even, f.odd); }

void Boss1TwinDropDraw() { DrawTwinDrop(kBoss1TwinDrop); }
void Boss1TwinDropFire(int slot, int first) { FireTwinDrop(kBoss1TwinDrop, slot, first); }
void Boss1TwinDropSchedule() {
  RunGroupSchedule(gBoss1TwinDropPool, kDropPairPeriod, kDropPairGroups, Boss1TwinDropFire);
}
void Boss1TwinDropMove() { MoveTwinDrop(kBoss1TwinDrop); }

void Boss1SplitDropDraw() { DrawTwinDrop(kBoss1SplitDrop); }
void Boss1SplitDropFire(int slot, int first) { FireTwinDrop(kBoss1SplitDrop, slot, first); }
void Boss1SplitDropSchedule() {
  RunGroupSchedule(gBoss1SplitDropPool, kDropPairPeriod, kDropPairGroups, Boss1SplitDropFire);
}
void Boss1SplitDropMove() {
  // The drift comes first so that the exit and contact tests in MoveTwinDrop see the halves where
  // this call has put them.
  DriftSplitPairs(gBoss1SplitDropPool);
  MoveTwinDrop(kBoss1SplitDrop);
}

void Boss1SmallTwinDropADraw() { DrawTwinDrop(kBoss1SmallTwinDropA); }
void Boss1SmallTwinDropAFire(int slot, int first) {
  FireTwinDrop(kBoss1SmallTwinDropA, slot, first);
}
void Boss1SmallTwinDropASchedule() {
  RunGroupSchedule(gBoss1SmallTwinDropAPool, kTenPairPeriod, kTenPairGroups,
                   Boss1SmallTwinDropAFire);
}
void Boss1SmallTwinDropAMove() { MoveTwinDrop(kBoss1SmallTwinDropA); }

void Boss1SmallTwinDropBDraw() { DrawTwinDrop(kBoss1SmallTwinDropB); }
void Boss1SmallTwinDropBFire(int slot, int first) {
  FireTwinDrop(kBoss1SmallTwinDropB, slot, first);
}
void Boss1SmallTwinDropBSchedule() {
  RunGroupSchedule(gBoss1SmallTwinDropBPool, kTenPairPeriod, kTenPairGroups,
                   Boss1SmallTwinDropBFire);
}
void Boss1SmallTwinDropBMove() { MoveTwinDrop(kBoss1SmallTwinDropB); }

void Boss2TwinDropADraw() { DrawTwinDrop(kBoss2TwinDropA); }
void Boss2TwinDropAFire(int slot, int first) { FireTwinDrop(kBoss2TwinDropA, slot, first); }
void Boss2TwinDropASchedule() {
  RunGroupSchedule(gBoss2TwinDropAPool, kTenPairPeriod, kTenPairGroups, Boss2TwinDropAFire);
}
void Boss2TwinDropAMove() { MoveTwinDrop(kBoss2TwinDropA); }

void Boss2TwinDropBDraw() { DrawTwinDrop(kBoss2TwinDropB); }
void Boss2TwinDropBFire(int slot, int first) { FireTwinDrop(kBoss2TwinDropB, slot, first); }
void Boss2TwinDropBSchedule() {
  RunGroupSchedule(gBoss2TwinDropBPool, kTenPairPeriod, kTenPairGroups, Boss2TwinDropBFire);
}
void Boss2TwinDropBMove() { MoveTwinDrop(kBoss2TwinDropB); }

void Boss3TwinDropADraw() { DrawTwinDrop(kBoss3TwinDropA); }
void Boss3TwinDropAFire(int slot, int first) { FireTwinDrop(kBoss3TwinDropA, slot, first); }
void Boss3TwinDropASchedule() {
  RunGroupSchedule(gBoss3TwinDropAPool, kTenPairPeriod, kTenPairGroups, Boss3TwinDropAFire);
}
void Boss3TwinDropAMove() { MoveTwinDrop(kBoss3TwinDropA); }

void Boss3TwinDropBDraw() { DrawTwinDrop(kBoss3TwinDropB); }
void Boss3TwinDropBFire(int slot, int first) { FireTwinDrop(kBoss3TwinDropB, slot, first); }
void Boss3TwinDropBSchedule() {
  RunGroupSchedule(gBoss3TwinDropBPool, kTenPairPeriod, kTenPairGroups, Boss3TwinDropBFire);
}
void Boss3TwinDropBMove() { MoveTwinDrop(kBoss3TwinDropB); }
