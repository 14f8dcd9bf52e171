/*
 * Writes the starting values of a run straight into the shared globals, with small helpers for the
 * tile strips and the two launch banners. It draws nothing and returns nothing. The ship is parked
 * first and then moved by the control flags, so that order has to stay.
 */
#include "scenes/new_game.h"

#include "engine/system/globals.h"
#include "play/background.h"
#include "play/park.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/player_shots.h"
#include "play/power_up.h"
#include "play/profile.h"

namespace {

// Tiles sit edge to edge at x 0, 640, 1280 and so on, all at the one height given.
void LayOutHorizontalStrip(BackgroundTile (&tiles)[kHorizontalTiles], float y) {
  for (int i = 0; i < kHorizontalTiles; ++i) {
    tiles[i].x = static_cast<float>(640 * i);
    tiles[i].y = y;
  }
}

// Tiles 0 to 4999 go down the strip in 640-pixel steps; the last tile is left where it is.
void LayOutVerticalStrip(BackgroundTile (&tiles)[kVerticalTiles], float x) {
  for (int i = 0; i < kVerticalTiles - 1; ++i) {
    tiles[i].x = x;
    tiles[i].y = static_cast<float>(640 * i);
  }
}

void ParkBanner(LaunchBanner& banner) {
  // Counter and flag go back together with the position, so a banner that had finished can run
  // again.
  banner.counter = 0;
  banner.done = 0;
  banner.x = kParkX;
  banner.y = kParkY;
}

}  // namespace

void NewGameReset() {
  LayOutHorizontalStrip(gBack1Tiles, 1.0f);
  LayOutHorizontalStrip(gBack2Tiles, 0.0f);
  LayOutHorizontalStrip(gBack1UTiles, 0.0f);
  LayOutHorizontalStrip(gBack3Tiles, 0.0f);

  LayOutVerticalStrip(gVertical5Tiles, 0.0f);
  LayOutVerticalStrip(gVertical6Tiles, 0.0f);
  LayOutVerticalStrip(gVertical7Tiles, 0.0f);
  LayOutVerticalStrip(gVertical8Tiles, -500.0f);

  gPlayerX = kParkX;
  gPlayerY = kParkY;

  gScore = 0;
  gBombStock = 5;
  gLives = 999;
  gStageClock = 0;
  gBossPhaseClock = 0;

  // The ship's starting place by the control mode; with neither flag it stays parked.
  if (gKeyboardControl > 0) {
    gPlayerX = 60.0f;
    gPlayerY = static_cast<float>(Profile().shipStartY);
  }
  // Tested after the keyboard, so the mouse position wins when both flags are set. A mouse at 400,
  // 300 puts the ship at 360, 270.
  if (gMouseControl > 0) {
    gPlayerX = static_cast<float>(gMouseX - 40);
    gPlayerY = static_cast<float>(gMouseY - 30);
  }

  gPowerUp.x = kParkX;
  gPowerUp.y = kParkY;
  gPowerUp.speed = 0;
  gPowerUp.active = 0;
  gPowerUp.collected = 0;
  gWeaponPower1 = 0;
  gWeaponPower2 = 0;
  gPowerUpCount = 0;

  ParkBanner(gLaunchBanner1);
  ParkBanner(gLaunchBanner2);
}
