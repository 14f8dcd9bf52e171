// Stage 4: corner curves, crossers, fallers and divers, the gunship and the twin-beam ships,
// then boss 4 with its fan volleys, aimed spreads and drops on a clock of 16 units a second.
#include "scenes/extra_stages/stage_includes.h"

namespace {

// The nine spread bombs of boss 4, fired in this order.
void Boss4BombFires() {
  // Each bomb has its own pool with a row in kBoss4OtherWeapons, which moves and draws it on the
  // frames that follow. A bomb added here needs a row there too, or Stage4Weapons will not advance
  // it. This function checks nothing itself; the fire level and hit points are tested by
  // Boss4HitPointBombs.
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
  // The test is against 1 exactly, so a fire level of any other value lets the bombs through. The
  // fire boost plays no part here.
  if (gEnemyFireLevel == 1) return;
  // One reading serves the three tests below, so they all judge the same hit points.
  const float hp = gBoss4.hp;
  // Both ends count: 770 and 740 fire, 771 and 739 do not. The bands lie apart, so at most one of
  // the three holds on a frame. There is no latch: while the hit points stay inside a band, the
  // nine fire calls are made again on each attack frame. A hit that takes the boss from 775 to 735
  // between two frames skips the band altogether.
  if (740 <= hp && hp <= 770) Boss4BombFires();
  if (460 <= hp && hp <= 490) Boss4BombFires();
  if (60 <= hp && hp <= 90) Boss4BombFires();
}

// The ranges are values of boss 4's attack counter, not of the stage clock. Rows may overlap: at
// 100 both 3-way spreads, both twin drops and the split drop are due together. Between 950 and the
// wrap at 1100, and again from 0 to 30, just the bomb row applies, which gives the player a pause.
// That row stands last so that the bombs follow the scheduled attacks.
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

// clang-format off
constexpr StageWindow kCornerCurveTopLeftWindows[] = {
    {50, 100, {CornerCurveTopLeftSchedule}},
    {500, 550, {CornerCurveTopLeftSchedule}},
    {1300, 1350, {CornerCurveTopLeftSchedule}},
};
// Read the four corner tables together: around 50 the curves come from every corner but the top
// right, around 150 from every corner but the top left, at 500 from the top two and at 1300 from
// all four. Changing one table alone breaks these groupings.
constexpr StageWindow kCornerCurveTopRightWindows[] = {
    {150, 200, {CornerCurveTopRightSchedule}},
    {500, 550, {CornerCurveTopRightSchedule}},
    {1300, 1350, {CornerCurveTopRightSchedule}},
};
// The last window starts at 1300, where the window of kBoss4Phase opens as well, so these curves
// accompany the start of the boss.
constexpr StageWindow kCornerCurveBottomLeftWindows[] = {
    {50, 100, {CornerCurveBottomLeftSchedule}},
    {150, 200, {CornerCurveBottomLeftSchedule}},
    {1300, 1350, {CornerCurveBottomLeftSchedule}},
};
constexpr StageWindow kCornerCurveBottomRightWindows[] = {
    {50, 100, {CornerCurveBottomRightSchedule}},
    {150, 200, {CornerCurveBottomRightSchedule}},
    {1300, 1350, {CornerCurveBottomRightSchedule}},
};

// The crosser windows: in each, the left crosser and then the right one spawn; fire their line
// bursts once for each open sub-window, only at a raised fire level or under the boost; fire
// straight down only at the base fire level; and fire their slants, the diagonal crossers only
// under the boost, the side crossers always.
constexpr StageWindow kDiagonalCrosserWindows[] = {
    {360, 500, {DiagonalCrosserLeftSpawn}},
    {360, 410, {DiagonalCrosserLeftLineBurst4Fire, DiagonalCrosserLeftLineBurst5Fire},
     FireGate::Level2OrBoost},
    {450, 500, {DiagonalCrosserLeftLineBurst4Fire, DiagonalCrosserLeftLineBurst5Fire},
     FireGate::Level2OrBoost},
    {360, 500, {DiagonalCrosserLeftShotDownFire}, FireGate::Level1},
    {360, 500, {DiagonalCrosserLeftShotDownLeftFire, DiagonalCrosserLeftShotDownRightFire},
     FireGate::Boost},
    {360, 500, {DiagonalCrosserRightSpawn}},
    {360, 410, {DiagonalCrosserRightLineBurst4Fire, DiagonalCrosserRightLineBurst5Fire},
     FireGate::Level2OrBoost},
    {450, 500, {DiagonalCrosserRightLineBurst4Fire, DiagonalCrosserRightLineBurst5Fire},
     FireGate::Level2OrBoost},
    {360, 500, {DiagonalCrosserRightShotDownFire}, FireGate::Level1},
    {360, 500, {DiagonalCrosserRightShotDownLeftFire, DiagonalCrosserRightShotDownRightFire},
     FireGate::Boost},
    {900, 1000, {DiagonalCrosserLeftSpawn}},
    {900, 950, {DiagonalCrosserLeftLineBurst4Fire, DiagonalCrosserLeftLineBurst5Fire},
     FireGate::Level2OrBoost},
    {900, 1000, {DiagonalCrosserLeftShotDownFire}, FireGate::Level1},
    {900, 1000, {DiagonalCrosserLeftShotDownLeftFire, DiagonalCrosserLeftShotDownRightFire},
     FireGate::Boost},
    {900, 1000, {DiagonalCrosserRightSpawn}},
    {900, 950, {DiagonalCrosserRightLineBurst4Fire, DiagonalCrosserRightLineBurst5Fire},
     FireGate::Level2OrBoost},
    {900, 1000, {DiagonalCrosserRightShotDownFire}, FireGate::Level1},
    {900, 1000, {DiagonalCrosserRightShotDownLeftFire, DiagonalCrosserRightShotDownRightFire},
     FireGate::Boost},
};
// The first pass lasts 40 units, 2.5 seconds at 16 units a second. In the second pass the line
// bursts wait for the later half, 950 to 1000, while the diagonal crossers fire theirs from 900 to
// 950, so the two groups take turns.
constexpr StageWindow kSideCrosserWindows[] = {
    {360, 400, {SideCrosserLeftSpawn}},
    {360, 400, {SideCrosserLeftLineBurst4Fire, SideCrosserLeftLineBurst5Fire},
     FireGate::Level2OrBoost},
    {360, 400, {SideCrosserLeftShotDownFire}, FireGate::Level1},
    {360, 400, {SideCrosserLeftShotDownLeftFire, SideCrosserLeftShotDownRightFire}},
    {360, 400, {SideCrosserRightSpawn}},
    {360, 400, {SideCrosserRightLineBurst4Fire, SideCrosserRightLineBurst5Fire},
     FireGate::Level2OrBoost},
    {360, 400, {SideCrosserRightShotDownFire}, FireGate::Level1},
    {360, 400, {SideCrosserRightShotDownLeftFire, SideCrosserRightShotDownRightFire}},
    {900, 1000, {SideCrosserLeftSpawn}},
    {950, 1000, {SideCrosserLeftLineBurst4Fire, SideCrosserLeftLineBurst5Fire},
     FireGate::Level2OrBoost},
    {900, 1000, {SideCrosserLeftShotDownFire}, FireGate::Level1},
    {900, 1000, {SideCrosserLeftShotDownLeftFire, SideCrosserLeftShotDownRightFire}},
    {900, 1000, {SideCrosserRightSpawn}},
    {950, 1000, {SideCrosserRightLineBurst4Fire, SideCrosserRightLineBurst5Fire},
     FireGate::Level2OrBoost},
    {900, 1000, {SideCrosserRightShotDownFire}, FireGate::Level1},
    {900, 1000, {SideCrosserRightShotDownLeftFire, SideCrosserRightShotDownRightFire}},
};

// The gates add up: three shots at the base level, six calls at a raised fire level, and eight
// under the boost, which opens the last two rows together. The spawn has no gate, so the number of
// fallers does not depend on the fire level.
constexpr StageWindow kZak9FallerWindows[] = {
    {500, 800, {Zak9FallerSpawn, Zak9FallerShotDownFire, Zak9FallerShotDownLeftFire}},
    {500, 800, {Zak9FallerShotDownRightFire}},
    {500, 800,
     {Zak9FallerShotDownLeftWideFire, Zak9FallerShotDownRightWideFire, Zak9FallerClusterDownFire},
     FireGate::Level2OrBoost},
    {500, 800, {Zak9FallerClusterDownLeftFire, Zak9FallerClusterDownRightFire}, FireGate::Boost},
};
// The wave function bundles the spawn with its five spreads, so no separate fire rows are needed.
// The windows last 40 and 200 units, or 2.5 and 12.5 seconds.
constexpr StageWindow kZak51DiverLeftWindows[] = {
    {550, 590, {Zak51DiverLeftWave}},
    {1000, 1200, {Zak51DiverLeftWave}},
};
// The times equal those of the left diver, so the two sides attack as a pair. The tables are
// separate because Stage4Enemies runs each one straight after its own diver's move and draw.
constexpr StageWindow kZak51DiverRightWindows[] = {
    {550, 590, {Zak51DiverRightWave}},
    {1000, 1200, {Zak51DiverRightWave}},
};
// The first window falls while the fallers are still coming, the second during the second pass of
// the crossers.
constexpr StageWindow kCornerDiverTopLeftWindows[] = {
    {700, 750, {CornerDiverTopLeftSpawn}},
    {900, 950, {CornerDiverTopLeftSpawn}},
};
constexpr StageWindow kCornerDiverTopRightWindows[] = {
    {700, 750, {CornerDiverTopRightSpawn}},
    {900, 950, {CornerDiverTopRightSpawn}},
};
// Both sides share one table, so Stage4Enemies moves and draws both divers before either spawn
// runs.
constexpr StageWindow kEdgeDiverWindows[] = {
    {900, 1000, {EdgeDiverLeftSpawn}},
    {900, 1000, {EdgeDiverRightSpawn}},
};
// In the first window the gunship has no spread scheduled unless the boost is on. In the second
// the middle spread is scheduled regardless and the boost adds the two side spreads.
constexpr StageWindow kGunshipBWindows[] = {
    {200, 500, {GunshipBSpawn}},
    {200, 500,
     {GunshipBSpread5Schedule, GunshipBSpread5LeftSchedule, GunshipBSpread5RightSchedule},
     FireGate::Boost},
    {850, 950, {GunshipBSpawn, GunshipBSpread5Schedule}},
    {850, 950, {GunshipBSpread5LeftSchedule, GunshipBSpread5RightSchedule}, FireGate::Boost},
};
// This opens a relay of four windows of 40 units each: left swoop from 200, right swoop from 240,
// left riser from 280 and right riser from 320. It ends at 360, just as the crossers begin, so
// moving one link opens a gap or an overlap.
constexpr StageWindow kZak4SwoopLeftWindows[] = {
    {200, 240, {Zak4SwoopLeftSchedule}},
};
constexpr StageWindow kZak4SwoopRightWindows[] = {
    {240, 280, {Zak4SwoopRightSchedule}},
};
// The first window is the third link of the relay. In the second, at 640, both risers come
// together.
constexpr StageWindow kZak4RiserLeftWindows[] = {
    {280, 320, {Zak4RiserLeftSchedule}},
    {640, 680, {Zak4RiserLeftSchedule}},
};
constexpr StageWindow kZak4RiserRightWindows[] = {
    {320, 360, {Zak4RiserRightSchedule}},
    {640, 680, {Zak4RiserRightSchedule}},
};
// The first row spawns both ships at once. Later they are staggered: the twin-beam ship from 800
// to 860 and the gunship from 830 to 880, which leaves 30 units in which both rows are open.
constexpr StageWindow kTwinBeamCWindows[] = {
    {600, 630, {Zak54TwinBeamCSpawn, Zak50GunshipSpawn}},
    {800, 860, {Zak54TwinBeamCSpawn}},
    {830, 880, {Zak50GunshipSpawn}},
};
// This is the last new wave before the boss window opens at 1300; its end at 1270 leaves 30 units,
// just under two seconds, with no spawn window open.
constexpr StageWindow kTwinBeamABWindows[] = {
    {1200, 1270, {Zak54TwinBeamASpawn, Zak54TwinBeamBSpawn}},
};

// The order here is the order in which Stage4Enemies runs the tables. That function names each
// table directly and does not read this list, so a new table has to be entered in both places.
constexpr StageWindowTable kStage4WindowTables[] = {
    {"corner curve top left", kCornerCurveTopLeftWindows},
    {"corner curve top right", kCornerCurveTopRightWindows},
    {"corner curve bottom left", kCornerCurveBottomLeftWindows},
    {"corner curve bottom right", kCornerCurveBottomRightWindows},
    {"diagonal crossers", kDiagonalCrosserWindows},
    {"side crossers", kSideCrosserWindows},
    {"faller", kZak9FallerWindows},
    {"diver left", kZak51DiverLeftWindows},
    {"diver right", kZak51DiverRightWindows},
    {"corner diver top left", kCornerDiverTopLeftWindows},
    {"corner diver top right", kCornerDiverTopRightWindows},
    {"edge divers", kEdgeDiverWindows},
    {"gunship", kGunshipBWindows},
    {"swoop left", kZak4SwoopLeftWindows},
    {"swoop right", kZak4SwoopRightWindows},
    {"riser left", kZak4RiserLeftWindows},
    {"riser right", kZak4RiserRightWindows},
    {"twin beam C and gunship", kTwinBeamCWindows},
    {"twin beams A and B", kTwinBeamABWindows},
};
// clang-format on

void Stage4Enemies() {
  // The same order holds for each enemy below: move, draw, then the windows. What a window spawns
  // therefore gets its first move and draw from here on the next frame.
  CornerCurveTopLeftMove();
  CornerCurveTopLeftDraw();
  RunStageWindows(kCornerCurveTopLeftWindows, gStageClock);
  CornerCurveTopRightMove();
  CornerCurveTopRightDraw();
  RunStageWindows(kCornerCurveTopRightWindows, gStageClock);
  CornerCurveBottomLeftMove();
  CornerCurveBottomLeftDraw();
  RunStageWindows(kCornerCurveBottomLeftWindows, gStageClock);
  CornerCurveBottomRightMove();
  CornerCurveBottomRightDraw();
  RunStageWindows(kCornerCurveBottomRightWindows, gStageClock);

  // Both diagonal crossers are moved and drawn first because one table serves the two of them.
  DiagonalCrosserLeftMove();
  DiagonalCrosserLeftDraw();
  DiagonalCrosserRightMove();
  DiagonalCrosserRightDraw();
  // Under the boost the crossers take two moves a frame but are drawn once, between the two. The
  // second move comes before the windows, so a crosser spawned on this frame does not get it.
  if (gEnemyFireBoost == 1) {
    DiagonalCrosserLeftMove();
    DiagonalCrosserRightMove();
  }
  RunStageWindows(kDiagonalCrosserWindows, gStageClock);

  SideCrosserLeftMove();
  SideCrosserLeftDraw();
  SideCrosserRightMove();
  SideCrosserRightDraw();
  // The crossers are the only enemies of this stage that are moved twice; the others keep their
  // pace under the boost.
  if (gEnemyFireBoost == 1) {
    SideCrosserLeftMove();
    SideCrosserRightMove();
  }
  RunStageWindows(kSideCrosserWindows, gStageClock);

  // The boost does not speed up the faller itself, but Stage4Weapons gives its shots a second
  // move.
  Zak9FallerMove();
  Zak9FallerDraw();
  RunStageWindows(kZak9FallerWindows, gStageClock);

  Zak51DiverLeftMove();
  Zak51DiverLeftDraw();
  RunStageWindows(kZak51DiverLeftWindows, gStageClock);
  Zak51DiverRightMove();
  Zak51DiverRightDraw();
  RunStageWindows(kZak51DiverRightWindows, gStageClock);

  CornerDiverTopLeftMove();
  CornerDiverTopLeftDraw();
  RunStageWindows(kCornerDiverTopLeftWindows, gStageClock);
  CornerDiverTopRightMove();
  CornerDiverTopRightDraw();
  RunStageWindows(kCornerDiverTopRightWindows, gStageClock);

  EdgeDiverLeftMove();
  EdgeDiverLeftDraw();
  EdgeDiverRightMove();
  EdgeDiverRightDraw();
  RunStageWindows(kEdgeDiverWindows, gStageClock);

  GunshipBMove();
  GunshipBDraw();
  RunStageWindows(kGunshipBWindows, gStageClock);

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

  // The twin-beam ship and the gunship are both handled before their shared table runs.
  Zak54TwinBeamCMove();
  Zak54TwinBeamCDraw();
  Zak50GunshipMove();
  Zak50GunshipDraw();
  RunStageWindows(kTwinBeamCWindows, gStageClock);
  Zak54TwinBeamAMove();
  Zak54TwinBeamADraw();
  Zak54TwinBeamBMove();
  Zak54TwinBeamBDraw();
  RunStageWindows(kTwinBeamABWindows, gStageClock);

  // The bursts of the corner curves are moved and drawn here, after the enemies. Adding them to a
  // list in Stage4Weapons as well would move them twice a frame.
  MoveDrawAll(kCornerCurveLineBursts);
}

// The fans have a list of their own because Stage4Weapons goes through it a second time under the
// boost. Any pool placed here gains that extra move.
constexpr PoolCalls kBoss4Fans[] = {
    {Boss4FanDrop5FMove, Boss4FanDrop5FDraw}, {Boss4FanDrop5GMove, Boss4FanDrop5GDraw},
    {Boss4FanDrop5DMove, Boss4FanDrop5DDraw}, {Boss4FanDrop5EMove, Boss4FanDrop5EDraw},
    {Boss4FanDrop5BMove, Boss4FanDrop5BDraw}, {Boss4FanDrop5CMove, Boss4FanDrop5CDraw},
    {Boss4FanDrop5AMove, Boss4FanDrop5ADraw},
};
// These pools get one move a frame with or without the boost. The nine bombs stand here in the
// order in which Boss4BombFires fires them.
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
  // kCrosserShots holds twelve rows, three for each of four crossers. Crosser 2, for example,
  // takes rows 6 to 8, and the last one ends at row 11. The loop count and the step of 3 must
  // change together with that array.
  for (int crosser = 0; crosser < 4; ++crosser) {
    const std::span<const PoolCalls> shots = std::span(kCrosserShots).subspan(3 * crosser, 3);
    // Dropping the first row of the three leaves the two slants, so eight pools are handled
    // without the boost and twelve with it.
    MoveDrawAll(withStraightDown ? shots : shots.subspan(1));
  }
}

// The windows fire these bursts only through a gate, but the pools are moved and drawn on each
// frame, so bursts already in flight carry on after the gate closes.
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
// For the twin-beam ships and the Zak50 gunship the windows list spawns alone, yet their drop
// pools must still be run here.
constexpr PoolCalls kStage4Drops[] = {
    {GunshipBSpread5Move, GunshipBSpread5Draw},
    {Zak54TwinBeamCFanDrop6Move, Zak54TwinBeamCFanDrop6Draw},
    {Zak50GunshipFanDrop6Move, Zak50GunshipFanDrop6Draw},
    {Zak54TwinBeamAFanDrop4Move, Zak54TwinBeamAFanDrop4Draw},
    {Zak54TwinBeamBFanDrop4Move, Zak54TwinBeamBFanDrop4Draw},
};

// Each list is moved and drawn once; the lists that the boost speeds up are then moved again
// without a draw. The drawn position is thus the one after the first move, and the second shows on
// the next frame.
void Stage4Weapons() {
  // The boost is read once, so the whole pass works with the same answer.
  const bool boost = gEnemyFireBoost == 1;
  MoveDrawAll(kBoss4Fans);
  MoveDrawAll(kBoss4OtherWeapons);
  if (boost) MoveAll(kBoss4Fans);
  CrosserSpreadsMoveDraw(boost);
  // This covers all twelve pools, the straight-down ones included. They had their first move just
  // above because the boost was passed on, so each pool makes two moves.
  if (boost) MoveAll(kCrosserShots);
  MoveDrawAll(kCrosserBursts);
  MoveDrawAll(kZak9FallerShots);
  MoveDrawAll(kZak9FallerClusters);
  // The second move is for the five shot pools; the clusters keep to one.
  if (boost) MoveAll(kZak9FallerShots);
  MoveDrawAll(kZak51DiverShots);
  MoveDrawAll(kStage4Drops);
}

// The frame takes a single background function, so the scroll and the stars are joined here, with
// the scroll run first.
void Stage4Background() {
  Back1Scroll();
  StarFieldUpdate(80, 80);
}

}  // namespace

// The table list is private to this file, and this is the way to it from outside. The span stays
// valid because the list has static storage.
std::span<const StageWindowTable> Stage4WindowTables() { return kStage4WindowTables; }

// clang-format off
const BossPhasePlan kBoss4Phase{
    .windowLow = 1300, .windowHigh = 11100,     // window on the stage clock
    .gateHigh = 780,                            // attacks once it has lost 20 of its 800 hit points
    .wrapAt = 1100, .wrapTo = 0,                // the counter starts again at 0
    .timeoutLow = 11000, .timeoutHigh = 11100,  // time-out
    .beforeMove = {},
    .timetable = kBoss4Timetable,
    .move = Boss4Move,
    .draw = Boss4Draw,
    .defeat = Boss4Defeat,
};
// clang-format on

const ExtraStageFrame kStage4Frame{.music = "WDZ4.MID",
                                   .clockRate = 16,
                                   .background = Stage4Background,
                                   .starsRange = 200,
                                   .starsMin = 150,
                                   .boss = &kBoss4Phase,
                                   .bossHp = &gBoss4.hp,
                                   .bossAttackCounter = &gBoss4.attackCounter,
                                   .earlyWeapons = nullptr,
                                   .enemies = Stage4Enemies,
                                   .weapons = Stage4Weapons,
                                   .yieldAfterPresent = false,
                                   .continueBombs = 5};

// Everything special to this stage reaches the shared runner through kStage4Frame.
void SceneStage4() { RunExtraStageFrame(kStage4Frame); }

// Hands out, by name, functions and pool lists that other files cannot reach because they sit in
// the unnamed namespace.
ExtraStageParts Stage4Parts() {
  static constexpr NamedCall kCalls[] = {
      {"Stage4Background", Stage4Background},
      {"Stage4Enemies", Stage4Enemies},
      {"Stage4Weapons", Stage4Weapons},
      {"Boss4HitPointBombs", Boss4HitPointBombs},
  };
  // Only the pool lists defined in this file are named; the shared ones are declared in the
  // header. Static storage keeps both arrays alive after the return.
  static constexpr NamedPools kPools[] = {
      {"boss 4 fans", kBoss4Fans},
      {"boss 4 other weapons", kBoss4OtherWeapons},
      {"crosser line bursts", kCrosserBursts},
      {"stage 4 drops", kStage4Drops},
  };
  // The list of boosted moves is empty because this stage makes its extra moves by running whole
  // pool lists through MoveAll.
  return {.calls = kCalls, .pools = kPools, .boostedMoves = {}};
}
