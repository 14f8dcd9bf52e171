#pragma once
// Run-level play state: score, lives and bombs, the chosen course and options, and the
// stage clocks. Everything here is static and single.
#include <cstdint>

// Score, lives and bombs.
extern int32_t gScore;      // 0 to 999,999,999
extern int32_t gHighScore;  // kept for the run of the program only
extern int32_t gLives;      // 999 at a new game; 0 or below stops the stage
extern int32_t gBombStock;  // bombs in stock

// The chosen course (exactly one flag is 1 during play) and the options of the course
// select.
extern int gCourse1Stage;
extern int gCourse2Stages;
extern int gCourse3Stages;
extern int gBackgroundOff;   // 1: the stages draw only the star field
extern int gExplosionBlend;  // 1: enemy explosions drawn with the blend blits
extern int gEnemyFireLevel;
extern int gEnemyFireBoost;

// The pause (key S) and the continue prompt, during which S does nothing. The HUD's continue
// prompt sets and clears both; the key handler toggles the pause.
extern int gPaused;
extern int gContinuePrompt;

// Clocks and counters of the stage scenes.
extern float gStageClock;      // the stage clock, 20 units per second (18 in stage 3)
extern float gBossPhaseClock;  // stage 1's second clock, for its boss window
extern int gSceneFrame;        // frames run since the last wave reset
extern int gContinueDeclined;
extern float gGameOverClock;          // game-over clock, 20 units per second
extern float gGameOverCaptionHeight;  // height of the stretched game-over caption
