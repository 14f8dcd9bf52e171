/*
 * Works out firing angles towards a point and ends the player's life on contact.
 */
#include "enemies/family.h"

#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979323846f;
}

float AimAngle(float dx, float dy, float offset) {
  float angle = dx == 0.0f ? kPi / 2 : std::atan(dy / dx);
  angle += offset;
  // atan covers only the right half-plane, so the left gets half a turn more: dx -1, dy 1 gives
  // -45 + 180 = 135 degrees.
  if ((dx <= 0 && dy <= 0) || (dx < 0 && dy > 0)) angle += kPi;
  return angle;
}

void TouchPlayer(float x, float y, const ContactBox& box) {
  if (gPlayerAlive == 0) return;
  const float ex = x - gPlayerX;
  const float ey = y - gPlayerY;
  // The box is relative to the player, and its edges count as contact.
  if (box.xlo <= ex && ex <= box.xhi && box.ylo <= ey && ey <= box.yhi) gPlayerAlive = 0;
}
