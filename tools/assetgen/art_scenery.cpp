// Backgrounds, the title, the menus, the ending's pictures and the HUD lettering.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assetgen/art.h"
#include "tools/assetgen/kit.h"
#include "tools/assetgen/rng.h"
#include "tools/assetgen/text.h"

namespace assetgen {

namespace {

// Eased step from 0 at e0 to 1 at e1, flat beyond both: a quarter of the way gives 0.16, halfway
// 0.5. The edges must differ, or the division fails.
double Smooth(double e0, double e1, double x) {
  const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Stars scattered over a strip that repeats every `tile` pixels across.
void StarDust(Layer& L, int count, int tile, int height, const char* seed, double brightness) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    // Every random number for a star is drawn before the loop over its copies, so the copies match
    // and skipping one does not shift the stars after it.
    const double x = rng.Range(0, tile), y = rng.Range(0, height);
    const double b = brightness * rng.Range(0.35, 1.0);
    const int kind = rng.Int(0, 9);
    const Color c = kind < 5   ? Color{1, 1, 1}
                    : kind < 8 ? Color{0.7, 0.82, 1}
                               : Color{1, 0.9, 0.65};
    // A star near one side must also show at the other for the strip to join. With a tile of 640,
    // a star at x = 2 is drawn again at 642, where its glow of radius 4.5 reaches back to 637.5.
    // The margin of 8 below is wide enough to keep such copies.
    for (double dx : {-static_cast<double>(tile), 0.0, static_cast<double>(tile)}) {
      const double px = x + dx;
      if (px < -8 || px > L.Width() + 8) continue;
      // Just the brightest stars of some kinds get a glow and a small cross; the rest are a single
      // pixel.
      if (b > 0.85 * brightness && kind % 3 == 0) {
        L.Glow(px, y, 4.5, c, b * 0.6);
        L.FillRect(px - 2.5, y - 0.5, px + 2.5, y + 0.5, Solid(c, b), Blend::kAdd);
        L.FillRect(px - 0.5, y - 2.5, px + 0.5, y + 2.5, Solid(c, b), Blend::kAdd);
      }
      // Rounding down to whole pixels keeps the star's core one crisp pixel instead of a blur over
      // two or four.
      L.FillRect(std::floor(px), std::floor(y), std::floor(px) + 1, std::floor(y) + 1,
                 Solid(Scale(c, b)));
    }
  }
}

// A keycap with its legend.
double KeyCap(Layer& L, Lettering& font, const std::string& key, double x, double y, int size) {
  // The cap is at least 1.3 times the letter size wide and grows with longer legends. At size 22 a
  // short key is 28.6 wide, while SPACE gets its text width plus 15.4. The height is 1.35 times
  // the size.
  const double w = std::max(size * 1.3, font.Width(key, size) + size * 0.7), h = size * 1.35;
  L.FillRoundRect(x, y + 2, x + w, y + h + 2, 5, Solid(Hex(0x20242e)));
  L.FillRoundRect(x, y, x + w, y + h, 5, HullShade(Hex(0xc8ccd8), y, y + h));
  // The face is inset by 2 at the top but 5 at the bottom, which leaves the darker cap showing as
  // a front edge.
  L.FillRoundRect(x + 3, y + 2, x + w - 3, y + h - 5, 4, Solid(Hex(0xe8ecf4)));
  DrawTextCentred(L, font, key, size, x + w / 2, y + (h - size) / 2 - 1.5, Solid(Hex(0x202838)), {},
                  0, 0.4);
  return w;
}

// A sky-to-ground reflection: the jump from dark blue at 0.52 to gold at 0.56 makes a hard horizon
// across the letters. Top and bottom are layer coordinates, not relative to the text, so they have
// to move with the lettering.
Paint ChromeText(double top, double bottom) {
  return Linear({0, top}, {0, bottom},
                {{0.0, Hex(0xffffff)},
                 {0.35, Hex(0xa8d8ff)},
                 {0.52, Hex(0x2850c8)},
                 {0.56, Hex(0xffd070)},
                 {0.8, Hex(0xff9020)},
                 {1.0, Hex(0xffe0a0)}});
}

// Softer than the chrome, with no hard break. The same rule holds for top and bottom: they must
// match where the text is drawn.
Paint GoldText(double top, double bottom) {
  return Linear(
      {0, top}, {0, bottom},
      {{0.0, Hex(0xfffff0)}, {0.4, Hex(0xffe070)}, {0.7, Hex(0xe09020)}, {1.0, Hex(0xfff0a0)}});
}

// Rocks: an irregular shaded lump.
void Rock(Layer& L, double cx, double cy, double r, std::uint32_t seed, Color base) {
  std::vector<Vec2> pts;
  const int n = 28;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    // The noise repeats after n / 2 = 14 units and i advances it by half a unit, so i = 28 would
    // land back on i = 0. Changing the step or n without the other opens a notch in the outline.
    const double k = 0.78 +
                     0.42 * ValueNoise(i * 0.5, 0.5, n / 2, 0, seed);  // closes round the outline
    pts.push_back({cx + std::cos(a) * r * k, cy + std::sin(a) * r * k * 0.85});
  }
  // The gradient's centre sits up and to the left of the rock, so the light comes from there and
  // the far side falls to a quarter of the base colour.
  L.FillPolygon(pts, Radial({cx - r * 0.45, cy - r * 0.5}, r * 1.9,
                            {{0, Mix(base, {1, 1, 1}, 0.35)},
                             {0.35, base},
                             {0.75, Scale(base, 0.45)},
                             {1, Scale(base, 0.25)}}));
  Rng rng(seed);
  for (int k = 0; k < 7; ++k) {
    const double a = rng.Range(0, 2 * M_PI), d = rng.Range(0, r * 0.65),
                 cr = rng.Range(0.06, 0.17) * r;
    const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d * 0.85;
    // Each crater is a dark ellipse with a smaller, lighter one laid over it, shifted down and
    // right. What stays visible of the dark one is a shadow on the upper left rim, so the order
    // matters.
    L.FillEllipse(x, y, cr, cr * 0.75, Solid(Scale(base, 0.35), 0.7), Blend::kAtop);
    L.FillEllipse(x + cr * 0.2, y + cr * 0.25, cr * 0.7, cr * 0.45,
                  Solid(Mix(base, {1, 1, 1}, 0.2), 0.5), Blend::kAtop);
  }
}

}  // namespace

Image DeepSpace(const PictureDef& def) {
  const int W = def.w, H = def.h;
  return PaintWhole(
      def, 1,
      [&](Layer& L) {
        L.ForEachSample([&](double x, double y, Rgba& px) {
          // W is handed to the noise as its period across, so the clouds meet at the left and
          // right sides; nothing is asked to repeat vertically.
          const double n = Fbm(x, y, 160, 5, 11, W, 0);
          const double m = Fbm(x + 37, y + 91, 80, 4, 23, W, 0);
          const double neb = Smooth(0.42, 0.78, n);
          // A soft horizontal band centred at 45% of the height, down to 0.37 at 35% of the height
          // away. It lifts the gas from 0.55 to full strength.
          const double band = std::exp(-std::pow((y - H * 0.45) / (H * 0.35), 2));
          Color c = Mix(Hex(0x060a20), Hex(0x0c0826), y / H);
          const Color gas = Mix(Hex(0x3a1c6a), Hex(0x1a3a7a), m);
          c = Add(c, Scale(gas, neb * (0.55 + 0.45 * band)));
          // Squaring keeps this highlight to the densest knots of the cloud: halfway up the step
          // it adds just a quarter of its full amount.
          c = Add(c, Scale(Hex(0x6a5ab0), std::pow(Smooth(0.6, 0.9, n), 2) * 0.35));
          px = {c.r, c.g, c.b, 1};
        });
        // Stars come last because the pass above overwrites every sample.
        StarDust(L, 420, W, H, "back1-stars", 0.9);
      },
      0.05);
}

Image Nebula(const PictureDef& def) {
  const int W = def.w, H = def.h;
  return PaintWhole(
      def, 1,
      [&](Layer& L) {
        L.ForEachSample([&](double x, double y, Rgba& px) {
          const double n = Fbm(x, y, 128, 5, 41, W, 0);
          // One noise does two jobs: it picks the gas colour between red and brown, and further
          // down it darkens the picture. The lanes therefore follow the colour changes.
          const double dust = Fbm(x + 11, y + 5, 64, 4, 77, W, 0);
          const double neb = Smooth(0.4, 0.8, n);
          Color c = Mix(Hex(0x140610), Hex(0x0a0618), y / H);
          const Color gas = Mix(Hex(0x7a1e3a), Hex(0xa0501c), Smooth(0.3, 0.7, dust));
          c = Add(c, Scale(gas, neb * 0.62));
          c = Add(c, Scale(Hex(0xffb070), std::pow(Smooth(0.65, 0.92, n), 2) * 0.3));
          // Scaling comes after the gas and highlight are added, so the lanes cut through both.
          // Dust at 0.25 or less leaves 55% of the light; from 0.6 up nothing is lost.
          c = Scale(c, 0.55 + 0.45 * Smooth(0.25, 0.6, dust));  // dark dust lanes
          px = {c.r, c.g, c.b, 1};
        });
        StarDust(L, 360, W, H, "back2-stars", 0.85);
      },
      0.05);
}

Image Asteroids(const PictureDef& def) {
  const int W = def.w;
  return PaintWhole(
      def, 3,
      [&](Layer& L) {
        Rng rng("back1u-rocks");
        struct R {
          double x, y, r;
        };
        // Rocks are collected in drawing order: the top row, the bottom row, then the small
        // drifting ones, which end up in front. Braced lists evaluate from left to right, so the
        // order of the random draws is fixed.
        std::vector<R> rocks;
        for (int i = 0; i < 9; ++i)
          rocks.push_back({i * 71.0 + rng.Range(0, 40), rng.Range(-14, 22), rng.Range(16, 34)});
        for (int i = 0; i < 9; ++i)
          rocks.push_back(
              {i * 71.0 + rng.Range(0, 40), 480 - rng.Range(-14, 22), rng.Range(16, 36)});
        for (int i = 0; i < 6; ++i)
          rocks.push_back({rng.Range(0, W), rng.Range(110, 370), rng.Range(3, 7)});
        int k = 0;
        for (const R& r : rocks) {
          // The colour is drawn once per rock, outside the loop over copies, so both halves of a
          // rock that crosses the seam agree.
          const Color base = Mix(Hex(0x6a5a50), Hex(0x505868), rng.Uniform());
          for (double dx : {-static_cast<double>(W), 0.0, static_cast<double>(W)}) {
            // With W = 640, a rock at x = 5 with radius 20 is drawn at 5 and at 645, and the copy
            // at -635 is skipped.
            if (r.x + dx + r.r < -2 || r.x + dx - r.r > W + 2) continue;
            // The seed depends on the rock and not on the copy, which gives the copies the same
            // outline and craters. That is why k advances after the inner loop.
            Rock(L, r.x + dx, r.y, r.r, 1000u + k, base);
          }
          ++k;
        }
      },
      0.12);
}

Image Fortress(const PictureDef& def) {
  const int W = def.w;
  return PaintWhole(
      def, 2,
      [&](Layer& L) {
        const Color steel = Hex(0x4c566c), far = Hex(0x222838);
        Rng rng("back3-structures");
        // Both walls share this code: dir points from the picture's edge inwards, down for the top
        // wall and up for the bottom one, and depths are multiplied by it.
        for (int band = 0; band < 2; ++band) {
          const bool top = band == 0;
          const double edge = top ? 0 : 480;
          const double dir = top ? 1 : -1;
          // Puts two heights in ascending order. On the bottom wall edge + dir * depth is the
          // smaller value, for example 440 against 480, and the rectangles are given with the
          // upper side first.
          auto span = [&](double a, double b) {
            return std::pair<double, double>{std::min(a, b), std::max(a, b)};
          };
          // Far structures: a skyline of dark blocks with a few lights, wrapping round the tile.
          double x = rng.Range(0, 30);
          const double start = x;
          while (x < start + W) {
            const double w = rng.Range(18, 56), depth = rng.Range(34, 64);
            const auto [y0, y1] = span(edge, edge + dir * depth);
            // The row starts up to 30 pixels in and runs past start + W. The copy shifted left by
            // W brings that overshoot back to fill the gap before start.
            for (double dx : {0.0, -static_cast<double>(W)}) {
              L.FillRect(x + dx, y0, x + dx + w, y1, HullShade(far, y0, y1));
              for (double wx = x + dx + 4; wx < x + dx + w - 4; wx += 7) {
                if (rng.Chance(0.35))
                  L.FillRect(wx, edge + dir * (depth - 8) - 1, wx + 3, edge + dir * (depth - 8) + 1,
                             Solid(Hex(0x8090c0)));
              }
            }
            x += w;
          }
          // Front modules every 160 pixels, their ends bevelled.
          for (int m = 0; m < 4; ++m) {
            const double x0 = m * 160.0;
            // Module 2 is the tall one with a fixed depth and takes no random number; the others
            // reach 30 to 48 pixels in.
            const double depth = m == 2 ? 78 : 30 + rng.Range(0, 18);
            const double yIn = edge + dir * depth;
            // The module is 148 wide at the edge and 120 at its inner side. Neighbours stay 12
            // pixels apart at the edge, and the skyline shows between them.
            Plate(L, {{x0 + 6, edge}, {x0 + 20, yIn}, {x0 + 140, yIn}, {x0 + 154, edge}},
                  m == 2 ? Scale(steel, 1.1) : steel, 1.2);
            const auto [g0, g1] = span(edge + dir * 12, yIn - dir * 4);
            Greebles(L, x0 + 24, g0, x0 + 136, g1, 18, 700u + band * 10 + m);
            for (double px = x0 + 40; px < x0 + 130; px += 30)
              PanelLine(L, {px, edge}, {px, yIn}, 1.0, 0.45);
            // Lit windows along the inner edge.
            for (double wx = x0 + 26; wx < x0 + 134; wx += 9) {
              // Windows lie 7 to 9 pixels back from the lip and the stripes below take the last 3,
              // so the two rows do not touch. Even modules are lit amber, odd ones cyan.
              L.FillRect(wx, yIn - dir * 8 - 1, wx + 4, yIn - dir * 8 + 1,
                         Solid(m % 2 == 0 ? Hex(0xffc060) : Hex(0x70e0ff)));
            }
            // Hazard stripes on the lip.
            for (double hx = x0 + 22; hx < x0 + 136; hx += 12) {
              L.FillPolygon(
                  {{hx, yIn - dir * 3}, {hx + 6, yIn - dir * 3}, {hx + 9, yIn}, {hx + 3, yIn}},
                  Solid(Hex(0xd8b020)));
            }
            // Module 2 is tested first because it is even and would otherwise get the low block
            // that module 0 has. Modules 1 and 3 carry a mast.
            if (m == 2) {
              // A control tower with a beacon.
              const auto [t0, t1] = span(yIn, yIn + dir * 16);
              L.FillRoundRect(x0 + 56, t0, x0 + 104, t1, 5, HullShade(Hex(0x687088), t0, t1));
              L.FillRect(x0 + 62, (t0 + t1) / 2 - 1.5, x0 + 98, (t0 + t1) / 2 + 1.5,
                         Solid(Hex(0x80f0ff)));
              Lamp(L, x0 + 80, yIn + dir * 20, 2.6, {1.0, 0.3, 0.2});
            } else if (m % 2 == 1) {
              L.StrokeLine({x0 + 80, yIn}, {x0 + 80, yIn + dir * 24}, 2.5, Solid(Hex(0x8890a0)));
              Lamp(L, x0 + 80, yIn + dir * 25, 2.0, {1.0, 0.8, 0.2});
            } else {
              const auto [t0, t1] = span(yIn, yIn + dir * 9);
              L.FillRoundRect(x0 + 62, t0, x0 + 98, t1, 4, HullShade(Hex(0x687088), t0, t1));
            }
          }
          // Pipes along the outer edge, running across the joins.
          const double py = edge + dir * 8;
          // Drawn after the modules, so the pipe runs over them unbroken. It overshoots both sides
          // by 4 pixels, which keeps its ends out of the picture and the seam hidden.
          L.StrokeLine({-4, py}, {W + 4.0, py}, 7, HullShade(Hex(0x7a6a58), py - 3.5, py + 3.5));
          for (double jx = 0; jx < W; jx += 40)
            L.FillRect(jx, py - 4.5, jx + 4, py + 4.5, Solid(Hex(0x2a303e)));
        }
      },
      0.12);
}

Image Title(const PictureDef& def, Studio& studio) {
  return PaintWhole(
      def, 3,
      [&](Layer& L) {
        // The window's title, in capitals.
        const std::string title = "STELLAR VANGUARD";
        const int size = 66;
        // The main lettering, its gradient, the streak and the sparkle are all placed from y, so
        // they move together; the PRESS ENTER line has its own fixed height.
        const double y = 140;
        const Palette streak{{1, 1, 1}, {0.6, 0.8, 1.0}, {0.2, 0.3, 0.9}};
        LightStroke(
            L, {20, y + 84}, {620, y + 84}, [](double t) { return 3.5 * std::sin(M_PI * t); },
            streak, 0.4);
        DrawTextCentred(L, studio.font, title, size, 320, y, ChromeText(y + 10, y + 62),
                        Hex(0x0a1236), 3.5, 2.2);
        // A sparkle on the lettering, drawn after it: an orb at (545, 154) with a horizontal and a
        // vertical streak centred on the same point.
        LightOrb(L, 545, y + 14, 9, streak, 0.5);
        LightStroke(
            L, {520, y + 14}, {570, y + 14}, [](double t) { return 1.6 * std::sin(M_PI * t); },
            streak, 0.6);
        LightStroke(
            L, {545, y - 10}, {545, y + 38}, [](double t) { return 1.6 * std::sin(M_PI * t); },
            streak, 0.6);
        DrawTextCentred(L, studio.font, "PRESS ENTER", 24, 320, 380, GoldText(380, 404),
                        Hex(0x201008), 2.0, 0.6);
      },
      0.12);
}

Image CourseMenu(const PictureDef& def, Studio& studio) {
  // A half-see-through panel: every other pixel of a dark blue, so the background shows.
  Image panel(def.w, def.h);
  // The bounds match the frame drawn below, 60 to 580 by 36 to 444. The pattern is set straight on
  // the image because it needs exact single pixels, which averaging samples would blend into a
  // flat tint.
  for (int y = 36; y < 444; ++y) {
    for (int x = 60; x < 580; ++x) {
      if ((x + y) % 2 == 0) panel.Set(x, y, 10, 18, 52);
    }
  }
  Image lettering = PaintWhole(
      def, 3,
      [&](Layer& L) {
        const Color frame = Hex(0x50b8ff);
        L.StrokePolyline({{60, 36}, {580, 36}, {580, 444}, {60, 444}}, 2.5, Solid(frame),
                         Blend::kOver, true);
        L.StrokePolyline({{66, 42}, {574, 42}, {574, 438}, {66, 438}}, 1.0, Solid(Hex(0x2860a0)),
                         Blend::kOver, true);
        DrawTextCentred(L, studio.font, "COURSE SELECT", 36, 320, 58, GoldText(58, 94),
                        Hex(0x201008), 2.5, 1.2);
        L.StrokeLine({110, 108}, {530, 108}, 1.5, Solid(frame));
        // Both stops are the same white, so the paint is flat and its short span from 0 to 1 makes
        // no difference.
        const Paint white = Linear({0, 0}, {0, 1}, {{0, Hex(0xffffff)}, {1, Hex(0xffffff)}});
        const Color edge = Hex(0x081020);
        // One line of the menu: the key, what it does, an optional note and the height. An empty
        // note is skipped when drawing. The jump in y from 224 to 298 leaves room for the dividing
        // line at 274.
        struct Row {
          const char* key;
          const char* text;
          const char* note;
          double y;
        };
        const Row rows[] = {
            {"F1", "1 STAGE", "SCORE x1", 128},   {"F2", "2 STAGES", "SCORE x5", 176},
            {"F3", "3 STAGES", "SCORE x10", 224}, {"M", "MOUSE CONTROL", "", 298},
            {"K", "KEYBOARD CONTROL", "", 342},   {"SPACE", "BACKGROUND OFF", "", 386},
        };
        for (const Row& r : rows) {
          KeyCap(L, studio.font, r.key, 92, r.y - 3, 22);
          DrawText(L, studio.font, r.text, 24, 200, r.y + 1, white, edge, 2.0, 0.5);
          if (r.note[0] != '\0') {
            DrawText(L, studio.font, r.note, 20, 400, r.y + 4, Solid(Hex(0xffd060)), edge, 2.0,
                     0.4);
          }
        }
        L.StrokeLine({110, 274}, {530, 274}, 1.5, Solid(frame));
      },
      0.12);
  // The lettering goes on last, so the frame and text cover the pixel pattern.
  panel.Draw(lettering, 0, 0);
  return panel;
}

Image ContinuePrompt(const PictureDef& def, Studio& studio) {
  return PaintWhole(
      def, 3,
      [&](Layer& L) {
        L.FillRoundRect(2, 2, 198, 98, 10,
                        Linear({0, 2}, {0, 98}, {{0, Hex(0x1a2a6a)}, {1, Hex(0x080c28)}}));
        // Eight points instead of four, which cuts each corner by 4 pixels.
        L.StrokePolyline(
            {{8, 4}, {192, 4}, {196, 8}, {196, 92}, {192, 96}, {8, 96}, {4, 92}, {4, 8}}, 2.0,
            Solid(Hex(0x50b8ff)), Blend::kOver, true);
        DrawTextCentred(L, studio.font, "CONTINUE?", 30, 100, 12, GoldText(14, 42), Hex(0x201008),
                        2.0, 1.0);
        // x is chosen by hand: a single narrow letter at size 24 gives a cap 31.2 wide, so
        // starting at 84 puts its middle at about 100, the centre of the panel. A longer key would
        // need another x.
        KeyCap(L, studio.font, "Y", 84, 56, 24);
      },
      0.12);
}

Image Congratulation(const PictureDef& def, Studio& studio) {
  return PaintWhole(
      def, 3,
      [&](Layer& L) {
        const Palette sparkle{{1, 1, 1}, {1.0, 0.9, 0.5}, {0.8, 0.5, 0.1}};
        // The streak at 52 runs between the two lines of text, which start at 10 and 62.
        LightStroke(
            L, {6, 52}, {294, 52}, [](double t) { return 2.5 * std::sin(M_PI * t); }, sparkle,
            0.45);
        DrawTextCentred(L, studio.font, "CONGRATULATIONS!", 32, 150, 10, GoldText(12, 42),
                        Hex(0x301000), 2.5, 1.0);
        DrawTextCentred(L, studio.font, "MISSION COMPLETE", 22, 150, 62, ChromeText(62, 84),
                        Hex(0x081030), 2.0, 0.6);
        // A sparkle near each corner, with arms 8 pixels long that keep inside the width, from 6
        // on the left to 296 on the right.
        for (Vec2 p : {Vec2{14, 14}, Vec2{288, 20}, Vec2{20, 84}, Vec2{280, 86}}) {
          LightOrb(L, p.x, p.y, 5, sparkle, 0.5);
          LightStroke(
              L, {p.x - 8, p.y}, {p.x + 8, p.y}, [](double t) { return 1.2 * std::sin(M_PI * t); },
              sparkle, 0.6);
          LightStroke(
              L, {p.x, p.y - 8}, {p.x, p.y + 8}, [](double t) { return 1.2 * std::sin(M_PI * t); },
              sparkle, 0.6);
        }
      },
      0.12);
}

Image RankingTitle(const PictureDef& def, Studio& studio) {
  return PaintWhole(
      def, 3,
      [&](Layer& L) {
        DrawTextCentred(L, studio.font, "RANKING", 56, 200, 6, ChromeText(10, 60), Hex(0x0a1236),
                        3.0, 1.8);
        const Palette bar{{1, 1, 1}, {0.5, 0.8, 1.0}, {0.15, 0.3, 0.9}};
        LightStroke(
            L, {30, 72}, {370, 72}, [](double t) { return 3.0 * std::sin(M_PI * t); }, bar, 0.45);
        DrawTextCentred(L, studio.font, "TOP PILOTS", 16, 200, 80, Solid(Hex(0xffd060)),
                        Hex(0x201008), 1.5, 0.3);
      },
      0.12);
}

Image ScoreDigits(const PictureDef& def, Studio& studio) {
  return PaintCells(
      def, 3,
      [&](Layer& L, int cell) {
        const Paint fill = Linear(
            {0, 2}, {0, 23},
            {{0, Hex(0xffffff)}, {0.45, Hex(0x90e0ff)}, {0.55, Hex(0x3080f0)}, {1, Hex(0xa0f0ff)}});
        // The cell number is the digit shown, so the sheet must have no more than ten cells; an
        // eleventh would print the character after 9.
        DrawTextCentred(L, studio.font, std::string(1, static_cast<char>('0' + cell)), 27, 10, -1.5,
                        fill, Hex(0x081030), 1.5, 0.7);
      },
      0.12);
}

Image HudStrip(const PictureDef& def, Studio& studio) {
  Image img(def.w, def.h);
  // Small lettering: drawn four times larger, averaged down, and shaded by its coverage so
  // the tiny strokes stay legible.
  auto put = [&](const std::string& text, int pixels, int x0, int y0, int w, int h, Color top,
                 Color bottom) {
    constexpr int kSs = 4;
    const Mask big = studio.font.Render(text, pixels, kSs);
    // Rounded up so a partly filled last block is kept: a mask 29 wide gives 8 columns. The
    // averaging below then asks At for positions past the mask's edge.
    const int mw = (big.w + kSs - 1) / kSs, mh = (big.h + kSs - 1) / kSs;
    std::vector<double> cov(static_cast<size_t>(mw) * mh, 0.0);
    int first = mh, last = -1;
    for (int y = 0; y < mh; ++y) {
      for (int x = 0; x < mw; ++x) {
        double c = 0;
        for (int j = 0; j < kSs; ++j)
          for (int i = 0; i < kSs; ++i) c += big.At(x * kSs + i, y * kSs + j);
        c /= kSs * kSs;
        cov[static_cast<size_t>(y) * mw + x] = c;
        // The cut-off is a little under a quarter: 4 fully covered samples of 16 pass, 3 do not.
        // first and last record the rows that really hold ink.
        if (c > 0.22) {
          first = std::min(first, y);
          last = std::max(last, y);
        }
      }
    }
    // last is still -1 when no pixel passed, as with blank text, and there is nothing to centre.
    if (last < 0) return;
    const int ox = x0 + (w - mw) / 2;
    // Height is centred on the inked rows, not the whole mask. If rows 3 to 10 hold ink in a box
    // of 10, oy is y0 - 2 and the ink starts at y0 + 1.
    const int oy = y0 + (h - (last - first + 1)) / 2 - first;
    for (int y = 0; y < mh; ++y) {
      for (int x = 0; x < mw; ++x) {
        const double c = cov[static_cast<size_t>(y) * mw + x];
        const int px = ox + x, py = oy + y;
        // The same cut-off as in the scan, plus a clip to the box, so wide glyphs cannot spill
        // into the neighbouring digit or caption.
        if (c <= 0.22 || px < x0 || px >= x0 + w || py < y0 || py >= y0 + h) continue;
        // A pixel is either set or left alone, so coverage is shown as brightness: about 54% at
        // the cut-off and full from 0.77 up. Dividing by 9 runs the gradient over the ten rows of
        // a box.
        const Color col =
            Scale(Mix(top, bottom, (py - y0) / 9.0), 0.35 + 0.65 * std::min(1.0, c * 1.3));
        img.Set(px, py, static_cast<std::uint8_t>(col.r * 255),
                static_cast<std::uint8_t>(col.g * 255), static_cast<std::uint8_t>(col.b * 255));
      }
    }
  };
  // High-score digits, 7 x 10 each from x 8.
  for (int d = 0; d < 10; ++d) {
    // The pieces share rows 70 to 79 side by side: digits in columns 8 to 77, the caption from 81,
    // stars from 139 to 159, then the labels from 170 and 200. Widening one runs it into the next.
    put(std::string(1, static_cast<char>('0' + d)), 12, 8 + 7 * d, 70, 7, 10, Hex(0xffffff),
        Hex(0xffd040));
  }
  // The game-over caption, stretched large when shown.
  put("GAME OVER", 11, 81, 70, 55, 10, Hex(0xffe080), Hex(0xff4020));
  // Seven star dots of 3 x 10.
  const std::uint8_t stars[7][3] = {{255, 255, 255}, {170, 200, 255}, {255, 230, 160},
                                    {200, 255, 255}, {255, 190, 230}, {140, 170, 255},
                                    {255, 255, 200}};
  for (int k = 0; k < 7; ++k) {
    const int x = 139 + 3 * k;
    const std::uint8_t* c = stars[k];
    // Half brightness plus a small lift: 255 becomes 135, well within a byte.
    auto dim = [](std::uint8_t v) { return static_cast<std::uint8_t>(v / 2 + 8); };
    img.Set(x + 1, 74, c[0], c[1], c[2]);
    // The dots grow with k: one pixel for the first three, two for the next two, and a five-pixel
    // cross for the last two.
    if (k >= 3) img.Set(x + 2, 74, dim(c[0]), dim(c[1]), dim(c[2]));
    if (k >= 5) {
      img.Set(x + 1, 73, dim(c[0]), dim(c[1]), dim(c[2]));
      img.Set(x + 1, 75, dim(c[0]), dim(c[1]), dim(c[2]));
      img.Set(x, 74, dim(c[0]), dim(c[1]), dim(c[2]));
    }
  }
  // Labels in front of the bomb and lives counters.
  put("BOMB", 11, 170, 70, 24, 10, Hex(0xffc080), Hex(0xff6020));
  put("LIFE", 11, 200, 70, 24, 10, Hex(0xc0ffff), Hex(0x30a0ff));
  return img;
}

Image EndingPicture(const PictureDef& def) {
  const int W = def.w, H = def.h;
  // The sky and the planet are smooth enough for one sample a pixel; the ships are drawn
  // finer on a layer of their own.
  Image scene = PaintWhole(
      def, 1,
      [&](Layer& L) {
        // The planet is a huge circle centred far below, so just its cap shows, with its top at
        // 820 - 480 = 340.
        const double pcx = 220, pcy = 820, pr = 480;
        L.ForEachSample([&](double x, double y, Rgba& px) {
          const double n = Fbm(x, y, 90, 4, 5);
          Color c = Mix(Hex(0x0a0a2a), Hex(0x2a1448), Smooth(0, H, y));
          c = Add(c, Scale(Hex(0x304080), Smooth(0.5, 0.85, n) * 0.35));
          const double d = std::hypot(x - pcx, y - pcy);
          // Dawn light spreading from the limb.
          const double dawn = std::exp(-std::pow((d - pr) / 60.0, 2)) *
                              std::exp(-std::pow((x - 320) / 180.0, 2));
          c = Add(c, Scale(Hex(0xff9040), dawn * 0.9));
          if (d < pr) {
            const double lat = (y - (pcy - pr)) / 140.0;
            // Stretching y squeezes the noise vertically, which makes flat streaks of cloud. The
            // ground colours use the same trick with a factor of 2.
            const double cloud = Fbm(x * 1.0, y * 2.2, 40, 5, 9);
            Color ground =
                Mix(Hex(0x1a5a9a), Hex(0x2a8a6a), Smooth(0.45, 0.6, Fbm(x, y * 2, 70, 4, 3)));
            ground = Mix(ground, Hex(0xe8f0ff), Smooth(0.55, 0.75, cloud) * 0.85);
            // Brightest near x = 330, under the sun, and fading to both sides. The lower bound of
            // 0.15 keeps the night side from going black.
            const double shade = std::clamp(
                0.25 + 0.9 * std::exp(-std::pow((x - 330) / 220.0, 2)) - lat * 0.2, 0.15, 1.0);
            c = Scale(ground, shade);
            c = Add(c, Scale(Hex(0x60c0ff), Smooth(pr - 14, pr, d) * 0.8));
          } else {
            // The haze outside starts at 0.8 on the limb, the same value the inner rim reaches
            // there, so no step shows. Ten pixels further out it is down to 0.29.
            c = Add(c, Scale(Hex(0x4090ff), std::exp(-(d - pr) / 10.0) * 0.8));
          }
          px = {c.r, c.g, c.b, 1};
        });
        // Stars stop at 330, above the planet's top at 340, so none lands on its surface.
        StarDust(L, 160, W, 330, "ending-stars", 0.9);
        // The sun rising over the limb.
        L.Glow(336, 346, 90, {1.0, 0.75, 0.45}, 0.8, 2.5);
        L.Glow(336, 346, 26, {1.0, 1.0, 0.9}, 1.0, 1.2);
        const Palette flare{{1, 1, 1}, {1.0, 0.85, 0.6}, {0.8, 0.4, 0.2}};
        LightStroke(
            L, {180, 346}, {440, 346}, [](double t) { return 2.0 * std::sin(M_PI * t); }, flare,
            0.5);
        // The ship, homeward bound, with two escorts.
        // Engine trails behind the ships.
        const Palette trail{{1, 1, 1}, {0.4, 0.7, 1.0}, {0.1, 0.2, 0.8}};
        // The direction straight behind a ship. It belongs to the -0.5 rotation used for the
        // ships, and the two must change together.
        const Vec2 back = {-std::cos(0.5), std::sin(0.5)};
        // Size and place of a ship for its trail. The ships themselves are painted on a second
        // layer with the same numbers written out again, so a change here needs one there too.
        struct Ship {
          double scale;
          Vec2 at;
        };
        for (const Ship& sh :
             {Ship{2.6, {120, 260}}, Ship{0.8, {300, 120}}, Ship{0.8, {250, 70}}}) {
          const Affine place = Affine::ScaleBy(sh.scale, sh.scale)
                                   .Then(Affine::Rotate(-0.5))
                                   .Then(Affine::Translate(sh.at.x, sh.at.y));
          // Carries the point (6, 31) from the ship's own coordinates into the picture, so the
          // trail meets the hull at any scale.
          const Vec2 engine = place.Apply({6, 31});
          const double len = 90 * sh.scale;
          // Drawn from the far end to the engine, so the width grows towards the ship, from 0.6 to
          // 4.6 times its scale.
          LightStroke(
              L, engine + back * len, engine, [&](double t) { return sh.scale * (0.6 + 4.0 * t); },
              trail, 0.3, 0.8);
        }
      },
      0.05);
  const Image ships = PaintWhole(
      def, 3,
      [&](Layer& L) {
        // Scale, then rotate, then move, in the same order as for the trails; otherwise ship and
        // trail would come apart.
        L.SetTransform(
            Affine::ScaleBy(2.6, 2.6).Then(Affine::Rotate(-0.5)).Then(Affine::Translate(120, 260)));
        PaintPlayerShip(L);
        for (Vec2 at : {Vec2{300, 120}, Vec2{250, 70}}) {
          L.SetTransform(Affine::ScaleBy(0.8, 0.8)
                             .Then(Affine::Rotate(-0.5))
                             .Then(Affine::Translate(at.x, at.y)));
          PaintPlayerShip(L);
        }
        L.SetTransform(Affine{});
      },
      0.12);
  // The ships are laid over the finished scene and so cover the ends of their trails.
  scene.Draw(ships, 0, 0);
  return scene;
}

Image Emblem(const PictureDef& def) {
  return PaintWhole(
      def, 4,
      [](Layer& L) {
        L.FillCircle(30, 30, 27, HullShade(Hex(0xd8a840), 3, 57));
        // The smaller blue disc leaves a gold ring 5 pixels wide.
        L.FillCircle(30, 30, 22, Radial({24, 22}, 30, {{0, Hex(0x4a80e0)}, {1, Hex(0x102050)}}));
        std::vector<Vec2> star;
        for (int i = 0; i < 10; ++i) {
          // Ten corners 36 degrees apart, switching between radius 17 and 7, give a five-pointed
          // star. Starting at minus a quarter turn points it upwards, as y grows downwards.
          const double a = -M_PI / 2 + M_PI * i / 5, r = i % 2 == 0 ? 17 : 7;
          star.push_back({30 + std::cos(a) * r, 31 + std::sin(a) * r});
        }
        // The gradient from 14 to 48 is the star's centre height, 31, plus and minus its outer
        // radius of 17.
        L.FillPolygon(star, Linear({0, 14}, {0, 48}, {{0, Hex(0xffffff)}, {1, Hex(0xa0c8ff)}}));
        // The two side points mirror each other about x = 30, so a change to one needs the
        // matching change to the other.
        L.FillPolygon({{2, 34}, {14, 28}, {14, 36}}, Solid(Hex(0xe0e4f0)));
        L.FillPolygon({{58, 34}, {46, 28}, {46, 36}}, Solid(Hex(0xe0e4f0)));
      },
      0.12);
}

}  // namespace assetgen
