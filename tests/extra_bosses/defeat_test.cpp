// The later bosses' defeat sequences: nothing while the boss has hit points; the blasts
// scattered over each boss's own field (boss 4's small blasts over a lower one than its big
// blasts); points, music stop and hand-over at their timer bounds, also when the stage's
// time-out runs the step a second time per frame; and the resets and the wipe to each boss's
// fixed mode (the ending, or modes 7 and 8), whatever the course.
#include <string>

#include "engine/midi/midi.h"
#include "engine/system/convert.h"
#include "engine/system/globals.h"
#include "engine/system/random.h"
#include "families/extra_bosses/bosses.h"
#include "play/play_state.h"
#include "play/score.h"
#include "tests/enemies/enemy_fixture.h"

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
  int width, bigHeight, smallHeight;
  int nextMode, wipeSteps;
};

const DefeatBoss kBosses[] = {
    {"boss 4", &gBoss4, Boss4Defeat, Boss4Draw, 800, gBoss4BigBlasts, gBoss4SmallBlasts, 440, 320,
     310, 10, 30},
    {"boss 5", &gBoss5, Boss5Defeat, Boss5Draw, 1000, gBoss5BigBlasts, gBoss5SmallBlasts, 380,
     320, 320, 7, 30},
    {"boss 6", &gBoss6, Boss6Defeat, Boss6Draw, 1000, gBoss6BigBlasts, gBoss6SmallBlasts, 460,
     330, 330, 8, 30},
    {"boss 7", &gBoss7, Boss7Defeat, Boss7Draw, 1000, gBoss7BigBlasts, gBoss7SmallBlasts, 500,
     350, 350, 10, 60},
    {"boss 8", &gBoss8, Boss8Defeat, Boss8Draw, 1220, gBoss8BigBlasts, gBoss8SmallBlasts, 480,
     320, 320, 10, 60},
};

TEST_F(ExtraBossDefeat, NothingWhileTheBossHasHitPoints) {
  for (const DefeatBoss& b : kBosses) {
    SCOPED_TRACE(b.name);
    b.boss->hp = 0.01f;
    const uint32_t state = RandState();
    const int plays = BomPlays();
    b.defeat();
    EXPECT_EQ(b.boss->defeatTimer, 0.0f);
    EXPECT_EQ(RandState(), state);
    EXPECT_EQ(BomPlays(), plays);
    EXPECT_EQ(b.big[0].x, -500.0f);
  }
}

TEST_F(ExtraBossDefeat, BlastsScatterOverTheBossOwnField) {
  for (const DefeatBoss& b : kBosses) {
    SCOPED_TRACE(b.name);
    BossPoolsReset();
    b.boss->hp = -4;  // below 0 counts as 0
    b.boss->x = 150.5f;
    b.boss->y = 40;
    SeedRand(4321);
    const int plays = BomPlays();
    b.defeat();
    EXPECT_EQ(BomPlays(), plays + 1);
    EXPECT_EQ(b.boss->defeatTimer, 1.25f);

    // One number for x, then one for y, big blasts first: 28 numbers in all.
    SeedRand(4321);
    for (int i = 0; i < 8; ++i) {
      const int rx = Rand() % b.width;
      const int ry = Rand() % b.bigHeight;
      EXPECT_EQ(b.big[i].x, 150.5f + static_cast<float>(rx) - 100.0f) << "big " << i;
      EXPECT_EQ(b.big[i].y, 40.0f + static_cast<float>(ry)) << "big " << i;
      EXPECT_EQ(b.big[i].frame, 1);
    }
    for (int i = 0; i < 6; ++i) {
      const int rx = Rand() % b.width;
      const int ry = Rand() % b.smallHeight;
      EXPECT_EQ(b.small[i].x, 150.5f + static_cast<float>(rx) - 40.0f) << "small " << i;
      EXPECT_EQ(b.small[i].y, 40.0f + static_cast<float>(ry)) << "small " << i;
      EXPECT_EQ(b.small[i].frame, 1);
    }
    const uint32_t after = RandState();
    SeedRand(4321);
    for (int i = 0; i < 28; ++i) Rand();
    EXPECT_EQ(after, RandState());

    // The next step draws each blast where the first one put it, with its next cell.
    gvDraw::Clear();
    const int lastX = Trunc(b.small[5].x);
    const int lastY = Trunc(b.small[5].y);
    b.defeat();
    EXPECT_EQ(MarkAt(lastX, lastY), MarkOf(gImgZBAK1B, 1));
  }
}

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
  Boss7Draw();     // 20: no points
  Boss7Defeat();   // 21.25: points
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

      b.defeat();  // 71.25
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
