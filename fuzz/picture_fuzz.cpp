// Any bytes as a picture file, loaded the way the game loads its pictures: read from a file into
// the reading buffer kept from one picture to the next (where the bytes of the inputs before
// lie past this one's end, marked unreadable in this sanitizer build), checked, and copied onto
// a surface. A surface comes exactly when the file decodes, of the decoded size, holding what
// the decoded picture copied onto a surface holds.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "platform/bitmap.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace {

pf::Display* gDisplay = nullptr;
std::string gFolder;

std::string PicturePath() { return gFolder + "/P.BMP"; }

void RemoveFolder() {
  std::remove(PicturePath().c_str());
  rmdir(gFolder.c_str());
}

bool SamePixels(pf::Surface* a, pf::Surface* b) {
  uint16_t *pa = nullptr, *pb = nullptr;
  int pitchA = 0, pitchB = 0;
  if (pf::LockSurface(a, &pa, &pitchA) != pf::kSurfaceOk) return false;
  if (pf::LockSurface(b, &pb, &pitchB) != pf::kSurfaceOk) {
    pf::UnlockSurface(a);
    return false;
  }
  bool same = true;
  const size_t rowBytes = static_cast<size_t>(pf::SurfaceWidth(a)) * sizeof(uint16_t);
  for (int y = 0; y < pf::SurfaceHeight(a) && same; ++y)
    same = std::memcmp(reinterpret_cast<uint8_t*>(pa) + static_cast<ptrdiff_t>(y) * pitchA,
                       reinterpret_cast<uint8_t*>(pb) + static_cast<ptrdiff_t>(y) * pitchB,
                       rowBytes) == 0;
  pf::UnlockSurface(b);
  pf::UnlockSurface(a);
  return same;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pf::SetHeadless(true);
  gDisplay = pf::OpenDisplay();
  // A folder in memory where there is one: every input is written to a file.
  struct stat st;
  std::string pattern = (stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) ? "/dev/shm" : "/tmp");
  pattern += "/picture_fuzz_XXXXXX";
  if (!gDisplay || !mkdtemp(pattern.data())) std::abort();
  gFolder = pattern;
  std::atexit(RemoveFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(PicturePath().c_str(), "wb");
  if (!f) std::abort();
  const bool written = std::fwrite(data, 1, size, f) == size;
  if (std::fclose(f) != 0 || !written) std::abort();

  int askedWidth = -1, askedHeight = -1;
  pf::Surface* loaded = pf::LoadPictureSurface(PicturePath(), [&](int width, int height) {
    askedWidth = width;
    askedHeight = height;
    return pf::CreateSurface(gDisplay, width, height, pf::SurfaceMemory::System);
  });
  const std::optional<pf::Bitmap> decoded = pf::DecodeBitmap(data, size);
  if (!decoded) {
    if (loaded || askedWidth != -1) std::abort();
    return 0;
  }
  if (askedWidth != decoded->width || askedHeight != decoded->height) std::abort();
  if (!loaded) return 0;  // no surface of that size could be made
  pf::Surface* copied =
      pf::CreateSurface(gDisplay, decoded->width, decoded->height, pf::SurfaceMemory::System);
  if (copied) {
    if (pf::CopyBitmapToSurface(*decoded, copied) != pf::kSurfaceOk) std::abort();
    if (!SamePixels(loaded, copied)) std::abort();
    pf::ReleaseSurface(copied);
  }
  pf::ReleaseSurface(loaded);
  return 0;
}
