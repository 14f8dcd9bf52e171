// The enemy windows of stages 4 to 8 as literal tables, with the fire flag each row waits on:
// one test per table. Any edge, call, order or flag that changes fails here with the stage,
// the table, the row, the column and both values.
#include <gtest/gtest.h>

#include "scenes/extra_stages/stage_includes.h"
#include "tests/harness/window_tables.h"

namespace {

using harness::WindowRow;
// Short names keep the gate column narrow. A row that names no gate runs whatever the flags say.
// Level1 appears in stage 4 alone, Level2 and LevelNot1 in stage 5 alone, and stage 7 uses no gate
// at all.
constexpr FireGate kBoost = FireGate::Boost;
constexpr FireGate kLevel1 = FireGate::Level1;
constexpr FireGate kLevel2 = FireGate::Level2;
constexpr FireGate kLevelNot1 = FireGate::LevelNot1;
constexpr FireGate kLevel2OrBoost = FireGate::Level2OrBoost;

// ------------------------------------------------------------------------------- stage 4

// clang-format off
const std::vector<WindowRow> kS4CornerCurveTopLeft = {
    {50, 100, {WCALL(CornerCurveTopLeftSchedule)}},
    {500, 550, {WCALL(CornerCurveTopLeftSchedule)}},
    {1300, 1350, {WCALL(CornerCurveTopLeftSchedule)}},
};
// The top right corner skips (50, 100) and comes in (150, 200) instead, which is the reverse of
// the top left. The two share the later windows at 500 and 1300.
const std::vector<WindowRow> kS4CornerCurveTopRight = {
    {150, 200, {WCALL(CornerCurveTopRightSchedule)}},
    {500, 550, {WCALL(CornerCurveTopRightSchedule)}},
    {1300, 1350, {WCALL(CornerCurveTopRightSchedule)}},
};
// The bottom corners take both early windows and skip (500, 550). At clock 75 the top left and
// both bottom corners are open, at 175 the top right and both bottom ones, at 525 the two top
// ones, and at 1325 all four.
const std::vector<WindowRow> kS4CornerCurveBottomLeft = {
    {50, 100, {WCALL(CornerCurveBottomLeftSchedule)}},
    {150, 200, {WCALL(CornerCurveBottomLeftSchedule)}},
    {1300, 1350, {WCALL(CornerCurveBottomLeftSchedule)}},
};
// Same edges as the bottom left table, but a separate one, because the tables are checked by name
// and a change to one corner must not pass as a change to both.
const std::vector<WindowRow> kS4CornerCurveBottomRight = {
    {50, 100, {WCALL(CornerCurveBottomRightSchedule)}},
    {150, 200, {WCALL(CornerCurveBottomRightSchedule)}},
    {1300, 1350, {WCALL(CornerCurveBottomRightSchedule)}},
};
// D1 (360, 500) with bursts in (360, 410) and (450, 500); D2 (900, 1000) with (900, 950).
const std::vector<WindowRow> kS4DiagonalCrossers = {
    {360, 500, {WCALL(DiagonalCrosserLeftSpawn)}},
    {360, 410,
     {WCALL(DiagonalCrosserLeftLineBurst4Fire), WCALL(DiagonalCrosserLeftLineBurst5Fire)},
     kLevel2OrBoost},
    {450, 500,
     {WCALL(DiagonalCrosserLeftLineBurst4Fire), WCALL(DiagonalCrosserLeftLineBurst5Fire)},
     kLevel2OrBoost},
    {360, 500, {WCALL(DiagonalCrosserLeftShotDownFire)}, kLevel1},
    {360, 500,
     {WCALL(DiagonalCrosserLeftShotDownLeftFire), WCALL(DiagonalCrosserLeftShotDownRightFire)},
     kBoost},
    {360, 500, {WCALL(DiagonalCrosserRightSpawn)}},
    {360, 410,
     {WCALL(DiagonalCrosserRightLineBurst4Fire), WCALL(DiagonalCrosserRightLineBurst5Fire)},
     kLevel2OrBoost},
    {450, 500,
     {WCALL(DiagonalCrosserRightLineBurst4Fire), WCALL(DiagonalCrosserRightLineBurst5Fire)},
     kLevel2OrBoost},
    {360, 500, {WCALL(DiagonalCrosserRightShotDownFire)}, kLevel1},
    {360, 500,
     {WCALL(DiagonalCrosserRightShotDownLeftFire), WCALL(DiagonalCrosserRightShotDownRightFire)},
     kBoost},
    {900, 1000, {WCALL(DiagonalCrosserLeftSpawn)}},
    {900, 950,
     {WCALL(DiagonalCrosserLeftLineBurst4Fire), WCALL(DiagonalCrosserLeftLineBurst5Fire)},
     kLevel2OrBoost},
    {900, 1000, {WCALL(DiagonalCrosserLeftShotDownFire)}, kLevel1},
    {900, 1000,
     {WCALL(DiagonalCrosserLeftShotDownLeftFire), WCALL(DiagonalCrosserLeftShotDownRightFire)},
     kBoost},
    {900, 1000, {WCALL(DiagonalCrosserRightSpawn)}},
    {900, 950,
     {WCALL(DiagonalCrosserRightLineBurst4Fire), WCALL(DiagonalCrosserRightLineBurst5Fire)},
     kLevel2OrBoost},
    {900, 1000, {WCALL(DiagonalCrosserRightShotDownFire)}, kLevel1},
    {900, 1000,
     {WCALL(DiagonalCrosserRightShotDownLeftFire), WCALL(DiagonalCrosserRightShotDownRightFire)},
     kBoost},
};
// S1 (360, 400) with bursts in (360, 400); S2 (900, 1000) with (950, 1000); slants always.
const std::vector<WindowRow> kS4SideCrossers = {
    {360, 400, {WCALL(SideCrosserLeftSpawn)}},
    {360, 400, {WCALL(SideCrosserLeftLineBurst4Fire), WCALL(SideCrosserLeftLineBurst5Fire)},
     kLevel2OrBoost},
    {360, 400, {WCALL(SideCrosserLeftShotDownFire)}, kLevel1},
    {360, 400, {WCALL(SideCrosserLeftShotDownLeftFire), WCALL(SideCrosserLeftShotDownRightFire)}},
    {360, 400, {WCALL(SideCrosserRightSpawn)}},
    {360, 400, {WCALL(SideCrosserRightLineBurst4Fire), WCALL(SideCrosserRightLineBurst5Fire)},
     kLevel2OrBoost},
    {360, 400, {WCALL(SideCrosserRightShotDownFire)}, kLevel1},
    {360, 400,
     {WCALL(SideCrosserRightShotDownLeftFire), WCALL(SideCrosserRightShotDownRightFire)}},
    {900, 1000, {WCALL(SideCrosserLeftSpawn)}},
    {950, 1000, {WCALL(SideCrosserLeftLineBurst4Fire), WCALL(SideCrosserLeftLineBurst5Fire)},
     kLevel2OrBoost},
    {900, 1000, {WCALL(SideCrosserLeftShotDownFire)}, kLevel1},
    {900, 1000, {WCALL(SideCrosserLeftShotDownLeftFire), WCALL(SideCrosserLeftShotDownRightFire)}},
    {900, 1000, {WCALL(SideCrosserRightSpawn)}},
    {950, 1000, {WCALL(SideCrosserRightLineBurst4Fire), WCALL(SideCrosserRightLineBurst5Fire)},
     kLevel2OrBoost},
    {900, 1000, {WCALL(SideCrosserRightShotDownFire)}, kLevel1},
    {900, 1000,
     {WCALL(SideCrosserRightShotDownLeftFire), WCALL(SideCrosserRightShotDownRightFire)}},
};
// The nine calls fall into three groups. With no flag the four in the first two rows run. Level 2
// without the boost adds the wide pair and the straight cluster, making seven. The boost opens the
// shared gate as well as its own and gives all nine. The first two rows have the same window and
// gate but stay apart, since the comparison goes row by row.
const std::vector<WindowRow> kS4Faller = {
    {500, 800,
     {WCALL(Zak9FallerSpawn), WCALL(Zak9FallerShotDownFire), WCALL(Zak9FallerShotDownLeftFire)}},
    {500, 800, {WCALL(Zak9FallerShotDownRightFire)}},
    {500, 800,
     {WCALL(Zak9FallerShotDownLeftWideFire), WCALL(Zak9FallerShotDownRightWideFire),
      WCALL(Zak9FallerClusterDownFire)},
     kLevel2OrBoost},
    {500, 800, {WCALL(Zak9FallerClusterDownLeftFire), WCALL(Zak9FallerClusterDownRightFire)},
     kBoost},
};
// Both sides use the same two windows, so at 570 or 1100 left and right waves run together. The
// second window is five times as long as the first, 200 against 40.
const std::vector<WindowRow> kS4DiverLeft = {
    {550, 590, {WCALL(Zak51DiverLeftWave)}},
    {1000, 1200, {WCALL(Zak51DiverLeftWave)}},
};
const std::vector<WindowRow> kS4DiverRight = {
    {550, 590, {WCALL(Zak51DiverRightWave)}},
    {1000, 1200, {WCALL(Zak51DiverRightWave)}},
};
// The second window falls in the most crowded part of the stage: at clock 920 both kinds of
// crosser, the corner divers, the edge divers and the gunship all have an open row.
const std::vector<WindowRow> kS4CornerDiverTopLeft = {
    {700, 750, {WCALL(CornerDiverTopLeftSpawn)}},
    {900, 950, {WCALL(CornerDiverTopLeftSpawn)}},
};
const std::vector<WindowRow> kS4CornerDiverTopRight = {
    {700, 750, {WCALL(CornerDiverTopRightSpawn)}},
    {900, 950, {WCALL(CornerDiverTopRightSpawn)}},
};
// Left and right are two rows although their edges are equal. Joining them into one row with two
// calls would run the same spawns but would no longer match the table row by row.
const std::vector<WindowRow> kS4EdgeDivers = {
    {900, 1000, {WCALL(EdgeDiverLeftSpawn)}},
    {900, 1000, {WCALL(EdgeDiverRightSpawn)}},
};
// The two windows gate the centre spread differently. At clock 300 without the boost the gunship
// comes and no spread is scheduled; at 900 without the boost the centre spread goes with it. With
// the boost both windows schedule all three spreads. Copying one window's gates to the other would
// therefore change the fight.
const std::vector<WindowRow> kS4Gunship = {
    {200, 500, {WCALL(GunshipBSpawn)}},
    {200, 500,
     {WCALL(GunshipBSpread5Schedule), WCALL(GunshipBSpread5LeftSchedule),
      WCALL(GunshipBSpread5RightSchedule)},
     kBoost},
    {850, 950, {WCALL(GunshipBSpawn), WCALL(GunshipBSpread5Schedule)}},
    {850, 950, {WCALL(GunshipBSpread5LeftSchedule), WCALL(GunshipBSpread5RightSchedule)}, kBoost},
};
// The first of four windows that hand over to one another: swoop left to 240, swoop right to 280,
// riser left to 320, riser right to 360. Since the edges are excluded, at exactly 240 neither
// swoop is scheduled.
const std::vector<WindowRow> kS4SwoopLeft = {{200, 240, {WCALL(Zak4SwoopLeftSchedule)}}};
const std::vector<WindowRow> kS4SwoopRight = {{240, 280, {WCALL(Zak4SwoopRightSchedule)}}};
// The first window carries on the chain of single sides begun by the swoops. In the second, (640,
// 680), both risers are open at once.
const std::vector<WindowRow> kS4RiserLeft = {
    {280, 320, {WCALL(Zak4RiserLeftSchedule)}},
    {640, 680, {WCALL(Zak4RiserLeftSchedule)}},
};
const std::vector<WindowRow> kS4RiserRight = {
    {320, 360, {WCALL(Zak4RiserRightSchedule)}},
    {640, 680, {WCALL(Zak4RiserRightSchedule)}},
};
// The beam and the gunship start together in (600, 630), but the later pass is staggered. At 810
// only the beam spawns, at 845 both do, and at 870 only the gunship. That is why they need
// separate rows there, while stages 7 and 8 keep the pair in one row.
const std::vector<WindowRow> kS4TwinBeamC = {
    {600, 630, {WCALL(Zak54TwinBeamCSpawn), WCALL(Zak50GunshipSpawn)}},
    {800, 860, {WCALL(Zak54TwinBeamCSpawn)}},
    {830, 880, {WCALL(Zak50GunshipSpawn)}},
};
// This is the last table in stage 4's walk, after twin beam C. Stages 7 and 8 walk A and B before
// C.
const std::vector<WindowRow> kS4TwinBeamAB = {
    {1200, 1270, {WCALL(Zak54TwinBeamASpawn), WCALL(Zak54TwinBeamBSpawn)}},
};
// clang-format on

TEST(Stage4Windows, TablesInWalkOrder) {
  // Nineteen names, and the order matters as much as the spelling. A table that is added, dropped,
  // renamed or moved shows up here, while the tests below check what is inside one table. A new
  // table needs a name in this list and a test of its own.
  harness::ExpectWindowTableNames(
      4, Stage4WindowTables(),
      {"corner curve top left", "corner curve top right", "corner curve bottom left",
       "corner curve bottom right", "diagonal crossers", "side crossers", "faller", "diver left",
       "diver right", "corner diver top left", "corner diver top right", "edge divers", "gunship",
       "swoop left", "swoop right", "riser left", "riser right", "twin beam C and gunship",
       "twin beams A and B"});
}
// The stage number is pasted into identifiers and also passed as a value, so it has to be a plain
// digit. STAGE_TABLE_TEST(4, Faller, "faller", kS4Faller) becomes TEST(Stage4Windows, Faller) and
// reads Stage4WindowTables(). A constant in its place would be pasted by name and not by value.
// The second argument must be unique within a stage, because TEST makes a class from it.
#define STAGE_TABLE_TEST(stage, test, name, table)                                \
  TEST(Stage##stage##Windows, test) {                                             \
    harness::ExpectWindowTable(stage, Stage##stage##WindowTables(), name, table); \
  }
// The quoted name picks the table and must be spelled as in the list above. The second argument
// only names the test, so it can differ, as the last two of this stage do.
STAGE_TABLE_TEST(4, CornerCurveTopLeft, "corner curve top left", kS4CornerCurveTopLeft)
STAGE_TABLE_TEST(4, CornerCurveTopRight, "corner curve top right", kS4CornerCurveTopRight)
STAGE_TABLE_TEST(4, CornerCurveBottomLeft, "corner curve bottom left", kS4CornerCurveBottomLeft)
STAGE_TABLE_TEST(4, CornerCurveBottomRight, "corner curve bottom right", kS4CornerCurveBottomRight)
STAGE_TABLE_TEST(4, DiagonalCrossers, "diagonal crossers", kS4DiagonalCrossers)
STAGE_TABLE_TEST(4, SideCrossers, "side crossers", kS4SideCrossers)
STAGE_TABLE_TEST(4, Faller, "faller", kS4Faller)
STAGE_TABLE_TEST(4, DiverLeft, "diver left", kS4DiverLeft)
STAGE_TABLE_TEST(4, DiverRight, "diver right", kS4DiverRight)
STAGE_TABLE_TEST(4, CornerDiverTopLeft, "corner diver top left", kS4CornerDiverTopLeft)
STAGE_TABLE_TEST(4, CornerDiverTopRight, "corner diver top right", kS4CornerDiverTopRight)
STAGE_TABLE_TEST(4, EdgeDivers, "edge divers", kS4EdgeDivers)
STAGE_TABLE_TEST(4, Gunship, "gunship", kS4Gunship)
STAGE_TABLE_TEST(4, SwoopLeft, "swoop left", kS4SwoopLeft)
STAGE_TABLE_TEST(4, SwoopRight, "swoop right", kS4SwoopRight)
STAGE_TABLE_TEST(4, RiserLeft, "riser left", kS4RiserLeft)
STAGE_TABLE_TEST(4, RiserRight, "riser right", kS4RiserRight)
STAGE_TABLE_TEST(4, TwinBeamCAndGunship, "twin beam C and gunship", kS4TwinBeamC)
STAGE_TABLE_TEST(4, TwinBeamsAAndB, "twin beams A and B", kS4TwinBeamAB)

// ------------------------------------------------------------------------ stages 5 and 6

// The crosser windows of stages 5 and 6: the left crosser fires straight down and down-left
// only under the boost and always down-right; the right one straight down and down-right only
// under the boost and always down-left.
// clang-format off
const std::vector<WindowRow> kOutwardDiagonalCrossers = {
    {600, 680, {WCALL(DiagonalCrosserLeftSpawn)}},
    {600, 680,
     {WCALL(DiagonalCrosserLeftShotDownFire), WCALL(DiagonalCrosserLeftShotDownLeftFire)},
     kBoost},
    {600, 680, {WCALL(DiagonalCrosserLeftShotDownRightFire)}},
    {600, 680, {WCALL(DiagonalCrosserRightSpawn)}},
    {600, 680, {WCALL(DiagonalCrosserRightShotDownFire)}, kBoost},
    {600, 680, {WCALL(DiagonalCrosserRightShotDownLeftFire)}},
    {600, 680, {WCALL(DiagonalCrosserRightShotDownRightFire)}, kBoost},
    {800, 900, {WCALL(DiagonalCrosserLeftSpawn)}},
    {800, 900,
     {WCALL(DiagonalCrosserLeftShotDownFire), WCALL(DiagonalCrosserLeftShotDownLeftFire)},
     kBoost},
    {800, 900, {WCALL(DiagonalCrosserLeftShotDownRightFire)}},
    {800, 900, {WCALL(DiagonalCrosserRightSpawn)}},
    {800, 900, {WCALL(DiagonalCrosserRightShotDownFire)}, kBoost},
    {800, 900, {WCALL(DiagonalCrosserRightShotDownLeftFire)}},
    {800, 900, {WCALL(DiagonalCrosserRightShotDownRightFire)}, kBoost},
    {1000, 1100, {WCALL(DiagonalCrosserLeftSpawn)}},
    {1000, 1100,
     {WCALL(DiagonalCrosserLeftShotDownFire), WCALL(DiagonalCrosserLeftShotDownLeftFire)},
     kBoost},
    {1000, 1100, {WCALL(DiagonalCrosserLeftShotDownRightFire)}},
    {1000, 1100, {WCALL(DiagonalCrosserRightSpawn)}},
    {1000, 1100, {WCALL(DiagonalCrosserRightShotDownFire)}, kBoost},
    {1000, 1100, {WCALL(DiagonalCrosserRightShotDownLeftFire)}},
    {1000, 1100, {WCALL(DiagonalCrosserRightShotDownRightFire)}, kBoost},
};
// The gates are the same as for the diagonal crossers and only the windows differ. Without the
// boost each side fires one shot, the left one down-right and the right one down-left; with it
// each side fires three. The right side needs an extra row because its ungated shot sits between
// two gated ones in call order, whereas the left side's two gated shots are neighbours and share a
// row. That makes seven rows a window. At clock 1150 only these crossers are left, as the diagonal
// ones stop at 1100.
const std::vector<WindowRow> kOutwardSideCrossers = {
    {560, 600, {WCALL(SideCrosserLeftSpawn)}},
    {560, 600, {WCALL(SideCrosserLeftShotDownFire), WCALL(SideCrosserLeftShotDownLeftFire)},
     kBoost},
    {560, 600, {WCALL(SideCrosserLeftShotDownRightFire)}},
    {560, 600, {WCALL(SideCrosserRightSpawn)}},
    {560, 600, {WCALL(SideCrosserRightShotDownFire)}, kBoost},
    {560, 600, {WCALL(SideCrosserRightShotDownLeftFire)}},
    {560, 600, {WCALL(SideCrosserRightShotDownRightFire)}, kBoost},
    {800, 900, {WCALL(SideCrosserLeftSpawn)}},
    {800, 900, {WCALL(SideCrosserLeftShotDownFire), WCALL(SideCrosserLeftShotDownLeftFire)},
     kBoost},
    {800, 900, {WCALL(SideCrosserLeftShotDownRightFire)}},
    {800, 900, {WCALL(SideCrosserRightSpawn)}},
    {800, 900, {WCALL(SideCrosserRightShotDownFire)}, kBoost},
    {800, 900, {WCALL(SideCrosserRightShotDownLeftFire)}},
    {800, 900, {WCALL(SideCrosserRightShotDownRightFire)}, kBoost},
    {1000, 1200, {WCALL(SideCrosserLeftSpawn)}},
    {1000, 1200, {WCALL(SideCrosserLeftShotDownFire), WCALL(SideCrosserLeftShotDownLeftFire)},
     kBoost},
    {1000, 1200, {WCALL(SideCrosserLeftShotDownRightFire)}},
    {1000, 1200, {WCALL(SideCrosserRightSpawn)}},
    {1000, 1200, {WCALL(SideCrosserRightShotDownFire)}, kBoost},
    {1000, 1200, {WCALL(SideCrosserRightShotDownLeftFire)}},
    {1000, 1200, {WCALL(SideCrosserRightShotDownRightFire)}, kBoost},
};

// ------------------------------------------------------------------------------- stage 5

const std::vector<WindowRow> kS5Faller = {
    {500, 1100, {WCALL(Zak9FallerSpawn)}},
    {500, 1100, {WCALL(Zak9FallerShotDownFire)}, kLevel2},
    {500, 1100,
     {WCALL(Zak9FallerShotDownLeftFire), WCALL(Zak9FallerShotDownRightFire),
      WCALL(Zak9FallerShotDownLeftWideFire)},
     kBoost},
    {500, 1100, {WCALL(Zak9FallerShotDownRightWideFire)}, kBoost},
    {500, 1100, {WCALL(Zak9FallerClusterDownFire)}},
};
// One window and no gate. It overlaps the corner divers' first window, so at clock 150 the
// straight flyers and both top corners are open together.
const std::vector<WindowRow> kS5Straight = {{30, 200, {WCALL(Zak1StraightSpawn)}}};
// The slanted shots lose their gate in the second window. At 300 with neither flag the flyer comes
// without firing; level 2 adds the down and up slants, and the boost adds the level shot. At 1000
// the slants go out whatever the flags, and the level shot still waits on the boost.
const std::vector<WindowRow> kS5Flyer = {
    {240, 590, {WCALL(Zak8FlyerSpawn)}},
    {240, 590, {WCALL(Zak8FlyerShotLeftFire)}, kBoost},
    {240, 590, {WCALL(Zak8FlyerShotLeftDownFire), WCALL(Zak8FlyerShotLeftUpFire)}, kLevel2},
    {900, 1200, {WCALL(Zak8FlyerSpawn)}},
    {900, 1200, {WCALL(Zak8FlyerShotLeftFire)}, kBoost},
    {900, 1200, {WCALL(Zak8FlyerShotLeftDownFire), WCALL(Zak8FlyerShotLeftUpFire)}},
};
// The flyer's first window closes at 590, where this one opens. The spawn stands before the aimed
// shot in the same row, and that order is part of what is compared.
const std::vector<WindowRow> kS5Homing1 = {
    {590, 700, {WCALL(Zak1HomingSpawn), WCALL(Zak1HomingAimedShotFire)}}};
// Opens at 700, where the first homing table closes. The two never overlap in this stage, and at
// exactly 700 neither is open. In stage 7 the same two do overlap.
const std::vector<WindowRow> kS5Homing2 = {
    {700, 750, {WCALL(Zak2HomingSpawn), WCALL(Zak2HomingAimedShotFire)}}};
// Lies wholly inside the flyer's second window, (900, 1200), and closes with it, so from just
// after 960 the turret and the flyer are both spawning.
const std::vector<WindowRow> kS5EdgeTurret = {
    {960, 1200, {WCALL(Zak3EdgeTurretSpawn), WCALL(Zak3EdgeTurretAimedShotFire)}}};
// Both top corners share these three windows. Unlike stages 7 and 8, no shot is listed with the
// spawn.
const std::vector<WindowRow> kS5CornerDiverTopLeft = {
    {100, 200, {WCALL(CornerDiverTopLeftSpawn)}},
    {400, 500, {WCALL(CornerDiverTopLeftSpawn)}},
    {1180, 1260, {WCALL(CornerDiverTopLeftSpawn)}},
};
const std::vector<WindowRow> kS5CornerDiverTopRight = {
    {100, 200, {WCALL(CornerDiverTopRightSpawn)}},
    {400, 500, {WCALL(CornerDiverTopRightSpawn)}},
    {1180, 1260, {WCALL(CornerDiverTopRightSpawn)}},
};
// The one row in these tables where a spawn waits on a flag. At level 1 the gunship does not come
// at all, while elsewhere a closed gate only holds back fire. Moving the gate to the spread alone
// would let it in at level 1.
const std::vector<WindowRow> kS5Gunship = {
    {600, 800, {WCALL(GunshipBSpawn), WCALL(GunshipBSpread5Schedule)}, kLevelNot1}};
// From 640 to 800 this window overlaps the other gunship's, so at clock 700 both may be out, or
// this one alone at level 1. The spread goes with the spawn here; in stage 6 the same spread waits
// on the boost.
const std::vector<WindowRow> kS5LaserGunship = {
    {640, 900, {WCALL(LaserGunshipASpawn), WCALL(LaserGunshipASpread5Schedule)}},
    {640, 900, {WCALL(LaserGunshipARing12Schedule)}, kBoost},
};
// The last two windows meet at 1260 but are not one window (1150, 1300). Because the edges are
// excluded, nothing is scheduled at exactly 1260, and a merged row would schedule there.
const std::vector<WindowRow> kS5SwoopLeft = {
    {200, 240, {WCALL(Zak4SwoopLeftSchedule)}},
    {400, 480, {WCALL(Zak4SwoopLeftSchedule)}},
    {1150, 1260, {WCALL(Zak4SwoopLeftSchedule)}},
    {1260, 1300, {WCALL(Zak4SwoopLeftSchedule)}},
};
// Only the first window differs from the left side: it starts at 240, where the left one stops.
// From 400 on both sides keep the same edges.
const std::vector<WindowRow> kS5SwoopRight = {
    {240, 280, {WCALL(Zak4SwoopRightSchedule)}},
    {400, 480, {WCALL(Zak4SwoopRightSchedule)}},
    {1150, 1260, {WCALL(Zak4SwoopRightSchedule)}},
    {1260, 1300, {WCALL(Zak4SwoopRightSchedule)}},
};
// The risers have one window more than the swoops, (640, 680). In (400, 480), (1150, 1260) and
// (1260, 1300) both swoops and both risers are open, so at clock 440 all four schedules run.
const std::vector<WindowRow> kS5RiserLeft = {
    {280, 320, {WCALL(Zak4RiserLeftSchedule)}},
    {400, 480, {WCALL(Zak4RiserLeftSchedule)}},
    {640, 680, {WCALL(Zak4RiserLeftSchedule)}},
    {1150, 1260, {WCALL(Zak4RiserLeftSchedule)}},
    {1260, 1300, {WCALL(Zak4RiserLeftSchedule)}},
};
// Ends the opening chain with (320, 360). After that it has the same edges as the left riser.
const std::vector<WindowRow> kS5RiserRight = {
    {320, 360, {WCALL(Zak4RiserRightSchedule)}},
    {400, 480, {WCALL(Zak4RiserRightSchedule)}},
    {640, 680, {WCALL(Zak4RiserRightSchedule)}},
    {1150, 1260, {WCALL(Zak4RiserRightSchedule)}},
    {1260, 1300, {WCALL(Zak4RiserRightSchedule)}},
};
// clang-format on

TEST(Stage5Windows, TablesInWalkOrder) {
  // Sixteen names. The two crosser tables come first, and their rows are the ones stage 6 is
  // checked against too.
  harness::ExpectWindowTableNames(
      5, Stage5WindowTables(),
      {"diagonal crossers", "side crossers", "faller", "straight", "flyer", "homing 1", "homing 2",
       "edge turret", "corner diver top left", "corner diver top right", "gunship", "laser gunship",
       "swoop left", "swoop right", "riser left", "riser right"});
}
// The first two tests use the shared crosser tables. Editing an edge there changes what is
// expected of stages 5 and 6 alike; if just one of the stages is meant to change, it needs a table
// of its own.
STAGE_TABLE_TEST(5, DiagonalCrossers, "diagonal crossers", kOutwardDiagonalCrossers)
STAGE_TABLE_TEST(5, SideCrossers, "side crossers", kOutwardSideCrossers)
STAGE_TABLE_TEST(5, Faller, "faller", kS5Faller)
STAGE_TABLE_TEST(5, Straight, "straight", kS5Straight)
STAGE_TABLE_TEST(5, Flyer, "flyer", kS5Flyer)
STAGE_TABLE_TEST(5, Homing1, "homing 1", kS5Homing1)
STAGE_TABLE_TEST(5, Homing2, "homing 2", kS5Homing2)
STAGE_TABLE_TEST(5, EdgeTurret, "edge turret", kS5EdgeTurret)
STAGE_TABLE_TEST(5, CornerDiverTopLeft, "corner diver top left", kS5CornerDiverTopLeft)
STAGE_TABLE_TEST(5, CornerDiverTopRight, "corner diver top right", kS5CornerDiverTopRight)
STAGE_TABLE_TEST(5, Gunship, "gunship", kS5Gunship)
STAGE_TABLE_TEST(5, LaserGunship, "laser gunship", kS5LaserGunship)
STAGE_TABLE_TEST(5, SwoopLeft, "swoop left", kS5SwoopLeft)
STAGE_TABLE_TEST(5, SwoopRight, "swoop right", kS5SwoopRight)
STAGE_TABLE_TEST(5, RiserLeft, "riser left", kS5RiserLeft)
STAGE_TABLE_TEST(5, RiserRight, "riser right", kS5RiserRight)

// ------------------------------------------------------------------------------- stage 6

// clang-format off
const std::vector<WindowRow> kS6StageClock = {
    {80, 160, {WCALL(Zak2RiserSpawn)}},                      // W1
    {160, 200, {WCALL(SideEntryLeftHighSchedule)}},          // W2
    {200, 250, {WCALL(SideEntryRightHighSchedule)}},         // W3
    {250, 300, {WCALL(Zak1StraightSpawn)}},                  // W4
    {200, 250, {WCALL(SideEntryLeftHighSchedule)}},          // W5
    {200, 250, {WCALL(SideEntryRightHighSchedule)}},         // W6
    {250, 350, {WCALL(Zak2RiserSpawn)}},                     // W7
    {300, 400, {WCALL(Zak3RiserSpawn)}},                     // W8
    {300, 350, {WCALL(EdgeDiverLeftSpawn)}},                 // W9
    {300, 350, {WCALL(EdgeDiverRightSpawn)}},                // W10
    {350, 450, {WCALL(Zak4SwoopLeftSchedule)}},              // W11
    {450, 500, {WCALL(Zak4SwoopRightSchedule)}},             // W12
    {500, 700, {WCALL(Zak1HomingSpawn), WCALL(Zak1HomingAimedShotFire)}},  // W13
    {600, 800, {WCALL(Zak2HomingSpawn), WCALL(Zak2HomingAimedShotFire)}},  // W14
    {800, 900,
     {WCALL(Zak3EdgeTurretMove), WCALL(Zak3EdgeTurretMove), WCALL(Zak3EdgeTurretSpawn)}},  // W15
    {800, 900, {WCALL(Zak3EdgeTurretAimedShotFire)}},
    {750, 850, {WCALL(Zak4SwoopLeftSchedule)}},        // W16
    {750, 850, {WCALL(Zak4SwoopRightSchedule)}},       // W17
    {850, 950, {WCALL(SideEntryLeftHighSchedule)}},    // W18
    {850, 950, {WCALL(SideEntryRightHighSchedule)}},   // W19
    {900, 1000, {WCALL(Zak2RiserSpawn)}},              // W20
    {950, 1050, {WCALL(Zak3RiserSpawn)}},              // W21
    {900, 980,
     {WCALL(Zak3EdgeTurretMove), WCALL(Zak3EdgeTurretMove), WCALL(Zak3EdgeTurretSpawn)}},  // W22
    {900, 980, {WCALL(Zak3EdgeTurretAimedShotFire)}},
    {950, 1050, {WCALL(EdgeDiverLeftSpawn)}},      // W23
    {950, 1050, {WCALL(EdgeDiverRightSpawn)}},     // W24
    {1050, 1200, {WCALL(WaveDiverLeftWave)}},      // W25
    {1050, 1200, {WCALL(WaveDiverRightWave)}},     // W26
};
// The gates alternate along the call order, which is why one window takes four rows. With no flag
// only the spawn runs. Level 2 without the boost adds the twin drop, and the boost gives all five
// calls. Gathering the boost calls into one row would move the first spread behind the twin drop
// and fail the order check.
const std::vector<WindowRow> kS6LaserGunship = {
    {520, 950, {WCALL(LaserGunshipASpawn)}},
    {520, 950, {WCALL(LaserGunshipASpread5Schedule)}, kBoost},
    {520, 950, {WCALL(LaserGunshipATwinDropSchedule)}, kLevel2OrBoost},
    {520, 950, {WCALL(LaserGunshipASplitDropSchedule), WCALL(LaserGunshipARing12Schedule)},
     kBoost},
};
// Here the twin drop has no gate, unlike the laser gunship's. At clock 700 without the boost the
// spawn and the twin drop run; with it six calls run, in the order spread, twin drop, split drop,
// then the two side spreads after the spawn. Level 2 alone changes nothing in this table.
const std::vector<WindowRow> kS6Gunship = {
    {600, 980, {WCALL(GunshipBSpawn)}},
    {600, 980, {WCALL(GunshipBSpread5Schedule)}, kBoost},
    {600, 980, {WCALL(GunshipBTwinDropSchedule)}},
    {600, 980,
     {WCALL(GunshipBSplitDropSchedule), WCALL(GunshipBSpread5LeftSchedule),
      WCALL(GunshipBSpread5RightSchedule)},
     kBoost},
};
// clang-format on

TEST(Stage6Windows, TablesInWalkOrder) {
  // Five names. Stage 6 packs most of its enemies into the single "stage clock" table, where other
  // stages give each kind a table.
  harness::ExpectWindowTableNames(
      6, Stage6WindowTables(),
      {"stage clock", "diagonal crossers", "side crossers", "laser gunship", "gunship"});
}
// The rows of the stage clock table are in walk order, not clock order: W4 opens at 250 and W5
// after it at 200. Sorting them would fail. The edge turret rows list the move call twice before
// the spawn, and the repeat is part of the expected row. Their shot follows in a row of its own
// with the same edges.
STAGE_TABLE_TEST(6, StageClock, "stage clock", kS6StageClock)
STAGE_TABLE_TEST(6, DiagonalCrossers, "diagonal crossers", kOutwardDiagonalCrossers)
STAGE_TABLE_TEST(6, SideCrossers, "side crossers", kOutwardSideCrossers)
STAGE_TABLE_TEST(6, LaserGunship, "laser gunship", kS6LaserGunship)
STAGE_TABLE_TEST(6, Gunship, "gunship", kS6Gunship)

// ------------------------------------------------------------------------------- stage 7

// clang-format off
const std::vector<WindowRow> kS7Straight = {{100, 200, {WCALL(Zak1StraightSpawn)}}};
// No flag matters in this stage, so the flyer fires all three shots in both windows. In stage 5
// the level shot waits on the boost throughout. The upward slant sits alone in a second row with
// the same edges, after the row of three.
const std::vector<WindowRow> kS7Flyer = {
    {200, 400,
     {WCALL(Zak8FlyerSpawn), WCALL(Zak8FlyerShotLeftFire), WCALL(Zak8FlyerShotLeftDownFire)}},
    {200, 400, {WCALL(Zak8FlyerShotLeftUpFire)}},
    {900, 1200,
     {WCALL(Zak8FlyerSpawn), WCALL(Zak8FlyerShotLeftFire), WCALL(Zak8FlyerShotLeftDownFire)}},
    {900, 1200, {WCALL(Zak8FlyerShotLeftUpFire)}},
};
// Overlaps the second homing table between 600 and 650, so at clock 625 both kinds spawn and fire.
const std::vector<WindowRow> kS7Homing1 = {
    {500, 650, {WCALL(Zak1HomingSpawn), WCALL(Zak1HomingAimedShotFire)}}};
// Carries on alone among the homing tables from 650 until it closes at 750.
const std::vector<WindowRow> kS7Homing2 = {
    {600, 750, {WCALL(Zak2HomingSpawn), WCALL(Zak2HomingAimedShotFire)}}};
// Opens at 650, just as the first homing window closes, and outlasts the second by 150.
const std::vector<WindowRow> kS7EdgeTurret = {
    {650, 900, {WCALL(Zak3EdgeTurretSpawn), WCALL(Zak3EdgeTurretAimedShotFire)}}};
// The first window has the same edges as the first homing flyers, and the second the same as the
// last side entries, so at clock 960 divers and side entries come from both sides.
const std::vector<WindowRow> kS7DiverLeft = {
    {500, 650, {WCALL(Zak51DiverLeftWave)}},
    {920, 1000, {WCALL(Zak51DiverLeftWave)}},
};
const std::vector<WindowRow> kS7DiverRight = {
    {500, 650, {WCALL(Zak51DiverRightWave)}},
    {920, 1000, {WCALL(Zak51DiverRightWave)}},
};
// The left side's middle windows do not line up with the right's: (430, 500) here against (400,
// 500), and (830, 900) against (850, 900).
const std::vector<WindowRow> kS7SideLeftHigh = {
    {50, 100, {WCALL(SideEntryLeftHighSchedule)}},
    {430, 500, {WCALL(SideEntryLeftHighSchedule)}},
    {830, 900, {WCALL(SideEntryLeftHighSchedule)}},
    {920, 1000, {WCALL(SideEntryLeftHighSchedule)}},
};
// The right side leads by 30 in its second window and trails by 20 in its third. At 415 only the
// right entry is scheduled, at 840 only the left. The first and last windows match, so these edges
// cannot simply be copied from the left table.
const std::vector<WindowRow> kS7SideRightHigh = {
    {50, 100, {WCALL(SideEntryRightHighSchedule)}},
    {400, 500, {WCALL(SideEntryRightHighSchedule)}},
    {850, 900, {WCALL(SideEntryRightHighSchedule)}},
    {920, 1000, {WCALL(SideEntryRightHighSchedule)}},
};
// The two windows fire different sets. In (820, 900) it is straight down plus the wide pair, three
// shots. In (1100, 1310) the straight shot is gone and the narrow pair joins the wide one, four
// shots. Each set is split over two rows, the spawn leading the first.
const std::vector<WindowRow> kS7CornerDiverTopLeft = {
    {820, 900,
     {WCALL(CornerDiverTopLeftSpawn), WCALL(CornerDiverTopLeftShotDownFire),
      WCALL(CornerDiverTopLeftShotDownLeftWideFire)}},
    {820, 900, {WCALL(CornerDiverTopLeftShotDownRightWideFire)}},
    {1100, 1310,
     {WCALL(CornerDiverTopLeftSpawn), WCALL(CornerDiverTopLeftShotDownLeftFire),
      WCALL(CornerDiverTopLeftShotDownRightFire)}},
    {1100, 1310,
     {WCALL(CornerDiverTopLeftShotDownLeftWideFire),
      WCALL(CornerDiverTopLeftShotDownRightWideFire)}},
};
// Same edges and gates as the left corner. The shots are not mirrored: this side also lists left
// before right.
const std::vector<WindowRow> kS7CornerDiverTopRight = {
    {820, 900,
     {WCALL(CornerDiverTopRightSpawn), WCALL(CornerDiverTopRightShotDownFire),
      WCALL(CornerDiverTopRightShotDownLeftWideFire)}},
    {820, 900, {WCALL(CornerDiverTopRightShotDownRightWideFire)}},
    {1100, 1310,
     {WCALL(CornerDiverTopRightSpawn), WCALL(CornerDiverTopRightShotDownLeftFire),
      WCALL(CornerDiverTopRightShotDownRightFire)}},
    {1100, 1310,
     {WCALL(CornerDiverTopRightShotDownLeftWideFire),
      WCALL(CornerDiverTopRightShotDownRightWideFire)}},
};
// Opens while the corner divers' second window is still running and closes with it at 1310, the
// latest edge in stage 7's tables.
const std::vector<WindowRow> kS7WaveDivers = {
    {1220, 1310, {WCALL(WaveDiverLeftWave)}},
    {1220, 1310, {WCALL(WaveDiverRightWave)}},
};
// Both spawns share a row, so neither can come without the other's window being open. Stage 8 has
// the same pair in five windows, the first of them running to 690 instead of 640.
const std::vector<WindowRow> kS7LaserGunshipAndHeavy = {
    {600, 640, {WCALL(LaserGunshipBSpawn), WCALL(Zak52HeavySpawn)}},
    {770, 790, {WCALL(LaserGunshipBSpawn), WCALL(Zak52HeavySpawn)}},
};
// The second window, (660, 690), falls between the two laser gunship windows, (600, 640) and (770,
// 790), so these twin beams never spawn at the same clock as that pair.
const std::vector<WindowRow> kS7TwinBeamsAB = {
    {250, 300, {WCALL(Zak54TwinBeamASpawn), WCALL(Zak54TwinBeamBSpawn)}},
    {660, 690, {WCALL(Zak54TwinBeamASpawn), WCALL(Zak54TwinBeamBSpawn)}},
};
// Fits in the same gap, after beams A and B close at 690 and before the laser gunship's return at
// 770.
const std::vector<WindowRow> kS7TwinBeamC = {
    {700, 750, {WCALL(Zak54TwinBeamCSpawn), WCALL(Zak50GunshipSpawn)}}};

TEST(Stage7Windows, TablesInWalkOrder) {
  // Fifteen names, walked with beams A and B before beam C, the reverse of stage 4. The side entry
  // tables keep the full "side entry" wording here although the constants above shorten it.
  harness::ExpectWindowTableNames(
      7, Stage7WindowTables(),
      {"straight", "flyer", "homing 1", "homing 2", "edge turret", "diver left", "diver right",
       "side entry left high", "side entry right high", "corner diver top left",
       "corner diver top right", "wave divers", "laser gunship and heavy", "twin beams A and B",
       "twin beam C and gunship"});
}
// clang-format on
STAGE_TABLE_TEST(7, Straight, "straight", kS7Straight)
STAGE_TABLE_TEST(7, Flyer, "flyer", kS7Flyer)
STAGE_TABLE_TEST(7, Homing1, "homing 1", kS7Homing1)
STAGE_TABLE_TEST(7, Homing2, "homing 2", kS7Homing2)
STAGE_TABLE_TEST(7, EdgeTurret, "edge turret", kS7EdgeTurret)
STAGE_TABLE_TEST(7, DiverLeft, "diver left", kS7DiverLeft)
STAGE_TABLE_TEST(7, DiverRight, "diver right", kS7DiverRight)
STAGE_TABLE_TEST(7, SideEntryLeftHigh, "side entry left high", kS7SideLeftHigh)
STAGE_TABLE_TEST(7, SideEntryRightHigh, "side entry right high", kS7SideRightHigh)
STAGE_TABLE_TEST(7, CornerDiverTopLeft, "corner diver top left", kS7CornerDiverTopLeft)
STAGE_TABLE_TEST(7, CornerDiverTopRight, "corner diver top right", kS7CornerDiverTopRight)
STAGE_TABLE_TEST(7, WaveDivers, "wave divers", kS7WaveDivers)
STAGE_TABLE_TEST(7, LaserGunshipAndHeavy, "laser gunship and heavy", kS7LaserGunshipAndHeavy)
STAGE_TABLE_TEST(7, TwinBeamsAAndB, "twin beams A and B", kS7TwinBeamsAB)
STAGE_TABLE_TEST(7, TwinBeamCAndGunship, "twin beam C and gunship", kS7TwinBeamC)

// ------------------------------------------------------------------------------- stage 8

// clang-format off
const std::vector<WindowRow> kS8FallerTall = {
    {30, 100,
     {WCALL(FallerTallSpawn), WCALL(FallerTallShotDownFire), WCALL(FallerTallShotDownLeftFire)}},
    {30, 100, {WCALL(FallerTallShotDownRightFire)}},
};
// The stage opens as a relay: tall fallers to 100, wide ones to 220, flyers to 400, then the
// narrower fallers to 550. Each window opens where the last one closes, and at the shared edge
// itself neither is open. The wide faller has five shots against the tall one's three.
const std::vector<WindowRow> kS8FallerWide = {
    {100, 220,
     {WCALL(FallerWideSpawn), WCALL(FallerWideShotDownFire), WCALL(FallerWideShotDownLeftFire)}},
    {100, 220,
     {WCALL(FallerWideShotDownRightFire), WCALL(FallerWideShotDownLeftWideFire),
      WCALL(FallerWideShotDownRightWideFire)}},
};
// A single window, with none of the late return that stages 5 and 7 give this flyer. Its three
// shots need no flag.
const std::vector<WindowRow> kS8Flyer = {
    {220, 400,
     {WCALL(Zak8FlyerSpawn), WCALL(Zak8FlyerShotLeftFire), WCALL(Zak8FlyerShotLeftDownFire)}},
    {220, 400, {WCALL(Zak8FlyerShotLeftUpFire)}},
};
// The wide shots need no flag here, while in stage 4 they wait on level 2 or the boost. The
// cluster shots of stage 4 are absent, which leaves five shots on any setting.
const std::vector<WindowRow> kS8Faller = {
    {400, 550,
     {WCALL(Zak9FallerSpawn), WCALL(Zak9FallerShotDownFire), WCALL(Zak9FallerShotDownLeftFire)}},
    {400, 550,
     {WCALL(Zak9FallerShotDownRightFire), WCALL(Zak9FallerShotDownLeftWideFire),
      WCALL(Zak9FallerShotDownRightWideFire)}},
};
// The first window follows on from the corner divers' at 800, and the last hands over to them at
// 1550, so the two kinds do not overlap in this stage.
const std::vector<WindowRow> kS8DiverLeft = {
    {800, 900, {WCALL(Zak51DiverLeftWave)}},
    {1120, 1170, {WCALL(Zak51DiverLeftWave)}},
    {1480, 1550, {WCALL(Zak51DiverLeftWave)}},
};
// Same edges as the left side. The window at 1120 opens where the twin beam C row (1070, 1120)
// closes.
const std::vector<WindowRow> kS8DiverRight = {
    {800, 900, {WCALL(Zak51DiverRightWave)}},
    {1120, 1170, {WCALL(Zak51DiverRightWave)}},
    {1480, 1550, {WCALL(Zak51DiverRightWave)}},
};
// The windows sit on either side of the divers': (700, 800) before theirs and (1550, 1650) after.
// The straight shot goes with the spawn in both, without a flag.
const std::vector<WindowRow> kS8CornerDiverTopLeft = {
    {700, 800, {WCALL(CornerDiverTopLeftSpawn), WCALL(CornerDiverTopLeftShotDownFire)}},
    {1550, 1650, {WCALL(CornerDiverTopLeftSpawn), WCALL(CornerDiverTopLeftShotDownFire)}},
};
// Closes at 1650 with the left corner, the latest edge in stage 8's tables.
const std::vector<WindowRow> kS8CornerDiverTopRight = {
    {700, 800, {WCALL(CornerDiverTopRightSpawn), WCALL(CornerDiverTopRightShotDownFire)}},
    {1550, 1650, {WCALL(CornerDiverTopRightSpawn), WCALL(CornerDiverTopRightShotDownFire)}},
};
// The only gate in stage 8 is on the two side spreads. At clock 500 the gunship and its centre
// spread come in any case, and the boost makes it three spreads. The edges 400 and 770 are the
// ones the gunship test of stage 8 probes directly.
const std::vector<WindowRow> kS8Gunship = {
    {400, 770, {WCALL(GunshipBSpawn), WCALL(GunshipBSpread5Schedule)}},
    {400, 770, {WCALL(GunshipBSpread5LeftSchedule), WCALL(GunshipBSpread5RightSchedule)}, kBoost},
};
// From 1200 to 1480 this table and the twin beam tables take turns without a gap: this pair to
// 1250, beams A and B to 1300, beam C to 1350, this pair again to 1400, beam C again to 1480.
// Moving one edge alone would open a hole or make two of them overlap.
const std::vector<WindowRow> kS8LaserGunshipAndHeavy = {
    {600, 690, {WCALL(LaserGunshipBSpawn), WCALL(Zak52HeavySpawn)}},
    {770, 790, {WCALL(LaserGunshipBSpawn), WCALL(Zak52HeavySpawn)}},
    {1000, 1050, {WCALL(LaserGunshipBSpawn), WCALL(Zak52HeavySpawn)}},
    {1200, 1250, {WCALL(LaserGunshipBSpawn), WCALL(Zak52HeavySpawn)}},
    {1350, 1400, {WCALL(LaserGunshipBSpawn), WCALL(Zak52HeavySpawn)}},
};
// The first two windows overlap other enemies, such as the flyers at 275. The third, (1250, 1300),
// is a link in the late chain and depends on its neighbours' edges.
const std::vector<WindowRow> kS8TwinBeamsAB = {
    {250, 300, {WCALL(Zak54TwinBeamASpawn), WCALL(Zak54TwinBeamBSpawn)}},
    {700, 750, {WCALL(Zak54TwinBeamASpawn), WCALL(Zak54TwinBeamBSpawn)}},
    {1250, 1300, {WCALL(Zak54TwinBeamASpawn), WCALL(Zak54TwinBeamBSpawn)}},
};
// The rows are not in clock order: the one at 1300 stands before the one at 1070. Order is
// compared, so tidying them into clock order would fail. The last window closes at 1480, where the
// divers take over.
const std::vector<WindowRow> kS8TwinBeamC = {
    {1300, 1350, {WCALL(Zak54TwinBeamCSpawn), WCALL(Zak50GunshipSpawn)}},
    {1070, 1120, {WCALL(Zak54TwinBeamCSpawn), WCALL(Zak50GunshipSpawn)}},
    {1400, 1480, {WCALL(Zak54TwinBeamCSpawn), WCALL(Zak50GunshipSpawn)}},
};
// clang-format on

TEST(Stage8Windows, TablesInWalkOrder) {
  // Twelve names. The first four are in the order in which those enemies first appear, but the
  // rest are not: twin beams A and B first open at 250 and are next to last.
  harness::ExpectWindowTableNames(
      8, Stage8WindowTables(),
      {"faller tall", "faller wide", "flyer", "faller", "diver left", "diver right",
       "corner diver top left", "corner diver top right", "gunship", "laser gunship and heavy",
       "twin beams A and B", "twin beam C and gunship"});
}
// The tables differ from stage to stage even where the names repeat, as with "flyer" and
// "gunship". The digit in the first argument selects the stage's tables, so it and the prefix of
// the constant must agree.
STAGE_TABLE_TEST(8, FallerTall, "faller tall", kS8FallerTall)
STAGE_TABLE_TEST(8, FallerWide, "faller wide", kS8FallerWide)
STAGE_TABLE_TEST(8, Flyer, "flyer", kS8Flyer)
STAGE_TABLE_TEST(8, Faller, "faller", kS8Faller)
STAGE_TABLE_TEST(8, DiverLeft, "diver left", kS8DiverLeft)
STAGE_TABLE_TEST(8, DiverRight, "diver right", kS8DiverRight)
STAGE_TABLE_TEST(8, CornerDiverTopLeft, "corner diver top left", kS8CornerDiverTopLeft)
STAGE_TABLE_TEST(8, CornerDiverTopRight, "corner diver top right", kS8CornerDiverTopRight)
STAGE_TABLE_TEST(8, Gunship, "gunship", kS8Gunship)
STAGE_TABLE_TEST(8, LaserGunshipAndHeavy, "laser gunship and heavy", kS8LaserGunshipAndHeavy)
STAGE_TABLE_TEST(8, TwinBeamsAAndB, "twin beams A and B", kS8TwinBeamsAB)
STAGE_TABLE_TEST(8, TwinBeamCAndGunship, "twin beam C and gunship", kS8TwinBeamC)

}  // namespace
