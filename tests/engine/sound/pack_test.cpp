// The sound pack: records written from a folder of WAV files and read back into objects by
// name, and packs that are damaged, truncated or missing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/sound/sound.h"
#include "platform/audio.h"
#include "tests/engine/sound/pack_files.h"
#include "tests/engine/sound/sound_fixture.h"
#include "tests/harness/stderr_capture.h"

namespace {

using namespace soundtest;
using namespace packtest;

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes Samples16(const std::vector<int16_t>& samples) {
  Bytes b;
  for (int16_t s : samples) Put16(b, static_cast<uint16_t>(s));
  return b;
}

using SoundPack = SoundTest;

TEST_F(SoundPack, ConvertWritesEveryWaveOfTheFolderAndLoadPackFindsThemByName) {
  const std::vector<int16_t> shot = {100, 200, 300, -400, 500};
  const Bytes adpcmExtra(32, 0x11);
  const Bytes adpcmFormat = FormatBody(2, 1, 22050, 4, &adpcmExtra, 256);
  WriteFile(dir_ / "Se" / "shot.wav", Wave16(shot, 1, 44100));
  WriteFile(dir_ / "Se" / "adpcm.wav",
            Riff({Chunk("fmt ", adpcmFormat), Chunk("data", Bytes(512, 0x77))}));
  WriteFile(dir_ / "Se" / "bad.wav", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e'});
  WriteFile(dir_ / "Se" / "notes.txt", Wave16(shot));
  WriteFile(dir_ / "top.wav", Wave16(shot));  // outside the folder

  EXPECT_EQ(gvSound::Convert("SOUND.PAK", "SE", 1), 1);
  // Upper-case names without the folder, the whole format block (18 + 32 bytes for the
  // ADPCM file), the "data" chunk; a file that is no WAV still gives its name.
  EXPECT_EQ(ReadFile(dir_ / "SOUND.PAK"),
            Join({Record("ADPCM.WAV", adpcmFormat, Bytes(512, 0x77)), Record("BAD.WAV", {}, {}),
                  Record("SHOT.WAV", PcmFormat(1, 44100, 16), Samples16(shot))}));

  gvSound::SetPack("sound.pak");
  SoundObjectId id = gvSound::LoadPack("shot.wav", 3);  // looked up in upper case
  ASSERT_EQ(id, 0);
  EXPECT_EQ(gSoundObjects[id].mixCount, 3);
  EXPECT_EQ(gSoundObjects[id].echoState, 0);
  EXPECT_EQ(gSoundObjects[id].fromPack, 1);
  EXPECT_EQ(gSoundObjects[id].name, "shot.wav");
  EXPECT_EQ(gSoundObjects[id].baseFrequency, 44100u);
  gvSound::Play(id, 2);
  std::vector<int16_t> out = harness::RenderAudio(6);
  for (size_t i = 0; i < shot.size(); ++i) EXPECT_EQ(out[2 * i], shot[i]) << i;
  EXPECT_EQ(out[10], 0);

  // Found, but not a format the mixer plays, or no format at all.
  EXPECT_EQ(gvSound::LoadPack("ADPCM.WAV", 1), -1);
  EXPECT_EQ(LastBox(), "gvSound::LoadPack : サウンドバッファが生成できません");
  EXPECT_EQ(gvSound::LoadPack("BAD.WAV", 1), -1);
  EXPECT_EQ(LastBox(), "gvSound::LoadPack : サウンドバッファが生成できません");
  for (const char* missing : {"NOTES.TXT", "TOP.WAV", "SHOT"}) {
    EXPECT_EQ(gvSound::LoadPack(missing, 1), -1) << missing;
    EXPECT_EQ(LastBox(), "gvSound::LoadPack : WAVEファイルを読み込めません") << missing;
  }
  EXPECT_EQ(gSoundObjects[1].inUse, 0);
}

TEST_F(SoundPack, ConvertAppendsUnlessToldToStartAfresh) {
  WriteFile(dir_ / "a.wav", Wave16({1, 2}));
  WriteFile(dir_ / "b.wav", Wave16({3, 4, 5}));
  const Bytes once = Join({Record("A.WAV", PcmFormat(1, 44100, 16), Samples16({1, 2})),
                           Record("B.WAV", PcmFormat(1, 44100, 16), Samples16({3, 4, 5}))});
  // An empty folder is the program folder itself.
  EXPECT_EQ(gvSound::Convert("P.PAK", "", 0), 1);
  EXPECT_EQ(gvSound::Convert("P.PAK", "", 0), 1);
  EXPECT_EQ(ReadFile(dir_ / "P.PAK"), Join({once, once}));
  EXPECT_EQ(gvSound::Convert("P.PAK", "", 1), 1);
  EXPECT_EQ(ReadFile(dir_ / "P.PAK"), once);
  // A folder with no WAV file leaves the pack as it was; one that is not there too.
  std::filesystem::create_directories(dir_ / "EMPTY");
  EXPECT_EQ(gvSound::Convert("P.PAK", "EMPTY", 0), 1);
  EXPECT_EQ(gvSound::Convert("P.PAK", "NOWHERE", 0), 1);
  EXPECT_EQ(ReadFile(dir_ / "P.PAK"), once);
  // One record by hand: the name is what follows the last separator, as given.
  gvSound::WritePackRecord("P.PAK", "SUB\\C.WAV");
  EXPECT_EQ(ReadFile(dir_ / "P.PAK"), Join({once, Record("C.WAV", {}, {})}));
  EXPECT_EQ(Boxes(), 0);
}

// What the readers do with packs that are damaged: each case is the pack's bytes, the name
// asked for and the message; no case may load, crash, read past the file or hang.
TEST_F(SoundPack, DamagedPacksGoThroughTheErrorPath) {
  const Bytes format = PcmFormat(1, 44100, 16);
  const Bytes shot = Record("SHOT.WAV", format, Samples16({7, 8, 9, 10}));
  const std::string notFound = "gvSound::LoadPack : WAVEファイルを読み込めません";
  struct Case {
    const char* what;
    Bytes pack;
  };
  Bytes hugeData = Record("BIG.WAV", format, {});
  hugeData[0] = hugeData[1] = hugeData[2] = hugeData[3] = 0xFF;  // claims 4 GiB of data
  Bytes hugeFormat = Record("SHOT.WAV", format, Samples16({1}));
  hugeFormat[13] = hugeFormat[14] = 0xFF;  // format size far past the end
  Bytes unending(4, 0);
  unending.insert(unending.end(), 300, 'X');  // a name that never ends
  const Case cases[] = {
      {"empty file", {}},
      {"ends inside the data size", Bytes(shot.begin(), shot.begin() + 3)},
      {"ends inside the name", Bytes(shot.begin(), shot.begin() + 8)},
      {"ends inside the format size", Bytes(shot.begin(), shot.begin() + 15)},
      {"ends inside the format", Bytes(shot.begin(), shot.begin() + 20)},
      {"ends inside the data", Bytes(shot.begin(), shot.end() - 1)},
      {"format size past the end", hugeFormat},
      {"earlier record claims more data than the file holds", Join({hugeData, shot})},
      {"a name without its end", unending},
  };
  for (const Case& c : cases) {
    WriteFile(dir_ / "BAD.PAK", c.pack);
    gvSound::SetPack("BAD.PAK");
    EXPECT_EQ(gvSound::LoadPack("SHOT.WAV", 2), -1) << c.what;
    EXPECT_EQ(LastBox(), notFound) << c.what;
    EXPECT_EQ(gvSound::LoadStream("SHOT.WAV", 0), -1) << c.what;
    EXPECT_EQ(LastBox(), "gvSound::LoadStream : WAVEファイルを読み込めません") << c.what;
  }
  EXPECT_EQ(gSoundObjects[0].inUse, 0);

  // A name too long to keep (128 bytes and more) is passed over, and the record after it is
  // still found.
  WriteFile(dir_ / "LONG.PAK",
            Join({Record(std::string(200, 'L'), format, Samples16({1, 2})), shot}));
  gvSound::SetPack("LONG.PAK");
  EXPECT_EQ(gvSound::LoadPack("SHOT.WAV", 1), 0);
}

// An error's stderr copy names what could not be read or played: the file, the pack, or the
// record in the pack; the box keeps the engine's own text.
TEST_F(SoundPack, StderrNamesTheFileThePackOrTheRecord) {
  WriteFile(dir_ / "SHOT.WAV", Wave16({1, 2}));
  gvSound::WritePackRecord("GOOD.PAK", "SHOT.WAV");
  const Bytes noExtra;
  WriteFile(dir_ / "MULAW.PAK", Record("MULAW.WAV", FormatBody(7, 1, 8000, 8, &noExtra), Bytes(8)));
  const std::string folder = dir_.string() + "/";
  struct Case {
    const char* pack;
    std::function<SoundObjectId()> load;
    std::string box;
    std::string about;
  };
  const Case cases[] = {
      {"GOOD.PAK", [] { return gvSound::LoadObject("NONE.WAV", 1); },
       "gvSound::LoadObject : WAVEリソースが見つかりません", folder + "NONE.WAV"},
      {"NONE.PAK", [] { return gvSound::LoadPack("SHOT.WAV", 1); },
       "gvSound::LoadPack : パックファイル名が指定されていません", folder + "NONE.PAK"},
      {"NONE.PAK", [] { return gvSound::LoadStream("SHOT.WAV", 0); },
       "gvSound::LoadStream : パックファイル名が指定されていません", folder + "NONE.PAK"},
      {"GOOD.PAK", [] { return gvSound::LoadPack("BOM.WAV", 1); },
       "gvSound::LoadPack : WAVEファイルを読み込めません",
       "BOM.WAV in the sound pack " + folder + "GOOD.PAK"},
      {"GOOD.PAK", [] { return gvSound::LoadStream("BOM.WAV", 0); },
       "gvSound::LoadStream : WAVEファイルを読み込めません",
       "BOM.WAV in the sound pack " + folder + "GOOD.PAK"},
      {"MULAW.PAK", [] { return gvSound::LoadPack("MULAW.WAV", 1); },
       "gvSound::LoadPack : サウンドバッファが生成できません",
       "MULAW.WAV in the sound pack " + folder + "MULAW.PAK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    gvSound::SetPack(c.pack);
    SoundObjectId id = 0;
    const std::string said = harness::StderrOf(dir_ / "stderr.txt", [&] { id = c.load(); });
    EXPECT_EQ(id, -1);
    EXPECT_EQ(LastBox(), c.box);
    EXPECT_EQ(said, "[エラー発生] " + c.box + " (" + c.about + ")\n");
  }
  // The record that is there loads.
  gvSound::SetPack("GOOD.PAK");
  EXPECT_EQ(gvSound::LoadPack("SHOT.WAV", 1), 0);
}

TEST_F(SoundPack, MissingPackAndNamesOverTheLimit) {
  gvSound::SetPack("NONE.PAK");
  EXPECT_EQ(gvSound::LoadPack("SHOT.WAV", 1), -1);
  EXPECT_EQ(LastBox(), "gvSound::LoadPack : パックファイル名が指定されていません");
  EXPECT_EQ(gvSound::LoadStream("SHOT.WAV", 0), -1);
  EXPECT_EQ(LastBox(), "gvSound::LoadStream : パックファイル名が指定されていません");
  // A folder is no pack.
  std::filesystem::create_directories(dir_ / "DIR.PAK");
  gvSound::SetPack("DIR.PAK");
  EXPECT_EQ(gvSound::LoadPack("SHOT.WAV", 1), -1);
  EXPECT_EQ(LastBox(), "gvSound::LoadPack : パックファイル名が指定されていません");
  // Nor is a pipe: opening one would wait for a writer that never comes, and appending to
  // one for a reader.
  ASSERT_EQ(mkfifo((dir_ / "PIPE.PAK").c_str(), 0600), 0);
  gvSound::SetPack("PIPE.PAK");
  EXPECT_EQ(gvSound::LoadPack("SHOT.WAV", 1), -1);
  EXPECT_EQ(LastBox(), "gvSound::LoadPack : パックファイル名が指定されていません");
  EXPECT_EQ(gvSound::LoadStream("SHOT.WAV", 0), -1);
  EXPECT_EQ(LastBox(), "gvSound::LoadStream : パックファイル名が指定されていません");
  WriteFile(dir_ / "SHOT.WAV", Wave16({1, 2}));
  gvSound::WritePackRecord("PIPE.PAK", "SHOT.WAV");
  // A pipe in place of a WAV file cannot be read: its record has no format and no data.
  ASSERT_EQ(mkfifo((dir_ / "PIPE.WAV").c_str(), 0600), 0);
  gvSound::WritePackRecord("FROM_PIPE.PAK", "PIPE.WAV");
  EXPECT_EQ(ReadFile(dir_ / "FROM_PIPE.PAK"), Record("PIPE.WAV", {}, {}));

  const std::string name30(26, 'N');
  const std::string name31(27, 'N');
  WriteFile(dir_ / "P.PAK",
            Join({Record(name30 + ".WAV", PcmFormat(1, 44100, 16), Samples16({1, 2})),
                  Record(name31 + ".WAV", PcmFormat(1, 44100, 16), Samples16({1, 2}))}));
  gvSound::SetPack("P.PAK");
  // Over 30 characters is refused before an object is taken or the pack is opened.
  EXPECT_EQ(gvSound::LoadPack((name31 + ".WAV").c_str(), 1), -1);
  EXPECT_EQ(LastBox(), "gvSound::LoadPack : ファイル名が長すぎます");
  EXPECT_EQ(gvSound::LoadStream((name31 + ".WAV").c_str(), 0), -1);
  EXPECT_EQ(LastBox(), "gvSound::LoadStream : ファイル名が長すぎます");
  EXPECT_EQ(gSoundObjects[0].inUse, 0);
  EXPECT_EQ(gvSound::LoadPack((name30 + ".WAV").c_str(), 1), 0);
  // The mix limit and the object limit are those of the loose files.
  EXPECT_EQ(gvSound::LoadPack((name30 + ".WAV").c_str(), 11), -1);
  EXPECT_EQ(LastBox(), "gvSound::LoadPack : ミックス数が多過ぎます");
  for (int i = 1; i < kSoundObjectCount; ++i)
    ASSERT_EQ(gvSound::LoadPack((name30 + ".WAV").c_str(), 1), i);
  EXPECT_EQ(gvSound::LoadPack((name30 + ".WAV").c_str(), 1), -1);
  EXPECT_EQ(LastBox(), "gvSound::LoadPack : オブジェクト数が多過ぎます");
  EXPECT_EQ(gvSound::LoadStream((name30 + ".WAV").c_str(), 0), -1);
  EXPECT_EQ(LastBox(), "gvSound::LoadStream : オブジェクト数が多過ぎます");
}

class NoSoundPack : public SoundTest {
 protected:
  void StartSound() override {
    pf::SetAudioMode(pf::AudioMode::None);
    EXPECT_EQ(gvSound::Init(), 0);
    gvSound::ResetObjects();
  }
};

TEST_F(NoSoundPack, WithoutADeviceTheReadersDoNothing) {
  WriteFile(dir_ / "P.PAK", Record("A.WAV", PcmFormat(1, 44100, 16), Samples16({1, 2})));
  gvSound::SetPack("P.PAK");
  EXPECT_EQ(gvSound::LoadPack("A.WAV", 1), -1);
  EXPECT_EQ(gvSound::LoadStream("A.WAV", 0), -1);
  EXPECT_EQ(gvSound::Streaming(), 0);
  EXPECT_EQ(gvSound::ResetStream(0), 0);
  EXPECT_EQ(Boxes(), 0);
}

}  // namespace
