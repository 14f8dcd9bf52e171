// The formation families: when each slot enters from a reset, the restart of a slot's count,
// the phase bands and their edges, the line bursts and their origin record and limits, the
// fire gates, the divers' shots under a bomb, the corner curve's cells and both profiles.
#include <cmath>
#include <string>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/system/random.h"
#include "families/enemies/basic.h"
#include "families/enemies/side_formations.h"
#include "families/enemies/wave_formations.h"
#include "shapes/enemies/formation.h"
#include "tests/harness/enemy_fixture.h"

namespace enemytest {
namespace {

using Formations = EnemyTest;

struct ScheduleCase {
  const char* name;
  void (*schedule)();
  WaveEnemySlot* pool;
  int spacing;
  int cycle;
  bool restart;
  float startX, startY;
  float vx, vy;  // starting speeds
};

const ScheduleCase kScheduleCases[] = {
    {"WaveDiverLeft", WaveDiverLeftSchedule, gWaveDiverLeft, 30, 151, false, 10, 20, 200, 200},
    {"WaveDiverRight", WaveDiverRightSchedule, gWaveDiverRight, 30, 151, false, 540, 20, -200, 200},
    {"CornerCurveBottomLeft", CornerCurveBottomLeftSchedule, gCornerCurveBottomLeft, 30, 160, true,
     105, 480, 0, 0},
    {"CornerCurveBottomRight", CornerCurveBottomRightSchedule, gCornerCurveBottomRight, 30, 160,
     true, 435, 480, 0, 0},
    {"SideEntryLeftHigh", SideEntryLeftHighSchedule, gSideEntryLeftHigh, 30, 160, false, -140, 100,
     0, 0},
    {"SideEntryRightHigh", SideEntryRightHighSchedule, gSideEntryRightHigh, 30, 160, false, 800,
     100, 0, 0},
    {"SideEntryLeftLow", SideEntryLeftLowSchedule, gSideEntryLeftLow, 30, 160, false, -140, 240, 0,
     0},
    {"SideEntryRightLow", SideEntryRightLowSchedule, gSideEntryRightLow, 30, 160, false, 800, 240,
     0, 0},
    {"Zak4SwoopLeft", Zak4SwoopLeftSchedule, gZak4SwoopLeft, 30, 190, true, 125, -70, 0, 0},
    {"Zak4SwoopRight", Zak4SwoopRightSchedule, gZak4SwoopRight, 30, 190, true, 415, -70, 0, 0},
    {"Zak4RiserLeft", Zak4RiserLeftSchedule, gZak4RiserLeft, 30, 190, false, 105, 480, 0, 0},
    {"Zak4RiserRight", Zak4RiserRightSchedule, gZak4RiserRight, 20, 120, false, 435, 480, 0, 0},
};

// Every slot is taken out of play as soon as it enters, so it is free at each of its counts:
// without the restart slot k enters at spacing (k + 1) of every cycle; with it, every
// spacing (k + 1) calls.
TEST_F(Formations, SlotsEnterAtTheirCountsFromAReset) {
  for (const ScheduleCase& c : kScheduleCases) {
    SCOPED_TRACE(c.name);
    WavePoolsReset();
    const int calls = 2 * c.cycle + 40;
    for (int k = 0; k < 5; ++k) c.pool[k].phase = 7;  // a path family's spawn clears it
    std::vector<std::vector<int>> entered(5), expected(5);
    for (int call = 1; call <= calls; ++call) {
      c.schedule();
      for (int k = 0; k < 5; ++k) {
        WaveEnemySlot& r = c.pool[k];
        if (r.active == 0) continue;
        entered[k].push_back(call);
        EXPECT_EQ(r.x, c.startX);
        EXPECT_EQ(r.y, c.startY);
        EXPECT_EQ(r.vx, c.vx);
        EXPECT_EQ(r.vy, c.vy);
        EXPECT_EQ(r.hit, 0);
        if (c.vx == 0) {
          EXPECT_EQ(r.phase, 0.0f);
        }
        r.active = 0;
        r.phase = 7;
      }
    }
    for (int k = 0; k < 5; ++k) {
      const int count = c.spacing * (k + 1);
      for (int call = 1; call <= calls; ++call) {
        const bool due = c.restart ? call % count == 0
                                   : (call - count) % c.cycle == 0 && call >= count;
        if (due) expected[k].push_back(call);
      }
      EXPECT_EQ(entered[k], expected[k]) << "slot " << k;
    }
  }
}

TEST_F(Formations, DiverFormationEntersAgainOneCycleLater) {
  // With every slot free, the diver formation enters at the 30th to 150th call, and 151 calls
  // later again; a slot still in play at its count waits for the next cycle.
  std::vector<int> entries;
  for (int call = 1; call <= 151 + 30; ++call) {
    WaveDiverLeftSchedule();
    if (gWaveDiverLeft[0].active == 1 && (entries.empty() || call == 30 + 151)) {
      entries.push_back(call);
      if (call == 30 + 151) break;
    }
    if (call == 150) gWaveDiverLeft[0].active = 0;  // leaves before the next cycle
  }
  EXPECT_EQ(entries, (std::vector<int>{30, 181}));
}

TEST_F(Formations, RestartingSlotStillInPlayAtItsCountEntersACycleLater) {
  // Corner curve slot 0 enters at call 30 and starts its count again; at its next count
  // (call 60) it is still in play, so its count runs on to the wrap at 160 and its next
  // chance comes at call 60 + 160.
  for (int call = 1; call <= 30; ++call) CornerCurveBottomLeftSchedule();
  ASSERT_EQ(gCornerCurveBottomLeft[0].active, 1);
  EXPECT_EQ(gCornerCurveBottomLeft[0].waveTimer, 0);
  gCornerCurveBottomLeft[0].x = 222;  // a record in play is left alone at its count
  for (int call = 31; call <= 60; ++call) CornerCurveBottomLeftSchedule();
  EXPECT_EQ(gCornerCurveBottomLeft[0].x, 222.0f);
  EXPECT_EQ(gCornerCurveBottomLeft[0].waveTimer, 30);
  gCornerCurveBottomLeft[0].active = 0;
  int enteredAt = 0;
  for (int call = 61; call <= 240 && enteredAt == 0; ++call) {
    CornerCurveBottomLeftSchedule();
    if (gCornerCurveBottomLeft[0].active == 1) enteredAt = call;
  }
  EXPECT_EQ(enteredAt, 60 + 160);
  // Slot 1 entered at call 60 and stayed in play: its count ran on from there and wrapped
  // at call 220, out of step with slot 0's.
  EXPECT_EQ(gCornerCurveBottomLeft[1].active, 1);
  EXPECT_EQ(gCornerCurveBottomLeft[1].waveTimer, 0);
  EXPECT_EQ(gCornerCurveBottomLeft[0].waveTimer, 0);
}

// --- Phase-band path ---

TEST_F(Formations, BandsSetTheSpeedsAtAndBetweenTheirEdges) {
  struct Case {
    float phase;
    float vx, vy;  // the riser's speeds after the call; 9, 9 = kept
  };
  const Case cases[] = {
      {0, 0, -400},    {10, 0, -400},   {10.5f, 9, 9},   {11, 110, -220}, {20, 110, -220},
      {20.5f, 9, 9},   {21, 210, -220}, {30, 210, -220}, {30.5f, 9, 9},   {31, 310, -220},
      {40, 310, -220}, {40.5f, 9, 9},   {41, 180, 0},    {100, 180, 0},   {100.5f, 9, 9},
  };
  gFrameSeconds = 0;  // the phase stays where it is put
  for (const Case& c : cases) {
    WaveEnemySlot& r = gZak4RiserLeft[2];
    Place(r, 300, 200, c.phase);
    r.vx = 9;
    r.vy = 9;
    Zak4RiserLeftMove();
    EXPECT_EQ(r.vx, c.vx) << c.phase;
    EXPECT_EQ(r.vy, c.vy) << c.phase;
    EXPECT_EQ(r.x, 300.0f);
    EXPECT_EQ(r.phase, c.phase);
  }
}

TEST_F(Formations, RecordMovesWithThePreviousBandsSpeedsThenTheNewBandsAndWraps) {
  // Rate 25 at 0.125 s: 3.125 phase units per call.
  WaveEnemySlot& r = gZak4RiserRight[0];
  Place(r, 300, 300, 9.375f);
  r.vx = 0;
  r.vy = -400;
  Zak4RiserRightMove();  // phase 12.5: band 11 to 20
  EXPECT_EQ(r.y, 250.0f);
  EXPECT_EQ(r.x, 300.0f);
  EXPECT_EQ(r.vx, -110.0f);
  EXPECT_EQ(r.vy, -220.0f);
  Zak4RiserRightMove();
  EXPECT_EQ(r.x, 300.0f - 110 * 0.125f);
  EXPECT_EQ(r.y, 250.0f - 220 * 0.125f);

  // Past 100 no band holds; once the phase reaches 101 it starts again at 0, wherever the
  // record is, and the first band holds at the next call.
  Place(r, 300, 300, 97.5f);
  r.vx = -180;
  Zak4RiserRightMove();  // 100.625: band 41 to 100 is left, the speeds stay
  EXPECT_EQ(r.phase, 100.625f);
  EXPECT_EQ(r.vx, -180.0f);
  Zak4RiserRightMove();  // 103.75 -> 0
  EXPECT_EQ(r.phase, 0.0f);
  EXPECT_EQ(r.vx, -180.0f);
  Zak4RiserRightMove();
  EXPECT_EQ(r.phase, 3.125f);
  EXPECT_EQ(r.vx, 0.0f);
  EXPECT_EQ(r.vy, -400.0f);

  // A parked record's phase stands still.
  r.active = 0;
  r.phase = 50;
  Zak4RiserRightMove();
  EXPECT_EQ(r.phase, 50.0f);
}

struct BoundsCase {
  const char* name;
  void (*move)();
  WaveEnemySlot* pool;
  float x, y;
  bool stays;
};

TEST_F(Formations, EachFamilyIsParkedOnlyPastItsOwnBounds) {
  gFrameSeconds = 0;
  const float past = 0.5f;
  const BoundsCase cases[] = {
      // Start points lie on or outside the field but inside their own bounds.
      {"SideEntryLeftHigh start", SideEntryLeftHighMove, gSideEntryLeftHigh, -140, 100, true},
      {"SideEntryLeftHigh far left", SideEntryLeftHighMove, gSideEntryLeftHigh, -400, 100, true},
      {"SideEntryLeftHigh right", SideEntryLeftHighMove, gSideEntryLeftHigh, 800 + past, 100,
       false},
      {"SideEntryLeftHigh bottom", SideEntryLeftHighMove, gSideEntryLeftHigh, 300, 480, true},
      {"SideEntryLeftHigh below", SideEntryLeftHighMove, gSideEntryLeftHigh, 300, 480 + past,
       false},
      {"SideEntryRightHigh start", SideEntryRightHighMove, gSideEntryRightHigh, 800, 100, true},
      {"SideEntryRightHigh far right", SideEntryRightHighMove, gSideEntryRightHigh, 1000, 100,
       true},
      {"SideEntryRightHigh left", SideEntryRightHighMove, gSideEntryRightHigh, -140 - past, 100,
       false},
      {"SideEntryLeftLow top", SideEntryLeftLowMove, gSideEntryLeftLow, 300, -100, true},
      {"SideEntryLeftLow above", SideEntryLeftLowMove, gSideEntryLeftLow, 300, -100 - past, false},
      {"SideEntryLeftLow far below", SideEntryLeftLowMove, gSideEntryLeftLow, 300, 900, true},
      {"SideEntryRightLow left", SideEntryRightLowMove, gSideEntryRightLow, -140 - past, 240,
       false},
      {"Zak4SwoopLeft start", Zak4SwoopLeftMove, gZak4SwoopLeft, 125, -70, true},
      {"Zak4SwoopLeft above", Zak4SwoopLeftMove, gZak4SwoopLeft, 125, -70 - past, false},
      {"Zak4SwoopRight left", Zak4SwoopRightMove, gZak4SwoopRight, -90 - past, 100, false},
      {"Zak4SwoopRight left edge", Zak4SwoopRightMove, gZak4SwoopRight, -90, 100, true},
      {"Zak4RiserLeft start", Zak4RiserLeftMove, gZak4RiserLeft, 105, 480, true},
      {"Zak4RiserLeft right", Zak4RiserLeftMove, gZak4RiserLeft, 800 + past, 100, false},
      {"Zak4RiserRight below", Zak4RiserRightMove, gZak4RiserRight, 435, 480 + past, false},
      {"CornerCurveBottomLeft start", CornerCurveBottomLeftMove, gCornerCurveBottomLeft, 105, 480,
       true},
      {"CornerCurveBottomLeft right", CornerCurveBottomLeftMove, gCornerCurveBottomLeft, 540 + past,
       200, false},
      {"CornerCurveBottomRight left", CornerCurveBottomRightMove, gCornerCurveBottomRight, -past,
       200, false},
      {"CornerCurveBottomRight top", CornerCurveBottomRightMove, gCornerCurveBottomRight, 200, -900,
       true},
      {"WaveDiverLeft start", WaveDiverLeftMove, gWaveDiverLeft, 10, 20, true},
      {"WaveDiverLeft left", WaveDiverLeftMove, gWaveDiverLeft, 10 - past, 20, false},
      {"WaveDiverRight start", WaveDiverRightMove, gWaveDiverRight, 540, 20, true},
      {"WaveDiverRight top", WaveDiverRightMove, gWaveDiverRight, 300, -90 - past, false},
      {"WaveDiverRight bottom", WaveDiverRightMove, gWaveDiverRight, 300, 480 + past, false},
  };
  for (const BoundsCase& c : cases) {
    WaveEnemySlot& r = c.pool[4];
    Place(r, c.x, c.y, 60);  // a band without a weapon
    c.move();
    EXPECT_EQ(r.active, c.stays ? 1 : 0) << c.name;
    if (!c.stays) {
      EXPECT_EQ(r.x, -500.0f) << c.name;
      EXPECT_EQ(r.y, 2550.0f) << c.name;
    }
    r = WaveEnemySlot{};
    r.x = -500;
    r.y = 2550;
  }
}

TEST_F(Formations, HighLaneAndSwoopBottomsFollowTheProfile) {
  Open(kStdProfile);
  gFrameSeconds = 0;
  Place(gSideEntryLeftHigh[0], 300, 540, 60);
  Place(gZak4SwoopRight[0], 300, 540, 60);
  Place(gCornerCurveBottomLeft[0], 300, 480.5f, 60);  // the corner curves keep 480
  SideEntryLeftHighMove();
  Zak4SwoopRightMove();
  CornerCurveBottomLeftMove();
  EXPECT_EQ(gSideEntryLeftHigh[0].active, 1);
  EXPECT_EQ(gZak4SwoopRight[0].active, 1);
  EXPECT_EQ(gCornerCurveBottomLeft[0].active, 0);
  gSideEntryLeftHigh[0].y = 540.5f;
  gZak4SwoopRight[0].y = 540.5f;
  SideEntryLeftHighMove();
  Zak4SwoopRightMove();
  EXPECT_EQ(gSideEntryLeftHigh[0].active, 0);
  EXPECT_EQ(gZak4SwoopRight[0].active, 0);
}

// --- Line bursts ---

TEST_F(Formations, LineBurstFiredByRecordThreeLeavesFromRecordZero) {
  // Record 0 is out of play but inside the bounds; record 3 enters the first band.
  gZak4SwoopLeft[0].x = 200;
  gZak4SwoopLeft[0].y = 100;
  Place(gZak4SwoopLeft[3], 400, 300, 0);
  gZak4SwoopLeftLineBurst4Pool[2].active = 1;  // in flight: keeps its place, gets its speed
  gZak4SwoopLeftLineBurst4Pool[2].x = 77;
  gPlayerX = 300;
  gPlayerY = 400;
  Zak4SwoopLeftMove();
  ASSERT_EQ(gZak4SwoopLeft[3].phase, 5.0f);
  for (int s = 0; s < 4; ++s) {
    const AimedBulletSlot& b = gZak4SwoopLeftLineBurst4Pool[s];
    EXPECT_EQ(b.active, 1) << s;
    EXPECT_EQ(b.speed, static_cast<float>(260 + 20 * s)) << s;
    if (s == 2) {
      EXPECT_EQ(b.x, 77.0f);
      continue;
    }
    EXPECT_EQ(b.x, 250.0f) << s;
    EXPECT_EQ(b.y, 150.0f) << s;
    EXPECT_EQ(b.dx, 322.0f - 250.0f);
    EXPECT_EQ(b.dy, 422.0f - 150.0f);
    EXPECT_EQ(b.angle, AimAngle(72, 272));
  }
  // The burst of 5 belongs to the second band.
  for (const AimedBulletSlot& b : gZak4SwoopLeftLineBurst5Pool) EXPECT_EQ(b.active, 0);

  // The bullets draw apart along their line, the last slot leading.
  Zak4SwoopLeftLineBurst4Move();
  const AimedBulletSlot* p = gZak4SwoopLeftLineBurst4Pool;
  EXPECT_GT(p[3].y, p[1].y);
  EXPECT_GT(p[1].y, p[0].y);
  EXPECT_NEAR((p[3].y - 150) / (p[3].x - 250), 272.0f / 72.0f, 1e-3);
}

TEST_F(Formations, BurstFromAParkedOriginIsNeverSeen) {
  // Record 0 of the corner curve is parked; record 2 is in the firing band with the boost on.
  gEnemyFireBoost = 1;
  Place(gCornerCurveBottomLeft[2], 200, 300, 12);
  gFrameSeconds = 0;
  CornerCurveBottomLeftMove();
  const WaveEnemySlot& origin = gCornerCurveBottomLeft[0];
  ASSERT_EQ(origin.active, 0);
  for (const AimedBulletSlot& b : gCornerCurveBottomLeftLineBurst4Pool) {
    EXPECT_EQ(b.active, 1);
    EXPECT_EQ(b.x, origin.x + 40);
    EXPECT_EQ(b.y, origin.y + 50);
    EXPECT_LT(b.y, -2000.0f);  // the reset parks the corner curves far above the field
  }
  CornerCurveBottomLeftLineBurst4Move();
  for (const AimedBulletSlot& b : gCornerCurveBottomLeftLineBurst4Pool) EXPECT_EQ(b.active, 0);

  // Without the boost the corner curves never fire.
  gEnemyFireBoost = 0;
  Place(gCornerCurveBottomLeft[1], 200, 300, 22);  // the burst of 5 leaves from record 1
  CornerCurveBottomLeftMove();
  for (const AimedBulletSlot& b : gCornerCurveBottomLeftLineBurst4Pool) EXPECT_EQ(b.active, 0);
  for (const AimedBulletSlot& b : gCornerCurveBottomLeftLineBurst5Pool) EXPECT_EQ(b.active, 0);
  gEnemyFireBoost = 1;
  CornerCurveBottomLeftMove();
  EXPECT_EQ(gCornerCurveBottomLeftLineBurst5Pool[4].x, 240.0f);
  EXPECT_EQ(gCornerCurveBottomLeftLineBurst5Pool[4].speed, 160.0f);
}

struct BurstLimitCase {
  const char* name;
  void (*move)();
  AimedBulletSlot* burst;
  float x, y;
  bool stays;
};

TEST_F(Formations, BurstLimitsOnTheRightAndBelowPerProfile) {
  for (const DisplayProfile* profile : {&kWideProfile, &kStdProfile}) {
    SCOPED_TRACE(profile->programName);
    Open(*profile);
    gFrameSeconds = 0;
    gPlayerAlive = 0;
    const bool tall = profile == &kStdProfile;  // the 800 x 600 profile
    const BurstLimitCase cases[] = {
        {"corner right edge", CornerCurveBottomRightLineBurst4Move,
         gCornerCurveBottomRightLineBurst4Pool, 540, 100, true},
        {"corner past right", CornerCurveBottomRightLineBurst4Move,
         gCornerCurveBottomRightLineBurst4Pool, 540.5f, 100, false},
        {"corner bottom", CornerCurveBottomLeftLineBurst5Move, gCornerCurveBottomLeftLineBurst5Pool,
         100, 480, true},
        {"corner past 480", CornerCurveBottomLeftLineBurst5Move,
         gCornerCurveBottomLeftLineBurst5Pool, 100, 480.5f, false},
        {"corner left", CornerCurveBottomLeftLineBurst5Move, gCornerCurveBottomLeftLineBurst5Pool,
         -20.5f, 100, false},
        {"swoop right edge", Zak4SwoopLeftLineBurst4Move, gZak4SwoopLeftLineBurst4Pool, 800, 100,
         true},
        {"swoop past right", Zak4SwoopLeftLineBurst4Move, gZak4SwoopLeftLineBurst4Pool, 800.5f, 100,
         false},
        {"swoop past 480", Zak4SwoopRightLineBurst5Move, gZak4SwoopRightLineBurst5Pool, 100, 480.5f,
         tall},
        {"swoop at 540", Zak4SwoopRightLineBurst5Move, gZak4SwoopRightLineBurst5Pool, 100, 540,
         tall},
        {"swoop past 540", Zak4SwoopRightLineBurst5Move, gZak4SwoopRightLineBurst5Pool, 100, 540.5f,
         false},
        {"swoop top", Zak4SwoopRightLineBurst5Move, gZak4SwoopRightLineBurst5Pool, 100, -20.5f,
         false},
    };
    for (const BurstLimitCase& c : cases) {
      AimedBulletSlot& b = c.burst[1];
      b.active = 1;
      b.x = c.x;
      b.y = c.y;
      c.move();
      EXPECT_EQ(b.active, c.stays ? 1 : 0) << c.name;
      ParkRecord(b);
    }
  }
}

TEST_F(Formations, BurstDrawsEverySlotAndWrapsItsAnimation) {
  gZak4SwoopLeftLineBurst4Pool[0].animFrame = 23;
  gCornerCurveBottomLeftLineBurst4Pool[0].animFrame = 8;  // a reset can start past the last cell
  gCornerCurveBottomLeftLineBurst4Pool[1].animFrame = 5;
  gCornerCurveBottomLeftLineBurst4Pool[2].animFrame = 0;
  AimedBulletSlot& shown = gCornerCurveBottomLeftLineBurst4Pool[1];
  shown.active = 1;
  shown.x = 300;
  shown.y = 200;
  Zak4SwoopLeftLineBurst4Draw();
  CornerCurveBottomLeftLineBurst4Draw();
  EXPECT_EQ(gZak4SwoopLeftLineBurst4Pool[0].animFrame, 0);
  EXPECT_EQ(gCornerCurveBottomLeftLineBurst4Pool[0].animFrame, 0);
  EXPECT_EQ(gCornerCurveBottomLeftLineBurst4Pool[1].animFrame, 6);
  EXPECT_EQ(gCornerCurveBottomLeftLineBurst4Pool[2].animFrame, 1);  // parked slots count too
  EXPECT_EQ(MarkAt(300, 200), MarkOf(gImgVAL201, 5));
}

TEST_F(Formations, BombParksBurstsAndAimedShotsButNotTheDiversShots) {
  gFrameSeconds = 0;
  gBombActive = 1;
  // Each lies on the ship's contact box.
  AimedBulletSlot& burst = gZak4SwoopRightLineBurst4Pool[0];
  burst.active = 1;
  burst.x = gPlayerX + 20;
  burst.y = gPlayerY + 25;
  AimedBulletSlot& shot = gSideEntryRightHighAimedShotPool[3];
  shot.active = 1;
  shot.x = gPlayerX + 20;
  shot.y = gPlayerY + 25;
  Zak4SwoopRightLineBurst4Move();
  SideEntryRightHighAimedShotMove();
  EXPECT_EQ(burst.active, 0);
  EXPECT_EQ(shot.active, 0);
  EXPECT_EQ(gPlayerAlive, 1);

  WaveDiverRightShotDownRightWideFire();
  BulletSlot& down = gWaveDiverRightShotDownRightWidePool[0];
  down.x = gPlayerX + 20;
  down.y = gPlayerY + 25;
  WaveDiverRightShotDownRightWideMove();
  EXPECT_EQ(down.active, 1);
  EXPECT_EQ(gPlayerAlive, 0);
}

// --- Divers' downward shots ---

struct DownShotCase {
  const char* name;
  void (*fire)();
  void (*move)();
  BulletSlot* pool;
  WaveEnemySlot* divers;
  float ox, oy;
  float dxPerCall;  // x change per 0.125 s call
};

TEST_F(Formations, DiverShotsLeaveTheirDiverAndFanOut) {
  const DownShotCase cases[] = {
      {"L down", WaveDiverLeftShotDownFire, WaveDiverLeftShotDownMove, gWaveDiverLeftShotDownPool,
       gWaveDiverLeft, 37, 40, 0},
      {"L left", WaveDiverLeftShotDownLeftFire, WaveDiverLeftShotDownLeftMove,
       gWaveDiverLeftShotDownLeftPool, gWaveDiverLeft, 37, 44, -2.5f},
      {"L right", WaveDiverLeftShotDownRightFire, WaveDiverLeftShotDownRightMove,
       gWaveDiverLeftShotDownRightPool, gWaveDiverLeft, 37, 44, 2.5f},
      {"L left wide", WaveDiverLeftShotDownLeftWideFire, WaveDiverLeftShotDownLeftWideMove,
       gWaveDiverLeftShotDownLeftWidePool, gWaveDiverLeft, 37, 30, -5},
      {"R down", WaveDiverRightShotDownFire, WaveDiverRightShotDownMove,
       gWaveDiverRightShotDownPool, gWaveDiverRight, 37, 40, 0},
      {"R left", WaveDiverRightShotDownLeftFire, WaveDiverRightShotDownLeftMove,
       gWaveDiverRightShotDownLeftPool, gWaveDiverRight, 37, 44, -2.5f},
      {"R right", WaveDiverRightShotDownRightFire, WaveDiverRightShotDownRightMove,
       gWaveDiverRightShotDownRightPool, gWaveDiverRight, 37, 44, 2.5f},
      {"R left wide", WaveDiverRightShotDownLeftWideFire, WaveDiverRightShotDownLeftWideMove,
       gWaveDiverRightShotDownLeftWidePool, gWaveDiverRight, 37, 30, -5},
      {"R right wide", WaveDiverRightShotDownRightWideFire, WaveDiverRightShotDownRightWideMove,
       gWaveDiverRightShotDownRightWidePool, gWaveDiverRight, 42, 30, 5},
  };
  gPlayerAlive = 0;
  for (const DownShotCase& c : cases) {
    Place(c.divers[1], 200, 100, 0);
    c.fire();
    const BulletSlot& b = c.pool[1];
    EXPECT_EQ(b.x, 200 + c.ox) << c.name;
    EXPECT_EQ(b.y, 100 + c.oy) << c.name;
    c.move();
    EXPECT_EQ(b.x, 200 + c.ox + c.dxPerCall) << c.name;
    EXPECT_EQ(b.y, 100 + c.oy + 16.25f) << c.name;
    // A parked diver's slot fires from the parking place and is gone at the next move.
    EXPECT_EQ(c.pool[0].active, 0) << c.name;
    c.divers[1] = WaveEnemySlot{};
  }
  // Limits: the top edge by the shot's bottom, and y 480 in both profiles.
  gFrameSeconds = 0;
  BulletSlot& s = gWaveDiverLeftShotDownPool[3];
  for (float y : {-16.0f, 480.0f}) {
    s.active = 1;
    s.y = y;
    WaveDiverLeftShotDownMove();
    EXPECT_EQ(s.active, 1) << y;
  }
  for (float y : {-16.5f, 480.5f}) {
    s.active = 1;
    s.y = y;
    WaveDiverLeftShotDownMove();
    EXPECT_EQ(s.active, 0) << y;
  }
}

// --- Side-entry aimed shots and the fire gates ---

TEST_F(Formations, SideEntriesFireFromEverySlotInTheirBandBehindTheGate) {
  struct Case {
    const char* name;
    void (*move)();
    WaveEnemySlot* pool;
    AimedBulletSlot* shots;
    int level, boost;
    bool fires;
  };
  const Case cases[] = {
      {"LeftHigh level 1", SideEntryLeftHighMove, gSideEntryLeftHigh,
       gSideEntryLeftHighAimedShotPool, 1, 0, true},
      {"RightHigh level 1", SideEntryRightHighMove, gSideEntryRightHigh,
       gSideEntryRightHighAimedShotPool, 1, 0, true},
      {"LeftLow level 1", SideEntryLeftLowMove, gSideEntryLeftLow, gSideEntryLeftLowAimedShotPool,
       1, 0, false},
      {"RightLow level 1", SideEntryRightLowMove, gSideEntryRightLow,
       gSideEntryRightLowAimedShotPool, 1, 0, false},
      {"LeftLow level 2", SideEntryLeftLowMove, gSideEntryLeftLow, gSideEntryLeftLowAimedShotPool,
       2, 0, true},
      {"RightLow boost", SideEntryRightLowMove, gSideEntryRightLow, gSideEntryRightLowAimedShotPool,
       1, 1, true},
  };
  gFrameSeconds = 0;
  for (const Case& c : cases) {
    WavePoolsReset();
    gEnemyFireLevel = c.level;
    gEnemyFireBoost = c.boost;
    // Slot 2 lies in the firing band; the others are out of play inside the bounds.
    for (int j = 0; j < 5; ++j) {
      c.pool[j].x = static_cast<float>(300 + 10 * j);
      c.pool[j].y = 150;
    }
    Place(c.pool[2], 300, 200, 15);
    SeedRand(99);
    c.move();
    if (!c.fires) {
      for (int j = 0; j < 5; ++j) EXPECT_EQ(c.shots[j].active, 0) << c.name;
      continue;
    }
    // Every free slot is filled from its own formation slot, the parked ones included, each
    // with its own speed drawn in slot order.
    SeedRand(99);
    for (int j = 0; j < 5; ++j) {
      const AimedBulletSlot& s = c.shots[j];
      EXPECT_EQ(s.active, 1) << c.name;
      EXPECT_EQ(s.x, c.pool[j].x + 42) << c.name;
      EXPECT_EQ(s.y, c.pool[j].y + 50) << c.name;
      EXPECT_EQ(s.speed, static_cast<float>(Rand() % 100 + 210)) << c.name;
      EXPECT_EQ(s.angle, AimAngle(gPlayerX + 22 - s.x, gPlayerY + 22 - s.y)) << c.name;
    }
  }
}

TEST_F(Formations, SideEntryShotsAreStillAndFollowTheProfileBottom) {
  AimedBulletSlot& s = gSideEntryLeftLowAimedShotPool[0];
  s.active = 1;
  s.x = 300;
  s.y = 200;
  s.animFrame = 3;
  SideEntryLeftLowAimedShotDraw();
  EXPECT_EQ(MarkAt(300, 200), MarkOf(gImgVAL11));
  EXPECT_EQ(s.animFrame, 3);

  Open(kStdProfile);
  gFrameSeconds = 0;
  gPlayerAlive = 0;
  AimedBulletSlot& t = gSideEntryLeftLowAimedShotPool[0];
  t.active = 1;
  t.x = 300;
  t.y = 540;
  SideEntryLeftLowAimedShotMove();
  EXPECT_EQ(t.active, 1);
  t.y = 540.5f;
  SideEntryLeftLowAimedShotMove();
  EXPECT_EQ(t.active, 0);
}

// --- Drawing ---

TEST_F(Formations, CornerCurveShowsEveryCellWhoseRangeHoldsThePhase) {
  // A stand-in strip of five 100 x 100 cells, cell c lit only at (c + 1, 0).
  gvDraw::Clear();
  for (int c = 0; c < 5; ++c) harness::SetBackBufferPixel(100 * c + c + 1, 0, 0xFFFF);
  const int strip = gvDraw::CreateObject(500, 100, 1);
  ASSERT_NE(strip, 0);
  gvDraw::CaptureScreen(strip, 0, 0, 500, 100);
  gImgCornerCurveBottomLeft = strip;

  struct Case {
    float phase;
    std::vector<int> cells;
  };
  const Case cases[] = {
      {0, {0}},     {5, {0}},     {10, {0, 1}}, {10.5f, {1}}, {20, {1, 2}},
      {30, {2, 3}}, {40, {3, 4}}, {70, {4}},    {100, {4}},   {100.5f, {}},
  };
  for (const Case& c : cases) {
    gvDraw::Clear();
    Place(gCornerCurveBottomLeft[1], 200, 200, c.phase);
    gCornerCurveBottomLeft[1].active = 0;  // shown parked or not
    CornerCurveBottomLeftDraw();
    std::vector<int> shown;
    for (int cell = 0; cell < 5; ++cell) {
      if (harness::BackBufferPixel(200 + cell + 1, 200) != 0) shown.push_back(cell);
    }
    EXPECT_EQ(shown, c.cells) << c.phase;
  }
  gImgCornerCurveBottomLeft = 0;
}

// The edge divers and the wave divers share their two sprite pictures: whatever is loaded
// into the left or right one shows for both families of that side.
TEST_F(Formations, DiversOfEachSideShareOneSpritePicture) {
  gImgDiverLeft = gImgZAK3;
  gImgDiverRight = gImgZAK12;
  Place(gWaveDiverLeft[0], 100, 100, 0);
  Place(gWaveDiverRight[0], 300, 100, 0);
  gEdgeDiverLeft[0].x = 100;
  gEdgeDiverLeft[0].y = 300;
  gEdgeDiverLeft[0].active = 1;
  gEdgeDiverRight[0].x = 300;
  gEdgeDiverRight[0].y = 300;
  gEdgeDiverRight[0].active = 1;
  WaveDiverLeftDraw();
  WaveDiverRightDraw();
  EdgeDiverLeftDraw();
  EdgeDiverRightDraw();
  EXPECT_EQ(MarkAt(100, 100), MarkOf(gImgZAK3));
  EXPECT_EQ(MarkAt(100, 300), MarkOf(gImgZAK3));
  EXPECT_EQ(MarkAt(300, 100), MarkOf(gImgZAK12));
  EXPECT_EQ(MarkAt(300, 300), MarkOf(gImgZAK12));
  gImgDiverLeft = 0;
  gImgDiverRight = 0;
}

TEST_F(Formations, SpritesAndExplosionsByFamily) {
  // The side entries show parked records too; the swoops only active ones.
  Place(gSideEntryRightHigh[0], 100, 100, 0);
  gSideEntryRightHigh[0].active = 0;
  Place(gZak4SwoopLeft[0], 300, 100, 0);
  gZak4SwoopLeft[0].active = 0;
  Place(gZak4RiserRight[0], 500, 100, 0);
  SideEntryRightHighDraw();
  Zak4SwoopLeftDraw();
  Zak4RiserRightDraw();
  EXPECT_EQ(MarkAt(100, 100), MarkOf(gImgZAK12));
  EXPECT_FALSE(MarkAt(300, 100).has_value());
  EXPECT_EQ(MarkAt(500, 100), MarkOf(gImgZAK4));

  // A hit side entry explodes in 32 frames at 4 sounds and keeps flying; a hit swoop parked
  // by its Move stops exploding.
  Place(gSideEntryLeftHigh[1], 200, 300, 60);
  gSideEntryLeftHigh[1].vx = 0;
  gSideEntryLeftHigh[1].vy = 410;
  SideEntryLeftHighHit(1);
  const int sounds = BomPlays();
  int frames = 0;
  while (gSideEntryLeftHigh[1].hit == 1 && frames < 100) {
    gFrameSeconds = 0.01f;
    SideEntryLeftHighMove();
    gvDraw::Clear();
    SideEntryLeftHighDraw();
    if (frames == 0) {
      EXPECT_EQ(MarkAt(Trunc(gSideEntryLeftHigh[1].x), Trunc(gSideEntryLeftHigh[1].y)),
                MarkOf(gImgZBAK2B, 0));
      EXPECT_EQ(gSideEntryLeftHigh[1].vy, 410.0f);
    }
    ++frames;
  }
  EXPECT_EQ(frames, 32);
  EXPECT_EQ(BomPlays() - sounds, 4);
  EXPECT_EQ(gSideEntryLeftHigh[1].y, 2550.0f);

  Place(gZak4SwoopLeft[2], 300, 200, 60);
  Zak4SwoopLeftHit(2);
  gZak4SwoopLeft[2].active = 0;
  const int before = BomPlays();
  Zak4SwoopLeftDraw();
  EXPECT_EQ(BomPlays(), before);
  EXPECT_EQ(gZak4SwoopLeft[2].explosionFrame, 0);

  // Only the low right-hand side entry sounds on every hit.
  const int hitSounds = BomPlays();
  SideEntryRightLowHit(0);
  SideEntryRightLowHit(0);
  SideEntryLeftLowHit(0);
  EXPECT_EQ(BomPlays() - hitSounds, 2);
}

TEST_F(Formations, StoppingFamiliesHoldTheirWreckWhileTheOthersFlyOn) {
  gFrameSeconds = 0.125f;
  Place(gWaveDiverRight[0], 300, 100, 0);
  gWaveDiverRight[0].vx = -200;
  gWaveDiverRight[0].vy = 200;
  Place(gWaveDiverLeft[0], 100, 100, 0);
  gWaveDiverLeft[0].vx = 200;
  gWaveDiverLeft[0].vy = 200;
  Place(gCornerCurveBottomRight[0], 300, 300, 60);
  gCornerCurveBottomRight[0].vx = -410;
  WaveDiverRightHit(0);
  WaveDiverLeftHit(0);
  CornerCurveBottomRightHit(0);
  WaveDiverRightDraw();
  WaveDiverLeftDraw();
  CornerCurveBottomRightDraw();
  WaveDiverRightMove();
  WaveDiverLeftMove();
  CornerCurveBottomRightMove();  // moves with the stopped speeds, then its band sets new ones
  EXPECT_EQ(gWaveDiverRight[0].x, 300.0f);
  EXPECT_EQ(gWaveDiverLeft[0].x, 125.0f);
  EXPECT_EQ(gCornerCurveBottomRight[0].x, 300.0f);
  CornerCurveBottomRightDraw();
  CornerCurveBottomRightMove();
  EXPECT_EQ(gCornerCurveBottomRight[0].x, 300.0f);
}

}  // namespace
}  // namespace enemytest
