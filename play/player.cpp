#include "play/player.h"

#include <cmath>
#include <numbers>

#include "engine/draw/draw.h"
#include "engine/sound/sound.h"
#include "engine/system/convert.h"
#include "engine/system/globals.h"
#include "engine/system/system.h"
#include "engine/timer/timer.h"
#include "platform/codes.h"
#include "play/assets.h"
#include "play/background.h"
#include "play/bomb.h"
#include "play/park.h"
#include "play/play_state.h"
#include "play/player_shots.h"
#include "play/power_up.h"
#include "play/profile.h"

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

namespace {

// The eight keys the ship reads, each with its own edge state. A key counts as held only in
// state 3: the frame in which it goes down does not count.
enum PlayerKey { kLeft, kRight, kUp, kDown, kKeyC, kKeyV, kShift, kCtrl, kPlayerKeyCount };
constexpr int kPlayerVirtualKeys[kPlayerKeyCount] = {
    pf::vk::Left, pf::vk::Right, pf::vk::Up, pf::vk::Down, 'C', 'V', pf::vk::Shift, pf::vk::Control,
};
KeyState gPlayerKeys[kPlayerKeyCount] = {};

bool Held(PlayerKey key) { return gPlayerKeys[key] == 3; }

constexpr int kInvincibleLength = 249;
constexpr float kDebrisSpeed = 280.0f;
constexpr int kRingSize = 16;
constexpr int kRingCount = 5;
// Dead frame in which each ring leaves the ship.
constexpr int kRingLaunchFrame[kRingCount] = {1, 10, 20, 30, 40};
constexpr double kDegree = std::numbers::pi / 180.0;

// Sets the sideways drift of every tile of the vertical strips of stages 5, 6 and 7.
void SetVerticalDrift(float drift5, float drift6, float drift7) {
  for (BackgroundTile& tile : gVertical5Tiles) tile.drift = drift5;
  for (BackgroundTile& tile : gVertical6Tiles) tile.drift = drift6;
  for (BackgroundTile& tile : gVertical7Tiles) tile.drift = drift7;
}

// A fragment that left the field: off screen and inactive; its counters run on.
void ParkDebris(PlayerDebris& fragment) {
  fragment.active = 0;
  fragment.x = kParkX;
  fragment.y = kParkY;
}

// Puts all 80 fragments back to their idle state, ready for the next death; the angle is
// left for the next launch to set.
void ResetDebris() {
  for (PlayerDebris& fragment : gPlayerDebris) {
    ParkDebris(fragment);
    fragment.speed = 0;
    fragment.cellColumn = 0;
    fragment.cellRow = 0;
    fragment.cellClock = 0;
    fragment.frameCounter = 0;
  }
}

// Sends fragment k off from the ship's corner. The ring is turned so that its first
// direction points from the corner to the screen point (20, 20); a corner exactly on that
// point takes 270 degrees (straight up).
void LaunchDebris(int k) {
  PlayerDebris& fragment = gPlayerDebris[k];
  fragment.active = 1;
  fragment.x = gPlayerX;
  fragment.y = gPlayerY;
  fragment.speed = kDebrisSpeed;
  const double dy = 20.0 - static_cast<double>(fragment.y);
  const double dx = 20.0 - static_cast<double>(fragment.x);
  const double toCorner = (dx == 0 && dy == 0) ? 270.0 * kDegree : std::atan2(dy, dx);
  fragment.angle = static_cast<float>(toCorner + k * 22.5 * kDegree);
}

}  // namespace

void PlayerInput() {
  for (int key = 0; key < kPlayerKeyCount; ++key) {
    gvSystem::KeyTrigger(kPlayerVirtualKeys[key], gPlayerKeys[key]);
  }
  if (gInputLock != 0) {
    for (int key = 0; key < kPlayerKeyCount; ++key) {
      if (key != kCtrl) gPlayerKeys[key] = 0;
    }
  }

  // Movement: Right is tested after Left and Down after Up, so they win when both are held.
  // Only ship types 1 and 2 have a speed; the strips' drift follows the keys regardless.
  const bool typed = gShipType == 1 || gShipType == 2;
  const float speed = gShipType == 1 ? 177.0f : 200.0f;
  if (Held(kLeft)) {
    if (typed) gPlayerVelX = -speed;
    SetVerticalDrift(55.0f, 60.0f, 65.0f);
  }
  if (Held(kRight)) {
    if (typed) gPlayerVelX = speed;
    SetVerticalDrift(-55.0f, -60.0f, -65.0f);
  }
  if (Held(kUp) && typed) gPlayerVelY = -speed;
  if (Held(kDown) && typed) gPlayerVelY = speed;

  // The bomb trigger does not look at the stock: with none left the bomb schedule ends the
  // bomb in this same frame, but the weapons stay silent for the frame.
  if (gBombActive == 0 && gLaserEnabled == 1 && gShotEnabled == 1) {
    if ((Held(kKeyV) && Held(kKeyC)) || gLeftDoubleClick != 0 || (Held(kCtrl) && Held(kShift))) {
      gBombActive = 1;
      gLaserEnabled = 0;
      gShotEnabled = 0;
      gBombFrame = 0;
    }
  }

  // Each held trigger advances its weapon's rhythm once, so both triggers of one weapon fire
  // it twice as often.
  if (gLaserEnabled == 1 && (Held(kShift) || gLeftButtonDown != 0) && typed) PlayerLaserAutofire();
  if (gShotEnabled == 1 && (Held(kCtrl) || gRightButtonDown != 0) && typed) {
    PlayerMainShotAutofire();
  }
  if (gLaserEnabled == 1 && Held(kKeyC) && typed) PlayerLaserAutofire();
  if (gShotEnabled == 1 && Held(kKeyV) && typed) PlayerMainShotAutofire();
}

void PlayerMove() {
  gPlayerVelX = 0;
  gPlayerVelY = 0;
  PlayerInput();
  const DisplayProfile& profile = Profile();
  gPlayerX += gPlayerVelX * gFrameSeconds;
  if (gPlayerX < 0) gPlayerX = 0;
  if (gPlayerX > 480) gPlayerX = 480;
  gPlayerY += gPlayerVelY * gFrameSeconds;
  if (gPlayerY < profile.shipTopY) gPlayerY = static_cast<float>(profile.shipTopY);
  if (gPlayerY > profile.shipBottomY) gPlayerY = static_cast<float>(profile.shipBottomY);
}

void PlayerDraw() {
  if (gKeyboardControl == 1) {
    gvDraw::Blit(Trunc(gPlayerX), Trunc(gPlayerY), gImgMYME1, 0, 0, 80, 60);
  }
  if (gMouseControl == 1) {
    gvDraw::Blit(Trunc(gPlayerX), Trunc(gPlayerY), gImgMYME1, 0, 0, 80, 60);
    // Left unclamped until PlayerMove later in the frame: the enemy weapons of this frame
    // test the pointer's own position.
    gPlayerX = static_cast<float>(gMouseX - 40);
    gPlayerY = static_cast<float>(gMouseY - 30);
  }

  if (gPlayerAlive != 0) {
    if (gPlayerInvincible != 0) {
      ++gInvincibleFrames;
      if (gInvincibleFrames == kInvincibleLength) {
        gInvincibleFrames = 0;
        gPlayerAlive = 1;
        gPlayerInvincible = 0;
        ResetDebris();
      }
    }
    return;
  }

  if (gPlayerInvincible == 1) {
    gPlayerAlive = 1;  // a hit during the invincible period is undone
    return;
  }
  PlayerDeathUpdate();
  PlayerDebrisDraw();
  PlayerDebrisMove();
  gPlayerVelX = 0;
  gPlayerVelY = 0;
  gvSound::Play(gSndBOM, -1);
  gWeaponPower1 = 0;
  gWeaponPower2 = 0;
  gPowerUpCount = 0;
}

void PlayerDeathUpdate() {
  // All 80 counters run together; from the 50th dead frame the ship revives, invincible.
  for (PlayerDebris& fragment : gPlayerDebris) {
    ++fragment.frameCounter;
    if (fragment.frameCounter >= 50 && fragment.frameCounter <= 250) {
      gPlayerAlive = 1;
      gPlayerInvincible = 1;
    }
  }
  for (int ring = 0; ring < kRingCount; ++ring) {
    for (int k = ring * kRingSize; k < (ring + 1) * kRingSize; ++k) {
      if (gPlayerDebris[k].frameCounter != kRingLaunchFrame[ring]) continue;
      if (gPlayerDebris[k].active != 0) continue;
      LaunchDebris(k);
      // The last ring is where the death is paid for: one life per fragment.
      if (ring == kRingCount - 1) --gLives;
    }
  }
}

void PlayerDebrisDraw() {
  for (PlayerDebris& fragment : gPlayerDebris) {
    const int left = 60 * fragment.cellColumn;
    const int top = 60 * fragment.cellRow;
    gvDraw::Blit(Trunc(fragment.x), Trunc(fragment.y), gImgGFBAK1, left, top, left + 60, top + 60);
    // A 15-frame cycle: columns 0 to 7 of row 0, then columns 1 to 7 of row 1.
    ++fragment.cellClock;
    if (fragment.cellClock <= 7) {
      ++fragment.cellColumn;
      fragment.cellRow = 0;
    }
    if (fragment.cellClock == 8) fragment.cellColumn = 0;
    if (fragment.cellClock >= 8 && fragment.cellClock <= 14) {
      ++fragment.cellColumn;
      fragment.cellRow = 1;
    }
    if (fragment.cellClock >= 15) {
      fragment.cellColumn = 0;
      fragment.cellRow = 0;
      fragment.cellClock = 0;
    }
  }
}

void PlayerDebrisMove() {
  const double bottom = Profile().clipBottom;  // the playfield's bottom edge
  for (PlayerDebris& fragment : gPlayerDebris) {
    if (fragment.active == 0) continue;
    const double step = static_cast<double>(fragment.speed) * gFrameSeconds;
    fragment.y =
        static_cast<float>(fragment.y + std::sin(static_cast<double>(fragment.angle)) * step);
    fragment.x =
        static_cast<float>(fragment.x + std::cos(static_cast<double>(fragment.angle)) * step);
    if (fragment.x > 800 || fragment.x < -60 || fragment.y > bottom || fragment.y < -60) {
      ParkDebris(fragment);
    }
  }
}
