#include "collision/targets.h"

EnemySlot gInertTargets[3] = {};
