// Text on the device context: drawing, measuring and laying out Shift-JIS strings.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/gdi.h"
#include "platform/sjis.h"

namespace pf {
namespace {

// Measures, lays out and draws Shift-JIS text. DrawText has LayoutLines split the text into lines,
// which hold byte offsets and widths rather than glyphs, and passes the ones in view to TextRun
// with the rectangle as clip. TextOut hands its bytes to TextRun as a single line, so line breaks
// in them count as characters. TextRun places the glyphs, then paints them upright or along a
// slant. Measuring and drawing add up the same glyph advances, so their widths agree. Sums run in
// 64 bits and are cut to the int range when handed back.
struct Box {
  int64_t left, top, right, bottom;  // right and bottom exclusive
  bool Empty() const { return left >= right || top >= bottom; }
};

const Glyph& GlyphAt(Font* font, const char* text, int length) {
  return font->GlyphOf(CharToCodePoint(text, length));
}

int64_t RunWidth(Font* font, const char* text, int length) {
  int64_t width = 0;
  for (int i = 0; i < length;) {
    int n = CharLength(text + i, static_cast<size_t>(length - i));
    width += GlyphAt(font, text + i, n).advance;
    i += n;
  }
  return width;
}

// One line of a laid-out text: bytes [start, end) and their width.
struct TextLine {
  int start, end;
  int64_t width;
};

// Splits the text at its line breaks ("\r\n", "\r", "\n") and, with wrapping, before any
// word or double-byte character that would pass the width; a line always keeps its first
// word or character, however wide. Spaces at which a line wraps are dropped.
std::vector<TextLine> LayoutLines(Font* font, const char* text, int length, int64_t boxWidth,
                                  bool wrap) {
  std::vector<TextLine> lines;
  // inkEnd and inkWidth mark the end of the last word, while lineWidth also counts the spaces
  // after it. A wrapped line is cut at the ink. With glyphs 10 wide and a box of 50, "ab cd ef"
  // reaches exactly 50 after "cd", which still fits; "ef" would make 80, so the line is bytes [0,
  // 5) of width 50 and the next one starts at byte 6.
  int lineStart = 0, inkEnd = 0, i = 0;
  int64_t lineWidth = 0, inkWidth = 0;
  bool lineHasInk = false;
  auto newLine = [&](int at) {
    lineStart = inkEnd = at;
    lineWidth = inkWidth = 0;
    lineHasInk = false;
  };
  while (i < length) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      // An empty line is kept too, so "\n\n" gives two lines of width 0. The width here includes
      // trailing spaces.
      lines.push_back(TextLine{lineStart, i, lineWidth});
      i += (c == '\r' && i + 1 < length && text[i + 1] == '\n') ? 2 : 1;
      newLine(i);
      continue;
    }
    // Spaces add width but do not count as ink, so a first word after leading spaces stays on
    // their line even when it is too wide.
    if (c == ' ') {
      int64_t w = GlyphAt(font, text + i, 1).advance;
      lineWidth += w;
      ++i;
      continue;
    }
    int j = i;
    int64_t w = 0;
    // A double-byte character is a word by itself, so a line may wrap between two of them; a run
    // of single-byte characters ends where one begins.
    if (CharLength(text + i, static_cast<size_t>(length - i)) == 2) {
      w = GlyphAt(font, text + i, 2).advance;
      j = i + 2;
    } else {
      while (j < length && text[j] != ' ' && text[j] != '\r' && text[j] != '\n') {
        int n = CharLength(text + j, static_cast<size_t>(length - j));
        if (n == 2) break;
        w += GlyphAt(font, text + j, n).advance;
        j += n;
      }
    }
    if (wrap && lineHasInk && lineWidth + w > boxWidth) {
      lines.push_back(TextLine{lineStart, inkEnd, inkWidth});
      newLine(i);
    }
    lineWidth += w;
    lineHasInk = true;
    inkEnd = j;
    inkWidth = lineWidth;
    i = j;
  }
  // Text that ends with a line break adds no empty line after it, and empty text gives no lines at
  // all.
  if (i > lineStart) lines.push_back(TextLine{lineStart, length, lineWidth});
  return lines;
}

}  // namespace

void Dc::TextOut(int x, int y, const char* text, int length) {
  TextRun(x, y, text, length, nullptr);
}

void Dc::TextRun(int x, int y, const char* text, int length, const Rect* clip) {
  if (!target_.pixels || target_.width <= 0 || target_.height <= 0 || !text || length <= 0) {
    return;
  }
  Font* font = CurrentFont();
  // Trimmed before the glyphs are fetched: the loop below keeps pointers to them until the
  // painting is done.
  font->TrimCache();
  Box box{0, 0, target_.width, target_.height};
  if (clip) {
    box.left = std::max<int64_t>(box.left, clip->left);
    box.top = std::max<int64_t>(box.top, clip->top);
    box.right = std::min<int64_t>(box.right, clip->right);
    box.bottom = std::min<int64_t>(box.bottom, clip->bottom);
  }
  if (box.Empty()) return;
  const int cell = font->CellHeight();
  const uint16_t ink = Pixel(textColor_), back = Pixel(bkColor_);
  const bool opaque = bkMode_ == kBackOpaque;
  // The row below the ascent, held inside the cell: ascent 15 in a cell of 16 gives row 15.
  // Without an underline, -1 matches no row.
  const int underlineRow = font->Underline() ? std::min(font->Ascent() + 1, cell - 1) : -1;
  // The pitch is in bytes, so the row is found on a byte pointer before indexing pixels. Nothing
  // is checked here; callers must pass positions already clipped to box.
  auto put = [&](int64_t px, int64_t py, uint16_t pixel) {
    reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(target_.pixels) +
                                py * target_.pitchBytes)[px] = pixel;
  };

  // Characters with their pen positions along the line.
  std::vector<int64_t> starts;
  std::vector<const Glyph*> glyphs;
  int64_t width = 0;
  for (int i = 0; i < length;) {
    int n = CharLength(text + i, static_cast<size_t>(length - i));
    const Glyph& g = GlyphAt(font, text + i, n);
    starts.push_back(width);
    glyphs.push_back(&g);
    width += g.advance;
    i += n;
  }

  // The escapement is in tenths of a degree, so whole turns count as upright.
  if (font->Escapement() % 3600 == 0) {
    // Upright text: the background of its whole extent, then the glyphs' ink, all within
    // the character cell's rows.
    const int64_t rowTop = std::max<int64_t>(box.top, y);
    const int64_t rowEnd = std::min<int64_t>(box.bottom, static_cast<int64_t>(y) + cell);
    // The whole background goes down before any ink, so a glyph that reaches over its neighbour is
    // not painted out.
    if (opaque) {
      const int64_t l = std::max<int64_t>(box.left, x);
      const int64_t r = std::min<int64_t>(box.right, x + width);
      for (int64_t py = rowTop; py < rowEnd; ++py) {
        for (int64_t px = l; px < r; ++px) put(px, py, back);
      }
    }
    for (size_t k = 0; k < glyphs.size(); ++k) {
      const Glyph& g = *glyphs[k];
      const int64_t gx = x + starts[k] + g.left, gy = static_cast<int64_t>(y) + g.top;
      // The cell of slack is for glyphs whose left is negative and whose ink starts before their
      // pen position.
      if (x + starts[k] - cell >= box.right) break;  // the rest lies right of the picture
      if (gx + g.width <= box.left) continue;
      for (int row = 0; row < g.height; ++row) {
        const int64_t py = gy + row;
        if (py < rowTop || py >= rowEnd) continue;
        const uint8_t* bits = g.bits.data() + static_cast<size_t>(row) * g.width;
        for (int col = 0; col < g.width; ++col) {
          const int64_t px = gx + col;
          if (bits[col] && px >= box.left && px < box.right) put(px, py, ink);
        }
      }
    }
    if (underlineRow >= 0) {
      const int64_t py = static_cast<int64_t>(y) + underlineRow;
      if (py >= rowTop && py < rowEnd) {
        for (int64_t px = std::max<int64_t>(box.left, x);
             px < std::min<int64_t>(box.right, x + width); ++px) {
          put(px, py, ink);
        }
      }
    }
    return;
  }

  // Text along a slanted line: every picture pixel in reach is mapped back into the upright
  // line of text (u along the line, v down from its top) and takes what it finds there.
  const double angle = font->Escapement() / 10.0 * 3.14159265358979323846 / 180.0;
  const double c = std::cos(angle), s = std::sin(angle);
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  const double corners[4][2] = {{0, 0},
                                {static_cast<double>(width), 0},
                                {0, static_cast<double>(cell)},
                                {static_cast<double>(width), static_cast<double>(cell)}};
  // Bounds of the turned line around its origin. At 90 degrees, width 100 and cell 16 span x 0 to
  // 16 and y -100 to 0: the text runs upwards.
  for (const auto& corner : corners) {
    double px = corner[0] * c + corner[1] * s, py = -corner[0] * s + corner[1] * c;
    minX = std::min(minX, px);
    maxX = std::max(maxX, px);
    minY = std::min(minY, py);
    maxY = std::max(maxY, py);
  }
  const int64_t left = std::max<int64_t>(box.left, static_cast<int64_t>(std::floor(x + minX)));
  const int64_t right = std::min<int64_t>(box.right, static_cast<int64_t>(std::ceil(x + maxX)) + 1);
  const int64_t top = std::max<int64_t>(box.top, static_cast<int64_t>(std::floor(y + minY)));
  const int64_t bottom =
      std::min<int64_t>(box.bottom, static_cast<int64_t>(std::ceil(y + maxY)) + 1);
  auto inkAt = [&](int64_t u, int64_t v) {
    if (v == underlineRow) return true;
    // k counts the glyphs starting at or before u, so glyph k - 1 is the one under it. Its
    // neighbours are tried too, as their ink may overhang: with starts 0, 10, 20 and u = 12, k is
    // 2 and glyphs 0 to 2 are tested.
    size_t k =
        static_cast<size_t>(std::upper_bound(starts.begin(), starts.end(), u) - starts.begin());
    for (size_t j = (k >= 2 ? k - 2 : 0); j < std::min(k + 1, glyphs.size()); ++j) {
      const Glyph& g = *glyphs[j];
      int64_t gx = u - starts[j] - g.left, gy = v - g.top;
      if (gx >= 0 && gx < g.width && gy >= 0 && gy < g.height &&
          g.bits[static_cast<size_t>(gy) * g.width + gx]) {
        return true;
      }
    }
    return false;
  };
  for (int64_t py = top; py < bottom; ++py) {
    for (int64_t px = left; px < right; ++px) {
      // Samples the pixel's centre and turns it back by the inverse rotation; going from picture
      // to text leaves no holes in the glyphs.
      const double dx = px + 0.5 - x, dy = py + 0.5 - y;
      const double u = dx * c - dy * s, v = dx * s + dy * c;
      // Must come before the casts below, which round towards zero and would pull -0.5 into column
      // or row 0.
      if (u < 0 || v < 0 || u >= static_cast<double>(width) || v >= cell) continue;
      if (inkAt(static_cast<int64_t>(u), static_cast<int64_t>(v))) {
        put(px, py, ink);
      } else if (opaque) {
        put(px, py, back);
      }
    }
  }
}

Size Dc::GetTextExtent(const char* text, int length) {
  Font* font = CurrentFont();
  font->TrimCache();
  // Null or empty text has width 0 but still the height of one cell.
  int64_t width = (text && length > 0) ? RunWidth(font, text, length) : 0;
  return Size{static_cast<int>(std::min<int64_t>(width, std::numeric_limits<int>::max())),
              font->CellHeight()};
}

int Dc::DrawText(const char* text, int length, Rect* rect, uint32_t format) {
  if (!rect) return 0;
  if (!text || length < 0) length = 0;
  Font* font = CurrentFont();
  font->TrimCache();
  const int64_t boxWidth = static_cast<int64_t>(rect->right) - rect->left;
  const bool wrap = (format & kTextWordBreak) != 0;
  std::vector<TextLine> lines = LayoutLines(font, text, length, boxWidth, wrap);
  const int64_t lineHeight = font->CellHeight();
  const int64_t height = static_cast<int64_t>(lines.size()) * lineHeight;
  if (format & kTextCalcRect) {
    int64_t widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    int64_t right = rect->left + widest;
    // With wrapping the right edge can only move out, for a word wider than the box: a box 100
    // wide whose widest line is 60 stays 100, and without wrapping becomes 60.
    if (wrap) right = std::max<int64_t>(right, rect->right);
    rect->right = static_cast<int>(std::min<int64_t>(right, std::numeric_limits<int>::max()));
    rect->bottom =
        static_cast<int>(std::min<int64_t>(rect->top + height, std::numeric_limits<int>::max()));
  } else {
    for (size_t k = 0; k < lines.size(); ++k) {
      const int64_t y = rect->top + static_cast<int64_t>(k) * lineHeight;
      // Lines only go down from here, so the rest are out of view as well. With y at least
      // rect->top, this also keeps it in int range for the cast below.
      if (y >= std::min<int64_t>(rect->bottom, target_.height)) break;
      if (y + lineHeight <= std::max(rect->top, 0)) continue;
      const TextLine& line = lines[k];
      int64_t x = rect->left;
      if (format & kTextCenter) {
        // A line wider than the box hangs out equally on both sides: 140 in a box of 100 starts 20
        // left of it, and the clip cuts it.
        x = rect->left + (boxWidth - line.width) / 2;
      } else if (format & kTextRight) {
        x = rect->right - line.width;
      }
      if (x > std::numeric_limits<int>::max() || x < std::numeric_limits<int>::min()) continue;
      TextRun(static_cast<int>(x), static_cast<int>(y), text + line.start, line.end - line.start,
              rect);
    }
  }
  // Counts all lines, including those that were clipped or skipped.
  return static_cast<int>(std::min<int64_t>(height, std::numeric_limits<int>::max()));
}

}  // namespace pf
