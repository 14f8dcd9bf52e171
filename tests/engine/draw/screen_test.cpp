// Opening the display: engine objects, pixel format, lookup tables, full-screen depths,
// failures, and the release at shutdown.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/draw/draw.h"
#include "engine/system/random.h"
#include "engine/system/system.h"
#include "platform/surface.h"
#include "play/profile.h"
#include "tests/harness/draw_util.h"
#include "tests/harness/harness.h"

namespace {

using harness::Harness;

harness::Options StdOptions() {
  harness::Options o;
  o.profile = &kStdProfile;
  return o;
}

// Replays the generator's step, wrapping modulo 2^32. One draw too many or too few gives another
// state, so comparing end states checks the number of draws.
uint32_t StateAfter(uint32_t seed, int draws) {
  uint32_t state = seed;
  for (int i = 0; i < draws; ++i) state = state * 214013u + 2531011u;
  return state;
}

TEST(Screen, WindowedOpensEngineObjectsAndTables) {
  Harness h;
  ASSERT_TRUE(h.StartUp());
  const uint32_t seeded = RandState();
  ASSERT_EQ(gvDraw::Screen(800, 480, 2), 1);
  EXPECT_TRUE(h.Boxes().empty());
  EXPECT_EQ(gScreenWidth, 800);
  EXPECT_EQ(gScreenHeight, 480);
  EXPECT_EQ(gScreenDepth, 16);
  EXPECT_EQ(gCanStretch, 1);
  EXPECT_EQ(gHardwareDevice, 0);
  EXPECT_EQ(pf::SurfaceWidth(gBackBuffer), 800);
  EXPECT_EQ(pf::SurfaceHeight(gBackBuffer), 480);
  EXPECT_EQ(gScreenRect.right, 800);
  EXPECT_EQ(gScreenRect.bottom, 480);
  EXPECT_EQ(gPresentRect.right - gPresentRect.left, 800);

  const char* names[4] = {"内部用１", "内部用２", "内部用３", "内部用４"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const DrawObject& o = gDrawObjects[i];
    ASSERT_NE(o.surface, nullptr);
    EXPECT_STREQ(o.name, names[i]);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 480);
    EXPECT_EQ(o.colorKey, 0);
    EXPECT_EQ(o.memoryType, 2);
    // Starts at 1 so that a call which left the variable alone would fail the comparison with 0.
    uint32_t key = 1;
    ASSERT_TRUE(pf::GetColorKey(o.surface, &key));
    EXPECT_EQ(key, 0u);
    // Defined, all-black contents.
    EXPECT_EQ(drawtest::ObjectPixel(i, 0, 0), 0);
    EXPECT_EQ(drawtest::ObjectPixel(i, 799, 479), 0);
  }
  // An empty name marks a free slot; the internal objects take 0 to 3.
  for (int i = 4; i < kDrawObjectCount; ++i) ASSERT_EQ(gDrawObjects[i].name[0], '\0');

  // 5-6-5.
  EXPECT_EQ(gRedMask, 0xF800);
  EXPECT_EQ(gGreenMask, 0x07E0);
  EXPECT_EQ(gBlueMask, 0x001F);
  EXPECT_EQ(gRedShift, 11);
  EXPECT_EQ(gGreenShift, 5);
  EXPECT_EQ(gBlueShift, 0);
  // A 5-bit green goes one bit above the bottom of its 6-bit field: 31 << 6 is 0x07C0.
  EXPECT_EQ(gGreenShift5, 6);
  EXPECT_EQ(gRedShift5, 11);
  EXPECT_EQ(gGreenMax, 63);
  EXPECT_EQ(gRedMax, 31);
  // After a shift right by one, this clears the bit each field drops into its neighbour: 0xFFFF
  // becomes 15, 31 and 15.
  EXPECT_EQ(gHalfMask, 0x7BEF);
  EXPECT_EQ(static_cast<uint32_t>(gHalfMask2), 0x7BEF7BEFu);
  EXPECT_EQ(gColorMask, 0xFFFF);

  // Sines, truncated: 30 degrees gives 179, not 180.
  EXPECT_EQ(gSineTable[0], 0);
  EXPECT_EQ(gSineTable[30], 179);
  EXPECT_EQ(gSineTable[90], 360);
  EXPECT_EQ(gSineTable[180], 0);
  EXPECT_EQ(gSineTable[270], -360);
  // Sines are scaled by 360 and the table runs past a full turn: 449 is 360 + 89 degrees, and
  // 359.9 truncates to 359.
  EXPECT_EQ(gSineTable[449], 359);

  // The 16-bit tables.
  EXPECT_EQ(gPixelRgb[0xFFFF][0], 31);
  EXPECT_EQ(gPixelRgb[0xFFFF][1], 31);
  EXPECT_EQ(gPixelRgb[0xFFFF][2], 31);
  EXPECT_EQ(gPixelRgb[0x07E0][1], 31);
  EXPECT_EQ(gPixelRgb[0x0040][1], 1);  // green 2 of 63 is 1 of 31
  EXPECT_EQ(gPixelRgb[0x0020][1], 0);
  EXPECT_EQ(gPixelRgb[0xA000][0], 20);
  EXPECT_EQ(gFadeTable[0][0][20][9], 20 << 11);  // k 0: a alone
  EXPECT_EQ(gFadeTable[1][31][20][9], 9 << 6);   // k 31: b alone, green at its 5-bit place
  // At k 10 each side loses a fixed amount instead of being scaled: 20 - 10 leaves 10 and 25 - (31
  // - 10) leaves 4. A proportional mix would give about 21.
  EXPECT_EQ(gFadeTable[2][10][20][25], (10 + 4) << 0);
  // Sums stop at 31 so that they cannot carry into the next field. The second index is taken off
  // the sum: 10 + 5 - 3 = 12 on the next line.
  EXPECT_EQ(gAddTable[0][0][20][20], 31 << 11);
  EXPECT_EQ(gAddTable[2][3][10][5], 12);
  EXPECT_EQ(gAddTable[1][0][7][8], 15 << 6);
  EXPECT_EQ(gSubTable[0][5][9], 0);
  EXPECT_EQ(gSubTable[1][9][5], 4 << 6);
  EXPECT_EQ(gGreyTable[0], 0);
  // The index is the sum of three 5-bit channels, at most 93, and the entry is a third of it
  // rounded down: 47 / 3 gives 15.
  EXPECT_EQ(gGreyTable[93], 31);
  EXPECT_EQ(gGreyTable[47], 15);

  // 10,000 draws of the generator, each modulo 3, right after the start-up seeding.
  EXPECT_EQ(RandState(), StateAfter(seeded, 10000));
  // The end state alone does not prove the bytes. Each draw is bits 16 to 30 of the new state.
  uint32_t state = seeded;
  for (int i = 0; i < 10000; ++i) {
    state = state * 214013u + 2531011u;
    ASSERT_EQ(gRandomBytes[i], ((state >> 16) & 0x7FFF) % 3) << i;
  }
}

TEST(Screen, FiveFiveFiveFormat) {
  Harness h;
  ASSERT_TRUE(h.StartUp());
  // Has to come before Screen, which derives the shifts and tables from the display's format. The
  // default goes back right afterwards, when the results are already in globals.
  pf::SetDisplayPixelFormat(pf::PixelFormat{16, 0x7C00, 0x03E0, 0x001F});
  ASSERT_EQ(gvDraw::Screen(800, 480, 2), 1);
  pf::SetDisplayPixelFormat(pf::PixelFormat{});
  EXPECT_EQ(gRedShift, 10);
  EXPECT_EQ(gGreenShift, 5);
  EXPECT_EQ(gRedShift5, gRedShift);
  EXPECT_EQ(gGreenShift5, gGreenShift);
  EXPECT_EQ(gBlueShift5, gBlueShift);
  EXPECT_EQ(gGreenMax, 31);
  EXPECT_EQ(gHalfMask, 0x3DEF);
  EXPECT_EQ(gColorMask, 0x7FFF);
  EXPECT_EQ(gPixelRgb[0x7FFF][1], 31);
  EXPECT_EQ(gPixelRgb[0x03E0][1], 31);
  EXPECT_EQ(gPixelRgb[0x8000][0], 0);  // the unused top bit is no colour
  EXPECT_EQ(gAddTable[1][0][20][20], 31 << 5);
}

TEST(Screen, FullScreenDepthsAndDefaultSize) {
  {
    Harness h(StdOptions());
    ASSERT_TRUE(h.StartUp());
    ASSERT_EQ(gFullScreen, 1);
    ASSERT_EQ(gvDraw::Screen(800, 600, 2), 1);
    EXPECT_EQ(gScreenDepth, 16);
    EXPECT_EQ(pf::SurfaceHeight(gBackBuffer), 600);
    EXPECT_EQ(gDrawObjects[1].height, 600);
  }
  {
    // A mode that cannot be set, without fallbacks: one attempt, one report.
    Harness h(StdOptions());
    ASSERT_TRUE(h.StartUp());
    // The first number is the depth to try, the other two are fallbacks; 0 stands for no fallback.
    gvDraw::SetDepth(32, 0, 0);
    EXPECT_EQ(gvDraw::Screen(800, 600, 2), 0);
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].text, "gvDraw::Screen : 解像度が変更できません");
    EXPECT_EQ(h.Boxes()[0].caption, "エラー発生");
    EXPECT_EQ(gEngineError, 1);
    EXPECT_EQ(gScreenDepth, 32);
  }
  {
    // The second fallback succeeds.
    Harness h(StdOptions());
    ASSERT_TRUE(h.StartUp());
    gvDraw::SetDepth(32, 24, 16);
    EXPECT_EQ(gvDraw::Screen(800, 600, 2), 1);
    EXPECT_EQ(gScreenDepth, 16);
    EXPECT_TRUE(h.Boxes().empty());
    gvDraw::SetDepth(16, 0, 0);
  }
  {
    Harness h;
    ASSERT_TRUE(h.StartUp());
    gDefaultScreenWidth = 640;
    gDefaultScreenHeight = 400;
    // A width of -1 selects both defaults; the height of 123 is then ignored.
    ASSERT_EQ(gvDraw::Screen(-1, 123, 2), 1);
    EXPECT_EQ(gScreenWidth, 640);
    EXPECT_EQ(gScreenHeight, 400);
    EXPECT_EQ(pf::SurfaceWidth(gBackBuffer), 640);
  }
}

// Surface creations are counted from 1: the front surface, the back buffer, then the four internal
// objects. Failing a given number stops Screen at a known step, which the message names.
TEST(Screen, EachFailingStepReportsAndStops) {
  struct Case {
    int failingCreation;  // 0: none
    bool window;
    const char* message;
  };
  const Case cases[] = {
      {0, false, "フルスクリーン化できません"},
      {1, true, "表画面が生成できません"},
      {2, true, "裏画面が生成できません"},
      {3, true, "Bufferスプライトが生成できません"},
      {4, true, "Screenスプライトが生成できません"},
      {5, true, "Fontスプライトが生成できません"},
      {6, true, "Fontバッファスプライトが生成できません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Harness h;
    // Without StartUp, Screen gives up at the full-screen step, before any surface, so the first
    // case needs no failing creation.
    if (c.window) {
      ASSERT_TRUE(h.StartUp());
    }
    const uint32_t before = RandState();
    pf::FailSurfaceCreation(c.failingCreation);
    EXPECT_EQ(gvDraw::Screen(800, 480, 2), 0);
    pf::FailSurfaceCreation(0);
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].text, std::string("gvDraw::Screen : ") + c.message);
    // Nothing after the failing step: no tables, no random draws.
    EXPECT_EQ(RandState(), before);
    EXPECT_FALSE(draw_internal::ScreenReady());
  }
}

TEST(Screen, AfterAFailedScreenLoadersReportEachPictureAndNothingDraws) {
  drawtest::TempFolder folder;
  // The picture itself is valid, so the failures below come from the missing display and not from
  // the file.
  folder.Write("IMAGE/A.BMP", drawtest::EncodeBmp(drawtest::Solid(4, 4, 0xFFFFFF), 24));
  Harness h;
  ASSERT_TRUE(h.StartUp());
  pf::FailSurfaceCreation(2);  // the back buffer
  ASSERT_EQ(gvDraw::Screen(800, 480, 2), 0);
  pf::FailSurfaceCreation(0);
  EXPECT_EQ(gvDraw::LoadObject("IMAGE/A.BMP", 1), 0);
  EXPECT_EQ(gvDraw::LoadObject("IMAGE/A.BMP", 1), 0);
  EXPECT_EQ(gvDraw::CreateObject(8, 8, 1), 0);
  // One report from Screen and one for each of the three calls; loading the same picture twice
  // reports twice.
  ASSERT_EQ(h.Boxes().size(), 4u);
  EXPECT_EQ(h.Boxes()[1].text, "gvDraw::LoadObject : BMPファイルを読み込めません");
  EXPECT_EQ(h.Boxes()[2].text, "gvDraw::LoadObject : BMPファイルを読み込めません");
  EXPECT_EQ(h.Boxes()[3].text, "gvDraw::CreateObject : スプライトを作成できません");
  EXPECT_EQ(gDrawObjects[4].name[0], '\0');
  EXPECT_EQ(draw_internal::ObjectSurface(0), nullptr);
}

TEST(Screen, ShutdownReleasesTheDisplayAfterTheCursorAndBeforeTheLock) {
  Harness h;
  ASSERT_TRUE(h.StartUp());
  ASSERT_EQ(gvDraw::Screen(800, 480, 2), 1);
  ASSERT_NE(gvDraw::CreateObject(16, 16, 1), 0);
  ASSERT_EQ(gInstanceMutex, 1);
  gvSystem::LockCursor();
  ASSERT_EQ(gCursorClipped, 1);
  // -1 is neither flag value, so it would show that the hook never ran.
  int cursorClippedThen = -1, lockHeldThen = -1;
  // Samples both flags while the display closes, an order no longer visible once End returns. The
  // lambda refers to locals, so the hook is removed before they go out of scope.
  pf::SetDisplayCloseHook([&] {
    cursorClippedThen = gCursorClipped;
    lockHeldThen = gInstanceMutex;
  });
  gvSystem::End();
  pf::SetDisplayCloseHook(nullptr);
  EXPECT_EQ(cursorClippedThen, 0);  // the cursor was freed first
  EXPECT_EQ(lockHeldThen, 1);       // the lock goes after the display
  EXPECT_EQ(gInstanceMutex, 0);
  EXPECT_EQ(gDirectDraw, nullptr);
  EXPECT_EQ(gBackBuffer, nullptr);
  EXPECT_EQ(pf::LiveSurfaceCount(), 0);
  for (const DrawObject& o : gDrawObjects) {
    ASSERT_EQ(o.surface, nullptr);
    ASSERT_EQ(o.name[0], '\0');
  }
}

}  // namespace
