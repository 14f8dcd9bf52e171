// One check through a real output: SDL's disk driver writes what the mixer produced, and
// the music moves with it.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/sound/sound.h"
#include "platform/audio.h"
#include "platform/codes.h"
#include "platform/midi.h"
#include "platform/system.h"
#include "platform/window.h"
#include "tests/harness/harness.h"
#include "tests/harness/sound_files.h"

namespace {

using namespace soundtest;

// A shot-like burst: 0.15 s of a falling tone with noise, fading out.
Bytes ShotLike() {
  std::vector<int16_t> s;
  uint32_t noise = 1;
  const int frames = 44100 * 15 / 100;
  for (int i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / 44100;
    noise = noise * 1103515245 + 12345;
    double n = ((noise >> 16) & 0x7FFF) / 16384.0 - 1.0;
    double v = (0.6 * std::sin(2 * 3.14159265 * (1200 - 4000 * t) * t) + 0.3 * n) *
               (1.0 - t / 0.15);
    s.push_back(static_cast<int16_t>(v * 20000));
  }
  return Wave16(s);
}

int LoudSamples(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  int loud = 0;
  int16_t s;
  while (in.read(reinterpret_cast<char*>(&s), sizeof s))
    loud += std::abs(static_cast<int>(s)) > 2000 ? 1 : 0;
  return loud;
}

TEST(SoundDevice, ShotAndMusicComeOutOfTheOutput) {
  auto dir = TestFolder("device");
  const std::string raw = (dir / "out.raw").string();
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  harness::Harness h;
  pf::SetAudioMode(pf::AudioMode::Device);
  pf::SetProgramFolderOverride(dir.string());
  WriteFile(dir / "SOUND" / "SHOT.WAV", ShotLike());
  ASSERT_EQ(gvSound::Init(), 1);
  gvSound::ResetObjects();
  SoundObjectId shot = gvSound::LoadObject("SOUND/SHOT.WAV", 3);
  ASSERT_EQ(shot, 0);
  gvSound::Play(shot, -1);
  // The output runs at its own pace: wait (at most a few seconds) for the burst to come out.
  int loud = 0;
  for (int i = 0; i < 100 && loud < 2000; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    loud = LoudSamples(raw);
  }
  EXPECT_GE(loud, 2000);

  // Music moves with the real output too: a half-second piece ends and tells the window.
  WriteFile(dir / "TUNE.MID", ShortTune());
  ASSERT_EQ(pf::MciOpen((dir / "TUNE.MID").string(), "sequencer", "midi"), 0);
  ASSERT_EQ(pf::MciSendString("play midi notify", nullptr, 1), 0);
  std::string mode = "playing";
  for (int i = 0; i < 100 && mode == "playing"; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    pf::MciSendString("status midi mode", &mode, 0);
  }
  EXPECT_EQ(mode, "stopped");
  pf::Message m{};
  bool notified = false;
  while (pf::PeekMessage(&m, true))
    notified |= m.message == pf::msg::MciNotify && m.wParam == pf::kMciNotifySuccessful;
  EXPECT_TRUE(notified);
  pf::CloseAudio();
  pf::SetProgramFolderOverride("");
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
