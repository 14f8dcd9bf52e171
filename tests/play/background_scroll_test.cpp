// The background strips and the star field: speeds by the stage clock, rows by the display
// profile, the strips' restarts, the dots' comebacks, and the offered banner and caption.
// Frames use an exact step of 1/8 second so every position is exact.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/system/random.h"
#include "engine/timer/timer.h"
#include "play/background.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/profile.h"
#include "scenes/new_game.h"
#include "tests/harness/harness.h"

namespace {

constexpr float kStep = 0.125f;

class Background : public ::testing::Test {
 protected:
  void Open(const DisplayProfile& profile) {
    harness::Options options;
    options.profile = &profile;
    h_.reset();  // one harness at a time
    h_ = std::make_unique<harness::Harness>(options);
    gKeyboardControl = 1;
    gMouseControl = 0;
    NewGameReset();
    gFrameSeconds = kStep;
  }
  void SetUp() override { Open(kWideProfile); }
  std::unique_ptr<harness::Harness> h_;
};

// --- horizontal strips ---

// The front strips add the speed of every clock window that holds the stage clock (both
// ends closed) and 160 more while the boss-phase clock is 0 or more.
TEST_F(Background, FrontStripsFollowTheClockSchedule) {
  struct Case {
    float clock, bossClock, speed;
  };
  const Case cases[] = {
      {0, 0, 290},     {250, 0, 290},  {500, 0, 440},  {515, 0, 310},  {530, 0, 560},
      {545, 0, 410},   {575, 0, 510},  {605, 0, 610},  {635, 0, 710},  {650, 0, 1060},
      {800, 0, 510},   {1000, 0, 760}, {1100, 0, 410}, {1150, 0, 570}, {3000, 0, 320},
      {-100, 40, 160}, {-0.5f, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "clock " << c.clock << ", boss clock " << c.bossClock);
    NewGameReset();
    gStageClock = c.clock;
    gBossPhaseClock = c.bossClock;
    Back1UScroll();
    Back3Scroll();
    EXPECT_EQ(gBack1UTiles[0].x, -c.speed * kStep);
    EXPECT_EQ(gBack1UTiles[4999].x, 640.0f * 4999 - c.speed * kStep);
    EXPECT_EQ(gBack3Tiles[0].x, -c.speed * kStep);
  }
}

TEST_F(Background, BackStripsRunAtFixedSpeeds) {
  for (float clock : {-100.0f, 0.0f, 635.0f, 5000.0f}) {
    NewGameReset();
    gStageClock = clock;
    Back1Scroll();
    Back2Scroll();
    EXPECT_EQ(gBack1Tiles[3].x, 1920.0f - 140 * kStep);
    EXPECT_EQ(gBack2Tiles[3].x, 1920.0f - 100 * kStep);
  }
}

// The first pass draws the strips at the rows a new game laid (1 and 0) and then holds them
// at the profile's rows: 60 pixels lower at 800 x 600.
TEST_F(Background, StripsTakeTheRowsOfTheProfile) {
  struct Case {
    const DisplayProfile* profile;
    float back1Row, otherRow;
  };
  for (const Case& c : {Case{&kWideProfile, 1, 0}, Case{&kStdProfile, 61, 60}}) {
    SCOPED_TRACE(c.profile->programName);
    Open(*c.profile);
    EXPECT_EQ(gBack1Tiles[0].y, 1.0f);
    EXPECT_EQ(gBack2Tiles[0].y, 0.0f);
    Back1Scroll();
    Back2Scroll();
    Back1UScroll();
    Back3Scroll();
    for (int i : {0, 2500, 4999}) {
      EXPECT_EQ(gBack1Tiles[i].y, c.back1Row);
      EXPECT_EQ(gBack2Tiles[i].y, c.otherRow);
      EXPECT_EQ(gBack1UTiles[i].y, c.otherRow);
      EXPECT_EQ(gBack3Tiles[i].y, c.otherRow);
    }
  }
}

// Once the last tile has passed the left edge every tile returns to x 640 i; exactly at the
// edge the strip runs on.
TEST_F(Background, HorizontalStripStartsOverWhenTheLastTilePasses) {
  struct Case {
    float lastX;  // before the pass; the pass moves it 17.5 to the left
    bool restarts;
  };
  for (const Case& c : {Case{17.5f, false}, Case{17.0f, true}}) {
    SCOPED_TRACE(c.lastX);
    for (int i = 0; i < kHorizontalTiles; ++i) gBack1Tiles[i].x = c.lastX - 640.0f * (4999 - i);
    Back1Scroll();
    if (c.restarts) {
      for (int i : {0, 1, 4999}) EXPECT_EQ(gBack1Tiles[i].x, 640.0f * i);
    } else {
      EXPECT_EQ(gBack1Tiles[4999].x, 0.0f);
      EXPECT_EQ(gBack1Tiles[0].x, -640.0f * 4999);
    }
  }
}

// --- vertical strips ---

using VerticalScroll = void (*)();
struct VerticalStrip {
  const char* name;
  VerticalScroll scroll;
  BackgroundTile* tiles;
};
const VerticalStrip kVerticalStrips[] = {
    {"5", VerticalScroll5, gVertical5Tiles},
    {"6", VerticalScroll6, gVertical6Tiles},
    {"7", VerticalScroll7, gVertical7Tiles},
    {"8", VerticalScroll8, gVertical8Tiles},
};

// The downward layout of a new game restarts in the first pass: every tile is laid upward
// from y 0 and the pass ends after the first tile.
TEST_F(Background, VerticalStripsLayThemselvesUpwardOnTheirFirstPass) {
  gStageClock = 0;
  for (const VerticalStrip& s : kVerticalStrips) {
    SCOPED_TRACE(s.name);
    s.scroll();
    for (int j : {0, 1, 2, 4999, 5000}) EXPECT_EQ(s.tiles[j].y, -480.0f * j);
  }
}

TEST_F(Background, VerticalStripsFollowTheirClockSchedules) {
  struct Case {
    float clock;
    float speed5, speed6, speed7, speed8;
  };
  const Case cases[] = {
      {0, 150, 140, 150, 150},     {250, 150, 140, 150, 150},    {500, 300, 140, 350, 350},
      {600, 450, 340, 2550, 2550}, {620, 3000, 200, 3150, 3150}, {635, 2550, 200, 600, 600},
      {700, 600, 550, 640, 450},   {875, 600, 530, 640, 450},    {1000, 3150, 320, 1000, 750},
      {1150, 2950, 460, 560, 440}, {2000, 400, 140, 200, 140},   {-1, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "clock " << c.clock);
    const float speeds[] = {c.speed5, c.speed6, c.speed7, c.speed8};
    for (int k = 0; k < 4; ++k) {
      const VerticalStrip& s = kVerticalStrips[k];
      SCOPED_TRACE(s.name);
      NewGameReset();
      gStageClock = c.clock;
      s.scroll();  // the first pass lays the strip upward
      s.scroll();
      EXPECT_EQ(s.tiles[0].y, speeds[k] * kStep);
      EXPECT_EQ(s.tiles[5000].y, -2400000.0f + speeds[k] * kStep);
    }
  }
}

// Stages 5 to 7 drift sideways by the speed the input left in each tile, use it up and stay
// within 100 pixels either way; stage 8 is pinned at x 100.
TEST_F(Background, VerticalStripsDriftWithinTheirBoundsOrStayPinned) {
  gStageClock = 0;
  for (const VerticalStrip& s : kVerticalStrips) s.scroll();
  for (const VerticalStrip& s : kVerticalStrips) {
    s.tiles[0] = BackgroundTile{10.0f, 0.0f, 55.0f};
    s.tiles[1] = BackgroundTile{99.0f, -480.0f, 55.0f};
    s.tiles[2] = BackgroundTile{-99.0f, -960.0f, -55.0f};
    s.scroll();
  }
  for (const VerticalStrip* s : {&kVerticalStrips[0], &kVerticalStrips[1], &kVerticalStrips[2]}) {
    SCOPED_TRACE(s->name);
    EXPECT_EQ(s->tiles[0].x, 10.0f + 55 * kStep);
    EXPECT_EQ(s->tiles[1].x, 100.0f);
    EXPECT_EQ(s->tiles[2].x, -100.0f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s->tiles[i].drift, 0.0f);
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(gVertical8Tiles[i].x, 100.0f);
  EXPECT_EQ(gVertical8Tiles[0].drift, 55.0f);
}

// Once the last tile a new game lays (tile 4999) has come down to the top edge, the strip is
// laid again from y 0 upward: the picture that filled the screen is followed by the same
// picture, and the rest of that pass is skipped.
TEST_F(Background, VerticalStripRestartsWhenItsLastTileReachesTheTop) {
  struct Case {
    float lastY;  // tile 4999 before the pass; the pass moves it 18.75 down
    bool restarts;
  };
  gStageClock = 0;  // 150 pixels per second on strip 5
  for (const Case& c : {Case{-18.75f, true}, Case{-18.875f, false}}) {
    SCOPED_TRACE(c.lastY);
    for (int j = 0; j < kVerticalTiles; ++j) {
      gVertical5Tiles[j] = BackgroundTile{0.0f, c.lastY + 480.0f * (4999 - j), 0.0f};
    }
    VerticalScroll5();
    if (c.restarts) {
      for (int j : {0, 1, 4999, 5000}) EXPECT_EQ(gVertical5Tiles[j].y, -480.0f * j);
    } else {
      EXPECT_EQ(gVertical5Tiles[4999].y, -0.125f);
      EXPECT_EQ(gVertical5Tiles[5000].y, -0.125f - 480.0f);
    }
  }
}

// --- star field ---

// The game's generator, replayed here on its own.
class Replay {
 public:
  explicit Replay(uint32_t seed) : state_(seed) {}
  int Next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7fff);
  }

 private:
  uint32_t state_;
};

// A dot leaves once it is left of x -6 and comes back at x 800 with a new kind, height and
// speed, drawn in that order; at x -6 itself it stays. At 800 x 600 the heights are 60
// lower.
TEST_F(Background, DotsComeBackAtTheRightEdge) {
  for (const DisplayProfile* profile : {&kWideProfile, &kStdProfile}) {
    SCOPED_TRACE(profile->programName);
    Open(*profile);
    for (StarDot& dot : gStarDots) dot = StarDot{3, 400.0f, 200.0f, 0.0f, 100.0f};
    gStarDots[5] = StarDot{2, 6.5f, 100.0f, 0.0f, 100.0f};   // to -6: stays
    gStarDots[9] = StarDot{2, 6.25f, 100.0f, 0.0f, 100.0f};  // to -6.25: comes back
    SeedRand(12345);
    Replay replay(12345);

    StarFieldUpdate(80, 120);

    EXPECT_EQ(gStarDots[0].x, 387.5f);
    EXPECT_EQ(gStarDots[5].x, -6.0f);
    EXPECT_EQ(gStarDots[5].kind, 2);
    const StarDot& back = gStarDots[9];
    EXPECT_EQ(back.kind, replay.Next() % 7);
    EXPECT_EQ(back.x, 800.0f);
    EXPECT_EQ(back.y, static_cast<float>(replay.Next() % 480 + profile->playfieldTop));
    EXPECT_EQ(back.speed, static_cast<float>(replay.Next() % 80 + 120));
    EXPECT_EQ(back.drift, 0.0f);
    EXPECT_EQ(Rand(), replay.Next());  // nothing else was drawn
  }
}

// --- offered routines ---

TEST_F(Background, LaunchBannerRisesPlacesTheShipAndParks) {
  gShipType = 2;
  gPlayerX = 7;
  gPlayerY = 8;
  for (int frame = 1; frame <= 10; ++frame) LaunchBannerDraw();
  EXPECT_EQ(gLaunchBanner2.counter, 10);
  EXPECT_EQ(gLaunchBanner2.x, 80.0f);
  EXPECT_EQ(gLaunchBanner2.y, 480.0f);
  EXPECT_EQ(gLaunchBanner1.counter, 0);  // only the chosen ship's banner

  LaunchBannerDraw();
  EXPECT_EQ(gLaunchBanner2.y, 480.0f - 160 * kStep);

  int frames = 11;
  while (gLaunchBanner2.y >= 50 && frames < 1000) {
    EXPECT_EQ(gPlayerX, 7.0f);
    LaunchBannerDraw();
    ++frames;
  }
  EXPECT_EQ(frames, 32);  // from 480 down to 40, 20 pixels per frame from frame 11
  EXPECT_EQ(gPlayerX, 290.0f);
  EXPECT_EQ(gPlayerY, 210.0f);

  while (gLaunchBanner2.done == 0 && frames < 1000) {
    LaunchBannerDraw();
    ++frames;
  }
  EXPECT_EQ(gLaunchBanner2.x, -500.0f);
  EXPECT_EQ(gLaunchBanner2.y, -500.0f);
  EXPECT_EQ(gLaunchBanner2.counter, 0);
  LaunchBannerDraw();
  EXPECT_EQ(gLaunchBanner2.counter, 0);  // done: nothing more happens
}

TEST_F(Background, CaptionZoomsOnlyWhileInputIsLocked) {
  gCaptionZoomHeight = 4;
  gInputLock = 0;
  CaptionZoomDraw();
  EXPECT_EQ(gCaptionZoomHeight, 4.0f);
  gInputLock = 1;
  CaptionZoomDraw();
  CaptionZoomDraw();
  EXPECT_EQ(gCaptionZoomHeight, 4.0f + 2 * 30 * kStep);
}

}  // namespace
