// The phase-path families of the extra stages and the line bursts: when the corner curves
// enter and wait, their whole flight over the bands with the bursts it fires, the gunship's
// descent, halt, fan and dive, the fan's formation and drift, the bursts' origins, speeds, aim
// and limits, explosions and hits.
#include <cmath>
#include <vector>

#include "engine/draw/draw.h"
#include "families/extra_enemies/families.h"
#include "families/extra_enemies/line_bursts.h"
#include "families/extra_enemies/phase_path.h"
#include "shapes/enemies/family.h"
#include "tests/harness/enemy_fixture.h"

namespace enemytest {
namespace {

using ExtraPaths = EnemyTest;

constexpr double kPi = 3.14159265358979323846;

template <std::size_t N>
bool AnyActive(const AimedBulletSlot (&pool)[N]) {
  for (const AimedBulletSlot& b : pool) {
    if (b.active != 0) return true;
  }
  return false;
}

struct CurveFamily {
  const char* name;
  WaveEnemySlot* pool;
  void (*schedule)();
  void (*spawn)(int);
  void (*move)();
  void (*draw)();
  void (*hit)(int);
  AimedBulletSlot* burst4;  // 4 records
  AimedBulletSlot* burst5;  // 5 records
  float startX;
  float side;  // +1: swings right, -1: swings left
};

const CurveFamily kCurves[] = {
    {"CornerCurveTopLeft", gCornerCurveTopLeftPool, CornerCurveTopLeftSchedule,
     CornerCurveTopLeftSpawn, CornerCurveTopLeftMove, CornerCurveTopLeftDraw, CornerCurveTopLeftHit,
     gCornerCurveTopLeftLineBurst4Pool, gCornerCurveTopLeftLineBurst5Pool, 105, 1},
    {"CornerCurveTopRight", gCornerCurveTopRightPool, CornerCurveTopRightSchedule,
     CornerCurveTopRightSpawn, CornerCurveTopRightMove, CornerCurveTopRightDraw,
     CornerCurveTopRightHit, gCornerCurveTopRightLineBurst4Pool, gCornerCurveTopRightLineBurst5Pool,
     435, -1},
};

bool BurstActive(const AimedBulletSlot* pool, int n) {
  for (int s = 0; s < n; ++s) {
    if (pool[s].active != 0) return true;
  }
  return false;
}
void ParkBurst(AimedBulletSlot* pool, int n) {
  for (int s = 0; s < n; ++s) ParkRecord(pool[s]);
}

// --- Corner-curve schedule ---------------------------------------------------------------------

// Every curve is taken out of play as soon as it enters. From the reset curve k enters at call
// 30 (k + 1), starting its own count again; a curve that entered comes again 30 (k + 1) calls
// later. A window that closes early leaves the counts where they stopped.
TEST_F(ExtraPaths, CurvesEnterThirtyCallsApartAndWaitAcrossWindows) {
  for (const CurveFamily& f : kCurves) {
    SCOPED_TRACE(f.name);
    WavePoolsReset();
    for (int k = 0; k < 5; ++k) {
      f.pool[k].phase = 9;
      f.pool[k].hit = 1;
      f.pool[k].explosionFrame = 5;
      f.pool[k].explosionLoops = 2;
      f.pool[k].vx = 7;
    }
    std::vector<int> entered[5];
    for (int n = 1; n <= 160; ++n) {
      f.schedule();
      for (int k = 0; k < 5; ++k) {
        WaveEnemySlot& r = f.pool[k];
        if (r.active == 0) continue;
        entered[k].push_back(n);
        EXPECT_EQ(r.x, f.startX);
        EXPECT_EQ(r.y, -100.0f);
        EXPECT_EQ(r.vx, 0.0f);
        EXPECT_EQ(r.vy, 0.0f);
        EXPECT_EQ(r.phase, 0.0f);
        EXPECT_EQ(r.hit, 0);
        EXPECT_EQ(r.explosionFrame, 0);
        EXPECT_EQ(r.explosionLoops, 2);  // kept
        EXPECT_EQ(r.waveTimer, 0);
        ParkRecord(r);
      }
      if (n == 70) {
        // The window closes here: the counts stay as they are until the next one.
        EXPECT_EQ(f.pool[0].waveTimer, 10);
        EXPECT_EQ(f.pool[1].waveTimer, 10);
        EXPECT_EQ(f.pool[2].waveTimer, 70);
        EXPECT_EQ(f.pool[4].waveTimer, 70);
      }
    }
    EXPECT_EQ(entered[0], (std::vector<int>{30, 60, 90, 120, 150}));
    EXPECT_EQ(entered[1], (std::vector<int>{60, 120}));
    EXPECT_EQ(entered[2], (std::vector<int>{90}));
    EXPECT_EQ(entered[3], (std::vector<int>{120}));
    EXPECT_EQ(entered[4], (std::vector<int>{150}));
  }
}

// A curve still in play at its count is not sent in again; its count runs on, wraps at 160
// and it is tried again 160 calls later, when it enters if free.
TEST_F(ExtraPaths, CurveInPlayAtItsCountIsTriedAgainACycleLater) {
  for (const CurveFamily& f : kCurves) {
    SCOPED_TRACE(f.name);
    WavePoolsReset();
    for (int i = 0; i < 60; ++i) f.schedule();  // curve 1 enters at call 60
    WaveEnemySlot& r = f.pool[1];
    ASSERT_EQ(r.active, 1);
    r.x = 250;
    r.phase = 33;
    for (int i = 0; i < 60; ++i) f.schedule();  // its count stands at 60 again: in play
    EXPECT_EQ(r.x, 250.0f);
    EXPECT_EQ(r.phase, 33.0f);
    EXPECT_EQ(r.waveTimer, 60);
    for (int i = 0; i < 100; ++i) f.schedule();
    EXPECT_EQ(r.waveTimer, 0);  // 159 wrapped to 0
    ParkRecord(r);
    for (int i = 0; i < 59; ++i) f.schedule();
    EXPECT_EQ(r.active, 0);
    f.schedule();
    EXPECT_EQ(r.active, 1);
    EXPECT_EQ(r.x, f.startX);
  }
  // Spawn of a slot outside the pool changes nothing.
  CornerCurveTopLeftSpawn(5);
  CornerCurveTopRightSpawn(-1);
}

// --- Corner-curve path -------------------------------------------------------------------------

// The whole flight at 1/8 s a frame (the phase advances 3.125 a frame): still in the frame
// after the spawn, falling at 220 px/s, swinging sideways at 110, 210 and 310 px/s (the phase
// 40.625 between two bands keeps 310), then level at 410 px/s until it leaves at the side.
// The burst of four fires in the frames of phase 11-20, the burst of five in 21-30, from the
// curve pair (records 0 and 1) where they stand when record 0 calls them.
TEST_F(ExtraPaths, CurveFliesItsBandsFiresInTheMiddleOnesAndLeavesAtItsSide) {
  for (const CurveFamily& f : kCurves) {
    SCOPED_TRACE(f.name);
    WavePoolsReset();
    gPlayerAlive = 0;  // the bursts fly freely
    f.spawn(0);
    f.spawn(1);
    WaveEnemySlot& r = f.pool[0];
    // The offsets (x from the start, y) after each frame 1..17.
    const float kDx[] = {0,   0,       0,      0,       13.75f, 27.5f,   41.25f, 67.5f,  93.75f,
                         120, 158.75f, 197.5f, 236.25f, 275,    326.25f, 377.5f, 428.75f};
    const float kY[] = {-100,   -72.5f, -45,    -17.5f, 10,     37.5f,  65,     92.5f, 120,
                        147.5f, 175,    202.5f, 230,    257.5f, 257.5f, 257.5f, 257.5f};
    std::vector<int> fired4, fired5;
    for (int frame = 1; frame <= 17; ++frame) {
      // Record 0 moves and fires first: the burst of five leaves record 1 where it stood
      // before its own move.
      const float x1 = f.pool[1].x, y1 = f.pool[1].y;
      f.move();
      ASSERT_EQ(r.active, 1) << frame;
      EXPECT_EQ(r.x, f.startX + f.side * kDx[frame - 1]) << frame;
      EXPECT_EQ(r.y, kY[frame - 1]) << frame;
      EXPECT_EQ(r.phase, 3.125f * frame) << frame;
      if (BurstActive(f.burst4, 4)) {
        fired4.push_back(frame);
        for (int s = 0; s < 4; ++s) {
          EXPECT_EQ(f.burst4[s].x, r.x + 40);
          EXPECT_EQ(f.burst4[s].y, r.y + 50);
        }
      }
      if (BurstActive(f.burst5, 5)) {
        fired5.push_back(frame);
        EXPECT_EQ(f.burst5[4].x, x1 + 40);
        EXPECT_EQ(f.burst5[4].y, y1 + 50);
      }
      ParkBurst(f.burst4, 4);
      ParkBurst(f.burst5, 5);
    }
    EXPECT_EQ(fired4, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(fired5, (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(r.vx, f.side * 410);
    EXPECT_EQ(r.vy, 0.0f);
    // 51.25 px a frame: the next frame carries it past 540 (or below 0).
    f.move();
    EXPECT_EQ(r.active, 0);
    EXPECT_EQ(r.x, -500.0f);
    EXPECT_EQ(r.y, 2550.0f);
  }
}

// The bands by the phase a move reaches, edges included; between bands the speeds stay; at
// 101 the phase starts again with the speeds left alone. The right-hand curve stores the
// sideways speeds negative.
TEST_F(ExtraPaths, BandsAtTheirEdgesAndBetween) {
  struct Case {
    float phase;
    float vx, vy;  // expected, left-hand curve; 5, 5 = unchanged
    bool fires4, fires5;
    float phaseAfter;
  };
  const Case cases[] = {
      {0, 0, 220, false, false, 0},       {10, 0, 220, false, false, 10},
      {10.5f, 5, 5, false, false, 10.5f}, {11, 110, 220, true, false, 11},
      {20, 110, 220, true, false, 20},    {20.5f, 5, 5, false, false, 20.5f},
      {21, 210, 220, false, true, 21},    {30, 210, 220, false, true, 30},
      {31, 310, 220, false, false, 31},   {40, 310, 220, false, false, 40},
      {40.5f, 5, 5, false, false, 40.5f}, {41, 410, 0, false, false, 41},
      {100, 410, 0, false, false, 100},   {100.5f, 5, 5, false, false, 100.5f},
      {101, 5, 5, false, false, 0},       {250, 5, 5, false, false, 0},
  };
  gFrameSeconds = 0;
  gPlayerAlive = 0;
  for (const CurveFamily& f : kCurves) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << f.name << " phase " << c.phase);
      Place(f.pool[0], 200, 200, c.phase);
      f.pool[0].vx = 5;
      f.pool[0].vy = 5;
      Place(f.pool[1], 200, 200, -5);  // in no band: only the origin of the burst of five
      f.move();
      const float vx = c.vx == 5 ? 5 : f.side * c.vx;
      EXPECT_EQ(f.pool[0].vx, vx);
      EXPECT_EQ(f.pool[0].vy, c.vy);
      EXPECT_EQ(f.pool[0].phase, c.phaseAfter);
      EXPECT_EQ(BurstActive(f.burst4, 4), c.fires4);
      EXPECT_EQ(BurstActive(f.burst5, 5), c.fires5);
      ParkBurst(f.burst4, 4);
      ParkBurst(f.burst5, 5);
    }
  }
}

// Bottom for both, then each side: strict comparisons, parked records too; an exploding curve
// still advances and fires (its Draw holds the wreck still).
TEST_F(ExtraPaths, CurveLimitsAndTheExplodingCurveStillFires) {
  gFrameSeconds = 0;
  gPlayerAlive = 0;
  struct Case {
    float x, y;
    bool leftStays, rightStays;
  };
  const Case cases[] = {
      {200, 480, true, true},     {200, 480.5f, false, false}, {540, 100, true, true},
      {540.5f, 100, false, true}, {0, 100, true, true},        {-0.5f, 100, true, false},
      {200, -2550, true, true},  // the reset's place above the field is inside both
  };
  for (const Case& c : cases) {
    for (const CurveFamily& f : kCurves) {
      Place(f.pool[2], c.x, c.y, 60);
      f.pool[2].active = 0;  // parked or not, the limits hold
      f.move();
      const bool stays = f.side > 0 ? c.leftStays : c.rightStays;
      EXPECT_EQ(f.pool[2].x == c.x, stays) << f.name << " " << c.x << "," << c.y;
    }
  }
  for (const CurveFamily& f : kCurves) {
    SCOPED_TRACE(f.name);
    Place(f.pool[0], 200, 100, 15);
    f.hit(0);
    f.move();
    EXPECT_TRUE(BurstActive(f.burst4, 4));
    ParkBurst(f.burst4, 4);
  }
}

// --- Corner-curve drawing and hits -------------------------------------------------------------

TEST_F(ExtraPaths, CurveShowsItsPhaseCellAndExplodesInPlace) {
  // The left-hand curve draws its cell from ZAK12, parked or not.
  Place(gCornerCurveTopLeftPool[3], 200, 100, 25);
  gCornerCurveTopLeftPool[3].active = 0;
  CornerCurveTopLeftDraw();
  EXPECT_EQ(MarkAt(200, 100), MarkOf(gImgZAK12, 2));

  // A hit curve stops and explodes for 4 loops of 8 frames with one sound a loop, then is
  // parked with its counters cleared; the hit setters ignore slots outside the pool.
  for (const CurveFamily& f : kCurves) {
    SCOPED_TRACE(f.name);
    f.hit(5);
    f.hit(-1);
    Place(f.pool[4], 300, 250, 60);
    f.pool[4].vx = f.side * 410;
    f.hit(4);
    EXPECT_EQ(f.pool[4].hit, 1);
    const int sounds = BomPlays();
    int frames = 0;
    while (f.pool[4].hit == 1 && frames < 100) {
      gvDraw::Clear();
      f.draw();
      if (frames == 9) {
        EXPECT_EQ(MarkAt(300, 250), MarkOf(gImgZBAK2B, 1));
      }
      EXPECT_EQ(f.pool[4].vx, 0.0f);
      f.move();  // moves with the cleared speeds
      ++frames;
    }
    EXPECT_EQ(frames, 32);
    EXPECT_EQ(BomPlays() - sounds, 4);
    EXPECT_EQ(f.pool[4].active, 0);
    EXPECT_EQ(f.pool[4].y, 2550.0f);
    EXPECT_EQ(f.pool[4].explosionLoops, 0);
  }
}

// A curve's flame follows the blend switch like the other extra-stage families: plainly
// blitted while it is 0, and not drawn at all for a value other than 0 and 1, though the
// explosion still runs its frames and sounds.
TEST_F(ExtraPaths, CurveFlameDrawsNothingForAnUnknownBlendValue) {
  for (const CurveFamily& f : kCurves) {
    SCOPED_TRACE(f.name);
    for (int blend : {0, 2}) {
      SCOPED_TRACE(blend);
      gExplosionBlend = blend;
      Place(f.pool[2], 300, 250, 60);
      f.hit(2);
      const int sounds = BomPlays();
      gvDraw::Clear();
      f.draw();
      const auto mark = MarkAt(300, 250);
      if (blend == 0) {
        EXPECT_EQ(mark, MarkOf(gImgZBAK2B, 0));
      } else {
        EXPECT_NE(mark, MarkOf(gImgZBAK2B, 0));
      }
      EXPECT_EQ(f.pool[2].explosionFrame, 1);
      EXPECT_EQ(BomPlays() - sounds, 1);
      f.pool[2].hit = 0;
      f.pool[2].explosionFrame = 0;
    }
  }
}

// --- Gunship -------------------------------------------------------------------------------------

// At 1/8 s a frame the phase advances 5 a frame: frames 1-8 descend (200 px/s left, 170
// down), 9-14 halt and fire the fan, 15-24 dive (150 left, 280 down), frame 25 reaches 125
// and starts the cycle again; the halt cleared vx, so the second descent is straight down
// and is parked once y passes 480.
TEST_F(ExtraPaths, GunshipDescendsHaltsFiresDivesAndIsParkedInItsSecondCycle) {
  gPlayerAlive = 0;
  gZak50Gunship.explosionLoops = 3;
  Zak50GunshipSpawn();
  HeavyEnemySlot& g = gZak50Gunship;
  EXPECT_EQ(g.explosionLoops, 3);
  EXPECT_EQ(g.vx, 200.0f);
  EXPECT_EQ(g.vy, 280.0f);
  g.x = 400;  // a spawn of a ship in play changes nothing
  Zak50GunshipSpawn();
  EXPECT_EQ(g.x, 400.0f);
  g.x = 540;
  for (int frame = 1; frame <= 8; ++frame) {
    Zak50GunshipMove();
    EXPECT_EQ(g.x, 540 - 25.0f * frame);
    EXPECT_EQ(g.y, -150 + 21.25f * frame);
  }
  for (const BulletSlot& b : gZak50GunshipFanDrop6Pool) EXPECT_EQ(b.active, 0);
  for (int frame = 9; frame <= 14; ++frame) {
    Zak50GunshipMove();
    EXPECT_EQ(g.x, 340.0f);
    EXPECT_EQ(g.y, 20.0f);
    EXPECT_EQ(g.vx, 0.0f);
    for (const BulletSlot& b : gZak50GunshipFanDrop6Pool) EXPECT_EQ(b.active, 1);
    Zak50GunshipFanDrop6Move();  // the fan falls away between the halt's frames
  }
  for (int frame = 15; frame <= 24; ++frame) {
    Zak50GunshipMove();
    EXPECT_EQ(g.x, 340 - 18.75f * (frame - 14));
    EXPECT_EQ(g.y, 20 + 35.0f * (frame - 14));
  }
  Zak50GunshipMove();
  EXPECT_EQ(g.phase, 0.0f);
  EXPECT_EQ(g.y, 370.0f);
  for (int frame = 1; frame <= 5; ++frame) {
    Zak50GunshipMove();
    EXPECT_EQ(g.x, 152.5f);
    EXPECT_EQ(g.y, 370 + 21.25f * frame);
  }
  Zak50GunshipMove();  // 497.5
  EXPECT_EQ(g.active, 0);
  EXPECT_EQ(g.x, -500.0f);
}

// Between the bands (40-41, 70-71, 120-121) the ship stands still; the field limits are
// strict, a parked ship is parked again.
TEST_F(ExtraPaths, GunshipStandsStillBetweenBandsAndKeepsToItsBox) {
  gPlayerAlive = 0;
  gFrameSeconds = 1.0f / 64;  // 0.625 phase a frame
  HeavyEnemySlot& g = gZak50Gunship;
  Zak50GunshipSpawn();
  for (float phase : {40.0f, 70.125f, 120.25f}) {
    g.x = 300;
    g.y = 200;
    g.phase = phase;
    Zak50GunshipMove();
    EXPECT_EQ(g.x, 300.0f) << phase;
    EXPECT_EQ(g.y, 200.0f) << phase;
  }
  for (const BulletSlot& b : gZak50GunshipFanDrop6Pool) EXPECT_EQ(b.active, 0);

  gFrameSeconds = 0;
  struct Case {
    float x, y;
    bool stays;
  };
  const Case cases[] = {{-100, 0, true}, {-100.5f, 0, false}, {540, 0, true}, {540.5f, 0, false},
                        {0, -160, true}, {0, -160.5f, false}, {0, 480, true}, {0, 480.5f, false}};
  for (const Case& c : cases) {
    g.active = 0;
    g.x = c.x;
    g.y = c.y;
    g.phase = 50;
    Zak50GunshipMove();  // parked: no halt, no fan
    EXPECT_EQ(g.x == c.x, c.stays) << c.x << "," << c.y;
  }
  for (const BulletSlot& b : gZak50GunshipFanDrop6Pool) EXPECT_EQ(b.active, 0);
}

// A burning gunship flies on and still fires in its halt; its eight blasts are plain blits
// even with blended explosions; Move parks it off the field and Draw finishes the explosion
// there, with its sounds, before clearing the record.
TEST_F(ExtraPaths, GunshipExplodesWithEightBlastsWhileFlyingOn) {
  gPlayerAlive = 0;
  gExplosionBlend = 1;
  HeavyEnemySlot& g = gZak50Gunship;
  Zak50GunshipSpawn();
  g.x = 200;
  g.y = 150;
  g.phase = 50;
  Zak50GunshipHit();
  EXPECT_EQ(g.hit, 1);
  gvDraw::Clear();
  Zak50GunshipDraw();
  // The corners of the blasts that no later blast covers (the second and fourth lie under
  // the sixth and seventh).
  const struct {
    int dx, dy, picture;
  } blasts[] = {{-25, 35, gImgZBAK3B},  {55, -45, gImgZBAK3B}, {-3, -23, gImgZBAK2B},
                {113, -23, gImgZBAK2B}, {-3, 93, gImgZBAK2B},  {113, 93, gImgZBAK3B}};
  for (const auto& b : blasts) {
    EXPECT_EQ(MarkAt(200 + b.dx, 150 + b.dy), MarkOf(b.picture, 0)) << b.dx << "," << b.dy;
  }
  EXPECT_EQ(g.explosionFrameAlt, 1);
  EXPECT_EQ(g.explosionFrame, 0);
  EXPECT_EQ(g.vx, 200.0f);  // speeds are left alone

  Zak50GunshipMove();
  for (const BulletSlot& b : gZak50GunshipFanDrop6Pool) EXPECT_EQ(b.active, 1);
  g.phase = 100;
  Zak50GunshipMove();
  EXPECT_EQ(g.y, 150 + 35.0f);
  g.y = 490;
  Zak50GunshipMove();
  EXPECT_EQ(g.active, 0);
  int frames = 1;
  while (g.hit == 1 && frames < 100) {
    Zak50GunshipDraw();
    ++frames;
  }
  EXPECT_EQ(frames, 32);
  EXPECT_EQ(g.explosionLoops, 0);
  EXPECT_EQ(g.explosionFrameAlt, 0);
  // Not hit: the sprite shows, parked or not.
  g.x = 100;
  g.y = 100;
  gvDraw::Clear();
  Zak50GunshipDraw();
  EXPECT_EQ(MarkAt(100, 100), MarkOf(gImgZAK50));
}

// --- Gunship fan ---------------------------------------------------------------------------------

// Fire starts each free record and puts all six into the formation at the gunship, those in
// flight included; it sets no speed.
TEST_F(ExtraPaths, FanFireFillsFreeRecordsAndPullsTheWholeFanBack) {
  gZak50Gunship.x = 100;
  gZak50Gunship.y = 50;
  BulletSlot* fan = gZak50GunshipFanDrop6Pool;
  const float kX[6] = {220, 220, 220, 160, 160, 160};
  const float kY[6] = {110, 155, 170, 170, 155, 110};
  Zak50GunshipFanDrop6Fire();
  for (int n = 0; n < 6; ++n) {
    EXPECT_EQ(fan[n].active, 1);
    EXPECT_EQ(fan[n].x, kX[n]);
    EXPECT_EQ(fan[n].y, kY[n]);
    EXPECT_EQ(fan[n].vy, 0.0f);
  }
  // All in flight: a fire changes nothing.
  gZak50Gunship.x = 300;
  fan[2].y = 400;
  Zak50GunshipFanDrop6Fire();
  EXPECT_EQ(fan[2].y, 400.0f);
  EXPECT_EQ(fan[0].x, 220.0f);
  // One parked: all six are pulled back.
  ParkRecord(fan[4]);
  Zak50GunshipFanDrop6Fire();
  for (int n = 0; n < 6; ++n) {
    EXPECT_EQ(fan[n].active, 1);
    EXPECT_EQ(fan[n].x, kX[n] + 200);
    EXPECT_EQ(fan[n].y, kY[n]);
  }
}

// Each active record falls at 150 px/s and makes the four outer records drift once: with all
// six in flight the outer ones move 168 px/s sideways and the inner ones 84; with only
// records 0 and 5, 56 px/s. Inactive records neither move nor touch the ship.
TEST_F(ExtraPaths, FanFallsAndOpensFasterTheMoreOfItFlies) {
  gPlayerAlive = 0;
  gZak50Gunship.x = 100;
  gZak50Gunship.y = 50;
  BulletSlot* fan = gZak50GunshipFanDrop6Pool;
  Zak50GunshipFanDrop6Fire();
  Zak50GunshipFanDrop6Move();
  const float kDx[6] = {21, 10.5f, 0, 0, -10.5f, -21};
  const float kX[6] = {220, 220, 220, 160, 160, 160};
  const float kY[6] = {110, 155, 170, 170, 155, 110};
  for (int n = 0; n < 6; ++n) {
    EXPECT_EQ(fan[n].x, kX[n] + kDx[n]) << n;
    EXPECT_EQ(fan[n].y, kY[n] + 18.75f) << n;
    EXPECT_EQ(fan[n].vy, 150.0f);
  }
  for (int n = 1; n <= 4; ++n) ParkRecord(fan[n]);
  fan[0].x = 300;
  fan[5].x = 200;
  Zak50GunshipFanDrop6Move();
  EXPECT_EQ(fan[0].x, 307.0f);
  EXPECT_EQ(fan[5].x, 193.0f);
  EXPECT_EQ(fan[1].x, -500 + 3.5f);  // drifts with the others, parked or not
  EXPECT_EQ(fan[1].y, 2550.0f);
}

// Bottom limit by profile, a bomb parks every bullet, and the contact box (bounds included)
// ends the ship while the bullet flies on.
TEST_F(ExtraPaths, FanLimitsBombAndContact) {
  for (const DisplayProfile* profile : {&kWideProfile, &kStdProfile}) {
    SCOPED_TRACE(profile->programName);
    Open(*profile);
    gFrameSeconds = 0;
    gPlayerAlive = 0;
    const float bottom = profile == &kStdProfile ? 540 : 480;
    BulletSlot& b = gZak50GunshipFanDrop6Pool[2];
    for (float y : {bottom, bottom + 0.5f}) {
      b.active = 1;
      b.x = 100;
      b.y = y;
      Zak50GunshipFanDrop6Move();
      EXPECT_EQ(b.active, y == bottom ? 1 : 0) << y;
    }
    b.active = 1;
    b.x = -3000;  // no left, right or top limit
    b.y = -3000;
    Zak50GunshipFanDrop6Move();
    EXPECT_EQ(b.active, 1);
  }
  gFrameSeconds = 0;
  BulletSlot& b = gZak50GunshipFanDrop6Pool[3];
  struct Case {
    float ex, ey;
    bool kills;
  };
  const Case cases[] = {{10, 20, true},     {30, 30, true},     {9.5f, 25, false},
                        {30.5f, 25, false}, {20, 19.5f, false}, {20, 30.5f, false}};
  for (const Case& c : cases) {
    gPlayerAlive = 1;
    b.active = 1;
    b.x = gPlayerX + c.ex;
    b.y = gPlayerY + c.ey;
    Zak50GunshipFanDrop6Move();
    EXPECT_EQ(gPlayerAlive == 0, c.kills) << c.ex << "," << c.ey;
    EXPECT_EQ(b.active, 1);
  }
  gPlayerAlive = 1;
  b.active = 0;  // a record not in flight never touches
  Zak50GunshipFanDrop6Move();
  EXPECT_EQ(gPlayerAlive, 1);
  b.active = 1;
  gBombActive = 1;
  Zak50GunshipFanDrop6Move();
  EXPECT_EQ(b.active, 0);
  EXPECT_EQ(gPlayerAlive, 1);
}

TEST_F(ExtraPaths, FanDrawsEveryRecordAndWrapsItsCell) {
  BulletSlot* fan = gZak50GunshipFanDrop6Pool;
  fan[0].animFrame = 8;  // the reset may start a record past the last cell
  fan[1].animFrame = 6;
  fan[2].animFrame = 3;
  fan[2].x = 250;
  fan[2].y = 300;
  Zak50GunshipFanDrop6Draw();
  EXPECT_EQ(fan[0].animFrame, 0);
  EXPECT_EQ(fan[1].animFrame, 0);
  EXPECT_EQ(fan[2].animFrame, 4);
  EXPECT_EQ(MarkAt(250, 300), MarkOf(gImgVAL201, 3));
}

// --- Line bursts ---------------------------------------------------------------------------------

struct BurstCase {
  const char* name;
  void (*fire)();
  void (*move)();
  void (*draw)();
  AimedBulletSlot* pool;
  int records;
  float* originX;
  float* originY;
  float ox, oy;
  std::vector<float> speeds;
};

std::vector<BurstCase> Bursts() {
  return {
      {"DiagonalCrosserLeftLineBurst4",
       DiagonalCrosserLeftLineBurst4Fire,
       DiagonalCrosserLeftLineBurst4Move,
       DiagonalCrosserLeftLineBurst4Draw,
       gDiagonalCrosserLeftLineBurst4Pool,
       4,
       &gDiagonalCrosserLeftPool[0].x,
       &gDiagonalCrosserLeftPool[0].y,
       30,
       50,
       {120, 160, 200, 240}},
      {"DiagonalCrosserLeftLineBurst5",
       DiagonalCrosserLeftLineBurst5Fire,
       DiagonalCrosserLeftLineBurst5Move,
       DiagonalCrosserLeftLineBurst5Draw,
       gDiagonalCrosserLeftLineBurst5Pool,
       5,
       &gDiagonalCrosserLeftPool[1].x,
       &gDiagonalCrosserLeftPool[1].y,
       30,
       50,
       {120, 160, 200, 240, 280}},
      {"DiagonalCrosserRightLineBurst4",
       DiagonalCrosserRightLineBurst4Fire,
       DiagonalCrosserRightLineBurst4Move,
       DiagonalCrosserRightLineBurst4Draw,
       gDiagonalCrosserRightLineBurst4Pool,
       4,
       &gDiagonalCrosserRightPool[0].x,
       &gDiagonalCrosserRightPool[0].y,
       30,
       50,
       {120, 160, 200, 240}},
      {"DiagonalCrosserRightLineBurst5",
       DiagonalCrosserRightLineBurst5Fire,
       DiagonalCrosserRightLineBurst5Move,
       DiagonalCrosserRightLineBurst5Draw,
       gDiagonalCrosserRightLineBurst5Pool,
       5,
       &gDiagonalCrosserRightPool[1].x,
       &gDiagonalCrosserRightPool[1].y,
       30,
       50,
       {120, 160, 200, 240, 280}},
      {"SideCrosserLeftLineBurst4",
       SideCrosserLeftLineBurst4Fire,
       SideCrosserLeftLineBurst4Move,
       SideCrosserLeftLineBurst4Draw,
       gSideCrosserLeftLineBurst4Pool,
       4,
       &gSideCrosserLeftPool[0].x,
       &gSideCrosserLeftPool[0].y,
       30,
       40,
       {120, 160, 200, 240}},
      {"SideCrosserLeftLineBurst5",
       SideCrosserLeftLineBurst5Fire,
       SideCrosserLeftLineBurst5Move,
       SideCrosserLeftLineBurst5Draw,
       gSideCrosserLeftLineBurst5Pool,
       5,
       &gSideCrosserLeftPool[1].x,
       &gSideCrosserLeftPool[1].y,
       30,
       40,
       {120, 160, 200, 240, 280}},
      {"SideCrosserRightLineBurst4",
       SideCrosserRightLineBurst4Fire,
       SideCrosserRightLineBurst4Move,
       SideCrosserRightLineBurst4Draw,
       gSideCrosserRightLineBurst4Pool,
       4,
       &gSideCrosserRightPool[0].x,
       &gSideCrosserRightPool[0].y,
       30,
       40,
       {120, 160, 200, 240}},
      {"SideCrosserRightLineBurst5",
       SideCrosserRightLineBurst5Fire,
       SideCrosserRightLineBurst5Move,
       SideCrosserRightLineBurst5Draw,
       gSideCrosserRightLineBurst5Pool,
       5,
       &gSideCrosserRightPool[1].x,
       &gSideCrosserRightPool[1].y,
       30,
       40,
       {120, 160, 200, 240, 280}},
      {"CornerCurveTopLeftLineBurst4",
       CornerCurveTopLeftLineBurst4Fire,
       CornerCurveTopLeftLineBurst4Move,
       CornerCurveTopLeftLineBurst4Draw,
       gCornerCurveTopLeftLineBurst4Pool,
       4,
       &gCornerCurveTopLeftPool[0].x,
       &gCornerCurveTopLeftPool[0].y,
       40,
       50,
       {230, 270, 310, 350}},
      {"CornerCurveTopLeftLineBurst5",
       CornerCurveTopLeftLineBurst5Fire,
       CornerCurveTopLeftLineBurst5Move,
       CornerCurveTopLeftLineBurst5Draw,
       gCornerCurveTopLeftLineBurst5Pool,
       5,
       &gCornerCurveTopLeftPool[1].x,
       &gCornerCurveTopLeftPool[1].y,
       40,
       50,
       {200, 230, 260, 290, 340}},
      {"CornerCurveTopRightLineBurst4",
       CornerCurveTopRightLineBurst4Fire,
       CornerCurveTopRightLineBurst4Move,
       CornerCurveTopRightLineBurst4Draw,
       gCornerCurveTopRightLineBurst4Pool,
       4,
       &gCornerCurveTopRightPool[0].x,
       &gCornerCurveTopRightPool[0].y,
       40,
       50,
       {230, 270, 310, 350}},
      {"CornerCurveTopRightLineBurst5",
       CornerCurveTopRightLineBurst5Fire,
       CornerCurveTopRightLineBurst5Move,
       CornerCurveTopRightLineBurst5Draw,
       gCornerCurveTopRightLineBurst5Pool,
       5,
       &gCornerCurveTopRightPool[1].x,
       &gCornerCurveTopRightPool[1].y,
       40,
       50,
       {200, 230, 260, 290, 340}},
  };
}

// Each burst leaves its origin record plus its muzzle offset, one aim for all, each record at
// its own speed; the aim points at the ship's corner + (22, 22); the faster records lead along
// the line; a record already in flight keeps its place and course but gets its speed again.
TEST_F(ExtraPaths, BurstsLeaveTheirOriginOnOneAimAtTheirOwnSpeeds) {
  gPlayerAlive = 0;
  gPlayerX = 300;
  gPlayerY = 380;
  for (const BurstCase& c : Bursts()) {
    SCOPED_TRACE(c.name);
    *c.originX = 150;
    *c.originY = 60;
    AimedBulletSlot& flying = c.pool[1];
    flying.active = 1;
    flying.x = 7;
    flying.y = 9;
    flying.angle = 2;
    flying.speed = 1;
    c.fire();
    const float mx = 150 + c.ox, my = 60 + c.oy;
    const float dx = 322 - mx, dy = 402 - my;
    for (int s = 0; s < c.records; ++s) {
      const AimedBulletSlot& b = c.pool[s];
      EXPECT_EQ(b.active, 1);
      EXPECT_EQ(b.speed, c.speeds[static_cast<std::size_t>(s)]) << s;
      if (s == 1) {
        EXPECT_EQ(b.x, 7.0f);
        EXPECT_EQ(b.angle, 2.0f);
        continue;
      }
      EXPECT_EQ(b.x, mx);
      EXPECT_EQ(b.y, my);
      EXPECT_NEAR(b.angle, std::atan2(dy, dx), 1e-6);
    }
    gFrameSeconds = 0.25f;
    c.move();
    // Along the line toward the ship, the last record ahead.
    const AimedBulletSlot& last = c.pool[c.records - 1];
    const AimedBulletSlot& first = c.pool[0];
    EXPECT_NEAR((last.y - my) * dx, (last.x - mx) * dy, 1e-2);
    EXPECT_GT(last.y, first.y);
    EXPECT_NEAR(std::hypot(last.x - mx, last.y - my),
                c.speeds[static_cast<std::size_t>(c.records - 1)] * 0.25f, 1e-3);
    ParkBurst(c.pool, c.records);
  }
}

// The aim in every direction: the angle lies in [-pi/2, 3pi/2) and points at the target; with
// the target exactly on the muzzle the burst flies straight up, straight below it straight
// down. The sum with pi is rounded once, from double precision.
TEST_F(ExtraPaths, BurstAimPointsAtTheShipInEveryDirection) {
  gPlayerAlive = 0;
  gFrameSeconds = 0;
  AimedBulletSlot& b = gSideCrosserLeftLineBurst4Pool[0];
  gSideCrosserLeftPool[0].x = 200;
  gSideCrosserLeftPool[0].y = 200;  // muzzle (230, 240)
  for (float tx : {-70.0f, -3.0f, 0.0f, 0.5f, 90.0f}) {
    for (float ty : {-130.0f, -1.0f, 0.0f, 2.0f, 60.0f}) {
      gPlayerX = 230 + tx - 22;
      gPlayerY = 240 + ty - 22;
      ParkRecord(b);
      SideCrosserLeftLineBurst4Fire();
      SCOPED_TRACE(::testing::Message() << tx << "," << ty);
      EXPECT_GE(b.angle, static_cast<float>(-kPi / 2));
      EXPECT_LE(b.angle, static_cast<float>(3 * kPi / 2));
      if (tx == 0 && ty <= 0) {
        EXPECT_EQ(b.angle, static_cast<float>(3 * kPi / 2));
      } else if (tx == 0) {
        EXPECT_EQ(b.angle, static_cast<float>(kPi / 2));
      } else {
        EXPECT_NEAR(std::cos(b.angle), tx / std::hypot(tx, ty), 1e-5);
        EXPECT_NEAR(std::sin(b.angle), ty / std::hypot(tx, ty), 1e-5);
      }
      if (tx < 0) {
        const float base = std::atan(ty / tx);
        EXPECT_EQ(b.angle, static_cast<float>(static_cast<double>(base) + kPi));
      }
    }
  }
}

// A burst fired while its origin is parked starts far outside the field and the next Move
// parks it before it is ever drawn; the origin is read whatever its state.
TEST_F(ExtraPaths, BurstFromAParkedOriginIsParkedAtOnce) {
  gFrameSeconds = 0.125f;
  for (const BurstCase& c : Bursts()) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(*c.originX, -500.0f);  // parked by the reset
    c.fire();
    EXPECT_EQ(c.pool[0].x, *c.originX + c.ox);
    EXPECT_EQ(c.pool[0].y, *c.originY + c.oy);
    c.move();
    for (int s = 0; s < c.records; ++s) EXPECT_EQ(c.pool[s].active, 0);
  }
  // A curve other than 0 or 1 in its firing band makes records 0 and 1 fire, from where they
  // are.
  gPlayerAlive = 0;
  gFrameSeconds = 0;
  Place(gCornerCurveTopRightPool[3], 300, 100, 25);
  gCornerCurveTopRightPool[1].x = 111;
  gCornerCurveTopRightPool[1].y = 22;
  CornerCurveTopRightMove();
  EXPECT_EQ(gCornerCurveTopRightLineBurst5Pool[0].x, 151.0f);
  EXPECT_EQ(gCornerCurveTopRightLineBurst5Pool[0].y, 72.0f);
  EXPECT_EQ(gCornerCurveTopRightLineBurst4Pool[0].active, 0);
}

// The bursts leave the box -20..540 x -20..480 in both profiles (strict), all go under a bomb,
// and one in the contact box ends the ship and flies on.
TEST_F(ExtraPaths, BurstLimitsBombAndContact) {
  for (const DisplayProfile* profile : {&kWideProfile, &kStdProfile}) {
    SCOPED_TRACE(profile->programName);
    Open(*profile);
    gFrameSeconds = 0;
    gPlayerAlive = 0;
    struct Case {
      float x, y;
      bool stays;
    };
    const Case cases[] = {{540, 100, true},     {540.5f, 100, false}, {-20, 100, true},
                          {-20.5f, 100, false}, {100, 480, true},     {100, 480.5f, false},
                          {100, -20, true},     {100, -20.5f, false}};
    for (const BurstCase& c : Bursts()) {
      for (const Case& k : cases) {
        AimedBulletSlot& b = c.pool[c.records - 1];
        b.active = 1;
        b.x = k.x;
        b.y = k.y;
        c.move();
        EXPECT_EQ(b.active, k.stays ? 1 : 0) << c.name << " " << k.x << "," << k.y;
        ParkRecord(b);
      }
    }
  }
  gFrameSeconds = 0;
  AimedBulletSlot& b = gDiagonalCrosserRightLineBurst5Pool[2];
  const struct {
    float ex, ey;
    bool kills;
  } contacts[] = {{10, 20, true}, {30, 30, true}, {9.5f, 25, false}, {20, 30.5f, false}};
  for (const auto& k : contacts) {
    gPlayerAlive = 1;
    b.active = 1;
    b.x = gPlayerX + k.ex;
    b.y = gPlayerY + k.ey;
    DiagonalCrosserRightLineBurst5Move();
    EXPECT_EQ(gPlayerAlive == 0, k.kills) << k.ex << "," << k.ey;
    EXPECT_EQ(b.active, 1);
  }
  gPlayerAlive = 1;
  gBombActive = 1;
  DiagonalCrosserRightLineBurst5Move();
  EXPECT_EQ(b.active, 0);
  EXPECT_EQ(gPlayerAlive, 1);
  EXPECT_FALSE(AnyActive(gDiagonalCrosserRightLineBurst5Pool));
}

TEST_F(ExtraPaths, BurstDrawsEveryRecordAndWrapsItsCell) {
  for (const BurstCase& c : Bursts()) {
    SCOPED_TRACE(c.name);
    gvDraw::Clear();
    c.pool[0].animFrame = 9;
    c.pool[1].animFrame = 6;
    c.pool[2].animFrame = 2;
    c.pool[2].x = 150;
    c.pool[2].y = 150;
    c.draw();
    EXPECT_EQ(c.pool[0].animFrame, 0);
    EXPECT_EQ(c.pool[1].animFrame, 0);
    EXPECT_EQ(c.pool[2].animFrame, 3);
    EXPECT_EQ(MarkAt(150, 150), MarkOf(gImgVAL201, 2));
    ParkRecord(c.pool[2]);
  }
}

}  // namespace
}  // namespace enemytest
