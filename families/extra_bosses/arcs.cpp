#include "families/extra_bosses/arcs.h"

#include <cstddef>
#include <cstdint>

#include "families/extra_bosses/bosses.h"
#include "play/assets.h"
#include "shapes/bosses/weapon_pool.h"
#include "shapes/enemies/drop_pairs.h"
#include "shapes/enemies/group_schedule.h"

BulletSlot gBoss6Arc5APool[50] = {};
BulletSlot gBoss6Arc5BPool[50] = {};
BulletSlot gBoss7Arc5APool[50] = {};
BulletSlot gBoss7Arc5BPool[50] = {};

namespace {

constexpr int kMembers = 5;
constexpr std::size_t kRecords = 50;

// The launch row, by member, from the boss's x + the family's centre and from its y.
constexpr float kRowX[kMembers] = {-44, -22, 0, 22, 44};
constexpr float kRowY[kMembers] = {50, 73, 80, 73, 50};

// Ten groups, one every 10 calls of a 150-call clock.
constexpr GroupTable<10> kArcGroups = EvenlySpacedGroups<10>(kMembers, 10, 10);
constexpr int32_t kArcPeriod = 150;

constexpr float kFallSpeed = 180;   // px/s
constexpr float kExitBottom = 480;  // in both profiles
// The outer members' drift is added in five equal steps per frame.
constexpr int kDriftSteps = 5;

struct ArcFamily {
  BulletSlot (&pool)[kRecords];
  const float& bossX;
  const float& bossY;
  float centre;  // from the boss's x
  float drift;   // px/s per step of the outer members
};

// clang-format off
const ArcFamily kBoss6Arc5A{
    .pool = gBoss6Arc5APool, .bossX = gBoss6.x, .bossY = gBoss6.y, .centre = 120, .drift = 40};
const ArcFamily kBoss6Arc5B{
    .pool = gBoss6Arc5BPool, .bossX = gBoss6.x, .bossY = gBoss6.y, .centre = 320, .drift = 20};
const ArcFamily kBoss7Arc5A{
    .pool = gBoss7Arc5APool, .bossX = gBoss7.x, .bossY = gBoss7.y, .centre = 120, .drift = 20};
const ArcFamily kBoss7Arc5B{
    .pool = gBoss7Arc5BPool, .bossX = gBoss7.x, .bossY = gBoss7.y, .centre = 360, .drift = 20};
// clang-format on

// Starts `record` if it is idle and puts its whole group on the launch row. Indices that do
// not name a record and a whole group of the pool do nothing.
void Fire(const ArcFamily& f, int record, int groupFirst) {
  if (record < 0 || static_cast<std::size_t>(record) >= kRecords || groupFirst < 0 ||
      static_cast<std::size_t>(groupFirst) + kMembers > kRecords) {
    return;
  }
  FireIdleRecord(f.pool[record], [&](BulletSlot&) {
    for (int m = 0; m < kMembers; ++m) {
      f.pool[groupFirst + m].x = f.bossX + f.centre + kRowX[m];
      f.pool[groupFirst + m].y = f.bossY + kRowY[m];
    }
  });
}

void Schedule(const ArcFamily& f, void (*fire)(int, int)) {
  RunGroupSchedule(f.pool, kArcPeriod, kArcGroups.g, fire);
}

void Move(const ArcFamily& f) {
  DriftOuterMembers(f.pool, kMembers, f.drift, kDriftSteps);
  auto advance = [](BulletSlot& r) {
    r.vy = kFallSpeed;
    r.y += r.vy * gFrameSeconds;
  };
  auto outside = [](const BulletSlot& r) { return r.y > kExitBottom; };
  MoveBossFloatPool(f.pool, advance, outside, BombRule::kParks, kBurstBox);
}

void Draw(const ArcFamily& f) {
  DrawBossPool(f.pool, gImgSmallBullet, StripCell{.width = 20, .height = 20}, 0,
               DrawRule::kEveryRecord);
}

}  // namespace

void Boss6Arc5ADraw() { Draw(kBoss6Arc5A); }
void Boss6Arc5AFire(int record, int groupFirst) { Fire(kBoss6Arc5A, record, groupFirst); }
void Boss6Arc5ASchedule() { Schedule(kBoss6Arc5A, Boss6Arc5AFire); }
void Boss6Arc5AMove() { Move(kBoss6Arc5A); }

void Boss6Arc5BDraw() { Draw(kBoss6Arc5B); }
void Boss6Arc5BFire(int record, int groupFirst) { Fire(kBoss6Arc5B, record, groupFirst); }
void Boss6Arc5BSchedule() { Schedule(kBoss6Arc5B, Boss6Arc5BFire); }
void Boss6Arc5BMove() { Move(kBoss6Arc5B); }

void Boss7Arc5ADraw() { Draw(kBoss7Arc5A); }
void Boss7Arc5AFire(int record, int groupFirst) { Fire(kBoss7Arc5A, record, groupFirst); }
void Boss7Arc5ASchedule() { Schedule(kBoss7Arc5A, Boss7Arc5AFire); }
void Boss7Arc5AMove() { Move(kBoss7Arc5A); }

void Boss7Arc5BDraw() { Draw(kBoss7Arc5B); }
void Boss7Arc5BFire(int record, int groupFirst) { Fire(kBoss7Arc5B, record, groupFirst); }
void Boss7Arc5BSchedule() { Schedule(kBoss7Arc5B, Boss7Arc5BFire); }
void Boss7Arc5BMove() { Move(kBoss7Arc5B); }
