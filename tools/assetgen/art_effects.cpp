// Explosions, debris, the player's death fragments, the bomb shot, sparks and the power-up.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/art.h"
#include "tools/assetgen/kit.h"
#include "tools/assetgen/rng.h"
#include "tools/assetgen/text.h"

namespace assetgen {

namespace {

// Stops run from 0, cold smoke, to 1, the white-hot core. Blast looks the ramp up by temperature,
// and also at fixed places such as 0.9 and 0.6 for the flash and 0.95 downwards for the sparks, so
// a new kind needs bright colours in its upper half. Kinds without a case of their own, kBig and
// kSmall among them, take the orange default.
std::vector<Stop> BlastRamp(BlastKind kind) {
  switch (kind) {
    case BlastKind::kPlasma:
      return {{0.0, {0.12, 0.14, 0.22}}, {0.2, {0.08, 0.18, 0.5}}, {0.42, {0.15, 0.45, 0.95}},
              {0.65, {0.4, 0.85, 1.0}},  {0.85, {0.8, 1.0, 1.0}},  {1.0, {1.0, 1.0, 1.0}}};
    case BlastKind::kViolet:
      return {{0.0, {0.18, 0.12, 0.22}}, {0.2, {0.35, 0.06, 0.45}}, {0.42, {0.7, 0.2, 0.9}},
              {0.65, {0.95, 0.5, 1.0}},  {0.85, {1.0, 0.85, 1.0}},  {1.0, {1.0, 1.0, 1.0}}};
    case BlastKind::kFlame:
      return {{0.0, {0.2, 0.17, 0.16}}, {0.18, {0.4, 0.06, 0.03}}, {0.38, {0.85, 0.2, 0.04}},
              {0.6, {1.0, 0.52, 0.08}}, {0.8, {1.0, 0.85, 0.35}},  {1.0, {1.0, 1.0, 0.85}}};
    default:
      return {{0.0, {0.24, 0.21, 0.2}}, {0.18, {0.5, 0.1, 0.03}}, {0.38, {0.95, 0.32, 0.05}},
              {0.6, {1.0, 0.62, 0.12}}, {0.8, {1.0, 0.9, 0.45}},  {1.0, {1.0, 1.0, 0.9}}};
  }
}

// One frame of a blast centred on (cx, cy) with full radius R at progress t in [0, 1].
void Blast(Layer& L, double cx, double cy, double R, double t, std::uint32_t seed, BlastKind kind) {
  const std::vector<Stop> ramp = BlastRamp(kind);
  // Growth is quick at first and then eases out: at t = 0.5 the bracket is about 0.78, so the
  // cloud already has 84% of its full radius. The 0.28 floor keeps r above zero for the division d
  // / r below. t must not pass 1, because a negative base with a fractional power gives NaN.
  const double grow = 0.28 + 0.72 * (1 - std::pow(1 - t, 2.2));
  const double r = R * grow;
  const double heat = std::pow(1 - t, 1.1);
  const double cell = std::max(6.0, R * 0.32);
  L.ForEachSample([&](double x, double y, Rgba& px) {
    const double dx = x - cx, dy = y - cy;
    const double d = std::hypot(dx, dy);
    if (d > R * 1.25) return;
    // The sampling point drifts with t, in different directions for the two noises, while the seed
    // stays put. Successive frames therefore show one cloud churning, not a new cloud each time.
    const double n1 = Fbm(dx + 100 + t * 9, dy + 100 - t * 13, cell, 4, seed);
    const double n2 = Fbm(dx + 300 - t * 5, dy + 300 + t * 7, cell * 0.6, 3, seed + 7);
    // Noise bends the round edge. With n1 = 0.5 the edge lies at d = r; n1 = 0.75 adds 0.2 and
    // pulls it in to 0.8 r, and n1 = 0.25 pushes it out to 1.2 r.
    const double dd = d / r + (n1 - 0.5) * 0.8;
    const double density = 1 - dd;
    // The threshold is 0 at the start and grows late, reaching 0.57 at t = 1 where n2 is 0.5.
    // Density falls towards the rim, so the cloud is eaten away from the outside in, raggedly
    // because n2 varies.
    const double cut = 0.6 * std::pow(t, 1.6) * (0.45 + n2);
    // Dense parts stay hottest. At t = 1 the heat term is gone and 0.3 * (n1 - 0.5) - 0.15 is not
    // above zero for n1 up to 1, so the last frame is all smoke colour.
    double temp = heat * (0.55 + 0.75 * std::max(0.0, density)) + 0.3 * (n1 - 0.5) - 0.15 * t;
    temp = std::clamp(temp, 0.0, 1.0);
    Color c = Ramp(ramp, temp);
    if (density > cut) {
      const double tex = 0.82 + 0.36 * n2;
      // Cold smoke gets a coarser grain than fire, a swing of 0.36 against 0.16, which keeps the
      // hot core smooth.
      c = Scale(c, temp < 0.25 ? tex : 0.92 + 0.16 * n2);
      // Samples inside the cloud are replaced outright, so a later burst covers an earlier one
      // where they overlap.
      px = {c.r, c.g, c.b, 1.0};
    } else if (density > cut - 0.12 && temp > 0.3) {
      // A faint glow just outside the edge: k climbs from 0 to 0.55 across a density band of 0.12,
      // for example 0.275 halfway. Taking the maximum keeps it from darkening what is already
      // there.
      const double k = (density - (cut - 0.12)) / 0.12 * 0.55;
      px.r = std::max(px.r, c.r * k);
      px.g = std::max(px.g, c.g * k);
      px.b = std::max(px.b, c.b * k);
    }
  });
  // A white flash in the first frames.
  if (t < 0.3) {
    const Palette flash{{1, 1, 1}, Ramp(ramp, 0.9), Ramp(ramp, 0.6)};
    // The flash widens with t while its last argument drops from 1 to just above 0.4 before the t
    // < 0.3 test ends it.
    LightOrb(L, cx, cy, R * (0.35 + t), flash, 0.45, 1.0 - t * 2);
  }
  // Sparks thrown outward.
  Rng rng(seed * 31u + 5u);
  const int sparks = 14;
  for (int i = 0; i < sparks; ++i) {
    // All three numbers are drawn before the tests that skip a spark. A skipped spark thus uses up
    // the same share of the sequence, and the others keep their direction and speed from frame to
    // frame.
    const double a = rng.Range(0, 2 * M_PI);
    const double speed = rng.Range(0.7, 1.25);
    const double len = rng.Range(0.08, 0.18) * R;
    if (t > 0.75) continue;
    // At speed 1 a spark is at 0.85 R when t = 0.5 and passes the 1.15 R limit near t = 0.77; at
    // speed 1.25 it is gone by about t = 0.62.
    const double dist = R * (0.3 + speed * t * 1.1);
    if (dist > R * 1.15) continue;
    const Vec2 p0 = {cx + std::cos(a) * dist, cy + std::sin(a) * dist};
    const Vec2 p1 = {cx + std::cos(a) * (dist - len), cy + std::sin(a) * (dist - len)};
    L.StrokeLine(p1, p0, std::max(1.0, R * 0.035), Solid(Ramp(ramp, 0.95 - t * 0.4)));
  }
}

}  // namespace

// Each cell is one frame of the same blast. The seed comes from the picture's name and is shared
// by the cells, so the frames belong together and pictures with different names get different
// clouds.
Image Explosions(const PictureDef& def, BlastKind kind) {
  const int cells = def.Cells();
  const std::uint32_t seed = static_cast<std::uint32_t>(Rng::Hash(def.name));
  return PaintCells(
      def, 2,
      [&](Layer& L, int cell) {
        const double size = def.cellW;
        // Dividing by cells - 1 puts the first frame at 0 and the last at 1. A single cell would
        // divide by zero, so it shows the middle of the blast.
        double t = cells > 1 ? static_cast<double>(cell) / (cells - 1) : 0.5;
        double R = size * 0.46;
        if (kind == BlastKind::kBig) {
          // The big blast uses four hand-picked moments that avoid both the tiny start and the
          // burnt-out end; further cells would repeat them.
          const double steps[4] = {0.1, 0.32, 0.55, 0.78};
          t = steps[cell % 4];
          R = size * 0.47;
        }
        if (kind == BlastKind::kSmall) R = size * 0.47;
        Blast(L, size / 2, size / 2, R, t, seed, kind);
        if (kind == BlastKind::kBig || kind == BlastKind::kFlame) {
          // Secondary bursts around the main cloud.
          Rng rng(seed + 99u);
          for (int k = 0; k < 3; ++k) {
            const double a = rng.Range(0, 2 * M_PI), dist = rng.Range(0.35, 0.5) * size;
            const double delay = 0.15 * (k + 1);
            // Late bursts are squeezed into the time left, so they end together with the main
            // cloud. With k = 1 the delay is 0.3, and t = 0.55 gives 0.25 / 0.7, about 0.36.
            const double tt = std::clamp((t - delay) / (1 - delay), 0.0, 1.0);
            if (t < delay) continue;
            // The offset is at most 0.275 of the cell and the radius about 0.21, so the nominal
            // circle stays within half a cell of the centre.
            Blast(L, size / 2 + std::cos(a) * dist * 0.55, size / 2 + std::sin(a) * dist * 0.55,
                  R * 0.45, tt, seed + 17u * (k + 1), kind);
          }
        }
      },
      0.12);
}

Image Debris(const PictureDef& def) {
  Rng shape("debris-shape");
  std::vector<Vec2> shard;
  const int n = 7;
  for (int i = 0; i < n; ++i) {
    // Corners are about 0.9 radians apart and move by at most 0.25 either way, so they keep their
    // order round the outline. The shard is built once, outside the painter, and is the same in
    // all cells.
    const double a = 2 * M_PI * i / n + shape.Range(-0.25, 0.25);
    const double r = shape.Range(6.5, 12.5);
    shard.push_back({std::cos(a) * r, std::sin(a) * r * 0.75});
  }
  return PaintCells(
      def, 3,
      [&](Layer& L, int cell) {
        const double t = cell / 7.0;
        // The burning trail behind the spinning piece.
        const Palette fire{{1, 0.95, 0.7}, {1, 0.5, 0.1}, {0.5, 0.1, 0.02}};
        LightOrb(L, 20 + 3, 20 + 2, 13 * (1 - 0.5 * t), fire, 0.15, 0.9 - 0.5 * t);
        // Rotation comes first, about the shard's own origin, and then the move to the cell's
        // centre; the other order would swing the shard round the corner. At 45 degrees a cell,
        // eight cells make a full turn. The orb above is drawn before the transform and does not
        // spin.
        L.SetTransform(Affine::Rotate(cell * M_PI / 4).Then(Affine::Translate(20, 20)));
        L.FillPolygon(shard, AxisShade(Hex(0x7a7f8c), {-8, -8}, {8, 8}));
        L.FillPolygon({{-4, -3}, {5, -2}, {3, 4}, {-3, 3}}, Solid(Hex(0x3a3f4a)));
        L.StrokeLine({-6, -5}, {7, -3}, 1.2, Solid(Hex(0xffa040)));
        L.SetTransform(Affine{});
        L.Glow(20 + 4 * std::cos(cell), 20 + 4 * std::sin(cell), 5, {1, 0.7, 0.3}, 0.8);
      },
      0.12);
}

Image ShipFragments(const PictureDef& def) {
  // A torn piece of the ship's hull, burning, turned a little further in every frame.
  Rng shape("fragment-shape");
  std::vector<Vec2> piece;
  const int n = 11;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n + shape.Range(-0.15, 0.15);
    // Long and short corners alternate for a torn look. As n is odd, corners 10 and 0 are both
    // long and sit side by side.
    const double r = i % 2 == 0 ? shape.Range(11, 16) : shape.Range(5, 9);
    piece.push_back({std::cos(a) * r * 1.15, std::sin(a) * r * 0.8});
  }
  return PaintCells(
      def, 3,
      [&](Layer& L, int cell) {
        const int col = cell % 8, row = cell / 8;
        // Row 0 gives frames 0 to 7 and row 1 gives 7 to 14, so cells 7 and 8 hold the same frame.
        // The 15 distinct frames turn by 24 degrees each, and frame 14, at 336 degrees, leads back
        // into frame 0.
        const int frame = row == 0 ? col : col + 7;  // the order the death sequence shows them
        const double spin = frame * 2 * M_PI / 15;
        // Seeding by frame makes the flames jump between frames while the hull piece stays the
        // same. The embers further down draw from the same generator, so changing the number of
        // flames also moves them.
        Rng rng(Rng::Hash("fragment-fire") + frame);
        const double flicker = 0.8 + 0.2 * std::sin(frame * 2.3);
        const Palette fire{{1, 0.98, 0.85}, {1, 0.6, 0.15}, {0.65, 0.15, 0.02}};
        LightOrb(L, 30, 30, 25 * flicker, fire, 0.0, 1.0);
        for (int k = 0; k < 3; ++k) {
          const double a = rng.Range(0, 2 * M_PI), len = rng.Range(14, 24) * flicker;
          LightStroke(
              L, {30, 30}, {30 + std::cos(a) * len, 30 + std::sin(a) * len},
              [](double t) { return 8.0 * (1 - t); }, fire, 0.35, 0.95);
        }
        L.SetTransform(Affine::Rotate(spin).Then(Affine::Translate(30, 30)));
        L.FillPolygon(piece, AxisShade(Hex(0xc8d0e0), {-12, -10}, {12, 10}));
        L.FillPolygon({{-16, -2}, {14, -5}, {14, 0}, {-16, 3}}, Solid(Hex(0x2a6cf0)), Blend::kAtop);
        PanelLine(L, {-7, -10}, {-4, 10});
        PanelLine(L, {5, -10}, {7, 10});
        L.StrokePolyline({piece[3], piece[4], piece[5], piece[6]}, 1.6, Solid(Hex(0xffa040)),
                         Blend::kAtop);
        // Back to cell coordinates, or the embers would be rotated and shifted by another 30
        // pixels.
        L.SetTransform(Affine{});
        for (int k = 0; k < 5; ++k) {
          const double a = rng.Range(0, 2 * M_PI), d = rng.Range(16, 27);
          L.FillCircle(30 + std::cos(a) * d, 30 + std::sin(a) * d, 0.9, Solid(Hex(0xfff0a0)));
        }
      },
      0.14);
}

Image BombShot(const PictureDef& def) {
  return PaintWhole(
      def, 3,
      [&](Layer& L) {
        const Palette outer{{0.85, 0.95, 1.0}, {0.35, 0.65, 1.0}, {0.12, 0.2, 0.8}};
        LightOrb(L, 40, 40, 36, outer, 0.0, 0.85);
        // Two tilted rings of light.
        for (int k = 0; k < 2; ++k) {
          const double tilt = k == 0 ? 0.5 : -0.5;
          std::vector<Vec2> ring;
          for (int i = 0; i <= 48; ++i) {
            const double a = 2 * M_PI * i / 48;
            // A flat ellipse, 27 by 9, turned by hand about the centre (40, 40). The tilts of 0.5
            // and -0.5 radians mirror each other, so the rings cross.
            const Vec2 p = {std::cos(a) * 27, std::sin(a) * 9};
            ring.push_back({40 + p.x * std::cos(tilt) - p.y * std::sin(tilt),
                            40 + p.x * std::sin(tilt) + p.y * std::cos(tilt)});
          }
          L.StrokePolyline(ring, 2.2, Solid(Hex(0xa8e0ff)), Blend::kOver, true);
        }
        const Palette core{{1, 1, 1}, {0.6, 0.9, 1.0}, {0.2, 0.45, 1.0}};
        LightOrb(L, 40, 40, 19, core, 0.55, 1.0);
        // A four-point flare.
        const Palette flare{{1, 1, 1}, {0.7, 0.9, 1.0}, {0.3, 0.5, 1.0}};
        // The width follows a half sine: nothing at both tips and 3.5 in the middle, where the two
        // strokes cross over the core.
        LightStroke(
            L, {6, 40}, {74, 40}, [](double t) { return 3.5 * std::sin(M_PI * t); }, flare, 0.4);
        LightStroke(
            L, {40, 6}, {40, 74}, [](double t) { return 3.5 * std::sin(M_PI * t); }, flare, 0.4);
      },
      0.12);
}

Image Spark(const PictureDef& def) {
  Image img(def.w, def.h);
  // Pixels are set directly, with no smoothing. x + y is 0 just at the top left corner, which gets
  // the paler colour.
  for (int y = 0; y < def.h; ++y)
    for (int x = 0; x < def.w; ++x)
      img.Set(x, y, 255, x + y == 0 ? 250 : 214, x + y == 0 ? 210 : 120);
  return img;
}

Image PowerItem(const PictureDef& def, Studio& studio) {
  return PaintWhole(
      def, 3,
      [&](Layer& L) {
        const Palette halo{{1, 0.95, 0.7}, {1, 0.65, 0.2}, {0.7, 0.25, 0.05}};
        LightOrb(L, 30, 30, 29, halo, 0.0, 0.75);
        // Capsule: two metal caps and a red body.
        L.FillRoundRect(7, 15, 53, 45, 15, HullShade(Hex(0xd02a20), 15, 45));
        L.FillRoundRect(7, 15, 18, 45, 10, HullShade(Hex(0xb8c0cc), 15, 45), Blend::kAtop);
        L.FillRoundRect(42, 15, 53, 45, 10, HullShade(Hex(0xb8c0cc), 15, 45), Blend::kAtop);
        PanelLine(L, {18, 15}, {18, 45}, 1.0, 0.6);
        PanelLine(L, {42, 15}, {42, 45}, 1.0, 0.6);
        Highlight(L, {12, 19}, {48, 19}, 1.6, 0.45);
        // The letter in a dark window.
        L.FillRoundRect(20.5, 18.5, 39.5, 41.5, 4, Solid(Hex(0x301010)));
        // The gradient spans 19 to 41, nearly the height of the dark window, so the letter shows
        // the full run from pale yellow to orange.
        const Paint letter = Linear({0, 19}, {0, 41},
                                    {{0, Hex(0xffffd0)}, {0.5, Hex(0xffe040)}, {1, Hex(0xff9010)}});
        DrawTextCentred(L, studio.font, "P", 22, 30.5, 19, letter, Hex(0x602000), 0.0, 1.0);
      },
      0.14);
}

}  // namespace assetgen
