// The ending: its windows on the clock read back from the screen, the boss parade's
// placements, flight and drawings, the ranking as it shows, the ship and bomb that keep
// working throughout, and the two ways back to the demo (the clock's end and Space), through
// the main loop.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/system/globals.h"
#include "engine/timer/timer.h"
#include "families/bosses/core.h"
#include "platform/clock.h"
#include "platform/codes.h"
#include "platform/gdi.h"
#include "play/assets.h"
#include "play/bomb.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/profile.h"
#include "scenes/app.h"
#include "scenes/demo.h"
#include "scenes/ending.h"
#include "scenes/new_game.h"
#include "scenes/reset.h"
#include "tests/harness/fixture.h"
#include "tests/harness/support.h"

namespace {

const DisplayProfile* const kProfiles[] = {&kWideProfile, &kStdProfile};

using harness::MarkAt;
using harness::MarkOf;

// Pixels of the whole screen that carry the given picture's cell mark.
int MarksOnScreen(int object) {
  int found = 0;
  for (int y = 0; y < gScreenHeight; ++y) {
    for (int x = 0; x < gScreenWidth; ++x) {
      const auto mark = MarkAt(x, y);
      found += mark && mark->picture == object - 4 ? 1 : 0;
    }
  }
  return found;
}

// The credit lines whose first 60 pixels, on the middle row of their text box, are all in the
// text's white or navy.
int CreditLinesShown(int top) {
  const uint16_t white = pf::ColorToPixel(pf::Rgb(255, 255, 255));
  const uint16_t navy = pf::ColorToPixel(pf::Rgb(0, 0, 128));
  int shown = 0;
  for (int line = 0; line < 6; ++line) {
    const int y = 180 + 20 * line + 6 + top;
    bool text = true;
    for (int x = 360; x < 420 && text; ++x) {
      const uint16_t p = harness::BackBufferPixel(x, y);
      text = p == white || p == navy;
    }
    shown += text ? 1 : 0;
  }
  return shown;
}

// The entry shown on a ranking row as a number, read from the digit cells' marks; -1 when a
// place holds no digit.
int64_t RankingRowValue(int rank, int top) {
  const int y = 125 + 40 * rank + top;
  int64_t value = 0;
  for (int k = 0; k < 9; ++k) {
    const auto mark = MarkAt(310 + 20 * k, y);
    if (!mark || mark->picture != gImgSUJI09 - 4) return -1;
    value = value * 10 + mark->cell;
  }
  return value;
}

using harness::MicrosSinceRefresh;

class Ending : public harness::HarnessTest {
 protected:
  void SetUp() override { Open(kWideProfile); }

  // The whole start-up on the profile, then the state in which the last boss's defeat hands
  // over: a three-stage course with the ship on the keys, every pool reset, mode 10 next.
  void Open(const DisplayProfile& profile) {
    ASSERT_NO_FATAL_FAILURE(StartGame(profile));
    top_ = profile.playfieldTop;
    gKeyboardControl = 1;
    gMouseControl = 0;
    gShipType = 1;
    NewGameReset();
    gCourse3Stages = 1;
    WavePoolsReset();
    BossPoolsReset();
    gGameMode = 10;
    gPrevGameMode = 0;
  }

  // One frame of the scene called directly, past its entry, with the given step (0 holds the
  // clock).
  void Frame(float step) {
    gModeEntered = 0;
    gFrameSeconds = step;
    SceneEnding();
  }
  void FrameAt(float clock) {
    gStageClock = clock;
    Frame(0);
  }

  int top_ = 0;
};

TEST_F(Ending, BossDefeatWipeEntersTheEndingWithItsMusicAndClock) {
  gGameMode = 2;
  gPrevGameMode = 2;
  gStageClock = 1234;
  gPaused = 1;  // the ending never looks at the pause
  ChangeGameMode(10, 3, 30);
  ASSERT_TRUE(h_->RunFrame());
  EXPECT_EQ(gGameMode, 10);
  EXPECT_EQ(gSceneFrame, 1);
  EXPECT_TRUE(h_->SawMidi("MIDI/QXNM4.MID"));
  EXPECT_TRUE(h_->SawMidi("play midi"));
  EXPECT_GT(gStageClock, 0.0f);  // started again from 0
  EXPECT_LT(gStageClock, 2.0f);
  // The present waited for a refresh of the display, then the frame slept 10 ms.
  EXPECT_EQ(MicrosSinceRefresh(), 10000);

  const size_t commands = h_->MidiCommands().size();
  const float clock = gStageClock;
  const uint32_t before = pf::TimeGetTime();
  while (gTransitionLevel != 0) ASSERT_TRUE(h_->RunFrame());
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(h_->RunFrame());
  EXPECT_EQ(h_->MidiCommands().size(), commands);  // started once, looping
  const float seconds = static_cast<float>(pf::TimeGetTime() - before) / 1000.0f;
  EXPECT_NEAR(gStageClock - clock, 20 * seconds, 0.5f);  // 20 units a second
  EXPECT_EQ(MarkAt(250, 190), MarkOf(gImgMYGOODN));
  EXPECT_EQ(gGameMode, 10);
}

// What a frame at the given clock shows.
struct WindowCase {
  float clock;
  bool congratulation, still, parade, ranking, credits;
};

TEST_F(Ending, WindowsShowTheirPartsAtTheirEdges) {
  const WindowCase kCases[] = {
      {0, true, false, false, false, false},
      {500, true, false, false, false, false},
      {500.5f, false, false, false, false, false},
      {501, false, true, false, false, false},
      {1000, false, true, false, false, false},
      {1000.5f, false, false, false, false, false},
      {1001, false, false, true, false, false},
      {2500, false, false, true, false, false},
      {2500.5f, false, false, false, false, false},
      {2501, false, false, false, true, false},
      {3499.5f, false, false, false, true, false},
      {3500, false, false, false, true, true},  // the ranking under the credits
      {3500.5f, false, false, false, false, true},
      {4000, false, false, false, false, true},
      {4000.5f, false, false, false, false, false},
  };
  for (const DisplayProfile* profile : kProfiles) {
    SCOPED_TRACE(profile->programName);
    Open(*profile);
    for (const WindowCase& c : kCases) {
      SCOPED_TRACE(c.clock);
      // Boss 1 held in view: the parade draws it wherever its window runs.
      gParadeSlots[0] = ParadeSlot{0, 0, 0, 100, static_cast<float>(90 + top_), 0, 1};
      FrameAt(c.clock);
      EXPECT_EQ(MarkAt(250, 190 + top_) == MarkOf(gImgMYGOODN), c.congratulation);
      EXPECT_EQ(MarkAt(60, profile->shipStartY) == MarkOf(gImgMYME1), c.congratulation);
      // Below the HUD's row, the picture shows whole.
      EXPECT_EQ(harness::PictureMatch(180, 30 + top_, gImgQXNCG1, 0, 30, 440, 450) > 0, c.still);
      EXPECT_EQ(MarkAt(100, 90 + top_) == MarkOf(gImgBOSS1), c.parade);
      EXPECT_EQ(gParadeSlots[0].frameCounter, c.parade ? 1 : 0);
      EXPECT_EQ(MarkAt(200, 40 + top_) == MarkOf(gImgRANKING1), c.ranking);
      EXPECT_EQ(CreditLinesShown(top_), c.credits ? 6 : 0);
      // The HUD in every frame: the score's first digit.
      EXPECT_EQ(MarkAt(70, top_), MarkOf(gImgSUJI09, 0));
      EXPECT_EQ(gGameMode, 10);
    }
  }
}

// The seven rows the ranking shows for a high score and score.
struct RankingCase {
  int32_t high, score;
  std::vector<int64_t> rows;
};

TEST_F(Ending, RankingShowsTheHighScoreInOneEntry) {
  const RankingCase kCases[] = {
      {80000000, 80000000, {100000000, 80000000, 30000000, 20000000, 1000000, 700000, 50000}},
      // Nothing scored: the start value reaches no entry.
      {500, 0, {100000000, 70000000, 30000000, 20000000, 1000000, 700000, 50000}},
      // Equal to rank 5: that entry takes it, and rank 6 keeps its default.
      {1000000, 1000000, {100000000, 70000000, 30000000, 20000000, 1000000, 700000, 50000}},
  };
  for (const DisplayProfile* profile : kProfiles) {
    SCOPED_TRACE(profile->programName);
    Open(*profile);
    for (const RankingCase& c : kCases) {
      SCOPED_TRACE(c.high);
      gHighScore = c.high;
      gScore = c.score;
      FrameAt(3000);
      std::vector<int64_t> rows;
      for (int rank = 1; rank <= 7; ++rank) {
        EXPECT_EQ(MarkAt(230, 125 + 40 * rank + top_), MarkOf(gImgSUJI09, rank));
        rows.push_back(RankingRowValue(rank, top_));
      }
      EXPECT_EQ(rows, c.rows);
    }
  }
}

// The parade frame on which each slot is placed at a frame rate; 0: never in the window.
struct PlacementCase {
  int framesPerSecond;
  int placedOn[8];
};

TEST_F(Ending, ParadePlacesEachSlotOnceByItsFrameCount) {
  // The window lasts 75 s: the counters reach 4500 at 60 frames a second, 2250 at 30.
  const PlacementCase kCases[] = {
      {60, {10, 1000, 2000, 3000, 4000, 0, 0, 0}},
      {30, {10, 1000, 2000, 0, 0, 0, 0, 0}},
  };
  struct Place {
    float x, y;
  };
  const Place kPlaces[8] = {{800, 90},   {800, 90},   {800, 90},  {100, -380},
                            {130, -460}, {100, -460}, {70, -400}, {80, -380}};
  for (const PlacementCase& c : kCases) {
    SCOPED_TRACE(c.framesPerSecond);
    WavePoolsReset();
    gFrameSeconds = 1.0f / static_cast<float>(c.framesPerSecond);
    int placements[8] = {};
    int placedOn[8] = {};
    int activeFrames[8] = {};
    for (int frame = 1; frame <= 75 * c.framesPerSecond; ++frame) {
      int wasActive[8];
      for (int i = 0; i < 8; ++i) wasActive[i] = gParadeSlots[i].active;
      BossParadeSchedule();
      BossParadeMove();
      for (int i = 0; i < 8; ++i) {
        const ParadeSlot& s = gParadeSlots[i];
        if (s.active == 1 && wasActive[i] == 0) {
          ++placements[i];
          placedOn[i] = frame;
          // Placed and not yet moved: its speed starts at 0.
          EXPECT_EQ(s.x, kPlaces[i].x) << i;
          EXPECT_EQ(s.y, kPlaces[i].y) << i;
        }
        activeFrames[i] += s.active;
      }
    }
    for (int i = 0; i < 8; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(placedOn[i], c.placedOn[i]);
      EXPECT_EQ(placements[i], c.placedOn[i] != 0 ? 1 : 0);
    }
    // Bosses 1 to 3 cross from x 800 past -650 at 178 px/s, from their second frame on, and
    // are parked.
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(static_cast<float>(activeFrames[i]) * gFrameSeconds, 1450.0f / 178.0f,
                  2.0f * gFrameSeconds)
          << i;
      EXPECT_EQ(gParadeSlots[i].active, 0);
      EXPECT_EQ(gParadeSlots[i].y, 2550.0f);
    }
  }
}

TEST_F(Ending, ParadeEntersAtTheProfilesHeight) {
  for (const DisplayProfile* profile : kProfiles) {
    SCOPED_TRACE(profile->programName);
    Open(*profile);
    for (ParadeSlot& s : gParadeSlots) s.frameCounter = 9;
    FrameAt(1500);
    EXPECT_EQ(gParadeSlots[0].active, 1);
    EXPECT_EQ(gParadeSlots[0].x, 800.0f);
    EXPECT_EQ(gParadeSlots[0].y, profile == &kStdProfile ? 150.0f : 90.0f);
  }
}

// Slots in flight for one parade frame, and the part frame every boss shows afterwards.
struct GroupCase {
  std::vector<int> active;
  int frameAfter;
};

TEST_F(Ending, EveryActiveSlotDrawsTheWholeGroupAndFlipsItsParts) {
  // Bosses 1 to 3 at slots 0 to 2; slot 3 flies far above the screen.
  const float kX[4] = {50, 450, 50, 100};
  const float kY[4] = {60, 150, 400, -380};
  const GroupCase kCases[] = {
      {{}, 0}, {{0}, 1}, {{0, 1}, 0}, {{0, 3}, 0}, {{0, 1, 2}, 1}, {{3}, 1},
  };
  for (const GroupCase& c : kCases) {
    SCOPED_TRACE(c.active.size());
    WavePoolsReset();
    for (int i : c.active) {
      gParadeSlots[i].x = kX[i];
      gParadeSlots[i].y = kY[i];
      gParadeSlots[i].active = 1;
    }
    FrameAt(1500);
    for (int b = 0; b < 3; ++b) {
      EXPECT_EQ(gParadeSlots[b].part1Frame, c.frameAfter) << b;
      EXPECT_EQ(gParadeSlots[b].part2Frame, c.frameAfter) << b;
    }
    const int bodies[3] = {gImgBOSS1, gImgBOSS2, gImgBOSS3};
    for (int b = 0; b < 3; ++b) {
      const bool flying = gParadeSlots[b].active == 1;
      EXPECT_EQ(MarkAt(static_cast<int>(kX[b]), static_cast<int>(kY[b])) == MarkOf(bodies[b]),
                flying)
          << b;
    }
  }
}

TEST_F(Ending, BossPartsAlternateFrameByFrame) {
  gParadeSlots[0].x = 50;
  gParadeSlots[0].y = 60;
  gParadeSlots[0].active = 1;
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    const int f = frame % 2;
    FrameAt(1500);
    // The parts where they reach out past the body's right edge (x 450): part 1 at
    // (400, 160), part 2 at (340, 285).
    EXPECT_GT(harness::PictureMatch(450, 160, gImgBOSS1f1, 50, 100 * f, 200, 100), 0);
    EXPECT_EQ(harness::PictureMatch(450, 160, gImgBOSS1f1, 50, 100 * (1 - f), 200, 100), -1);
    EXPECT_GT(harness::PictureMatch(450, 285, gImgBOSS1f2, 110, 50 * f, 140, 50), 0);
    EXPECT_EQ(harness::PictureMatch(450, 285, gImgBOSS1f2, 110, 50 * (1 - f), 140, 50), -1);
    // The body shows whole at the slot's corner.
    EXPECT_GT(harness::PictureMatch(50, 60, gImgBOSS1, 0, 0, 400, 300), 0);
  }
}

TEST_F(Ending, SlotPastTheLeftEdgeIsParked) {
  gParadeSlots[0] = ParadeSlot{0, 0, 0, -640, 90, 178, 1};
  gParadeSlots[1] = ParadeSlot{0, 0, 0, 800, 90, 0, 1};
  gStageClock = 1500;
  Frame(1.0f / 16);  // 11.125 px at 178 px/s
  EXPECT_EQ(gParadeSlots[0].active, 0);
  EXPECT_EQ(gParadeSlots[0].x, -500.0f);
  EXPECT_EQ(gParadeSlots[0].y, 2550.0f);
  // A slot's first frame leaves it in place; from then on it flies at 178 px/s.
  EXPECT_EQ(gParadeSlots[1].x, 800.0f);
  EXPECT_EQ(gParadeSlots[1].speed, 178.0f);
  Frame(1.0f / 16);
  EXPECT_EQ(gParadeSlots[1].x, 800.0f - 178.0f / 16);
  EXPECT_EQ(gParadeSlots[1].active, 1);
}

TEST_F(Ending, ShipFliesAndBombsThroughoutButShowsOnlyInTheCongratulation) {
  for (float clock : {400.0f, 3000.0f}) {
    SCOPED_TRACE(clock);
    WavePoolsReset();
    NewGameReset();
    gStageClock = clock;
    h_->KeyDown(pf::vk::Right);
    h_->Pump();
    for (int i = 0; i < 8; ++i) Frame(1.0f / 64);
    h_->KeyUp(pf::vk::Right);
    h_->Pump();
    EXPECT_GT(gPlayerX, 60.0f);

    gLeftDoubleClick = 1;
    Frame(1.0f / 64);
    gLeftDoubleClick = 0;
    EXPECT_EQ(gBombActive, 1);
    for (int i = 0; i < 6; ++i) Frame(1.0f / 64);
    bool inView = false;
    for (const BombShot& s : gBombShots) {
      inView = inView || (s.active == 1 && s.x > 0 && s.x < 700 && s.y > 0 && s.y < 380);
    }
    ASSERT_TRUE(inView);
    EXPECT_EQ(MarksOnScreen(gImgFBOM1) > 0, clock <= 500);
  }
}

TEST_F(Ending, ClockPast4000GoesStraightToTheDemoKeepingTheGame) {
  ASSERT_TRUE(h_->RunFrame());
  gScore = gHighScore = 5000000;
  gLives = 900;
  gBombStock = 2;
  gParadeSlots[0].active = 1;
  gBoss1.hp = 0;
  gStageClock = 4000.9f;
  const size_t commands = h_->MidiCommands().size();
  ASSERT_TRUE(h_->RunFrame());
  EXPECT_EQ(gGameMode, 1);
  EXPECT_EQ(gModeEntered, 1);
  EXPECT_EQ(gTransitionDir, 0);
  EXPECT_EQ(gTransitionLevel, 0);
  // The pools are reset; the finished game's score, lives and bombs stay.
  EXPECT_EQ(gParadeSlots[0].active, 0);
  EXPECT_EQ(gBoss1.hp, 620);
  EXPECT_EQ(gScore, 5000000);
  EXPECT_EQ(gLives, 900);
  EXPECT_EQ(gBombStock, 2);

  ASSERT_TRUE(h_->RunFrame());
  EXPECT_EQ(gDemoFrame, 1);                     // the demo's entry ran
  EXPECT_FALSE(h_->SawMidi("stop", commands));  // the ending's music plays on
  EXPECT_FALSE(h_->SawMidi("play", commands));
}

TEST_F(Ending, SpaceLeavesForTheDemoWithANewGameAtAnyTime) {
  for (float clock : {100.0f, 1500.0f, 3700.0f}) {
    SCOPED_TRACE(clock);
    gGameMode = 10;
    gPrevGameMode = 0;
    ASSERT_TRUE(h_->RunFrame());
    gStageClock = clock;
    gScore = 700;
    gHighScore = 90000;
    gLives = 3;
    gBombStock = 0;
    gPlayerX = 300;
    gParadeSlots[1].active = 1;
    h_->KeyDown(pf::vk::Space);
    ASSERT_TRUE(h_->RunFrame());
    EXPECT_EQ(gGameMode, 1);
    EXPECT_EQ(gTransitionLevel, 0);
    EXPECT_EQ(gLastKey, pf::vk::Space);  // left as it was
    EXPECT_EQ(gScore, 0);
    EXPECT_EQ(gLives, 999);
    EXPECT_EQ(gBombStock, 5);
    EXPECT_EQ(gHighScore, 90000);
    EXPECT_EQ(gPlayerX, 60.0f);
    EXPECT_EQ(gParadeSlots[1].active, 0);
    h_->KeyUp(pf::vk::Space);
  }
}

}  // namespace
