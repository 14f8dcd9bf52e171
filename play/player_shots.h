#pragma once
// The player's shots: thirteen pools moved by the hit passes in whole pixels per frame, and
// the weapon state of the laser and the main shot. Slot k of a pool is filled when its
// weapon's autofire counter reaches 4k.
#include <cstdint>

// One shot; a parked shot lies at the integer parking place (play/park.h).
struct PlayerShot {
  int32_t x, y;    // top-left corner
  int32_t dx, dy;  // steps per frame; dy is a magnitude whose sign the pool decides
  int32_t active;
};

// Laser pools.
extern PlayerShot gLaserShots[26];
extern PlayerShot gLaserShotsUp[26];
extern PlayerShot gLaserShotsDown[26];

// Main-shot pools.
extern PlayerShot gMainShots[26];
extern PlayerShot gMainShotsUp[26];
extern PlayerShot gMainShotsDown[26];
extern PlayerShot gMainShotsSteepUp[26];
extern PlayerShot gMainShotsSteepDown[26];

// Upward pools, which only an unused fire operation fills, and the spare pools, which
// nothing fills.
extern PlayerShot gUpShots[13];
extern PlayerShot gUpShotsLeft[13];
extern PlayerShot gUpShotsRight[13];
extern PlayerShot gSpareShotsA[26];
extern PlayerShot gSpareShotsB[26];
// Two more upward pools that the unused fire operation fills at power level 2; nothing
// moves, draws or parks them.
extern PlayerShot gUpShotsLeftPower2[13];
extern PlayerShot gUpShotsRightPower2[13];

// Weapon state.
extern int gLaserTimer;  // autofire counters, 0 to 100
extern int gShotTimer;
extern int gLaserEnabled;  // 1 except while a bomb runs
extern int gShotEnabled;
extern int gWeaponPower1;  // power levels, set by the power-up item
extern int gWeaponPower2;

// One step of a weapon's autofire rhythm, run once per held trigger of that weapon: the
// counter goes 1 to 100 and fires slot k when it reaches 4k (k = 1 to 25; slot 0 never).
void PlayerLaserAutofire();
void PlayerMainShotAutofire();

// Fill slot k (0 to 25) of the weapon's pools from the ship's position, by the power
// levels; a slot still flying is left as it is. An index past the pools does nothing.
void PlayerLaserFire(int k);
void PlayerMainShotFire(int k);
// Fills slot k (0 to 12) of the upward pools. Nothing in the game calls it.
void PlayerUpShotFire(int k);

// Draws every flying laser and main shot where the last hit pass left it.
void PlayerShotsDraw();
