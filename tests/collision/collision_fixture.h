#pragma once
// The hit tests: a headless screen with the explosion sound loaded (the bosses' setters and
// one formation's setter play it), every pool and boss parked by the object reset, the
// one-stage course with an empty bomb stock (so ScoreAdd adds the points as they are), and
// a frame step of 0.125 s so damage stays exact.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "collision/bomb_shot_pass.h"
#include "collision/player_shot_pass.h"
#include "collision/targets.h"
#include "engine/draw/draw.h"
#include "engine/sound/sound.h"
#include "engine/timer/timer.h"
#include "families/bosses/core.h"
#include "families/enemies/basic.h"
#include "families/enemies/gunships.h"
#include "families/enemies/heavies.h"
#include "families/enemies/side_formations.h"
#include "families/enemies/wave_formations.h"
#include "families/extra_bosses/bosses.h"
#include "families/extra_enemies/families.h"
#include "families/extra_enemies/phase_path.h"
#include "play/assets.h"
#include "play/bomb.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/player_shots.h"
#include "play/power_up.h"
#include "play/profile.h"
#include "play/score.h"
#include "scenes/reset.h"
#include "tests/harness/fixture.h"
#include "tests/harness/support.h"

namespace collisiontest {

using harness::Above;
using harness::Below;

class CollisionTest : public harness::HarnessTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenScreen());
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

// The storage behind each entry of the target list, in the list's order, seen from the
// tests.
struct TargetRef {
  std::string name;
  int count;
  std::function<void(int, float, float)> place;  // puts record i in play at (x, y)
  std::function<int(int)> hitFlag;
  std::function<void(int)> clearHit;
  std::function<void(float)> setHitPoints;  // records with hit points only
};

template <class Record>
void PlaceAny(Record& r, float x, float y) {
  r.x = x;
  r.y = y;
  if constexpr (requires { r.noHit; }) {
    r.noHit = 0;
    r.hitFlag = 0;
  } else {
    Place(r, x, y);
  }
}

template <class Record>
int& HitFlagOf(Record& r) {
  if constexpr (requires { r.hitFlag; }) {
    return r.hitFlag;
  } else {
    return r.hit;
  }
}

template <class Record, std::size_t N>
TargetRef PoolRef(const char* name, Record (&pool)[N]) {
  return {name,
          static_cast<int>(N),
          [&pool](int i, float x, float y) { PlaceAny(pool[i], x, y); },
          [&pool](int i) { return HitFlagOf(pool[i]); },
          [&pool](int i) { HitFlagOf(pool[i]) = 0; },
          nullptr};
}

template <class Record>
TargetRef OneRef(const char* name, Record& r) {
  TargetRef ref{name,
                1,
                [&r](int, float x, float y) { PlaceAny(r, x, y); },
                [&r](int) { return HitFlagOf(r); },
                [&r](int) { HitFlagOf(r) = 0; },
                nullptr};
  if constexpr (requires { r.hitPoints; }) {
    ref.setHitPoints = [&r](float hp) { r.hitPoints = hp; };
  } else if constexpr (requires { r.hp; }) {
    ref.setHitPoints = [&r](float hp) { r.hp = hp; };
  }
  return ref;
}

inline const std::vector<TargetRef>& Targets() {
  static const std::vector<TargetRef> refs = {
      PoolRef("Zak1Straight", gZak1StraightPool),
      PoolRef("Zak2Riser", gZak2RiserPool),
      PoolRef("Zak3Riser", gZak3RiserPool),
      PoolRef("Zak7UpperLane", gZak7UpperLanePool),
      PoolRef("Zak7LowerLane", gZak7LowerLanePool),
      PoolRef("Zak1Homing", gZak1HomingPool),
      PoolRef("Zak2Homing", gZak2HomingPool),
      PoolRef("Zak3EdgeTurret", gZak3EdgeTurretPool),
      PoolRef("Zak8Flyer", gZak8FlyerPool),
      PoolRef("DiagonalCrosserLeft", gDiagonalCrosserLeftPool),
      PoolRef("DiagonalCrosserRight", gDiagonalCrosserRightPool),
      PoolRef("Zak9Faller", gZak9FallerPool),
      PoolRef("SideCrosserLeft", gSideCrosserLeftPool),
      PoolRef("SideCrosserRight", gSideCrosserRightPool),
      PoolRef("FallerTall", gFallerTallPool),
      PoolRef("FallerWide", gFallerWidePool),
      PoolRef("Zak51DiverLeft", gZak51DiverLeftPool),
      PoolRef("Zak51DiverRight", gZak51DiverRightPool),
      PoolRef("gInertTargets", gInertTargets),
      PoolRef("CornerDiverTopLeft", gCornerDiverTopLeftPool),
      PoolRef("EdgeDiverLeft", gEdgeDiverLeftPool),
      PoolRef("WaveDiverLeft", gWaveDiverLeftPool),
      PoolRef("CornerDiverTopRight", gCornerDiverTopRightPool),
      PoolRef("EdgeDiverRight", gEdgeDiverRightPool),
      PoolRef("WaveDiverRight", gWaveDiverRightPool),
      PoolRef("CornerCurveTopLeft", gCornerCurveTopLeftPool),
      PoolRef("CornerCurveTopRight", gCornerCurveTopRightPool),
      PoolRef("CornerCurveBottomLeft", gCornerCurveBottomLeftPool),
      PoolRef("CornerCurveBottomRight", gCornerCurveBottomRightPool),
      PoolRef("SideEntryLeftHigh", gSideEntryLeftHighPool),
      PoolRef("SideEntryRightHigh", gSideEntryRightHighPool),
      PoolRef("SideEntryLeftLow", gSideEntryLeftLowPool),
      PoolRef("SideEntryRightLow", gSideEntryRightLowPool),
      PoolRef("Zak4SwoopLeft", gZak4SwoopLeftPool),
      PoolRef("Zak4SwoopRight", gZak4SwoopRightPool),
      PoolRef("Zak4RiserLeft", gZak4RiserLeftPool),
      PoolRef("Zak4RiserRight", gZak4RiserRightPool),
      OneRef("GunshipA", gGunshipA),
      OneRef("GunshipB", gGunshipB),
      OneRef("LaserGunshipA", gLaserGunshipA),
      OneRef("LaserGunshipB", gLaserGunshipB),
      OneRef("Zak52Heavy", gZak52Heavy),
      OneRef("Zak54TwinBeamA", gZak54TwinBeamA),
      OneRef("Zak54TwinBeamB", gZak54TwinBeamB),
      OneRef("Zak54TwinBeamC", gZak54TwinBeamC),
      OneRef("Zak50Gunship", gZak50Gunship),
      OneRef("Zak60HeavyA", gZak60HeavyA),
      OneRef("Zak60HeavyB", gZak60HeavyB),
      OneRef("Zak60HeavyC", gZak60HeavyC),
      OneRef("Boss1", gBoss1),
      OneRef("Boss2", gBoss2),
      OneRef("Boss3", gBoss3),
      OneRef("Boss4", gBoss4),
      OneRef("Boss5", gBoss5),
      OneRef("Boss6", gBoss6),
      OneRef("Boss7", gBoss7),
      OneRef("Boss8", gBoss8),
  };
  return refs;
}

// Tests one live shot at (sx, sy) with a section's column; returns its active flag after.
inline int32_t Shoot(int section, int sx, int sy) {
  int32_t active = 1;
  TestShotAgainstTargets(SectionColumn(section), sx, sy, active);
  return active;
}

}  // namespace collisiontest
