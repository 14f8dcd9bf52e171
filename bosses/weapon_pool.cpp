/*
 * Tests a boss's bullets and segments against the player. A hit clears gPlayerAlive, so further
 * calls return false until it is set again; box edges count as hits.
 */
#include "bosses/weapon_pool.h"

bool BossRecordTouches(float x, float y, const ContactBox& box) {
  if (gPlayerAlive == 0) return false;
  const float ex = x - gPlayerX;
  const float ey = y - gPlayerY;
  if (box.xlo <= ex && ex <= box.xhi && box.ylo <= ey && ey <= box.yhi) {
    gPlayerAlive = 0;
    return true;
  }
  return false;
}

bool BossSegmentTouches(int32_t x, int32_t y, const IntContactBox& box) {
  if (gPlayerAlive == 0) return false;
  const int32_t ex = x - Trunc(gPlayerX);
  const int32_t ey = y - Trunc(gPlayerY);
  if (box.xlo <= ex && ex <= box.xhi && box.ylo <= ey && ey <= box.yhi) {
    gPlayerAlive = 0;
    return true;
  }
  return false;
}
