#pragma once
// The player's bomb: its 80 shots and the state of a running bomb.
#include <cstdint>

// One bomb shot; a parked shot lies at the integer parking place (play/park.h).
struct BombShot {
  int32_t x, y;   // top-left corner of the 80 x 80 shot
  int32_t speed;  // pixels per frame, 16 once fired
  int32_t active;
  float angle;  // direction of flight, radians
};
extern BombShot gBombShots[80];
extern int gBombActive;  // a bomb is running
extern int gBombFrame;   // frames of the running bomb, 1 to 48

// One frame of a running bomb: sends out the waves of bomb shots, ends the bomb after 48
// frames at the cost of one bomb from the stock, and ends it at once while the stock is
// empty. The stage scenes call it after PlayerMove while a bomb runs.
void BombSchedule();
// Fires bomb shot i (0 to 79) from the ship unless it still flies.
void BombShotFire(int i);
// Draws all 80 bomb shots, flying or parked (parked ones lie outside the playfield).
void BombShotDraw();
