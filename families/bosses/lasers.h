#pragma once
// The bosses' segmented lasers with large segments: 1 or 3 rows of 13 segments; slot k of
// every row fires together. In the triple lasers row 0 is the middle row, rows 1 and 2 the
// outer rows.
//
// Each family offers Schedule (one tick of its counter in the boss block: slot k fires at
// 4k, k = 1 to 12, and the counter goes back to 0 at 48, so slot 0 never flies), Fire(slot)
// (each row's segment `slot` that is idle leaves the boss, 20 pixels a frame to the left with
// the row's drift), Move (every flying segment moves by whole pixels, stops where it stands
// at x -60 or further left, and kills the ship inside the family's window in the same pass;
// the bomb leaves them flying) and Draw (the flying segments, slot by slot, the middle row
// over the outer ones).
#include "shapes/bosses/records.h"

extern BossLaserSegment gBoss1TripleLaserPool[3][13];
extern BossLaserSegment gBoss2TripleLaserAPool[3][13];
extern BossLaserSegment gBoss2TripleLaserBPool[3][13];
extern BossLaserSegment gBoss2WideLaserPool[1][13];
extern BossLaserSegment gBoss2StraightLaserAPool[1][13];
extern BossLaserSegment gBoss2StraightLaserBPool[1][13];
extern BossLaserSegment gBoss3TripleLaserMidPool[3][13];
extern BossLaserSegment gBoss3TripleLaserHighPool[3][13];
extern BossLaserSegment gBoss3TripleLaserLowPool[3][13];

// Boss 1: three crossing rows.
void Boss1TripleLaserSchedule();
void Boss1TripleLaserFire(int slot);
void Boss1TripleLaserMove();
void Boss1TripleLaserDraw();

// Boss 2: three fanning rows (A), three crossing rows (B), the single wide row, and the
// rising (A) and sinking (B) single rows.
void Boss2TripleLaserASchedule();
void Boss2TripleLaserAFire(int slot);
void Boss2TripleLaserAMove();
void Boss2TripleLaserADraw();
void Boss2TripleLaserBSchedule();
void Boss2TripleLaserBFire(int slot);
void Boss2TripleLaserBMove();
void Boss2TripleLaserBDraw();
void Boss2WideLaserSchedule();
void Boss2WideLaserFire(int slot);
void Boss2WideLaserMove();
void Boss2WideLaserDraw();
void Boss2StraightLaserASchedule();
void Boss2StraightLaserAFire(int slot);
void Boss2StraightLaserAMove();
void Boss2StraightLaserADraw();
void Boss2StraightLaserBSchedule();
void Boss2StraightLaserBFire(int slot);
void Boss2StraightLaserBMove();
void Boss2StraightLaserBDraw();

// Boss 3: three triple lasers of crossing rows, from the middle, the top and the bottom of
// the boss.
void Boss3TripleLaserMidSchedule();
void Boss3TripleLaserMidFire(int slot);
void Boss3TripleLaserMidMove();
void Boss3TripleLaserMidDraw();
void Boss3TripleLaserHighSchedule();
void Boss3TripleLaserHighFire(int slot);
void Boss3TripleLaserHighMove();
void Boss3TripleLaserHighDraw();
void Boss3TripleLaserLowSchedule();
void Boss3TripleLaserLowFire(int slot);
void Boss3TripleLaserLowMove();
void Boss3TripleLaserLowDraw();
