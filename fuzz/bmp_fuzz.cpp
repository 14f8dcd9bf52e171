// Any bytes given as a BMP file: the header check refuses what the file cannot hold, and what
// it lets through decodes within the size limit or fails cleanly. Where our own reader takes
// the file, SDL's reader must give exactly the same picture.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const bool plausible = pf::CheckBitmapHeader(data, size);
  std::optional<pf::Bitmap> bitmap = pf::DecodeBitmap(data, size);
  if (bitmap && !plausible) std::abort();
  if (bitmap && (bitmap->width <= 0 || bitmap->height <= 0 ||
                 static_cast<int64_t>(bitmap->width) * bitmap->height > pf::kMaxBitmapPixels))
    std::abort();
  if (pf::IsPlainPicture(data, size)) {
    if (!plausible || !bitmap) std::abort();
    const std::optional<pf::Bitmap> sdl = pf::DecodeBitmapWithSdl(data, size);
    if (!sdl || sdl->width != bitmap->width || sdl->height != bitmap->height ||
        sdl->pixels != bitmap->pixels)
      std::abort();
  }
  return 0;
}
