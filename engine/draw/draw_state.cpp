/*
 * Starts the present idle: no vertical-blank wait, no running transition, scroll view off.
 */
#include "engine/draw/draw.h"

int gVSyncOn = 0;
int gTransitionLevel = 0;
int gScrollViewOn = 0;
EngineObjectId gScrollViewImage = 0;
EngineObjectId gScrollViewTile = 0;

void gvDraw::SetVSync(int on) { gVSyncOn = on; }
