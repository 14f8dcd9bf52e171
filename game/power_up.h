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
