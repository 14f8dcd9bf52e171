// Stage 4: corner curves, crossers, fallers and divers, the gunship and the twin-beam ships,
// then boss 4 with its fan volleys, aimed spreads and drops on a clock of 16 units a second.
#include "extra_stages/scenes/stage_includes.h"

namespace {

// Takes bounds on the stage clock. The rows of kBoss4Timetable are in units of the boss's attack
// counter instead, so the two kinds of number can't be compared.
inline bool Open(float lo, float hi) { return ClockInside(lo, hi, gStageClock); }
// Raised fire for the enemy windows: the boost alone is enough, even at level 1.
// Boss4HitPointBombs uses a different test, which ignores the boost.
inline bool LevelOrBoost() { return gEnemyFireLevel == 2 || gEnemyFireBoost == 1; }

// The nine spread bombs of boss 4, fired in this order.
void Boss4BombFires() {
  Boss4Bomb2AFire();
  Boss4Bomb2BFire();
  Boss4Bomb2CFire();
  Boss4Bomb3AFire();
  Boss4Bomb3BFire();
  Boss4Bomb3CFire();
  Boss4Bomb3DFire();
  Boss4Bomb3EFire();
  Boss4Bomb4Fire();
}

// After the attack rows, on every attack frame: the bombs, once for each hit-point band that
// holds, but only at a raised fire level.
void Boss4HitPointBombs() {
  if (gEnemyFireLevel == 1) return;
  // The bands don't overlap, so at most one of the tests below holds in a frame: 765 is in the
  // first, 480 in the second, 500 in none. The top band starts ten points under the 780 at which
  // the attacks begin.
  const float hp = gBoss4.hp;
  if (740 <= hp && hp <= 770) Boss4BombFires();
  if (460 <= hp && hp <= 490) Boss4BombFires();
  if (60 <= hp && hp <= 90) Boss4BombFires();
}

// Rows may overlap, and every row that holds runs: from 80 to 120 both aimed spreads and the three
// drops are scheduled together. Between 150 and 200, and from 950 until the counter restarts at
// 1100, no weapon row holds, which gives the player a pause with at most the bombs.
constexpr TimetableRow kBoss4Timetable[] = {
    {30, 120, Boss4Spread3ASchedule},
    {30, 120, Boss4Spread3BSchedule},
    {80, 150, Boss4TwinDropASchedule},
    {80, 150, Boss4TwinDropBSchedule},
    {80, 150, Boss4SplitDropSchedule},
    {200, 300, Boss4FanDrop5FSchedule},
    {200, 300, Boss4FanDrop5GSchedule},
    {300, 400, Boss4Spread3ASchedule},
    {300, 400, Boss4Spread3BSchedule},
    {400, 500, Boss4FanDrop5DSchedule},
    {400, 500, Boss4FanDrop5ESchedule},
    {500, 550, Boss4Spread3ASchedule},
    {500, 550, Boss4Spread3BSchedule},
    {550, 800, Boss4FanDrop5DSchedule},
    {550, 800, Boss4FanDrop5ESchedule},
    {800, 950, Boss4FanDrop5ASchedule},
    {kEveryAttackFrameFrom, kEveryAttackFrameTo, Boss4HitPointBombs},
};

// Crosser windows of stage 4: the spawn, the line bursts once per open sub-window (raised
// fire only), straight down at the base fire level, and the slanted shots (for the diagonal
// crossers only under the fire boost).
struct SubWindow {
  float lo, hi;
};
// Runs one crosser for one frame and relies on Stage4CrosserWindow to have checked the outer
// window. The slanted shots go out at any fire level when slantedAlways is set.
void Stage4Crosser(const CrosserCalls& crosser, std::span<const SubWindow> bursts,
                   bool slantedAlways) {
  crosser.spawn();
  for (const SubWindow& burst : bursts) {
    if (Open(burst.lo, burst.hi) && LevelOrBoost()) {
      crosser.lineBurst4Fire();
      crosser.lineBurst5Fire();
    }
  }
  if (gEnemyFireLevel == 1) crosser.shotDownFire();
  if (slantedAlways || gEnemyFireBoost == 1) crosser.shotDownLeftFire();
  if (slantedAlways || gEnemyFireBoost == 1) crosser.shotDownRightFire();
}
// Sub-windows are tested only while the outer window holds, so a burst range reaching beyond lo
// and hi is cut off there. With 360 to 500 and kD1Bursts, a clock of 380 gives spawns and bursts
// at raised fire, while 430 gives spawns but no bursts.
void Stage4CrosserWindow(float lo, float hi, const CrosserCalls& left, const CrosserCalls& right,
                         std::span<const SubWindow> bursts, bool slantedAlways) {
  if (!Open(lo, hi)) return;
  Stage4Crosser(left, bursts, slantedAlways);
  Stage4Crosser(right, bursts, slantedAlways);
}

constexpr SubWindow kD1Bursts[] = {{360, 410}, {450, 500}};
// Between 900 and 1000 the two kinds of crosser share the screen and take turns: the diagonal ones
// burst in the first half, the side ones (kS2Bursts) in the second.
constexpr SubWindow kD2Bursts[] = {{900, 950}};
constexpr SubWindow kS1Bursts[] = {{360, 400}};
constexpr SubWindow kS2Bursts[] = {{950, 1000}};

// Each family is moved and drawn before its windows are tested, so the records a window fills join
// the movement from the next frame. Move and Draw run outside the windows on purpose: enemies
// still in flight when a window closes would otherwise freeze and vanish.
void Stage4Enemies() {
  CornerCurveTopLeftMove();
  CornerCurveTopLeftDraw();
  if (Open(50, 100)) CornerCurveTopLeftSchedule();
  if (Open(500, 550)) CornerCurveTopLeftSchedule();
  if (Open(1300, 1350)) CornerCurveTopLeftSchedule();
  CornerCurveTopRightMove();
  CornerCurveTopRightDraw();
  if (Open(150, 200)) CornerCurveTopRightSchedule();
  if (Open(500, 550)) CornerCurveTopRightSchedule();
  if (Open(1300, 1350)) CornerCurveTopRightSchedule();
  CornerCurveBottomLeftMove();
  CornerCurveBottomLeftDraw();
  if (Open(50, 100)) CornerCurveBottomLeftSchedule();
  if (Open(150, 200)) CornerCurveBottomLeftSchedule();
  if (Open(1300, 1350)) CornerCurveBottomLeftSchedule();
  CornerCurveBottomRightMove();
  CornerCurveBottomRightDraw();
  if (Open(50, 100)) CornerCurveBottomRightSchedule();
  if (Open(150, 200)) CornerCurveBottomRightSchedule();
  if (Open(1300, 1350)) CornerCurveBottomRightSchedule();

  DiagonalCrosserLeftMove();
  DiagonalCrosserLeftDraw();
  DiagonalCrosserRightMove();
  DiagonalCrosserRightDraw();
  // A second step per frame doubles the crossers' pace under the boost. It comes after the draw,
  // so it shows in the next frame's picture.
  if (gEnemyFireBoost == 1) {
    DiagonalCrosserLeftMove();
    DiagonalCrosserRightMove();
  }
  Stage4CrosserWindow(360, 500, kDiagonalCrosserLeftCalls, kDiagonalCrosserRightCalls, kD1Bursts,
                      false);
  Stage4CrosserWindow(900, 1000, kDiagonalCrosserLeftCalls, kDiagonalCrosserRightCalls,
                      kD2Bursts, false);

  SideCrosserLeftMove();
  SideCrosserLeftDraw();
  SideCrosserRightMove();
  SideCrosserRightDraw();
  if (gEnemyFireBoost == 1) {
    SideCrosserLeftMove();
    SideCrosserRightMove();
  }
  // True lets the side crossers fire their slanted shots without the boost, which the diagonal
  // crossers above need.
  Stage4CrosserWindow(360, 400, kSideCrosserLeftCalls, kSideCrosserRightCalls, kS1Bursts, true);
  Stage4CrosserWindow(900, 1000, kSideCrosserLeftCalls, kSideCrosserRightCalls, kS2Bursts, true);

  Zak9FallerMove();
  Zak9FallerDraw();
  // Fire grows in three steps: a three-way spread at any level, the wide pair and the straight
  // cluster at raised fire, and the slanted clusters under the boost alone.
  if (Open(500, 800)) {
    Zak9FallerSpawn();
    Zak9FallerShotDownFire();
    Zak9FallerShotDownLeftFire();
    Zak9FallerShotDownRightFire();
    if (LevelOrBoost()) {
      Zak9FallerShotDownLeftWideFire();
      Zak9FallerShotDownRightWideFire();
      Zak9FallerClusterDownFire();
    }
    if (gEnemyFireBoost == 1) {
      Zak9FallerClusterDownLeftFire();
      Zak9FallerClusterDownRightFire();
    }
  }

  Zak51DiverLeftMove();
  Zak51DiverLeftDraw();
  if (Open(550, 590)) Zak51DiverLeftWave();
  if (Open(1000, 1200)) Zak51DiverLeftWave();
  Zak51DiverRightMove();
  Zak51DiverRightDraw();
  if (Open(550, 590)) Zak51DiverRightWave();
  if (Open(1000, 1200)) Zak51DiverRightWave();

  CornerDiverTopLeftMove();
  CornerDiverTopLeftDraw();
  if (Open(700, 750)) CornerDiverTopLeftSpawn();
  if (Open(900, 950)) CornerDiverTopLeftSpawn();
  CornerDiverTopRightMove();
  CornerDiverTopRightDraw();
  if (Open(700, 750)) CornerDiverTopRightSpawn();
  if (Open(900, 950)) CornerDiverTopRightSpawn();

  EdgeDiverLeftMove();
  EdgeDiverLeftDraw();
  EdgeDiverRightMove();
  EdgeDiverRightDraw();
  if (Open(900, 1000)) EdgeDiverLeftSpawn();
  if (Open(900, 1000)) EdgeDiverRightSpawn();

  GunshipBMove();
  GunshipBDraw();
  // In this first window the gunship fires no spread without the boost; in the second, from 850,
  // its middle spread is scheduled at every level and just the side spreads wait for the boost.
  if (Open(200, 500)) {
    GunshipBSpawn();
    if (gEnemyFireBoost == 1) GunshipBSpread5Schedule();
    if (gEnemyFireBoost == 1) {
      GunshipBSpread5LeftSchedule();
      GunshipBSpread5RightSchedule();
    }
  }
  if (Open(850, 950)) {
    GunshipBSpawn();
    GunshipBSpread5Schedule();
    if (gEnemyFireBoost == 1) {
      GunshipBSpread5LeftSchedule();
      GunshipBSpread5RightSchedule();
    }
  }

  Zak4SwoopLeftMove();
  Zak4SwoopLeftDraw();
  // The four Zak4 waves follow one another without a gap from 200 to 360, each lasting 40 units,
  // or 2.5 seconds at 16 units a second. At 640 the two risers come together.
  if (Open(200, 240)) Zak4SwoopLeftSchedule();
  Zak4SwoopRightMove();
  Zak4SwoopRightDraw();
  if (Open(240, 280)) Zak4SwoopRightSchedule();
  Zak4RiserLeftMove();
  Zak4RiserLeftDraw();
  if (Open(280, 320)) Zak4RiserLeftSchedule();
  if (Open(640, 680)) Zak4RiserLeftSchedule();
  Zak4RiserRightMove();
  Zak4RiserRightDraw();
  if (Open(320, 360)) Zak4RiserRightSchedule();
  if (Open(640, 680)) Zak4RiserRightSchedule();

  Zak54TwinBeamCMove();
  Zak54TwinBeamCDraw();
  Zak50GunshipMove();
  Zak50GunshipDraw();
  if (Open(600, 630)) {
    Zak54TwinBeamCSpawn();
    Zak50GunshipSpawn();
  }
  if (Open(800, 860)) Zak54TwinBeamCSpawn();
  if (Open(830, 880)) Zak50GunshipSpawn();
  Zak54TwinBeamAMove();
  Zak54TwinBeamADraw();
  Zak54TwinBeamBMove();
  Zak54TwinBeamBDraw();
  // Ends 30 units before the boss window opens at 1300.
  if (Open(1200, 1270)) {
    Zak54TwinBeamASpawn();
    Zak54TwinBeamBSpawn();
  }

  // These bursts are advanced here and not in Stage4Weapons; listing them there too would move
  // them twice a frame.
  MoveDrawAll(kCornerCurveLineBursts);
}

// Kept apart from kBoss4OtherWeapons because Stage4Weapons moves this table a second time under
// the boost. A pool added here gains that extra speed.
constexpr PoolCalls kBoss4Fans[] = {
    {Boss4FanDrop5FMove, Boss4FanDrop5FDraw}, {Boss4FanDrop5GMove, Boss4FanDrop5GDraw},
    {Boss4FanDrop5DMove, Boss4FanDrop5DDraw}, {Boss4FanDrop5EMove, Boss4FanDrop5EDraw},
    {Boss4FanDrop5BMove, Boss4FanDrop5BDraw}, {Boss4FanDrop5CMove, Boss4FanDrop5CDraw},
    {Boss4FanDrop5AMove, Boss4FanDrop5ADraw},
};
constexpr PoolCalls kBoss4OtherWeapons[] = {
    {Boss4Spread3AMove, Boss4Spread3ADraw},   {Boss4Spread3BMove, Boss4Spread3BDraw},
    {Boss4Ring12AMove, Boss4Ring12ADraw},     {Boss4Ring12BMove, Boss4Ring12BDraw},
    {Boss4TwinDropAMove, Boss4TwinDropADraw}, {Boss4TwinDropBMove, Boss4TwinDropBDraw},
    {Boss4SplitDropMove, Boss4SplitDropDraw}, {Boss4Bomb2AMove, Boss4Bomb2ADraw},
    {Boss4Bomb2BMove, Boss4Bomb2BDraw},       {Boss4Bomb2CMove, Boss4Bomb2CDraw},
    {Boss4Bomb3AMove, Boss4Bomb3ADraw},       {Boss4Bomb3BMove, Boss4Bomb3BDraw},
    {Boss4Bomb3CMove, Boss4Bomb3CDraw},       {Boss4Bomb3DMove, Boss4Bomb3DDraw},
    {Boss4Bomb3EMove, Boss4Bomb3EDraw},       {Boss4Bomb4Move, Boss4Bomb4Draw},
};

// The crossers' spreads in their order, each crosser's straight-down pool first and only
// under the fire boost: at the base fire level those bullets stay where they were fired,
// unseen and harmless.
void CrosserSpreadsMoveDraw(bool withStraightDown) {
  for (int crosser = 0; crosser < 4; ++crosser) {
    // Relies on kCrosserShots holding three pools per crosser, straight down first, for at least
    // twelve entries. Crosser 2 takes entries 6 to 8, and without the straight-down pool 7 and 8.
    const std::span<const PoolCalls> shots = std::span(kCrosserShots).subspan(3 * crosser, 3);
    MoveDrawAll(withStraightDown ? shots : shots.subspan(1));
  }
}

constexpr PoolCalls kCrosserBursts[] = {
    {DiagonalCrosserLeftLineBurst4Move, DiagonalCrosserLeftLineBurst4Draw},
    {DiagonalCrosserLeftLineBurst5Move, DiagonalCrosserLeftLineBurst5Draw},
    {DiagonalCrosserRightLineBurst4Move, DiagonalCrosserRightLineBurst4Draw},
    {DiagonalCrosserRightLineBurst5Move, DiagonalCrosserRightLineBurst5Draw},
    {SideCrosserLeftLineBurst4Move, SideCrosserLeftLineBurst4Draw},
    {SideCrosserLeftLineBurst5Move, SideCrosserLeftLineBurst5Draw},
    {SideCrosserRightLineBurst4Move, SideCrosserRightLineBurst4Draw},
    {SideCrosserRightLineBurst5Move, SideCrosserRightLineBurst5Draw},
};
constexpr PoolCalls kStage4Drops[] = {
    {GunshipBSpread5Move, GunshipBSpread5Draw},
    {Zak54TwinBeamCFanDrop6Move, Zak54TwinBeamCFanDrop6Draw},
    {Zak50GunshipFanDrop6Move, Zak50GunshipFanDrop6Draw},
    {Zak54TwinBeamAFanDrop4Move, Zak54TwinBeamAFanDrop4Draw},
    {Zak54TwinBeamBFanDrop4Move, Zak54TwinBeamBFanDrop4Draw},
};

// Moves and draws every weapon pool of the stage once, whether or not its owner's window is open,
// so bullets already fired finish their flight.
void Stage4Weapons() {
  const bool boost = gEnemyFireBoost == 1;
  MoveDrawAll(kBoss4Fans);
  MoveDrawAll(kBoss4OtherWeapons);
  // The extra moves draw nothing: a boosted bullet covers two steps a frame but is drawn once,
  // after the first. The drops, line bursts, clusters and diver shots keep their normal speed.
  if (boost) MoveAll(kBoss4Fans);
  CrosserSpreadsMoveDraw(boost);
  if (boost) MoveAll(kCrosserShots);
  MoveDrawAll(kCrosserBursts);
  MoveDrawAll(kZak9FallerShots);
  MoveDrawAll(kZak9FallerClusters);
  if (boost) MoveAll(kZak9FallerShots);
  MoveDrawAll(kZak51DiverShots);
  MoveDrawAll(kStage4Drops);
}

void Stage4Background() {
  Back1Scroll();
  StarFieldUpdate(80, 80);
}

}  // namespace

// The time-out takes up the last 100 units of the window. From 1300 to 11000 is 9700 units, about
// 606 seconds at 16 units a second.
const BossPhasePlan kBoss4Phase{
    1300, 11100,   // window on the stage clock
    780,           // attacks once it has lost 20 of its 800 hit points
    1100, 0,       // the counter starts again at 0
    11000, 11100,  // time-out
    {},
    kBoss4Timetable,
    Boss4Move,
    Boss4Draw,
    Boss4Defeat,
};

// Holds the addresses of the boss's hit points and attack counter, not copies, so whoever reads
// through them sees the current values.
const ExtraStageFrame kStage4Frame{
    "WDZ4.MID", 16, Stage4Background, 200, 150, &kBoss4Phase, &gBoss4.hp,
    &gBoss4.attackCounter, nullptr, Stage4Enemies, Stage4Weapons, false, 5,
};

void SceneStage4() { RunExtraStageFrame(kStage4Frame); }

// Hands out by name the functions and pool tables of the unnamed namespace, which other files
// can't name themselves. The arrays are static so that they outlive the call. The last part stays
// empty, as this stage has no separate list of boosted moves.
ExtraStageParts Stage4Parts() {
  static constexpr NamedCall kCalls[] = {
      {"Stage4Background", Stage4Background},
      {"Stage4Enemies", Stage4Enemies},
      {"Stage4Weapons", Stage4Weapons},
      {"Boss4HitPointBombs", Boss4HitPointBombs},
  };
  static constexpr NamedPools kPools[] = {
      {"boss 4 fans", kBoss4Fans},
      {"boss 4 other weapons", kBoss4OtherWeapons},
      {"crosser line bursts", kCrosserBursts},
      {"stage 4 drops", kStage4Drops},
  };
  return {kCalls, kPools, {}};
}
