#pragma once
// The display profile: everything that differs between the 800 x 480 windowed program and
// the 800 x 600 full-screen one. One constant record per program, chosen once at start-up.

struct DisplayProfile {
  const char* programName;
  int screenWidth;
  int screenHeight;
  int fullScreen;       // 1 full screen, 0 window
  int setsWindowBlock;  // 1: the windowed program stores its window settings after Init
  int windowFlags;      // stored by the windowed program (run while inactive, normal z-order)
  int playfieldTop;     // 0, or 60 on the 800 x 600 screen
  int clipLeft, clipTop, clipRight, clipBottom;  // the playfield
  int shipStartY;       // a new game puts a key-steered ship at y 210, or 240 at 800 x 600
  int shipTopY;         // the ship's top edge stays within [shipTopY, shipBottomY]:
  int shipBottomY;      // 0 to 420, or 60 to 480 at 800 x 600
  int powerUpTopY;      // the power-up item enters at y powerUpTopY + 0 to 389
  int bombShotBottomY;  // a bomb shot leaves the field past y 480, or 540 at 800 x 600
  int enemyBottomY;     // enemy weapons that follow the playfield leave past y 480 (540)
  int continuePromptY;  // the continue prompt stands at y 190, or 220 at 800 x 600
  int upperLaneY;       // the upper lane flyers enter at y 50, or 170 at 800 x 600
  int heavyHoldY;       // the heavies' path scripts hold at y 140, or 170 at 800 x 600
};

extern const DisplayProfile kWideProfile;
extern const DisplayProfile kStdProfile;

// The profile in force; kWideProfile until one is selected.
const DisplayProfile& Profile();
void SelectProfile(const DisplayProfile& profile);

// The window title, shared by both programs (and so is the single-instance lock).
extern const char kGameTitle[];
