// The ship's input: which keys and buttons move it, fire which weapon how often and start a
// bomb, and how the move is clamped on each screen.
#include <gtest/gtest.h>

#include <vector>

#include "tests/play/player_fixture.h"

namespace {

using namespace playertest;

class PlayerInputTest : public PlayerTest {
 protected:
  // Lets every key up and runs the ship's input until all eight states read up again.
  void Settle() {
    Release({kLeft, kRight, kUp, kDown, kC, kV, kShift, kCtrl});
    PlayerInput();
    PlayerInput();
    gLeftButtonDown = gRightButtonDown = gLeftDoubleClick = 0;
    gLaserTimer = gShotTimer = 0;
    gLaserEnabled = gShotEnabled = 1;
    gBombActive = gBombFrame = 0;
  }
};

// The frame a key goes down does not move the ship; from the next frame on it moves at its
// type's speed, Right over Left and Down over Up.
TEST_F(PlayerInputTest, MovementByKeysAndShipType) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    int shipType;
    float dx, dy;  // move of the second frame (0.125 s)
  };
  const Case cases[] = {
      {"none", {}, 1, 0, 0},
      {"left", {kLeft}, 1, -22.125f, 0},
      {"right", {kRight}, 1, 22.125f, 0},
      {"up", {kUp}, 1, 0, -22.125f},
      {"down", {kDown}, 1, 0, 22.125f},
      {"left and right: right wins", {kLeft, kRight}, 1, 22.125f, 0},
      {"up and down: down wins", {kUp, kDown}, 1, 0, 22.125f},
      {"diagonal", {kLeft, kUp}, 1, -22.125f, -22.125f},
      {"type 2 is faster", {kRight, kDown}, 2, 25.0f, 25.0f},
      {"type 0 does not move", {kRight, kDown}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settle();
    gShipType = c.shipType;
    gPlayerX = 200.0f;
    gPlayerY = 200.0f;
    for (int key : c.keys) h_->KeyDown(key);
    h_->Pump();
    PlayerMove();
    EXPECT_EQ(gPlayerX, 200.0f);
    EXPECT_EQ(gPlayerY, 200.0f);
    PlayerMove();
    EXPECT_EQ(gPlayerX, 200.0f + c.dx);
    EXPECT_EQ(gPlayerY, 200.0f + c.dy);
    EXPECT_EQ(gPlayerVelX, c.dx * 8);
    EXPECT_EQ(gPlayerVelY, c.dy * 8);
  }
}

// The velocity is the current frame's only: released keys stop the ship at once.
TEST_F(PlayerInputTest, VelocityLastsOneFrame) {
  gPlayerX = 200.0f;
  Press({kRight});
  PlayerMove();
  PlayerMove();
  Release({kRight});
  PlayerMove();
  EXPECT_EQ(gPlayerVelX, 0);
  EXPECT_EQ(gPlayerX, 222.125f);
}

// Left and Right also set the drift of the extra stages' vertical strips.
TEST_F(PlayerInputTest, SidewaysKeysSetTheVerticalStripDrift) {
  for (auto* strip : {gVertical5Tiles, gVertical6Tiles, gVertical7Tiles, gVertical8Tiles}) {
    for (int i = 0; i < kVerticalTiles; ++i) strip[i].drift = 0;
  }
  Press({kLeft});
  PlayerMove();
  EXPECT_EQ(gVertical5Tiles[0].drift, 0);
  PlayerMove();
  EXPECT_EQ(gVertical5Tiles[0].drift, 55.0f);
  EXPECT_EQ(gVertical6Tiles[2500].drift, 60.0f);
  EXPECT_EQ(gVertical7Tiles[kVerticalTiles - 1].drift, 65.0f);
  EXPECT_EQ(gVertical8Tiles[0].drift, 0);
  Press({kRight});
  PlayerMove();
  PlayerMove();
  EXPECT_EQ(gVertical5Tiles[kVerticalTiles - 1].drift, -55.0f);
  EXPECT_EQ(gVertical6Tiles[0].drift, -60.0f);
  EXPECT_EQ(gVertical7Tiles[0].drift, -65.0f);
}

// Which trigger advances which weapon's rhythm, by how much per frame, and which chords
// start a bomb. Keys count from the frame after they go down; the mouse buttons and the
// double-click are read as the window procedure left them, from the first frame.
TEST_F(PlayerInputTest, TriggersTable) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    int left, right, doubleClick;
    int laserFirst, shotFirst;  // autofire steps in the press frame
    int laser, shot;            // autofire steps in the next frame
    int bomb;                   // a bomb started in the next frame
  };
  const Case cases[] = {
      {"Shift", {kShift}, 0, 0, 0, 0, 0, 1, 0, 0},
      {"C", {kC}, 0, 0, 0, 0, 0, 1, 0, 0},
      {"Shift and C: double rate", {kShift, kC}, 0, 0, 0, 0, 0, 2, 0, 0},
      {"left button", {}, 1, 0, 0, 1, 0, 1, 0, 0},
      {"left button and C", {kC}, 1, 0, 0, 1, 0, 2, 0, 0},
      {"Ctrl", {kCtrl}, 0, 0, 0, 0, 0, 0, 1, 0},
      {"V", {kV}, 0, 0, 0, 0, 0, 0, 1, 0},
      {"Ctrl and V: double rate", {kCtrl, kV}, 0, 0, 0, 0, 0, 0, 2, 0},
      {"right button", {}, 0, 1, 0, 0, 1, 0, 1, 0},
      {"right button and V", {kV}, 0, 1, 0, 0, 1, 0, 2, 0},
      {"both buttons", {}, 1, 1, 0, 1, 1, 1, 1, 0},
      {"Shift and V: one of each", {kShift, kV}, 0, 0, 0, 0, 0, 1, 1, 0},
      {"Ctrl and C: one of each", {kCtrl, kC}, 0, 0, 0, 0, 0, 1, 1, 0},
      {"Ctrl and Shift: bomb", {kCtrl, kShift}, 0, 0, 0, 0, 0, 0, 0, 1},
      {"V and C: bomb", {kV, kC}, 0, 0, 0, 0, 0, 0, 0, 1},
      {"left double-click: bomb", {}, 0, 0, 1, 0, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settle();
    for (int key : c.keys) h_->KeyDown(key);
    h_->Pump();
    gLeftButtonDown = c.left;
    gRightButtonDown = c.right;
    // A double-click starts the bomb in the press frame already; it is checked below.
    gLeftDoubleClick = 0;
    PlayerInput();
    EXPECT_EQ(gLaserTimer, c.laserFirst);
    EXPECT_EQ(gShotTimer, c.shotFirst);
    EXPECT_EQ(gBombActive, 0);
    gLeftDoubleClick = c.doubleClick;
    PlayerInput();
    EXPECT_EQ(gBombActive, c.bomb);
    EXPECT_EQ(gLaserEnabled, 1 - c.bomb);
    EXPECT_EQ(gShotEnabled, 1 - c.bomb);
    EXPECT_EQ(gLaserTimer, c.laserFirst + c.laser);
    EXPECT_EQ(gShotTimer, c.shotFirst + c.shot);
  }
}

// The triggers do not depend on the control mode, nor on the bomb stock; only ship types 1
// and 2 fire; the input lock silences every key but Ctrl.
TEST_F(PlayerInputTest, TriggerConditions) {
  struct Case {
    const char* name;
    int shipType, mouseControl, inputLock, stock;
    std::vector<int> keys;
    int laser, shot, bomb;  // after the key-down frame and one held frame
  };
  const Case cases[] = {
      {"mouse control fires by keys", 1, 1, 0, 5, {kShift, kV}, 1, 1, 0},
      {"ship type 0 does not fire", 0, 0, 0, 5, {kShift, kV}, 0, 0, 0},
      {"ship type 0 still starts a bomb", 0, 0, 0, 5, {kCtrl, kShift}, 0, 0, 1},
      {"the start ignores an empty stock", 1, 0, 0, 0, {kCtrl, kShift}, 0, 0, 1},
      {"input lock: Shift, C and V read up", 1, 0, 1, 5, {kShift, kC, kV}, 0, 0, 0},
      {"input lock: Ctrl still fires", 1, 0, 1, 5, {kCtrl}, 0, 1, 0},
      {"input lock: no Ctrl and Shift bomb", 1, 0, 1, 5, {kCtrl, kShift}, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settle();
    gShipType = c.shipType;
    gMouseControl = c.mouseControl;
    gKeyboardControl = 1 - c.mouseControl;
    gInputLock = c.inputLock;
    gBombStock = c.stock;
    for (int key : c.keys) h_->KeyDown(key);
    h_->Pump();
    PlayerInput();
    PlayerInput();
    EXPECT_EQ(gLaserTimer, c.laser);
    EXPECT_EQ(gShotTimer, c.shot);
    EXPECT_EQ(gBombActive, c.bomb);
  }
}

// A bomb cannot start while one runs, nor while the weapons are still disabled.
TEST_F(PlayerInputTest, NoBombStartWhileRunningOrDisabled) {
  Press({kCtrl, kShift});
  PlayerInput();
  gBombActive = 1;
  gBombFrame = 7;
  gLaserEnabled = gShotEnabled = 0;
  PlayerInput();
  EXPECT_EQ(gBombFrame, 7);
  gBombActive = 0;
  gLaserEnabled = 1;  // the main shot still disabled
  PlayerInput();
  EXPECT_EQ(gBombActive, 0);
  EXPECT_EQ(gLaserTimer, 1);  // the laser fires on Shift
  EXPECT_EQ(gShotTimer, 0);
}

// The ship stays within x 0 to 480 and its profile's rows; a value on a bound is kept.
TEST_F(PlayerInputTest, ClampsByProfile) {
  struct Case {
    float x, y;
    float wideX, wideY;
    float stdX, stdY;
  };
  const Case cases[] = {
      {-0.5f, -3.0f, 0, 0, 0, 60},
      {480.0f, 420.0f, 480, 420, 480, 420},
      {480.5f, 420.5f, 480, 420, 480, 420.5f},
      {10.0f, 59.5f, 10, 59.5f, 10, 60},
      {10.0f, 480.0f, 10, 420, 10, 480},
      {10.0f, 481.0f, 10, 420, 10, 480},
  };
  for (const DisplayProfile* profile : {&kWideProfile, &kStdProfile}) {
    SCOPED_TRACE(profile->programName);
    Open(*profile);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
      gPlayerX = c.x;
      gPlayerY = c.y;
      PlayerMove();
      const bool wide = profile == &kWideProfile;
      EXPECT_EQ(gPlayerX, wide ? c.wideX : c.stdX);
      EXPECT_EQ(gPlayerY, wide ? c.wideY : c.stdY);
    }
  }
}

// Held against an edge the ship stops there.
TEST_F(PlayerInputTest, HeldKeyStopsAtTheEdge) {
  gPlayerX = 470.0f;
  gPlayerY = 10.0f;
  Press({kRight, kUp});
  for (int i = 0; i < 3; ++i) PlayerMove();
  EXPECT_EQ(gPlayerX, 480.0f);
  EXPECT_EQ(gPlayerY, 0.0f);
}

}  // namespace
