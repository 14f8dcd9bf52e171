// The player's ship and the enemy craft. Enemies face left, the way they fly; the player's
// ship faces right.
#include <cmath>

#include "tools/assetgen/art.h"
#include "tools/assetgen/kit.h"
#include "tools/assetgen/rng.h"

namespace assetgen {

namespace {

const Color kSilver = Hex(0xc4ccda);
const Color kSteel = Hex(0x6c7688);
const Color kDarkSteel = Hex(0x404858);
// Flames are written as channel values from 0 to 1, the hull colours above as packed hex that Hex
// turns into the same Color type. Both flame colours go to Thruster and Nozzle, so a change here
// recolours several ships at once.
const Color kOrangeFlame = {1.0, 0.55, 0.15};
const Color kBlueFlame = {0.3, 0.65, 1.0};

// Rows of small lit windows.
void Windows(Layer& L, double x0, double x1, double y, double step, Color c) {
  // Windows are half a step wide and 1.8 high, centred on y. x1 limits where a window may start,
  // not where it ends: from 112 to 150 in steps of 6 the last one starts at 148 and reaches 151.
  // The step must be above zero or the loop does not end.
  for (double x = x0; x <= x1; x += step) L.FillRect(x, y - 0.9, x + step * 0.5, y + 0.9, Solid(c));
}

}  // namespace

// Draws back to front on a layer the caller supplies: flame, far wing, fuselage, near wing, then
// canopy and gun. Later shapes hide the roots of earlier ones, so moving a block changes which
// wing looks near. It is separate from PlayerShip so the same drawing can go onto another layer.
// The tail is at x 8 and the nose at x 79, so the thruster takes -1 where the enemy craft pass 1.
void PaintPlayerShip(Layer& L) {
  Thruster(L, 10, 31, 11, kBlueFlame, -1, 13);
  // Far wing, in shade.
  L.FillPolygon({{27, 22}, {47, 22}, {33, 6}, {25, 6}}, HullShade(Hex(0x8a93a8), 6, 22));
  // Atop blending paints only where the layer already has coverage, so markings take the outline
  // of what lies under them. They must therefore come after the shape they mark.
  L.FillPolygon({{29, 12}, {36, 12}, {38, 15}, {30, 15}}, Solid(Hex(0x2a5cc8)), Blend::kAtop);
  Lamp(L, 28, 7.5, 1.1, {0.3, 1.0, 0.4});
  // Fuselage.
  const std::vector<Vec2> body = {{8, 25},    {16, 21}, {40, 19},   {58, 21.5},
                                  {71, 26.5}, {79, 31}, {71, 34.5}, {58, 38.5},
                                  {40, 41},   {16, 40}, {8, 36}};
  // The two numbers given to HullShade are the top and bottom of the shape, here the smallest and
  // largest y in body. They are typed by hand throughout, so an outline that grows or moves needs
  // its shading range changed with it.
  L.FillPolygon(body, HullShade(kSilver, 19, 41));
  // The tail block is a plain rectangle from y 24 to 38, but at x 8 the fuselage covers only 25 to
  // 36. Atop blending keeps its square corners from adding new outline there.
  L.FillRect(8, 24, 22, 38, HullShade(Hex(0x7c8496), 24, 38), Blend::kAtop);
  // The red stops at x 76, three units short of the fuselage tip at 79, which leaves a silver rim
  // around the nose.
  L.FillPolygon({{62, 27.5}, {73, 28.5}, {76, 31}, {73, 33.5}, {62, 35}}, Solid(Hex(0xd83a30)),
                Blend::kAtop);
  L.StrokeLine({16, 33}, {64, 33}, 2.2, Solid(Hex(0x2a6cf0)), Blend::kAtop);
  PanelLine(L, {40, 19}, {40, 41});
  PanelLine(L, {24, 21}, {24, 40});
  PanelLine(L, {58, 22}, {58, 38});
  Highlight(L, {18, 22}, {60, 22.5}, 1.0, 0.5);
  // Near wing, larger and lit.
  L.FillPolygon({{24, 37}, {50, 37}, {35, 57}, {21, 57}}, HullShade(Hex(0xd4dae6), 37, 57));
  L.FillPolygon({{27, 45}, {42, 44}, {39, 48}, {25, 49}}, Solid(Hex(0x2a6cf0)), Blend::kAtop);
  PanelLine(L, {30, 37}, {24, 56});
  Lamp(L, 23, 55.5, 1.2, {1.0, 0.25, 0.2});
  // Canopy and gun.
  Canopy(L, 54, 25.5, 10, 4.3, Hex(0x30b8ff));
  // The gun runs at y 39.5, just under the belly, which is at 38.5 where the barrel starts. It
  // uses the normal blend because atop would erase the part that lies outside the hull.
  L.StrokeLine({58, 39.5}, {75, 39.5}, 1.6, Solid(kDarkSteel));
}

// Wraps the shared drawing in PaintWhole, which takes the picture definition, a number, the
// drawing callback and 0.12. The enemy functions follow the same form, with 4 as the number for
// most craft and 3 for the five with the big plated hulls.
Image PlayerShip(const PictureDef& def) {
  return PaintWhole(
      def, 4, [](Layer& L) { PaintPlayerShip(L); }, 0.12);
}

Image Zak1(const PictureDef& def) {
  return PaintWhole(
      def, 4,
      [](Layer& L) {
        Thruster(L, 53, 25, 9, kOrangeFlame, 1, 8);
        // The fin reaches down to y 18 while the hull top is near 15 at that point. Painting the
        // hull afterwards hides the overlap and leaves no gap at the joint.
        const std::vector<Vec2> fin = {{34, 18}, {45, 4}, {53, 4}, {52, 18}};
        L.FillPolygon(fin, HullShade(Hex(0x7a2424), 4, 18));
        // Mirror reflects the fin about y 25, the centre line of the hull, so y becomes 50 - y: 4
        // turns into 46 and 18 into 32. That is where the shading range of 32 to 46 comes from.
        L.FillPolygon(Mirror(fin, 25), HullShade(Hex(0x9a2c2c), 32, 46));
        const std::vector<Vec2> body = {{2, 25},  {12, 19}, {30, 15}, {46, 16}, {55, 20},
                                        {56, 25}, {55, 30}, {46, 34}, {30, 35}, {12, 31}};
        L.FillPolygon(body, HullShade(Hex(0xc03830), 15, 35));
        L.FillPolygon({{30, 15}, {46, 16}, {47, 22}, {30, 22}}, Solid(Hex(0x505868), 0.55),
                      Blend::kAtop);
        L.FillEllipse(39, 29, 7, 2.6, Solid(Hex(0x201418)), Blend::kAtop);
        PanelLine(L, {28, 15}, {28, 35});
        Highlight(L, {8, 22}, {40, 17}, 0.9, 0.5);
        Canopy(L, 20, 22, 7, 3.4, Hex(0xffa030));
        // The barrel starts at x 0, two units ahead of the nose at x 2, so it needs the normal
        // blend to show in front of the hull.
        L.StrokeLine({0, 28}, {10, 28}, 1.3, Solid(kDarkSteel));
        Lamp(L, 51, 5.5, 1.0, {1.0, 0.8, 0.2});
      },
      0.12);
}

// One picture holds two separate craft. The drone has to stay within the upper-left 60 x 50, and
// the pod parts start at y 50 or lower, so neither intrudes on the other's area.
Image Zak2(const PictureDef& def) {
  return PaintWhole(
      def, 4,
      [](Layer& L) {
        // Docking pod of the larger craft, below and right of the drone.
        L.FillRect(60, 50, 66, 60, Solid(kDarkSteel));
        Thruster(L, 52, 95, 8, kOrangeFlame, 1, 0.1);
        // The pod's top is at y 56, while the strut painted before it runs from 50 to 60. The
        // ellipse covers the strut's lower end and makes the two look joined.
        L.FillEllipse(54, 76, 22, 20, HullShade(Hex(0x3a7a48), 56, 96));
        for (double y : {66.0, 76.0, 86.0}) PanelLine(L, {33, y}, {75, y}, 1.0, 0.35);
        L.FillRoundRect(44, 70, 64, 82, 3, Solid(Hex(0x1a2a1e)));
        Lamp(L, 54, 76, 2.5, {0.5, 1.0, 0.6});
        L.FillRect(42, 94, 66, 99, Solid(kSteel));
        // The drone itself, whole within the upper-left 60 x 50.
        Thruster(L, 52, 25, 8, {0.5, 1.0, 0.5}, 1, 6);
        const std::vector<Vec2> prong = {{6, 14}, {16, 12}, {28, 18}, {22, 21}, {14, 18}};
        // The prongs begin at x 6, ahead of the drone body, whose left edge is at 12. The body
        // ellipse is painted after both, so their inner ends disappear beneath it.
        L.FillPolygon(prong, HullShade(Hex(0x6a8a40), 12, 21));
        L.FillPolygon(Mirror(prong, 25), HullShade(Hex(0x6a8a40), 29, 38));
        L.FillEllipse(32, 25, 20, 13, HullShade(Hex(0x48a058), 12, 38));
        L.FillEllipse(40, 25, 9, 11, Solid(Hex(0x2c5a34), 0.5), Blend::kAtop);
        PanelLine(L, {30, 12}, {30, 38});
        Highlight(L, {18, 16}, {44, 14}, 1.0, 0.45);
        Lamp(L, 16, 25, 3.2, {1.0, 0.2, 0.15});
      },
      0.12);
}

// Like Zak2, this picture holds two craft: a turret pod in the upper-left 60 x 50 and a carrier
// that begins at x 52, y 54. Moving the carrier up by more than four units would bring it into the
// pod's area.
Image Zak3(const PictureDef& def) {
  return PaintWhole(
      def, 4,
      [](Layer& L) {
        // The tall carrier below and right of the turret pod.
        Thruster(L, 64, 110, 10, kOrangeFlame, 1, 0.1);
        Thruster(L, 84, 110, 10, kOrangeFlame, 1, 0.1);
        L.FillRoundRect(52, 54, 96, 112, 12, AxisShade(Hex(0x4e6486), {52, 54}, {96, 112}));
        // The bound is exclusive, so rows fall at y 64, 75, 86 and 97, and 108 is left out. Within
        // a row, windows start at 60, 66, 72, 78 and 84, which gives 20 in total.
        for (double y = 64; y < 108; y += 11) Windows(L, 60, 88, y, 6, Hex(0xffc060));
        PanelLine(L, {74, 54}, {74, 112}, 1.0, 0.4);
        L.FillRect(58, 112, 92, 118, Solid(kSteel));
        // Turret pod, whole within the upper-left 60 x 50.
        L.FillPolygon({{30, 10}, {52, 6}, {56, 12}, {44, 16}}, HullShade(kSteel, 6, 16));
        L.FillPolygon({{30, 40}, {52, 44}, {56, 38}, {44, 34}}, HullShade(kSteel, 34, 44));
        L.FillEllipse(34, 25, 22, 16, HullShade(Hex(0x5a7296), 9, 41));
        // A second pass over the same ellipse lays a white-to-black radial over the blue at 0.25
        // strength. Its centre is up and to the left of the pod's, so that side is lightened and
        // the far side darkened without changing the outline.
        L.FillEllipse(
            34, 25, 22, 16,
            Radial({26, 16}, 34, {{0, {1, 1, 1}}, {0.3, {0.5, 0.5, 0.5}}, {1, {0, 0, 0}}}, 0.25),
            Blend::kAtop);
        PanelLine(L, {34, 9}, {34, 41});
        // The barrel is a stroke 5 wide along y 25, so its edges are at 22.5 and 27.5, the range
        // given to the shading. Its inner end at x 26 is the centre of the round mount painted two
        // steps later, which hides it.
        L.StrokeLine({26, 25}, {4, 25}, 5, HullShade(Hex(0x8890a0), 22.5, 27.5));
        L.FillRect(2, 22, 6, 28, Solid(kDarkSteel));
        L.FillCircle(26, 25, 7, HullShade(Hex(0x4a5a76), 18, 32));
        Lamp(L, 42, 20, 2.6, {1.0, 0.55, 0.1});
      },
      0.12);
}

Image Zak4(const PictureDef& def) {
  return PaintWhole(
      def, 4,
      [](Layer& L) {
        const std::vector<Vec2> claw = {{24, 44}, {30, 46}, {22, 64}, {14, 66}, {18, 60}};
        L.FillPolygon(claw, HullShade(Hex(0x58307a), 44, 66));
        std::vector<Vec2> claw2;
        // Reflects the claw left to right about x 45 by taking 90 - x, so the tip at (14, 66)
        // lands at (76, 66). Reflection reverses the winding of an outline, and walking the points
        // backwards restores it.
        for (auto it = claw.rbegin(); it != claw.rend(); ++it) claw2.push_back({90 - it->x, it->y});
        L.FillPolygon(claw2, HullShade(Hex(0x58307a), 44, 66));
        // The glow is painted before the saucer, which covers it down to y 53 at the middle. What
        // remains visible is the light spilling out underneath.
        L.Glow(45, 50, 14, {1.0, 0.4, 0.9}, 0.7);
        L.FillEllipse(45, 40, 41, 13, HullShade(Hex(0x8040c0), 27, 53));
        // This band is as wide as the saucer but centred 4 units lower, where the saucer is only
        // about 39 units to either side instead of 41. Atop blending trims the surplus 2 units at
        // both ends.
        L.FillEllipse(45, 44, 41, 6, Solid(Hex(0x301848), 0.6), Blend::kAtop);
        Highlight(L, {12, 36}, {78, 36}, 1.0, 0.4);
        // The dome.
        L.FillPolygon({{28, 34}, {30, 24}, {38, 18}, {52, 18}, {60, 24}, {62, 34}},
                      Solid(Hex(0x402060)));
        L.FillEllipse(
            45, 31, 15, 11.5,
            Radial({40, 24}, 20, {{0, Hex(0xffd0ff)}, {0.3, Hex(0xe060e0)}, {1, Hex(0x501050)}}));
        // A strip in the saucer's own colour covers the dome from y 33 to 40, including the flat
        // bottom edge of the dark frame at 34. It has to follow the dome, so that the dome appears
        // to rise out of the hull.
        L.FillRect(28, 33, 62, 40, Solid(Hex(0x8040c0)));
        L.FillEllipse(40, 25, 4, 2.2, Solid({1, 1, 1}, 0.8));
        // Seven lamps sit 11 apart from x 12 to 78, evenly placed about the centre line at 45.
        // With an odd count the alternation begins and ends on pink, so the two sides match.
        for (int i = 0; i < 7; ++i)
          Lamp(L, 12 + i * 11, 44, 1.4, i % 2 == 0 ? Color{1, 0.4, 0.8} : Color{1, 0.9, 0.4});
      },
      0.12);
}

Image Zak5(const PictureDef& def) {
  return PaintWhole(
      def, 4,
      [](Layer& L) {
        Thruster(L, 70, 30, 10, kOrangeFlame, 1, 9);
        // The wings mirror each other about y 30, so 26 and 8 become 34 and 52. They are written
        // out separately because the lower one has a lighter colour and its own shading range.
        // Both roots lie inside the fuselage's span of 21 to 39 and are covered by it.
        L.FillPolygon({{26, 26}, {62, 8}, {72, 8}, {64, 26}}, HullShade(Hex(0x9a7a20), 8, 26));
        L.FillPolygon({{26, 34}, {62, 52}, {72, 52}, {64, 34}}, HullShade(Hex(0xb88e28), 34, 52));
        L.FillPolygon(
            {{3, 30}, {20, 23}, {52, 21}, {70, 25}, {72, 30}, {70, 35}, {52, 39}, {20, 37}},
            HullShade(Hex(0xd0a830), 21, 39));
        PanelLine(L, {44, 21}, {44, 39});
        Canopy(L, 28, 27, 8, 3.4, Hex(0x40e0c0));
      },
      0.12);
}

Image Zak7(const PictureDef& def) {
  return PaintWhole(
      def, 4,
      [](Layer& L) {
        const Color hull = Hex(0x3c68b0);
        // Draws two identical hulls, with their coordinates relative to the centre line cy. They
        // cover y 8 to 22 and 38 to 52, which leaves a gap of 16 for the middle section.
        for (double cy : {15.0, 45.0}) {
          Thruster(L, 74, cy, 9, kOrangeFlame, 1, 6);
          L.FillPolygon({{6, cy},
                         {16, cy - 6},
                         {60, cy - 7},
                         {74, cy - 5},
                         {74, cy + 5},
                         {60, cy + 7},
                         {16, cy + 6}},
                        HullShade(hull, cy - 7, cy + 7));
          PanelLine(L, {40, cy - 7}, {40, cy + 7});
          Highlight(L, {14, cy - 4.5}, {60, cy - 5.5}, 0.9, 0.5);
          L.FillPolygon({{6, cy}, {12, cy - 3}, {12, cy + 3}}, Solid(Hex(0xe04030)), Blend::kAtop);
        }
        // This block spans y 20 to 40 and so overlaps the hulls by 2 units on both sides. It comes
        // after the loop so that it lies over their inner edges and ties them together.
        L.FillPolygon({{30, 20}, {56, 20}, {62, 40}, {30, 40}}, HullShade(Hex(0x2c4c88), 20, 40));
        L.FillPolygon({{18, 30}, {28, 22}, {52, 22}, {58, 30}, {52, 38}, {28, 38}},
                      HullShade(Hex(0x4a78c0), 22, 38));
        Canopy(L, 34, 28.5, 8, 4, Hex(0xffb030));
        Lamp(L, 52, 30, 2.0, {1.0, 0.45, 0.1});
      },
      0.12);
}

Image Zak8(const PictureDef& def) {
  return PaintWhole(
      def, 4,
      [](Layer& L) {
        const Color hull = Hex(0x2a9a9a);
        // The upper wing uses the hull colour scaled to 0.75, so it looks shaded beside the
        // full-strength lower wing.
        L.FillPolygon({{30, 26}, {56, 2}, {80, 4}, {66, 24}}, HullShade(Scale(hull, 0.75), 2, 26));
        L.FillPolygon({{30, 34}, {56, 58}, {80, 56}, {66, 36}}, HullShade(hull, 34, 58));
        // Here y is an offset, not an end point. The lines run from (48, 18) to (72, 6) and from
        // (48, 24) to (72, 12), parallel and 6 apart, both on the upper wing.
        for (double y : {8.0, 14.0}) PanelLine(L, {48, y + 10}, {72, y - 2});
        Thruster(L, 82, 30, 10, {0.4, 1.0, 0.8}, 1, 7);
        L.FillPolygon(
            {{2, 30}, {14, 24}, {60, 22}, {82, 26}, {84, 30}, {82, 34}, {60, 38}, {14, 36}},
            HullShade(Hex(0x38b8b0), 22, 38));
        Canopy(L, 22, 27.5, 9, 3.5, Hex(0xff6080));
        PanelLine(L, {44, 22}, {44, 38});
      },
      0.12);
}

Image Zak9(const PictureDef& def) {
  return PaintWhole(
      def, 4,
      [](Layer& L) {
        Thruster(L, 84, 24, 10, kOrangeFlame, 1, 6);
        L.FillPolygon({{44, 18}, {62, 4}, {76, 4}, {72, 18}}, HullShade(Hex(0x885030), 4, 18));
        L.FillPolygon(
            {{4, 24}, {18, 15}, {60, 13}, {84, 17}, {86, 24}, {84, 33}, {60, 36}, {18, 33}},
            HullShade(Hex(0xb06a34), 13, 36));
        // Bomb bay with its load hanging below.
        L.FillRoundRect(30, 34, 70, 44, 3, HullShade(kSteel, 34, 44));
        // The bombs are 9 wide and 12 apart, which leaves gaps of 3. Their tops at y 43 overlap
        // the bay's lower edge at 44, and the small clip from 43 to 45 covers that joint. They
        // follow the bay so that they lie in front of it.
        for (double x : {38.0, 50.0, 62.0}) {
          L.FillEllipse(x, 50, 4.5, 7, HullShade(Hex(0x505050), 43, 57));
          L.FillRect(x - 1, 43, x + 1, 45, Solid(kDarkSteel));
          Lamp(L, x, 53, 1.2, {1, 0.3, 0.2});
        }
        Canopy(L, 22, 20, 9, 4, Hex(0x60d0ff));
        PanelLine(L, {46, 13}, {46, 36});
      },
      0.12);
}

Image Zak12(const PictureDef& def) {
  // The side-entry ship (0, 0, 140, 100) flies in from either side, so it is drawn alike at
  // both ends; cells 2 to 4 show a curving craft turned through its arc.
  return PaintWhole(
      def, 4,
      [](Layer& L) {
        const Color hull = Hex(0x9a2c3c), gold = Hex(0xd8a840);
        // One pass for the upper pod and one for the lower. Parts are paired about x 70, so x
        // values in a pair add up to 140, as with 24 and 116 or 26 and 114. Keep those sums when
        // moving anything, or the ship will look different depending on its direction of flight.
        for (double cy : {20.0, 80.0}) {
          // The strut runs from the hull centre at y 50 to the pod. min and max put the shading
          // range in top-to-bottom order for both passes: 20 to 50 for the upper pod, 50 to 80 for
          // the lower.
          L.StrokeLine({70, 50}, {70, cy}, 8,
                       HullShade(kSteel, std::min(50.0, cy), std::max(50.0, cy)));
          L.FillRoundRect(24, cy - 8, 116, cy + 8, 8, HullShade(Hex(0x7a2434), cy - 8, cy + 8));
          Lamp(L, 26, cy, 2.4, {1.0, 0.6, 0.2});
          Lamp(L, 114, cy, 2.4, {1.0, 0.6, 0.2});
          PanelLine(L, {50, cy - 8}, {50, cy + 8});
          PanelLine(L, {90, cy - 8}, {90, cy + 8});
        }
        L.FillEllipse(70, 52, 64, 19, HullShade(hull, 33, 71));
        L.StrokeLine({10, 52}, {130, 52}, 2.0, Solid(gold), Blend::kAtop);
        // The bounds look uneven, but the last window starts at 110 and ends at 113.5. The lit row
        // therefore covers 26 to 113.5, centred within a quarter unit of x 70.
        Windows(L, 26, 110, 60, 7, Hex(0xffd070));
        L.FillEllipse(70, 40, 20, 13, HullShade(Hex(0xb83c4c), 27, 53));
        Canopy(L, 70, 38, 12, 6, Hex(0x60ffd0));
        Lamp(L, 7, 52, 2.0, {1.0, 0.2, 0.2});
        Lamp(L, 133, 52, 2.0, {1.0, 0.2, 0.2});
        // The curving craft.
        const std::vector<Vec2> wing = {{-30, 8},  {-12, -2}, {0, -16}, {12, -22},
                                        {30, -20}, {14, -10}, {22, 0},  {14, 10},
                                        {30, 20},  {12, 22},  {0, 16},  {-12, 2}};
        // Counting starts at cell 2 because the large ship takes up the first 140 units. The craft
        // is centred at x 252, 352 and 452, turned by 0, -π/7 and -2π/7, or about 0, -26 and -51
        // degrees.
        for (int c = 2; c < 5; ++c) {
          const double angle = -M_PI / 7 * (c - 2);
          // Rotation has to come before translation. The craft then turns about its own centre and
          // moves to its cell; in the other order it would swing around the corner of the picture.
          L.SetTransform(Affine::Rotate(angle).Then(Affine::Translate(100 * c + 52, 50)));
          Thruster(L, 24, 0, 8, kOrangeFlame, 1, 8);
          L.FillPolygon(wing, AxisShade(hull, {0, -22}, {0, 22}));
          L.FillEllipse(0, 0, 16, 7, HullShade(Hex(0xb83c4c), -7, 7));
          Canopy(L, -4, -1, 6, 3, Hex(0x60ffd0));
          L.StrokeLine({-28, 7}, {-10, 1}, 1.5, Solid(gold), Blend::kAtop);
          // The transform is state held by the layer, so it is put back to identity before
          // anything else is drawn.
          L.SetTransform(Affine{});
        }
      },
      0.12);
}

Image Zak50(const PictureDef& def) {
  return PaintWhole(
      def, 3,
      [](Layer& L) {
        const Color hull = Hex(0x6a7488);
        // Nozzles go down before the hull plates, so the hull's rear edge, which also reaches x
        // 196, covers their front ends. The other plated ships use the same order.
        for (double y : {62.0, 80.0, 98.0}) Nozzle(L, 196, y, 16, 10, kOrangeFlame);
        // Keel and bridge.
        Plate(L, {{70, 112}, {92, 138}, {150, 140}, {168, 112}}, Scale(hull, 0.8));
        Plate(L, {{88, 48}, {108, 26}, {150, 22}, {168, 46}}, Scale(hull, 1.1));
        Windows(L, 112, 150, 34, 6, Hex(0x80e0ff));
        const std::vector<Vec2> body = {{8, 80},   {40, 56},   {90, 44},   {150, 42}, {186, 52},
                                        {196, 80}, {186, 108}, {150, 118}, {90, 116}, {40, 104}};
        Plate(L, body, hull, 1.2);
        // The red nose shares three corners with the body, (8, 80), (40, 56) and (40, 104), so its
        // outer edges follow the hull exactly. If those body points move, these must move with
        // them.
        L.FillPolygon({{8, 80}, {40, 56}, {60, 58}, {34, 80}, {60, 102}, {40, 104}},
                      Solid(Hex(0xc83428)), Blend::kAtop);
        Plate(L, {{100, 50}, {176, 52}, {188, 80}, {176, 108}, {100, 110}}, Scale(hull, 0.92));
        // The two bands of surface detail stop at y 76 and resume at 84, leaving a clear strip for
        // the line along y 80.
        Greebles(L, 104, 56, 176, 76, 14, 501);
        Greebles(L, 104, 84, 176, 104, 14, 502);
        for (double x : {70.0, 110.0, 150.0}) PanelLine(L, {x, 44}, {x, 116}, 1.2);
        PanelLine(L, {40, 80}, {190, 80}, 1.0, 0.3);
        Highlight(L, {44, 58}, {180, 50}, 1.2, 0.4);
        Windows(L, 80, 176, 92, 8, Hex(0xffc060));
        L.FillRoundRect(60, 70, 96, 90, 6, HullShade(kDarkSteel, 70, 90));
        Lamp(L, 66, 80, 3.0, {1.0, 0.3, 0.2});
        // An angle of π points the barrels left, the direction of flight. One turret sits on the
        // bridge and the other on the keel.
        Turret(L, 126, 28, 9, M_PI, 20, Hex(0x8890a4));
        Turret(L, 122, 134, 9, M_PI, 20, Hex(0x8890a4));
        L.StrokeLine({8, 80}, {0, 80}, 3, Solid(kDarkSteel));
      },
      0.12);
}

Image Zak51(const PictureDef& def) {
  return PaintWhole(
      def, 3,
      [](Layer& L) {
        const Color hull = Hex(0x3a5494);
        for (double y : {84.0, 104.0, 124.0}) Nozzle(L, 266, y, 18, 12, {1.0, 0.4, 0.3});
        Plate(L, {{108, 58}, {128, 28}, {190, 22}, {216, 58}}, Scale(hull, 1.1));
        Windows(L, 136, 190, 40, 7, Hex(0x80e0ff));
        Plate(L, {{100, 150}, {124, 176}, {196, 180}, {220, 146}}, Scale(hull, 0.8));
        const std::vector<Vec2> body = {{18, 105},  {60, 80},   {120, 60},  {200, 56},  {250, 70},
                                        {264, 104}, {250, 136}, {200, 150}, {120, 152}, {60, 130}};
        Plate(L, body, hull, 1.2);
        for (double x : {120.0, 160.0, 200.0, 232.0}) PanelLine(L, {x, 58}, {x, 150}, 1.2);
        Greebles(L, 176, 66, 250, 92, 16, 511);
        Greebles(L, 176, 114, 250, 140, 16, 512);
        Highlight(L, {64, 82}, {240, 70}, 1.2, 0.4);
        // The beam cannon along the flank, its lens where the beam leaves.
        L.FillRoundRect(70, 93, 168, 117, 8, HullShade(Hex(0x283860), 93, 117));
        // Socket and lens share the centre (88, 105): the socket covers x 80 to 96 and y 97 to
        // 113. The casing runs from y 93 to 117 about the same centre line, so these parts have to
        // be moved together.
        L.FillRoundRect(80, 97, 96, 113, 5, Solid(Hex(0x300808)));
        LightOrb(L, 88, 105, 9, PaletteOf(Hue::kRed), 0.45);
        Windows(L, 110, 160, 105, 8, Hex(0xff6050));
        Windows(L, 130, 240, 132, 9, Hex(0xffc060));
        Turret(L, 96, 40, 10, M_PI * 1.05, 18, Hex(0x7080b0));
        // The arm ties the raised turret to the hull. It follows the turret and the body, so it
        // lies over both.
        L.StrokeLine({96, 50}, {110, 60}, 5, Solid(kSteel));
      },
      0.12);
}

Image Zak52(const PictureDef& def) {
  return PaintWhole(
      def, 3,
      [](Layer& L) {
        const Color hull = Hex(0x6c6294);
        for (double y : {80.0, 100.0, 120.0}) Nozzle(L, 258, y, 18, 12, kOrangeFlame);
        // Turret pods above and below.
        Plate(L, {{170, 46}, {190, 18}, {240, 16}, {250, 46}}, Scale(hull, 1.05));
        Plate(L, {{170, 154}, {190, 184}, {240, 186}, {250, 154}}, Scale(hull, 0.85));
        Turret(L, 220, 24, 10, M_PI, 22, Hex(0x9a8cc0));
        Turret(L, 220, 176, 10, M_PI, 22, Hex(0x9a8cc0));
        const std::vector<Vec2> body = {{18, 100},  {60, 60},   {130, 40},  {222, 40},  {252, 70},
                                        {256, 100}, {252, 130}, {222, 160}, {130, 160}, {60, 140}};
        Plate(L, body, hull, 1.2);
        L.FillPolygon({{18, 100}, {60, 60}, {80, 64}, {48, 100}, {80, 136}, {60, 140}},
                      Solid(Hex(0xd0a040)), Blend::kAtop);
        Greebles(L, 152, 76, 246, 96, 18, 521);
        Greebles(L, 152, 104, 246, 124, 18, 522);
        Vents(L, 40, 88, 36, 24, 7);
        for (double x : {150.0, 190.0, 226.0}) PanelLine(L, {x, 40}, {x, 160}, 1.2);
        Highlight(L, {64, 62}, {240, 46}, 1.2, 0.4);
        // The window rows at y 128 and 70 lie just outside the detail bands, which cover 76 to 96
        // and 104 to 124, so the lights stay on plain plating.
        Windows(L, 150, 240, 128, 9, Hex(0xffc060));
        Windows(L, 150, 240, 70, 9, Hex(0x80e0ff));
        // The triple cannon block where the three lasers leave.
        L.FillRoundRect(92, 38, 146, 124, 10, HullShade(Hex(0x4a4268), 38, 124));
        // Builds the three barrels at y 50, 80 and 110 in layers: housing, dark bore, then the
        // glowing orb. Housings are 16 tall and 30 apart, so 14 units of the block show between
        // them.
        for (double y : {50.0, 80.0, 110.0}) {
          L.FillRoundRect(96, y - 8, 140, y + 8, 6, HullShade(Hex(0x807aa0), y - 8, y + 8));
          L.FillCircle(102, y, 6, Solid(Hex(0x301008)));
          LightOrb(L, 102, y, 7, PaletteOf(Hue::kLime), 0.45);
        }
        Lamp(L, 26, 100, 3.0, {1.0, 0.3, 0.2});
      },
      0.12);
}

// Draws one of three small craft on the same centre at x 40. Variant 1 is a spiked ball and 2 a
// gun emplacement; any other value, not just 3, gives the pod with antennae.
Image Zak53(const PictureDef& def, int variant) {
  return PaintWhole(
      def, 4,
      [variant](Layer& L) {
        if (variant == 1) {
          // Eight spokes at 45-degree steps run from the centre to a radius of 34. The ball of
          // radius 24 is painted over them, so the outer 10 units remain as spikes. For i = 1 the
          // tip is near (64, 64).
          for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            L.StrokeLine({40, 40}, {40 + std::cos(a) * 34, 40 + std::sin(a) * 34}, 4,
                         Solid(kSteel));
          }
          L.FillCircle(
              40, 40, 24,
              Radial({32, 32}, 34, {{0, Hex(0xe08070)}, {0.5, Hex(0xa02820)}, {1, Hex(0x401010)}}));
          Lamp(L, 40, 40, 5, {1, 0.9, 0.3});
        } else if (variant == 2) {
          L.FillRect(16, 56, 64, 74, HullShade(kSteel, 56, 74));
          L.FillPolygon({{22, 56}, {30, 44}, {50, 44}, {58, 56}}, HullShade(Hex(0x8890a4), 44, 56));
          Turret(L, 40, 40, 14, M_PI * 1.1, 34, Hex(0x6a7a96));
          Lamp(L, 24, 64, 2, {1, 0.5, 0.1});
          Lamp(L, 56, 64, 2, {1, 0.5, 0.1});
        } else {
          // Both antennae start at the pod's middle, and the body painted later hides their lower
          // part. That way they meet the hull without an exact joint having to be worked out.
          L.StrokeLine({40, 40}, {14, 10}, 2, Solid(kSteel));
          L.StrokeLine({40, 40}, {66, 10}, 2, Solid(kSteel));
          Lamp(L, 14, 10, 2.5, {1, 0.3, 0.3});
          Lamp(L, 66, 10, 2.5, {1, 0.3, 0.3});
          Thruster(L, 40, 64, 10, kBlueFlame, 1, 0.1);
          L.FillEllipse(40, 44, 22, 18, HullShade(Hex(0x507890), 26, 62));
          Canopy(L, 40, 42, 10, 7, Hex(0xff4060));
        }
      },
      0.12);
}

Image Zak54(const PictureDef& def) {
  return PaintWhole(
      def, 3,
      [](Layer& L) {
        const Color hull = Hex(0x4e7e88);
        for (double y : {66.0, 90.0}) Nozzle(L, 196, y, 18, 10, kBlueFlame);
        const std::vector<Vec2> body = {{10, 78},  {40, 54},   {90, 40},   {160, 38}, {190, 56},
                                        {196, 78}, {190, 100}, {160, 120}, {90, 124}, {40, 104}};
        Plate(L, body, hull, 1.2);
        Greebles(L, 30, 62, 90, 74, 10, 541);
        Greebles(L, 130, 64, 186, 90, 12, 542);
        for (double x : {80.0, 130.0, 170.0}) PanelLine(L, {x, 40}, {x, 122}, 1.1);
        Highlight(L, {44, 56}, {180, 46}, 1.1, 0.4);
        Windows(L, 40, 90, 80, 7, Hex(0xffc060));
        // The two beam emitters.
        const Palette beam = PaletteOf(Hue::kBlue);
        // The emitters are staggered: the lower one sits 20 units further back than the upper. In
        // both, the bore and orb lie 10 units in from the casing's left end and on its centre
        // line, y 50 and y 105, so casing, bore and orb have to move as a set.
        L.FillRoundRect(94, 38, 176, 62, 10, HullShade(Hex(0x3a5a64), 38, 62));
        L.FillRoundRect(114, 94, 186, 116, 10, HullShade(Hex(0x3a5a64), 94, 116));
        L.FillCircle(104, 50, 8, Solid(Hex(0x101830)));
        L.FillCircle(124, 105, 8, Solid(Hex(0x101830)));
        LightOrb(L, 104, 50, 8, beam, 0.45);
        LightOrb(L, 124, 105, 8, beam, 0.45);
        Canopy(L, 58, 66, 12, 5, Hex(0xffa040));
        Lamp(L, 14, 78, 2.5, {1.0, 0.3, 0.2});
      },
      0.12);
}

Image Zak60(const PictureDef& def) {
  return PaintWhole(
      def, 3,
      [](Layer& L) {
        const Color hull = Hex(0x8c7a48);
        for (double y : {70.0, 90.0, 110.0}) Nozzle(L, 238, y, 18, 12, kOrangeFlame);
        Plate(L, {{140, 36}, {160, 12}, {210, 10}, {226, 40}}, Scale(hull, 1.1));
        Plate(L, {{140, 146}, {160, 170}, {210, 172}, {226, 140}}, Scale(hull, 0.8));
        Windows(L, 166, 206, 24, 7, Hex(0x80e0ff));
        const std::vector<Vec2> body = {{14, 90},  {50, 50},   {120, 32},  {200, 34},  {234, 60},
                                        {238, 90}, {234, 120}, {200, 146}, {120, 150}, {50, 130}};
        Plate(L, body, hull, 1.2);
        for (double x : {150.0, 190.0, 220.0}) PanelLine(L, {x, 34}, {x, 148}, 1.2);
        Greebles(L, 154, 58, 228, 84, 16, 601);
        Greebles(L, 154, 96, 228, 122, 16, 602);
        L.FillPolygon({{14, 90}, {50, 50}, {66, 54}, {40, 90}, {66, 126}, {50, 130}},
                      Solid(Hex(0x3a8a50)), Blend::kAtop);
        Highlight(L, {54, 52}, {224, 48}, 1.2, 0.4);
        Windows(L, 150, 226, 128, 9, Hex(0xffc060));
        // The gun block rises above the sloping hull: its top is at y 30, while the hull edge at x
        // 92 is near 39. The normal blend lets it add to the outline, where atop would cut it back
        // to the slope.
        L.FillRoundRect(92, 30, 150, 130, 10, HullShade(Hex(0x5e5230), 30, 130));
        // The barrels are layered as in Zak52, at the same heights of 50, 80 and 110. Here they
        // are centred in the block, which runs from y 30 to 130.
        for (double y : {50.0, 80.0, 110.0}) {
          L.FillRoundRect(96, y - 8, 146, y + 8, 6, HullShade(Hex(0xa89868), y - 8, y + 8));
          L.FillCircle(104, y, 6, Solid(Hex(0x301008)));
          LightOrb(L, 104, y, 7, PaletteOf(Hue::kOrange), 0.45);
        }
        Lamp(L, 22, 90, 3.0, {1.0, 0.3, 0.2});
      },
      0.12);
}

}  // namespace assetgen
