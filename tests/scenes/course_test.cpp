// A whole three-stage course, played headless through the program's main loop with scripted
// keys: the demo, Enter, the course select (Space for the star field alone, then F3), stage 1
// with its mid-boss and boss 1, stage 2 with boss 2, stage 3 with boss 3, the ending to its
// end, and the demo again with a new game's state.
//
// How the frames run: every frame goes through the harness's RunFrame, so the messages, the
// key handler, the frame gate, the mode changes of the idle pass and the wipes are the
// program's own. The manual clock only knows whole milliseconds, so the gate's steps would be
// 16 or 17 ms; instead each scene is wrapped so that its step is exactly 1/64 s, which keeps
// every clock on exact binary fractions and the run the same on every machine. (A step near
// real time matters: a step over 3 s would send boss 1 off the screen for good.)
//
// The pilot is kept invincible and holds both weapons down the whole way; the ship only
// moves up and down, onto the line of the stage-1 mid-boss (which the stage waits for) and
// then of each boss. With the backgrounds off the long run stays quick under the sanitizers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/system/globals.h"
#include "engine/timer/timer.h"
#include "families/bosses/core.h"
#include "families/enemies/heavies.h"
#include "platform/codes.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/player_shots.h"
#include "play/power_up.h"
#include "play/profile.h"
#include "play/ranking.h"
#include "scenes/app.h"
#include "scenes/course_select.h"
#include "scenes/demo.h"
#include "scenes/ending.h"
#include "scenes/stage.h"
#include "tests/harness/harness.h"

namespace {

constexpr float kStep = 1.0f / 64;

constexpr int kModeDemo = 1;
constexpr int kModeStage1 = 2;
constexpr int kModeStage2 = 3;
constexpr int kModeStage3 = 4;
constexpr int kModeEnding = 10;
constexpr int kModeCourseSelect = 11;

template <SceneFn scene>
void AtFixedStep() {
  gFrameSeconds = kStep;
  scene();
}

// Where a stage's boss stands and how it fares.
struct BossView {
  const float* x;
  const float* y;
  const float* hp;
};

// What a stage's run saw.
struct StageRun {
  int frames = 0;
  bool midBossDown = false;       // stage 1: the mid-boss destroyed
  bool stageClockParked = false;  // stage 1: the stage clock parked at -100 for the boss phase
  bool bossDown = false;          // the boss's hit points reached 0
  float lastClock = 0;            // the stage's own clock in its last frame
  int onBossFrames = 0;           // frames steered onto the boss
  int shipLowFrames = 0;          // frames with the ship held at the bottom edge
};

class CourseRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h_.StartGame());
    SetScene(kModeDemo, AtFixedStep<SceneDemo>);
    SetScene(kModeStage1, AtFixedStep<SceneStage1>);
    SetScene(kModeStage2, AtFixedStep<SceneStage2>);
    SetScene(kModeStage3, AtFixedStep<SceneStage3>);
    SetScene(kModeEnding, AtFixedStep<SceneEnding>);
    SetScene(kModeCourseSelect, AtFixedStep<SceneCourseSelect>);
  }
  // The program's own scenes again, for the tests that follow in the same process.
  void TearDown() override {
    SetScene(kModeDemo, SceneDemo);
    SetScene(kModeStage1, SceneStage1);
    SetScene(kModeStage2, SceneStage2);
    SetScene(kModeStage3, SceneStage3);
    SetScene(kModeEnding, SceneEnding);
    SetScene(kModeCourseSelect, SceneCourseSelect);
  }

  void Press(int key) {
    h_.KeyDown(key);
    ASSERT_TRUE(h_.RunFrame());
    h_.KeyUp(key);
  }

  void Hold(int key, bool down) {
    if (down == held_[key & 0xff]) return;
    held_[key & 0xff] = down;
    if (down) {
      h_.KeyDown(key);
    } else {
      h_.KeyUp(key);
    }
  }

  // Whether any of the boss's 400 x 300 picture lies inside the playfield. A parked boss
  // (far below it, or far to a side) does not.
  static bool OnScreen(const BossView& boss) {
    const DisplayProfile& p = Profile();
    return *boss.x<p.clipRight&& * boss.x + 400> p.clipLeft &&
           *boss.y<p.clipBottom&& * boss.y + 300> p.clipTop;
  }

  // Up or down onto the line through the middle of the target: the stage-1 mid-boss while it
  // flies unbroken, else the boss while it is on the screen, else the middle of the playfield.
  // True when the target is the boss.
  bool Steer(const BossView& boss) {
    const float top = static_cast<float>(Profile().playfieldTop);
    float target = top + 240;
    bool onBoss = false;
    if (gGameMode == kModeStage1 && gZak52Heavy.active == 1 && gZak52Heavy.hit == 0) {
      target = gZak52Heavy.y + 100;  // its picture is 260 x 200
    } else if (OnScreen(boss)) {
      target = *boss.y + 150;
      onBoss = true;
    }
    const float ship = gPlayerY + 30;  // the ship is 80 x 60
    Hold(pf::vk::Up, ship > target + 8);
    Hold(pf::vk::Down, ship < target - 8);
    return onBoss;
  }

  static BossView BossOf(int mode) {
    if (mode == kModeStage1) return {&gBoss1.x, &gBoss1.y, &gBoss1.hp};
    if (mode == kModeStage2) return {&gBoss2.x, &gBoss2.y, &gBoss2.hp};
    return {&gBoss3.x, &gBoss3.y, &gBoss3.hp};
  }

  // Plays the stage of `mode` until its boss hands over. `limit` frames cover the stage's
  // clocks up to the end of its boss's time-out, so a stage still running then has failed.
  StageRun PlayStage(int mode, int limit) {
    StageRun run;
    const BossView boss = BossOf(mode);
    while (gGameMode == mode && run.frames < limit) {
      gPlayerInvincible = 1;
      gInvincibleFrames = 0;
      if (Steer(boss)) ++run.onBossFrames;
      if (gPlayerY >= static_cast<float>(Profile().shipBottomY)) ++run.shipLowFrames;
      run.lastClock = mode == kModeStage1 && gStageClock < 0 ? gBossPhaseClock : gStageClock;
      if (!h_.RunFrame()) break;
      ++run.frames;
      run.midBossDown = run.midBossDown || gZak52Heavy.hit == 1;
      run.stageClockParked = run.stageClockParked || gStageClock == -100;
      run.bossDown = run.bossDown || *boss.hp <= 0;
    }
    return run;
  }

  // The ship followed the boss while it was on the screen and kept off the bottom edge,
  // where a boss parked out of sight would have drawn it.
  static void ExpectSteered(const StageRun& run) {
    EXPECT_GT(run.onBossFrames, run.frames / 10);
    EXPECT_LT(run.shipLowFrames, run.frames / 20);
  }

  // Whether `command` was sent to the music device since the `from`th command.
  // The first frame of the mode a hand-over entered: its music starts and its frame count and
  // clock start from nothing.
  void ExpectEntered(int mode, const char* music) {
    const size_t commands = h_.MidiCommands().size();
    ASSERT_TRUE(h_.RunFrame());
    EXPECT_EQ(gGameMode, mode);
    EXPECT_EQ(gSceneFrame, 1);
    EXPECT_TRUE(h_.SawMidi(music, commands)) << music;
    EXPECT_TRUE(h_.SawMidi("play midi", commands));
    EXPECT_GT(gStageClock, 0.0f);
    EXPECT_LE(gStageClock, 20 * kStep);
  }

  // Frames for a clock to run `clockUnits` at `unitsPerSecond`, and a second more.
  static int FramesFor(float clockUnits, float unitsPerSecond = 20) {
    return static_cast<int>(clockUnits / unitsPerSecond / kStep) + 64;
  }

  harness::Harness h_;
  bool held_[256] = {};
};

TEST_F(CourseRun, ThreeStagesFromTheDemoThroughEveryBossToTheEndingAndBack) {
  // The demo, then Enter: the course select.
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(h_.RunFrame());
  ASSERT_EQ(gGameMode, kModeDemo);
  EXPECT_EQ(gDemoFrame, 30);
  ASSERT_NO_FATAL_FAILURE(Press(pf::vk::Return));
  ASSERT_EQ(gGameMode, kModeCourseSelect);
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(h_.RunFrame());

  // Space: the star field alone behind the stages. F3: the three-stage course.
  ASSERT_NO_FATAL_FAILURE(Press(pf::vk::Space));
  EXPECT_EQ(gBackgroundOff, 1);
  ASSERT_NO_FATAL_FAILURE(Press(pf::vk::F3));
  ASSERT_EQ(gGameMode, kModeStage1);
  EXPECT_EQ(gCourse3Stages, 1);
  EXPECT_EQ(gCourse1Stage + gCourse2Stages, 0);
  ASSERT_NO_FATAL_FAILURE(ExpectEntered(kModeStage1, "MIDI/QXNM1.MID"));
  EXPECT_EQ(gLives, 999);
  Hold('C', true);
  Hold(pf::vk::Control, true);

  // Stage 1: the stage clock to the mid-boss, then the boss phase clock to boss 1's time-out.
  const StageRun stage1 = PlayStage(kModeStage1, FramesFor(1840 + 10100));
  std::printf("mode 2: %d frames (%d on the boss, %d at the bottom edge), boss phase clock %.1f "
              "at the hand-over\n",
              stage1.frames, stage1.onBossFrames, stage1.shipLowFrames, stage1.lastClock);
  ASSERT_EQ(gGameMode, kModeStage2);
  EXPECT_TRUE(stage1.midBossDown);
  EXPECT_TRUE(stage1.stageClockParked);
  EXPECT_TRUE(stage1.bossDown);
  ExpectSteered(stage1);
  EXPECT_EQ(gBoss1.hp, 620.0f);  // the hand-over reset boss 1
  ASSERT_NO_FATAL_FAILURE(ExpectEntered(kModeStage2, "MIDI/QXNM2.MID"));

  // Stages 2 and 3 on their stage clocks (20 and 18 units a second): each boss's window
  // opens, the boss falls (or times out), and the hand-over resets it and enters the next
  // mode with its music.
  struct LateLeg {
    int mode, next;
    float unitsPerSecond, window, fullHp;
    const char* nextMusic;
  };
  const LateLeg kLateLegs[] = {
      {kModeStage2, kModeStage3, 20, 1450, 720, "MIDI/QXNM3.MID"},
      {kModeStage3, kModeEnding, 18, 1790, 1020, "MIDI/QXNM4.MID"},
  };
  for (const LateLeg& leg : kLateLegs) {
    SCOPED_TRACE(leg.mode);
    const StageRun run = PlayStage(leg.mode, FramesFor(11100, leg.unitsPerSecond));
    std::printf("mode %d: %d frames (%d on the boss, %d at the bottom edge), stage clock %.1f "
                "at the hand-over\n",
                leg.mode, run.frames, run.onBossFrames, run.shipLowFrames, run.lastClock);
    ExpectSteered(run);
    ASSERT_EQ(gGameMode, leg.next);
    EXPECT_TRUE(run.bossDown);
    EXPECT_GT(run.lastClock, leg.window);
    EXPECT_EQ(*BossOf(leg.mode).hp, leg.fullHp);  // reset by the hand-over
    ASSERT_NO_FATAL_FAILURE(ExpectEntered(leg.next, leg.nextMusic));
  }
  const int32_t score = gScore;
  EXPECT_GT(score, 0);
  EXPECT_EQ(gHighScore, std::max(score, 500));
  EXPECT_EQ(gLives, 999);  // the invincible pilot never died

  // The ending runs its clock out with the ship still firing, and shows the high score in
  // the ranking; past 4000 the demo follows without a wipe.
  Hold(pf::vk::Up, false);
  Hold(pf::vk::Down, false);
  const size_t endingCommands = h_.MidiCommands().size();
  int frames = 0;
  bool parade = false;
  bool rankedHighScore = false;
  while (gGameMode == kModeEnding && frames < FramesFor(4001)) {
    ASSERT_TRUE(h_.RunFrame());
    ++frames;
    parade = parade || gParadeSlots[0].active == 1;
    rankedHighScore = rankedHighScore || std::count(std::begin(gRankingTable),
                                                    std::end(gRankingTable), gHighScore) == 1;
  }
  std::printf("ending: %d frames\n", frames);
  ASSERT_EQ(gGameMode, kModeDemo);
  EXPECT_TRUE(parade);
  EXPECT_TRUE(rankedHighScore);
  EXPECT_EQ(gTransitionLevel, 0);

  // The demo's first frame starts a new game; the high score stays for the program's run and
  // the ending's music plays on.
  Hold('C', false);
  Hold(pf::vk::Control, false);
  ASSERT_TRUE(h_.RunFrame());
  EXPECT_EQ(gGameMode, kModeDemo);
  EXPECT_EQ(gDemoFrame, 1);
  EXPECT_FALSE(h_.SawMidi("play", endingCommands));
  EXPECT_EQ(gScore, 0);
  EXPECT_EQ(gHighScore, std::max(score, 500));
  EXPECT_EQ(gLives, 999);
  EXPECT_EQ(gBombStock, 5);
  EXPECT_EQ(gStageClock, 0.0f);
  EXPECT_EQ(gBossPhaseClock, 0.0f);
  EXPECT_EQ(gCourse1Stage + gCourse2Stages + gCourse3Stages, 0);
  EXPECT_EQ(gBackgroundOff, 0);
  EXPECT_EQ(gShipType, 0);
  EXPECT_EQ(gPlayerX, 60.0f);
  EXPECT_EQ(gPowerUp.active, 0);
  EXPECT_EQ(gWeaponPower1 + gWeaponPower2, 0);
  EXPECT_EQ(gParadeSlots[0].active, 0);
  EXPECT_EQ(gBoss1.hp, 620.0f);
  EXPECT_EQ(gZak52Heavy.active, 0);

  // And the course select is one Enter away again.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(h_.RunFrame());
  ASSERT_NO_FATAL_FAILURE(Press(pf::vk::Return));
  EXPECT_EQ(gGameMode, kModeCourseSelect);
}

}  // namespace
