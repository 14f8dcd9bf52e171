#pragma once
// Picture files: BMP files (OS/2 and Windows headers, 1 to 32 bits per pixel, RLE4 and RLE8,
// bottom-up and top-down), after a check of the header that keeps a damaged file from making
// the reader allocate or read more than the file can hold. Plain 24-bit rows under a Windows
// header (what the game's pictures are) are read here, straight from the file; every other
// form goes through SDL's BMP reader. Pictures are copied into surfaces in the surface's
// 16-bit format by truncation, as a 16-bit display does.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace pf {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, rows top to bottom
};

// Largest picture accepted, in pixels.
constexpr int64_t kMaxBitmapPixels = int64_t{16} * 1024 * 1024;

// True when the header of a BMP file held in memory is plausible: a known header size, a
// width above 0, a height neither 0 nor INT_MIN (negative: rows top to bottom), at most
// kMaxBitmapPixels pixels, a pixel-data offset inside the file and past the headers, and, for
// uncompressed data, a file long enough to hold every row.
bool CheckBitmapHeader(const uint8_t* data, size_t size);
// Checks and decodes a BMP file held in memory.
std::optional<Bitmap> DecodeBitmap(const uint8_t* data, size_t size);
// The same by SDL's reader alone, whatever the form: what DecodeBitmap does for the forms it
// does not read itself, and what its own reading must agree with.
std::optional<Bitmap> DecodeBitmapWithSdl(const uint8_t* data, size_t size);
// Finds the file whatever the letter case of its path, reads and decodes it.
std::optional<Bitmap> LoadBitmapFile(const std::string& path);
// True when the file is one read here directly (plain 24-bit rows under a Windows header)
// rather than by SDL's reader.
bool IsPlainPicture(const uint8_t* data, size_t size);
// Reads and checks a picture file (found whatever the letter case of its path), asks make for
// a surface of the picture's size and copies the picture onto the whole of it, as
// CopyBitmapToSurface does: plain 24-bit rows straight from the file in one pass, other forms
// after SDL's reader. Null without calling make when LoadBitmapFile would fail; null when
// make gives null. The file is read into a buffer kept for the thread's next picture.
Surface* LoadPictureSurface(const std::string& path,
                            const std::function<Surface*(int width, int height)>& make);
// Copies the whole picture onto the whole surface (nearest pixel when the sizes differ),
// converting each colour by dropping its low bits. kSurfaceLost on a lost surface.
int CopyBitmapToSurface(const Bitmap& bitmap, Surface* surface);

}  // namespace pf
