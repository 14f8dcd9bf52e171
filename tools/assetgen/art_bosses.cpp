// The three stage bosses (400 x 300, facing left), their pictures for the opening demo
// (turned to face right, at three sizes) and the exhaust plumes of the ending's parade.
#include <cmath>

#include "tools/assetgen/art.h"
#include "tools/assetgen/kit.h"
#include "tools/assetgen/rng.h"

namespace assetgen {

namespace {

const Color kOrangeFlame = {1.0, 0.55, 0.15};
// The three bosses share this colour for their nozzles, so changing it alters all of them
// together. BossExhaust has a palette of its own.
const Color kPlasma = {0.45, 0.7, 1.0};

// The end x1 bounds where a window may start, not where it stops. From 296 to 316 in steps of 7,
// windows start at 296, 303 and 310, each 3.15 wide. The step must be positive or the loop never
// ends.
void Windows(Layer& L, double x0, double x1, double y, double step, Color c) {
  for (double x = x0; x <= x1; x += step)
    L.FillRect(x, y - 1.1, x + step * 0.45, y + 1.1, Solid(c));
}

// Painted from the outside in: rim, dark bore, glow, then the bright core. The glow has to follow
// the bore to light it up, and its radius of 8 stays inside the rim's 9.
void GunPort(Layer& L, double x, double y, Color glow) {
  L.FillCircle(x, y, 9, HullShade(Hex(0x505868), y - 9, y + 9));
  L.FillCircle(x, y, 5.5, Solid(Hex(0x180c10)));
  L.Glow(x, y, 8, glow, 0.9);
  L.FillCircle(x, y, 2.2, Solid(Mix(glow, {1, 1, 1}, 0.6)));
}

// The radius r is that of the lit lens; the metal collar adds 3 all round. An emitter with r = 8
// therefore takes up 22 units, which matters when spacing a bank of them.
void Emitter(Layer& L, double x, double y, double r, Hue hue) {
  L.FillCircle(x, y, r + 3, HullShade(Hex(0x8890a0), y - r - 3, y + r + 3));
  L.FillCircle(x, y, r, Solid(Hex(0x14080c)));
  LightOrb(L, x, y, r, PaletteOf(hue), 0.45);
}

// Boss 1: a crimson dreadnought with the big laser's barrel as its prow.
void PaintBoss1(Layer& L) {
  const Color armour = Hex(0xa82838), maroon = Hex(0x6a1828), metal = Hex(0x5a6272),
              gold = Hex(0xd8a840);
  // Rear fins.
  Plate(L, {{286, 66}, {350, 8}, {386, 8}, {356, 80}}, Scale(armour, 0.8));
  Plate(L, {{286, 228}, {350, 292}, {386, 292}, {356, 216}}, Scale(armour, 0.95));
  // Atop blending confines the gold to what is already painted, so the fin plates have to come
  // first.
  L.FillPolygon({{346, 16}, {380, 14}, {374, 26}, {340, 28}}, Solid(gold), Blend::kAtop);
  L.FillPolygon({{346, 284}, {380, 286}, {374, 274}, {340, 272}}, Solid(gold), Blend::kAtop);
  // Lower engine pod and stern engine block.
  Nozzle(L, 334, 250, 30, 14, kPlasma);
  Plate(L, {{236, 226}, {322, 222}, {330, 236}, {330, 266}, {322, 274}, {236, 270}}, metal);
  Vents(L, 250, 240, 40, 10, 8);
  Windows(L, 296, 316, 256, 7, Hex(0xffb060));
  Nozzle(L, 394, 128, 32, 14, kPlasma);
  Nozzle(L, 394, 166, 32, 14, kPlasma);
  Plate(L, {{334, 94}, {382, 104}, {382, 190}, {334, 200}}, metal);
  Vents(L, 346, 112, 24, 14, 5);
  Vents(L, 346, 172, 24, 14, 5);
  // Bridge tower.
  Plate(L, {{212, 60}, {240, 24}, {300, 18}, {326, 62}}, maroon);
  L.FillPolygon({{242, 31}, {298, 26}, {302, 35}, {240, 39}},
                Linear({0, 26}, {0, 39}, {{0, Hex(0xb0f0ff)}, {1, Hex(0x2070c0)}}));
  Greebles(L, 220, 44, 318, 60, 10, 11);
  Lamp(L, 262, 20, 2.2, {1.0, 0.3, 0.2});
  // Main hull in plates.
  const std::vector<Vec2> hull = {{56, 112},  {120, 70},  {220, 50},  {330, 58},
                                  {386, 98},  {394, 146}, {386, 194}, {330, 234},
                                  {220, 248}, {120, 224}, {56, 180}};
  // The hull covers the inner ends of the fins, pods and tower painted so far. The panels, stripe
  // and windows that follow lie on top of it, so this plate cannot move further down.
  Plate(L, hull, armour, 1.2);
  Plate(L, {{124, 74}, {220, 54}, {328, 62}, {352, 80}, {330, 88}, {222, 80}, {132, 96}},
        Mix(armour, {1, 1, 1}, 0.12));
  Plate(L, {{210, 100}, {350, 94}, {372, 146}, {350, 198}, {210, 192}}, Scale(armour, 0.92));
  Plate(L, {{132, 200}, {222, 214}, {328, 206}, {352, 214}, {330, 230}, {220, 244}, {124, 220}},
        Scale(armour, 0.78));
  for (double x : {250.0, 290.0, 330.0}) PanelLine(L, {x, 96}, {x + 4, 196}, 1.2, 0.4);
  Greebles(L, 216, 104, 346, 138, 26, 21);
  Greebles(L, 216, 156, 346, 190, 26, 22);
  Rivets(L, {214, 102}, {346, 96}, 6);
  Rivets(L, {214, 190}, {346, 196}, 6);
  L.StrokeLine({150, 146}, {392, 146}, 3, Solid(gold), Blend::kAtop);
  Windows(L, 226, 320, 222, 9, Hex(0xffc060));
  Windows(L, 232, 320, 70, 9, Hex(0x80e0ff));
  // Rim light along the top of the hull.
  L.StrokeLine({122, 72}, {220, 52}, 1.2, Solid(Hex(0xffd0d8), 0.7), Blend::kAtop);
  L.StrokeLine({220, 52}, {330, 60}, 1.2, Solid(Hex(0xffd0d8), 0.7), Blend::kAtop);
  // The big laser's barrel along the prow, held between two armoured jaws.
  Plate(L, {{6, 120}, {150, 116}, {150, 168}, {6, 164}}, Hex(0x4a505e));
  // The bands are 10 wide and 24 apart, which leaves gaps of 14 for the pink strips: the band at
  // 34 ends at 44, its strips run from 46 to 54, and the next band starts at 58.
  for (double x : {34.0, 58.0, 82.0, 106.0}) {
    Plate(L, {{x, 114}, {x + 10, 114}, {x + 10, 170}, {x, 170}}, Hex(0x7a8294));
    L.StrokeLine({x + 12, 130}, {x + 20, 130}, 1.2, Solid({1.0, 0.45, 0.85}));
    L.StrokeLine({x + 12, 154}, {x + 20, 154}, 1.2, Solid({1.0, 0.45, 0.85}));
  }
  L.FillEllipse(12, 142, 11, 27, Solid(Hex(0x2a1018)));
  L.FillEllipse(
      12, 142, 7, 20,
      Radial({12, 142}, 20, {{0, {1, 0.9, 1}}, {0.5, {1.0, 0.4, 0.85}}, {1, {0.4, 0.05, 0.3}}}));
  L.Glow(10, 142, 22, {1.0, 0.4, 0.85}, 0.6);
  // The jaws overlap the ends of the bands beneath them, but their inner edges stay near y = 120
  // and 165, so the strips at 130 and 154 remain in view.
  Plate(L, {{44, 118}, {76, 94}, {170, 86}, {170, 120}}, maroon);
  Plate(L, {{44, 166}, {76, 190}, {170, 198}, {170, 164}}, Scale(maroon, 0.85));
  Greebles(L, 80, 96, 160, 116, 10, 31);
  // The triple-laser bank and the gun ports.
  Plate(L, {{158, 84}, {214, 80}, {214, 180}, {158, 176}}, Hex(0x5a2030));
  // With collars of radius 11, centres 30 apart leave 8 units between emitters, and the column
  // spans y = 89 to 171, within the bank's plate.
  for (double y : {100.0, 130.0, 160.0}) Emitter(L, 180, y, 8, Hue::kMagenta);
  Vents(L, 198, 90, 12, 80, 6);
  GunPort(L, 160, 108, {1.0, 0.6, 0.2});
  GunPort(L, 280, 108, {1.0, 0.6, 0.2});
  // This port sits on the lower jaw, so it has to be painted after it.
  GunPort(L, 102, 180, {1.0, 0.6, 0.2});
  GunPort(L, 340, 160, {1.0, 0.6, 0.2});
  // Curl-laser hatches.
  for (double y : {88.0, 204.0}) {
    L.FillRoundRect(122, y - 7, 152, y + 7, 4, Solid(Hex(0x301018)));
    L.Glow(137, y, 12, {0.7, 0.4, 1.0}, 0.8);
    L.FillRect(128, y - 1, 146, y + 1, Solid(Hex(0xd0a0ff)));
  }
  for (double x : {236.0, 268.0, 300.0}) Lamp(L, x, 146, 2.2, {1.0, 0.85, 0.3});
  Lamp(L, 372, 14, 3, {1.0, 0.3, 0.2});
  Lamp(L, 372, 286, 3, {1.0, 0.3, 0.2});
}

// Boss 2: an emerald carrier with jaws that hold the small lasers and a blade hangar.
void PaintBoss2(Layer& L) {
  const Color armour = Hex(0x2a8a5a), bronze = Hex(0xb08040), metal = Hex(0x4a5a58);
  // Engines.
  Nozzle(L, 334, 250, 30, 14, kPlasma);
  Plate(L, {{244, 228}, {326, 224}, {334, 238}, {334, 264}, {326, 274}, {244, 270}}, metal);
  Vents(L, 258, 240, 44, 12, 8);
  Nozzle(L, 394, 130, 32, 14, kPlasma);
  Nozzle(L, 394, 168, 32, 14, kPlasma);
  Plate(L, {{300, 98}, {382, 104}, {382, 196}, {300, 202}}, metal);
  Vents(L, 344, 114, 28, 16, 6);
  Vents(L, 344, 172, 28, 16, 6);
  // Jaws.
  const std::vector<Vec2> upperJaw = {{16, 124},  {40, 102},  {150, 90},
                                      {190, 108}, {150, 140}, {40, 144}};
  Plate(L, upperJaw, bronze, 1.2);
  // Six teeth start at 54, 70, 86, 102, 118 and 134. The shell painted later covers those from 86
  // on, so only the front ones show; moving this loop below the shell would bring out the rest.
  for (double x = 54; x < 140; x += 16)
    L.FillPolygon({{x, 142}, {x + 8, 142}, {x + 4, 150}}, Solid(Hex(0xd8d0b0)));
  const std::vector<Vec2> lowerJaw = {{86, 248},  {114, 226}, {220, 220},
                                      {254, 240}, {220, 266}, {110, 270}};
  Plate(L, lowerJaw, Scale(bronze, 0.9), 1.2);
  for (double x = 124; x < 210; x += 16)
    L.FillPolygon({{x, 228}, {x + 8, 228}, {x + 4, 220}}, Solid(Hex(0xd8d0b0)));
  Greebles(L, 60, 100, 150, 136, 10, 41);
  // Fins above and below the stern.
  Plate(L, {{292, 74}, {330, 22}, {366, 26}, {350, 84}}, bronze);
  Plate(L, {{292, 226}, {330, 280}, {366, 276}, {350, 218}}, Scale(bronze, 0.85));
  // The shell: a rounded rim and a raised carapace in segments.
  auto ellipse = [](double cx, double cy, double rx, double ry) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 120; ++i) {
      const double a = 2 * M_PI * i / 120;
      pts.push_back({cx + std::cos(a) * rx, cy + std::sin(a) * ry});
    }
    return pts;
  };
  const std::vector<Vec2> shell = ellipse(226, 150, 150, 96);
  // The gradient is centred up and to the left of the shell's middle, which puts the highlight
  // there. The farthest rim point is about 236 away, or 0.84 of the radius, so the darkest stop is
  // approached but not reached.
  L.FillPolygon(shell, Radial({160, 70}, 280,
                              {{0, Hex(0x9af0c0)},
                               {0.3, armour},
                               {0.75, Scale(armour, 0.5)},
                               {1, Scale(armour, 0.3)}}));
  L.StrokePolyline(shell, 1.2, Solid({0, 0, 0}, 0.6), Blend::kAtop, true);
  // Puts 24 rivets 15 degrees apart on an ellipse slightly inside the shell's edge. Each is a row
  // of one, and the extra 0.1 in x keeps that row from having zero length.
  for (int i = 0; i < 24; ++i) {
    const double a = 2 * M_PI * i / 24;
    Rivets(L, {226 + std::cos(a) * 141, 150 + std::sin(a) * 89},
           {226 + std::cos(a) * 141 + 0.1, 150 + std::sin(a) * 89}, 1);
  }
  const std::vector<Vec2> carapace = ellipse(232, 146, 124, 74);
  L.FillPolygon(carapace, Radial({176, 84}, 230,
                                 {{0, Hex(0xb0ffd8)},
                                  {0.28, Mix(armour, {1, 1, 1}, 0.15)},
                                  {0.8, Scale(armour, 0.6)},
                                  {1, Scale(armour, 0.4)}}));
  L.StrokePolyline(carapace, 1.2, Solid({0, 0, 0}, 0.6), Blend::kAtop, true);
  // Angles from pi to 2 pi have a negative sine, and y grows downwards, so this traces the upper
  // half only: from the left end over the top to the right. The radii are 2 less than the
  // carapace's, to keep the light inside its edge.
  for (int i = 0; i < 60; ++i) {
    const double a0 = M_PI + M_PI * i / 60, a1 = M_PI + M_PI * (i + 1) / 60;
    L.StrokeLine({232 + std::cos(a0) * 122, 146 + std::sin(a0) * 72},
                 {232 + std::cos(a1) * 122, 146 + std::sin(a1) * 72}, 1.4, Solid({1, 1, 1}, 0.45),
                 Blend::kAtop);
  }
  for (double x = 136; x < 356; x += 30) {
    // Half the carapace's height at x, from the ellipse equation, so that each seam ends at its
    // edge. At x = 136 this is 74 * sqrt(1 - 0.599), about 47. The clamp to zero guards the square
    // root if x ever falls outside the ellipse.
    const double h = 74 * std::sqrt(std::max(0.0, 1 - std::pow((x - 232) / 124, 2)));
    PanelLine(L, {x, 146 - h}, {x, 146 + h}, 1.6, 0.45);
    L.StrokeLine({x + 1.4, 146 - h}, {x + 1.4, 146 + h}, 0.8, Solid({1, 1, 1}, 0.25), Blend::kAtop);
  }
  L.StrokeLine({80, 150}, {376, 150}, 3, Solid(bronze), Blend::kAtop);
  Greebles(L, 250, 96, 360, 140, 30, 42);
  Greebles(L, 250, 160, 360, 212, 30, 43);
  Windows(L, 262, 350, 206, 9, Hex(0xffc060));
  // Dome on top.
  Plate(L, {{200, 74}, {214, 50}, {290, 46}, {304, 72}}, Hex(0x3aa070));
  L.FillEllipse(
      252, 56, 30, 9,
      Radial({240, 52}, 30, {{0, Hex(0xe0fff0)}, {0.35, Hex(0x60e0a0)}, {1, Hex(0x104030)}}));
  Windows(L, 214, 292, 66, 8, Hex(0x80ffd0));
  // The blade hangar where the blades and the big lasers leave, in a bronze frame.
  L.FillRoundRect(156, 60, 244, 204, 18, HullShade(bronze, 60, 204));
  L.FillRoundRect(162, 66, 238, 198, 14, Solid(Hex(0x0e2a20)));
  Plate(L, {{166, 70}, {234, 70}, {234, 84}, {166, 84}}, Hex(0x3a6a58));
  L.FillRoundRect(170, 88, 232, 192, 10, Solid(Hex(0x08201a)));
  LightOrb(L, 200, 146, 34, PaletteOf(Hue::kGreen), 0.12, 0.9);
  // Four dark arms a quarter turn apart stand out against the orb's light; the hub painted next
  // hides where they meet.
  for (int k = 0; k < 4; ++k) {
    const double a = k * M_PI / 2 + 0.4;
    L.StrokeLine({200, 146}, {200 + std::cos(a) * 22, 146 + std::sin(a) * 22}, 6,
                 Solid(Hex(0x1a3a30)));
  }
  L.FillCircle(200, 146, 7, Solid(Hex(0xc0ffd8)));
  // The strips at 112 and 180 touch the top and bottom of the orb, whose radius is 34 around y =
  // 146. Move them together with it.
  for (double y : {96.0, 112.0, 180.0}) L.FillRect(170, y, 232, y + 1.5, Solid(Hex(0x3aff90), 0.8));
  for (double y : {74.0, 196.0}) {
    for (double x : {170.0, 230.0}) Lamp(L, x, y, 1.8, {1.0, 0.8, 0.3});
  }
  // The jaws' small laser muzzles.
  Emitter(L, 50, 130, 7, Hue::kCyan);
  Emitter(L, 120, 250, 7, Hue::kCyan);
  for (double x : {320.0, 350.0}) Lamp(L, x, 150, 2.4, {1.0, 0.85, 0.3});
  Lamp(L, 40, 108, 2.5, {1.0, 0.3, 0.2});
  Lamp(L, 226, 56, 2.5, {1.0, 0.3, 0.2});
}

// Boss 3: a violet trident: a tall spine, three laser prongs and a lance in the middle.
void PaintBoss3(Layer& L) {
  const Color armour = Hex(0x6a3aa0), deep = Hex(0x40246a), gold = Hex(0xd8b040),
              pale = Hex(0xb8a8d8);
  // Engines.
  Nozzle(L, 394, 96, 30, 14, kPlasma);
  Nozzle(L, 394, 128, 30, 14, kPlasma);
  Plate(L, {{260, 58}, {382, 68}, {382, 156}, {260, 168}}, armour);
  Greebles(L, 300, 74, 370, 150, 22, 51);
  Windows(L, 300, 360, 112, 9, Hex(0xffd080));
  Nozzle(L, 322, 231, 28, 14, kPlasma);
  Plate(L, {{232, 208}, {312, 206}, {322, 218}, {322, 244}, {312, 256}, {232, 254}}, deep);
  Vents(L, 250, 220, 40, 12, 8);
  // Horns sweeping back from the ends of the spine.
  Plate(L, {{214, 14}, {258, 0}, {330, 2}, {380, 14}, {300, 20}, {250, 28}}, gold, 1.2);
  Plate(L, {{214, 286}, {258, 300}, {330, 298}, {380, 286}, {300, 280}, {250, 272}},
        Scale(gold, 0.85), 1.2);
  // The spine.
  Plate(L,
        {{210, 6}, {286, 6}, {302, 24}, {302, 276}, {286, 294}, {210, 294}, {196, 276}, {196, 24}},
        Scale(armour, 0.85));
  for (double y = 36; y < 280; y += 30) {
    PanelLine(L, {198, y}, {300, y}, 1.4, 0.45);
    L.StrokeLine({198, y + 1.4}, {300, y + 1.4}, 0.8, Solid({1, 1, 1}, 0.2), Blend::kAtop);
  }
  L.StrokeLine({286, 10}, {286, 290}, 2.5, Solid(gold), Blend::kAtop);
  Greebles(L, 262, 14, 298, 286, 30, 52);
  // Three prongs, each a laser bank with its emitters on the front face.
  for (double y : {40.0, 150.0, 258.0}) {
    // Exact comparison is sound here, since y comes straight from the literals in the loop. The
    // middle prong is painted brighter than the other two.
    const bool mid = y == 150;
    Plate(L,
          {{140, y - 28},
           {160, y - 36},
           {230, y - 34},
           {268, y - 20},
           {268, y + 20},
           {230, y + 34},
           {160, y + 36},
           {140, y + 28},
           {124, y}},
          mid ? Scale(armour, 1.15) : armour, 1.2);
    Plate(L, {{196, y - 36}, {228, y - 34}, {250, y - 26}, {204, y - 24}}, Mix(armour, pale, 0.35));
    L.FillPolygon({{124, y}, {140, y - 28}, {148, y - 28}, {134, y}, {148, y + 28}, {140, y + 28}},
                  Solid(gold), Blend::kAtop);
    Plate(L, {{160, y - 34}, {194, y - 34}, {194, y + 34}, {160, y + 34}}, deep);
    // Adding y gives each prong a different last argument: 100, 210 and 318.
    Greebles(L, 200, y - 28, 258, y + 28, 12, 60 + static_cast<std::uint32_t>(y));
    for (double dy : {-30.0, 0.0, 30.0}) {
      // Skips emitters whose centre is within 8 units of the top or bottom edge. The outermost
      // centres are now 10 and 288, so all nine are drawn; a prong moved outwards could lose one.
      if (y + dy < 8 || y + dy > 292) continue;
      Emitter(L, 176, y + dy, 6.5, Hue::kGold);
    }
  }
  // Ring gun on the lower prong.
  L.FillCircle(232, 230, 20, HullShade(Hex(0x8a7aa8), 210, 250));
  L.FillCircle(232, 230, 14, Solid(Hex(0x14081c)));
  LightOrb(L, 232, 230, 12, PaletteOf(Hue::kMagenta), 0.4);
  // The lance of the penta laser and the blade launcher.
  Plate(L, {{28, 136}, {64, 116}, {132, 120}, {132, 152}, {64, 156}}, pale, 1.2);
  Rivets(L, {70, 122}, {128, 124}, 7);
  Emitter(L, 48, 136, 8, Hue::kGold);
  L.FillCircle(214, 150, 24, HullShade(gold, 126, 174));
  L.FillCircle(214, 150, 19, Solid(Hex(0x100818)));
  LightOrb(L, 214, 150, 17, PaletteOf(Hue::kRed), 0.3, 0.9);
  for (int k = 0; k < 3; ++k) {
    const double a = k * 2 * M_PI / 3 + 0.3;
    L.StrokeLine({214, 150}, {214 + std::cos(a) * 14, 150 + std::sin(a) * 14}, 3,
                 Solid(Hex(0x401020)));
  }
  // These lamps sit on the spine in the gaps between prongs, which span 76 to 114 and 186 to 222.
  for (double y : {86.0, 206.0}) Lamp(L, 250, y, 2.5, {0.6, 1.0, 0.9});
  Lamp(L, 132, 40, 2.2, {1.0, 0.3, 0.2});
  Lamp(L, 132, 258, 2.2, {1.0, 0.3, 0.2});
}

}  // namespace

// Any number other than 1 or 2, zero included, paints the third boss instead of failing.
void PaintBoss(Layer& layer, int boss) {
  if (boss == 1) PaintBoss1(layer);
  else if (boss == 2) PaintBoss2(layer);
  else PaintBoss3(layer);
}

Image Boss(const PictureDef& def, int boss) {
  return PaintWhole(
      def, 3, [boss](Layer& L) { PaintBoss(L, boss); }, 0.12);
}

Image BossFacingRight(const PictureDef& def, int boss) {
  // The scale comes from the width alone, so the picture needs the 4:3 shape of the boss
  // coordinates to fit its height.
  const double s = def.w / 400.0;
  // Smaller pictures get a larger factor: a width of 100 gives 8, 300 gives 5 and 400 gives 3.
  const int ss = s < 0.5 ? 8 : s < 1 ? 5 : 3;
  return PaintWhole(
      def, ss,
      [&](Layer& L) {
        // The negative scale mirrors the boss to the left of zero, and the shift by the width
        // brings it back into view. At width 200, the prow at x = 12 lands at 200 - 6 = 194. The
        // highlights are mirrored too.
        L.SetTransform(Affine::ScaleBy(-s, s).Then(Affine::Translate(def.w, 0)));
        PaintBoss(L, boss);
      },
      0.12);
}

Image BossExhaust(const PictureDef& def, bool main) {
  const Palette plasma{{1, 1, 1}, {0.55, 0.78, 1.0}, {0.25, 0.3, 0.95}};
  return PaintCells(
      def, 2,
      [&](Layer& L, int cell) {
        const double h = def.cellH, cy = h / 2.0;
        // Each later cell has a shorter plume: 236, 210, 184 for the main one. The length should
        // stay above 50, the lower bound for the sparks below, which holds up to cell 7 for the
        // main plume and cell 5 for the other.
        const double len = (main ? 236.0 : 200.0) - cell * 26;
        // The seed depends only on the picture's name and the cell, so a rebuild scatters the
        // sparks identically while cells differ from one another.
        Rng rng(Rng::Hash(def.name) + cell);
        LightStroke(
            L, {0, cy}, {len, cy},
            [&](double t) {
              // The plume tapers to nothing at t = 1, with an 8% ripple whose phase moves from
              // cell to cell. The peak is at most 0.4536 of the cell height. A t above 1 would
              // give pow a negative base and no valid number.
              return h * 0.42 * std::pow(1 - t, 0.65) * (1 + 0.08 * std::sin(t * 40 + cell * 2));
            },
            plasma, 0.32);
        // Shock diamonds along the core.
        for (int k = 0; k < 4; ++k) {
          // Diamonds shift 14 along the plume with each cell and shrink towards its end. In the
          // main plume's first cell they sit at 40, 84, 128 and 172.
          const double x = 40 + k * (len - 60) / 4 + cell * 14;
          const double r = h * 0.13 * (1 - x / (len + 40));
          L.FillPolygon({{x - r * 2.2, cy}, {x, cy - r}, {x + r * 2.2, cy}, {x, cy + r}},
                        Solid({1, 1, 1}));
        }
        for (int k = 0; k < 6; ++k) {
          // The draws for x and y happen in this order; swapping them would change the picture.
          const double x = rng.Range(50, len), y = cy + rng.Range(-0.3, 0.3) * h;
          L.Glow(x, y, h * 0.08, plasma.mid, 0.9);
        }
      },
      0.12);
}

}  // namespace assetgen
