// gvSound objects over the offline mixer: duplicates in turn, the copy argument, levels,
// pan, frequency, echo, pause, limits, reload, format selection and the no-device path.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/midi/midi.h"
#include "engine/sound/sound.h"
#include "engine/system/system.h"
#include "engine/timer/timer.h"
#include "platform/audio.h"
#include "tests/engine/sound/sound_fixture.h"
#include "tests/harness/stderr_capture.h"

namespace {

using namespace soundtest;

// A sum of two samples at this level already passes the 16-bit maximum of 32767, so tests that mix
// several duplicates use 8000 instead.
constexpr int16_t kLevel = 16384;  // half scale

// A mono 16-bit sample of constant level, so the mixer's gain reads straight off the output.
Bytes Flat(int frames, uint32_t rate = 44100, int16_t level = kLevel) {
  return Wave16(std::vector<int16_t>(static_cast<size_t>(frames), level), 1, rate);
}

// A rising ramp, so each output frame tells which sample frame played.
Bytes Ramp(int frames) {
  // Frame i holds i * 4, so frame 1000 reads 4000. Frame 0 is silent, and above 8192 frames the
  // value would no longer fit in 16 bits; the longest ramp used here, 4000 frames, ends at 15996.
  std::vector<int16_t> s;
  for (int i = 0; i < frames; ++i) s.push_back(static_cast<int16_t>(i * 4));
  return Wave16(s);
}

// The output is interleaved left and right, and a frame counts if either side is non-zero. This is
// a count, not a length: it equals the played length only for samples that never touch zero, such
// as Flat.
int NonSilentFrames(const std::vector<int16_t>& out) {
  int n = 0;
  for (size_t i = 0; i + 1 < out.size(); i += 2) n += (out[i] != 0 || out[i + 1] != 0) ? 1 : 0;
  return n;
}

using SoundObjects = SoundTest;

TEST_F(SoundObjects, PlaysTakeDuplicatesInTurn) {
  SoundObjectId shot = Load("SHOT.WAV", Flat(100, 44100, 8000), 3);
  SoundObjectId single = Load("ONE.WAV", Flat(100, 44100, 8000), 1);
  ASSERT_EQ(shot, 0);
  ASSERT_EQ(single, 1);
  // Four plays over three duplicates wrap round: copies 0, 1, 2, then 0 again, which restarts the
  // first.
  for (int i = 0; i < 4; ++i) gvSound::Play(shot, -1);
  gvSound::Play(single, -1);
  gvSound::Play(single, -1);
  std::vector<std::pair<int, int>> seen;
  for (const harness::SoundPlayRecord& r : h_.SoundPlays()) seen.emplace_back(r.object, r.copy);
  EXPECT_EQ(seen,
            (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {0, 0}, {1, 0}, {1, 0}}));
  // The turn names the duplicate the next play will take, not the last one played.
  EXPECT_EQ(gSoundObjects[shot].turn, 1);
  EXPECT_EQ(gSoundObjects[shot].looping, 0);
  // All three duplicates sound at once (the fourth play restarted the first), and the
  // single object's one buffer once.
  std::vector<int16_t> out = harness::RenderAudio(10);
  // Index 10 is the left side of frame 5. Three duplicates and the single object sum to 32000,
  // which stays just under the 16-bit limit, so clipping cannot hide a missing or an extra voice.
  EXPECT_NEAR(out[10], 4 * 8000, 2);
}

TEST_F(SoundObjects, RestartedDuplicateStartsFromItsBeginning) {
  SoundObjectId id = Load("RAMP.WAV", Ramp(4000), 1);
  gvSound::Play(id, -1);
  harness::RenderAudio(1000);
  EXPECT_EQ(gvSound::GetPosition(id), 2000u);  // bytes: 1000 frames of 16-bit mono
  gvSound::Play(id, -1);
  EXPECT_EQ(gvSound::GetPosition(id), 0u);
  std::vector<int16_t> out = harness::RenderAudio(10);
  // Frame 5 of the output must be sample 5, value 20. Had the second play gone on from the old
  // place it would be 1005 * 4 = 4020.
  EXPECT_EQ(out[2 * 5], 5 * 4);
}

TEST_F(SoundObjects, VolumeAndPanInHundredthsOfADecibel) {
  SoundObjectId id = Load("FLAT.WAV", Flat(4000), 1);
  struct Case {
    const char* name;
    int volume, pan;  // as passed to SetVolume and SetPan (hundreds)
    double left, right;
  };
  // Arguments are whole decibels, kept as hundredths. A volume of -6 becomes -600, and
  // 10^(-600/2000) = 0.501. Pan only lowers the side it moves away from: 10 to the right leaves
  // the right at 1.0 and takes the left to 10^(-1000/2000) = 0.316. At -100 the expected level is
  // full silence, not merely a very small gain.
  const Case cases[] = {
      {"full", 0, 0, 1.0, 1.0},
      {"-6 dB", -6, 0, 0.501, 0.501},
      {"pan 10 dB right", 0, 10, 0.316, 1.0},
      {"pan 10 dB left", 0, -10, 1.0, 0.316},
      {"panned hard left", 0, -100, 1.0, 0.0},
      {"silence", -100, 0, 0.0, 0.0},
  };
  // The one duplicate is replayed for every case. Each play restarts it, and 100 rendered frames
  // of a 4000-frame sample keep it sounding throughout. Indexes 100 and 101 are the two sides of
  // frame 50.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gvSound::SetVolume(id, c.volume, -1);
    gvSound::SetPan(id, c.pan, -1);
    gvSound::Play(id, -1);
    std::vector<int16_t> out = harness::RenderAudio(100);
    EXPECT_NEAR(out[100] / static_cast<double>(kLevel), c.left, 0.002);
    EXPECT_NEAR(out[101] / static_cast<double>(kLevel), c.right, 0.002);
  }
}

TEST_F(SoundObjects, DoubledFrequencyHalvesThePlayedLength) {
  // 2000 frames at 20000 Hz last 4410 output frames; at 40000 Hz half as long.
  SoundObjectId id = Load("LEN.WAV", Flat(2000, 20000), 1);
  // Rendering 10000 frames outlasts either play, so the sample has ended before the count is used
  // and before the second play begins.
  gvSound::Play(id, -1);
  int normal = NonSilentFrames(harness::RenderAudio(10000));
  // The 200 is not a percentage: it is hundreds of hertz added to the file's own rate, so 20000 +
  // 200 * 100 = 40000.
  gvSound::SetFrequency(id, 200, -1);
  EXPECT_EQ(gSoundObjects[id].copies[0].frequency, 40000u);
  gvSound::Play(id, -1);
  int doubled = NonSilentFrames(harness::RenderAudio(10000));
  EXPECT_NEAR(normal, 4410, 1);
  EXPECT_NEAR(doubled, 2205, 1);
}

TEST_F(SoundObjects, MixArgumentGivesDuplicatesAndEcho) {
  struct Case {
    int mix, count, echo;
  };
  // The size of the argument gives the number of duplicates and a negative sign turns echo off.
  // Zero counts as one duplicate, and an object with a single duplicate cannot echo whatever the
  // sign. An echo state of -1 means unable, 0 means able but idle, 1 means running.
  const Case cases[] = {{3, 3, 0},   {-3, 3, -1},   {1, 1, -1}, {-1, 1, -1},
                        {10, 10, 0}, {-10, 10, -1}, {0, 1, -1}};
  WriteFile(dir_ / "M.WAV", Flat(10));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mix);
    SoundObjectId id = gvSound::LoadObject("M.WAV", c.mix);
    ASSERT_GE(id, 0);
    EXPECT_EQ(gSoundObjects[id].mixCount, c.count);
    EXPECT_EQ(gSoundObjects[id].echoState, c.echo);
    // Slots past the count must hold no buffer: a mix of -3 fills copies 0 to 2 and leaves the
    // rest at 0.
    for (int j = 0; j < kSoundMixMax; ++j)
      EXPECT_EQ(gSoundObjects[id].copies[j].buffer != 0, j < c.count);
    // Copy -2 starts an echo only where the object can echo.
    gvSound::Play(id, -2);
    EXPECT_EQ(gSoundObjects[id].echoState, c.echo < 0 ? -1 : 1);
    gvSound::ReleaseObject(id);
  }
}

TEST_F(SoundObjects, LoaderLimits) {
  WriteFile(dir_ / "S.WAV", Flat(10));
  // The mix is checked before any file is read.
  EXPECT_EQ(gvSound::LoadObject("NOFILE.WAV", 11), -1);
  // The file does not exist either, so getting the mix message instead of the missing-file one
  // shows which check comes first.
  EXPECT_EQ(LastBox(), "gvSound::LoadObject : ミックス数が多過ぎます");
  EXPECT_EQ(gvSound::LoadObject("NOFILE.WAV", -11), -1);
  EXPECT_EQ(LastBox(), "gvSound::LoadObject : ミックス数が多過ぎます");
  // A name over 30 characters is refused before an object is taken.
  const std::string longName(31, 'A');
  // The file is really there under the long name, so its length is the only ground for the
  // refusal. The 30-character name below is the longest accepted.
  WriteFile(dir_ / longName, Flat(10));
  EXPECT_EQ(gvSound::LoadObject(longName.c_str(), 1), -1);
  EXPECT_EQ(LastBox(), "gvSound::LoadObject : ファイル名またはリソース名が長すぎます");
  EXPECT_EQ(gSoundObjects[0].inUse, 0);
  const std::string name30(30, 'B');
  WriteFile(dir_ / name30, Flat(10));
  EXPECT_EQ(gvSound::LoadObject(name30.c_str(), 1), 0);
  EXPECT_EQ(gSoundObjects[0].name, name30);
  // 70 objects, then no more.
  for (int i = 1; i < kSoundObjectCount; ++i) ASSERT_EQ(gvSound::LoadObject("S.WAV", 1), i);
  // The count taken here shows that the refused load reports exactly one message.
  int boxes = Boxes();
  EXPECT_EQ(gvSound::LoadObject("S.WAV", 1), -1);
  EXPECT_EQ(LastBox(), "gvSound::LoadObject : オブジェクト数が多過ぎます");
  EXPECT_EQ(Boxes(), boxes + 1);
  // A freed number is handed out again, first-free.
  gvSound::ReleaseObject(5);
  EXPECT_EQ(gSoundObjects[5].inUse, 0);
  EXPECT_EQ(gSoundObjects[5].mixCount, 1);
  // All the other numbers are still taken, so the load succeeds only if the release truly freed
  // this one.
  EXPECT_EQ(gvSound::LoadObject("S.WAV", 2), 5);
}

TEST_F(SoundObjects, FailedDuplicateReleasesTheOnesMade) {
  WriteFile(dir_ / "S.WAV", Flat(10));
  // The limit stays in force for the rest of the test. Of three duplicates asked for, two are made
  // and the third fails, which fails the whole load.
  pf::SetSoundBufferLimit(2);
  EXPECT_EQ(gvSound::LoadObject("S.WAV", 3), -1);
  EXPECT_EQ(LastBox(), "gvSound::LoadObject : サウンドバッファが生成できません");
  EXPECT_EQ(gSoundObjects[0].inUse, 0);
  for (const SoundCopy& c : gSoundObjects[0].copies) EXPECT_EQ(c.buffer, 0u);
  // Both buffers came back: two fit again.
  EXPECT_EQ(gvSound::LoadObject("S.WAV", 2), 0);
}

// A file read whole whose format or data the mixer will not take: the box keeps the engine's
// own text, and its stderr copy names the file, as for a file that cannot be read.
TEST_F(SoundObjects, FileTheMixerRefusesIsNamedOnStderr) {
  const Bytes noExtra;
  const Bytes samples(8, 0);
  auto wave = [&](const Bytes& format, const Bytes& data) {
    return Riff({Chunk("fmt ", format), Chunk("data", data)});
  };
  struct Case {
    const char* name;
    Bytes file;
  };
  // Each file is a complete RIFF with one thing wrong: a coded format, a channel count, sample
  // size or rate that cannot be played, no data at all, or a single byte of data where a 16-bit
  // frame needs two.
  const Case cases[] = {
      {"ADPCM.WAV", wave(FormatBody(2, 1, 22050, 4, &noExtra, 256), samples)},
      {"MULAW.WAV", wave(FormatBody(7, 1, 8000, 8, &noExtra), samples)},
      {"CH0.WAV", wave(FormatBody(1, 0, 44100, 16, nullptr, 2), samples)},
      {"CH6.WAV", wave(FormatBody(1, 6, 44100, 16), Bytes(24, 0))},
      {"BITS12.WAV", wave(FormatBody(1, 1, 44100, 12, nullptr, 2), samples)},
      {"RATE0.WAV", wave(FormatBody(1, 1, 0, 16), samples)},
      {"EMPTY.WAV", wave(FormatBody(1, 1, 44100, 16), Bytes())},
      {"ODD.WAV", wave(FormatBody(1, 1, 44100, 16), Bytes(1, 0))},
  };
  const std::string box = "gvSound::LoadObject : サウンドバッファが生成できません";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(dir_ / c.name, c.file);
    const int boxes = Boxes();
    // Starts at a valid object number, so the -1 checked below can only come from the load.
    SoundObjectId id = 0;
    const std::string said =
        harness::StderrOf(dir_ / "stderr.txt", [&] { id = gvSound::LoadObject(c.name, 2); });
    EXPECT_EQ(id, -1);
    EXPECT_EQ(Boxes(), boxes + 1);
    EXPECT_EQ(LastBox(), box);
    EXPECT_EQ(said, "[エラー発生] " + box + " (" + (dir_ / c.name).string() + ")\n");
    // The object must be free again after every refusal, or the next case and the final load would
    // get another number.
    EXPECT_EQ(gSoundObjects[0].inUse, 0);
  }
  // The same folder's playable file loads into the object none of them kept.
  WriteFile(dir_ / "S.WAV", Flat(10));
  EXPECT_EQ(gvSound::LoadObject("S.WAV", 2), 0);
}

TEST_F(SoundObjects, NumbersOutsideTheTableAreIgnored) {
  SoundObjectId id = Load("S.WAV", Flat(100), 3);
  // Only object 0 is loaded. 1 and 69 lie inside the table but are unused, 70 is the first number
  // past it, and the extremes would break any index arithmetic done before the range check.
  for (int object : {-1, 1, 69, 70, INT_MIN, INT_MAX}) {
    gvSound::Play(object, -1);
    gvSound::PlayLoop(object, 0);
    gvSound::Stop(object, -1);
    gvSound::Pause(object, -1);
    gvSound::SetVolume(object, -10, -1);
    gvSound::AddFrequency(object, 5, 0);
    gvSound::Echo(object, 0, 3, 10);
    gvSound::ReleaseObject(object);
    EXPECT_EQ(gvSound::GetPosition(object), 0u);
  }
  // Copy 3 is the first one this object does not have, and 10 is past the largest mix a load
  // accepts. Negative copies are left out because -1 and -2 have meanings of their own.
  for (int copy : {3, 10, INT_MAX}) {
    gvSound::Play(id, copy);
    gvSound::PlayLoop(id, copy);
    gvSound::Pause(id, copy);
    gvSound::SetVolume(id, -10, copy);
    gvSound::AddPan(id, 5, copy);
  }
  EXPECT_TRUE(h_.SoundPlays().empty());
  // Walks the unused slots too, so a setting stored in a slot without a buffer would also show.
  for (const SoundCopy& c : gSoundObjects[id].copies) {
    EXPECT_EQ(c.volume, 0);
    EXPECT_EQ(c.pan, 0);
  }
  EXPECT_EQ(Boxes(), 0);
}

TEST_F(SoundObjects, SettersClampAndNameTheirDuplicates) {
  SoundObjectId id = Load("S.WAV", Flat(100, 22050), 3);
  const SoundObject& o = gSoundObjects[id];
  // Reads the engine's table afresh on each call, through a reference, so every check sees the
  // state after the latest setter.
  auto freqs = [&] {
    return std::vector<uint32_t>{o.copies[0].frequency, o.copies[1].frequency,
                                 o.copies[2].frequency};
  };
  EXPECT_EQ(freqs(), (std::vector<uint32_t>{22050, 22050, 22050}));
  // The frequency is held between 100 and 100000 Hz.
  gvSound::AddFrequency(id, -100000, -1);
  EXPECT_EQ(freqs(), (std::vector<uint32_t>{100, 100, 100}));
  // 100 + INT_MAX does not fit in an int, yet the result must be the ceiling and not a wrapped
  // value. Only duplicate 1 may change.
  gvSound::AddFrequency(id, INT_MAX, 1);
  EXPECT_EQ(freqs(), (std::vector<uint32_t>{100, 100000, 100}));
  // A set counts from the file's own rate, not from the current value: the duplicate stood at 100,
  // and becomes 22050 + 10 * 100 = 23050.
  gvSound::SetFrequency(id, 10, -2);  // the duplicate in turn (0)
  EXPECT_EQ(freqs(), (std::vector<uint32_t>{23050, 100000, 100}));
  gvSound::ResetFrequency(id, -1);
  EXPECT_EQ(freqs(), (std::vector<uint32_t>{22050, 22050, 22050}));
  // Asks the platform's buffer itself, since the table could be right while the mixer was never
  // told.
  EXPECT_EQ(pf::GetSoundBufferFrequency(o.copies[2].buffer), 22050u);

  // Full level is 0 and there is nothing above it, so a positive volume stays at 0.
  gvSound::SetVolume(id, 5, -1);
  EXPECT_EQ(o.copies[0].volume, 0);
  gvSound::SetVolume(id, INT_MIN, 2);
  EXPECT_EQ(o.copies[2].volume, -10000);
  // Adding works from the current value, unlike setting: 0, then -300, then -600.
  gvSound::AddVolume(id, -3, 0);
  gvSound::AddVolume(id, -3, 0);
  EXPECT_EQ(o.copies[0].volume, -600);
  gvSound::ResetVolume(id, -1);
  EXPECT_EQ(o.copies[2].volume, 0);

  gvSound::SetPan(id, 150, 2);
  EXPECT_EQ(o.copies[2].pan, 10000);
  gvSound::AddPan(id, INT_MIN, 1);
  EXPECT_EQ(o.copies[1].pan, -10000);
  gvSound::PanRight(id, 0);
  EXPECT_EQ(o.copies[0].pan, 10000);
  gvSound::PanLeft(id, 0);
  EXPECT_EQ(o.copies[0].pan, -10000);
  gvSound::ResetPan(id, -1);
  // Before the reset the three pans are -10000, -10000 and 10000, whose sum is not zero.
  EXPECT_EQ(o.copies[0].pan + o.copies[1].pan + o.copies[2].pan, 0);
}

TEST_F(SoundObjects, EchoRepeatsQuieterInTurn) {
  // Each row's frame step makes the echo timer land on its interval exactly, or just short
  // of it, so that a timer counted in other units, an interval met one millisecond early or a
  // timer that keeps its excess moves the echoes to other frames.
  struct Case {
    const char* what;
    float frameSeconds;
    int interval, volumeStep;
    std::vector<int> frames, volumes;
  };
  // In the first row 12 frames make 187.5 ms, too short, and the 13th passes 200. In the second,
  // 1000 ms against 1000 counts as reached, and the third volume, -12000, is held at -10000. In
  // the third, frame 1 is 1 ms short, so the echo waits for frame 2. The 999 ms left over is
  // dropped, which puts the next echo on frame 4; carried over, it would come on frame 3.
  const Case cases[] = {
      {"1/64 s frames: 13 make 203.125 ms",
       0.015625f,
       200,
       10,
       {13, 26, 39},
       {-1000, -2000, -3000}},
      {"the timer reaches the interval exactly", 1.0f, 1000, 40, {1, 2, 3}, {-4000, -8000, -10000}},
      {"the timer falls one millisecond short", 1.0f, 1001, 10, {2, 4, 6}, {-1000, -2000, -3000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A short sample, so that each echo sounds alone.
    SoundObjectId id = Load("BOM.WAV", Flat(100), 3);
    gFrameSeconds = c.frameSeconds;
    gvSound::SetVolume(id, -20, -1);  // the echo's start resets every duplicate
    gvSound::Play(id, -2);
    EXPECT_EQ(gSoundObjects[id].echoState, 1);
    // Rendering 200 frames lets the 100-frame sample finish, so no later echo is heard on top of
    // it. Full level here shows that the -20 dB set above was undone.
    std::vector<int16_t> first = harness::RenderAudio(200);
    EXPECT_NEAR(first[20], kLevel, 2);

    struct Heard {
      int frame, copy, volume;
      double level;
    };
    std::vector<Heard> heard;
    // Sixty frames go well past the third echo. In the first row a fourth would fall on frame 52
    // and make the count below fail.
    for (int frame = 1; frame <= 60; ++frame) {
      // The play log growing across the call is how the test learns that this frame started an
      // echo.
      size_t before = h_.SoundPlays().size();
      gvSound::Echo(id, c.interval, 3, c.volumeStep);
      if (h_.SoundPlays().size() != before) {
        int copy = h_.SoundPlays().back().copy;
        std::vector<int16_t> out = harness::RenderAudio(200);
        heard.push_back(
            {frame, copy, gSoundObjects[id].copies[copy].volume, out[20] / double(kLevel)});
      }
    }
    ASSERT_EQ(heard.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(heard[i].frame, c.frames[i]);
      // The opening play took duplicate 0, so the echoes use 1, 2 and then 0.
      EXPECT_EQ(heard[i].copy, (i + 1) % 3);
      EXPECT_EQ(heard[i].volume, c.volumes[i]);
      EXPECT_NEAR(heard[i].level, std::pow(10.0, c.volumes[i] / 2000.0), 0.002);
    }
    EXPECT_EQ(gSoundObjects[id].echoState, 0);
    gvSound::ReleaseObject(id);
  }
}

TEST_F(SoundObjects, EchoPanWandersAndTurnsAtTheEdge) {
  struct Case {
    const char* what;
    float frameSeconds;
    int panSpeed, count;
    std::vector<int> pans;  // for a first direction of +1
  };
  // The fraction of the pan is kept between echoes, though only its whole part is applied. In the
  // second row, after stopping at 30, the pan goes to 19.84 and gives 1900, then 9.69 gives 900,
  // then -0.47 gives 0. Rounding the kept value each time would give 800 in place of 900.
  const Case cases[] = {
      // 1/64 s x 100 x 16 = 25 per echo: past 30 it stops there and turns, and so again past
      // -30 on the way back.
      {"both edges", 0.015625f, 16, 6, {2500, 3000, 500, -2000, -3000, -500}},
      // 1/128 s x 100 x 13 = 10.15625 per echo: 30.47 and -30.47 are already past the edges.
      {"just past the edges",
       0.0078125f,
       13,
       11,
       {1000, 2000, 3000, 1900, 900, 0, -1000, -2000, -3000, -1900, -900}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SoundObjectId id = Load("BOM.WAV", Flat(100), 3);
    gFrameSeconds = c.frameSeconds;
    gvSound::Play(id, -2);
    // The first direction may be either way, so it is read after the play starts the echo, and the
    // expected pans are mirrored to match.
    int direction = gSoundObjects[id].echoPanDirection;
    ASSERT_TRUE(direction == 1 || direction == -1);
    std::vector<int> pans;
    // The second row needs the most frames: at 7.8125 ms each, 26 pass 200 ms, and 11 echoes take
    // 286.
    for (int frame = 0; frame < 300; ++frame) {
      size_t before = h_.SoundPlays().size();
      gvSound::EchoPan(id, 200, c.count, 10, c.panSpeed);
      if (h_.SoundPlays().size() != before)
        pans.push_back(gSoundObjects[id].copies[h_.SoundPlays().back().copy].pan);
    }
    std::vector<int> expected = c.pans;
    for (int& pan : expected) pan *= direction;
    EXPECT_EQ(pans, expected);
    gvSound::ReleaseObject(id);
  }
}

TEST_F(SoundObjects, StopRewindsAndEndsTheEchoOnlyForAll) {
  SoundObjectId id = Load("S.WAV", Ramp(4000), 3);
  gvSound::Play(id, -2);
  // Stops well short of the sample's 4000 frames, so the duplicate is still playing when Stop is
  // called and the zero status below is Stop's doing.
  harness::RenderAudio(500);
  // Stopping one duplicate rewinds that one alone and leaves the object echoing; only the stop
  // with -1 below puts the echo state back to idle.
  gvSound::Stop(id, 0);
  EXPECT_EQ(gSoundObjects[id].echoState, 1);
  EXPECT_EQ(pf::GetSoundBufferStatus(gSoundObjects[id].copies[0].buffer), 0u);
  EXPECT_EQ(gvSound::GetPosition(id), 0u);
  gvSound::Stop(id, -1);
  EXPECT_EQ(gSoundObjects[id].echoState, 0);
}

TEST_F(SoundObjects, PauseKeepsThePlaceAndTheLoop) {
  SoundObjectId id = Load("RAMP.WAV", Ramp(4000), 2);
  gvSound::PlayLoop(id, 0);
  harness::RenderAudio(1000);
  // Pause is a toggle: this call stops the duplicate and stores its byte position, 1000 frames of
  // 2 bytes, and the same call further down starts it again from there.
  gvSound::Pause(id, 0);
  const SoundCopy& c = gSoundObjects[id].copies[0];
  EXPECT_EQ(c.pausePosition, 2000u);
  EXPECT_EQ(pf::GetSoundBufferStatus(c.buffer), 0u);
  EXPECT_EQ(NonSilentFrames(harness::RenderAudio(100)), 0);
  gvSound::Pause(id, 0);
  EXPECT_EQ(pf::GetSoundBufferStatus(c.buffer), pf::kSoundPlaying | pf::kSoundLooping);
  std::vector<int16_t> out = harness::RenderAudio(10);
  // Frame 3 after resuming is sample 1003, value 4012. A lost place would give 12, and a place
  // that moved on during the 100 silent frames 4412.
  EXPECT_EQ(out[2 * 3], (1000 + 3) * 4);
  // A duplicate never paused starts from 0.
  gvSound::Pause(id, 1);
  // Duplicate 1 starts looping too, though PlayLoop was only called for duplicate 0.
  EXPECT_EQ(pf::GetSoundBufferStatus(gSoundObjects[id].copies[1].buffer),
            pf::kSoundPlaying | pf::kSoundLooping);
  EXPECT_EQ(h_.SoundPlays().back().copy, 1);
}

TEST_F(SoundObjects, ReleaseThenReloadRebuildsEveryObjectInPlace) {
  SoundObjectId a = Load("A.WAV", Flat(4000, 22050), 3);
  SoundObjectId b = Load("B.WAV", Flat(4000), -3);
  // Only duplicate 2 gets settings of its own, so it must be the one heard after the reload. The
  // play before the release and the silent one after it bring the turn there.
  gvSound::SetVolume(a, -5, 2);
  gvSound::SetFrequency(a, 20, 2);
  gvSound::SetPan(a, 7, 2);
  gvSound::Play(a, -1);
  gvSound::Release();
  for (const SoundCopy& c : gSoundObjects[a].copies) EXPECT_EQ(c.buffer, 0u);
  size_t plays = h_.SoundPlays().size();
  gvSound::Play(a, -1);  // after the release nothing sounds and nothing breaks; the turn moves
  EXPECT_EQ(h_.SoundPlays().size(), plays);

  gvSound::Reload();
  EXPECT_EQ(gSoundObjects[a].name, "A.WAV");
  EXPECT_EQ(gSoundObjects[a].turn, 2);
  EXPECT_EQ(gSoundObjects[b].echoState, 0);  // a reload echoes by the stored (positive) count
  const SoundCopy& c = gSoundObjects[a].copies[2];
  // The stored frequency, 22050 + 20 * 100, must reach the newly made buffer and not only stay in
  // the table.
  EXPECT_EQ(pf::GetSoundBufferFrequency(c.buffer), 24050u);
  gvSound::Play(a, -1);
  EXPECT_EQ(h_.SoundPlays().back().object, a);
  EXPECT_EQ(h_.SoundPlays().back().copy, 2);
  std::vector<int16_t> out = harness::RenderAudio(100);
  // The left side takes both cuts, 5 dB of volume and 7 dB of pan, 12 dB in all or about 0.251.
  // The right takes only the volume, about 0.562.
  EXPECT_NEAR(out[100] / double(kLevel),
              std::pow(10.0, -500 / 2000.0) * std::pow(10.0, -700 / 2000.0), 0.002);
  EXPECT_NEAR(out[101] / double(kLevel), std::pow(10.0, -500 / 2000.0), 0.002);
  EXPECT_EQ(Boxes(), 0);
}

TEST_F(SoundObjects, SelectFormatReloadsAndSurvivesARefusal) {
  SoundObjectId id = Load("A.WAV", Flat(4000), 2);
  EXPECT_EQ(gvSound::SelectFormat(2, 22, 16), 1);
  EXPECT_EQ(Boxes(), 0);
  // The second duplicate is checked because it shows the reload made them all, not just the first.
  EXPECT_NE(gSoundObjects[id].copies[1].buffer, 0u);
  // A refused format returns 0 with one message, and must leave the objects loaded.
  EXPECT_EQ(gvSound::SelectFormat(2, 44, 12), 0);
  EXPECT_EQ(LastBox(), "gvSound::SelectFormat : 再生フォーマットを変更できません");
  // The objects keep sounding after the refusal (once the error's beep has passed).
  harness::RenderAudio(44100);
  gvSound::Play(id, -1);
  EXPECT_NEAR(harness::RenderAudio(10)[10], kLevel, 2);
}

TEST_F(SoundObjects, SystemSoundPlaysThroughTheMixerAndObjectsComeBack) {
  SoundObjectId id = Load("A.WAV", Flat(400), 1);
  WriteFile(dir_ / "DING.WAV", Flat(400, 44100, 8000));
  gvSound::PlaySystemSound((dir_ / "DING.WAV").c_str());
  EXPECT_NE(gSoundObjects[id].copies[0].buffer, 0u);
  // The file's level of 8000 tells it apart from the object's 16384.
  EXPECT_NEAR(harness::RenderAudio(10)[10], 8000, 2);
  // A file that cannot be read gives the system's beep.
  gvSound::PlaySystemSound((dir_ / "NONE.WAV").c_str());
  EXPECT_EQ(h_.Beeps(), 1);
  // The tone crosses zero now and then, and such frames count as silent, so fewer than 1000 are
  // asked for.
  EXPECT_GT(NonSilentFrames(harness::RenderAudio(1000)), 900);
  gvSound::Play(id, -1);
  EXPECT_EQ(h_.SoundPlays().back().object, id);
}

// --- without a sound device ---

class NoSoundDevice : public SoundTest {
 protected:
  // The fixture's SetUp calls this after the program folder is set. The mode has to be chosen
  // before Init, which then finds no device and returns 0.
  void StartSound() override {
    pf::SetAudioMode(pf::AudioMode::None);
    EXPECT_EQ(gvSound::Init(), 0);
    gvSound::ResetObjects();
  }
};

TEST_F(NoSoundDevice, EveryCallReturnsAtOnceWithoutAMessage) {
  WriteFile(dir_ / "S.WAV", Flat(10));
  EXPECT_EQ(gSoundAvailable, 0);
  EXPECT_EQ(gvSound::LoadObject("S.WAV", 3), -1);
  // The same call with a device reports too many mixes. Here the missing device is noticed first,
  // so even bad arguments stay quiet.
  EXPECT_EQ(gvSound::LoadObject("S.WAV", 11), -1);
  EXPECT_EQ(gvSound::LoadObject("NONE.WAV", 3), -1);
  gvSound::Play(-1, -1);
  gvSound::Play(0, -2);
  gvSound::Echo(0, 0, 3, 10);
  gvSound::SetVolume(0, -5, -1);
  gvSound::ReleaseObject(0);
  gvSound::Reload();
  gvSound::PlaySystemSound("S.WAV");
  gvSound::Beep();
  // With a device these arguments are refused with 0 and a message; without one the call counts as
  // done.
  EXPECT_EQ(gvSound::SelectFormat(2, 44, 12), 1);
  EXPECT_EQ(gvSound::GetPosition(0), 0u);
  gvSound::Release();
  EXPECT_EQ(Boxes(), 0);
  EXPECT_EQ(h_.Beeps(), 0);
  EXPECT_TRUE(h_.SoundPlays().empty());
  EXPECT_EQ(gSoundObjects[0].inUse, 0);
}

// --- the engine's shutdown and error report ---

TEST(SoundInTheEngine, ShutdownReleasesSoundAfterTheCursorAndBeforeDisplayAndLock) {
  harness::Harness h;
  ASSERT_TRUE(h.StartUp());
  ASSERT_EQ(gvDraw::Screen(800, 480, 2), 1);
  ASSERT_EQ(gSoundAvailable, 1);
  // Clips the cursor so that the shutdown has a clip to undo, which the hook can then find already
  // cleared.
  gvSystem::ClipCursorRect(0, 0, 10, 10);
  struct Seen {
    // The -1 values match neither expected state, so the checks fail if the hook never runs.
    int released = 0, cursorClipped = -1, lockHeld = -1, displayOpen = -1;
  } seen;
  // Runs inside End at the moment the device is let go, and records what is still held then.
  // Expected is a free cursor, with the lock and the display still in place.
  pf::SetAudioEventHook([&](const pf::AudioEvent& e) {
    if (e.kind != pf::AudioEvent::DeviceReleased) return;
    ++seen.released;
    seen.cursorClipped = gCursorClipped;
    seen.lockHeld = gInstanceMutex;
    seen.displayOpen = gDirectDraw != nullptr;
  });
  gvSystem::End();
  // A second shutdown must not release the device again, so the count below stays at 1.
  gvSystem::End();
  EXPECT_EQ(seen.released, 1);
  EXPECT_EQ(seen.cursorClipped, 0);
  EXPECT_EQ(seen.lockHeld, 1);
  EXPECT_EQ(seen.displayOpen, 1);
  // The hook refers to a local of this test and has to be removed before that goes out of scope.
  pf::SetAudioEventHook(nullptr);
}

TEST(SoundInTheEngine, ErrorReportBeepsBeforeItsBox) {
  harness::Harness h;
  int beepsAtBox = -1;
  // Stands in for the box and notes how many beeps had been made when it was asked for. A beep
  // coming after the box would leave 0 here.
  pf::SetMessageBoxHook([&](const std::string&, const std::string&, uint32_t) {
    beepsAtBox = h.Beeps();
    return 1;
  });
  EXPECT_EQ(gvSystem::Error("gvSound::LoadObject", "WAVEリソースが見つかりません"), 0);
  EXPECT_EQ(beepsAtBox, 1);
  // The beep is a real, short tone on the output; a second report cuts the first beep
  // rather than adding to it.
  harness::RenderAudio(1000);
  gvSystem::Error("gvSound::LoadObject", "WAVEリソースが見つかりません");
  EXPECT_EQ(h.Beeps(), 2);
  std::vector<int16_t> out = harness::RenderAudio(44100);
  // Bounds the tone within the one second rendered: longer than 4000 frames, about 0.09 s, and
  // shorter than half a second.
  EXPECT_GT(NonSilentFrames(out), 4000);
  EXPECT_LT(NonSilentFrames(out), 44100 / 2);
  // One beep peaks above 5000, so two added together in step would pass the upper bound of 10000.
  int peak = 0;
  for (int16_t s : out) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_GT(peak, 5000);
  EXPECT_LT(peak, 10000);
}

TEST(SoundInTheEngine, ScreenSetUpStartsSoundAndMusicWithEmptyTables) {
  harness::Harness h;
  ASSERT_TRUE(h.StartUp());
  // Leftovers are planted in both the sound and the music state, so the checks below show that the
  // screen set-up clears them and not merely that they began empty.
  gSoundObjects[3].inUse = 1;
  gSoundObjects[3].name = "OLD.WAV";
  gMidiOpen = 1;
  ASSERT_EQ(gvDraw::Screen(800, 480, 2), 1);
  EXPECT_EQ(gSoundAvailable, 1);
  EXPECT_EQ(gSoundObjects[3].inUse, 0);
  EXPECT_EQ(gSoundObjects[3].name, "");
  // An empty object cannot echo, so its state is -1 and not 0.
  EXPECT_EQ(gSoundObjects[3].echoState, -1);
  EXPECT_EQ(gMidiOpen, 0);
  EXPECT_EQ(gMidiLoop, 1);
}

}  // namespace
