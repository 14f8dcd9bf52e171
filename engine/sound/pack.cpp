// The sound pack: writing it from a folder of WAV files, and loading its records into sound
// objects with duplicates, as LoadObject loads loose files.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/sound/loader.h"
#include "engine/sound/pack_reader.h"
#include "engine/sound/sound.h"
#include "engine/system/system.h"
#include "platform/system.h"

std::string gSoundPackPath;

namespace {

constexpr const char* kLoadPlace = "gvSound::LoadPack";

std::string Slashes(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

// Where a file to be appended to lies: the file itself when it exists in any letter case,
// else a new file of that name in its folder (found in any letter case).
std::string WritablePath(const std::string& path) {
  if (std::optional<std::string> found = pf::FindFile(path)) return *found;
  const std::string p = Slashes(path);
  const size_t slash = p.rfind('/');
  if (slash != std::string::npos && slash > 0) {
    if (std::optional<std::string> folder = pf::FindFile(p.substr(0, slash)))
      return *folder + p.substr(slash);
  }
  return p;
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

bool EndsWithWav(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = PackUpperName(name.substr(name.size() - 4));
  return tail == ".WAV";
}

// The WAV files of a folder, in name order (empty when the folder cannot be read).
std::vector<std::string> WaveFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::optional<std::string> found = pf::FindFile(folder);
  if (!found) return names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(*found, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    if (EndsWithWav(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

namespace sound_loader {

std::FILE* OpenPack(const std::string& path) {
  std::optional<std::string> found = pf::FindFile(path);
  if (!found) return nullptr;
  // Only a plain file: a folder cannot be read, and opening a pipe would wait for a writer.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(*found, ec)) return nullptr;
  return std::fopen(found->c_str(), "rb");
}

std::string InPack(const std::string& name, const std::string& packPath) {
  return name + " in the sound pack " + packPath;
}

std::FILE* OpenPackRecord(const std::string& name, PackRecord* record, const char* place) {
  std::FILE* file = OpenPack(gSoundPackPath);
  if (!file) {
    Fail(place, "パックファイル名が指定されていません", gSoundPackPath);
    return nullptr;
  }
  if (FindPackRecord(file, PackUpperName(name), record) != PackFind::Found) {
    std::fclose(file);
    Fail(place, "WAVEファイルを読み込めません", InPack(name, gSoundPackPath));
    return nullptr;
  }
  return file;
}

}  // namespace sound_loader

void gvSound::SetPack(const char* packName) {
  gSoundPackPath = gvSystem::GetPath(0) + (packName ? packName : "");
}

int gvSound::Convert(const char* packName, const char* folder, int deleteFirst) {
  const std::string pack = packName ? packName : "";
  const std::string dir = folder ? folder : "";
  const std::string& programFolder = gvSystem::GetPath(0);
  if (deleteFirst) {
    if (std::optional<std::string> found = pf::FindFile(programFolder + pack)) {
      std::error_code ec;
      if (!std::filesystem::is_directory(*found, ec)) std::remove(found->c_str());
    }
  }
  for (const std::string& file : WaveFiles(programFolder + dir)) {
    const std::string relative = PackUpperName(dir.empty() ? file : dir + "\\" + file);
    WritePackRecord(pack.c_str(), relative.c_str());
  }
  return 1;
}

void gvSound::WritePackRecord(const char* packName, const char* wavePath) {
  const std::string relative = wavePath ? wavePath : "";
  const std::string& programFolder = gvSystem::GetPath(0);
  // A file that cannot be read still gives a record: its name with no format and no data.
  std::vector<uint8_t> format, data;
  ReadWave(programFolder + relative, format, data);
  const size_t slash = relative.find_last_of("\\/");
  const std::string name = slash == std::string::npos ? relative : relative.substr(slash + 1);

  std::vector<uint8_t> record;
  record.reserve(4 + name.size() + 1 + 4 + format.size() + data.size());
  Put32(record, static_cast<uint32_t>(data.size()));
  record.insert(record.end(), name.begin(), name.end());
  record.push_back(0);
  Put32(record, static_cast<uint32_t>(format.size()));
  record.insert(record.end(), format.begin(), format.end());
  record.insert(record.end(), data.begin(), data.end());

  const std::string path = WritablePath(programFolder + (packName ? packName : ""));
  // A new file or a plain one: appending to a pipe would wait for a reader.
  std::error_code ec;
  if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) return;
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) return;
  std::fwrite(record.data(), 1, record.size(), f);
  std::fclose(f);
}

SoundObjectId gvSound::LoadPack(const char* name, int mix) {
  if (!gSoundAvailable) return -1;
  if (mix > kSoundMixMax || mix < -kSoundMixMax)
    return sound_loader::Fail(kLoadPlace, "ミックス数が多過ぎます");
  const std::string recordName = name ? name : "";
  const int object = sound_loader::TakeObject(recordName, kLoadPlace, "ファイル名が長すぎます");
  if (object < 0) return -1;
  SoundObject& o = gSoundObjects[object];

  PackRecord record;
  std::FILE* file = sound_loader::OpenPackRecord(recordName, &record, kLoadPlace);
  if (!file) return -1;
  std::vector<uint8_t> data;
  const bool read = ReadPackBytes(file, record.dataOffset, record.dataSize, data);
  std::fclose(file);
  if (!read) {
    return sound_loader::Fail(kLoadPlace, "WAVEファイルを読み込めません",
                              sound_loader::InPack(recordName, gSoundPackPath));
  }

  if (!sound_loader::MakeCopies(o, mix, record.format, data, 0, kLoadPlace,
                                sound_loader::InPack(recordName, gSoundPackPath)))
    return -1;
  o.inUse = 1;
  o.fromPack = 1;
  o.stream = SoundStream{};
  if (!gSoundReloading) o.name = recordName;
  return object;
}
