// The table of picture objects: loading pictures into numbered objects, empty objects,
// reloading, releasing, colour keys and the recovery of lost surfaces.
#include <cstring>
#include <string>

#include "engine/draw/draw.h"
#include "engine/system/system.h"
#include "platform/bitmap.h"

// A record's name decides whether its number is taken: empty means free, "*" marks an object made
// without a picture, and other names say what to load again. Loading claims a record, lets
// FindAndCopy create and fill the surface, then sets the colour key from the defaults in force at
// that moment. The record keeps the key as it was asked for, so that Restore can reload a lost
// picture through the swap functions and key it the same way. Numbers below kFirstLoadedObject are
// never handed out by loading; SetEngineObject can fill them directly.
DrawObject gDrawObjects[kDrawObjectCount];
// Read when a picture is loaded or an object created; changing it leaves existing objects as they
// are.
int gDefaultKey = 0;
// While nonzero, new pictures get the key -1, which takes the colour of their top-left pixel, and
// gDefaultKey is ignored.
int gNoKeyMode = 0;

namespace {

constexpr size_t kMaxNameLength = 30;
constexpr char kTooLong[] = "ファイル名またはリソース名が長すぎます";
constexpr char kTooMany[] = "オブジェクト数が多過ぎます";
constexpr char kCannotRead[] = "BMPファイルを読み込めません";

// Forgets the surface without releasing it, so a caller that still owns one must release it first.
// The emptied name makes the number free again.
void ClearRecord(DrawObject& record) {
  record.surface = nullptr;
  record.name[0] = '\0';
  record.source = 0;
  record.memoryType = 2;
  record.colorKey = 0;
  record.width = 0;
  record.height = 0;
}

// strncpy writes no terminator when the name fills the buffer, so the last byte is set by hand and
// a longer name is cut.
void SetName(DrawObject& record, const char* name) {
  std::strncpy(record.name, name, sizeof record.name - 1);
  record.name[sizeof record.name - 1] = '\0';
}

// Claims the lowest free record from 4 under the given name; -1 when every one is in use.
int ClaimRecord(const char* name) {
  for (int i = kFirstLoadedObject; i < kDrawObjectCount; ++i) {
    DrawObject& record = gDrawObjects[i];
    // The name is tested, not the surface, so a record whose picture failed to load in SwapObject
    // still counts as taken while it has a name.
    if (record.name[0] != '\0') continue;
    SetName(record, name);
    record.source = 0;
    record.memoryType = 2;
    return i;
  }
  return -1;
}

// Finds the picture file named (in the program's folder) and copies it into a new surface of
// the record. There are no pictures built into the program here, so the file is the only
// place a picture can come from. False when no picture was found or no surface could be made.
bool FindAndCopy(DrawObject& record, const char* name, int memoryType) {
  if (!draw_internal::ScreenReady()) return false;
  pf::Surface* surface = pf::LoadPictureSurface(
      gvSystem::GetPath(0) + name, [&record, memoryType](int width, int height) {
        pf::Surface* made =
            pf::CreateSurface(gDirectDraw, width, height, draw_internal::LoaderMemory(memoryType));
        if (!made) return made;
        // The record gets the surface before any pixels are loaded. If the load fails after this
        // point, the surface is still in the record, where LoadObject finds it and releases it.
        record.surface = made;
        record.width = static_cast<uint16_t>(width);
        record.height = static_cast<uint16_t>(height);
        pf::RestoreSurface(made);
        return made;
      });
  if (!surface) return false;
  const int key = gNoKeyMode ? -1 : gDefaultKey;
  // Must follow the copying of the picture, since a key of -1 is read from the picture's first
  // pixel.
  draw_internal::ApplyColorKey(surface, key);
  record.colorKey = key;
  return true;
}

bool ValidNumber(EngineObjectId object) { return object >= 0 && object < kDrawObjectCount; }

}  // namespace

// Gives null for a number out of range, for an empty record, and for every object while the screen
// is not ready, so callers need only this one test.
pf::Surface* draw_internal::ObjectSurface(EngineObjectId object) {
  if (!ValidNumber(object) || !ScreenReady()) return nullptr;
  return gDrawObjects[object].surface;
}

// A color of -1 means the colour of the top-left pixel; other values are converted to the
// surface's own pixel format. The lock is needed to read that pixel.
void draw_internal::ApplyColorKey(pf::Surface* surface, int color) {
  if (!surface) return;
  uint32_t value = 0xFFFFFFFFu;  // what a surface that cannot be read gives
  uint16_t* pixels = nullptr;
  int pitch = 0;
  if (pf::LockSurface(surface, &pixels, &pitch) == pf::kSurfaceOk) {
    value = color == -1 ? pixels[0] : pf::ColorToPixel(surface, static_cast<uint32_t>(color));
    pf::UnlockSurface(surface);
  }
  pf::SetColorKey(surface, value);
}

// Only 2 selects the default placement; every other value means system memory.
pf::SurfaceMemory draw_internal::LoaderMemory(int memoryType) {
  return memoryType == 2 ? pf::SurfaceMemory::Default : pf::SurfaceMemory::System;
}

// The engine's own objects below kFirstLoadedObject are left alone, and no surface is released
// here.
void draw_internal::ClearLoadedRecords() {
  for (int i = kFirstLoadedObject; i < kDrawObjectCount; ++i) ClearRecord(gDrawObjects[i]);
}

// Includes the engine's own objects. Each record is cleared straight after its release so that no
// pointer to a dead surface remains.
void draw_internal::ReleaseAllObjects() {
  for (DrawObject& record : gDrawObjects) {
    if (!record.surface) continue;
    pf::ReleaseSurface(record.surface);
    ClearRecord(record);
  }
}

// The number is not checked, so it must be a valid index, and a surface already in the record is
// overwritten without being released.
void draw_internal::SetEngineObject(EngineObjectId object, pf::Surface* surface, const char* name,
                                    int width, int height) {
  DrawObject& record = gDrawObjects[object];
  record.surface = surface;
  SetName(record, name);
  record.source = 0;
  record.memoryType = 2;
  record.colorKey = 0;
  record.width = static_cast<uint16_t>(width);
  record.height = static_cast<uint16_t>(height);
}

EngineObjectId gvDraw::LoadObject(const char* name, int memoryType) {
  if (!name) name = "";
  // Checked before a record is claimed, so a refused name leaves nothing to undo.
  if (std::strlen(name) > kMaxNameLength) return gvSystem::Error("gvDraw::LoadObject", kTooLong);
  const int n = ClaimRecord(name);
  if (n < 0) return gvSystem::Error("gvDraw::LoadObject", kTooMany);
  DrawObject& record = gDrawObjects[n];
  if (!FindAndCopy(record, name, memoryType)) {
    // The failure may have come before or after the surface was made; clearing the record
    // afterwards frees the number for the next load.
    pf::ReleaseSurface(record.surface);
    ClearRecord(record);
    return gvSystem::Error("gvDraw::LoadObject", kCannotRead, gvSystem::GetPath(0) + name);
  }
  return n;
}

EngineObjectId gvDraw::CreateObject(int width, int height, int memoryType) {
  // The name "*" keeps the number taken and tells Restore that there is no picture to reload.
  const int n = ClaimRecord("*");
  if (n < 0) return gvSystem::Error("gvDraw::CreateObject", kTooMany);
  DrawObject& record = gDrawObjects[n];
  record.width = static_cast<uint16_t>(width);
  record.height = static_cast<uint16_t>(height);
  pf::Surface* surface =
      draw_internal::ScreenReady() && width <= 0xFFFF && height <= 0xFFFF
          ? pf::CreateSurface(gDirectDraw, width, height, draw_internal::LoaderMemory(memoryType))
          : nullptr;
  if (!surface) {
    ClearRecord(record);
    return gvSystem::Error("gvDraw::CreateObject", "スプライトを作成できません");
  }
  record.surface = surface;
  const int key = gNoKeyMode ? -1 : gDefaultKey;
  draw_internal::ApplyColorKey(surface, key);
  record.colorKey = key;
  return n;
}

// Loads another picture under the same number, so ids held elsewhere stay valid. The old surface
// is released before the new picture is read; if reading fails, the old picture is gone.
int gvDraw::SwapObject(const char* name, EngineObjectId object, int memoryType) {
  if (!name) name = "";
  if (std::strlen(name) > kMaxNameLength) return gvSystem::Error("gvDraw::SwapObject", kTooLong);
  if (!ValidNumber(object)) return 0;
  DrawObject& record = gDrawObjects[object];
  const std::string kept = name;  // the name may be the record's own
  if (record.surface) {
    pf::ReleaseSurface(record.surface);
    record.surface = nullptr;
  }
  SetName(record, kept.c_str());
  // Marks the picture as coming from a file of its own, so Restore reloads it here and not through
  // SwapPack.
  record.source = 0;
  record.memoryType = 2;
  if (!FindAndCopy(record, kept.c_str(), memoryType))
    return gvSystem::Error("gvDraw::SwapObject", kCannotRead, gvSystem::GetPath(0) + kept);
  return 1;
}

// Emptying the name is what frees the number. The source and memoryType fields may stay as they
// are, since ClaimRecord resets them on the next use.
void gvDraw::ReleaseObject(EngineObjectId object) {
  if (!ValidNumber(object)) return;
  DrawObject& record = gDrawObjects[object];
  if (!record.surface) return;
  pf::ReleaseSurface(record.surface);
  record.surface = nullptr;
  record.name[0] = '\0';
  record.colorKey = 0;
  record.width = 0;
  record.height = 0;
}

// The primary surface and back buffer come first, then the engine's own objects, which are
// restored but not reloaded. Loaded pictures are restored and then read again from where they
// came.
void gvDraw::Restore() {
  pf::RestoreSurface(gPrimarySurface);
  if (pf::IsSurfaceLost(gBackBuffer)) pf::RestoreSurface(gBackBuffer);
  for (int i = 0; i < kFirstLoadedObject; ++i) {
    pf::Surface* s = gDrawObjects[i].surface;
    if (pf::IsSurfaceLost(s)) pf::RestoreSurface(s);
  }
  for (int i = kFirstLoadedObject; i < kDrawObjectCount; ++i) {
    DrawObject& record = gDrawObjects[i];
    if (record.name[0] == '\0' || !record.surface || !pf::IsSurfaceLost(record.surface)) continue;
    pf::RestoreSurface(record.surface);
    if (std::strcmp(record.name, "*") == 0) continue;
    // The reload gives the picture its own key back.
    SetDefaultKey(record.colorKey);
    // Copied because reloading rewrites the record's name while this one is still in use.
    const std::string name = record.name;
    if (record.source == 1) {
      SwapPack(name.c_str(), i, record.memoryType);
    } else {
      SwapObject(name.c_str(), i, record.memoryType);
    }
  }
}

// Also ends the mode set by NoDefaultKey, so of the two calls the later one counts.
void gvDraw::SetDefaultKey(int color) {
  gDefaultKey = color;
  gNoKeyMode = 0;
}

void gvDraw::NoDefaultKey() { gNoKeyMode = 1; }

// The colour is recorded as well as applied, so a later reload in Restore brings it back. Passing
// -1 does the same as KeyFromCorner.
void gvDraw::SetKey(EngineObjectId object, int color) {
  pf::Surface* surface = draw_internal::ObjectSurface(object);
  if (!surface) return;
  gDrawObjects[object].colorKey = color;
  draw_internal::ApplyColorKey(surface, color);
}

void gvDraw::KeyFromCorner(EngineObjectId object) {
  pf::Surface* surface = draw_internal::ObjectSurface(object);
  if (!surface) return;
  // Records the request and not the colour found, so a reload reads the corner of the new pixels.
  gDrawObjects[object].colorKey = -1;
  draw_internal::ApplyColorKey(surface, -1);
}

// Hands over the raw pixel value without converting it. Nothing changes if either object has no
// surface or no key can be read from the source.
void gvDraw::CopyKey(EngineObjectId destination, EngineObjectId source) {
  pf::Surface* to = draw_internal::ObjectSurface(destination);
  pf::Surface* from = draw_internal::ObjectSurface(source);
  uint32_t key = 0;
  if (!to || !from || !pf::GetColorKey(from, &key)) return;
  pf::SetColorKey(to, key);
}
