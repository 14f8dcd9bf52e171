#pragma once
// The enemy tests: the whole start-up (screen, every generated picture and sound) on the
// chosen profile, every pool parked by the object reset, the ship alive at a place of the
// test's choosing, and a frame step of 0.125 s so every move is exact.
#include <gtest/gtest.h>

#include "engine/draw/draw.h"
#include "engine/timer/timer.h"
#include "play/assets.h"
#include "play/bomb.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/profile.h"
#include "scenes/reset.h"
#include "shapes/enemies/records.h"
#include "tests/harness/fixture.h"
#include "tests/harness/support.h"

namespace enemytest {

using harness::Above;
using harness::Below;
using harness::MarkAt;
using harness::MarkOf;

class EnemyTest : public harness::HarnessTest {
 protected:
  void SetUp() override { Open(kWideProfile); }

  void Open(const DisplayProfile& profile) {
    ASSERT_NO_FATAL_FAILURE(StartGame(profile));
    WavePoolsReset();
    BossPoolsReset();
    gExplosionBlend = 0;
    gBombActive = 0;
    gPlayerAlive = 1;
    gPlayerInvincible = 0;
    gPlayerX = 60;
    gPlayerY = 200;
    gFrameSeconds = 0.125f;
    gvDraw::Clear();
  }
};

// Puts a formation record in play, still, at a place and path phase of the test's choosing.
inline void Place(WaveEnemySlot& r, float x, float y, float phase) {
  r.x = x;
  r.y = y;
  r.vx = 0;
  r.vy = 0;
  r.phase = phase;
  r.active = 1;
  r.hit = 0;
}

}  // namespace enemytest
