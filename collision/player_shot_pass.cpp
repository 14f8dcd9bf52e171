#include "collision/player_shot_pass.h"

#include <span>

#include "collision/targets.h"
#include "play/player_shots.h"
#include "play/power_up.h"
#include "play/score.h"

namespace {

// How a section's shots leave the field; nothing else ends their flight.
enum class ExitEdge {
  kTop,    // y < -60; x is not looked at
  kRight,  // x > 800; y is not looked at, so a falling shot stays live below the field
};

// One section of the pass: a shot pool, its motion per call (x += xSign * dx,
// y += ySign * dy + yExtra), its exit edge and its column of the target list.
struct WeaponSection {
  std::span<PlayerShot> pool;
  int xSign;
  int ySign;
  int yExtra;
  ExitEdge exit;
};

// The sections in the order the pass runs them; section n tests with SectionColumn(n). The
// upward pools (1 to 3) and the spare pools (7, 8) never hold a shot in play, but are walked
// all the same.
const WeaponSection kSections[kWeaponSectionCount] = {
    /*  1 */ {gUpShots, 0, -1, -2, ExitEdge::kTop},  // 2 pixels more than dy
    /*  2 */ {gUpShotsLeft, -1, -1, 0, ExitEdge::kTop},
    /*  3 */ {gUpShotsRight, 1, -1, 0, ExitEdge::kTop},
    /*  4 */ {gLaserShots, 1, 0, 0, ExitEdge::kRight},
    /*  5 */ {gLaserShotsUp, 1, -1, 0, ExitEdge::kRight},
    /*  6 */ {gLaserShotsDown, 1, 1, 0, ExitEdge::kRight},
    /*  7 */ {gSpareShotsA, -1, -1, 0, ExitEdge::kTop},
    /*  8 */ {gSpareShotsB, 1, -1, 0, ExitEdge::kTop},
    /*  9 */ {gMainShots, 1, 0, 0, ExitEdge::kRight},
    /* 10 */ {gMainShotsUp, 1, -1, 0, ExitEdge::kRight},
    /* 11 */ {gMainShotsDown, 1, 1, 0, ExitEdge::kRight},
    /* 12 */ {gMainShotsSteepUp, 1, -1, 0, ExitEdge::kRight},
    /* 13 */ {gMainShotsSteepDown, 1, 1, 0, ExitEdge::kRight},
};

bool PastExit(const PlayerShot& shot, ExitEdge exit) {
  return exit == ExitEdge::kTop ? shot.y < -60 : shot.x > 800;
}

}  // namespace

void PlayerShotsCollide() {
  if (PowerUpPickupTest()) {
    PowerUpHit();
    ScoreAdd(500);
  }
  for (int s = 0; s < kWeaponSectionCount; ++s) {
    const WeaponSection& section = kSections[s];
    const HitColumn& column = SectionColumn(s + 1);
    for (PlayerShot& shot : section.pool) {
      if (shot.active == 0) continue;
      shot.x += section.xSign * shot.dx;
      shot.y += section.ySign * shot.dy + section.yExtra;
      // A retired shot keeps its new position and is still tested there, this once.
      if (PastExit(shot, section.exit)) shot.active = 0;
      TestShotAgainstTargets(column, shot.x, shot.y, shot.active);
    }
  }
}
