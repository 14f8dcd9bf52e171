// The three stage bosses (400 x 300, facing left), their pictures for the opening demo
// (turned to face right, at three sizes) and the exhaust plumes of the ending's parade.
#include <cmath>

#include "tools/assetgen/art.h"
#include "tools/assetgen/kit.h"
#include "tools/assetgen/rng.h"

namespace assetgen {

namespace {

const Color kOrangeFlame = {1.0, 0.55, 0.15};
const Color kPlasma = {0.45, 0.7, 1.0};

void Windows(Layer& L, double x0, double x1, double y, double step, Color c) {
  for (double x = x0; x <= x1; x += step) L.FillRect(x, y - 1.1, x + step * 0.45, y + 1.1, Solid(c));
}

void Plates(Layer& L, double x0, double x1, double y0, double y1, double step) {
  for (double x = x0; x <= x1; x += step) PanelLine(L, {x, y0}, {x - 6, y1}, 1.3, 0.4);
}

void GunPort(Layer& L, double x, double y, Color glow) {
  L.FillCircle(x, y, 9, HullShade(Hex(0x505868), y - 9, y + 9));
  L.FillCircle(x, y, 5.5, Solid(Hex(0x180c10)));
  L.Glow(x, y, 8, glow, 0.9);
  L.FillCircle(x, y, 2.2, Solid(Mix(glow, {1, 1, 1}, 0.6)));
}

void Emitter(Layer& L, double x, double y, double r, Hue hue) {
  L.FillCircle(x, y, r + 3, HullShade(Hex(0x8890a0), y - r - 3, y + r + 3));
  L.FillCircle(x, y, r, Solid(Hex(0x14080c)));
  LightOrb(L, x, y, r, PaletteOf(hue), 0.45);
}

// Boss 1: a crimson dreadnought with the big laser's barrel as its prow.
void PaintBoss1(Layer& L) {
  const Color armour = Hex(0xa82838), dark = Hex(0x4a5060), gold = Hex(0xd8a840);
  // Engines: the main pair at the stern, the second in the lower pod.
  Thruster(L, 392, 132, 22, kPlasma, 1, 14);
  Thruster(L, 392, 162, 22, kPlasma, 1, 14);
  Thruster(L, 338, 250, 18, kPlasma, 1, 12);
  // Rear fins.
  L.FillPolygon({{290, 64}, {352, 8}, {384, 10}, {350, 76}}, HullShade(Scale(armour, 0.75), 8, 76));
  L.FillPolygon({{290, 226}, {352, 290}, {384, 288}, {350, 222}}, HullShade(Scale(armour, 0.9), 222, 290));
  Highlight(L, {352, 9}, {296, 64}, 1.5, 0.4);
  // Lower engine pod.
  L.FillRoundRect(240, 222, 342, 270, 18, HullShade(dark, 222, 270));
  Windows(L, 256, 320, 246, 8, Hex(0xffb060));
  // Bridge tower.
  L.FillPolygon({{214, 58}, {242, 22}, {302, 16}, {324, 60}}, HullShade(Hex(0x8a2030), 16, 60));
  L.FillPolygon({{240, 30}, {298, 25}, {302, 34}, {238, 38}}, Solid(Hex(0x60e0ff)));
  Highlight(L, {244, 23}, {300, 18}, 1.5, 0.5);
  // Main hull.
  const std::vector<Vec2> hull = {{56, 112}, {120, 70}, {220, 50}, {330, 58}, {386, 98},
                                  {394, 146}, {386, 194}, {330, 232}, {220, 246}, {120, 222}, {56, 178}};
  L.FillPolygon(hull, HullShade(armour, 50, 246));
  L.FillPolygon({{120, 70}, {220, 50}, {330, 58}, {330, 76}, {220, 70}, {128, 88}}, Solid(Scale(armour, 1.25), 0.5),
                Blend::kAtop);
  L.FillPolygon({{120, 222}, {220, 246}, {330, 232}, {330, 214}, {220, 226}, {128, 204}}, Solid({0, 0, 0}, 0.35),
                Blend::kAtop);
  Plates(L, 230, 370, 60, 236, 34);
  L.StrokeLine({70, 146}, {392, 146}, 3, Solid(gold), Blend::kAtop);
  Windows(L, 226, 372, 196, 9, Hex(0xffc060));
  Windows(L, 226, 340, 92, 9, Hex(0x80e0ff));
  // The big laser's barrel along the prow.
  L.FillRoundRect(8, 112, 150, 172, 14, HullShade(dark, 112, 172));
  for (double x : {40.0, 70.0, 100.0}) {
    L.FillRect(x, 110, x + 10, 174, HullShade(Hex(0x7a8090), 110, 174));
  }
  L.FillEllipse(16, 142, 10, 26, Solid(Hex(0x2a1018)));
  L.FillEllipse(16, 142, 6, 19, Radial({16, 142}, 19, {{0, {1, 0.9, 1}}, {0.5, {1.0, 0.4, 0.85}}, {1, {0.4, 0.05, 0.3}}}));
  Highlight(L, {20, 116}, {148, 116}, 1.5, 0.45);
  // The triple-laser bank and the gun ports.
  L.FillRoundRect(160, 86, 214, 176, 12, HullShade(Hex(0x5a2030), 86, 176));
  for (double y : {100.0, 130.0, 160.0}) Emitter(L, 178, y, 8, Hue::kMagenta);
  GunPort(L, 160, 110, {1.0, 0.6, 0.2});
  GunPort(L, 280, 110, {1.0, 0.6, 0.2});
  GunPort(L, 100, 190, {1.0, 0.6, 0.2});
  GunPort(L, 340, 160, {1.0, 0.6, 0.2});
  // Curl-laser hatches.
  for (double y : {84.0, 206.0}) {
    L.FillRoundRect(126, y - 7, 150, y + 7, 4, Solid(Hex(0x301018)));
    L.Glow(138, y, 10, {0.7, 0.4, 1.0}, 0.8);
  }
  for (double x : {236.0, 268.0, 300.0}) Lamp(L, x, 140, 2.2, {1.0, 0.85, 0.3});
  Lamp(L, 368, 12, 3, {1.0, 0.3, 0.2});
  Lamp(L, 368, 286, 3, {1.0, 0.3, 0.2});
}

// Boss 2: an emerald carrier with jaws that hold the small lasers and a blade hangar.
void PaintBoss2(Layer& L) {
  const Color armour = Hex(0x2a8a5a), bronze = Hex(0xb08040), dark = Hex(0x3a4a48);
  Thruster(L, 392, 128, 22, kPlasma, 1, 14);
  Thruster(L, 392, 164, 22, kPlasma, 1, 14);
  Thruster(L, 330, 250, 18, kPlasma, 1, 12);
  // Upper jaw and lower jaw.
  L.FillPolygon({{20, 122}, {40, 104}, {140, 92}, {180, 110}, {150, 138}, {40, 142}}, HullShade(bronze, 92, 142));
  L.FillPolygon({{90, 246}, {116, 226}, {220, 222}, {250, 240}, {220, 266}, {110, 266}}, HullShade(bronze, 222, 266));
  // Rear engine block.
  L.FillRoundRect(300, 104, 394, 190, 16, HullShade(dark, 104, 190));
  L.FillRoundRect(250, 226, 336, 272, 16, HullShade(dark, 226, 272));
  // Main hull: a broad rounded body.
  L.FillEllipse(226, 150, 150, 96, HullShade(armour, 54, 246));
  L.FillEllipse(226, 150, 150, 96, Radial({180, 90}, 220, {{0, {1, 1, 1}}, {0.35, {0.5, 0.5, 0.5}}, {1, {0, 0, 0}}}, 0.22),
                Blend::kAtop);
  for (double r : {60.0, 110.0}) {
    std::vector<Vec2> arc;
    for (int i = 0; i <= 40; ++i) {
      const double a = M_PI * 0.55 + M_PI * 0.9 * i / 40;
      arc.push_back({226 + std::cos(a) * r * 1.4, 150 + std::sin(a) * r * 0.85});
    }
    for (size_t i = 0; i + 1 < arc.size(); ++i) PanelLine(L, arc[i], arc[i + 1], 1.3, 0.35);
  }
  // Dome on top.
  L.FillEllipse(250, 66, 50, 22, HullShade(Hex(0x3aa070), 44, 88));
  L.FillEllipse(250, 60, 30, 12, Radial({240, 54}, 30, {{0, Hex(0xe0fff0)}, {0.35, Hex(0x60e0a0)}, {1, Hex(0x104030)}}));
  Windows(L, 270, 360, 200, 9, Hex(0xffc060));
  Windows(L, 280, 360, 100, 9, Hex(0x80ffd0));
  // The blade hangar where the blades and the big lasers leave.
  L.FillRoundRect(164, 66, 236, 198, 16, HullShade(Hex(0x1a3a30), 66, 198));
  L.FillRoundRect(172, 118, 228, 182, 10, Solid(Hex(0x081410)));
  LightOrb(L, 200, 150, 24, PaletteOf(Hue::kGreen), 0.2, 0.8);
  for (double y : {84.0, 100.0}) Emitter(L, 184, y, 6, Hue::kGreen);
  Emitter(L, 214, 92, 6, Hue::kGreen);
  // The jaws' small laser muzzles.
  Emitter(L, 50, 130, 7, Hue::kCyan);
  Emitter(L, 120, 250, 7, Hue::kCyan);
  Highlight(L, {44, 106}, {140, 94}, 1.5, 0.5);
  for (double x : {320.0, 350.0}) Lamp(L, x, 148, 2.4, {1.0, 0.85, 0.3});
  Lamp(L, 40, 110, 2.5, {1.0, 0.3, 0.2});
}

// Boss 3: a violet trident with three laser prongs.
void PaintBoss3(Layer& L) {
  const Color armour = Hex(0x6a3aa0), gold = Hex(0xd8b040), pale = Hex(0xb8a8d8);
  Thruster(L, 392, 96, 22, kPlasma, 1, 14);
  Thruster(L, 392, 126, 22, kPlasma, 1, 14);
  Thruster(L, 318, 232, 18, kPlasma, 1, 12);
  // Spine joining the prongs.
  L.FillRoundRect(196, 14, 300, 290, 26, HullShade(Scale(armour, 0.8), 14, 290));
  Plates(L, 220, 300, 20, 284, 26);
  // Stern block with the engines.
  L.FillPolygon({{260, 60}, {380, 70}, {396, 110}, {380, 150}, {260, 170}}, HullShade(armour, 60, 170));
  L.FillRoundRect(240, 206, 324, 256, 16, HullShade(Hex(0x402860), 206, 256));
  Windows(L, 272, 368, 110, 9, Hex(0xffd080));
  // Three prongs, each a laser bank.
  const double ys[3] = {40, 150, 258};
  for (double y : ys) {
    const std::vector<Vec2> prong = {{150, y - 26}, {250, y - 32}, {250, y + 32}, {150, y + 26}, {132, y}};
    L.FillPolygon(prong, HullShade(y == 150 ? Scale(armour, 1.15) : armour, y - 32, y + 32));
    L.FillPolygon({{132, y}, {150, y - 26}, {160, y - 26}, {144, y}, {160, y + 26}, {150, y + 26}}, Solid(gold),
                  Blend::kAtop);
    Highlight(L, {152, y - 24}, {248, y - 30}, 1.4, 0.45);
    PanelLine(L, {210, y - 30}, {210, y + 30}, 1.2, 0.4);
    for (double dy : {-30.0, 0.0, 30.0}) {
      if (y + dy < 6 || y + dy > 294) continue;
      Emitter(L, 176, y + dy, 6, Hue::kGold);
    }
  }
  // The penta-laser nose and the ring gun.
  L.FillPolygon({{30, 134}, {70, 112}, {150, 118}, {150, 156}, {70, 160}}, HullShade(pale, 112, 160));
  Emitter(L, 50, 136, 8, Hue::kGold);
  L.FillCircle(230, 230, 18, HullShade(Hex(0x402860), 212, 248));
  LightOrb(L, 230, 230, 12, PaletteOf(Hue::kMagenta), 0.4);
  // The blade launcher in the middle.
  L.FillCircle(200, 150, 26, HullShade(Hex(0x2a1a40), 124, 176));
  LightOrb(L, 200, 150, 18, PaletteOf(Hue::kRed), 0.3, 0.8);
  L.FillCircle(200, 150, 26, Solid(gold), Blend::kAtop);
  L.FillCircle(200, 150, 22, Solid(Hex(0x100818)));
  LightOrb(L, 200, 150, 18, PaletteOf(Hue::kRed), 0.3, 0.9);
  for (double y : {70.0, 200.0}) Lamp(L, 240, y, 2.5, {0.6, 1.0, 0.9});
  Lamp(L, 136, 40, 2.2, {1.0, 0.3, 0.2});
  Lamp(L, 136, 258, 2.2, {1.0, 0.3, 0.2});
}

}  // namespace

void PaintBoss(Layer& layer, int boss) {
  if (boss == 1) PaintBoss1(layer);
  else if (boss == 2) PaintBoss2(layer);
  else PaintBoss3(layer);
}

Image Boss(const PictureDef& def, int boss) {
  return PaintWhole(def, 3, [boss](Layer& L) { PaintBoss(L, boss); }, 0.12);
}

Image BossFacingRight(const PictureDef& def, int boss) {
  const double s = def.w / 400.0;
  const int ss = s < 0.5 ? 8 : s < 1 ? 5 : 3;
  return PaintWhole(def, ss, [&](Layer& L) {
    L.SetTransform(Affine::ScaleBy(-s, s).Then(Affine::Translate(def.w, 0)));
    PaintBoss(L, boss);
  }, 0.12);
}

Image BossExhaust(const PictureDef& def, bool main) {
  const Palette plasma{{1, 1, 1}, {0.55, 0.78, 1.0}, {0.25, 0.3, 0.95}};
  return PaintCells(def, 2, [&](Layer& L, int cell) {
    const double h = def.cellH, cy = h / 2.0;
    const double len = (main ? 236.0 : 200.0) - cell * 26;
    Rng rng(Rng::Hash(def.name) + cell);
    LightStroke(L, {0, cy}, {len, cy}, [&](double t) {
      return h * 0.42 * std::pow(1 - t, 0.65) * (1 + 0.08 * std::sin(t * 40 + cell * 2));
    }, plasma, 0.32);
    // Shock diamonds along the core.
    for (int k = 0; k < 4; ++k) {
      const double x = 40 + k * (len - 60) / 4 + cell * 14;
      const double r = h * 0.13 * (1 - x / (len + 40));
      L.FillPolygon({{x - r * 2.2, cy}, {x, cy - r}, {x + r * 2.2, cy}, {x, cy + r}}, Solid({1, 1, 1}));
    }
    for (int k = 0; k < 6; ++k) {
      const double x = rng.Range(50, len), y = cy + rng.Range(-0.3, 0.3) * h;
      L.Glow(x, y, h * 0.08, plasma.mid, 0.9);
    }
  }, 0.12);
}

}  // namespace assetgen
