// Stage 2: lane flyers, homing flyers and turrets, the swoops and risers from the right, the
// straight flyers with the two late heavies, the side entries, and boss 2 on the stage clock.
// The clock runs on every frame, so the boss always arrives at 1450 and, left alive, is
// destroyed at 11000.
#include "engine/timer/timer.h"
#include "families/bosses/blades.h"
#include "families/bosses/core.h"
#include "families/bosses/fan_drops.h"
#include "families/bosses/fans.h"
#include "families/bosses/lasers.h"
#include "families/bosses/small_lasers.h"
#include "families/bosses/whips.h"
#include "families/enemies/basic.h"
#include "families/enemies/beams.h"
#include "families/enemies/gunships.h"
#include "families/enemies/heavies.h"
#include "families/enemies/lasers.h"
#include "families/enemies/side_formations.h"
#include "families/enemies/wave_formations.h"
#include "play/background.h"
#include "play/play_state.h"
#include "play/power_up.h"
#include "scenes/stage.h"
#include "scenes/timetable.h"

namespace {

// The lane flyers and the first heavy, tested before the first heavy's attack.
constexpr StageWindow kStage2OpeningWindows[] = {
    {80, 150, {Zak7UpperLaneSpawn, Zak7UpperLaneAimedShotFire}},
    {150, 200, {Zak7LowerLaneSpawn, Zak7LowerLaneAimedShotFire}},
    {300, 360, {Zak60HeavyASpawn}},
};
constexpr StageWindow kStage2HomingWindows[] = {
    {200, 500, {Zak2HomingSpawn, Zak2HomingAimedShotFire}},
};
// The turret pool moves a third time in these frames.
constexpr StageWindow kStage2TurretWindows[] = {
    {300, 500, {Zak3EdgeTurretMove, Zak3EdgeTurretSpawn, Zak3EdgeTurretAimedShotFire}},
};
constexpr StageWindow kStage2LaneWindows[] = {
    {500, 700, {Zak7UpperLaneSpawn, Zak7UpperLaneAimedShotFire}},
    {500, 700, {Zak7LowerLaneSpawn, Zak7LowerLaneAimedShotFire}},
};
constexpr StageWindow kStage2SwoopRightWindows[] = {
    {700, 800, {Zak4SwoopRightSchedule}},
    {1220, 1380, {Zak4SwoopRightSchedule}},
};
constexpr StageWindow kStage2RiserRightWindows[] = {
    {700, 800, {Zak4RiserRightSchedule}},
    {1220, 1380, {Zak4RiserRightSchedule}},
};
// The left swoops are scheduled here, but this stage neither moves nor draws them.
constexpr StageWindow kStage2StraightWindows[] = {
    {800, 900, {Zak1StraightSpawn, Zak1StraightLaserFire}},
    {850, 1000, {Zak4SwoopLeftSchedule}},
    {900, 1100, {Zak1StraightSpawn, Zak1StraightLaserFire}},
    {1000, 1200, {Zak7UpperLaneSpawn, Zak7UpperLaneAimedShotFire}},
    {1000, 1200, {Zak7LowerLaneSpawn, Zak7LowerLaneAimedShotFire}},
    // The two late heavies attack only inside their own spawn windows.
    {840, 900, {Zak60HeavyBSpawn, Zak60HeavyBAttack}},
    {852, 900, {Zak60HeavyCSpawn, Zak60HeavyCAttack}},
};
constexpr StageWindow kStage2SideLeftHighWindows[] = {
    {550, 600, {SideEntryLeftHighSchedule}},
    {1000, 1100, {SideEntryLeftHighSchedule}},
    {1190, 1250, {SideEntryLeftHighSchedule}},
};
constexpr StageWindow kStage2SideRightHighWindows[] = {
    {550, 600, {SideEntryRightHighSchedule}},
    {1000, 1100, {SideEntryRightHighSchedule}},
    {1120, 1190, {SideEntryRightHighSchedule}},
    {1230, 1260, {SideEntryRightHighSchedule}},
};
constexpr StageWindow kStage2SideLeftLowWindows[] = {
    {600, 650, {SideEntryLeftLowSchedule}},
    {750, 800, {SideEntryLeftLowSchedule}},
    {1180, 1230, {SideEntryLeftLowSchedule}},
};
constexpr StageWindow kStage2SideRightLowWindows[] = {
    {600, 650, {SideEntryRightLowSchedule}},
    {750, 800, {SideEntryRightLowSchedule}},
    {1180, 1230, {SideEntryRightLowSchedule}},
};

// The enemies and their windows, from the heavies down to the item.
void Stage2Enemies() {
  HeaviesAndLanesMoveDraw();
  RunStageWindows(kStage2OpeningWindows, gStageClock);
  // The first heavy's attack runs on every frame, whatever the clock.
  Zak60HeavyAAttack();

  // Moved twice: the homing flyers fly at twice the speed their records hold.
  Zak2HomingMove();
  Zak2HomingMove();
  Zak2HomingDraw();
  RunStageWindows(kStage2HomingWindows, gStageClock);

  Zak3EdgeTurretMove();
  Zak3EdgeTurretMove();
  Zak3EdgeTurretDraw();
  RunStageWindows(kStage2TurretWindows, gStageClock);

  RunStageWindows(kStage2LaneWindows, gStageClock);

  Zak4SwoopRightMove();
  Zak4SwoopRightDraw();
  RunStageWindows(kStage2SwoopRightWindows, gStageClock);
  Zak4RiserRightMove();
  Zak4RiserRightDraw();
  RunStageWindows(kStage2RiserRightWindows, gStageClock);

  Zak1StraightMove();
  Zak1StraightMove();
  Zak1StraightDraw();
  RunStageWindows(kStage2StraightWindows, gStageClock);

  SideEntryLeftHighMove();
  SideEntryLeftHighDraw();
  RunStageWindows(kStage2SideLeftHighWindows, gStageClock);
  SideEntryRightHighMove();
  SideEntryRightHighDraw();
  RunStageWindows(kStage2SideRightHighWindows, gStageClock);
  SideEntryLeftLowMove();
  SideEntryLeftLowDraw();
  RunStageWindows(kStage2SideLeftLowWindows, gStageClock);
  SideEntryRightLowMove();
  SideEntryRightLowDraw();
  RunStageWindows(kStage2SideRightLowWindows, gStageClock);

  PowerUpMove();
  PowerUpDraw();
  RunItemWindows(kLateStageItemWindows, gStageClock);
}

// Every enemy and boss weapon pool; each mover tests the ship itself. Three of boss 2's
// families come after the enemies' pools.
void Stage2Weapons() {
  Boss2WideLaserMove();
  Boss2WideLaserDraw();
  Boss2StraightLaserAMove();
  Boss2StraightLaserADraw();
  Boss2StraightLaserBMove();
  Boss2StraightLaserBDraw();
  Boss2TripleLaserBMove();
  Boss2TripleLaserBDraw();
  Boss2SmallTripleLaserAMove();
  Boss2SmallTripleLaserADraw();
  Boss2SmallTripleLaserBMove();
  Boss2SmallTripleLaserBDraw();
  Boss2WhipUpperMove();
  Boss2WhipUpperDraw();
  Boss2WhipLowerMove();
  Boss2WhipLowerDraw();
  Boss2FanDrop7Move();
  Boss2FanDrop7Draw();
  Boss2Fan5DMove();
  Boss2Fan5DDraw();
  Boss2Fan5EMove();
  Boss2Fan5EDraw();
  Boss2Fan5BMove();
  Boss2Fan5BDraw();
  Boss2Fan5CMove();
  Boss2Fan5CDraw();
  Boss2Fan5AMove();
  Boss2Fan5ADraw();
  Zak60HeavyATripleLaserMove();
  Zak60HeavyATripleLaserDraw();
  Zak60HeavyBTripleLaserMove();
  Zak60HeavyBTripleLaserDraw();
  Zak60HeavyCTripleLaserMove();
  Zak60HeavyCTripleLaserDraw();
  Zak8FlyerShotLeftMove();
  Zak8FlyerShotLeftDraw();
  Zak8FlyerShotLeftDownMove();
  Zak8FlyerShotLeftDownDraw();
  Zak8FlyerShotLeftUpMove();
  Zak8FlyerShotLeftUpDraw();
  Zak1StraightLaserMove();
  Zak1StraightLaserDraw();
  LaneAndHomingAimedShotsMoveDraw();
  CornerCurveBottomLeftLineBurst4Move();
  CornerCurveBottomLeftLineBurst4Draw();
  CornerCurveBottomLeftLineBurst5Move();
  CornerCurveBottomLeftLineBurst5Draw();
  CornerCurveBottomRightLineBurst4Move();
  CornerCurveBottomRightLineBurst4Draw();
  CornerCurveBottomRightLineBurst5Move();
  CornerCurveBottomRightLineBurst5Draw();
  Zak4SwoopLineBurstsMoveDraw();
  SideEntryAimedShotsMoveDraw();
  WaveDiverShotsMoveDraw();
  Boss2TripleLaserAMove();
  Boss2TripleLaserADraw();
  Boss2BladeRing36Move();
  Boss2BladeRing36Draw();
  Boss2BladeRing72Move();
  Boss2BladeRing72Draw();
  GunshipBSpread5Move();
  GunshipBSpread5Draw();
  GunshipBTwinDropMove();
  GunshipBTwinDropDraw();
  GunshipBSplitDropMove();
  GunshipBSplitDropDraw();
  LaserGunshipATwinDropMove();
  LaserGunshipATwinDropDraw();
  LaserGunshipASplitDropMove();
  LaserGunshipASplitDropDraw();
}

// The clock runs on every frame, whatever its value.
void Stage2Clock() { gStageClock += gFrameSeconds * 20; }

void Stage2Boss() { RunBossPhase(kBoss2Phase, gStageClock, gBoss2.hp, gBoss2.attackCounter); }

// No entry steps; with the backgrounds off the stars run faster than in stage 1.
// clang-format off
constexpr StageFrameSteps kStage2Frame{
    .entry = nullptr, .music = "MIDI/QXNM2.MID", .clocks = Stage2Clock, .backLayer = Back2Scroll,
    .frontLayer = Back1UScroll, .starsOnlySpeed = 120, .boss = Stage2Boss, .enemies = Stage2Enemies,
    .weapons = Stage2Weapons};

constexpr StageWindowTable kStage2WindowTables[] = {
    {"opening", kStage2OpeningWindows},
    {"homing", kStage2HomingWindows},
    {"turret", kStage2TurretWindows},
    {"lane", kStage2LaneWindows},
    {"swoop right", kStage2SwoopRightWindows},
    {"riser right", kStage2RiserRightWindows},
    {"straight", kStage2StraightWindows},
    {"side entry left high", kStage2SideLeftHighWindows},
    {"side entry right high", kStage2SideRightHighWindows},
    {"side entry left low", kStage2SideLeftLowWindows},
    {"side entry right low", kStage2SideRightLowWindows},
};
// clang-format on

}  // namespace

std::span<const StageWindowTable> Stage2WindowTables() { return kStage2WindowTables; }

void SceneStage2() { RunStageFrame(kStage2Frame); }
