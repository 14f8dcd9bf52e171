// Stage 5: crossers, fallers, straight, flying and homing enemies, turrets, corner divers,
// gunships and the swoop and riser waves, then boss 5 with its fan volleys and aimed spreads,
// on a clock of 14 units a second.
#include "scenes/extra_stages/stage_includes.h"

namespace {

// The rows run from left to right, two to a line, over boss 5's attack counter. At 250, for
// example, the A fan and both 7-way spreads are due together. The last spreads run up to 1000,
// where the counter wraps to 0 and the B and C fans begin, so the attack has no pause at the wrap.
// The longest break is from 100 to 200.
constexpr TimetableRow kBoss5Timetable[] = {
    {0, 100, Boss5FanDrop5BSchedule},   {0, 100, Boss5FanDrop5CSchedule},
    {200, 300, Boss5FanDrop5ASchedule}, {240, 280, Boss5Spread7ASchedule},
    {240, 280, Boss5Spread7BSchedule},  {300, 350, Boss5Spread5ASchedule},
    {300, 350, Boss5Spread5BSchedule},  {370, 450, Boss5FanDrop5FSchedule},
    {370, 450, Boss5FanDrop5GSchedule}, {500, 680, Boss5FanDrop5DSchedule},
    {500, 680, Boss5FanDrop5ESchedule}, {700, 850, Boss5Spread5ASchedule},
    {700, 850, Boss5Spread5BSchedule},  {860, 1000, Boss5Spread7ASchedule},
    {860, 1000, Boss5Spread7BSchedule},
};

// clang-format off
constexpr StageWindow kZak9FallerWindows[] = {
    {500, 1100, {Zak9FallerSpawn}},
    {500, 1100, {Zak9FallerShotDownFire}, FireGate::Level2},
    {500, 1100,
     {Zak9FallerShotDownLeftFire, Zak9FallerShotDownRightFire, Zak9FallerShotDownLeftWideFire},
     FireGate::Boost},
    {500, 1100, {Zak9FallerShotDownRightWideFire}, FireGate::Boost},
    {500, 1100, {Zak9FallerClusterDownFire}},
};
// The window lasts 170 units, about 12 seconds at 14 units a second. It overlaps the first corner
// divers, which start at 100.
constexpr StageWindow kZak1StraightWindows[] = {
    {30, 200, {Zak1StraightSpawn}},
};
// The flyers fire straight left only under the boost; in the first window they fire their
// slants only at a raised fire level, in the second always.
constexpr StageWindow kZak8FlyerWindows[] = {
    {240, 590, {Zak8FlyerSpawn}},
    {240, 590, {Zak8FlyerShotLeftFire}, FireGate::Boost},
    {240, 590, {Zak8FlyerShotLeftDownFire, Zak8FlyerShotLeftUpFire}, FireGate::Level2},
    {900, 1200, {Zak8FlyerSpawn}},
    {900, 1200, {Zak8FlyerShotLeftFire}, FireGate::Boost},
    {900, 1200, {Zak8FlyerShotLeftDownFire, Zak8FlyerShotLeftUpFire}},
};
// This wave takes over at 590, where the first flyer window ends. The spawn is listed before the
// aimed shot, so an enemy that has just appeared is already there when the fire call runs.
constexpr StageWindow kZak1HomingWindows[] = {
    {590, 700, {Zak1HomingSpawn, Zak1HomingAimedShotFire}},
};
// Follows directly on the first homing wave at 700 and lasts 50 units, about 3.6 seconds.
constexpr StageWindow kZak2HomingWindows[] = {
    {700, 750, {Zak2HomingSpawn, Zak2HomingAimedShotFire}},
};
// The turrets come while the second flyer window is open, and both end at 1200, so aimed shots and
// flyer slants are in play together.
constexpr StageWindow kZak3EdgeTurretWindows[] = {
    {960, 1200, {Zak3EdgeTurretSpawn, Zak3EdgeTurretAimedShotFire}},
};
// The two corner diver tables hold the same times, so the top corners attack together. The last
// window, from 1180, runs into the final swoop and riser waves.
constexpr StageWindow kCornerDiverTopLeftWindows[] = {
    {100, 200, {CornerDiverTopLeftSpawn}},
    {400, 500, {CornerDiverTopLeftSpawn}},
    {1180, 1260, {CornerDiverTopLeftSpawn}},
};
constexpr StageWindow kCornerDiverTopRightWindows[] = {
    {100, 200, {CornerDiverTopRightSpawn}},
    {400, 500, {CornerDiverTopRightSpawn}},
    {1180, 1260, {CornerDiverTopRightSpawn}},
};
// The gunship comes only at a raised fire level.
constexpr StageWindow kGunshipBWindows[] = {
    {600, 800, {GunshipBSpawn, GunshipBSpread5Schedule}, FireGate::LevelNot1},
};
// The spread row has no gate, so spreads are scheduled under the boost as well, next to the rings.
// Which of the two is moved and shown is decided in Stage5Weapons.
constexpr StageWindow kLaserGunshipAWindows[] = {
    {640, 900, {LaserGunshipASpawn, LaserGunshipASpread5Schedule}},
    {640, 900, {LaserGunshipARing12Schedule}, FireGate::Boost},
};
// The first window starts a relay of 40 units a link: left swoop at 200, right swoop at 240, left
// riser at 280, right riser at 320. From 400 to 480, and again from 1150 up to the boss window at
// 1300, all four come at once.
constexpr StageWindow kZak4SwoopLeftWindows[] = {
    {200, 240, {Zak4SwoopLeftSchedule}},
    {400, 480, {Zak4SwoopLeftSchedule}},
    {1150, 1260, {Zak4SwoopLeftSchedule}},
    {1260, 1300, {Zak4SwoopLeftSchedule}},
};
constexpr StageWindow kZak4SwoopRightWindows[] = {
    {240, 280, {Zak4SwoopRightSchedule}},
    {400, 480, {Zak4SwoopRightSchedule}},
    {1150, 1260, {Zak4SwoopRightSchedule}},
    {1260, 1300, {Zak4SwoopRightSchedule}},
};
// Beyond the shared times, the risers have a window of their own from 640 to 680, in which the
// swoops take no part.
constexpr StageWindow kZak4RiserLeftWindows[] = {
    {280, 320, {Zak4RiserLeftSchedule}},
    {400, 480, {Zak4RiserLeftSchedule}},
    {640, 680, {Zak4RiserLeftSchedule}},
    {1150, 1260, {Zak4RiserLeftSchedule}},
    {1260, 1300, {Zak4RiserLeftSchedule}},
};
constexpr StageWindow kZak4RiserRightWindows[] = {
    {320, 360, {Zak4RiserRightSchedule}},
    {400, 480, {Zak4RiserRightSchedule}},
    {640, 680, {Zak4RiserRightSchedule}},
    {1150, 1260, {Zak4RiserRightSchedule}},
    {1260, 1300, {Zak4RiserRightSchedule}},
};

// The first two tables are not defined in this file; the rest are. The order follows
// Stage5Enemies, which names each table itself, so a new table must be added in both places.
constexpr StageWindowTable kStage5WindowTables[] = {
    {"diagonal crossers", kDiagonalCrosserOutwardWindows},
    {"side crossers", kSideCrosserOutwardWindows},
    {"faller", kZak9FallerWindows},
    {"straight", kZak1StraightWindows},
    {"flyer", kZak8FlyerWindows},
    {"homing 1", kZak1HomingWindows},
    {"homing 2", kZak2HomingWindows},
    {"edge turret", kZak3EdgeTurretWindows},
    {"corner diver top left", kCornerDiverTopLeftWindows},
    {"corner diver top right", kCornerDiverTopRightWindows},
    {"gunship", kGunshipBWindows},
    {"laser gunship", kLaserGunshipAWindows},
    {"swoop left", kZak4SwoopLeftWindows},
    {"swoop right", kZak4SwoopRightWindows},
    {"riser left", kZak4RiserLeftWindows},
    {"riser right", kZak4RiserRightWindows},
};
// clang-format on

void Stage5Enemies() {
  // Each group is moved and drawn before its windows run, so a new spawn is first handled here on
  // the next frame. Unlike in stage 4, the crossers get no second move under the boost.
  DiagonalCrosserLeftMove();
  DiagonalCrosserLeftDraw();
  DiagonalCrosserRightMove();
  DiagonalCrosserRightDraw();
  RunStageWindows(kDiagonalCrosserOutwardWindows, gStageClock);
  SideCrosserLeftMove();
  SideCrosserLeftDraw();
  SideCrosserRightMove();
  SideCrosserRightDraw();
  RunStageWindows(kSideCrosserOutwardWindows, gStageClock);

  Zak9FallerMove();
  Zak9FallerDraw();
  RunStageWindows(kZak9FallerWindows, gStageClock);

  Zak1StraightMove();
  Zak1StraightDraw();
  RunStageWindows(kZak1StraightWindows, gStageClock);
  Zak8FlyerMove();
  Zak8FlyerDraw();
  RunStageWindows(kZak8FlyerWindows, gStageClock);
  // Only the homing enemies are handled here; their aimed shots are in kStage5AimedShots and
  // advance in Stage5Weapons.
  Zak1HomingMove();
  Zak1HomingDraw();
  RunStageWindows(kZak1HomingWindows, gStageClock);
  Zak2HomingMove();
  Zak2HomingDraw();
  RunStageWindows(kZak2HomingWindows, gStageClock);
  Zak3EdgeTurretMove();
  Zak3EdgeTurretDraw();
  RunStageWindows(kZak3EdgeTurretWindows, gStageClock);
  CornerDiverTopLeftMove();
  CornerDiverTopLeftDraw();
  RunStageWindows(kCornerDiverTopLeftWindows, gStageClock);
  CornerDiverTopRightMove();
  CornerDiverTopRightDraw();
  RunStageWindows(kCornerDiverTopRightWindows, gStageClock);

  // The fire level gates only the spawning. Move and draw run regardless, so a gunship already out
  // carries on if the level drops back to 1.
  GunshipBMove();
  GunshipBDraw();
  RunStageWindows(kGunshipBWindows, gStageClock);
  LaserGunshipAMove();
  LaserGunshipADraw();
  RunStageWindows(kLaserGunshipAWindows, gStageClock);

  // The line bursts of the swoops are run by Stage5Weapons, while the windows here call the
  // schedules alone.
  Zak4SwoopLeftMove();
  Zak4SwoopLeftDraw();
  RunStageWindows(kZak4SwoopLeftWindows, gStageClock);
  Zak4SwoopRightMove();
  Zak4SwoopRightDraw();
  RunStageWindows(kZak4SwoopRightWindows, gStageClock);
  Zak4RiserLeftMove();
  Zak4RiserLeftDraw();
  RunStageWindows(kZak4RiserLeftWindows, gStageClock);
  Zak4RiserRightMove();
  Zak4RiserRightDraw();
  RunStageWindows(kZak4RiserRightWindows, gStageClock);
}

// Each of the twenty pools gets one move and one draw a frame. A pool added here stays at normal
// speed under the boost unless its move is also put into kBoss5BoostedMoves.
constexpr PoolCalls kBoss5Weapons[] = {
    {Boss5FanDrop5AMove, Boss5FanDrop5ADraw}, {Boss5FanDrop5BMove, Boss5FanDrop5BDraw},
    {Boss5FanDrop5CMove, Boss5FanDrop5CDraw}, {Boss5FanDrop5FMove, Boss5FanDrop5FDraw},
    {Boss5FanDrop5GMove, Boss5FanDrop5GDraw}, {Boss5FanDrop5DMove, Boss5FanDrop5DDraw},
    {Boss5FanDrop5EMove, Boss5FanDrop5EDraw}, {Boss5Spread7AMove, Boss5Spread7ADraw},
    {Boss5Spread7BMove, Boss5Spread7BDraw},   {Boss5Spread5AMove, Boss5Spread5ADraw},
    {Boss5Spread5BMove, Boss5Spread5BDraw},   {Boss5Bomb2AMove, Boss5Bomb2ADraw},
    {Boss5Bomb2BMove, Boss5Bomb2BDraw},       {Boss5Bomb2CMove, Boss5Bomb2CDraw},
    {Boss5Bomb3AMove, Boss5Bomb3ADraw},       {Boss5Bomb3BMove, Boss5Bomb3BDraw},
    {Boss5Bomb3CMove, Boss5Bomb3CDraw},       {Boss5Bomb3DMove, Boss5Bomb3DDraw},
    {Boss5Bomb3EMove, Boss5Bomb3EDraw},       {Boss5Bomb4Move, Boss5Bomb4Draw},
};
// Moved once more under the fire boost, in this order (the B and C fans and the 7-way spreads
// are not).
constexpr StageCall kBoss5BoostedMoves[] = {
    Boss5FanDrop5AMove, Boss5FanDrop5FMove, Boss5FanDrop5GMove, Boss5FanDrop5DMove,
    Boss5FanDrop5EMove, Boss5Spread5AMove,  Boss5Spread5BMove,  Boss5Bomb2AMove,
    Boss5Bomb2BMove,    Boss5Bomb2CMove,    Boss5Bomb3AMove,    Boss5Bomb3BMove,
    Boss5Bomb3CMove,    Boss5Bomb3DMove,    Boss5Bomb3EMove,    Boss5Bomb4Move,
};
// Besides the aimed shots, this list carries the line bursts of the swoops and the spread of the
// gunship. None of them is moved again under the boost.
constexpr PoolCalls kStage5AimedShots[] = {
    {Zak1HomingAimedShotMove, Zak1HomingAimedShotDraw},
    {Zak2HomingAimedShotMove, Zak2HomingAimedShotDraw},
    {Zak3EdgeTurretAimedShotMove, Zak3EdgeTurretAimedShotDraw},
    {Zak4SwoopLeftLineBurst4Move, Zak4SwoopLeftLineBurst4Draw},
    {Zak4SwoopLeftLineBurst5Move, Zak4SwoopLeftLineBurst5Draw},
    {Zak4SwoopRightLineBurst4Move, Zak4SwoopRightLineBurst4Draw},
    {Zak4SwoopRightLineBurst5Move, Zak4SwoopRightLineBurst5Draw},
    {GunshipBSpread5Move, GunshipBSpread5Draw},
};

// The boss's weapons come first, then the shots of the other enemies. Only the boss's weapons have
// a second move under the boost, unlike in stage 4, where crosser and faller shots have one too.
void Stage5Weapons() {
  MoveDrawAll(kBoss5Weapons);
  if (gEnemyFireBoost == 1) {
    // These are bare move calls with no draw, made after the pools were drawn, so the extra step
    // becomes visible on the next frame.
    for (StageCall move : kBoss5BoostedMoves) move();
  }
  // All twelve crosser pools are moved and drawn whatever the boost, so here the straight-down
  // shots are seen at the base fire level too.
  MoveDrawAll(kCrosserShots);
  MoveDrawAll(kZak9FallerShots);
  MoveDrawAll(kZak9FallerClusters);
  MoveDrawAll(kZak8FlyerShots);
  MoveDrawAll(kStage5AimedShots);
  // The laser gunship's rings show only under the fire boost, its spreads only without it.
  if (gEnemyFireBoost == 1) {
    // While the boost lasts, the spread pool gets no move from here, so spreads in flight do not
    // advance until it ends.
    LaserGunshipARing12Move();
    LaserGunshipARing12Draw();
  } else {
    // The same holds the other way round: rings still in flight when the boost ends are neither
    // moved nor drawn by this function.
    LaserGunshipASpread5Move();
    LaserGunshipASpread5Draw();
  }
}

}  // namespace

// Gives other files a view of the private table list, which has static storage and so outlives any
// caller.
std::span<const StageWindowTable> Stage5WindowTables() { return kStage5WindowTables; }

// clang-format off
const BossPhasePlan kBoss5Phase{
    .windowLow = 1300, .windowHigh = 11100,     // window on the stage clock
    // attacks once it has lost 20 of its 1000 hit points
    .gateHigh = 980,
    .wrapAt = 1000, .wrapTo = 0,                // the counter starts again at 0
    .timeoutLow = 11000, .timeoutHigh = 11100,  // time-out
    .beforeMove = {},
    .timetable = kBoss5Timetable,
    .move = Boss5Move,
    .draw = Boss5Draw,
    .defeat = Boss5Defeat,
};
// clang-format on

const ExtraStageFrame kStage5Frame{.music = "WDZ5.MID",
                                   .clockRate = 14,
                                   .background = VerticalScroll5,
                                   .starsRange = 220,
                                   .starsMin = 200,
                                   .boss = &kBoss5Phase,
                                   .bossHp = &gBoss5.hp,
                                   .bossAttackCounter = &gBoss5.attackCounter,
                                   .earlyWeapons = nullptr,
                                   .enemies = Stage5Enemies,
                                   .weapons = Stage5Weapons,
                                   .yieldAfterPresent = false,
                                   .continueBombs = 5};

// The stage differs from the others only in what kStage5Frame holds; the shared runner does the
// work.
void SceneStage5() { RunExtraStageFrame(kStage5Frame); }

// Makes functions and lists from the unnamed namespace available by name to other files.
ExtraStageParts Stage5Parts() {
  // No background is named, because this stage uses VerticalScroll5 directly instead of a wrapper
  // of its own.
  static constexpr NamedCall kCalls[] = {
      {"Stage5Enemies", Stage5Enemies},
      {"Stage5Weapons", Stage5Weapons},
  };
  static constexpr NamedPools kPools[] = {
      {"boss 5 weapons", kBoss5Weapons},
      {"stage 5 aimed shots", kStage5AimedShots},
  };
  // The boosted moves are passed as a separate list because they cover sixteen of the twenty boss
  // pools and cannot be read off the pool list.
  return {.calls = kCalls, .pools = kPools, .boostedMoves = kBoss5BoostedMoves};
}
