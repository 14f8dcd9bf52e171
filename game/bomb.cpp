/*
 * Defines the shared bomb state, zeroed at start, so no bomb runs.
 */
#include "game/bomb.h"

BombShot gBombShots[80] = {};
int gBombActive = 0;
int gBombFrame = 0;
