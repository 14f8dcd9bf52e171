/*
 * Builds test pictures, encodes them as BMP bytes and reads or writes 16-bit surface pixels. A
 * Picture goes through EncodeBmp, and TempFolder writes the bytes under the folder it has set as
 * the program's, where the code under test can load them. The single-pixel helpers share At, which
 * checks bounds and locks for each pixel, while the back buffer helpers lock once for the whole
 * screen. Failures to lock are not reported: reads give 0 or an empty list and writes do nothing.
 */
#include "tests/harness/draw_util.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/draw/draw.h"
#include "platform/system.h"

namespace drawtest {

namespace {
// Little-endian, as BMP requires; bits above the low 16 are dropped. The buffer must already reach
// past at + 1.
void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  Put16(b, at, v & 0xFFFF);
  Put16(b, at + 2, v >> 16);
}
}  // namespace

Picture Solid(int width, int height, uint32_t rgb) {
  return Picture{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, rgb)};
}

// The factors 37 and 23 are odd, so red differs in each of 256 columns and green in each of 256
// rows; beyond 256 in either direction the colours repeat. Example: x 1, y 2 gives red 57, green
// 86, blue 85, or 0x395655.
Picture Pattern(int width, int height) {
  Picture p{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      p.rgb.push_back(((x * 37 + 20) & 0xFF) << 16 | ((y * 23 + 40) & 0xFF) << 8 |
                      ((x * 11 + y * 7 + 60) & 0xFF));
  return p;
}

// Lays out a 14-byte file header, the info header, the palette and the padded rows in one zeroed
// buffer, so fields not written stay 0. With 1, 4 or 8 bits the picture must not hold more than 2,
// 16 or 256 different colours, as the palette space is fixed. Only the 40-byte header can record
// topDown.
std::vector<uint8_t> EncodeBmp(const Picture& picture, int bpp, bool topDown, bool os2) {
  const int w = picture.width, h = picture.height;
  std::vector<uint32_t> palette;
  std::map<uint32_t, int> index;
  if (bpp <= 8) {
    for (uint32_t c : picture.rgb) {
      // Palette numbers follow the first appearance of each colour, row by row from the top.
      if (index.count(c)) continue;
      index[c] = static_cast<int>(palette.size());
      palette.push_back(c);
    }
  }
  const size_t infoSize = os2 ? 12 : 40;
  // The full table is reserved even when fewer colours occur. Entries take 3 bytes after the core
  // header and 4 after the other.
  const size_t paletteBytes = bpp <= 8 ? (static_cast<size_t>(1) << bpp) * (os2 ? 3 : 4) : 0;
  // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 =
  // 4 words, so 16 bytes for 15 of data.
  const size_t rowBytes = ((static_cast<size_t>(w) * bpp + 31) / 32) * 4;
  const size_t offset = 14 + infoSize + paletteBytes;
  std::vector<uint8_t> b(offset + rowBytes * h, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, static_cast<uint32_t>(b.size()));
  Put32(b, 10, static_cast<uint32_t>(offset));
  Put32(b, 14, static_cast<uint32_t>(infoSize));
  if (os2) {
    Put16(b, 18, static_cast<uint32_t>(w));
    Put16(b, 20, static_cast<uint32_t>(h));
    Put16(b, 22, 1);
    Put16(b, 24, static_cast<uint32_t>(bpp));
  } else {
    Put32(b, 18, static_cast<uint32_t>(w));
    // A negative height is how BMP marks rows stored from the top.
    Put32(b, 22, static_cast<uint32_t>(topDown ? -h : h));
    Put16(b, 26, 1);
    Put16(b, 28, static_cast<uint32_t>(bpp));
    Put32(b, 34, static_cast<uint32_t>(rowBytes * h));
    if (bpp <= 8) Put32(b, 46, static_cast<uint32_t>(palette.size()));
  }
  for (size_t i = 0; i < palette.size(); ++i) {
    size_t at = 14 + infoSize + i * (os2 ? 3 : 4);
    b[at] = static_cast<uint8_t>(palette[i]);
    b[at + 1] = static_cast<uint8_t>(palette[i] >> 8);
    b[at + 2] = static_cast<uint8_t>(palette[i] >> 16);
  }
  for (int y = 0; y < h; ++y) {
    // In a bottom-up file of 3 rows, picture row 0 goes to file row 2.
    const int fileRow = topDown ? y : h - 1 - y;
    uint8_t* row = &b[offset + rowBytes * fileRow];
    for (int x = 0; x < w; ++x) {
      const uint32_t c = picture.rgb[static_cast<size_t>(y) * w + x];
      switch (bpp) {
        case 1:
        case 4:
        case 8: {
          const int bit = x * bpp;
          // The leftmost pixel takes the highest bits. With 4 bits, x 0 shifts by 4 into the high
          // half of the byte and x 1 by 0 into the low half.
          row[bit / 8] |= static_cast<uint8_t>(index[c] << (8 - bpp - bit % 8));
          break;
        }
        case 24:
          // Colour bytes are stored blue, green, red.
          row[x * 3] = static_cast<uint8_t>(c);
          row[x * 3 + 1] = static_cast<uint8_t>(c >> 8);
          row[x * 3 + 2] = static_cast<uint8_t>(c >> 16);
          break;
        case 32:
          row[x * 4] = static_cast<uint8_t>(c);
          row[x * 4 + 1] = static_cast<uint8_t>(c >> 8);
          row[x * 4 + 2] = static_cast<uint8_t>(c >> 16);
          break;
      }
    }
  }
  return b;
}

// Keeps the top 5, 6 and 5 bits of red, green and blue: 0xFF8040 gives 31, 32 and 8, or 0xFC08.
uint16_t To565(uint32_t rgb) {
  return static_cast<uint16_t>(((rgb >> 19) & 0x1F) << 11 | ((rgb >> 10) & 0x3F) << 5 |
                               ((rgb >> 3) & 0x1F));
}

// The process number keeps test processes running side by side apart. Created before a Harness
// that names no folder, it stays in force, since the harness then finds an override already set.
TempFolder::TempFolder() {
  path_ = (std::filesystem::temp_directory_path() / ("shooter-draw-" + std::to_string(getpid())))
              .string();
  std::filesystem::create_directories(path_);
  pf::SetProgramFolderOverride(path_);
}

TempFolder::~TempFolder() {
  pf::SetProgramFolderOverride("");
  // The error code form keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void TempFolder::Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
  std::filesystem::path p = std::filesystem::path(path_) / relative;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

namespace {
// Null for a missing surface, a place outside it or a failed lock. The lock is already released on
// return, so callers use the pointer at once and do not keep it.
uint16_t* At(pf::Surface* surface, int x, int y) {
  if (!surface || x < 0 || y < 0 || x >= pf::SurfaceWidth(surface) ||
      y >= pf::SurfaceHeight(surface))
    return nullptr;
  uint16_t* pixels = nullptr;
  int pitch = 0;
  if (pf::LockSurface(surface, &pixels, &pitch) != pf::kSurfaceOk) return nullptr;
  pf::UnlockSurface(surface);
  // The pitch counts bytes, so it is added before the cast back to 16-bit pixels.
  return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) + y * pitch) + x;
}
}  // namespace

uint16_t SurfacePixel(pf::Surface* surface, int x, int y) {
  uint16_t* p = At(surface, x, y);
  return p ? *p : 0;
}

void SetSurfacePixel(pf::Surface* surface, int x, int y, uint16_t value) {
  if (uint16_t* p = At(surface, x, y)) *p = value;
}

uint16_t ObjectPixel(int object, int x, int y) {
  return SurfacePixel(draw_internal::ObjectSurface(object), x, y);
}

int MakeObject(int width, int height, const PixelFn& fn) {
  const int object = gvDraw::CreateObject(width, height, 1);
  pf::Surface* s = draw_internal::ObjectSurface(object);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) SetSurfacePixel(s, x, y, fn(x, y));
  return object;
}

void PaintBackBuffer(const PixelFn& fn) {
  uint16_t* pixels = nullptr;
  int pitch = 0;
  if (pf::LockSurface(gBackBuffer, &pixels, &pitch) != pf::kSurfaceOk) return;
  for (int y = 0; y < gScreenHeight; ++y) {
    auto* row = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) + y * pitch);
    for (int x = 0; x < gScreenWidth; ++x) row[x] = fn(x, y);
  }
  pf::UnlockSurface(gBackBuffer);
}

// Row padding is left out, so pixel (x, y) is at y * gScreenWidth + x whatever the pitch. Empty
// when the lock fails.
std::vector<uint16_t> BackBufferCopy() {
  std::vector<uint16_t> out;
  uint16_t* pixels = nullptr;
  int pitch = 0;
  if (pf::LockSurface(gBackBuffer, &pixels, &pitch) != pf::kSurfaceOk) return out;
  out.reserve(static_cast<size_t>(gScreenWidth) * gScreenHeight);
  for (int y = 0; y < gScreenHeight; ++y) {
    auto* row = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) + y * pitch);
    out.insert(out.end(), row, row + gScreenWidth);
  }
  pf::UnlockSurface(gBackBuffer);
  return out;
}

}  // namespace drawtest
