// Streams through the offline mixer: the ring refilled behind the play cursor, looping at the
// loop point, ending in silence, pieces near the end, short records, pause, reload, and packs
// that go bad while a stream plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/sound/sound.h"
#include "platform/audio.h"
#include "tests/engine/sound/pack_files.h"
#include "tests/engine/sound/sound_fixture.h"

namespace {

using namespace soundtest;
using namespace packtest;

constexpr int kFrameOutput = kRate / 60;  // output frames of one game frame

class Streams : public SoundTest {
 protected:
  // A pack with a short record first (so the stream's data does not start the file) and the
  // stream record of the given length.
  void WritePack(uint32_t frames, const Bytes& format = PcmFormat(2, kRate, 16), Bytes data = {}) {
    if (data.empty()) data = StreamData(frames);
    WriteFile(dir_ / "MUSIC.PAK", Join({Record("SHOT.WAV", PcmFormat(1, kRate, 16), Bytes(8, 1)),
                                        Record("MUSIC.WAV", format, data)}));
    gvSound::SetPack("MUSIC.PAK");
  }
  // Game frames: Streaming, then a frame's worth of output. Appends the record frame each
  // output frame played.
  void Run(int outputFrames, std::function<void()> eachFrame = nullptr) {
    for (int done = 0; done < outputFrames; done += kFrameOutput) {
      gvSound::Streaming();
      if (eachFrame) eachFrame();
      std::vector<int16_t> out = harness::RenderAudio(kFrameOutput);
      for (size_t k = 0; k + 1 < out.size(); k += 2) played_.push_back(FrameOf(out[k], out[k + 1]));
    }
  }
  // Where the played frames first differ from the expected ones (empty when they do not).
  std::string FirstDifference(const std::function<int64_t(int64_t)>& expected) const {
    for (size_t t = 0; t < played_.size(); ++t) {
      int64_t want = expected(static_cast<int64_t>(t));
      if (played_[t] != want) {
        return "output frame " + std::to_string(t) + " played " + std::to_string(played_[t]) +
               ", expected " + std::to_string(want);
      }
    }
    return "";
  }
  uint32_t Status(SoundObjectId id) const {
    return pf::GetSoundBufferStatus(gSoundObjects[id].copies[0].buffer);
  }
  std::vector<int64_t> played_;
};

TEST_F(Streams, LoopingStreamPlaysThroughAndComesBackAtItsLoopPoint) {
  const int64_t n = 6 * kRate;
  struct Case {
    const char* what;
    uint32_t loopOffset;  // bytes
    int64_t loopFrame;
  };
  const Case cases[] = {
      {"loop offset 0", 0, 0},
      {"loop offset one second", kSecond, kRate},
      {"loop offset inside a sample frame", kSecond + 2, kRate},
      {"loop offset past the end", 7 * kSecond, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WritePack(static_cast<uint32_t>(n));
    SoundObjectId id = gvSound::LoadStream("music.wav", c.loopOffset);
    ASSERT_EQ(id, 0);
    EXPECT_EQ(gSoundObjects[id].stream.bufferSize, 4 * kSecond);
    gvSound::PlayLoop(id, -1);
    played_.clear();
    Run(16 * kRate);
    EXPECT_EQ(FirstDifference(
                  [&](int64_t t) { return t < n ? t : c.loopFrame + (t - n) % (n - c.loopFrame); }),
              "");
    EXPECT_NE(Status(id) & pf::kSoundPlaying, 0u);
    gvSound::ReleaseObject(id);
  }
  EXPECT_EQ(Boxes(), 0);
}

TEST_F(Streams, StreamThatDoesNotLoopPlaysToItsEndThenStops) {
  // The record ends inside a game frame, so the silence written after it is heard.
  const int64_t n = 6 * kRate + 100;
  // A loop point so late that what follows it is shorter than a refill must not keep the
  // stream from ending.
  for (uint32_t loopOffset : {0u, 11 * kSecond / 2}) {
    SCOPED_TRACE(loopOffset);
    WritePack(static_cast<uint32_t>(n));
    SoundObjectId id = gvSound::LoadStream("MUSIC.WAV", loopOffset);
    ASSERT_EQ(id, 0);
    gvSound::Play(id, -1);
    // The ring itself loops; the object does not.
    EXPECT_TRUE(h_.SoundPlays().back().looping);
    EXPECT_EQ(gSoundObjects[id].looping, 0);
    played_.clear();
    int64_t stoppedAt = -1;
    Run(10 * kRate, [&] {
      if (stoppedAt < 0 && !(Status(id) & pf::kSoundPlaying))
        stoppedAt = static_cast<int64_t>(played_.size());
    });
    EXPECT_EQ(FirstDifference([&](int64_t t) { return t < n ? t : -1; }), "");
    EXPECT_GE(stoppedAt, n);
    EXPECT_LT(stoppedAt, n + kRate / 2);
    gvSound::ReleaseObject(id);
  }
  EXPECT_EQ(Boxes(), 0);
}

TEST_F(Streams, EndingSilenceOfEightBitSamplesIsTheirMiddleValue) {
  const Bytes format = PcmFormat(1, kRate, 8);
  // Five seconds at half scale, and a little more, so that the record ends inside a game frame
  // and the silence after it is heard before the stream stops.
  const int64_t n = 5 * kRate + 100;
  WritePack(0, format, Bytes(n, 0xC0));
  SoundObjectId id = gvSound::LoadStream("MUSIC.WAV", 0);
  ASSERT_EQ(id, 0);
  ASSERT_NE(gSoundObjects[id].stream.dataSize, 0u);
  gvSound::Play(id, -1);
  // After the record only silence plays: 0x80 exactly, neither a step below nor above it.
  int64_t lowest = 0, highest = 0, frames = 0;
  for (int f = 0; f < 7 * 60; ++f) {
    gvSound::Streaming();
    std::vector<int16_t> out = harness::RenderAudio(kFrameOutput);
    for (size_t k = 0; k < out.size(); k += 2, ++frames) {
      if (frames < n) {
        ASSERT_EQ(out[k], 16384) << frames;
      } else {
        lowest = std::min<int64_t>(lowest, out[k]);
        highest = std::max<int64_t>(highest, out[k]);
      }
    }
  }
  EXPECT_GT(frames, 6 * kRate);
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(highest, 0);
  EXPECT_EQ(Status(id) & pf::kSoundPlaying, 0u);
}

TEST_F(Streams, LastPiecesAreNeverShorterThanHalfOfWhatIsLeft) {
  // Seven seconds: two are read on opening, and of the five left the refills take 2, then
  // 1.5 and 1.5, then start again from the loop point.
  WritePack(7 * kRate);
  SoundObjectId id = gvSound::LoadStream("MUSIC.WAV", 0);
  ASSERT_EQ(id, 0);
  gvSound::PlayLoop(id, -1);
  std::vector<uint32_t> pieces;
  uint32_t before = gSoundObjects[id].stream.streamed;
  uint32_t lastWrite = gSoundObjects[id].stream.lastWrite;
  Run(10 * kRate, [&] {
    const SoundStream& s = gSoundObjects[id].stream;
    if (s.streamed != before || s.lastWrite != lastWrite) {
      pieces.push_back(s.streamed > before ? s.streamed - before
                                           : s.dataSize - before + s.streamed);
      before = s.streamed;
      lastWrite = s.lastWrite;
    }
  });
  ASSERT_GE(pieces.size(), 4u);
  EXPECT_EQ(pieces[0], 2 * kSecond);
  EXPECT_EQ(pieces[1], 3 * kSecond / 2);
  EXPECT_EQ(pieces[2], 3 * kSecond / 2);
  EXPECT_EQ(pieces[3], 2 * kSecond);
  EXPECT_EQ(FirstDifference([&](int64_t t) { return t % (7 * kRate); }), "");
}

TEST_F(Streams, RecordsUnderFiveSecondsLoadWhole) {
  struct Case {
    uint32_t frames;
    bool stream;
  };
  for (const Case c : {Case{49 * kRate / 10, false}, Case{5 * kRate, true}}) {
    SCOPED_TRACE(c.frames);
    WritePack(c.frames);
    SoundObjectId id = gvSound::LoadStream("MUSIC.WAV", 0);
    ASSERT_EQ(id, 0);
    const SoundObject& o = gSoundObjects[id];
    EXPECT_EQ(o.mixCount, 1);
    EXPECT_EQ(o.echoState, -1);
    EXPECT_EQ(o.fromPack, 1);
    EXPECT_EQ(o.stream.dataSize, c.stream ? c.frames * kFrameBytes : 0u);
    EXPECT_EQ(o.stream.halfSize, c.stream ? 2 * kSecond : 0u);
    gvSound::Play(id, -1);
    EXPECT_EQ(h_.SoundPlays().back().looping, c.stream);
    played_.clear();
    Run(6 * kRate);
    EXPECT_EQ(FirstDifference([&](int64_t t) { return t < c.frames ? t : -1; }), "");
    gvSound::ReleaseObject(id);
  }
}

TEST_F(Streams, PausedStreamResumesOnItsRing) {
  const int64_t n = 7 * kRate;
  WritePack(static_cast<uint32_t>(n));
  SoundObjectId id = gvSound::LoadStream("MUSIC.WAV", 0);
  ASSERT_EQ(id, 0);
  gvSound::Play(id, -1);
  Run(kRate);
  const int64_t pausedAt = static_cast<int64_t>(played_.size());
  gvSound::Pause(id, -1);
  Run(kRate / 2);
  const int64_t gap = static_cast<int64_t>(played_.size()) - pausedAt;
  gvSound::Pause(id, -1);
  EXPECT_NE(Status(id) & pf::kSoundLooping, 0u);
  Run(9 * kRate);
  EXPECT_EQ(FirstDifference([&](int64_t t) {
              if (t < pausedAt) return t;
              if (t < pausedAt + gap) return int64_t{-1};
              return t - gap < n ? t - gap : int64_t{-1};
            }),
            "");
}

TEST_F(Streams, ReloadReopensStreamsAndPackObjectsInPlace) {
  WritePack(6 * kRate);
  SoundObjectId shot = gvSound::LoadPack("SHOT.WAV", 2);
  SoundObjectId music = gvSound::LoadStream("MUSIC.WAV", kSecond);
  ASSERT_EQ(shot, 0);
  ASSERT_EQ(music, 1);
  gvSound::SetVolume(music, -10, -1);
  gvSound::PlayLoop(music, -1);
  Run(3 * kRate);
  gvSound::Reload();
  EXPECT_EQ(Boxes(), 0);
  EXPECT_EQ(gSoundObjects[shot].mixCount, 2);
  EXPECT_EQ(gSoundObjects[shot].fromPack, 1);
  EXPECT_EQ(gSoundObjects[shot].stream.dataSize, 0u);
  EXPECT_NE(gSoundObjects[shot].copies[1].buffer, 0u);
  const SoundObject& m = gSoundObjects[music];
  EXPECT_EQ(m.name, "MUSIC.WAV");
  EXPECT_EQ(m.stream.dataSize, 6 * kSecond);
  EXPECT_EQ(m.stream.loopPoint - m.stream.dataStart, kSecond);
  EXPECT_EQ(m.copies[0].volume, -1000);
  gvSound::ResetVolume(music, -1);
  gvSound::PlayLoop(music, -1);
  played_.clear();
  Run(12 * kRate);
  const int64_t n = 6 * kRate;
  EXPECT_EQ(FirstDifference([&](int64_t t) { return t < n ? t : kRate + (t - n) % (n - kRate); }),
            "");
}

// A pack that goes bad while its stream plays: one message, the stream stops, and the next
// calls go on without it.
TEST_F(Streams, PackDamagedWhilePlayingStopsTheStream) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> damage;
    const char* streaming;  // the message of the first refill
    int reset;              // what rewinding then gives
    const char* resetMessage;
  };
  auto cutAt = [](uint64_t seconds) {
    return [seconds](const std::filesystem::path& pack) {
      // The short record before the stream takes 4 + 9 + 4 + 18 + 8 bytes, the stream's
      // own head 4 + 10 + 4 + 18.
      std::filesystem::resize_file(pack, 43 + 36 + seconds * kSecond);
    };
  };
  const Case cases[] = {
      {"pack removed", [](const std::filesystem::path& pack) { std::filesystem::remove(pack); },
       "gvSound::Streaming : パックファイル名が指定されていません", 0,
       "gvSound::ResetStream : パックファイル名が指定されていません"},
      {"pack cut after three seconds", cutAt(3),
       "gvSound::Streaming : ストリーミング再生できません", 1, ""},
      {"pack cut after one second", cutAt(1), "gvSound::Streaming : ストリーミング再生できません",
       0, "gvSound::ResetStream : ストリーミング再生できません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WritePack(6 * kRate);
    SoundObjectId id = gvSound::LoadStream("MUSIC.WAV", 0);
    ASSERT_EQ(id, 0);
    gvSound::PlayLoop(id, -1);
    c.damage(dir_ / "MUSIC.PAK");
    const int boxes = Boxes();
    EXPECT_EQ(gvSound::Streaming(), 0);
    EXPECT_EQ(LastBox(), c.streaming);
    EXPECT_EQ(Status(id) & pf::kSoundPlaying, 0u);
    played_.clear();
    Run(2 * kRate);
    EXPECT_EQ(Boxes(), boxes + 1);
    EXPECT_EQ(gvSound::ResetStream(id), c.reset);
    if (c.reset == 0) {
      EXPECT_EQ(LastBox(), c.resetMessage);
    }
    gvSound::ReleaseObject(id);
  }
}

TEST_F(Streams, FormatsARingCannotHoldAreRefused) {
  struct Case {
    const char* what;
    uint32_t perSecond;
  };
  for (const Case c :
       {Case{"no bytes per second", 0}, Case{"bytes per second not whole frames", kSecond + 1}}) {
    SCOPED_TRACE(c.what);
    Bytes format = PcmFormat(2, kRate, 16);
    format[8] = c.perSecond & 0xFF;
    format[9] = (c.perSecond >> 8) & 0xFF;
    format[10] = (c.perSecond >> 16) & 0xFF;
    format[11] = (c.perSecond >> 24) & 0xFF;
    WritePack(6 * kRate, format);
    EXPECT_EQ(gvSound::LoadStream("MUSIC.WAV", 0), -1);
    EXPECT_EQ(LastBox(), "gvSound::LoadStream : サウンドバッファが生成できません");
    EXPECT_EQ(gSoundObjects[0].inUse, 0);
  }
}

}  // namespace
