// The schedules of stages 2 and 3: music and clock, backgrounds and the star field's speed,
// spawn and item windows at their edges, the heavies' attack sections where each stage runs
// them, the mid-boss's picture in stage 3, and pause.
#include <algorithm>
#include <vector>

#include "families/enemies/basic.h"
#include "families/enemies/heavies.h"
#include "families/enemies/side_formations.h"
#include "play/assets.h"
#include "play/background.h"
#include "play/power_up.h"
#include "tests/scenes/late_stage_fixture.h"

namespace latestage {
namespace {

using LateSchedule = LateStageTest;

TEST_F(LateSchedule, FirstFrameStartsTheMusicAndTheClockRunsAtTheStageRate) {
  struct Case {
    int mode;
    const char* music;
    float perSecond;
  };
  const Case cases[] = {{kModeStage2, "MIDI/QXNM2.MID", 20}, {kModeStage3, "MIDI/QXNM3.MID", 18}};
  for (const Case& c : cases) {
    Enter(c.mode);
    ASSERT_TRUE(h_->RunFrame());  // through the main loop's scene table
    EXPECT_EQ(gSceneFrame, 1);
    EXPECT_TRUE(h_->SawMidi(c.music)) << c.music;
    const size_t commands = h_->MidiCommands().size();
    for (int i = 0; i < 59; ++i) ASSERT_TRUE(h_->RunFrame());
    EXPECT_EQ(h_->MidiCommands().size(), commands);  // started once, looping
    EXPECT_NEAR(gStageClock, c.perSecond, 0.5f) << c.mode;
    EXPECT_EQ(gBossPhaseClock, 0.0f);
  }
}

// Unlike stage 1's, these clocks run whatever their value.
TEST_F(LateSchedule, ClockRunsOnEveryFrameEvenBelowZero) {
  struct Case {
    int mode;
    float from, to;
  };
  const Case cases[] = {
      {kModeStage2, -100, -97.5f},
      {kModeStage2, 1000, 1002.5f},
      {kModeStage3, -100, -97.75f},
      {kModeStage3, 1000, 1002.25f},
  };
  for (const Case& c : cases) {
    Enter(c.mode);
    gStageClock = c.from;
    Frame(0.125f);
    EXPECT_EQ(gStageClock, c.to) << c.mode << " " << c.from;
  }
}

// Stage 2 draws stage 1's front layer over its back layer, stage 3 a front layer of its own;
// with the backgrounds off, stars re-enter at 120 to 239 px/s in stage 2, 150 to 299 in 3.
TEST_F(LateSchedule, BackgroundLayersAndStarSpeeds) {
  struct Case {
    int mode;
    bool back1U, back3;
    float minSpeed, maxSpeed;
  };
  const Case cases[] = {{kModeStage2, true, false, 120, 239}, {kModeStage3, false, true, 150, 299}};
  for (const Case& c : cases) {
    Enter(c.mode);
    gBackgroundOff = 0;
    const float back2 = gBack2Tiles[0].x;
    const float back1U = gBack1UTiles[0].x;
    const float back3 = gBack3Tiles[0].x;
    Frame(0.0625f);
    EXPECT_NE(gBack2Tiles[0].x, back2) << c.mode;
    EXPECT_EQ(gBack1UTiles[0].x != back1U, c.back1U) << c.mode;
    EXPECT_EQ(gBack3Tiles[0].x != back3, c.back3) << c.mode;

    gBackgroundOff = 1;
    const float back2Still = gBack2Tiles[0].x;
    for (StarDot& s : gStarDots) s.x = -50;  // every dot leaves at the left edge
    Frame(0.0625f);
    EXPECT_EQ(gBack2Tiles[0].x, back2Still) << c.mode;
    float lo = 1e9f;
    float hi = -1e9f;
    for (const StarDot& s : gStarDots) {
      lo = std::min(lo, s.speed);
      hi = std::max(hi, s.speed);
    }
    EXPECT_GE(lo, c.minSpeed) << c.mode;
    EXPECT_LE(hi, c.maxSpeed) << c.mode;
    EXPECT_GT(hi - lo, (c.maxSpeed - c.minSpeed) / 2) << c.mode;  // spread over the range
  }
}

template <typename Pool>
bool AnyActive(const Pool& pool) {
  for (const auto& r : pool) {
    if (r.active == 1) return true;
  }
  return false;
}

TEST_F(LateSchedule, SpawnWindowsAreStrict) {
  enum Family { kUpperLane, kStraight, kHeavyB, kHeavyA };
  struct Case {
    int mode;
    Family family;
    float clock;
    bool spawns;
  };
  const Case cases[] = {
      {kModeStage2, kUpperLane, 80, false},        {kModeStage2, kUpperLane, Above(80), true},
      {kModeStage2, kUpperLane, Below(150), true}, {kModeStage2, kUpperLane, 150, false},
      {kModeStage2, kUpperLane, 600, true},        {kModeStage2, kUpperLane, 1100, true},
      {kModeStage2, kStraight, 800, false},        {kModeStage2, kStraight, Above(800), true},
      {kModeStage2, kStraight, 900, false},        {kModeStage2, kStraight, Below(1100), true},
      {kModeStage2, kHeavyB, 840, false},          {kModeStage2, kHeavyB, Above(840), true},
      {kModeStage2, kHeavyB, 900, false},          {kModeStage2, kHeavyA, Above(300), true},
      {kModeStage2, kHeavyA, 360, false},          {kModeStage3, kStraight, 950, false},
      {kModeStage3, kStraight, Above(950), true},  {kModeStage3, kStraight, 1100, false},
      {kModeStage3, kStraight, Above(1200), true}, {kModeStage3, kStraight, 1700, false},
      {kModeStage3, kHeavyA, 200, false},          {kModeStage3, kHeavyA, Above(200), true},
      {kModeStage3, kHeavyA, 260, false},          {kModeStage3, kHeavyB, 870, false},
  };
  for (int mode : {kModeStage2, kModeStage3}) {
    Enter(mode);
    for (const Case& c : cases) {
      if (c.mode != mode) continue;
      WavePoolsReset();
      gStageClock = c.clock;
      Frame(0);
      bool active = false;
      switch (c.family) {
        case kUpperLane: active = AnyActive(gZak7UpperLane); break;
        case kStraight: active = AnyActive(gZak1Straight); break;
        case kHeavyB: active = gZak60HeavyB.active == 1; break;
        case kHeavyA: active = gZak60HeavyA.active == 1; break;
      }
      EXPECT_EQ(active, c.spawns) << mode << " " << c.family << " " << c.clock;
    }
  }
}

// Stage 2 schedules its left swoops but never moves or draws them: they wait where they
// entered until the next reset.
TEST_F(LateSchedule, StageTwoLeftSwoopsStayWhereTheyEnter) {
  Enter(kModeStage2);
  gStageClock = 851;
  for (int i = 0; i < 200 && !AnyActive(gZak4SwoopLeft); ++i) Frame(1.0f / 64);
  ASSERT_TRUE(AnyActive(gZak4SwoopLeft));
  std::vector<WaveEnemySlot> entered(std::begin(gZak4SwoopLeft), std::end(gZak4SwoopLeft));
  for (int i = 0; i < 64; ++i) Frame(1.0f / 64);
  for (size_t k = 0; k < entered.size(); ++k) {
    if (entered[k].active != 1) continue;
    EXPECT_EQ(gZak4SwoopLeft[k].active, 1) << k;
    EXPECT_EQ(gZak4SwoopLeft[k].x, entered[k].x) << k;
    EXPECT_EQ(gZak4SwoopLeft[k].y, entered[k].y) << k;
  }
}

TEST_F(LateSchedule, ItemWindowsIncludeTheirEnds) {
  struct Case {
    float clock;
    bool spawns;
  };
  const Case cases[] = {
      {Below(20), false}, {20, true},           {50, true},    {Above(50), false},
      {300, true},        {525, true},          {850, true},   {1000, true},
      {1050, true},       {Above(1050), false}, {1200, false},
  };
  for (int mode : {kModeStage2, kModeStage3}) {
    Enter(mode);
    for (const Case& c : cases) {
      gPowerUp.active = 0;
      gPowerUp.x = -500;
      gPowerUp.y = 2550;
      gStageClock = c.clock;
      Frame(0);
      EXPECT_EQ(gPowerUp.active == 1, c.spawns) << mode << " " << c.clock;
    }
  }
}

// Each heavy's section: while it stands and 20 < hp < 250 its attack clock advances and its
// triple laser's timer ticks once for each range holding the new value; the mid-boss's
// section in stage 3 keeps only the first three ranges and wraps at 300.
TEST_F(LateSchedule, HeavyAttackSectionsRunWhereEachStagePutsThem) {
  enum Heavy { kA, kB, kC, kMid };
  struct Case {
    int mode;
    Heavy heavy;
    float clock, hp;
    int hit;
    int32_t before, after;
    int ticks;
  };
  const Case cases[] = {
      // Stage 2: the first heavy on every frame, the others only in their spawn windows.
      {kModeStage2, kA, 1000, 200, 0, 14, 15, 1},
      {kModeStage2, kA, 1000, 200, 0, 49, 50, 0},  // short opening
      {kModeStage2, kA, 1000, 250, 0, 14, 14, 0},
      {kModeStage2, kA, 1000, 21, 0, 1400, 9, 0},  // wraps at 1401
      {kModeStage2, kA, 1000, 200, 1, 14, 14, 0},
      {kModeStage2, kB, 870, 200, 0, 49, 50, 1},  // long opening
      {kModeStage2, kB, 840, 200, 0, 49, 49, 0},
      {kModeStage2, kB, 900, 200, 0, 49, 49, 0},
      {kModeStage2, kC, Above(852), 200, 0, 49, 50, 1},
      {kModeStage2, kC, 852, 200, 0, 49, 49, 0},
      {kModeStage2, kMid, 1000, 200, 0, 14, 14, 0},  // stage 2 has no mid-boss section
      // Stage 3: the first heavy only inside its spawn window; the mid-boss and the third
      // heavy on every frame.
      {kModeStage3, kA, 230, 200, 0, 14, 15, 1},
      {kModeStage3, kA, 260, 200, 0, 14, 14, 0},
      {kModeStage3, kA, 1000, 200, 0, 14, 14, 0},
      {kModeStage3, kB, 870, 200, 0, 49, 49, 0},
      {kModeStage3, kC, 1000, 200, 0, 49, 50, 1},
      {kModeStage3, kMid, 1000, 200, 0, 259, 260, 1},
      {kModeStage3, kMid, 1000, 200, 0, 319, 9, 0},  // no 320-350 range here; wraps at 300
      {kModeStage3, kMid, 1000, 200, 0, 299, 9, 0},
      {kModeStage3, kMid, 1000, 200, 0, 109, 110, 1},
      {kModeStage3, kMid, 1000, 200, 0, 19, 20, 1},
  };
  for (int mode : {kModeStage2, kModeStage3}) {
    Enter(mode);
    for (const Case& c : cases) {
      if (c.mode != mode) continue;
      WavePoolsReset();
      HeavyEnemySlot& heavy = c.heavy == kA   ? gZak60HeavyA
                              : c.heavy == kB ? gZak60HeavyB
                              : c.heavy == kC ? gZak60HeavyC
                                              : gZak52Heavy;
      gStageClock = c.clock;
      heavy.hitPoints = c.hp;
      heavy.hit = c.hit;
      heavy.attackClock = c.before;
      heavy.tripleLaserTimer = 0;
      Frame(0);
      EXPECT_EQ(heavy.attackClock, c.after)
          << mode << " " << c.heavy << " " << c.clock << " " << c.before;
      EXPECT_EQ(heavy.tripleLaserTimer, c.ticks) << mode << " " << c.heavy << " " << c.before;
    }
  }
}

// Stage 3 shows the top-left corner of the mid-boss's picture while a destroyed mid-boss is
// on record; the stage never starts one, so only a test sees it.
TEST_F(LateSchedule, StageThreeMidBossPictureWindow) {
  Enter(kModeStage3);
  struct Case {
    float clock;
    int hit;
    bool shown;
  };
  const Case cases[] = {
      {1890, 1, false}, {Above(1890), 1, true}, {5000, 0, false},
      {5000, 1, true},  {11100, 1, false},
  };
  for (const Case& c : cases) {
    gZak52Heavy.hit = c.hit;
    gStageClock = c.clock;
    Frame(0);
    EXPECT_EQ(MarkAt(0, 0) == MarkOf(gImgCG0), c.shown) << c.clock << " " << c.hit;
  }
}

TEST_F(LateSchedule, PauseHoldsTheStage) {
  for (int mode : {kModeStage2, kModeStage3}) {
    Enter(mode);
    ASSERT_TRUE(h_->RunFrame());
    h_->KeyDown('S');
    h_->KeyUp('S');
    h_->Pump();
    ASSERT_EQ(gPaused, 1);
    const float clock = gStageClock;
    const int frame = gSceneFrame;
    harness::SetBackBufferPixel(700, 400, 0x1234);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(h_->RunFrame());
    EXPECT_EQ(gStageClock, clock);
    EXPECT_EQ(gSceneFrame, frame);
    EXPECT_EQ(harness::BackBufferPixel(700, 400), 0x1234);
    h_->KeyDown('S');
    h_->KeyUp('S');
    ASSERT_TRUE(h_->RunFrame());
    EXPECT_EQ(gPaused, 0);
    EXPECT_GT(gStageClock, clock);
  }
}

}  // namespace
}  // namespace latestage
