// The mixer on the output's own thread (SDL's dummy driver runs a real one) while the main
// thread drives sound buffers and the MIDI device, as the game does. Built with
// ThreadSanitizer, which reports any access the two threads make to shared state unlocked.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/codes.h"
#include "platform/midi.h"
#include "platform/window.h"
#include "tests/harness/sound_files.h"
#include "tests/threads/display_check.h"

namespace {

using Clock = std::chrono::steady_clock;

// The 16 bytes of a 16-bit PCM format.
std::vector<uint8_t> Pcm16(uint16_t channels, uint32_t rate) {
  return soundtest::FormatBody(pf::kWaveFormatPcm, channels, rate, 16);
}

// Writes a tone into the whole buffer through its lock, as the engine streams a ring.
void WriteTone(pf::SoundBuffer buffer, uint32_t bytes, double step) {
  void *a = nullptr, *b = nullptr;
  uint32_t na = 0, nb = 0;
  ASSERT_TRUE(pf::LockSoundBuffer(buffer, 0, bytes, &a, &na, &b, &nb));
  auto* s = static_cast<int16_t*>(a);
  for (uint32_t i = 0; i < na / 2; ++i)
    s[i] = static_cast<int16_t>(8000 * std::sin(step * static_cast<double>(i)));
  pf::UnlockSoundBuffer(buffer, a, na, b, nb);
}

TEST(AudioThread, MixesWhileTheMainThreadDrivesBuffersAndMusic) {
  pf::SetHeadless(true);  // the MIDI device's notices go to the (headless) window's queue
  ASSERT_NE(pf::CreateMainWindow(pf::WindowConfig{}, threadtest::Proc), 0u);
  ASSERT_EQ(pf::GetAudioMode(), pf::AudioMode::Device);
  ASSERT_TRUE(pf::SoundDeviceCreate()) << "no output: run with SDL_AUDIODRIVER=dummy";

  // A looping ring of a quarter second, and a shot of a tenth, both mono at 22050 Hz.
  const auto format = Pcm16(1, 22050);
  const uint32_t ringBytes = 22050 / 4 * 2, shotBytes = 22050 / 10 * 2;
  const pf::SoundBuffer ring = pf::CreateSoundBuffer(format.data(), format.size(), ringBytes);
  const pf::SoundBuffer shot = pf::CreateSoundBuffer(format.data(), format.size(), shotBytes);
  ASSERT_NE(ring, 0u);
  ASSERT_NE(shot, 0u);
  WriteTone(ring, ringBytes, 0.05);
  WriteTone(shot, shotBytes, 0.11);
  ASSERT_TRUE(pf::PlaySoundBuffer(ring, true));
  ASSERT_TRUE(pf::PlaySoundBuffer(shot, false));

  // A piece of half a second, played again while it plays: the second play supersedes the
  // first, then plays to its end, which the output's thread notices and posts.
  const auto folder = soundtest::TestFolder("threads");
  const auto tune = folder / "TUNE.MID";
  soundtest::WriteFile(tune, soundtest::ShortTune());
  ASSERT_EQ(pf::MciOpen(tune.string(), "sequencer", "bgm"), 0);
  ASSERT_EQ(pf::MciSendString("play bgm notify", nullptr, 0), 0);

  std::set<uint32_t> ringPositions;  // where the mixer had got to, seen from the main thread
  int shotsEnded = 0, duplicatesPlayed = 0, superseded = 0, succeeded = 0, replayed = 0;
  const auto start = Clock::now();
  for (int step = 0; Clock::now() - start < std::chrono::seconds(30); ++step) {
    pf::Message m;
    while (pf::PeekMessage(&m, true)) {
      if (m.message != pf::msg::MciNotify) continue;
      if (m.wParam == pf::kMciNotifySuperseded) ++superseded;
      if (m.wParam == pf::kMciNotifySuccessful) ++succeeded;
    }
    std::string mode;
    ASSERT_EQ(pf::MciSendString("status bgm mode", &mode, 0), 0);
    if (replayed == 0 && mode == "playing") {
      ASSERT_EQ(pf::MciSendString("play bgm notify", nullptr, 0), 0);
      ++replayed;
    }
    // Volume, pan and frequency change every step; the ring is rewritten and now and then
    // stopped and started again; the shot is played again whenever the mixer has ended it.
    pf::SetSoundBufferVolume(ring, -(step * 37 % 3000));
    pf::SetSoundBufferPan(ring, step * 911 % 20001 - 10000);
    pf::SetSoundBufferFrequency(ring, 11025 + step * 1303 % 33075);
    if (step % 7 == 0) WriteTone(ring, ringBytes, 0.02 + step % 5 * 0.01);
    if (step % 11 == 0) {
      pf::StopSoundBuffer(ring);
      pf::PlaySoundBuffer(ring, true);
    }
    uint32_t play = 0, write = 0;
    if (pf::GetSoundBufferPosition(ring, &play, &write)) ringPositions.insert(play);
    if (!(pf::GetSoundBufferStatus(shot) & pf::kSoundPlaying)) {
      ++shotsEnded;
      pf::SetSoundBufferPosition(shot, 0);
      pf::PlaySoundBuffer(shot, false);
    }
    if (step % 13 == 0) {
      const pf::SoundBuffer copy = pf::DuplicateSoundBuffer(shot);
      if (copy && pf::PlaySoundBuffer(copy, false)) ++duplicatesPlayed;
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
      pf::ReleaseSoundBuffer(copy);
    }
    if (step == 50) pf::MessageBeep();
    if (replayed > 0 && succeeded > 0 && shotsEnded >= 3 && ringPositions.size() >= 20) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_GE(ringPositions.size(), 20u) << "the mixer hardly moved the ring's play cursor";
  EXPECT_GE(shotsEnded, 3) << "the mixer did not play the shot to its end again and again";
  EXPECT_GT(duplicatesPlayed, 0);
  EXPECT_EQ(replayed, 1);
  EXPECT_EQ(superseded, 1) << "the second play's notice for the first is missing";
  EXPECT_EQ(succeeded, 1) << "the piece did not play to its end";

  // Closing the output while it plays waits for its thread.
  EXPECT_EQ(pf::MciSendString("close bgm", nullptr, 0), 0);
  pf::ReleaseSoundBuffer(ring);
  pf::ReleaseSoundBuffer(shot);
  pf::CloseAudio();
  pf::DestroyMainWindow();
  std::filesystem::remove_all(folder);
}

}  // namespace
