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
// clang-format off
const WeaponSection kSections[kWeaponSectionCount] = {
    // 2 pixels more than dy
    /*  1 */ {.pool = gUpShots, .xSign = 0, .ySign = -1, .yExtra = -2, .exit = ExitEdge::kTop},
    /*  2 */ {.pool = gUpShotsLeft, .xSign = -1, .ySign = -1, .yExtra = 0, .exit = ExitEdge::kTop},
    /*  3 */ {.pool = gUpShotsRight, .xSign = 1, .ySign = -1, .yExtra = 0, .exit = ExitEdge::kTop},
    /*  4 */ {.pool = gLaserShots, .xSign = 1, .ySign = 0, .yExtra = 0, .exit = ExitEdge::kRight},
    /*  5 */ {.pool = gLaserShotsUp, .xSign = 1, .ySign = -1, .yExtra = 0,
              .exit = ExitEdge::kRight},
    /*  6 */ {.pool = gLaserShotsDown, .xSign = 1, .ySign = 1, .yExtra = 0,
              .exit = ExitEdge::kRight},
    /*  7 */ {.pool = gSpareShotsA, .xSign = -1, .ySign = -1, .yExtra = 0, .exit = ExitEdge::kTop},
    /*  8 */ {.pool = gSpareShotsB, .xSign = 1, .ySign = -1, .yExtra = 0, .exit = ExitEdge::kTop},
    /*  9 */ {.pool = gMainShots, .xSign = 1, .ySign = 0, .yExtra = 0, .exit = ExitEdge::kRight},
    /* 10 */ {.pool = gMainShotsUp, .xSign = 1, .ySign = -1, .yExtra = 0, .exit = ExitEdge::kRight},
    /* 11 */ {.pool = gMainShotsDown, .xSign = 1, .ySign = 1, .yExtra = 0,
              .exit = ExitEdge::kRight},
    /* 12 */ {.pool = gMainShotsSteepUp, .xSign = 1, .ySign = -1, .yExtra = 0,
              .exit = ExitEdge::kRight},
    /* 13 */ {.pool = gMainShotsSteepDown, .xSign = 1, .ySign = 1, .yExtra = 0,
              .exit = ExitEdge::kRight},
};
// clang-format on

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
