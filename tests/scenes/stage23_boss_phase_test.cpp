// Bosses 2 and 3 inside their stage frames: the window on the stage clock, the hit-point gate
// of the attacks, the counter's wrap, the time-out that destroys a boss left alive, the
// defeat's hand-over by course, and the timetables where their rows meet.
#include <map>
#include <span>
#include <string>
#include <vector>

#include "families/bosses/defeat.h"
#include "families/bosses/fans.h"
#include "families/bosses/lasers.h"
#include "families/bosses/rings.h"
#include "families/bosses/small_lasers.h"
#include "families/bosses/spreads.h"
#include "scenes/timetable.h"
#include "tests/scenes/late_stage_fixture.h"

namespace latestage {
namespace {

using BossWindow = LateStageTest;

TEST_F(BossWindow, WindowGateWrapAndTimeOutAtTheirEdges) {
  struct Case {
    int mode;
    float clock, hp;
    int32_t before, after;
    float hpAfter;
  };
  const Case cases[] = {
      // Stage 2: window 1450 < c < 11100, attacks while 0 < hp < 707, wrap at 1900 to 0.
      {kModeStage2, 1450, 700, 5, 5, 700},         // the window is strict
      {kModeStage2, Above(1450), 720, 5, 5, 720},  // untouched: the counter stands
      {kModeStage2, Above(1450), 707, 5, 5, 707},
      {kModeStage2, Above(1450), 706, 5, 6, 706},
      {kModeStage2, Above(1450), 0, 5, 5, 0},
      {kModeStage2, 5000, 706, 1898, 1899, 706},
      {kModeStage2, 5000, 706, 1899, 0, 706},  // 1900 runs, then 0
      {kModeStage2, Below(11000), 706, 5, 6, 706},
      {kModeStage2, 11000, 706, 5, 6, 0},  // the time-out destroys the boss
      {kModeStage2, 11000, 720, 5, 5, 0},  // whatever its hit points
      {kModeStage2, Below(11100), 300, 5, 6, 0},
      {kModeStage2, 11100, 706, 5, 5, 706},
      // Stage 3: window 1790 < c < 11100, attacks while 0 < hp < 1007, wrap at 3100 to 0.
      {kModeStage3, 1790, 1000, 5, 5, 1000},
      {kModeStage3, Above(1790), 1020, 5, 5, 1020},
      {kModeStage3, Above(1790), 1007, 5, 5, 1007},
      {kModeStage3, Above(1790), 1006, 5, 6, 1006},
      {kModeStage3, Above(1790), 0, 5, 5, 0},
      {kModeStage3, 5000, 1006, 3098, 3099, 1006},
      {kModeStage3, 5000, 1006, 3099, 0, 1006},  // 3100 runs, then 0
      {kModeStage3, Below(11000), 1006, 5, 6, 1006},
      {kModeStage3, 11000, 1006, 5, 6, 0},
      {kModeStage3, 11000, 1020, 5, 5, 0},
      {kModeStage3, Below(11100), 300, 5, 6, 0},
      {kModeStage3, 11100, 1006, 5, 5, 1006},
  };
  for (int mode : {kModeStage2, kModeStage3}) {
    Enter(mode);
    for (const Case& c : cases) {
      if (c.mode != mode) continue;
      const BossView boss = BossOf(mode);
      gStageClock = c.clock;
      *boss.hp = c.hp;
      *boss.attackCounter = c.before;
      Frame(0);
      EXPECT_EQ(*boss.attackCounter, c.after)
          << mode << " " << c.clock << " " << c.hp << " " << c.before;
      EXPECT_EQ(*boss.hp, c.hpAfter) << mode << " " << c.clock << " " << c.hp;
    }
  }
}

TEST_F(BossWindow, BossFliesInOnlyOnceItsWindowOpens) {
  // The clock advances before the boss's section: by 0.3125 in stage 2 and 0.28125 in
  // stage 3 at this step.
  struct Case {
    int mode;
    float clock;
    bool moves;
  };
  const Case cases[] = {
      {kModeStage2, 1449.6f, false},
      {kModeStage2, 1449.7f, true},
      {kModeStage3, 1789.7f, false},
      {kModeStage3, 1789.75f, true},
  };
  for (const Case& c : cases) {
    Enter(c.mode);
    gStageClock = c.clock;
    const float path = c.mode == kModeStage2 ? gBoss2.pathClock : gBoss3.pathClock;
    Frame(1.0f / 64);
    const float after = c.mode == kModeStage2 ? gBoss2.pathClock : gBoss3.pathClock;
    EXPECT_EQ(after > path, c.moves) << c.mode << " " << c.clock;
  }
}

// From its first frame the time-out runs the defeat a second time per frame, so the
// sequence goes at twice its pace until the hand-over.
TEST_F(BossWindow, TimeOutDoublesTheDefeatPace) {
  for (int mode : {kModeStage2, kModeStage3}) {
    Enter(mode);
    const BossView boss = BossOf(mode);
    gStageClock = 10990;
    *boss.hp = 0;
    Frame(0);
    const float start = *boss.defeatTimer;
    gStageClock = 10990;
    Frame(0.125f);
    const float normal = *boss.defeatTimer - start;
    EXPECT_NEAR(normal, 1.25f, 1e-4f) << mode;  // 10 units a second
    gStageClock = 11000;
    const float before = *boss.defeatTimer;
    Frame(0.125f);
    EXPECT_NEAR(*boss.defeatTimer - before, 2 * normal, 1e-4f) << mode;
  }
}

TEST_F(BossWindow, DefeatHandsOverByCourse) {
  struct Case {
    int mode, stages, next;
  };
  const Case cases[] = {
      {kModeStage2, 3, kModeStage3},
      {kModeStage2, 2, kModeEnding},
      {kModeStage3, 3, kModeEnding},
  };
  for (const Case& c : cases) {
    Enter(c.mode, c.stages);
    const BossView boss = BossOf(c.mode);
    gStageClock = 3000;
    gScore = 0;
    *boss.hp = -5;
    *boss.defeatTimer = 69;
    Frame(0.125f);  // past 70: the resets and the wipe
    EXPECT_EQ(gGameMode, c.next) << c.mode << " " << c.stages;
    EXPECT_EQ(gTransitionStyle, 3) << c.mode;  // the wipe of a stage clear
    EXPECT_EQ(gTransitionSteps, 30) << c.mode;
    EXPECT_EQ(gBoss2.hp, 720.0f);
    EXPECT_EQ(gBoss3.hp, 1020.0f);
    EXPECT_EQ(*boss.attackCounter, 0);
  }
}

// A defeat that ends inside the time-out range resets the stage clock with the pools; the
// boss it restored is not struck down again in the same frame, so the next stage finds it
// whole.
TEST_F(BossWindow, HandOverInsideTheTimeOutLeavesTheRestoredBossWhole) {
  for (int mode : {kModeStage2, kModeStage3}) {
    Enter(mode, 3);
    const BossView boss = BossOf(mode);
    gStageClock = 11050;
    *boss.hp = 0;
    *boss.defeatTimer = 69.5f;
    Frame(0.0625f);
    EXPECT_EQ(gGameMode, mode == kModeStage2 ? kModeStage3 : kModeEnding);
    EXPECT_GT(*boss.hp, 0.0f) << mode;
    EXPECT_EQ(*boss.defeatTimer, 0.0f) << mode;
    EXPECT_EQ(gStageClock, 0.0f) << mode;
  }
}

TEST_F(BossWindow, StageThreeStartsItsMusicAfterTheHandOver) {
  Enter(kModeStage2, 3);
  ASSERT_TRUE(h_->RunFrame());
  EXPECT_TRUE(h_->SawMidi("QXNM2.MID"));
  gBoss2.hp = 0;
  gBoss2.defeatTimer = 69.9f;
  gStageClock = 3000;
  ASSERT_TRUE(h_->RunFrame());
  ASSERT_EQ(gGameMode, kModeStage3);
  EXPECT_FALSE(h_->SawMidi("QXNM3.MID"));
  ASSERT_TRUE(h_->RunFrame());  // the main loop runs stage 3 now
  EXPECT_EQ(gSceneFrame, 1);
  EXPECT_TRUE(h_->SawMidi("QXNM3.MID"));
  EXPECT_GT(gStageClock, 0.0f);
  EXPECT_LT(gStageClock, 1.0f);
}

// --- The timetables where their rows meet ---

const std::map<BossCall, std::string>& CallNames() {
  static const std::map<BossCall, std::string> names = {
      {Boss2SmallTripleLaserASchedule, "2SmallA"},
      {Boss2SmallTripleLaserBSchedule, "2SmallB"},
      {Boss2Fan5ASchedule, "2Fan5A"},
      {Boss2Fan5BSchedule, "2Fan5B"},
      {Boss2Fan5CSchedule, "2Fan5C"},
      {Boss2Fan5DSchedule, "2Fan5D"},
      {Boss2Fan5ESchedule, "2Fan5E"},
      {Boss2WideLaserSchedule, "2Wide"},
      {Boss2StraightLaserASchedule, "2StraightA"},
      {Boss2StraightLaserBSchedule, "2StraightB"},
      {Boss2TripleLaserASchedule, "2TripleA"},
      {Boss2TripleLaserBSchedule, "2TripleB"},
      {Boss3PentaLaserSchedule, "3Penta"},
      {Boss3Spread7HighSchedule, "3Spread7High"},
      {Boss3Spread7LowSchedule, "3Spread7Low"},
      {Boss3Spread7MidSchedule, "3Spread7Mid"},
      {Boss3SmallTripleLaserASchedule, "3SmallA"},
      {Boss3SmallTripleLaserBSchedule, "3SmallB"},
      {Boss3Ring20Schedule, "3Ring20"},
      {Boss3TripleLaserLowSchedule, "3TripleLow"},
      {Boss3TripleLaserMidSchedule, "3TripleMid"},
  };
  return names;
}

// The calls a timetable makes at counter value n, in order.
std::vector<std::string> CallsAt(std::span<const TimetableRow> rows, int32_t n) {
  std::vector<std::string> calls;
  for (const TimetableRow& row : rows) {
    if (row.from <= n && n <= row.to) {
      const auto it = CallNames().find(row.call);
      calls.push_back(it == CallNames().end() ? "?" : it->second);
    }
  }
  return calls;
}

using Names = std::vector<std::string>;

TEST(LateBossTimetables, CallsWhereRowsMeet) {
  struct Case {
    int boss;
    int32_t counter;
    Names calls;
  };
  const std::vector<Case> cases = {
      {2, 19, {}},
      {2, 20, {"2SmallA", "2SmallB"}},
      {2, 200, {"2SmallA", "2SmallB", "2Fan5B", "2Fan5C"}},
      {2, 300, {"2Fan5B", "2Fan5C", "2Fan5A"}},
      {2, 370, {"2Fan5A", "2SmallA", "2SmallB"}},
      {2, 600, {"2SmallA", "2SmallB", "2Fan5A", "2Fan5D", "2Fan5E"}},
      {2, 850, {"2Wide", "2Wide", "2StraightA"}},  // the wide laser's clock ticks twice
      {2, 1100, {"2Fan5B", "2Fan5C", "2Fan5D", "2Fan5E", "2Wide", "2StraightA", "2StraightB"}},
      {2, 1500, {"2TripleB", "2TripleA"}},
      {2, 1900, {"2TripleA"}},
      {3, 29, {}},
      {3, 30, {"3Penta"}},
      {3, 150, {"3Penta", "3Spread7High", "3Spread7Low"}},
      {3, 500, {"3SmallA", "3SmallB", "3Spread7Mid", "3Spread7High", "3Spread7Low"}},
      {3, 1200, {"3TripleLow", "3Spread7Mid", "3TripleMid"}},
      {3, 2100, {"3TripleMid", "3TripleLow", "3Penta"}},
      {3, 2600, {"3Spread7Mid", "3Penta", "3SmallB", "3Ring20"}},
      {3, 2800, {"3Ring20", "3SmallA", "3SmallB"}},
      {3, 3100, {"3SmallA", "3SmallB"}},
  };
  for (const Case& c : cases) {
    const BossPhasePlan& plan = c.boss == 2 ? kBoss2Phase : kBoss3Phase;
    EXPECT_EQ(CallsAt(plan.timetable, c.counter), c.calls) << c.boss << " " << c.counter;
    EXPECT_TRUE(plan.beforeMove.empty());
  }
}

}  // namespace
}  // namespace latestage
