// The heavy scripted enemies: spawn values in the order drawn, the path scripts at their band
// edges (the snap to the hold point, the jump back, the calls made only inside their ranges),
// the mirrored script, the twin-beam ships' hops with their beams, the large explosion with its
// ninth cell and debris, and the fans.
#include <optional>
#include <vector>

#include "engine/system/random.h"
#include "families/enemies/beams.h"
#include "families/enemies/heavies.h"
#include "families/enemies/lasers.h"
#include "tests/harness/enemy_fixture.h"

namespace enemytest {
namespace {

using Heavies = EnemyTest;

// A frame of 0.125 s advances the path clock by 5.625 units; the entry moves 27.5 px, a
// sideways leg 31.25 px and an up or down leg 35 px.
constexpr float kPhaseStep = 5.625f;

void Place(HeavyEnemySlot& s, float x, float y, float phase) {
  s.x = x;
  s.y = y;
  s.phase = phase;
  s.active = 1;
  s.hit = 0;
}

// --- Spawn ---

TEST_F(Heavies, SpawnPlacesAtTheRightEdgeAndKeepsHitPointsAndClocks) {
  struct Case {
    const char* name;
    void (*spawn)();
    HeavyEnemySlot* s;
    int yBase;
    bool twoDraws;
  };
  const Case cases[] = {
      {"Zak52Heavy", Zak52HeavySpawn, &gZak52Heavy, 150, false},
      {"Zak60HeavyA", Zak60HeavyASpawn, &gZak60HeavyA, 150, false},
      {"Zak60HeavyB", Zak60HeavyBSpawn, &gZak60HeavyB, 140, false},
      {"Zak60HeavyC", Zak60HeavyCSpawn, &gZak60HeavyC, 160, false},
      {"Zak54TwinBeamA", Zak54TwinBeamASpawn, &gZak54TwinBeamA, 165, true},
      {"Zak54TwinBeamB", Zak54TwinBeamBSpawn, &gZak54TwinBeamB, 25, true},
      {"Zak54TwinBeamC", Zak54TwinBeamCSpawn, &gZak54TwinBeamC, 325, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeavyEnemySlot& s = *c.s;
    s.hitPoints = -3;
    s.attackClock = 77;
    s.tripleLaserTimer = 5;
    s.explosionLoops = 2;
    s.hit = 1;
    s.explosionFrame = 4;
    s.phase = 300;
    SeedRand(1234);
    const int first = Rand() % 20;
    const int second = Rand() % 20;
    SeedRand(1234);
    c.spawn();
    const int expectedY = c.twoDraws ? c.yBase + (first - second) : c.yBase + first;
    EXPECT_EQ(s.x, 800);
    EXPECT_EQ(s.y, static_cast<float>(expectedY));
    EXPECT_EQ(s.vx, 220);
    EXPECT_EQ(s.vy, 280);
    EXPECT_EQ(s.phase, 0);
    EXPECT_EQ(s.hit, 0);
    EXPECT_EQ(s.explosionFrame, 0);
    EXPECT_EQ(s.active, 1);
    EXPECT_EQ(s.hitPoints, -3);  // not restored: the next hit breaks it again
    EXPECT_EQ(s.attackClock, 77);
    EXPECT_EQ(s.tripleLaserTimer, 5);
    EXPECT_EQ(s.explosionLoops, 2);

    // A record in play is left alone.
    s.x = 400;
    c.spawn();
    EXPECT_EQ(s.x, 400);
  }
}

TEST_F(Heavies, SpawnHeightsFollowThePlayfieldOnTheTallScreen) {
  Open(kStdProfile);
  SeedRand(99);
  const int r = Rand() % 20;
  SeedRand(99);
  Zak52HeavySpawn();
  EXPECT_EQ(gZak52Heavy.y, static_cast<float>(210 + r));
}

// --- The mid-boss script ---

// Where the ship goes from (300, 200) in one frame that brings the clock to `newPhase`.
struct BandCase {
  float newPhase;
  float dx, dy;
  bool holds;
};

TEST_F(Heavies, Zak52HeavyScriptMovesByBandAtItsEdges) {
  const BandCase cases[] = {
      {50, -27.5f, 0, false},    {50.5f, 0, 0, false},       {51, 0, 0, true},
      {70, 0, 0, true},          {71, -31.25f, -35, false},  {80, -31.25f, -35, false},
      {81, 31.25f, 35, false},   {91, -31.25f, 35, false},   {101, 31.25f, -35, false},
      {110.5f, 0, 0, false},     {111, 0, 0, true},          {151, -31.25f, 0, false},
      {171, 0, 0, false},        {191, 31.25f, 0, false},    {211, 0, 0, true},
      {241, -31.25f, 35, false}, {261, 0, 0, false},         {321, 31.25f, -35, false},
      {341, 0, 0, true},         {381, -31.25f, -35, false}, {411, 31.25f, 35, false},
      {441, -31.25f, 35, false}, {461, 31.25f, -35, false},  {481, 0, 0, true},
      {600, 0, 0, true},         {600.5f, 0, 0, false},
  };
  for (const BandCase& c : cases) {
    SCOPED_TRACE(c.newPhase);
    Place(gZak52Heavy, 300, 200, c.newPhase - kPhaseStep);
    gZak52Heavy.vx = 220;
    gZak52Heavy.vy = 280;
    Zak52HeavyMove();
    EXPECT_EQ(gZak52Heavy.phase, c.newPhase);
    if (c.holds) {
      EXPECT_EQ(gZak52Heavy.x, 520);
      EXPECT_EQ(gZak52Heavy.y, 140);
      EXPECT_EQ(gZak52Heavy.vx, 0);
    } else {
      EXPECT_EQ(gZak52Heavy.x, 300 + c.dx);
      EXPECT_EQ(gZak52Heavy.y, 200 + c.dy);
    }
  }
}

TEST_F(Heavies, Zak52HeavyScriptJumpsBackTo51AfterItsEnd) {
  Place(gZak52Heavy, 300, 200, 601 - kPhaseStep);
  Zak52HeavyMove();
  EXPECT_EQ(gZak52Heavy.phase, 51);
  EXPECT_EQ(gZak52Heavy.x, 300);  // 601 lies in no band: nothing moves that frame
  EXPECT_EQ(gZak52Heavy.y, 200);

  // The next frame is in the hold of the fan band again; the entry leg never repeats.
  for (BulletSlot& b : gZak52HeavyFanDrop4Pool) b.active = 0;
  Zak52HeavyMove();
  EXPECT_EQ(gZak52Heavy.x, 520);
  EXPECT_EQ(gZak52HeavyFanDrop4Pool[0].active, 1);
}

TEST_F(Heavies, Zak52HeavyEntryCoversAbout244PixelsBeforeTheSnap) {
  gFrameSeconds = 1.0f / 60;
  Zak52HeavySpawn();
  float lastEntryX = 800;
  while (gZak52Heavy.phase < 51) {
    Zak52HeavyMove();
    if (gZak52Heavy.phase <= 50) lastEntryX = gZak52Heavy.x;
  }
  EXPECT_NEAR(800 - lastEntryX, 244, 5);
  EXPECT_EQ(gZak52Heavy.x, 520);
  EXPECT_EQ(gZak52Heavy.y, 140);
}

TEST_F(Heavies, Zak52HeavyHoldsAt170OnTheTallScreen) {
  Open(kStdProfile);
  Place(gZak52Heavy, 300, 200, 51 - kPhaseStep);
  Zak52HeavyMove();
  EXPECT_EQ(gZak52Heavy.y, 170);
}

// Runs the script from `from` to `to` in small steps and counts the frames whose new clock
// lies in any of the ranges, against the counters the script's calls advance.
TEST_F(Heavies, Zak52HeavyCallsItsLasersAndFanOnlyInsideTheirRanges) {
  gFrameSeconds = 1.0f / 64;  // 0.703125 units a frame, exact
  Place(gZak52Heavy, 520, 140, 51);
  gZak52Heavy.curlLaserATimer = 0;
  gZak52Heavy.curlLaserBTimer = 0;
  int curlA = 0;
  int curlB = 0;
  int fan = 0;
  auto in = [](float p, float a, float b) { return a <= p && p <= b; };
  for (int frame = 0; frame < 900; ++frame) {
    const float phase = gZak52Heavy.phase + 45 * gFrameSeconds;
    if (in(phase, 176, 190) || in(phase, 276, 290) || in(phase, 306, 320)) ++curlA;
    if (in(phase, 500, 540)) ++curlB;
    if (in(phase, 51, 70)) ++fan;
    for (BulletSlot& b : gZak52HeavyFanDrop4Pool) b.active = 0;
    Zak52HeavyMove();
    EXPECT_EQ(gZak52HeavyFanDrop4Pool[0].active, in(phase, 51, 70) ? 1 : 0) << phase;
  }
  ASSERT_GT(curlA, 0);
  ASSERT_GT(curlB, 0);
  ASSERT_GT(fan, 0);
  // Each call of a schedule raises its counter by one, back to 0 after 48.
  EXPECT_EQ(gZak52Heavy.curlLaserATimer, curlA % 48);
  EXPECT_EQ(gZak52Heavy.curlLaserBTimer, curlB % 48);
  // Segment 0 of a curl laser is never launched.
  EXPECT_EQ(gZak52HeavyCurlLaserAPool[0].active, 0);
  EXPECT_EQ(gZak52HeavyCurlLaserBPool[0].active, 0);
}

TEST_F(Heavies, Zak52HeavyIsParkedPastItsBounds) {
  struct Case {
    float x, y;
    bool parked;
  };
  const Case cases[] = {{-260, 200, false},  {-260.5f, 200, true}, {800, 200, false},
                        {800.5f, 200, true}, {300, -200, false},   {300, -200.5f, true},
                        {300, 480, false},   {300, 480.5f, true}};
  for (const Case& c : cases) {
    Place(gZak52Heavy, c.x, c.y, 0);
    gZak52Heavy.active = 0;  // the bounds hold for a record out of play too
    Zak52HeavyMove();
    EXPECT_EQ(gZak52Heavy.x == -500, c.parked) << c.x << "," << c.y;
  }
}

// --- The mirrored script ---

TEST_F(Heavies, Zak60HeavyCMirrorsTheLoopsAndStartsTwoBandsLater) {
  struct Case {
    float newPhase;
    float dx, dy;
  };
  const Case cases[] = {
      {71, 31.25f, 35},   {81, -31.25f, -35},  {91, 31.25f, -35},  {101, -31.25f, 35},
      {260, -31.25f, 35}, {261, 0, 0},         {261.9f, 0, 0},     {262, 0, 0},
      {381, 31.25f, 35},  {411, -31.25f, -35}, {441, 31.25f, -35}, {460, 31.25f, -35},
      {461, 0, 0},        {461.9f, 0, 0},      {462, -31.25f, 35}, {480, -31.25f, 35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.newPhase);
    Place(gZak60HeavyC, 300, 200, c.newPhase - kPhaseStep);
    gZak60HeavyC.vy = 280;
    Zak60HeavyCMove();
    EXPECT_FLOAT_EQ(gZak60HeavyC.x, 300 + c.dx);
    EXPECT_FLOAT_EQ(gZak60HeavyC.y, 200 + c.dy);
  }
}

TEST_F(Heavies, Zak60HeaviesAAndBRunTheMidBossScriptWithoutCalls) {
  struct Case {
    void (*move)();
    HeavyEnemySlot* s;
  };
  for (const Case& c :
       {Case{Zak60HeavyAMove, &gZak60HeavyA}, Case{Zak60HeavyBMove, &gZak60HeavyB}}) {
    void (*move)() = c.move;
    HeavyEnemySlot* s = c.s;
    Place(*s, 300, 200, 461 - kPhaseStep);
    s->vy = 280;
    move();
    EXPECT_EQ(s->x, 331.25f);
    EXPECT_EQ(s->y, 165);
    Place(*s, 300, 200, 51 - kPhaseStep);
    move();
    EXPECT_EQ(s->x, 520);
  }
  for (const BulletSlot& b : gZak52HeavyFanDrop4Pool) EXPECT_EQ(b.active, 0);
}

// --- The twin-beam ships ---

TEST_F(Heavies, TwinBeamShipsCrossInThreeHopsFiringBothBeamsAtEachStop) {
  struct Case {
    const char* name;
    void (*spawn)();
    void (*move)();
    HeavyEnemySlot* s;
    BeamSlot* beam1;
    BeamSlot* beam2;
  };
  const Case cases[] = {
      {"A", Zak54TwinBeamASpawn, Zak54TwinBeamAMove, &gZak54TwinBeamA, &gZak54TwinBeamABeam1,
       &gZak54TwinBeamABeam2},
      {"B", Zak54TwinBeamBSpawn, Zak54TwinBeamBMove, &gZak54TwinBeamB, &gZak54TwinBeamBBeam1,
       &gZak54TwinBeamBBeam2},
      {"C", Zak54TwinBeamCSpawn, Zak54TwinBeamCMove, &gZak54TwinBeamC, &gZak54TwinBeamCBeam1,
       &gZak54TwinBeamCBeam2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gFrameSeconds = 1.0f / 60;
    c.spawn();
    std::vector<float> stops;
    bool stopped = false;
    int frames = 0;
    while (c.s->active == 1 && frames < 2000) {
      c.beam1->active = 0;
      c.beam2->active = 0;
      c.move();
      ++frames;
      const bool stopping = 51 <= c.s->phase && c.s->phase <= 70;
      EXPECT_EQ(c.beam1->active, stopping ? 1 : 0);
      EXPECT_EQ(c.beam2->active, stopping ? 1 : 0);
      if (stopping && !stopped) stops.push_back(c.s->x);
      stopped = stopping;
    }
    // About 556, 284 and 12: a leg's length depends on how many whole frames its band
    // catches, so each hop may land a frame's step (about 4 px) either way.
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_NEAR(stops[0], 556, 6);
    EXPECT_NEAR(stops[1], 284, 6);
    EXPECT_NEAR(stops[2], 12, 6);
    EXPECT_EQ(c.s->x, -500);  // parked once past -200
  }
}

// --- Draw and the explosion ---

TEST_F(Heavies, HeavyExplosionDrawsTheNinthCellAndDebrisThenStaysSilentWithItsHitKept) {
  Place(gZak52Heavy, 300, 150, 200);
  gZak52Heavy.hit = 1;
  for (int frame = 0; frame < 32; ++frame) {
    gvDraw::Clear();
    Zak52HeavyDraw();
    const int f = frame % 8;
    EXPECT_EQ(MarkAt(300 - 25, 150 + 35), MarkOf(gImgZBAK3B, f)) << frame;
    EXPECT_EQ(MarkAt(300 - 2, 150 - 22), MarkOf(gImgZBAK2B, f)) << frame;
    if (f <= 2) {
      EXPECT_EQ(MarkAt(300 + 55, 150 + 35), MarkOf(gImgZBAK2B, f)) << frame;
    }
    // The last debris cell, drawn over the others, flies down and to the left.
    EXPECT_EQ(MarkAt(300 + 75 - 5 * f, 150 + 55 + 5 * f), MarkOf(gImgZBAK6B, f)) << frame;
  }
  EXPECT_EQ(BomPlays(), 4);
  EXPECT_EQ(gZak52Heavy.active, 0);
  EXPECT_EQ(gZak52Heavy.hit, 1);
  EXPECT_EQ(gZak52Heavy.x, -500);
  EXPECT_EQ(gZak52Heavy.explosionLoops, 0);

  // Parked with the flag raised: nothing more is drawn or heard.
  gZak52Heavy.x = 300;  // even where it would be seen
  gvDraw::Clear();
  for (int i = 0; i < 10; ++i) Zak52HeavyDraw();
  EXPECT_EQ(BomPlays(), 4);
  EXPECT_EQ(MarkAt(300 - 25, 150 + 35), std::nullopt);
  EXPECT_EQ(MarkAt(300, 150), std::nullopt);
}

TEST_F(Heavies, TwinBeamShipExplodesWithoutDebrisAndIsCleared) {
  Place(gZak54TwinBeamA, 300, 150, 0);
  gZak54TwinBeamA.hit = 1;
  gZak54TwinBeamA.active = 0;  // a twin-beam ship explodes wherever it is
  gvDraw::Clear();
  Zak54TwinBeamADraw();
  EXPECT_EQ(MarkAt(300 - 25, 150 + 35), MarkOf(gImgZBAK3B, 0));
  EXPECT_NE(MarkAt(300 + 75, 150 + 55), MarkOf(gImgZBAK6B, 0));
  for (int i = 1; i < 32; ++i) Zak54TwinBeamADraw();
  EXPECT_EQ(BomPlays(), 4);
  EXPECT_EQ(gZak54TwinBeamA.hit, 0);
  EXPECT_EQ(gZak54TwinBeamA.x, -500);
}

TEST_F(Heavies, SpritesShowWhileNotHit) {
  struct Case {
    void (*draw)();
    HeavyEnemySlot* s;
    int* sprite;
  };
  const Case cases[] = {{Zak52HeavyDraw, &gZak52Heavy, &gImgZAK52},
                        {Zak60HeavyBDraw, &gZak60HeavyB, &gImgZAK60},
                        {Zak54TwinBeamCDraw, &gZak54TwinBeamC, &gImgZAK54}};
  for (const Case& c : cases) {
    gvDraw::Clear();
    Place(*c.s, 200, 100, 0);
    c.draw();
    EXPECT_EQ(MarkAt(200, 100), MarkOf(*c.sprite));
  }
}

// --- Fans ---

TEST_F(Heavies, Zak52HeavyFanLeavesTheHullAndSpreads) {
  Place(gZak52Heavy, 400, 100, 0);
  gZak52HeavyFanDrop4Pool[2].active = 1;  // one still in flight: it is placed again too
  gZak52HeavyFanDrop4Pool[2].x = 10;
  Zak52HeavyFanDrop4Fire();
  const float expected[4][2] = {{530, 140}, {490, 140}, {490, 240}, {530, 240}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(gZak52HeavyFanDrop4Pool[i].active, 1);
    EXPECT_EQ(gZak52HeavyFanDrop4Pool[i].x, expected[i][0]);
    EXPECT_EQ(gZak52HeavyFanDrop4Pool[i].y, expected[i][1]);
  }
  gPlayerX = 0;
  gPlayerY = 400;
  Zak52HeavyFanDrop4Move();
  const float rise[4] = {-35, -20, 20, 35};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(gZak52HeavyFanDrop4Pool[i].x, expected[i][0] - 21.25f);
    EXPECT_EQ(gZak52HeavyFanDrop4Pool[i].y, expected[i][1] + rise[i] * 0.125f);
  }
  // A bomb parks the whole fan; the next Fire launches all four again from the hull.
  gBombActive = 1;
  Zak52HeavyFanDrop4Move();
  for (const BulletSlot& b : gZak52HeavyFanDrop4Pool) EXPECT_EQ(b.x, -500);
  gBombActive = 0;
  Zak52HeavyFanDrop4Fire();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(gZak52HeavyFanDrop4Pool[i].x, expected[i][0]);
}

TEST_F(Heavies, Zak52HeavyFanKillsInsideItsBox) {
  BulletSlot& b = gZak52HeavyFanDrop4Pool[0];
  b.active = 1;
  gFrameSeconds = 0;
  struct Case {
    float ex, ey;
    bool dies;
  };
  const Case cases[] = {{10, 20, true}, {30, 30, true}, {9.5f, 25, false}, {20, 30.5f, false}};
  for (const Case& c : cases) {
    gPlayerAlive = 1;
    b.x = gPlayerX + c.ex;
    b.y = gPlayerY + c.ey;
    Zak52HeavyFanDrop4Move();
    EXPECT_EQ(gPlayerAlive == 0, c.dies) << c.ex << "," << c.ey;
  }
}

TEST_F(Heavies, TwinBeamFansFallAndDriftOncePerActiveRecord) {
  Place(gZak54TwinBeamB, 400, 100, 0);
  Zak54TwinBeamBFanDrop4Fire();
  gPlayerX = 0;
  gPlayerY = 0;
  Zak54TwinBeamBFanDrop4Move();
  // Four active records: record 0 drifts right and record 3 left four times.
  EXPECT_EQ(gZak54TwinBeamBFanDrop4Pool[0].x, 520 + 4 * 20 * 0.125f);
  EXPECT_EQ(gZak54TwinBeamBFanDrop4Pool[3].x, 460 - 4 * 20 * 0.125f);
  EXPECT_EQ(gZak54TwinBeamBFanDrop4Pool[1].x, 520);
  EXPECT_EQ(gZak54TwinBeamBFanDrop4Pool[0].y, 190 + 140 * 0.125f);  // B falls at 140

  Place(gZak54TwinBeamC, 400, 100, 0);
  Zak54TwinBeamCFanDrop6Fire();
  for (int i = 1; i < 6; ++i) gZak54TwinBeamCFanDrop6Pool[i].active = 0;  // one in flight
  Zak54TwinBeamCFanDrop6Move();
  EXPECT_EQ(gZak54TwinBeamCFanDrop6Pool[0].x, 520 + 28 * 0.125f);
  EXPECT_EQ(gZak54TwinBeamCFanDrop6Pool[1].x, 520 + 14 * 0.125f);
  EXPECT_EQ(gZak54TwinBeamCFanDrop6Pool[4].x, 460 - 14 * 0.125f);
  EXPECT_EQ(gZak54TwinBeamCFanDrop6Pool[5].x, 460 - 28 * 0.125f);
  EXPECT_EQ(gZak54TwinBeamCFanDrop6Pool[0].y, 160 + 150 * 0.125f);
  EXPECT_EQ(gZak54TwinBeamCFanDrop6Pool[1].y, 205);  // idle: does not fall

  // Parked past the bottom.
  gZak54TwinBeamCFanDrop6Pool[0].y = 480.5f;
  gFrameSeconds = 0;
  Zak54TwinBeamCFanDrop6Move();
  EXPECT_EQ(gZak54TwinBeamCFanDrop6Pool[0].x, -500);
}

}  // namespace
}  // namespace enemytest
