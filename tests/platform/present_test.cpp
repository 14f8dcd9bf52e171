// Where the present puts the picture in the window's drawable area.
#include <gtest/gtest.h>

#include "platform/window.h"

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
