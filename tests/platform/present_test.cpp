// Where the present puts the picture in the window's drawable area, and which present draws.
#include <gtest/gtest.h>

#include "platform/present.h"
#include "platform/scale.h"

namespace {

struct FitCase {
  int areaW, areaH, picW, picH;
  int x, y, w, h, factor;
};

TEST(FitPicture, WholePictureCentredAtTheLargestFittingSize) {
  const FitCase cases[] = {
      {800, 600, 800, 600, 0, 0, 800, 600, 1},        // the picture's own size: 1:1
      {1024, 768, 800, 600, 0, 0, 1024, 768, 2},      // 1.28: up to 2x, then down
      {1280, 720, 800, 600, 160, 0, 960, 720, 2},     // wider screen: bars left and right
      {1280, 1024, 800, 600, 0, 32, 1280, 960, 2},    // taller screen: bars above and below
      {1600, 1200, 800, 600, 0, 0, 1600, 1200, 2},    // an exact multiple
      {2560, 1440, 800, 600, 320, 0, 1920, 1440, 3},  // 2.4: up to 3x
      {1920, 1080, 800, 480, 60, 0, 1800, 1080, 3},   // the wide picture: 2.25
      {640, 480, 800, 600, 0, 0, 640, 480, 1},        // smaller than the picture: only down
      {801, 601, 800, 600, 0, 0, 801, 600, 2},        // odd sizes stay within the area
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.areaW << "x" << c.areaH << " for " << c.picW << "x" << c.picH);
    const pf::PictureFit fit = pf::FitPicture(c.areaW, c.areaH, c.picW, c.picH);
    EXPECT_EQ(fit.x, c.x);
    EXPECT_EQ(fit.y, c.y);
    EXPECT_EQ(fit.width, c.w);
    EXPECT_EQ(fit.height, c.h);
    EXPECT_EQ(fit.factor, c.factor);
    EXPECT_LE(fit.x + fit.width, c.areaW);
    EXPECT_LE(fit.y + fit.height, c.areaH);
  }
}

}  // namespace

namespace {

// Which present draws: a graphics card wherever a renderer has one, at any refresh rate; our
// own present where a renderer would be drawn by the processor or none can be made; a renderer
// the user chose is kept. The vertical blank is waited for only at 60 Hz (or a rate that
// cannot be read) and only through a renderer.
TEST(ChoosePresent, TheGraphicsCardWhereverThereIsOne) {
  using pf::Drawer;
  const struct {
    int refreshHz;
    Drawer drawer;
    bool userChose;
    bool ownPresent, vsync;
  } cases[] = {
      {60, Drawer::Hardware, false, false, true},   {75, Drawer::Hardware, false, false, false},
      {120, Drawer::Hardware, false, false, false}, {144, Drawer::Hardware, false, false, false},
      {0, Drawer::Hardware, false, false, false},   {-1, Drawer::Hardware, false, false, true},
      {60, Drawer::Processor, false, true, false},  {144, Drawer::Processor, false, true, false},
      {0, Drawer::Processor, false, true, false},   {60, Drawer::None, false, true, false},
      {0, Drawer::None, false, true, false},        {60, Drawer::Processor, true, false, true},
      {0, Drawer::Processor, true, false, false},   {144, Drawer::Hardware, true, false, false},
      {60, Drawer::Hardware, true, false, true},    {60, Drawer::None, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.refreshHz << " Hz, drawer " << static_cast<int>(c.drawer)
                                    << (c.userChose ? ", chosen by the user" : ""));
    const pf::PresentChoice choice = pf::ChoosePresent(c.refreshHz, c.drawer, c.userChose);
    EXPECT_EQ(choice.ownPresent, c.ownPresent);
    EXPECT_EQ(choice.vsync, c.vsync);
  }
}

// OpenGL's renderer strings: Mesa's software rasterisers draw on the processor, anything else
// on a graphics card (including hosts' cards seen through a virtual machine).
TEST(ChoosePresent, SoftwareRasterisersAreKnownByName) {
  const struct {
    const char* name;
    pf::Drawer drawer;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", pf::Drawer::Processor},
      {"softpipe", pf::Drawer::Processor},
      {"Software Rasterizer", pf::Drawer::Processor},
      {"swrast", pf::Drawer::Processor},
      {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", pf::Drawer::Processor},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", pf::Drawer::Hardware},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", pf::Drawer::Hardware},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", pf::Drawer::Hardware},
      {"virgl (AMD Radeon RX 6600)", pf::Drawer::Hardware},
      {"", pf::Drawer::Hardware},
      {nullptr, pf::Drawer::Hardware},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "(no name)");
    EXPECT_EQ(pf::DrawerOfOpenGl(c.name), c.drawer);
  }
}

}  // namespace
