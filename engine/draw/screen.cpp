// Opening and closing the display: the back buffer, the engine's own picture objects 0 to 3,
// the pixel format of the back buffer and the lookup tables of the software effects.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/draw/draw.h"
#include "engine/joystick/joystick.h"
#include "engine/midi/midi.h"
#include "engine/sound/sound.h"
#include "engine/system/random.h"
#include "engine/system/system.h"
#include "engine/text/text.h"

// Opens and closes the display and holds the state the drawing code reads: surfaces, channel
// layout and lookup tables. Screen first gives back what an earlier call left, then opens the
// display, sets the mode, creates the surfaces and objects 0 to 3, reads the back buffer's channel
// masks and builds the tables from them. That order matters, since the tables are shifted by
// values the masks supply. The ready flag goes up only after these steps succeed, so a failed
// Screen leaves ScreenReady false. Release undoes the work in reverse.
pf::Display* gDirectDraw = nullptr;
pf::Surface* gPrimarySurface = nullptr;
pf::Surface* gBackBuffer = nullptr;
int gScreenWidth = 0;
int gScreenHeight = 0;
int gDefaultScreenWidth = 800;
int gDefaultScreenHeight = 600;
int gScreenDepth = 16;
int gFallbackDepth1 = 0;
int gFallbackDepth2 = 0;
int gHardwareDevice = 0;
int gCanStretch = 0;
pf::Rect gScreenRect;

int gRedMask = 0, gGreenMask = 0, gBlueMask = 0;
uint16_t gRedShift = 0, gGreenShift = 0, gBlueShift = 0;
int gRedMax = 0, gGreenMax = 0, gBlueMax = 0;
// Shifts that place a 5-bit value in its channel. For a 6-bit channel this is one more than the
// plain shift, so the channel's lowest bit stays 0.
uint16_t gRedShift5 = 0, gGreenShift5 = 0, gBlueShift5 = 0;
int gHalfMask = 0;
int gHalfMask2 = 0;
int gColorMask = 0;

// Sine times 360 for 0 to 449 degrees. The extra 90 entries let a cosine be read as entry a + 90
// for a up to 359 without wrapping.
int gSineTable[450];
uint8_t gPixelRgb[65536][3];
// Indexed by channel, level k, then two 5-bit values. Entries are already shifted into place, so
// one result from each channel can be joined with OR.
uint16_t gFadeTable[3][32][32][32];
uint16_t gAddTable[3][32][32][32];
uint16_t gSubTable[3][32][32];
uint16_t gGreyTable[94];
uint8_t gRandomBytes[10000];

namespace {

bool gScreenReady = false;  // the last Screen went through to its end

constexpr const char* kPlace = "gvDraw::Screen";

int Fail(const char* message) { return gvSystem::Error(kPlace, message); }

// Bit position and largest value of one channel's mask.
void ReadChannel(uint32_t mask, int* outMask, uint16_t* shift, int* max, uint16_t* shift5) {
  // The mask must not be 0, or the search for its lowest set bit would find none; Screen rejects
  // such formats first. Mask 0x07E0 gives shift 5, maximum 63 and 5-bit shift 6.
  uint16_t s = 0;
  while (((mask >> s) & 1u) == 0) ++s;
  *outMask = static_cast<int>(mask);
  *shift = s;
  *max = static_cast<int>(mask >> s);
  *shift5 = static_cast<uint16_t>(*max == 63 ? s + 1 : s);
}

void BuildSixteenBitTables() {
  std::memset(gPixelRgb, 0, sizeof gPixelRgb);
  for (int r = 0; r <= gRedMax; ++r) {
    for (int g = 0; g <= gGreenMax; ++g) {
      for (int b = 0; b <= gBlueMax; ++b) {
        const int pixel = (r << gRedShift) + (g << gGreenShift) + (b << gBlueShift);
        if (pixel < 0 || pixel > 0xFFFF) continue;
        // Channels are stored as 0 to 31 whatever the format: a 6-bit value loses its lowest bit,
        // so 62 and 63 both become 31.
        gPixelRgb[pixel][0] = static_cast<uint8_t>(gRedMax == 63 ? r >> 1 : r);
        gPixelRgb[pixel][1] = static_cast<uint8_t>(gGreenMax == 63 ? g >> 1 : g);
        gPixelRgb[pixel][2] = static_cast<uint8_t>(gBlueMax == 63 ? b >> 1 : b);
      }
    }
  }
  const uint16_t shift5[3] = {gRedShift5, gGreenShift5, gBlueShift5};
  for (int c = 0; c < 3; ++c) {
    for (int k = 0; k < 32; ++k) {
      for (int a = 0; a < 32; ++a) {
        for (int b = 0; b < 32; ++b) {
          // Level 0 gives a alone and level 31 gives b alone. With k = 10, a = 20 and b = 25 the
          // result is 10 + 4 = 14. The two terms can reach at most 31 - k and k, so the sum needs
          // no cap.
          const int fade = std::max(a - k, 0) + std::max(b - (31 - k), 0);
          gFadeTable[c][k][a][b] = static_cast<uint16_t>(fade << shift5[c]);
        }
      }
    }
  }
  for (int c = 0; c < 3; ++c) {
    for (int k = 0; k < 32; ++k) {
      for (int a = 0; a < 32; ++a) {
        for (int b = 0; b < 32; ++b) {
          // Here k darkens only a, and the sum stops at 31 so it cannot spill into the next
          // channel: k = 5, a = 20, b = 25 gives 40, held at 31.
          const int sum = std::min(std::max(a - k, 0) + b, 31);
          gAddTable[c][k][a][b] = static_cast<uint16_t>(sum << shift5[c]);
        }
      }
    }
  }
  for (int c = 0; c < 3; ++c)
    for (int a = 0; a < 32; ++a)
      for (int b = 0; b < 32; ++b)
        gSubTable[c][a][b] = static_cast<uint16_t>(std::max(a - b, 0) << shift5[c]);
  // The index reaches 93, the sum of three channels at 31, and the entry is their mean, not
  // shifted into any channel.
  for (int n = 0; n < 94; ++n) gGreyTable[n] = static_cast<uint16_t>(n / 3);
  for (int i = 0; i < 10000; ++i) gRandomBytes[i] = static_cast<uint8_t>(Rand() % 3);
}

// What an earlier Screen left behind is given back before the display is opened again.
void DropEarlierDisplay() {
  // Surfaces go before the display they were created from. The globals keep their old values here;
  // Screen clears them straight afterwards.
  draw_internal::ReleaseAllObjects();
  pf::ReleaseSurface(gPrimarySurface);
  pf::ReleaseSurface(gBackBuffer);
  pf::CloseDisplay(gDirectDraw);
}

}  // namespace

bool draw_internal::ScreenReady() { return gScreenReady; }

// Only stores the values; the next full-screen Screen call uses them. A fallback of 0 means none,
// and a windowed Screen replaces the depth with the desktop's.
void gvDraw::SetDepth(int depth, int fallback1, int fallback2) {
  gScreenDepth = depth;
  gFallbackDepth1 = fallback1;
  gFallbackDepth2 = fallback2;
}

int gvDraw::Screen(int width, int height, int memoryType) {
  DropEarlierDisplay();
  gScreenReady = false;
  gDirectDraw = nullptr;
  gPrimarySurface = nullptr;
  gBackBuffer = nullptr;
  gEngineError = 0;

  // A width of -1 selects both default sizes, and the height passed in is then ignored.
  if (width == -1) {
    width = gDefaultScreenWidth;
    height = gDefaultScreenHeight;
  }
  gScreenWidth = width;
  gScreenHeight = height;
  SetClip(0, 0, width, height);

  // One display driver exists here; it is not a hardware device.
  gHardwareDevice = 0;
  gDirectDraw = pf::OpenDisplay();
  if (!gDirectDraw) return Fail("DirectDrawが使用できません");

  // Type 1 puts the back buffer and objects 0 and 1 in default memory. Type 3 does so for the back
  // buffer alone, as memory is switched to System before the objects are made. Other types use
  // system memory throughout.
  pf::SurfaceMemory memory = (memoryType == 1 || memoryType == 3) ? pf::SurfaceMemory::Default
                                                                  : pf::SurfaceMemory::System;

  if (!pf::SetCooperativeLevel(gDirectDraw, gMainWindow, gFullScreen != 0))
    return Fail("フルスクリーン化できません");

  if (gFullScreen) {
    bool set = pf::SetDisplayMode(gDirectDraw, width, height, gScreenDepth);
    if (!set && gFallbackDepth1 != 0) {
      // The depth is overwritten before each retry, so gScreenDepth ends up naming the mode that
      // was set.
      gScreenDepth = gFallbackDepth1;
      set = pf::SetDisplayMode(gDirectDraw, width, height, gScreenDepth);
    }
    if (!set && gFallbackDepth2 != 0) {
      gScreenDepth = gFallbackDepth2;
      set = pf::SetDisplayMode(gDirectDraw, width, height, gScreenDepth);
    }
    if (!set) return Fail("解像度が変更できません");
  } else {
    gScreenDepth = gvSystem::GetDesktopDepth();
  }

  gPrimarySurface = pf::CreatePrimarySurface(gDirectDraw);
  if (!gPrimarySurface) return Fail("表画面が生成できません");
  gBackBuffer = pf::CreateSurface(gDirectDraw, width, height, memory);
  if (!gBackBuffer) return Fail("裏画面が生成できません");

  if (memoryType == 3) memory = pf::SurfaceMemory::System;

  // The engine objects start all black: a picture that was never loaded draws from object 0,
  // and so draws nothing.
  struct EngineObject {
    const char* name;
    pf::SurfaceMemory memory;
    const char* failure;
  };
  const EngineObject engineObjects[4] = {
      {"内部用１", memory, "Bufferスプライトが生成できません"},
      {"内部用２", memory, "Screenスプライトが生成できません"},
      {"内部用３", pf::SurfaceMemory::System, "Fontスプライトが生成できません"},
      {"内部用４", pf::SurfaceMemory::System, "Fontバッファスプライトが生成できません"},
  };
  for (int i = 0; i < 4; ++i) {
    pf::Surface* s = pf::CreateSurface(gDirectDraw, width, height, engineObjects[i].memory);
    if (!s) return Fail(engineObjects[i].failure);
    draw_internal::ApplyColorKey(s, 0);
    draw_internal::SetEngineObject(i, s, engineObjects[i].name, width, height);
  }

  gCanStretch = pf::CanStretch(gDirectDraw) ? 1 : 0;

  pf::PixelFormat format;
  if (!pf::GetPixelFormat(gBackBuffer, &format) || format.redMask == 0 || format.greenMask == 0 ||
      format.blueMask == 0)
    return Fail("ピクセル情報が取得できません");
  ReadChannel(format.redMask, &gRedMask, &gRedShift, &gRedMax, &gRedShift5);
  ReadChannel(format.greenMask, &gGreenMask, &gGreenShift, &gGreenMax, &gGreenShift5);
  ReadChannel(format.blueMask, &gBlueMask, &gBlueShift, &gBlueMax, &gBlueShift5);
  // ANDing a pixel shifted right by one with this mask halves each channel, dropping bits that
  // slid into a neighbour. For 5-6-5 it is 0x7BEF.
  gHalfMask = ((gRedMax >> 1) << gRedShift) + ((gGreenMax >> 1) << gGreenShift) +
              ((gBlueMax >> 1) << gBlueShift);
  // The same mask for two pixels side by side in 32 bits.
  gHalfMask2 =
      static_cast<int>((static_cast<uint32_t>(gHalfMask) << 16) | static_cast<uint32_t>(gHalfMask));
  gColorMask = (gRedMax << gRedShift) + (gGreenMax << gGreenShift) + (gBlueMax << gBlueShift);

  const double pi = 3.14159265358979323846;
  for (int i = 0; i < 450; ++i)
    gSineTable[i] = static_cast<int>(std::sin((pi + pi) * i / 360) * 360);

  if (gvSystem::GetDesktopDepth() == 16) BuildSixteenBitTables();

  draw_internal::ClearLoadedRecords();

  gScrollViewImage = 0;
  gScrollViewTile = 0;
  gScreenRect = pf::Rect{0, 0, width, height};
  gPresentRect = pf::Rect{gWindowX, gWindowY, gWindowX + width, gWindowY + height};

  // Set before the other subsystems start, so ScreenReady already answers true while they
  // initialise.
  gScreenReady = true;
  gvSound::Init();
  gvSound::ResetObjects();
  gvMidi::Init();
  gvSystem::Reset();
  gvText::Init();
  gvJoystick::Init();

  if (gCursorClipEnabled) gvSystem::LockCursor();
  return 1;
}

// The display mode is restored while the display is still open, and the pointers are cleared so a
// second call skips the whole block.
void gvDraw::Release() {
  gScreenReady = false;
  if (gDirectDraw) {
    draw_internal::ReleaseAllObjects();
    pf::ReleaseSurface(gPrimarySurface);
    gPrimarySurface = nullptr;
    pf::ReleaseSurface(gBackBuffer);
    gBackBuffer = nullptr;
    if (gFullScreen) pf::RestoreDisplayMode(gDirectDraw);
    pf::CloseDisplay(gDirectDraw);
    gDirectDraw = nullptr;
  }
  if (gFullScreen || gDesktopSizeWindow) pf::MinimizeMainWindow();
}
