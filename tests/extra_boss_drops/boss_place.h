#pragma once
// The later bosses' blocks by number, for the weapon tests.
#include "families/extra_bosses/bosses.h"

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

}  // namespace enemytest
