#include "play/bomb.h"

#include <numbers>

#include "engine/draw/draw.h"
#include "engine/system/convert.h"
#include "play/assets.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/player_shots.h"

BombShot gBombShots[80] = {};
int gBombActive = 0;
int gBombFrame = 0;

namespace {

constexpr int kBombLength = 48;

// The first shot slot of the wave leaving in each bomb frame, or -1 when none leaves. Slots
// 10 to 79 go out twice per bomb, slots 0 to 9 once, in the middle.
int WaveFirstSlot(int frame) {
  // clang-format off
  switch (frame) {
    case 3: case 27: return 10;
    case 6: case 30: return 20;
    case 9: case 33: return 30;
    case 12: case 36: return 40;
    case 15: case 39: return 50;
    case 18: case 42: return 60;
    case 21: case 45: return 70;
    case 24: return 0;
    default: return -1;
  }
  // clang-format on
}

}  // namespace

void BombSchedule() {
  ++gBombFrame;
  const int first = WaveFirstSlot(gBombFrame);
  if (first >= 0) {
    for (int i = first; i < first + 10; ++i) BombShotFire(i);
  }
  if (gBombFrame == kBombLength) {
    gBombFrame = 0;
    gBombActive = 0;
    gLaserEnabled = 1;
    gShotEnabled = 1;
    gBombStock -= 1;
  }
  // With the stock empty the bomb ends in the frame it started, before any wave.
  if (gBombStock <= 0) {
    gBombActive = 0;
    gLaserEnabled = 1;
    gShotEnabled = 1;
  }
}

void BombShotFire(int i) {
  if (i < 0 || i >= 80) return;
  BombShot& shot = gBombShots[i];
  if (shot.active != 0) return;
  shot.active = 1;
  shot.x = Trunc(gPlayerX) - 10;
  shot.y = Trunc(gPlayerY) - 10;
  shot.speed = 16;
  // 112.5 degrees plus 36 per slot: the ten slots of a wave cover the circle.
  shot.angle = static_cast<float>(5.0 * std::numbers::pi / 8.0 + i * std::numbers::pi / 5.0);
}

void BombShotDraw() {
  for (const BombShot& shot : gBombShots) {
    gvDraw::Blit(shot.x, shot.y, gImgFBOM1, 0, 0, 80, 80);
  }
}
