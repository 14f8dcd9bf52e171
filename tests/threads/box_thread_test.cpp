// The message box on a real (virtual) X display while the game's other threads run: the
// sound output mixes a shot on its thread and the window's present has its own work; the box,
// answered from outside with xdotool as a user would, holds the main thread meanwhile. Built
// with ThreadSanitizer. Run on the display the test's script starts.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/codes.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "tests/harness/sound_files.h"
#include "tests/threads/display_check.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Runs a shell command; its exit status (-1 when it could not start).
int Shell(const std::string& command) {
  const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Waits for the box of that caption, a second more, then presses the key in it (held
// for a moment, as a user's press is), from another process: a thread of the test runs it.
std::future<int> AnswerFromOutside(const std::string& caption, const std::string& key) {
  const std::string script = "w=$(timeout 60 xdotool search --sync --name '^" + caption +
                             "$' | head -1) && [ -n \"$w\" ] && sleep 1 && "
                             "xdotool windowfocus --sync \"$w\" && xdotool keydown " +
                             key + " && sleep 0.3 && xdotool keyup " + key;
  return std::async(std::launch::async, [script] { return Shell(script); });
}

class BoxThread : public testing::Test {
 protected:
  // One picture: the present's hand-over under load is the present's own test; here the
  // present's thread only has to be there, and take a picture before and after the boxes.
  void PresentColour(uint16_t colour) {
    std::vector<uint16_t> picture(800 * 480, colour);
    pf::PresentPixels(picture.data(), 800 * 2, 800, 480);
  }
  bool Shown(uint16_t colour) {
    const auto end = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < end) {
      if (screen_.CountColour(colour) >= 800 * 480 * 8 / 10) return true;
      threadtest::Pump(100);
    }
    return false;
  }
  threadtest::Screen screen_;
};

TEST_F(BoxThread, AnsweredFromOutsideWhileTheOutputAndThePresentRun) {
  ASSERT_TRUE(screen_.Open()) << "no X display";
  pf::WindowConfig config;
  config.title = "threads game";
  ASSERT_NE(pf::CreateMainWindow(config, threadtest::Proc), 0u);
  PresentColour(0xF800);
  ASSERT_TRUE(Shown(0xF800)) << "the game's window shows no picture before the boxes";

  // A shot of a fifth of a second, started just before the box: the output's thread plays it
  // to its end while the box holds the main thread.
  ASSERT_TRUE(pf::SoundDeviceCreate()) << "no output: run with SDL_AUDIODRIVER=dummy";
  const auto format = soundtest::FormatBody(pf::kWaveFormatPcm, 1, 22050, 16);
  const uint32_t bytes = 22050 / 5 * 2;
  const pf::SoundBuffer shot = pf::CreateSoundBuffer(format.data(), format.size(), bytes);
  ASSERT_NE(shot, 0u);
  void *a = nullptr, *b = nullptr;
  uint32_t na = 0, nb = 0;
  ASSERT_TRUE(pf::LockSoundBuffer(shot, 0, bytes, &a, &na, &b, &nb));
  std::fill_n(static_cast<int16_t*>(a), na / 2, int16_t{3000});
  pf::UnlockSoundBuffer(shot, a, na, b, nb);

  struct Case {
    const char* key;
    bool yesNo;
    int answer;
  };
  for (const Case& c : {Case{"y", true, pf::mb::AnswerYes}, Case{"n", true, pf::mb::AnswerNo},
                        Case{"Return", false, pf::mb::AnswerOk}}) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(pf::SetSoundBufferPosition(shot, 0));
    ASSERT_TRUE(pf::PlaySoundBuffer(shot, false));
    auto helper = AnswerFromOutside("threads box", c.key);
    int answer = -1;
    const bool shown = pf::ShowBoxWindow("答えてください", "threads box", c.yesNo, &answer);
    const int helperStatus = helper.get();
    ASSERT_TRUE(shown) << "no box could be shown";
    EXPECT_EQ(helperStatus, 0) << "xdotool did not find or answer the box";
    EXPECT_EQ(answer, c.answer);
    EXPECT_FALSE(pf::GetSoundBufferStatus(shot) & pf::kSoundPlaying)
        << "the output's thread did not play the shot to its end while the box was up";
    threadtest::Pump(200);
  }

  // The game's window takes pictures again after the boxes.
  PresentColour(0x07E0);
  EXPECT_TRUE(Shown(0x07E0)) << "the picture after the boxes did not reach the screen";
  pf::ReleaseSoundBuffer(shot);
  pf::CloseAudio();
  pf::DestroyMainWindow();
}

}  // namespace
