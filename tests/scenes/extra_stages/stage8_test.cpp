// Stage 8: boss 8's attack rows at their edges, the gunship's window, and a long headless
// run.
#include "scenes/extra_stages/stage_includes.h"
#include "tests/scenes/extra_stages/extra_stage_fixture.h"

namespace extrastage {
namespace {

const StageView& Stage8() { return kStages[4]; }

TEST(ExtraStage8Timetable, AttackRowsAtTheirEdges) {
  using V = std::vector<BossCall>;
  const auto at = [](int32_t counter) { return CallsAt(kBoss8Phase, counter); };
  // Counters 1 and 19 must give an empty list, so nothing fires at the start of the timetable.
  for (int32_t quiet : {1, 19}) EXPECT_EQ(at(quiet), V{}) << quiet;
  EXPECT_EQ(at(80), (V{Boss8FanDrop5DSchedule, Boss8FanDrop5ESchedule, Boss8FanDrop5BSchedule,
                       Boss8FanDrop5CSchedule}));
  EXPECT_EQ(at(160), (V{Boss8FanDrop5BSchedule, Boss8FanDrop5CSchedule, Boss8FanDrop5ASchedule}));
  const V at460 = at(460);
  // This has to be an ASSERT: the lines below index up to 4, and a shorter list would be read past
  // its end.
  ASSERT_EQ(at460.size(), 5u);
  EXPECT_EQ(at460[0], Boss8FanDrop5ASchedule);
  // Index 1 is left out because the bomb call has no name to compare with here. It is checked
  // against the other bomb window instead.
  EXPECT_EQ((V{at460[2], at460[3], at460[4]}),
            (V{Boss8Ring30Schedule, Boss8FanDrop5DSchedule, Boss8FanDrop5ESchedule}));
  // The bomb row holds from 390 to 460 and again from 1140 to 1200, the same nine fires.
  EXPECT_EQ(at(390).back(), at460[1]);
  // This pins the start of the second bomb window, as the line above does for 390. The sizes at
  // 389 and 1201 pin the outer sides: one call just before the first window, four just after the
  // second.
  EXPECT_EQ(at(1140).back(), at460[1]);
  EXPECT_EQ(at(389).size(), 1u);
  EXPECT_EQ(at(1201).size(), 4u);
  EXPECT_EQ(at(800), (V{Boss8Ring30Schedule, Boss8FanDrop5DSchedule, Boss8FanDrop5ESchedule,
                        Boss8FanDrop5DSchedule, Boss8FanDrop5ESchedule, Boss8FanDrop5BSchedule,
                        Boss8FanDrop5CSchedule}));
  EXPECT_EQ(at(1220), (V{Boss8FanDrop5DSchedule, Boss8FanDrop5ESchedule, Boss8FanDrop5BSchedule,
                         Boss8FanDrop5CSchedule}));
}

class ExtraStage8Test : public ExtraStageTest {};

TEST_F(ExtraStage8Test, GunshipComesWhateverTheFireFlags) {
  // The window (400, 770) excludes both edges, so neither clock may bring the gunship.
  for (float clock : {400.0f, 770.0f}) {
    WavePoolsReset();
    gStageClock = clock;
    Frame(Stage8(), 0.0f);
    EXPECT_EQ(gGunshipB.active, 0) << clock;
  }
  for (int boost : {0, 1}) {
    WavePoolsReset();
    gEnemyFireBoost = boost;
    // Just past 400 is the earliest clock inside the window.
    gStageClock = Above(400);
    Frame(Stage8(), 0.0f);
    EXPECT_EQ(gGunshipB.active, 1) << boost;
  }
  // The flag is a global and the loop leaves it at 1, so it is put back to 0 here.
  gEnemyFireBoost = 0;
}

TEST_F(ExtraStage8Test, HeadlessRunAcrossTheStageAndTheBoss) {
  const StageView& stage = Stage8();
  HeadlessRun(
      stage,
      {
          {0, {{"tall faller", AnyActive(gFallerTallPool)}, {"flyer 8", AnyActive(gZak8Flyer)}}},
          {700,
           {{"corner diver top left", AnyActive(gCornerDiverTopLeftPool)},
            {"diver left", AnyActive(gZak51DiverLeftPool)}}},
          {1400,
           {{"diver left", AnyActive(gZak51DiverLeftPool)},
            {"corner diver top left", AnyActive(gCornerDiverTopLeftPool)},
            BossAttacks(stage)}},
          {1790, {BossAttacks(stage), {"fan drop 5D", AnyActive(gBoss8FanDrop5DPool)}}},
          {10990, {}, true},
      });
}

}  // namespace
}  // namespace extrastage
