#pragma once
// The opening demo: the attract screen of game mode 1. Over the scrolling stage-1 background
// and the star field, three boss pictures sink into place trailing sparks, then fly off to
// the right behind coloured speed lines while the title stands over them, in a loop of 1200
// frames. Enter leads to the course select.

// One spark's offset from the point where its row's sparks start.
struct DemoSpark {
  int x, y;
};

constexpr int kDemoLoopFrames = 1200;
constexpr int kDemoRows = 3;
constexpr int kDemoSparks1 = 20;
constexpr int kDemoSparks2 = 40;
constexpr int kDemoSparks3 = 100;

extern int gDemoFrame;            // 1 to 1200 while the demo runs; 0 right after a wrap
extern int gDemoRowX[kDemoRows];  // x offset of rows 1 to 3: grows once the row flies off
extern int gDemoRowY[kDemoRows];  // y offset of rows 1 to 3: the sinking and the wobble
extern int gDemoColour;           // phase of the speed lines' colour, -256 to 256
extern DemoSpark gDemoSparks1[kDemoSparks1];
extern DemoSpark gDemoSparks2[kDemoSparks2];
extern DemoSpark gDemoSparks3[kDemoSparks3];

// One frame of the demo; the main loop runs it on every due frame of mode 1.
void SceneDemo();
