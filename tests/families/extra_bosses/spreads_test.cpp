// The aimed spreads and rings of bosses 4 to 8: every pool's volleys at their ticks with the
// timers reading 1 to the restart value (the seven-way spreads fire on the restart call
// itself), the muzzle and aim of each member, the straight-down and straight-up aims, the
// gaps of records still in flight, the fixed 640 x 480 bounds on both screens, the bomb, the
// ship's box and the draw that animates the strip pools only.
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <vector>

#include "families/extra_bosses/spreads.h"
#include "play/assets.h"
#include "tests/families/extra_bosses/boss_place.h"
#include "tests/harness/aimed_fixture.h"

namespace enemytest {
namespace {

using ExtraAimed = EnemyTest;

constexpr float kStep12 = 2 * kPi / 30;
constexpr float kStep30 = 2 * kPi / 12;

struct Pool {
  const char* name;
  AimedBulletSlot* pool;
  int size;
  int boss;
  void (*schedule)();
  std::function<void(int, int)> fire;  // (record, first of its volley)
  void (*move)();
  void (*draw)();
  int members;
  bool ring;
  float ox, oy, speed;
  int restart;
  std::vector<int> ticks;
  bool strip;  // drawn from the animated seven-cell strip
};

#define EXTRA_AIMED_POOL(name) g##name##Pool, static_cast<int>(std::size(g##name##Pool))
#define EXTRA_AIMED_SPREAD(name) \
  name##Schedule, [](int i, int f) { name##Fire(i, f); }, name##Move, name##Draw
#define EXTRA_AIMED_RING(name) \
  name##Schedule, [](int i, int) { name##Fire(i); }, name##Move, name##Draw

const std::vector<int> kSpreadTicks = {20, 40, 90, 110, 160};

std::vector<Pool> Pools() {
  // clang-format off
  return {
      {"Boss4Ring12A", EXTRA_AIMED_POOL(Boss4Ring12A), 4, EXTRA_AIMED_RING(Boss4Ring12A), 12,
       true, 110, 130, 140, 250, {30, 60, 90, 120, 150, 180}, true},
      {"Boss4Ring12B", EXTRA_AIMED_POOL(Boss4Ring12B), 4, EXTRA_AIMED_RING(Boss4Ring12B), 12,
       true, 310, 130, 140, 250, {30, 60, 90, 120, 150, 180}, true},
      {"Boss4Spread3A", EXTRA_AIMED_POOL(Boss4Spread3A), 4, EXTRA_AIMED_SPREAD(Boss4Spread3A), 3,
       false, 60, 100, 150, 200, kSpreadTicks, true},
      {"Boss4Spread3B", EXTRA_AIMED_POOL(Boss4Spread3B), 4, EXTRA_AIMED_SPREAD(Boss4Spread3B), 3,
       false, 360, 100, 150, 200, kSpreadTicks, true},
      {"Boss5Spread7A", EXTRA_AIMED_POOL(Boss5Spread7A), 5, EXTRA_AIMED_SPREAD(Boss5Spread7A), 7,
       false, 50, 80, 200, 150, {30, 60, 90, 120, 150}, false},
      {"Boss5Spread7B", EXTRA_AIMED_POOL(Boss5Spread7B), 5, EXTRA_AIMED_SPREAD(Boss5Spread7B), 7,
       false, 210, 80, 200, 150, {30, 60, 90, 120, 150}, false},
      {"Boss5Spread5A", EXTRA_AIMED_POOL(Boss5Spread5A), 5, EXTRA_AIMED_SPREAD(Boss5Spread5A), 5,
       false, 30, 130, 150, 200, kSpreadTicks, true},
      {"Boss5Spread5B", EXTRA_AIMED_POOL(Boss5Spread5B), 5, EXTRA_AIMED_SPREAD(Boss5Spread5B), 5,
       false, 330, 130, 150, 200, kSpreadTicks, true},
      {"Boss6Ring30", EXTRA_AIMED_POOL(Boss6Ring30), 6, EXTRA_AIMED_RING(Boss6Ring30), 30, true,
       220, 190, 100, 390, {30, 60, 120, 150, 180, 210, 240, 300, 330, 360}, false},
      {"Boss7Ring12A", EXTRA_AIMED_POOL(Boss7Ring12A), 7, EXTRA_AIMED_RING(Boss7Ring12A), 12,
       true, 140, 130, 140, 200, {30, 50, 90, 110, 130, 150}, false},
      {"Boss7Ring12B", EXTRA_AIMED_POOL(Boss7Ring12B), 7, EXTRA_AIMED_RING(Boss7Ring12B), 12,
       true, 340, 130, 140, 200, {30, 50, 90, 110, 130, 150}, false},
      {"Boss8Ring30", EXTRA_AIMED_POOL(Boss8Ring30), 8, EXTRA_AIMED_RING(Boss8Ring30), 30, true,
       230, 230, 100, 340, {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}, false},
  };
  // clang-format on
}

TEST_F(ExtraAimed, VolleysComeAtTheirTicksOncePerRestart) {
  for (const Pool& p : Pools()) {
    SCOPED_TRACE(p.name);
    PlaceBoss(p.boss, 100, 100);
    const int calls = 2 * p.restart + 40;
    std::map<int, std::vector<int>> want;
    for (int round = 0; round * p.restart < calls; ++round) {
      for (std::size_t g = 0; g < p.ticks.size(); ++g) {
        const int call = round * p.restart + p.ticks[g];
        if (call <= calls) want[call] = Records(static_cast<int>(g) * p.members, p.members);
      }
    }
    EXPECT_EQ(Launches(p.pool, static_cast<std::size_t>(p.size), p.schedule, calls), want);
    EXPECT_EQ(p.pool[0].volleyTimer, calls % p.restart);
  }
}

TEST_F(ExtraAimed, TheSevenWaySpreadFiresOnTheCallThatRestartsItsTimers) {
  PlaceBoss(5, 100, 100);
  for (int i = 0; i < 149; ++i) Boss5Spread7ASchedule();
  EXPECT_EQ(gBoss5Spread7APool[0].volleyTimer, 149);
  EXPECT_EQ(gBoss5Spread7APool[28].active, 0);
  Boss5Spread7ASchedule();  // the timers read 150: the fifth volley, then back to 0
  EXPECT_EQ(gBoss5Spread7APool[28].active, 1);
  EXPECT_EQ(gBoss5Spread7APool[34].active, 1);
  EXPECT_EQ(gBoss5Spread7APool[0].volleyTimer, 0);
  EXPECT_EQ(gBoss5Spread7APool[34].volleyTimer, 0);
}

// The direction a record flies in, as a unit vector.
struct Heading {
  float x, y;
};
Heading HeadingOf(const AimedBulletSlot& r) { return {std::cos(r.angle), std::sin(r.angle)}; }

TEST_F(ExtraAimed, EachMemberLeavesTheMuzzleTurnedFromTheAim) {
  for (const Pool& p : Pools()) {
    SCOPED_TRACE(p.name);
    PlaceBoss(p.boss, 100, 50);
    const float mx = 100 + p.ox, my = 50 + p.oy;
    // The aim point (ship's corner + 20) lies straight right of the muzzle: the aim is 0.
    gPlayerX = mx + 180;
    gPlayerY = my - 20;
    const int volley = 1;  // a later volley: the rings turn by the pool's index
    const int first = volley * p.members;
    for (int m = 0; m < p.members; ++m) p.fire(first + m, first);
    for (int m = 0; m < p.members; ++m) {
      const AimedBulletSlot& r = p.pool[first + m];
      EXPECT_EQ(r.active, 1) << m;
      EXPECT_EQ(r.x, mx) << m;
      EXPECT_EQ(r.y, my) << m;
      EXPECT_EQ(r.speed, p.speed) << m;
      const float step = p.ring ? (p.members == 12 ? kStep30 : kStep12) : kStep12;
      const float want = p.ring ? m * step : (m - p.members / 2) * step;
      const Heading got = HeadingOf(r);
      EXPECT_NEAR(got.x, std::cos(want), 1e-4f) << m;
      EXPECT_NEAR(got.y, std::sin(want), 1e-4f) << m;
    }
  }
}

TEST_F(ExtraAimed, AnAimStraightAlongTheMuzzlesColumnGoesDownOrUp) {
  PlaceBoss(7, 100, 50);  // Boss7Ring12A's muzzle at (240, 180)
  const struct {
    float shipX, shipY;
    Heading want;
  } cases[] = {
      {220, 300, {0, 1}},   // target below: straight down
      {220, 100, {0, -1}},  // target above: straight up
      {220, 160, {0, -1}},  // target on the muzzle: straight up
      {100, 160, {-1, 0}},  // target straight left
  };
  for (const auto& c : cases) {
    gPlayerX = c.shipX;
    gPlayerY = c.shipY;
    gBoss7Ring12APool[12].active = 0;
    Boss7Ring12AFire(12);  // the first member of the second ring
    const Heading got = HeadingOf(gBoss7Ring12APool[12]);
    EXPECT_NEAR(got.x, c.want.x, 1e-5f) << c.shipX << ", " << c.shipY;
    EXPECT_NEAR(got.y, c.want.y, 1e-5f) << c.shipX << ", " << c.shipY;
  }
}

TEST_F(ExtraAimed, ARecordStillInFlightLeavesAGapInItsVolley) {
  PlaceBoss(4, 100, 50);
  gBoss4Spread3APool[1] = AimedBulletSlot{};
  gBoss4Spread3APool[1].active = 1;
  gBoss4Spread3APool[1].x = 11;
  gBoss4Spread3APool[1].y = 22;
  for (int i = 0; i < 20; ++i) Boss4Spread3ASchedule();
  EXPECT_EQ(gBoss4Spread3APool[0].active, 1);
  EXPECT_EQ(gBoss4Spread3APool[2].active, 1);
  EXPECT_EQ(gBoss4Spread3APool[0].x, 160.0f);
  EXPECT_EQ(gBoss4Spread3APool[1].x, 11.0f);  // kept its course
  EXPECT_EQ(gBoss4Spread3APool[1].y, 22.0f);
  // Indices that name no record or no whole volley do nothing.
  Boss4Spread3AFire(15, 15);
  Boss4Spread3AFire(14, 13);
  Boss4Spread3AFire(-1, 0);
  Boss7Ring12AFire(72);
  Boss7Ring12AFire(-1);
  EXPECT_EQ(gBoss4Spread3APool[14].active, 0);
}

TEST_F(ExtraAimed, BulletsLeaveOnlyPast640Or480OnBothScreens) {
  const struct {
    float angle;  // 0 right, pi/2 down, pi left, 3pi/2 up
    float x, y;   // one frame (12.5 px at 100 px/s) before the bound
    bool xBound;
    float bound;
  } cases[] = {{0, 627.5f, 200, true, 640},
               {kPi / 2, 300, 467.5f, false, 480},
               {kPi, -7.5f, 200, true, -20},
               {3 * kPi / 2, 300, -7.5f, false, -20}};
  for (const DisplayProfile* profile : {&kWideProfile, &kStdProfile}) {
    Open(*profile);
    gPlayerAlive = 0;
    for (const auto& c : cases) {
      AimedBulletSlot& r = gBoss8Ring30Pool[3];
      r = AimedBulletSlot{};
      r.active = 1;
      r.x = c.x;
      r.y = c.y;
      r.angle = c.angle;
      r.speed = 100;
      Boss8Ring30Move();
      EXPECT_NEAR(c.xBound ? r.x : r.y, c.bound, 1e-3f) << c.angle;
      EXPECT_EQ(r.active, 1) << c.angle;  // on the bound: still in flight
      if (c.xBound) r.x = c.bound;
      else r.y = c.bound;
      Boss8Ring30Move();
      EXPECT_EQ(r.active, 0) << c.angle;
      EXPECT_EQ(r.x, -500.0f);
      EXPECT_EQ(r.y, 2550.0f);
    }
  }
}

TEST_F(ExtraAimed, ABombParksEveryBulletOfEveryPool) {
  gBombActive = 1;
  for (const Pool& p : Pools()) {
    PlaceBoss(p.boss, gPlayerX - p.ox, gPlayerY - p.oy);
    for (int m = 0; m < p.members; ++m) p.fire(m, 0);
    EXPECT_EQ(p.pool[0].active, 1) << p.name;
    p.move();
    for (int m = 0; m < p.members; ++m) EXPECT_EQ(p.pool[m].active, 0) << p.name << m;
  }
  EXPECT_EQ(gPlayerAlive, 1);
}

TEST_F(ExtraAimed, TheShipsBoxIncludesItsBounds) {
  const struct {
    float dx, dy;
    bool kills;
  } cases[] = {{10, 20, true},     {30, 30, true},     {9.5f, 25, false}, {30.5f, 25, false},
               {20, 19.5f, false}, {20, 30.5f, false}, {0, 0, false}};
  for (const Pool& p : Pools()) {
    SCOPED_TRACE(p.name);
    for (const auto& c : cases) {
      gPlayerAlive = 1;
      AimedBulletSlot& r = p.pool[0];
      r = AimedBulletSlot{};
      r.active = 1;
      r.x = gPlayerX + c.dx;
      r.y = gPlayerY + c.dy;
      r.speed = 0;  // tested where it stands
      p.move();
      EXPECT_EQ(gPlayerAlive, c.kills ? 0 : 1) << c.dx << ", " << c.dy;
      EXPECT_EQ(r.active, 1);  // it flies on
    }
  }
}

TEST_F(ExtraAimed, DrawAnimatesTheStripPoolsOnlyParkedRecordsToo) {
  for (const Pool& p : Pools()) {
    SCOPED_TRACE(p.name);
    gvDraw::Clear();
    AimedBulletSlot& shown = p.pool[0];
    shown.active = 1;
    shown.x = 200.5f;
    shown.y = 100.75f;
    shown.animFrame = 4;
    p.pool[1].animFrame = 9;  // parked, from the reset's wider range
    p.draw();
    if (p.strip) {
      EXPECT_EQ(MarkAt(200, 100), MarkOf(gImgVAL201, 4));
      EXPECT_EQ(shown.animFrame, 5);
      EXPECT_EQ(p.pool[1].animFrame, 0);
    } else {
      // The small bullet is never loaded: engine object 0 shows nothing.
      EXPECT_EQ(harness::BackBufferPixel(205, 105), 0);
      EXPECT_EQ(shown.animFrame, 4);
      EXPECT_EQ(p.pool[1].animFrame, 9);
    }
  }
  EXPECT_EQ(gImgSmallBullet, 0);
}

}  // namespace
}  // namespace enemytest
