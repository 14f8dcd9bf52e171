// The WAV reader over files built here, and what the mixer makes of each sample format.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "engine/sound/sound.h"
#include "engine/sound/wave.h"
#include "tests/engine/sound/sound_fixture.h"

namespace {

using namespace soundtest;

Bytes Samples8(std::initializer_list<uint8_t> v) { return Bytes(v); }

// The samples 0x4000, -0x4000, 0x1234 and 0x7FFF as little-endian 16-bit words, the same four that
// the first good case hands to Wave16. -0x4000 is 0xC000 in two's complement, so it is stored as
// 00 C0.
const Bytes kData16 = {0x00, 0x40, 0x00, 0xC0, 0x34, 0x12, 0xFF, 0x7F};

// Reads from a heap block of exactly the file's size, so that any read past it is caught.
int Read(const Bytes& file, Bytes& format, Bytes& data) {
  // An empty file still gets a one-byte block, while the size passed to the reader stays 0.
  std::unique_ptr<uint8_t[]> copy(new uint8_t[file.size() ? file.size() : 1]);
  std::copy(file.begin(), file.end(), copy.get());
  return ReadWaveMemory(copy.get(), file.size(), format, data);
}

TEST(ReadWave, GoodFiles) {
  const Bytes adpcmExtra(32, 0x5A);
  const Bytes none;
  const Bytes ext = ExtensibleExtra(16, 1);
  Bytes fmtPcm18 = FormatBody(1, 1, 22050, 16);
  fmtPcm18.insert(fmtPcm18.end(), {0x00, 0x00});  // PCM written with a zero extra size
  Bytes fmtPcm20 = FormatBody(1, 1, 22050, 16);
  // Read as an extra size, 07 00 would claim seven bytes where only two follow. For PCM the reader
  // must ignore them and report an extra size of 0.
  fmtPcm20.insert(fmtPcm20.end(), {0x07, 0x00, 0x11, 0x22});  // trailing bytes of no meaning
  // Three bytes make an odd chunk, which RIFF follows with a pad byte that the chunk's size does
  // not count. A reader that forgot to skip it would look for the next chunk one byte early.
  const Bytes odd3 = {0x80, 0xC0, 0x40};

  struct Case {
    const char* name;
    Bytes file;
    uint16_t tag;
    size_t formatSize;
    Bytes data;
  };
  // The format comes back as 16 fixed bytes, a 2-byte extra size and the extra bytes. PCM
  // therefore gives 18 even when its chunk holds only 16, the extensible case 18 + 22 = 40, and
  // ADPCM 18 + 32 = 50.
  const Case cases[] = {
      {"16-bit mono", Wave16({0x4000, -0x4000, 0x1234, 0x7FFF}), 1, 18, kData16},
      {"8-bit stereo",
       Riff({Chunk("fmt ", FormatBody(1, 2, 11025, 8)), Chunk("data", Samples8({1, 2, 3, 4}))}), 1,
       18, Samples8({1, 2, 3, 4})},
      {"24-bit mono",
       Riff({Chunk("fmt ", FormatBody(1, 1, 48000, 24)), Chunk("data", {1, 2, 3, 4, 5, 6})}),
       1,
       18,
       {1, 2, 3, 4, 5, 6}},
      {"float stereo",
       Riff({Chunk("fmt ", FormatBody(3, 2, 44100, 32, &none)), Chunk("data", Bytes(8, 0))}), 3, 18,
       Bytes(8, 0)},
      {"extensible",
       Riff({Chunk("fmt ", FormatBody(0xFFFE, 2, 44100, 16, &ext)), Chunk("data", kData16)}),
       0xFFFE, 40, kData16},
      {"PCM with a zero extra size", Riff({Chunk("fmt ", fmtPcm18), Chunk("data", kData16)}), 1, 18,
       kData16},
      {"PCM with trailing format bytes", Riff({Chunk("fmt ", fmtPcm20), Chunk("data", kData16)}), 1,
       18, kData16},
      {"ADPCM keeps its extra bytes",
       Riff({Chunk("fmt ", FormatBody(2, 1, 22050, 4, &adpcmExtra, 256)), Chunk("data", kData16)}),
       2, 50, kData16},
      {"data before fmt",
       Riff({Chunk("data", kData16), Chunk("fmt ", FormatBody(1, 1, 44100, 16))}), 1, 18, kData16},
      {"odd chunk before fmt",
       Riff({Chunk("LIST", odd3), Chunk("fmt ", FormatBody(1, 1, 8000, 8)), Chunk("data", odd3)}),
       1, 18, odd3},
      {"odd data last without its pad byte",
       Riff({Chunk("fmt ", FormatBody(1, 1, 8000, 8)), Chunk("data", odd3, false)}), 1, 18, odd3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes format, data;
    // This has to be an ASSERT: a failed read leaves format empty, and the checks below index up
    // to format[17].
    ASSERT_EQ(Read(c.file, format, data), 0);
    EXPECT_EQ(format.size(), c.formatSize);
    EXPECT_EQ(format[0] | (format[1] << 8), c.tag);
    // The extra size stored at offset 16 must agree with the bytes that really follow it: 50 - 18
    // = 32 for ADPCM, 0 for PCM.
    EXPECT_EQ(format[16] | (format[17] << 8), static_cast<int>(format.size()) - 18);
    EXPECT_EQ(data, c.data);
  }
}

// Five extra bytes make the format 18 + 5 = 23 bytes long. That is odd, so the data chunk is
// reached only by stepping over the pad byte after the format chunk.
TEST(ReadWave, ExtraFormatBytesAreCopied) {
  const Bytes extra = {9, 8, 7, 6, 5};
  Bytes format, data;
  ASSERT_EQ(Read(Riff({Chunk("fmt ", FormatBody(0x11, 1, 22050, 4, &extra, 256)),
                       Chunk("data", kData16)}),
                 format, data),
            0);
  ASSERT_EQ(format.size(), 23u);
  EXPECT_EQ(Bytes(format.begin() + 18, format.end()), extra);
}

// Whatever the damage, the reader must return 1 and leave both outputs empty, so a caller never
// sees a format without its data.
TEST(ReadWave, DamagedFilesFail) {
  const Bytes fmt = FormatBody(1, 1, 44100, 16);
  Bytes shortFmt(fmt.begin(), fmt.begin() + 14);
  Bytes truncated = Wave16({1, 2, 3, 4});
  truncated.resize(truncated.size() - 2);  // the data chunk claims two bytes more
  Bytes wave = Wave16({1, 2});
  Bytes rifx = wave;
  rifx[3] = 'X';
  Bytes avi = wave;
  // Offset 8 is the form type, after the four letters of RIFF and the 4-byte size.
  std::copy_n("AVI ", 4, avi.begin() + 8);
  Bytes nonPcmNoExtra = FormatBody(2, 1, 22050, 4, nullptr, 256);  // 16 bytes: no extra size
  Bytes nonPcmLongExtra = FormatBody(2, 1, 22050, 4, nullptr, 256);
  Put16(nonPcmLongExtra, 40);  // claims 40 extra bytes, the chunk holds none
  Bytes hugeChunk = Chunk("LIST", {1, 2});
  // Bytes 4 to 7 are the chunk's little-endian size, so 2 becomes 0x7F0000FF. It is still positive
  // as a signed 32-bit number but lies far past the end of the file.
  hugeChunk[4] = 0xFF;
  hugeChunk[7] = 0x7F;

  struct Case {
    const char* name;
    Bytes file;
  };
  const Case cases[] = {
      {"empty", {}},
      {"only a RIFF header", Bytes(wave.begin(), wave.begin() + 12)},
      {"shorter than a RIFF header", Bytes(wave.begin(), wave.begin() + 7)},
      {"RIFX", rifx},
      {"not a WAVE form", avi},
      {"fmt shorter than 16 bytes", Riff({Chunk("fmt ", shortFmt), Chunk("data", kData16)})},
      {"no fmt", Riff({Chunk("data", kData16)})},
      {"no data", Riff({Chunk("fmt ", fmt)})},
      {"data past the end", truncated},
      {"non-PCM format without its extra size",
       Riff({Chunk("fmt ", nonPcmNoExtra), Chunk("data", kData16)})},
      {"extra bytes past the format chunk",
       Riff({Chunk("fmt ", nonPcmLongExtra), Chunk("data", kData16)})},
      {"a chunk larger than the file",
       Riff({hugeChunk, Chunk("fmt ", fmt), Chunk("data", kData16)})},
      {"a chunk larger than the file after fmt",
       Riff({Chunk("fmt ", fmt), hugeChunk, Chunk("data", kData16)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both start with one byte, so the checks for empty show that a failed read clears what the
    // caller passed in.
    Bytes format = {1}, data = {1};
    EXPECT_EQ(Read(c.file, format, data), 1);
    EXPECT_TRUE(format.empty());
    EXPECT_TRUE(data.empty());
  }
}

// The data chunk comes last and its 40 bytes need no pad byte, so each shorter prefix loses
// something the file needs and has to fail. With odd data, losing only the pad byte would still be
// a good file.
TEST(ReadWave, CutOrSpoiltFilesNeverReadOutside) {
  const Bytes odd3 = {1, 2, 3};
  const Bytes extra = {4, 5};
  const Bytes good = Riff({Chunk("LIST", odd3), Chunk("fmt ", FormatBody(2, 1, 8000, 8, &extra, 1)),
                           Chunk("data", Bytes(40, 7))});
  Bytes format, data;
  ASSERT_EQ(Read(good, format, data), 0);
  for (size_t n = 0; n < good.size(); ++n) {
    Bytes cut(good.begin(), good.begin() + n);
    EXPECT_EQ(Read(cut, format, data), 1) << "cut at " << n;
  }
  for (size_t i = 0; i < good.size(); ++i) {
    for (uint8_t v : {0x00, 0x01, 0x7F, 0xFF}) {
      Bytes spoilt = good;
      spoilt[i] = v;
      // A changed byte may leave the file readable, for example inside the samples, so success is
      // allowed here. The outputs must then still fit in the file's size, and reads outside it
      // show up through the exact-size block in Read.
      if (Read(spoilt, format, data) == 0) {
        EXPECT_LE(format.size() + data.size(), spoilt.size());
      }
    }
  }
}

TEST(ReadWave, MissingFileOrFolderFails) {
  Bytes format, data;
  EXPECT_EQ(gvSound::ReadWave("/nonexistent/SOUND/SHOT.WAV", format, data), 1);
  // A folder exists, unlike the path above, but it has no contents to read as a file and must fail
  // the same way.
  EXPECT_EQ(gvSound::ReadWave(std::filesystem::temp_directory_path().string(), format, data), 1);
}

// --- the mixer over every sample format ---

using SoundFormats = SoundTest;

// Writes the low `bytes` bytes of v, lowest first, so negative samples are passed as two's
// complement of that width: Le(0xE000, 2) gives 00 E0, which is -8192.
Bytes Le(uint32_t v, int bytes) {
  Bytes b;
  for (int i = 0; i < bytes; ++i) b.push_back((v >> (8 * i)) & 0xFF);
  return b;
}

TEST_F(SoundFormats, EveryFormatPlaysItsSamples) {
  // Two frames of stereo: left +0.5, right -0.25, written in each format.
  uint32_t half = 0, quarter = 0;
  float h = 0.5f, q = -0.25f;
  // Copies the floats' bit patterns, not their values, so that Le can write them out as sample
  // bytes.
  std::memcpy(&half, &h, 4);
  std::memcpy(&quarter, &q, 4);
  const Bytes none;
  const Bytes extPcm = ExtensibleExtra(24, 1);
  const Bytes extFloat = ExtensibleExtra(32, 3);
  // Repeats the left and right sample for 200 frames, twice what is rendered below, so the sound
  // is still playing where the output is checked.
  auto frames = [](const Bytes& l, const Bytes& r) {
    Bytes b;
    for (int i = 0; i < 200; ++i) {
      b.insert(b.end(), l.begin(), l.end());
      b.insert(b.end(), r.begin(), r.end());
    }
    return b;
  };
  struct Case {
    const char* name;
    Bytes format;
    Bytes data;
  };
  // 8-bit samples are unsigned around 128: (192 - 128) / 128 = 0.5 and (96 - 128) / 128 = -0.25.
  // The wider integer formats are signed, as in 0x4000 / 0x8000 = 0.5.
  const Case cases[] = {
      {"8-bit", FormatBody(1, 2, 44100, 8), frames({192}, {96})},
      {"16-bit", FormatBody(1, 2, 44100, 16), frames(Le(0x4000, 2), Le(0xE000, 2))},
      {"24-bit", FormatBody(1, 2, 44100, 24), frames(Le(0x400000, 3), Le(0xE00000, 3))},
      {"32-bit", FormatBody(1, 2, 44100, 32), frames(Le(0x40000000, 4), Le(0xE0000000, 4))},
      {"float", FormatBody(3, 2, 44100, 32, &none), frames(Le(half, 4), Le(quarter, 4))},
      {"extensible PCM", FormatBody(0xFFFE, 2, 44100, 32, &extPcm),
       frames(Le(0x40000000, 4), Le(0xE0000000, 4))},
      {"extensible float", FormatBody(0xFFFE, 2, 44100, 32, &extFloat),
       frames(Le(half, 4), Le(quarter, 4))},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes& fmt = c.format;
    std::string name = "F" + std::to_string(n++) + ".WAV";
    SoundObjectId id = Load(name, Riff({Chunk("fmt ", fmt), Chunk("data", c.data)}), 1);
    ASSERT_GE(id, 0) << LastBox();
    gvSound::Play(id, -1);
    std::vector<int16_t> out = harness::RenderAudio(100);
    // The output interleaves left and right, so indexes 20 and 21 are the two sides of frame 10:
    // 0.5 * 32768 = 16384 and -0.25 * 32768 = -8192. The tolerance leaves room for rounding.
    EXPECT_NEAR(out[20], 16384, 2);
    EXPECT_NEAR(out[21], -8192, 2);
    // Half of the sound is still unplayed and would otherwise mix into the next case's output.
    gvSound::Stop(id, -1);
  }
  EXPECT_EQ(Boxes(), 0);
}

TEST_F(SoundFormats, MonoAtAnyRatePlaysOnBothSides) {
  SoundObjectId id = Load("M.WAV", Wave16(std::vector<int16_t>(1000, 8192), 1, 11025), 1);
  ASSERT_GE(id, 0);
  EXPECT_EQ(gSoundObjects[id].baseFrequency, 11025u);
  gvSound::Play(id, -1);
  std::vector<int16_t> out = harness::RenderAudio(4000);
  EXPECT_NEAR(out[2 * 100], 8192, 2);
  EXPECT_NEAR(out[2 * 100 + 1], 8192, 2);
  // 1000 frames at 11025 Hz last 4000 output frames.
  EXPECT_NEAR(out[2 * 3990], 8192, 2);
  // Rendering goes on from where the last call stopped, so this is output frame 4050, past the end
  // of the sound, and must be silent.
  std::vector<int16_t> after = harness::RenderAudio(100);
  EXPECT_EQ(after[2 * 50], 0);
}

TEST_F(SoundFormats, UnplayableFormatsAreRefused) {
  const Bytes none;
  const Bytes extOther = ExtensibleExtra(16, 2);
  const Bytes adpcm(32, 0);
  struct Case {
    const char* name;
    Bytes format;
  };
  // Block align has to equal channels times bytes per sample: 16-bit stereo needs 4 and is given
  // 2, mono needs 2 and is given 4. The reader itself accepts ADPCM, so its refusal comes later,
  // when the buffer is made.
  const Case cases[] = {
      {"no channels", FormatBody(1, 0, 44100, 16)},
      {"rate 0", FormatBody(1, 1, 0, 16)},
      {"block align too small", FormatBody(1, 2, 44100, 16, nullptr, 2)},
      {"block align too large", FormatBody(1, 1, 44100, 16, nullptr, 4)},
      {"12-bit PCM", FormatBody(1, 1, 44100, 12)},
      {"three channels", FormatBody(1, 3, 44100, 16)},
      {"64-bit float", FormatBody(3, 1, 44100, 64, &none)},
      {"ADPCM", FormatBody(2, 1, 22050, 4, &adpcm, 256)},
      {"extensible of another sub-format", FormatBody(0xFFFE, 2, 44100, 16, &extOther)},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes& fmt = c.format;
    int before = Boxes();
    std::string name = "U" + std::to_string(n++) + ".WAV";
    EXPECT_EQ(Load(name, Riff({Chunk("fmt ", fmt), Chunk("data", Bytes(256, 0))}), 3), -1);
    ASSERT_EQ(Boxes(), before + 1);
    EXPECT_EQ(LastBox(), "gvSound::LoadObject : サウンドバッファが生成できません");
    // A refused load must give its slot back. No load here succeeds, so slot 0 stays free
    // throughout.
    EXPECT_EQ(gSoundObjects[0].inUse, 0);
  }
  // An empty data chunk makes no buffer either.
  EXPECT_EQ(Load("E.WAV", Riff({Chunk("fmt ", FormatBody(1, 1, 44100, 16)), Chunk("data", {})}), 1),
            -1);
  EXPECT_EQ(LastBox(), "gvSound::LoadObject : サウンドバッファが生成できません");
}

TEST_F(SoundFormats, MissingOrDamagedFileIsNotFound) {
  EXPECT_EQ(gvSound::LoadObject("SOUND/NONE.WAV", 3), -1);
  EXPECT_EQ(LastBox(), "gvSound::LoadObject : WAVEリソースが見つかりません");
  EXPECT_EQ(h_.Boxes().back().caption, "エラー発生");
  Bytes cut = Wave16({1, 2, 3, 4});
  // The data chunk claims 8 bytes and 7 are left. The reader fails, so the message is the one for
  // a missing file, not the one for a buffer that cannot be made.
  cut.resize(cut.size() - 1);
  EXPECT_EQ(Load("SOUND/CUT.WAV", cut, 3), -1);
  EXPECT_EQ(LastBox(), "gvSound::LoadObject : WAVEリソースが見つかりません");
  EXPECT_EQ(Boxes(), 2);
  // Letter case and backslashes in the name do not matter.
  EXPECT_EQ(Load("SOUND/Shot.wav", Wave16({1, 2}), 3), 0);
  // The two failed loads used up no ids, so the first good one got 0. Loading the same file again
  // takes a new slot instead of returning the first.
  EXPECT_EQ(gvSound::LoadObject("sound\\SHOT.WAV", 1), 1);
}

}  // namespace
