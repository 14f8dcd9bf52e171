// Stage 1: its schedule on the stage clock, the mid-boss, the escorts and boss 1 on the boss
// phase clock, and the frame that draws every pool back to front.
#include <cstdint>

#include "engine/timer/timer.h"
#include "families/bosses/bombs.h"
#include "families/bosses/core.h"
#include "families/bosses/curl_lasers.h"
#include "families/bosses/fan_drops.h"
#include "families/bosses/lasers.h"
#include "families/bosses/spreads.h"
#include "families/bosses/twin_drops.h"
#include "families/bosses/volleys.h"
#include "families/enemies/basic.h"
#include "families/enemies/beams.h"
#include "families/enemies/gunships.h"
#include "families/enemies/heavies.h"
#include "families/enemies/side_formations.h"
#include "families/enemies/wave_formations.h"
#include "play/background.h"
#include "play/play_state.h"
#include "play/power_up.h"
#include "scenes/app.h"
#include "scenes/stage.h"
#include "scenes/timetable.h"

namespace {

// Windows on the stage clock, in the order they are tested.
constexpr StageWindow kStage1Windows[] = {
    {120, 300, {Zak1StraightSpawn, Zak1StraightLaserFire}},
    {300, 400, {Zak1HomingSpawn, Zak1HomingAimedShotFire, Zak1HomingLaserFire}},
    {400, 600, {Zak2HomingSpawn, Zak2HomingAimedShotFire}},
    // The turret pool moves a second time in these frames, so it sinks twice as fast.
    {500, 600, {Zak3EdgeTurretMove, Zak3EdgeTurretSpawn, Zak3EdgeTurretAimedShotFire}},
    {600, 800, {Zak1HomingSpawn, Zak1HomingAimedShotFire, Zak1HomingLaserFire}},
    {700, 900, {Zak1StraightSpawn, Zak1StraightLaserFire}},
    {900, 950, {Zak4SwoopLeftSchedule}},
    {950, 1000, {Zak1HomingSpawn, Zak1HomingAimedShotFire, Zak1HomingLaserFire}},
    {1000, 1050, {Zak4SwoopRightSchedule}},
    {1050, 1100, {Zak4SwoopLeftSchedule, Zak4RiserLeftSchedule}},
    {1100, 1300, {GunshipASpawn, GunshipASpread5Schedule}},
    {1180, 1350, {GunshipBSpawn, GunshipBSpread5Schedule}},
    {1350, 1620, {LaserGunshipASpawn, LaserGunshipABeamFire}},
    {1350, 1650, {LaserGunshipBSpawn, LaserGunshipBBeamFire}},
    {1460, 1620, {Zak1HomingSpawn, Zak1HomingAimedShotFire}},
    {1720, 1840, {Zak52HeavySpawn}},
};

// Windows on the boss phase clock: the escorts before boss 1 arrives.
constexpr StageWindow kStage1PhaseWindows[] = {
    {20, 120, {Zak4SwoopRightSchedule, Zak4RiserRightSchedule}},
    {115, 210, {Zak54TwinBeamASpawn}},
    {210, 300, {Zak54TwinBeamBSpawn, Zak54TwinBeamCSpawn}},
};

// The power-up item's windows on the stage clock; the last one opens even while the stage
// waits at the mid-boss.
constexpr ItemWindow kStage1ItemWindows[] = {{950, 1000}, {1450, 1500}, {1900, 1950}};

void Stage1EnemiesFirst() {
  Zak2RiserMove();
  Zak2RiserDraw();
  Zak3RiserMove();
  Zak3RiserDraw();
  Zak1StraightMove();
  Zak1StraightDraw();
  EdgeDiverLeftMove();
  EdgeDiverLeftDraw();
  EdgeDiverRightMove();
  EdgeDiverRightDraw();
  Zak4SwoopLeftMove();
  Zak4SwoopLeftDraw();
  Zak4SwoopRightMove();
  Zak4SwoopRightDraw();
  Zak4RiserLeftMove();
  Zak4RiserLeftDraw();
  Zak4RiserRightMove();
  Zak4RiserRightDraw();
  Zak7UpperLaneMove();
  Zak7UpperLaneDraw();
  Zak7LowerLaneMove();
  Zak7LowerLaneDraw();
  SideEntryLeftHighMove();
  SideEntryLeftHighDraw();
  SideEntryRightHighMove();
  SideEntryRightHighDraw();
  SideEntryLeftLowMove();
  SideEntryLeftLowDraw();
  SideEntryRightLowMove();
  SideEntryRightLowDraw();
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
  WaveDiverLeftMove();
  WaveDiverLeftDraw();
  WaveDiverRightMove();
  WaveDiverRightDraw();
  GunshipAMove();
  GunshipADraw();
  GunshipBMove();
  GunshipBDraw();
}

// The mid-boss opens its triple laser once it has lost 30 of its 280 hit points; once it is
// destroyed and the stage clock has reached 1840, the stage clock is parked at -100, which
// stops it and starts the boss phase clock.
void Stage1MidBoss() {
  if (RunHeavyAttack(gZak52Heavy, kHeavyLaserRangesShortOpening, 1401,
                     Zak52HeavyTripleLaserSchedule)) {
    return;
  }
  if (gZak52Heavy.hit != 0 && gStageClock >= 1840) gStageClock = -100;
}

void Stage1EnemiesSecond() {
  LaserGunshipsMoveDraw();
  Zak1HomingMove();
  Zak1HomingDraw();
  TwinBeamShipsMoveDraw();
}

// Every enemy and boss weapon pool; each mover tests the ship itself.
void Stage1Weapons() {
  // The mid-boss's first curl laser moves and shows a second time here.
  Zak52HeavyCurlLaserAMove();
  Zak52HeavyCurlLaserADraw();
  Boss1TripleLaserMove();
  Boss1TripleLaserDraw();
  Boss1CurlLaserAMove();
  Boss1CurlLaserADraw();
  Boss1CurlLaserBMove();
  Boss1CurlLaserBDraw();
  Boss1CurlLaserCMove();
  Boss1CurlLaserCDraw();
  Boss1CurlLaserDMove();
  Boss1CurlLaserDDraw();
  Boss1QuadVolleyMove();
  Boss1QuadVolleyDraw();
  Boss1LineBurst5FrontMove();
  Boss1LineBurst5FrontDraw();
  Boss1LineBurst5RearMove();
  Boss1LineBurst5RearDraw();
  Boss1NarrowSpread5Move();
  Boss1NarrowSpread5Draw();
  // Moved twice: the 5-way spread flies at twice its speed and meets the ship twice.
  Boss1Spread5Move();
  Boss1Spread5Move();
  Boss1Spread5Draw();
  Boss1Spread7Move();
  Boss1Spread7Draw();
  Boss1SmallTwinDropAMove();
  Boss1SmallTwinDropADraw();
  Boss1SmallTwinDropBMove();
  Boss1SmallTwinDropBDraw();
  Boss1TwinDropMove();
  Boss1TwinDropDraw();
  Boss1SplitDropMove();
  Boss1SplitDropDraw();
  Boss1FanDrop3AMove();
  Boss1FanDrop3ADraw();
  Boss1FanDrop3BMove();
  Boss1FanDrop3BDraw();
  Boss1FanDrop7Move();
  Boss1FanDrop7Draw();
  Boss1Bomb2Move();
  Boss1Bomb2Draw();
  Boss1Bomb3Move();
  Boss1Bomb3Draw();
  Boss1Bomb4Move();
  Boss1Bomb4Draw();
  Zak52HeavyTripleLaserMove();
  Zak52HeavyTripleLaserDraw();
  Zak1StraightLaserMove();
  Zak1StraightLaserDraw();
  Zak1HomingLaserMove();
  Zak1HomingLaserDraw();
  LaneAndHomingAimedShotsMoveDraw();
  SideEntryAimedShotsMoveDraw();
  Zak4SwoopLineBurstsMoveDraw();
  WaveDiverShotsMoveDraw();
  LaserGunshipASpread5Move();
  LaserGunshipASpread5Draw();
  LaserGunshipBFanDrop4Move();
  LaserGunshipBFanDrop4Draw();
  Zak52HeavyFanDrop4Move();
  Zak52HeavyFanDrop4Draw();
  GunshipASpread5Move();
  GunshipASpread5Draw();
  GunshipBSpread5Move();
  GunshipBSpread5Draw();
}

void Stage1Entry() {
  gPaused = 0;
  gContinuePrompt = 0;
  gContinueDeclined = 0;
}

// The stage clock stands while it is negative: the boss phase clock runs instead.
void Stage1Clocks() {
  if (gStageClock >= 0) gStageClock += gFrameSeconds * 20;
  if (gStageClock <= -90) gBossPhaseClock += gFrameSeconds * 20;
}

void Stage1Boss() { RunBossPhase(kBoss1Phase, gBossPhaseClock, gBoss1.hp, gBoss1.attackCounter); }

void Stage1Enemies() {
  Stage1EnemiesFirst();
  RunStageWindows(kStage1Windows, gStageClock);
  Stage1MidBoss();
  RunStageWindows(kStage1PhaseWindows, gBossPhaseClock);
  Stage1EnemiesSecond();

  PowerUpDraw();
  PowerUpMove();
  RunItemWindows(kStage1ItemWindows, gStageClock);
}

// clang-format off
constexpr StageFrameSteps kStage1Frame{
    .entry = Stage1Entry, .music = "MIDI/QXNM1.MID", .clocks = Stage1Clocks,
    .backLayer = Back1Scroll, .frontLayer = Back1UScroll, .starsOnlySpeed = 80, .boss = Stage1Boss,
    .enemies = Stage1Enemies, .weapons = Stage1Weapons};

constexpr StageWindowTable kStage1WindowTables[] = {
    {"stage clock", kStage1Windows},
    {"phase clock", kStage1PhaseWindows},
};
// clang-format on

}  // namespace

std::span<const StageWindowTable> Stage1WindowTables() { return kStage1WindowTables; }
std::span<const ItemWindow> Stage1ItemWindows() { return kStage1ItemWindows; }

void SceneStage1() { RunStageFrame(kStage1Frame); }
