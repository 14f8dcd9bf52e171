// The present's hand-over on a real (virtual) X display, through the platform's public calls
// only: the main thread presents changing pictures and pumps the window's messages, the
// window is resized, and there are pauses where nothing is presented; each picture must reach
// the screen. Built with ThreadSanitizer, which reports what the main thread and the present's
// own work share without a lock. Run on the display the test's script starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/window.h"
#include "tests/threads/display_check.h"

namespace {

using Clock = std::chrono::steady_clock;

class PresentThread : public testing::TestWithParam<bool> {
 protected:
  bool fullScreen() const { return GetParam(); }

  // Frames of one colour with a white bar moving across them (every picture differs from the
  // last), about 60 a second, the messages pumped between them.
  void PresentFrames(uint16_t colour, int frames) {
    for (int k = 0; k < frames; ++k) {
      std::fill(picture_.begin(), picture_.end(), colour);
      const int bar = k * 13 % (width_ - 8);
      for (int y = 0; y < height_; ++y)
        std::fill_n(&picture_[static_cast<size_t>(y) * width_ + bar], 8, uint16_t{0xFFFF});
      pf::PresentPixels(picture_.data(), width_ * 2, width_, height_);
      threadtest::Pump(16);
    }
  }

  // The pixels the picture covers in a window (or screen) of that size.
  long Area(int windowWidth, int windowHeight) const {
    if (!fullScreen()) return long{std::min(width_, windowWidth)} * std::min(height_, windowHeight);
    const double scale = std::min(static_cast<double>(windowWidth) / width_,
                                  static_cast<double>(windowHeight) / height_);
    return static_cast<long>(width_ * scale) * static_cast<long>(height_ * scale);
  }

  // Pumps the messages until at least 80 % of that area shows the colour (the bar and the
  // filter's edges aside); false when it has not within 20 s.
  bool Shown(uint16_t colour, long area) {
    const auto end = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < end) {
      last_ = screen_.CountColour(colour);
      if (last_ >= area * 8 / 10) return true;
      threadtest::Pump(100);
    }
    return false;
  }

  threadtest::Screen screen_;
  int width_ = 800, height_ = 480;
  std::vector<uint16_t> picture_;
  long last_ = 0;
};

TEST_P(PresentThread, EveryPictureReachesTheScreen) {
  ASSERT_TRUE(screen_.Open()) << "no X display";
  if (fullScreen()) height_ = 600;
  picture_.resize(static_cast<size_t>(width_) * height_);
  pf::WindowConfig config;
  config.title = "threads present";
  config.clientWidth = width_;
  config.clientHeight = height_;
  config.fullScreen = fullScreen();
  ASSERT_NE(pf::CreateMainWindow(config, threadtest::Proc), 0u);
  Window window = 0;
  for (int k = 0; k < 100 && !window; ++k, threadtest::Pump(50))
    window = screen_.Find(config.title);
  ASSERT_NE(window, 0u) << "the window never appeared";
  // The screen is 1024 x 768; the window first covers it or sits in it whole.
  const int screenWidth = 1024, screenHeight = 768;
  const long first = fullScreen() ? Area(screenWidth, screenHeight) : Area(width_, height_);

  PresentFrames(0xF800, 40);
  threadtest::Pump(300);  // a pause: nothing presented
  EXPECT_TRUE(Shown(0xF800, first)) << "first picture: " << last_ << " of " << first;

  // Resized while nothing is presented, then presented again at the new size.
  const int w1 = fullScreen() ? 800 : 1000, h1 = 600;
  screen_.MoveResize(window, 0, 0, w1, h1);
  threadtest::Pump(300);
  PresentFrames(0x07E0, 40);
  EXPECT_TRUE(Shown(0x07E0, Area(w1, h1))) << "after the resize: " << last_;

  // A few frames, a long pause, and the last of them is what shows.
  PresentFrames(0x001F, 5);
  threadtest::Pump(1000);
  EXPECT_TRUE(Shown(0x001F, Area(w1, h1))) << "after the pause: " << last_;

  // Back to the first size, presenting all the while.
  const int w2 = fullScreen() ? screenWidth : width_, h2 = fullScreen() ? screenHeight : height_;
  screen_.MoveResize(window, 0, 0, w2, h2);
  PresentFrames(0xFFE0, 60);
  EXPECT_TRUE(Shown(0xFFE0, Area(w2, h2))) << "after the second resize: " << last_;

  pf::DestroyMainWindow();
}

INSTANTIATE_TEST_SUITE_P(Modes, PresentThread, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "FullScreen" : "Window";
                         });

}  // namespace
