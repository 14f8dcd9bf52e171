#include "platform/surface.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace pf {

struct Display {
  bool exclusive = false;
  bool modeSet = false;
};

struct Surface {
  int width = 0;
  int height = 0;
  int pitchBytes = 0;
  uint16_t* pixels = nullptr;  // null for the primary surface
  PixelFormat format;
  SurfaceMemory memory = SurfaceMemory::System;
  bool primary = false;
  bool lost = false;
  int locks = 0;
  bool hasKey = false;
  uint32_t key = 0;
};

namespace {

// Larger surfaces are refused (the biggest picture of a sane file is far smaller).
constexpr int64_t kMaxSurfacePixels = 16 * 1024 * 1024;
constexpr int kMaxSurfaceSide = 32768;

PixelFormat gDisplayFormat;
int gFailCountdown = 0;
int gLiveSurfaces = 0;
std::function<void()> gCloseHook;

uint16_t* Row(Surface* s, int y) {
  return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(s->pixels) +
                                     static_cast<ptrdiff_t>(y) * s->pitchBytes);
}

bool RectInside(const Rect& r, const Surface* s) {
  return r.left >= 0 && r.top >= 0 && r.left <= r.right && r.top <= r.bottom &&
         r.right <= s->width && r.bottom <= s->height;
}

int ChannelShift(uint32_t mask) {
  int shift = 0;
  while (mask != 0 && (mask & 1u) == 0) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

int ChannelBits(uint32_t mask) {
  mask >>= ChannelShift(mask);
  int bits = 0;
  while (mask & 1u) {
    mask >>= 1;
    ++bits;
  }
  return bits;
}

uint32_t PlaceChannel(uint32_t value8, uint32_t mask) {
  int bits = ChannelBits(mask);
  if (bits == 0) return 0;
  uint32_t v = bits >= 8 ? value8 << (bits - 8) : value8 >> (8 - bits);
  return (v << ChannelShift(mask)) & mask;
}

}  // namespace

Display* OpenDisplay() {
  if (!IsHeadless() && !SDL_WasInit(SDL_INIT_VIDEO)) return nullptr;
  return new Display();
}

void CloseDisplay(Display* display) {
  if (!display) return;
  if (gCloseHook) gCloseHook();
  delete display;
}

bool SetCooperativeLevel(Display* display, WindowHandle window, bool exclusive) {
  if (!display || window == 0 || window != MainWindow()) return false;
  display->exclusive = exclusive;
  return true;
}

bool SetDisplayMode(Display* display, int width, int height, int bitsPerPixel) {
  if (!display || !display->exclusive || width <= 0 || height <= 0 || bitsPerPixel != 16)
    return false;
  display->modeSet = true;
  return true;
}

void RestoreDisplayMode(Display* display) {
  if (display) display->modeSet = false;
}

bool CanStretch(const Display* display) { return display != nullptr; }

Surface* CreateSurface(Display* display, int width, int height, SurfaceMemory memory) {
  if (!display || width <= 0 || height <= 0 || width > kMaxSurfaceSide ||
      height > kMaxSurfaceSide || static_cast<int64_t>(width) * height > kMaxSurfacePixels)
    return nullptr;
  if (gFailCountdown > 0 && --gFailCountdown == 0) return nullptr;
  auto* s = new Surface();
  s->width = width;
  s->height = height;
  // Rows start on 32-byte boundaries, so the pitch is usually more than the width.
  s->pitchBytes = (width * 2 + 31) & ~31;
  size_t bytes = static_cast<size_t>(s->pitchBytes) * static_cast<size_t>(height);
  s->pixels = static_cast<uint16_t*>(std::aligned_alloc(32, bytes));
  if (!s->pixels) {
    delete s;
    return nullptr;
  }
  std::memset(s->pixels, 0, bytes);
  s->format = gDisplayFormat;
  s->memory = memory;
  ++gLiveSurfaces;
  return s;
}

Surface* CreatePrimarySurface(Display* display) {
  if (!display) return nullptr;
  if (gFailCountdown > 0 && --gFailCountdown == 0) return nullptr;
  auto* s = new Surface();
  s->primary = true;
  s->format = gDisplayFormat;
  int w = 0, h = 0;
  GetDesktopSize(&w, &h);
  s->width = w;
  s->height = h;
  ++gLiveSurfaces;
  return s;
}

void ReleaseSurface(Surface* surface) {
  if (!surface) return;
  std::free(surface->pixels);
  delete surface;
  --gLiveSurfaces;
}

int SurfaceWidth(const Surface* surface) { return surface ? surface->width : 0; }
int SurfaceHeight(const Surface* surface) { return surface ? surface->height : 0; }

bool GetPixelFormat(const Surface* surface, PixelFormat* format) {
  if (!surface) return false;
  *format = surface->format;
  return true;
}

int LockSurface(Surface* surface, uint16_t** pixels, int* pitchBytes) {
  if (!surface || !surface->pixels) return kSurfaceInvalid;
  if (surface->lost) return kSurfaceLost;
  ++surface->locks;
  *pixels = surface->pixels;
  *pitchBytes = surface->pitchBytes;
  return kSurfaceOk;
}

void UnlockSurface(Surface* surface) {
  if (surface && surface->locks > 0) --surface->locks;
}

bool IsSurfaceLocked(const Surface* surface) { return surface && surface->locks > 0; }

void SetColorKey(Surface* surface, uint32_t key) {
  if (!surface) return;
  surface->hasKey = true;
  surface->key = key;
}

bool GetColorKey(const Surface* surface, uint32_t* key) {
  if (!surface || !surface->hasKey) return false;
  *key = surface->key;
  return true;
}

uint32_t ColorToPixel(const Surface* surface, uint32_t colorRef) {
  const PixelFormat& f = surface ? surface->format : gDisplayFormat;
  return PlaceChannel(colorRef & 0xFF, f.redMask) | PlaceChannel((colorRef >> 8) & 0xFF, f.greenMask) |
         PlaceChannel((colorRef >> 16) & 0xFF, f.blueMask);
}

int FillSurface(Surface* surface, const Rect* rect, uint32_t color) {
  if (!surface || !surface->pixels) return kSurfaceInvalid;
  if (surface->lost) return kSurfaceLost;
  Rect r = rect ? *rect : Rect{0, 0, surface->width, surface->height};
  if (!RectInside(r, surface)) return kSurfaceInvalid;
  const uint16_t value = static_cast<uint16_t>(color);
  const int w = r.right - r.left;
  if (w <= 0 || r.bottom <= r.top) return kSurfaceOk;
  // The first row pixel by pixel, the others as copies of it: a whole-screen clear every
  // frame then costs little even where the pixel loop is not vectorised (debug and
  // sanitizer builds).
  uint16_t* first = Row(surface, r.top) + r.left;
  for (int x = 0; x < w; ++x) first[x] = value;
  for (int y = r.top + 1; y < r.bottom; ++y) {
    std::memcpy(Row(surface, y) + r.left, first, static_cast<size_t>(w) * 2);
  }
  return kSurfaceOk;
}

void CopyRowKeyed(uint16_t* __restrict destination, const uint16_t* __restrict source, int count,
                  uint16_t key) {
  // Whole blocks of 16 pixels with a branch-free select, so the compiler turns each block
  // into a few vector compares and blends; the rest pixel by pixel.
  int i = 0;
  for (; i + 16 <= count; i += 16) {
    for (int k = 0; k < 16; ++k) {
      const uint16_t s = source[i + k];
      destination[i + k] = s != key ? s : destination[i + k];
    }
  }
  for (; i < count; ++i) {
    const uint16_t s = source[i];
    destination[i] = s != key ? s : destination[i];
  }
}

int BltFast(Surface* destination, int x, int y, Surface* source, const Rect& r, bool sourceKey) {
  if (!destination || !source || !source->pixels) return kSurfaceInvalid;
  if (destination->lost || source->lost) return kSurfaceLost;
  if (destination->primary) {
    return Blt(destination, Rect{x, y, x + r.right - r.left, y + r.bottom - r.top}, source, r,
               sourceKey);
  }
  if (!RectInside(r, source)) return kSurfaceInvalid;
  const int w = r.right - r.left, h = r.bottom - r.top;
  if (x < 0 || y < 0 || x + w > destination->width || y + h > destination->height)
    return kSurfaceInvalid;
  if (w == 0 || h == 0) return kSurfaceOk;
  const uint16_t key = static_cast<uint16_t>(source->key);
  const bool keyed = sourceKey && source->hasKey;
  if (source == destination) {
    // A copy within one surface may overlap: take the source rows first.
    std::vector<uint16_t> copy(static_cast<size_t>(w) * h);
    for (int j = 0; j < h; ++j)
      std::memcpy(&copy[static_cast<size_t>(j) * w], Row(source, r.top + j) + r.left, w * 2);
    for (int j = 0; j < h; ++j) {
      uint16_t* d = Row(destination, y + j) + x;
      const uint16_t* s = &copy[static_cast<size_t>(j) * w];
      if (keyed) CopyRowKeyed(d, s, w, key); else std::memcpy(d, s, w * 2);
    }
    return kSurfaceOk;
  }
  for (int j = 0; j < h; ++j) {
    uint16_t* d = Row(destination, y + j) + x;
    const uint16_t* s = Row(source, r.top + j) + r.left;
    if (keyed) CopyRowKeyed(d, s, w, key); else std::memcpy(d, s, static_cast<size_t>(w) * 2);
  }
  return kSurfaceOk;
}

int Blt(Surface* destination, const Rect& dr, Surface* source, const Rect& sr, bool sourceKey) {
  if (!destination || !source || !source->pixels) return kSurfaceInvalid;
  if (destination->lost || source->lost) return kSurfaceLost;
  if (!RectInside(sr, source)) return kSurfaceInvalid;
  if (destination->primary) {
    // The window shows the source rectangle; where it lands is the window's business.
    const int w = sr.right - sr.left, h = sr.bottom - sr.top;
    if (w > 0 && h > 0)
      PresentPixels(Row(source, sr.top) + sr.left, source->pitchBytes, w, h);
    return kSurfaceOk;
  }
  if (!RectInside(dr, destination)) return kSurfaceInvalid;
  const int dw = dr.right - dr.left, dh = dr.bottom - dr.top;
  const int sw = sr.right - sr.left, sh = sr.bottom - sr.top;
  if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return kSurfaceOk;
  if (dw == sw && dh == sh && source != destination)
    return BltFast(destination, dr.left, dr.top, source, sr, sourceKey);
  // Nearest pixel; a copy within one surface reads from a snapshot of the source rectangle.
  std::vector<uint16_t> snapshot;
  if (source == destination) {
    snapshot.resize(static_cast<size_t>(sw) * sh);
    for (int j = 0; j < sh; ++j)
      std::memcpy(&snapshot[static_cast<size_t>(j) * sw], Row(source, sr.top + j) + sr.left, sw * 2);
  }
  const bool keyed = sourceKey && source->hasKey;
  const uint16_t key = static_cast<uint16_t>(source->key);
  std::vector<int> columns(static_cast<size_t>(dw));
  for (int i = 0; i < dw; ++i)
    columns[static_cast<size_t>(i)] = static_cast<int>(static_cast<int64_t>(i) * sw / dw);
  for (int j = 0; j < dh; ++j) {
    const int sy = static_cast<int>(static_cast<int64_t>(j) * sh / dh);
    const uint16_t* s = snapshot.empty() ? Row(source, sr.top + sy) + sr.left
                                         : &snapshot[static_cast<size_t>(sy) * sw];
    uint16_t* d = Row(destination, dr.top + j) + dr.left;
    for (int i = 0; i < dw; ++i) {
      const uint16_t v = s[columns[static_cast<size_t>(i)]];
      if (!keyed || v != key) d[i] = v;
    }
  }
  return kSurfaceOk;
}

bool IsSurfaceLost(const Surface* surface) { return surface && surface->lost; }

int RestoreSurface(Surface* surface) {
  if (!surface) return kSurfaceInvalid;
  if (surface->lost) {
    surface->lost = false;
    if (surface->pixels)
      std::memset(surface->pixels, 0,
                  static_cast<size_t>(surface->pitchBytes) * static_cast<size_t>(surface->height));
  }
  return kSurfaceOk;
}

void MarkSurfaceLost(Surface* surface) {
  if (surface) surface->lost = true;
}

void FailSurfaceCreation(int nth) { gFailCountdown = nth > 0 ? nth : 0; }

void SetDisplayPixelFormat(const PixelFormat& format) { gDisplayFormat = format; }

int LiveSurfaceCount() { return gLiveSurfaces; }

void SetDisplayCloseHook(std::function<void()> hook) { gCloseHook = std::move(hook); }

}  // namespace pf
