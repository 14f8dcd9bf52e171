// Stage 1: the frame's start (music, clocks), the windows at their edges, the mid-boss
// handing over to the boss phase clock, the boss section's counter, pause, and the scene on
// the real path with a Zak1Straight wave, a death and the continue prompt.
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "families/bosses/big_laser.h"
#include "families/bosses/curl_lasers.h"
#include "families/bosses/spreads.h"
#include "platform/codes.h"
#include "play/player_shots.h"
#include "scenes/timetable.h"
#include "tests/scenes/stage_fixture.h"

namespace stagetest {
namespace {

using harness::Above;
using harness::Below;

using Stage1 = StageTest;

TEST_F(Stage1, FirstFrameStartsTheMusicAndTheStageClock) {
  ASSERT_TRUE(h_->RunFrame());
  EXPECT_EQ(gSceneFrame, 1);
  EXPECT_TRUE(h_->SawMidi("MIDI/QXNM1.MID"));
  EXPECT_TRUE(h_->SawMidi("play midi"));
  const size_t commands = h_->MidiCommands().size();
  for (int i = 0; i < 59; ++i) ASSERT_TRUE(h_->RunFrame());
  EXPECT_EQ(gSceneFrame, 60);
  EXPECT_EQ(h_->MidiCommands().size(), commands);  // started once, looping
  EXPECT_NEAR(gStageClock, 20.0f, 0.5f);           // 20 units a second
  EXPECT_EQ(gBossPhaseClock, 0.0f);
}

TEST_F(Stage1, FrameCountWrapsAtItsLimit) {
  gSceneFrame = 10009998;
  Frame(0);
  EXPECT_EQ(gSceneFrame, 0);
  Frame(0);
  EXPECT_EQ(gSceneFrame, 1);  // and the music starts over
}

TEST_F(Stage1, StageClockStandsWhileNegativeAndThePhaseClockRunsFromMinus90) {
  struct Case {
    float stage, stageAfter, phaseStep;
  };
  const Case cases[] = {
      {0, 2.5f, 0}, {1000, 1002.5f, 0}, {-100, -100, 2.5f}, {-90, -90, 2.5f}, {-89, -89, 0},
  };
  for (const Case& c : cases) {
    gStageClock = c.stage;
    gBossPhaseClock = 5;
    Frame(0.125f);
    EXPECT_EQ(gStageClock, c.stageAfter) << c.stage;
    EXPECT_EQ(gBossPhaseClock, 5 + c.phaseStep) << c.stage;
  }
}

TEST_F(Stage1, Zak1StraightWindowsAreStrict) {
  struct Case {
    float clock;
    bool spawns;
  };
  const Case cases[] = {
      {120, false},       {Above(120), true}, {Below(300), true}, {300, false}, {700, false},
      {Above(700), true}, {Below(900), true}, {900, false},       {500, false},
  };
  for (const Case& c : cases) {
    WavePoolsReset();
    gStageClock = c.clock;
    Frame(0);
    EXPECT_EQ(AnyZak1Straight(), c.spawns) << c.clock;
    EXPECT_EQ(gZak1StraightLaserPool[0][0].active == 1, c.spawns) << c.clock;
  }
}

TEST_F(Stage1, ItemWindowsIncludeTheirEnds) {
  struct Case {
    float clock;
    bool spawns;
  };
  const Case cases[] = {
      {Below(950), false}, {950, true},   {1000, true}, {Above(1000), false}, {1450, true},
      {1500, true},        {1200, false}, {1900, true}, {1950, true},         {Above(1950), false},
  };
  for (const Case& c : cases) {
    gPowerUp.active = 0;
    gPowerUp.x = -500;
    gPowerUp.y = 2550;
    gStageClock = c.clock;
    Frame(0);
    EXPECT_EQ(gPowerUp.active == 1, c.spawns) << c.clock;
  }
}

TEST_F(Stage1, DestroyedMidBossParksTheStageClockOnceItReaches1840) {
  // Broken and still exploding at its hold point: its spawn window leaves a record in play
  // alone, so the raised flag stays.
  gZak52Heavy.active = 1;
  gZak52Heavy.x = 520;
  gZak52Heavy.y = 140;
  gZak52Heavy.phase = 200;
  gZak52Heavy.hit = 1;
  gStageClock = 1830;
  std::vector<float> clocks;
  for (int i = 0; i < 4; ++i) {
    Frame(0.125f);
    clocks.push_back(gStageClock);
  }
  EXPECT_EQ(clocks, (std::vector<float>{1832.5f, 1835, 1837.5f, -100}));
  EXPECT_EQ(gBossPhaseClock, 0.0f);
  Frame(0.125f);
  EXPECT_EQ(gStageClock, -100.0f);
  EXPECT_EQ(gBossPhaseClock, 2.5f);
}

TEST_F(Stage1, LivingMidBossKeepsTheStageRunningPast1840) {
  gStageClock = 1900;
  Frame(0.125f);
  EXPECT_EQ(gStageClock, 1902.5f);
}

TEST_F(Stage1, MidBossAttackClockRunsOnlyWhileDamagedAndAlive) {
  struct Case {
    int hit;
    float hp;
    int32_t before, after;
  };
  const Case cases[] = {
      {0, 249, 0, 1}, {0, 250, 5, 5},    {0, 21, 5, 6},
      {0, 20, 5, 5},  {0, 100, 1400, 9}, {1, 100, 5, 5},
  };
  for (const Case& c : cases) {
    gZak52Heavy.hit = c.hit;
    gZak52Heavy.hitPoints = c.hp;
    gZak52Heavy.attackClock = c.before;
    gStageClock = 1000;
    Frame(0);
    EXPECT_EQ(gZak52Heavy.attackClock, c.after) << c.hit << " " << c.hp << " " << c.before;
  }
}

TEST_F(Stage1, BossCounterAdvancesInsideTheWindowWhileTheGateHolds) {
  struct Case {
    float phase, hp;
    int32_t before, after;
    float hpAfter;
  };
  const Case cases[] = {
      {323, 600, 5, 5, 600},         // the window is strict
      {Above(323), 620, 5, 5, 620},  // untouched: never fires, counter stands
      {Above(323), 610, 5, 5, 610},   {Above(323), 609, 5, 6, 609},
      {Above(323), 0, 5, 5, 0},       {Above(323), 609, 3000, 10, 609},  // restarts at 10, not 0
      {Below(10000), 609, 5, 6, 609}, {10000, 609, 5, 6, 0},  // the time-out destroys the boss
      {Below(10100), 300, 5, 6, 0},   {10100, 609, 5, 5, 609},
  };
  for (const Case& c : cases) {
    gStageClock = -100;  // the phase clock runs, by 0 per frame here
    gBossPhaseClock = c.phase;
    gBoss1.hp = c.hp;
    gBoss1.attackCounter = c.before;
    Frame(0);
    EXPECT_EQ(gBoss1.attackCounter, c.after) << c.phase << " " << c.hp << " " << c.before;
    EXPECT_EQ(gBoss1.hp, c.hpAfter) << c.phase << " " << c.hp;
  }
}

// A defeat that hands over inside the time-out resets the pools but not the boss phase
// clock, so the same frame's time-out still holds: it strikes the restored boss down again
// and runs one more defeat step on it (stages 2 and 3 reset their clock and spare it).
TEST_F(Stage1, HandOverInsideTheTimeOutStrikesTheRestoredBossAgain) {
  gStageClock = -100;
  gBossPhaseClock = 10050;
  gBoss1.hp = 0;
  gBoss1.defeatTimer = 69.5f;
  Frame(0.0625f);
  EXPECT_EQ(gGameMode, 10);  // the course of one stage goes on to the ending
  EXPECT_EQ(gStageClock, 0.0f);
  EXPECT_EQ(gBossPhaseClock, 10051.25f);
  EXPECT_EQ(gBoss1.hp, 0.0f);
  EXPECT_EQ(gBoss1.defeatTimer, 0.625f);  // one step of 10 units a second
  EXPECT_EQ(gBoss1.attackCounter, 0);
}

// The frame's tail steps the bomb only while it is active and holds the laser back, as the
// trigger leaves it.
TEST_F(Stage1, BombStepsOnlyWhileActiveWithTheLaserHeldBack) {
  struct Case {
    int active, laser;
    int frameAfter;
  };
  const Case cases[] = {{1, 0, 6}, {1, 1, 5}, {0, 0, 5}};
  for (const Case& c : cases) {
    gBombStock = 3;
    gBombFrame = 5;
    gBombActive = c.active;
    gLaserEnabled = c.laser;
    gShotEnabled = c.laser;
    Frame(0);
    EXPECT_EQ(gBombFrame, c.frameAfter) << c.active << " " << c.laser;
  }
}

TEST_F(Stage1, PausedFrameNeitherMovesNorDraws) {
  ASSERT_TRUE(h_->RunFrame());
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
  // Y does nothing while the prompt is not up.
  h_->KeyDown('Y');
  ASSERT_TRUE(h_->RunFrame());
  h_->KeyUp('Y');
  EXPECT_EQ(gPaused, 1);
  h_->KeyDown('S');
  h_->KeyUp('S');
  ASSERT_TRUE(h_->RunFrame());
  EXPECT_EQ(gPaused, 0);
  EXPECT_EQ(gSceneFrame, frame + 1);
  EXPECT_GT(gStageClock, clock);
}

TEST_F(Stage1, EnteringTheStageLowersAPauseLeftFromBefore) {
  gPaused = 1;
  gContinuePrompt = 1;
  gContinueDeclined = 1;
  ASSERT_TRUE(h_->RunFrame());
  EXPECT_EQ(gPaused, 0);
  EXPECT_EQ(gContinuePrompt, 0);
  EXPECT_EQ(gContinueDeclined, 0);
  EXPECT_EQ(gSceneFrame, 1);
}

TEST_F(Stage1, BackgroundsOffLeaveOnlyTheStarField) {
  // Count lit pixels in a band below the HUD, away from the ship.
  auto lit = [] {
    int n = 0;
    for (int y = 100; y < 400; y += 2) {
      for (int x = 200; x < 800; x += 2) n += harness::BackBufferPixel(x, y) != 0 ? 1 : 0;
    }
    return n;
  };
  gBackgroundOff = 0;
  Frame(0.016f);
  const int withBackground = lit();
  gBackgroundOff = 1;
  Frame(0.016f);
  const int starsOnly = lit();
  EXPECT_GT(withBackground, 20000);
  EXPECT_GT(starsOnly, 0);
  EXPECT_LT(starsOnly, 2000);
}

TEST_F(Stage1, Zak1StraightWaveArrivesFiresDiesAndScores) {
  gStageClock = 119;
  int frames = 0;
  while (!AnyZak1Straight() && frames < 30) {
    ASSERT_TRUE(h_->RunFrame());
    ++frames;
  }
  ASSERT_TRUE(AnyZak1Straight());
  EXPECT_GT(gStageClock, 120.0f);
  for (const auto& group : gZak1StraightLaserPool) {
    for (const BulletSlot& s : group) EXPECT_EQ(s.active, 1);
  }

  // Out of the window: one flyer, placed just above the ship's line so its laser passes
  // over the ship while the ship's laser meets it.
  gStageClock = 320;
  WavePoolsReset();
  gStageClock = 320;
  EnemySlot& r = gZak1Straight[0];
  r.x = 600;
  r.y = gPlayerY - 20;
  r.vx = 110;
  r.active = 1;
  const int score = gScore;
  const int sounds = BomPlays();
  h_->KeyDown('C');
  frames = 0;
  while (r.hit == 0 && frames < 300) {
    ASSERT_TRUE(h_->RunFrame());
    ++frames;
  }
  ASSERT_EQ(r.hit, 1);
  EXPECT_GT(gScore, score);
  h_->KeyUp('C');
  for (int i = 0; i < 30 && r.active == 1; ++i) ASSERT_TRUE(h_->RunFrame());
  EXPECT_EQ(r.active, 0);
  EXPECT_EQ(r.x, -500.0f);
  EXPECT_GE(BomPlays() - sounds, 3);
  EXPECT_EQ(gLives, 999);
}

TEST_F(Stage1, DeathOnTheLastLifeRaisesTheContinuePrompt) {
  gLives = 16;
  ASSERT_TRUE(h_->RunFrame());
  // A laser segment right on the ship.
  BulletSlot& s = gZak1StraightLaserPool[0][0];
  s.active = 1;
  s.x = gPlayerX + 10;
  s.y = gPlayerY + 20;
  s.vx = 240;
  ASSERT_TRUE(h_->RunFrame());
  EXPECT_EQ(gPlayerAlive, 0);
  int frames = 0;
  while (gContinuePrompt == 0 && frames < 200) {
    ASSERT_TRUE(h_->RunFrame());
    ++frames;
  }
  EXPECT_EQ(gContinuePrompt, 1);
  EXPECT_EQ(gPaused, 1);
  EXPECT_EQ(gLives, 0);
}

TEST_F(Stage1, ContinuePromptPausesUntilY) {
  for (const DisplayProfile* profile : {&kWideProfile, &kStdProfile}) {
    SCOPED_TRACE(profile->programName);
    Open(*profile);
    ASSERT_TRUE(h_->RunFrame());
    gLives = 0;
    gScore = 12345;
    gHighScore = 50000;
    gBombStock = 1;
    ASSERT_TRUE(h_->RunFrame());
    EXPECT_EQ(gContinuePrompt, 1);
    EXPECT_EQ(gPaused, 1);
    EXPECT_EQ(gPlayerAlive, 0);
    EXPECT_EQ(gPlayerVelX, 0.0f);
    EXPECT_EQ(MarkAt(300, profile->continuePromptY), MarkOf(gImgCONTINU1));

    // S and other keys leave the prompt up; nothing moves.
    const float clock = gStageClock;
    for (int key : {'S', 'N'}) {
      h_->KeyDown(key);
      ASSERT_TRUE(h_->RunFrame());
      h_->KeyUp(key);
    }
    EXPECT_EQ(gPaused, 1);
    EXPECT_EQ(gStageClock, clock);

    h_->KeyDown('Y');
    ASSERT_TRUE(h_->RunFrame());
    EXPECT_EQ(gPaused, 0);
    EXPECT_EQ(gContinuePrompt, 0);
    EXPECT_EQ(gLives, 111);
    EXPECT_EQ(gBombStock, 5);
    EXPECT_EQ(gScore, 0);
    EXPECT_EQ(gHighScore, 50000);
    EXPECT_EQ(gPlayerInvincible, 1);
    EXPECT_EQ(gPlayerAlive, 1);
    EXPECT_EQ(gStageClock, clock);  // the answering frame runs nothing else
    h_->KeyUp('Y');
    ASSERT_TRUE(h_->RunFrame());
    EXPECT_GT(gStageClock, clock);
    EXPECT_EQ(gContinuePrompt, 0);
  }
}

// The program's own path: the demo, Enter, F1, and stage 1 scrolling with its music.
TEST(Stage1Program, DemoEnterF1StartsStageOne) {
  harness::Harness h;
  ASSERT_TRUE(h.StartGame());
  ASSERT_NO_FATAL_FAILURE(EnterStage1FromTheDemo(h));
  EXPECT_EQ(gCourse1Stage, 1);
  for (int i = 0; i < 120; ++i) ASSERT_TRUE(h.RunFrame());
  EXPECT_EQ(gSceneFrame, 120);
  EXPECT_NEAR(gStageClock, 40.0f, 1.0f);
  EXPECT_TRUE(h.SawMidi("QXNM1.MID"));
  EXPECT_EQ(gLives, 999);
}

// --- The boss phase, on a plan of the test's own ---

std::vector<std::string> gLog;
float* gPhaseHp = nullptr;

TEST(BossPhase, CallsInFrameOrderAroundTheCounter) {
  static float hp = 40;
  static int32_t counter = 0;
  static constexpr TimetableRow before[] = {
      {5, 7, [] { gLog.push_back("a"); }},
      {7, 9, [] { gLog.push_back("a"); }},
  };
  static constexpr TimetableRow table[] = {
      {1, 8, [] { gLog.push_back("b" + std::to_string(counter)); }},
      {8, 8, [] { gLog.push_back("c"); }},
      {8, 20, [] { gLog.push_back("d" + std::to_string(counter)); }},
  };
  static const BossPhasePlan plan{
      10,
      100,
      50,
      20,
      3,
      90,
      100,
      before,
      table,
      [] { gLog.push_back("move"); },
      [] {
        gLog.push_back("draw");
        if (gPhaseHp) *gPhaseHp = 0;  // the boss falls during this frame's draw
      },
      [] { gLog.push_back("defeat"); },
  };
  struct Case {
    float clock, hp;
    int32_t before;
    float* fall;
    std::vector<std::string> log;
    int32_t after;
  };
  const std::vector<Case> cases = {
      {50, 40, 7, nullptr, {"a", "a", "move", "draw", "b8", "c", "d8"}, 8},
      {50, 40, 19, nullptr, {"move", "draw", "d20"}, 3},
      {50, 50, 7, nullptr, {"move", "draw"}, 7},
      {50, 40, 7, &hp, {"a", "a", "move", "draw"}, 7},
      {95, 40, 1, nullptr, {"move", "draw", "b2", "defeat"}, 2},
      {10, 40, 1, nullptr, {}, 1},
  };
  for (const Case& c : cases) {
    gLog.clear();
    hp = c.hp;
    counter = c.before;
    gPhaseHp = c.fall;
    RunBossPhase(plan, c.clock, hp, counter);
    EXPECT_EQ(gLog, c.log) << c.clock << " " << c.before;
    EXPECT_EQ(counter, c.after) << c.clock << " " << c.before;
    if (c.clock >= 90) {
      EXPECT_EQ(hp, 0.0f);  // the time-out
    }
  }
}

// How many rows of a timetable call `call` at counter value n.
int CallsAt(std::span<const TimetableRow> rows, BossCall call, int32_t n) {
  int calls = 0;
  for (const TimetableRow& row : rows) {
    calls += (row.call == call && row.from <= n && n <= row.to) ? 1 : 0;
  }
  return calls;
}

TEST(Boss1Timetable, DoubleCallsWhereRangesMeet) {
  struct Case {
    bool beforeMove;
    BossCall call;
    int32_t counter;
    int calls;
  };
  const Case cases[] = {
      {true, Boss1BigLaserFire, 1179, 0},        {true, Boss1BigLaserFire, 1180, 1},
      {true, Boss1BigLaserFire, 1350, 2},        {true, Boss1BigLaserFire, 1500, 1},
      {true, Boss1BigLaserFire, 1501, 0},        {false, Boss1Spread5Schedule, 750, 1},
      {false, Boss1Spread5Schedule, 800, 2},     {false, Boss1Spread5Schedule, 900, 2},
      {false, Boss1Spread5Schedule, 901, 0},     {false, Boss1Spread7Schedule, 2800, 1},
      {false, Boss1CurlLaserDSchedule, 1700, 1},
  };
  for (const Case& c : cases) {
    const auto rows = c.beforeMove ? kBoss1Phase.beforeMove : kBoss1Phase.timetable;
    EXPECT_EQ(CallsAt(rows, c.call, c.counter), c.calls) << c.counter;
  }
}

}  // namespace
}  // namespace stagetest
