// The bosses' body: the movement scripts window by window (both bounds of every window, the
// shared bounds where two windows apply in order, the gaps where nothing moves, the loops
// that send the clock back), boss 1's put-away after an overlong frame, the damage flames at
// their hit-point thresholds and the hit setter.
#include <string>

#include "families/bosses/core.h"
#include "families/bosses/defeat.h"
#include "tests/harness/enemy_fixture.h"

namespace enemytest {
namespace {

using BossCore = EnemyTest;

enum class Boss { k1, k2, k3 };

struct PathCase {
  const char* what;
  Boss boss;
  float clock;         // path clock before the call
  float seconds;       // the frame step
  float x, y;          // position before the call
  float wantX, wantY;  // on the 800 x 480 screen; a placed y is 60 lower on 800 x 600
  float wantClock;
  bool placed;  // the call ends in a window that places the boss
};

// With a step of 0.125 s the clock advances 1.25 per call and every speed leg moves an exact
// binary fraction.
const PathCase kPathCases[] = {
    // No window holds a clock of 0, but boss 1's reset position lies below the field, so the
    // put-away test catches it: it then stays put away until the next reset.
    {"boss 1: first call with a zero step is put away", Boss::k1, 0, 0, 500, 2550, 800, 2550, 5000,
     false},
    {"first call enters at the right edge", Boss::k1, 0, 0.125f, 500, 2550, 800, 90, 1.25f, true},
    {"upper bound 90 still places", Boss::k1, 88.75f, 0.125f, 10, 10, 800, 90, 90, true},
    {"90 to 91 is a gap", Boss::k1, 89.5f, 0.125f, 10, 10, 10, 10, 90.75f, false},
    {"91 starts the fly-in", Boss::k1, 89.75f, 0.125f, 800, 90, 788.25f, 90, 91, false},
    {"135 flies and then places", Boss::k1, 133.75f, 0.125f, 500, 90, 400, 90, 135, true},
    {"162 places and then sinks", Boss::k1, 160.75f, 0.125f, 10, 10, 400, 100, 162, true},
    {"171 to 172 is a gap", Boss::k1, 170, 0.125f, 400, 130, 400, 130, 171.25f, false},
    {"172 rises", Boss::k1, 170.75f, 0.125f, 400, 130, 400, 120, 172, false},
    {"191 sinks", Boss::k1, 189.75f, 0.125f, 400, 100, 400, 110, 191, false},
    {"201 down and right", Boss::k1, 199.75f, 0.125f, 400, 100, 406.25f, 112.5f, 201, false},
    {"211 up and left", Boss::k1, 209.75f, 0.125f, 400, 100, 393.75f, 87.5f, 211, false},
    {"221 up and right", Boss::k1, 219.75f, 0.125f, 400, 100, 406.25f, 87.5f, 221, false},
    {"240 down and left", Boss::k1, 238.75f, 0.125f, 400, 100, 393.75f, 112.5f, 240, false},
    {"241 sends the clock back to 151", Boss::k1, 239.75f, 0.125f, 400, 100, 400, 100, 151, false},
    {"270 sends the clock back", Boss::k1, 268.75f, 0.125f, 400, 100, 400, 100, 151, false},
    {"from 298 on it falls", Boss::k1, 400, 0.125f, 400, 100, 393.75f, 119.375f, 401.25f, false},

    {"boss 2: first call with a zero step stays at the reset position", Boss::k2, 0, 0, -500, 2550,
     -500, 2550, 0, false},
    {"boss 2 enters", Boss::k2, 0, 0.125f, -500, 2550, 800, 90, 1.25f, true},
    {"boss 2: 30 still places", Boss::k2, 28.75f, 0.125f, 10, 10, 800, 90, 30, true},
    {"boss 2: 31 starts the fly-in", Boss::k2, 29.75f, 0.125f, 800, 90, 789.25f, 90, 31, false},
    {"boss 2: 75 flies and then places", Boss::k2, 73.75f, 0.125f, 500, 90, 400, 90, 75, true},
    {"boss 2: 100 places", Boss::k2, 98.75f, 0.125f, 10, 10, 400, 90, 100, true},
    {"boss 2: 101 up and left", Boss::k2, 99.75f, 0.125f, 400, 90, 387.5f, 83.75f, 101, false},
    {"boss 2: 111 down and right", Boss::k2, 109.75f, 0.125f, 400, 90, 412.5f, 96.25f, 111, false},
    {"boss 2: 121 up and right", Boss::k2, 119.75f, 0.125f, 400, 90, 412.5f, 83.75f, 121, false},
    {"boss 2: 140 down and left", Boss::k2, 138.75f, 0.125f, 400, 90, 387.5f, 96.25f, 140, false},
    {"boss 2: 141 to 160 holds the centre", Boss::k2, 150, 0.125f, 10, 10, 400, 90, 151.25f, true},
    {"boss 2: 161 sinks", Boss::k2, 159.75f, 0.125f, 400, 90, 400, 95, 161, false},
    {"boss 2: 191 rises", Boss::k2, 189.75f, 0.125f, 400, 90, 400, 85, 191, false},
    {"boss 2: 280 sinks", Boss::k2, 278.75f, 0.125f, 400, 90, 400, 95, 280, false},
    {"boss 2: 281 sends the clock back to 80", Boss::k2, 279.75f, 0.125f, 400, 90, 400, 90, 80,
     false},
    {"boss 3 shares the script", Boss::k3, 73.75f, 0.125f, 500, 90, 400, 90, 75, true},
    {"boss 3: 281 sends the clock back", Boss::k3, 300, 0.125f, 1, 2, 1, 2, 80, false},
};

template <class State>
void Prepare(State& b, const PathCase& c) {
  b.pathClock = c.clock;
  b.x = c.x;
  b.y = c.y;
}

TEST_F(BossCore, PathWindowsByClock) {
  for (const DisplayProfile* profile : {&kWideProfile, &kStdProfile}) {
    Open(*profile);
    for (const PathCase& c : kPathCases) {
      SCOPED_TRACE(std::string(profile->programName) + ": " + c.what);
      gFrameSeconds = c.seconds;
      float x = 0, y = 0, clock = 0;
      switch (c.boss) {
        case Boss::k1:
          Prepare(gBoss1, c);
          Boss1Move();
          x = gBoss1.x, y = gBoss1.y, clock = gBoss1.pathClock;
          break;
        case Boss::k2:
          Prepare(gBoss2, c);
          Boss2Move();
          x = gBoss2.x, y = gBoss2.y, clock = gBoss2.pathClock;
          break;
        case Boss::k3:
          Prepare(gBoss3, c);
          Boss3Move();
          x = gBoss3.x, y = gBoss3.y, clock = gBoss3.pathClock;
          break;
      }
      // A placed boss stands at the playfield's offset; a flying one keeps its own y.
      const float wantY = c.placed ? c.wantY + static_cast<float>(profile->playfieldTop) : c.wantY;
      EXPECT_EQ(x, c.wantX);
      EXPECT_EQ(y, wantY);
      EXPECT_EQ(clock, c.wantClock);
    }
  }
}

TEST_F(BossCore, ALoopRestartsAtTheCentreWithoutCarryingErrors) {
  // Boss 1 a little off its course at the end of a loop is placed at the centre again by the
  // first call of the next loop.
  gFrameSeconds = 0.125f;
  gBoss1.pathClock = 239.75f;
  gBoss1.x = 397;
  gBoss1.y = 93;
  Boss1Move();
  EXPECT_EQ(gBoss1.pathClock, 151.0f);
  Boss1Move();
  EXPECT_EQ(gBoss1.pathClock, 152.25f);
  EXPECT_EQ(gBoss1.x, 400.0f);
  EXPECT_EQ(gBoss1.y, 90.0f);
}

TEST_F(BossCore, Boss1IsPutAwayAfterAFrameLongerThanThreeSeconds) {
  for (const DisplayProfile* profile : {&kWideProfile, &kStdProfile}) {
    SCOPED_TRACE(profile->programName);
    Open(*profile);
    const float top = static_cast<float>(profile->playfieldTop);
    // One 6.5 s frame from the last leg carries the clock from 235 to 300, past the window
    // that would send it back: the boss falls 1007.5 px and is put away below the field.
    gBoss1.pathClock = 235;
    gBoss1.x = 400;
    gBoss1.y = 90 + top;
    gFrameSeconds = 6.5f;
    Boss1Move();
    EXPECT_EQ(gBoss1.x, 800.0f);
    EXPECT_EQ(gBoss1.y, 2550.0f);
    EXPECT_EQ(gBoss1.pathClock, 5000.0f);
    // From then on it keeps falling and is caught again in every call.
    gFrameSeconds = 0.125f;
    Boss1Move();
    EXPECT_EQ(gBoss1.x, 800.0f);
    EXPECT_EQ(gBoss1.y, 2550.0f);
    EXPECT_EQ(gBoss1.pathClock, 5000.0f);

    // The test's bound is the bottom of the playfield: 480, or 540 on the 800 x 600 screen.
    gBoss1.pathClock = 5000;
    gBoss1.x = 300;
    gBoss1.y = 460.625f + top;  // lands exactly on the bottom
    Boss1Move();
    EXPECT_EQ(gBoss1.y, 2550.0f);
    gBoss1.pathClock = 5000;
    gBoss1.x = 300;
    gBoss1.y = 460.5f + top;  // lands just above it
    Boss1Move();
    EXPECT_EQ(gBoss1.y, 479.875f + top);
    EXPECT_EQ(gBoss1.x, 293.75f);
  }
}

TEST_F(BossCore, Bosses2And3AreNeverPutAway) {
  gFrameSeconds = 0.125f;
  gBoss2.pathClock = 260;
  gBoss2.x = 400;
  gBoss2.y = 700;
  Boss2Move();
  EXPECT_EQ(gBoss2.y, 705.0f);
  EXPECT_EQ(gBoss2.x, 400.0f);
}

struct FlameCase {
  float hp;
  int flames;
};

// Flames appear at the hit-point thresholds inclusive and never at 0 or below.
const FlameCase kFlameCases[] = {{91, 0}, {90, 2}, {70.5f, 2}, {70, 4}, {0.5f, 4}, {0, 0}, {-3, 0}};

struct FlameBoss {
  const char* name;
  void (*draw)();
  float* x;
  float* y;
  float* hp;
  int32_t* flameFrame;
  int32_t* hitFlag;
  const int* picture;
  const int* flames;
  int dx[4], dy[4];
};

TEST_F(BossCore, DrawShowsTheBossAndItsFlamesByHitPoints) {
  // clang-format off
  const FlameBoss bosses[] = {
      {"boss 1", Boss1Draw, &gBoss1.x, &gBoss1.y, &gBoss1.hp, &gBoss1.flameFrame, &gBoss1.hitFlag,
       &gImgBOSS1, &gImgZBAK3B, {120, 120, 200, 200}, {70, 150, 20, 200}},
      {"boss 2", Boss2Draw, &gBoss2.x, &gBoss2.y, &gBoss2.hp, &gBoss2.flameFrame, &gBoss2.hitFlag,
       &gImgBOSS2, &gImgZBAK4B, {120, 120, 200, 280}, {50, 170, 0, 220}},
      {"boss 3", Boss3Draw, &gBoss3.x, &gBoss3.y, &gBoss3.hp, &gBoss3.flameFrame, &gBoss3.hitFlag,
       &gImgBOSS3, &gImgZBAK3B, {120, 120, 200, 200}, {70, 150, 20, 200}},
  };
  // clang-format on
  for (const FlameBoss& b : bosses) {
    for (const FlameCase& c : kFlameCases) {
      SCOPED_TRACE(std::string(b.name) + " hp " + std::to_string(c.hp));
      gvDraw::Clear();
      *b.x = 40.75f;  // drawn at 40, 30
      *b.y = 30.5f;
      *b.hp = c.hp;
      *b.flameFrame = 2;
      *b.hitFlag = 1;
      b.draw();
      EXPECT_EQ(MarkAt(40, 30), MarkOf(*b.picture));
      EXPECT_EQ(*b.hitFlag, 0);
      EXPECT_EQ(*b.flameFrame, 3);
      for (int k = 0; k < 4; ++k) {
        const auto mark = MarkAt(40 + 56 + b.dx[k], 30 + b.dy[k]);
        if (k < c.flames) {
          EXPECT_EQ(mark, MarkOf(*b.flames, 2)) << "flame " << k;
        } else {
          EXPECT_NE(mark, MarkOf(*b.flames, 2)) << "flame " << k;
        }
      }
      BossPoolsReset();
    }
  }
}

TEST_F(BossCore, FlamesAdvanceEveryDrawAndWrapAfterTheTenth) {
  gBoss1.x = 0;
  gBoss1.y = 0;
  gBoss1.hp = 500;  // no flames shown, the animation runs on regardless
  for (int i = 1; i <= 9; ++i) {
    Boss1Draw();
    EXPECT_EQ(gBoss1.flameFrame, i);
  }
  Boss1Draw();
  EXPECT_EQ(gBoss1.flameFrame, 0);
  // Shown at frame 9 the flame has run 252 px to the right of its start.
  gBoss1.flameFrame = 9;
  gBoss1.hp = 80;
  gvDraw::Clear();
  Boss1Draw();
  EXPECT_EQ(MarkAt(252 + 120, 70), MarkOf(gImgZBAK3B, 9));
  EXPECT_EQ(gBoss1.flameFrame, 0);
}

TEST_F(BossCore, EveryHitSetsTheFlagAndSoundsOnce) {
  const int before = BomPlays();
  Boss1Hit();
  Boss1Hit();
  Boss2Hit();
  Boss3Hit();
  EXPECT_EQ(BomPlays(), before + 4);
  EXPECT_EQ(gBoss1.hitFlag, 1);
  EXPECT_EQ(gBoss2.hitFlag, 1);
  EXPECT_EQ(gBoss3.hitFlag, 1);
  EXPECT_EQ(gBoss1.hp, 620.0f);  // the hit passes lower the hit points, not the setter
}

}  // namespace
}  // namespace enemytest
