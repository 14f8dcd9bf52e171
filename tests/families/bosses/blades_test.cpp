// The blade rings: the schedules from their family counters (a blade every 10 calls, 35 per
// cycle of 350; every call for 71 calls of 72; three at once in the 108-ring), the launch and
// its direction, the draw angle from the float direction and where the turned picture lands,
// the flight, the exits of each ring in both profiles, the bomb and the ship.
#include <cstddef>
#include <iterator>
#include <vector>

#include "families/bosses/blades.h"
#include "families/bosses/core.h"
#include "tests/harness/enemy_fixture.h"

namespace enemytest {
namespace {

using BladeRings = EnemyTest;

struct Family {
  const char* name;
  BladeSlot* pool;
  int size;
  void (*schedule)();
  void (*fire)(int, int);
  void (*move)();
  void (*draw)();
  int32_t* counter;
};

std::vector<Family> Families() {
  return {
      {"Boss2BladeRing36", gBoss2BladeRing36Pool, 36, Boss2BladeRing36Schedule,
       Boss2BladeRing36Fire, Boss2BladeRing36Move, Boss2BladeRing36Draw,
       &gBoss2.scheduleCounters[6]},
      {"Boss2BladeRing72", gBoss2BladeRing72Pool, 72, Boss2BladeRing72Schedule,
       Boss2BladeRing72Fire, Boss2BladeRing72Move, Boss2BladeRing72Draw,
       &gBoss2.scheduleCounters[7]},
      {"Boss3BladeRing36", gBoss3BladeRing36Pool, 36, Boss3BladeRing36Schedule,
       Boss3BladeRing36Fire, Boss3BladeRing36Move, Boss3BladeRing36Draw,
       &gBoss3.scheduleCounters[3]},
      {"Boss3BladeRing72", gBoss3BladeRing72Pool, 72, Boss3BladeRing72Schedule,
       Boss3BladeRing72Fire, Boss3BladeRing72Move, Boss3BladeRing72Draw,
       &gBoss3.scheduleCounters[4]},
      {"Boss3BladeRing108", gBoss3BladeRing108Pool, 108, Boss3BladeRing108Schedule,
       Boss3BladeRing108Fire, Boss3BladeRing108Move, Boss3BladeRing108Draw,
       &gBoss3.scheduleCounters[5]},
  };
}

float Direction(int a) { return static_cast<float>(-a * (2 * 3.14159265358979323846 / 36)); }

struct Launch {
  int call;
  int record;
  friend bool operator==(const Launch&, const Launch&) = default;
};

// Runs `calls` schedule calls; after each one every blade that has just been launched is
// noted and parked again, so that a record can be launched once more a cycle later.
std::vector<Launch> RunSchedule(const Family& f, int calls) {
  std::vector<Launch> launches;
  for (int call = 1; call <= calls; ++call) {
    f.schedule();
    for (int k = 0; k < f.size; ++k) {
      BladeSlot& r = f.pool[k];
      if (r.active == 0) continue;
      launches.push_back({call, k});
      r.active = 0;
    }
  }
  return launches;
}

TEST_F(BladeRings, SchedulesThrowOneDirectionAfterAnother) {
  gBoss2.x = 300;
  gBoss2.y = 100;
  gBoss3.x = 300;
  gBoss3.y = 100;
  for (const Family& f : Families()) {
    SCOPED_TRACE(f.name);
    std::vector<Launch> want;
    if (f.size == 72) {
      // Record k at call k + 1 for 71 calls, a rest at counter 0, then round again.
      for (int k = 0; k <= 70; ++k) want.push_back({k + 1, k});
      want.push_back({73, 0});
      want.push_back({74, 1});
      EXPECT_EQ(RunSchedule(f, 74), want);
      EXPECT_EQ(*f.counter, 2);
    } else {
      // Direction k every 10 calls from 10 to 350 (35 per cycle), then the call that wraps
      // the counter to 10 throws direction 0 again; the 108-ring throws k, k + 36, k + 72.
      const int rings = f.size / 36;
      for (int k = 0; k <= 34; ++k) {
        for (int ring = 0; ring < rings; ++ring) want.push_back({10 * (k + 1), k + 36 * ring});
      }
      for (int ring = 0; ring < rings; ++ring) want.push_back({360, 36 * ring});
      EXPECT_EQ(RunSchedule(f, 369), want);
      EXPECT_EQ(*f.counter, 19);
    }
  }
}

TEST_F(BladeRings, LaunchTakesTheBossPointSpeedAndDirection) {
  gBoss2.x = 300;
  gBoss2.y = 100;
  gBoss3.x = 250;
  gBoss3.y = 50;
  for (int i = 0; i < 10; ++i) Boss2BladeRing36Schedule();
  const BladeSlot& b = gBoss2BladeRing36Pool[0];
  EXPECT_EQ(b.active, 1);
  EXPECT_EQ(b.x, 470.0f);
  EXPECT_EQ(b.y, 220.0f);
  EXPECT_EQ(b.speed, 180.0f);
  EXPECT_EQ(b.direction, Direction(0));

  // The 72-ring turns the compass twice: record 40 flies in direction 4.
  for (int i = 0; i < 41; ++i) Boss3BladeRing72Schedule();
  EXPECT_EQ(gBoss3BladeRing72Pool[40].direction, Direction(4));
  EXPECT_EQ(gBoss3BladeRing72Pool[40].x, 420.0f);
  EXPECT_EQ(gBoss3BladeRing72Pool[40].y, 170.0f);

  // The 108-ring's three blades of one tick share their direction, each at its ring's speed.
  for (int i = 0; i < 30; ++i) Boss3BladeRing108Schedule();
  const float speeds[] = {110, 120, 130};
  for (int ring = 0; ring < 3; ++ring) {
    const BladeSlot& r = gBoss3BladeRing108Pool[2 + 36 * ring];
    EXPECT_EQ(r.active, 1);
    EXPECT_EQ(r.direction, Direction(2));
    EXPECT_EQ(r.speed, speeds[ring]);
  }
}

TEST_F(BladeRings, FireLeavesAFlyingBladeAloneAndIgnoresRecordsOutsideThePool) {
  gBoss2.x = 300;
  gBoss2.y = 100;
  Boss2BladeRing36Fire(5, 5);
  BladeSlot& b = gBoss2BladeRing36Pool[5];
  b.x = 123;
  Boss2BladeRing36Fire(5, 7);
  EXPECT_EQ(b.x, 123.0f);
  EXPECT_EQ(b.direction, Direction(5));
  Boss2BladeRing36Fire(-1, 0);
  Boss2BladeRing36Fire(36, 0);
  Boss3BladeRing108Fire(108, 0);
  for (const BladeSlot& r : gBoss3BladeRing108Pool) EXPECT_EQ(r.active, 0);
}

// Draw hands the blit the truncated direction in degrees, negated. The stored float direction
// leaves some products just short of a whole number, so those indices turn one degree less.
TEST_F(BladeRings, DrawAngleIsTheTruncatedFloatDirection) {
  const struct {
    int index;
    int angle;
  } cases[] = {{0, 0}, {1, 9}, {2, 19}, {3, 30}, {9, 90}, {18, 180}, {27, 270}, {35, 350}};
  for (const auto& c : cases) {
    BladeSlot& b = gBoss3BladeRing36Pool[0];
    b.direction = Direction(c.index);
    Boss3BladeRing36Draw();
    EXPECT_EQ(-b.drawAngle, c.angle) << "index " << c.index;
  }
}

// The picture turns counter-clockwise by the angle about the square's centre: the mark in the
// source's top-left corner lands in the corner the turn carries it to.
TEST_F(BladeRings, DrawTurnsThePictureAboutTheSquaresCentre) {
  const struct {
    int index;
    int dx, dy;  // where the source's top-left pixel lands in the 59 x 59 square
  } cases[] = {{0, 0, 0}, {9, 0, 58}, {18, 58, 58}, {27, 58, 0}};
  for (const auto& c : cases) {
    gvDraw::Clear();
    BladeSlot& b = gBoss2BladeRing72Pool[3];
    b.active = 1;
    b.x = 200.75f;
    b.y = 150.5f;
    b.direction = Direction(c.index);
    Boss2BladeRing72Draw();
    EXPECT_EQ(MarkAt(200 + c.dx, 150 + c.dy), MarkOf(gImgBLW21)) << "index " << c.index;
  }
  // Parked blades draw nothing; the 108-ring and boss 3's 36-ring draw the other picture.
  gvDraw::Clear();
  gBoss3BladeRing108Pool[80].x = 400;
  gBoss3BladeRing108Pool[80].y = 300;
  gBoss3BladeRing108Pool[80].direction = 0;
  Boss3BladeRing108Draw();
  EXPECT_EQ(MarkAt(400, 300), MarkOf(gImgBLW31));
  EXPECT_EQ(harness::BackBufferPixel(0, 0), 0);
}

BladeSlot Flying(float x, float y, int index, float speed) {
  BladeSlot b{};
  b.active = 1;
  b.x = x;
  b.y = y;
  b.direction = Direction(index);
  b.speed = speed;
  return b;
}

TEST_F(BladeRings, BladesFlyAwayFromTheirDirection) {
  gPlayerAlive = 0;
  const struct {
    int index;
    float dx, dy;
  } cases[] = {{0, -22.5f, 0}, {9, 0, 22.5f}, {18, 22.5f, 0}, {27, 0, -22.5f}};
  for (const auto& c : cases) {
    gBoss2BladeRing36Pool[0] = Flying(300, 200, c.index, 180);
    Boss2BladeRing36Move();
    EXPECT_NEAR(gBoss2BladeRing36Pool[0].x, 300 + c.dx, 1e-3) << c.index;
    EXPECT_NEAR(gBoss2BladeRing36Pool[0].y, 200 + c.dy, 1e-3) << c.index;
  }
  // Idle blades are not moved.
  gBoss2BladeRing36Pool[1].x = 10;
  gBoss2BladeRing36Pool[1].direction = 0;
  gBoss2BladeRing36Pool[1].speed = 180;
  Boss2BladeRing36Move();
  EXPECT_EQ(gBoss2BladeRing36Pool[1].x, 10.0f);
}

// A blade with speed 0 stays where it is placed, so every bound can be met exactly.
struct ExitCase {
  const char* what;
  int record;  // of the 108-ring: 0-35 first ring, 36-71 second, 72-107 third
  float x, y;
  bool stays;
};

void CheckExits(const ExitCase* cases, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const ExitCase& c = cases[i];
    BladeSlot& b = gBoss3BladeRing108Pool[c.record];
    b = Flying(c.x, c.y, 0, 0);
    Boss3BladeRing108Move();
    EXPECT_EQ(b.active, c.stays ? 1 : 0) << c.what;
    if (!c.stays) {
      EXPECT_EQ(b.y, 2550.0f) << c.what;
    }
  }
}

TEST_F(BladeRings, TheRingsLeaveAtTheirOwnEdges) {
  gPlayerAlive = 0;
  const ExitCase cases[] = {
      {"first ring on x 800", 5, 800, 200, true},
      {"first ring past x 800", 5, 800.5f, 200, false},
      {"second ring on x 640", 40, 640, 200, true},
      {"second ring past x 640", 40, 640.5f, 200, false},
      {"third ring past x 640", 100, 640.5f, 200, false},
      {"on x -60", 5, -60, 200, true},
      {"past x -60", 100, -60.5f, 200, false},
      {"on y -60", 40, 300, -60, true},
      {"past y -60", 40, 300, -60.5f, false},
      {"first ring on y 480", 5, 300, 480, true},
      {"first ring past y 480", 5, 300, 480.5f, false},
      {"third ring on y 480", 100, 300, 480, true},
      {"third ring past y 480", 100, 300, 480.5f, false},
  };
  CheckExits(cases, std::size(cases));
  // The 36- and 72-rings share the first ring's edges.
  gBoss2BladeRing72Pool[70] = Flying(800.5f, 200, 0, 0);
  gBoss2BladeRing72Pool[71] = Flying(800, 480, 0, 0);
  Boss2BladeRing72Move();
  EXPECT_EQ(gBoss2BladeRing72Pool[70].active, 0);
  EXPECT_EQ(gBoss2BladeRing72Pool[71].active, 1);
}

TEST_F(BladeRings, OnTheTallScreenOnlyTheFirstRingsBottomMovesTo540) {
  Open(kStdProfile);
  gPlayerAlive = 0;
  const ExitCase cases[] = {
      {"first ring on y 540", 5, 300, 540, true},
      {"first ring past y 540", 5, 300, 540.5f, false},
      {"second ring past y 480", 40, 300, 480.5f, false},
      {"third ring on y 480", 100, 300, 480, true},
      {"third ring past y 480", 100, 300, 480.5f, false},
      {"second ring past x 640", 40, 640.5f, 300, false},
      {"first ring on x 800", 5, 800, 300, true},
  };
  CheckExits(cases, std::size(cases));
  gBoss3BladeRing36Pool[0] = Flying(300, 540, 0, 0);
  Boss3BladeRing36Move();
  EXPECT_EQ(gBoss3BladeRing36Pool[0].active, 1);
}

TEST_F(BladeRings, ABombParksEveryFlyingBladeBeforeItCanTouch) {
  gBombActive = 1;
  for (const Family& f : Families()) {
    f.pool[0] = Flying(gPlayerX, gPlayerY, 0, 0);
    f.move();
    EXPECT_EQ(f.pool[0].active, 0) << f.name;
    EXPECT_EQ(gPlayerAlive, 1) << f.name;
  }
  gBombActive = 2;  // only 1 means a bomb
  gBoss2BladeRing36Pool[0] = Flying(300, 300, 0, 0);
  Boss2BladeRing36Move();
  EXPECT_EQ(gBoss2BladeRing36Pool[0].active, 1);
}

TEST_F(BladeRings, TheShipsBoxIncludesItsBounds) {
  const struct {
    float dx, dy;
    bool kills;
  } cases[] = {{-30, -20, true},  {30, 30, true},     {0, 0, true},     {-30.5f, 0, false},
               {30.5f, 0, false}, {0, -20.5f, false}, {0, 30.5f, false}};
  for (const auto& c : cases) {
    gPlayerAlive = 1;
    gBoss3BladeRing72Pool[10] = Flying(gPlayerX + c.dx, gPlayerY + c.dy, 0, 0);
    Boss3BladeRing72Move();
    EXPECT_EQ(gPlayerAlive, c.kills ? 0 : 1) << c.dx << ", " << c.dy;
    EXPECT_EQ(gBoss3BladeRing72Pool[10].active, 1);  // it flies on
  }
}

}  // namespace
}  // namespace enemytest
