#include "bosses/core.h"

BossState<5> gBoss1 = {};
BossState<9> gBoss2 = {};
BossState<9> gBoss3 = {};
