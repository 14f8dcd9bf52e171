/*
 * Defines the player's shot pools, one fixed array for each direction and weapon, with the timers,
 * switches and power levels beside them. All of it is zero at program start.
 */
#include "game/player_shots.h"

PlayerShot gLaserShots[26] = {};
PlayerShot gLaserShotsUp[26] = {};
PlayerShot gLaserShotsDown[26] = {};

PlayerShot gMainShots[26] = {};
PlayerShot gMainShotsUp[26] = {};
PlayerShot gMainShotsDown[26] = {};
PlayerShot gMainShotsSteepUp[26] = {};
PlayerShot gMainShotsSteepDown[26] = {};

PlayerShot gUpShots[13] = {};
PlayerShot gUpShotsLeft[13] = {};
PlayerShot gUpShotsRight[13] = {};
PlayerShot gSpareShotsA[26] = {};
PlayerShot gSpareShotsB[26] = {};

int gLaserTimer = 0;
int gShotTimer = 0;
int gLaserEnabled = 0;
int gShotEnabled = 0;
int gWeaponPower1 = 0;
int gWeaponPower2 = 0;
