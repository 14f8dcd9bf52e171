// Boss 1's curl lasers: the schedule's counts on each family's own counter, the four origins
// read back from the screen, the path over its first frames and its mirror, the legs at
// their clock bounds, the stop at the left edge and the narrow contact window.
#include <optional>
#include <string>
#include <vector>

#include "families/bosses/core.h"
#include "families/bosses/curl_lasers.h"
#include "tests/harness/enemy_fixture.h"

namespace enemytest {
namespace {

using BossCurlLasers = EnemyTest;

struct Curl {
  const char* name;
  void (*schedule)();
  void (*fire)(int);
  void (*move)();
  void (*draw)();
  CurlLaserSegment* pool;
  int counterEntry;
  int originY;
  int firstDy;  // the first leg's vertical move: -10 curls up, +10 curls down
};

const Curl kCurls[] = {
    {"A", Boss1CurlLaserASchedule, Boss1CurlLaserAFire, Boss1CurlLaserAMove, Boss1CurlLaserADraw,
     gBoss1CurlLaserAPool, 1, 50, -10},
    {"B", Boss1CurlLaserBSchedule, Boss1CurlLaserBFire, Boss1CurlLaserBMove, Boss1CurlLaserBDraw,
     gBoss1CurlLaserBPool, 2, 30, 10},
    {"C", Boss1CurlLaserCSchedule, Boss1CurlLaserCFire, Boss1CurlLaserCMove, Boss1CurlLaserCDraw,
     gBoss1CurlLaserCPool, 3, 210, -10},
    {"D", Boss1CurlLaserDSchedule, Boss1CurlLaserDFire, Boss1CurlLaserDMove, Boss1CurlLaserDDraw,
     gBoss1CurlLaserDPool, 4, 210, 10},
};

std::vector<int> Flying(const CurlLaserSegment* pool) {
  std::vector<int> slots;
  for (int k = 0; k < 13; ++k) {
    if (pool[k].active == 1) slots.push_back(k);
  }
  return slots;
}

TEST_F(BossCurlLasers, ScheduleFiresOneSlotEveryFourthCallOnItsOwnCounter) {
  for (const Curl& c : kCurls) {
    SCOPED_TRACE(c.name);
    BossPoolsReset();
    gBoss1.x = 300;
    gBoss1.y = 100;
    std::vector<int> fireCalls;
    for (int call = 1; call <= 48; ++call) {
      const size_t before = Flying(c.pool).size();
      c.schedule();
      if (Flying(c.pool).size() != before) fireCalls.push_back(call);
    }
    EXPECT_EQ(fireCalls, (std::vector<int>{4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48}));
    EXPECT_EQ(Flying(c.pool), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    c.schedule();
    EXPECT_EQ(gBoss1.scheduleCounters[c.counterEntry], 1);
    for (int e = 0; e < 5; ++e) {
      if (e != c.counterEntry) {
        EXPECT_EQ(gBoss1.scheduleCounters[e], 0) << e;
      }
    }
  }
}

TEST_F(BossCurlLasers, EachFamilyLeavesTheBossAtItsOriginAndTakesItsFirstLeg) {
  gFrameSeconds = 0.016f;
  gPlayerAlive = 0;
  gBoss1.x = -0.5f;  // truncated toward zero: 0
  gBoss1.y = 100.9f;
  for (const Curl& c : kCurls) {
    SCOPED_TRACE(c.name);
    for (int call = 0; call < 4; ++call) c.schedule();
    c.move();
    gvDraw::Clear();
    c.draw();
    const int x = 130 + 10, y = 100 + c.originY + c.firstDy;
    EXPECT_EQ(MarkAt(x, y), MarkOf(gImgBLZS10));
    EXPECT_EQ(c.pool[1].x, x);
    EXPECT_EQ(c.pool[1].y, y);
    EXPECT_EQ(c.pool[1].step, 10);
  }
}

// The per-frame moves of an upward curl at 16-millisecond frames (clock +1.76 a frame).
std::vector<std::pair<int, int>> UpwardMovesAt16Ms(int frames) {
  std::vector<std::pair<int, int>> moves;
  for (int f = 1; f <= frames; ++f) {
    if (f <= 5) moves.push_back({10, -10});
    else if (f == 6) moves.push_back({0, 0});
    else if (f <= 11) moves.push_back({0, -19});
    else if (f <= 17) moves.push_back({-10, -10});
    else if (f <= 22) moves.push_back({-10, 0});
    else if (f == 23) moves.push_back({0, 0});
    else moves.push_back({-10, 10});
  }
  return moves;
}

TEST_F(BossCurlLasers, AAndDLoopAwayFromEachOtherInMirrorImage) {
  gFrameSeconds = 0.016f;
  gPlayerAlive = 0;
  gBoss1.x = 300.9f;
  gBoss1.y = 150.2f;
  // The timetable ticks both in the same frames: slot 1 of each at the fourth call.
  for (int call = 0; call < 4; ++call) {
    Boss1CurlLaserASchedule();
    Boss1CurlLaserDSchedule();
  }
  const CurlLaserSegment& a = gBoss1CurlLaserAPool[1];
  const CurlLaserSegment& d = gBoss1CurlLaserDPool[1];
  int x = 430, ya = 200, yd = 360;
  ASSERT_EQ(a.x, x);
  ASSERT_EQ(a.y, ya);
  ASSERT_EQ(d.y, yd);
  const auto moves = UpwardMovesAt16Ms(34);
  for (size_t f = 0; f < moves.size(); ++f) {
    SCOPED_TRACE("frame " + std::to_string(f + 1));
    Boss1CurlLaserAMove();
    Boss1CurlLaserDMove();
    x += moves[f].first;
    ya += moves[f].second;
    yd -= moves[f].second;
    EXPECT_EQ(a.x, x);
    EXPECT_EQ(a.y, ya);
    EXPECT_EQ(d.x, x);
    EXPECT_EQ(d.y, yd);
    // The landmarks of the loop: the end of the first leg, of the climb, and the top.
    if (f + 1 == 5) {
      EXPECT_EQ(a.x, 480);
      EXPECT_EQ(a.y, 150);
    }
    if (f + 1 == 11) {
      EXPECT_EQ(a.y, 55);
    }
    if (f + 1 == 17) {
      EXPECT_EQ(a.x, 420);
      EXPECT_EQ(a.y, -5);
      EXPECT_EQ(d.y, 565);
    }
  }
  EXPECT_NEAR(a.phase, 34 * 1.76, 1e-3);
  gvDraw::Clear();
  Boss1CurlLaserADraw();
  Boss1CurlLaserDDraw();
  EXPECT_EQ(MarkAt(a.x, a.y), MarkOf(gImgBLZS10));
  EXPECT_EQ(MarkAt(d.x, d.y), MarkOf(gImgBLZS10));
}

TEST_F(BossCurlLasers, LegsHoldTheirBoundsAndTheGapsMoveNothing) {
  gPlayerAlive = 0;
  gFrameSeconds = 0.0625f;  // the clock gains 6.875 a frame
  struct Case {
    float newPhase;
    int dx, dy;  // upward curl; the downward curl mirrors dy
    float phaseAfter;
  };
  const Case cases[] = {
      {10, 10, -10, 10},    {10.5f, 0, 0, 10.5f}, {11, 0, -19, 11},  {20, 0, -19, 20},
      {21, -10, -10, 21},   {30, -10, -10, 30},   {31, -10, 0, 31},  {40, -10, 0, 40},
      {40.5f, 0, 0, 40.5f}, {41, -10, 10, 41},    {50, -10, 10, 50}, {50.5f, 0, 0, 50.5f},
      {51, -10, 10, 51},    {250, -10, 10, 250},  {251, -10, 10, 0}, {251.5f, 0, 0, 0},
  };
  for (const Curl& c : kCurls) {
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(k.newPhase));
      CurlLaserSegment& s = c.pool[6];
      s = CurlLaserSegment{k.newPhase - 6.875f, 300, 200, 10, 1};
      c.move();
      EXPECT_EQ(s.x, 300 + k.dx);
      EXPECT_EQ(s.y, 200 + (c.firstDy < 0 ? k.dy : -k.dy));
      EXPECT_EQ(s.phase, k.phaseAfter);
    }
  }
  // After the restart the path climbs to the right again.
  CurlLaserSegment& s = gBoss1CurlLaserAPool[6];
  s = CurlLaserSegment{0, 300, 200, 10, 1};
  Boss1CurlLaserAMove();
  EXPECT_EQ(s.x, 310);
  EXPECT_EQ(s.y, 190);
}

TEST_F(BossCurlLasers, ASegmentStopsAtTheLeftEdgeAndTouchesInItsNarrowWindow) {
  gBombActive = 1;  // the bomb changes nothing
  gFrameSeconds = 0.0625f;
  gPlayerX = 200.9f;  // counts as (200, 150)
  gPlayerY = 150.7f;
  // Clock 51 onward: (-10, +10) a frame for the upward curl A.
  const float diving = 60;
  struct Case {
    const char* what;
    int x, y;  // after the move, from the ship's corner
    bool dies;
  };
  const Case cases[] = {
      {"left edge", 10, -44, true},  {"right edge", 37, 44, true}, {"left of it", 9, 0, false},
      {"right of it", 38, 0, false}, {"above", 20, -45, false},    {"below", 20, 45, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CurlLaserSegment& s = gBoss1CurlLaserAPool[3];
    s = CurlLaserSegment{diving, 200 + c.x + 10, 150 + c.y - 10, 10, 1};
    gPlayerAlive = 1;
    Boss1CurlLaserAMove();
    EXPECT_EQ(s.x, 200 + c.x);
    EXPECT_EQ(s.y, 150 + c.y);
    EXPECT_EQ(s.active, 1);
    EXPECT_EQ(gPlayerAlive == 0, c.dies);
  }

  // One pixel short of the edge it flies on; on the edge it stops there and still touches a
  // ship inside its window in that frame. D dives (-10, -10) a frame.
  CurlLaserSegment& s = gBoss1CurlLaserDPool[8];
  s = CurlLaserSegment{diving, -49, 300, 10, 1};
  gPlayerAlive = 0;
  Boss1CurlLaserDMove();
  EXPECT_EQ(s.x, -59);
  EXPECT_EQ(s.active, 1);
  s = CurlLaserSegment{diving, -50, 300, 10, 1};
  gPlayerX = -70;
  gPlayerY = 290;
  gPlayerAlive = 1;
  Boss1CurlLaserDMove();
  EXPECT_EQ(s.x, -60);
  EXPECT_EQ(s.y, 290);
  EXPECT_EQ(s.active, 0);
  EXPECT_EQ(gPlayerAlive, 0);
  // Stopped, it stays where it is and touches nothing.
  gPlayerAlive = 1;
  Boss1CurlLaserDMove();
  EXPECT_EQ(s.x, -60);
  EXPECT_EQ(s.y, 290);
  EXPECT_EQ(gPlayerAlive, 1);
}

}  // namespace
}  // namespace enemytest
