#pragma once
// Boss 1's four curl lasers, one row of 13 segments each. A segment leaves the boss 130
// pixels right of its left edge and follows a path of six legs on its own clock (110 units a
// second): it loops up and back (climbing to the right, straight up, up to the left, level
// to the left) and then dives to the left at 45 degrees until it leaves. A and C curl upward
// first, B and D are their mirror images and curl downward.
//
// Schedule ticks the family's counter in boss 1's block (slot k at 4k, k = 1 to 12, back to
// 0 at 48; slot 0 never flies); Fire(slot) starts segment `slot` if it is idle; Move moves
// every flying segment by whole pixels along its leg, stops it where it stands at x -60 or
// further left and kills the ship in its window in the same pass (the bomb leaves it
// flying); Draw blits the flying segments.
#include "shapes/bosses/records.h"

extern CurlLaserSegment gBoss1CurlLaserAPool[13];
extern CurlLaserSegment gBoss1CurlLaserBPool[13];
extern CurlLaserSegment gBoss1CurlLaserCPool[13];
extern CurlLaserSegment gBoss1CurlLaserDPool[13];

void Boss1CurlLaserASchedule();
void Boss1CurlLaserAFire(int slot);
void Boss1CurlLaserAMove();
void Boss1CurlLaserADraw();
void Boss1CurlLaserBSchedule();
void Boss1CurlLaserBFire(int slot);
void Boss1CurlLaserBMove();
void Boss1CurlLaserBDraw();
void Boss1CurlLaserCSchedule();
void Boss1CurlLaserCFire(int slot);
void Boss1CurlLaserCMove();
void Boss1CurlLaserCDraw();
void Boss1CurlLaserDSchedule();
void Boss1CurlLaserDFire(int slot);
void Boss1CurlLaserDMove();
void Boss1CurlLaserDDraw();
