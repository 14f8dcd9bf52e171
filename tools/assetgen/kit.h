// Shared brushes of the pictures: the colour families of lights, glowing strokes and orbs,
// and the parts of ships (shaded hulls, canopies, thrusters, lamps, panel lines).
#pragma once

#include <functional>
#include <vector>

#include "tools/assetgen/art.h"
#include "tools/assetgen/canvas.h"

namespace assetgen {

struct Palette {
  Color core, mid, outer;
};
Palette PaletteOf(Hue hue);

// A glowing stroke from a to b: an opaque core of coreFrac of the half-width and light fading
// to nothing at the half-width. width(t) gives the half-width along the stroke (t from 0 at a
// to 1 at b).
void LightStroke(Layer& layer, Vec2 a, Vec2 b, const std::function<double(double)>& halfWidth,
                 const Palette& p, double coreFrac = 0.35, double intensity = 1.0);
// A glowing ball.
void LightOrb(Layer& layer, double cx, double cy, double radius, const Palette& p,
              double coreFrac = 0.4, double intensity = 1.0);

// Vertical shading of a hull lit from above: highlight, body, shadow.
Paint HullShade(Color base, double top, double bottom);
// The same across an arbitrary axis.
Paint AxisShade(Color base, Vec2 lit, Vec2 dark);
void Canopy(Layer& layer, double cx, double cy, double rx, double ry, Color glass);
// A thruster opening at (x, y) of height h, its flame pointing in direction dir (-1 left, +1
// right).
void Thruster(Layer& layer, double x, double y, double h, Color flame, int dir, double flameLength);
void Lamp(Layer& layer, double x, double y, double r, Color c);
void PanelLine(Layer& layer, Vec2 a, Vec2 b, double width = 0.8, double darkness = 0.45);
void Highlight(Layer& layer, Vec2 a, Vec2 b, double width = 0.8, double strength = 0.35);
// A round gun turret with a barrel pointing at angle (radians, 0 right, pi left).
void Turret(Layer& layer, double cx, double cy, double r, double angle, double barrel, Color base);
std::vector<Vec2> Mirror(const std::vector<Vec2>& pts, double axisY);

// An armour plate: shaded from its top to its bottom, its upper edges catching the light and
// its lower edges in shadow.
void Plate(Layer& layer, const std::vector<Vec2>& pts, Color base, double contrast = 1.0);
// Small surface details (hatches, boxes, pipes) painted onto what is already there.
void Greebles(Layer& layer, double x0, double y0, double x1, double y1, int count,
              std::uint32_t seed);
// A row of cooling slits.
void Vents(Layer& layer, double x, double y, double w, double h, int slits);
void Rivets(Layer& layer, Vec2 a, Vec2 b, double step);
// An engine bell opening to the right at x, centred on y, with its glow and a short flame.
void Nozzle(Layer& layer, double x, double y, double h, double depth, Color glow);

}  // namespace assetgen
