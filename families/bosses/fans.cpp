/*
 * Launches, moves and draws the five-bullet fans of bosses 1 to 3, each family described by
 * constant tables and run by the shared group-fan functions. A family's Schedule picks the group
 * that is due and calls its Fire for the records, which places them relative to the boss's
 * position at that moment; Move and Draw then work on the pool alone, so bullets in flight don't
 * follow the boss. Fire and Move must be given the same fan table, since one sets the start and
 * the other applies the exits and the hit box.
 */
#include "families/bosses/fans.h"

#include <cstddef>
#include <cstdint>

#include "families/bosses/core.h"
#include "play/assets.h"
#include "shapes/bosses/group_fan.h"
#include "shapes/enemies/group_schedule.h"

// Every pool here holds ten groups of five: group g owns records 5g to 5g + 4, so the last group,
// 9, fills records 45 to 49.
BulletSlot gBoss1FanDrop5APool[50] = {};
BulletSlot gBoss1FanDrop5BPool[50] = {};
BulletSlot gBoss2Fan5APool[50] = {};
BulletSlot gBoss2Fan5BPool[50] = {};
BulletSlot gBoss2Fan5CPool[50] = {};
BulletSlot gBoss2Fan5DPool[50] = {};
BulletSlot gBoss2Fan5EPool[50] = {};
BulletSlot gBoss3FanDrop5APool[50] = {};
BulletSlot gBoss3FanDrop5BPool[50] = {};
BulletSlot gBoss3FanDrop5CPool[50] = {};
BulletSlot gBoss3FanDrop5DPool[50] = {};
BulletSlot gBoss3FanDrop5EPool[50] = {};

namespace {

// Raising this takes more than the number: the arcs list five values, the drifts come from
// EvenDrift5, and the pools of 50 fit exactly ten groups of five.
constexpr int kMembers = 5;

// Boss 2: fans that fly left. The first starts as a short row across its flight and opens
// up and down into an arrowhead; the others start as a short column (the middle bullet 30 px
// above the outer pair) and open up and down (B, C) or sideways (D, E).
// clang-format off
constexpr GroupFan kBoss2Fan5A{
    .members = kMembers, .ownAxis = FanAxis::kY, .own = 140, .arc = {154, 144, 140, 144, 154},
    .writesVx = true, .vx = -176, .writesVy = false, .vy = 0, .driftAxis = FanAxis::kY,
    .drift = EvenDrift5(80), .exitLeft = -20, .exitBottom = kNoExit,
    .bottomFollowsPlayfield = false, .bomb = BombRule::kParks, .box = kBurstBox};
// B and C share one schedule, arc and leftward speed. C starts 40 px further right and sinks at 10
// px/s instead of 30, so a B group and a C group launched together also draw 20 px further apart
// in height each second.
constexpr GroupFan kBoss2Fan5B{
    .members = kMembers, .ownAxis = FanAxis::kX, .own = 120, .arc = {120, 113, 90, 113, 120},
    .writesVx = true, .vx = -100, .writesVy = true, .vy = 30, .driftAxis = FanAxis::kY,
    .drift = EvenDrift5(100), .exitLeft = -20, .exitBottom = kNoExit,
    .bottomFollowsPlayfield = false, .bomb = BombRule::kParks, .box = kBurstBox};
constexpr GroupFan kBoss2Fan5C{
    .members = kMembers, .ownAxis = FanAxis::kX, .own = 160, .arc = {120, 113, 90, 113, 120},
    .writesVx = true, .vx = -100, .writesVy = true, .vy = 10, .driftAxis = FanAxis::kY,
    .drift = EvenDrift5(100), .exitLeft = -20, .exitBottom = kNoExit,
    .bottomFollowsPlayfield = false, .bomb = BombRule::kParks, .box = kBurstBox};
// The exit at x -20 matches the 20 px wide cell these bullets are drawn from: there the picture
// has just cleared the left edge.
constexpr GroupFan kBoss2Fan5D{
    .members = kMembers, .ownAxis = FanAxis::kX, .own = 140, .arc = {100, 93, 70, 93, 100},
    .writesVx = true, .vx = -180, .writesVy = true, .vy = 40, .driftAxis = FanAxis::kX,
    .drift = EvenDrift5(100), .exitLeft = -20, .exitBottom = kNoExit,
    .bottomFollowsPlayfield = false, .bomb = BombRule::kParks, .box = kBurstBox};
// The same fan as D launched 160 px lower: each arc value is D's plus 160 (70 becomes 230), and
// speed, drift and exits are equal.
constexpr GroupFan kBoss2Fan5E{
    .members = kMembers, .ownAxis = FanAxis::kX, .own = 140, .arc = {260, 253, 230, 253, 260},
    .writesVx = true, .vx = -180, .writesVy = true, .vy = 40, .driftAxis = FanAxis::kX,
    .drift = EvenDrift5(100), .exitLeft = -20, .exitBottom = kNoExit,
    .bottomFollowsPlayfield = false, .bomb = BombRule::kParks, .box = kBurstBox};

// Boss 1: fans that fall and open sideways; they leave the field below y 480 on either
// screen.
constexpr GroupFan kBoss1FanDrop5A{
    .members = kMembers, .ownAxis = FanAxis::kX, .own = 150, .arc = {90, 113, 120, 113, 90},
    .writesVx = false, .vx = 0, .writesVy = true, .vy = 130, .driftAxis = FanAxis::kX,
    .drift = EvenDrift5(100), .exitLeft = -kNoExit, .exitBottom = 480,
    .bottomFollowsPlayfield = false, .bomb = BombRule::kParks, .box = kBurstBox};
// Differs from A only in starting 120 px further right. The middle bullet starts lowest, 30 px
// below the outer pair. The left limit is switched off with a negated kNoExit and a bottom limit
// with a positive one, because bullets pass the one towards smaller values and the other towards
// larger.
constexpr GroupFan kBoss1FanDrop5B{
    .members = kMembers, .ownAxis = FanAxis::kX, .own = 270, .arc = {90, 113, 120, 113, 90},
    .writesVx = false, .vx = 0, .writesVy = true, .vy = 130, .driftAxis = FanAxis::kX,
    .drift = EvenDrift5(100), .exitLeft = -kNoExit, .exitBottom = 480,
    .bottomFollowsPlayfield = false, .bomb = BombRule::kParks, .box = kBurstBox};
// clang-format on

// Boss 3: fans that fly left and spread along their own flight. Their records never change
// y, so besides the bottom line below y 480 they leave the field past x -20 on the left.
constexpr GroupFan Boss3LeftFan(float own, float arcTop, float vx) {
  // clang-format off
  return {.members = kMembers, .ownAxis = FanAxis::kX, .own = own,
          .arc = {arcTop, arcTop + 23, arcTop + 30, arcTop + 23, arcTop}, .writesVx = true,
          .vx = vx, .writesVy = false, .vy = 0, .driftAxis = FanAxis::kX, .drift = EvenDrift5(100),
          .exitLeft = -20, .exitBottom = 480, .bottomFollowsPlayfield = false,
          .bomb = BombRule::kParks, .box = kBurstBox};
  // clang-format on
}
// The arc works out as 110, 133, 140, 133, 110 below the boss's y. As the height never changes
// afterwards, the bottom line can only catch a bullet that starts past it: with the boss at y 350
// the middle one starts at 490.
constexpr GroupFan kBoss3FanDrop5A = Boss3LeftFan(220, 110, -230);
// B and C are the slow pair, with the same arc and speed but columns 100 px apart; D and E below
// are paired the same way, 160 px apart.
constexpr GroupFan kBoss3FanDrop5B = Boss3LeftFan(170, 90, -90);
constexpr GroupFan kBoss3FanDrop5C = Boss3LeftFan(270, 90, -90);
constexpr GroupFan kBoss3FanDrop5D = Boss3LeftFan(140, 170, -120);
constexpr GroupFan kBoss3FanDrop5E = Boss3LeftFan(300, 170, -120);

// Groups every 30 ticks from 30 to 300, or in three bursts (10, 20, 30; 60, 70, 80; 110 to
// 140), or every 80 ticks from 80 to 800.
constexpr GroupTable<10> kEvery30 = EvenlySpacedGroups<10>(kMembers, 30, 30);
// The position in this list is the group number, so the order matters: tick 60 is the fourth entry
// and starts group 3, records 15 to 19. There must be as many ticks as groups in a pool.
constexpr int32_t kBurstTicks[] = {10, 20, 30, 60, 70, 80, 110, 120, 130, 140};
constexpr GroupTable<10> kBursts = ConsecutiveGroups(kMembers, kBurstTicks);
constexpr GroupTable<10> kEvery80 = EvenlySpacedGroups<10>(kMembers, 80, 80);

// clang-format off
constexpr FanSchedule<10> kBoss2Fan5ASchedule{.period = 340, .groups = kEvery30};
// A period has to lie beyond the last tick of its table, or the late groups would never start. The
// rest is a pause: here the last group comes at 140, which leaves 30 ticks before the round ends.
constexpr FanSchedule<10> kBoss2Fan5BCSchedule{.period = 170, .groups = kBursts};
// The same ticks as fan A's schedule but a longer pause, 70 ticks after the last group instead of
// 40.
constexpr FanSchedule<10> kBoss2Fan5DESchedule{.period = 370, .groups = kEvery30};
constexpr FanSchedule<10> kBoss1FanDrop5Schedule{.period = 340, .groups = kEvery30};
constexpr FanSchedule<10> kBoss3FanDrop5ASchedule{.period = 360, .groups = kEvery30};
constexpr FanSchedule<10> kBoss3FanDrop5BCSchedule{.period = 350, .groups = kEvery30};
// The last group comes at 800, so 100 ticks pass before the round starts over.
constexpr FanSchedule<10> kBoss3FanDrop5DESchedule{.period = 900, .groups = kEvery80};
// clang-format on

// Boss 2's bullets in flight show the animated strip; idle ones are neither drawn nor
// animated.
template <std::size_t N>
void DrawBoss2Fan(BulletSlot (&pool)[N]) {
  // The pool is not const here, unlike in the small-drop draw, because drawing also advances the
  // bullets' animation. Drawing a pool twice in a frame would therefore speed it up.
  DrawBossPool(pool, gImgVAL2024, StripCell{.width = 20, .height = 20}, 24, DrawRule::kActiveOnly);
}

// Bosses 1 and 3 draw every record from one still cell of the small-drop picture.
template <std::size_t N>
void DrawSmallDropFan(const BulletSlot (&pool)[N]) {
  // Both steps are 0, so all five members of a group use the same 20 x 20 cell at the picture's
  // top left corner.
  DrawGroupFanCells(
      pool, kMembers, gImgSmallDrop,
      MemberCell{.left = 0, .top = 0, .stepLeft = 0, .stepTop = 0, .width = 20, .height = 20});
}

}  // namespace

// i is the record to start and first the first record of its group, so i - first selects the arc
// and drift values: record 12 of the group starting at 10 is member 2, the middle bullet.
void Boss2Fan5AFire(int i, int first) {
  FireGroupFan(gBoss2Fan5APool, kBoss2Fan5A, i, first, gBoss2.x, gBoss2.y);
}
void Boss2Fan5ASchedule() {
  ScheduleGroupFan(gBoss2Fan5APool, kBoss2Fan5ASchedule, Boss2Fan5AFire);
}
void Boss2Fan5AMove() { MoveGroupFan(gBoss2Fan5APool, kBoss2Fan5A); }
void Boss2Fan5ADraw() { DrawBoss2Fan(gBoss2Fan5APool); }

void Boss2Fan5BFire(int i, int first) {
  FireGroupFan(gBoss2Fan5BPool, kBoss2Fan5B, i, first, gBoss2.x, gBoss2.y);
}
void Boss2Fan5BSchedule() {
  ScheduleGroupFan(gBoss2Fan5BPool, kBoss2Fan5BCSchedule, Boss2Fan5BFire);
}
void Boss2Fan5BMove() { MoveGroupFan(gBoss2Fan5BPool, kBoss2Fan5B); }
void Boss2Fan5BDraw() { DrawBoss2Fan(gBoss2Fan5BPool); }

void Boss2Fan5CFire(int i, int first) {
  FireGroupFan(gBoss2Fan5CPool, kBoss2Fan5C, i, first, gBoss2.x, gBoss2.y);
}
void Boss2Fan5CSchedule() {
  ScheduleGroupFan(gBoss2Fan5CPool, kBoss2Fan5BCSchedule, Boss2Fan5CFire);
}
void Boss2Fan5CMove() { MoveGroupFan(gBoss2Fan5CPool, kBoss2Fan5C); }
void Boss2Fan5CDraw() { DrawBoss2Fan(gBoss2Fan5CPool); }

void Boss2Fan5DFire(int i, int first) {
  FireGroupFan(gBoss2Fan5DPool, kBoss2Fan5D, i, first, gBoss2.x, gBoss2.y);
}
void Boss2Fan5DSchedule() {
  ScheduleGroupFan(gBoss2Fan5DPool, kBoss2Fan5DESchedule, Boss2Fan5DFire);
}
void Boss2Fan5DMove() { MoveGroupFan(gBoss2Fan5DPool, kBoss2Fan5D); }
void Boss2Fan5DDraw() { DrawBoss2Fan(gBoss2Fan5DPool); }

void Boss2Fan5EFire(int i, int first) {
  FireGroupFan(gBoss2Fan5EPool, kBoss2Fan5E, i, first, gBoss2.x, gBoss2.y);
}
void Boss2Fan5ESchedule() {
  ScheduleGroupFan(gBoss2Fan5EPool, kBoss2Fan5DESchedule, Boss2Fan5EFire);
}
void Boss2Fan5EMove() { MoveGroupFan(gBoss2Fan5EPool, kBoss2Fan5E); }
void Boss2Fan5EDraw() { DrawBoss2Fan(gBoss2Fan5EPool); }

// Boss 1's fans start their records from the Schedule itself.
void Boss1FanDrop5ASchedule() {
  // The lambda captures nothing and reads the globals when it is called, so each record starts
  // from the boss's position at that time. It must name the same pool that is passed to the
  // scheduler.
  ScheduleGroupFan(gBoss1FanDrop5APool, kBoss1FanDrop5Schedule, [](int i, int first) {
    FireGroupFan(gBoss1FanDrop5APool, kBoss1FanDrop5A, i, first, gBoss1.x, gBoss1.y);
  });
}
void Boss1FanDrop5AMove() { MoveGroupFan(gBoss1FanDrop5APool, kBoss1FanDrop5A); }
void Boss1FanDrop5ADraw() { DrawSmallDropFan(gBoss1FanDrop5APool); }

void Boss1FanDrop5BSchedule() {
  ScheduleGroupFan(gBoss1FanDrop5BPool, kBoss1FanDrop5Schedule, [](int i, int first) {
    FireGroupFan(gBoss1FanDrop5BPool, kBoss1FanDrop5B, i, first, gBoss1.x, gBoss1.y);
  });
}
void Boss1FanDrop5BMove() { MoveGroupFan(gBoss1FanDrop5BPool, kBoss1FanDrop5B); }
void Boss1FanDrop5BDraw() { DrawSmallDropFan(gBoss1FanDrop5BPool); }

void Boss3FanDrop5AFire(int i, int first) {
  FireGroupFan(gBoss3FanDrop5APool, kBoss3FanDrop5A, i, first, gBoss3.x, gBoss3.y);
}
// No counter of boss 3's block is passed: the fans are timed apart from the lasers and blade rings
// that use scheduleCounters.
void Boss3FanDrop5ASchedule() {
  ScheduleGroupFan(gBoss3FanDrop5APool, kBoss3FanDrop5ASchedule, Boss3FanDrop5AFire);
}
void Boss3FanDrop5AMove() { MoveGroupFan(gBoss3FanDrop5APool, kBoss3FanDrop5A); }
void Boss3FanDrop5ADraw() { DrawSmallDropFan(gBoss3FanDrop5APool); }

void Boss3FanDrop5BFire(int i, int first) {
  FireGroupFan(gBoss3FanDrop5BPool, kBoss3FanDrop5B, i, first, gBoss3.x, gBoss3.y);
}
void Boss3FanDrop5BSchedule() {
  ScheduleGroupFan(gBoss3FanDrop5BPool, kBoss3FanDrop5BCSchedule, Boss3FanDrop5BFire);
}
void Boss3FanDrop5BMove() { MoveGroupFan(gBoss3FanDrop5BPool, kBoss3FanDrop5B); }
void Boss3FanDrop5BDraw() { DrawSmallDropFan(gBoss3FanDrop5BPool); }

void Boss3FanDrop5CFire(int i, int first) {
  FireGroupFan(gBoss3FanDrop5CPool, kBoss3FanDrop5C, i, first, gBoss3.x, gBoss3.y);
}
void Boss3FanDrop5CSchedule() {
  ScheduleGroupFan(gBoss3FanDrop5CPool, kBoss3FanDrop5BCSchedule, Boss3FanDrop5CFire);
}
void Boss3FanDrop5CMove() { MoveGroupFan(gBoss3FanDrop5CPool, kBoss3FanDrop5C); }
void Boss3FanDrop5CDraw() { DrawSmallDropFan(gBoss3FanDrop5CPool); }

void Boss3FanDrop5DFire(int i, int first) {
  FireGroupFan(gBoss3FanDrop5DPool, kBoss3FanDrop5D, i, first, gBoss3.x, gBoss3.y);
}
// D and E share this schedule, the slowest in the file, with 80 ticks between groups where the
// other boss 3 fans have 30.
void Boss3FanDrop5DSchedule() {
  ScheduleGroupFan(gBoss3FanDrop5DPool, kBoss3FanDrop5DESchedule, Boss3FanDrop5DFire);
}
void Boss3FanDrop5DMove() { MoveGroupFan(gBoss3FanDrop5DPool, kBoss3FanDrop5D); }
void Boss3FanDrop5DDraw() { DrawSmallDropFan(gBoss3FanDrop5DPool); }

void Boss3FanDrop5EFire(int i, int first) {
  FireGroupFan(gBoss3FanDrop5EPool, kBoss3FanDrop5E, i, first, gBoss3.x, gBoss3.y);
}
void Boss3FanDrop5ESchedule() {
  ScheduleGroupFan(gBoss3FanDrop5EPool, kBoss3FanDrop5DESchedule, Boss3FanDrop5EFire);
}
void Boss3FanDrop5EMove() { MoveGroupFan(gBoss3FanDrop5EPool, kBoss3FanDrop5E); }
void Boss3FanDrop5EDraw() { DrawSmallDropFan(gBoss3FanDrop5EPool); }
