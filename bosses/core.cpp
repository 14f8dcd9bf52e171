#include "bosses/core.h"

#include <limits>
#include <span>

#include "bosses/defeat.h"
#include "engine/draw/draw.h"
#include "engine/sound/sound.h"
#include "engine/system/convert.h"
#include "engine/timer/timer.h"
#include "game/assets.h"
#include "profiles/profile.h"

BossState<5> gBoss1 = {};
BossState<9> gBoss2 = {};
BossState<9> gBoss3 = {};

namespace {

// One window of a movement script. The window holds a path clock c when lo < c <= hi (an
// open lower bound) or lo <= c <= hi; what it does is one of three actions.
enum class PathAction {
  kPlace,     // x := a, y := b (b on the 800 x 480 screen; the playfield offset is added)
  kFly,       // x += a per second, y += b per second
  kSetClock,  // path clock := a
};

struct PathWindow {
  float lo, hi;
  bool openLow;
  PathAction action;
  float a, b;
};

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

bool Holds(const PathWindow& w, float clock) {
  const bool aboveLow = w.openLow ? w.lo < clock : w.lo <= clock;
  return aboveLow && clock <= w.hi;
}

// Each window reads the clock as the windows before it left it, so after the clock is sent
// back no later window of the same call applies.
template <std::size_t N>
void FollowPath(BossState<N>& boss, std::span<const PathWindow> path) {
  boss.pathClock += 10 * gFrameSeconds;
  for (const PathWindow& w : path) {
    if (!Holds(w, boss.pathClock)) continue;
    switch (w.action) {
      case PathAction::kPlace:
        boss.x = w.a;
        boss.y = w.b + static_cast<float>(Profile().playfieldTop);
        break;
      case PathAction::kFly:
        boss.y += w.b * gFrameSeconds;
        boss.x += w.a * gFrameSeconds;
        break;
      case PathAction::kSetClock:
        boss.pathClock = w.a;
        break;
    }
  }
}

// A boss 1 that has sunk to the bottom of the playfield is put away below it, with its
// clock far inside the window that keeps it falling, so this test keeps catching it.
void PutAwayBoss1() {
  const float bottom = 480.0f + static_cast<float>(Profile().playfieldTop);
  if (gBoss1.y >= bottom) {
    gBoss1.x = 800;
    gBoss1.y = 2550;
    gBoss1.pathClock = 5000;
  }
}

// The offsets of the four damage flames from the boss's corner: the first pair shows at 90
// hit points or less, the second pair as well at 70 or less.
struct FlameLayout {
  int dx[4];
  int dy[4];
};
constexpr FlameLayout kFlames13{{120, 120, 200, 200}, {70, 150, 20, 200}};
constexpr FlameLayout kFlames2{{120, 120, 200, 280}, {50, 170, 0, 220}};

template <std::size_t N>
void DrawBoss(BossState<N>& boss, int picture, int flamePicture, const FlameLayout& flames) {
  const int x = Trunc(boss.x);
  const int y = Trunc(boss.y);
  gvDraw::Blit(x, y, picture, 0, 0, 400, 300);
  if (boss.hitFlag > 0) boss.hitFlag = 0;

  // Each flame runs 28 px to the right per frame over its ten cells, then jumps back.
  const int f = boss.flameFrame;
  const int shown = (boss.hp > 0 && boss.hp <= 70) ? 4 : (boss.hp > 0 && boss.hp <= 90) ? 2 : 0;
  for (int k = 0; k < shown; ++k) {
    gvDraw::Blit(x + 28 * f + flames.dx[k], y + flames.dy[k], flamePicture, 80 * f, 0,
                 80 * f + 80, 80);
  }
  boss.flameFrame += 1;
  if (boss.flameFrame > 9) boss.flameFrame = 0;
}

template <std::size_t N>
void BossHit(BossState<N>& boss) {
  boss.hitFlag = 1;
  gvSound::Play(gSndBOM, -1);
}

}  // namespace

void Boss1Hit() { BossHit(gBoss1); }
void Boss2Hit() { BossHit(gBoss2); }
void Boss3Hit() { BossHit(gBoss3); }

void Boss1Move() {
  FollowPath(gBoss1, kBoss1Path);
  PutAwayBoss1();
}
void Boss2Move() { FollowPath(gBoss2, kBoss23Path); }
void Boss3Move() { FollowPath(gBoss3, kBoss23Path); }

void Boss1Draw() {
  DrawBoss(gBoss1, gImgBOSS1, gImgZBAK3B, kFlames13);
  Boss1Defeat();
}
void Boss2Draw() {
  DrawBoss(gBoss2, gImgBOSS2, gImgZBAK4B, kFlames2);
  Boss2Defeat();
}
void Boss3Draw() {
  DrawBoss(gBoss3, gImgBOSS3, gImgZBAK3B, kFlames13);
  Boss3Defeat();
}
