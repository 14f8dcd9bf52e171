/*
 * Defines the run's shared counters, flags and clocks, all starting at 0.
 */
#include "play/play_state.h"

int32_t gScore = 0;
int32_t gHighScore = 0;
// ContinuePromptShow takes 0 as run out, so lives must be set before play.
int32_t gLives = 0;
int32_t gBombStock = 0;

int gCourse1Stage = 0;
int gCourse2Stages = 0;
int gCourse3Stages = 0;
int gBackgroundOff = 0;
int gExplosionBlend = 0;
int gEnemyFireLevel = 0;
int gEnemyFireBoost = 0;

int gPaused = 0;
int gContinuePrompt = 0;

float gStageClock = 0;
float gBossPhaseClock = 0;
int gSceneFrame = 0;
int gContinueDeclined = 0;
float gGameOverClock = 0;
float gGameOverCaptionHeight = 0;
