#pragma once
// Helpers of the drawing tests: BMP files written by the tests themselves, a folder to hold
// them, and access to the pixels of surfaces.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace drawtest {

// A picture to encode: colours 0x00RRGGBB, rows from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> rgb;
};

Picture Solid(int width, int height, uint32_t rgb);
// Every pixel a different colour (deterministic).
Picture Pattern(int width, int height);

// BMP encodings: 1, 4, 8 (palette), 24 or 32 bits; rows bottom-up unless topDown; the OS/2
// core header when os2 (24 bits).
std::vector<uint8_t> EncodeBmp(const Picture& picture, int bitsPerPixel, bool topDown = false,
                               bool os2 = false);

// RGB565 of a colour, by truncation.
uint16_t To565(uint32_t rgb);

// A private folder for the test's files, set as the program's folder; removed at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::string& Path() const { return path_; }
  // Writes a file under the folder (creating sub-folders).
  void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const;

 private:
  std::string path_;
};

// Pixel of a surface (0 when it cannot be read).
uint16_t SurfacePixel(pf::Surface* surface, int x, int y);
void SetSurfacePixel(pf::Surface* surface, int x, int y, uint16_t value);
// Pixel of a picture object's surface.
uint16_t ObjectPixel(int object, int x, int y);

using PixelFn = std::function<uint16_t(int x, int y)>;
// An object made with CreateObject and filled by fn; its number.
int MakeObject(int width, int height, const PixelFn& fn);
// Fills the whole back buffer by fn.
void PaintBackBuffer(const PixelFn& fn);
// A copy of the whole back buffer, row after row (width x height values).
std::vector<uint16_t> BackBufferCopy();

}  // namespace drawtest
