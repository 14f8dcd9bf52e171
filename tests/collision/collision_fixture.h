#pragma once
// The hit tests: a headless screen with the explosion sound loaded (the bosses' setters and
// one formation's setter play it), every pool and boss parked by the object reset, the
// one-stage course with an empty bomb stock (so ScoreAdd adds the points as they are), and
// a frame step of 0.125 s so damage stays exact.
#include <gtest/gtest.h>

#include <memory>

#include "bosses/core.h"
#include "collision/bomb_shot_pass.h"
#include "collision/player_shot_pass.h"
#include "collision/targets.h"
#include "enemies/basic.h"
#include "enemies/gunships.h"
#include "enemies/heavies.h"
#include "enemies/side_formations.h"
#include "enemies/wave_formations.h"
#include "engine/draw/draw.h"
#include "engine/sound/sound.h"
#include "engine/timer/timer.h"
#include "extra_stages/bosses/bosses.h"
#include "extra_stages/enemies/families.h"
#include "extra_stages/enemies/phase_path.h"
#include "game/assets.h"
#include "game/bomb.h"
#include "game/play_state.h"
#include "game/player.h"
#include "game/player_shots.h"
#include "game/power_up.h"
#include "game/reset.h"
#include "game/score.h"
#include "profiles/profile.h"
#include "tests/harness/harness.h"

namespace collisiontest {

class CollisionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h_ = std::make_unique<harness::Harness>();
    ASSERT_TRUE(h_->StartUp());
    ASSERT_EQ(gvDraw::Screen(800, 480, 2), 1);
    gSndBOM = gvSound::LoadObject("SOUND/BOM.WAV", 3);
    ASSERT_GE(gSndBOM, 0);
    h_->Pump();
    ParkAll();
  }

  // Parks every record, then sets the play state the tests start from.
  void ParkAll() {
    WavePoolsReset();
    BossPoolsReset();
    gCourse1Stage = 1;
    gCourse2Stages = 0;
    gCourse3Stages = 0;
    gBombStock = 0;
    gScore = 0;
    gHighScore = 0;
    gFrameSeconds = 0.125f;
  }

  // Starts of the explosion sound so far.
  int BomPlays() const {
    int n = 0;
    for (const harness::SoundPlayRecord& r : h_->SoundPlays()) n += r.object == gSndBOM ? 1 : 0;
    return n;
  }

  std::unique_ptr<harness::Harness> h_;
};

// Puts an enemy record in play at (x, y).
template <class Record>
void Place(Record& r, float x, float y) {
  r.x = x;
  r.y = y;
  r.active = 1;
  r.hit = 0;
  r.hitTestOff = 0;
}

// Tests one live shot at (sx, sy) with a section's column; returns its active flag after.
inline int32_t Shoot(int section, int sx, int sy) {
  int32_t active = 1;
  TestShotAgainstTargets(SectionColumn(section), sx, sy, active);
  return active;
}

}  // namespace collisiontest
