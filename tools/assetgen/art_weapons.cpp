// The player's laser and main shots, the enemies' bullets, lasers, beams and blades.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/art.h"
#include "tools/assetgen/kit.h"
#include "tools/assetgen/rng.h"

namespace assetgen {

namespace {

// Eases from 0 to 1 as x goes from e0 to e1, level at both ends. The edges may be given in falling
// order for a fade-out: Smooth(1.0, 0.8, t) is 1 up to t = 0.8 and 0 at t = 1. Equal edges would
// divide by zero.
double Smooth(double e0, double e1, double x) {
  const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// A solid bullet ball with a dark rim, so it reads over bright and dark ground alike.
void Ball(Layer& L, double cx, double cy, double R, const Palette& p) {
  // The rim is a larger disc painted first, so only its outer 0.9 shows once the shaded disc
  // covers it. Callers must leave that much room beyond R.
  L.FillCircle(cx, cy, R + 0.9, Solid(Scale(p.outer, 0.35)));
  L.FillCircle(cx, cy, R,
               Radial({cx, cy}, R, {{0, p.core}, {0.35, p.core}, {0.62, p.mid}, {1.0, p.outer}}));
  L.FillCircle(cx - R * 0.3, cy - R * 0.32, R * 0.22, Solid({1, 1, 1}, 0.85));
}

// Returns 2 * points corners that alternate between radius R and radius r, starting with a tip at
// angle rot. With 4 points the corners are 45 degrees apart and the tips 90.
std::vector<Vec2> StarShape(double cx, double cy, double R, double r, int points, double rot) {
  std::vector<Vec2> s;
  for (int i = 0; i < points * 2; ++i) {
    const double a = rot + M_PI * i / points;
    const double rr = i % 2 == 0 ? R : r;
    s.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
  }
  return s;
}

}  // namespace

Image PlayerLaser(const PictureDef& def, double slope, Hue hue) {
  const Palette p = PaletteOf(hue);
  return PaintWhole(
      def, 3,
      [&](Layer& L) {
        const double cy = def.h / 2.0;
        // The line pivots about x = 30, where it crosses mid-height at any slope. With slope 0.5
        // it starts 13.5 above the middle at x = 3 and ends 13.5 below it at x = 57.
        const Vec2 a = {3, cy + slope * (3 - 30)}, b = {57, cy + slope * (57 - 30)};
        LightStroke(
            L, a, b, [](double t) { return (5.5 + 3.0 * t) * Smooth(0.0, 0.3, t); }, p, 0.4);
        L.Glow(b.x - 3, b.y, 8, {1, 1, 1}, 0.7);
      },
      0.14);
}

Image PlayerShot(const PictureDef& def, double slope) {
  const Palette p = PaletteOf(Hue::kOrange);
  return PaintWhole(
      def, 3,
      [&](Layer& L) {
        const double cy = def.h / 2.0;
        auto at = [&](double x) { return Vec2{x, cy + slope * (x - 30)}; };
        LightStroke(
            L, at(4), at(46), [](double t) { return 1.5 + 6.0 * t * t; }, p, 0.35);
        const Vec2 head = at(47);
        LightOrb(L, head.x, head.y, 10, p, 0.5);
        L.FillCircle(head.x + 1, head.y - 1, 2.0, Solid({1, 1, 1}));
      },
      0.14);
}

Image Bullets(const PictureDef& def, BulletKind kind, Hue hue) {
  const int cells = def.Cells();
  return PaintCells(
      def, 4,
      [&](Layer& L, int cell) {
        const double s = def.cellW, c = s / 2;
        Palette p = PaletteOf(hue);
        int frames = cells;
        // Dividing by the number of cells, not by one less, keeps the last frame from repeating
        // the first: 4 cells give phases 0, 0.25, 0.5 and 0.75.
        double phase = static_cast<double>(cell) / cells;
        if (def.name == "VAL201") {
          // Cells 0 to 6 are the animation; 7 to 9 are variants of it, for pools that start there.
          frames = 7;
          phase = static_cast<double>(cell % 7) / frames;
          if (cell >= 7) {
            p = PaletteOf(Hue::kViolet);
            // Replaces the phase from the modulo above, so cells 7, 8 and 9 take 0, 1/3 and 2/3
            // and form an even loop of their own.
            phase = (cell - 7) / 3.0;
          }
        }
        const double R = s * 0.36;
        switch (kind) {
          case BulletKind::kOrb:
            L.Glow(c, c, s * 0.5, p.mid, 0.6);
            Ball(L, c, c, R, p);
            break;
          case BulletKind::kMine: {
            // The mine has fixed colours and no phase, so neither the hue nor the cell changes it.
            // Tips at 0.49 of the cell size stay just inside the cell, whose half-width is 0.5.
            const std::vector<Vec2> spikes = StarShape(c, c, s * 0.49, s * 0.28, 8, 0.2);
            L.FillPolygon(spikes, Solid(Hex(0xffc040)));
            L.FillCircle(c, c, s * 0.31,
                         Radial({c - 2, c - 2}, s * 0.4,
                                {{0, Hex(0xff8060)}, {0.5, Hex(0xb02010)}, {1, Hex(0x400808)}}));
            L.FillCircle(c, c, s * 0.12, Solid(Hex(0xffff90)));
            break;
          }
          case BulletKind::kStar: {
            // A four-pointed star looks the same after a quarter turn, so a quarter turn over the
            // whole phase range is enough for a seamless loop.
            const double rot = phase * M_PI / 2;
            L.Glow(c, c, s * 0.5, p.mid, 0.5);
            L.FillPolygon(StarShape(c, c, s * 0.5, s * 0.2, 4, rot), Solid(Scale(p.outer, 0.4)));
            L.FillPolygon(StarShape(c, c, s * 0.44, s * 0.16, 4, rot), Solid(p.mid));
            L.FillCircle(c, c, s * 0.17, Solid(p.core));
            break;
          }
          case BulletKind::kRing: {
            // The two beads differ in size and colour, so the loop needs a full turn, not half.
            const double a = phase * 2 * M_PI;
            L.FillCircle(c, c, R + 1.2, Solid(Scale(p.outer, 0.35)));
            L.FillCircle(c, c, R + 0.5, Solid(p.outer));
            L.FillCircle(c, c, R - 1.5, Solid(Scale(p.outer, 0.3)));
            L.FillCircle(c, c, R * 0.45, Solid(p.core));
            L.FillCircle(c + std::cos(a) * R * 0.85, c + std::sin(a) * R * 0.85, s * 0.14,
                         Solid({1, 1, 1}));
            L.FillCircle(c - std::cos(a) * R * 0.85, c - std::sin(a) * R * 0.85, s * 0.1,
                         Solid(p.mid));
            break;
          }
          case BulletKind::kPulse: {
            // k is 0.5 at phase 0, 1 at phase 0.25 and 0 at phase 0.75. It drives size, glow and
            // whiteness together, with the radius running from 0.3 to 0.4 of the cell.
            const double k = 0.5 + 0.5 * std::sin(phase * 2 * M_PI);
            const double r = s * (0.3 + 0.1 * k);
            L.Glow(c, c, s * 0.5, p.mid, 0.4 + 0.4 * k);
            Ball(L, c, c, r, {Mix(p.core, {1, 1, 1}, k), p.mid, p.outer});
            break;
          }
          case BulletKind::kSpinner: {
            const double a = phase * 2 * M_PI;
            L.Glow(c, c, s * 0.5, p.mid, 0.5);
            Ball(L, c, c, R, p);
            for (int k = 0; k < 3; ++k) {
              const double b = a + k * 2 * M_PI / 3;
              // One dot is white so that the motion reads as a full circle; three equal dots would
              // look the same after each third of a turn.
              L.FillCircle(c + std::cos(b) * R * 0.62, c + std::sin(b) * R * 0.62, s * 0.09,
                           Solid(k == 0 ? Color{1, 1, 1} : p.core));
            }
            break;
          }
        }
      },
      0.18);
}

Image LaserDash(const PictureDef& def, Hue hue, double slope, bool joined) {
  const Palette p = PaletteOf(hue);
  return PaintWhole(
      def, 3,
      [&](Layer& L) {
        const double w = def.w, cy = def.h / 2.0;
        // A negative inset starts and ends the stroke 4 beyond the picture's sides, so a joined
        // piece is cut off by the edges instead of ending inside them.
        const double inset = joined ? -4 : 2;
        const double hw = std::min(def.h * 0.3, joined ? 11.0 : 7.5);
        const Vec2 a = {inset, cy + slope * (inset - w / 2)},
                   b = {w - inset, cy + slope * (w / 2 - inset)};
        LightStroke(
            L, a, b,
            [&](double t) {
              if (joined) return hw;
              // A free dash swells over the first 12% and closes over the last 20%, while the last
              // factor thins it gradually from 1 to 0.85.
              return hw * Smooth(0.0, 0.12, t) * Smooth(1.0, 0.8, t) * (0.85 + 0.15 * (1 - t));
            },
            p, 0.38);
      },
      0.14);
}

Image Beam(const PictureDef& def, Hue hue) {
  const Palette p = PaletteOf(hue);
  return PaintWhole(
      def, 3,
      [&](Layer& L) {
        const double w = def.w, cy = def.h / 2.0;
        LightStroke(
            L, {3, cy}, {w - 2, cy},
            [&](double t) { return 8.5 * Smooth(1.0, 0.86, t) * (1 + 0.12 * (1 - t)); }, p, 0.42);
        // The bright head.
        LightOrb(L, 6, cy, 8.5, {{1, 1, 1}, p.core, p.mid}, 0.45);
        // Ripples along the core.
        for (double x = 20; x < w - 20; x += 24)
          L.FillEllipse(x, cy, 4, 1.3, Solid({1, 1, 1}, 0.8));
      },
      0.14);
}

Image LaserSheet(const PictureDef& def, Hue hue, const std::vector<double>& slopes) {
  const Palette p = PaletteOf(hue);
  return PaintCells(
      def, 3,
      [&](Layer& L, int cell) {
        const double w = def.cellW, c = w / 2;
        if (cell == 0) {
          // The muzzle flare at the head of the sheet.
          LightOrb(L, c, c, w * 0.4, p, 0.35);
          LightStroke(
              L, {2, c}, {w - 2, c}, [&](double t) { return 2.5 * std::sin(M_PI * t); }, p, 0.5);
          LightStroke(
              L, {c, 2}, {c, w - 2}, [&](double t) { return 2.5 * std::sin(M_PI * t); }, p, 0.5);
          return;
        }
        // Slopes are looked up by cell number, so the list must reach the last cell. Its first
        // entry is not read, because cell 0 has already returned.
        const double slope = slopes[cell];
        const Vec2 a = {-4, c + slope * (-4 - c)}, b = {w + 4, c + slope * (w + 4 - c)};
        LightStroke(
            L, a, b, [&](double) { return w * 0.27; }, p, 0.4);
      },
      0.14);
}

Image FanDropSheet(const PictureDef& def) {
  return PaintCells(
      def, 3,
      [&](Layer& L, int cell) {
        const double c = def.cellW / 2.0;
        // Each cell steps the hue down by 0.055 from 0.8, so cell 4 has 0.58. Hsv wraps its hue,
        // so a cell number high enough to take it below 0 still gives a full colour.
        const Palette p{Mix(Hsv(0.8 - cell * 0.055, 0.25, 1), {1, 1, 1}, 0.4),
                        Hsv(0.8 - cell * 0.055, 0.75, 1), Hsv(0.8 - cell * 0.055, 0.95, 0.6)};
        L.Glow(c, c, 19, p.mid, 0.55);
        // A drop-shaped shot, its point to the left where it flies.
        const std::vector<Vec2> drop = {{c - 15, c},     {c - 3, c - 8}, {c + 6, c - 9},
                                        {c + 11, c - 5}, {c + 12, c},    {c + 11, c + 5},
                                        {c + 6, c + 9},  {c - 3, c + 8}};
        L.FillPolygon(drop, Solid(Scale(p.outer, 0.35)));
        // Shrinks the drop about its own centre, then moves it 0.6 right, which leaves the dark
        // drop showing as a rim. The tip goes from c - 15 to c - 13.2 + 0.6 = c - 12.6, so the rim
        // is 2.4 wide there but only 0.84 at the blunt end.
        L.SetTransform(Affine::Translate(-c, -c)
                           .Then(Affine::ScaleBy(0.88, 0.82))
                           .Then(Affine::Translate(c + 0.6, c)));
        L.FillPolygon(drop, Radial({c + 3, c}, 14, {{0, p.core}, {0.4, p.mid}, {1, p.outer}}));
        // The transform stays on the layer until it is replaced, so it is reset here; otherwise
        // the highlight would be scaled and shifted as well.
        L.SetTransform(Affine{});
        L.FillCircle(c + 3, c - 2.5, 2.2, Solid({1, 1, 1}, 0.9));
      },
      0.14);
}

Image CurlOrb(const PictureDef& def, Hue hue) {
  const Palette p = PaletteOf(hue);
  return PaintWhole(
      def, 3,
      [&](Layer& L) {
        LightOrb(L, 30, 30, 26, p, 0.42);
        std::vector<Vec2> ring;
        for (int i = 0; i < 40; ++i)
          ring.push_back({30 + std::cos(i * M_PI / 20) * 16, 30 + std::sin(i * M_PI / 20) * 16});
        L.StrokePolyline(ring, 1.6, Solid(Mix(p.core, p.mid, 0.3)), Blend::kOver, true);
        L.FillCircle(30, 30, 6, Solid({1, 1, 1}));
      },
      0.14);
}

Image WideLaser(const PictureDef& def, Hue hue, bool twin) {
  const Palette p = PaletteOf(hue);
  return PaintWhole(
      def, 3,
      [&](Layer& L) {
        const double w = def.w;
        const auto beam = [&](double cy) {
          LightStroke(
              L, {-4, cy}, {w + 4, cy}, [](double) { return 13.0; }, p, 0.4);
        };
        beam(30);
        // The second beam is centred at y = 90, so the twin form needs a picture about 120 high.
        // The single form stops here and gets no sparks.
        if (!twin) return;
        beam(90);
        // Sparks crackling between the two beams, kept below the upper square so the upper
        // beam also stands alone.
        Rng rng(Rng::Hash(def.name));
        for (int k = 0; k < 4; ++k) {
          std::vector<Vec2> bolt;
          double x = rng.Range(6, w - 6);
          // Each bolt has 7 points, from y = 62 to y = 80, and drifts sideways by up to 3 a step.
          // Parts that drift past a side are clipped when filled.
          for (double y = 62; y <= 80; y += 3) {
            bolt.push_back({x, y});
            x += rng.Range(-3, 3);
          }
          L.StrokePolyline(bolt, 1.0, Solid(Mix(p.core, p.mid, 0.4)));
        }
      },
      0.14);
}

Image BigLaserCore(const PictureDef& def, bool firing) {
  const Palette p{{1, 1, 1}, {1.0, 0.45, 0.85}, {0.55, 0.08, 0.5}};
  return PaintCells(
      def, 2,
      [&](Layer& L, int cell) {
        const double w = def.cellW, cy = def.cellH / 2.0;
        if (firing) {
          const double ph = cell / 6.0;
          LightStroke(
              L, {0, cy}, {w + 10, cy},
              [&](double t) {
                const double x = t * (w + 10);
                // Crests lie 70 apart, and subtracting the phase moves them right by 70 / 6, about
                // 11.7, per cell, so six cells make one cycle.
                const double wave = 1 + 0.08 * std::sin(2 * M_PI * (x / 70.0 - ph));
                return 36.0 * wave * Smooth(0, 0.06, t);
              },
              p, 0.42);
          // Bands of brighter light travelling along the beam.
          for (int k = 0; k < 10; ++k) {
            // Bands are spaced 64 apart and move right by 64 / 6 per cell, so cell 3 is 32 ahead
            // of cell 0. The fmod brings a band that runs off the end back to x = 40 and onwards.
            const double x = 40 + std::fmod(k * 64.0 + ph * 64.0, w - 40);
            L.FillEllipse(x, cy, 18, 6, Solid({1, 1, 1}, 0.9));
          }
        } else {
          // The charge rises from 1/6 in cell 0 to 1 in cell 5, which takes the stroke's profile
          // from about 8.7 to 27, still below the firing beam.
          const double k = (cell + 1) / 6.0;
          LightStroke(
              L, {0, cy}, {w + 10, cy}, [&](double t) { return (5 + 22 * k) * Smooth(0, 0.05, t); },
              p, 0.25 + 0.15 * k, 0.55 + 0.45 * k);
          Rng rng(Rng::Hash("charge") + cell);
          for (int s = 0; s < 22; ++s) {
            const double x = rng.Range(10, w - 10), dy = rng.Range(-1, 1) * (10 + 26 * k);
            L.StrokeLine({x, cy + dy}, {x + rng.Range(6, 16), cy + dy * 0.6}, 1.2,
                         Solid(Mix(p.core, p.mid, 0.5)));
          }
        }
      },
      0.12);
}

Image BigLaserGlow(const PictureDef& def) {
  const Palette p{{1, 1, 1}, {1.0, 0.75, 0.95}, {0.7, 0.25, 0.65}};
  return PaintCells(
      def, 2,
      [&](Layer& L, int cell) {
        const double w = def.cellW, cy = def.cellH / 2.0;
        for (int strand = 0; strand < 2; ++strand) {
          std::vector<Vec2> pts;
          for (double x = 0; x <= w; x += 4) {
            // One wave spans 96 and each cell advances it a quarter turn, so four cells close the
            // loop. The half turn between the strands makes them weave across each other.
            const double a = 2 * M_PI * (x / 96.0) + cell * M_PI / 2 + strand * M_PI;
            pts.push_back({x, cy + (strand == 0 ? 12.0 : 8.0) * std::sin(a)});
          }
          for (size_t i = 0; i + 1 < pts.size(); ++i) {
            L.StrokeLine(pts[i], pts[i + 1], strand == 0 ? 2.6 : 1.6,
                         Solid(strand == 0 ? p.core : p.mid));
          }
        }
        for (double x = 24 + cell * 12; x < w; x += 48)
          L.Glow(x, cy + 10 * std::sin(x * 0.3 + cell), 6, p.mid, 0.8);
      },
      0.14);
}

Image Blade(const PictureDef& def, int arms, Hue hue) {
  const Palette p = PaletteOf(hue);
  return PaintWhole(
      def, 4,
      [&](Layer& L) {
        const double c = 29.5;
        L.Glow(c, c, 29, p.mid, 0.45);
        for (int i = 0; i < arms; ++i) {
          const double a = 2 * M_PI * i / arms;
          // A curved blade sweeping clockwise from the hub to its point.
          std::vector<Vec2> arm;
          const int n = 12;
          // The outline runs out along the outer edge, from radius 6 to 27, and the next loop
          // brings it back along the inner edge, from 21 to 6. Reversing only one of the loops
          // would make the outline cross itself.
          for (int k = 0; k <= n; ++k) {
            const double t = static_cast<double>(k) / n;
            const double r = 6 + 21 * t, ang = a + 0.9 * t;
            arm.push_back({c + std::cos(ang) * r, c + std::sin(ang) * r});
          }
          for (int k = n; k >= 0; --k) {
            const double t = static_cast<double>(k) / n;
            const double r = 6 + 15 * t, ang = a + 0.9 * t - 0.55 * (1 - t) - 0.12;
            arm.push_back({c + std::cos(ang) * r, c + std::sin(ang) * r});
          }
          L.FillPolygon(arm, AxisShade(Hex(0xb8c0d0), {c - 20, c - 20}, {c + 20, c + 20}));
          // A glowing cutting edge.
          for (int k = 0; k < n; ++k) {
            const double t0 = static_cast<double>(k) / n, t1 = static_cast<double>(k + 1) / n;
            // Retraces the outer edge with the same 6 + 21t and 0.9t as the outline above, so
            // those numbers must change together.
            L.StrokeLine({c + std::cos(a + 0.9 * t0) * (6 + 21 * t0),
                          c + std::sin(a + 0.9 * t0) * (6 + 21 * t0)},
                         {c + std::cos(a + 0.9 * t1) * (6 + 21 * t1),
                          c + std::sin(a + 0.9 * t1) * (6 + 21 * t1)},
                         1.6, Solid(p.mid));
          }
        }
        // The hub comes after all the arms and, with radius 8, covers their roots at radius 6.
        L.FillCircle(c, c, 8,
                     Radial({c - 3, c - 3}, 11,
                            {{0, Hex(0xe0e4f0)}, {0.5, Hex(0x808898)}, {1, Hex(0x303440)}}));
        L.FillCircle(c, c, 3.5, Solid(p.mid));
        L.FillCircle(c, c, 1.6, Solid(p.core));
      },
      0.14);
}

}  // namespace assetgen
