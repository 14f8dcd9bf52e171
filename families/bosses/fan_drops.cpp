#include "families/bosses/fan_drops.h"

#include <cstddef>
#include <cstdint>

#include "families/bosses/big_laser.h"
#include "families/bosses/core.h"
#include "play/assets.h"
#include "shapes/bosses/group_fan.h"
#include "shapes/enemies/group_schedule.h"

BulletSlot gBoss1FanDrop3APool[30] = {};
BulletSlot gBoss1FanDrop3BPool[30] = {};
BulletSlot gBoss1FanDrop7Pool[35] = {};
BulletSlot gBoss2FanDrop3APool[30] = {};
BulletSlot gBoss2FanDrop3BPool[30] = {};
BulletSlot gBoss2FanDrop7Pool[35] = {};

namespace {

// The three-bullet drops: a group falls from a short arc under the boss, every member pushed
// the same way at its own rate. They leave below y 480 on either screen and ignore bombs.
constexpr GroupFan ThreeBulletDrop(float ownX, float vy, float d0, float d1, float d2,
                                   const ContactBox& box) {
  // clang-format off
  return {.members = 3, .ownAxis = FanAxis::kX, .own = ownX, .arc = {90, 113, 120},
          .writesVx = false, .vx = 0, .writesVy = true, .vy = vy, .driftAxis = FanAxis::kX,
          .drift = {d0, d1, d2}, .exitLeft = -kNoExit, .exitBottom = 480,
          .bottomFollowsPlayfield = false, .bomb = BombRule::kIgnores, .box = box};
  // clang-format on
}
constexpr ContactBox kDropSheetBox{.xlo = 0, .xhi = 20, .ylo = 0, .yhi = 20};
constexpr GroupFan kBoss1FanDrop3A = ThreeBulletDrop(90, 120, 30, 60, 90, kBurstBox);
constexpr GroupFan kBoss1FanDrop3B = ThreeBulletDrop(330, 120, -30, -60, -90, kBurstBox);
constexpr GroupFan kBoss2FanDrop3A = ThreeBulletDrop(80, 190, 30, 105, 165, kDropSheetBox);
constexpr GroupFan kBoss2FanDrop3B = ThreeBulletDrop(320, 190, -30, -105, -165, kDropSheetBox);

// The seven-bullet fans open evenly about the middle member, 70 px/s between neighbours.
// clang-format off
constexpr std::array<float, kMaxFanMembers> kDrift7{-210, -140, -70, 0, 70, 140, 210};

// Boss 1's falls from x + 210 on a bowed arc and leaves below the playfield.
constexpr GroupFan kBoss1FanDrop7{
    .members = 7, .ownAxis = FanAxis::kX, .own = 210, .arc = {154, 183, 194, 200, 194, 183, 154},
    .writesVx = false, .vx = 0, .writesVy = true, .vy = 200, .driftAxis = FanAxis::kX,
    .drift = kDrift7, .exitLeft = -kNoExit, .exitBottom = 480, .bottomFollowsPlayfield = true,
    .bomb = BombRule::kParks, .box = {.xlo = -10, .xhi = 30, .ylo = 0, .yhi = 30}};

// Boss 2's flies left from x + 130, its column 180 px further down the boss than the arc
// alone would put it, and opens up and down.
constexpr GroupFan kBoss2FanDrop7{
    .members = 7, .ownAxis = FanAxis::kX, .own = 130,
    .arc = {180 + 100, 180 + 83, 180 + 72, 180 + 66, 180 + 72, 180 + 83, 180 + 100},
    .writesVx = true, .vx = -175, .writesVy = false, .vy = 0, .driftAxis = FanAxis::kY,
    .drift = kDrift7, .exitLeft = -40, .exitBottom = kNoExit, .bottomFollowsPlayfield = false,
    .bomb = BombRule::kParks, .box = {.xlo = -10, .xhi = 30, .ylo = -10, .yhi = 30}};

// Boss 1's drops every 60 ticks of 800; boss 2's every 20 ticks of 230 but for a gap of 40
// after the fifth; the seven-bullet fans every 25 ticks of 140.
constexpr int32_t kBoss2DropTicks[] = {20, 40, 60, 80, 100, 140, 160, 180, 200, 220};
constexpr FanSchedule<10> kBoss1DropSchedule{
    .period = 800, .groups = EvenlySpacedGroups<10>(3, 60, 60)};
constexpr FanSchedule<10> kBoss2DropSchedule{
    .period = 230, .groups = ConsecutiveGroups(3, kBoss2DropTicks)};
constexpr FanSchedule<5> kSevenSchedule{.period = 140, .groups = EvenlySpacedGroups<5>(7, 25, 25)};

// Cells of each member: one small drop; a 40 x 40 cell of the drop sheet from x 160 going
// right, or from x 80 going left; a cell of the fan sheet along its top row or down its
// first column.
constexpr MemberCell kSmallDropCell{
    .left = 0, .top = 0, .stepLeft = 0, .stepTop = 0, .width = 20, .height = 20};
constexpr MemberCell kDropSheetRight{
    .left = 160, .top = 0, .stepLeft = 40, .stepTop = 0, .width = 40, .height = 40};
constexpr MemberCell kDropSheetLeft{
    .left = 80, .top = 0, .stepLeft = -40, .stepTop = 0, .width = 40, .height = 40};
constexpr MemberCell kFanSheetRow{
    .left = 0, .top = 0, .stepLeft = 40, .stepTop = 0, .width = 40, .height = 40};
constexpr MemberCell kFanSheetColumn{
    .left = 0, .top = 0, .stepLeft = 0, .stepTop = 40, .width = 40, .height = 40};
// clang-format on

}  // namespace

void Boss1FanDrop3AFire(int i, int first) {
  FireGroupFan(gBoss1FanDrop3APool, kBoss1FanDrop3A, i, first, gBoss1.x, gBoss1.y);
}
void Boss1FanDrop3ASchedule() {
  ScheduleGroupFan(gBoss1FanDrop3APool, kBoss1DropSchedule, Boss1FanDrop3AFire);
}
void Boss1FanDrop3AMove() { MoveGroupFan(gBoss1FanDrop3APool, kBoss1FanDrop3A); }
void Boss1FanDrop3ADraw() {
  DrawGroupFanCells(gBoss1FanDrop3APool, 3, gImgSmallDrop, kSmallDropCell);
}

void Boss1FanDrop3BFire(int i, int first) {
  FireGroupFan(gBoss1FanDrop3BPool, kBoss1FanDrop3B, i, first, gBoss1.x, gBoss1.y);
}
void Boss1FanDrop3BSchedule() {
  ScheduleGroupFan(gBoss1FanDrop3BPool, kBoss1DropSchedule, Boss1FanDrop3BFire);
}
void Boss1FanDrop3BMove() { MoveGroupFan(gBoss1FanDrop3BPool, kBoss1FanDrop3B); }
void Boss1FanDrop3BDraw() {
  DrawGroupFanCells(gBoss1FanDrop3BPool, 3, gImgSmallDrop, kSmallDropCell);
}

void Boss1FanDrop7Fire(int i, int first) {
  if (gBoss1BigLaserSpawned == 1) return;
  FireGroupFan(gBoss1FanDrop7Pool, kBoss1FanDrop7, i, first, gBoss1.x, gBoss1.y);
}
void Boss1FanDrop7Schedule() {
  ScheduleGroupFan(gBoss1FanDrop7Pool, kSevenSchedule, Boss1FanDrop7Fire);
}
void Boss1FanDrop7Move() { MoveGroupFan(gBoss1FanDrop7Pool, kBoss1FanDrop7); }
void Boss1FanDrop7Draw() {
  DrawGroupFanCells(gBoss1FanDrop7Pool, 7, gImgFanDropSheet, kFanSheetRow);
}

void Boss2FanDrop3AFire(int i, int first) {
  FireGroupFan(gBoss2FanDrop3APool, kBoss2FanDrop3A, i, first, gBoss2.x, gBoss2.y);
}
void Boss2FanDrop3ASchedule() {
  ScheduleGroupFan(gBoss2FanDrop3APool, kBoss2DropSchedule, Boss2FanDrop3AFire);
}
void Boss2FanDrop3AMove() { MoveGroupFan(gBoss2FanDrop3APool, kBoss2FanDrop3A); }
void Boss2FanDrop3ADraw() {
  DrawGroupFanCells(gBoss2FanDrop3APool, 3, gImgDropSheet, kDropSheetRight);
}

void Boss2FanDrop3BFire(int i, int first) {
  FireGroupFan(gBoss2FanDrop3BPool, kBoss2FanDrop3B, i, first, gBoss2.x, gBoss2.y);
}
void Boss2FanDrop3BSchedule() {
  ScheduleGroupFan(gBoss2FanDrop3BPool, kBoss2DropSchedule, Boss2FanDrop3BFire);
}
void Boss2FanDrop3BMove() { MoveGroupFan(gBoss2FanDrop3BPool, kBoss2FanDrop3B); }
void Boss2FanDrop3BDraw() {
  DrawGroupFanCells(gBoss2FanDrop3BPool, 3, gImgDropSheet, kDropSheetLeft);
}

void Boss2FanDrop7Fire(int i, int first) {
  FireGroupFan(gBoss2FanDrop7Pool, kBoss2FanDrop7, i, first, gBoss2.x, gBoss2.y);
}
void Boss2FanDrop7Schedule() {
  ScheduleGroupFan(gBoss2FanDrop7Pool, kSevenSchedule, Boss2FanDrop7Fire);
}
void Boss2FanDrop7Move() { MoveGroupFan(gBoss2FanDrop7Pool, kBoss2FanDrop7); }
void Boss2FanDrop7Draw() {
  DrawGroupFanCells(gBoss2FanDrop7Pool, 7, gImgBLZBS2_7, kFanSheetColumn);
}
