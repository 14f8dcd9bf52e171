#include "scenes/demo.h"

#include "engine/draw/draw.h"
#include "engine/system/globals.h"
#include "engine/system/random.h"
#include "platform/clock.h"
#include "platform/codes.h"
#include "play/assets.h"
#include "play/background.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/profile.h"
#include "scenes/app.h"
#include "scenes/new_game.h"
#include "scenes/reset.h"

int gDemoFrame = 0;
int gDemoRowX[kDemoRows] = {};
int gDemoRowY[kDemoRows] = {};
int gDemoColour = 0;
DemoSpark gDemoSparks1[kDemoSparks1] = {};
DemoSpark gDemoSparks2[kDemoSparks2] = {};
DemoSpark gDemoSparks3[kDemoSparks3] = {};

namespace {

// How one row's sparks are placed and scattered: each frame a spark moves left by
// stepMin + 0 to stepRange - 1 pixels and jumps back to its start once it has gone further
// than a random distance below resetRange; it wanders up and down by up to yWander pixels
// and jumps back once it is yLimit pixels off.
struct SparkRow {
  DemoSpark* sparks;
  int count;
  int firstFrame;
  int originX, originY;  // start of the sparks, relative to the row's offsets
  int stepMin, stepRange;
  int resetRange;
  int yWander;  // y += yWander - 0 to 2 * yWander - 1
  int yLimit;
};

// clang-format off
const SparkRow kSparkRows[kDemoRows] = {
    {.sparks = gDemoSparks1, .count = kDemoSparks1, .firstFrame = 150, .originX = 395,
     .originY = 113, .stepMin = 1, .stepRange = 6, .resetRange = 40, .yWander = 2, .yLimit = 10},
    {.sparks = gDemoSparks2, .count = kDemoSparks2, .firstFrame = 190, .originX = 283,
     .originY = 195, .stepMin = 2, .stepRange = 12, .resetRange = 80, .yWander = 3, .yLimit = 10},
    {.sparks = gDemoSparks3, .count = kDemoSparks3, .firstFrame = 240, .originX = 137,
     .originY = 302, .stepMin = 4, .stepRange = 24, .resetRange = 160, .yWander = 6, .yLimit = 20},
};
// clang-format on
constexpr int kSparksEnd = 500;

// Each spark is drawn and then moved; three random values per spark, in this order.
void SparksDrawAndMove(const SparkRow& row, int rowX, int rowY, int top) {
  for (int i = 0; i < row.count; ++i) {
    DemoSpark& s = row.sparks[i];
    gvDraw::Blit(rowX + s.x + row.originX, rowY + s.y + row.originY + top, gImgHAHEN, 0, 0, 2, 2);
    s.x -= row.stepMin + Rand() % row.stepRange;
    if (s.x <= -(Rand() % row.resetRange)) s.x = 0;
    s.y += row.yWander - Rand() % (2 * row.yWander);
    if (s.y <= -row.yLimit || s.y >= row.yLimit) s.y = 0;
  }
}

// The rows sink from their start frame to frame 500 and then bob: rows 1 and 2 reach 14 and
// flicker between 13 and 14, row 3 reaches 11 and cycles 8 to 11.
struct SinkRow {
  int firstFrame;
  int turn;  // the offset that sends the row back up
  int drop;  // how far it goes back up
};
// clang-format off
const SinkRow kSinkRows[kDemoRows] = {
    {.firstFrame = 150, .turn = 15, .drop = 2},
    {.firstFrame = 190, .turn = 15, .drop = 2},
    {.firstFrame = 240, .turn = 12, .drop = 4},
};
// clang-format on
constexpr int kSinkEnd = 500;

// The rows fly off to the right: rows 1 and 2 stop at 1800, row 3 keeps cycling from 1800
// up to 1960. All three are past the right edge by then.
constexpr int kFlightStart = 500;
constexpr int kFlightX = 1800;
constexpr int kRow3FlightWrap = 2000;

// One speed line per row, behind the row's boss picture: its ends relative to the row's
// offsets and its width.
struct SpeedLine {
  int x1, x2, y, width;
};
// clang-format off
const SpeedLine kSpeedLines[kDemoRows] = {
    {.x1 = 415, .x2 = 15, .y = 118, .width = 2},
    {.x1 = 303, .x2 = -155, .y = 200, .width = 5},
    {.x1 = 157, .x2 = -740, .y = 307, .width = 8},
};
// clang-format on

// The speed lines' colour cycles by 20 per frame through -256 to 256; each channel keeps only
// the low 8 bits of its sum, so the colour wraps through the whole range.
int SpeedLineColour() {
  const int red = (gDemoColour + 240) & 0xFF;
  const int green = (gDemoColour + 250) & 0xFF;
  const int blue = (gDemoColour + 155) & 0xFF;
  return red | (green << 8) | (blue << 16);
}

void SpeedLinesDraw(int top) {
  gDemoColour -= 20;
  if (gDemoColour <= -256) gDemoColour = 256;
  const int colour = SpeedLineColour();

  const int rowStep[kDemoRows] = {10, 20, 40};
  for (int r = 0; r < kDemoRows; ++r) {
    gDemoRowX[r] += rowStep[r];
    if (r < 2) {
      if (gDemoRowX[r] >= kFlightX) gDemoRowX[r] = kFlightX;
    } else if (gDemoRowX[r] >= kRow3FlightWrap) {
      gDemoRowX[r] = kFlightX;
    }
    const SpeedLine& line = kSpeedLines[r];
    const int y = gDemoRowY[r] + line.y + top;
    gvDraw::Line(gDemoRowX[r] + line.x1, y, gDemoRowX[r] + line.x2, y, colour, line.width);
  }
}

void DemoEntry() {
  NewGameReset();
  WavePoolsReset();
  BossPoolsReset();
  gDemoFrame = 0;
  gBackgroundOff = 0;
  gExplosionBlend = 0;
  gShipType = 0;
  gCourse1Stage = 0;
  gCourse2Stages = 0;
  gCourse3Stages = 0;
  gMouseControl = 0;
  gKeyboardControl = 1;
}

void DemoRestart() {
  for (int r = 0; r < kDemoRows; ++r) {
    gDemoRowX[r] = 0;
    gDemoRowY[r] = 0;
  }
  gDemoColour = 0;
  for (const SparkRow& row : kSparkRows) {
    for (int i = 0; i < row.count; ++i) row.sparks[i] = DemoSpark{0, 0};
  }
}

void DemoLoopFrame(int top) {
  if (gDemoFrame <= 50) DemoRestart();

  for (int r = 0; r < kDemoRows; ++r) {
    if (gDemoFrame < kSinkRows[r].firstFrame || gDemoFrame > kSinkEnd) continue;
    gDemoRowY[r] += 1;
    if (gDemoRowY[r] >= kSinkRows[r].turn) gDemoRowY[r] -= kSinkRows[r].drop;
  }

  if (gDemoFrame >= kFlightStart) SpeedLinesDraw(top);

  for (int r = 0; r < kDemoRows; ++r) {
    const SparkRow& row = kSparkRows[r];
    if (gDemoFrame >= row.firstFrame && gDemoFrame <= kSparksEnd) {
      SparksDrawAndMove(row, gDemoRowX[r], gDemoRowY[r], top);
    }
  }

  gvDraw::Blit(gDemoRowX[0] + 390, gDemoRowY[0] + 80 + top, gImgBOSS1t1, 0, 0, 100, 75);
  gvDraw::Blit(gDemoRowX[1] + 270, gDemoRowY[1] + 125 + top, gImgBOSS1t2, 0, 0, 200, 150);
  gvDraw::Blit(gDemoRowX[2] + 110, gDemoRowY[2] + 157 + top, gImgBOSS1t3, 0, 0, 400, 300);
}

}  // namespace

void SceneDemo() {
  if (gModeEntered == 1) DemoEntry();
  const int top = Profile().playfieldTop;

  gvDraw::Clear();
  gDemoFrame += 1;
  Back1Scroll();
  StarFieldUpdate(80, 80);

  if (gDemoFrame >= 0 && gDemoFrame <= kDemoLoopFrames) DemoLoopFrame(top);
  if (gDemoFrame >= 600 && gDemoFrame <= kDemoLoopFrames) {
    gvDraw::Blit(80, top, gImgTITLEC, 0, 0, 640, 480);
  }
  if (gDemoFrame >= kDemoLoopFrames) gDemoFrame = 0;

  gvDraw::SetVSync(1);
  gvDraw::Present();
  pf::Sleep(20);

  if (gLastKey == pf::vk::Return) {
    gShipType = 1;
    NewGameReset();
    WavePoolsReset();
    BossPoolsReset();
    gEnemyFireLevel = 1;
    gEnemyFireBoost = 0;
    gBackgroundOff = 0;
    ChangeGameMode(11, 2, 26);
    gLastKey = 0;
  }
}
