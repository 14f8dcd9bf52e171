/*
 * Defines the storage that the background code shares: four sets of horizontal tiles, four of
 * vertical tiles, the star dots, two launch banners and the image numbers. Everything is zero at
 * program start, and no logic runs here.
 */
#include "game/background.h"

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
