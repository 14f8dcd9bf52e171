// Stage 7: boss 7's attack rows at their edges, enemy windows at their edges, and a long
// headless run.
#include "scenes/extra_stages/stage_includes.h"
#include "tests/scenes/extra_stages/extra_stage_fixture.h"

namespace extrastage {
namespace {

// Index 3 holds stage 7, and the stage 8 test takes index 4, so the index is not the stage number.
const StageView& Stage7() { return kStages[3]; }

TEST(ExtraStage7Timetable, AttackRowsAtTheirEdges) {
  using V = std::vector<BossCall>;
  const auto at = [](int32_t counter) { return CallsAt(kBoss7Phase, counter); };
  EXPECT_EQ(at(1), (V{Boss7FanDrop5DSchedule, Boss7FanDrop5ESchedule}));
  EXPECT_EQ(at(50), (V{Boss7FanDrop5DSchedule, Boss7FanDrop5ESchedule, Boss7FanDrop5BSchedule,
                       Boss7FanDrop5CSchedule}));
  // The same four calls as at 50, but with the B and C pair first. The vectors are compared in
  // order, so swapped rows would fail here.
  EXPECT_EQ(at(100), (V{Boss7FanDrop5BSchedule, Boss7FanDrop5CSchedule, Boss7FanDrop5DSchedule,
                        Boss7FanDrop5ESchedule}));
  EXPECT_EQ(at(400), (V{Boss7FanDrop5DSchedule, Boss7FanDrop5ESchedule, Boss7FanDrop5BSchedule,
                        Boss7FanDrop5CSchedule, Boss7Ring12ASchedule, Boss7Ring12BSchedule}));
  EXPECT_EQ(at(500), (V{Boss7Ring12ASchedule, Boss7Ring12BSchedule, Boss7FanDrop5ASchedule,
                        Boss7FanDrop5BSchedule, Boss7FanDrop5CSchedule, Boss7TwinDropSchedule,
                        Boss7SplitDropSchedule}));
  EXPECT_EQ(at(580), (V{Boss7FanDrop5BSchedule, Boss7FanDrop5CSchedule, Boss7TwinDropSchedule,
                        Boss7SplitDropSchedule, Boss7Arc5ASchedule, Boss7Arc5BSchedule}));
  // B and C appear twice, before and after the arc calls. Repeats count, so folding them into one
  // pair would fail.
  EXPECT_EQ(at(700), (V{Boss7FanDrop5BSchedule, Boss7FanDrop5CSchedule, Boss7Arc5ASchedule,
                        Boss7Arc5BSchedule, Boss7FanDrop5BSchedule, Boss7FanDrop5CSchedule}));
  EXPECT_EQ(at(1300), (V{Boss7Arc5ASchedule, Boss7Arc5BSchedule}));
}

class ExtraStage7Test : public ExtraStageTest {};

TEST_F(ExtraStage7Test, StraightFlyersComeOnlyStrictlyInsideTheirWindow) {
  // Both edges are excluded: a clock of exactly 100 or 200 must leave slot 0 empty. The reset
  // gives each clock an empty pool.
  for (float clock : {100.0f, 200.0f}) {
    WavePoolsReset();
    gStageClock = clock;
    Frame(Stage7(), 0.0f);
    EXPECT_EQ(gZak1Straight[0].active, 0) << clock;
  }
  // The pool is still empty after the pass at 200, so the active slot must come from this frame.
  gStageClock = Below(200);
  Frame(Stage7(), 0.0f);
  EXPECT_EQ(gZak1Straight[0].active, 1);
}

TEST_F(ExtraStage7Test, HeadlessRunAcrossTheStageAndTheBoss) {
  const StageView& stage = Stage7();
  // The enemies named under a number have their windows before the next one: the edge turret's
  // (650, 900) lies between 500 and 1200.
  HeadlessRun(
      stage,
      {
          {0, {{"straight flyer", AnyActive(gZak1Straight)}, {"flyer 8", AnyActive(gZak8Flyer)}}},
          {500,
           {{"homing flyer", AnyActive(gZak1Homing)}, {"edge turret", AnyActive(gZak3EdgeTurret)}}},
          {1200,
           {{"wave diver left", AnyActive(gWaveDiverLeft)},
            BossAttacks(stage),
            {"fan drop 5D", AnyActive(gBoss7FanDrop5DPool)}}},
          {10990, {}, true},
      });
}

}  // namespace
}  // namespace extrastage
