// The sound of stage 1 as a player hears it: a minute on the program's own path with both
// weapons held and a bomb thrown, the effects and the music rendered together through the
// offline mixer frame by frame. Overlapping shots and explosions must not drive the mix into
// its clamp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/audio.h"
#include "tests/scenes/stage_fixture.h"

namespace stagetest {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kAudioPerFrame = pf::kAudioRate / kFramesPerSecond;

struct Level {
  int64_t samples = 0;
  int64_t fullScale = 0;
  double sumSquares = 0;
  int peak = 0;

  void Add(const std::vector<int16_t>& block) {
    for (int16_t s : block) {
      const int a = std::abs(static_cast<int>(s));
      fullScale += a >= 32767 ? 1 : 0;
      peak = std::max(peak, a);
      sumSquares += static_cast<double>(s) * s;
    }
    samples += static_cast<int64_t>(block.size());
  }
  double Rms() const {
    return samples > 0 ? std::sqrt(sumSquares / static_cast<double>(samples)) : 0;
  }
};

double Dbfs(double level) { return 20 * std::log10(std::max(level, 1e-9) / 32768.0); }

TEST(Stage1Mix, AMinuteOfFireAndABombStaysClearOfFullScale) {
  harness::Harness h;
  ASSERT_TRUE(h.StartGame());
  ASSERT_NO_FATAL_FAILURE(EnterStage1FromTheDemo(h));
  // Whatever the demo and the course select left waiting is played out before stage 1.
  harness::RenderAudio(pf::kAudioRate);

  // The first second: the music alone.
  const size_t playsBefore = h.SoundPlays().size();
  Level music;
  for (int f = 0; f < kFramesPerSecond; ++f) {
    ASSERT_TRUE(h.RunFrame());
    music.Add(harness::RenderAudio(kAudioPerFrame));
  }
  EXPECT_EQ(h.SoundPlays().size(), playsBefore) << "an effect played before the fire";
  EXPECT_GT(music.Rms(), 300) << "the music was not rendered";

  // Then both weapons held for the rest of the minute, and at the half V pressed with C held
  // for a bomb.
  Level mix = music;
  const int32_t score = gScore;
  h.KeyDown('C');
  h.KeyDown(pf::vk::Control);
  int bombs = 0;
  int bombFrames = 0;
  for (int f = kFramesPerSecond; f < 60 * kFramesPerSecond; ++f) {
    if (f == 30 * kFramesPerSecond) h.KeyDown('V');
    if (f == 30 * kFramesPerSecond + 5) h.KeyUp('V');
    const int wasActive = gBombActive;
    ASSERT_TRUE(h.RunFrame());
    bombs += wasActive == 0 && gBombActive != 0 ? 1 : 0;
    bombFrames += gBombActive != 0 ? 1 : 0;
    mix.Add(harness::RenderAudio(kAudioPerFrame));
  }
  ASSERT_EQ(gSceneFrame, 60 * kFramesPerSecond);
  EXPECT_EQ(bombs, 1);
  EXPECT_GE(bombFrames, 40);
  const int shots = h.PlaysOf(gSndSHOT);
  const int explosions = h.PlaysOf(gSndBOM);
  EXPECT_GT(shots, 200);
  EXPECT_GT(explosions, 20);
  EXPECT_GT(gScore, score);  // enemies blew up, not only the ship

  const double clipped = static_cast<double>(mix.fullScale) / static_cast<double>(mix.samples);
  char summary[200];
  std::snprintf(
      summary, sizeof summary,
      "the first second, music alone: rms %.1f dBFS, peak %.1f dBFS; the minute: rms %.1f dBFS, "
      "peak %.1f dBFS, %.4f %% at full scale",
      Dbfs(music.Rms()), Dbfs(music.peak), Dbfs(mix.Rms()), Dbfs(mix.peak), 100 * clipped);
  EXPECT_LT(clipped, 0.001) << summary;
}

}  // namespace
}  // namespace stagetest
