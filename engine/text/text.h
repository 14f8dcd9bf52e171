#pragma once
// gvText: Japanese and Latin text in the Shift-JIS character set. One font description from
// which every font is made on demand, the table of installed faces, the text colours, plain
// text on the back buffer, and text laid out with word wrap into the text sprite (engine
// object 2), plainly or smoothed at double size through the line buffer (engine object 3),
// optionally revealed character by character.
#include <cstdint>
#include <vector>

#include "platform/font.h"
#include "platform/gdi.h"
#include "platform/window.h"

constexpr int kFontTableSize = 200;

// One installed face: its name (Shift-JIS, NUL-terminated) and character set.
struct FontRecord {
  char faceName[pf::kFaceNameSize];
  uint8_t charSet;
};

// Flags of the laid-out text: the low byte is extra line spacing in pixels.
constexpr int kTextShadow = 0x100;
constexpr int kTextThickX = 0x200;
constexpr int kTextThickY = 0x400;

extern pf::LogFont* gTextLogFont;  // description of the next font; made by Init
extern FontRecord gFontTable[kFontTableSize];
extern int gTextHeight;  // height of the current font (smoothed: doubled)
extern pf::ColorRef gTextColor;
extern pf::ColorRef gTextBackColor;       // also the shadow colour
extern int gTextBlitOn;                   // the layouts blit the sprite when they finish
extern std::vector<pf::Rect> gTextRects;  // 0: the laid-out area; then one per character
extern int gTextRectCount;                // 1 + laid-out characters
extern int gTextRevealCount;
extern float gTextRevealTimer;

class gvText {
 public:
  static void Init();
  static void Release();
  static int EnumFontProc(const pf::LogFont* font, void* data);

  // kind 0 "標準明朝", 1 "標準ゴシック", other: the face of the previous description;
  // weight 0 normal, 1 bold, other the default.
  static void SetFont(int kind, int height, int angle, int weight, int italic, int underline);
  static void SetFontByName(const char* face, int height, int angle, int weight, int italic,
                            int underline);
  static void EndFont();
  static void SetColor(pf::ColorRef text, pf::ColorRef back, int transparent);

  static void Draw(int x, int y, const char* string);
  // alignment 0 left, 1 centre, 2 right; any other draws nothing.
  static void DrawBox(int left, int top, int right, int bottom, const char* string, int alignment);
  static int MeasureBox(int left, int top, int right, int bottom, const char* string);
  static void DrawWrapped(int left, int top, int right, int bottom, const char* string, int flags);
  static void LayoutWrapped(int left, int top, int right, int bottom, const char* string,
                            int flags);
  // Typewriter display of the last layout: 1 once everything shows.
  static int Reveal(float secondsPerCharacter);

  // Smoothed text.
  static void SetSmoothFont(int kind, int size);
  static void SetSmoothFontByName(const char* face, int size);
  static void EndSmoothFont();
  static void DrawSmooth(int left, int top, int right, int bottom, const char* string, int flags);
  static void LayoutSmooth(int left, int top, int right, int bottom, const char* string, int flags);
  static int SmoothLine(int dx, int dy, int sourceLeft, int sourceTop, int sourceRight,
                        int sourceBottom);
};
