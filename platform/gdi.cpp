/*
 * Draws lines, rectangles, ellipses, polygons and Bezier curves in software into a 16-bit picture.
 * Outlines become segments that StrokeSegment hands to PixelLine or WideLine by pen width, except
 * the ellipse's, which is inked row by row. Interiors become horizontal runs painted with the
 * brush before the outline goes on top. Pixels are written without a bounds check in Span and
 * BrushSpan, so callers must clip first, mostly through SpanOf. The pen, brush, colours and
 * current position stay set between calls, and their setters return the old value so a caller can
 * put it back.
 */
#include "platform/gdi.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <vector>

namespace pf {
namespace {

constexpr double kEdge = 1e-9;  // pixels exactly on a shape's edge belong to it

// A target that fails this draws nothing; the code below divides work by rows and columns and
// relies on both sizes being positive.
bool Usable(const PixelTarget& t) { return t.pixels && t.width > 0 && t.height > 0; }

// The pitch is in bytes, so the step is taken on a byte pointer; the product is widened first so
// that a tall picture can't overflow an int.
uint16_t* Row(const PixelTarget& t, int y) {
  return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(t.pixels) +
                                     static_cast<std::ptrdiff_t>(y) * t.pitchBytes);
}

int ClampToInt(int64_t v) {
  return static_cast<int>(
      std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Pixels of row y whose centres lie in [lo, hi] (x in pixel-centre coordinates), clipped.
bool SpanOf(const PixelTarget& t, double lo, double hi, int* x0, int* x1) {
  // Written as a negated comparison so that NaN fails too. It also turns away the inverted
  // infinite span WideLine starts each row with. On false, x0 and x1 stay unset.
  if (!(lo <= hi)) return false;
  double a = std::ceil(lo - kEdge), b = std::floor(hi + kEdge);
  // Clipping happens while the bounds are still doubles, since converting a value outside int's
  // range would be undefined.
  a = std::max(a, 0.0);
  b = std::min(b, static_cast<double>(t.width - 1));
  if (a > b) return false;
  *x0 = static_cast<int>(a);
  *x1 = static_cast<int>(b);
  return true;
}

// Both ends are included and must already lie inside the picture.
void Span(const PixelTarget& t, int y, int x0, int x1, uint16_t pixel) {
  uint16_t* row = Row(t, y);
  std::fill(row + x0, row + x1 + 1, pixel);
}

// Clips the segment to the rectangle [lo, hi] in both axes (Liang-Barsky); false when
// nothing of it lies inside.
bool ClipSegment(double* ax, double* ay, double* bx, double* by, double xlo, double ylo, double xhi,
                 double yhi) {
  // t0 and t1 bound the part of the segment still inside, as fractions of its length; each side of
  // the rectangle can only narrow them.
  double t0 = 0.0, t1 = 1.0;
  double dx = *bx - *ax, dy = *by - *ay;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {*ax - xlo, xhi - *ax, *ay - ylo, yhi - *ay};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this side: it is either wholly outside it or not limited by it,
    // and dividing would fail.
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
    } else {
      double r = q[i] / p[i];
      if (p[i] < 0.0) {
        t0 = std::max(t0, r);
      } else {
        t1 = std::min(t1, r);
      }
    }
  }
  if (t0 > t1) return false;
  // The start is copied because ax and ay are overwritten before the new end is worked out from
  // them.
  double sx = *ax, sy = *ay;
  *ax = sx + t0 * dx;
  *ay = sy + t0 * dy;
  *bx = sx + t1 * dx;
  *by = sy + t1 * dy;
  return true;
}

// Pattern of the diagonal cross hatch, eight pixels square, fixed to the picture's corner.
bool HatchInk(int x, int y) {
  int u = x & 7, v = y & 7;
  return u == v || u == 7 - v;
}

}  // namespace

// The right column and bottom row are left out, and a reversed rectangle fills nothing.
void FillRect(const PixelTarget& t, int left, int top, int right, int bottom, uint16_t pixel) {
  if (!Usable(t)) return;
  int l = std::max(left, 0), tp = std::max(top, 0);
  int r = std::min(right, t.width), b = std::min(bottom, t.height);
  for (int y = tp; y < b; ++y) {
    if (l < r) Span(t, y, l, r - 1, pixel);
  }
}

// Draws a one-pixel line without its end point. From (0, 0) to (4, 2), n is 4 and a is 2, so k
// runs 0, 1, 1, 2 and the pixels are (0, 0), (1, 1), (2, 1) and (3, 2).
void PixelLine(const PixelTarget& t, int x1, int y1, int x2, int y2, uint16_t pixel) {
  if (!Usable(t)) return;
  const int64_t dx = static_cast<int64_t>(x2) - x1, dy = static_cast<int64_t>(y2) - y1;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const int64_t n = xMajor ? std::llabs(dx) : std::llabs(dy);  // the end point is left out
  if (n == 0) return;
  const int64_t a = xMajor ? std::llabs(dy) : std::llabs(dx);
  const int64_t major0 = xMajor ? x1 : y1, minor0 = xMajor ? y1 : x1;
  const int sMajor = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const int sMinor = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const int64_t majorLimit = xMajor ? t.width : t.height;
  const int64_t minorLimit = xMajor ? t.height : t.width;
  // Step i (0 .. n - 1) lies at major0 + sMajor * i and minor0 + sMinor * k(i), k rounding
  // the exact position to the nearest pixel; k never decreases, so the steps that fall in
  // the picture form one run, found without walking the ones outside.
  auto k = [&](int64_t i) {
    // Adding n before dividing by 2n rounds to nearest, with halves going up. The product needs
    // 128 bits because i and a can each approach 2^32.
    return static_cast<int64_t>((static_cast<__int128>(2) * i * a + n) / (2 * n));
  };
  int64_t lo = 0, hi = n - 1;
  // Limits i to the steps inside the picture along the longer axis. Starting at -10 and going
  // right in a picture 100 wide leaves steps 10 to 109 at most.
  if (sMajor > 0) {
    lo = std::max(lo, -major0);
    hi = std::min(hi, majorLimit - 1 - major0);
  } else {
    lo = std::max(lo, major0 - (majorLimit - 1));
    hi = std::min(hi, major0);
  }
  if (lo > hi) return;
  // The same limit along the shorter axis, expressed as the values k may take; moving backwards
  // swaps which side of the picture gives which bound.
  const int64_t kLo = sMinor > 0 ? -minor0 : minor0 - (minorLimit - 1);
  const int64_t kHi = sMinor > 0 ? minorLimit - 1 - minor0 : minor0;
  // k(lo) and k(hi) are the smallest and largest values in the run, so this test also guarantees
  // that both searches below have an answer.
  if (k(lo) > kHi || k(hi) < kLo) return;
  int64_t first = lo, last = hi;
  if (k(first) < kLo) {  // first step with k >= kLo
    int64_t l = first, r = last;
    while (l < r) {
      int64_t m = l + (r - l) / 2;
      if (k(m) >= kLo) r = m;
      else l = m + 1;
    }
    first = l;
  }
  if (k(last) > kHi) {  // last step with k <= kHi
    int64_t l = first, r = last;
    while (l < r) {
      // The midpoint rounds up here: with l = m, rounding down would loop forever once r is l + 1.
      int64_t m = l + (r - l + 1) / 2;
      if (k(m) <= kHi) l = m;
      else r = m - 1;
    }
    last = l;
  }
  for (int64_t i = first; i <= last; ++i) {
    int64_t major = major0 + sMajor * i, minor = minor0 + sMinor * k(i);
    int x = static_cast<int>(xMajor ? major : minor), y = static_cast<int>(xMajor ? minor : major);
    if (x >= 0 && x < t.width && y >= 0 && y < t.height) Row(t, y)[x] = pixel;
  }
}

// Fills every pixel whose centre is within half the width of the segment, which gives round ends.
// At y = 10, width 3 covers rows 9 to 11; width 2 has its centre line at 9.5 and covers rows 9 and
// 10.
void WideLine(const PixelTarget& t, int x1, int y1, int x2, int y2, int width, uint16_t pixel) {
  if (!Usable(t)) return;
  if (width <= 1) width = 1;
  const double r = width / 2.0;
  // An even width has no middle pixel: its centre line runs between two pixel rows.
  const double off = (width % 2 == 0) ? -0.5 : 0.0;
  double ax = x1 + off, ay = y1 + off, bx = x2 + off, by = y2 + off;
  // Parts further than the radius outside the picture cannot touch it.
  const double m = r + 1.0;
  // A segment of no length skips the clipping and is drawn as a round dot by the caps alone.
  const bool segment = ax != bx || ay != by;
  // Clipping moves an end, and its cap with it, but only to a place more than a radius outside the
  // picture, so no false cap shows. It also keeps the coordinates small enough for kEdge to mean
  // something.
  if (segment && !ClipSegment(&ax, &ay, &bx, &by, -m, -m, t.width - 1 + m, t.height - 1 + m)) {
    return;
  }
  const double dx = bx - ax, dy = by - ay;
  const double len2 = dx * dx + dy * dy, len = std::sqrt(len2);
  const double top = std::min(ay, by) - r, bottom = std::max(ay, by) + r;
  const double rowFirst = std::max(0.0, std::ceil(top - kEdge));
  const double rowLast = std::min(static_cast<double>(t.height - 1), std::floor(bottom + kEdge));
  for (double yy = rowFirst; yy <= rowLast; yy += 1.0) {
    // An empty span: the first cap or body found on this row replaces both bounds.
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    // The two round caps.
    for (int end = 0; end < 2; ++end) {
      double cx = end ? bx : ax, cy = end ? by : ay;
      double e = yy - cy;
      double h2 = r * r - e * e;
      // A row that just touches the circle may come out slightly negative through rounding; it
      // still counts, and the clamp keeps the square root from giving NaN.
      if (h2 >= -kEdge) {
        double h = std::sqrt(std::max(0.0, h2));
        lo = std::min(lo, cx - h);
        hi = std::max(hi, cx + h);
      }
    }
    // The body: along the segment between its ends, within the radius of its line.
    if (len2 > 0.0) {
      double bl = -std::numeric_limits<double>::infinity(), bh = -bl;
      bool empty = false;
      const double e = yy - ay;
      // 0 <= (x - ax) dx + e dy <= len2
      if (dx == 0.0) {
        // On a vertical segment this condition doesn't depend on x, so it accepts or rejects the
        // whole row. The horizontal case below does the same with the distance condition.
        empty = e * dy < -kEdge || e * dy > len2 + kEdge;
      } else {
        double p = ax - e * dy / dx, q = ax + (len2 - e * dy) / dx;
        // The sign of dx decides which of p and q is the left bound, hence the min and max.
        bl = std::max(bl, std::min(p, q));
        bh = std::min(bh, std::max(p, q));
      }
      // |dx e - dy (x - ax)| <= r len
      const double c0 = dx * e;
      if (dy == 0.0) {
        empty = empty || std::abs(c0) > r * len + kEdge;
      } else {
        double p = ax + (c0 - r * len) / dy, q = ax + (c0 + r * len) / dy;
        bl = std::max(bl, std::min(p, q));
        bh = std::min(bh, std::max(p, q));
      }
      if (!empty && bl <= bh) {
        // Caps and body together form a convex shape, so its part of a row is one unbroken run and
        // the outermost bounds describe it exactly.
        lo = std::min(lo, bl);
        hi = std::max(hi, bh);
      }
    }
    int x0, x1s;
    if (SpanOf(t, lo, hi, &x0, &x1s)) Span(t, static_cast<int>(yy), x0, x1s, pixel);
  }
}

Pen Dc::SelectPen(const Pen& pen) {
  Pen old = pen_;
  pen_ = pen;
  return old;
}

Brush Dc::SelectBrush(const Brush& brush) {
  Brush old = brush_;
  brush_ = brush;
  return old;
}

// Only the pointer is swapped; the old font is handed back and not deleted.
Font* Dc::SelectFont(Font* font) {
  Font* old = font_;
  font_ = font;
  return old;
}

ColorRef Dc::SetTextColor(ColorRef color) {
  ColorRef old = textColor_;
  textColor_ = color;
  return old;
}

ColorRef Dc::SetBkColor(ColorRef color) {
  ColorRef old = bkColor_;
  bkColor_ = color;
  return old;
}

// An unknown mode is ignored, and the current one is still returned.
int Dc::SetBkMode(int mode) {
  int old = bkMode_;
  if (mode == kBackTransparent || mode == kBackOpaque) bkMode_ = mode;
  return old;
}

Point Dc::MoveTo(int x, int y) {
  Point old = position_;
  position_ = Point{x, y};
  return old;
}

// A thin stroke leaves out its end pixel, while a wide one has a round cap at both ends. A
// zero-length stroke therefore draws nothing with a thin pen and a dot with a wide one.
void Dc::StrokeSegment(int x1, int y1, int x2, int y2) {
  uint16_t pixel = Pixel(pen_.color);
  if (pen_.width <= 1) {
    PixelLine(target_, x1, y1, x2, y2, pixel);
  } else {
    WideLine(target_, x1, y1, x2, y2, pen_.width, pixel);
  }
}

// The end pixel a thin pen leaves out is drawn by the next LineTo, which starts there.
void Dc::LineTo(int x, int y) {
  StrokeSegment(position_.x, position_.y, x, y);
  position_ = Point{x, y};
}

// Neither reads nor moves the current position. With a thin pen the last point stays undrawn, so a
// closed outline must repeat its first point.
void Dc::Polyline(const Point* points, int count) {
  if (!points) return;
  for (int i = 1; i < count; ++i) {
    StrokeSegment(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
  }
}

namespace {

// Fills pixels x0..x1 of row y with a brush (clipped spans only).
void BrushSpan(const PixelTarget& t, const Brush& brush, ColorRef back, int backMode, int y, int x0,
               int x1) {
  switch (brush.style) {
    case BrushStyle::Hollow: return;
    case BrushStyle::Solid: Span(t, y, x0, x1, ColorToPixel(brush.color, t.rgb555)); return;
    case BrushStyle::DiagonalCross: {
      uint16_t ink = ColorToPixel(brush.color, t.rgb555), gap = ColorToPixel(back, t.rgb555);
      uint16_t* row = Row(t, y);
      for (int x = x0; x <= x1; ++x) {
        if (HatchInk(x, y)) {
          row[x] = ink;
        } else if (backMode == kBackOpaque) {
          // In transparent mode the pixels between the hatch lines keep what was there.
          row[x] = gap;
        }
      }
      return;
    }
  }
}

}  // namespace

// Right and bottom are exclusive: for (0, 0, 10, 5) the outline runs through columns 0 and 9 and
// rows 0 and 4. The fill covers the outline's pixels too, so it has to come first.
void Dc::Rectangle(int left, int top, int right, int bottom) {
  if (!Usable(target_)) return;
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  if (right == left || bottom == top) return;
  int l = std::max(left, 0), r = std::min(right, target_.width);
  for (int y = std::max(top, 0); y < std::min(bottom, target_.height); ++y) {
    if (l < r) BrushSpan(target_, brush_, bkColor_, bkMode_, y, l, r - 1);
  }
  const Point corners[5] = {
      {left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}, {left, top}};
  Polyline(corners, 5);
}

void Dc::Ellipse(int left, int top, int right, int bottom) {
  if (!Usable(target_)) return;
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  if (right == left || bottom == top) return;
  // The ellipse inside the box, sampled at pixel centres (x + 0.5, y + 0.5).
  const double cx = (static_cast<double>(left) + right) / 2.0;
  const double cy = (static_cast<double>(top) + bottom) / 2.0;
  const double rx = (static_cast<double>(right) - left) / 2.0;
  const double ry = (static_cast<double>(bottom) - top) / 2.0;
  // A pen of width 0 draws as one pixel.
  const double w = std::max(1, pen_.width);
  const uint16_t ink = Pixel(pen_.color);
  // Half-width of the ellipse with radii (a, b) on the row whose centre is py, or -1.
  auto half = [&](double a, double b, double py) {
    if (a <= 0.0 || b <= 0.0) return -1.0;
    double e = (py - cy) / b;
    if (e * e > 1.0) return -1.0;
    return a * std::sqrt(1.0 - e * e);
  };
  // The outline is the ring between two ellipses whose radii differ by the pen's width. A box 10
  // wide has rx = 5: width 1 gives radii 5 and 4, width 3 gives 6 and 3.
  const double outA = rx + (w - 1.0) / 2.0, outB = ry + (w - 1.0) / 2.0;
  const double inA = rx - (w + 1.0) / 2.0, inB = ry - (w + 1.0) / 2.0;
  int rowFirst = ClampToInt(static_cast<int64_t>(std::floor(cy - outB)));
  int rowLast = ClampToInt(static_cast<int64_t>(std::ceil(cy + outB)));
  rowFirst = std::max(rowFirst, 0);
  rowLast = std::min(rowLast, target_.height - 1);
  for (int y = rowFirst; y <= rowLast; ++y) {
    const double py = y + 0.5;
    int x0, x1;
    double fill = half(rx, ry, py);
    // Taking off 0.5 turns box coordinates into the pixel-centre coordinates SpanOf expects. In a
    // 10 by 10 box, row 0 has a half-width of about 2.18, so the span 2.32 to 6.68 gives pixels 3
    // to 6.
    if (fill >= 0.0 && SpanOf(target_, cx - fill - 0.5, cx + fill - 0.5, &x0, &x1)) {
      BrushSpan(target_, brush_, bkColor_, bkMode_, y, x0, x1);
    }
    double outer = half(outA, outB, py);
    if (outer < 0.0) continue;
    double inner = half(inA, inB, py);
    // The row passes above or below the inner ellipse, or the pen is too wide to leave one, so the
    // outline covers the whole width.
    if (inner < 0.0) {
      if (SpanOf(target_, cx - outer - 0.5, cx + outer - 0.5, &x0, &x1))
        Span(target_, y, x0, x1, ink);
    } else {
      // Twice kEdge outweighs the tolerance SpanOf adds, so a pixel exactly on the inner ellipse
      // stays with the interior.
      if (SpanOf(target_, cx - outer - 0.5, cx - inner - 0.5 - kEdge * 2, &x0, &x1)) {
        Span(target_, y, x0, x1, ink);
      }
      if (SpanOf(target_, cx + inner - 0.5 + kEdge * 2, cx + outer - 0.5, &x0, &x1)) {
        Span(target_, y, x0, x1, ink);
      }
    }
  }
}

// The outline is closed here, so the caller need not repeat the first point. Two points enclose no
// area and get only their strokes.
void Dc::Polygon(const Point* points, int count) {
  if (!Usable(target_) || !points || count < 2) return;
  // Interior by the alternate (even-odd) rule, sampled at pixel centres.
  if (brush_.style != BrushStyle::Hollow) {
    int64_t minY = points[0].y, maxY = points[0].y;
    for (int i = 1; i < count; ++i) {
      minY = std::min<int64_t>(minY, points[i].y);
      maxY = std::max<int64_t>(maxY, points[i].y);
    }
    int rowFirst = static_cast<int>(std::max<int64_t>(minY, 0));
    int rowLast = static_cast<int>(std::min<int64_t>(maxY, target_.height - 1));
    std::vector<double> crossings;
    for (int y = rowFirst; y <= rowLast; ++y) {
      const double yc = y + 0.5;
      crossings.clear();
      for (int i = 0; i < count; ++i) {
        const Point& p = points[i];
        const Point& q = points[(i + 1) % count];
        double y0 = p.y, y1 = q.y;
        // A horizontal edge never crosses a row's centre line, and the division below would be by
        // zero.
        if (y0 == y1) continue;
        // Each edge owns its upper end but not its lower one, so a corner shared by two edges
        // can't be counted twice and the crossings of a row come in pairs.
        if ((yc >= y0 && yc < y1) || (yc >= y1 && yc < y0)) {
          crossings.push_back(p.x + (yc - y0) * (static_cast<double>(q.x) - p.x) / (y1 - y0));
        }
      }
      std::sort(crossings.begin(), crossings.end());
      // Comparing i + 1 with the size keeps an empty list from wrapping around, as size() - 1
      // would. A square from 0 to 4 crosses at 0 and 4 and fills pixels 0 to 3.
      for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
        int x0, x1;
        // Pixel x is inside when its centre x + 0.5 lies in [a, b).
        if (SpanOf(target_, crossings[i] - 0.5, crossings[i + 1] - 0.5 - kEdge * 2, &x0, &x1)) {
          BrushSpan(target_, brush_, bkColor_, bkMode_, y, x0, x1);
        }
      }
    }
  }
  Polyline(points, count);
  // This also draws the last point, which a thin pen left out of the polyline.
  StrokeSegment(points[count - 1].x, points[count - 1].y, points[0].x, points[0].y);
}

// Takes one start point and three more for each curve, every curve starting where the one before
// ended; 4, 7 or 10 points are accepted, 5 are refused with nothing drawn.
bool Dc::PolyBezier(const Point* points, int count) {
  if (!points || count < 4 || (count - 1) % 3 != 0) return false;
  std::vector<Point> path;
  path.push_back(points[0]);
  for (int s = 0; s + 3 < count; s += 3) {
    const Point* p = points + s;
    double polygon = 0.0;
    for (int i = 0; i < 3; ++i) {
      polygon += std::hypot(static_cast<double>(p[i + 1].x) - p[i].x,
                            static_cast<double>(p[i + 1].y) - p[i].y);
    }
    // About one step for every three pixels of the control polygon, which is never shorter than
    // the curve: 300 pixels give 100 steps. The cap bounds the work for far-away points.
    int steps = static_cast<int>(std::clamp(polygon / 3.0, 1.0, 1024.0));
    for (int i = 1; i <= steps; ++i) {
      double u = static_cast<double>(i) / steps, v = 1.0 - u;
      double b0 = v * v * v, b1 = 3 * v * v * u, b2 = 3 * v * u * u, b3 = u * u * u;
      double x = b0 * p[0].x + b1 * p[1].x + b2 * p[2].x + b3 * p[3].x;
      double y = b0 * p[0].y + b1 * p[1].y + b2 * p[2].y + b3 * p[3].y;
      Point q{ClampToInt(std::llround(x)), ClampToInt(std::llround(y))};
      // Repeated points are dropped, since a wide pen would stamp a dot for each. A curve that
      // shrinks to a single point draws nothing.
      if (q.x != path.back().x || q.y != path.back().y) path.push_back(q);
    }
  }
  Polyline(path.data(), static_cast<int>(path.size()));
  return true;
}

// Returns the colour as read back from the 16-bit pixel, which may differ from the one asked for,
// or kInvalidColor when the point is outside the picture.
ColorRef Dc::SetPixel(int x, int y, ColorRef color) {
  if (!Usable(target_) || x < 0 || y < 0 || x >= target_.width || y >= target_.height) {
    return kInvalidColor;
  }
  uint16_t pixel = Pixel(color);
  Row(target_, y)[x] = pixel;
  return PixelToColor(pixel, target_.rgb555);
}

ColorRef Dc::GetPixel(int x, int y) const {
  if (!Usable(target_) || x < 0 || y < 0 || x >= target_.width || y >= target_.height) {
    return kInvalidColor;
  }
  return PixelToColor(Row(target_, y)[x], target_.rgb555);
}

// Flips the bits of each stored pixel, so a second call with the same rectangle restores the
// picture. Right and bottom are exclusive.
void Dc::InvertRect(int left, int top, int right, int bottom) {
  if (!Usable(target_)) return;
  int l = std::max(left, 0), t = std::max(top, 0);
  int r = std::min(right, target_.width), b = std::min(bottom, target_.height);
  for (int y = t; y < b; ++y) {
    uint16_t* row = Row(target_, y);
    for (int x = l; x < r; ++x) row[x] = static_cast<uint16_t>(~row[x]);
  }
}

}  // namespace pf
