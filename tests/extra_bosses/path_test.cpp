// The later bosses' movement scripts window by window: the first call (a zero step leaves
// bosses 4 and 8 parked, while 5, 6 and 7 take their first window), both bounds of windows,
// the shared bounds where two windows act in order, the gaps, the loops, the same positions
// on both display profiles, and the entrance pictures of bosses 5 and 7 drawn and raised by
// Move while the body is still parked.
#include <string>

#include "families/extra_bosses/bosses.h"
#include "tests/enemies/enemy_fixture.h"

namespace enemytest {
namespace {

using ExtraBossPath = EnemyTest;

struct Block {
  BossState<>* boss;
  void (*move)();
};

const Block kBlocks[] = {
    {&gBoss4, Boss4Move}, {&gBoss5, Boss5Move}, {&gBoss6, Boss6Move},
    {&gBoss7, Boss7Move}, {&gBoss8, Boss8Move},
};

struct PathCase {
  const char* what;
  int boss;            // 4 to 8
  float clock;         // path clock before the call
  float seconds;       // the frame step
  float x, y;          // position before the call
  float wantX, wantY;  // the same on both display profiles
  float wantClock;
};

// With a step of 0.125 s the clock advances 1.25 per call and every speed leg moves an exact
// binary fraction.
const PathCase kPathCases[] = {
    {"4: a zero first step leaves it parked", 4, 0, 0, -500, 2550, -500, 2550, 0},
    {"4: first call", 4, 0, 0.125f, -500, 2550, 640, 90, 1.25f},
    {"4: 30 still places", 4, 28.75f, 0.125f, 1, 2, 640, 90, 30},
    {"4: 30 to 31 is a gap", 4, 29.5f, 0.125f, 1, 2, 1, 2, 30.75f},
    {"4: 31 slides right", 4, 29.75f, 0.125f, 640, 90, 653, 90, 31},
    {"4: 75 slides and then places", 4, 73.75f, 0.125f, 900, 90, 240, 90, 75},
    {"4: 91 right", 4, 89.75f, 0.125f, 240, 90, 247.5f, 90, 91},
    {"4: 116 left", 4, 114.75f, 0.125f, 240, 90, 232.5f, 90, 116},
    {"4: 162 places and then sinks", 4, 160.75f, 0.125f, 1, 2, 240, 100, 162},
    {"4: 172 left", 4, 170.75f, 0.125f, 240, 100, 230, 100, 172},
    {"4: 191 sinks", 4, 189.75f, 0.125f, 240, 100, 240, 110, 191},
    {"4: 201 right and down", 4, 199.75f, 0.125f, 240, 100, 246.25f, 112.5f, 201},
    {"4: 211 left and up", 4, 209.75f, 0.125f, 240, 100, 233.75f, 87.5f, 211},
    {"4: 221 right and up", 4, 219.75f, 0.125f, 240, 100, 246.25f, 87.5f, 221},
    {"4: 240 left and down, then placed", 4, 238.75f, 0.125f, 240, 100, 0, 100, 240},
    {"4: 250 placed, then sinks", 4, 248.75f, 0.125f, 1, 2, 0, 118.75f, 250},
    {"4: 261 rises", 4, 259.75f, 0.125f, 0, 100, 0, 81.25f, 261},
    {"4: 291 right and down", 4, 289.75f, 0.125f, 0, 100, 12.5f, 125, 291},
    {"4: 301 left and up", 4, 299.75f, 0.125f, 0, 100, -12.5f, 75, 301},
    {"4: 311 right and up", 4, 309.75f, 0.125f, 0, 100, 12.5f, 75, 311},
    {"4: 330 left and down", 4, 328.75f, 0.125f, 0, 100, -12.5f, 125, 330},
    {"4: 331 sends the clock back to 80", 4, 329.75f, 0.125f, 5, 6, 5, 6, 80},

    {"5: a zero first step leaves the body parked", 5, 0, 0, -500, 2550, -500, 2550, 0},
    {"5: 61 places it above the screen", 5, 59.75f, 0.125f, 1, 2, 130, -460, 61},
    {"5: 60 is a gap", 5, 58.75f, 0.125f, 1, 2, 1, 2, 60},
    {"5: 91 comes down", 5, 89.75f, 0.125f, 130, -460, 130, -447.5f, 91},
    {"5: 135 comes down and is then placed", 5, 133.75f, 0.125f, 130, -10, 130, 0, 135},
    {"5: 162 placed, then sways right", 5, 160.75f, 0.125f, 1, 2, 140, 0, 162},
    {"5: 172 left", 5, 170.75f, 0.125f, 130, 0, 120, 0, 172},
    {"5: 191 right", 5, 189.75f, 0.125f, 130, 0, 140, 0, 191},
    {"5: 201 right and down", 5, 199.75f, 0.125f, 130, 0, 142.5f, 6.25f, 201},
    {"5: 211 left and up", 5, 209.75f, 0.125f, 130, 0, 117.5f, -6.25f, 211},
    {"5: 221 left and down", 5, 219.75f, 0.125f, 130, 0, 117.5f, 6.25f, 221},
    {"5: 240 right and up", 5, 238.75f, 0.125f, 130, 0, 142.5f, -6.25f, 240},
    {"5: 241 sends the clock back to 151", 5, 239.75f, 0.125f, 5, 6, 5, 6, 151},

    {"6: a zero first step places it", 6, 0, 0, -500, 2550, 90, -360, 0},
    {"6: 90 still places", 6, 88.75f, 0.125f, 1, 2, 90, -360, 90},
    {"6: 91 comes down", 6, 89.75f, 0.125f, 90, -360, 90, -350, 91},
    {"6: 135 comes down and is then placed", 6, 133.75f, 0.125f, 1, 2, 90, 0, 135},
    {"6: 162 placed, then sways right", 6, 160.75f, 0.125f, 1, 2, 100, 0, 162},
    {"6: 231 right and up", 6, 229.75f, 0.125f, 90, 0, 102.5f, -6.25f, 231},
    {"6: 241 sends the clock back to 151", 6, 239.75f, 0.125f, 5, 6, 5, 6, 151},

    {"7: a zero first step leaves the body parked", 7, 0, 0, -500, 2550, -500, 2550, 0},
    {"7: 61 places it above the screen", 7, 59.75f, 0.125f, 1, 2, 70, -400, 61},
    {"7: 91 comes down", 7, 89.75f, 0.125f, 70, -400, 70, -388.375f, 91},
    {"7: 135 placed", 7, 133.75f, 0.125f, 1, 2, 70, 0, 135},
    {"7: 162 placed, then sways right", 7, 160.75f, 0.125f, 1, 2, 80, 0, 162},
    {"7: 241 placed", 7, 239.75f, 0.125f, 1, 2, 70, 0, 241},
    {"7: 240 to 241 is a gap", 7, 239.5f, 0.125f, 1, 2, 1, 2, 240.75f},
    {"7: 251 right and down", 7, 249.75f, 0.125f, 70, 0, 82.5f, 6.25f, 251},
    {"7: 271 left and up", 7, 269.75f, 0.125f, 70, 0, 57.5f, -6.25f, 271},
    {"7: 291 left and down", 7, 289.75f, 0.125f, 70, 0, 57.5f, 6.25f, 291},
    {"7: 330 right and up", 7, 328.75f, 0.125f, 70, 0, 82.5f, -6.25f, 330},
    {"7: 331 sends the clock back to 145", 7, 329.75f, 0.125f, 5, 6, 5, 6, 145},

    {"8: a zero first step leaves it parked", 8, 0, 0, -500, 2550, -500, 2550, 0},
    {"8: first call", 8, 0, 0.125f, -500, 2550, 80, -400, 1.25f},
    {"8: 31 comes down", 8, 29.75f, 0.125f, 80, -400, 80, -389.25f, 31},
    {"8: 74 to 75 is a gap", 8, 73.5f, 0.125f, 1, 2, 1, 2, 74.75f},
    {"8: 75 placed", 8, 73.75f, 0.125f, 1, 2, 80, 0, 75},
    {"8: 101 right", 8, 99.75f, 0.125f, 80, 0, 85, 0, 101},
    {"8: 131 left", 8, 129.75f, 0.125f, 80, 0, 75, 0, 131},
    {"8: 220 right", 8, 218.75f, 0.125f, 80, 0, 85, 0, 220},
    {"8: 221 sends the clock back to 80", 8, 219.75f, 0.125f, 5, 6, 5, 6, 80},
};

TEST_F(ExtraBossPath, WindowsByClockOnBothProfiles) {
  for (const DisplayProfile* profile : {&kWideProfile, &kStdProfile}) {
    Open(*profile);
    for (const PathCase& c : kPathCases) {
      SCOPED_TRACE(std::string(profile->programName) + ": boss " + c.what);
      const Block& b = kBlocks[c.boss - 4];
      gFrameSeconds = c.seconds;
      b.boss->pathClock = c.clock;
      b.boss->x = c.x;
      b.boss->y = c.y;
      b.move();
      EXPECT_EQ(b.boss->x, c.wantX);
      EXPECT_EQ(b.boss->y, c.wantY);
      EXPECT_EQ(b.boss->pathClock, c.wantClock);
    }
  }
}

TEST_F(ExtraBossPath, ALoopRestartsInsideAnEarlierWindow) {
  // Boss 8 a little off course at the end of its loop is placed by the first call after it.
  gBoss8.pathClock = 219.75f;
  gBoss8.x = 83;
  gBoss8.y = 3;
  Boss8Move();
  EXPECT_EQ(gBoss8.pathClock, 80.0f);
  Boss8Move();
  EXPECT_EQ(gBoss8.pathClock, 81.25f);
  EXPECT_EQ(gBoss8.x, 80.0f);
  EXPECT_EQ(gBoss8.y, 0.0f);
}

TEST_F(ExtraBossPath, AFrameThatCrossesAWindowSkipsItsMove) {
  // From 29 to 76 in one frame: the slide right never acts, the placing window does.
  gBoss4.pathClock = 29;
  gBoss4.x = 640;
  gBoss4.y = 90;
  gFrameSeconds = 4.7f;
  Boss4Move();
  EXPECT_EQ(gBoss4.x, 240.0f);
  EXPECT_EQ(gBoss4.y, 90.0f);
}

struct EntranceCase {
  const char* name;
  void (*move)();
  BossState<>* boss;
  BossEntrance* record;
  int* picture;
  float startX, startY, speed;  // where the first window puts the record
  float startEnd;               // last clock of the first window
  float riseFrom;               // the rise holds above this clock (strict)
};

const EntranceCase kEntrances[] = {
    {"boss 5", Boss5Move, &gBoss5, &gBoss5Entrance, &gImgBoss5Entrance, 80, 480, 400, 20, 21},
    {"boss 7", Boss7Move, &gBoss7, &gBoss7FlyBy, &gImgBoss7, 70, 480, 2550, 13, 14},
};

TEST_F(ExtraBossPath, EntrancePictureIsShownThenRisesAwayWhileTheBodyWaits) {
  for (const DisplayProfile* profile : {&kWideProfile, &kStdProfile}) {
    Open(*profile);
    for (const EntranceCase& e : kEntrances) {
      SCOPED_TRACE(std::string(profile->programName) + ": " + e.name);
      // A loaded stand-in shows where the picture is drawn; the game never loads one.
      *e.picture = gImgBACK1;

      // The first call (a zero step still holds the first window) draws the record where it
      // lies, parked off screen, and only then puts it below the screen, rising.
      gFrameSeconds = 0;
      gvDraw::Clear();
      e.move();
      EXPECT_EQ(e.record->x, e.startX);
      EXPECT_EQ(e.record->y, e.startY);
      EXPECT_EQ(e.record->speed, e.speed);
      EXPECT_EQ(e.boss->x, -500.0f);
      EXPECT_EQ(e.boss->y, 2550.0f);

      // The last clock of the first window puts it back at the start.
      e.record->y = 100;
      e.boss->pathClock = e.startEnd;
      e.move();
      EXPECT_EQ(e.record->y, e.startY);

      // Between the first window and the rise nothing happens.
      e.record->y = 100;
      e.boss->pathClock = e.riseFrom;
      e.move();
      EXPECT_EQ(e.record->y, 100.0f);
      EXPECT_EQ(e.record->x, e.startX);

      // The rise draws the picture where the record lies, then x is held and y rises.
      gFrameSeconds = 0.125f;
      gvDraw::Clear();
      e.record->x = 33.5f;
      e.record->y = 100.75f;
      e.boss->pathClock = e.riseFrom;
      e.move();
      EXPECT_EQ(MarkAt(33, 100), MarkOf(gImgBACK1));
      EXPECT_EQ(e.record->x, e.startX);
      EXPECT_EQ(e.record->y, 100.75f - e.speed * 0.125f);
      EXPECT_EQ(e.boss->y, 2550.0f);

      // At -480 it still rises; once above that it is put away with its speed cleared.
      e.record->y = -480.0f + e.speed * 0.125f;
      e.boss->pathClock = 40;
      e.move();
      EXPECT_EQ(e.record->y, -480.0f);
      EXPECT_EQ(e.record->speed, e.speed);
      e.move();
      EXPECT_EQ(e.record->x, -2550.0f);
      EXPECT_EQ(e.record->y, 2550.0f);
      EXPECT_EQ(e.record->speed, 0.0f);
      // The rest of the window still writes its x; it stays far below the screen.
      gvDraw::Clear();
      e.move();
      EXPECT_EQ(e.record->x, e.startX);
      EXPECT_EQ(e.record->y, 2550.0f);
      EXPECT_NE(MarkAt(static_cast<int>(e.startX), 0), MarkOf(gImgBACK1));

      *e.picture = 0;
    }
  }
}

}  // namespace
}  // namespace enemytest
