// The platform's sound buffer as a streaming ring: a looping buffer keeps playing while bytes
// are written behind its play cursor, and plays them on its next lap.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/audio.h"
#include "tests/harness/harness.h"
#include "tests/harness/sound_files.h"

namespace {

using namespace soundtest;

TEST(SoundRing, BytesWrittenBehindThePlayCursorPlayOnTheNextLap) {
  harness::Harness h;
  ASSERT_TRUE(pf::SoundDeviceCreate());
  const Bytes format = FormatBody(1, 1, 44100, 16);
  pf::SoundBuffer ring = pf::CreateSoundBuffer(format.data(), format.size(), 2000);  // 1000 frames
  ASSERT_NE(ring, 0u);
  ASSERT_TRUE(pf::PlaySoundBuffer(ring, true));
  harness::RenderAudio(700);
  uint32_t play = 0;
  ASSERT_TRUE(pf::GetSoundBufferPosition(ring, &play, nullptr));
  EXPECT_EQ(play, 1400u);
  // Frames 200 to 599, behind the cursor at frame 700.
  void *p1 = nullptr, *p2 = nullptr;
  uint32_t n1 = 0, n2 = 0;
  ASSERT_TRUE(pf::LockSoundBuffer(ring, 400, 800, &p1, &n1, &p2, &n2));
  std::vector<int16_t> values(400, 1000);
  std::memcpy(p1, values.data(), n1);
  pf::UnlockSoundBuffer(ring, p1, n1, p2, n2);
  // The rest of this lap is still silent; the next lap plays the new bytes.
  std::vector<int16_t> out = harness::RenderAudio(1000);
  EXPECT_EQ(out[2 * 0], 0);
  EXPECT_EQ(out[2 * 299], 0);
  EXPECT_EQ(out[2 * 499], 0);
  EXPECT_EQ(out[2 * 500], 1000);
  EXPECT_EQ(out[2 * 899], 1000);
  EXPECT_EQ(out[2 * 900], 0);
  ASSERT_TRUE(pf::GetSoundBufferPosition(ring, &play, nullptr));
  EXPECT_EQ(play, 1400u);
  EXPECT_EQ(pf::GetSoundBufferStatus(ring), pf::kSoundPlaying | pf::kSoundLooping);
}

}  // namespace
