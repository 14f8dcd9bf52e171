// The bomb: the frames of its waves and the slots each fires, its end and cost, the empty
// stock, bombs back to back, and the drawing of the bomb shots.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "tests/play/player_fixture.h"

namespace {

using namespace playertest;

using BombTest = PlayerTest;

void StartBomb() {
  gBombActive = 1;
  gLaserEnabled = 0;
  gShotEnabled = 0;
  gBombFrame = 0;
}

std::vector<int> Active() {
  std::vector<int> slots;
  for (int i = 0; i < 80; ++i) {
    if (gBombShots[i].active) slots.push_back(i);
  }
  return slots;
}

std::vector<int> Range(int first) {
  std::vector<int> slots;
  for (int i = first; i < first + 10; ++i) slots.push_back(i);
  return slots;
}

// Fifteen waves of ten: slots 10 to 79 at frames 3 to 21 and again at 27 to 45, slots 0 to 9
// once at 24; the bomb ends at its 48th frame with one bomb fewer. Each shot leaves from the
// ship's truncated corner less 10, at 16 px per frame, in the slot's direction of
// 112.5 + 36 i degrees.
TEST_F(BombTest, WaveFramesAndSlots) {
  const std::map<int, int> waves = {{3, 10},  {6, 20},  {9, 30},  {12, 40}, {15, 50},
                                    {18, 60}, {21, 70}, {24, 0},  {27, 10}, {30, 20},
                                    {33, 30}, {36, 40}, {39, 50}, {42, 60}, {45, 70}};
  gBombStock = 3;
  gPlayerX = 200.9f;
  gPlayerY = 150.2f;
  StartBomb();
  for (int frame = 1; frame <= 48; ++frame) {
    SCOPED_TRACE(testing::Message() << "bomb frame " << frame);
    BombSchedule();
    const auto wave = waves.find(frame);
    ASSERT_EQ(Active(), wave == waves.end() ? std::vector<int>{} : Range(wave->second));
    for (int i : Active()) {
      const BombShot& s = gBombShots[i];
      EXPECT_EQ(s.x, 190);
      EXPECT_EQ(s.y, 140);
      EXPECT_EQ(s.speed, 16);
      const double degrees = std::fmod(112.5 + 36.0 * i, 360.0);
      EXPECT_NEAR(std::cos(s.angle), std::cos(degrees * std::numbers::pi / 180), 1e-5);
      EXPECT_NEAR(std::sin(s.angle), std::sin(degrees * std::numbers::pi / 180), 1e-5);
    }
    // The shots have left the field before their slot comes back.
    for (BombShot& s : gBombShots) s.active = 0;
    ASSERT_EQ(gBombActive, frame < 48 ? 1 : 0);
    ASSERT_EQ(gLaserEnabled, frame < 48 ? 0 : 1);
    ASSERT_EQ(gShotEnabled, frame < 48 ? 0 : 1);
    ASSERT_EQ(gBombFrame, frame < 48 ? frame : 0);
    ASSERT_EQ(gBombStock, frame < 48 ? 3 : 2);
  }
}

// A shot of the first pass still flying when its slot comes back is not fired again.
TEST_F(BombTest, FlyingShotIsNotRefired) {
  gBombStock = 3;
  StartBomb();
  gBombFrame = 26;
  gBombShots[14] = BombShot{700, 30, 16, 1, 0.5f};
  BombSchedule();
  EXPECT_EQ(gBombShots[14].x, 700);
  EXPECT_EQ(gBombShots[14].angle, 0.5f);
  EXPECT_EQ(Active().size(), 10u);
}

// The stock as the bomb finds it: empty ends the bomb in its first frame, before any wave,
// at no cost (the frame count stays); one bomb gives one full bomb and leaves 0.
TEST_F(BombTest, StockZeroAndOne) {
  struct Case {
    int stock;
    int frames;  // frames the bomb runs
    int stockAfter;
    size_t shots;  // shots fired
    int frameAfter;
  };
  for (const Case& c : {Case{0, 1, 0, 0, 1}, Case{1, 48, 0, 80, 0}, Case{-2, 1, -2, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << "stock " << c.stock);
    WavePoolsReset();
    gBombStock = c.stock;
    StartBomb();
    int frames = 0;
    size_t shots = 0;
    while (gBombActive == 1 && frames < 100) {
      BombSchedule();
      ++frames;
      shots += Active().size();
      for (BombShot& s : gBombShots) s.active = 0;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(gBombStock, c.stockAfter);
    EXPECT_EQ(shots, c.shots + (c.frames == 48 ? 70 : 0));  // slots 10 to 79 fire twice
    EXPECT_EQ(gBombFrame, c.frameAfter);
    EXPECT_EQ(gLaserEnabled, 1);
    EXPECT_EQ(gShotEnabled, 1);
  }
}

// A bomb chord held down drops bombs back to back, each starting in the frame after the
// previous one ended, until the stock is out; from then on each frame starts a bomb that ends
// at once, so neither weapon fires while the chord is held.
TEST_F(BombTest, ChordHeldDropsBombsBackToBackThenSilencesTheWeapons) {
  for (std::vector<int> chord : {std::vector<int>{kCtrl, kShift}, std::vector<int>{kV, kC}}) {
    SCOPED_TRACE(chord[0] == kCtrl ? "Ctrl and Shift" : "V and C");
    Open(kWideProfile);
    gBombStock = 2;
    for (int key : chord) h_->KeyDown(key);
    h_->Pump();
    FrameTail();  // the key-down frame
    EXPECT_EQ(gBombActive, 0);
    std::vector<int> starts;
    for (int frame = 1; frame <= 110; ++frame) {
      const int wasActive = gBombActive;
      PlayerMove();
      if (gBombActive == 1 && wasActive == 0) starts.push_back(frame);
      if (gBombActive == 1 && gLaserEnabled == 0) BombSchedule();
    }
    // Every frame from 97 on starts a bomb that the empty stock ends in the same frame.
    ASSERT_GE(starts.size(), 3u);
    EXPECT_EQ(starts[0], 1);
    EXPECT_EQ(starts[1], 49);
    EXPECT_EQ(starts[2], 97);
    EXPECT_EQ(starts.size(), 2u + 14u);
    EXPECT_EQ(gBombStock, 0);
    EXPECT_EQ(gBombActive, 0);
    EXPECT_EQ(gLaserTimer, 0);
    EXPECT_EQ(gShotTimer, 0);
    EXPECT_EQ(h_->PlaysOf(gSndSHOT), 0);
  }
}

// With an empty stock a bomb chord changes nothing and fires nothing, while the other
// triggers held with it stay silent too.
TEST_F(BombTest, EmptyStockChordSilencesBothWeapons) {
  gBombStock = 0;
  gRightButtonDown = 1;
  gLeftButtonDown = 1;
  Press({kCtrl, kShift});
  FrameTail();  // the key-down frame: the buttons fire
  EXPECT_EQ(gLaserTimer, 1);
  EXPECT_EQ(gShotTimer, 1);
  for (int frame = 0; frame < 10; ++frame) FrameTail();
  EXPECT_EQ(gLaserTimer, 1);
  EXPECT_EQ(gShotTimer, 1);
  EXPECT_EQ(gBombStock, 0);
  EXPECT_TRUE(Active().empty());
  EXPECT_EQ(gLaserEnabled, 1);
  EXPECT_EQ(gShotEnabled, 1);
  // Without the chord both weapons fire again at once: the laser by Shift or the left
  // button (one step a frame), the main shot by the right button.
  Release({kCtrl});
  FrameTail();
  FrameTail();
  EXPECT_EQ(gLaserTimer, 3);
  EXPECT_EQ(gShotTimer, 3);
}

// Every bomb shot is drawn, flying or parked; parked ones lie outside the playfield.
TEST_F(BombTest, DrawsEveryShot) {
  gBombShots[0] = BombShot{100, 100, 16, 1, 0};
  gBombShots[79] = BombShot{300, 200, 16, 0, 0};  // not flying, but on screen: drawn
  BombShotDraw();
  EXPECT_EQ(BackBufferPixel(100, 100), Mark(kBombTag));
  EXPECT_EQ(BackBufferPixel(300, 200), Mark(kBombTag));
  EXPECT_EQ(BackBufferPixel(379, 279) >> 8, kBombTag);
  EXPECT_EQ(BackBufferPixel(380, 280), 0);
  EXPECT_EQ(BackBufferPixel(0, 479), 0);
}

}  // namespace
