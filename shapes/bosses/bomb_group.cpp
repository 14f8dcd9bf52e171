#include "shapes/bosses/bomb_group.h"

#include <cstddef>

#include "shapes/bosses/weapon_pool.h"

namespace {

// Every family leaves below y 480, in both profiles.
constexpr float kExitBottom = 480;

// The bomb's 16 x 16 cell.
constexpr int32_t kCell = 16;

}  // namespace

void FireBombGroup(const BombGroup& g) {
  for (BulletSlot& r : g.pool) {
    FireIdleRecord(r, [&](BulletSlot& b) {
      b.x = g.bossX + g.ox;
      b.y = g.bossY + g.oy;
    });
  }
}

// The sideways steps are taken once for every record index, before that record falls: a
// record whose turn has passed drifts on with the later steps, and the touch test of each
// record sees the drift of the steps taken so far.
void MoveBombGroup(const BombGroup& g) {
  const std::size_t n = g.pool.size() < g.steps.size() ? g.pool.size() : g.steps.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      if (g.steps[j] != 0) g.pool[j].x += g.steps[j] * gFrameSeconds;
    }
    BulletSlot& r = g.pool[i];
    if (r.active == 0) continue;
    r.vy = g.fall;
    r.y += r.vy * gFrameSeconds;
    if (r.y > kExitBottom || gBombActive == 1) {
      ParkRecord(r);
      continue;
    }
    BossRecordTouches(r.x, r.y, kBulletBox);
  }
}

void DrawBombGroup(const BombGroup& g) {
  for (BulletSlot& r : g.pool) {
    const int32_t f = g.frames > 0 ? r.animFrame : 0;
    gvDraw::Blit(Trunc(r.x), Trunc(r.y), g.picture, kCell * f, 0, kCell * f + kCell, kCell);
    if (g.frames > 0) r.animFrame = NextAnimFrame(r.animFrame, g.frames);
  }
}
