#include "extra_stages/enemies/phase_path.h"

WaveEnemySlot gCornerCurveTopLeftPool[5] = {};
WaveEnemySlot gCornerCurveTopRightPool[5] = {};
HeavyEnemySlot gZak50Gunship = {};
BulletSlot gZak50GunshipFanDrop6Pool[6] = {};
