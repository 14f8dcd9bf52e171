/*
 * Sets up seven families of paired falling drops for bosses 4, 6 and 7 and binds each to the
 * shared twin-drop routines. A family constant holds the pool, boss, picture cells, offsets, speed
 * and contact box; Fire, Move and Draw work from it, while Schedule runs the pool's timers and
 * calls Fire for the records due. The two split families also push their pairs apart sideways
 * before each move.
 */
#include "families/extra_bosses/twin_drops.h"

#include "families/extra_bosses/bosses.h"
#include "play/assets.h"
#include "shapes/bosses/drop_pair_family.h"
#include "shapes/enemies/drop_pairs.h"
#include "shapes/enemies/group_schedule.h"

// Twenty records make ten pairs: even records are the left drops and odd ones the right.
BulletSlot gBoss4TwinDropAPool[20] = {};
BulletSlot gBoss4TwinDropBPool[20] = {};
BulletSlot gBoss4SplitDropPool[20] = {};
BulletSlot gBoss6TwinDropAPool[20] = {};
BulletSlot gBoss6TwinDropBPool[20] = {};
BulletSlot gBoss7TwinDropPool[20] = {};
BulletSlot gBoss7SplitDropPool[20] = {};

namespace {

// A falling family of the drop sheet: left and right x and the pair's y from the boss.
TwinDropFamily Falling(BulletSlot (&pool)[20], const BossState<>& boss, CellRect even, CellRect odd,
                       float left, float right, float y, float speed, ContactBox box) {
  // clang-format off
  return {.pool = pool, .bossX = boss.x, .bossY = boss.y, .picture = gImgTwinDrop, .even = even,
          .odd = odd, .evenOffset = left, .oddOffset = right, .ownOffset = y,
          .flight = Flight::kFalls, .speed = speed, .box = box};
  // clang-format on
}

// With the boss's corner at (100, 20), the left drop starts at (220, 220) and the right one at
// (380, 220). The constant outlives the call that builds it, so Falling takes the pool and the
// boss by reference to the globals.
const TwinDropFamily kBoss4TwinDropA =
    Falling(gBoss4TwinDropAPool, gBoss4, kBigDrop, kBigDrop, 120, 280, 200, 200, kWideDropBox);
const TwinDropFamily kBoss4TwinDropB =
    Falling(gBoss4TwinDropBPool, gBoss4, kBigDrop, kBigDrop, 100, 300, 180, 200, kWideDropBox);
// Both sides use the same picture cell, so only the sideways drift in Move sets this family apart
// from the twin drops.
const TwinDropFamily kBoss4SplitDrop =
    Falling(gBoss4SplitDropPool, gBoss4, kBigDrop, kBigDrop, 80, 320, 180, 200, kWideDropBox);
const TwinDropFamily kBoss6TwinDropA =
    Falling(gBoss6TwinDropAPool, gBoss6, kBigDrop, kBigDrop, 110, 310, 200, 200, kWideDropBox);
const TwinDropFamily kBoss6TwinDropB =
    Falling(gBoss6TwinDropBPool, gBoss6, kBigDrop, kBigDrop, 70, 350, 180, 200, kWideDropBox);
// Boss 7's drops fall faster than the 200 px/s of the others and use kBigDropBox, though this
// family shows the same cell as the wide-box ones.
const TwinDropFamily kBoss7TwinDrop =
    Falling(gBoss7TwinDropPool, gBoss7, kBigDrop, kBigDrop, 150, 310, 130, 280, kBigDropBox);
const TwinDropFamily kBoss7SplitDrop =
    Falling(gBoss7SplitDropPool, gBoss7, kSplitLeft, kSplitRight, 150, 310, 130, 250, kBigDropBox);

// Boss 4's split pairs open at 20 px/s each way, added as two steps of 10.
constexpr float kBoss4SplitStep = 10;
// A pair that starts at 80 and 320 from the boss's corner stands 20 px further out on each side
// after one second, 280 px apart instead of 240, having fallen 200 px.
constexpr int kBoss4SplitSteps = 2;

}  // namespace

void Boss4TwinDropADraw() { DrawTwinDrop(kBoss4TwinDropA); }
void Boss4TwinDropAFire(int record, int groupFirst) {
  FireTwinDrop(kBoss4TwinDropA, record, groupFirst);
}
void Boss4TwinDropASchedule() {
  // The pool named here must be the one inside the family that Fire uses, since its timers decide
  // which of those records start.
  RunGroupSchedule(gBoss4TwinDropAPool, kTenPairPeriod, kTenPairGroups, Boss4TwinDropAFire);
}
void Boss4TwinDropAMove() { MoveTwinDrop(kBoss4TwinDropA); }

void Boss4TwinDropBDraw() { DrawTwinDrop(kBoss4TwinDropB); }
void Boss4TwinDropBFire(int record, int groupFirst) {
  FireTwinDrop(kBoss4TwinDropB, record, groupFirst);
}
void Boss4TwinDropBSchedule() {
  RunGroupSchedule(gBoss4TwinDropBPool, kTenPairPeriod, kTenPairGroups, Boss4TwinDropBFire);
}
void Boss4TwinDropBMove() { MoveTwinDrop(kBoss4TwinDropB); }

void Boss4SplitDropDraw() { DrawTwinDrop(kBoss4SplitDrop); }
void Boss4SplitDropFire(int record, int groupFirst) {
  FireTwinDrop(kBoss4SplitDrop, record, groupFirst);
}
void Boss4SplitDropSchedule() {
  RunGroupSchedule(gBoss4SplitDropPool, kTenPairPeriod, kTenPairGroups, Boss4SplitDropFire);
}
void Boss4SplitDropMove() {
  // The 2 is the group size, so both members of a pair count as outer ones and drift. This runs
  // before the move, which then works with the new x.
  DriftOuterMembers(gBoss4SplitDropPool, 2, kBoss4SplitStep, kBoss4SplitSteps);
  MoveTwinDrop(kBoss4SplitDrop);
}

void Boss6TwinDropADraw() { DrawTwinDrop(kBoss6TwinDropA); }
void Boss6TwinDropAFire(int record, int groupFirst) {
  FireTwinDrop(kBoss6TwinDropA, record, groupFirst);
}
void Boss6TwinDropASchedule() {
  RunGroupSchedule(gBoss6TwinDropAPool, kTenPairPeriod, kTenPairGroups, Boss6TwinDropAFire);
}
void Boss6TwinDropAMove() { MoveTwinDrop(kBoss6TwinDropA); }

void Boss6TwinDropBDraw() { DrawTwinDrop(kBoss6TwinDropB); }
void Boss6TwinDropBFire(int record, int groupFirst) {
  FireTwinDrop(kBoss6TwinDropB, record, groupFirst);
}
void Boss6TwinDropBSchedule() {
  RunGroupSchedule(gBoss6TwinDropBPool, kTenPairPeriod, kTenPairGroups, Boss6TwinDropBFire);
}
void Boss6TwinDropBMove() { MoveTwinDrop(kBoss6TwinDropB); }

void Boss7TwinDropDraw() { DrawTwinDrop(kBoss7TwinDrop); }
void Boss7TwinDropFire(int record, int groupFirst) {
  FireTwinDrop(kBoss7TwinDrop, record, groupFirst);
}
void Boss7TwinDropSchedule() {
  // Boss 7 follows its own period and group table, so changing the ten-pair timetable of bosses 4
  // and 6 leaves it alone.
  RunGroupSchedule(gBoss7TwinDropPool, kDropPairPeriod, kDropPairGroups, Boss7TwinDropFire);
}
void Boss7TwinDropMove() { MoveTwinDrop(kBoss7TwinDrop); }

void Boss7SplitDropDraw() { DrawTwinDrop(kBoss7SplitDrop); }
void Boss7SplitDropFire(int record, int groupFirst) {
  FireTwinDrop(kBoss7SplitDrop, record, groupFirst);
}
void Boss7SplitDropSchedule() {
  RunGroupSchedule(gBoss7SplitDropPool, kDropPairPeriod, kDropPairGroups, Boss7SplitDropFire);
}
void Boss7SplitDropMove() {
  // The drift rate comes from the shared helper, not from kBoss4SplitStep, so tuning boss 4's
  // split does not change this one.
  DriftSplitPairs(gBoss7SplitDropPool);
  MoveTwinDrop(kBoss7SplitDrop);
}
