// The frame every extra stage shares: music on entry, the stage clock's rate, the paused
// branch and the prompt's answers, the game over beneath the running stage, and the boss
// phase's window and time-out.
#include "tests/scenes/extra_stages/extra_stage_fixture.h"

#include "engine/midi/midi.h"
#include "play/hud.h"

namespace extrastage {
namespace {

class ExtraStageFrame : public ExtraStageTest, public ::testing::WithParamInterface<StageView> {};

TEST_P(ExtraStageFrame, EntryStartsTheStageMusicFromTheProgramFolderOnlyOnEntry) {
  const StageView& stage = GetParam();
  // Another piece is playing when the stage is entered.
  gvMidi::Play("MIDI/QXNM1.MID", 1);
  gModeEntered = 1;
  Frame(stage, 0.01f);
  gModeEntered = 0;
  Frame(stage, 0.01f);
  Frame(stage, 0.01f);
  if (stage.music) {
    EXPECT_EQ(h_->MidiOpensOf(stage.music), 1);
    EXPECT_EQ(h_->MidiOpensOf(std::string("MIDI/") + stage.music), 0);
    EXPECT_EQ(gMidiLoop, 1);
  } else {
    // Stage 8 starts nothing and leaves the piece that was playing alone.
    EXPECT_EQ(h_->MidiOpensOf("WDZ"), 0);
    EXPECT_EQ(gMidiOpen, 1);
  }
}

TEST_P(ExtraStageFrame, EntryWhilePausedStartsTheMusicButRunsNoFrame) {
  const StageView& stage = GetParam();
  gModeEntered = 1;
  gPaused = 1;
  gStageClock = 100;
  Frame(stage, 0.5f);
  EXPECT_EQ(h_->MidiOpensOf("WDZ"), stage.music ? 1 : 0);
  EXPECT_EQ(gStageClock, 100.0f);
}

TEST_P(ExtraStageFrame, StageClockRunsAtTheStageRateWithoutBounds) {
  const StageView& stage = GetParam();
  gStageClock = 0;
  Frame(stage, 0.5f);
  EXPECT_FLOAT_EQ(gStageClock, stage.clockRate * 0.5f);
  gStageClock = 20000;
  Frame(stage, 0.25f);
  EXPECT_FLOAT_EQ(gStageClock, 20000 + stage.clockRate * 0.25f);
}

TEST_P(ExtraStageFrame, PromptAnswersWhilePaused) {
  const StageView& stage = GetParam();
  // Paused with the prompt down: nothing happens whatever key is held.
  gPaused = 1;
  gLastKey = 'Y';
  gLives = 0;
  Frame(stage, 0.5f);
  EXPECT_EQ(gPaused, 1);
  EXPECT_EQ(gLives, 0);
  EXPECT_EQ(gStageClock, 0.0f);

  // "Y" continues with the stage's bomb stock.
  gContinuePrompt = 1;
  gBombStock = 0;
  gScore = 1234;
  gPlayerAlive = 0;
  Frame(stage, 0.0f);
  EXPECT_EQ(gPaused, 0);
  EXPECT_EQ(gContinuePrompt, 0);
  EXPECT_EQ(gBombStock, stage.continueBombs);
  EXPECT_EQ(gLives, 111);
  EXPECT_EQ(gScore, 0);
  EXPECT_EQ(gPlayerInvincible, 1);
  EXPECT_EQ(gPlayerAlive, 1);
  EXPECT_EQ(gLastKey, 'Y');

  // "N" only unpauses: the lives stay spent.
  gPaused = 1;
  gContinuePrompt = 1;
  gLives = 0;
  gLastKey = 'N';
  Frame(stage, 0.0f);
  EXPECT_EQ(gPaused, 0);
  EXPECT_EQ(gContinuePrompt, 1);
  EXPECT_EQ(gLives, 0);
}

TEST_P(ExtraStageFrame, LostGameRunsOnBeneathTheGameOverUntilTheDemo) {
  const StageView& stage = GetParam();
  gLives = 0;
  gStageClock = 0;
  int frames = 0;
  // The game-over sequence counts 441 units at 20 a second: a little over 22 seconds.
  while (gGameMode != 1 && frames < 400) {
    Frame(stage, 0.1f);
    ++frames;
    ASSERT_EQ(gPaused, 0);
    ASSERT_EQ(gContinuePrompt, 0);
  }
  EXPECT_EQ(gGameMode, 1);
  EXPECT_EQ(gPrevGameMode, 0);
  EXPECT_GE(frames, 220);
  EXPECT_LE(frames, 222);
  // The stage kept running all the while.
  EXPECT_NEAR(gStageClock, stage.clockRate * 0.1f * frames, 0.05f);
}

TEST_P(ExtraStageFrame, BossPhaseWindowGateAndTimeOut) {
  const StageView& stage = GetParam();
  BossState<>& boss = *stage.boss;
  const BossPhasePlan& plan = *stage.plan;
  const float attacking = plan.gateHigh - 1;

  // At the window's lower end exactly nothing of the boss runs.
  gStageClock = plan.windowLow;
  boss.hp = attacking;
  boss.attackCounter = 7;
  Frame(stage, 0.0f);
  EXPECT_EQ(boss.attackCounter, 7);

  // Just inside, the counter advances; at the gate's upper end it does not.
  gStageClock = Above(plan.windowLow);
  Frame(stage, 0.0f);
  EXPECT_EQ(boss.attackCounter, 8);
  boss.hp = plan.gateHigh;
  Frame(stage, 0.0f);
  EXPECT_EQ(boss.attackCounter, 8);

  // The counter wraps to 0 once it reaches the wrap value.
  boss.hp = attacking;
  boss.attackCounter = plan.wrapAt - 1;
  Frame(stage, 0.0f);
  EXPECT_EQ(boss.attackCounter, 0);
  Frame(stage, 0.0f);
  EXPECT_EQ(boss.attackCounter, 1);

  // The time-out acts from 11000 on, both ends included, but at 11100 the boss is gone.
  gStageClock = Below(11000);
  boss.hp = attacking;
  Frame(stage, 0.0f);
  EXPECT_EQ(boss.hp, attacking);
  gStageClock = 11000;
  Frame(stage, 0.0f);
  EXPECT_LE(boss.hp, 0.0f);
  boss.hp = attacking;
  gStageClock = 11100;
  Frame(stage, 0.0f);
  EXPECT_EQ(boss.hp, attacking);
}

TEST_P(ExtraStageFrame, BackgroundsOffAndUnknownFlagStillRunTheFrame) {
  const StageView& stage = GetParam();
  for (int flag : {0, 1, 2}) {
    gBackgroundOff = flag;
    const float before = gStageClock;
    Frame(stage, 0.1f);
    EXPECT_FLOAT_EQ(gStageClock, before + stage.clockRate * 0.1f) << flag;
  }
}

INSTANTIATE_TEST_SUITE_P(ExtraStages, ExtraStageFrame, ::testing::ValuesIn(kStages),
                         [](const auto& info) {
                           return "Stage" + std::to_string(info.param.stage);
                         });

}  // namespace
}  // namespace extrastage
