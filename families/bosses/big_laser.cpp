#include "families/bosses/big_laser.h"

#include "engine/draw/draw.h"
#include "engine/system/convert.h"
#include "families/bosses/core.h"
#include "play/assets.h"
#include "play/player.h"

int32_t gBoss1BigLaserStep = 0;
int32_t gBoss1BigLaserX = 0;
int32_t gBoss1BigLaserY = 0;
int32_t gBoss1BigLaserSpawned = 0;

namespace {

constexpr int32_t kLastStep = 42;
constexpr int32_t kFirstLethalStep = 13;
constexpr int32_t kLastLethalStep = 36;

constexpr int32_t kStripWidth = 600;
constexpr int32_t kCoreHeight = 80;
constexpr int32_t kGlowHeight = 45;
constexpr int32_t kUpperGlowDy = -5;
constexpr int32_t kLowerGlowDy = 30;

// The anchor from the boss's truncated corner: the strips start 520 pixels left of the boss,
// so their last 80 columns lie under it.
constexpr int32_t kAnchorDx = -520;
constexpr int32_t kAnchorDy = 101;

// The ship dies while anchor minus ship corner lies in these ranges (floats, inclusive).
constexpr float kKillXLow = -570, kKillXHigh = 30;
constexpr float kKillYLow = -40, kKillYHigh = 30;

bool Firing(int32_t step) { return kFirstLethalStep <= step && step <= kLastLethalStep; }

// The core cell: six cells run forward through charge and beam, then backward in the fade.
int32_t CoreCell(int32_t step) {
  return step <= kLastLethalStep ? (step - 1) % 6 : kLastStep - step;
}

void DrawStep(int32_t step, int32_t x, int32_t y) {
  const int core = Firing(step) ? gImgHLB11 : gImgHLB1;
  const int32_t c = CoreCell(step);
  gvDraw::Blit(x, y, core, 0, kCoreHeight * c, kStripWidth, kCoreHeight * c + kCoreHeight);
  const int32_t g = (step - 1) % 4;
  gvDraw::Blit(x, y + kUpperGlowDy, gImgHLBT1, 0, kGlowHeight * g, kStripWidth,
               kGlowHeight * g + kGlowHeight);
  const int32_t lower = 3 - g;
  gvDraw::Blit(x, y + kLowerGlowDy, gImgHLBT1, 0, kGlowHeight * lower, kStripWidth,
               kGlowHeight * lower + kGlowHeight);
}

}  // namespace

void Boss1BigLaserFire() {
  gBoss1BigLaserStep += 1;
  const int32_t step = gBoss1BigLaserStep;
  if (1 <= step && step <= kLastStep) DrawStep(step, gBoss1BigLaserX, gBoss1BigLaserY);
  if (step > kLastStep) gBoss1BigLaserStep = 0;

  gBoss1BigLaserX = Trunc(gBoss1.x) + kAnchorDx;
  gBoss1BigLaserY = Trunc(gBoss1.y) + kAnchorDy;

  if (!Firing(gBoss1BigLaserStep) || gPlayerAlive == 0) return;
  const float ex = static_cast<float>(gBoss1BigLaserX) - gPlayerX;
  const float ey = static_cast<float>(gBoss1BigLaserY) - gPlayerY;
  if (kKillXLow <= ex && ex <= kKillXHigh && kKillYLow <= ey && ey <= kKillYHigh) {
    gPlayerAlive = 0;
  }
}

void Boss1BigLaserSpawn() {
  if (gBoss1BigLaserSpawned != 0) return;
  gBoss1BigLaserSpawned = 1;
  gBoss1BigLaserX = Trunc(gBoss1.x) - 400;
  gBoss1BigLaserY = Trunc(gBoss1.y) + 110;
}
