#include "families/bosses/core.h"

#include <limits>

#include "shapes/bosses/body.h"
#include "families/bosses/defeat.h"
#include "play/park.h"
#include "play/assets.h"
#include "play/profile.h"

BossState<5> gBoss1 = {};
BossState<9> gBoss2 = {};
BossState<9> gBoss3 = {};

namespace {

constexpr float kForever = std::numeric_limits<float>::infinity();

// Boss 1: waits just beyond the right edge, flies in, then loops every 9 seconds from the
// centre: down, up, down, and a diamond, before the clock is sent back into the window that
// places it at the centre again. The last window is reached only when one frame carries the
// clock from below 241 past 270 (a frame longer than 3 seconds); it drops the boss away.
constexpr PathWindow kBoss1Path[] = {
    {0, 90, true, PathAction::kPlace, 800, 90},
    {91, 135, false, PathAction::kFly, -94, 0},
    {135, 162, false, PathAction::kPlace, 400, 90},
    {162, 171, false, PathAction::kFly, 0, 80},
    {172, 190, false, PathAction::kFly, 0, -80},
    {191, 200, false, PathAction::kFly, 0, 80},
    {201, 210, false, PathAction::kFly, 50, 100},
    {211, 220, false, PathAction::kFly, -50, -100},
    {221, 230, false, PathAction::kFly, 50, -100},
    {231, 240, false, PathAction::kFly, -50, 100},
    {241, 270, false, PathAction::kSetClock, 151, 0},
    {298, kForever, false, PathAction::kFly, -50, 155},
};

// Bosses 2 and 3: wait 3 seconds at the right edge, fly in, weave a diamond, hold, sink,
// rise well above the centre, sink back, and restart from the window that places them at the
// centre, about every 20 seconds.
constexpr PathWindow kBoss23Path[] = {
    {0, 30, true, PathAction::kPlace, 800, 90},
    {31, 75, false, PathAction::kFly, -86, 0},
    {75, 100, false, PathAction::kPlace, 400, 90},
    {101, 110, false, PathAction::kFly, -100, -50},
    {111, 120, false, PathAction::kFly, 100, 50},
    {121, 130, false, PathAction::kFly, 100, -50},
    {131, 140, false, PathAction::kFly, -100, 50},
    {141, 160, false, PathAction::kPlace, 400, 90},
    {161, 190, false, PathAction::kFly, 0, 40},
    {191, 250, false, PathAction::kFly, 0, -40},
    {251, 280, false, PathAction::kFly, 0, 40},
    {281, kForever, false, PathAction::kSetClock, 80, 0},
};

// The first three bosses are placed on the playfield, below the display profile's top band.
PathStage OnPlayfield() { return {static_cast<float>(Profile().playfieldTop), nullptr}; }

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
constexpr FlameRow kFlames13[] = {
    {90, 28, 0, 2, {120, 120}, {70, 150}},
    {70, 28, 0, 2, {200, 200}, {20, 200}},
};
constexpr FlameRow kFlames2[] = {
    {90, 28, 0, 2, {120, 120}, {50, 170}},
    {70, 28, 0, 2, {200, 280}, {0, 220}},
};
constexpr BossBody kBody13{400, 300, kFlames13};
constexpr BossBody kBody2{400, 300, kFlames2};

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
