#pragma once
// The power-up item: one record, and the count of items spawned since the last death or
// new game.
#include <cstdint>

struct PowerUpItem {
  float x, y;         // top-left corner of the 60 x 60 item
  float speed;        // leftward, pixels per second
  int32_t active;     // the item is on the field
  int32_t collected;  // the ship has touched it; the reward is due
};
extern PowerUpItem gPowerUp;
extern int gPowerUpCount;

// Sends the item in from the right edge at a random height and speed, unless it is already
// on the field. Called in every frame of the stages' item windows.
void PowerUpSpawn();
// Hands out a due reward (power level and bombs, by the items spawned since the last death)
// and parks the item; otherwise draws it.
void PowerUpDraw();
// Moves the item left; parks it once it has left past the left edge.
void PowerUpMove();
// The pickup setter of the shot hit pass: marks the reward as due, with a sound.
void PowerUpHit();
// The shot hit pass's pickup test: the item is on the field below the top edge and the
// ship's truncated corner lies in the box from 60 px left to 50 px right and from 60 px
// above to 30 px below the item's truncated corner, edges included.
bool PowerUpPickupTest();
