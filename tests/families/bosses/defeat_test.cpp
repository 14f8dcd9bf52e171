// The defeat sequences of bosses 1 to 3: the points, the music stop and the hand-over at their
// timer bounds; the resets and the wipe to the mode each course flag chooses. The blasts and
// the still boss are tested with the shape's (tests/shapes/bosses/body_test.cpp).
#include <string>

#include "engine/midi/midi.h"
#include "engine/system/convert.h"
#include "engine/system/globals.h"
#include "engine/system/random.h"
#include "families/bosses/core.h"
#include "families/bosses/defeat.h"
#include "play/play_state.h"
#include "tests/harness/enemy_fixture.h"

namespace enemytest {
namespace {

using BossDefeat = EnemyTest;

struct DefeatBoss {
  const char* name;
  void (*defeat)();
  float* hp;
  float* x;
  float* y;
  float* defeatTimer;
  float startHp;
  BossExplosionSlot* big;
  BossExplosionSlot* small;
};

const DefeatBoss kBosses[] = {
    {"boss 1", Boss1Defeat, &gBoss1.hp, &gBoss1.x, &gBoss1.y, &gBoss1.defeatTimer, 620,
     gBoss1BigBlasts, gBoss1SmallBlasts},
    {"boss 2", Boss2Defeat, &gBoss2.hp, &gBoss2.x, &gBoss2.y, &gBoss2.defeatTimer, 720,
     gBoss2BigBlasts, gBoss2SmallBlasts},
    {"boss 3", Boss3Defeat, &gBoss3.hp, &gBoss3.x, &gBoss3.y, &gBoss3.defeatTimer, 1020,
     gBoss3BigBlasts, gBoss3SmallBlasts},
};

void SetCourse(int course) {
  gCourse1Stage = course == 1 ? 1 : 0;
  gCourse2Stages = course == 2 ? 1 : 0;
  gCourse3Stages = course == 3 ? 1 : 0;
}

struct RateCase {
  float seconds;
  int firstScoring, lastScoring;  // calls that add points
  int firstStop;                  // the call that stops the music
  int handOver;                   // the call that hands over
};

// 0.125 s: the timer steps 1.25, so 20, 50, 60 and 70 are met exactly and none of them acts.
// 0.25 s (30 frames per second): half the scoring calls, the same time in seconds.
const RateCase kRates[] = {{0.125f, 17, 47, 41, 57}, {0.25f, 9, 23, 21, 29}};

TEST_F(BossDefeat, PointsMusicAndHandOverFollowTheTimer) {
  for (const RateCase& rate : kRates) {
    for (int course = 1; course <= 3; ++course) {
      SCOPED_TRACE("step " + std::to_string(rate.seconds) + ", course " + std::to_string(course));
      BossPoolsReset();
      SetCourse(course);
      gBombStock = 2;
      gScore = 1000;
      gHighScore = 0;
      gGameMode = 2;
      gvMidi::Play("MIDI/QXNM1.MID", 1);
      ASSERT_EQ(gMidiOpen, 1);
      gFrameSeconds = rate.seconds;
      gBoss1.hp = 0;
      gBoss1.x = 200;
      gBoss1.y = 90;
      const int perCall = course == 1 ? 100 + 2 : course == 2 ? 500 + 4 : 1000 + 40;

      int32_t score = gScore;
      for (int call = 1; call <= rate.handOver; ++call) {
        Boss1Defeat();
        const bool scores = rate.firstScoring <= call && call <= rate.lastScoring;
        ASSERT_EQ(gScore - score, scores ? perCall : 0) << "call " << call;
        score = gScore;
        ASSERT_EQ(gMidiOpen, call < rate.firstStop ? 1 : 0) << "call " << call;
        if (call < rate.handOver) {
          ASSERT_EQ(gGameMode, 2) << "call " << call;
        }
      }
      EXPECT_EQ(gScore, 1000 + perCall * (rate.lastScoring - rate.firstScoring + 1));
      EXPECT_EQ(gHighScore, gScore);
      EXPECT_EQ(gGameMode, course == 1 ? 10 : 3);
    }
  }
}

struct HandOverCase {
  int boss;      // 1 to 3
  int course;    // the flag that is set, 0 for none
  int nextMode;  // 0: the mode stays
};

const HandOverCase kHandOvers[] = {
    {1, 1, 10},
    {1, 2, 3},
    {1, 3, 3},
    {2, 2, 10},
    {2, 3, 4},
    {3, 3, 10},
    // A flag the boss does not test leaves the mode alone; the resets still run.
    {2, 1, 0},
    {3, 2, 0},
    {1, 0, 0},
};

TEST_F(BossDefeat, HandOverResetsEverythingAndWipesToTheCourseNextMode) {
  for (const HandOverCase& c : kHandOvers) {
    const DefeatBoss& b = kBosses[c.boss - 1];
    SCOPED_TRACE(std::string(b.name) + ", course " + std::to_string(c.course));
    BossPoolsReset();
    SetCourse(c.course);
    gGameMode = 1 + c.boss;
    gPrevGameMode = gGameMode;
    gTransitionStyle = 0;
    gTransitionSteps = 0;
    gTransitionLevel = 0;
    gTransitionDir = 0;
    gStageClock = 1234;
    gPlayerAlive = 0;
    gFrameSeconds = 0.125f;
    *b.hp = 0;
    *b.x = 300;
    *b.y = 100;
    *b.defeatTimer = 68.75f;
    b.defeat();  // 70 exactly: not yet
    EXPECT_EQ(*b.defeatTimer, 70.0f);
    EXPECT_EQ(gStageClock, 1234.0f);
    EXPECT_EQ(gGameMode, 1 + c.boss);

    b.defeat();                    // 71.25
    EXPECT_EQ(gStageClock, 0.0f);  // the wave reset ran
    EXPECT_EQ(gPlayerAlive, 1);
    EXPECT_EQ(*b.hp, b.startHp);  // the boss reset ran, which ends the sequence
    EXPECT_EQ(*b.defeatTimer, 0.0f);
    EXPECT_EQ(*b.x, c.boss == 1 ? 500.0f : -500.0f);
    EXPECT_EQ(b.big[3].x, -500.0f);
    EXPECT_EQ(b.small[3].y, 2550.0f);
    if (c.nextMode != 0) {
      EXPECT_EQ(gGameMode, c.nextMode);
      EXPECT_EQ(gPrevGameMode, 0);
      EXPECT_EQ(gTransitionStyle, 3);
      EXPECT_EQ(gTransitionSteps, 30);
      EXPECT_EQ(gTransitionLevel, 30);
      EXPECT_EQ(gTransitionDir, -1);
    } else {
      EXPECT_EQ(gGameMode, 1 + c.boss);
      EXPECT_EQ(gPrevGameMode, 1 + c.boss);
      EXPECT_EQ(gTransitionLevel, 0);
    }
    // With the hit points back the next step does nothing.
    const int plays = BomPlays();
    b.defeat();
    EXPECT_EQ(BomPlays(), plays);
  }
}

TEST_F(BossDefeat, ScoreStopsAtItsCap) {
  SetCourse(3);
  gBombStock = 0;
  gScore = 999999500;
  gFrameSeconds = 0.125f;
  gBoss2.hp = 0;
  gBoss2.defeatTimer = 30;
  Boss2Defeat();
  EXPECT_EQ(gScore, 999999999);
  EXPECT_EQ(gHighScore, 999999999);
}

TEST_F(BossDefeat, TheBossDrawRunsTheSequence) {
  gFrameSeconds = 0.125f;
  gBoss3.hp = 0;
  gBoss3.x = 100;
  gBoss3.y = 50;
  const int plays = BomPlays();
  Boss3Draw();
  EXPECT_EQ(gBoss3.defeatTimer, 1.25f);
  EXPECT_EQ(BomPlays(), plays + 1);
}

}  // namespace
}  // namespace enemytest
