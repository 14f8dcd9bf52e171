// Sound buffers of the platform: writing through lock (with the wrap past the end), the
// samples duplicates share, positions, and the calls that are refused.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/audio.h"
#include "tests/harness/harness.h"
#include "tests/harness/sound_files.h"

namespace {

using namespace soundtest;

class SoundBuffers : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pf::SoundDeviceCreate());
    format_ = FormatBody(1, 1, 44100, 16);
    buffer_ = pf::CreateSoundBuffer(format_.data(), format_.size(), 200);  // 100 frames
    ASSERT_NE(buffer_, 0u);
  }
  // Writes 16-bit values into the buffer from a byte offset, through lock and unlock.
  bool Write(pf::SoundBuffer b, uint32_t offset, const std::vector<int16_t>& values) {
    void *p1 = nullptr, *p2 = nullptr;
    uint32_t n1 = 0, n2 = 0;
    auto bytes = static_cast<uint32_t>(values.size() * 2);
    if (!pf::LockSoundBuffer(b, offset, bytes, &p1, &n1, &p2, &n2)) return false;
    EXPECT_EQ(n1 + n2, bytes);
    std::memcpy(p1, values.data(), n1);
    if (n2) std::memcpy(p2, reinterpret_cast<const uint8_t*>(values.data()) + n1, n2);
    pf::UnlockSoundBuffer(b, p1, n1, p2, n2);
    return true;
  }
  harness::Harness h_;
  Bytes format_;
  pf::SoundBuffer buffer_ = 0;
};

TEST_F(SoundBuffers, LockWrapsPastTheEndAndDuplicatesShareTheSamples) {
  pf::SoundBuffer copy = pf::DuplicateSoundBuffer(buffer_);
  ASSERT_NE(copy, 0u);
  // Four frames from frame 98: two at the end, two at the start.
  void *p1 = nullptr, *p2 = nullptr;
  uint32_t n1 = 0, n2 = 0;
  ASSERT_TRUE(pf::LockSoundBuffer(buffer_, 196, 8, &p1, &n1, &p2, &n2));
  EXPECT_EQ(n1, 4u);
  EXPECT_EQ(n2, 4u);
  pf::UnlockSoundBuffer(buffer_, p1, n1, p2, n2);
  ASSERT_TRUE(Write(buffer_, 196, {1000, 2000, 3000, 4000}));
  // The duplicate plays what was written through the first buffer.
  pf::SetSoundBufferPosition(copy, 0);
  pf::PlaySoundBuffer(copy, false);
  std::vector<int16_t> out = harness::RenderAudio(100);
  EXPECT_EQ(out[0], 3000);
  EXPECT_EQ(out[2], 4000);
  EXPECT_EQ(out[2 * 98], 1000);
  EXPECT_EQ(out[2 * 99], 2000);
  // Releasing the first buffer leaves the duplicate its samples.
  pf::ReleaseSoundBuffer(buffer_);
  pf::PlaySoundBuffer(copy, false);
  EXPECT_EQ(harness::RenderAudio(1)[0], 3000);
}

TEST_F(SoundBuffers, RefusedCalls) {
  void *p1 = nullptr, *p2 = nullptr;
  uint32_t n1 = 0, n2 = 0;
  EXPECT_FALSE(pf::LockSoundBuffer(buffer_, 200, 2, &p1, &n1, &p2, &n2));  // offset outside
  EXPECT_FALSE(pf::LockSoundBuffer(buffer_, 0, 202, &p1, &n1, &p2, &n2));  // longer than the buffer
  EXPECT_FALSE(pf::LockSoundBuffer(buffer_, 0, 0, &p1, &n1, &p2, &n2));
  ASSERT_TRUE(pf::LockSoundBuffer(buffer_, 0, 4, &p1, &n1, &p2, &n2));
  EXPECT_FALSE(pf::LockSoundBuffer(buffer_, 0, 4, &p1, &n1, &p2, &n2));  // already locked
  pf::UnlockSoundBuffer(buffer_, p1, n1, p2, n2);
  EXPECT_FALSE(pf::SetSoundBufferPosition(buffer_, 200));
  EXPECT_FALSE(pf::SetSoundBufferVolume(buffer_, 1));
  EXPECT_FALSE(pf::SetSoundBufferPan(buffer_, 10001));
  EXPECT_FALSE(pf::SetSoundBufferFrequency(buffer_, 99));
  EXPECT_TRUE(pf::SetSoundBufferFrequency(buffer_, 0));  // the format's own rate
  EXPECT_EQ(pf::GetSoundBufferFrequency(buffer_), 44100u);
  EXPECT_EQ(pf::CreateSoundBuffer(format_.data(), format_.size(), 1), 0u);  // not one whole frame
  EXPECT_EQ(pf::CreateSoundBuffer(format_.data(), 15, 200), 0u);            // format cut short
  // After the device is released its buffers are gone, and calls on them do nothing.
  pf::SoundDeviceRelease();
  EXPECT_FALSE(pf::PlaySoundBuffer(buffer_, false));
  EXPECT_EQ(pf::GetSoundBufferStatus(buffer_), 0u);
  EXPECT_EQ(pf::CreateSoundBuffer(format_.data(), format_.size(), 200), 0u);
}

TEST_F(SoundBuffers, LoopingWrapsAndPositionsAreInBytes) {
  std::vector<int16_t> ramp;
  for (int i = 0; i < 100; ++i) ramp.push_back(static_cast<int16_t>(i * 10));
  ASSERT_TRUE(Write(buffer_, 0, ramp));
  pf::PlaySoundBuffer(buffer_, true);
  EXPECT_EQ(pf::GetSoundBufferStatus(buffer_), pf::kSoundPlaying | pf::kSoundLooping);
  std::vector<int16_t> out = harness::RenderAudio(250);
  EXPECT_EQ(out[2 * 99], 990);
  EXPECT_EQ(out[2 * 100], 0);
  EXPECT_EQ(out[2 * 249], 490);
  uint32_t play = 0, write = 0;
  ASSERT_TRUE(pf::GetSoundBufferPosition(buffer_, &play, &write));
  EXPECT_EQ(play, 100u);  // frame 50
  // Stop keeps the place; a play goes on from it.
  pf::StopSoundBuffer(buffer_);
  pf::PlaySoundBuffer(buffer_, false);
  EXPECT_EQ(harness::RenderAudio(1)[0], 500);
}

}  // namespace
