// The object reset parks every record where nothing can see or touch it, clears its flags
// and counters, and resets the per-stage play state while the run-level state carries on.
// Each fixture fills the records with garbage first, so a field the reset forgets shows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "collision/targets.h"
#include "engine/system/globals.h"
#include "families/bosses/big_laser.h"
#include "families/bosses/blades.h"
#include "families/bosses/core.h"
#include "families/bosses/curl_lasers.h"
#include "families/bosses/defeat.h"
#include "families/bosses/lasers.h"
#include "families/bosses/small_lasers.h"
#include "families/bosses/spreads.h"
#include "families/bosses/twin_drops.h"
#include "families/bosses/whips.h"
#include "families/enemies/basic.h"
#include "families/enemies/beams.h"
#include "families/enemies/gunships.h"
#include "families/enemies/heavies.h"
#include "families/enemies/lasers.h"
#include "families/enemies/side_formations.h"
#include "families/enemies/wave_formations.h"
#include "families/extra_bosses/bombs.h"
#include "families/extra_bosses/bosses.h"
#include "families/extra_bosses/spreads.h"
#include "families/extra_enemies/diver_spreads.h"
#include "families/extra_enemies/down_spreads.h"
#include "families/extra_enemies/families.h"
#include "families/extra_enemies/line_bursts.h"
#include "families/extra_enemies/phase_path.h"
#include "families/extra_enemies/spreads.h"
#include "play/background.h"
#include "play/bomb.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/player_shots.h"
#include "play/power_up.h"
#include "play/profile.h"
#include "scenes/app.h"
#include "scenes/ending.h"
#include "scenes/reset.h"
#include "tests/harness/harness.h"

namespace {

// Parked heights for records with float positions. The y axis grows downwards, so the positive one
// lies below the field and the negative one above it. Whole numbers of this size are exact in a
// float, which is why the checks can use EXPECT_EQ without a tolerance.
constexpr float kBelow = 2550.0f;
constexpr float kAbove = -2550.0f;
// Minus 3 degrees in radians, about -0.0524. The product is worked out in double and narrowed
// once. The checks compare it exactly, so working it out in float steps could give a last bit that
// no longer matches the reset.
const float kParkAngle = static_cast<float>(-3.0 * M_PI / 180.0);

// Fills a record or a whole pool with a byte pattern no reset value has.
template <typename T>
void Dirty(T& storage) {
  // T is deduced as the array type for a pool, so sizeof covers every record in it. Handing over a
  // std::span would overwrite the span object instead, which is why the tables below are dirtied
  // record by record. A 32-bit float filled this way reads about 12.08.
  std::memset(static_cast<void*>(&storage), 0x41, sizeof storage);
}
// What a 32-bit integer holds after Dirty. A check for this value proves that the reset left the
// field alone.
const int32_t kDirtyInt = 0x41414141;

// Views a pool of rows as one run, since the rows lie next to each other in memory. With 3 rows of
// 4, the span has 12 records and record 5 is row 1, column 1. The span owns nothing and writes
// through to the pool.
template <typename Record, std::size_t Rows, std::size_t N>
std::span<Record> Flat(Record (&rows)[Rows][N]) {
  return std::span<Record>(&rows[0][0], Rows * N);
}
// Lets a single record stand in the same table as the pools. It refers to the record itself, not
// to a copy, so dirtying through the span reaches the global.
template <typename Record>
std::span<Record> One(Record& record) {
  return std::span<Record>(&record, 1);
}

class Reset : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so every test body here starts with a
  // harness of its own, which is destroyed when the test ends.
  harness::Harness h_;
};

// --- enemies ---

struct EnemyCase {
  const char* pool;
  // A view of the global pool. A const case still gives writable records, because the constness of
  // a span does not extend to what it points at.
  std::span<EnemySlot> records;
  // The one expected value that differs between the pools; the other parked values are the same
  // for the whole table.
  float parkedY;
};

// All pools are dirtied before the single reset and checked after it, so one call has to park the
// whole table. The arrays turn into spans by themselves, while the single gunships need One.
TEST_F(Reset, EnemySlotsParkAtTheirOwnHeight) {
  const EnemyCase cases[] = {
      {"Zak1Straight", gZak1Straight, kBelow},
      {"Zak2Riser", gZak2Riser, kBelow},
      {"Zak3Riser", gZak3Riser, kBelow},
      {"Zak7UpperLane", gZak7UpperLane, kBelow},
      {"Zak7LowerLane", gZak7LowerLane, kBelow},
      {"Zak1Homing", gZak1Homing, kBelow},
      {"Zak2Homing", gZak2Homing, kBelow},
      {"Zak3EdgeTurret", gZak3EdgeTurret, kBelow},
      {"Zak8Flyer", gZak8FlyerPool, kAbove},
      {"EdgeDiverLeft", gEdgeDiverLeftPool, kBelow},
      {"EdgeDiverRight", gEdgeDiverRight, kBelow},
      {"Zak9Faller", gZak9FallerPool, kAbove},
      {"SideCrosserLeft", gSideCrosserLeftPool, kBelow},
      {"SideCrosserRight", gSideCrosserRightPool, kBelow},
      {"FallerTall", gFallerTallPool, kBelow},
      {"FallerWide", gFallerWidePool, kBelow},
      {"Zak51DiverLeft", gZak51DiverLeftPool, kBelow},
      {"Zak51DiverRight", gZak51DiverRightPool, kBelow},
      {"CornerDiverTopLeft", gCornerDiverTopLeftPool, kBelow},
      {"CornerDiverTopRight", gCornerDiverTopRightPool, kBelow},
      {"GunshipA", One(gGunshipA), kBelow},
      {"GunshipB", One(gGunshipB), kBelow},
      {"LaserGunshipA", One(gLaserGunshipA), kBelow},
      {"InertTargets", gInertTargets, kBelow},
  };
  for (const EnemyCase& c : cases) {
    for (EnemySlot& r : c.records) Dirty(r);
  }
  WavePoolsReset();
  for (const EnemyCase& c : cases) {
    for (std::size_t i = 0; i < c.records.size(); ++i) {
      // The checks are shared by every pool, so a failure would otherwise show only the field. The
      // trace adds the pool and the record index to the message.
      SCOPED_TRACE(testing::Message() << c.pool << " record " << i);
      const EnemySlot& r = c.records[i];
      EXPECT_EQ(r.x, -500.0f);
      EXPECT_EQ(r.y, c.parkedY);
      EXPECT_EQ(r.vx, 0.0f);
      EXPECT_EQ(r.vy, 0.0f);
      EXPECT_EQ(r.explosionLoops, 0);
      EXPECT_EQ(r.explosionFrame, 0);
      EXPECT_EQ(r.explosionFrameAlt, 0);
      EXPECT_EQ(r.hitTestOff, 0);
      EXPECT_EQ(r.active, 0);
      EXPECT_EQ(r.hit, 0);
    }
  }
}

struct WaveEnemyCase {
  const char* pool;
  std::span<WaveEnemySlot> records;
  float parkedY;
};

// The same scheme as for the enemy slots, on records that also carry a path phase and a wave
// timer. The two wave divers expect 2550, and the twelve other pools -2550.
TEST_F(Reset, FormationsParkAboveTheFieldButTheWaveDivers) {
  const WaveEnemyCase cases[] = {
      {"WaveDiverLeft", gWaveDiverLeftPool, kBelow},
      {"WaveDiverRight", gWaveDiverRight, kBelow},
      {"CornerCurveBottomLeft", gCornerCurveBottomLeft, kAbove},
      {"CornerCurveBottomRight", gCornerCurveBottomRightPool, kAbove},
      {"CornerCurveTopLeft", gCornerCurveTopLeftPool, kAbove},
      {"CornerCurveTopRight", gCornerCurveTopRightPool, kAbove},
      {"SideEntryLeftHigh", gSideEntryLeftHigh, kAbove},
      {"SideEntryRightHigh", gSideEntryRightHigh, kAbove},
      {"SideEntryLeftLow", gSideEntryLeftLow, kAbove},
      {"SideEntryRightLow", gSideEntryRightLowPool, kAbove},
      {"Zak4SwoopLeft", gZak4SwoopLeft, kAbove},
      {"Zak4SwoopRight", gZak4SwoopRight, kAbove},
      {"Zak4RiserLeft", gZak4RiserLeft, kAbove},
      {"Zak4RiserRight", gZak4RiserRightPool, kAbove},
  };
  for (const WaveEnemyCase& c : cases) {
    for (WaveEnemySlot& r : c.records) Dirty(r);
  }
  WavePoolsReset();
  for (const WaveEnemyCase& c : cases) {
    for (std::size_t i = 0; i < c.records.size(); ++i) {
      SCOPED_TRACE(testing::Message() << c.pool << " record " << i);
      const WaveEnemySlot& r = c.records[i];
      EXPECT_EQ(r.x, -500.0f);
      EXPECT_EQ(r.y, c.parkedY);
      EXPECT_EQ(r.vx, 0.0f);
      EXPECT_EQ(r.vy, 0.0f);
      EXPECT_EQ(r.phase, 0.0f);
      EXPECT_EQ(r.waveTimer, 0);
      EXPECT_EQ(r.explosionLoops, 0);
      EXPECT_EQ(r.explosionFrame, 0);
      EXPECT_EQ(r.hitTestOff, 0);
      EXPECT_EQ(r.active, 0);
      EXPECT_EQ(r.hit, 0);
    }
  }
}

TEST_F(Reset, CrossersParkBelowTheField) {
  Dirty(gDiagonalCrosserLeftPool);
  Dirty(gDiagonalCrosserRightPool);
  WavePoolsReset();
  // A braced list in a range for must deduce one element type. Wrapping the arrays in spans first
  // gives them that, whatever their lengths.
  for (std::span<CrosserSlot> pool : {std::span<CrosserSlot>(gDiagonalCrosserLeftPool),
                                      std::span<CrosserSlot>(gDiagonalCrosserRightPool)}) {
    for (const CrosserSlot& r : pool) {
      EXPECT_EQ(r.x, -500.0f);
      EXPECT_EQ(r.y, kBelow);
      EXPECT_EQ(r.vx, 0.0f);
      EXPECT_EQ(r.vy, 0.0f);
      EXPECT_EQ(r.explosionLoops, 0);
      EXPECT_EQ(r.explosionFrame, 0);
      // One sum covers three flags: with the others at zero, a single flag left dirty makes it
      // nonzero.
      EXPECT_EQ(r.hitTestOff + r.active + r.hit, 0);
    }
  }
}

// The wave reset is the only place that gives the heavy enemies their hit points; the two
// gunships that use none keep whatever they hold.
TEST_F(Reset, HeavyEnemiesGetTheirHitPointsBack) {
  // hitPoints is the value expected after the wave reset. For the two gunships it equals the -7
  // set beforehand, so one comparison serves both the records that are refilled and those that
  // keep their value.
  struct Case {
    const char* name;
    HeavyEnemySlot* record;
    bool setsHitPoints;
    float hitPoints;
  };
  const Case cases[] = {
      {"Zak52Heavy", &gZak52Heavy, true, 280.0f},
      {"Zak60HeavyA", &gZak60HeavyA, true, 280.0f},
      {"Zak60HeavyB", &gZak60HeavyB, true, 280.0f},
      {"Zak60HeavyC", &gZak60HeavyC, true, 280.0f},
      {"Zak54TwinBeamA", &gZak54TwinBeamA, true, 9.0f},
      {"Zak54TwinBeamB", &gZak54TwinBeamB, true, 9.0f},
      {"Zak54TwinBeamC", &gZak54TwinBeamC, true, 9.0f},
      {"LaserGunshipB", &gLaserGunshipB, false, -7.0f},
      {"Zak50Gunship", &gZak50Gunship, false, -7.0f},
  };
  for (const Case& c : cases) {
    Dirty(*c.record);
    // This has to follow Dirty, which would otherwise overwrite it with about 12.08.
    c.record->hitPoints = -7.0f;  // destroyed in the stage
  }
  // The boss reset runs alone first, to show that it leaves the heavies' hit points at -7. After
  // the wave reset this could not be told apart from a refill.
  BossPoolsReset();
  for (const Case& c : cases) EXPECT_EQ(c.record->hitPoints, -7.0f) << c.name;

  WavePoolsReset();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HeavyEnemySlot& r = *c.record;
    // Zak52Heavy goes from -7 to 280 and Zak54TwinBeamA from -7 to 9, while LaserGunshipB must
    // still hold -7.
    EXPECT_EQ(r.hitPoints, c.hitPoints);
    // From here on the two gunships are treated like the rest: they keep their hit points, but
    // their place, motion, timers and flags must still be reset from the garbage.
    EXPECT_EQ(r.x, -500.0f);
    EXPECT_EQ(r.y, kBelow);
    EXPECT_EQ(r.vx + r.vy + r.phase, 0.0f);
    EXPECT_EQ(r.attackClock, 0);
    EXPECT_EQ(r.tripleLaserTimer, 0);
    EXPECT_EQ(r.curlLaserATimer, 0);
    EXPECT_EQ(r.curlLaserBTimer, 0);
    EXPECT_EQ(r.explosionLoops + r.explosionFrame + r.explosionFrameAlt, 0);
    EXPECT_EQ(r.hitTestOff + r.active + r.hit, 0);
  }
}

// --- weapon records ---

struct BulletCase {
  const char* pool;
  std::span<BulletSlot> records;
  int phases;  // animation phases drawn from 0 to phases - 1; 0: the phase is 0
};

// The table mixes enemies' and bosses' pools, so both resets run before the checks. The checks do
// not tell which of the two parked a given pool.
TEST_F(Reset, BulletPoolsParkWithTheirPhases) {
  const BulletCase cases[] = {
      {"Zak1StraightLaser", Flat(gZak1StraightLaserPool), 0},
      {"Zak8FlyerShotLeftUp", gZak8FlyerShotLeftUpPool, 0},
      {"WaveDiverRightShotDownRightWide", gWaveDiverRightShotDownRightWidePool, 10},
      {"EdgeDiverLeftShotDownRightWide", gEdgeDiverLeftShotDownRightWidePool, 10},
      {"Zak9FallerClusterDownRightWide", gZak9FallerClusterDownRightWidePool, 10},
      {"CornerDiverTopRightShotDown", gCornerDiverTopRightShotDownPool, 10},
      {"GunshipBSplitDrop", gGunshipBSplitDropPool, 10},
      {"Zak54TwinBeamCFanDrop6", gZak54TwinBeamCFanDrop6Pool, 10},
      {"Zak50GunshipFanDrop6", gZak50GunshipFanDrop6Pool, 10},
      {"Boss1SmallTwinDropB", gBoss1SmallTwinDropBPool, 10},
      {"Boss8Bomb4", gBoss8Bomb4Pool, 10},
  };
  for (const BulletCase& c : cases) {
    for (BulletSlot& r : c.records) Dirty(r);
  }
  WavePoolsReset();
  BossPoolsReset();
  for (const BulletCase& c : cases) {
    for (std::size_t i = 0; i < c.records.size(); ++i) {
      SCOPED_TRACE(testing::Message() << c.pool << " record " << i);
      const BulletSlot& r = c.records[i];
      EXPECT_EQ(r.x, -500.0f);
      EXPECT_EQ(r.y, kBelow);
      EXPECT_EQ(r.vx, 0.0f);
      EXPECT_EQ(r.vy, 0.0f);
      EXPECT_EQ(r.scheduleTimer, 0);
      EXPECT_EQ(r.active, 0);
      EXPECT_GE(r.animFrame, 0);
      // The phase is drawn, so only its range can be checked. With 10 phases, 0 to 9 pass; with 0
      // phases the bound becomes 1 and only 0 passes. A frame left dirty is far above either
      // bound.
      EXPECT_LT(r.animFrame, c.phases == 0 ? 1 : c.phases);
    }
  }
}

struct AimedCase {
  const char* pool;
  std::span<AimedBulletSlot> records;
  // The exclusive upper bound of the drawn animation phase, as in BulletCase. This table also has
  // pools with 7 phases, which accept 0 to 6.
  int phases;
};

TEST_F(Reset, AimedPoolsParkWithTheirPhases) {
  const AimedCase cases[] = {
      {"Zak2HomingAimedShot", gZak2HomingAimedShotPool, 0},
      {"Zak7LowerLaneAimedShot", gZak7LowerLaneAimedShotPool, 10},
      {"DiagonalCrosserRightSpread5", gDiagonalCrosserRightSpread5Pool, 0},
      {"CornerCurveTopRightLineBurst5", gCornerCurveTopRightLineBurst5Pool, 10},
      {"SideEntryRightLowAimedShot", gSideEntryRightLowAimedShotPool, 10},
      {"LaserGunshipARing12", gLaserGunshipARing12Pool, 7},
      {"Boss1Spread7", gBoss1Spread7Pool, 7},
      {"Boss2WhipLower", gBoss2WhipLowerPool, 10},
      {"Boss5Spread5B", gBoss5Spread5BPool, 7},
      {"Boss8Ring30", gBoss8Ring30Pool, 10},
  };
  for (const AimedCase& c : cases) {
    for (AimedBulletSlot& r : c.records) Dirty(r);
  }
  WavePoolsReset();
  BossPoolsReset();
  for (const AimedCase& c : cases) {
    for (std::size_t i = 0; i < c.records.size(); ++i) {
      SCOPED_TRACE(testing::Message() << c.pool << " record " << i);
      const AimedBulletSlot& r = c.records[i];
      EXPECT_EQ(r.x, -500.0f);
      EXPECT_EQ(r.y, kBelow);
      EXPECT_EQ(r.dx, 0.0f);
      EXPECT_EQ(r.dy, 0.0f);
      EXPECT_EQ(r.speed, 0.0f);
      // An aimed bullet does not park at angle zero, unlike its direction and speed fields, so
      // clearing the record to zero bytes would fail here.
      EXPECT_EQ(r.angle, kParkAngle);
      EXPECT_EQ(r.volleyTimer, 0);
      EXPECT_EQ(r.active, 0);
      EXPECT_GE(r.animFrame, 0);
      EXPECT_LT(r.animFrame, c.phases == 0 ? 1 : c.phases);
    }
  }
}

// Records with integer positions park left of any ship position, at y 500.
TEST_F(Reset, IntegerRecordsParkAtMinus500And500) {
  // These calls name the arrays themselves, so one call dirties a whole pool, rows included.
  Dirty(gZak52HeavyTripleLaserPool);
  Dirty(gZak60HeavyCTripleLaserPool);
  Dirty(gZak52HeavyCurlLaserBPool);
  Dirty(gBoss1CurlLaserDPool);
  Dirty(gBoss2WideLaserPool);
  Dirty(gBoss3PentaLaserPool);
  Dirty(gBoss3TripleLaserLowPool);
  Dirty(gLaserGunshipBBeam);
  Dirty(gZak54TwinBeamCBeam2);
  WavePoolsReset();
  BossPoolsReset();

  // The pools stored in rows go through Flat, so every segment of every row is checked and not
  // only the first row.
  for (std::span<LaserSegment> pool :
       {Flat(gZak52HeavyTripleLaserPool), Flat(gZak60HeavyCTripleLaserPool)}) {
    for (const LaserSegment& s : pool) {
      EXPECT_EQ(s.x, -500);
      EXPECT_EQ(s.y, 500);
      EXPECT_EQ(s.step + s.drift + s.active, 0);
    }
  }
  for (std::span<CurlLaserSegment> pool : {std::span<CurlLaserSegment>(gZak52HeavyCurlLaserBPool),
                                           std::span<CurlLaserSegment>(gBoss1CurlLaserDPool)}) {
    for (const CurlLaserSegment& s : pool) {
      EXPECT_EQ(s.x, -500);
      EXPECT_EQ(s.y, 500);
      EXPECT_EQ(s.phase, 0.0f);
      EXPECT_EQ(s.step + s.active, 0);
    }
  }
  for (std::span<BossLaserSegment> pool :
       {Flat(gBoss2WideLaserPool), Flat(gBoss3PentaLaserPool), Flat(gBoss3TripleLaserLowPool)}) {
    for (const BossLaserSegment& s : pool) {
      EXPECT_EQ(s.x, -500);
      EXPECT_EQ(s.y, 500);
      EXPECT_EQ(s.speed + s.dy + s.active, 0);
    }
  }
  for (const BeamSlot* beam : {&gLaserGunshipBBeam, &gZak54TwinBeamCBeam2}) {
    EXPECT_EQ(beam->x, -500);
    EXPECT_EQ(beam->y, 500);
    EXPECT_EQ(beam->length, 0);
    // A beam has an integer place but a float speed. Its length must be zero as well, besides the
    // parked place.
    EXPECT_EQ(beam->speed, 0.0f);
    EXPECT_EQ(beam->active, 0);
  }
}

// --- player side ---

TEST_F(Reset, PlayerSideRecordsPark) {
  Dirty(gPlayerDebris);
  Dirty(gBombShots);
  Dirty(gParadeSlots);
  Dirty(gPowerUp);
  // Spans let pools of different lengths share one list, which both the dirtying loop and the
  // checking loop use. A shot pool left out here is neither dirtied nor checked.
  std::vector<std::span<PlayerShot>> shotPools = {
      gMainShots,      gMainShotsUp, gMainShotsDown, gMainShotsSteepUp, gMainShotsSteepDown,
      gUpShots,        gUpShotsLeft, gUpShotsRight,  gLaserShots,       gLaserShotsUp,
      gLaserShotsDown, gSpareShotsA, gSpareShotsB};
  for (std::span<PlayerShot> pool : shotPools) {
    for (PlayerShot& s : pool) Dirty(s);
  }
  // The wave reset alone has to park the player's side; the boss reset is not called in this test.
  WavePoolsReset();

  for (const PlayerDebris& d : gPlayerDebris) {
    EXPECT_EQ(d.x, -500.0f);
    EXPECT_EQ(d.y, kBelow);
    EXPECT_EQ(d.speed, 0.0f);
    EXPECT_EQ(d.active + d.cellColumn + d.cellRow + d.cellClock + d.frameCounter, 0);
  }
  for (const BombShot& b : gBombShots) {
    // Bomb shots and player shots expect the integer place with y 500, while the debris, the
    // parade and the power-up expect the float height 2550.
    EXPECT_EQ(b.x, -500);
    EXPECT_EQ(b.y, 500);
    EXPECT_EQ(b.speed + b.active, 0);
  }
  for (std::size_t p = 0; p < shotPools.size(); ++p) {
    for (const PlayerShot& s : shotPools[p]) {
      EXPECT_EQ(s.x, -500) << "pool " << p;
      EXPECT_EQ(s.y, 500) << "pool " << p;
      EXPECT_EQ(s.active, 0) << "pool " << p;
    }
  }
  for (const ParadeSlot& s : gParadeSlots) {
    EXPECT_EQ(s.x, -500.0f);
    EXPECT_EQ(s.y, kBelow);
    EXPECT_EQ(s.speed, 0.0f);
    EXPECT_EQ(s.frameCounter + s.part1Frame + s.part2Frame + s.active, 0);
  }
  EXPECT_EQ(gPowerUp.x, -500.0f);
  EXPECT_EQ(gPowerUp.y, kBelow);
  EXPECT_EQ(gPowerUp.speed, 0.0f);
  EXPECT_EQ(gPowerUp.active, 0);
  EXPECT_EQ(gPowerUp.collected, 0);
}

// A dead ship is alive again, a running bomb is cut off without using up a bomb, a pause
// and an open continue prompt are dismissed; the score, lives, bombs, power and the ship's
// place carry into the next stage.
TEST_F(Reset, ResetsThePerStagePlayStateOnly) {
  struct IntCase {
    const char* name;
    int* value;
    // The expected value after the reset. For the kept values it is also the value written before
    // the reset.
    int after;
  };
  // Zero is not the rest value of every entry: gLaserEnabled, gShotEnabled and gPlayerAlive must
  // come back as 1.
  const IntCase resets[] = {
      {"gSceneFrame", &gSceneFrame, 0},
      {"gLaserTimer", &gLaserTimer, 0},
      {"gShotTimer", &gShotTimer, 0},
      {"gPlayerInvincible", &gPlayerInvincible, 0},
      {"gInvincibleFrames", &gInvincibleFrames, 0},
      {"gLaserEnabled", &gLaserEnabled, 1},
      {"gShotEnabled", &gShotEnabled, 1},
      {"gBombActive", &gBombActive, 0},
      {"gBombFrame", &gBombFrame, 0},
      {"gPlayerAlive", &gPlayerAlive, 1},
      {"gPaused", &gPaused, 0},
      {"gContinuePrompt", &gContinuePrompt, 0},
      {"gContinueDeclined", &gContinueDeclined, 0},
      {"gInputLock", &gInputLock, 0},
  };
  const IntCase kept[] = {
      {"gScore", &gScore, 123456},
      {"gHighScore", &gHighScore, 654321},
      {"gLives", &gLives, 967},
      {"gBombStock", &gBombStock, 3},
      {"gWeaponPower1", &gWeaponPower1, 1},
      {"gWeaponPower2", &gWeaponPower2, 1},
      {"gPowerUpCount", &gPowerUpCount, 4},
      {"gCourse2Stages", &gCourse2Stages, 1},
      {"gKeyboardControl", &gKeyboardControl, 1},
      {"gShipType", &gShipType, 1},
      {"gBackgroundOff", &gBackgroundOff, 1},
      {"gEnemyFireLevel", &gEnemyFireLevel, 1},
      {"gGameMode", &gGameMode, 3},
  };
  // 77 is none of the expected results, 0 or 1, so a variable that the reset skips fails its
  // check.
  for (const IntCase& c : resets) *c.value = 77;
  for (const IntCase& c : kept) *c.value = c.after;
  gGameOverClock = 33.0f;
  gStageClock = 1234.5f;
  gPlayerVelX = 177.0f;
  gPlayerVelY = -177.0f;
  gPlayerX = 321.0f;
  gPlayerY = 123.0f;
  // The boss phase clock and the background tile set below are not the wave reset's to change.
  // Both must still hold these values afterwards.
  gBossPhaseClock = 55.0f;
  gBack1Tiles[7].x = 99.0f;

  WavePoolsReset();

  for (const IntCase& c : resets) EXPECT_EQ(*c.value, c.after) << c.name;
  for (const IntCase& c : kept) EXPECT_EQ(*c.value, c.after) << c.name;
  EXPECT_EQ(gGameOverClock, 0.0f);
  EXPECT_EQ(gStageClock, 0.0f);
  // The ship stops but stays where it was: the velocity goes to zero, while the position set to
  // 321, 123 is kept.
  EXPECT_EQ(gPlayerVelX, 0.0f);
  EXPECT_EQ(gPlayerVelY, 0.0f);
  EXPECT_EQ(gPlayerX, 321.0f);
  EXPECT_EQ(gPlayerY, 123.0f);
  EXPECT_EQ(gBossPhaseClock, 55.0f);
  EXPECT_EQ(gBack1Tiles[7].x, 99.0f);
}

// --- bosses ---

template <std::size_t N>
void ExpectBossReset(const BossState<N>& boss, float x, float hp) {
  // The parked x is a parameter because boss 1 waits at 500, on the other side from the bosses
  // parked at -500. The template takes a boss block with any number of schedule counters.
  EXPECT_EQ(boss.x, x);
  EXPECT_EQ(boss.y, kBelow);
  EXPECT_EQ(boss.hp, hp);
  EXPECT_EQ(boss.pathClock, 0.0f);
  EXPECT_EQ(boss.defeatTimer, 0.0f);
  EXPECT_EQ(boss.flameFrame, 0);
  EXPECT_EQ(boss.attackCounter, 0);
  EXPECT_EQ(boss.noHit, 0);
  for (int32_t counter : boss.scheduleCounters) EXPECT_EQ(counter, 0);
}

// Restoring the hit points is what ends a running defeat sequence. Only boss 1's hit flag
// is cleared here; the others keep theirs until their next Draw.
TEST_F(Reset, BossesParkWithFullHitPoints) {
  Dirty(gBoss1);
  Dirty(gBoss2);
  Dirty(gBoss3);
  Dirty(gBoss4);
  Dirty(gBoss5);
  Dirty(gBoss6);
  Dirty(gBoss7);
  Dirty(gBoss8);
  // Puts boss 2 in the middle of a defeat, with negative hit points and a running timer. These
  // lines must follow Dirty, which would overwrite them. The shared check then expects 720 hit
  // points and a timer of 0.
  gBoss2.hp = -3.0f;
  gBoss2.defeatTimer = 65.0f;
  BossPoolsReset();

  {
    SCOPED_TRACE("boss 1");
    ExpectBossReset(gBoss1, 500.0f, 620.0f);
    EXPECT_EQ(gBoss1.hitFlag, 0);
  }
  {
    SCOPED_TRACE("boss 2");
    ExpectBossReset(gBoss2, -500.0f, 720.0f);
    // The garbage value must survive, which shows that the reset does not write this flag.
    // Clearing it for every boss would break this check.
    EXPECT_EQ(gBoss2.hitFlag, kDirtyInt);
  }
  {
    SCOPED_TRACE("boss 3");
    ExpectBossReset(gBoss3, -500.0f, 1020.0f);
  }
  // Bosses 4 to 8 share the default form of BossState, so pointers to them fit in one table with
  // their full hit points.
  const std::pair<BossState<>*, float> extra[] = {{&gBoss4, 800.0f},
                                                  {&gBoss5, 1000.0f},
                                                  {&gBoss6, 1000.0f},
                                                  {&gBoss7, 1000.0f},
                                                  {&gBoss8, 1220.0f}};
  for (std::size_t i = 0; i < std::size(extra); ++i) {
    // The table starts at boss 4, so index 0 is reported as boss 4 and index 4 as boss 8.
    SCOPED_TRACE(testing::Message() << "boss " << i + 4);
    ExpectBossReset(*extra[i].first, -500.0f, extra[i].second);
    EXPECT_EQ(extra[i].first->hitFlag, kDirtyInt);
  }
}

TEST_F(Reset, BossBladesBlastsEntrancesAndBigLaserPark) {
  Dirty(gBoss3BladeRing108Pool);
  Dirty(gBoss2BladeRing36Pool);
  Dirty(gBoss1BigBlasts);
  Dirty(gBoss7SmallBlasts);
  Dirty(gBoss5Entrance);
  // Dirties the record that is checked further down under the name gBoss7Entrance. The address
  // comparison near the end of the test confirms that the two names mean one object.
  Dirty(gBoss7FlyBy);
  // The big laser's state is held in separate variables, so each gets its own value that differs
  // from the expected one.
  gBoss1BigLaserStep = 17;
  gBoss1BigLaserX = 12;
  gBoss1BigLaserY = 34;
  gBoss1BigLaserSpawned = 1;
  BossPoolsReset();

  for (std::span<BladeSlot> ring : {std::span<BladeSlot>(gBoss3BladeRing108Pool),
                                    std::span<BladeSlot>(gBoss2BladeRing36Pool)}) {
    for (const BladeSlot& b : ring) {
      EXPECT_EQ(b.x, -500.0f);
      EXPECT_EQ(b.y, kBelow);
      EXPECT_EQ(b.speed, 0.0f);
      // A blade's flight direction parks at minus 3 degrees, but its drawing angle is a separate
      // field and parks at 0.
      EXPECT_EQ(b.direction, kParkAngle);
      EXPECT_EQ(b.drawAngle, 0);
      EXPECT_EQ(b.active, 0);
      EXPECT_GE(b.animFrame, 0);
      EXPECT_LT(b.animFrame, 7);
    }
  }
  for (std::span<BossExplosionSlot> blasts : {std::span<BossExplosionSlot>(gBoss1BigBlasts),
                                              std::span<BossExplosionSlot>(gBoss7SmallBlasts)}) {
    for (const BossExplosionSlot& b : blasts) {
      EXPECT_EQ(b.frame, 0);
      EXPECT_EQ(b.x, -500.0f);
      EXPECT_EQ(b.y, kBelow);
    }
  }
  for (const BossEntrance* e : {&gBoss5Entrance, &gBoss7Entrance}) {
    // Entrances park much further left than other records, at -2550 instead of -500.
    EXPECT_EQ(e->x, -2550.0f);
    EXPECT_EQ(e->y, kBelow);
    EXPECT_EQ(e->speed, 0.0f);
  }
  EXPECT_EQ(&gBoss7Entrance, &gBoss7FlyBy);
  EXPECT_EQ(gBoss1BigLaserStep, 0);
  EXPECT_EQ(gBoss1BigLaserX, -500);
  EXPECT_EQ(gBoss1BigLaserY, 500);
  EXPECT_EQ(gBoss1BigLaserSpawned, 0);
}

// --- profiles ---

struct ResetSnapshot {
  // The snapshot holds copies, because the next reset writes to the same globals and would change
  // anything that only pointed at them.
  std::vector<StarDot> stars;
  std::vector<BulletSlot> drops;
  std::vector<EnemySlot> flyers;
  float bossY;
};

// Runs both resets under one profile and returns what they left behind. The copies are made in the
// return statement while the harness is still alive. The harness is local, so the first one is
// gone before the second profile gets its own.
ResetSnapshot ResetUnder(const DisplayProfile& profile) {
  harness::Options options;
  options.profile = &profile;
  harness::Harness h(options);
  WavePoolsReset();
  BossPoolsReset();
  return {{std::begin(gStarDots), std::end(gStarDots)},
          {std::begin(gBoss3TwinDropBPool), std::end(gBoss3TwinDropBPool)},
          {std::begin(gZak8Flyer), std::end(gZak8Flyer)},
          gBoss1.y};
}

template <typename Record>
bool SameBytes(const std::vector<Record>& a, const std::vector<Record>& b) {
  // The sizes are compared first, so memcmp does not read past the shorter vector. Comparing bytes
  // is stricter than comparing floats with ==: 0.0 and -0.0 count as different.
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Record)) == 0;
}

// Uses TEST without the Reset fixture, since ResetUnder builds the harness itself with the chosen
// profile. A value drawn at random during the reset must also come out the same in both runs for
// the bytes to match.
TEST(ResetProfiles, BothProfilesResetTheSameValues) {
  const ResetSnapshot wide = ResetUnder(kWideProfile);
  // The variable hides the namespace for plain uses of the name, so std.stars means the snapshot.
  // Writing std:: would still work here, because lookup before :: ignores variables.
  const ResetSnapshot std = ResetUnder(kStdProfile);
  ASSERT_EQ(wide.stars.size(), std.stars.size());
  EXPECT_TRUE(SameBytes(wide.stars, std.stars));
  EXPECT_TRUE(SameBytes(wide.drops, std.drops));
  EXPECT_TRUE(SameBytes(wide.flyers, std.flyers));
  EXPECT_EQ(wide.bossY, std.bossY);
}

}  // namespace
