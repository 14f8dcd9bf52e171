#pragma once
// Display and surfaces: the platform's stand-in for the display driver the engine was written
// against. Surfaces are plain memory holding 16-bit pixels (RGB565 unless a test asks for
// 5-5-5) with a row pitch; they can be locked, filled, copied with or without a source colour
// key, stretched, and "lost" (a test marks them so, to drive the engine's restore path).
// A copy onto the primary surface presents the picture in the window.
#include <cstdint>
#include <functional>

#include "platform/window.h"

namespace pf {

// Answers of the surface and display operations.
enum SurfaceResult : int {
  kSurfaceOk = 0,
  kSurfaceLost = 1,     // the surface (or one of two) is lost: restore it, then draw again
  kSurfaceInvalid = 2,  // a rectangle outside a surface, a missing surface or a bad argument
};

struct PixelFormat {
  int bitsPerPixel = 16;
  uint32_t redMask = 0xF800;
  uint32_t greenMask = 0x07E0;
  uint32_t blueMask = 0x001F;
};

// Where a surface would live; kept for the record, both behave the same here.
enum class SurfaceMemory { Default, System };

struct Display;
struct Surface;

// --- display ---
// Opens the display driver: null when there is no video at all.
Display* OpenDisplay();
void CloseDisplay(Display* display);
// Exclusive (full screen) or normal cooperation with the given window; fails without a window.
bool SetCooperativeLevel(Display* display, WindowHandle window, bool exclusive);
// Full screen mode: only 16 bits per pixel can be set; the window scales the picture.
bool SetDisplayMode(Display* display, int width, int height, int bitsPerPixel);
void RestoreDisplayMode(Display* display);
// The copies can stretch.
bool CanStretch(const Display* display);

// --- surfaces ---
// A width x height surface of the display's pixel format, all pixels 0; null when the size is
// not positive or too large, or when creation fails. Needs an open display.
Surface* CreateSurface(Display* display, int width, int height, SurfaceMemory memory);
// The visible surface: it holds no pixels; a copy onto it presents the source in the window.
Surface* CreatePrimarySurface(Display* display);
void ReleaseSurface(Surface* surface);

int SurfaceWidth(const Surface* surface);
int SurfaceHeight(const Surface* surface);
bool GetPixelFormat(const Surface* surface, PixelFormat* format);

// Lock: the address of pixel (0, 0) and the distance between rows in bytes. Fails (kSurfaceLost)
// on a lost surface. Every successful lock is paired with an unlock.
int LockSurface(Surface* surface, uint16_t** pixels, int* pitchBytes);
void UnlockSurface(Surface* surface);
bool IsSurfaceLocked(const Surface* surface);

// Source colour key: pixels of this value are not copied by keyed copies.
void SetColorKey(Surface* surface, uint32_t key);
bool GetColorKey(const Surface* surface, uint32_t* key);
// The pixel value of a colour 0x00BBGGRR in the surface's format, each channel truncated.
uint32_t ColorToPixel(const Surface* surface, uint32_t colorRef);

// Fills a rectangle (null: the whole surface). A rectangle outside the surface is refused.
int FillSurface(Surface* surface, const Rect* rect, uint32_t color);

// Copies the source rectangle to (x, y) without stretching. Refused, drawing nothing, when
// the rectangle leaves the source or the copy leaves the destination.
int BltFast(Surface* destination, int x, int y, Surface* source, const Rect& sourceRect,
            bool sourceKey);
// Copies the source rectangle onto the destination rectangle, stretching (nearest pixel).
// Both rectangles must lie inside their surfaces. Onto the primary surface: presents.
int Blt(Surface* destination, const Rect& destinationRect, Surface* source, const Rect& sourceRect,
        bool sourceKey);

// The keyed row copy behind BltFast: every source pixel that differs from key is written.
void CopyRowKeyed(uint16_t* __restrict destination, const uint16_t* __restrict source, int count,
                  uint16_t key);

// Lost surfaces: a restored surface comes back with fresh (all 0) pixels.
bool IsSurfaceLost(const Surface* surface);
int RestoreSurface(Surface* surface);

// --- test hooks ---
void MarkSurfaceLost(Surface* surface);
// The n-th surface creation from now fails (1 = the next); 0 turns the failure off.
void FailSurfaceCreation(int nth);
// Pixel format of the surfaces created from now on (RGB565 by default).
void SetDisplayPixelFormat(const PixelFormat& format);
// Number of surfaces that exist.
int LiveSurfaceCount();
// Keyed copies from a surface run over its opaque runs once it holds them (from its second
// keyed copy since its pixels or key last changed, unless they are too scattered to pay).
bool SurfaceHoldsKeyRuns(const Surface* surface);
// Called when a display is closed (tests check the shutdown order with it).
void SetDisplayCloseHook(std::function<void()> hook);

}  // namespace pf
