#pragma once
// gvDraw: the screen, its picture objects, blits, effects, transitions and present.

extern int gScreenWidth;          // size of the screen and the back buffer
extern int gScreenHeight;
extern int gDefaultScreenWidth;   // the size the program asks for
extern int gDefaultScreenHeight;
extern int gVSyncOn;              // present waits for the vertical blank
extern int gTransitionLevel;      // steps left of a running screen transition, 0 when none
extern int gScrollViewOn;         // the scroll view is on

class gvDraw {
 public:
  static void SetVSync(int on);
};
