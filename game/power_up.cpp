/*
 * Defines the single power-up record and its spawn count, both zero at start.
 */
#include "game/power_up.h"

PowerUpItem gPowerUp = {};
int gPowerUpCount = 0;
