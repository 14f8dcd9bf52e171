#pragma once
// The device context: drawing with pens, brushes and fonts on a 16-bit RGB565 picture in
// memory (a surface's pixels while it is held). Our own rasteriser; everything is clipped to
// the picture. Colours are 0x00BBGGRR values and become RGB565 by dropping their low bits.
#include <cstdint>

#include "platform/font.h"
#include "platform/window.h"

namespace pf {

using ColorRef = uint32_t;
constexpr ColorRef kInvalidColor = 0xFFFFFFFF;

constexpr ColorRef Rgb(int r, int g, int b) {
  return static_cast<ColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(ColorRef c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(ColorRef c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(ColorRef c) { return static_cast<int>((c >> 16) & 0xFF); }

// A colour as a 16-bit picture stores it (5-6-5, or 5-5-5), and back (each channel shifted
// up: 31 becomes 248).
constexpr uint16_t ColorToPixel(ColorRef c, bool rgb555 = false) {
  return rgb555 ? static_cast<uint16_t>(((RedOf(c) >> 3) << 10) | ((GreenOf(c) >> 3) << 5) |
                                        (BlueOf(c) >> 3))
                : static_cast<uint16_t>(((RedOf(c) >> 3) << 11) | ((GreenOf(c) >> 2) << 5) |
                                        (BlueOf(c) >> 3));
}
constexpr ColorRef PixelToColor(uint16_t p, bool rgb555 = false) {
  return rgb555 ? Rgb(((p >> 10) & 0x1F) << 3, ((p >> 5) & 0x1F) << 3, (p & 0x1F) << 3)
                : Rgb(((p >> 11) & 0x1F) << 3, ((p >> 5) & 0x3F) << 2, (p & 0x1F) << 3);
}

struct PixelTarget {
  uint16_t* pixels = nullptr;
  int pitchBytes = 0;
  int width = 0;
  int height = 0;
  bool rgb555 = false;  // 5-5-5 pixels instead of 5-6-5
};

struct Point {
  int x = 0, y = 0;
};

struct Size {
  int cx = 0, cy = 0;
};

// A pen of width 0 or 1 draws one-pixel lines that leave out their end point; a wider pen
// draws round-capped strokes centred on the path.
struct Pen {
  ColorRef color = 0;
  int width = 1;
};

enum class BrushStyle { Solid, Hollow, DiagonalCross };
struct Brush {
  BrushStyle style = BrushStyle::Solid;
  ColorRef color = Rgb(255, 255, 255);
};

// Background modes of text and hatched brushes.
constexpr int kBackTransparent = 1;
constexpr int kBackOpaque = 2;

// Text layout flags of DrawText.
constexpr uint32_t kTextLeft = 0x0000;
constexpr uint32_t kTextCenter = 0x0001;
constexpr uint32_t kTextRight = 0x0002;
constexpr uint32_t kTextWordBreak = 0x0010;
constexpr uint32_t kTextCalcRect = 0x0400;
constexpr uint32_t kTextNoPrefix = 0x0800;  // '&' is an ordinary character (always so here)

class Dc {
 public:
  Dc() = default;  // a context over nothing: it draws nothing
  explicit Dc(const PixelTarget& target) : target_(target) {}
  const PixelTarget& Target() const { return target_; }

  // Selection; each returns what was selected before.
  Pen SelectPen(const Pen& pen);
  Brush SelectBrush(const Brush& brush);
  Font* SelectFont(Font* font);  // null selects the stock font
  Font* SelectedFont() const { return font_; }
  ColorRef SetTextColor(ColorRef color);
  ColorRef SetBkColor(ColorRef color);
  int SetBkMode(int mode);
  ColorRef TextColor() const { return textColor_; }
  ColorRef BkColor() const { return bkColor_; }
  int BkMode() const { return bkMode_; }

  // Lines and shapes with the selected pen and brush.
  Point MoveTo(int x, int y);  // returns the previous position
  void LineTo(int x, int y);
  void Polyline(const Point* points, int count);
  void Rectangle(int left, int top, int right, int bottom);
  void Ellipse(int left, int top, int right, int bottom);
  void Polygon(const Point* points, int count);
  bool PolyBezier(const Point* points, int count);  // count = 1 + 3 x segments, else false

  // Pixels.
  ColorRef SetPixel(int x, int y, ColorRef color);  // the colour set, or kInvalidColor
  ColorRef GetPixel(int x, int y) const;            // kInvalidColor outside the picture
  void InvertRect(int left, int top, int right, int bottom);

  // Text in the selected font, Shift-JIS bytes (length bytes; a NUL is a character too).
  void TextOut(int x, int y, const char* text, int length);
  Size GetTextExtent(const char* text, int length);
  // Lays the text out in the rectangle (word breaks with kTextWordBreak, alignment) and
  // draws it clipped to the rectangle; with kTextCalcRect draws nothing and sets the
  // rectangle's right and bottom to what the text needs. Returns the text's height.
  int DrawText(const char* text, int length, Rect* rect, uint32_t format);

 private:
  Font* CurrentFont() const { return font_ ? font_ : StockFont(); }
  uint16_t Pixel(ColorRef color) const { return ColorToPixel(color, target_.rgb555); }
  void StrokeSegment(int x1, int y1, int x2, int y2);
  void TextRun(int x, int y, const char* text, int length, const Rect* clip);

  PixelTarget target_;
  Pen pen_;
  Brush brush_;
  Font* font_ = nullptr;
  ColorRef textColor_ = 0;
  ColorRef bkColor_ = Rgb(255, 255, 255);
  int bkMode_ = kBackOpaque;
  Point position_;
};

// Raster helpers shared by the context and the engine, clipped to the picture.
void FillRect(const PixelTarget& target, int left, int top, int right, int bottom, uint16_t pixel);
// One-pixel line from (x1, y1) towards (x2, y2), the end point left out.
void PixelLine(const PixelTarget& target, int x1, int y1, int x2, int y2, uint16_t pixel);
// Round-capped stroke of the given width around the segment, end points included.
void WideLine(const PixelTarget& target, int x1, int y1, int x2, int y2, int width, uint16_t pixel);

}  // namespace pf
