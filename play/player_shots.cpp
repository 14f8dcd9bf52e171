/*
 * Fires the player's shots in step with a repeating counter and draws those in flight. An autofire
 * step advances its weapon's counter and, on multiples of four, calls the fire function with a
 * slot index; that places the slot's shots at the ship's position and marks them active. A slot
 * that is still active refuses the launch. Nothing here moves a shot or clears the flag, so a slot
 * fires again only after other code has freed it.
 */
#include "play/player_shots.h"

#include "engine/draw/draw.h"
#include "engine/sound/sound.h"
#include "engine/system/convert.h"
#include "play/assets.h"
#include "play/player.h"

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
PlayerShot gUpShotsLeftPower2[13] = {};
PlayerShot gUpShotsRightPower2[13] = {};

int gLaserTimer = 0;
int gShotTimer = 0;
int gLaserEnabled = 0;
int gShotEnabled = 0;
int gWeaponPower1 = 0;
int gWeaponPower2 = 0;

namespace {

// Fires a shot with the given place and steps, unless it still flies.
bool Launch(PlayerShot& shot, int x, int y, int dx, int dy) {
  if (shot.active != 0) return false;
  shot.active = 1;
  shot.x = x;
  shot.y = y;
  shot.dx = dx;
  shot.dy = dy;
  return true;
}

// The same for the straight shots, which keep their vertical step as it was.
bool LaunchStraight(PlayerShot& shot, int x, int y, int dx) {
  return Launch(shot, x, y, dx, shot.dy);
}

// One autofire step of a weapon with its counter and fire operation.
void AutofireStep(int& timer, void (*fire)(int)) {
  // One round of 100 steps holds 25 launches: step 8 fires slot 2, step 9 fires nothing.
  ++timer;
  for (int k = 1; k <= 25; ++k) {
    if (timer == 4 * k) fire(k);
  }
  // Wrapping after the loop lets step 100 still fire slot 25; the next step counts from 1 again.
  if (timer == 100) timer = 0;
}

void DrawActive(const PlayerShot& shot, int picture, int width, int height) {
  if (shot.active != 0) gvDraw::Blit(shot.x, shot.y, picture, 0, 0, width, height);
}

}  // namespace

void PlayerLaserAutofire() { AutofireStep(gLaserTimer, PlayerLaserFire); }
void PlayerMainShotAutofire() { AutofireStep(gShotTimer, PlayerMainShotFire); }

void PlayerLaserFire(int k) {
  if (k < 0 || k >= 26) return;
  const int px = Trunc(gPlayerX);
  const int py = Trunc(gPlayerY);
  // The sound depends on the straight shot alone, so a step whose straight slot is still flying is
  // silent even if side shots leave.
  if (LaunchStraight(gLaserShots[k], px + 48, py, 10)) gvSound::Play(gSndSHOT, -1);
  if (gWeaponPower1 == 1) {
    Launch(gLaserShotsUp[k], px + 50, py, 10, 2);
    Launch(gLaserShotsDown[k], px + 50, py, 10, 2);
  }
}

void PlayerMainShotFire(int k) {
  if (k < 0 || k >= 26) return;
  const int px = Trunc(gPlayerX);
  const int py = Trunc(gPlayerY);
  if (LaunchStraight(gMainShots[k], px + 48, py + 15, 10)) gvSound::Play(gSndSHOT, -1);
  if (gWeaponPower1 == 1) {
    // This pair shifts 2 pixels vertically for 14 across; the steep pair below shifts 4 for 10.
    Launch(gMainShotsUp[k], px + 50, py + 10, 14, 2);
    Launch(gMainShotsDown[k], px + 50, py + 10, 14, 2);
  }
  if (gWeaponPower2 == 1) {
    Launch(gMainShotsSteepUp[k], px + 50, py + 10, 10, 4);
    Launch(gMainShotsSteepDown[k], px + 50, py + 10, 10, 4);
  }
}

void PlayerUpShotFire(int k) {
  // These pools have 13 slots, so indexes 13 to 25, valid for the other weapons, are turned away.
  if (k < 0 || k >= 13) return;
  const int px = Trunc(gPlayerX);
  const int py = Trunc(gPlayerY);
  // The straight upward shot keeps its horizontal step as it was.
  if (Launch(gUpShots[k], px - 30, py - 38, gUpShots[k].dx, 20)) gvSound::Play(gSndSHOT, -1);
  if (gWeaponPower1 == 1) {
    Launch(gUpShotsLeft[k], px - 30, py - 38, 6, 20);
    Launch(gUpShotsRight[k], px + 30, py - 38, 6, 20);
  }
  if (gWeaponPower2 == 1) {
    Launch(gUpShotsLeftPower2[k], px - 30, py - 38, 10, 20);
    Launch(gUpShotsRightPower2[k], px + 30, py - 38, 10, 20);
  }
}

void PlayerShotsDraw() {
  if (gShipType != 1 && gShipType != 2) return;
  const bool type1 = gShipType == 1;
  const int laser = type1 ? gImgMYLZ1 : gImgMYLZ1_1;
  const int laserUp = type1 ? gImgMYLZ2 : gImgMYLZ2_1;
  const int laserDown = type1 ? gImgMYLZ3 : gImgMYLZ3_1;
  for (int k = 0; k < 26; ++k) {
    DrawActive(gLaserShotsUp[k], laserUp, 60, 60);
    DrawActive(gLaserShotsDown[k], laserDown, 60, 60);
    // Drawn after its side shots, the straight laser lies on top of them; the main shots follow in
    // a second loop and cover the lasers.
    DrawActive(gLaserShots[k], laser, 60, 60);
  }
  for (int k = 0; k < 26; ++k) {
    DrawActive(gMainShotsSteepUp[k], gImgMYSHOT13, 60, 40);
    DrawActive(gMainShotsSteepDown[k], gImgMYSHOT14, 60, 40);
    DrawActive(gMainShotsUp[k], gImgMYSHOT11, 60, 40);
    DrawActive(gMainShotsDown[k], gImgMYSHOT12, 60, 40);
    DrawActive(gMainShots[k], gImgMYSHOT1, 60, 30);
  }
}
