/*
 * Draws glowing strokes and ship parts by layering fills, strokes and gradients on a caller's
 * Layer. The larger parts are built from the basic ones: thrusters and nozzles lay down a light
 * stroke for the flame and then cover its root with metal. Nothing is kept between calls except
 * the pixels, so the order of calls decides what hides what. Surface details use atop blending and
 * therefore need the hull to be painted before them.
 */
#include "tools/assetgen/kit.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/rng.h"

namespace assetgen {

Palette PaletteOf(Hue hue) {
  switch (hue) {
    case Hue::kCyan: return {{0.88, 1.0, 1.0}, {0.2, 0.88, 1.0}, {0.05, 0.3, 0.95}};
    case Hue::kGreen: return {{0.9, 1.0, 0.9}, {0.25, 1.0, 0.5}, {0.02, 0.5, 0.25}};
    case Hue::kLime: return {{0.97, 1.0, 0.82}, {0.65, 1.0, 0.2}, {0.22, 0.55, 0.04}};
    case Hue::kOrange: return {{1.0, 0.98, 0.85}, {1.0, 0.6, 0.12}, {0.75, 0.18, 0.02}};
    case Hue::kRed: return {{1.0, 0.92, 0.85}, {1.0, 0.25, 0.15}, {0.6, 0.02, 0.06}};
    case Hue::kMagenta: return {{1.0, 0.9, 1.0}, {1.0, 0.3, 0.85}, {0.5, 0.04, 0.55}};
    case Hue::kViolet: return {{0.95, 0.9, 1.0}, {0.62, 0.4, 1.0}, {0.28, 0.08, 0.7}};
    case Hue::kBlue: return {{0.9, 0.95, 1.0}, {0.35, 0.55, 1.0}, {0.1, 0.14, 0.75}};
    case Hue::kGold: return {{1.0, 1.0, 0.85}, {1.0, 0.82, 0.22}, {0.65, 0.38, 0.02}};
    case Hue::kPink: return {{1.0, 0.94, 0.96}, {1.0, 0.45, 0.62}, {0.62, 0.1, 0.28}};
  }
  return {};
}

void LightStroke(Layer& layer, Vec2 a, Vec2 b, const std::function<double(double)>& halfWidth,
                 const Palette& p, double coreFrac, double intensity) {
  const Vec2 d = b - a;
  // The floor on the squared length lets a and b coincide: the projection is then 0 / 1e-9 = 0 and
  // the stroke becomes a disc around a.
  const double len2 = std::max(1e-9, d.x * d.x + d.y * d.y);
  const Affine inv = layer.Transform().Inverse();
  // Only the samples near the stroke can be touched.
  double reach = 0;
  // The widest of 17 evenly spaced widths bounds the stroke. The constant and linear widths used
  // by the brushes below peak at an end, so for them the bound is exact.
  for (int i = 0; i <= 16; ++i) reach = std::max(reach, halfWidth(i / 16.0));
  double bx0 = 1e30, by0 = 1e30, bx1 = -1e30, by1 = -1e30;
  for (Vec2 e : {a, b}) {
    for (Vec2 c :
         {Vec2{-reach, -reach}, Vec2{reach, -reach}, Vec2{-reach, reach}, Vec2{reach, reach}}) {
      // The corners go through the layer's transform because the sample box is given in
      // transformed coordinates, where a rotation or scale may move the extremes to any corner.
      const Vec2 q = layer.Transform().Apply(e + c);
      bx0 = std::min(bx0, q.x);
      by0 = std::min(by0, q.y);
      bx1 = std::max(bx1, q.x);
      by1 = std::max(by1, q.y);
    }
  }
  layer.ForEachSampleIn(bx0 - 1, by0 - 1, bx1 + 1, by1 + 1, [&](double px, double py, Rgba& dst) {
    // Samples are taken back to the caller's coordinates, so widths and distances are measured
    // before the transform.
    const Vec2 q = inv.Apply({px, py});
    double t = ((q.x - a.x) * d.x + (q.y - a.y) * d.y) / len2;
    const double tc = std::clamp(t, 0.0, 1.0);
    const Vec2 c = a + d * tc;
    const double dist = std::hypot(q.x - c.x, q.y - c.y);
    const double hw = halfWidth(tc);
    if (hw <= 0 || dist >= hw) return;
    const double u = dist / hw;
    // The core overwrites what is there. Since u is below 1 here, a coreFrac of 1 makes everything
    // core and the division by 1 - coreFrac further down is never reached.
    if (u < coreFrac) {
      const Color col = Mix(p.core, p.mid, std::pow(u / coreFrac, 2) * 0.6);
      dst = {col.r, col.g, col.b, 1.0};
      return;
    }
    // v runs from 0 at the core's edge to 1 at the rim. With coreFrac 0.35, u = 0.675 gives v =
    // 0.5, a colour 65% of the way to outer and a strength of about 0.33 times intensity.
    const double v = (u - coreFrac) / (1 - coreFrac);
    const Color col = Mix(p.mid, p.outer, std::min(1.0, v * 1.3));
    const double k = std::pow(1 - v, 1.6) * intensity;
    // Taking the maximum keeps overlapping glows from adding up to white, and the fourth component
    // of the sample stays as it was.
    dst.r = std::max(dst.r, col.r * k);
    dst.g = std::max(dst.g, col.g * k);
    dst.b = std::max(dst.b, col.b * k);
  });
}

void LightOrb(Layer& layer, double cx, double cy, double radius, const Palette& p, double coreFrac,
              double intensity) {
  LightStroke(
      layer, {cx, cy}, {cx, cy}, [radius](double) { return radius; }, p, coreFrac, intensity);
}

Paint HullShade(Color base, double top, double bottom) {
  return Linear({0, top}, {0, bottom},
                {{0.0, Mix(base, {1, 1, 1}, 0.55)},
                 {0.18, Mix(base, {1, 1, 1}, 0.2)},
                 {0.45, base},
                 {0.8, Scale(base, 0.55)},
                 {1.0, Scale(base, 0.32)}});
}

Paint AxisShade(Color base, Vec2 lit, Vec2 dark) {
  return Linear(lit, dark,
                {{0.0, Mix(base, {1, 1, 1}, 0.5)},
                 {0.2, Mix(base, {1, 1, 1}, 0.15)},
                 {0.5, base},
                 {0.85, Scale(base, 0.5)},
                 {1.0, Scale(base, 0.32)}});
}

void Canopy(Layer& layer, double cx, double cy, double rx, double ry, Color glass) {
  // The dark frame goes first and sits lower than the glass. With ry = 10 it reaches 11 above the
  // centre and 14 below, leaving a rim of 1 above and 4 below.
  layer.FillEllipse(cx, cy + ry * 0.15, rx * 1.12, ry * 1.25, Solid(Scale(glass, 0.18)));
  layer.FillEllipse(
      cx, cy, rx, ry,
      Radial({cx - rx * 0.35, cy - ry * 0.45}, std::max(rx, ry) * 1.6,
             {{0.0, Mix(glass, {1, 1, 1}, 0.75)}, {0.25, glass}, {1.0, Scale(glass, 0.25)}}));
  layer.FillEllipse(cx - rx * 0.3, cy - ry * 0.45, rx * 0.35, ry * 0.22, Solid({1, 1, 1}, 0.8));
}

void Thruster(Layer& layer, double x, double y, double h, Color flame, int dir,
              double flameLength) {
  const double w = h * 0.45;
  // Flame first, then the nozzle over its root.
  const Palette p{Mix(flame, {1, 1, 1}, 0.8), flame, Scale(flame, 0.45)};
  // dir scales the flame's length, so it must be -1 or 1. The half-width shrinks from h / 2 at the
  // opening to h / 8 at the tip.
  LightStroke(
      layer, {x, y}, {x + dir * flameLength, y},
      [h](double t) { return h * 0.5 * (1.0 - 0.75 * t); }, p, 0.3, 1.0);
  // The housing lies on the side away from the flame, with its edge on x.
  layer.FillRect(dir > 0 ? x - w : x, y - h / 2, dir > 0 ? x : x + w, y + h / 2,
                 HullShade(Hex(0x606878), y - h / 2, y + h / 2));
  layer.FillEllipse(x, y, w * 0.35, h * 0.42, Solid(Mix(flame, {1, 1, 1}, 0.5)));
}

void Lamp(Layer& layer, double x, double y, double r, Color c) {
  layer.Glow(x, y, r * 2.6, c, 0.7, 2.0);
  layer.FillCircle(
      x, y, r, Radial({x - r * 0.3, y - r * 0.3}, r * 1.3, {{0, Mix(c, {1, 1, 1}, 0.8)}, {1, c}}));
}

void PanelLine(Layer& layer, Vec2 a, Vec2 b, double width, double darkness) {
  // Atop blending keeps the line inside what is already painted, so ends that overshoot the hull
  // leave no mark on the empty background.
  layer.StrokeLine(a, b, width, Solid({0, 0, 0}, darkness), Blend::kAtop);
}

void Highlight(Layer& layer, Vec2 a, Vec2 b, double width, double strength) {
  layer.StrokeLine(a, b, width, Solid({1, 1, 1}, strength), Blend::kAtop);
}

void Turret(Layer& layer, double cx, double cy, double r, double angle, double barrel, Color base) {
  // With y pointing down, a positive angle turns the barrel clockwise on screen. The barrel is
  // stroked before the dome so that the dome hides its root.
  const Vec2 tip = {cx + std::cos(angle) * barrel, cy + std::sin(angle) * barrel};
  layer.StrokeLine({cx, cy}, tip, r * 0.55, AxisShade(Hex(0x8890A0), {cx, cy - r}, {cx, cy + r}));
  layer.StrokeLine(tip, {tip.x + std::cos(angle) * 1.5, tip.y + std::sin(angle) * 1.5}, r * 0.7,
                   Solid(Hex(0x303440)));
  layer.FillCircle(cx, cy, r,
                   Radial({cx - r * 0.4, cy - r * 0.4}, r * 1.7,
                          {{0, Mix(base, {1, 1, 1}, 0.6)}, {0.4, base}, {1, Scale(base, 0.35)}}));
  layer.FillCircle(cx, cy, r * 0.35, Solid(Scale(base, 0.4)));
}

std::vector<Vec2> Mirror(const std::vector<Vec2>& pts, double axisY) {
  std::vector<Vec2> out;
  out.reserve(pts.size());
  // Reflection reverses the winding, and walking the points backwards restores it, so the result
  // can be appended to the original half to close a symmetric outline. With axisY 20, (5, 12)
  // becomes (5, 28).
  for (auto it = pts.rbegin(); it != pts.rend(); ++it) out.push_back({it->x, 2 * axisY - it->y});
  return out;
}

void Plate(Layer& L, const std::vector<Vec2>& pts, Color base, double contrast) {
  if (pts.size() < 3) return;
  double top = 1e9, bottom = -1e9, area = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    const Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
    top = std::min(top, a.y);
    bottom = std::max(bottom, a.y);
    // The shoelace sum is twice the signed area; only its sign is used, so callers may list the
    // points in either direction.
    area += a.x * b.y - b.x * a.y;
  }
  L.FillPolygon(pts, HullShade(base, top, bottom));
  // Outward normal: with y pointing down, a positive area runs clockwise on screen.
  const double sign = area > 0 ? 1 : -1;
  for (size_t i = 0; i < pts.size(); ++i) {
    const Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
    const Vec2 d = b - a;
    const double len = std::hypot(d.x, d.y);
    // Repeated points, such as those on the axis of a mirrored outline, give an edge without a
    // direction and are skipped before the division by len.
    if (len < 1e-6) continue;
    const Vec2 n = {sign * d.y / len, -sign * d.x / len};
    const Vec2 in = n * -1.0;
    // The top edge of a clockwise square has d = (10, 0) and n = (0, -1), so it gets the light.
    // Edges within about 17 degrees of vertical get neither light nor shadow.
    if (n.y < -0.3) {
      L.StrokeLine(a + in * 1.0, b + in * 1.0, 1.3, Solid({1, 1, 1}, 0.45 * contrast),
                   Blend::kAtop);
    } else if (n.y > 0.3) {
      L.StrokeLine(a + in * 1.0, b + in * 1.0, 1.8, Solid({0, 0, 0}, 0.45 * contrast),
                   Blend::kAtop);
    }
    // The outline comes after the edge's light or shadow so that it stays crisp on top.
    L.StrokeLine(a, b, 0.9, Solid({0, 0, 0}, 0.55), Blend::kAtop);
  }
}

void Greebles(Layer& L, double x0, double y0, double x1, double y1, int count, std::uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    // The area should be wider than 14 and taller than 8, or the position ranges below can turn
    // upside down. Each detail draws five random values whatever its kind, so the same seed and
    // count give the same surface.
    const double w = rng.Range(3, 14), h = rng.Range(2.5, 8);
    const double x = rng.Range(x0, x1 - w), y = rng.Range(y0, y1 - h);
    const int kind = rng.Int(0, 3);
    if (kind == 0) {
      L.FillRect(x, y, x + w, y + h, Solid({0, 0, 0}, 0.3), Blend::kAtop);
      // A light lower lip makes the dark box look sunken; the next kind swaps the two tones and
      // looks raised.
      L.StrokeLine({x, y + h}, {x + w, y + h}, 0.8, Solid({1, 1, 1}, 0.25), Blend::kAtop);
    } else if (kind == 1) {
      L.FillRect(x, y, x + w, y + h, Solid({1, 1, 1}, 0.14), Blend::kAtop);
      L.StrokeLine({x, y + h}, {x + w, y + h}, 0.8, Solid({0, 0, 0}, 0.4), Blend::kAtop);
    } else if (kind == 2) {
      // Pipes are 1.6 times w long and can pass x1 by up to 8.4; atop blending still holds them to
      // the hull.
      L.StrokeLine({x, y + h / 2}, {x + w * 1.6, y + h / 2}, 1.6, Solid({0, 0, 0}, 0.3),
                   Blend::kAtop);
      L.StrokeLine({x, y + h / 2 - 0.6}, {x + w * 1.6, y + h / 2 - 0.6}, 0.6, Solid({1, 1, 1}, 0.3),
                   Blend::kAtop);
    } else {
      L.FillCircle(x + w / 2, y + h / 2, std::min(w, h) * 0.4, Solid({0, 0, 0}, 0.35),
                   Blend::kAtop);
    }
  }
}

void Vents(Layer& L, double x, double y, double w, double h, int slits) {
  L.FillRect(x, y, x + w, y + h, Solid({0, 0, 0}, 0.35), Blend::kAtop);
  for (int i = 0; i < slits; ++i) {
    // Slits sit in the middle of equal shares: w = 40 with 4 slits puts them at 5, 15, 25 and 35
    // from x. Zero slits leaves just the dark panel.
    const double sx = x + (i + 0.5) * w / slits;
    L.StrokeLine({sx, y + 1}, {sx, y + h - 1}, std::max(0.8, w / slits * 0.45),
                 Solid({0, 0, 0}, 0.55), Blend::kAtop);
  }
}

void Rivets(Layer& L, Vec2 a, Vec2 b, double step) {
  const Vec2 d = b - a;
  const double len = std::hypot(d.x, d.y);
  // step must be above zero for the loop to advance, and a and b must differ because len divides.
  // A length of 10 with step 4 puts rivets at 0, 4 and 8, so b gets one only when the length is a
  // multiple of step.
  for (double t = 0; t <= len; t += step) {
    const Vec2 p = a + d * (t / len);
    L.FillCircle(p.x, p.y, 0.8, Solid({0, 0, 0}, 0.45), Blend::kAtop);
    L.FillCircle(p.x - 0.3, p.y - 0.3, 0.4, Solid({1, 1, 1}, 0.4), Blend::kAtop);
  }
}

void Nozzle(Layer& L, double x, double y, double h, double depth, Color glow) {
  const Palette p{Mix(glow, {1, 1, 1}, 0.8), glow, Scale(glow, 0.4)};
  // Painted from back to front: the flame, the bell, which widens from 0.72 h to h at the opening,
  // then the dark mouth and its glow over the flame's root.
  LightStroke(
      L, {x, y}, {x + depth * 0.9, y}, [h](double t) { return h * 0.38 * (1 - 0.7 * t); }, p, 0.35,
      0.9);
  Plate(L,
        {{x - depth, y - h * 0.36}, {x, y - h * 0.5}, {x, y + h * 0.5}, {x - depth, y + h * 0.36}},
        Hex(0x7a8294));
  L.FillEllipse(x, y, h * 0.16, h * 0.46, Solid(Hex(0x1a1c24)));
  L.FillEllipse(x + 0.5, y, h * 0.1, h * 0.36,
                Radial({x + 0.5, y}, h * 0.36, {{0, p.core}, {0.5, p.mid}, {1, p.outer}}));
}

}  // namespace assetgen
