// Stage 7: straight, flying and homing enemies, turrets, divers, side entries, the laser
// gunship, the heavy and the twin-beam ships, then boss 7 with its fan volleys, rings, arcs
// and drops, on a clock of 20 units a second.
#include "extra_stages/scenes/stage_includes.h"

namespace {

// Each window in this stage is tested against the same gStageClock, in clock units and not frames:
// Open(100, 200) spans 5 seconds at 20 units a second.
inline bool Open(float lo, float hi) { return ClockInside(lo, hi, gStageClock); }

// Rows may overlap and are not sorted by start, so several schedules run side by side: at 490 the
// two rings, FanDrop5A, the twin drop and the split drop are all inside their windows. A schedule
// that returns later gets another row, as FanDrop5D does at 100 and 750.
constexpr TimetableRow kBoss7Timetable[] = {
    {0, 50, Boss7FanDrop5DSchedule},       {0, 50, Boss7FanDrop5ESchedule},
    {50, 100, Boss7FanDrop5BSchedule},     {50, 100, Boss7FanDrop5CSchedule},
    {100, 400, Boss7FanDrop5DSchedule},    {100, 400, Boss7FanDrop5ESchedule},
    {150, 400, Boss7FanDrop5BSchedule},    {150, 400, Boss7FanDrop5CSchedule},
    {400, 500, Boss7Ring12ASchedule},      {400, 500, Boss7Ring12BSchedule},
    {450, 500, Boss7FanDrop5ASchedule},    {500, 700, Boss7FanDrop5BSchedule},
    {500, 700, Boss7FanDrop5CSchedule},    {480, 580, Boss7TwinDropSchedule},
    {480, 580, Boss7SplitDropSchedule},    {580, 700, Boss7Arc5ASchedule},
    {580, 700, Boss7Arc5BSchedule},        {700, 1000, Boss7FanDrop5BSchedule},
    {700, 1000, Boss7FanDrop5CSchedule},   {750, 1100, Boss7FanDrop5DSchedule},
    {750, 1100, Boss7FanDrop5ESchedule},   {1050, 1300, Boss7Arc5ASchedule},
    {1050, 1300, Boss7Arc5BSchedule},
};

void Zak8FlyerWave() {
  Zak8FlyerSpawn();
  Zak8FlyerShotLeftFire();
  Zak8FlyerShotLeftDownFire();
  Zak8FlyerShotLeftUpFire();
}
// The corner divers' first wave fires straight down and wide; the second all four slants.
void CornerDiverTopLeftFirstWave() {
  CornerDiverTopLeftSpawn();
  CornerDiverTopLeftShotDownFire();
  CornerDiverTopLeftShotDownLeftWideFire();
  CornerDiverTopLeftShotDownRightWideFire();
}
void CornerDiverTopLeftSecondWave() {
  CornerDiverTopLeftSpawn();
  CornerDiverTopLeftShotDownLeftFire();
  CornerDiverTopLeftShotDownRightFire();
  CornerDiverTopLeftShotDownLeftWideFire();
  CornerDiverTopLeftShotDownRightWideFire();
}
void CornerDiverTopRightFirstWave() {
  CornerDiverTopRightSpawn();
  CornerDiverTopRightShotDownFire();
  CornerDiverTopRightShotDownLeftWideFire();
  CornerDiverTopRightShotDownRightWideFire();
}
// Keeps the spawn and both wide shots of the first wave but swaps the straight shot for two more
// slants, making four shot calls instead of three.
void CornerDiverTopRightSecondWave() {
  CornerDiverTopRightSpawn();
  CornerDiverTopRightShotDownLeftFire();
  CornerDiverTopRightShotDownRightFire();
  CornerDiverTopRightShotDownLeftWideFire();
  CornerDiverTopRightShotDownRightWideFire();
}

// Each enemy moves and draws on every call but spawns only inside its windows, so those already
// out keep flying after a window closes. Spawns come after the draw, so a new enemy gets its first
// Move and Draw on the next call.
void Stage7Enemies() {
  const bool boost = gEnemyFireBoost == 1;
  // The repeated Move calls set the pace: this pool takes three steps per frame but is drawn once,
  // and the boost does not change that.
  Zak1StraightMove();
  Zak1StraightMove();
  Zak1StraightMove();
  Zak1StraightDraw();
  if (Open(100, 200)) Zak1StraightSpawn();

  if (boost) Zak8FlyerMove();
  Zak8FlyerMove();
  Zak8FlyerDraw();
  if (Open(200, 400)) Zak8FlyerWave();
  if (Open(900, 1200)) Zak8FlyerWave();

  if (boost) Zak1HomingMove();
  Zak1HomingMove();
  Zak1HomingDraw();
  if (Open(500, 650)) {
    Zak1HomingSpawn();
    Zak1HomingAimedShotFire();
  }
  Zak2HomingMove();
  Zak2HomingMove();
  Zak2HomingDraw();
  if (Open(600, 750)) {
    Zak2HomingSpawn();
    Zak2HomingAimedShotFire();
  }
  Zak3EdgeTurretMove();
  Zak3EdgeTurretMove();
  Zak3EdgeTurretDraw();
  if (Open(650, 900)) {
    Zak3EdgeTurretSpawn();
    Zak3EdgeTurretAimedShotFire();
  }

  Zak51DiverLeftMove();
  Zak51DiverLeftDraw();
  if (Open(500, 650)) Zak51DiverLeftWave();
  if (Open(920, 1000)) Zak51DiverLeftWave();
  Zak51DiverRightMove();
  Zak51DiverRightDraw();
  if (Open(500, 650)) Zak51DiverRightWave();
  if (Open(920, 1000)) Zak51DiverRightWave();

  SideEntryLeftHighMove();
  SideEntryLeftHighDraw();
  // Only the first entry names std::pair; it fixes the element type, and the bare braces after it
  // convert to that. The right side has its own list, whose second window opens at 400 and not
  // 430, 1.5 seconds earlier.
  for (auto [lo, hi] : {std::pair{50.0f, 100.0f}, {430.0f, 500.0f}, {830.0f, 900.0f},
                        {920.0f, 1000.0f}}) {
    if (Open(lo, hi)) SideEntryLeftHighSchedule();
  }
  SideEntryRightHighMove();
  SideEntryRightHighDraw();
  for (auto [lo, hi] : {std::pair{50.0f, 100.0f}, {400.0f, 500.0f}, {850.0f, 900.0f},
                        {920.0f, 1000.0f}}) {
    if (Open(lo, hi)) SideEntryRightHighSchedule();
  }

  CornerDiverTopLeftMove();
  CornerDiverTopLeftDraw();
  if (Open(820, 900)) CornerDiverTopLeftFirstWave();
  if (Open(1100, 1310)) CornerDiverTopLeftSecondWave();
  CornerDiverTopRightMove();
  CornerDiverTopRightDraw();
  if (Open(820, 900)) CornerDiverTopRightFirstWave();
  if (Open(1100, 1310)) CornerDiverTopRightSecondWave();

  WaveDiverLeftMove();
  WaveDiverLeftDraw();
  WaveDiverRightMove();
  WaveDiverRightDraw();
  // These windows and the second corner-diver waves run to 1310, while the boss's window opens at
  // 1260, so new divers can still join during its first 2.5 seconds.
  if (Open(1220, 1310)) WaveDiverLeftWave();
  if (Open(1220, 1310)) WaveDiverRightWave();

  LaserGunshipBMove();
  LaserGunshipBDraw();
  Zak52HeavyMove();
  Zak52HeavyDraw();
  for (auto [lo, hi] : {std::pair{600.0f, 640.0f}, {770.0f, 790.0f}}) {
    if (Open(lo, hi)) {
      LaserGunshipBSpawn();
      Zak52HeavySpawn();
    }
  }
  Zak54TwinBeamAMove();
  Zak54TwinBeamADraw();
  Zak54TwinBeamBMove();
  Zak54TwinBeamBDraw();
  for (auto [lo, hi] : {std::pair{250.0f, 300.0f}, {660.0f, 690.0f}}) {
    if (Open(lo, hi)) {
      Zak54TwinBeamASpawn();
      Zak54TwinBeamBSpawn();
    }
  }
  Zak54TwinBeamCMove();
  Zak54TwinBeamCDraw();
  Zak50GunshipMove();
  Zak50GunshipDraw();
  if (Open(700, 750)) {
    Zak54TwinBeamCSpawn();
    Zak50GunshipSpawn();
  }
}

// Each attack in kBoss7Timetable needs its pair here, or its shots would neither move nor show.
// The nine bomb pools are listed as well, though the timetable has no row for them.
constexpr PoolCalls kBoss7Weapons[] = {
    {Boss7Ring12AMove, Boss7Ring12ADraw},     {Boss7Ring12BMove, Boss7Ring12BDraw},
    {Boss7FanDrop5DMove, Boss7FanDrop5DDraw}, {Boss7FanDrop5EMove, Boss7FanDrop5EDraw},
    {Boss7Arc5AMove, Boss7Arc5ADraw},         {Boss7Arc5BMove, Boss7Arc5BDraw},
    {Boss7FanDrop5BMove, Boss7FanDrop5BDraw}, {Boss7FanDrop5CMove, Boss7FanDrop5CDraw},
    {Boss7FanDrop5AMove, Boss7FanDrop5ADraw}, {Boss7TwinDropMove, Boss7TwinDropDraw},
    {Boss7SplitDropMove, Boss7SplitDropDraw}, {Boss7Bomb2AMove, Boss7Bomb2ADraw},
    {Boss7Bomb2BMove, Boss7Bomb2BDraw},       {Boss7Bomb2CMove, Boss7Bomb2CDraw},
    {Boss7Bomb3AMove, Boss7Bomb3ADraw},       {Boss7Bomb3BMove, Boss7Bomb3BDraw},
    {Boss7Bomb3CMove, Boss7Bomb3CDraw},       {Boss7Bomb3DMove, Boss7Bomb3DDraw},
    {Boss7Bomb3EMove, Boss7Bomb3EDraw},       {Boss7Bomb4Move, Boss7Bomb4Draw},
};

// No clock test stands here: shots must go on flying after the spawn windows have closed.
void Stage7Weapons() {
  const bool boost = gEnemyFireBoost == 1;
  MoveDrawAll(kBoss7Weapons);
  MoveDrawAll(kZak8FlyerShots);
  // The flyer shots take their boost step after being drawn, whereas the homing enemies' shots
  // below take it before, so a boosted flyer shot shows one step behind its position.
  if (boost) MoveAll(kZak8FlyerShots);
  if (boost) Zak1HomingAimedShotMove();
  Zak1HomingAimedShotMove();
  Zak1HomingAimedShotDraw();
  if (boost) Zak2HomingAimedShotMove();
  Zak2HomingAimedShotMove();
  Zak2HomingAimedShotDraw();
  Zak3EdgeTurretAimedShotMove();
  Zak3EdgeTurretAimedShotDraw();
  MoveDrawAll(kZak51DiverShots);
  MoveDrawAll(kCornerDiverShots);
  MoveDrawAll(kWaveDiverShots);
  SideEntryLeftHighAimedShotMove();
  SideEntryLeftHighAimedShotDraw();
  SideEntryRightHighAimedShotMove();
  SideEntryRightHighAimedShotDraw();
  MoveDrawAll(kHeavyAndTwinBeamDrops);
}

}  // namespace

// The 1300 at which the attack counter restarts matches the end of the last timetable rows; a row
// starting later would never come due. From 1260 to the time-out at 11000 the fight can last 487
// seconds.
const BossPhasePlan kBoss7Phase{
    1260, 11100,   // window on the stage clock
    980,           // attacks once it has lost 20 of its 1000 hit points
    1300, 0,       // the counter starts again at 0
    11000, 11100,  // time-out
    {},
    kBoss7Timetable,
    Boss7Move,
    Boss7Draw,
    Boss7Defeat,
};

// Continuing here gives back only 3 bombs.
const ExtraStageFrame kStage7Frame{
    "WDZ7.MID", 20, VerticalScroll7, 200, 200, &kBoss7Phase, &gBoss7.hp,
    &gBoss7.attackCounter, nullptr, Stage7Enemies, Stage7Weapons, false, 3,
};

void SceneStage7() { RunExtraStageFrame(kStage7Frame); }

// Hands out functions and tables that the unnamed namespace otherwise keeps inside this file. The
// arrays are static so that they outlive the call.
ExtraStageParts Stage7Parts() {
  static constexpr NamedCall kCalls[] = {
      {"Stage7Enemies", Stage7Enemies},
      {"Stage7Weapons", Stage7Weapons},
  };
  static constexpr NamedPools kPools[] = {
      {"boss 7 weapons", kBoss7Weapons},
  };
  return {kCalls, kPools, {}};
}
