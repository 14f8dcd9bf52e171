// The random numbers of the object reset: the generator is reseeded with the calendar time,
// then every animated bullet pool draws its phases in the fixed pool order, the star field
// draws four numbers per dot, and the boss reset goes on from the same sequence. Every
// later spawn depends on this order, so it is checked record by record against a replay of
// the generator.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "families/bosses/blades.h"
#include "families/bosses/bombs.h"
#include "families/bosses/fan_drops.h"
#include "families/bosses/fans.h"
#include "families/bosses/rings.h"
#include "families/bosses/spreads.h"
#include "families/bosses/twin_drops.h"
#include "families/bosses/volleys.h"
#include "families/bosses/whips.h"
#include "families/enemies/basic.h"
#include "families/enemies/gunships.h"
#include "families/enemies/heavies.h"
#include "families/enemies/side_formations.h"
#include "families/enemies/wave_formations.h"
#include "families/extra_bosses/arcs.h"
#include "families/extra_bosses/bombs.h"
#include "families/extra_bosses/fans.h"
#include "families/extra_bosses/spreads.h"
#include "families/extra_bosses/twin_drops.h"
#include "families/extra_enemies/diver_spreads.h"
#include "families/extra_enemies/down_spreads.h"
#include "families/extra_enemies/line_bursts.h"
#include "families/extra_enemies/phase_path.h"
#include "families/extra_enemies/spreads.h"
#include "platform/clock.h"
#include "play/background.h"
#include "scenes/reset.h"
#include "tests/harness/harness.h"

namespace {

// The game's generator, replayed here on its own.
class Replay {
 public:
  // The seed becomes the state unchanged, so the first number comes only after one full step. Seed
  // 1700000000 steps to state 4012821443; shifted right by 16 that is 61230, masked it is 28462,
  // and modulo 10 it gives 2, the first phase expected in FirstValuesForTheHarnessSeed.
  explicit Replay(uint32_t seed) : state_(seed) {}
  int Next() {
    // The arithmetic must stay unsigned and 32 bits wide: the product overflows on nearly every
    // step and the wrap modulo 2^32 is part of the sequence. A signed or wider state would give
    // other numbers.
    state_ = state_ * 214013u + 2531011u;
    // Bits 16 to 30 of the state form the result, so it lies in 0 to 32767. It is never negative,
    // which keeps the remainders taken by the callers within 0 to modulus - 1.
    return static_cast<int>((state_ >> 16) & 0x7fff);
  }

 private:
  uint32_t state_;
};

// The animation words one pool was left with, and the range its phases are drawn from
// (0: none is drawn and every word is 0).
struct PhaseRun {
  // Used only in the failure message, to tell which pool left the sequence.
  std::string pool;
  // A copy of the words at the time the run was built, in the order the draws are expected. A
  // reset made afterwards does not show here.
  std::vector<int32_t> phases;
  int modulus;
};

// Taking the pool as a reference to an array keeps its length N in the type, so the number of
// expected draws follows the pool's declared size and no count has to be kept in the tables below.
template <typename Record, std::size_t N>
PhaseRun Run(const char* name, const Record (&pool)[N], int modulus) {
  PhaseRun run{name, {}, modulus};
  // Index order is draw order: record 0 takes the pool's first number.
  for (const Record& r : pool) run.phases.push_back(r.animFrame);
  return run;
}

// Overload for pools laid out as rows of records. A two-dimensional array also fits the template
// above, with Record deduced as a whole row, but this one is more specialized and is chosen, so
// the loop reaches single records and their animFrame.
template <typename Record, std::size_t Rows, std::size_t N>
PhaseRun Run(const char* name, const Record (&rows)[Rows][N], int modulus) {
  PhaseRun run{name, {}, modulus};
  // Row by row, so that record k of row r lands at index r * N + k. The index printed on a failure
  // is this flat one; with N = 5, "record 7" means row 1, record 2.
  for (const auto& row : rows)
    for (const Record& r : row) run.phases.push_back(r.animFrame);
  return run;
}

// Stringizes the pool's identifier for the message and passes the array itself, so the name and
// the data cannot drift apart. The overload is picked by the array's dimensions.
#define RUN(pool, modulus) Run(#pool, pool, modulus)

// Checks the runs in sequence against one generator. The replay is taken by reference and left
// just past the last phase drawn, which lets the caller go on with the star field or the boss
// pools from there. The order of the runs and the length of each pool both matter: one record more
// or less shifts the number expected for every later draw.
void ExpectPhases(Replay& replay, const std::vector<PhaseRun>& runs) {
  for (const PhaseRun& run : runs) {
    for (std::size_t i = 0; i < run.phases.size(); ++i) {
      // One number is taken per record, and only if the run has a modulus. Modulus 0 must not call
      // Next, since the reset draws nothing there and the replay would run one ahead; testing it
      // first also avoids a remainder by zero. Modulus 10 gives phases 0 to 9, modulus 7 gives 0
      // to 6.
      const int expected = run.modulus ? replay.Next() % run.modulus : 0;
      // The assertion leaves only this function, not the test that called it. The replay then
      // stands short of the end of the runs, so mismatches reported later in the same test usually
      // follow from this one: read the first failure first.
      ASSERT_EQ(run.phases[i], expected) << run.pool << " record " << i;
    }
  }
}

// The wave reset's pools in their order; pools of the enemies themselves and of lasers and
// beams draw nothing and are left out.
std::vector<PhaseRun> WavePhaseRuns() {
  // The entries stand in draw order, which is not grouped by modulus or sorted by name. Entries
  // with 0 take no number, so they do not move the sequence, but their words are still checked to
  // be 0. A new animated pool has to be entered at the place where the reset draws it. Call this
  // after the reset, as the words are copied while the list is built.
  return {
      RUN(gZak1StraightLaserPool, 0),
      RUN(gZak7UpperLaneAimedShotPool, 10),
      RUN(gZak7LowerLaneAimedShotPool, 10),
      RUN(gZak1HomingLaserPool, 0),
      RUN(gZak1HomingAimedShotPool, 10),
      RUN(gZak2HomingAimedShotPool, 0),
      RUN(gZak3EdgeTurretAimedShotPool, 0),
      RUN(gZak8FlyerShotLeftPool, 0),
      RUN(gZak8FlyerShotLeftDownPool, 0),
      RUN(gZak8FlyerShotLeftUpPool, 0),
      RUN(gDiagonalCrosserLeftLineBurst4Pool, 10),
      RUN(gDiagonalCrosserLeftLineBurst5Pool, 10),
      RUN(gDiagonalCrosserLeftShotDownPool, 10),
      RUN(gDiagonalCrosserLeftShotDownLeftPool, 10),
      RUN(gDiagonalCrosserLeftShotDownRightPool, 10),
      RUN(gDiagonalCrosserLeftSpread5Pool, 0),
      RUN(gDiagonalCrosserRightLineBurst4Pool, 10),
      RUN(gDiagonalCrosserRightLineBurst5Pool, 10),
      RUN(gDiagonalCrosserRightShotDownPool, 10),
      RUN(gDiagonalCrosserRightShotDownLeftPool, 10),
      RUN(gDiagonalCrosserRightShotDownRightPool, 10),
      RUN(gDiagonalCrosserRightSpread5Pool, 0),
      RUN(gZak9FallerShotDownPool, 10),
      RUN(gZak9FallerShotDownLeftPool, 10),
      RUN(gZak9FallerShotDownRightPool, 10),
      RUN(gZak9FallerShotDownLeftWidePool, 10),
      RUN(gZak9FallerShotDownRightWidePool, 10),
      RUN(gZak9FallerClusterDownPool, 10),
      RUN(gZak9FallerClusterDownLeftPool, 10),
      RUN(gZak9FallerClusterDownRightPool, 10),
      RUN(gZak9FallerClusterDownLeftWidePool, 10),
      RUN(gZak9FallerClusterDownRightWidePool, 10),
      RUN(gSideCrosserLeftLineBurst4Pool, 10),
      RUN(gSideCrosserLeftLineBurst5Pool, 10),
      RUN(gSideCrosserLeftShotDownPool, 10),
      RUN(gSideCrosserLeftShotDownLeftPool, 10),
      RUN(gSideCrosserLeftShotDownRightPool, 10),
      RUN(gSideCrosserRightLineBurst4Pool, 10),
      RUN(gSideCrosserRightLineBurst5Pool, 10),
      RUN(gSideCrosserRightShotDownPool, 10),
      RUN(gSideCrosserRightShotDownLeftPool, 10),
      RUN(gSideCrosserRightShotDownRightPool, 10),
      RUN(gFallerTallShotDownPool, 10),
      RUN(gFallerTallShotDownLeftPool, 10),
      RUN(gFallerTallShotDownRightPool, 10),
      RUN(gFallerWideShotDownPool, 10),
      RUN(gFallerWideShotDownLeftPool, 10),
      RUN(gFallerWideShotDownRightPool, 10),
      RUN(gFallerWideShotDownLeftWidePool, 10),
      RUN(gFallerWideShotDownRightWidePool, 10),
      RUN(gZak51DiverLeftShotDownPool, 10),
      RUN(gZak51DiverLeftShotDownLeftPool, 10),
      RUN(gZak51DiverLeftShotDownRightPool, 10),
      RUN(gZak51DiverLeftShotDownLeftWidePool, 10),
      RUN(gZak51DiverLeftShotDownRightWidePool, 10),
      RUN(gZak51DiverRightShotDownPool, 10),
      RUN(gZak51DiverRightShotDownLeftPool, 10),
      RUN(gZak51DiverRightShotDownRightPool, 10),
      RUN(gZak51DiverRightShotDownLeftWidePool, 10),
      RUN(gZak51DiverRightShotDownRightWidePool, 10),
      RUN(gCornerDiverTopLeftShotDownPool, 10),
      RUN(gCornerDiverTopLeftShotDownLeftPool, 10),
      RUN(gCornerDiverTopLeftShotDownRightPool, 10),
      RUN(gCornerDiverTopLeftShotDownLeftWidePool, 10),
      RUN(gCornerDiverTopLeftShotDownRightWidePool, 10),
      RUN(gEdgeDiverLeftShotDownPool, 10),
      RUN(gEdgeDiverLeftShotDownLeftPool, 10),
      RUN(gEdgeDiverLeftShotDownRightPool, 10),
      RUN(gEdgeDiverLeftShotDownLeftWidePool, 10),
      RUN(gEdgeDiverLeftShotDownRightWidePool, 10),
      RUN(gWaveDiverLeftShotDownPool, 10),
      RUN(gWaveDiverLeftShotDownLeftPool, 10),
      RUN(gWaveDiverLeftShotDownRightPool, 10),
      RUN(gWaveDiverLeftShotDownLeftWidePool, 10),
      RUN(gWaveDiverLeftShotDownRightWidePool, 10),
      RUN(gCornerDiverTopRightShotDownPool, 10),
      RUN(gCornerDiverTopRightShotDownLeftPool, 10),
      RUN(gCornerDiverTopRightShotDownRightPool, 10),
      RUN(gCornerDiverTopRightShotDownLeftWidePool, 10),
      RUN(gCornerDiverTopRightShotDownRightWidePool, 10),
      RUN(gEdgeDiverRightShotDownPool, 10),
      RUN(gEdgeDiverRightShotDownLeftPool, 10),
      RUN(gEdgeDiverRightShotDownRightPool, 10),
      RUN(gEdgeDiverRightShotDownLeftWidePool, 10),
      RUN(gEdgeDiverRightShotDownRightWidePool, 10),
      RUN(gWaveDiverRightShotDownPool, 10),
      RUN(gWaveDiverRightShotDownLeftPool, 10),
      RUN(gWaveDiverRightShotDownRightPool, 10),
      RUN(gWaveDiverRightShotDownLeftWidePool, 10),
      RUN(gWaveDiverRightShotDownRightWidePool, 10),
      RUN(gCornerCurveTopLeftLineBurst4Pool, 10),
      RUN(gCornerCurveTopLeftLineBurst5Pool, 10),
      RUN(gCornerCurveTopRightLineBurst4Pool, 10),
      RUN(gCornerCurveTopRightLineBurst5Pool, 10),
      RUN(gCornerCurveBottomLeftLineBurst4Pool, 10),
      RUN(gCornerCurveBottomLeftLineBurst5Pool, 10),
      RUN(gCornerCurveBottomRightLineBurst4Pool, 10),
      RUN(gCornerCurveBottomRightLineBurst5Pool, 10),
      RUN(gSideEntryLeftHighAimedShotPool, 10),
      RUN(gSideEntryRightHighAimedShotPool, 10),
      RUN(gSideEntryLeftLowAimedShotPool, 10),
      RUN(gSideEntryRightLowAimedShotPool, 10),
      RUN(gZak4SwoopLeftLineBurst4Pool, 10),
      RUN(gZak4SwoopLeftLineBurst5Pool, 10),
      RUN(gZak4SwoopRightLineBurst4Pool, 10),
      RUN(gZak4SwoopRightLineBurst5Pool, 10),
      RUN(gGunshipBTwinDropPool, 10),
      RUN(gGunshipBSplitDropPool, 10),
      RUN(gGunshipASpread5Pool, 7),
      RUN(gGunshipBSpread5Pool, 7),
      RUN(gGunshipBSpread5LeftPool, 7),
      RUN(gGunshipBSpread5RightPool, 7),
      RUN(gLaserGunshipATwinDropPool, 10),
      RUN(gLaserGunshipASplitDropPool, 10),
      RUN(gLaserGunshipASpread5Pool, 7),
      RUN(gLaserGunshipARing12Pool, 7),
      RUN(gLaserGunshipBFanDrop4Pool, 10),
      RUN(gZak52HeavyFanDrop4Pool, 10),
      RUN(gZak54TwinBeamAFanDrop4Pool, 10),
      RUN(gZak54TwinBeamBFanDrop4Pool, 10),
      RUN(gZak54TwinBeamCFanDrop6Pool, 10),
      RUN(gZak50GunshipFanDrop6Pool, 10),
  };
}

// Continues the sequence where the last star dot left it, so these runs match only with a replay
// that has already gone through the wave pools and the star field. As above, position counts:
// exchanging two animated pools gives both of them the wrong numbers. The one entry with 0,
// gBoss2FanDrop7Pool, takes none although its neighbours do.
std::vector<PhaseRun> BossPhaseRuns() {
  return {
      // Boss 1.
      RUN(gBoss1TwinDropPool, 10),
      RUN(gBoss1SplitDropPool, 10),
      RUN(gBoss1SmallTwinDropAPool, 10),
      RUN(gBoss1SmallTwinDropBPool, 10),
      RUN(gBoss1LineBurst5FrontPool, 10),
      RUN(gBoss1LineBurst5RearPool, 10),
      RUN(gBoss1QuadVolleyPool, 7),
      RUN(gBoss1Spread5Pool, 7),
      RUN(gBoss1NarrowSpread5Pool, 7),
      RUN(gBoss1Spread7Pool, 7),
      RUN(gBoss1FanDrop3APool, 10),
      RUN(gBoss1FanDrop3BPool, 10),
      RUN(gBoss1FanDrop7Pool, 10),
      RUN(gBoss1FanDrop5APool, 10),
      RUN(gBoss1FanDrop5BPool, 10),
      RUN(gBoss1Bomb2Pool, 10),
      RUN(gBoss1Bomb3Pool, 10),
      RUN(gBoss1Bomb4Pool, 10),
      // Boss 2.
      RUN(gBoss2BladeRing36Pool, 7),
      RUN(gBoss2BladeRing72Pool, 7),
      RUN(gBoss2FanDrop7Pool, 0),
      RUN(gBoss2WhipUpperPool, 10),
      RUN(gBoss2WhipLowerPool, 10),
      RUN(gBoss2TwinDropAPool, 10),
      RUN(gBoss2TwinDropBPool, 10),
      RUN(gBoss2Ring12APool, 10),
      RUN(gBoss2Ring12BPool, 10),
      RUN(gBoss2FanDrop3APool, 10),
      RUN(gBoss2FanDrop3BPool, 10),
      RUN(gBoss2Fan5APool, 10),
      RUN(gBoss2Fan5BPool, 10),
      RUN(gBoss2Fan5CPool, 10),
      RUN(gBoss2Fan5DPool, 10),
      RUN(gBoss2Fan5EPool, 10),
      RUN(gBoss2Bomb2Pool, 10),
      RUN(gBoss2Bomb3APool, 10),
      RUN(gBoss2Bomb3BPool, 10),
      RUN(gBoss2Bomb3CPool, 10),
      RUN(gBoss2Bomb4Pool, 10),
      // Boss 3.
      RUN(gBoss3BladeRing36Pool, 7),
      RUN(gBoss3BladeRing72Pool, 7),
      RUN(gBoss3BladeRing108Pool, 7),
      RUN(gBoss3Spread5MidPool, 7),
      RUN(gBoss3Spread5HighPool, 7),
      RUN(gBoss3Spread5LowPool, 7),
      RUN(gBoss3Spread7MidPool, 7),
      RUN(gBoss3Spread7HighPool, 7),
      RUN(gBoss3Spread7LowPool, 7),
      RUN(gBoss3TwinDropAPool, 10),
      RUN(gBoss3TwinDropBPool, 10),
      RUN(gBoss3Ring20Pool, 10),
      RUN(gBoss3Ring30Pool, 10),
      RUN(gBoss3FanDrop5APool, 10),
      RUN(gBoss3FanDrop5BPool, 10),
      RUN(gBoss3FanDrop5CPool, 10),
      RUN(gBoss3FanDrop5DPool, 10),
      RUN(gBoss3FanDrop5EPool, 10),
      RUN(gBoss3Bomb2Pool, 10),
      RUN(gBoss3Bomb3APool, 10),
      RUN(gBoss3Bomb3BPool, 10),
      RUN(gBoss3Bomb3CPool, 10),
      RUN(gBoss3Bomb3DPool, 10),
      RUN(gBoss3Bomb3EPool, 10),
      RUN(gBoss3Bomb4Pool, 10),
      // Boss 4.
      RUN(gBoss4Spread3APool, 7),
      RUN(gBoss4Spread3BPool, 7),
      RUN(gBoss4TwinDropAPool, 10),
      RUN(gBoss4TwinDropBPool, 10),
      RUN(gBoss4SplitDropPool, 10),
      RUN(gBoss4Ring12APool, 10),
      RUN(gBoss4Ring12BPool, 10),
      RUN(gBoss4FanDrop5APool, 10),
      RUN(gBoss4FanDrop5BPool, 10),
      RUN(gBoss4FanDrop5CPool, 10),
      RUN(gBoss4FanDrop5DPool, 10),
      RUN(gBoss4FanDrop5EPool, 10),
      RUN(gBoss4FanDrop5FPool, 10),
      RUN(gBoss4FanDrop5GPool, 10),
      RUN(gBoss4Bomb2APool, 10),
      RUN(gBoss4Bomb2BPool, 10),
      RUN(gBoss4Bomb2CPool, 10),
      RUN(gBoss4Bomb3APool, 10),
      RUN(gBoss4Bomb3BPool, 10),
      RUN(gBoss4Bomb3CPool, 10),
      RUN(gBoss4Bomb3DPool, 10),
      RUN(gBoss4Bomb3EPool, 10),
      RUN(gBoss4Bomb4Pool, 10),
      // Boss 5: the fan drops in the order A, D, E, F, G, B, C.
      RUN(gBoss5Spread7APool, 7),
      RUN(gBoss5Spread7BPool, 7),
      RUN(gBoss5Spread5APool, 7),
      RUN(gBoss5Spread5BPool, 7),
      RUN(gBoss5FanDrop5APool, 10),
      RUN(gBoss5FanDrop5DPool, 10),
      RUN(gBoss5FanDrop5EPool, 10),
      RUN(gBoss5FanDrop5FPool, 10),
      RUN(gBoss5FanDrop5GPool, 10),
      RUN(gBoss5FanDrop5BPool, 10),
      RUN(gBoss5FanDrop5CPool, 10),
      RUN(gBoss5Bomb2APool, 10),
      RUN(gBoss5Bomb2BPool, 10),
      RUN(gBoss5Bomb2CPool, 10),
      RUN(gBoss5Bomb3APool, 10),
      RUN(gBoss5Bomb3BPool, 10),
      RUN(gBoss5Bomb3CPool, 10),
      RUN(gBoss5Bomb3DPool, 10),
      RUN(gBoss5Bomb3EPool, 10),
      RUN(gBoss5Bomb4Pool, 10),
      // Boss 6.
      RUN(gBoss6TwinDropAPool, 10),
      RUN(gBoss6TwinDropBPool, 10),
      RUN(gBoss6FanDrop5APool, 10),
      RUN(gBoss6FanDrop5BPool, 10),
      RUN(gBoss6FanDrop5CPool, 10),
      RUN(gBoss6FanDrop5DPool, 10),
      RUN(gBoss6FanDrop5EPool, 10),
      RUN(gBoss6Arc5APool, 10),
      RUN(gBoss6Arc5BPool, 10),
      RUN(gBoss6Ring30Pool, 10),
      RUN(gBoss6Bomb2APool, 10),
      RUN(gBoss6Bomb2BPool, 10),
      RUN(gBoss6Bomb2CPool, 10),
      RUN(gBoss6Bomb3APool, 10),
      RUN(gBoss6Bomb3BPool, 10),
      RUN(gBoss6Bomb3CPool, 10),
      RUN(gBoss6Bomb3DPool, 10),
      RUN(gBoss6Bomb3EPool, 10),
      RUN(gBoss6Bomb4Pool, 10),
      // Boss 7.
      RUN(gBoss7TwinDropPool, 10),
      RUN(gBoss7SplitDropPool, 10),
      RUN(gBoss7Ring12APool, 10),
      RUN(gBoss7Ring12BPool, 10),
      RUN(gBoss7FanDrop5APool, 10),
      RUN(gBoss7FanDrop5BPool, 10),
      RUN(gBoss7FanDrop5CPool, 10),
      RUN(gBoss7FanDrop5DPool, 10),
      RUN(gBoss7FanDrop5EPool, 10),
      RUN(gBoss7Arc5APool, 10),
      RUN(gBoss7Arc5BPool, 10),
      RUN(gBoss7Bomb2APool, 10),
      RUN(gBoss7Bomb2BPool, 10),
      RUN(gBoss7Bomb2CPool, 10),
      RUN(gBoss7Bomb3APool, 10),
      RUN(gBoss7Bomb3BPool, 10),
      RUN(gBoss7Bomb3CPool, 10),
      RUN(gBoss7Bomb3DPool, 10),
      RUN(gBoss7Bomb3EPool, 10),
      RUN(gBoss7Bomb4Pool, 10),
      // Boss 8.
      RUN(gBoss8FanDrop5APool, 10),
      RUN(gBoss8FanDrop5BPool, 10),
      RUN(gBoss8FanDrop5CPool, 10),
      RUN(gBoss8FanDrop5DPool, 10),
      RUN(gBoss8FanDrop5EPool, 10),
      RUN(gBoss8Ring30Pool, 10),
      RUN(gBoss8Bomb2APool, 10),
      RUN(gBoss8Bomb2BPool, 10),
      RUN(gBoss8Bomb2CPool, 10),
      RUN(gBoss8Bomb3APool, 10),
      RUN(gBoss8Bomb3BPool, 10),
      RUN(gBoss8Bomb3CPool, 10),
      RUN(gBoss8Bomb3DPool, 10),
      RUN(gBoss8Bomb3EPool, 10),
      RUN(gBoss8Bomb4Pool, 10),
  };
}

// Copies the global dots, because the next wave reset overwrites them in place and two fields
// could not be compared otherwise.
std::vector<StarDot> StarField() { return {std::begin(gStarDots), std::end(gStarDots)}; }

// Each test gets a fresh fixture and with it a fresh harness, so time advanced in one test does
// not carry over through the fixture to the next.
class ResetPhases : public ::testing::Test {
 protected:
  // Declared before seed_ because members are initialized in this order: the harness has to exist
  // before the calendar time is read. seed_ is read once and does not follow later calls of
  // AdvanceMs.
  harness::Harness h_;
  // The harness's fixed calendar time, with which the reset seeds the generator.
  const uint32_t seed_ = static_cast<uint32_t>(pf::CalendarSeconds());
};

// Uses a single replay for both resets. It can match only if the wave reset seeds the generator
// and the boss reset carries on without seeding again.
TEST_F(ResetPhases, FollowTheGeneratorInPoolOrderThroughBothResets) {
  // Both resets run before anything is compared, so the wave phases are also shown to survive the
  // boss reset.
  WavePoolsReset();
  BossPoolsReset();

  Replay replay(seed_);
  ExpectPhases(replay, WavePhaseRuns());
  // The checks stand in the order of the draws: kind, x, y, speed. Each Next call moves the replay
  // on, so exchanging two of these lines would compare the values with the wrong numbers.
  for (int i = 0; i < kStarDots; ++i) {
    const StarDot& dot = gStarDots[i];
    ASSERT_EQ(dot.kind, replay.Next() % 7) << "dot " << i;
    ASSERT_EQ(dot.x, static_cast<float>(replay.Next() % 640)) << "dot " << i;
    ASSERT_EQ(dot.y, static_cast<float>(replay.Next() % 480)) << "dot " << i;
    // The remainder 0 to 99 is raised by 100, so speeds run from 100 to 199 in whole steps.
    ASSERT_EQ(dot.speed, static_cast<float>(replay.Next() % 100 + 100)) << "dot " << i;
    // Drift starts at zero and takes no number; a dot uses four draws, not five.
    ASSERT_EQ(dot.drift, 0.0f) << "dot " << i;
  }
  // The same replay goes on here, now past the wave phases and 4 * kStarDots numbers.
  ExpectPhases(replay, BossPhaseRuns());
}

// Worked by hand for the harness's calendar time 1700000000: the first animated pool takes
// the first numbers, the star field starts after the 741 phases of the enemy pools.
TEST_F(ResetPhases, FirstValuesForTheHarnessSeed) {
  // The literals below hold for this seed alone. If the harness's time changes, the test stops
  // here instead of reporting a row of wrong values.
  ASSERT_EQ(seed_, 1700000000u);
  WavePoolsReset();

  // The straight laser pool before this one draws nothing, so these are the first five numbers
  // modulo 10. The second state is 67307386, which shifted gives 1027 and so phase 7.
  const int firstPhases[5] = {2, 7, 3, 4, 3};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(gZak7UpperLaneAimedShotPool[i].animFrame, firstPhases[i]);

  // After 741 phases, dot 0 takes numbers 742 to 745 and dot 1 takes 746 to 749. These literals do
  // not depend on Replay, so they would also catch a mistake shared by the reset and its replay.
  EXPECT_EQ(gStarDots[0].kind, 5);
  EXPECT_EQ(gStarDots[0].x, 215.0f);
  EXPECT_EQ(gStarDots[0].y, 186.0f);
  // The draw left remainder 40, and the base of 100 is added.
  EXPECT_EQ(gStarDots[0].speed, 140.0f);
  EXPECT_EQ(gStarDots[1].kind, 4);
  EXPECT_EQ(gStarDots[1].x, 332.0f);
  EXPECT_EQ(gStarDots[1].y, 10.0f);
  EXPECT_EQ(gStarDots[1].speed, 195.0f);
}

TEST_F(ResetPhases, SameCalendarSecondGivesTheSameStarFieldAndPhases) {
  WavePoolsReset();
  BossPoolsReset();
  const std::vector<StarDot> first = StarField();
  // One record from well inside the boss sequence stands for the boss phases: it comes after the
  // wave pools, the star field and the pools of the first two bosses, so a differing number of
  // draws before it would normally show up here.
  const int32_t bladePhase = gBoss3BladeRing108Pool[107].animFrame;

  // This relies on the harness clock starting on a whole second: 999 ms stay within it, and the 1
  // ms added further down completes the 1000.
  h_.AdvanceMs(999);  // still the same whole second
  WavePoolsReset();
  BossPoolsReset();
  const std::vector<StarDot> second = StarField();
  ASSERT_EQ(first.size(), second.size());
  // The four drawn values are compared exactly, floats included, since the same seed must give the
  // same whole numbers.
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].kind, second[i].kind) << i;
    EXPECT_EQ(first[i].x, second[i].x) << i;
    EXPECT_EQ(first[i].y, second[i].y) << i;
    EXPECT_EQ(first[i].speed, second[i].speed) << i;
  }
  EXPECT_EQ(gBoss3BladeRing108Pool[107].animFrame, bladePhase);

  h_.AdvanceMs(1);  // the next second: a new seed, a new field
  WavePoolsReset();
  // Counts the dots that kept both coordinates. A few may coincide by chance even with another
  // seed, so the test asks only that not all of them do.
  int same = 0;
  for (int i = 0; i < kStarDots; ++i) {
    if (gStarDots[i].x == first[i].x && gStarDots[i].y == first[i].y) ++same;
  }
  EXPECT_LT(same, kStarDots);
}

// The new field covers x 0 to 639 and y 0 to 479 only; later dots come in at x 800.
TEST_F(ResetPhases, StarFieldStaysLeftOfX640) {
  // Tries twenty seeds in a row. The clock moves before each reset, so the first seed is one
  // second after the harness's start time.
  for (uint32_t second = 0; second < 20; ++second) {
    h_.AdvanceMs(1000);
    WavePoolsReset();
    for (const StarDot& dot : gStarDots) {
      // The bounds are those of the remainders: modulo 7 gives kinds 0 to 6, and the largest x, y
      // and speed are 639, 479 and 199, hence the strict upper limits.
      ASSERT_GE(dot.kind, 0);
      ASSERT_LE(dot.kind, 6);
      ASSERT_GE(dot.x, 0.0f);
      ASSERT_LT(dot.x, 640.0f);
      ASSERT_GE(dot.y, 0.0f);
      ASSERT_LT(dot.y, 480.0f);
      ASSERT_GE(dot.speed, 100.0f);
      ASSERT_LT(dot.speed, 200.0f);
    }
  }
}

}  // namespace
