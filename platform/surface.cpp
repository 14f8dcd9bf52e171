#include "platform/surface.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/memory.h"
#include "platform/multiversion.h"

namespace pf {

struct Display {
  bool exclusive = false;
  bool modeSet = false;
};

// Per row, the runs [begin, end) of pixels that differ from the key, in order.
struct KeyRun {
  uint16_t begin, end;
};
struct KeyRuns {
  std::vector<uint32_t> rowFirst;  // index of each row's first run; one more entry at the end
  std::vector<KeyRun> runs;
  bool worthIt = true;  // false: too scattered to copy run by run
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
  // The opaque runs of every row under the colour key, for keyed copies from this surface:
  // built on the second keyed copy since the pixels or the key last changed, dropped at the
  // next change (a lock, a fill, a copy onto the surface, a restore, a new key).
  std::unique_ptr<KeyRuns> runs;
  int keyedCopies = 0;  // keyed copies from this surface since the last change
};

namespace {

// Larger surfaces are refused (the biggest picture of a sane file is far smaller).
constexpr int64_t kMaxSurfacePixels = 16 * 1024 * 1024;
constexpr int kMaxSurfaceSide = 32768;

PixelFormat gDisplayFormat;
int gFailCountdown = 0;
int gLiveSurfaces = 0;
std::function<void()> gCloseHook;

size_t PixelBytes(const Surface* s) {
  return static_cast<size_t>(s->pitchBytes) * static_cast<size_t>(s->height);
}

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

// The pixels (or the key) of a surface changed: its runs no longer hold.
void PixelsChanged(Surface* s) {
  s->runs.reset();
  s->keyedCopies = 0;
}

// A copy costs about as much per run as a keyed pass over this many pixels: rows whose runs
// are shorter on average are copied by the keyed pass instead.
constexpr int kPixelsPerRun = 16;

// The runs of every row of a keyed surface. Null while the surface is locked (its pixels may
// be changing), on the first keyed copy after a change (a surface drawn anew before each use
// would pay for the runs without ever using them twice), and when the runs would not pay.
const KeyRuns* RunsFor(Surface* s) {
  if (s->locks > 0) return nullptr;
  if (!s->runs) {
    if (++s->keyedCopies < 2) return nullptr;
    auto runs = std::make_unique<KeyRuns>();
    const uint16_t key = static_cast<uint16_t>(s->key);
    runs->rowFirst.reserve(static_cast<size_t>(s->height) + 1);
    const size_t limit = static_cast<size_t>(s->width) * s->height / kPixelsPerRun + s->height;
    for (int y = 0; y < s->height && runs->worthIt; ++y) {
      runs->rowFirst.push_back(static_cast<uint32_t>(runs->runs.size()));
      const uint16_t* row = Row(s, y);
      int x = 0;
      while (x < s->width) {
        while (x < s->width && row[x] == key) ++x;
        if (x == s->width) break;
        const int begin = x;
        while (x < s->width && row[x] != key) ++x;
        runs->runs.push_back(KeyRun{static_cast<uint16_t>(begin), static_cast<uint16_t>(x)});
      }
      if (runs->runs.size() > limit) runs->worthIt = false;
    }
    runs->rowFirst.push_back(static_cast<uint32_t>(runs->runs.size()));
    if (!runs->worthIt) {
      runs->rowFirst = {};
      runs->runs = {};
    }
    s->runs = std::move(runs);
  }
  return s->runs->worthIt ? s->runs.get() : nullptr;
}

// A keyed copy of a rectangle run by run: h rows of w pixels from column l of the source
// rows onto the destination rows.
struct RunCopy {
  uint16_t* destination;
  ptrdiff_t destinationPitch;  // bytes
  const uint16_t* source;      // column 0 of the first source row
  ptrdiff_t sourcePitch;       // bytes
  const KeyRuns* runs;
  int firstRow, rows, left, width, sourceWidth;
  uint16_t key;
};

// 32, 16 and 8 pixels as one value, read and written at any alignment.
typedef uint16_t Block32 __attribute__((vector_size(64), aligned(2), may_alias));
typedef uint16_t Block16 __attribute__((vector_size(32), aligned(2), may_alias));
typedef uint16_t Block8 __attribute__((vector_size(16), aligned(2), may_alias));

// Copies n pixels between rows that do not overlap, in blocks of up to 32 pixels and last blocks
// that may overlap the ones before: sprite runs are short, and a call per run would cost
// more than the copy.
inline __attribute__((always_inline)) void CopyPixels(uint16_t* d, const uint16_t* s, size_t n) {
  // Runs of similar length share a branch, so neighbouring rows of a sprite predict well.
  // Blocks are read two at a time before either is written: a store the processor cannot yet
  // tell apart from a later load would hold that load up.
  auto two32 = [d, s](size_t first, size_t second) {
    const Block32 a = *reinterpret_cast<const Block32*>(s + first);
    const Block32 b = *reinterpret_cast<const Block32*>(s + second);
    *reinterpret_cast<Block32*>(d + first) = a;
    *reinterpret_cast<Block32*>(d + second) = b;
  };
  if (n > 64) {
    for (size_t i = 0; i + 64 < n; i += 64) two32(i, i + 32);
    two32(n - 64, n - 32);
  } else if (n >= 32) {
    two32(0, n - 32);
  } else if (n >= 16) {
    const Block16 a = *reinterpret_cast<const Block16*>(s);
    const Block16 b = *reinterpret_cast<const Block16*>(s + n - 16);
    *reinterpret_cast<Block16*>(d) = a;
    *reinterpret_cast<Block16*>(d + n - 16) = b;
  } else if (n >= 8) {
    const Block8 a = *reinterpret_cast<const Block8*>(s);
    const Block8 b = *reinterpret_cast<const Block8*>(s + n - 8);
    *reinterpret_cast<Block8*>(d) = a;
    *reinterpret_cast<Block8*>(d + n - 8) = b;
  } else if (n >= 4) {
    std::memcpy(d, s, 8);
    std::memcpy(d + n - 4, s + n - 4, 8);
  } else if (n >= 2) {
    std::memcpy(d, s, 4);
    std::memcpy(d + n - 2, s + n - 2, 4);
  } else if (n == 1) {
    *d = *s;
  }
}

// Each row copies its runs that reach into [left, left + width); a row whose runs there are
// too short to pay goes through the keyed pass instead. Built for the baseline instruction
// set, AVX2 and AVX-512, chosen at run time.
PF_TARGET_CLONES void CopyByRuns(const RunCopy& c) {
  // Everything in locals: the stores below may alias any memory, c included.
  const KeyRun* const all = c.runs->runs.data();
  const uint32_t* const rowFirst = c.runs->rowFirst.data();
  const int l = c.left, r = c.left + c.width, width = c.width, rows = c.rows;
  const bool wholeRows = l == 0 && r == c.sourceWidth;
  const uint16_t key = c.key;
  const ptrdiff_t destinationPitch = c.destinationPitch, sourcePitch = c.sourcePitch;
  auto* d = reinterpret_cast<uint8_t*>(c.destination);
  const auto* s = reinterpret_cast<const uint8_t*>(c.source) + c.firstRow * sourcePitch;
  const uint32_t* first = rowFirst + c.firstRow;
  for (int j = 0; j < rows; ++j, d += destinationPitch, s += sourcePitch, ++first) {
    auto* to16 = reinterpret_cast<uint16_t*>(d);
    const auto* from16 = reinterpret_cast<const uint16_t*>(s);
    const KeyRun* from = all + first[0];
    const KeyRun* to = all + first[1];
    if (!wholeRows) {
      // The first run that ends past l, up to the first that begins at or past r.
      from = std::partition_point(from, to, [l](const KeyRun& k) { return k.end <= l; });
      to = std::partition_point(from, to, [r](const KeyRun& k) { return k.begin < r; });
    }
    if ((to - from) * kPixelsPerRun > width) {
      CopyRowKeyed(to16, from16 + l, width, key);
      continue;
    }
    for (const KeyRun* k = from; k < to; ++k) {
      const int b = std::max<int>(k->begin, l);
      const int e = std::min<int>(k->end, r);
      CopyPixels(to16 + (b - l), from16 + b, static_cast<size_t>(e - b));
    }
  }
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
  s->pixels = static_cast<uint16_t*>(AllocateBlock(PixelBytes(s)));
  if (!s->pixels) {
    delete s;
    return nullptr;
  }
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
  FreeBlock(surface->pixels, PixelBytes(surface));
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
  PixelsChanged(surface);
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
  PixelsChanged(surface);
}

bool GetColorKey(const Surface* surface, uint32_t* key) {
  if (!surface || !surface->hasKey) return false;
  *key = surface->key;
  return true;
}

uint32_t ColorToPixel(const Surface* surface, uint32_t colorRef) {
  const PixelFormat& f = surface ? surface->format : gDisplayFormat;
  return PlaceChannel(colorRef & 0xFF, f.redMask) |
         PlaceChannel((colorRef >> 8) & 0xFF, f.greenMask) |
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
  PixelsChanged(surface);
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

// Built for the baseline instruction set, AVX2 and AVX-512 (16 or 32 pixels a step), chosen
// at run time.
PF_TARGET_CLONES void CopyRowKeyed(uint16_t* __restrict destination,
                                   const uint16_t* __restrict source, int count, uint16_t key) {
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
  PixelsChanged(destination);
  if (source == destination) {
    // A copy within one surface may overlap: take the source rows first.
    std::vector<uint16_t> copy(static_cast<size_t>(w) * h);
    for (int j = 0; j < h; ++j)
      std::memcpy(&copy[static_cast<size_t>(j) * w], Row(source, r.top + j) + r.left, w * 2);
    for (int j = 0; j < h; ++j) {
      uint16_t* d = Row(destination, y + j) + x;
      const uint16_t* s = &copy[static_cast<size_t>(j) * w];
      if (keyed) CopyRowKeyed(d, s, w, key);
      else std::memcpy(d, s, w * 2);
    }
    return kSurfaceOk;
  }
  // Keyed: the opaque runs as plain copies where the rows have them, else the keyed pass.
  if (const KeyRuns* runs = keyed ? RunsFor(source) : nullptr) {
    CopyByRuns(RunCopy{Row(destination, y) + x, destination->pitchBytes, source->pixels,
                       source->pitchBytes, runs, r.top, h, r.left, w, source->width, key});
    return kSurfaceOk;
  }
  for (int j = 0; j < h; ++j) {
    uint16_t* d = Row(destination, y + j) + x;
    const uint16_t* s = Row(source, r.top + j) + r.left;
    if (keyed) CopyRowKeyed(d, s, w, key);
    else std::memcpy(d, s, static_cast<size_t>(w) * 2);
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
    if (w > 0 && h > 0) PresentPixels(Row(source, sr.top) + sr.left, source->pitchBytes, w, h);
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
      std::memcpy(&snapshot[static_cast<size_t>(j) * sw], Row(source, sr.top + j) + sr.left,
                  sw * 2);
  }
  const bool keyed = sourceKey && source->hasKey;
  const uint16_t key = static_cast<uint16_t>(source->key);
  PixelsChanged(destination);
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
    PixelsChanged(surface);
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

bool SurfaceHoldsKeyRuns(const Surface* surface) {
  return surface && surface->runs && surface->runs->worthIt;
}

void SetDisplayCloseHook(std::function<void()> hook) { gCloseHook = std::move(hook); }

}  // namespace pf
