#include "engine/draw/draw.h"

int gScreenWidth = 0;
int gScreenHeight = 0;
int gDefaultScreenWidth = 800;
int gDefaultScreenHeight = 600;
int gVSyncOn = 0;
int gTransitionLevel = 0;
int gScrollViewOn = 0;

void gvDraw::SetVSync(int on) { gVSyncOn = on; }
