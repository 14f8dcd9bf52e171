#pragma once
// The player tests: a headless screen of the chosen profile with marked stand-in pictures
// for every picture the ship, its shots, the bomb and the power-up item draw, the two game
// sounds, a new game after the object reset, and a frame step of 0.125 s so every move is
// exact.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/sound/sound.h"
#include "engine/system/globals.h"
#include "engine/timer/timer.h"
#include "platform/codes.h"
#include "platform/surface.h"
#include "play/assets.h"
#include "play/background.h"
#include "play/bomb.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/player_shots.h"
#include "play/power_up.h"
#include "play/profile.h"
#include "scenes/new_game.h"
#include "scenes/reset.h"
#include "tests/harness/fixture.h"

namespace playertest {

using harness::BackBufferPixel;

// Every pixel of a marked picture tells the picture (tag) and the 60 x 60 cell it lies in:
// tag << 8 | column + 8 * row. Never 0, so nothing of it is transparent.
inline uint16_t Mark(int tag, int column = 0, int row = 0) {
  return static_cast<uint16_t>(tag << 8 | (column + 8 * row));
}

inline int MakeMarkedPicture(int tag, int width, int height) {
  const int object = gvDraw::CreateObject(width, height, 1);
  pf::Surface* surface = gDrawObjects[object].surface;
  uint16_t* pixels = nullptr;
  int pitch = 0;
  if (pf::LockSurface(surface, &pixels, &pitch) != pf::kSurfaceOk) return 0;
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) + y * pitch);
    for (int x = 0; x < width; ++x) line[x] = Mark(tag, x / 60, y / 60);
  }
  pf::UnlockSurface(surface);
  return object;
}

// Picture tags.
enum Tag {
  kShipTag = 1,
  kDebrisTag,
  kBombTag,
  kPowerTag,
  kLaser1Tag,
  kLaser2Tag,
  kLaser3Tag,
  kLaser1bTag,
  kLaser2bTag,
  kLaser3bTag,
  kShotTag,
  kShotUpTag,
  kShotDownTag,
  kShotSteepUpTag,
  kShotSteepDownTag,
};

class PlayerTest : public harness::HarnessTest {
 protected:
  void SetUp() override { Open(kWideProfile); }

  void Open(const DisplayProfile& profile) {
    ASSERT_NO_FATAL_FAILURE(OpenScreen(profile));
    gImgMYME1 = MakeMarkedPicture(kShipTag, 80, 60);
    gImgGFBAK1 = MakeMarkedPicture(kDebrisTag, 480, 120);
    gImgFBOM1 = MakeMarkedPicture(kBombTag, 80, 80);
    gImgPOWER = MakeMarkedPicture(kPowerTag, 60, 60);
    gImgMYLZ1 = MakeMarkedPicture(kLaser1Tag, 60, 60);
    gImgMYLZ2 = MakeMarkedPicture(kLaser2Tag, 60, 60);
    gImgMYLZ3 = MakeMarkedPicture(kLaser3Tag, 60, 60);
    gImgMYLZ1_1 = MakeMarkedPicture(kLaser1bTag, 60, 60);
    gImgMYLZ2_1 = MakeMarkedPicture(kLaser2bTag, 60, 60);
    gImgMYLZ3_1 = MakeMarkedPicture(kLaser3bTag, 60, 60);
    gImgMYSHOT1 = MakeMarkedPicture(kShotTag, 60, 30);
    gImgMYSHOT11 = MakeMarkedPicture(kShotUpTag, 60, 40);
    gImgMYSHOT12 = MakeMarkedPicture(kShotDownTag, 60, 40);
    gImgMYSHOT13 = MakeMarkedPicture(kShotSteepUpTag, 60, 40);
    gImgMYSHOT14 = MakeMarkedPicture(kShotSteepDownTag, 60, 40);
    ASSERT_NE(gImgMYSHOT14, 0);
    // The build's generated sounds (the program folder is the build folder).
    gSndSHOT = gvSound::LoadObject("SOUND/SHOT.WAV", 3);
    gSndBOM = gvSound::LoadObject("SOUND/BOM.WAV", 3);
    ASSERT_GE(gSndSHOT, 0);
    ASSERT_GE(gSndBOM, 0);

    // The start-up's own messages (activation) are handled before the test begins.
    h_->Pump();
    // The ship's own key states start up, whatever an earlier test left in them.
    PlayerInput();
    PlayerInput();

    gShipType = 1;
    gKeyboardControl = 1;
    gMouseControl = 0;
    gLeftButtonDown = gRightButtonDown = gLeftDoubleClick = 0;
    NewGameReset();
    WavePoolsReset();
    gFrameSeconds = 0.125f;
    gvDraw::Clear();
  }

  // Keys go down or up as the window would report them.
  void Press(std::initializer_list<int> keys) {
    for (int key : keys) h_->KeyDown(key);
    h_->Pump();
  }
  void Release(std::initializer_list<int> keys) {
    for (int key : keys) h_->KeyUp(key);
    h_->Pump();
  }

  // The frame tail of a stage: the ship's input and move, then the bomb while it runs.
  void FrameTail() {
    PlayerMove();
    if (gBombActive == 1 && gLaserEnabled == 0) BombSchedule();
  }
};

constexpr int kShift = pf::vk::Shift;
constexpr int kCtrl = pf::vk::Control;
constexpr int kLeft = pf::vk::Left;
constexpr int kRight = pf::vk::Right;
constexpr int kUp = pf::vk::Up;
constexpr int kDown = pf::vk::Down;
constexpr int kC = 'C';
constexpr int kV = 'V';

}  // namespace playertest
