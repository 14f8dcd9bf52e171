// gvJoystick over fake pads: rest positions, directions, edges, hold and analog levels.
#include <gtest/gtest.h>

#include "engine/draw/draw.h"
#include "engine/joystick/joystick.h"
#include "engine/system/system.h"
#include "engine/timer/timer.h"
#include "platform/joystick.h"
#include "tests/harness/harness.h"

namespace {

using harness::Harness;

// Pad 0 rests at 32767 on both axes and pad 1 is missing. The fakes must be in place before Init,
// which takes the current reading as the rest position; Set later moves the stick without changing
// that centre.
class Joystick : public ::testing::Test {
 protected:
  void SetUp() override {
    pf::SetFakeJoystick(0, pf::JoyReading{32767, 32767, 0});
    pf::SetFakeJoystick(1, std::nullopt);
    gvJoystick::Init();
  }
  void TearDown() override { pf::ClearFakeJoysticks(); }
  void Set(int x, int y, uint32_t buttons) {
    pf::SetFakeJoystick(0, pf::JoyReading{x, y, buttons});
  }
  Harness h_;
};

TEST_F(Joystick, MissingPadReadsCentredAndUnpressed) {
  // Filled with 9 so that a call which writes nothing would show.
  int a = 9, b = 9, c = 9, d = 9;
  EXPECT_EQ(gvJoystick::Direction(1), 5);
  EXPECT_EQ(gvJoystick::Button(1, 1), 0);
  EXPECT_EQ(gvJoystick::ButtonTrigger(1, 1), 0);
  EXPECT_EQ(gvJoystick::ButtonHold(1, 1), 0);
  gvJoystick::Axes(1, a, b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  gvJoystick::Buttons(1, a, b, c, d);
  EXPECT_EQ(a + b + c + d, 0);
  gvJoystick::GetCentre(1, a, b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  // Pad and button numbers out of range are ignored.
  EXPECT_EQ(gvJoystick::Direction(2), 5);
  EXPECT_EQ(gvJoystick::Direction(-1), 5);
  EXPECT_EQ(gvJoystick::Button(0, 0), 0);
  // Button numbers start at 1, so 0 is out of range just as 5 is.
  EXPECT_EQ(gvJoystick::Button(0, 5), 0);
  EXPECT_EQ(gvJoystick::ButtonTrigger(0, 9), 0);
}

TEST_F(Joystick, DirectionsAgainstAnOddRestPosition) {
  int cx, cy;
  gvJoystick::GetCentre(0, cx, cy);
  ASSERT_EQ(cx, 32767);
  // Left threshold 32767 / 2 = 16383; right threshold 16383 + 32767 = 49150.
  struct Case {
    int x, y, direction;
  };
  // Directions are numbered like a numeric keypad, with y 0 at the top. Both thresholds belong to
  // the direction: 16383 is left and 16384 is rest, 49150 is right and 49149 is rest.
  const Case cases[] = {{32767, 32767, 5}, {16383, 32767, 4}, {16384, 32767, 5}, {49150, 32767, 6},
                        {49149, 32767, 5}, {0, 0, 7},         {32767, 0, 8},     {65535, 0, 9},
                        {0, 65535, 1},     {32767, 65535, 2}, {65535, 65535, 3}};
  for (const Case& c : cases) {
    Set(c.x, c.y, 0);
    EXPECT_EQ(gvJoystick::Direction(0), c.direction) << c.x << "," << c.y;
  }
}

TEST_F(Joystick, ButtonEdgesAndTheTransitionGate) {
  std::vector<int> seen;
  // Each call compares with the state the last one stored: 1 for a press from 0, 3 while down, 2
  // for a release. The second press reads 3, not 1, because the stored state is still 2.
  for (uint32_t b : {1u, 1u, 0u, 1u, 0u, 0u}) {
    Set(32767, 32767, b);
    seen.push_back(gvJoystick::ButtonTrigger(0, 1));
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 3, 2, 3, 2, 0}));

  // Held into a transition, the scroll view or text input mode and released during it: 0
  // throughout, never 2 afterwards; a press during it reads 0 too.
  struct Gate {
    const char* name;
    int* flag;
    int value;
  };
  for (const Gate& g :
       {Gate{"transition", &gTransitionLevel, 5}, Gate{"scroll view", &gScrollViewOn, 1},
        Gate{"text input", &gTextInputMode, 1}}) {
    SCOPED_TRACE(g.name);
    seen.clear();
    Set(32767, 32767, 1);
    seen.push_back(gvJoystick::ButtonTrigger(0, 1));
    *g.flag = g.value;
    // The gate also clears the stored state, so a release after it has no press to end.
    seen.push_back(gvJoystick::ButtonTrigger(0, 1));
    Set(32767, 32767, 0);
    seen.push_back(gvJoystick::ButtonTrigger(0, 1));
    Set(32767, 32767, 1);
    seen.push_back(gvJoystick::ButtonTrigger(0, 1));
    *g.flag = 0;
    Set(32767, 32767, 0);
    seen.push_back(gvJoystick::ButtonTrigger(0, 1));
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 0, 0, 0}));
  }
}

TEST_F(Joystick, HoldLevelRampsAndDrops) {
  // 50 a second at 0.25 s a frame adds 12.5 a call. The fraction is kept between calls: whole
  // steps of 12 would give 84 after seven, not 87.
  gvJoystick::SetRates(0, 0.0f, 50.0f);
  gFrameSeconds = 0.25f;
  Set(32767, 32767, 2);  // button 2
  int level = 0;
  for (int frame = 0; frame < 7; ++frame) level = gvJoystick::ButtonHold(0, 2);
  EXPECT_EQ(level, 87);  // 7 x 12.5
  level = gvJoystick::ButtonHold(0, 2);
  EXPECT_EQ(level, 100);  // two seconds
  EXPECT_EQ(gvJoystick::ButtonHold(0, 2), 100);
  Set(32767, 32767, 0);
  // A release drops the level to 0 at once, without a ramp down.
  EXPECT_EQ(gvJoystick::ButtonHold(0, 2), 0);
}

TEST_F(Joystick, AnalogLevelsRampTowardTheStickAndReturn) {
  gvJoystick::SetRates(0, 100.0f, 0.0f);
  gFrameSeconds = 0.5f;
  int x = 0, y = 0;
  Set(65535, 0, 0);  // right and up
  gvJoystick::Analog(0, x, y);
  EXPECT_EQ(x, 50);
  EXPECT_EQ(y, -50);
  gvJoystick::Analog(0, x, y);
  // Each call moves 100 x 0.5 = 50; the third would reach 150 and stops at 100.
  gvJoystick::Analog(0, x, y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, -100);
  Set(32767, 32767, 0);
  // A step of 75 now brings 100 down to 25; the next would overshoot to -50 and stops at 0.
  gFrameSeconds = 0.75f;
  gvJoystick::Analog(0, x, y);
  EXPECT_EQ(x, 25);
  EXPECT_EQ(y, -25);
  gvJoystick::Analog(0, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

}  // namespace

namespace {

// Opening the screen starts the pads last: their rest positions are read then.
TEST(JoystickStartUp, ScreenCalibratesThePads) {
  harness::Harness h;
  ASSERT_TRUE(h.StartUp());
  pf::SetFakeJoystick(0, pf::JoyReading{1000, 2000, 0});
  pf::SetFakeJoystick(1, std::nullopt);
  // A leftover held state, planted to show that Screen clears it.
  gJoyPads[0].buttonStates[0] = 3;
  ASSERT_EQ(gvDraw::Screen(800, 480, 2), 1);
  EXPECT_EQ(gJoyCentreX[0], 1000);
  EXPECT_EQ(gJoyCentreY[0], 2000);
  EXPECT_EQ(gJoyCentreX[1], 0);
  EXPECT_EQ(gJoyPads[0].buttonStates[0], 0);
  pf::ClearFakeJoysticks();
}

}  // namespace
