// Each extra stage run straight through its last enemy windows into its boss, with the real
// families and weapons behind the scene: enemies and boss weapons come up, the boss attacks,
// and once struck down its defeat hands over to its one fixed mode with every pool parked.
#include <vector>

#include "scenes/extra_stages/stage_includes.h"
#include "tests/scenes/extra_stages/extra_stage_fixture.h"

namespace extrastage {
namespace {

struct BossRunCase {
  int stage;
  // Where the run starts: shortly before the stage's last enemy windows, so that under the
  // sanitizers the run stays a few seconds of play instead of the whole stage.
  float startClock;
  std::vector<Watched> enemies;      // records of windows between the start and the boss
  std::vector<Watched> bossWeapons;  // pools of the boss's first attack rows
};

void PrintTo(const BossRunCase& c, std::ostream* os) { *os << "stage " << c.stage; }

std::vector<BossRunCase> Cases() {
  return {
      {4,
       1180,
       {{"twin-beam ship A", Active(gZak54TwinBeamA)},
        {"corner curve top left", AnyActive(gCornerCurveTopLeftPool)}},
       {{"spread 3A", AnyActive(gBoss4Spread3APool)},
        {"twin drop A", AnyActive(gBoss4TwinDropAPool)}}},
      {5,
       1140,
       {{"corner diver top left", AnyActive(gCornerDiverTopLeftPool)},
        {"swoop left", AnyActive(gZak4SwoopLeft)}},
       {{"fan drop 5B", AnyActive(gBoss5FanDrop5BPool)},
        {"fan drop 5A", AnyActive(gBoss5FanDrop5APool)}}},
      {6,
       1030,
       {{"wave diver left", AnyActive(gWaveDiverLeft)},
        {"side crosser left", AnyActive(gSideCrosserLeftPool)}},
       {{"twin drop A", AnyActive(gBoss6TwinDropAPool)},
        {"fan drop 5A", AnyActive(gBoss6FanDrop5APool)}}},
      {7,
       1080,
       {{"corner diver top left", AnyActive(gCornerDiverTopLeftPool)},
        {"wave diver left", AnyActive(gWaveDiverLeft)}},
       {{"fan drop 5D", AnyActive(gBoss7FanDrop5DPool)},
        {"fan drop 5B", AnyActive(gBoss7FanDrop5BPool)}}},
      {8,
       1530,
       {{"diver left", AnyActive(gZak51DiverLeftPool)},
        {"corner diver top left", AnyActive(gCornerDiverTopLeftPool)}},
       {{"fan drop 5D", AnyActive(gBoss8FanDrop5DPool)},
        {"fan drop 5B", AnyActive(gBoss8FanDrop5BPool)}}},
  };
}

class ExtraStageBossRunTest : public ExtraStageTest {
 protected:
  // One frame at the fixed step, the pilot kept invincible so that no lost game ends the run.
  static void Step(const StageView& stage) {
    gPlayerInvincible = 1;
    gInvincibleFrames = 0;
    Frame(stage, 1.0f / 64);
  }
};

TEST_F(ExtraStageBossRunTest, RunsIntoTheBossAndHandsOverAfterItsDefeat) {
  // Plenty of play for the slowest stage clock to reach its boss and the boss to fire its
  // first rows; the loops end long before on a sound scene.
  constexpr int kFrameLimit = 64 * 60;
  for (const BossRunCase& c : Cases()) {
    SCOPED_TRACE(::testing::PrintToString(c));
    const StageView& stage = kStages[c.stage - 4];
    WavePoolsReset();
    BossPoolsReset();
    gGameMode = 6;
    gBackgroundOff = 1;
    gStageClock = c.startClock;
    const float fullHp = stage.boss->hp;
    ASSERT_GE(fullHp, stage.plan->gateHigh);

    std::vector<bool> enemiesSeen(c.enemies.size()), weaponsSeen(c.bossWeapons.size());
    int frames = 0;
    // Into the window: the boss is then wounded past its gate, as the pilot's shots would.
    for (; frames < kFrameLimit && gStageClock <= stage.plan->windowLow; ++frames) {
      Step(stage);
      Note(c.enemies, enemiesSeen);
    }
    ASSERT_GT(gStageClock, stage.plan->windowLow);
    ASSERT_EQ(gGameMode, 6);
    stage.boss->hp = stage.plan->gateHigh - 1;
    for (; frames < kFrameLimit && !(AllSeen(enemiesSeen) && AllSeen(weaponsSeen)); ++frames) {
      Step(stage);
      Note(c.enemies, enemiesSeen);
      Note(c.bossWeapons, weaponsSeen);
    }
    EXPECT_EQ(gGameMode, 6);
    EXPECT_GT(stage.boss->attackCounter, 0);
    EXPECT_LT(gStageClock, stage.plan->timeoutLow);
    for (std::size_t i = 0; i < c.enemies.size(); ++i) {
      EXPECT_TRUE(enemiesSeen[i]) << c.enemies[i].name;
    }
    for (std::size_t i = 0; i < c.bossWeapons.size(); ++i) {
      EXPECT_TRUE(weaponsSeen[i]) << c.bossWeapons[i].name;
    }

    stage.boss->hp = 0;
    for (int defeat = 0; defeat < kFrameLimit && gGameMode == 6; ++defeat) Step(stage);
    EXPECT_EQ(gGameMode, stage.nextMode);
    EXPECT_EQ(stage.boss->hp, fullHp);
    EXPECT_EQ(stage.boss->attackCounter, 0);
    for (const std::vector<Watched>* pools : {&c.enemies, &c.bossWeapons}) {
      for (const Watched& w : *pools) EXPECT_FALSE(w.active()) << w.name;
    }
  }
}

}  // namespace
}  // namespace extrastage
