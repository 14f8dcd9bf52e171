// Boss 1's big laser: the picture and cell of every step of a cycle read back from the
// screen, drawn where the previous call anchored it; lethal only while it fires and only
// inside its box; the sliver the first call after a reset shows on the 800 x 600 screen; the
// spawn that anchors it once; and boss 1's phase stepping it, with its lasers, from the
// attack counter.
#include <optional>
#include <string>

#include "families/bosses/big_laser.h"
#include "families/bosses/core.h"
#include "families/bosses/curl_lasers.h"
#include "families/bosses/lasers.h"
#include "scenes/timetable.h"
#include "tests/harness/enemy_fixture.h"

namespace enemytest {
namespace {

using BossBigLaser = EnemyTest;

// Boss 1 at (600.7, 99.5) anchors the beam at (80, 200).
constexpr int kAnchorX = 80;
constexpr int kAnchorY = 200;

void PlaceBoss1ForTheAnchor() {
  gBoss1.x = 600.7f;
  gBoss1.y = 99.5f;
}

// The core strip's picture and cell in steps 1 to 42: charging, firing, fading.
struct CoreCell {
  bool firing;
  int cell;
};
const CoreCell kCore[42] = {
    {false, 0}, {false, 1}, {false, 2}, {false, 3}, {false, 4}, {false, 5},  // charge
    {false, 0}, {false, 1}, {false, 2}, {false, 3}, {false, 4}, {false, 5},
    {true, 0},  {true, 1},  {true, 2},  {true, 3},  {true, 4},  {true, 5},  // beam
    {true, 0},  {true, 1},  {true, 2},  {true, 3},  {true, 4},  {true, 5},
    {true, 0},  {true, 1},  {true, 2},  {true, 3},  {true, 4},  {true, 5},
    {true, 0},  {true, 1},  {true, 2},  {true, 3},  {true, 4},  {true, 5},
    {false, 5}, {false, 4}, {false, 3}, {false, 2}, {false, 1}, {false, 0},  // fade
};

TEST_F(BossBigLaser, EachStepDrawsItsCoreAndGlowCellsAndTheStepAfter42DrawsNothing) {
  gPlayerAlive = 0;
  PlaceBoss1ForTheAnchor();
  Boss1BigLaserFire();  // step 1, drawn at the reset anchor off screen; anchors the beam
  ASSERT_EQ(gBoss1BigLaserX, kAnchorX);
  ASSERT_EQ(gBoss1BigLaserY, kAnchorY);  // 99.5 counts as 99
  // From here on the core's corner lies at y 200, the glows' at 195 and 230.
  const int coreY = kAnchorY, upperY = coreY - 5, lowerY = coreY + 30;
  for (int call = 2; call <= 44; ++call) {
    const int step = call <= 42 ? call : (call == 43 ? 0 : 1);
    SCOPED_TRACE("call " + std::to_string(call) + ", step " + std::to_string(step));
    gvDraw::Clear();
    Boss1BigLaserFire();
    EXPECT_EQ(gBoss1BigLaserStep, step);
    if (step == 0) {
      EXPECT_EQ(MarkAt(kAnchorX, coreY), std::nullopt);
      EXPECT_EQ(MarkAt(kAnchorX, upperY), std::nullopt);
      EXPECT_EQ(MarkAt(kAnchorX, lowerY), std::nullopt);
      continue;
    }
    const CoreCell& core = kCore[step - 1];
    const int glow = (step - 1) % 4;  // upper glow 0, 1, 2, 3, 0, ...; lower 3, 2, 1, 0, 3, ...
    EXPECT_EQ(MarkAt(kAnchorX, coreY), MarkOf(core.firing ? gImgHLB11 : gImgHLB1, core.cell));
    EXPECT_EQ(MarkAt(kAnchorX, upperY), MarkOf(gImgHLBT1, glow));
    EXPECT_EQ(MarkAt(kAnchorX, lowerY), MarkOf(gImgHLBT1, 3 - glow));
  }
}

TEST_F(BossBigLaser, DrawsAtThePreviousAnchorAndKillsAtTheNewOne) {
  gPlayerAlive = 0;
  PlaceBoss1ForTheAnchor();
  Boss1BigLaserFire();
  gBoss1BigLaserStep = 19;  // the next call is step 20, in the beam
  gBoss1.x = 650;
  gBoss1.y = 150;
  // Only the new anchor (130, 251) puts the ship in the box: its far right corner.
  gPlayerX = 130 + 570;
  gPlayerY = 251 + 40;
  gPlayerAlive = 1;
  gvDraw::Clear();
  Boss1BigLaserFire();
  EXPECT_EQ(MarkAt(kAnchorX, kAnchorY), MarkOf(gImgHLB11, 1));
  EXPECT_EQ(MarkAt(130, 251), std::nullopt);
  EXPECT_EQ(gBoss1BigLaserX, 130);
  EXPECT_EQ(gBoss1BigLaserY, 251);
  EXPECT_EQ(gPlayerAlive, 0);
}

TEST_F(BossBigLaser, KillsOnlyInSteps13To36) {
  PlaceBoss1ForTheAnchor();
  // The ship in the middle of the box of anchor (80, 200).
  gPlayerX = 300;
  gPlayerY = 200;
  std::string killedAt;
  for (int call = 1; call <= 43 + 13; ++call) {
    gPlayerAlive = 1;
    Boss1BigLaserFire();
    if (gPlayerAlive == 0) killedAt += std::to_string(gBoss1BigLaserStep) + " ";
  }
  std::string want;
  for (int step = 13; step <= 36; ++step) want += std::to_string(step) + " ";
  want += "13 ";  // the next cycle
  EXPECT_EQ(killedAt, want);
}

TEST_F(BossBigLaser, KillBoxBordersAreInclusiveAndComparedInFloats) {
  PlaceBoss1ForTheAnchor();
  const float ax = kAnchorX, ay = kAnchorY;
  struct Case {
    const char* what;
    float px, py;
    bool dies;
  };
  const Case cases[] = {
      {"left border", ax - 30, ay, true},  {"right border", ax + 570, ay, true},
      {"top border", ax, ay - 30, true},   {"bottom border", ax, ay + 40, true},
      {"left of it", ax - 31, ay, false},  {"half a pixel right of it", ax + 570.5f, ay, false},
      {"above it", ax, ay - 30.5f, false}, {"below it", ax, ay + 41, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gBoss1BigLaserStep = 12;  // the call makes it 13, the first lethal step
    gPlayerX = c.px;
    gPlayerY = c.py;
    gPlayerAlive = 1;
    Boss1BigLaserFire();
    EXPECT_EQ(gPlayerAlive == 0, c.dies);
  }
  // With the ship already down the call still steps, draws and re-anchors.
  gBoss1BigLaserStep = 20;
  gBoss1.x = 700;
  gPlayerAlive = 0;
  gvDraw::Clear();
  Boss1BigLaserFire();
  EXPECT_EQ(gBoss1BigLaserStep, 21);
  EXPECT_EQ(MarkAt(kAnchorX, kAnchorY), MarkOf(gImgHLB11, 2));
  EXPECT_EQ(gBoss1BigLaserX, 180);
  EXPECT_EQ(gPlayerAlive, 0);
}

bool AnyPixelIn(int left, int top, int right, int bottom) {
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (harness::BackBufferPixel(x, y) != 0) return true;
    }
  }
  return false;
}

TEST_F(BossBigLaser, TheFirstCallAfterAResetShowsASliverOnlyOnTheTallScreen) {
  // The reset anchor (-500, 500) lies below the 800 x 480 field: nothing shows.
  Boss1BigLaserFire();
  EXPECT_FALSE(AnyPixelIn(0, 0, 800, 480));

  // On the 800 x 600 screen the field reaches y 540: the strips' right ends show in x 0 to
  // 99, from the upper glow's top at 495 to the clip edge.
  Open(kStdProfile);
  Boss1BigLaserFire();
  EXPECT_TRUE(AnyPixelIn(0, 495, 100, 540));
  EXPECT_FALSE(AnyPixelIn(0, 0, 800, 495));
  EXPECT_FALSE(AnyPixelIn(100, 495, 800, 540));
  EXPECT_FALSE(AnyPixelIn(0, 540, 800, 600));
  // For one call only: the next one draws at the anchor of boss 1's parked position.
  gvDraw::Clear();
  Boss1BigLaserFire();
  EXPECT_FALSE(AnyPixelIn(0, 0, 800, 600));
}

TEST_F(BossBigLaser, SpawnAnchorsOnceUntilTheReset) {
  gBoss1.x = 450.9f;
  gBoss1.y = 120.2f;
  Boss1BigLaserSpawn();
  EXPECT_EQ(gBoss1BigLaserSpawned, 1);
  EXPECT_EQ(gBoss1BigLaserX, 50);
  EXPECT_EQ(gBoss1BigLaserY, 230);
  gBoss1.x = 600;
  Boss1BigLaserSpawn();
  EXPECT_EQ(gBoss1BigLaserX, 50);
  EXPECT_EQ(gBoss1BigLaserStep, 0);
  BossPoolsReset();
  EXPECT_EQ(gBoss1BigLaserSpawned, 0);
  EXPECT_EQ(gBoss1BigLaserX, -500);
  EXPECT_EQ(gBoss1BigLaserY, 500);
}

// One frame of boss 1's phase on a boss phase clock inside its window.
void Boss1PhaseFrame() { RunBossPhase(kBoss1Phase, 400, gBoss1.hp, gBoss1.attackCounter); }

TEST_F(BossBigLaser, Boss1PhaseStepsTheBeamAndSchedulesItsLasers) {
  gPlayerAlive = 0;
  gBoss1.hp = 600;  // inside the attack gate
  // At counter 1350 both of the beam's ranges hold: two steps in one frame.
  gBoss1.attackCounter = 1349;
  Boss1PhaseFrame();
  EXPECT_EQ(gBoss1BigLaserStep, 1);
  Boss1PhaseFrame();
  EXPECT_EQ(gBoss1BigLaserStep, 3);
  Boss1PhaseFrame();
  EXPECT_EQ(gBoss1BigLaserStep, 4);

  // From 1500 the triple laser: its first slot after four frames.
  gBoss1.attackCounter = 1499;
  for (int f = 0; f < 4; ++f) Boss1PhaseFrame();
  EXPECT_EQ(gBoss1.scheduleCounters[0], 4);
  for (const auto& row : gBoss1TripleLaserPool) EXPECT_EQ(row[1].active, 1);

  // From 1700 the curl lasers A and D together; B and C never.
  gBoss1.attackCounter = 1699;
  for (int f = 0; f < 4; ++f) Boss1PhaseFrame();
  EXPECT_EQ(gBoss1CurlLaserAPool[1].active, 1);
  EXPECT_EQ(gBoss1CurlLaserDPool[1].active, 1);
  EXPECT_EQ(gBoss1.scheduleCounters[2], 0);
  EXPECT_EQ(gBoss1.scheduleCounters[3], 0);
}

}  // namespace
}  // namespace enemytest
