#include "play/background.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/draw/draw.h"
#include "engine/system/convert.h"
#include "engine/system/random.h"
#include "engine/timer/timer.h"
#include "play/assets.h"
#include "play/park.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/profile.h"

BackgroundTile gBack1Tiles[kHorizontalTiles] = {};
BackgroundTile gBack2Tiles[kHorizontalTiles] = {};
BackgroundTile gBack1UTiles[kHorizontalTiles] = {};
BackgroundTile gBack3Tiles[kHorizontalTiles] = {};

BackgroundTile gVertical5Tiles[kVerticalTiles] = {};
BackgroundTile gVertical6Tiles[kVerticalTiles] = {};
BackgroundTile gVertical7Tiles[kVerticalTiles] = {};
BackgroundTile gVertical8Tiles[kVerticalTiles] = {};

StarDot gStarDots[kStarDots] = {};

LaunchBanner gLaunchBanner1 = {};
LaunchBanner gLaunchBanner2 = {};
float gCaptionZoomHeight = 0;

int gImgVertical5 = 0, gImgVertical6 = 0, gImgVertical7 = 0, gImgVertical8 = 0;
int gImgSidePanel = 0;
int gImgPlayerPortrait = 0;
int gImgLaunchBanner1 = 0, gImgLaunchBanner2 = 0;

namespace {

// A window of the stage clock, closed at both ends, and the speed it adds while the clock
// lies in it. Every window that holds the clock adds its speed, so at a shared edge both
// neighbours count.
struct ClockWindow {
  float lo, hi;
  float speed;  // pixels per second
};

constexpr float kNoEnd = std::numeric_limits<float>::infinity();

// clang-format off
constexpr ClockWindow kFrontStripSchedule[] = {
    {0, 500, 130},     {500, 530, 150},   {530, 560, 250},
    {560, 590, 350},   {590, 620, 450},   {620, 650, 550},
    {650, 1000, 350},  {1000, 1150, 250}, {1150, kNoEnd, 160},
};
constexpr ClockWindow kVertical5Schedule[] = {
    {0, 500, 150},     {500, 530, 150},    {530, 560, 250},
    {560, 590, 350},   {590, 620, 450},    {620, 650, 2550},
    {650, 1000, 600},  {1000, 1150, 2550}, {1150, kNoEnd, 400},
};
constexpr ClockWindow kVertical6Schedule[] = {
    {0, 600, 140},     {600, 650, 200},    {650, 700, 250},
    {700, 750, 300},   {750, 800, 370},    {800, 850, 430},
    {850, 900, 530},   {900, 1150, 320},   {1150, kNoEnd, 140},
};
constexpr ClockWindow kVertical7Schedule[] = {
    {0, 500, 150},     {500, 530, 200},   {530, 560, 300},
    {560, 590, 400},   {590, 620, 2550},  {620, 650, 600},
    {650, 1000, 640},  {1000, 1150, 360}, {1150, kNoEnd, 200},
};
constexpr ClockWindow kVertical8Schedule[] = {
    {0, 500, 150},     {500, 530, 200},   {530, 560, 300},
    {560, 590, 400},   {590, 620, 2550},  {620, 650, 600},
    {650, 1000, 450},  {1000, 1150, 300}, {1150, kNoEnd, 140},
};
// clang-format on

float ScheduleSpeed(std::span<const ClockWindow> schedule) {
  float speed = 0;
  for (const ClockWindow& w : schedule) {
    if (gStageClock >= w.lo && gStageClock <= w.hi) speed += w.speed;
  }
  return speed;
}

// The front strips also run 160 pixels per second faster whenever the boss-phase clock is 0
// or more, which it always is: it only grows from 0.
float FrontStripSpeed() {
  float speed = ScheduleSpeed(kFrontStripSchedule);
  if (gBossPhaseClock >= 0) speed += 160;
  return speed;
}

// Draws every tile of a horizontal strip, holds it at its row and moves it left. Once the
// last tile has passed the left edge the strip starts over from its first tile.
void ScrollHorizontal(BackgroundTile (&tiles)[kHorizontalTiles], int picture, int height, float row,
                      float speed) {
  for (BackgroundTile& tile : tiles) {
    gvDraw::Blit(Trunc(tile.x), Trunc(tile.y), picture, 0, 0, 640, height);
    tile.y = row;
    tile.x -= speed * gFrameSeconds;
  }
  if (tiles[kHorizontalTiles - 1].x < 0) {
    for (int i = 0; i < kHorizontalTiles; ++i) {
      tiles[i].x = static_cast<float>(640 * i);
      tiles[i].y = row;
    }
  }
}

// A vertical strip runs downward. The last tile a new game lays out decides the restart: once
// it has come down to the top edge, every tile is laid again upward from y 0, 480 pixels
// apart, and the layer's pass ends for this frame. (The first pass after a new game, whose
// layout runs downward, restarts at once.)
constexpr int kVerticalRestartTile = kVerticalTiles - 2;

// A banner that has flown off the top waits at the parking place's x, above the playfield.
constexpr float kBannerGoneY = -500.0f;

void RestartVertical(BackgroundTile (&tiles)[kVerticalTiles]) {
  for (int j = 0; j < kVerticalTiles; ++j) tiles[j].y = static_cast<float>(-480 * j);
}

// Stages 5 to 7: each tile also drifts sideways at the speed the player's input left in it,
// which is then used up, and stays within 100 pixels of the left edge either way.
void ScrollVertical(BackgroundTile (&tiles)[kVerticalTiles], int picture,
                    std::span<const ClockWindow> schedule) {
  const float speed = ScheduleSpeed(schedule);
  for (BackgroundTile& tile : tiles) {
    gvDraw::Blit(Trunc(tile.x), Trunc(tile.y), picture, 0, 0, 640, 480);
    tile.y += speed * gFrameSeconds;
    tile.x += tile.drift * gFrameSeconds;
    tile.drift = 0;
    tile.x = std::clamp(tile.x, -100.0f, 100.0f);
    if (tiles[kVerticalRestartTile].y >= 0) {
      RestartVertical(tiles);
      return;
    }
  }
}

// Stage 8: a narrower picture pinned at x 100, without drift.
void ScrollVerticalPinned(BackgroundTile (&tiles)[kVerticalTiles], int picture,
                          std::span<const ClockWindow> schedule) {
  const float speed = ScheduleSpeed(schedule);
  for (BackgroundTile& tile : tiles) {
    gvDraw::Blit(Trunc(tile.x), Trunc(tile.y), picture, 0, 0, 440, 480);
    tile.x = 100;
    tile.y += speed * gFrameSeconds;
    if (tiles[kVerticalRestartTile].y >= 0) {
      RestartVertical(tiles);
      return;
    }
  }
}

}  // namespace

void Back1Scroll() {
  ScrollHorizontal(gBack1Tiles, gImgBACK1, 478, static_cast<float>(1 + Profile().playfieldTop),
                   140);
}

void Back2Scroll() {
  ScrollHorizontal(gBack2Tiles, gImgBACK2, 480, static_cast<float>(Profile().playfieldTop), 100);
}

void Back1UScroll() {
  ScrollHorizontal(gBack1UTiles, gImgBACK1U, 480, static_cast<float>(Profile().playfieldTop),
                   FrontStripSpeed());
}

void Back3Scroll() {
  ScrollHorizontal(gBack3Tiles, gImgBACK3, 480, static_cast<float>(Profile().playfieldTop),
                   FrontStripSpeed());
}

void VerticalScroll5() { ScrollVertical(gVertical5Tiles, gImgVertical5, kVertical5Schedule); }
void VerticalScroll6() { ScrollVertical(gVertical6Tiles, gImgVertical6, kVertical6Schedule); }
void VerticalScroll7() { ScrollVertical(gVertical7Tiles, gImgVertical7, kVertical7Schedule); }
void VerticalScroll8() { ScrollVerticalPinned(gVertical8Tiles, gImgVertical8, kVertical8Schedule); }

// Each dot is drawn before it moves, so a dot that comes back at x 800 first shows in the
// next frame. The new kind, height and speed are drawn in that order.
void StarFieldUpdate(int range, int min) {
  for (StarDot& dot : gStarDots) {
    gvDraw::Blit(Trunc(dot.x), Trunc(dot.y), gImgMYMY, 139 + 3 * dot.kind, 70, 142 + 3 * dot.kind,
                 80);
    dot.x -= dot.speed * gFrameSeconds;
    if (dot.x < -6) {
      dot.kind = Rand() % 7;
      dot.x = 800;
      dot.y = static_cast<float>(Rand() % 480 + Profile().playfieldTop);
      dot.speed = static_cast<float>(Rand() % range + min);
    }
  }
}

// Two 100-pixel columns at the sides, each four 50 x 120 cells high and two wide.
void SidePanelsDraw() {
  for (int x : {0, 50, 540, 590}) {
    for (int y : {0, 120, 240, 360}) gvDraw::BlitSolid(x, y, gImgSidePanel, 0, 0, 50, 120);
  }
}

void PlayerPortraitDraw() {
  if (gPlayerAlive == 0 || (gShipType != 1 && gShipType != 2)) return;
  gvDraw::Blit(Trunc(gPlayerX) - 120, Trunc(gPlayerY) - 270, gImgPlayerPortrait, 0, 0, 300, 240);
}

// The game-over caption, zooming in at another column.
void CaptionZoomDraw() {
  if (gInputLock == 0) return;
  const int h = Trunc(gCaptionZoomHeight);
  gvDraw::BlitStretch(170, (480 - h) / 2, gImgMYMY, 81, 70, 136, 80, 300, h);
  gCaptionZoomHeight += 30 * gFrameSeconds;
}

// The banner of the chosen ship rises from the bottom edge, slowly for its first frames and
// faster from the 180th; near the top it puts the ship at its launch place, and once it has
// left the screen it is parked and done.
void LaunchBannerDraw() {
  LaunchBanner* banner = nullptr;
  int picture = 0, width = 0, height = 0;
  float column = 0;
  if (gShipType == 1) {
    banner = &gLaunchBanner1;
    picture = gImgLaunchBanner1;
    width = 440;
    height = 380;
    column = 100;
  } else if (gShipType == 2) {
    banner = &gLaunchBanner2;
    picture = gImgLaunchBanner2;
    width = 480;
    height = 390;
    column = 80;
  } else {
    return;
  }
  if (banner->done != 0) return;

  gvDraw::Blit(Trunc(banner->x), Trunc(banner->y), picture, 0, 0, width, height);
  banner->counter += 1;
  if (banner->counter <= 10) {
    banner->x = column;
    banner->y = 480;
  }
  if (banner->counter >= 11) {
    banner->x = column;
    banner->y -= 160 * gFrameSeconds;
  }
  if (banner->counter >= 180) {
    banner->x = column;
    banner->y -= 400 * gFrameSeconds;
  }
  if (banner->y < 50) {
    gPlayerX = 290;
    gPlayerY = 210;
  }
  if (banner->y < -380) {
    banner->x = kParkX;
    banner->y = kBannerGoneY;
    banner->counter = 0;
    banner->done = 1;
  }
}

// Raises its own copy of the value and so changes nothing.
void ClampAtLeastOne(int value) {
  if (value <= 0) value = 1;
}
