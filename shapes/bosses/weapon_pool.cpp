/*
 * Tests one record against the ship; a touch clears gPlayerAlive, so later records report none.
 */
#include "shapes/bosses/weapon_pool.h"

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
