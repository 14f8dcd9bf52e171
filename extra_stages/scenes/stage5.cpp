// Stage 5: crossers, fallers, straight, flying and homing enemies, turrets, corner divers,
// gunships and the swoop and riser waves, then boss 5 with its fan volleys and aimed spreads,
// on a clock of 14 units a second.
#include "extra_stages/scenes/stage_includes.h"

namespace {

// Tests the stage clock; the timetable below counts in the boss's attack counter.
inline bool Open(float lo, float hi) { return ClockInside(lo, hi, gStageClock); }

// Rows that overlap run together: from 240 to 280 the A fan and both 7-way spreads are scheduled.
// The last rows end at 1000, where the counter returns to 0, so the 7-way spreads lead straight
// into the B and C fans with no pause between rounds.
constexpr TimetableRow kBoss5Timetable[] = {
    {0, 100, Boss5FanDrop5BSchedule},     {0, 100, Boss5FanDrop5CSchedule},
    {200, 300, Boss5FanDrop5ASchedule},   {240, 280, Boss5Spread7ASchedule},
    {240, 280, Boss5Spread7BSchedule},    {300, 350, Boss5Spread5ASchedule},
    {300, 350, Boss5Spread5BSchedule},    {370, 450, Boss5FanDrop5FSchedule},
    {370, 450, Boss5FanDrop5GSchedule},   {500, 680, Boss5FanDrop5DSchedule},
    {500, 680, Boss5FanDrop5ESchedule},   {700, 850, Boss5Spread5ASchedule},
    {700, 850, Boss5Spread5BSchedule},    {860, 1000, Boss5Spread7ASchedule},
    {860, 1000, Boss5Spread7BSchedule},
};

// The caller has already checked the clock. With false, the slanted shots need fire level 2, and
// the boost doesn't replace it; with true, they go out at every level. The straight shot depends
// on the boost in both cases.
void Zak8FlyerWindow(bool leftDownAndUpAlways) {
  Zak8FlyerSpawn();
  if (gEnemyFireBoost == 1) Zak8FlyerShotLeftFire();
  if (leftDownAndUpAlways || gEnemyFireLevel == 2) Zak8FlyerShotLeftDownFire();
  if (leftDownAndUpAlways || gEnemyFireLevel == 2) Zak8FlyerShotLeftUpFire();
}

void Stage5Enemies() {
  DiagonalCrosserLeftMove();
  DiagonalCrosserLeftDraw();
  DiagonalCrosserRightMove();
  DiagonalCrosserRightDraw();
  // The first entry is spelled out as std::pair because the list's element type is deduced from
  // it; bare braces alone would not compile. The windows from 800 and 1000 coincide with those of
  // the side crossers, so up to four crossers are run in one frame.
  for (auto [lo, hi] : {std::pair{600.0f, 680.0f}, {800.0f, 900.0f}, {1000.0f, 1100.0f}}) {
    if (Open(lo, hi)) CrosserPairOutwardBoosted(kDiagonalCrosserLeftCalls, kDiagonalCrosserRightCalls);
  }
  SideCrosserLeftMove();
  SideCrosserLeftDraw();
  SideCrosserRightMove();
  SideCrosserRightDraw();
  for (auto [lo, hi] : {std::pair{560.0f, 600.0f}, {800.0f, 900.0f}, {1000.0f, 1200.0f}}) {
    if (Open(lo, hi)) CrosserPairOutwardBoosted(kSideCrosserLeftCalls, kSideCrosserRightCalls);
  }

  Zak9FallerMove();
  Zak9FallerDraw();
  // The straight cluster is the one weapon used at every level here. The single straight shot
  // needs level 2 whatever the boost says, and the four slanted ones need the boost whatever the
  // level.
  if (Open(500, 1100)) {
    Zak9FallerSpawn();
    if (gEnemyFireLevel == 2) Zak9FallerShotDownFire();
    if (gEnemyFireBoost == 1) {
      Zak9FallerShotDownLeftFire();
      Zak9FallerShotDownRightFire();
      Zak9FallerShotDownLeftWideFire();
      Zak9FallerShotDownRightWideFire();
    }
    Zak9FallerClusterDownFire();
  }

  Zak1StraightMove();
  Zak1StraightDraw();
  if (Open(30, 200)) Zak1StraightSpawn();
  Zak8FlyerMove();
  Zak8FlyerDraw();
  if (Open(240, 590)) Zak8FlyerWindow(false);
  if (Open(900, 1200)) Zak8FlyerWindow(true);
  Zak1HomingMove();
  Zak1HomingDraw();
  // The homing families take over from each other, Zak1 until 700 and Zak2 from there to 750.
  if (Open(590, 700)) {
    Zak1HomingSpawn();
    Zak1HomingAimedShotFire();
  }
  Zak2HomingMove();
  Zak2HomingDraw();
  if (Open(700, 750)) {
    Zak2HomingSpawn();
    Zak2HomingAimedShotFire();
  }
  Zak3EdgeTurretMove();
  Zak3EdgeTurretDraw();
  if (Open(960, 1200)) {
    Zak3EdgeTurretSpawn();
    Zak3EdgeTurretAimedShotFire();
  }
  CornerDiverTopLeftMove();
  CornerDiverTopLeftDraw();
  if (Open(100, 200)) CornerDiverTopLeftSpawn();
  if (Open(400, 500)) CornerDiverTopLeftSpawn();
  if (Open(1180, 1260)) CornerDiverTopLeftSpawn();
  CornerDiverTopRightMove();
  CornerDiverTopRightDraw();
  if (Open(100, 200)) CornerDiverTopRightSpawn();
  if (Open(400, 500)) CornerDiverTopRightSpawn();
  if (Open(1180, 1260)) CornerDiverTopRightSpawn();

  GunshipBMove();
  GunshipBDraw();
  // At level 1 the gunship itself is missing, not just its spread, since the test guards the spawn
  // as well.
  if (Open(600, 800) && gEnemyFireLevel != 1) {
    GunshipBSpawn();
    GunshipBSpread5Schedule();
  }
  LaserGunshipAMove();
  LaserGunshipADraw();
  if (Open(640, 900)) {
    LaserGunshipASpawn();
    LaserGunshipASpread5Schedule();
    if (gEnemyFireBoost == 1) LaserGunshipARing12Schedule();
  }

  // The first entries of the four tables form a relay from 200 to 360, 40 units or about 2.9
  // seconds each. All four waves share 400 to 480, and the last two windows adjoin at 1260, so
  // together they last until the boss window opens at 1300. Just the risers have a window at 640.
  static constexpr std::pair<float, float> kSwoopLeft[] = {
      {200, 240}, {400, 480}, {1150, 1260}, {1260, 1300}};
  static constexpr std::pair<float, float> kSwoopRight[] = {
      {240, 280}, {400, 480}, {1150, 1260}, {1260, 1300}};
  static constexpr std::pair<float, float> kRiserLeft[] = {
      {280, 320}, {400, 480}, {640, 680}, {1150, 1260}, {1260, 1300}};
  static constexpr std::pair<float, float> kRiserRight[] = {
      {320, 360}, {400, 480}, {640, 680}, {1150, 1260}, {1260, 1300}};
  Zak4SwoopLeftMove();
  Zak4SwoopLeftDraw();
  for (auto [lo, hi] : kSwoopLeft) {
    if (Open(lo, hi)) Zak4SwoopLeftSchedule();
  }
  Zak4SwoopRightMove();
  Zak4SwoopRightDraw();
  for (auto [lo, hi] : kSwoopRight) {
    if (Open(lo, hi)) Zak4SwoopRightSchedule();
  }
  Zak4RiserLeftMove();
  Zak4RiserLeftDraw();
  for (auto [lo, hi] : kRiserLeft) {
    if (Open(lo, hi)) Zak4RiserLeftSchedule();
  }
  Zak4RiserRightMove();
  Zak4RiserRightDraw();
  for (auto [lo, hi] : kRiserRight) {
    if (Open(lo, hi)) Zak4RiserRightSchedule();
  }
}

// Every pool stands here once for its normal move and draw. A weapon that should also speed up
// under the boost has to be entered in kBoss5BoostedMoves as well.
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
// These pools get one move a frame with or without the boost.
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

// The boost speeds up the boss's bullets alone. Crosser and faller shots get no second move,
// unlike in stage 4.
void Stage5Weapons() {
  MoveDrawAll(kBoss5Weapons);
  if (gEnemyFireBoost == 1) {
    // Runs after the draw, so the second step is first seen in the next frame.
    for (StageCall move : kBoss5BoostedMoves) move();
  }
  // The whole table is used, straight-down pools included, where stage 4 leaves those out without
  // the boost. No crosser line bursts follow, because CrosserPairOutwardBoosted never fires them.
  MoveDrawAll(kCrosserShots);
  MoveDrawAll(kZak9FallerShots);
  MoveDrawAll(kZak9FallerClusters);
  MoveDrawAll(kZak8FlyerShots);
  MoveDrawAll(kStage5AimedShots);
  // The laser gunship's rings show only under the fire boost, its spreads only without it.
  if (gEnemyFireBoost == 1) {
    LaserGunshipARing12Move();
    LaserGunshipARing12Draw();
  } else {
    LaserGunshipASpread5Move();
    LaserGunshipASpread5Draw();
  }
}

}  // namespace

// The counter limit of 1000 matches the end of the last timetable rows; rows added beyond it would
// need a higher limit. The time-out at 11000 comes 9700 units after the window opens, about 693
// seconds at 14 units a second.
const BossPhasePlan kBoss5Phase{
    1300, 11100,   // window on the stage clock
    980,           // attacks once it has lost 20 of its 1000 hit points
    1000, 0,       // the counter starts again at 0
    11000, 11100,  // time-out
    {},
    kBoss5Timetable,
    Boss5Move,
    Boss5Draw,
    Boss5Defeat,
};

// The second value is the clock rate in units a second, so changing it stretches or shortens every
// window above in real time.
const ExtraStageFrame kStage5Frame{
    "WDZ5.MID", 14, VerticalScroll5, 220, 200, &kBoss5Phase, &gBoss5.hp,
    &gBoss5.attackCounter, nullptr, Stage5Enemies, Stage5Weapons, false, 5,
};

void SceneStage5() { RunExtraStageFrame(kStage5Frame); }

// Makes the unnamed namespace's functions and tables reachable by name. The boosted moves go out
// as a separate list because they are bare calls with no draw beside them.
ExtraStageParts Stage5Parts() {
  static constexpr NamedCall kCalls[] = {
      {"Stage5Enemies", Stage5Enemies},
      {"Stage5Weapons", Stage5Weapons},
  };
  static constexpr NamedPools kPools[] = {
      {"boss 5 weapons", kBoss5Weapons},
      {"stage 5 aimed shots", kStage5AimedShots},
  };
  return {kCalls, kPools, kBoss5BoostedMoves};
}
