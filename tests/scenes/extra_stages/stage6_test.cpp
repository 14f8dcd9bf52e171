// Stage 6: boss 6's attack rows at their edges, enemy windows at their edges, and a long
// headless run.
#include "scenes/extra_stages/stage_includes.h"
#include "tests/scenes/extra_stages/extra_stage_fixture.h"

namespace extrastage {
namespace {

// Index 2 picks the third entry of kStages, so a change in that table's order must be followed
// here.
const StageView& Stage6() { return kStages[2]; }

TEST(ExtraStage6Timetable, AttackRowsAtTheirEdges) {
  using V = std::vector<BossCall>;
  const auto at = [](int32_t counter) { return CallsAt(kBoss6Phase, counter); };
  EXPECT_EQ(at(1), (V{Boss6TwinDropASchedule, Boss6TwinDropBSchedule}));
  // Rows overlap: at 200 the twin drops still run beside two fan drop pairs, while at 400 only 5B
  // and 5C remain, joined by the arcs.
  EXPECT_EQ(at(200), (V{Boss6TwinDropASchedule, Boss6TwinDropBSchedule, Boss6FanDrop5DSchedule,
                        Boss6FanDrop5ESchedule, Boss6FanDrop5BSchedule, Boss6FanDrop5CSchedule}));
  EXPECT_EQ(at(400), (V{Boss6FanDrop5BSchedule, Boss6FanDrop5CSchedule, Boss6Arc5ASchedule,
                        Boss6Arc5BSchedule}));
  EXPECT_EQ(at(600), (V{Boss6FanDrop5ASchedule, Boss6Arc5ASchedule, Boss6Arc5BSchedule,
                        Boss6TwinDropASchedule, Boss6TwinDropBSchedule}));
  EXPECT_EQ(at(950), (V{Boss6TwinDropASchedule, Boss6TwinDropBSchedule, Boss6FanDrop5BSchedule,
                        Boss6FanDrop5CSchedule}));
  // With the wrap at 960, a counter of 959 becomes 0 on the next attacking frame, so the rows
  // checked at 950 belong to the end of the cycle.
  EXPECT_EQ(at(960), V{});
  EXPECT_EQ(kBoss6Phase.wrapAt, 960);
}

class ExtraStage6Test : public ExtraStageTest {};

TEST_F(ExtraStage6Test, EdgeDiversComeInBothWindowsOnlyStrictlyInside) {
  // The first four values are the excluded ends of the two windows; 700 lies in the gap between
  // them.
  for (float clock : {300.0f, 350.0f, 950.0f, 1050.0f, 700.0f}) {
    WavePoolsReset();
    gStageClock = clock;
    Frame(Stage6(), 0.0f);
    EXPECT_EQ(gEdgeDiverLeft[0].active, 0) << clock;
  }
  // Without the reset, a diver spawned at Above(300) could still hold slot 0 and let the check at
  // Below(350) pass with no new spawn.
  for (float clock : {Above(300), Below(350), Above(950), Below(1050)}) {
    WavePoolsReset();
    gStageClock = clock;
    Frame(Stage6(), 0.0f);
    EXPECT_EQ(gEdgeDiverLeft[0].active, 1) << clock;
    EXPECT_EQ(gEdgeDiverRight[0].active, 1) << clock;
  }
}

TEST_F(ExtraStage6Test, RisersComeInTheirFirstWindow) {
  gStageClock = 80;
  Frame(Stage6(), 0.0f);
  EXPECT_EQ(gZak2Riser[0].active, 0);
  gStageClock = Above(80);
  Frame(Stage6(), 0.0f);
  EXPECT_EQ(gZak2Riser[0].active, 1);
}

TEST_F(ExtraStage6Test, HeadlessRunAcrossTheStageAndTheBoss) {
  const StageView& stage = Stage6();
  // The last entry's 10990 is 10 units short of 11000, the clock value from which the boss
  // time-out acts.
  HeadlessRun(
      stage,
      {
          {0, {{"riser 2", AnyActive(gZak2Riser)}, {"edge diver left", AnyActive(gEdgeDiverLeft)}}},
          {500, {{"laser gunship A", Active(gLaserGunshipA)}, {"gunship B", Active(gGunshipB)}}},
          {900,
           {{"riser 3", AnyActive(gZak3Riser)}, {"wave diver left", AnyActive(gWaveDiverLeft)}}},
          {1240, {BossAttacks(stage), {"twin drop A", AnyActive(gBoss6TwinDropAPool)}}},
          {10990, {}, true},
      });
}

}  // namespace
}  // namespace extrastage
