#pragma once
// gvDraw: the screen, its picture objects, blits, effects, transitions and present.
#include <cstdint>

#include "platform/surface.h"
#include "platform/window.h"

namespace pf {
struct Point;
}

// Number of a picture object: 0 to 3 the engine's own, 4 to 499 handed out by the loaders.
using EngineObjectId = int;
constexpr int kDrawObjectCount = 500;
constexpr int kFirstLoadedObject = 4;

// One picture object.
struct DrawObject {
  pf::Surface* surface = nullptr;  // none when the record is free
  char name[32] = {};              // empty: free; "*": made by CreateObject
  int source = 0;                  // 0 a picture file, 1 an image pack entry
  int memoryType = 2;              // memory type used when the picture is reloaded
  int colorKey = 0;                // 0x00BBGGRR, or -1: the colour of the top-left pixel
  uint16_t width = 0;
  uint16_t height = 0;
};

// --- screen ---
extern pf::Display* gDirectDraw;      // the display driver; none before Screen, after Release
extern pf::Surface* gPrimarySurface;  // the visible surface
extern pf::Surface* gBackBuffer;      // every frame is drawn here
extern int gScreenWidth;              // size of the screen and the back buffer
extern int gScreenHeight;
extern int gDefaultScreenWidth;  // the size Screen takes for width -1
extern int gDefaultScreenHeight;
extern int gScreenDepth;     // bits per pixel of the screen
extern int gFallbackDepth1;  // depths tried when the full-screen mode cannot be set
extern int gFallbackDepth2;
extern int gHardwareDevice;
extern int gCanStretch;       // copies can stretch
extern pf::Rect gScreenRect;  // (0, 0, width, height): the source of the present

// Pixel format of the back buffer.
extern int gRedMask, gGreenMask, gBlueMask;
extern uint16_t gRedShift, gGreenShift, gBlueShift;
extern int gRedMax, gGreenMax, gBlueMax;
extern uint16_t gRedShift5, gGreenShift5, gBlueShift5;
extern int gHalfMask;   // every channel without its top bit
extern int gHalfMask2;  // the same for two pixels in one 32-bit word
extern int gColorMask;  // the brightest white

// Lookup tables of the software effects.
extern int gSineTable[450];                 // trunc(360 sin i°); entry a + 90 is the cosine
extern uint8_t gPixelRgb[65536][3];         // 5-bit red, green, blue of a pixel value
extern uint16_t gFadeTable[3][32][32][32];  // [c][k][a][b]: a fading out, b fading in
extern uint16_t gAddTable[3][32][32][32];   // [c][k][a][b]: min(max(a - k, 0) + b, 31)
extern uint16_t gSubTable[3][32][32];       // [c][a][b]: max(a - b, 0)
extern uint16_t gGreyTable[94];             // n / 3
extern uint8_t gRandomBytes[10000];         // random values modulo 3

// --- picture objects ---
extern DrawObject gDrawObjects[kDrawObjectCount];
extern int gDefaultKey;  // colour key of objects made from now on (0x00BBGGRR)
extern int gNoKeyMode;   // 1: objects take the colour of their top-left pixel as key

// --- clip rectangle: the clipped copies draw where left <= x < right, top <= y < bottom ---
extern int gClipLeft, gClipTop, gClipRight, gClipBottom;

// --- present and transitions ---
extern int gTransitionStyle;         // 0 pattern fade, 1 to 12 wipes, others draw nothing
extern int gTransitionLevel;         // step of a running screen transition, 0 when none
extern int gTransitionDir;           // added to the level after each present
extern int gTransitionSteps;         // steps of a wipe
extern EngineObjectId gFadePattern;  // ten 64 x 48 frames side by side
extern int gVSyncOn;                 // present waits for the vertical blank

extern int gScrollViewOn;                // the scroll view is on
extern EngineObjectId gScrollViewImage;  // the long picture
extern EngineObjectId gScrollViewTile;   // the 64 x 48 tile behind it
extern float gScrollViewY;               // picture row at the top of the clip rectangle
extern int gScrollViewLength;            // picture height; 0 = nothing loaded
extern float gScrollViewTileX, gScrollViewTileY;

extern int gClipWipeState;    // 0 idle, 1 opening, 2 closing, -1 closed
extern int gClipWipeMode;     // 0 open, otherwise close
extern int gClipWipeKind;     // 1 to 9
extern float gClipWipeSpeed;  // pixels per second
extern int gClipWipeSize;     // band size of kinds 8 and 9
extern int gClipFullLeft, gClipFullTop, gClipFullRight, gClipFullBottom;

class gvDraw {
 public:
  // Screen set-up.
  static int Screen(int width, int height, int memoryType);
  static void SetDepth(int depth, int fallback1, int fallback2);
  static void Release();

  // Picture objects.
  static EngineObjectId LoadObject(const char* name, int memoryType);
  static EngineObjectId CreateObject(int width, int height, int memoryType);
  static int SwapObject(const char* name, EngineObjectId object, int memoryType);
  static void ReleaseObject(EngineObjectId object);
  static void Restore();
  static void SetDefaultKey(int color);
  static void NoDefaultKey();
  static void SetKey(EngineObjectId object, int color);
  static void KeyFromCorner(EngineObjectId object);
  static void CopyKey(EngineObjectId destination, EngineObjectId source);

  // Clipped copies, fills and stretched copies (results: pf::SurfaceResult).
  static void SetClip(int left, int top, int right, int bottom);
  static int Blit(int x, int y, EngineObjectId object, int left, int top, int right, int bottom);
  static int BlitSolid(int x, int y, EngineObjectId object, int left, int top, int right,
                       int bottom);
  static int BlitToObject(EngineObjectId destination, int x, int y, EngineObjectId object, int left,
                          int top, int right, int bottom);
  static int BlitToObjectSolid(EngineObjectId destination, int x, int y, EngineObjectId object,
                               int left, int top, int right, int bottom);
  static int Clear();
  static int ClearObject(EngineObjectId object);
  static int FillBlack(int left, int top, int right, int bottom);
  static void FrameBlack(int left, int top, int right, int bottom);
  static int ClearWhite();
  static int FillWhite(int left, int top, int right, int bottom);
  static int FillColor(int left, int top, int right, int bottom, int color);
  static int ShadeRect(int left, int top, int right, int bottom, int color);  // 1, or 0
  static int BlitStretch(int x, int y, EngineObjectId object, int left, int top, int right,
                         int bottom, int width, int height);
  static int BlitStretchSolid(int x, int y, EngineObjectId object, int left, int top, int right,
                              int bottom, int width, int height);

  // Raster effects: a picture drawn line by line.
  static void BlitWave(int x, int y, int amplitude, int divisor, float speed, EngineObjectId object,
                       int left, int top, int right, int bottom, int alternate);
  static void BlitTiles(float xSpeed, float ySpeed, EngineObjectId object, int left, int top,
                        int right, int bottom);
  static void BlitWaveScroll(int x, int y, int amplitude, int divisor, float waveSpeed,
                             float scrollSpeed, EngineObjectId object, int left, int top, int right,
                             int bottom);
  static void BlitWaveTiles(int topRow, int bottomRow, int amplitude, int divisor, float waveSpeed,
                            float scrollSpeed, EngineObjectId object, int left, int top, int right,
                            int bottom);
  static void BlitScanlines(int x, int y, int step, EngineObjectId object, int left, int top,
                            int right, int bottom);
  static void BlitSkipLines(int x, int y, int n, EngineObjectId object, int left, int top,
                            int right, int bottom);
  static void BlitJitter(int x, int y, int amount, EngineObjectId object, int left, int top,
                         int right, int bottom);
  static void BlitRoll(int x, int y, int direction, float speed, EngineObjectId object, int left,
                       int top, int right, int bottom);

  // Software pixel effects on 16-bit pixels: 1 drawn or nothing visible, 0 a lock failed.
  static int BlitHalf(int x, int y, EngineObjectId object, int left, int top, int right,
                      int bottom);
  static int BlitAdd(int x, int y, EngineObjectId object, int left, int top, int right, int bottom);
  static int BlitRotate(int left, int top, int right, int bottom, int angle, EngineObjectId object,
                        int sourceLeft, int sourceTop, int sourceRight, int sourceBottom);

  // GDI drawing on the back buffer, clipped to it only; colours 0x00BBGGRR. The int results
  // are 1 when the back buffer's context was taken and released, else 0.
  static void Line(int x1, int y1, int x2, int y2, int color, int width);
  static int Rectangle(int left, int top, int right, int bottom, int fillColor, int penColor,
                       int penWidth);
  // fillMode 0: outline only; otherwise a cross hatch in the colour, its gaps in backColor
  // (mode 2: transparent).
  static int Polygon(const pf::Point* points, int count, int color, int backColor, int penWidth,
                     int fillMode);
  static int PolyBezier(const pf::Point* points, int count, int color, int width);
  static int SetPixel(int x, int y, int color);
  static void GetPixel(int x, int y, int* red, int* green, int* blue);
  static int InvertRect(int left, int top, int right, int bottom);
  // The top-left width x height of the back buffer as a 24-bit BMP file in the program's
  // folder: 1, or 0 when nothing could be written from it.
  static int SaveBitmap(const char* name, int width, int height);
  static int BeginBackDC();
  static int EndBackDC();

  // Text on the back buffer in 12-pixel Gothic, white on navy; and the frame rate.
  static void Print(int x, int y, const char* string);
  static void Printf(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
  static void ShowFps();

  // Present, transitions, scroll view and clip wipes.
  static void Present();
  static void SetVSync(int on);
  static int CaptureScreen(EngineObjectId object, int left, int top, int right, int bottom);
  static void FadeIn();
  static void FadeOut();
  static EngineObjectId LoadFadePattern(const char* name);
  static void LoadScrollView(const char* name, const char* tileName, int length);
  static void ToggleScrollView();
  static int StartClipWipe(int mode, int kind, float speed, int size);
  static void CloseClip();
  static int StepClipWipe();

  // Image pack: pictures stored as entries of one file (engine/draw/pack.h). SetPack names
  // the pack under the program folder; LoadPack loads an entry into a new object and
  // SwapPack into an existing one (the number, or 0 after the error report); Convert appends
  // an entry for every BMP file of a folder (replace: start a new pack), ConvertFile one.
  static void SetPack(const char* name);
  static EngineObjectId LoadPack(const char* name, int memoryType);
  static int SwapPack(const char* name, EngineObjectId object, int memoryType);
  static int Convert(const char* packName, const char* folder, int replace);
  static void ConvertFile(const char* packName, const char* pictureName);

  // Mirrored, smeared, displacing and glowing pictures, and filters that rework a rectangle
  // (or disc) of the back buffer in place; 16-bit pixels. 1 drawn or nothing to do, 0 a lock
  // failed.
  // type: 0 plain, 1 left-right, 2 upside down, 3 both.
  static int BlitMirror(int x, int y, int type, EngineObjectId object, int left, int top, int right,
                        int bottom);
  // direction: 0 right, 1 left, 2 down, 3 up; column (row) n is smeared out (low 16 bits).
  static int BlitSmear(int x, int y, int direction, int n, EngineObjectId object, int left, int top,
                       int right, int bottom);
  // The picture's red channel pulls the back buffer up by that many rows, scaled by strength.
  static int BlitDisplace(int x, int y, float strength, EngineObjectId object, int left, int top,
                          int right, int bottom);
  // Rays of decaying light from every opaque pixel; flags choose the eight directions as on a
  // numeric keypad (1 down-left ... 0x80 up-right).
  static int BlitGlow(int x, int y, int shiftR, int shiftG, int shiftB, int flags, int drawPicture,
                      EngineObjectId object, int left, int top, int right, int bottom);
  static int Smoke(int x, int y, int w, int h);
  static int SmokeFade(int fadeR, int fadeG, int fadeB, int x, int y, int w, int h);
  static int Soften(int x, int y, int w, int h);
  static int SoftenFade(int fadeR, int fadeG, int fadeB, int x, int y, int w, int h);
  static int Zoom2(int x, int y, int w, int h, int dots);
  static int Zoom4(int x, int y, int w, int h, int dots);
  static int Mosaic(int centreX, int centreY, int radius, int cell);
  static int Noise(int shift, int x, int y, int w, int h);
  static int NoiseRGB(int addR, int addG, int addB, int shift, int x, int y, int w, int h);

  // Blend, colour, rotation, zoom and warp blits on 16-bit pixels, in the picture or rotation
  // frame of the software effects: 1 drawn or nothing visible, 0 a lock failed. Levels run
  // from 0 to 31 and alphas and factors from 0 to 1, both counting towards the source; the
  // blend and colour blits skip source pixels of value 0.
  static int BlitAlpha(int x, int y, float alpha, EngineObjectId object, int left, int top,
                       int right, int bottom);
  static int BlitAlphaRGB(int x, int y, float alphaR, float alphaG, float alphaB,
                          EngineObjectId object, int left, int top, int right, int bottom);
  static int BlitFade(int x, int y, int level, EngineObjectId object, int left, int top, int right,
                      int bottom);
  static int BlitFadeRGB(int x, int y, int levelR, int levelG, int levelB, EngineObjectId object,
                         int left, int top, int right, int bottom);
  // Translucency that falls by 1/32 (one level) every step columns past column start, or
  // every step rows past row start when vertical; start counts in its low 16 bits.
  static int BlitAlphaGradient(int x, int y, float alphaR, float alphaG, float alphaB, int vertical,
                               int start, int step, EngineObjectId object, int left, int top,
                               int right, int bottom);
  static int BlitFadeGradient(int x, int y, int levelR, int levelG, int levelB, int vertical,
                              int start, int step, EngineObjectId object, int left, int top,
                              int right, int bottom);
  static int BlitAddAlpha(int x, int y, float alpha, EngineObjectId object, int left, int top,
                          int right, int bottom);
  static int BlitSub(int x, int y, EngineObjectId object, int left, int top, int right, int bottom);
  static int BlitSoftEdge(int x, int y, EngineObjectId object, int left, int top, int right,
                          int bottom);
  static int BlitChannel(int x, int y, int keepR, int keepG, int keepB, EngineObjectId object,
                         int left, int top, int right, int bottom);
  static int BlitDim(int x, int y, float factor, EngineObjectId object, int left, int top,
                     int right, int bottom);
  static int BlitDimRGB(int x, int y, float factorR, float factorG, float factorB,
                        EngineObjectId object, int left, int top, int right, int bottom);
  static int BlitDarken(int x, int y, int level, EngineObjectId object, int left, int top,
                        int right, int bottom);
  static int BlitDarkenRGB(int x, int y, int levelR, int levelG, int levelB, EngineObjectId object,
                           int left, int top, int right, int bottom);
  static int BlitBlur(int x, int y, int n, EngineObjectId object, int left, int top, int right,
                      int bottom);
  static int BlitGrey(int x, int y, EngineObjectId object, int left, int top, int right,
                      int bottom);
  static int BlitRotateTile(int left, int top, int right, int bottom, int angle,
                            EngineObjectId object, int sourceLeft, int sourceTop, int sourceRight,
                            int sourceBottom);
  static int BlitRotateZoom(int left, int top, int right, int bottom, int angle, float zoom,
                            EngineObjectId object, int sourceLeft, int sourceTop, int sourceRight,
                            int sourceBottom);
  static int BlitRotateZoomTile(int left, int top, int right, int bottom, int angle, float zoom,
                                EngineObjectId object, int sourceLeft, int sourceTop,
                                int sourceRight, int sourceBottom);
  static int BlitPlane(int left, int top, int right, int bottom, int angle, float zoomX,
                       float zoomXStep, float zoomY, float zoomYStep, float mulR, float mulG,
                       float mulB, EngineObjectId object, int sourceLeft, int sourceTop,
                       int sourceRight, int sourceBottom);
  static int BlitRipple(int x, int y, int amplitude, int frequency, int step, float scale,
                        float shear, EngineObjectId object, int left, int top, int right,
                        int bottom);
  // The tunnel: MakeWarp fills a table of texture coordinates (at most 640 x 480 entries) once,
  // DrawWarp draws the texture through it at (x, y), shifted by the offsets.
  static void MakeWarp(int textureWidth, int textureHeight, int width, int height, int centreX,
                       int centreY, int divisor, int motion, int metric, int depth);
  static int DrawWarp(int x, int y, int offsetU, int offsetV, EngineObjectId object);
};

namespace draw_internal {
// The display is open: the last gvDraw::Screen succeeded and no Release followed.
bool ScreenReady();
// The surface of a picture object, or null when the number is out of range or the record
// holds no surface.
pf::Surface* ObjectSurface(EngineObjectId object);
// Gives a surface its colour key: a colour 0x00BBGGRR, or -1 for its top-left pixel.
void ApplyColorKey(pf::Surface* surface, int color);
// Surface memory for a loader's memory type.
pf::SurfaceMemory LoaderMemory(int memoryType);
// Clears records 4 to 499 (start-up) or every record with a surface (release).
void ClearLoadedRecords();
void ReleaseAllObjects();
// Stores an engine object made by the screen set-up.
void SetEngineObject(EngineObjectId object, pf::Surface* surface, const char* name, int width,
                     int height);
// The state the effects keep for the program's life, put back as the program starts it: the
// filters' and the glow's positions in gRandomBytes (and the smoke's runs), and no tunnel
// table. For a test harness that starts the engine many times in one process.
void ResetFilterState();
void ResetGlowState();
void ResetWarpTable();
}  // namespace draw_internal
