#pragma once
// The scenery behind the playfield: four horizontal background strips, four vertical strips
// for the extra stages, and the star field of 140 dots. A few drawing routines that the
// game offers but never calls live here too.
#include <cstdint>

// One tile position of a strip. The horizontal strips ignore drift.
struct BackgroundTile {
  float x, y;   // top-left corner of the tile
  float drift;  // sideways drift of a vertical strip's tile, pixels per second
};

// One dot of the star field.
struct StarDot {
  int32_t kind;  // 0 to 6: which 3 x 10 cell of gImgMYMY is drawn
  float x, y;    // top-left corner
  float drift;   // stays 0: the dots only move left
  float speed;   // leftward, pixels per second
};

// A ship launch banner: a picture that rises from the bottom edge.
struct LaunchBanner {
  int32_t counter;  // frames drawn
  int32_t done;     // 1 once the banner has left the top edge
  float x, y;
};

constexpr int kHorizontalTiles = 5000;  // each strip is 5000 copies of its 640-pixel picture
constexpr int kVerticalTiles = 5001;
constexpr int kStarDots = 140;

// Horizontal strips: stage 1's back layer (also the demo's and the ending's), stage 2's and
// 3's back layer (also the course select's), the front layer of stages 1 and 2, and stage
// 3's front layer.
extern BackgroundTile gBack1Tiles[kHorizontalTiles];
extern BackgroundTile gBack2Tiles[kHorizontalTiles];
extern BackgroundTile gBack1UTiles[kHorizontalTiles];
extern BackgroundTile gBack3Tiles[kHorizontalTiles];

// Vertical strips of stages 5 to 8.
extern BackgroundTile gVertical5Tiles[kVerticalTiles];
extern BackgroundTile gVertical6Tiles[kVerticalTiles];
extern BackgroundTile gVertical7Tiles[kVerticalTiles];
extern BackgroundTile gVertical8Tiles[kVerticalTiles];

extern StarDot gStarDots[kStarDots];

// The two launch banners (ship types 1 and 2) and the height of the zoomed caption.
extern LaunchBanner gLaunchBanner1;
extern LaunchBanner gLaunchBanner2;
extern float gCaptionZoomHeight;

// Picture handles that no loader fills: they hold 0, so their draws read engine object 0.
extern int gImgVertical5, gImgVertical6, gImgVertical7, gImgVertical8;
extern int gImgSidePanel;
extern int gImgPlayerPortrait;
extern int gImgLaunchBanner1, gImgLaunchBanner2;

// Draw and advance one horizontal strip: stage 1's back layer (also the demo's and the
// ending's), the back layer of stages 2 and 3 (also the course select's), the front layer of
// stages 1 and 2, and stage 3's front layer.
void Back1Scroll();
void Back2Scroll();
void Back1UScroll();
void Back3Scroll();

// Draw and advance the vertical strip of stage 5, 6, 7 or 8.
void VerticalScroll5();
void VerticalScroll6();
void VerticalScroll7();
void VerticalScroll8();

// Draws and advances the star field; a dot that leaves at the left edge comes back at x 800
// with a speed of min to min + range - 1 pixels per second.
void StarFieldUpdate(int range, int min);

// Offered drawing routines that nothing in the game calls.
void SidePanelsDraw();
void PlayerPortraitDraw();
void CaptionZoomDraw();
void LaunchBannerDraw();
void ClampAtLeastOne(int value);
