// Stage 7: straight, flying and homing enemies, turrets, divers, side entries, the laser
// gunship, the heavy and the twin-beam ships, then boss 7 with its fan volleys, rings, arcs
// and drops, on a clock of 20 units a second.
#include "scenes/extra_stages/stage_includes.h"

namespace {

// The rows leave no gap between 0 and the wrap at 1300, so the boss has some attack open
// throughout the cycle. Around counter 490 five overlap: both rings (400 to 500), fan drop A (450
// to 500), and the twin and split drops (480 to 580). Fan drops B and C have rows that meet at
// 700, which makes one long volley from 500 to 1000.
constexpr TimetableRow kBoss7Timetable[] = {
    {0, 50, Boss7FanDrop5DSchedule},     {0, 50, Boss7FanDrop5ESchedule},
    {50, 100, Boss7FanDrop5BSchedule},   {50, 100, Boss7FanDrop5CSchedule},
    {100, 400, Boss7FanDrop5DSchedule},  {100, 400, Boss7FanDrop5ESchedule},
    {150, 400, Boss7FanDrop5BSchedule},  {150, 400, Boss7FanDrop5CSchedule},
    {400, 500, Boss7Ring12ASchedule},    {400, 500, Boss7Ring12BSchedule},
    {450, 500, Boss7FanDrop5ASchedule},  {500, 700, Boss7FanDrop5BSchedule},
    {500, 700, Boss7FanDrop5CSchedule},  {480, 580, Boss7TwinDropSchedule},
    {480, 580, Boss7SplitDropSchedule},  {580, 700, Boss7Arc5ASchedule},
    {580, 700, Boss7Arc5BSchedule},      {700, 1000, Boss7FanDrop5BSchedule},
    {700, 1000, Boss7FanDrop5CSchedule}, {750, 1100, Boss7FanDrop5DSchedule},
    {750, 1100, Boss7FanDrop5ESchedule}, {1050, 1300, Boss7Arc5ASchedule},
    {1050, 1300, Boss7Arc5BSchedule},
};

// clang-format off
constexpr StageWindow kZak1StraightWindows[] = {
    {100, 200, {Zak1StraightSpawn}},
};
// Each wave is split over two rows with equal bounds, one with the spawn and two shot directions,
// the other with the third direction. Both rows of a wave must be changed together, or one
// direction would start or stop apart from the rest. At 20 units a second the waves run from 10 to
// 20 and from 45 to 60 seconds.
constexpr StageWindow kZak8FlyerWindows[] = {
    {200, 400, {Zak8FlyerSpawn, Zak8FlyerShotLeftFire, Zak8FlyerShotLeftDownFire}},
    {200, 400, {Zak8FlyerShotLeftUpFire}},
    {900, 1200, {Zak8FlyerSpawn, Zak8FlyerShotLeftFire, Zak8FlyerShotLeftDownFire}},
    {900, 1200, {Zak8FlyerShotLeftUpFire}},
};
constexpr StageWindow kZak1HomingWindows[] = {
    {500, 650, {Zak1HomingSpawn, Zak1HomingAimedShotFire}},
};
// This window opens 50 units before that of Zak1Homing closes at 650, so both homing kinds spawn
// together for two and a half seconds.
constexpr StageWindow kZak2HomingWindows[] = {
    {600, 750, {Zak2HomingSpawn, Zak2HomingAimedShotFire}},
};
// No move is listed in this row, unlike the turret rows of stage 6. The two turret moves in
// Stage7Enemies() run at any clock value, so the turrets keep the same pace after the window
// closes.
constexpr StageWindow kZak3EdgeTurretWindows[] = {
    {650, 900, {Zak3EdgeTurretSpawn, Zak3EdgeTurretAimedShotFire}},
};
// The bounds match those of kZak51DiverRightWindows, which brings the waves in from both sides at
// once. Change the two tables together to keep that.
constexpr StageWindow kZak51DiverLeftWindows[] = {
    {500, 650, {Zak51DiverLeftWave}},
    {920, 1000, {Zak51DiverLeftWave}},
};
constexpr StageWindow kZak51DiverRightWindows[] = {
    {500, 650, {Zak51DiverRightWave}},
    {920, 1000, {Zak51DiverRightWave}},
};
constexpr StageWindow kSideEntryLeftHighWindows[] = {
    {50, 100, {SideEntryLeftHighSchedule}},
    {430, 500, {SideEntryLeftHighSchedule}},
    {830, 900, {SideEntryLeftHighSchedule}},
    {920, 1000, {SideEntryLeftHighSchedule}},
};
// The second and third windows differ from the left side on purpose of timing alone: the right
// opens at 400 against 430, a second and a half earlier, and then at 850 against 830, one second
// later. The ends are the same on both sides.
constexpr StageWindow kSideEntryRightHighWindows[] = {
    {50, 100, {SideEntryRightHighSchedule}},
    {400, 500, {SideEntryRightHighSchedule}},
    {850, 900, {SideEntryRightHighSchedule}},
    {920, 1000, {SideEntryRightHighSchedule}},
};
// The corner divers' first wave fires straight down and wide; the second all four slants.
constexpr StageWindow kCornerDiverTopLeftWindows[] = {
    {820, 900,
     {CornerDiverTopLeftSpawn, CornerDiverTopLeftShotDownFire,
      CornerDiverTopLeftShotDownLeftWideFire}},
    {820, 900, {CornerDiverTopLeftShotDownRightWideFire}},
    {1100, 1310,
     {CornerDiverTopLeftSpawn, CornerDiverTopLeftShotDownLeftFire,
      CornerDiverTopLeftShotDownRightFire}},
    {1100, 1310,
     {CornerDiverTopLeftShotDownLeftWideFire, CornerDiverTopLeftShotDownRightWideFire}},
};
// The bounds and shot directions mirror the left table. The second wave ends at 1310 while the
// boss window opens at 1260, so corner divers can still spawn during the first two and a half
// seconds of the boss window.
constexpr StageWindow kCornerDiverTopRightWindows[] = {
    {820, 900,
     {CornerDiverTopRightSpawn, CornerDiverTopRightShotDownFire,
      CornerDiverTopRightShotDownLeftWideFire}},
    {820, 900, {CornerDiverTopRightShotDownRightWideFire}},
    {1100, 1310,
     {CornerDiverTopRightSpawn, CornerDiverTopRightShotDownLeftFire,
      CornerDiverTopRightShotDownRightFire}},
    {1100, 1310,
     {CornerDiverTopRightShotDownLeftWideFire, CornerDiverTopRightShotDownRightWideFire}},
};
// One table serves both sides, so Stage7Enemies() runs it once, after both pools have been moved
// and drawn. Like the corner divers, these waves run 50 units into the boss window.
constexpr StageWindow kWaveDiverWindows[] = {
    {1220, 1310, {WaveDiverLeftWave}},
    {1220, 1310, {WaveDiverRightWave}},
};
// One row spawns both ships, so they share their timing and cannot be shifted against each other
// without splitting the row. The windows are short: 40 units are two seconds and 20 units are one.
constexpr StageWindow kLaserGunshipBWindows[] = {
    {600, 640, {LaserGunshipBSpawn, Zak52HeavySpawn}},
    {770, 790, {LaserGunshipBSpawn, Zak52HeavySpawn}},
};
constexpr StageWindow kTwinBeamABWindows[] = {
    {250, 300, {Zak54TwinBeamASpawn, Zak54TwinBeamBSpawn}},
    {660, 690, {Zak54TwinBeamASpawn, Zak54TwinBeamBSpawn}},
};
constexpr StageWindow kTwinBeamCWindows[] = {
    {700, 750, {Zak54TwinBeamCSpawn, Zak50GunshipSpawn}},
};

// The tables are named in the order in which Stage7Enemies() runs them, but this list does not
// drive that function. A table added here alone would be reported and would spawn nothing.
constexpr StageWindowTable kStage7WindowTables[] = {
    {"straight", kZak1StraightWindows},
    {"flyer", kZak8FlyerWindows},
    {"homing 1", kZak1HomingWindows},
    {"homing 2", kZak2HomingWindows},
    {"edge turret", kZak3EdgeTurretWindows},
    {"diver left", kZak51DiverLeftWindows},
    {"diver right", kZak51DiverRightWindows},
    {"side entry left high", kSideEntryLeftHighWindows},
    {"side entry right high", kSideEntryRightHighWindows},
    {"corner diver top left", kCornerDiverTopLeftWindows},
    {"corner diver top right", kCornerDiverTopRightWindows},
    {"wave divers", kWaveDiverWindows},
    {"laser gunship and heavy", kLaserGunshipBWindows},
    {"twin beams A and B", kTwinBeamABWindows},
    {"twin beam C and gunship", kTwinBeamCWindows},
};
// clang-format on

void Stage7Enemies() {
  // Boost adds one move to the flyer and to Zak1Homing below. The step counts of the other enemies
  // in this function do not depend on it.
  const bool boost = gEnemyFireBoost == 1;
  // Three steps and one draw: the straight flyer covers three times its single step in a frame,
  // against twice in stage 6, and the steps between are not shown.
  Zak1StraightMove();
  Zak1StraightMove();
  Zak1StraightMove();
  Zak1StraightDraw();
  RunStageWindows(kZak1StraightWindows, gStageClock);

  // The extra move comes before the draw, so the boosted flyer takes two steps and is shown at the
  // second. The windows run after the draw, so a flyer spawned now is first moved on the next
  // frame.
  if (boost) Zak8FlyerMove();
  Zak8FlyerMove();
  Zak8FlyerDraw();
  RunStageWindows(kZak8FlyerWindows, gStageClock);

  if (boost) Zak1HomingMove();
  Zak1HomingMove();
  Zak1HomingDraw();
  RunStageWindows(kZak1HomingWindows, gStageClock);
  // Zak2Homing takes two steps with or without boost. Zak1Homing reaches the same number of steps
  // just under boost.
  Zak2HomingMove();
  Zak2HomingMove();
  Zak2HomingDraw();
  RunStageWindows(kZak2HomingWindows, gStageClock);
  Zak3EdgeTurretMove();
  Zak3EdgeTurretMove();
  Zak3EdgeTurretDraw();
  RunStageWindows(kZak3EdgeTurretWindows, gStageClock);

  Zak51DiverLeftMove();
  Zak51DiverLeftDraw();
  RunStageWindows(kZak51DiverLeftWindows, gStageClock);
  Zak51DiverRightMove();
  Zak51DiverRightDraw();
  RunStageWindows(kZak51DiverRightWindows, gStageClock);

  SideEntryLeftHighMove();
  SideEntryLeftHighDraw();
  RunStageWindows(kSideEntryLeftHighWindows, gStageClock);
  SideEntryRightHighMove();
  SideEntryRightHighDraw();
  RunStageWindows(kSideEntryRightHighWindows, gStageClock);

  CornerDiverTopLeftMove();
  CornerDiverTopLeftDraw();
  RunStageWindows(kCornerDiverTopLeftWindows, gStageClock);
  CornerDiverTopRightMove();
  CornerDiverTopRightDraw();
  RunStageWindows(kCornerDiverTopRightWindows, gStageClock);

  // Both sides must be handled before the window table, since its rows spawn for the left and the
  // right. Running it between the two pairs would let a new right-hand diver move on the frame it
  // was spawned.
  WaveDiverLeftMove();
  WaveDiverLeftDraw();
  WaveDiverRightMove();
  WaveDiverRightDraw();
  RunStageWindows(kWaveDiverWindows, gStageClock);

  // Both pools are moved and drawn ahead of the one table that spawns them, which holds back the
  // first step of both new ships until the next frame. The twin-beam pairs below are ordered in
  // the same way.
  LaserGunshipBMove();
  LaserGunshipBDraw();
  Zak52HeavyMove();
  Zak52HeavyDraw();
  RunStageWindows(kLaserGunshipBWindows, gStageClock);
  Zak54TwinBeamAMove();
  Zak54TwinBeamADraw();
  Zak54TwinBeamBMove();
  Zak54TwinBeamBDraw();
  RunStageWindows(kTwinBeamABWindows, gStageClock);
  Zak54TwinBeamCMove();
  Zak54TwinBeamCDraw();
  Zak50GunshipMove();
  Zak50GunshipDraw();
  RunStageWindows(kTwinBeamCWindows, gStageClock);
}

// The timetable rows start attacks and this list moves and draws them, so an attack added to
// kBoss7Timetable needs its pair here as well. The order of the entries is also the order of
// drawing.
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

void Stage7Weapons() {
  const bool boost = gEnemyFireBoost == 1;
  MoveDrawAll(kBoss7Weapons);
  MoveDrawAll(kZak8FlyerShots);
  // This second step follows the draw inside MoveDrawAll, so it appears on the next frame. The
  // homing shots below take their extra step before the draw instead; the speed doubles either
  // way, but the order decides which position is shown.
  if (boost) MoveAll(kZak8FlyerShots);
  if (boost) Zak1HomingAimedShotMove();
  Zak1HomingAimedShotMove();
  Zak1HomingAimedShotDraw();
  if (boost) Zak2HomingAimedShotMove();
  Zak2HomingAimedShotMove();
  Zak2HomingAimedShotDraw();
  // The turret shots take one step a frame in any setting; the boost tests above them cover just
  // the flyer shots and the two homing kinds.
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

// Gives other source files a view of the table list, which is itself local to this file. The array
// lives as long as the program, so the span does not dangle.
std::span<const StageWindowTable> Stage7WindowTables() { return kStage7WindowTables; }

// clang-format off
const BossPhasePlan kBoss7Phase{
    .windowLow = 1260, .windowHigh = 11100,     // window on the stage clock
    // attacks once it has lost 20 of its 1000 hit points
    .gateHigh = 980,
    .wrapAt = 1300, .wrapTo = 0,                // the counter starts again at 0
    .timeoutLow = 11000, .timeoutHigh = 11100,  // time-out
    .beforeMove = {},
    .timetable = kBoss7Timetable,
    .move = Boss7Move,
    .draw = Boss7Draw,
    .defeat = Boss7Defeat,
};
// clang-format on

// Continuing here gives back only 3 bombs.
const ExtraStageFrame kStage7Frame{.music = "WDZ7.MID",
                                   .clockRate = 20,
                                   .background = VerticalScroll7,
                                   .starsRange = 200,
                                   .starsMin = 200,
                                   .boss = &kBoss7Phase,
                                   .bossHp = &gBoss7.hp,
                                   .bossAttackCounter = &gBoss7.attackCounter,
                                   .earlyWeapons = nullptr,
                                   .enemies = Stage7Enemies,
                                   .weapons = Stage7Weapons,
                                   .yieldAfterPresent = false,
                                   .continueBombs = 3};

// At 20 units a second from a clock of 0, the boss window at 1260 opens after 63 seconds and the
// time-out at 11000 comes after 550. The boss hit points and attack counter are passed in the plan
// as pointers into gBoss7, so the frame code works on the live values.
void SceneStage7() { RunExtraStageFrame(kStage7Frame); }

ExtraStageParts Stage7Parts() {
  static constexpr NamedCall kCalls[] = {
      {"Stage7Enemies", Stage7Enemies},
      {"Stage7Weapons", Stage7Weapons},
  };
  // One list is enough here: the enemies and several of their shots are run by direct calls in the
  // two functions named in kCalls, and the boss weapons are the one pool list defined in this
  // file.
  static constexpr NamedPools kPools[] = {
      {"boss 7 weapons", kBoss7Weapons},
  };
  return {.calls = kCalls, .pools = kPools, .boostedMoves = {}};
}
