// The bosses' segmented lasers, large and small, family by family: the schedule's counts (the
// family's own counter, slot 0 never, the pause before the wrap), the first segments of each
// row read back from the screen, the draw order, the contact windows at their edges with a
// bomb running, the stop at the left edge, a slot still in flight skipping its cycle, and the
// wide laser's two ticks in one frame.
#include <optional>
#include <string>
#include <vector>

#include "families/bosses/core.h"
#include "families/bosses/lasers.h"
#include "families/bosses/small_lasers.h"
#include "tests/harness/enemy_fixture.h"

namespace enemytest {
namespace {

using BossLasers = EnemyTest;

// A row as the game shows it: where its segments leave the boss (from its truncated
// top-left corner), their drift per frame and the picture cell they are drawn from.
struct Row {
  int ox, oy, drift;
  const int* picture;
  int cell;
};

struct Window {
  int xlo, xhi, ylo, yhi;
};

constexpr Window kWindowA{10, 40, -60, 50};
constexpr Window kWindowB{10, 37, -24, 44};
constexpr Window kWindowC{-30, 30, -30, 30};
constexpr Window kSmallWindow{10, 40, -20, 50};
constexpr Window kPentaWindow{10, 40, -25, 45};

struct Family {
  const char* name;
  void (*schedule)();
  void (*fire)(int);
  void (*move)();
  void (*draw)();
  BossLaserSegment* pool;  // rowCount rows of 13
  int rowCount;
  int boss;          // 1, 2 or 3
  int counterEntry;  // the family's place in the boss's schedule counters
  int spacing, wrap;
  int speed, leftLimit;
  Window window;
  std::vector<Row> rows;        // rows 1 to rowCount
  std::vector<int> shownFirst;  // rows (1-based) from the one drawn on top to the one below all
};

const std::vector<Family>& Families() {
  // clang-format off
  static const std::vector<Family> families = {
      {"Boss1TripleLaser", Boss1TripleLaserSchedule, Boss1TripleLaserFire, Boss1TripleLaserMove,
       Boss1TripleLaserDraw, &gBoss1TripleLaserPool[0][0], 3, 1, 0, 4, 48, 20, -60, kWindowA,
       {{170, 100, 0, &gImgBLZ1, 0}, {170, 70, 4, &gImgBLZ2, 0}, {170, 130, -4, &gImgBLZ3, 0}},
       {1, 3, 2}},
      {"Boss2TripleLaserA", Boss2TripleLaserASchedule, Boss2TripleLaserAFire,
       Boss2TripleLaserAMove, Boss2TripleLaserADraw, &gBoss2TripleLaserAPool[0][0], 3, 2, 8, 4,
       48, 20, -60, kWindowB,
       {{170, 110, 0, &gImgBLZS1_1, 0}, {170, 80, -5, &gImgBLZS1_2, 0},
        {170, 140, 5, &gImgBLZS1_3, 0}},
       {1, 3, 2}},
      {"Boss2TripleLaserB", Boss2TripleLaserBSchedule, Boss2TripleLaserBFire,
       Boss2TripleLaserBMove, Boss2TripleLaserBDraw, &gBoss2TripleLaserBPool[0][0], 3, 2, 5, 4,
       48, 20, -60, kWindowA,
       {{170, 100, 0, &gImgBLZ1, 0}, {170, 70, 4, &gImgBLZ3, 0}, {170, 130, -4, &gImgBLZ2, 0}},
       {1, 3, 2}},
      {"Boss2WideLaser", Boss2WideLaserSchedule, Boss2WideLaserFire, Boss2WideLaserMove,
       Boss2WideLaserDraw, &gBoss2WideLaserPool[0][0], 1, 2, 0, 4, 48, 20, -60, kWindowA,
       {{170, 70, 0, &gImgBSLZ2, 0}}, {1}},
      {"Boss2StraightLaserA", Boss2StraightLaserASchedule, Boss2StraightLaserAFire,
       Boss2StraightLaserAMove, Boss2StraightLaserADraw, &gBoss2StraightLaserAPool[0][0], 1, 2,
       1, 4, 48, 20, -60, kWindowA, {{170, 100, -4, &gImgBSLZ2, 0}}, {1}},
      {"Boss2StraightLaserB", Boss2StraightLaserBSchedule, Boss2StraightLaserBFire,
       Boss2StraightLaserBMove, Boss2StraightLaserBDraw, &gBoss2StraightLaserBPool[0][0], 1, 2,
       2, 4, 48, 20, -60, kWindowA, {{170, 70, 4, &gImgBSLZ2, 0}}, {1}},
      {"Boss3TripleLaserMid", Boss3TripleLaserMidSchedule, Boss3TripleLaserMidFire,
       Boss3TripleLaserMidMove, Boss3TripleLaserMidDraw, &gBoss3TripleLaserMidPool[0][0], 3, 3,
       0, 4, 48, 20, -60, kWindowC,
       {{170, 120, 0, &gImgBLZ1, 0}, {170, 90, 10, &gImgBLZ3, 0}, {170, 150, -10, &gImgBLZ2, 0}},
       {1, 3, 2}},
      {"Boss3TripleLaserHigh", Boss3TripleLaserHighSchedule, Boss3TripleLaserHighFire,
       Boss3TripleLaserHighMove, Boss3TripleLaserHighDraw, &gBoss3TripleLaserHighPool[0][0], 3,
       3, 1, 4, 48, 20, -60, kWindowC,
       {{170, 10, 0, &gImgBLZ1, 0}, {170, -20, 4, &gImgBLZ3, 0}, {170, 40, -4, &gImgBLZ2, 0}},
       {1, 3, 2}},
      {"Boss3TripleLaserLow", Boss3TripleLaserLowSchedule, Boss3TripleLaserLowFire,
       Boss3TripleLaserLowMove, Boss3TripleLaserLowDraw, &gBoss3TripleLaserLowPool[0][0], 3, 3,
       2, 4, 48, 20, -60, kWindowC,
       {{170, 230, 0, &gImgBLZ1, 0}, {170, 200, 4, &gImgBLZ3, 0}, {170, 260, -4, &gImgBLZ2, 0}},
       {1, 3, 2}},
      // The small lasers draw from sheets of stacked cells, the most rising row's cell first,
      // below a top cell they leave out.
      {"Boss2SmallTripleLaserA", Boss2SmallTripleLaserASchedule, Boss2SmallTripleLaserAFire,
       Boss2SmallTripleLaserAMove, Boss2SmallTripleLaserADraw,
       &gBoss2SmallTripleLaserAPool[0][0], 3, 2, 3, 3, 39, 10, -30, kSmallWindow,
       {{35, 115, 0, &gImgBLZBS2_5, 2}, {47, 105, -2, &gImgBLZBS2_5, 1},
        {47, 125, 2, &gImgBLZBS2_5, 3}},
       {1, 3, 2}},
      {"Boss2SmallTripleLaserB", Boss2SmallTripleLaserBSchedule, Boss2SmallTripleLaserBFire,
       Boss2SmallTripleLaserBMove, Boss2SmallTripleLaserBDraw,
       &gBoss2SmallTripleLaserBPool[0][0], 3, 2, 4, 3, 39, 10, -30, kSmallWindow,
       {{105, 235, 0, &gImgBLZBS2_5, 2}, {117, 225, -2, &gImgBLZBS2_5, 1},
        {117, 245, 2, &gImgBLZBS2_5, 3}},
       {1, 3, 2}},
      {"Boss3SmallTripleLaserA", Boss3SmallTripleLaserASchedule, Boss3SmallTripleLaserAFire,
       Boss3SmallTripleLaserAMove, Boss3SmallTripleLaserADraw,
       &gBoss3SmallTripleLaserAPool[0][0], 3, 3, 6, 3, 39, 10, -30, kSmallWindow,
       {{35, 115, 0, &gImgBLZBS2_6, 2}, {47, 105, -2, &gImgBLZBS2_6, 1},
        {47, 125, 2, &gImgBLZBS2_6, 3}},
       {1, 3, 2}},
      {"Boss3SmallTripleLaserB", Boss3SmallTripleLaserBSchedule, Boss3SmallTripleLaserBFire,
       Boss3SmallTripleLaserBMove, Boss3SmallTripleLaserBDraw,
       &gBoss3SmallTripleLaserBPool[0][0], 3, 3, 7, 3, 39, 10, -30, kSmallWindow,
       {{105, 235, 0, &gImgBLZBS2_6, 2}, {117, 225, -2, &gImgBLZBS2_6, 1},
        {117, 245, 2, &gImgBLZBS2_6, 3}},
       {1, 3, 2}},
      {"Boss3PentaLaser", Boss3PentaLaserSchedule, Boss3PentaLaserFire, Boss3PentaLaserMove,
       Boss3PentaLaserDraw, &gBoss3PentaLaserPool[0][0], 5, 3, 8, 3, 39, 10, -40, kPentaWindow,
       {{35, 115, 0, &gImgBLZBS3_1, 3}, {43, 105, -2, &gImgBLZBS3_1, 2},
        {43, 125, 2, &gImgBLZBS3_1, 4}, {55, 105, -4, &gImgBLZBS3_1, 1},
        {55, 125, 4, &gImgBLZBS3_1, 5}},
       {1, 3, 2, 5, 4}},
  };
  // clang-format on
  return families;
}

BossLaserSegment& Seg(const Family& f, int row, int slot) { return f.pool[row * 13 + slot]; }

int32_t* Counters(int boss) {
  if (boss == 1) return gBoss1.scheduleCounters.data();
  return boss == 2 ? gBoss2.scheduleCounters.data() : gBoss3.scheduleCounters.data();
}
int CounterCount(int boss) { return boss == 1 ? 5 : 9; }

void PlaceBoss(int boss, float x, float y) {
  if (boss == 1) {
    gBoss1.x = x;
    gBoss1.y = y;
  } else if (boss == 2) {
    gBoss2.x = x;
    gBoss2.y = y;
  } else {
    gBoss3.x = x;
    gBoss3.y = y;
  }
}

// The slots that are in flight in every row.
std::vector<int> SlotsFlyingInEveryRow(const Family& f) {
  std::vector<int> slots;
  for (int k = 0; k < 13; ++k) {
    bool all = true;
    for (int r = 0; r < f.rowCount; ++r) all = all && Seg(f, r, k).active == 1;
    if (all) slots.push_back(k);
  }
  return slots;
}

void IdleAll(const Family& f) {
  for (int i = 0; i < f.rowCount * 13; ++i) f.pool[i].active = 0;
}

TEST_F(BossLasers, ScheduleFiresSlotsOneToTwelveAtTheirTicksAndTheWrapFiresNothing) {
  for (const Family& f : Families()) {
    SCOPED_TRACE(f.name);
    BossPoolsReset();
    PlaceBoss(f.boss, 300, 100);
    std::vector<int> before;
    std::vector<std::string> fired;  // "call:slot" of every slot that starts flying
    for (int call = 1; call <= f.wrap; ++call) {
      f.schedule();
      const std::vector<int> now = SlotsFlyingInEveryRow(f);
      for (int k : now) {
        bool was = false;
        for (int b : before) was = was || b == k;
        if (!was) fired.push_back(std::to_string(call) + ":" + std::to_string(k));
      }
      before = now;
    }
    std::vector<std::string> want;
    for (int k = 1; k <= 12; ++k) {
      want.push_back(std::to_string(f.spacing * k) + ":" + std::to_string(k));
    }
    EXPECT_EQ(fired, want);
    EXPECT_EQ(Seg(f, 0, 0).active, 0);  // slot 0 never flies

    // The family counts on its own counter, back at 0 after the wrap; the boss's other
    // counters stay where they were.
    const int32_t* counters = Counters(f.boss);
    for (int e = 0; e < CounterCount(f.boss); ++e) EXPECT_EQ(counters[e], 0) << e;

    // The next cycle starts from the wrap: slot 1 again after `spacing` calls, not sooner.
    IdleAll(f);
    for (int call = 1; call < f.spacing; ++call) f.schedule();
    EXPECT_TRUE(SlotsFlyingInEveryRow(f).empty());
    f.schedule();
    EXPECT_EQ(SlotsFlyingInEveryRow(f), std::vector<int>{1});
    EXPECT_EQ(counters[f.counterEntry], f.spacing);
  }
}

TEST_F(BossLasers, EachRowsFirstSegmentIsDrawnOneStepLeftOfItsOrigin) {
  for (const Family& f : Families()) {
    for (int r = 0; r < f.rowCount; ++r) {
      SCOPED_TRACE(std::string(f.name) + " row " + std::to_string(r + 1));
      WavePoolsReset();
      BossPoolsReset();
      gPlayerX = 0;
      gPlayerY = 420;
      // Truncated toward zero: the boss's corner counts as (0, 100).
      PlaceBoss(f.boss, -0.5f, 100.9f);
      // Every other row's slot 1 is still in flight far off screen, so only row r starts; the
      // busy rows stop at the left edge in the same move and are not drawn.
      for (int o = 0; o < f.rowCount; ++o) {
        if (o != r) Seg(f, o, 1) = BossLaserSegment{-500, 500, 0, 0, 1};
      }
      for (int call = 0; call < f.spacing; ++call) f.schedule();
      f.move();
      gvDraw::Clear();
      f.draw();
      const Row& row = f.rows[r];
      const int x = row.ox - f.speed;
      const int y = 100 + row.oy + row.drift;
      EXPECT_EQ(MarkAt(x, y), MarkOf(*row.picture, row.cell));
      EXPECT_EQ(MarkAt(x - 1, y), std::nullopt);  // floored, the corner would lie here
      for (int o = 0; o < f.rowCount; ++o) {
        if (o != r) {
          EXPECT_EQ(Seg(f, o, 1).active, 0) << o;
        }
      }
      // The next move carries it on by the same step and drift.
      f.move();
      EXPECT_EQ(Seg(f, r, 1).x, x - f.speed);
      EXPECT_EQ(Seg(f, r, 1).y, y + row.drift);
    }
  }
}

TEST_F(BossLasers, RowsOfASlotAreDrawnMiddleRowOnTopAndLaterSlotsOverEarlierOnes) {
  for (const Family& f : Families()) {
    SCOPED_TRACE(f.name);
    for (int r = 0; r < f.rowCount; ++r) Seg(f, r, 5) = BossLaserSegment{300, 200, 0, 0, 1};
    for (int row : f.shownFirst) {
      gvDraw::Clear();
      f.draw();
      EXPECT_EQ(MarkAt(300, 200), MarkOf(*f.rows[row - 1].picture, f.rows[row - 1].cell)) << row;
      Seg(f, row - 1, 5).active = 0;
    }
    gvDraw::Clear();
    f.draw();
    EXPECT_EQ(MarkAt(300, 200), std::nullopt);  // idle segments are not drawn

    // The last-drawn row of slot 5 under the first-drawn row of slot 6.
    const int top = f.shownFirst.front() - 1;
    const int bottom = f.shownFirst.back() - 1;
    Seg(f, top, 5) = BossLaserSegment{300, 200, 0, 0, 1};
    Seg(f, bottom, 6) = BossLaserSegment{300, 200, 0, 0, 1};
    gvDraw::Clear();
    f.draw();
    EXPECT_EQ(MarkAt(300, 200), MarkOf(*f.rows[bottom].picture, f.rows[bottom].cell));
    IdleAll(f);
  }
}

TEST_F(BossLasers, ContactWindowsHoldTheirEdgesAndABombChangesNothing) {
  gBombActive = 1;
  gPlayerX = 200.9f;  // the ship's corner counts as (200, 150)
  gPlayerY = 150.7f;
  for (const Family& f : Families()) {
    SCOPED_TRACE(f.name);
    const Window& w = f.window;
    const struct {
      const char* what;
      int x, y;
      bool dies;
    } cases[] = {
        {"low corner", w.xlo, w.ylo, true},         {"high corner", w.xhi, w.yhi, true},
        {"left of low", w.xlo - 1, w.ylo, false},   {"above low", w.xlo, w.ylo - 1, false},
        {"right of high", w.xhi + 1, w.yhi, false}, {"below high", w.xhi, w.yhi + 1, false},
    };
    // An outer row (the last one) moves with its own step and drift into place.
    const int r = f.rowCount - 1;
    const int drift = f.rows[r].drift;
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      BossLaserSegment& s = Seg(f, r, 9);
      s = BossLaserSegment{200 + c.x + f.speed, 150 + c.y - drift, f.speed, drift, 1};
      gPlayerAlive = 1;
      f.move();
      EXPECT_EQ(s.x, 200 + c.x);
      EXPECT_EQ(s.y, 150 + c.y);
      EXPECT_EQ(s.active, 1);  // neither the bomb nor the touch stops it
      EXPECT_EQ(gPlayerAlive == 0, c.dies);
    }
    // With the ship already down, nothing is tested.
    Seg(f, r, 9) = BossLaserSegment{200 + w.xlo + f.speed, 150 + w.ylo - drift, f.speed, drift, 1};
    gPlayerAlive = 0;
    f.move();
    EXPECT_EQ(gPlayerAlive, 0);
    IdleAll(f);
  }
}

TEST_F(BossLasers, ASegmentStopsWhereItReachesTheLeftEdgeAndStillTouchesThatFrame) {
  gPlayerY = 200;
  for (const Family& f : Families()) {
    SCOPED_TRACE(f.name);
    BossLaserSegment& s = Seg(f, 0, 4);
    // Ends one pixel short of the edge: flies on.
    s = BossLaserSegment{f.leftLimit + 1 + f.speed, 200, f.speed, 0, 1};
    gPlayerAlive = 0;
    f.move();
    EXPECT_EQ(s.x, f.leftLimit + 1);
    EXPECT_EQ(s.active, 1);
    // Ends on the edge with the ship inside its window: stops there, and the ship dies.
    s = BossLaserSegment{f.leftLimit + f.speed, 200, f.speed, 0, 1};
    gPlayerX = static_cast<float>(f.leftLimit - f.window.xlo);
    gPlayerAlive = 1;
    f.move();
    EXPECT_EQ(s.x, f.leftLimit);
    EXPECT_EQ(s.active, 0);
    EXPECT_EQ(gPlayerAlive, 0);
    // A stopped segment keeps its place, does not move and does not touch.
    gPlayerAlive = 1;
    f.move();
    EXPECT_EQ(s.x, f.leftLimit);
    EXPECT_EQ(gPlayerAlive, 1);
  }
}

// Frames of schedule, move and draw; the calls at which slot 1 of row 1 starts flying.
std::vector<int> Slot1Starts(const Family& f, int frames) {
  std::vector<int> starts;
  for (int frame = 1; frame <= frames; ++frame) {
    const bool was = Seg(f, 0, 1).active == 1;
    f.schedule();
    if (!was && Seg(f, 0, 1).active == 1) starts.push_back(frame);
    f.move();
  }
  return starts;
}

TEST_F(BossLasers, ASlotStillInFlightAtItsTickSkipsThatCycle) {
  gPlayerAlive = 0;
  const Family& smallA = Families()[9];
  ASSERT_EQ(std::string(smallA.name), "Boss2SmallTripleLaserA");
  // From boss x 400 its middle row leaves at 435 and needs 47 moves to reach -30: longer
  // than the 39 calls of a cycle, so slot 1 flies every second cycle.
  gBoss2.x = 400;
  gBoss2.y = 100;
  EXPECT_EQ(Slot1Starts(smallA, 4 * 39), (std::vector<int>{3, 81}));
  // From boss x 300 it leaves at 335, needs 37 moves and is back in time for every cycle.
  BossPoolsReset();
  gBoss2.x = 300;
  gBoss2.y = 100;
  EXPECT_EQ(Slot1Starts(smallA, 4 * 39), (std::vector<int>{3, 42, 81, 120}));

  // A large segment from 970 needs 52 moves, more than the 48 of its cycle.
  const Family& wide = Families()[3];
  ASSERT_EQ(std::string(wide.name), "Boss2WideLaser");
  BossPoolsReset();
  gBoss2.x = 800;
  EXPECT_EQ(Slot1Starts(wide, 3 * 48), (std::vector<int>{4, 100}));
}

TEST_F(BossLasers, TwoTicksInOneFrameFireOnEitherValueAndShortenOneGap) {
  gPlayerAlive = 0;
  gBoss2.x = 400;
  gBoss2.y = 100;
  // Frames of one tick, except frame 6, which ticks twice (counter 6 and 7).
  auto frame = [](int ticks) {
    for (int t = 0; t < ticks; ++t) Boss2WideLaserSchedule();
    Boss2WideLaserMove();
  };
  for (int f = 1; f <= 7; ++f) frame(f == 6 ? 2 : 1);
  EXPECT_EQ(gBoss2.scheduleCounters[0], 8);
  const BossLaserSegment& s1 = gBoss2WideLaserPool[0][1];
  const BossLaserSegment& s2 = gBoss2WideLaserPool[0][2];
  // Slot 2 fired at counter 8 in frame 7, three frames after slot 1: 60 pixels behind it
  // instead of 80.
  EXPECT_EQ(s1.x, 570 - 4 * 20);
  EXPECT_EQ(s2.x, 570 - 20);
  gvDraw::Clear();
  Boss2WideLaserDraw();
  EXPECT_EQ(MarkAt(s1.x, 170), MarkOf(gImgBSLZ2));
  EXPECT_EQ(MarkAt(s2.x, 170), MarkOf(gImgBSLZ2));

  // A double tick whose second value is due fires it: counter 11 and 12 fire slot 3.
  for (int f = 8; f <= 9; ++f) frame(1);
  EXPECT_EQ(gBoss2WideLaserPool[0][3].active, 0);
  frame(2);
  EXPECT_EQ(gBoss2.scheduleCounters[0], 12);
  EXPECT_EQ(gBoss2WideLaserPool[0][3].active, 1);
  EXPECT_EQ(gBoss2WideLaserPool[0][3].x, 550);
}

TEST_F(BossLasers, FireOutsideTheRowsStartsNothing) {
  for (const Family& f : Families()) {
    SCOPED_TRACE(f.name);
    f.fire(-1);
    f.fire(13);
    for (int i = 0; i < f.rowCount * 13; ++i) EXPECT_EQ(f.pool[i].active, 0) << i;
    f.fire(12);
    EXPECT_EQ(SlotsFlyingInEveryRow(f), std::vector<int>{12});
  }
}

}  // namespace
}  // namespace enemytest
