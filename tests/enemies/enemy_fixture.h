#pragma once
// The enemy tests: the whole start-up (screen, every generated picture and sound) on the
// chosen profile, every pool parked by the object reset, the ship alive at a place of the
// test's choosing, and a frame step of 0.125 s so every move is exact.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "shapes/enemies/records.h"
#include "engine/draw/draw.h"
#include "engine/timer/timer.h"
#include "play/assets.h"
#include "play/bomb.h"
#include "play/play_state.h"
#include "play/player.h"
#include "scenes/reset.h"
#include "play/profile.h"
#include "tests/harness/harness.h"
#include "tools/assetgen/marks.h"

namespace enemytest {

class EnemyTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(kWideProfile); }

  void Open(const DisplayProfile& profile) {
    h_.reset();  // one harness at a time
    h_ = std::make_unique<harness::Harness>(harness::Options{&profile, {}, {}});
    ASSERT_TRUE(h_->StartGame());
    h_->Pump();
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

  // Starts of the explosion sound so far.
  int BomPlays() const {
    int n = 0;
    for (const harness::SoundPlayRecord& r : h_->SoundPlays()) n += r.object == gSndBOM ? 1 : 0;
    return n;
  }

  std::unique_ptr<harness::Harness> h_;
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

// The picture and cell whose mark lies at a back-buffer pixel.
inline std::optional<assetmarks::Mark> MarkAt(int x, int y) {
  return assetmarks::DecodeMark(harness::BackBufferPixel(x, y));
}
// The mark of cell `cell` of the picture loaded into engine object `object`.
inline assetmarks::Mark MarkOf(int object, int cell = 0) {
  return assetmarks::Mark{object - 4, cell};
}

}  // namespace enemytest
