// Stage 3: the lane flyers and side entries, the gunships and laser gunships, the straight
// and homing flyers, the twin-beam ships, the first heavy, and boss 3 on the stage clock,
// which runs at 18 units a second here and on every frame.
#include <span>

#include "engine/draw/draw.h"
#include "engine/timer/timer.h"
#include "families/bosses/blades.h"
#include "families/bosses/core.h"
#include "families/bosses/lasers.h"
#include "families/bosses/rings.h"
#include "families/bosses/small_lasers.h"
#include "families/bosses/spreads.h"
#include "families/enemies/basic.h"
#include "families/enemies/beams.h"
#include "families/enemies/gunships.h"
#include "families/enemies/heavies.h"
#include "families/enemies/lasers.h"
#include "families/enemies/side_formations.h"
#include "families/enemies/wave_formations.h"
#include "play/assets.h"
#include "play/background.h"
#include "play/play_state.h"
#include "play/power_up.h"
#include "scenes/stage.h"
#include "scenes/timetable.h"

namespace {

// Windows on the stage clock, in the order they are tested.
constexpr StageWindow kStage3Windows[] = {
    {80, 150, {Zak7UpperLaneSpawn, Zak7UpperLaneAimedShotFire}},
    {150, 200, {Zak7LowerLaneSpawn, Zak7LowerLaneAimedShotFire}},
    {160, 200, {SideEntryLeftHighSchedule}},
    {750, 800, {SideEntryLeftHighSchedule}},
    {250, 360, {SideEntryRightHighSchedule}},
    {650, 800, {SideEntryRightHighSchedule}},
    {160, 200, {SideEntryLeftLowSchedule}},
    {750, 800, {SideEntryLeftLowSchedule}},
    {250, 360, {SideEntryRightLowSchedule}},
    {650, 800, {SideEntryRightLowSchedule}},
    {360, 500, {GunshipASpawn, GunshipASpread5Schedule}},
    {370, 500, {GunshipBSpawn, GunshipBSpread5Schedule}},
    {500, 700, {LaserGunshipASpawn, LaserGunshipABeamFire}},
    {500, 700, {LaserGunshipBSpawn, LaserGunshipBBeamFire}},
    {950, 1100, {Zak1StraightSpawn, Zak1StraightLaserFire}},
    {1050, 1200, {Zak1HomingSpawn, Zak1HomingAimedShotFire, Zak1HomingLaserFire}},
    {1050, 1200, {Zak2HomingSpawn, Zak2HomingAimedShotFire}},
    {1200, 1500, {Zak1StraightSpawn, Zak1StraightLaserFire}},
    // The turret pool moves a second time in these frames.
    {1400, 1650, {Zak3EdgeTurretMove, Zak3EdgeTurretSpawn, Zak3EdgeTurretAimedShotFire}},
    {1500, 1700, {Zak1StraightSpawn, Zak1StraightLaserFire}},
    {1580, 1700, {Zak1HomingSpawn, Zak1HomingAimedShotFire, Zak1HomingLaserFire}},
    {1600, 1750, {Zak4SwoopRightSchedule, Zak4RiserRightSchedule}},
    {800, 900, {Zak54TwinBeamASpawn}},
    {820, 950, {Zak54TwinBeamBSpawn, Zak54TwinBeamCSpawn}},
    // The first heavy attacks only inside its spawn window.
    {200, 260, {Zak60HeavyASpawn, Zak60HeavyAAttack}},
};

void Stage3Enemies() {
  Zak1StraightMove();
  Zak1StraightDraw();
  Zak4SwoopLeftMove();
  Zak4SwoopLeftDraw();
  Zak4SwoopRightMove();
  Zak4SwoopRightDraw();
  Zak4RiserLeftMove();
  Zak4RiserLeftDraw();
  Zak4RiserRightMove();
  Zak4RiserRightDraw();
  SideEntryLeftHighMove();
  SideEntryLeftHighDraw();
  SideEntryRightHighMove();
  SideEntryRightHighDraw();
  SideEntryLeftLowMove();
  SideEntryLeftLowDraw();
  SideEntryRightLowMove();
  SideEntryRightLowDraw();
  Zak1HomingMove();
  Zak1HomingDraw();
  Zak2HomingMove();
  Zak2HomingDraw();
  Zak3EdgeTurretMove();
  Zak3EdgeTurretDraw();
  Zak52HeavyCurlLaserAMove();
  Zak52HeavyCurlLaserADraw();
  Zak52HeavyCurlLaserBMove();
  Zak52HeavyCurlLaserBDraw();
  Zak52HeavyMove();
  Zak52HeavyDraw();
  GunshipAMove();
  GunshipADraw();
  GunshipBMove();
  GunshipBDraw();
  LaserGunshipsMoveDraw();
  TwinBeamShipsMoveDraw();
  HeaviesAndLanesMoveDraw();
}

// After the windows: the sections of the mid-boss and the third heavy and the mid-boss's
// corner picture. This stage starts neither of those two, so their sections wait on records
// that never come into play.
void Stage3Heavies() {
  // Only the first three ranges, and an attack clock that wraps at 300.
  RunHeavyAttack(gZak52Heavy, std::span(kHeavyLaserRangesShortOpening).first(3), 300,
                 Zak52HeavyTripleLaserSchedule);
  Zak60HeavyCAttack();
  if (gZak52Heavy.hit != 0 && ClockInside(1890, 11100, gStageClock)) {
    gvDraw::Blit(0, 0, gImgCG0, 0, 0, 60, 60);
  }
}

// Every weapon pool the stage moves and draws; each mover tests the ship itself.
void Stage3Weapons() {
  Boss3TripleLaserMidMove();
  Boss3TripleLaserMidDraw();
  Boss3TripleLaserHighMove();
  Boss3TripleLaserHighDraw();
  Boss3TripleLaserLowMove();
  Boss3TripleLaserLowDraw();
  Boss3SmallTripleLaserAMove();
  Boss3SmallTripleLaserADraw();
  Boss3SmallTripleLaserBMove();
  Boss3SmallTripleLaserBDraw();
  Boss3PentaLaserMove();
  Boss3PentaLaserDraw();
  Boss3Ring20Move();
  Boss3Ring20Draw();
  Boss3Spread5MidMove();
  Boss3Spread5MidDraw();
  Boss3Spread5HighMove();
  Boss3Spread5HighDraw();
  Boss3Spread5LowMove();
  Boss3Spread5LowDraw();
  Boss3Spread7MidMove();
  Boss3Spread7MidDraw();
  Boss3Spread7HighMove();
  Boss3Spread7HighDraw();
  Boss3Spread7LowMove();
  Boss3Spread7LowDraw();
  Boss3BladeRing36Move();
  Boss3BladeRing36Draw();
  Boss3BladeRing72Move();
  Boss3BladeRing72Draw();
  Boss3BladeRing108Move();
  Boss3BladeRing108Draw();
  Zak1StraightLaserMove();
  Zak1StraightLaserDraw();
  Zak1HomingLaserMove();
  Zak1HomingLaserDraw();
  Zak7UpperLaneAimedShotMove();
  Zak7UpperLaneAimedShotDraw();
  Zak7LowerLaneAimedShotMove();
  Zak7LowerLaneAimedShotDraw();
  GunshipASpread5Move();
  GunshipASpread5Draw();
  GunshipBSpread5Move();
  GunshipBSpread5Draw();
  // The mid-boss's first curl laser moves and shows a second time here.
  Zak52HeavyCurlLaserAMove();
  Zak52HeavyCurlLaserADraw();
  Zak60HeavyATripleLaserMove();
  Zak60HeavyATripleLaserDraw();
  Zak60HeavyCTripleLaserMove();
  Zak60HeavyCTripleLaserDraw();
}

// The clock runs on every frame, whatever its value, at 18 units a second.
void Stage3Clock() { gStageClock += gFrameSeconds * 18; }

void Stage3Boss() { RunBossPhase(kBoss3Phase, gStageClock, gBoss3.hp, gBoss3.attackCounter); }

void Stage3EnemiesAndItem() {
  Stage3Enemies();
  RunStageWindows(kStage3Windows, gStageClock);
  Stage3Heavies();

  PowerUpDraw();
  PowerUpMove();
  RunItemWindows(kLateStageItemWindows, gStageClock);
}

// No entry steps; with the backgrounds off the stars run faster than in stages 1 and 2.
// clang-format off
constexpr StageFrameSteps kStage3Frame{
    .entry = nullptr, .music = "MIDI/QXNM3.MID", .clocks = Stage3Clock, .backLayer = Back2Scroll,
    .frontLayer = Back3Scroll, .starsOnlySpeed = 150, .boss = Stage3Boss,
    .enemies = Stage3EnemiesAndItem, .weapons = Stage3Weapons};

constexpr StageWindowTable kStage3WindowTables[] = {
    {"stage clock", kStage3Windows},
};
// clang-format on

}  // namespace

std::span<const StageWindowTable> Stage3WindowTables() { return kStage3WindowTables; }

void SceneStage3() { RunStageFrame(kStage3Frame); }
