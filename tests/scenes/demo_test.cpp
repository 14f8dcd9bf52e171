// The opening demo and the course select, walked through the real program: start-up, the
// demo's loop, Enter, the wipe, the course keys and the way back by T.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/system/globals.h"
#include "families/bosses/core.h"
#include "platform/clock.h"
#include "platform/codes.h"
#include "platform/gdi.h"
#include "platform/surface.h"
#include "play/assets.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/profile.h"
#include "scenes/app.h"
#include "scenes/course_select.h"
#include "scenes/demo.h"
#include "tests/harness/harness.h"
#include "tools/assetgen/marks.h"

namespace {

using harness::Harness;

const DisplayProfile* const kProfiles[] = {&kWideProfile, &kStdProfile};

// The picture whose cell mark lies at (x, y) of the back buffer, as its object number.
std::optional<int> MarkedObjectAt(int x, int y) {
  auto mark = assetmarks::DecodeMark(harness::BackBufferPixel(x, y));
  if (!mark) return std::nullopt;
  return kFirstLoadedObject + mark->picture;
}

using harness::kRefreshMicros;
using harness::MicrosSinceRefresh;

class Menus : public ::testing::Test {
 protected:
  void Start(const DisplayProfile& profile = kWideProfile) {
    h_.emplace(harness::Options{&profile, {}, {}});
    ASSERT_TRUE(h_->StartGame());
    top_ = profile.playfieldTop;
  }
  Harness& H() { return *h_; }

  void Frame() { ASSERT_TRUE(H().RunFrame()); }
  // Runs demo frames until the given frame of the loop has been drawn.
  void DemoTo(int frame) {
    ASSERT_EQ(gGameMode, 1);
    while (gDemoFrame != frame) ASSERT_NO_FATAL_FAILURE(Frame());
  }
  // A key pressed, seen by one frame, and released.
  void Press(int key) {
    H().KeyDown(key);
    ASSERT_NO_FATAL_FAILURE(Frame());
    H().KeyUp(key);
  }
  // Runs frames until a wipe has run out, and one more that the wipe no longer draws over.
  void WipeOut() {
    while (gTransitionLevel != 0) ASSERT_NO_FATAL_FAILURE(Frame());
    ASSERT_NO_FATAL_FAILURE(Frame());
  }
  // From the start to the course select, with its wipe run out.
  void ToCourseSelect() {
    ASSERT_NO_FATAL_FAILURE(Frame());
    ASSERT_NO_FATAL_FAILURE(Press(pf::vk::Return));
    ASSERT_EQ(gGameMode, 11);
    ASSERT_NO_FATAL_FAILURE(WipeOut());
  }

  std::optional<Harness> h_;
  int top_ = 0;
};

TEST_F(Menus, DemoEntryPutsTheRunBackToTheAttractState) {
  Start();
  gBackgroundOff = 1;
  gExplosionBlend = 1;
  gShipType = 2;
  gCourse2Stages = 1;
  gMouseControl = 1;
  gKeyboardControl = 0;
  gScore = 1234;
  gBoss1.hp = 0;
  gDemoFrame = 700;
  Frame();
  EXPECT_EQ(gDemoFrame, 1);
  EXPECT_EQ(gBackgroundOff, 0);
  EXPECT_EQ(gExplosionBlend, 0);
  EXPECT_EQ(gShipType, 0);
  EXPECT_EQ(gCourse1Stage + gCourse2Stages + gCourse3Stages, 0);
  EXPECT_EQ(gMouseControl, 0);
  EXPECT_EQ(gKeyboardControl, 1);
  EXPECT_EQ(gScore, 0);       // the new game's reset
  EXPECT_EQ(gBoss1.hp, 620);  // the bosses' reset
  // The new game placed the ship by the control mode in force before the entry chose the
  // keys: at the mouse (0, 0).
  EXPECT_EQ(gPlayerX, -40.0f);

  // The entry runs once: a later frame keeps what the loop has made of the state.
  gBackgroundOff = 1;
  Frame();
  EXPECT_EQ(gDemoFrame, 2);
  EXPECT_EQ(gBackgroundOff, 1);
}

// The rows' offsets and the colour phase after the given frame of the loop.
struct DemoState {
  int frame;
  std::array<int, 3> x, y;
  int colour;
};

TEST_F(Menus, DemoRowsSinkBobAndFlyOffFrameByFrame) {
  const DemoState kStates[] = {
      {1, {0, 0, 0}, {0, 0, 0}, 0},
      {149, {0, 0, 0}, {0, 0, 0}, 0},
      {150, {0, 0, 0}, {1, 0, 0}, 0},
      {163, {0, 0, 0}, {14, 0, 0}, 0},
      {164, {0, 0, 0}, {13, 0, 0}, 0},  // row 1 reached 15 and went back by 2
      {165, {0, 0, 0}, {14, 0, 0}, 0},
      {203, {0, 0, 0}, {14, 14, 0}, 0},
      {204, {0, 0, 0}, {13, 13, 0}, 0},
      {250, {0, 0, 0}, {13, 13, 11}, 0},
      {251, {0, 0, 0}, {14, 14, 8}, 0},  // row 3 reached 12 and went back by 4
      {254, {0, 0, 0}, {13, 13, 11}, 0},
      {499, {0, 0, 0}, {14, 14, 8}, 0},
      {500, {10, 20, 40}, {13, 13, 9}, -20},     // the last sinking frame is the first flight frame
      {512, {130, 260, 520}, {13, 13, 9}, 256},  // the colour phase wraps past -256
      {549, {500, 1000, 1800}, {13, 13, 9}, 36},
      {553, {540, 1080, 1960}, {13, 13, 9}, -44},
      {554, {550, 1100, 1800}, {13, 13, 9}, -64},
      {589, {900, 1800, 1800}, {13, 13, 9}, -244},
      {679, {1800, 1800, 1800}, {13, 13, 9}, 36},
      {1199, {1800, 1800, 1800}, {13, 13, 9}, 36},
  };
  Start();
  for (const DemoState& s : kStates) {
    SCOPED_TRACE(s.frame);
    DemoTo(s.frame);
    EXPECT_EQ(gDemoRowX[0], s.x[0]);
    EXPECT_EQ(gDemoRowX[1], s.x[1]);
    EXPECT_EQ(gDemoRowX[2], s.x[2]);
    EXPECT_EQ(gDemoRowY[0], s.y[0]);
    EXPECT_EQ(gDemoRowY[1], s.y[1]);
    EXPECT_EQ(gDemoRowY[2], s.y[2]);
    EXPECT_EQ(gDemoColour, s.colour);
    EXPECT_GE(gDemoColour, -256);
    EXPECT_LE(gDemoColour, 256);
  }
}

TEST_F(Menus, DemoFrame1200ShowsTheTitleOnceMoreThenTheLoopStartsAgain) {
  Start();
  DemoTo(599);
  EXPECT_NE(MarkedObjectAt(80, top_), gImgTITLEC);
  DemoTo(600);
  EXPECT_EQ(MarkedObjectAt(80, top_), gImgTITLEC);
  DemoTo(1199);
  Frame();  // frame 1200
  EXPECT_EQ(gDemoFrame, 0);
  EXPECT_EQ(MarkedObjectAt(80, top_), gImgTITLEC);
  // Row 3 is still flying past the right edge.
  EXPECT_EQ(gDemoRowX[2], 1840);

  Frame();  // frame 1 of the next loop clears every offset, the sparks included
  EXPECT_EQ(gDemoFrame, 1);
  EXPECT_NE(MarkedObjectAt(80, top_), gImgTITLEC);
  for (int r = 0; r < kDemoRows; ++r) {
    EXPECT_EQ(gDemoRowX[r], 0);
    EXPECT_EQ(gDemoRowY[r], 0);
  }
  EXPECT_EQ(gDemoColour, 0);
  EXPECT_EQ(MarkedObjectAt(390, 80 + top_), gImgBOSS1t1);
}

TEST_F(Menus, DemoFramesUpTo50ClearTheOffsetsAndSparks) {
  Start();
  DemoTo(30);
  gDemoRowX[2] = 77;
  gDemoRowY[0] = 5;
  gDemoColour = -100;
  gDemoSparks1[3] = {-9, 4};
  gDemoSparks3[99] = {-50, 7};
  Frame();
  EXPECT_EQ(gDemoRowX[2], 0);
  EXPECT_EQ(gDemoRowY[0], 0);
  EXPECT_EQ(gDemoColour, 0);
  EXPECT_EQ(gDemoSparks1[3].x, 0);
  EXPECT_EQ(gDemoSparks3[99].y, 0);

  DemoTo(50);
  gDemoRowY[1] = 5;
  Frame();  // frame 51 leaves them alone
  EXPECT_EQ(gDemoRowY[1], 5);
}

TEST_F(Menus, DemoSparksTrailEachRowWithinTheirBounds) {
  Start();
  struct Bounds {
    const DemoSpark* sparks;
    int count;
    int minX;  // a spark never rests further left than this
    int yLimit;
  };
  const Bounds kRows[] = {{gDemoSparks1, kDemoSparks1, -39, 10},
                          {gDemoSparks2, kDemoSparks2, -79, 10},
                          {gDemoSparks3, kDemoSparks3, -159, 20}};
  bool moved[3] = {};
  for (int frame = 150; frame <= 300; frame += 5) {
    DemoTo(frame);
    for (int r = 0; r < 3; ++r) {
      SCOPED_TRACE(r);
      for (int i = 0; i < kRows[r].count; ++i) {
        const DemoSpark& s = kRows[r].sparks[i];
        EXPECT_LE(s.x, 0);
        EXPECT_GE(s.x, kRows[r].minX);
        EXPECT_LT(s.y, kRows[r].yLimit);
        EXPECT_GT(s.y, -kRows[r].yLimit);
        if (s.x != 0 || s.y != 0) moved[r] = true;
      }
    }
  }
  EXPECT_TRUE(moved[0] && moved[1] && moved[2]);
}

// The speed lines' colour, from frame 500 on, in the low 8 bits of each channel.
struct LineColour {
  int frame;
  int red, green, blue;
};

TEST_F(Menus, DemoSpeedLinesTakeTheirColourInTheLow8Bits) {
  const LineColour kColours[] = {
      {500, 220, 230, 135},  // the first line
      {508, 60, 70, 231},    // phase -180: blue below 0 wraps
      {511, 0, 10, 171},     // phase -240
      {537, 252, 6, 167},    // phase -244 after the wrap: red below 0 wraps
  };
  for (const DisplayProfile* profile : kProfiles) {
    SCOPED_TRACE(profile->programName);
    Start(*profile);
    for (const LineColour& c : kColours) {
      SCOPED_TRACE(c.frame);
      DemoTo(c.frame);
      const uint16_t pixel = pf::ColorToPixel(pf::Rgb(c.red, c.green, c.blue));
      // A point of each line that nothing drawn later covers, where it is on the screen.
      const int points[3][2] = {{gDemoRowX[0] + 100, gDemoRowY[0] + 118},
                                {gDemoRowX[1] + 100, gDemoRowY[1] + 200},
                                {gDemoRowX[2] - 30, gDemoRowY[2] + 307}};
      int checked = 0;
      for (const auto& p : points) {
        if (p[0] < 0 || p[0] >= 800) continue;
        EXPECT_EQ(harness::BackBufferPixel(p[0], p[1] + top_), pixel) << p[0] << ", " << p[1];
        ++checked;
      }
      EXPECT_GT(checked, 0);
    }
  }
}

TEST_F(Menus, DemoAndCourseSelectDrawAtTheirProfilesPositions) {
  for (const DisplayProfile* profile : kProfiles) {
    SCOPED_TRACE(profile->programName);
    Start(*profile);
    Frame();
    EXPECT_EQ(MarkedObjectAt(390, 80 + top_), gImgBOSS1t1);
    EXPECT_EQ(MarkedObjectAt(270, 125 + top_), gImgBOSS1t2);
    EXPECT_EQ(MarkedObjectAt(110, 157 + top_), gImgBOSS1t3);
    DemoTo(254);  // rows sunk: 13, 13 and 11
    ASSERT_EQ(gDemoRowY[2], 11);
    EXPECT_EQ(MarkedObjectAt(390, 93 + top_), gImgBOSS1t1);
    EXPECT_EQ(MarkedObjectAt(270, 138 + top_), gImgBOSS1t2);
    EXPECT_EQ(MarkedObjectAt(110, 168 + top_), gImgBOSS1t3);

    Press(pf::vk::Return);
    WipeOut();
    EXPECT_EQ(MarkedObjectAt(80, top_), gImgLEVEL);
  }
}

TEST_F(Menus, EnterOnTheFirstDemoFrameWipesToTheCourseSelect) {
  Start();
  gEnemyFireLevel = 7;
  gEnemyFireBoost = 3;
  H().KeyDown(pf::vk::Return);
  Frame();
  EXPECT_EQ(gGameMode, 11);
  EXPECT_EQ(gLastKey, 0);
  EXPECT_EQ(gShipType, 1);
  EXPECT_EQ(gEnemyFireLevel, 1);
  EXPECT_EQ(gEnemyFireBoost, 0);
  EXPECT_EQ(gTransitionStyle, 2);
  EXPECT_EQ(gTransitionSteps, 26);
  EXPECT_EQ(gTransitionLevel, 26);
  EXPECT_EQ(gTransitionDir, -1);
  EXPECT_EQ(gModeEntered, 1);

  // The wipe starts from the demo frame just shown.
  pf::Surface* captured = gDrawObjects[1].surface;
  ASSERT_NE(captured, nullptr);
  uint16_t* pixels = nullptr;
  int pitch = 0;
  ASSERT_EQ(pf::LockSurface(captured, &pixels, &pitch), pf::kSurfaceOk);
  int differing = 0;
  for (int y = 0; y < 480; y += 7) {
    const uint16_t* row =
        reinterpret_cast<const uint16_t*>(reinterpret_cast<uint8_t*>(pixels) + y * pitch);
    for (int x = 0; x < 800; x += 5) differing += row[x] != harness::BackBufferPixel(x, y);
  }
  pf::UnlockSurface(captured);
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(MarkedObjectAt(390, 80), gImgBOSS1t1);

  // Enter repeated by a held key does nothing in the course select; the wipe counts down one
  // step a frame.
  H().KeyRepeat(pf::vk::Return);
  Frame();
  EXPECT_EQ(gGameMode, 11);
  EXPECT_EQ(gTransitionLevel, 25);
  H().KeyUp(pf::vk::Return);
  for (int i = 0; i < 25; ++i) Frame();
  EXPECT_EQ(gTransitionLevel, 0);
  EXPECT_EQ(gGameMode, 11);
}

TEST_F(Menus, MenuFramesSleep20MsAfterPresenting) {
  Start();
  for (int mode : {1, 11}) {
    SCOPED_TRACE(mode);
    if (mode == 11) ToCourseSelect();
    ASSERT_EQ(gGameMode, mode);
    Frame();
    // The present waited for a refresh of the 60 Hz display, then the frame slept 20 ms.
    EXPECT_EQ(MicrosSinceRefresh(), 20000 - kRefreshMicros);
    // So the next frame is due at once, and meets the second refresh after the last.
    const uint32_t before = pf::TimeGetTime();
    Frame();
    Frame();
    Frame();
    EXPECT_NEAR(static_cast<double>(pf::TimeGetTime() - before), 100.0, 1.0);
  }
}

// Keys pressed in the course select before a course key, and what the course starts with.
struct CourseCase {
  std::vector<int> keys;
  std::array<int, 3> course;
  int mouseControl;
};

TEST_F(Menus, CourseKeysStartStage1WithTheirFlagsAfterTheResets) {
  const CourseCase kCases[] = {
      {{pf::vk::F1}, {1, 0, 0}, 0},           {{pf::vk::F2}, {0, 1, 0}, 0},
      {{pf::vk::F3}, {0, 0, 1}, 0},           {{'M', pf::vk::F2}, {0, 1, 0}, 1},
      {{'M', 'K', pf::vk::F3}, {0, 0, 1}, 0},
  };
  for (const CourseCase& c : kCases) {
    SCOPED_TRACE(c.keys.back());
    Start();
    ToCourseSelect();
    H().MouseMove(300, 200);
    // What the resets put back.
    gScore = 4321;
    gLives = 5;
    gBoss1.hp = -3;
    gPaused = 1;
    gEnemyFireLevel = 9;
    gEnemyFireBoost = 9;
    for (int key : c.keys) Press(key);
    EXPECT_EQ(gGameMode, 2);
    EXPECT_EQ(gLastKey, 0);
    EXPECT_EQ(gCourse1Stage, c.course[0]);
    EXPECT_EQ(gCourse2Stages, c.course[1]);
    EXPECT_EQ(gCourse3Stages, c.course[2]);
    EXPECT_EQ(gMouseControl, c.mouseControl);
    EXPECT_EQ(gKeyboardControl, 1 - c.mouseControl);
    EXPECT_EQ(gTransitionStyle, 3);
    EXPECT_EQ(gTransitionSteps, 26);
    EXPECT_EQ(gTransitionLevel, 26);
    EXPECT_EQ(gScore, 0);
    EXPECT_EQ(gLives, 999);
    EXPECT_EQ(gBoss1.hp, 620);
    EXPECT_EQ(gPaused, 0);
    EXPECT_EQ(gEnemyFireLevel, 1);
    EXPECT_EQ(gEnemyFireBoost, 0);
    EXPECT_EQ(gShipType, 1);  // chosen by Enter in the demo
    // The new game placed the ship by the control mode chosen before the course key.
    if (c.mouseControl) {
      EXPECT_EQ(gPlayerX, 260.0f);
      EXPECT_EQ(gPlayerY, 170.0f);
    } else {
      EXPECT_EQ(gPlayerX, 60.0f);
      EXPECT_EQ(gPlayerY, static_cast<float>(kWideProfile.shipStartY));
    }
  }
}

TEST_F(Menus, CourseSelectIgnoresOtherKeysAndLeavesThemForLater) {
  Start();
  ToCourseSelect();
  for (int key : {pf::vk::Return, int{'A'}, pf::vk::F1 + 3}) {
    H().KeyDown(key);
    Frame();
    EXPECT_EQ(gLastKey, key);
    H().KeyUp(key);
    Frame();
    EXPECT_EQ(gGameMode, 11);
  }
  EXPECT_EQ(gBackgroundOff, 0);
  EXPECT_EQ(gMouseControl, 0);
}

TEST_F(Menus, BackgroundsOffStayOffUntilTheNextDemo) {
  Start();
  ToCourseSelect();
  Press(pf::vk::Space);
  EXPECT_EQ(gBackgroundOff, 1);
  EXPECT_EQ(gLastKey, 0);
  Press('K');
  EXPECT_EQ(gBackgroundOff, 1);  // nothing in the course select turns them on again

  Press('T');  // straight back to the demo, whose entry turns them on
  ASSERT_EQ(gGameMode, 1);
  EXPECT_EQ(gDemoFrame, 1);
  EXPECT_EQ(gBackgroundOff, 0);

  // Enter turns them on as well, whatever happened since the entry.
  DemoTo(40);
  gBackgroundOff = 1;
  Press(pf::vk::Return);
  EXPECT_EQ(gGameMode, 11);
  EXPECT_EQ(gBackgroundOff, 0);
}

TEST_F(Menus, TDuringTheWipeReturnsToTheDemoWhileTheWipeRunsOut) {
  Start();
  Frame();
  Press(pf::vk::Return);
  ASSERT_EQ(gGameMode, 11);
  Frame();
  Press('T');
  EXPECT_EQ(gGameMode, 1);
  EXPECT_EQ(gDemoFrame, 1);
  EXPECT_EQ(gShipType, 0);
  EXPECT_EQ(gTransitionLevel, 24);  // one step in the course select, one in the demo
}

TEST_F(Menus, ShipSelectGoesBackToTheCourseSelect) {
  Start();
  Frame();
  struct ShipCase {
    int key;
    int shipType;
  };
  for (const ShipCase& c : {ShipCase{116, 0}, ShipCase{117, 2}}) {
    SCOPED_TRACE(c.key);
    gGameMode = 1;
    gTransitionLevel = 0;
    gShipType = 0;
    gLastKey = c.key;
    SceneShipSelect();
    EXPECT_EQ(MicrosSinceRefresh(), 5000);  // 5 ms after the refresh its present waited for
    EXPECT_EQ(gGameMode, 11);
    EXPECT_EQ(gTransitionStyle, 1);
    EXPECT_EQ(gTransitionSteps, 26);
    EXPECT_EQ(gShipType, c.shipType);
    EXPECT_EQ(gLastKey, c.key);  // left for the next scene
  }
  // Its background strip, and over it the picture nothing loads (engine object 0).
  gLastKey = 0;
  gTransitionLevel = 0;
  gTransitionDir = 0;
  SceneShipSelect();
  EXPECT_EQ(gImgShipSelect, 0);
  EXPECT_EQ(MarkedObjectAt(100, 0), gImgBACK2);
  EXPECT_EQ(gGameMode, 11);
}

}  // namespace
