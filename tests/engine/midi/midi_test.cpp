// MIDI music: the file reader, the sequencer device's commands and notices, and gvMidi's
// loop through the window procedure, all rendered offline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "engine/midi/midi.h"
#include "engine/system/globals.h"
#include "platform/audio.h"
#include "platform/codes.h"
#include "platform/midi.h"
#include "platform/midi_file.h"
#include "platform/system.h"
#include "tests/harness/harness.h"
#include "tests/harness/sound_files.h"
#include "tests/harness/stderr_capture.h"

namespace {

using namespace soundtest;
using Commands = std::vector<std::string>;

bool Parse(const Bytes& file, pf::MidiSong* song) {
  std::unique_ptr<uint8_t[]> copy(new uint8_t[file.size() ? file.size() : 1]);
  std::copy(file.begin(), file.end(), copy.get());
  return pf::ParseMidiFile(copy.get(), file.size(), song);
}

// --- the file reader ---

TEST(MidiFile, TimesFollowTheTempoMap) {
  pf::MidiSong song;
  ASSERT_TRUE(Parse(ShortTune(), &song));
  EXPECT_EQ(song.totalTicks, 480u);
  EXPECT_EQ(song.totalFrames, 22050);
  ASSERT_EQ(song.events.size(), 5u);
  EXPECT_EQ(song.events[0].status, 0xC0);
  EXPECT_EQ(song.events[3].frame, 22050);

  // Format 1: the tempo map in the first track applies to the notes of the second; a beat at
  // 120 per minute, then a beat at 240 per minute.
  Bytes tempo = Track(
      {{0, {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}}, {96, {0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90}}});
  Bytes notes = Track({{0, {0x90, 60, 90}},
                       {0, {62, 90}},                         // running status
                       {96, {0xF0, 0x03, 0x7E, 0x7F, 0xF7}},  // a system exclusive message, skipped
                       {0, {0xFF, 0x01, 0x02, 'h', 'i'}},     // text, skipped
                       {0, {0x80, 60, 0}},
                       {96, {0x80, 62, 0}}});
  Bytes file = Midi(1, 96, {tempo, notes});
  // A chunk of another kind between the tracks is skipped.
  Bytes unknown = {'X', 'T', 'R', 'A', 0, 0, 0, 3, 1, 2, 3};
  file.insert(file.begin() + 14 + tempo.size(), unknown.begin(), unknown.end());
  ASSERT_TRUE(Parse(file, &song));
  ASSERT_EQ(song.events.size(), 4u);
  EXPECT_EQ(song.events[1].data1, 62);
  EXPECT_EQ(song.events[1].status, 0x90);
  EXPECT_EQ(song.events[2].frame, 22050);
  EXPECT_EQ(song.totalTicks, 192u);
  EXPECT_EQ(song.totalFrames, 22050 + 11025);

  // A division in SMPTE frames: 25 frames of 40 ticks, 1000 ticks a second.
  ASSERT_TRUE(Parse(Midi(0, 0xE728, {Track({{0, {0x90, 60, 90}}, {500, {0x80, 60, 0}}})}), &song));
  EXPECT_EQ(song.totalFrames, 22050);
}

TEST(MidiFile, DamagedFilesAreRefused) {
  Bytes good = ShortTune();
  Bytes longTrack = good;
  longTrack[21] += 1;  // the track claims one byte more than the file holds
  Bytes badHeader = good;
  badHeader[7] = 5;
  Bytes noDivision = good;
  noDivision[12] = noDivision[13] = 0;
  Bytes smpteBad = Midi(0, 0xE028, {Track({{0, {0x90, 60, 90}}})});  // -32 frames a second
  struct Case {
    const char* name;
    Bytes file;
  };
  const Case cases[] = {
      {"empty", {}},
      {"not a MIDI file", Wave16({1, 2, 3, 4, 5, 6, 7, 8})},
      {"header length under 6", badHeader},
      {"division 0", noDivision},
      {"no tracks", Midi(0, 96, {})},
      {"track past the end", longTrack},
      {"running status with no status", Midi(0, 96, {Track({{0, {60, 90}}})})},
      {"status byte where data belongs", Midi(0, 96, {Track({{0, {0x90, 0x80, 90}}})})},
      {"a system message in a track", Midi(0, 96, {Track({{0, {0xF1, 0x00}}})})},
      {"meta longer than its track",
       Midi(0, 96, {Track({{0, {0xFF, 0x01, 0x7F, 'x'}}}, 0, false)})},
      {"message cut by the track's end", Midi(0, 96, {Track({{0, {0x90, 60}}}, 0, false)})},
      {"bad SMPTE rate", smpteBad},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pf::MidiSong song;
    EXPECT_FALSE(Parse(c.file, &song));
  }
  // A delta of five bytes.
  Bytes five = Midi(0, 96, {});
  Bytes track = {'M', 'T', 'r', 'k', 0, 0, 0, 8, 0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 60, 90};
  five[11] = 1;
  five.insert(five.end(), track.begin(), track.end());
  pf::MidiSong song;
  EXPECT_FALSE(Parse(five, &song));
}

TEST(MidiFile, CutOrSpoiltFilesNeverReadOutside) {
  const Bytes good = ShortTune();
  pf::MidiSong song;
  for (size_t n = 0; n < good.size(); ++n) Parse(Bytes(good.begin(), good.begin() + n), &song);
  for (size_t i = 0; i < good.size(); ++i) {
    for (uint8_t v : {0x00, 0x7F, 0x80, 0xFF}) {
      Bytes spoilt = good;
      spoilt[i] = v;
      Parse(spoilt, &song);
    }
  }
}

// --- the device and gvMidi ---

class Music : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h_.StartUp());
    // The music comes from a folder of the test's own; whatever start-up sounded (an error's
    // beep) has died away before the test listens.
    dir_ = TestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    pf::SetProgramFolderOverride(dir_.string());
    WriteFile(dir_ / "MIDI" / "TUNE.MID", ShortTune());
    harness::RenderAudio(pf::kAudioRate);
    gvMidi::Init();
  }
  void TearDown() override {
    pf::SetProgramFolderOverride("");
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // Renders the output for the given time, then lets the window handle what arrived.
  std::vector<int16_t> Run(double seconds) {
    std::vector<int16_t> out = harness::RenderAudio(static_cast<int>(seconds * pf::kAudioRate));
    h_.Pump();
    return out;
  }
  // The commands sent since the last call.
  Commands Sent() {
    const Commands& all = h_.MidiCommands();
    Commands fresh(all.begin() + static_cast<long>(seen_), all.end());
    seen_ = all.size();
    return fresh;
  }
  std::string Open(const std::string& name) {
    return "open \"" + dir_.string() + "/" + name + "\" type sequencer alias midi";
  }

  harness::Harness h_;
  std::filesystem::path dir_;
  size_t seen_ = 0;
};

const Commands kStart = {"seek midi to start", "play midi notify"};
const Commands kRestart = {"status midi mode", "seek midi to start", "play midi notify"};

Commands Join(std::initializer_list<Commands> parts) {
  Commands all;
  for (const Commands& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST_F(Music, LoopingPieceStartsAgainAtItsEnd) {
  gvMidi::Play("MIDI/TUNE.MID", 1);
  EXPECT_EQ(Sent(), Join({{Open("MIDI/TUNE.MID")}, kStart}));
  EXPECT_EQ(gMidiOpen, 1);
  EXPECT_EQ(gMidiLoop, 1);
  Run(0.45);
  EXPECT_EQ(Sent(), Commands{});  // half a second long: not ended yet
  Run(0.1);
  EXPECT_EQ(Sent(), kRestart);
  Run(0.55);
  EXPECT_EQ(Sent(), kRestart);
  EXPECT_EQ(gMidiOpen, 1);
}

TEST_F(Music, PieceWithoutLoopClosesAtItsEnd) {
  gvMidi::Play("MIDI/TUNE.MID", 0);
  Sent();
  Run(0.6);
  EXPECT_EQ(Sent(), (Commands{"status midi mode", "stop midi", "close midi"}));
  EXPECT_EQ(gMidiOpen, 0);
  Run(1.0);
  EXPECT_EQ(Sent(), Commands{});
}

TEST_F(Music, NoLoopLetsThePieceEndOnce) {
  gvMidi::Play("MIDI/TUNE.MID", 1);
  gvMidi::NoLoop();
  Sent();
  Run(0.6);
  EXPECT_EQ(Sent(), (Commands{"status midi mode", "stop midi", "close midi"}));
}

TEST_F(Music, StopPostsTheAbortedNoticeWhichStartsNothing) {
  gvMidi::Play("MIDI/TUNE.MID", 1);
  Run(0.2);
  // A stop straight to the device, so that the music code still thinks the piece open.
  pf::MciSendString("stop midi", nullptr, 0);
  pf::Message m;
  ASSERT_TRUE(pf::PeekMessage(&m, false));
  EXPECT_EQ(m.message, pf::msg::MciNotify);
  EXPECT_EQ(m.wParam, pf::kMciNotifyAborted);
  Sent();
  Run(1.0);
  EXPECT_EQ(Sent(), Commands{});
  // The music code's own stop sends the pair and closes.
  gvMidi::Stop();
  EXPECT_EQ(Sent(), (Commands{"stop midi", "close midi"}));
  EXPECT_EQ(gMidiOpen, 0);
  Run(1.0);
  EXPECT_EQ(Sent(), Commands{});
}

TEST_F(Music, SecondPlayStopsAndClosesTheFirst) {
  WriteFile(dir_ / "MIDI" / "OTHER.MID", ShortTune());
  gvMidi::Play("MIDI/TUNE.MID", 1);
  Run(0.2);
  gvMidi::Play("MIDI/OTHER.MID", 1);
  EXPECT_EQ(Sent(), Join({{Open("MIDI/TUNE.MID")},
                          kStart,
                          {"stop midi", "close midi", Open("MIDI/OTHER.MID")},
                          kStart}));
  // The new piece runs its whole length before it ends and loops.
  Run(0.45);
  EXPECT_EQ(Sent(), Commands{});
  Run(0.1);
  EXPECT_EQ(Sent(), kRestart);
}

TEST_F(Music, StopWithNothingOpenSendsNothing) {
  gvMidi::Stop();
  EXPECT_EQ(Sent(), Commands{});
  // Close sends its pair whatever is open, and leaves the flag alone.
  gMidiOpen = 1;
  gvMidi::Close();
  EXPECT_EQ(Sent(), (Commands{"stop midi", "close midi"}));
  EXPECT_EQ(gMidiOpen, 1);
}

// A piece that cannot be read plays as silence, and stderr names it with the reason once,
// however often the game opens it again (at every stage, say).
TEST_F(Music, MissingOrDamagedFilePlaysNothingAndIsNamedOnce) {
  Bytes cut = ShortTune();
  cut.resize(cut.size() - 3);
  WriteFile(dir_ / "MIDI" / "CUT.MID", cut);
  const struct {
    const char* name;
    const char* why;
  } cases[] = {{"MIDI/NONE.MID", "no such file"},
               {"MIDI/CUT.MID", "not a standard MIDI file"},
               {"MIDI", "not a plain file"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int time = 0; time < 2; ++time) {
      const std::string said = harness::StderrOf(dir_ / "stderr.txt", [&] {
        gvMidi::Play(c.name, 1);
        EXPECT_EQ(Sent(), Join({{Open(c.name)}, kStart}));
        EXPECT_EQ(gMidiOpen, 1);
        std::vector<int16_t> out = Run(time == 0 ? 2.0 : 0.2);
        EXPECT_EQ(Sent(), Commands{});
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t s) { return s == 0; }));
        std::string mode = "x";
        EXPECT_NE(pf::MciSendString("status midi mode", &mode, 0), 0);
        EXPECT_EQ(mode, "");
        Sent();
        gvMidi::Stop();
        EXPECT_EQ(Sent(), (Commands{"stop midi", "close midi"}));
      });
      const std::string once = "music: cannot read " + dir_.string() + "/" + c.name + " (" + c.why +
                               "); that music stays silent\n";
      EXPECT_EQ(said, time == 0 ? once : std::string()) << "time " << time + 1;
    }
  }
}

TEST_F(Music, FileNameIsDataNotCommand) {
  // A quote in the name cannot add words to the command, and a long path has no limit.
  std::string quoted = "MIDI/Q\" type waveaudio alias x.MID";
  std::string longPath = "MIDI/" + std::string(120, 'D') + "/" + std::string(120, 'E') + "/" +
                         std::string(100, 'F') + ".MID";
  for (const std::string& name : {quoted, longPath}) {
    SCOPED_TRACE(name.substr(0, 40));
    WriteFile(dir_ / name, ShortTune());
    gvMidi::Play(name.c_str(), 1);
    EXPECT_EQ(Sent(), Join({{Open(name)}, kStart}));
    Run(0.6);
    EXPECT_EQ(Sent(), kRestart);
    gvMidi::Stop();
    Sent();
  }
}

TEST_F(Music, MusicSoundsWithoutClipping) {
  gvMidi::Play("MIDI/TUNE.MID", 0);
  std::vector<int16_t> out = Run(0.4);
  int peak = 0;
  for (int16_t s : out) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_GT(peak, 300);
  EXPECT_LT(peak, 32767);
}

TEST_F(Music, WithoutAnOutputCommandsAreAcceptedAndNothingEnds) {
  pf::CloseAudio();
  pf::SetAudioMode(pf::AudioMode::None);
  gvMidi::Play("MIDI/TUNE.MID", 1);
  EXPECT_EQ(gMidiOpen, 1);
  Sent();
  Run(2.0);
  EXPECT_EQ(Sent(), Commands{});
  std::string mode;
  EXPECT_EQ(pf::MciSendString("status midi mode", &mode, 0), 0);
  EXPECT_EQ(mode, "playing");
}

TEST_F(Music, DeviceCommandsAndNotices) {
  h_.Pump();  // the window's own first messages
  std::string mode = "x";
  EXPECT_EQ(pf::MciSendString("status midi mode", &mode, 0), pf::kMciErrorNoDevice);
  EXPECT_EQ(mode, "");
  const std::string path = (dir_ / "MIDI" / "TUNE.MID").string();
  EXPECT_EQ(pf::MciOpen(path, "waveaudio", "midi"), pf::kMciErrorBadType);
  ASSERT_EQ(pf::MciOpen(path, "sequencer", "midi"), 0);
  EXPECT_EQ(pf::MciOpen(path, "sequencer", "midi"), pf::kMciErrorAliasInUse);
  EXPECT_EQ(pf::MciSendString("STATUS MIDI MODE", &mode, 0), 0);
  EXPECT_EQ(mode, "stopped");
  EXPECT_EQ(pf::MciSendString("status other mode", &mode, 0), pf::kMciErrorNoDevice);
  EXPECT_EQ(pf::MciSendString("spin midi", nullptr, 0), pf::kMciErrorUnknownCommand);
  EXPECT_EQ(pf::MciSendString("play midi wait", nullptr, 0), pf::kMciErrorUnknownCommand);
  EXPECT_EQ(pf::MciSendString("", nullptr, 0), pf::kMciErrorUnknownCommand);

  // A second play with notify supersedes the first's notice.
  EXPECT_EQ(pf::MciSendString("play midi notify", nullptr, 0), 0);
  EXPECT_EQ(pf::MciSendString("status midi mode", &mode, 0), 0);
  EXPECT_EQ(mode, "playing");
  EXPECT_EQ(pf::MciSendString("play midi notify", nullptr, 0), 0);
  pf::Message m;
  ASSERT_TRUE(pf::PeekMessage(&m, true));
  EXPECT_EQ(m.message, pf::msg::MciNotify);
  EXPECT_EQ(m.wParam, pf::kMciNotifySuperseded);
  EXPECT_EQ(m.window, pf::MainWindow());
  // At the end: the successful notice, and the device reports that it has stopped.
  harness::RenderAudio(pf::kAudioRate);
  ASSERT_TRUE(pf::PeekMessage(&m, true));
  EXPECT_EQ(m.wParam, pf::kMciNotifySuccessful);
  EXPECT_FALSE(pf::PeekMessage(&m, false));
  EXPECT_EQ(pf::MciSendString("status midi mode", &mode, 0), 0);
  EXPECT_EQ(mode, "stopped");
  // A play without notify ends silently.
  pf::MciSendString("seek midi to start", nullptr, 0);
  pf::MciSendString("play midi", nullptr, 0);
  harness::RenderAudio(pf::kAudioRate);
  EXPECT_FALSE(pf::PeekMessage(&m, false));
  EXPECT_EQ(pf::MciSendString("close midi", nullptr, 0), 0);
  EXPECT_EQ(pf::MciSendString("status midi mode", &mode, 0), pf::kMciErrorNoDevice);
}

// --- the soundfont ---

// A soundfont that cannot be read gets one line of the program's own, whatever the synthesiser
// and its file readers think of it; the music then plays with the next soundfont that loads,
// or stays silent when none does.
TEST(SoundFont, UnreadableFontGivesOneLineOfItsOwn) {
  const std::string realFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
  std::ifstream real(realFont, std::ios::binary);
  ASSERT_TRUE(real) << realFont;
  const auto dir = TestFolder("soundfont");
  Bytes cut(std::istreambuf_iterator<char>(real), {});
  ASSERT_GT(cut.size(), 100000u);
  cut.resize(cut.size() / 2);
  WriteFile(dir / "CUT.SF2", cut);
  Bytes garbage(65536);
  uint32_t noise = 7;
  for (uint8_t& b : garbage) {
    noise = noise * 1103515245 + 12345;
    b = static_cast<uint8_t>(noise >> 16);
  }
  WriteFile(dir / "GARBAGE.SF2", garbage);
  WriteFile(dir / "TUNE.MID", ShortTune());
  const std::string garbageFont = (dir / "GARBAGE.SF2").string();
  const std::string cutFont = (dir / "CUT.SF2").string();
  const std::string missingFont = (dir / "NONE.SF2").string();
  auto instead = [&](const std::string& font) {
    return "music: cannot read the soundfont " + font + "; playing with " + realFont + " instead\n";
  };
  const std::string none = "music: no General MIDI soundfont found; music stays silent\n";

  struct Case {
    const char* what;
    std::string font;  // SHOOTER_SOUNDFONT
    std::optional<std::vector<std::string>> fallbacks;
    std::string said;
    bool music;
  };
  const std::vector<Case> cases = {
      {"garbage", garbageFont, std::nullopt, instead(garbageFont), true},
      {"cut copy", cutFont, std::nullopt, instead(cutFont), true},
      {"missing", missingFont, std::nullopt, instead(missingFont), true},
      {"garbage, nothing else readable", garbageFont,
       std::vector<std::string>{cutFont, missingFont, garbageFont}, none, false},
      {"cut copy alone", cutFont, std::vector<std::string>{}, none, false},
      {"none named", "", std::nullopt, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.font.empty()) {
      unsetenv("SHOOTER_SOUNDFONT");
    } else {
      setenv("SHOOTER_SOUNDFONT", c.font.c_str(), 1);
    }
    pf::SetDefaultSoundFonts(c.fallbacks);
    harness::Harness h;
    int peak = 0;
    const std::string said = harness::StderrOf(dir / "stderr.txt", [&] {
      pf::PrepareMidi();
      if (pf::MciOpen((dir / "TUNE.MID").string(), "sequencer", "midi") != 0) return;
      pf::MciSendString("play midi", nullptr, 0);
      for (int16_t s : harness::RenderAudio(pf::kAudioRate * 4 / 10)) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
      }
    });
    EXPECT_EQ(said, c.said);
    EXPECT_EQ(peak > 300, c.music) << peak;
  }
  unsetenv("SHOOTER_SOUNDFONT");
  pf::SetDefaultSoundFonts(std::nullopt);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
