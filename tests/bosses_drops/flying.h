#pragma once
// A bullet record in flight at a place of the test's choosing, speeds and timers 0.
#include "shapes/enemies/records.h"

namespace enemytest {

inline BulletSlot Flying(float x, float y) {
  BulletSlot b{};
  b.active = 1;
  b.x = x;
  b.y = y;
  return b;
}

}  // namespace enemytest
