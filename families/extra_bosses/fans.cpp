/*
 * Runs the five-bullet fans of bosses 4 to 8, 29 families built from one falling-fan recipe. Each
 * family has a pool of 50 slots, a constant description and four functions. Schedule runs the
 * family's clock and is handed Fire, which starts bullets at the boss's current position; Move and
 * Draw then work on the pool alone, so bullets in the air no longer follow the boss. All four
 * functions of a family must name the same pool, and Fire, Move and Draw the same description.
 */
#include "families/extra_bosses/fans.h"

#include <cstddef>
#include <cstdint>

#include "families/extra_bosses/bosses.h"
#include "play/assets.h"
#include "shapes/bosses/group_fan.h"
#include "shapes/enemies/group_schedule.h"

// Pictures with one 40 x 40 cell per member. Set A serves bosses 5 and 7, set B boss 8 and set C
// boss 6. The families refer to these variables themselves, so a handle stored here later is
// picked up without touching the tables.
int gImgFanCellsA = 0;
int gImgFanCellsB = 0;
int gImgFanCellsC = 0;

// 50 slots are ten groups of five: group 0 owns slots 0 to 4 and group 9 owns 45 to 49. Changing
// the member or group count means changing this length too.
BulletSlot gBoss4FanDrop5APool[50] = {};
BulletSlot gBoss4FanDrop5BPool[50] = {};
BulletSlot gBoss4FanDrop5CPool[50] = {};
BulletSlot gBoss4FanDrop5DPool[50] = {};
BulletSlot gBoss4FanDrop5EPool[50] = {};
BulletSlot gBoss4FanDrop5FPool[50] = {};
BulletSlot gBoss4FanDrop5GPool[50] = {};

BulletSlot gBoss5FanDrop5APool[50] = {};
BulletSlot gBoss5FanDrop5BPool[50] = {};
BulletSlot gBoss5FanDrop5CPool[50] = {};
BulletSlot gBoss5FanDrop5DPool[50] = {};
BulletSlot gBoss5FanDrop5EPool[50] = {};
BulletSlot gBoss5FanDrop5FPool[50] = {};
BulletSlot gBoss5FanDrop5GPool[50] = {};

// Bosses 6, 7 and 8 have five families each, A to E, where bosses 4 and 5 have seven.
BulletSlot gBoss6FanDrop5APool[50] = {};
BulletSlot gBoss6FanDrop5BPool[50] = {};
BulletSlot gBoss6FanDrop5CPool[50] = {};
BulletSlot gBoss6FanDrop5DPool[50] = {};
BulletSlot gBoss6FanDrop5EPool[50] = {};

BulletSlot gBoss7FanDrop5APool[50] = {};
BulletSlot gBoss7FanDrop5BPool[50] = {};
BulletSlot gBoss7FanDrop5CPool[50] = {};
BulletSlot gBoss7FanDrop5DPool[50] = {};
BulletSlot gBoss7FanDrop5EPool[50] = {};

BulletSlot gBoss8FanDrop5APool[50] = {};
BulletSlot gBoss8FanDrop5BPool[50] = {};
BulletSlot gBoss8FanDrop5CPool[50] = {};
BulletSlot gBoss8FanDrop5DPool[50] = {};
BulletSlot gBoss8FanDrop5EPool[50] = {};

namespace {

// Tied to the five entries of arc and drift in FallingFan and, with ten groups, to the pool length
// of 50.
constexpr int kMembers = 5;

// How a family shows its bullets: one still 20 x 20 cell of the small drop, the seven
// animated 20 x 20 cells of the VAL201 strip, or a 40 x 40 cell per member.
enum class FanLook { kPlain, kAnimated, kCells };

// The 20 x 20 bullets touch the ship in the fan-bullet box; the 40 x 40 cells from their
// corner.
constexpr ContactBox kCellBox{.xlo = 0, .xhi = 20, .ylo = 0, .yhi = 20};

// A fan that falls from the muzzle (x offset) with the top of its column at the top offset:
// members 0 and 4 at the top, 1 and 3 23 px lower, member 2 30 px lower. The members spread
// at -100, -50, 0, +50, +100 px/s, added in five equal steps per Move; a family with a group
// speed also carries the whole group sideways. Bullets leave below y 480 on either screen
// (not at the sides) and are parked under a bomb.
constexpr GroupFan FallingFan(float muzzleX, float topY, float fall, float groupVx, FanLook look) {
  // clang-format off
  return {.members = kMembers, .ownAxis = FanAxis::kX, .own = muzzleX, .arc = {0, 23, 30, 23, 0},
          .writesVx = groupVx != 0, .vx = groupVx, .writesVy = true, .vy = fall,
          .driftAxis = FanAxis::kX, .drift = {-20, -10, 0, 10, 20}, .exitLeft = -kNoExit,
          .exitBottom = 480, .bottomFollowsPlayfield = false, .bomb = BombRule::kParks,
          .box = look == FanLook::kCells ? kCellBox : kBurstBox, .arcBase = topY, .driftSteps = 5};
  // clang-format on
}

// One family's constant data: how its bullets fly and how they are shown.
struct ExtraFan {
  // Its contact box was already chosen from the look given to FallingFan, so that argument and the
  // look below must agree. Otherwise the bullets would be drawn in one size and tested in another.
  GroupFan fan;
  FanLook look;
  // A reference, so Draw reads the handle's current value; a copy would be fixed when the table is
  // built, while the handles in this file still hold 0. It must be bound to a variable that
  // outlives the table, not to a temporary.
  const int& picture;
};

// Takes the pool by reference to an array, so its length comes from the type and cannot disagree
// with the pool.
template <std::size_t N>
void DrawExtraFan(BulletSlot (&pool)[N], const ExtraFan& f) {
  // There is no default case: a new look draws nothing until it gets a case here, and FallingFan
  // must also be told which contact box it uses.
  switch (f.look) {
    case FanLook::kPlain:
      // Both steps are 0, so the five members all show the same cell at the picture's top left
      // corner.
      DrawGroupFanCells(
          pool, kMembers, f.picture,
          MemberCell{.left = 0, .top = 0, .stepLeft = 0, .stepTop = 0, .width = 20, .height = 20});
      break;
    case FanLook::kAnimated:
      // The cell depends on the animation and not on the member. Seven cells of 20 px take up 140
      // px of the strip.
      DrawBossPool(pool, f.picture, StripCell{.width = 20, .height = 20}, 7,
                   DrawRule::kEveryRecord);
      break;
    case FanLook::kCells:
      // The step of 40 px gives each member its own cell: member 0 starts at left 0, member 3 at
      // 120, and the five cells need a picture 200 px wide.
      DrawGroupFanCells(
          pool, kMembers, f.picture,
          MemberCell{.left = 0, .top = 0, .stepLeft = 40, .stepTop = 0, .width = 40, .height = 40});
      break;
  }
}

// The clocks: a wrap and the ticks of groups 0 to 9.
// clang-format off
constexpr int32_t kBoss4FanDrop5ATicks[] = {10, 20, 30, 40, 50, 80, 90, 100, 120, 130};
// Two bursts of five groups, at 10 to 50 and 80 to 120, with a pause between them. The wrap at 140
// leaves room after the last group.
constexpr int32_t kBoss4FanDrop5BCTicks[] = {10, 20, 30, 40, 50, 80, 90, 100, 110, 120};
// Bursts of three, three and four groups. The list must keep ten entries, one for each group of
// the pool.
constexpr int32_t kBoss4FanDrop5DETicks[] = {10, 20, 30, 60, 70, 80, 110, 120, 130, 140};
// Bursts of four, three and three groups with 60 ticks between them, so this pair of families
// fires in clearly separate waves.
constexpr int32_t kBoss7FanDrop5DETicks[] = {10, 20, 30, 40, 100, 110, 120, 180, 190, 200};
// ConsecutiveGroups pairs each tick with the next five slots, so the tick at index 3, which is 40,
// belongs to the group that starts at slot 15.
constexpr FanSchedule<10> kBoss4FanDrop5ASchedule{
    .period = 150, .groups = ConsecutiveGroups(kMembers, kBoss4FanDrop5ATicks)};
// Shared by families B and C, which therefore have the same rhythm. The table is constant and
// holds no running clock; each family passes its own pool beside it.
constexpr FanSchedule<10> kBoss4FanDrop5BCSchedule{
    .period = 140, .groups = ConsecutiveGroups(kMembers, kBoss4FanDrop5BCTicks)};
constexpr FanSchedule<10> kBoss4FanDrop5DESchedule{
    .period = 170, .groups = ConsecutiveGroups(kMembers, kBoss4FanDrop5DETicks)};
constexpr FanSchedule<10> kBoss7FanDrop5DESchedule{
    .period = 260, .groups = ConsecutiveGroups(kMembers, kBoss7FanDrop5DETicks)};
// Groups go off at 10, 20 and so on up to 100, and the remaining 40 ticks before the wrap are a
// pause. The period has to stay above the last group's tick, or the late groups would not be
// reached.
constexpr FanSchedule<10> kEvery10Of140{
    .period = 140, .groups = EvenlySpacedGroups<10>(kMembers, 10, 10)};
// The same ticks as kEvery10Of140 with a wrap ten ticks later, so families on the two clocks drift
// apart from one period to the next.
constexpr FanSchedule<10> kEvery10Of150{
    .period = 150, .groups = EvenlySpacedGroups<10>(kMembers, 10, 10)};
constexpr FanSchedule<10> kEvery20Of230{
    .period = 230, .groups = EvenlySpacedGroups<10>(kMembers, 20, 20)};
// The last group is at 300, so the pause up to the wrap is as long as the spacing between groups.
constexpr FanSchedule<10> kEvery30Of330{
    .period = 330, .groups = EvenlySpacedGroups<10>(kMembers, 30, 30)};
constexpr FanSchedule<10> kEvery60Of660{
    .period = 660, .groups = EvenlySpacedGroups<10>(kMembers, 60, 60)};
// The same ticks as kEvery60Of660, up to 600, but with a pause of 120 ticks instead of 60 before
// the wrap.
constexpr FanSchedule<10> kEvery60Of720{
    .period = 720, .groups = EvenlySpacedGroups<10>(kMembers, 60, 60)};
// The slowest spacing here: the groups run from 80 to 800 and the wrap follows 60 ticks after the
// last.
constexpr FanSchedule<10> kEvery80Of860{
    .period = 860, .groups = EvenlySpacedGroups<10>(kMembers, 80, 80)};

// The families: muzzle x, top y, fall, group speed, look and picture.
const ExtraFan kBoss4FanDrop5A{
    .fan = FallingFan(210, 60, 210, 0, FanLook::kPlain), .look = FanLook::kPlain,
    .picture = gImgSmallDrop};
// Mirrors family C about x 210. The two muzzles are 60 px apart and the groups close at 30 + 30
// px/s, so their middle bullets meet after 1 s, 250 px down. With the spread added, the members
// end up at -70, -20, 30, 80 and 130 px/s.
const ExtraFan kBoss4FanDrop5B{
    .fan = FallingFan(180, 30, 250, 30, FanLook::kAnimated), .look = FanLook::kAnimated,
    .picture = gImgVAL201};
const ExtraFan kBoss4FanDrop5C{
    .fan = FallingFan(240, 30, 250, -30, FanLook::kAnimated), .look = FanLook::kAnimated,
    .picture = gImgVAL201};
// With a group speed of 90 the members reach -10, 40, 90, 140 and 190 px/s, so nearly the whole
// fan leans right. Family E leans left by the same amounts, and the middles of the two cross at x
// 210.
const ExtraFan kBoss4FanDrop5D{
    .fan = FallingFan(150, 60, 110, 90, FanLook::kPlain), .look = FanLook::kPlain,
    .picture = gImgSmallDrop};
const ExtraFan kBoss4FanDrop5E{
    .fan = FallingFan(270, 60, 110, -90, FanLook::kPlain), .look = FanLook::kPlain,
    .picture = gImgSmallDrop};
// F and G are the outermost muzzles of boss 4, 120 px either side of x 210, and its fastest
// bullets at 280 px/s. They have no group speed, so each fan opens evenly around its own muzzle.
const ExtraFan kBoss4FanDrop5F{
    .fan = FallingFan(90, 30, 280, 0, FanLook::kPlain), .look = FanLook::kPlain,
    .picture = gImgSmallDrop};
const ExtraFan kBoss4FanDrop5G{
    .fan = FallingFan(330, 30, 280, 0, FanLook::kPlain), .look = FanLook::kPlain,
    .picture = gImgSmallDrop};
// Starts 30 px lower than B and C, which stand 60 px to either side of it. With the muzzle as the
// cell's left edge, the middle of a 40 px cell is at 170 + 20 = 190, half of the 380 px body.
const ExtraFan kBoss5FanDrop5A{
    .fan = FallingFan(170, 90, 155, 0, FanLook::kCells), .look = FanLook::kCells,
    .picture = gImgFanCellsA};
const ExtraFan kBoss5FanDrop5B{
    .fan = FallingFan(110, 60, 155, 0, FanLook::kCells), .look = FanLook::kCells,
    .picture = gImgFanCellsA};
const ExtraFan kBoss5FanDrop5C{
    .fan = FallingFan(230, 60, 155, 0, FanLook::kCells), .look = FanLook::kCells,
    .picture = gImgFanCellsA};
// The group speed equals the outer spread: member 0 ends at -100 + 100 = 0 and falls straight
// down, while member 4 reaches 200 px/s. In family E it is member 4 that falls straight.
const ExtraFan kBoss5FanDrop5D{
    .fan = FallingFan(160, 60, 120, 100, FanLook::kAnimated), .look = FanLook::kAnimated,
    .picture = gImgVAL201};
const ExtraFan kBoss5FanDrop5E{
    .fan = FallingFan(200, 60, 120, -100, FanLook::kAnimated), .look = FanLook::kAnimated,
    .picture = gImgVAL201};
const ExtraFan kBoss5FanDrop5F{
    .fan = FallingFan(130, 60, 120, 0, FanLook::kAnimated), .look = FanLook::kAnimated,
    .picture = gImgVAL201};
const ExtraFan kBoss5FanDrop5G{
    .fan = FallingFan(230, 60, 120, 0, FanLook::kAnimated), .look = FanLook::kAnimated,
    .picture = gImgVAL201};
// With boss 6 resting at y 0, members 0 and 4 start at y 110, members 1 and 3 at 133 and member 2
// at 140, which gives the fan its bulge downwards.
const ExtraFan kBoss6FanDrop5A{
    .fan = FallingFan(220, 110, 130, 0, FanLook::kAnimated), .look = FanLook::kAnimated,
    .picture = gImgVAL201};
// From y 60 a bullet needs (480 - 60) / 120 = 3.5 s to leave at the bottom. By then the outer
// members have spread up to 350 px to each side, and they are kept even when they pass the
// screen's sides.
const ExtraFan kBoss6FanDrop5B{
    .fan = FallingFan(170, 60, 120, 0, FanLook::kCells), .look = FanLook::kCells,
    .picture = gImgFanCellsC};
const ExtraFan kBoss6FanDrop5C{
    .fan = FallingFan(250, 60, 120, 0, FanLook::kCells), .look = FanLook::kCells,
    .picture = gImgFanCellsC};
// D and E are the wide pair around B and C. All four centre on x 210, which with half a 40 px cell
// is 230, the middle of the 460 px body.
const ExtraFan kBoss6FanDrop5D{
    .fan = FallingFan(90, 60, 120, 0, FanLook::kCells), .look = FanLook::kCells,
    .picture = gImgFanCellsC};
const ExtraFan kBoss6FanDrop5E{
    .fan = FallingFan(330, 60, 120, 0, FanLook::kCells), .look = FanLook::kCells,
    .picture = gImgFanCellsC};
// A 20 px bullet at 240 has its middle at 250, half of the 500 px body. The 40 px pairs B with C
// and D with E centre on 230 for the same result.
const ExtraFan kBoss7FanDrop5A{
    .fan = FallingFan(240, 110, 130, 0, FanLook::kAnimated), .look = FanLook::kAnimated,
    .picture = gImgVAL201};
const ExtraFan kBoss7FanDrop5B{
    .fan = FallingFan(200, 60, 120, 0, FanLook::kCells), .look = FanLook::kCells,
    .picture = gImgFanCellsA};
const ExtraFan kBoss7FanDrop5C{
    .fan = FallingFan(260, 60, 120, 0, FanLook::kCells), .look = FanLook::kCells,
    .picture = gImgFanCellsA};
const ExtraFan kBoss7FanDrop5D{
    .fan = FallingFan(110, 60, 120, 0, FanLook::kCells), .look = FanLook::kCells,
    .picture = gImgFanCellsA};
const ExtraFan kBoss7FanDrop5E{
    .fan = FallingFan(350, 60, 120, 0, FanLook::kCells), .look = FanLook::kCells,
    .picture = gImgFanCellsA};
// Flies exactly like family A of bosses 6 and 7 but shows the still cell, so only the muzzle x and
// the picture set it apart.
const ExtraFan kBoss8FanDrop5A{
    .fan = FallingFan(230, 110, 130, 0, FanLook::kPlain), .look = FanLook::kPlain,
    .picture = gImgSmallDrop};
const ExtraFan kBoss8FanDrop5B{
    .fan = FallingFan(180, 60, 120, 0, FanLook::kCells), .look = FanLook::kCells,
    .picture = gImgFanCellsB};
const ExtraFan kBoss8FanDrop5C{
    .fan = FallingFan(260, 60, 120, 0, FanLook::kCells), .look = FanLook::kCells,
    .picture = gImgFanCellsB};
const ExtraFan kBoss8FanDrop5D{
    .fan = FallingFan(100, 60, 120, 0, FanLook::kCells), .look = FanLook::kCells,
    .picture = gImgFanCellsB};
// Together with D at 100 this centres on 220, or 240 with half a cell, the middle of the 480 px
// body. A change to one muzzle needs the opposite change to the other to keep the pair even.
const ExtraFan kBoss8FanDrop5E{
    .fan = FallingFan(340, 60, 120, 0, FanLook::kCells), .look = FanLook::kCells,
    .picture = gImgFanCellsB};
// clang-format on

}  // namespace

// Hands Fire over as a callback, so the schedule decides when a group starts and Fire where it
// starts. The same pool must be given here and in Fire, since the clock picks slots of the pool
// that Fire then fills.
void Boss4FanDrop5ASchedule() {
  ScheduleGroupFan(gBoss4FanDrop5APool, kBoss4FanDrop5ASchedule, Boss4FanDrop5AFire);
}
// Here i is the slot and first the first slot of its group, so the member is their difference:
// slot 17 in the group that starts at 15 is member 2, the lowest of the fan. The boss position is
// read at this moment, so groups fired later start from wherever the boss has moved to.
void Boss4FanDrop5AFire(int i, int first) {
  FireGroupFan(gBoss4FanDrop5APool, kBoss4FanDrop5A.fan, i, first, gBoss4.x, gBoss4.y);
}
// Does not read gBoss4, so bullets already fired keep falling on their own course whatever the
// boss does.
void Boss4FanDrop5AMove() { MoveGroupFan(gBoss4FanDrop5APool, kBoss4FanDrop5A.fan); }
void Boss4FanDrop5ADraw() { DrawExtraFan(gBoss4FanDrop5APool, kBoss4FanDrop5A); }

void Boss4FanDrop5BSchedule() {
  ScheduleGroupFan(gBoss4FanDrop5BPool, kBoss4FanDrop5BCSchedule, Boss4FanDrop5BFire);
}
void Boss4FanDrop5BFire(int i, int first) {
  FireGroupFan(gBoss4FanDrop5BPool, kBoss4FanDrop5B.fan, i, first, gBoss4.x, gBoss4.y);
}
void Boss4FanDrop5BMove() { MoveGroupFan(gBoss4FanDrop5BPool, kBoss4FanDrop5B.fan); }
void Boss4FanDrop5BDraw() { DrawExtraFan(gBoss4FanDrop5BPool, kBoss4FanDrop5B); }

// Uses B's clock on C's own pool, so both sides fire at matching ticks while their bullets stay in
// separate slots.
void Boss4FanDrop5CSchedule() {
  ScheduleGroupFan(gBoss4FanDrop5CPool, kBoss4FanDrop5BCSchedule, Boss4FanDrop5CFire);
}
void Boss4FanDrop5CFire(int i, int first) {
  FireGroupFan(gBoss4FanDrop5CPool, kBoss4FanDrop5C.fan, i, first, gBoss4.x, gBoss4.y);
}
void Boss4FanDrop5CMove() { MoveGroupFan(gBoss4FanDrop5CPool, kBoss4FanDrop5C.fan); }
void Boss4FanDrop5CDraw() { DrawExtraFan(gBoss4FanDrop5CPool, kBoss4FanDrop5C); }

void Boss4FanDrop5DSchedule() {
  ScheduleGroupFan(gBoss4FanDrop5DPool, kBoss4FanDrop5DESchedule, Boss4FanDrop5DFire);
}
void Boss4FanDrop5DFire(int i, int first) {
  FireGroupFan(gBoss4FanDrop5DPool, kBoss4FanDrop5D.fan, i, first, gBoss4.x, gBoss4.y);
}
void Boss4FanDrop5DMove() { MoveGroupFan(gBoss4FanDrop5DPool, kBoss4FanDrop5D.fan); }
void Boss4FanDrop5DDraw() { DrawExtraFan(gBoss4FanDrop5DPool, kBoss4FanDrop5D); }

void Boss4FanDrop5ESchedule() {
  ScheduleGroupFan(gBoss4FanDrop5EPool, kBoss4FanDrop5DESchedule, Boss4FanDrop5EFire);
}
void Boss4FanDrop5EFire(int i, int first) {
  FireGroupFan(gBoss4FanDrop5EPool, kBoss4FanDrop5E.fan, i, first, gBoss4.x, gBoss4.y);
}
void Boss4FanDrop5EMove() { MoveGroupFan(gBoss4FanDrop5EPool, kBoss4FanDrop5E.fan); }
void Boss4FanDrop5EDraw() { DrawExtraFan(gBoss4FanDrop5EPool, kBoss4FanDrop5E); }

// F and G share this slow clock, with 60 ticks between groups, against the short bursts of
// families A to E.
void Boss4FanDrop5FSchedule() {
  ScheduleGroupFan(gBoss4FanDrop5FPool, kEvery60Of720, Boss4FanDrop5FFire);
}
void Boss4FanDrop5FFire(int i, int first) {
  FireGroupFan(gBoss4FanDrop5FPool, kBoss4FanDrop5F.fan, i, first, gBoss4.x, gBoss4.y);
}
void Boss4FanDrop5FMove() { MoveGroupFan(gBoss4FanDrop5FPool, kBoss4FanDrop5F.fan); }
void Boss4FanDrop5FDraw() { DrawExtraFan(gBoss4FanDrop5FPool, kBoss4FanDrop5F); }

void Boss4FanDrop5GSchedule() {
  ScheduleGroupFan(gBoss4FanDrop5GPool, kEvery60Of720, Boss4FanDrop5GFire);
}
void Boss4FanDrop5GFire(int i, int first) {
  FireGroupFan(gBoss4FanDrop5GPool, kBoss4FanDrop5G.fan, i, first, gBoss4.x, gBoss4.y);
}
void Boss4FanDrop5GMove() { MoveGroupFan(gBoss4FanDrop5GPool, kBoss4FanDrop5G.fan); }
void Boss4FanDrop5GDraw() { DrawExtraFan(gBoss4FanDrop5GPool, kBoss4FanDrop5G); }

// A has the 140 tick wrap and B and C the 150 tick one, so the middle fan slips ten ticks against
// the side fans with each period.
void Boss5FanDrop5ASchedule() {
  ScheduleGroupFan(gBoss5FanDrop5APool, kEvery10Of140, Boss5FanDrop5AFire);
}
void Boss5FanDrop5AFire(int i, int first) {
  FireGroupFan(gBoss5FanDrop5APool, kBoss5FanDrop5A.fan, i, first, gBoss5.x, gBoss5.y);
}
void Boss5FanDrop5AMove() { MoveGroupFan(gBoss5FanDrop5APool, kBoss5FanDrop5A.fan); }
void Boss5FanDrop5ADraw() { DrawExtraFan(gBoss5FanDrop5APool, kBoss5FanDrop5A); }

void Boss5FanDrop5BSchedule() {
  ScheduleGroupFan(gBoss5FanDrop5BPool, kEvery10Of150, Boss5FanDrop5BFire);
}
void Boss5FanDrop5BFire(int i, int first) {
  FireGroupFan(gBoss5FanDrop5BPool, kBoss5FanDrop5B.fan, i, first, gBoss5.x, gBoss5.y);
}
void Boss5FanDrop5BMove() { MoveGroupFan(gBoss5FanDrop5BPool, kBoss5FanDrop5B.fan); }
void Boss5FanDrop5BDraw() { DrawExtraFan(gBoss5FanDrop5BPool, kBoss5FanDrop5B); }

void Boss5FanDrop5CSchedule() {
  ScheduleGroupFan(gBoss5FanDrop5CPool, kEvery10Of150, Boss5FanDrop5CFire);
}
void Boss5FanDrop5CFire(int i, int first) {
  FireGroupFan(gBoss5FanDrop5CPool, kBoss5FanDrop5C.fan, i, first, gBoss5.x, gBoss5.y);
}
void Boss5FanDrop5CMove() { MoveGroupFan(gBoss5FanDrop5CPool, kBoss5FanDrop5C.fan); }
void Boss5FanDrop5CDraw() { DrawExtraFan(gBoss5FanDrop5CPool, kBoss5FanDrop5C); }

// D and E fire on the same clock, so the groups that lean right and left start together. The
// muzzles are only 40 px apart and close at 200 px/s, so their middles cross after 0.2 s.
void Boss5FanDrop5DSchedule() {
  ScheduleGroupFan(gBoss5FanDrop5DPool, kEvery10Of150, Boss5FanDrop5DFire);
}
void Boss5FanDrop5DFire(int i, int first) {
  FireGroupFan(gBoss5FanDrop5DPool, kBoss5FanDrop5D.fan, i, first, gBoss5.x, gBoss5.y);
}
void Boss5FanDrop5DMove() { MoveGroupFan(gBoss5FanDrop5DPool, kBoss5FanDrop5D.fan); }
void Boss5FanDrop5DDraw() { DrawExtraFan(gBoss5FanDrop5DPool, kBoss5FanDrop5D); }

void Boss5FanDrop5ESchedule() {
  ScheduleGroupFan(gBoss5FanDrop5EPool, kEvery10Of150, Boss5FanDrop5EFire);
}
void Boss5FanDrop5EFire(int i, int first) {
  FireGroupFan(gBoss5FanDrop5EPool, kBoss5FanDrop5E.fan, i, first, gBoss5.x, gBoss5.y);
}
void Boss5FanDrop5EMove() { MoveGroupFan(gBoss5FanDrop5EPool, kBoss5FanDrop5E.fan); }
void Boss5FanDrop5EDraw() { DrawExtraFan(gBoss5FanDrop5EPool, kBoss5FanDrop5E); }

// The straight pair F and G is three times as sparse as D and E: one group every 30 ticks instead
// of every 10.
void Boss5FanDrop5FSchedule() {
  ScheduleGroupFan(gBoss5FanDrop5FPool, kEvery30Of330, Boss5FanDrop5FFire);
}
void Boss5FanDrop5FFire(int i, int first) {
  FireGroupFan(gBoss5FanDrop5FPool, kBoss5FanDrop5F.fan, i, first, gBoss5.x, gBoss5.y);
}
void Boss5FanDrop5FMove() { MoveGroupFan(gBoss5FanDrop5FPool, kBoss5FanDrop5F.fan); }
void Boss5FanDrop5FDraw() { DrawExtraFan(gBoss5FanDrop5FPool, kBoss5FanDrop5F); }

void Boss5FanDrop5GSchedule() {
  ScheduleGroupFan(gBoss5FanDrop5GPool, kEvery30Of330, Boss5FanDrop5GFire);
}
void Boss5FanDrop5GFire(int i, int first) {
  FireGroupFan(gBoss5FanDrop5GPool, kBoss5FanDrop5G.fan, i, first, gBoss5.x, gBoss5.y);
}
void Boss5FanDrop5GMove() { MoveGroupFan(gBoss5FanDrop5GPool, kBoss5FanDrop5G.fan); }
void Boss5FanDrop5GDraw() { DrawExtraFan(gBoss5FanDrop5GPool, kBoss5FanDrop5G); }

void Boss6FanDrop5ASchedule() {
  ScheduleGroupFan(gBoss6FanDrop5APool, kEvery30Of330, Boss6FanDrop5AFire);
}
// Takes its position from gBoss6. The boss block is the one part of a Fire that the family
// description does not hold, so a family copied to another boss has to be changed here as well.
void Boss6FanDrop5AFire(int i, int first) {
  FireGroupFan(gBoss6FanDrop5APool, kBoss6FanDrop5A.fan, i, first, gBoss6.x, gBoss6.y);
}
void Boss6FanDrop5AMove() { MoveGroupFan(gBoss6FanDrop5APool, kBoss6FanDrop5A.fan); }
void Boss6FanDrop5ADraw() { DrawExtraFan(gBoss6FanDrop5APool, kBoss6FanDrop5A); }

// Families B to E of boss 6 all run on this clock, so four fans, 20 bullets, start on the same
// tick when the clocks run in step.
void Boss6FanDrop5BSchedule() {
  ScheduleGroupFan(gBoss6FanDrop5BPool, kEvery80Of860, Boss6FanDrop5BFire);
}
void Boss6FanDrop5BFire(int i, int first) {
  FireGroupFan(gBoss6FanDrop5BPool, kBoss6FanDrop5B.fan, i, first, gBoss6.x, gBoss6.y);
}
void Boss6FanDrop5BMove() { MoveGroupFan(gBoss6FanDrop5BPool, kBoss6FanDrop5B.fan); }
void Boss6FanDrop5BDraw() { DrawExtraFan(gBoss6FanDrop5BPool, kBoss6FanDrop5B); }

void Boss6FanDrop5CSchedule() {
  ScheduleGroupFan(gBoss6FanDrop5CPool, kEvery80Of860, Boss6FanDrop5CFire);
}
void Boss6FanDrop5CFire(int i, int first) {
  FireGroupFan(gBoss6FanDrop5CPool, kBoss6FanDrop5C.fan, i, first, gBoss6.x, gBoss6.y);
}
void Boss6FanDrop5CMove() { MoveGroupFan(gBoss6FanDrop5CPool, kBoss6FanDrop5C.fan); }
void Boss6FanDrop5CDraw() { DrawExtraFan(gBoss6FanDrop5CPool, kBoss6FanDrop5C); }

void Boss6FanDrop5DSchedule() {
  ScheduleGroupFan(gBoss6FanDrop5DPool, kEvery80Of860, Boss6FanDrop5DFire);
}
void Boss6FanDrop5DFire(int i, int first) {
  FireGroupFan(gBoss6FanDrop5DPool, kBoss6FanDrop5D.fan, i, first, gBoss6.x, gBoss6.y);
}
void Boss6FanDrop5DMove() { MoveGroupFan(gBoss6FanDrop5DPool, kBoss6FanDrop5D.fan); }
void Boss6FanDrop5DDraw() { DrawExtraFan(gBoss6FanDrop5DPool, kBoss6FanDrop5D); }

void Boss6FanDrop5ESchedule() {
  ScheduleGroupFan(gBoss6FanDrop5EPool, kEvery80Of860, Boss6FanDrop5EFire);
}
void Boss6FanDrop5EFire(int i, int first) {
  FireGroupFan(gBoss6FanDrop5EPool, kBoss6FanDrop5E.fan, i, first, gBoss6.x, gBoss6.y);
}
void Boss6FanDrop5EMove() { MoveGroupFan(gBoss6FanDrop5EPool, kBoss6FanDrop5E.fan); }
void Boss6FanDrop5EDraw() { DrawExtraFan(gBoss6FanDrop5EPool, kBoss6FanDrop5E); }

// Fires every 20 ticks where boss 6's family A, with the same fall, waits 30, so the middle stream
// is denser.
void Boss7FanDrop5ASchedule() {
  ScheduleGroupFan(gBoss7FanDrop5APool, kEvery20Of230, Boss7FanDrop5AFire);
}
void Boss7FanDrop5AFire(int i, int first) {
  FireGroupFan(gBoss7FanDrop5APool, kBoss7FanDrop5A.fan, i, first, gBoss7.x, gBoss7.y);
}
void Boss7FanDrop5AMove() { MoveGroupFan(gBoss7FanDrop5APool, kBoss7FanDrop5A.fan); }
void Boss7FanDrop5ADraw() { DrawExtraFan(gBoss7FanDrop5APool, kBoss7FanDrop5A); }

void Boss7FanDrop5BSchedule() {
  ScheduleGroupFan(gBoss7FanDrop5BPool, kEvery80Of860, Boss7FanDrop5BFire);
}
void Boss7FanDrop5BFire(int i, int first) {
  FireGroupFan(gBoss7FanDrop5BPool, kBoss7FanDrop5B.fan, i, first, gBoss7.x, gBoss7.y);
}
void Boss7FanDrop5BMove() { MoveGroupFan(gBoss7FanDrop5BPool, kBoss7FanDrop5B.fan); }
void Boss7FanDrop5BDraw() { DrawExtraFan(gBoss7FanDrop5BPool, kBoss7FanDrop5B); }

void Boss7FanDrop5CSchedule() {
  ScheduleGroupFan(gBoss7FanDrop5CPool, kEvery80Of860, Boss7FanDrop5CFire);
}
void Boss7FanDrop5CFire(int i, int first) {
  FireGroupFan(gBoss7FanDrop5CPool, kBoss7FanDrop5C.fan, i, first, gBoss7.x, gBoss7.y);
}
void Boss7FanDrop5CMove() { MoveGroupFan(gBoss7FanDrop5CPool, kBoss7FanDrop5C.fan); }
void Boss7FanDrop5CDraw() { DrawExtraFan(gBoss7FanDrop5CPool, kBoss7FanDrop5C); }

// The wide pair leaves the even clock of B and C for the burst clock, so inner and outer fans do
// not go off together throughout.
void Boss7FanDrop5DSchedule() {
  ScheduleGroupFan(gBoss7FanDrop5DPool, kBoss7FanDrop5DESchedule, Boss7FanDrop5DFire);
}
void Boss7FanDrop5DFire(int i, int first) {
  FireGroupFan(gBoss7FanDrop5DPool, kBoss7FanDrop5D.fan, i, first, gBoss7.x, gBoss7.y);
}
void Boss7FanDrop5DMove() { MoveGroupFan(gBoss7FanDrop5DPool, kBoss7FanDrop5D.fan); }
void Boss7FanDrop5DDraw() { DrawExtraFan(gBoss7FanDrop5DPool, kBoss7FanDrop5D); }

void Boss7FanDrop5ESchedule() {
  ScheduleGroupFan(gBoss7FanDrop5EPool, kBoss7FanDrop5DESchedule, Boss7FanDrop5EFire);
}
void Boss7FanDrop5EFire(int i, int first) {
  FireGroupFan(gBoss7FanDrop5EPool, kBoss7FanDrop5E.fan, i, first, gBoss7.x, gBoss7.y);
}
void Boss7FanDrop5EMove() { MoveGroupFan(gBoss7FanDrop5EPool, kBoss7FanDrop5E.fan); }
void Boss7FanDrop5EDraw() { DrawExtraFan(gBoss7FanDrop5EPool, kBoss7FanDrop5E); }

// Same clock as boss 7's family A; the ten groups are out by tick 200 and the wrap is at 230.
void Boss8FanDrop5ASchedule() {
  ScheduleGroupFan(gBoss8FanDrop5APool, kEvery20Of230, Boss8FanDrop5AFire);
}
void Boss8FanDrop5AFire(int i, int first) {
  FireGroupFan(gBoss8FanDrop5APool, kBoss8FanDrop5A.fan, i, first, gBoss8.x, gBoss8.y);
}
void Boss8FanDrop5AMove() { MoveGroupFan(gBoss8FanDrop5APool, kBoss8FanDrop5A.fan); }
void Boss8FanDrop5ADraw() { DrawExtraFan(gBoss8FanDrop5APool, kBoss8FanDrop5A); }

// B to E share a 60 tick spacing, against 80 ticks for the same kind of cells on boss 6, so boss 8
// sends its wide rows more often.
void Boss8FanDrop5BSchedule() {
  ScheduleGroupFan(gBoss8FanDrop5BPool, kEvery60Of660, Boss8FanDrop5BFire);
}
void Boss8FanDrop5BFire(int i, int first) {
  FireGroupFan(gBoss8FanDrop5BPool, kBoss8FanDrop5B.fan, i, first, gBoss8.x, gBoss8.y);
}
void Boss8FanDrop5BMove() { MoveGroupFan(gBoss8FanDrop5BPool, kBoss8FanDrop5B.fan); }
void Boss8FanDrop5BDraw() { DrawExtraFan(gBoss8FanDrop5BPool, kBoss8FanDrop5B); }

void Boss8FanDrop5CSchedule() {
  ScheduleGroupFan(gBoss8FanDrop5CPool, kEvery60Of660, Boss8FanDrop5CFire);
}
void Boss8FanDrop5CFire(int i, int first) {
  FireGroupFan(gBoss8FanDrop5CPool, kBoss8FanDrop5C.fan, i, first, gBoss8.x, gBoss8.y);
}
void Boss8FanDrop5CMove() { MoveGroupFan(gBoss8FanDrop5CPool, kBoss8FanDrop5C.fan); }
void Boss8FanDrop5CDraw() { DrawExtraFan(gBoss8FanDrop5CPool, kBoss8FanDrop5C); }

void Boss8FanDrop5DSchedule() {
  ScheduleGroupFan(gBoss8FanDrop5DPool, kEvery60Of660, Boss8FanDrop5DFire);
}
void Boss8FanDrop5DFire(int i, int first) {
  FireGroupFan(gBoss8FanDrop5DPool, kBoss8FanDrop5D.fan, i, first, gBoss8.x, gBoss8.y);
}
void Boss8FanDrop5DMove() { MoveGroupFan(gBoss8FanDrop5DPool, kBoss8FanDrop5D.fan); }
void Boss8FanDrop5DDraw() { DrawExtraFan(gBoss8FanDrop5DPool, kBoss8FanDrop5D); }

void Boss8FanDrop5ESchedule() {
  ScheduleGroupFan(gBoss8FanDrop5EPool, kEvery60Of660, Boss8FanDrop5EFire);
}
// Boss 8 stands at x 80 between the flights of its script, so this fan then starts at 80 + 340 =
// 420, and D's at 80 + 100 = 180.
void Boss8FanDrop5EFire(int i, int first) {
  FireGroupFan(gBoss8FanDrop5EPool, kBoss8FanDrop5E.fan, i, first, gBoss8.x, gBoss8.y);
}
void Boss8FanDrop5EMove() { MoveGroupFan(gBoss8FanDrop5EPool, kBoss8FanDrop5E.fan); }
// Reads the look from the same description that Move uses, which keeps the drawn 40 px cells
// matched with the kCellBox contact test.
void Boss8FanDrop5EDraw() { DrawExtraFan(gBoss8FanDrop5EPool, kBoss8FanDrop5E); }
