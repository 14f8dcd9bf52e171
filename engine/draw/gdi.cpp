// GDI drawing on the back buffer: lines, rectangles, polygons, curves, pixels, inverted
// rectangles, and the screenshot of the back buffer as a BMP file. Every operation takes the
// back buffer's context for itself, draws one primitive with a pen and brush made for it and
// puts everything back before it returns. The blit clip rectangle does not apply: the
// context clips to the back buffer only.
#include "engine/draw/gdi.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/system/system.h"

namespace draw_internal {

// Each drawing call builds a BackBufferDc, which locks the back buffer through a SurfaceDc,
// selects its tools into the resulting pf::Dc, draws, and unlocks again on every way out.
// SurfaceDc remembers which surface it locked, and that pointer doubles as the sign that something
// is held. gBackDC is the one context that stays held between calls, from BeginBackDC until
// EndBackDC. SaveBitmap needs no context: it locks the back buffer directly and reads its pixels
// row by row.
SurfaceDc gBackDC;

bool SurfaceDc::Take(pf::Surface* surface) {
  // One context holds one surface at a time; overwriting surface_ here would lose the only record
  // of a lock that still has to be given back.
  if (surface_ || !surface) return false;
  uint16_t* pixels = nullptr;
  int pitch = 0;
  if (pf::LockSurface(surface, &pixels, &pitch) != pf::kSurfaceOk) return false;
  pf::PixelFormat format;
  pf::GetPixelFormat(surface, &format);
  // Recorded only after the lock succeeded, so a failed Take leaves Held() false and Release()
  // with nothing to unlock.
  surface_ = surface;
  // The last argument tells the two 16-bit layouts apart: a green mask of 0x03E0 is five bits wide
  // (5-5-5), while 5-6-5 has 0x07E0.
  dc_ = pf::Dc(pf::PixelTarget{pixels, pitch, pf::SurfaceWidth(surface), pf::SurfaceHeight(surface),
                               format.greenMask == 0x03E0});
  return true;
}

int SurfaceDc::Release() {
  if (!surface_) return 0;
  // A surface released while its context was held (the display closed) is only forgotten.
  bool live = surface_ == gBackBuffer;
  // Only pointer values are compared, so a surface that no longer exists is never touched while
  // looking for it.
  for (int i = 0; i < kDrawObjectCount && !live; ++i) live = gDrawObjects[i].surface == surface_;
  if (live) pf::UnlockSurface(surface_);
  surface_ = nullptr;
  // The old Dc carries the pixel pointer of the lock just ended, so it is replaced by an empty
  // one.
  dc_ = pf::Dc();
  return 1;
}

}  // namespace draw_internal

namespace {

using draw_internal::SurfaceDc;

// Holds the back buffer's context for one operation.
class BackBufferDc {
 public:
  BackBufferDc() { held_ = context_.Take(gBackBuffer); }
  // After an explicit Release() this second one finds nothing held and merely returns 0, so both
  // may occur in one operation.
  ~BackBufferDc() { context_.Release(); }
  bool Held() const { return held_; }
  pf::Dc& Dc() { return context_.Dc(); }
  int Release() { return context_.Release(); }

 private:
  SurfaceDc context_;
  bool held_ = false;
};

// Red sits in the low byte, as GetPixel unpacks it: 255 is pure red and 0xFF0000 pure blue.
pf::ColorRef Colour(int color) { return static_cast<pf::ColorRef>(color); }

// Low byte first whatever the machine's own order: 0x1234 is appended as 34 12. Bits above the
// sixteenth are dropped.
void PutLe16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutLe32(std::vector<uint8_t>& out, uint32_t v) {
  PutLe16(out, v & 0xFFFF);
  PutLe16(out, v >> 16);
}

}  // namespace

void gvDraw::Line(int x1, int y1, int x2, int y2, int color, int width) {
  BackBufferDc context;
  if (!context.Held()) return;
  pf::Dc& dc = context.Dc();
  pf::Pen previous = dc.SelectPen(pf::Pen{Colour(color), width});
  dc.MoveTo(x1, y1);
  dc.LineTo(x2, y2);
  dc.SelectPen(previous);
}

int gvDraw::Rectangle(int left, int top, int right, int bottom, int fillColor, int penColor,
                      int penWidth) {
  BackBufferDc context;
  if (!context.Held()) return 0;
  pf::Dc& dc = context.Dc();
  pf::Brush previousBrush = dc.SelectBrush(pf::Brush{pf::BrushStyle::Solid, Colour(fillColor)});
  pf::Pen previousPen = dc.SelectPen(pf::Pen{Colour(penColor), penWidth});
  dc.Rectangle(left, top, right, bottom);
  dc.SelectPen(previousPen);
  dc.SelectBrush(previousBrush);
  // Releasing here rather than leaving it to the destructor supplies the result: 1, since the
  // context is known to be held.
  return context.Release();
}

// The fill depends on fillMode: 0 draws the outline alone, 2 a diagonal cross hatch with what lies
// behind showing through its gaps, and other values the same hatch with the gaps in backColor.
// Outline and hatch share one colour.
int gvDraw::Polygon(const pf::Point* points, int count, int color, int backColor, int penWidth,
                    int fillMode) {
  BackBufferDc context;
  if (!context.Held()) return 0;
  pf::Dc& dc = context.Dc();
  pf::Pen previousPen = dc.SelectPen(pf::Pen{Colour(color), penWidth});
  pf::Brush brush{pf::BrushStyle::DiagonalCross, Colour(color)};
  if (fillMode == 0) brush = pf::Brush{pf::BrushStyle::Hollow, 0};
  if (fillMode == 2) {
    // The background settings are not put back like the pen and brush, because Release() discards
    // the whole Dc.
    dc.SetBkMode(pf::kBackTransparent);
  } else {
    dc.SetBkColor(Colour(backColor));
  }
  pf::Brush previousBrush = dc.SelectBrush(brush);
  dc.Polygon(points, count);
  dc.SelectBrush(previousBrush);
  dc.SelectPen(previousPen);
  return context.Release();
}

int gvDraw::PolyBezier(const pf::Point* points, int count, int color, int width) {
  BackBufferDc context;
  if (!context.Held()) return 0;
  pf::Dc& dc = context.Dc();
  pf::Pen previous = dc.SelectPen(pf::Pen{Colour(color), width});
  dc.PolyBezier(points, count);
  dc.SelectPen(previous);
  return context.Release();
}

int gvDraw::SetPixel(int x, int y, int color) {
  BackBufferDc context;
  if (!context.Held()) return 0;
  context.Dc().SetPixel(x, y, Colour(color));
  return context.Release();
}

// Each output may be null and is then skipped. When the context cannot be taken, the outputs are
// still written, with the bytes of kInvalidColor.
void gvDraw::GetPixel(int x, int y, int* red, int* green, int* blue) {
  pf::ColorRef value = pf::kInvalidColor;
  {
    BackBufferDc context;
    if (context.Held()) value = context.Dc().GetPixel(x, y);
  }
  if (red) *red = static_cast<int>(value & 0xFF);
  if (green) *green = static_cast<int>((value >> 8) & 0xFF);
  if (blue) *blue = static_cast<int>((value >> 16) & 0xFF);
}

int gvDraw::InvertRect(int left, int top, int right, int bottom) {
  BackBufferDc context;
  if (!context.Held()) return 0;
  context.Dc().InvertRect(left, top, right, bottom);
  return context.Release();
}

int gvDraw::SaveBitmap(const char* name, int width, int height) {
  // Only a rectangle the back buffer holds can be written.
  if (!name || !gBackBuffer || width <= 0 || height <= 0 || width > pf::SurfaceWidth(gBackBuffer) ||
      height > pf::SurfaceHeight(gBackBuffer)) {
    return 0;
  }
  // BMP rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded up to
  // 16, while a width of 4 stays at 12.
  const uint32_t rowSize = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
  uint16_t* pixels = nullptr;
  int pitch = 0;
  if (pf::LockSurface(gBackBuffer, &pixels, &pitch) != pf::kSurfaceOk) return 0;
  const int depth = gvSystem::GetDesktopDepth();
  std::string path = gvSystem::GetPath(0) + name;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  std::FILE* file = (depth == 16 || depth == 32) ? std::fopen(path.c_str(), "wb") : nullptr;
  if (file) {
    std::vector<uint8_t> header;
    header.push_back('B');
    header.push_back('M');
    // The file size counts 58 bytes before the pixels: 14 of file header, 40 of info header and 4
    // of zero filler. A 5 by 2 picture takes 58 + 16 * 2 = 90 bytes. The pixel offset below must
    // name the same 58.
    PutLe32(header, 58 + rowSize * static_cast<uint32_t>(height));
    PutLe16(header, 0);
    PutLe16(header, 0);
    PutLe32(header, 58);
    PutLe32(header, 40);
    PutLe32(header, static_cast<uint32_t>(width));
    // A positive height means that the rows are stored bottom-up, which is why the loop below
    // starts at the last row.
    PutLe32(header, static_cast<uint32_t>(height));
    PutLe16(header, 1);
    PutLe16(header, 24);
    PutLe32(header, 0);
    PutLe32(header, rowSize * static_cast<uint32_t>(height));
    PutLe32(header, 2834);
    PutLe32(header, 2834);
    PutLe32(header, 0);
    PutLe32(header, 0);
    // This value lies beyond the 40-byte info header; it is the filler that brings the header to
    // 58 bytes.
    PutLe32(header, 0);
    std::fwrite(header.data(), 1, header.size(), file);
    // The back buffer holds 16-bit pixels: their 5-bit channels, each shifted up by 3.
    std::vector<uint8_t> row(rowSize, 0);
    for (int y = height - 1; y >= 0; --y) {
      // The pitch is in bytes, so the row is found through a byte pointer before it is read as
      // 16-bit pixels.
      const uint16_t* source = reinterpret_cast<const uint16_t*>(
          reinterpret_cast<const uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
      for (int x = 0; x < width; ++x) {
        const uint8_t* rgb = gPixelRgb[source[x]];
        // BMP stores blue, green, red, the reverse of gPixelRgb. A full channel of 31 becomes 248,
        // not 255.
        row[static_cast<size_t>(x) * 3 + 0] = static_cast<uint8_t>(rgb[2] << 3);
        row[static_cast<size_t>(x) * 3 + 1] = static_cast<uint8_t>(rgb[1] << 3);
        row[static_cast<size_t>(x) * 3 + 2] = static_cast<uint8_t>(rgb[0] << 3);
      }
      // The padding at the row's end is never written by the loop, so it keeps the zeros it was
      // created with.
      std::fwrite(row.data(), 1, row.size(), file);
    }
    std::fclose(file);
  }
  pf::UnlockSurface(gBackBuffer);
  return 1;
}

// Returns 0 if the context is already held, so each successful call needs its EndBackDC before the
// next one.
int gvDraw::BeginBackDC() { return draw_internal::gBackDC.Take(gBackBuffer) ? 1 : 0; }

int gvDraw::EndBackDC() { return draw_internal::gBackDC.Release(); }
