// Stage 5: boss 5's attack rows at their edges, enemy windows at their edges, and a long
// headless run.
#include "scenes/extra_stages/stage_includes.h"
#include "tests/scenes/extra_stages/extra_stage_fixture.h"

namespace extrastage {
namespace {

// Index 1 ties these tests to the second entry of kStages, so they depend on that table's order.
const StageView& Stage5() { return kStages[1]; }

TEST(ExtraStage5Timetable, AttackRowsAtTheirEdges) {
  using V = std::vector<BossCall>;
  // Unlike stage 4's helper this keeps the whole list, so an empty result means that no row at all
  // runs at that counter. The comparisons also fix the order of the calls.
  const auto at = [](int32_t counter) { return CallsAt(kBoss5Phase, counter); };
  EXPECT_EQ(at(1), (V{Boss5FanDrop5BSchedule, Boss5FanDrop5CSchedule}));
  EXPECT_EQ(at(280), (V{Boss5FanDrop5ASchedule, Boss5Spread7ASchedule, Boss5Spread7BSchedule}));
  EXPECT_EQ(at(300), (V{Boss5FanDrop5ASchedule, Boss5Spread5ASchedule, Boss5Spread5BSchedule}));
  EXPECT_EQ(at(1000), (V{Boss5Spread7ASchedule, Boss5Spread7BSchedule}));
  for (int32_t quiet : {101, 199, 351, 369, 451, 499, 681, 699, 851, 859}) {
    EXPECT_EQ(at(quiet), V{}) << quiet;
  }
}

class ExtraStage5Test : public ExtraStageTest {};

TEST_F(ExtraStage5Test, StraightFlyersComeOnlyStrictlyInsideTheirWindow) {
  // A frame time of 0 leaves the stage clock on the exact value set, and the reset keeps an
  // earlier flyer from occupying slot 0.
  for (float clock : {30.0f, 200.0f}) {
    WavePoolsReset();
    gStageClock = clock;
    Frame(Stage5(), 0.0f);
    EXPECT_EQ(gZak1Straight[0].active, 0) << clock;
  }
  gStageClock = Above(30);
  Frame(Stage5(), 0.0f);
  EXPECT_EQ(gZak1Straight[0].active, 1);
}

TEST_F(ExtraStage5Test, GunshipNeedsARaisedFireLevel) {
  // The clock stays at 700 for both frames, so only the fire level differs between them.
  gStageClock = 700;
  gEnemyFireLevel = 1;
  Frame(Stage5(), 0.0f);
  EXPECT_EQ(gGunshipB.active, 0);
  gEnemyFireLevel = 2;
  Frame(Stage5(), 0.0f);
  EXPECT_EQ(gGunshipB.active, 1);
  gEnemyFireLevel = 1;
}

TEST_F(ExtraStage5Test, HeadlessRunAcrossTheStageAndTheBoss) {
  const StageView& stage = Stage5();
  // Fan drop 5B suits the boss entry because its row already runs at counter 1.
  HeadlessRun(
      stage,
      {
          {0,
           {{"straight flyer", AnyActive(gZak1Straight)},
            {"corner diver top left", AnyActive(gCornerDiverTopLeftPool)}}},
          {600,
           {{"homing flyer", AnyActive(gZak1Homing)}, {"laser gunship A", Active(gLaserGunshipA)}}},
          {1290,
           {{"swoop left", AnyActive(gZak4SwoopLeft)},
            BossAttacks(stage),
            {"fan drop 5B", AnyActive(gBoss5FanDrop5BPool)}}},
          {10990, {}, true},
      });
}

}  // namespace
}  // namespace extrastage
