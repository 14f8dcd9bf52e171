/*
 * Computes aim angles and tests enemy bullets against the ship; both angle functions share one
 * quadrant check, because the arctangent alone covers only half the circle.
 */
#include "shapes/enemies/family.h"

#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr double kPiWide = 3.14159265358979323846;

// The quadrants in which the arctangent points away from the aim point.
bool TurnsBack(float dx, float dy) { return (dx <= 0 && dy <= 0) || (dx < 0 && dy > 0); }
}  // namespace

float AimAngle(float dx, float dy, float offset) {
  float angle = dx == 0.0f ? kPi / 2 : std::atan(dy / dx);
  angle += offset;
  // For dx = -1, dy = 1 the arctangent is -pi/4; adding pi gives 3pi/4, down and left.
  if (TurnsBack(dx, dy)) angle += kPi;
  return angle;
}

float AimAngleWide(float dx, float dy, float offset) {
  double angle = dx == 0.0f ? kPiWide / 2 : static_cast<double>(std::atan(dy / dx));
  angle += offset;
  if (TurnsBack(dx, dy)) angle += kPiWide;
  return static_cast<float>(angle);
}

void TouchPlayer(float x, float y, const ContactBox& box) {
  if (gPlayerAlive == 0) return;
  const float ex = x - gPlayerX;
  const float ey = y - gPlayerY;
  // With kBulletBox, differences of 14 and 24 touch, while 13 and 24 miss.
  if (box.xlo <= ex && ex <= box.xhi && box.ylo <= ey && ey <= box.yhi) gPlayerAlive = 0;
}
