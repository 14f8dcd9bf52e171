// Stage 6: risers, straight and homing flyers, side entries, edge and wave divers, turrets,
// crossers and gunships, then boss 6 with its fan volleys, arcs and twin drops, on a clock of
// 13 units a second.
#include "scenes/extra_stages/stage_includes.h"

namespace {

// Each row gives the attack counter at which a schedule opens and closes, and rows may overlap. At
// counter 800 seven of them are open: both twin drops (600 to 950), fan drops D and E (650 to
// 900), A (700 to 900), and B and C (700 to 950). The last rows close at 950 and the counter wraps
// at 960, so ten counts pass without an attack before the twin drops open again at 0.
constexpr TimetableRow kBoss6Timetable[] = {
    {50, 190, Boss6FanDrop5ASchedule},  {0, 200, Boss6TwinDropASchedule},
    {0, 200, Boss6TwinDropBSchedule},   {100, 200, Boss6FanDrop5DSchedule},
    {100, 200, Boss6FanDrop5ESchedule}, {200, 400, Boss6FanDrop5BSchedule},
    {200, 400, Boss6FanDrop5CSchedule}, {450, 600, Boss6FanDrop5ASchedule},
    {400, 600, Boss6Arc5ASchedule},     {400, 600, Boss6Arc5BSchedule},
    {600, 950, Boss6TwinDropASchedule}, {600, 950, Boss6TwinDropBSchedule},
    {650, 900, Boss6FanDrop5DSchedule}, {650, 900, Boss6FanDrop5ESchedule},
    {700, 900, Boss6FanDrop5ASchedule}, {700, 950, Boss6FanDrop5BSchedule},
    {700, 950, Boss6FanDrop5CSchedule},
};

// The edge turrets come in moving three times a frame (W15 and W22).
// clang-format off
constexpr StageWindow kStage6Windows[] = {
    {80, 160, {Zak2RiserSpawn}},
    {160, 200, {SideEntryLeftHighSchedule}},
    {200, 250, {SideEntryRightHighSchedule}},
    {250, 300, {Zak1StraightSpawn}},
    {200, 250, {SideEntryLeftHighSchedule}},
    {200, 250, {SideEntryRightHighSchedule}},  // so twice a frame with the one above
    {250, 350, {Zak2RiserSpawn}},
    {300, 400, {Zak3RiserSpawn}},
    {300, 350, {EdgeDiverLeftSpawn}},
    {300, 350, {EdgeDiverRightSpawn}},
    {350, 450, {Zak4SwoopLeftSchedule}},
    {450, 500, {Zak4SwoopRightSchedule}},
    {500, 700, {Zak1HomingSpawn, Zak1HomingAimedShotFire}},
    {600, 800, {Zak2HomingSpawn, Zak2HomingAimedShotFire}},
    {800, 900, {Zak3EdgeTurretMove, Zak3EdgeTurretMove, Zak3EdgeTurretSpawn}},
    {800, 900, {Zak3EdgeTurretAimedShotFire}},
    {750, 850, {Zak4SwoopLeftSchedule}},
    {750, 850, {Zak4SwoopRightSchedule}},
    {850, 950, {SideEntryLeftHighSchedule}},
    {850, 950, {SideEntryRightHighSchedule}},
    {900, 1000, {Zak2RiserSpawn}},
    {950, 1050, {Zak3RiserSpawn}},
    {900, 980, {Zak3EdgeTurretMove, Zak3EdgeTurretMove, Zak3EdgeTurretSpawn}},
    {900, 980, {Zak3EdgeTurretAimedShotFire}},
    {950, 1050, {EdgeDiverLeftSpawn}},
    {950, 1050, {EdgeDiverRightSpawn}},
    {1050, 1200, {WaveDiverLeftWave}},
    {1050, 1200, {WaveDiverRightWave}},
};

// The four rows repeat the same bounds, so that the shots can be fired just while the gunship can
// spawn; move all four together. The spawn row carries no gate, so the ship comes whatever the
// fire settings are, while the twin drop needs level 2 or boost and the other shots need boost.
constexpr StageWindow kLaserGunshipAWindows[] = {
    {520, 950, {LaserGunshipASpawn}},
    {520, 950, {LaserGunshipASpread5Schedule}, FireGate::Boost},
    {520, 950, {LaserGunshipATwinDropSchedule}, FireGate::Level2OrBoost},
    {520, 950, {LaserGunshipASplitDropSchedule, LaserGunshipARing12Schedule}, FireGate::Boost},
};
// The twin drop has no gate here, unlike that of the laser gunship above, while the three kinds of
// spread and the split drop wait for boost. The four rows share 600 to 980, so a change of the
// bounds has to be made in each.
constexpr StageWindow kGunshipBWindows[] = {
    {600, 980, {GunshipBSpawn}},
    {600, 980, {GunshipBSpread5Schedule}, FireGate::Boost},
    {600, 980, {GunshipBTwinDropSchedule}},
    {600, 980,
     {GunshipBSplitDropSchedule, GunshipBSpread5LeftSchedule, GunshipBSpread5RightSchedule},
     FireGate::Boost},
};

// This list only names the tables for Stage6WindowTables(); it runs nothing. Stage6Enemies()
// passes the same arrays to RunStageWindows itself, in the same order, so a new table has to be
// added in both places.
constexpr StageWindowTable kStage6WindowTables[] = {
    {"stage clock", kStage6Windows},
    {"diagonal crossers", kDiagonalCrosserOutwardWindows},
    {"side crossers", kSideCrosserOutwardWindows},
    {"laser gunship", kLaserGunshipAWindows},
    {"gunship", kGunshipBWindows},
};
// clang-format on

constexpr PoolCalls kStage6Enemies[] = {
    {Zak2RiserMove, Zak2RiserDraw},
    {Zak3RiserMove, Zak3RiserDraw},
};
// Kept apart from kStage6Enemies so that the straight flyers can run between the two lists. The
// edge turret has one move here; the turret rows from 800 to 980 call its move twice more, so it
// takes three steps a frame inside those windows and one outside them.
constexpr PoolCalls kStage6LaterEnemies[] = {
    {EdgeDiverLeftMove, EdgeDiverLeftDraw},
    {EdgeDiverRightMove, EdgeDiverRightDraw},
    {Zak4SwoopLeftMove, Zak4SwoopLeftDraw},
    {Zak4SwoopRightMove, Zak4SwoopRightDraw},
    {Zak7UpperLaneMove, Zak7UpperLaneDraw},
    {Zak7LowerLaneMove, Zak7LowerLaneDraw},
    {SideEntryLeftHighMove, SideEntryLeftHighDraw},
    {SideEntryRightHighMove, SideEntryRightHighDraw},
    {Zak1HomingMove, Zak1HomingDraw},
    {Zak2HomingMove, Zak2HomingDraw},
    {Zak3EdgeTurretMove, Zak3EdgeTurretDraw},
    {LaserGunshipBMove, LaserGunshipBDraw},
    {Zak52HeavyMove, Zak52HeavyDraw},
    {WaveDiverLeftMove, WaveDiverLeftDraw},
    {WaveDiverRightMove, WaveDiverRightDraw},
};

// Each group is moved and drawn before its windows run. An enemy spawned by a window therefore
// gets its first move and draw from this function on the next frame. Running the windows first
// would push a new enemy off its spawn position before it is shown.
void Stage6Enemies() {
  MoveDrawAll(kStage6Enemies);
  // The straight flyers move twice a frame.
  Zak1StraightMove();
  // Both moves come before the single draw, so the flyer is shown once, at the end of its two
  // steps.
  Zak1StraightMove();
  Zak1StraightDraw();
  MoveDrawAll(kStage6LaterEnemies);
  // The rows are not sorted by time (250 to 300 stands before 200 to 250), so nothing may rely on
  // their order as a timeline. In the turret rows the two extra moves come after this frame's draw
  // and are listed ahead of the spawn, so they become visible on the next frame.
  RunStageWindows(kStage6Windows, gStageClock);

  // Both directions are moved and drawn before their shared window table runs, so a crosser
  // spawned on either side waits for the next frame. The side crossers below follow the same
  // pattern.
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

  // The two gunships overlap from 600 to 950 on the stage clock, which at 13 units a second is
  // about 27 seconds with both of them able to spawn.
  LaserGunshipAMove();
  LaserGunshipADraw();
  RunStageWindows(kLaserGunshipAWindows, gStageClock);
  GunshipBMove();
  GunshipBDraw();
  RunStageWindows(kGunshipBWindows, gStageClock);
}

// Each attack named in kBoss6Timetable needs its move and draw pair here, since the schedules
// start shots and Stage6Weapons() carries them on. The list is run without looking at the attack
// counter, so shots already in flight keep going after their row has closed.
constexpr PoolCalls kBoss6Weapons[] = {
    {Boss6FanDrop5DMove, Boss6FanDrop5DDraw}, {Boss6FanDrop5EMove, Boss6FanDrop5EDraw},
    {Boss6FanDrop5BMove, Boss6FanDrop5BDraw}, {Boss6FanDrop5CMove, Boss6FanDrop5CDraw},
    {Boss6Arc5AMove, Boss6Arc5ADraw},         {Boss6Arc5BMove, Boss6Arc5BDraw},
    {Boss6FanDrop5AMove, Boss6FanDrop5ADraw}, {Boss6Ring30Move, Boss6Ring30Draw},
    {Boss6Bomb2AMove, Boss6Bomb2ADraw},       {Boss6Bomb2BMove, Boss6Bomb2BDraw},
    {Boss6Bomb2CMove, Boss6Bomb2CDraw},       {Boss6Bomb3AMove, Boss6Bomb3ADraw},
    {Boss6Bomb3BMove, Boss6Bomb3BDraw},       {Boss6Bomb3CMove, Boss6Bomb3CDraw},
    {Boss6Bomb3DMove, Boss6Bomb3DDraw},       {Boss6Bomb3EMove, Boss6Bomb3EDraw},
    {Boss6Bomb4Move, Boss6Bomb4Draw},         {Boss6TwinDropAMove, Boss6TwinDropADraw},
    {Boss6TwinDropBMove, Boss6TwinDropBDraw},
};
// One step a frame for each pair. Stage6Weapons() adds a second step for the two Zak7 lanes and
// for Zak1Homing when the fire level is not 1; the shots of Zak2Homing and of the edge turret stay
// at one.
constexpr PoolCalls kStage6AimedShots[] = {
    {Zak7UpperLaneAimedShotMove, Zak7UpperLaneAimedShotDraw},
    {Zak7LowerLaneAimedShotMove, Zak7LowerLaneAimedShotDraw},
    {Zak1HomingAimedShotMove, Zak1HomingAimedShotDraw},
    {Zak2HomingAimedShotMove, Zak2HomingAimedShotDraw},
    {Zak3EdgeTurretAimedShotMove, Zak3EdgeTurretAimedShotDraw},
};
constexpr PoolCalls kStage6SideShots[] = {
    {SideEntryLeftHighAimedShotMove, SideEntryLeftHighAimedShotDraw},
    {SideEntryRightHighAimedShotMove, SideEntryRightHighAimedShotDraw},
    {Zak4SwoopLeftLineBurst4Move, Zak4SwoopLeftLineBurst4Draw},
    {Zak4SwoopLeftLineBurst5Move, Zak4SwoopLeftLineBurst5Draw},
    {Zak4SwoopRightLineBurst4Move, Zak4SwoopRightLineBurst4Draw},
    {Zak4SwoopRightLineBurst5Move, Zak4SwoopRightLineBurst5Draw},
};
// The two FanDrop4 pools also stand in kStage6Drops, so they take two steps and are drawn twice in
// a frame; the spread stands here alone and takes one. Removing either entry halves the unboosted
// speed of those drops.
constexpr PoolCalls kStage6GunshipShots[] = {
    {LaserGunshipASpread5Move, LaserGunshipASpread5Draw},
    {LaserGunshipBFanDrop4Move, LaserGunshipBFanDrop4Draw},
    {Zak52HeavyFanDrop4Move, Zak52HeavyFanDrop4Draw},
};
constexpr PoolCalls kStage6Drops[] = {
    {FallerTallShotDownMove, FallerTallShotDownDraw},
    {FallerTallShotDownLeftMove, FallerTallShotDownLeftDraw},
    {FallerTallShotDownRightMove, FallerTallShotDownRightDraw},
    {FallerWideShotDownMove, FallerWideShotDownDraw},
    {FallerWideShotDownLeftMove, FallerWideShotDownLeftDraw},
    {FallerWideShotDownRightMove, FallerWideShotDownRightDraw},
    {FallerWideShotDownLeftWideMove, FallerWideShotDownLeftWideDraw},
    {FallerWideShotDownRightWideMove, FallerWideShotDownRightWideDraw},
    // The two fan drops of the laser gunship and the heavy move and show a second time.
    {LaserGunshipBFanDrop4Move, LaserGunshipBFanDrop4Draw},
    {Zak52HeavyFanDrop4Move, Zak52HeavyFanDrop4Draw},
    {Zak54TwinBeamCFanDrop6Move, Zak54TwinBeamCFanDrop6Draw},
    {Zak50GunshipFanDrop6Move, Zak50GunshipFanDrop6Draw},
};
constexpr PoolCalls kGunshipBBoosted[] = {
    {GunshipBSpread5LeftMove, GunshipBSpread5LeftDraw},
    {GunshipBSpread5RightMove, GunshipBSpread5RightDraw},
};
constexpr PoolCalls kGunshipBPlain[] = {
    {GunshipBSpread5Move, GunshipBSpread5Draw},
    {GunshipBTwinDropMove, GunshipBTwinDropDraw},
    {GunshipBSplitDropMove, GunshipBSplitDropDraw},
};
// These pools run whatever the fire settings are, although their schedules are gated in
// kLaserGunshipAWindows. Drops already in the air thus keep moving if the setting changes.
constexpr PoolCalls kLaserGunshipADrops[] = {
    {LaserGunshipATwinDropMove, LaserGunshipATwinDropDraw},
    {LaserGunshipASplitDropMove, LaserGunshipASplitDropDraw},
};

void Stage6Weapons() {
  // Just the value 1 counts as boost; any other value takes the plain path. The fire level is a
  // separate setting and is tested on its own further down.
  const bool boost = gEnemyFireBoost == 1;
  MoveDrawAll(kBoss6Weapons);
  MoveDrawAll(kStage6AimedShots);
  MoveDrawAll(kCrosserShots);
  MoveDrawAll(kStage6SideShots);
  MoveDrawAll(kWaveDiverShots);
  MoveDrawAll(kStage6GunshipShots);
  if (boost) {
    // This spread is listed in kGunshipBPlain, which the choice near the end of the function
    // passes over under boost. The pair of calls here gives it its one move and draw in a boosted
    // frame.
    GunshipBSpread5Move();
    GunshipBSpread5Draw();
    // No draw is needed, because kStage6Drops draws both pools again later in the frame. With
    // boost they take three steps: one from kStage6GunshipShots, one here and one from
    // kStage6Drops.
    LaserGunshipBFanDrop4Move();
    Zak52HeavyFanDrop4Move();
  }
  // These shots were already moved and drawn through kStage6AimedShots, so the second step shows
  // on the next frame. They cover two steps a frame at any level other than 1, with or without
  // boost.
  if (gEnemyFireLevel != 1) {
    Zak7UpperLaneAimedShotMove();
    Zak7LowerLaneAimedShotMove();
    Zak1HomingAimedShotMove();
  }
  MoveDrawAll(kStage6Drops);
  MoveDrawAll(kCornerCurveLineBursts);
  // The explicit span is needed because the two arrays differ in length: without it both would
  // decay to plain pointers and their sizes would be lost.
  MoveDrawAll(boost ? std::span<const PoolCalls>(kGunshipBBoosted) : kGunshipBPlain);
  MoveDrawAll(kLaserGunshipADrops);
}

}  // namespace

// The array has internal linkage, so this function is the way to it from other source files. It is
// a constant with static lifetime, so the returned span stays valid.
std::span<const StageWindowTable> Stage6WindowTables() { return kStage6WindowTables; }

// clang-format off
const BossPhasePlan kBoss6Phase{
    .windowLow = 1250, .windowHigh = 11100,     // window on the stage clock
    // attacks once it has lost 20 of its 1000 hit points
    .gateHigh = 980,
    .wrapAt = 960, .wrapTo = 0,                 // the counter starts again at 0
    .timeoutLow = 11000, .timeoutHigh = 11100,  // time-out
    .beforeMove = {},
    .timetable = kBoss6Timetable,
    .move = Boss6Move,
    .draw = Boss6Draw,
    .defeat = Boss6Defeat,
};
// clang-format on

const ExtraStageFrame kStage6Frame{.music = "WDZ6.MID",
                                   .clockRate = 13,
                                   .background = VerticalScroll6,
                                   .starsRange = 180,
                                   .starsMin = 180,
                                   .boss = &kBoss6Phase,
                                   .bossHp = &gBoss6.hp,
                                   .bossAttackCounter = &gBoss6.attackCounter,
                                   .earlyWeapons = nullptr,
                                   .enemies = Stage6Enemies,
                                   .weapons = Stage6Weapons,
                                   .yieldAfterPresent = false,
                                   .continueBombs = 5};

// From a clock of 0 at 13 units a second, the first window at 80 opens after about 6 seconds, the
// boss window at 1250 after about 96, and the time-out at 11000 after about 14 minutes. Changing
// the clock rate shifts all of these together.
void SceneStage6() { RunExtraStageFrame(kStage6Frame); }

ExtraStageParts Stage6Parts() {
  // Static storage keeps the array alive after the return, so that the result can refer to it
  // without a copy. The same holds for kPools.
  static constexpr NamedCall kCalls[] = {
      {"Stage6Enemies", Stage6Enemies},
      {"Stage6Weapons", Stage6Weapons},
  };
  // The ten pool lists defined in this file are named here. A new list has to be added by hand, as
  // nothing ties this table to the MoveDrawAll calls above.
  static constexpr NamedPools kPools[] = {
      {"stage 6 enemies", kStage6Enemies},      {"stage 6 later enemies", kStage6LaterEnemies},
      {"boss 6 weapons", kBoss6Weapons},        {"stage 6 aimed shots", kStage6AimedShots},
      {"stage 6 side shots", kStage6SideShots}, {"stage 6 gunship shots", kStage6GunshipShots},
      {"stage 6 drops", kStage6Drops},          {"gunship B boosted", kGunshipBBoosted},
      {"gunship B plain", kGunshipBPlain},      {"laser gunship A drops", kLaserGunshipADrops},
  };
  return {.calls = kCalls, .pools = kPools, .boostedMoves = {}};
}
