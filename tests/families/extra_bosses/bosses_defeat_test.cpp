// The later bosses' defeat sequences: points, music stop and hand-over at their timer bounds,
// also when the stage's time-out runs the step a second time per frame; and the resets and
// the wipe to each boss's fixed mode (the ending, or modes 7 and 8), whatever the course. The
// blasts and the still boss are tested with the shape's (tests/shapes/bosses/body_test.cpp).
#include <string>

#include "engine/midi/midi.h"
#include "engine/system/convert.h"
#include "engine/system/globals.h"
#include "engine/system/random.h"
#include "families/extra_bosses/bosses.h"
#include "play/play_state.h"
#include "play/score.h"
#include "tests/harness/enemy_fixture.h"

namespace enemytest {
namespace {

using ExtraBossDefeat = EnemyTest;

struct DefeatBoss {
  const char* name;
  BossState<>* boss;
  void (*defeat)();
  void (*draw)();
  float startHp;
  BossExplosionSlot* big;
  BossExplosionSlot* small;
  int nextMode, wipeSteps;
};

const DefeatBoss kBosses[] = {
    {"boss 4", &gBoss4, Boss4Defeat, Boss4Draw, 800, gBoss4BigBlasts, gBoss4SmallBlasts, 10, 30},
    {"boss 5", &gBoss5, Boss5Defeat, Boss5Draw, 1000, gBoss5BigBlasts, gBoss5SmallBlasts, 7, 30},
    {"boss 6", &gBoss6, Boss6Defeat, Boss6Draw, 1000, gBoss6BigBlasts, gBoss6SmallBlasts, 8, 30},
    {"boss 7", &gBoss7, Boss7Defeat, Boss7Draw, 1000, gBoss7BigBlasts, gBoss7SmallBlasts, 10, 60},
    {"boss 8", &gBoss8, Boss8Defeat, Boss8Draw, 1220, gBoss8BigBlasts, gBoss8SmallBlasts, 10, 60},
};

TEST_F(ExtraBossDefeat, PointsMusicAndHandOverFollowTheTimer) {
  // 0.125 s: the timer steps 1.25, so 20, 50, 60 and 70 are met exactly and none of them acts.
  for (const DefeatBoss& b : kBosses) {
    SCOPED_TRACE(b.name);
    BossPoolsReset();
    gBombStock = 2;
    gScore = 0;
    ScoreAdd(100);
    const int32_t perCall = gScore;
    gScore = 1000;
    gGameMode = 5;
    gvMidi::Play("MIDI/QXNM1.MID", 1);
    ASSERT_EQ(gMidiOpen, 1);
    gFrameSeconds = 0.125f;
    b.boss->hp = 0;
    int32_t score = gScore;
    for (int call = 1; call <= 57; ++call) {
      b.defeat();
      ASSERT_EQ(gScore - score, 17 <= call && call <= 47 ? perCall : 0) << "call " << call;
      score = gScore;
      ASSERT_EQ(gMidiOpen, call < 41 ? 1 : 0) << "call " << call;
      ASSERT_EQ(gGameMode, call < 57 ? 5 : b.nextMode) << "call " << call;
    }
  }
}

TEST_F(ExtraBossDefeat, TheTimeOutRunsTheSequenceTwicePerFrame) {
  // Draw runs one step, the stage's time-out a second: the timer climbs 2.5 per frame and
  // each call scores on its own timer value.
  gFrameSeconds = 0.125f;
  gBombStock = 2;
  gScore = 0;
  ScoreAdd(100);
  const int32_t perCall = gScore;
  gScore = 0;
  gBoss7.hp = 0;
  gBoss7.defeatTimer = 18.75f;
  const int plays = BomPlays();
  Boss7Draw();    // 20: no points
  Boss7Defeat();  // 21.25: points
  EXPECT_EQ(gBoss7.defeatTimer, 21.25f);
  EXPECT_EQ(gScore, perCall);
  EXPECT_EQ(BomPlays(), plays + 2);
  EXPECT_EQ(gBoss7BigBlasts[0].frame, 2);
}

TEST_F(ExtraBossDefeat, HandOverResetsEverythingAndWipesToTheFixedMode) {
  for (const DefeatBoss& b : kBosses) {
    for (int course = 0; course <= 3; ++course) {
      SCOPED_TRACE(std::string(b.name) + ", course flag " + std::to_string(course));
      BossPoolsReset();
      gCourse1Stage = course == 1 ? 1 : 0;
      gCourse2Stages = course == 2 ? 1 : 0;
      gCourse3Stages = course == 3 ? 1 : 0;
      gGameMode = 6;
      gPrevGameMode = 6;
      gTransitionStyle = 0;
      gTransitionSteps = 0;
      gTransitionLevel = 0;
      gTransitionDir = 0;
      gStageClock = 1234;
      gPlayerAlive = 0;
      gFrameSeconds = 0.125f;
      b.boss->hp = 0;
      b.boss->x = 300;
      b.boss->y = 100;
      b.boss->defeatTimer = 68.75f;
      b.defeat();  // 70 exactly: not yet
      EXPECT_EQ(b.boss->defeatTimer, 70.0f);
      EXPECT_EQ(gStageClock, 1234.0f);
      EXPECT_EQ(gGameMode, 6);

      b.defeat();                    // 71.25
      EXPECT_EQ(gStageClock, 0.0f);  // the wave reset ran
      EXPECT_EQ(gPlayerAlive, 1);
      EXPECT_EQ(b.boss->hp, b.startHp);  // the boss reset ran, which ends the sequence
      EXPECT_EQ(b.boss->defeatTimer, 0.0f);
      EXPECT_EQ(b.boss->x, -500.0f);
      EXPECT_EQ(b.boss->y, 2550.0f);
      EXPECT_EQ(b.big[3].x, -500.0f);
      EXPECT_EQ(b.small[3].y, 2550.0f);
      EXPECT_EQ(gGameMode, b.nextMode);
      EXPECT_EQ(gPrevGameMode, 0);
      EXPECT_EQ(gTransitionStyle, 3);
      EXPECT_EQ(gTransitionSteps, b.wipeSteps);
      EXPECT_EQ(gTransitionLevel, b.wipeSteps);
      EXPECT_EQ(gTransitionDir, -1);

      // With the hit points back the next step does nothing.
      const int plays = BomPlays();
      b.defeat();
      EXPECT_EQ(BomPlays(), plays);
    }
  }
}

TEST_F(ExtraBossDefeat, TheDrawRunsTheSequence) {
  for (const DefeatBoss& b : kBosses) {
    SCOPED_TRACE(b.name);
    gvDraw::Clear();
    b.boss->hp = 0;
    b.boss->x = 100;
    b.boss->y = 50;
    b.boss->flameFrame = 0;
    const int plays = BomPlays();
    b.draw();
    EXPECT_EQ(b.boss->defeatTimer, 1.25f);
    EXPECT_EQ(BomPlays(), plays + 1);
    BossPoolsReset();
  }
}

}  // namespace
}  // namespace enemytest
