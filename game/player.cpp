/*
 * Defines the ship's shared state, input flags and debris records, all zero at program start.
 */
#include "game/player.h"

float gPlayerX = 0;
float gPlayerY = 0;
float gPlayerVelX = 0;
float gPlayerVelY = 0;
int gPlayerAlive = 0;
int gPlayerInvincible = 0;
int gInvincibleFrames = 0;

int gShipType = 0;
int gKeyboardControl = 0;
int gMouseControl = 0;
int gInputLock = 0;

PlayerDebris gPlayerDebris[80] = {};
