/*
 * Draws shapes onto a grid of premultiplied colour samples, ss by ss per pixel, and averages them
 * into an 8-bit picture. Ellipses, rectangles, lines and glows all become polygons for
 * FillPolygon, which finds the covered samples and blends each one through Put; lettering masks go
 * to Put directly. The current transform is shared state that affects polygons filled after
 * SetTransform, but not masks or the sample visitors. Paints are evaluated in shape coordinates,
 * so a gradient moves and scales with its shape. Resolve reads the samples without changing them,
 * so it belongs after the last drawing call.
 */
#include "tools/assetgen/canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Color Hex(std::uint32_t rgb) {
  return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0};
}
Color Mix(Color a, Color b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Color Scale(Color c, double s) { return {c.r * s, c.g * s, c.b * s}; }
Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
Color Hsv(double h, double s, double v) {
  // Wraps any hue into one turn, so -0.1 becomes 0.9. A tiny negative hue can round to exactly 1,
  // which makes hh 6; the modulo below then maps it back to sector 0.
  h = h - std::floor(h);
  const double hh = h * 6;
  const int i = static_cast<int>(hh) % 6;
  const double f = hh - std::floor(hh);
  const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
  }
}

Paint Solid(Color c, double alpha) {
  const Rgba p = Opaque(c, alpha);
  return [p](double, double) { return p; };
}

// Stops must be in ascending order of t, since the first one at or beyond t ends the search.
// Values outside the range take the nearest end colour, and an empty list gives black.
Color Ramp(const std::vector<Stop>& stops, double t) {
  if (stops.empty()) return {};
  if (t <= stops.front().t) return stops.front().c;
  for (size_t i = 1; i < stops.size(); ++i) {
    if (t <= stops[i].t) {
      const double span = stops[i].t - stops[i - 1].t;
      return Mix(stops[i - 1].c, stops[i].c, span > 0 ? (t - stops[i - 1].t) / span : 1.0);
    }
  }
  return stops.back().c;
}
Color Ramp(std::initializer_list<Stop> stops, double t) {
  return Ramp(std::vector<Stop>(stops), t);
}

Paint Linear(Vec2 p0, Vec2 p1, std::vector<Stop> stops, double alpha) {
  const Vec2 d = p1 - p0;
  const double len2 = d.x * d.x + d.y * d.y;
  return [=](double x, double y) {
    const double t = len2 > 0 ? ((x - p0.x) * d.x + (y - p0.y) * d.y) / len2 : 0;
    return Opaque(Ramp(stops, t), alpha);
  };
}

Paint Radial(Vec2 centre, double radius, std::vector<Stop> stops, double alpha) {
  return [=](double x, double y) {
    const double t = std::hypot(x - centre.x, y - centre.y) / radius;
    return Opaque(Ramp(stops, t), alpha);
  };
}

// The order matters: Translate(5, 0).Then(ScaleBy(2, 2)) maps x to 2x + 10, while scaling first
// and then translating gives 2x + 5.
Affine Affine::Then(const Affine& o) const {
  // o(this(p))
  return {o.a * a + o.c * b, o.b * a + o.d * b,       o.a * c + o.c * d,
          o.b * c + o.d * d, o.a * e + o.c * f + o.e, o.b * e + o.d * f + o.f};
}

Affine Affine::Inverse() const {
  const double det = a * d - b * c;
  const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * e + ic * f), -(ib * e + id * f)};
}

Affine Affine::Rotate(double r) {
  const double cs = std::cos(r), sn = std::sin(r);
  return {cs, sn, -sn, cs, 0, 0};
}

// The result is larger by radius on each side, so a caller must place it radius samples further up
// and left to keep it centred on the original.
Mask Mask::Dilated(int radius) const {
  Mask out;
  out.w = w + 2 * radius;
  out.h = h + 2 * radius;
  out.v.assign(static_cast<size_t>(out.w) * out.h, 0.f);
  std::vector<std::pair<int, int>> disc;
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx)
      if (dx * dx + dy * dy <= radius * radius) disc.emplace_back(dx, dy);
  // Stamp every covered sample's value over the disc around it.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float c = v[static_cast<size_t>(y) * w + x];
      if (c <= 0) continue;
      for (const auto& [dx, dy] : disc) {
        float& o = out.v[static_cast<size_t>(y + radius + dy) * out.w + (x + radius + dx)];
        o = std::max(o, c);
      }
    }
  }
  return out;
}

void Image::Set(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  std::uint8_t* p = Pixel(x, y);
  p[0] = r;
  p[1] = g;
  p[2] = b;
}

void Image::Draw(const Image& src, int x, int y) { DrawPart(src, 0, 0, src.w_, src.h_, x, y); }

void Image::DrawPart(const Image& src, int sx, int sy, int sw, int sh, int x, int y) {
  for (int j = 0; j < sh; ++j) {
    for (int i = 0; i < sw; ++i) {
      const int px = sx + i, py = sy + j;
      if (px < 0 || py < 0 || px >= src.w_ || py >= src.h_) continue;
      if (!src.Opaque(px, py)) continue;
      const std::uint8_t* s = src.Pixel(px, py);
      Set(x + i, y + j, s[0], s[1], s[2]);
    }
  }
}

Image Image::Mirrored() const {
  Image out(w_, h_);
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      const std::uint8_t* s = Pixel(x, y);
      out.Set(w_ - 1 - x, y, s[0], s[1], s[2]);
    }
  }
  return out;
}

Layer::Layer(int w, int h, int ss)
    : w_(w), h_(h), ss_(ss), dw_(w * ss), dh_(h * ss), px_(static_cast<size_t>(w) * ss * h * ss) {
  SetTransform(Affine{});
}

void Layer::SetTransform(const Affine& t) {
  xf_ = t;
  // Chains shape coordinates to pixels to samples. The inverse is needed to evaluate paints, so a
  // transform that flattens an axis to zero can't be used.
  dev_ = t.Then(Affine::ScaleBy(ss_, ss_));
  inv_ = dev_.Inverse();
}

// Does no bounds check; callers must clip sx and sy to the sample grid first.
void Layer::Put(int sx, int sy, const Rgba& s, Blend mode) {
  Rgba& d = px_[static_cast<size_t>(sy) * dw_ + sx];
  switch (mode) {
    case Blend::kOver:
      // The source is already multiplied by its alpha, so it is added as it stands. Paint from
      // Light has alpha 0, so even in this mode it only adds brightness and hides nothing.
      d.r = s.r + d.r * (1 - s.a);
      d.g = s.g + d.g * (1 - s.a);
      d.b = s.b + d.b * (1 - s.a);
      d.a = s.a + d.a * (1 - s.a);
      break;
    case Blend::kAdd:
      d.r += s.r;
      d.g += s.g;
      d.b += s.b;
      d.a = std::min(1.0, d.a + s.a);
      break;
    case Blend::kAtop:
      // Samples that hold only light have no coverage and are left alone here.
      if (d.a <= 0) return;
      d.r = s.r * d.a + d.r * (1 - s.a);
      d.g = s.g * d.a + d.g * (1 - s.a);
      d.b = s.b * d.a + d.b * (1 - s.a);
      break;
    case Blend::kErase:
      d.r *= 1 - s.a;
      d.g *= 1 - s.a;
      d.b *= 1 - s.a;
      d.a *= 1 - s.a;
      break;
  }
}

void Layer::FillPolygon(const std::vector<Vec2>& pts, const Paint& paint, Blend mode) {
  if (pts.size() < 3) return;
  std::vector<Vec2> dp(pts.size());
  double ymin = 1e30, ymax = -1e30;
  for (size_t i = 0; i < pts.size(); ++i) {
    dp[i] = dev_.Apply(pts[i]);
    ymin = std::min(ymin, dp[i].y);
    ymax = std::max(ymax, dp[i].y);
  }
  const int j0 = std::max(0, static_cast<int>(std::floor(ymin - 0.5)));
  const int j1 = std::min(dh_ - 1, static_cast<int>(std::ceil(ymax + 0.5)));
  struct Cross {
    double x;
    int dir;
  };
  std::vector<Cross> xs;
  for (int j = j0; j <= j1; ++j) {
    const double yc = j + 0.5;
    xs.clear();
    for (size_t i = 0; i < dp.size(); ++i) {
      const Vec2 a = dp[i], b = dp[(i + 1) % dp.size()];
      // Each edge includes its upper end but not its lower one, so a corner shared by two edges
      // isn't counted twice. Horizontal edges never pass, which keeps the division below from
      // dividing by zero.
      if ((a.y <= yc && b.y > yc) || (b.y <= yc && a.y > yc)) {
        const double t = (yc - a.y) / (b.y - a.y);
        xs.push_back({a.x + t * (b.x - a.x), b.y > a.y ? 1 : -1});
      }
    }
    if (xs.size() < 2) continue;
    std::sort(xs.begin(), xs.end(), [](const Cross& p, const Cross& q) { return p.x < q.x; });
    int winding = 0;
    for (size_t k = 0; k + 1 < xs.size(); ++k) {
      winding += xs[k].dir;
      // Only a winding of zero counts as outside, so areas where an outline overlaps itself in the
      // same direction stay filled.
      if (winding == 0) continue;
      // A sample is covered when its centre lies from the left crossing up to, but not including,
      // the right one. Crossings at 2.0 and 5.0 give samples 2, 3 and 4, so shapes that share an
      // edge neither leave a gap nor paint a sample twice.
      const int i0 = std::max(0, static_cast<int>(std::ceil(xs[k].x - 0.5)));
      const int i1 = std::min(dw_ - 1, static_cast<int>(std::ceil(xs[k + 1].x - 0.5)) - 1);
      for (int i = i0; i <= i1; ++i) {
        const Vec2 local = inv_.Apply({i + 0.5, yc});
        Put(i, j, paint(local.x, local.y), mode);
      }
    }
  }
}

void Layer::FillEllipse(double cx, double cy, double rx, double ry, const Paint& paint,
                        Blend mode) {
  const double scale =
      std::max(std::abs(dev_.a) + std::abs(dev_.c), std::abs(dev_.b) + std::abs(dev_.d));
  // The number of sides follows the size in samples, so scaled-up circles stay round. Radius 10 at
  // 3 samples per pixel gives 10 * 3 * 0.8 = 24 sides.
  const int n = std::clamp(static_cast<int>(std::max(rx, ry) * scale * 0.8), 16, 720);
  std::vector<Vec2> pts(n);
  for (int i = 0; i < n; ++i) {
    const double t = 2 * M_PI * i / n;
    pts[i] = {cx + rx * std::cos(t), cy + ry * std::sin(t)};
  }
  FillPolygon(pts, paint, mode);
}

void Layer::FillRect(double x0, double y0, double x1, double y1, const Paint& paint, Blend mode) {
  FillPolygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, paint, mode);
}

void Layer::FillRoundRect(double x0, double y0, double x1, double y1, double r, const Paint& paint,
                          Blend mode) {
  r = std::min({r, (x1 - x0) / 2, (y1 - y0) / 2});
  std::vector<Vec2> pts;
  const int n = 10;
  const Vec2 centres[4] = {{x1 - r, y0 + r}, {x1 - r, y1 - r}, {x0 + r, y1 - r}, {x0 + r, y0 + r}};
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i <= n; ++i) {
      // Corner k sweeps the quarter turn that starts at -90 + 90k degrees, matching the order of
      // the centres from top right clockwise. The straight sides come from joining one corner's
      // last point to the next one's first.
      const double t = -M_PI / 2 + (k + static_cast<double>(i) / n) * M_PI / 2;
      pts.push_back({centres[k].x + r * std::cos(t), centres[k].y + r * std::sin(t)});
    }
  }
  FillPolygon(pts, paint, mode);
}

void Layer::StrokeLine(Vec2 p0, Vec2 p1, double width, const Paint& paint, Blend mode) {
  const Vec2 d = p1 - p0;
  const double len = std::hypot(d.x, d.y);
  // A line without length has no direction to offset from, so it becomes a round dot.
  if (len <= 0) {
    FillCircle(p0.x, p0.y, width / 2, paint, mode);
    return;
  }
  const Vec2 n = {-d.y / len * width / 2, d.x / len * width / 2};
  FillPolygon({p0 + n, p1 + n, p1 - n, p0 - n}, paint, mode);
}

void Layer::StrokePolyline(const std::vector<Vec2>& pts, double width, const Paint& paint,
                           Blend mode, bool closed) {
  // Joined as one outline per segment pair would need a union; for the line work here
  // segments overdraw, which is only visible with translucent paint.
  const size_t n = pts.size();
  if (n < 2) return;
  const size_t segs = closed ? n : n - 1;
  for (size_t i = 0; i < segs; ++i) StrokeLine(pts[i], pts[(i + 1) % n], width, paint, mode);
  // Discs fill the notches that square-ended segments leave at bends. Thin lines go without, and
  // an open line gets none at its two ends.
  if (width > 1.5) {
    for (size_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i)
      FillCircle(pts[i].x, pts[i].y, width / 2, paint, mode);
  }
}

void Layer::Glow(double cx, double cy, double radius, Color c, double intensity, double falloff) {
  GlowEllipse(cx, cy, radius, radius, c, intensity, falloff);
}

void Layer::GlowEllipse(double cx, double cy, double rx, double ry, Color c, double intensity,
                        double falloff) {
  FillEllipse(
      cx, cy, rx, ry,
      [=](double x, double y) {
        const double dx = (x - cx) / rx, dy = (y - cy) / ry;
        const double d = std::sqrt(dx * dx + dy * dy);
        // The cut at d = 1 also keeps pow from getting a negative base. With radius 8, intensity
        // 0.7 and falloff 2, a point 4 from the centre gets 0.5 * 0.5 * 0.7 = 0.175.
        const double k = d >= 1 ? 0 : std::pow(1 - d, falloff) * intensity;
        return Light(c, k);
      },
      Blend::kAdd);
}

void Layer::FillMask(const Mask& m, double x, double y, const Paint& paint, Blend mode) {
  // The mask is already at sample resolution, so only its position is scaled, then rounded to a
  // whole sample.
  const int ox = static_cast<int>(std::lround(x * ss_)),
            oy = static_cast<int>(std::lround(y * ss_));
  for (int my = 0; my < m.h; ++my) {
    const int sy = oy + my;
    if (sy < 0 || sy >= dh_) continue;
    for (int mx = 0; mx < m.w; ++mx) {
      const int sx = ox + mx;
      if (sx < 0 || sx >= dw_) continue;
      const float c = m.v[static_cast<size_t>(my) * m.w + mx];
      if (c <= 0) continue;
      const double px = (sx + 0.5) / ss_, py = (sy + 0.5) / ss_;
      Rgba p = paint(px, py);
      p.r *= c;
      p.g *= c;
      p.b *= c;
      p.a *= c;
      Put(sx, sy, p, mode);
    }
  }
}

void Layer::ForEachSample(const std::function<void(double, double, Rgba&)>& f) {
  for (int j = 0; j < dh_; ++j) {
    for (int i = 0; i < dw_; ++i) {
      f((i + 0.5) / ss_, (j + 0.5) / ss_, px_[static_cast<size_t>(j) * dw_ + i]);
    }
  }
}

void Layer::ForEachSampleIn(double x0, double y0, double x1, double y1,
                            const std::function<void(double, double, Rgba&)>& f) {
  // Bounds are rounded outwards, so f can see samples whose centres lie just outside the
  // rectangle: x0 = 1.6 at 3 samples per pixel starts at sample 4, centred at 1.5.
  const int i0 = std::max(0, static_cast<int>(std::floor(x0 * ss_))),
            i1 = std::min(dw_, static_cast<int>(std::ceil(x1 * ss_)));
  const int j0 = std::max(0, static_cast<int>(std::floor(y0 * ss_))),
            j1 = std::min(dh_, static_cast<int>(std::ceil(y1 * ss_)));
  for (int j = j0; j < j1; ++j) {
    for (int i = i0; i < i1; ++i) {
      f((i + 0.5) / ss_, (j + 0.5) / ss_, px_[static_cast<size_t>(j) * dw_ + i]);
    }
  }
}

void KeepVisible(std::uint8_t& r, std::uint8_t& g, std::uint8_t& b) {
  // RGB565 drops the low 3 bits of red and blue and the low 2 of green, so colours under these
  // limits would become 0. Pure black goes to (4, 6, 12), whose green and blue survive.
  if (r < 8 && g < 4 && b < 8) {
    // The darkest shades become a deep blue-grey instead of vanishing into the colour key.
    r = std::max<std::uint8_t>(r, 4);
    g = std::max<std::uint8_t>(g, 6);
    b = 12;
  }
}

Image Layer::Resolve(double glowCut) const {
  Image out(w_, h_);
  const double n = ss_ * ss_;
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      double r = 0, g = 0, b = 0, a = 0;
      for (int j = 0; j < ss_; ++j) {
        const Rgba* row = &px_[static_cast<size_t>(y * ss_ + j) * dw_ + x * ss_];
        for (int i = 0; i < ss_; ++i) {
          r += row[i].r;
          g += row[i].g;
          b += row[i].b;
          a += row[i].a;
        }
      }
      r /= n;
      g /= n;
      b /= n;
      a /= n;
      // Dividing by the coverage restores the shape's full colour at its edges. At 3 by 3 samples,
      // 5 opaque ones give 0.56 and take this path; 4 give 0.44, and then the brightest channel
      // decides and the colour stays undivided.
      if (a >= 0.5) {
        r /= a;
        g /= a;
        b /= a;
      } else if (std::max({r, g, b}) < glowCut) {
        continue;
      }
      auto to8 = [](double v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
      };
      std::uint8_t R = to8(r), G = to8(g), B = to8(b);
      // A kept pixel that rounded to black would otherwise read as transparent.
      KeepVisible(R, G, B);
      out.Set(x, y, R, G, B);
    }
  }
  return out;
}

}  // namespace assetgen
