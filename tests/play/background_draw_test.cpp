// What the strips and the star field put on the back buffer: the right picture cells at the
// truncated positions, on the playfield of each display profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "engine/draw/draw.h"
#include "engine/timer/timer.h"
#include "platform/surface.h"
#include "play/assets.h"
#include "play/background.h"
#include "play/player.h"
#include "play/profile.h"
#include "scenes/new_game.h"
#include "tests/harness/fixture.h"

namespace {

using harness::BackBufferPixel;

// Picture pixels that are never 0 and tell where they came from.
uint16_t StarSheetPixel(int x, int y) { return static_cast<uint16_t>(1 + x + 200 * y); }
uint16_t StripPixel(int x, int y) { return static_cast<uint16_t>(1 + x % 100 + 100 * y); }

int MakePicture(int width, int height, uint16_t (*pixel)(int, int)) {
  const int object = gvDraw::CreateObject(width, height, 1);
  pf::Surface* surface = gDrawObjects[object].surface;
  uint16_t* pixels = nullptr;
  int pitch = 0;
  if (pf::LockSurface(surface, &pixels, &pitch) != pf::kSurfaceOk) return 0;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) + y * pitch);
    for (int x = 0; x < width; ++x) row[x] = pixel(x, y);
  }
  pf::UnlockSurface(surface);
  return object;
}

class BackgroundDrawing : public harness::HarnessTest {
 protected:
  void Open(const DisplayProfile& profile) {
    ASSERT_NO_FATAL_FAILURE(OpenScreen(profile));
    gImgMYMY = MakePicture(200, 80, StarSheetPixel);
    gImgBACK1 = MakePicture(640, 478, StripPixel);
    ASSERT_NE(gImgMYMY, 0);
    ASSERT_NE(gImgBACK1, 0);
    gKeyboardControl = 1;
    NewGameReset();
    gFrameSeconds = 0.125f;
  }
};

// Dot kind k is the 3 x 10 cell at (139 + 3k, 70) of the sheet, drawn at the dot's
// truncated corner; the dot moves only after it is drawn.
TEST_F(BackgroundDrawing, DotsDrawTheirKindsCellAtTheirTruncatedCorner) {
  Open(kWideProfile);
  for (StarDot& dot : gStarDots) dot = StarDot{0, -500.0f, 2550.0f, 0.0f, 0.0f};
  gStarDots[0] = StarDot{4, 100.9f, 200.7f, 0.0f, 100.0f};
  gStarDots[1] = StarDot{0, 300.0f, 50.0f, 0.0f, 100.0f};
  gvDraw::Clear();
  StarFieldUpdate(80, 80);

  for (int j = 0; j < 10; ++j) {
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(testing::Message() << "cell pixel " << i << "," << j);
      ASSERT_EQ(BackBufferPixel(100 + i, 200 + j), StarSheetPixel(151 + i, 70 + j));  // kind 4
      ASSERT_EQ(BackBufferPixel(300 + i, 50 + j), StarSheetPixel(139 + i, 70 + j));   // kind 0
    }
  }
  EXPECT_EQ(BackBufferPixel(103, 200), 0);
  EXPECT_EQ(BackBufferPixel(99, 200), 0);
  EXPECT_EQ(BackBufferPixel(100, 210), 0);
  EXPECT_EQ(gStarDots[0].x, 100.9f - 12.5f);
}

// The first pass after a new game draws the stage-1 strip at the row the new game laid
// (y 1), which on the 800 x 600 screen is 60 pixels above its later row; from then on it
// stands at y 1 or 61.
TEST_F(BackgroundDrawing, StripRowsByProfile) {
  struct Case {
    const DisplayProfile* profile;
    int row;
  };
  for (const Case& c : {Case{&kWideProfile, 1}, Case{&kStdProfile, 61}}) {
    SCOPED_TRACE(c.profile->programName);
    Open(*c.profile);
    const int top = c.profile->clipTop;

    gvDraw::Clear();
    Back1Scroll();
    // Drawn at (0, 1): a line y of the playfield shows picture row y - 1.
    const int line = std::max(top, 1);
    EXPECT_EQ(BackBufferPixel(0, line), StripPixel(0, line - 1));
    EXPECT_EQ(BackBufferPixel(639, line), StripPixel(639, line - 1));
    EXPECT_EQ(BackBufferPixel(640, line), StripPixel(0, line - 1));  // the next tile

    gvDraw::Clear();
    Back1Scroll();
    // Moved 17.5 to the left (drawn at x -17) and held at its row.
    EXPECT_EQ(BackBufferPixel(0, c.row), StripPixel(17, 0));
    EXPECT_EQ(BackBufferPixel(0, c.row + 477), StripPixel(17, 477));
    if (c.row > top) {
      EXPECT_EQ(BackBufferPixel(0, c.row - 1), 0);
    }
  }
}

}  // namespace
