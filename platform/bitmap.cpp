#include "platform/bitmap.h"

#include <SDL.h>
#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/system.h"

namespace pf {
namespace {

// Files larger than this are not pictures we would load.
constexpr long kMaxFileBytes = 256L * 1024 * 1024;

uint32_t U16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8); }
uint32_t U32(const uint8_t* p) { return U16(p) | (U16(p + 2) << 16); }
int32_t I32(const uint8_t* p) {
  uint32_t v = U32(p);
  int32_t out;
  std::memcpy(&out, &v, sizeof out);
  return out;
}

struct Channel {
  int shift = 0;  // bit position in the pixel
  int bits = 0;   // width of the field
};

Channel ChannelOf(uint32_t mask) {
  Channel c;
  while (mask != 0 && (mask & 1u) == 0) {
    mask >>= 1;
    ++c.shift;
  }
  while (mask & 1u) {
    mask >>= 1;
    ++c.bits;
  }
  return c;
}

uint32_t Place(uint32_t value8, const Channel& c) {
  if (c.bits == 0) return 0;
  uint32_t v = c.bits >= 8 ? value8 << (c.bits - 8) : value8 >> (8 - c.bits);
  return v << c.shift;
}

}  // namespace

bool CheckBitmapHeader(const uint8_t* data, size_t size) {
  if (!data || size < 14 + 12 || data[0] != 'B' || data[1] != 'M') return false;
  const uint64_t offset = U32(data + 10);
  const uint32_t infoSize = U32(data + 14);
  int64_t width = 0, height = 0;
  uint32_t bpp = 0, compression = 0;
  if (infoSize == 12) {
    // OS/2 1.x core header: unsigned 16-bit sizes, never compressed.
    width = U16(data + 18);
    height = U16(data + 20);
    bpp = U16(data + 24);
  } else if (infoSize >= 16 && infoSize <= 124) {
    // Windows and OS/2 2.x headers: signed 32-bit sizes.
    if (size < 14 + static_cast<uint64_t>(infoSize)) return false;
    width = I32(data + 18);
    const int32_t h = I32(data + 22);
    if (h == INT_MIN) return false;
    height = h;
    bpp = U16(data + 28);
    if (infoSize >= 20) compression = U32(data + 30);
  } else {
    return false;
  }
  if (size < 14 + static_cast<uint64_t>(infoSize)) return false;
  if (width <= 0 || height == 0) return false;
  const int64_t rows = height < 0 ? -height : height;
  if (width * rows > kMaxBitmapPixels) return false;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
  // The pixel data starts after the headers and inside the file.
  if (offset < 14 + static_cast<uint64_t>(infoSize) || offset >= size) return false;
  switch (compression) {
    case 0:  // plain rows
    case 3:  // rows with bit fields
    case 6: {
      const uint64_t rowBytes = ((static_cast<uint64_t>(width) * bpp + 31) / 32) * 4;
      if (offset + rowBytes * static_cast<uint64_t>(rows) > size) return false;
      return true;
    }
    case 1:  // RLE8
      return bpp == 8;
    case 2:  // RLE4
      return bpp == 4;
    default:
      return false;
  }
}

std::optional<Bitmap> DecodeBitmap(const uint8_t* data, size_t size) {
  if (!CheckBitmapHeader(data, size)) return std::nullopt;
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!rw) return std::nullopt;
  SDL_Surface* loaded = SDL_LoadBMP_RW(rw, 1);
  if (!loaded) return std::nullopt;
  // 8 bits per channel holds every colour a BMP can give exactly; the reduction to 16 bits
  // is ours, by truncation.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  if (!rgb) return std::nullopt;
  Bitmap out;
  out.width = rgb->w;
  out.height = rgb->h;
  if (out.width <= 0 || out.height <= 0 ||
      static_cast<int64_t>(out.width) * out.height > kMaxBitmapPixels) {
    SDL_FreeSurface(rgb);
    return std::nullopt;
  }
  out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  bool ok = SDL_LockSurface(rgb) == 0;
  if (ok) {
    for (int y = 0; y < out.height; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgb->pixels) +
                                                         static_cast<ptrdiff_t>(y) * rgb->pitch);
      for (int x = 0; x < out.width; ++x)
        out.pixels[static_cast<size_t>(y) * out.width + x] = row[x] & 0xFFFFFF;
    }
    SDL_UnlockSurface(rgb);
  }
  SDL_FreeSurface(rgb);
  if (!ok) return std::nullopt;
  return out;
}

std::optional<Bitmap> LoadBitmapFile(const std::string& path) {
  std::optional<std::string> found = FindFile(path);
  // Only a plain file: opening a pipe would wait for a writer.
  struct stat st;
  if (!found || stat(found->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  std::FILE* f = std::fopen(found->c_str(), "rb");
  if (!f) return std::nullopt;
  std::vector<uint8_t> bytes;
  bool ok = std::fseek(f, 0, SEEK_END) == 0;
  long length = ok ? std::ftell(f) : -1;
  ok = ok && length > 0 && length <= kMaxFileBytes && std::fseek(f, 0, SEEK_SET) == 0;
  if (ok) {
    bytes.resize(static_cast<size_t>(length));
    ok = std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
  }
  std::fclose(f);
  if (!ok) return std::nullopt;
  return DecodeBitmap(bytes.data(), bytes.size());
}

int CopyBitmapToSurface(const Bitmap& bitmap, Surface* surface) {
  if (!surface || bitmap.width <= 0 || bitmap.height <= 0 ||
      bitmap.pixels.size() < static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height))
    return kSurfaceInvalid;
  PixelFormat format;
  if (!GetPixelFormat(surface, &format)) return kSurfaceInvalid;
  uint16_t* pixels = nullptr;
  int pitch = 0;
  int result = LockSurface(surface, &pixels, &pitch);
  if (result != kSurfaceOk) return result;
  const Channel red = ChannelOf(format.redMask), green = ChannelOf(format.greenMask),
                blue = ChannelOf(format.blueMask);
  const int w = SurfaceWidth(surface), h = SurfaceHeight(surface);
  for (int y = 0; y < h; ++y) {
    const int sy = static_cast<int>(static_cast<int64_t>(y) * bitmap.height / h);
    const uint32_t* src = &bitmap.pixels[static_cast<size_t>(sy) * bitmap.width];
    auto* row = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) +
                                            static_cast<ptrdiff_t>(y) * pitch);
    for (int x = 0; x < w; ++x) {
      const uint32_t c = src[static_cast<int64_t>(x) * bitmap.width / w];
      row[x] = static_cast<uint16_t>(Place((c >> 16) & 0xFF, red) | Place((c >> 8) & 0xFF, green) |
                                     Place(c & 0xFF, blue));
    }
  }
  UnlockSurface(surface);
  return kSurfaceOk;
}

}  // namespace pf
