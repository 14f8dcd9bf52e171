#include "collision/bomb_shot_pass.h"

#include <cmath>

#include "collision/targets.h"
#include "engine/system/convert.h"
#include "play/bomb.h"
#include "play/park.h"
#include "play/profile.h"

namespace {

void Park(BombShot& shot) {
  shot.active = 0;
  shot.x = kIntParkX;
  shot.y = kIntParkY;
}

}  // namespace

void BombShotsCollide() {
  const int bottom = Profile().bombShotBottomY;
  for (BombShot& shot : gBombShots) {
    if (shot.active == 0) continue;
    // In double precision, each step truncated toward zero; y first.
    const double angle = shot.angle;
    const double speed = shot.speed;
    shot.y += Trunc(std::sin(angle) * speed);
    shot.x += Trunc(std::cos(angle) * speed);
    // The top bound lets a shot go while the lower part of its picture still shows; the
    // other three wait until its corner has passed the edge.
    if (shot.x > 800 || shot.x < -80 || shot.y > bottom || shot.y < -20) {
      Park(shot);
      continue;
    }
    TestShotAgainstTargets(BombColumn(), shot.x, shot.y, shot.active);
  }
}
