#pragma once
// Helpers of the later bosses' weapon tests: the boss blocks by number, and a bullet record
// in flight at a place of the test's choosing.
#include "enemies/records.h"
#include "extra_stages/bosses/bosses.h"

namespace enemytest {

inline BossState<>& BossBlock(int boss) {
  switch (boss) {
    case 4: return gBoss4;
    case 5: return gBoss5;
    case 6: return gBoss6;
    case 7: return gBoss7;
    default: return gBoss8;
  }
}

inline void PlaceBoss(int boss, float x, float y) {
  BossBlock(boss).x = x;
  BossBlock(boss).y = y;
}

inline BulletSlot FlyingAt(float x, float y) {
  BulletSlot b{};
  b.active = 1;
  b.x = x;
  b.y = y;
  return b;
}

}  // namespace enemytest
