#include "play/power_up.h"

#include "engine/draw/draw.h"
#include "engine/sound/sound.h"
#include "engine/system/convert.h"
#include "engine/system/random.h"
#include "engine/timer/timer.h"
#include "play/assets.h"
#include "play/park.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/player_shots.h"
#include "play/profile.h"

PowerUpItem gPowerUp = {};
int gPowerUpCount = 0;

namespace {

void ParkPowerUp() {
  gPowerUp.active = 0;
  gPowerUp.x = kParkX;
  gPowerUp.y = kParkY;
}

}  // namespace

void PowerUpSpawn() {
  if (gPowerUp.active != 0) return;
  // The height is drawn before the speed.
  gPowerUp.y = static_cast<float>(Rand() % 390 + Profile().powerUpTopY);
  gPowerUp.x = 800.0f;
  gPowerUp.speed = static_cast<float>(Rand() % 130 + 100);
  gPowerUp.active = 1;
  gPowerUp.collected = 0;
  ++gPowerUpCount;
}

void PowerUpDraw() {
  if (gPowerUp.collected == 0) {
    gvDraw::Blit(Trunc(gPowerUp.x), Trunc(gPowerUp.y), gImgPOWER, 0, 0, 60, 60);
    return;
  }
  // The reward ladder, each test on the count as the one before left it: an item spawned
  // before the last death (count 0) gives two bombs, the first and second since then one,
  // the third and later ones power level 2 and two bombs.
  if (gPowerUpCount == 0) {
    gWeaponPower1 = 1;
    gWeaponPower2 = 0;
    gPowerUpCount = 1;
    gBombStock += 1;
  }
  if (gPowerUpCount == 1) {
    gWeaponPower1 = 1;
    gWeaponPower2 = 0;
    gBombStock += 1;
  }
  if (gPowerUpCount >= 2) {
    gWeaponPower1 = 1;
    gWeaponPower2 = 0;
    gBombStock += 1;
  }
  if (gPowerUpCount >= 3) {
    gWeaponPower1 = 1;
    gWeaponPower2 = 1;
    gBombStock += 1;
  }
  ParkPowerUp();
  gPowerUp.collected = 0;
}

void PowerUpMove() {
  if (gPowerUp.active != 0) gPowerUp.x -= gPowerUp.speed * gFrameSeconds;
  if (gPowerUp.x < -60) ParkPowerUp();
}

void PowerUpHit() {
  gPowerUp.collected = 1;
  gvSound::Play(gSndBOM, -1);
}

bool PowerUpPickupTest() {
  if (gPowerUp.active == 0 || !(gPowerUp.y > 0)) return false;
  const int px = Trunc(gPlayerX);
  const int py = Trunc(gPlayerY);
  const int ix = Trunc(gPowerUp.x);
  const int iy = Trunc(gPowerUp.y);
  return ix - 60 <= px && px <= ix + 50 && iy - 60 <= py && py <= iy + 30;
}
