#include "platform/bitmap.h"

#include <SDL.h>
#include <sanitizer/asan_interface.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/memory.h"
#include "platform/system.h"

namespace pf {
namespace {

// Files larger than this are not pictures we would load.
constexpr long kMaxFileBytes = 256L * 1024 * 1024;

uint32_t U16(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8);
}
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
    default: return false;
  }
}

namespace {

// Where the rows of a picture the reader here decodes itself lie in the file: plain 24-bit
// rows (blue, green, red) under a Windows header that SDL's reader would read the same way.
struct DirectRows {
  int width = 0, height = 0;
  size_t firstRow = 0;  // offset of the top row
  ptrdiff_t step = 0;   // bytes from a row to the one below it
};

std::optional<DirectRows> FindDirectRows(const uint8_t* data, size_t size) {
  if (!CheckBitmapHeader(data, size)) return std::nullopt;
  const uint32_t infoSize = U32(data + 14);
  if (infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 && infoSize != 124)
    return std::nullopt;
  if (U16(data + 28) != 24 || U32(data + 30) != 0) return std::nullopt;
  const int32_t width = I32(data + 18), height = I32(data + 22);
  const uint64_t offset = U32(data + 10);
  const int64_t rows = height < 0 ? -static_cast<int64_t>(height) : height;
  const uint64_t rowBytes = ((static_cast<uint64_t>(width) * 3 + 3) / 4) * 4;
  // The header check covers this already; the reads below rely on it, so it is made here too.
  if (width <= 0 || rows <= 0 || offset + rowBytes * static_cast<uint64_t>(rows) > size)
    return std::nullopt;
  DirectRows d;
  d.width = width;
  d.height = static_cast<int>(rows);
  // Bottom-up files hold the bottom row first.
  const bool topDown = height < 0;
  d.firstRow =
      static_cast<size_t>(offset + (topDown ? 0 : rowBytes * static_cast<uint64_t>(rows - 1)));
  d.step = topDown ? static_cast<ptrdiff_t>(rowBytes) : -static_cast<ptrdiff_t>(rowBytes);
  return d;
}

// Reads the whole of a plain file into the memory reserve(length) gives; its length, or
// nothing for a missing file, a pipe or device, an empty file, one larger than any picture,
// or no memory.
template <typename Reserve>
std::optional<size_t> ReadWholeFile(const std::string& path, Reserve reserve) {
  std::optional<std::string> found = FindFile(path);
  // Only a plain file: opening a pipe would wait for a writer.
  struct stat st;
  if (!found || stat(found->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  std::FILE* f = std::fopen(found->c_str(), "rb");
  if (!f) return std::nullopt;
  bool ok = std::fseek(f, 0, SEEK_END) == 0;
  const long length = ok ? std::ftell(f) : -1;
  ok = ok && length > 0 && length <= kMaxFileBytes && std::fseek(f, 0, SEEK_SET) == 0;
  uint8_t* to = ok ? reserve(static_cast<size_t>(length)) : nullptr;
  ok = to && std::fread(to, 1, static_cast<size_t>(length), f) == static_cast<size_t>(length);
  std::fclose(f);
  if (!ok) return std::nullopt;
  return static_cast<size_t>(length);
}

// The memory picture files are read into, kept from one picture to the next: the pictures of
// a start-up are read one after another into the same pages (mapped in once, see
// platform/memory.h) rather than each into fresh ones. Not cleared between files: past a file's
// end lie the bytes of a longer file read before it. In the sanitizer builds those bytes are
// marked unreadable, so the file ends where its memory does and a read past it is reported.
class ReadingBuffer {
 public:
  ReadingBuffer() = default;
  ReadingBuffer(const ReadingBuffer&) = delete;
  ReadingBuffer& operator=(const ReadingBuffer&) = delete;
  ~ReadingBuffer() { Release(); }
  // At least n bytes, the first n of the buffer; null when there is no memory.
  uint8_t* Reserve(size_t n) {
    if (n > capacity_) {
      Release();
      // Room for a full-screen picture from the start, so the buffer rarely grows.
      const size_t wanted = std::max(n, kFirstBytes);
      data_ = static_cast<uint8_t*>(AllocateBlock(wanted));
      if (data_) capacity_ = wanted;
    }
    if (!data_) return nullptr;
    ASAN_UNPOISON_MEMORY_REGION(data_, n);
    ASAN_POISON_MEMORY_REGION(data_ + n, capacity_ - n);
    return data_;
  }
  // Gives back a buffer grown past what a full-screen picture needs.
  void Trim() {
    if (capacity_ > kKeptBytes) Release();
  }

 private:
  static constexpr size_t kFirstBytes = size_t{1280} << 10;
  static constexpr size_t kKeptBytes = size_t{4} << 20;
  void Release() {
    if (data_) ASAN_UNPOISON_MEMORY_REGION(data_, capacity_);
    FreeBlock(data_, capacity_);
    data_ = nullptr;
    capacity_ = 0;
  }
  uint8_t* data_ = nullptr;
  size_t capacity_ = 0;
};

// Each 8-bit channel value placed in the surface's 16-bit pixel by truncation.
struct ChannelTables {
  uint16_t red[256], green[256], blue[256];
  explicit ChannelTables(const PixelFormat& format) {
    const Channel r = ChannelOf(format.redMask), g = ChannelOf(format.greenMask),
                  b = ChannelOf(format.blueMask);
    for (uint32_t v = 0; v < 256; ++v) {
      red[v] = static_cast<uint16_t>(Place(v, r));
      green[v] = static_cast<uint16_t>(Place(v, g));
      blue[v] = static_cast<uint16_t>(Place(v, b));
    }
  }
};

// The rows of a plain 24-bit file: blue, green, red.
struct FileRows {
  const uint8_t* first;
  ptrdiff_t step;
  const uint8_t* Row(int sy) const { return first + sy * step; }
  static uint16_t Pixel(const uint8_t* row, int x, const ChannelTables& t) {
    const uint8_t* p = row + 3 * static_cast<ptrdiff_t>(x);
    return static_cast<uint16_t>(t.blue[p[0]] | t.green[p[1]] | t.red[p[2]]);
  }
  static uint16_t Pixel565(const uint8_t* row, int x) {
    const uint8_t* p = row + 3 * static_cast<ptrdiff_t>(x);
    return static_cast<uint16_t>(((p[2] & 0xF8u) << 8) | ((p[1] & 0xFCu) << 3) | (p[0] >> 3));
  }
};

// The rows of a decoded picture, 0x00RRGGBB.
struct DecodedRows {
  const Bitmap* bitmap;
  const uint32_t* Row(int sy) const {
    return &bitmap->pixels[static_cast<size_t>(sy) * bitmap->width];
  }
  static uint16_t Pixel(const uint32_t* row, int x, const ChannelTables& t) {
    const uint32_t c = row[x];
    return static_cast<uint16_t>(t.red[(c >> 16) & 0xFF] | t.green[(c >> 8) & 0xFF] |
                                 t.blue[c & 0xFF]);
  }
  static uint16_t Pixel565(const uint32_t* row, int x) {
    const uint32_t c = row[x];
    return static_cast<uint16_t>(((c >> 8) & 0xF800u) | ((c >> 5) & 0x07E0u) | ((c >> 3) & 0x1Fu));
  }
};

// Copies a picture of width x height pixels onto the whole surface, nearest pixel when the
// sizes differ. The usual 5-6-5 format is converted by shifts, any other through tables.
template <typename Rows>
int CopyOntoSurface(int width, int height, const Rows& rows, Surface* surface) {
  PixelFormat format;
  if (!GetPixelFormat(surface, &format)) return kSurfaceInvalid;
  uint16_t* pixels = nullptr;
  int pitch = 0;
  int result = LockSurface(surface, &pixels, &pitch);
  if (result != kSurfaceOk) return result;
  const bool is565 = format.redMask == 0xF800 && format.greenMask == 0x07E0 &&
                     format.blueMask == 0x001F;
  const ChannelTables tables(format);
  const int w = SurfaceWidth(surface), h = SurfaceHeight(surface);
  std::vector<int> columns;  // the source column of each surface column, when they differ
  if (w != width) {
    columns.resize(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x) columns[x] = static_cast<int>(static_cast<int64_t>(x) * width / w);
  }
  for (int y = 0; y < h; ++y) {
    const int sy = h == height ? y : static_cast<int>(static_cast<int64_t>(y) * height / h);
    const auto src = rows.Row(sy);
    auto* row = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) +
                                            static_cast<ptrdiff_t>(y) * pitch);
    if (columns.empty() && is565) {
      for (int x = 0; x < w; ++x) row[x] = Rows::Pixel565(src, x);
    } else if (columns.empty()) {
      for (int x = 0; x < w; ++x) row[x] = Rows::Pixel(src, x, tables);
    } else {
      for (int x = 0; x < w; ++x) row[x] = Rows::Pixel(src, columns[x], tables);
    }
  }
  UnlockSurface(surface);
  return kSurfaceOk;
}

}  // namespace

std::optional<Bitmap> DecodeBitmapWithSdl(const uint8_t* data, size_t size) {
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

std::optional<Bitmap> DecodeBitmap(const uint8_t* data, size_t size) {
  const std::optional<DirectRows> direct = FindDirectRows(data, size);
  if (!direct) return DecodeBitmapWithSdl(data, size);
  Bitmap out;
  out.width = direct->width;
  out.height = direct->height;
  out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  uint32_t* to = out.pixels.data();
  const uint8_t* row = data + direct->firstRow;
  for (int y = 0; y < out.height; ++y, row += direct->step) {
    for (int x = 0; x < out.width; ++x, ++to) {
      const uint8_t* p = row + 3 * static_cast<ptrdiff_t>(x);
      *to = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
            (static_cast<uint32_t>(p[2]) << 16);
    }
  }
  return out;
}

std::optional<Bitmap> LoadBitmapFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  const std::optional<size_t> length = ReadWholeFile(path, [&bytes](size_t n) {
    bytes.resize(n);
    return bytes.data();
  });
  if (!length) return std::nullopt;
  return DecodeBitmap(bytes.data(), *length);
}

bool IsPlainPicture(const uint8_t* data, size_t size) {
  return FindDirectRows(data, size).has_value();
}

namespace {

// A checked picture file onto the surface make gives for its size.
Surface* PictureOntoSurface(const uint8_t* data, size_t size,
                            const std::function<Surface*(int width, int height)>& make) {
  const std::optional<DirectRows> direct = FindDirectRows(data, size);
  if (!direct) {
    const std::optional<Bitmap> decoded = DecodeBitmapWithSdl(data, size);
    if (!decoded) return nullptr;
    Surface* surface = make(decoded->width, decoded->height);
    if (surface) CopyBitmapToSurface(*decoded, surface);
    return surface;
  }
  Surface* surface = make(direct->width, direct->height);
  if (!surface) return nullptr;
  CopyOntoSurface(direct->width, direct->height, FileRows{data + direct->firstRow, direct->step},
                  surface);
  return surface;
}

}  // namespace

Surface* LoadPictureSurface(const std::string& path,
                            const std::function<Surface*(int width, int height)>& make) {
  thread_local ReadingBuffer buffer;
  const std::optional<size_t> length =
      ReadWholeFile(path, [](size_t n) { return buffer.Reserve(n); });
  Surface* surface = length ? PictureOntoSurface(buffer.Reserve(*length), *length, make) : nullptr;
  buffer.Trim();
  return surface;
}

int CopyBitmapToSurface(const Bitmap& bitmap, Surface* surface) {
  if (!surface || bitmap.width <= 0 || bitmap.height <= 0 ||
      bitmap.pixels.size() < static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height))
    return kSurfaceInvalid;
  return CopyOntoSurface(bitmap.width, bitmap.height, DecodedRows{&bitmap}, surface);
}

}  // namespace pf
