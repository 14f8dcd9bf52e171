#pragma once
// The bosses' small-segment lasers: 3 or 5 rows of 13 segments that open like a fan. Row 0
// is the middle row; the outer rows start close to it, a little behind, and drift away.
//
// The operations are those of the large segmented lasers (families/bosses/lasers.h) with a step of
// 10 pixels a frame and a faster schedule: slot k fires at 3k, k = 1 to 12, and the counter goes
// back to 0 only at 39, so each cycle of twelve joined segments ends with a short gap. The triples
// stop at x -30 and the five-row laser at -40.
#include "shapes/bosses/records.h"

extern BossLaserSegment gBoss2SmallTripleLaserAPool[3][13];
extern BossLaserSegment gBoss2SmallTripleLaserBPool[3][13];
extern BossLaserSegment gBoss3SmallTripleLaserAPool[3][13];
extern BossLaserSegment gBoss3SmallTripleLaserBPool[3][13];
extern BossLaserSegment gBoss3PentaLaserPool[5][13];

// The A triples fire from the boss's upper front, the B triples 120 pixels lower and 70
// further right; boss 3's are boss 2's with its own sheet.
void Boss2SmallTripleLaserASchedule();
void Boss2SmallTripleLaserAFire(int slot);
void Boss2SmallTripleLaserAMove();
void Boss2SmallTripleLaserADraw();
void Boss2SmallTripleLaserBSchedule();
void Boss2SmallTripleLaserBFire(int slot);
void Boss2SmallTripleLaserBMove();
void Boss2SmallTripleLaserBDraw();
void Boss3SmallTripleLaserASchedule();
void Boss3SmallTripleLaserAFire(int slot);
void Boss3SmallTripleLaserAMove();
void Boss3SmallTripleLaserADraw();
void Boss3SmallTripleLaserBSchedule();
void Boss3SmallTripleLaserBFire(int slot);
void Boss3SmallTripleLaserBMove();
void Boss3SmallTripleLaserBDraw();
void Boss3PentaLaserSchedule();
void Boss3PentaLaserFire(int slot);
void Boss3PentaLaserMove();
void Boss3PentaLaserDraw();
