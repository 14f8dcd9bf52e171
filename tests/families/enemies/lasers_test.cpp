// The triple and curl lasers: the schedule that never launches segment 0, step and drift
// chosen from the attack clock at launch, retirement with the ship test in the same frame,
// the draw order, and the curl paths with their exits.
#include <algorithm>
#include <optional>

#include "families/enemies/heavies.h"
#include "families/enemies/lasers.h"
#include "tests/harness/enemy_fixture.h"

namespace enemytest {
namespace {

using Lasers = EnemyTest;

// Row order inside the triple-laser pools: the centre row has index 0, and the ys, steps and
// drifts arrays of the launch test follow the same order.
constexpr int kCentre = 0;
constexpr int kUpper = 1;
constexpr int kLower = 2;

// --- Schedule ---

TEST_F(Lasers, ScheduleLaunchesSegmentsOneToTwelveEveryFourthCall) {
  gZak52Heavy.x = 300;
  gZak52Heavy.y = 100;
  // Three calls are one short of the first launch, so both pools' rows must still be idle; the
  // fourth call starts segment 1 in all three rows together.
  for (int call = 1; call <= 3; ++call) Zak52HeavyTripleLaserSchedule();
  for (const auto& row : gZak52HeavyTripleLaserPool) {
    for (const LaserSegment& s : row) EXPECT_EQ(s.active, 0);
  }
  Zak52HeavyTripleLaserSchedule();
  for (const auto& row : gZak52HeavyTripleLaserPool) {
    EXPECT_EQ(row[0].active, 0);
    EXPECT_EQ(row[1].active, 1);
  }
  // Twelve launches at four calls each take 48 calls, so segment 12 goes out as the timer comes
  // back to 0.
  for (int call = 5; call <= 48; ++call) Zak52HeavyTripleLaserSchedule();
  EXPECT_EQ(gZak52Heavy.tripleLaserTimer, 0);
  for (const auto& row : gZak52HeavyTripleLaserPool) {
    EXPECT_EQ(row[0].active, 0);  // never launched
    for (int k = 1; k < 13; ++k) EXPECT_EQ(row[k].active, 1) << k;
  }
  // The next cycle finds its segments busy and leaves them alone.
  gZak52Heavy.x = 0;
  // Four more calls reach segment 1 again. No Move has run, so it still stands at 300 + 100 = 400;
  // a new launch from x 0 would have put it at 100.
  for (int call = 1; call <= 4; ++call) Zak52HeavyTripleLaserSchedule();
  EXPECT_EQ(gZak52HeavyTripleLaserPool[kCentre][1].x, 400);
}

TEST_F(Lasers, ScheduleContinuesWhereItStoppedAcrossWindows) {
  // Six calls pass the launch of segment 1 at call 4 and stop halfway to call 8. Two further calls
  // are enough for segment 2 only because the timer keeps its count while the schedule is not
  // called.
  for (int call = 0; call < 6; ++call) Zak52HeavyCurlLaserBSchedule();
  EXPECT_EQ(gZak52Heavy.curlLaserBTimer, 6);
  EXPECT_EQ(gZak52HeavyCurlLaserBPool[1].active, 1);
  EXPECT_EQ(gZak52HeavyCurlLaserBPool[2].active, 0);
  Zak52HeavyCurlLaserBSchedule();
  Zak52HeavyCurlLaserBSchedule();
  EXPECT_EQ(gZak52HeavyCurlLaserBPool[2].active, 1);
}

// --- Triple laser launch ---

struct LaunchCase {
  const char* name;
  void (*fire)(int);
  HeavyEnemySlot* owner;
  // A pointer to rows of 13 segments, so a whole pool can be passed by its name and indexed as
  // rows[row][segment].
  LaserSegment (*rows)[13];
  int32_t attackClock;
  // Expected values. The centre row has no drift field because its drift is 0 in these cases.
  int32_t centreStep, outerStep, outerDrift;
};

TEST_F(Lasers, TripleLaserTakesStepAndDriftFromTheAttackClockAtLaunch) {
  // The clocks 649 and 650 lie on either side of the change. For Zak52 all three rows speed up
  // from 10 to 20; in the Zak60 cases the centre step is 12 on both sides, and only the outer rows
  // differ, 5 with drift 2 before and 10 with drift 5 after.
  const LaunchCase cases[] = {
      {"Zak52 649", Zak52HeavyTripleLaserFire, &gZak52Heavy, gZak52HeavyTripleLaserPool, 649, 10,
       10, 3},
      {"Zak52 650", Zak52HeavyTripleLaserFire, &gZak52Heavy, gZak52HeavyTripleLaserPool, 650, 20,
       20, 5},
      {"Zak60A 649", Zak60HeavyATripleLaserFire, &gZak60HeavyA, gZak60HeavyATripleLaserPool, 649,
       12, 5, 2},
      {"Zak60B 650", Zak60HeavyBTripleLaserFire, &gZak60HeavyB, gZak60HeavyBTripleLaserPool, 650,
       12, 10, 5},
      {"Zak60C 1400", Zak60HeavyCTripleLaserFire, &gZak60HeavyC, gZak60HeavyCTripleLaserPool, 1400,
       12, 10, 5},
  };
  for (const LaunchCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The fraction is dropped before the offset is added: 300.9 becomes 300, and 300 + 100 gives
    // the expected 400.
    c.owner->x = 300.9f;
    c.owner->y = -0.5f;  // truncated toward zero: 0
    c.owner->attackClock = c.attackClock;
    // Fire leaves a busy segment alone, and the first two cases share one pool. Without clearing
    // segment 3, the 650 case would still read the step and drift stored at 649.
    c.rows[kCentre][3].active = 0;
    c.rows[kUpper][3].active = 0;
    c.rows[kLower][3].active = 0;
    c.fire(3);
    // With the owner's y truncated to 0 these are the bare launch offsets: centre 60, upper 30,
    // lower 90. Rounding -0.5 down to -1 would make them 59, 29 and 89.
    const int32_t ys[3] = {60, 30, 90};
    const int32_t steps[3] = {c.centreStep, c.outerStep, c.outerStep};
    const int32_t drifts[3] = {0, c.outerDrift, c.outerDrift};
    for (int r = 0; r < 3; ++r) {
      const LaserSegment& s = c.rows[r][3];
      EXPECT_EQ(s.active, 1) << r;
      EXPECT_EQ(s.x, 400) << r;
      EXPECT_EQ(s.y, ys[r]) << r;
      EXPECT_EQ(s.step, steps[r]) << r;
      EXPECT_EQ(s.drift, drifts[r]) << r;
    }
  }
}

TEST_F(Lasers, SegmentsInFlightKeepTheirStepWhenTheClockPasses650) {
  gZak52Heavy.x = 300;
  gZak52Heavy.y = 100;
  gZak52Heavy.attackClock = 649;
  Zak52HeavyTripleLaserFire(1);
  gZak52Heavy.attackClock = 650;
  Zak52HeavyTripleLaserFire(1);  // busy: nothing changes
  Zak52HeavyTripleLaserFire(2);
  // With the ship out of play, the Move below is checked for its movement alone.
  gPlayerAlive = 0;
  Zak52HeavyTripleLaserMove();
  const auto& p = gZak52HeavyTripleLaserPool;
  EXPECT_EQ(p[kCentre][1].x, 390);
  // The upper row starts at 100 + 30 = 130 and the lower at 100 + 90 = 190. Both store a positive
  // drift of 3, and Move subtracts it for the upper row and adds it for the lower, giving 127 and
  // 193.
  EXPECT_EQ(p[kUpper][1].y, 127);
  EXPECT_EQ(p[kLower][1].y, 193);
  // Segment 2 was launched at clock 650, so it covers 20 in the same Move in which segment 1
  // covers 10.
  EXPECT_EQ(p[kCentre][2].x, 380);
  EXPECT_EQ(p[kCentre][2].y, 160);
  EXPECT_EQ(p[kUpper][2].y, 125);
  EXPECT_EQ(p[kLower][2].y, 195);
}

// --- Triple laser move ---

TEST_F(Lasers, TripleLaserRetiresAtItsLeftLimitAndStillMeetsTheShipThatFrame) {
  struct Case {
    const char* name;
    void (*move)();
    LaserSegment (*rows)[13];
    int32_t limit;
  };
  const Case cases[] = {
      {"Zak52", Zak52HeavyTripleLaserMove, gZak52HeavyTripleLaserPool, -60},
      {"Zak60A", Zak60HeavyATripleLaserMove, gZak60HeavyATripleLaserPool, -140},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The ship stands 10 left of the limit, so a segment at the limit is at the left edge of the
    // contact box and can still hit on the frame that retires it.
    gPlayerX = static_cast<float>(c.limit - 10);
    gPlayerY = 100.7f;  // truncated: 100
    LaserSegment& s = c.rows[kCentre][5];
    // The fields are x, y, step, drift and active. For Zak52 the segment starts at -49 and one
    // step of 10 brings it to -59, one pixel short of the limit.
    s = LaserSegment{c.limit + 11, 100 + 44, 10, 0, 1};
    gPlayerAlive = 1;
    c.move();
    EXPECT_EQ(s.x, c.limit + 1);
    EXPECT_EQ(s.active, 1);
    EXPECT_EQ(gPlayerAlive, 0);  // at px + 11, py + 44: inside

    // The frame that brings it exactly to the limit retires it where it stands, and its
    // ship test still runs.
    s.step = 1;
    // The ship is revived so that a second hit can be told from the first.
    gPlayerAlive = 1;
    c.move();
    EXPECT_EQ(s.x, c.limit);
    EXPECT_EQ(s.active, 0);
    EXPECT_EQ(gPlayerAlive, 0);

    // Retired segments no longer move or meet the ship.
    gPlayerAlive = 1;
    // The step is still 1, so a segment that kept moving after retirement would end at limit - 1.
    c.move();
    EXPECT_EQ(s.x, c.limit);
    EXPECT_EQ(gPlayerAlive, 1);
  }
}

TEST_F(Lasers, TripleLaserShipBoxBoundsAreInclusive) {
  struct Case {
    int dx, dy;
    bool dies;
  };
  // Offsets of the segment from the ship after the move. The first two are opposite corners of the
  // box, 10 to 37 across and -24 to 44 down; the other four lie one pixel outside one side each.
  const Case cases[] = {{10, -24, true}, {37, 44, true},   {9, 0, false},
                        {38, 0, false},  {20, -25, false}, {20, 45, false}};
  gPlayerX = 200;
  gPlayerY = 200;
  for (const Case& c : cases) {
    LaserSegment& s = gZak52HeavyTripleLaserPool[kCentre][4];
    // Move runs before the contact test, so the segment starts one step of 10 to the right and
    // arrives exactly at the offset under test. The centre row keeps its y.
    s = LaserSegment{200 + c.dx + 10, 200 + c.dy, 10, 0, 1};
    gPlayerAlive = 1;
    Zak52HeavyTripleLaserMove();
    EXPECT_EQ(gPlayerAlive == 0, c.dies) << c.dx << "," << c.dy;
  }
}

TEST_F(Lasers, TripleLaserDrawsUpperLowerThenCentreForEachSegment) {
  // The three rows of segment 2 on one spot: the centre row is drawn last and shows.
  for (int r = 0; r < 3; ++r) gZak60HeavyBTripleLaserPool[r][2] = LaserSegment{300, 200, 0, 0, 1};
  gZak60HeavyBTripleLaserPool[kUpper][3] = LaserSegment{100, 100, 0, 0, 1};
  gZak60HeavyBTripleLaserPool[kLower][4] = LaserSegment{500, 100, 0, 0, 0};  // idle
  Zak60HeavyBTripleLaserDraw();
  // All three rows lie on this spot, so the picture found there is the one drawn last. Drawing the
  // centre row earlier would leave gImgBLZS2_2 on top.
  EXPECT_EQ(MarkAt(300, 200), MarkOf(gImgBLZS2_1));
  EXPECT_EQ(MarkAt(100, 100), MarkOf(gImgBLZS2_2));
  EXPECT_EQ(MarkAt(500, 100), std::nullopt);

  gvDraw::Clear();
  gZak52HeavyTripleLaserPool[kLower][7] = LaserSegment{300, 300, 0, 0, 1};
  Zak52HeavyTripleLaserDraw();
  EXPECT_EQ(MarkAt(300, 300), MarkOf(gImgBLZS3));
}

// --- Curl lasers ---

TEST_F(Lasers, CurlLasersLeaveTheHullAtTheirOffsets) {
  gZak52Heavy.x = 520.6f;
  gZak52Heavy.y = 140.2f;
  // Positions are truncated to 520 and 140 before the offsets: curl A adds 220 and 10 for (740,
  // 150), curl B adds 40 and 50 for (560, 190).
  Zak52HeavyCurlLaserAFire(4);
  Zak52HeavyCurlLaserBFire(4);
  const CurlLaserSegment& a = gZak52HeavyCurlLaserAPool[4];
  const CurlLaserSegment& b = gZak52HeavyCurlLaserBPool[4];
  EXPECT_EQ(a.active, 1);
  EXPECT_EQ(a.x, 740);
  EXPECT_EQ(a.y, 150);
  EXPECT_EQ(a.step, 15);
  EXPECT_EQ(a.phase, 0);
  EXPECT_EQ(b.x, 560);
  EXPECT_EQ(b.y, 190);
  EXPECT_EQ(b.step, 16);
}

// One Move that brings a segment's clock to `newPhase`, from (300, 200).
struct CurlCase {
  float newPhase;
  int dx, dy;
  // Differs from newPhase only where the clock starts again at 0.
  float phaseAfter;
};

TEST_F(Lasers, CurlBandsMoveTheSegmentByItsStep) {
  gPlayerAlive = 0;
  // 110 units a second times 1/16 second is 6.875, which a float holds exactly, so each case lands
  // on its band edge without rounding error.
  gFrameSeconds = 0.0625f;  // 6.875 units a frame
  const float step = 6.875f;
  // A band includes both its edges: 10 still moves and 10.5 falls in the gap before 11. At 251 the
  // segment moves and then its clock returns to 0; at 252 it only returns to 0.
  const CurlCase curlA[] = {
      {10, 15, -15, 10}, {10.5f, 0, 0, 10.5f}, {11, 0, -19, 11},     {21, -15, -15, 21},
      {31, -15, 0, 31},  {41, -15, 15, 41},    {50.5f, 0, 0, 50.5f}, {51, -15, 15, 51},
      {251, -15, 15, 0}, {252, 0, 0, 0},
  };
  for (const CurlCase& c : curlA) {
    SCOPED_TRACE(c.newPhase);
    CurlLaserSegment& s = gZak52HeavyCurlLaserAPool[1];
    s = CurlLaserSegment{c.newPhase - step, 300, 200, 15, 1};
    Zak52HeavyCurlLaserAMove();
    EXPECT_EQ(s.x, 300 + c.dx);
    EXPECT_EQ(s.y, 200 + c.dy);
    EXPECT_EQ(s.phase, c.phaseAfter);
  }
  // The first and last bands move 8, half the step of 16, and the bands between move the full
  // step. The clock wraps from 90 on, with 90 itself still moving the segment.
  const CurlCase curlB[] = {
      {0.5f, 0, -8, 0.5f}, {11, -16, -16, 11}, {21, -16, 0, 21}, {31, -16, 16, 31},
      {41, 0, 16, 41},     {51, 16, 16, 51},   {61, 16, 0, 61},  {71, 16, -16, 71},
      {81, 0, 8, 81},      {90, 0, 8, 0},      {90.5f, 0, 0, 0}, {80.5f, 0, 0, 80.5f},
  };
  for (const CurlCase& c : curlB) {
    SCOPED_TRACE(c.newPhase);
    CurlLaserSegment& s = gZak52HeavyCurlLaserBPool[1];
    s = CurlLaserSegment{c.newPhase - step, 300, 200, 16, 1};
    Zak52HeavyCurlLaserBMove();
    EXPECT_EQ(s.x, 300 + c.dx);
    EXPECT_EQ(s.y, 200 + c.dy);
    EXPECT_EQ(s.phase, c.phaseAfter);
  }
}

TEST_F(Lasers, CurlLasersRetireAtTheirBoundsAndStillMeetTheShip) {
  gFrameSeconds = 0;  // clock stays at 0: the first band moves every call
  struct Case {
    const char* name;
    void (*move)();
    CurlLaserSegment* s;
    int32_t x, y;  // start; curl A's first band moves +15, -15; curl B's -8 in y
    bool retired;
  };
  // The limits apply to the position after the move. Curl A from x -75 ends at -60 and retires,
  // while -74 ends at -59 and stays. Curl B from y -52 ends at -60 and from 488 at 480, both
  // retired; its x does not change in this band, so -60 and 640 are tested directly.
  const Case cases[] = {
      {"A left", Zak52HeavyCurlLaserAMove, &gZak52HeavyCurlLaserAPool[2], -75, 100, true},
      {"A in", Zak52HeavyCurlLaserAMove, &gZak52HeavyCurlLaserAPool[2], -74, 100, false},
      {"A never above", Zak52HeavyCurlLaserAMove, &gZak52HeavyCurlLaserAPool[2], 300, -300, false},
      {"B left", Zak52HeavyCurlLaserBMove, &gZak52HeavyCurlLaserBPool[2], -60, 100, true},
      {"B right", Zak52HeavyCurlLaserBMove, &gZak52HeavyCurlLaserBPool[2], 640, 100, true},
      {"B right in", Zak52HeavyCurlLaserBMove, &gZak52HeavyCurlLaserBPool[2], 639, 100, false},
      {"B top", Zak52HeavyCurlLaserBMove, &gZak52HeavyCurlLaserBPool[2], 300, -52, true},
      {"B top in", Zak52HeavyCurlLaserBMove, &gZak52HeavyCurlLaserBPool[2], 300, -51, false},
      {"B bottom", Zak52HeavyCurlLaserBMove, &gZak52HeavyCurlLaserBPool[2], 300, 488, true},
      {"B bottom in", Zak52HeavyCurlLaserBMove, &gZak52HeavyCurlLaserBPool[2], 300, 487, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    *c.s = CurlLaserSegment{0, c.x, c.y, c.s == &gZak52HeavyCurlLaserAPool[2] ? 15 : 16, 1};
    // The ship sits where the segment ends: it dies also when the segment retires.
    gPlayerAlive = 1;
    gPlayerX = static_cast<float>(c.s->x - 10 + (c.s == &gZak52HeavyCurlLaserAPool[2] ? 15 : 0));
    // The ship lies 44 below the segment's end position, farther than the 24 at which the triple
    // laser's box stops, so the curl lasers need a contact box that reaches higher.
    gPlayerY = static_cast<float>(c.s->y + 44 + (c.s == &gZak52HeavyCurlLaserAPool[2] ? -15 : -8));
    c.move();
    EXPECT_EQ(c.s->active == 0, c.retired);
    EXPECT_EQ(gPlayerAlive, 0);
  }
}

TEST_F(Lasers, CurlBFromTheHoldPointLoopsLowerEachLapUntilTheBottom) {
  gFrameSeconds = 1.0f / 60;
  gPlayerAlive = 0;
  gZak52Heavy.x = 520;
  gZak52Heavy.y = 140;
  Zak52HeavyCurlLaserBFire(1);
  const CurlLaserSegment& s = gZak52HeavyCurlLaserBPool[1];
  EXPECT_EQ(s.x, 560);
  EXPECT_EQ(s.y, 190);
  int lap = 0;
  int minX = s.x, maxX = s.x, minY = s.y, maxY = s.y;
  int lapEndY[3] = {0, 0, 0};
  int frames = 0;
  // The frame cap ends the loop if the segment never retires; the checks below then fail instead
  // of hanging.
  while (s.active == 1 && frames < 10000) {
    Zak52HeavyCurlLaserBMove();
    ++frames;
    // Only the first lap is measured, since each later one lies lower and would widen the y range.
    if (lap == 0) {
      minX = std::min(minX, s.x);
      maxX = std::max(maxX, s.x);
      minY = std::min(minY, s.y);
      maxY = std::max(maxY, s.y);
    }
    // The clock gains time on every call, so a phase of exactly 0 after a Move marks the wrap at
    // the end of a lap.
    if (s.phase == 0) {
      if (lap < 3) lapEndY[lap] = s.y;
      ++lap;
    }
  }
  // At 60 frames a second the clock gains 1.83 units a frame, so each 10-unit band (with its
  // one-unit gap to the next) catches 5 frames: the lap spans x 320 to 560 and y 70 to 310
  // and ends 80 px lower than it began, and the segment leaves past the bottom on its fourth
  // lap.
  EXPECT_EQ(minX, 320);
  EXPECT_EQ(maxX, 560);
  EXPECT_EQ(minY, 70);
  EXPECT_EQ(maxY, 310);
  // Five frames in each band add up to 5 x (-8 - 16 + 16 + 16 + 16 - 16 + 8) = 80 down, while the
  // moves left and right cancel out. So the laps end at 270, 350 and 430.
  EXPECT_EQ(lapEndY[0], 270);
  EXPECT_EQ(lapEndY[1], 350);
  EXPECT_EQ(lapEndY[2], 430);
  EXPECT_EQ(lap, 3);
  // The fourth lap starts at 430, rises to 310 and comes down in steps of 16 to 470; the next step
  // gives 486, past the bottom limit of 480. The clock has not wrapped again by then, so lap stays
  // at 3.
  EXPECT_EQ(s.y, 486);
  EXPECT_EQ(s.active, 0);
}

TEST_F(Lasers, CurlDrawShowsOnlyActiveSegments) {
  gZak52HeavyCurlLaserAPool[3] = CurlLaserSegment{0, 200, 100, 15, 1};
  // The idle segment has a position on the screen, so an empty spot there shows that Draw checked
  // the active flag.
  gZak52HeavyCurlLaserBPool[3] = CurlLaserSegment{0, 400, 100, 16, 0};
  Zak52HeavyCurlLaserADraw();
  Zak52HeavyCurlLaserBDraw();
  EXPECT_EQ(MarkAt(200, 100), MarkOf(gImgBLZS10));
  EXPECT_EQ(MarkAt(400, 100), std::nullopt);
}

}  // namespace
}  // namespace enemytest
