// The Wayland picture's thread (platform/wayland_picture.h) natively on weston, through the
// platform's public calls only: the main thread presents changing pictures and pumps the
// window's messages while the thread draws them, and the window is made full screen meanwhile
// (weston's key, sent by the test's script). Built with ThreadSanitizer, which reports what the
// two threads share without a lock, and a thread left unjoined at the end.
//
// Each test is one run of the program, ended one way: by Esc, which the window procedure reads
// (the test then destroys the window and passes), or by the compositor's end, which ends the
// program itself with the display's line and exit code 1. The script (weston_threads.sh) starts
// weston in a virtual X display, reads the lines the test writes on stdout ("shown", "full
// screen"), acts on them, and judges the end. The screen is read back from that X display.
#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/codes.h"
#include "platform/window.h"
#include "tests/threads/display_check.h"

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<bool> gEscape{false};

// The platform's own handling, and Esc noted.
intptr_t Proc(pf::WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  if (message == pf::msg::KeyDown && wParam == static_cast<uintptr_t>(pf::vk::Escape))
    gEscape = true;
  return pf::DefWindowProc(window, message, wParam, lParam);
}

// Whether a thread of this process has that name.
bool ThreadNamed(const std::string& name) {
  DIR* tasks = opendir("/proc/self/task");
  if (!tasks) return false;
  bool found = false;
  while (dirent* task = readdir(tasks)) {
    std::ifstream comm(std::string("/proc/self/task/") + task->d_name + "/comm");
    std::string line;
    if (std::getline(comm, line) && line == name) found = true;
  }
  closedir(tasks);
  return found;
}

class WaylandPictureThread : public testing::Test {
 protected:
  // Frames of one colour with a white bar moving across them (every picture differs from the
  // last), about 60 a second, the messages pumped between them.
  void PresentFrames(uint16_t colour, int frames) {
    for (int k = 0; k < frames; ++k) {
      std::fill(picture_.begin(), picture_.end(), colour);
      const int bar = k * 13 % (kWidth - 8);
      for (int y = 0; y < kHeight; ++y)
        std::fill_n(&picture_[static_cast<size_t>(y) * kWidth + bar], 8, uint16_t{0xFFFF});
      pf::PresentPixels(picture_.data(), kWidth * 2, kWidth, kHeight);
      threadtest::Pump(16);
    }
  }

  // The window made, the picture's own thread running and the first pictures on the screen:
  // then "shown" on stdout, the script's sign. The thread names itself "present" as it starts
  // to run, which a loaded machine may put off for a while after the window is made.
  void ShowWindow() {
    ASSERT_TRUE(screen_.Open()) << "no X display to read the screen from";
    picture_.resize(static_cast<size_t>(kWidth) * kHeight);
    pf::WindowConfig config;
    config.title = "threads wayland picture";
    config.clientWidth = kWidth;
    config.clientHeight = kHeight;
    ASSERT_NE(pf::CreateMainWindow(config, Proc), 0u);
    const auto end = Clock::now() + std::chrono::seconds(60);
    bool runs = false;
    long shown = 0;
    while (Clock::now() < end && !(runs && shown >= long{kWidth} * kHeight * 8 / 10)) {
      PresentFrames(0xF800, 10);
      runs = runs || ThreadNamed("present");
      shown = screen_.CountColour(0xF800);
    }
    ASSERT_TRUE(runs) << "the Wayland picture's own thread does not run";
    ASSERT_GE(shown, long{kWidth} * kHeight * 8 / 10) << "the first pictures were not shown";
    std::cout << "shown" << std::endl;
  }

  static constexpr int kWidth = 800, kHeight = 480;
  threadtest::Screen screen_;
  std::vector<uint16_t> picture_;
};

// Pictures of changing colours while the script makes the window full screen: once they cover
// the output there (1024 x 614 of the 1024 x 768 screen), "full screen" on stdout; Esc (three
// minutes at most) ends the run.
TEST_F(WaylandPictureThread, EndsByEscape) {
  ShowWindow();
  if (HasFatalFailure()) return;
  const long whole = 1024L * 614 * 8 / 10;
  const uint16_t colours[] = {0x07E0, 0x001F, 0xFFE0, 0xF81F};
  bool full = false;
  const auto end = Clock::now() + std::chrono::minutes(3);
  for (int k = 0; !gEscape && Clock::now() < end; ++k) {
    const uint16_t colour = colours[k % 4];
    PresentFrames(colour, 20);
    if (!full && screen_.CountColour(colour) >= whole) {
      full = true;
      std::cout << "full screen" << std::endl;
    }
  }
  EXPECT_TRUE(full) << "the pictures never covered the output";
  EXPECT_TRUE(gEscape) << "no Esc came";
  pf::DestroyMainWindow();
}

// Pictures until the compositor's end ends the program (three minutes at most): it must not
// come back here.
TEST_F(WaylandPictureThread, EndsWithTheCompositor) {
  ShowWindow();
  if (HasFatalFailure()) return;
  const auto end = Clock::now() + std::chrono::minutes(3);
  for (int k = 0; Clock::now() < end; ++k) PresentFrames(k % 2 ? 0x07E0 : 0x001F, 20);
  ADD_FAILURE() << "the compositor's end did not end the program";
  pf::DestroyMainWindow();
}

}  // namespace
