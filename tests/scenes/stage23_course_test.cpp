// Stages 2 and 3 played through headless with scripted input, in steps of 1/64 s, each from
// its first frame through its boss (shot down) to the hand-over: stage 2 to stage 3, stage 3
// to the ending. The pilot is kept invincible; both weapons fire throughout and the ship
// follows the boss's line once it is in.
#include <algorithm>
#include <cstdio>

#include "platform/codes.h"
#include "tests/scenes/late_stage_fixture.h"

namespace latestage {
namespace {

constexpr float kStep = 1.0f / 64;

struct StageRun {
  int frames = 0;
  float bossArrival = -1;    // stage clock when the boss first moved
  float handOverClock = -1;  // stage clock in the frame before the hand-over
  int32_t maxCounter = 0;
  bool sawDefeat = false;
};

class LateCourse : public LateStageTest {
 protected:
  void Hold(int key, bool down) {
    if (down == held_[key & 0xff]) return;
    held_[key & 0xff] = down;
    if (down) {
      h_->KeyDown(key);
    } else {
      h_->KeyUp(key);
    }
  }

  // Steers the ship towards the middle of the boss's picture (400 x 300), vertically only.
  void Steer(float bossX, float bossY) {
    const float target = bossX < 800 ? bossY + 150 : 240;
    const float ship = gPlayerY + 30;
    Hold(pf::vk::Up, ship > target + 8);
    Hold(pf::vk::Down, ship < target - 8);
  }

  // Plays the current stage until the mode changes, or gives up once the clock has passed
  // the end of the boss window, by which the time-out must have ended the stage.
  StageRun Play(int mode, BossState<9>& boss, int32_t gateHp) {
    StageRun run;
    while (gGameMode == mode && gStageClock < 11100) {
      gPlayerInvincible = 1;
      gInvincibleFrames = 0;
      Steer(boss.x, boss.y);
      h_->Pump();
      const float clock = gStageClock;
      const float path = boss.pathClock;
      Frame(kStep);
      ++run.frames;
      if (run.bossArrival < 0 && boss.pathClock != path) run.bossArrival = gStageClock;
      if (boss.hp < static_cast<float>(gateHp)) {
        run.maxCounter = std::max(run.maxCounter, boss.attackCounter);
      }
      run.sawDefeat = run.sawDefeat || boss.hp <= 0;
      if (gGameMode != mode) run.handOverClock = clock;
    }
    return run;
  }

  // The course select's Space: only the star field behind the action, which keeps these
  // long runs quick in the sanitizer build. Then the laser (C) and the main shot (Ctrl) are
  // held for the whole run.
  void StartFiring() {
    gBackgroundOff = 1;
    Hold('C', true);
    Hold(pf::vk::Control, true);
  }

  bool held_[256] = {};
};

// Stage 2 of a three-stage course from its first frame to the hand-over to stage 3, whose
// first frame then runs with its own music on the reset pools.
TEST_F(LateCourse, StageTwoPlaysThroughBossTwoToStageThree) {
  Enter(kModeStage2, 3);
  StartFiring();
  const int32_t score = gScore;

  const StageRun run = Play(kModeStage2, gBoss2, 707);
  std::printf("stage 2: %d frames, hand-over at clock %.1f\n", run.frames, run.handOverClock);
  ASSERT_EQ(gGameMode, kModeStage3);
  EXPECT_GT(run.bossArrival, 1450.0f);
  EXPECT_LE(run.bossArrival, 1450.0f + 20 * kStep);
  EXPECT_TRUE(run.sawDefeat);
  EXPECT_GT(run.maxCounter, 0);            // the boss attacked once damaged
  EXPECT_LT(run.handOverClock, 11000.0f);  // shot down, not timed out
  EXPECT_TRUE(h_->SawMidi("QXNM2.MID"));
  EXPECT_GT(gScore, score);
  EXPECT_EQ(gStageClock, 0.0f);  // the hand-over reset the pools and the clock
  EXPECT_EQ(gBoss2.hp, 720.0f);
  EXPECT_EQ(gLives, 999);

  EXPECT_FALSE(h_->SawMidi("QXNM3.MID"));
  Frame(kStep);
  EXPECT_EQ(gSceneFrame, 1);
  EXPECT_TRUE(h_->SawMidi("QXNM3.MID"));
  EXPECT_EQ(gStageClock, 18 * kStep);
}

// Stage 3 as boss 2's hand-over enters it, to the hand-over to the ending.
TEST_F(LateCourse, StageThreePlaysThroughBossThreeToTheEnding) {
  Enter(kModeStage3, 3);
  StartFiring();
  const int32_t score = gScore;

  const StageRun run = Play(kModeStage3, gBoss3, 1007);
  std::printf("stage 3: %d frames, hand-over at clock %.1f\n", run.frames, run.handOverClock);
  ASSERT_EQ(gGameMode, kModeEnding);
  EXPECT_GT(run.bossArrival, 1790.0f);
  EXPECT_LE(run.bossArrival, 1790.0f + 18 * kStep);
  EXPECT_TRUE(run.sawDefeat);
  EXPECT_GT(run.maxCounter, 0);
  EXPECT_LT(run.handOverClock, 11000.0f);
  EXPECT_TRUE(h_->SawMidi("QXNM3.MID"));
  EXPECT_GT(gScore, score);
  EXPECT_EQ(gBoss3.hp, 1020.0f);
  EXPECT_EQ(gCourse3Stages, 1);
  EXPECT_EQ(gLives, 999);
}

}  // namespace
}  // namespace latestage
