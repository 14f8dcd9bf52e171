#include "families/bosses/core.h"

#include <limits>

#include "families/bosses/defeat.h"
#include "play/assets.h"
#include "play/park.h"
#include "play/profile.h"
#include "shapes/bosses/body.h"

BossState<5> gBoss1 = {};
BossState<9> gBoss2 = {};
BossState<9> gBoss3 = {};

namespace {

constexpr float kForever = std::numeric_limits<float>::infinity();

// Boss 1: waits just beyond the right edge, flies in, then loops every 9 seconds from the
// centre: down, up, down, and a diamond, before the clock is sent back into the window that
// places it at the centre again. The last window is reached only when one frame carries the
// clock from below 241 past 270 (a frame longer than 3 seconds); it drops the boss away.
// clang-format off
constexpr PathWindow kBoss1Path[] = {
    {.lo = 0, .hi = 90, .openLow = true, .action = PathAction::kPlace, .a = 800, .b = 90},
    {.lo = 91, .hi = 135, .openLow = false, .action = PathAction::kFly, .a = -94, .b = 0},
    {.lo = 135, .hi = 162, .openLow = false, .action = PathAction::kPlace, .a = 400, .b = 90},
    {.lo = 162, .hi = 171, .openLow = false, .action = PathAction::kFly, .a = 0, .b = 80},
    {.lo = 172, .hi = 190, .openLow = false, .action = PathAction::kFly, .a = 0, .b = -80},
    {.lo = 191, .hi = 200, .openLow = false, .action = PathAction::kFly, .a = 0, .b = 80},
    {.lo = 201, .hi = 210, .openLow = false, .action = PathAction::kFly, .a = 50, .b = 100},
    {.lo = 211, .hi = 220, .openLow = false, .action = PathAction::kFly, .a = -50, .b = -100},
    {.lo = 221, .hi = 230, .openLow = false, .action = PathAction::kFly, .a = 50, .b = -100},
    {.lo = 231, .hi = 240, .openLow = false, .action = PathAction::kFly, .a = -50, .b = 100},
    {.lo = 241, .hi = 270, .openLow = false, .action = PathAction::kSetClock, .a = 151, .b = 0},
    {.lo = 298, .hi = kForever, .openLow = false, .action = PathAction::kFly, .a = -50, .b = 155},
};

// Bosses 2 and 3: wait 3 seconds at the right edge, fly in, weave a diamond, hold, sink,
// rise well above the centre, sink back, and restart from the window that places them at the
// centre, about every 20 seconds.
constexpr PathWindow kBoss23Path[] = {
    {.lo = 0, .hi = 30, .openLow = true, .action = PathAction::kPlace, .a = 800, .b = 90},
    {.lo = 31, .hi = 75, .openLow = false, .action = PathAction::kFly, .a = -86, .b = 0},
    {.lo = 75, .hi = 100, .openLow = false, .action = PathAction::kPlace, .a = 400, .b = 90},
    {.lo = 101, .hi = 110, .openLow = false, .action = PathAction::kFly, .a = -100, .b = -50},
    {.lo = 111, .hi = 120, .openLow = false, .action = PathAction::kFly, .a = 100, .b = 50},
    {.lo = 121, .hi = 130, .openLow = false, .action = PathAction::kFly, .a = 100, .b = -50},
    {.lo = 131, .hi = 140, .openLow = false, .action = PathAction::kFly, .a = -100, .b = 50},
    {.lo = 141, .hi = 160, .openLow = false, .action = PathAction::kPlace, .a = 400, .b = 90},
    {.lo = 161, .hi = 190, .openLow = false, .action = PathAction::kFly, .a = 0, .b = 40},
    {.lo = 191, .hi = 250, .openLow = false, .action = PathAction::kFly, .a = 0, .b = -40},
    {.lo = 251, .hi = 280, .openLow = false, .action = PathAction::kFly, .a = 0, .b = 40},
    {.lo = 281, .hi = kForever, .openLow = false, .action = PathAction::kSetClock, .a = 80, .b = 0},
};
// clang-format on

// The first three bosses are placed on the playfield, below the display profile's top band.
PathStage OnPlayfield() {
  return {.placeOffsetY = static_cast<float>(Profile().playfieldTop), .entrance = nullptr};
}

// A boss 1 that has sunk to the bottom of the playfield is put away below it, with its
// clock far inside the window that keeps it falling, so this test keeps catching it.
void PutAwayBoss1() {
  const float bottom = 480.0f + static_cast<float>(Profile().playfieldTop);
  if (gBoss1.y >= bottom) {
    gBoss1.x = 800;
    gBoss1.y = kParkY;
    gBoss1.pathClock = 5000;
  }
}

// The damage flames run 28 px to the right per frame over their ten cells, then jump back:
// one pair shows at 90 hit points or less, the other pair as well at 70 or less.
// clang-format off
constexpr FlameRow kFlames13[] = {
    {.maxHp = 90, .stepX = 28, .stepY = 0, .count = 2, .dx = {120, 120}, .dy = {70, 150}},
    {.maxHp = 70, .stepX = 28, .stepY = 0, .count = 2, .dx = {200, 200}, .dy = {20, 200}},
};
constexpr FlameRow kFlames2[] = {
    {.maxHp = 90, .stepX = 28, .stepY = 0, .count = 2, .dx = {120, 120}, .dy = {50, 170}},
    {.maxHp = 70, .stepX = 28, .stepY = 0, .count = 2, .dx = {200, 280}, .dy = {0, 220}},
};
constexpr BossBody kBody13{.width = 400, .height = 300, .flames = kFlames13};
constexpr BossBody kBody2{.width = 400, .height = 300, .flames = kFlames2};
// clang-format on

}  // namespace

void Boss1Hit() { BossHit(gBoss1); }
void Boss2Hit() { BossHit(gBoss2); }
void Boss3Hit() { BossHit(gBoss3); }

void Boss1Move() {
  FollowPath(gBoss1, kBoss1Path, OnPlayfield());
  PutAwayBoss1();
}
void Boss2Move() { FollowPath(gBoss2, kBoss23Path, OnPlayfield()); }
void Boss3Move() { FollowPath(gBoss3, kBoss23Path, OnPlayfield()); }

void Boss1Draw() {
  DrawBossBody(gBoss1, gImgBOSS1, gImgZBAK3B, kBody13);
  Boss1Defeat();
}
void Boss2Draw() {
  DrawBossBody(gBoss2, gImgBOSS2, gImgZBAK4B, kBody2);
  Boss2Defeat();
}
void Boss3Draw() {
  DrawBossBody(gBoss3, gImgBOSS3, gImgZBAK3B, kBody13);
  Boss3Defeat();
}
