// The image pack in the picture objects: naming the pack, loading an entry into a new object
// or into an existing one, and building a pack from the BMP files of a folder.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <strings.h>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/draw/pack.h"
#include "engine/system/system.h"
#include "platform/bitmap.h"
#include "platform/system.h"

char gPackPath[256] = {};

namespace {

constexpr char kNoPack[] = "パックファイル名が指定されていません";
constexpr char kCannotRead[] = "BMPファイルを読み込めません";
constexpr char kCannotExpand[] = "サーフェース間で展開できません";
constexpr char kTooLong[] = "ファイル名またはリソース名が長すぎます";
constexpr char kCannotCreate[] = "スプライトを作成できません";

// The copy from the temporary surface is tried this often when surfaces keep getting lost.
constexpr int kCopyAttempts = 10;

bool IsRegularFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// A file under the program folder, whatever the letter case of the name and with '\' as a
// separator: the existing file when there is one, else the path as given.
std::string FilePath(const std::string& name) {
  std::string path = gvSystem::GetPath(0) + name;
  if (std::optional<std::string> found = pf::FindFile(path)) return *found;
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

// Opens the pack named by gvDraw::SetPack for reading; only a plain file is taken, so a
// folder or a pipe of that name can neither be scanned nor stall the reader.
std::FILE* OpenPack() {
  if (gPackPath[0] == '\0') return nullptr;
  std::optional<std::string> found = pf::FindFile(gPackPath);
  if (!found || !IsRegularFile(*found)) return nullptr;
  return std::fopen(found->c_str(), "rb");
}

int CurrentKey() { return gNoKeyMode ? -1 : gDefaultKey; }

void CopyName(DrawObject& record, const std::string& name) {
  std::strncpy(record.name, name.c_str(), sizeof record.name - 1);
  record.name[sizeof record.name - 1] = '\0';
}

// Gives record n a new empty surface of the entry's size, as an object made by
// CreateObject: named "*", source 0, memory type 2, the current colour key. Its old surface
// is released first. On failure the record is left free.
bool RefillRecord(const char* place, EngineObjectId n, int width, int height, int memoryType) {
  DrawObject& record = gDrawObjects[n];
  if (record.surface) pf::ReleaseSurface(record.surface);
  record.surface = nullptr;
  CopyName(record, "*");
  record.source = 0;
  record.memoryType = 2;
  record.width = static_cast<uint16_t>(width);
  record.height = static_cast<uint16_t>(height);
  pf::Surface* surface =
      draw_internal::ScreenReady()
          ? pf::CreateSurface(gDirectDraw, width, height, draw_internal::LoaderMemory(memoryType))
          : nullptr;
  if (!surface) {
    record.name[0] = '\0';
    record.colorKey = 0;
    record.width = 0;
    record.height = 0;
    gvSystem::Error(place, kCannotCreate);
    return false;
  }
  record.surface = surface;
  const int key = CurrentKey();
  draw_internal::ApplyColorKey(surface, key);
  record.colorKey = key;
  return true;
}

// Reads the named entry of the pack. With target -1 it goes into a new object (LoadPack);
// otherwise into record target, whose surface is replaced (SwapPack). The pixels are
// converted to the screen's format in a temporary object and copied over in one blit.
// The object's number, or 0.
EngineObjectId ReadEntry(const char* place, const char* name, EngineObjectId target,
                         int memoryType) {
  if (!name) name = "";
  // A name longer than a pack entry holds can match no entry; the object keeps the name, which
  // therefore always fits its record.
  if (std::strlen(name) > image_pack::kMaxEntryName) return gvSystem::Error(place, kTooLong);

  std::FILE* file = OpenPack();
  if (!file) return gvSystem::Error(place, kNoPack);
  const std::string key = image_pack::UpperName(name);
  image_pack::PackEntry entry;
  // An empty name would leave the object looking free.
  if (key.empty() || !image_pack::FindEntry(file, key, &entry)) {
    std::fclose(file);
    return gvSystem::Error(place, kCannotRead, std::string(name) + " in the image pack");
  }

  // Number 0 is a valid target of SwapPack, so success is told apart from the number.
  EngineObjectId object = target;
  bool made = false;
  if (target < 0) {
    object = gvDraw::CreateObject(entry.width, entry.height, memoryType);
    made = object != 0;
  } else {
    made = RefillRecord(place, target, entry.width, entry.height, memoryType);
  }
  const EngineObjectId temporary = made ? gvDraw::CreateObject(entry.width, entry.height, 2) : 0;
  auto releaseBoth = [&] {
    if (made) gvDraw::ReleaseObject(object);
    if (temporary) gvDraw::ReleaseObject(temporary);
  };
  if (!made || !temporary) {  // the failure has been reported
    std::fclose(file);
    releaseBoth();
    return 0;
  }

  pf::Surface* staging = gDrawObjects[temporary].surface;
  uint16_t* pixels = nullptr;
  int pitch = 0;
  if (pf::LockSurface(staging, &pixels, &pitch) != pf::kSurfaceOk) {
    std::fclose(file);
    releaseBoth();
    return 0;
  }
  const bool read = image_pack::ReadRows(file, entry, [&](int y, const uint16_t* values) {
    auto* row = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) +
                                            static_cast<std::ptrdiff_t>(y) * pitch);
    for (int x = 0; x < entry.width; ++x)
      row[x] = image_pack::ScreenPixel(values[x], gRedShift5, gGreenShift5, gBlueShift5);
  });
  pf::UnlockSurface(staging);
  std::fclose(file);
  if (!read) {
    releaseBoth();
    return gvSystem::Error(place, kCannotRead, std::string(name) + " in the image pack");
  }

  const pf::Rect whole{0, 0, entry.width, entry.height};
  bool copied = false;
  for (int attempt = 0; attempt < kCopyAttempts && !copied; ++attempt) {
    const int result =
        pf::Blt(gDrawObjects[object].surface, whole, gDrawObjects[temporary].surface, whole, false);
    copied = result == pf::kSurfaceOk;
    if (result == pf::kSurfaceLost) gvDraw::Restore();
  }
  if (!copied) {
    releaseBoth();
    return gvSystem::Error(place, kCannotExpand);
  }
  gvDraw::ReleaseObject(temporary);

  DrawObject& record = gDrawObjects[object];
  const int colorKey = CurrentKey();
  draw_internal::ApplyColorKey(record.surface, colorKey);
  record.colorKey = colorKey;
  CopyName(record, key);
  record.source = 1;
  record.memoryType = 2;
  record.width = static_cast<uint16_t>(entry.width);
  record.height = static_cast<uint16_t>(entry.height);
  return object;
}

bool EndsWithBmp(const std::string& name) {
  return name.size() >= 4 && strcasecmp(name.c_str() + name.size() - 4, ".bmp") == 0;
}

}  // namespace

void gvDraw::SetPack(const char* name) {
  const std::string path = gvSystem::GetPath(0) + (name ? name : "");
  // A path that does not fit names no pack rather than a shortened one.
  if (path.size() >= sizeof gPackPath) {
    gPackPath[0] = '\0';
    return;
  }
  std::memcpy(gPackPath, path.c_str(), path.size() + 1);
}

EngineObjectId gvDraw::LoadPack(const char* name, int memoryType) {
  return ReadEntry("gvDraw::LoadPack", name, -1, memoryType);
}

int gvDraw::SwapPack(const char* name, EngineObjectId object, int memoryType) {
  if (object < 0 || object >= kDrawObjectCount) return 0;
  return ReadEntry("gvDraw::SwapPack", name, object, memoryType);
}

int gvDraw::Convert(const char* packName, const char* folder, int replace) {
  if (!packName) packName = "";
  if (!folder) folder = "";
  if (replace) {
    const std::string pack = FilePath(packName);
    if (IsRegularFile(pack)) std::remove(pack.c_str());
  }
  // The folder's BMP files, whatever the letter case of their names, in name order so that
  // the same folder always gives the same pack.
  std::vector<std::string> files;
  const std::string where = FilePath(folder);
  std::error_code ec;
  if (std::filesystem::is_directory(where, ec)) {
    for (const auto& item : std::filesystem::directory_iterator(where, ec)) {
      const std::string file = item.path().filename().string();
      if (EndsWithBmp(file) && IsRegularFile(item.path().string())) files.push_back(file);
    }
  }
  std::sort(files.begin(), files.end());
  for (const std::string& file : files) {
    const std::string picture =
        image_pack::UpperName(folder[0] ? std::string(folder) + "\\" + file : file);
    ConvertFile(packName, picture.c_str());
  }
  return 1;
}

void gvDraw::ConvertFile(const char* packName, const char* pictureName) {
  if (!packName) packName = "";
  if (!pictureName) pictureName = "";
  const EngineObjectId object = LoadObject(pictureName, 1);
  if (object == 0) return;  // reported by the loader; the picture is left out
  // The colours are read from the picture file at 8 bits a channel: the object's surface
  // holds 16-bit pixels, in which the darkest colours would already have become black.
  std::optional<pf::Bitmap> bitmap = pf::LoadBitmapFile(gvSystem::GetPath(0) + pictureName);
  if (bitmap) {
    std::vector<uint16_t> pixels;
    pixels.reserve(bitmap->pixels.size());
    for (uint32_t rgb : bitmap->pixels)
      pixels.push_back(image_pack::PackPixel((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    // The entry holds the file's own name, without its folder.
    const std::string picture = pictureName;
    const size_t cut = picture.find_last_of("\\/");
    const std::string entryName = cut == std::string::npos ? picture : picture.substr(cut + 1);
    const std::vector<uint8_t> bytes =
        image_pack::EncodeEntry(entryName, bitmap->width, bitmap->height, pixels);
    const std::string pack = FilePath(packName);
    std::error_code ec;
    const bool usable = !std::filesystem::exists(pack, ec) || IsRegularFile(pack);
    if (!bytes.empty() && usable) {
      if (std::FILE* file = std::fopen(pack.c_str(), "ab")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
      }
    }
  }
  ReleaseObject(object);
}
