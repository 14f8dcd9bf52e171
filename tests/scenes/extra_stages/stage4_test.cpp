// Stage 4: boss 4's attack rows at their edges, a few enemy windows at their edges, and a
// long headless run across the whole stage.
#include "scenes/extra_stages/stage_includes.h"
#include "tests/scenes/extra_stages/extra_stage_fixture.h"

namespace extrastage {
namespace {

const StageView& Stage4() { return kStages[0]; }

// The attack operations at a counter value, the hit-point bombs row (which runs on every
// attack frame, after the others) left out.
std::vector<BossCall> AttacksAt(int32_t counter) {
  std::vector<BossCall> calls = CallsAt(kBoss4Phase, counter);
  EXPECT_FALSE(calls.empty());
  if (!calls.empty()) calls.pop_back();
  return calls;
}

TEST(ExtraStage4Timetable, AttackRowsAtTheirEdges) {
  using V = std::vector<BossCall>;
  EXPECT_EQ(AttacksAt(29), V{});
  EXPECT_EQ(AttacksAt(80), (V{Boss4Spread3ASchedule, Boss4Spread3BSchedule, Boss4TwinDropASchedule,
                              Boss4TwinDropBSchedule, Boss4SplitDropSchedule}));
  EXPECT_EQ(AttacksAt(400), (V{Boss4Spread3ASchedule, Boss4Spread3BSchedule, Boss4FanDrop5DSchedule,
                               Boss4FanDrop5ESchedule}));
  EXPECT_EQ(AttacksAt(500), (V{Boss4FanDrop5DSchedule, Boss4FanDrop5ESchedule,
                               Boss4Spread3ASchedule, Boss4Spread3BSchedule}));
  EXPECT_EQ(AttacksAt(550), (V{Boss4Spread3ASchedule, Boss4Spread3BSchedule, Boss4FanDrop5DSchedule,
                               Boss4FanDrop5ESchedule}));
  EXPECT_EQ(AttacksAt(800),
            (V{Boss4FanDrop5DSchedule, Boss4FanDrop5ESchedule, Boss4FanDrop5ASchedule}));
  for (int32_t quiet : {951, 1099, 1100}) EXPECT_EQ(AttacksAt(quiet), V{}) << quiet;
  // The bombs row comes last and holds for every counter value.
  for (int32_t counter : {INT32_MIN, 0, 1100, INT32_MAX}) {
    EXPECT_EQ(CallsAt(kBoss4Phase, counter).size(), AttacksAt(counter).size() + 1);
  }
}

class ExtraStage4Test : public ExtraStageTest {};

TEST_F(ExtraStage4Test, EdgeDiverWindowIsOpenOnlyStrictlyInside) {
  for (float clock : {900.0f, 1000.0f}) {
    WavePoolsReset();
    gStageClock = clock;
    Frame(Stage4(), 0.0f);
    EXPECT_EQ(gEdgeDiverLeft[0].active, 0) << clock;
    EXPECT_EQ(gEdgeDiverRight[0].active, 0) << clock;
  }
  gStageClock = Above(900);
  Frame(Stage4(), 0.0f);
  EXPECT_EQ(gEdgeDiverLeft[0].active, 1);
  EXPECT_EQ(gEdgeDiverRight[0].active, 1);
}

TEST_F(ExtraStage4Test, GunshipSpawnsInBothOfItsWindows) {
  for (float clock : {Above(200), Below(500), Above(850), Below(950)}) {
    WavePoolsReset();
    gStageClock = clock;
    Frame(Stage4(), 0.0f);
    EXPECT_EQ(gGunshipB.active, 1) << clock;
  }
  WavePoolsReset();
  gStageClock = 700;
  Frame(Stage4(), 0.0f);
  EXPECT_EQ(gGunshipB.active, 0);
}

TEST_F(ExtraStage4Test, HeadlessRunAcrossTheStageAndTheBoss) {
  const StageView& stage = Stage4();
  HeadlessRun(stage, {
                         {0,
                          {{"corner curve top left", AnyActive(gCornerCurveTopLeftPool)},
                           {"gunship B", Active(gGunshipB)}}},
                         {1290,
                          {{"corner curve top left", AnyActive(gCornerCurveTopLeftPool)},
                           BossAttacks(stage),
                           {"spread 3A", AnyActive(gBoss4Spread3APool)}}},
                         {10990, {}, true},
                     });
}

}  // namespace
}  // namespace extrastage
