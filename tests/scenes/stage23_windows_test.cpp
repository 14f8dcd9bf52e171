// The windows of stages 2 and 3 as literal tables, one test per table, and their item windows.
// Any edge, call or order that changes fails here with the stage, the table, the row, the
// column and both values.
#include <gtest/gtest.h>

#include "families/enemies/basic.h"
#include "families/enemies/beams.h"
#include "families/enemies/gunships.h"
#include "families/enemies/heavies.h"
#include "families/enemies/side_formations.h"
#include "families/enemies/wave_formations.h"
#include "scenes/stage.h"
#include "tests/harness/window_tables.h"

namespace {

using harness::ItemRow;
using harness::WindowRow;

// --- stage 2 ---

const std::vector<WindowRow> kStage2Opening = {
    {80, 150, {WCALL(Zak7UpperLaneSpawn), WCALL(Zak7UpperLaneAimedShotFire)}},
    {150, 200, {WCALL(Zak7LowerLaneSpawn), WCALL(Zak7LowerLaneAimedShotFire)}},
    {300, 360, {WCALL(Zak60HeavyASpawn)}},
};
// Overlaps two other stage 2 tables: at clock 400 both this row and the turret row are open, and
// from 300 to 360 the first heavy's spawn row is open as well.
const std::vector<WindowRow> kStage2Homing = {
    {200, 500, {WCALL(Zak2HomingSpawn), WCALL(Zak2HomingAimedShotFire)}},
};
// The turret is moved only by this row's own call, so its window limits the movement as well as
// the spawning. The move comes before the spawn, so a turret entered in one frame is first moved
// by this row in the next.
const std::vector<WindowRow> kStage2Turret = {
    {300,
     500,
     {WCALL(Zak3EdgeTurretMove), WCALL(Zak3EdgeTurretSpawn), WCALL(Zak3EdgeTurretAimedShotFire)}},
};
// Two rows with equal edges rather than one row with four calls. Both lanes also have windows
// elsewhere: the upper one opens from 80 to 150 in the opening table and from 1000 to 1200 in the
// straight table.
const std::vector<WindowRow> kStage2Lane = {
    {500, 700, {WCALL(Zak7UpperLaneSpawn), WCALL(Zak7UpperLaneAimedShotFire)}},
    {500, 700, {WCALL(Zak7LowerLaneSpawn), WCALL(Zak7LowerLaneAimedShotFire)}},
};
const std::vector<WindowRow> kStage2SwoopRight = {
    {700, 800, {WCALL(Zak4SwoopRightSchedule)}},
    {1220, 1380, {WCALL(Zak4SwoopRightSchedule)}},
};
// The edges equal those of the right swoops, yet stage 2 keeps the two in separate tables; stage 3
// makes both calls from a single row, 1600 to 1750.
const std::vector<WindowRow> kStage2RiserRight = {
    {700, 800, {WCALL(Zak4RiserRightSchedule)}},
    {1220, 1380, {WCALL(Zak4RiserRightSchedule)}},
};
// The rows are not sorted by clock: 840 and 852 follow 1000, and that order is part of what is
// compared. Edges are exclusive, so at exactly 900 neither straight row is open, and joining them
// into 800 to 1100 would add a spawn there. At 870 four rows are open: the first straight row, the
// left swoops and both late heavies. The heavies' attacks sit in their spawn rows, so their attack
// clocks stand still outside them.
const std::vector<WindowRow> kStage2Straight = {
    {800, 900, {WCALL(Zak1StraightSpawn), WCALL(Zak1StraightLaserFire)}},
    {850, 1000, {WCALL(Zak4SwoopLeftSchedule)}},
    {900, 1100, {WCALL(Zak1StraightSpawn), WCALL(Zak1StraightLaserFire)}},
    {1000, 1200, {WCALL(Zak7UpperLaneSpawn), WCALL(Zak7UpperLaneAimedShotFire)}},
    {1000, 1200, {WCALL(Zak7LowerLaneSpawn), WCALL(Zak7LowerLaneAimedShotFire)}},
    {840, 900, {WCALL(Zak60HeavyBSpawn), WCALL(Zak60HeavyBAttack)}},
    {852, 900, {WCALL(Zak60HeavyCSpawn), WCALL(Zak60HeavyCAttack)}},
};
const std::vector<WindowRow> kStage2SideLeftHigh = {
    {550, 600, {WCALL(SideEntryLeftHighSchedule)}},
    {1000, 1100, {WCALL(SideEntryLeftHighSchedule)}},
    {1190, 1250, {WCALL(SideEntryLeftHighSchedule)}},
};
// The last two windows interlock with the left side's 1190 to 1250: the right closes at 1190 as
// the left opens, with neither open at exactly 1190, and from 1230 to 1250 both are open.
const std::vector<WindowRow> kStage2SideRightHigh = {
    {550, 600, {WCALL(SideEntryRightHighSchedule)}},
    {1000, 1100, {WCALL(SideEntryRightHighSchedule)}},
    {1120, 1190, {WCALL(SideEntryRightHighSchedule)}},
    {1230, 1260, {WCALL(SideEntryRightHighSchedule)}},
};
// The first low window opens at 600, where the high ones close, so the entries change height there
// without an overlap.
const std::vector<WindowRow> kStage2SideLeftLow = {
    {600, 650, {WCALL(SideEntryLeftLowSchedule)}},
    {750, 800, {WCALL(SideEntryLeftLowSchedule)}},
    {1180, 1230, {WCALL(SideEntryLeftLowSchedule)}},
};
const std::vector<WindowRow> kStage2SideRightLow = {
    {600, 650, {WCALL(SideEntryRightLowSchedule)}},
    {750, 800, {WCALL(SideEntryRightLowSchedule)}},
    {1180, 1230, {WCALL(SideEntryRightLowSchedule)}},
};

// The tests below each ask for one table by name, so the order of the tables relative to each
// other is checked only here.
TEST(Stage2Windows, TablesInWalkOrder) {
  harness::ExpectWindowTableNames(
      2, Stage2WindowTables(),
      {"opening", "homing", "turret", "lane", "swoop right", "riser right", "straight",
       "side entry left high", "side entry right high", "side entry left low",
       "side entry right low"});
}
// The heavy's row holds its spawn alone, because stage 2 runs this heavy's attack on every frame:
// at clock 1000, far outside 300 to 360, its attack clock still goes from 14 to 15.
TEST(Stage2Windows, Opening) {
  harness::ExpectWindowTable(2, Stage2WindowTables(), "opening", kStage2Opening);
}
TEST(Stage2Windows, Homing) {
  harness::ExpectWindowTable(2, Stage2WindowTables(), "homing", kStage2Homing);
}
TEST(Stage2Windows, Turret) {
  harness::ExpectWindowTable(2, Stage2WindowTables(), "turret", kStage2Turret);
}
TEST(Stage2Windows, Lane) {
  harness::ExpectWindowTable(2, Stage2WindowTables(), "lane", kStage2Lane);
}
TEST(Stage2Windows, SwoopRight) {
  harness::ExpectWindowTable(2, Stage2WindowTables(), "swoop right", kStage2SwoopRight);
}
TEST(Stage2Windows, RiserRight) {
  harness::ExpectWindowTable(2, Stage2WindowTables(), "riser right", kStage2RiserRight);
}
TEST(Stage2Windows, StraightAndLateHeavies) {
  harness::ExpectWindowTable(2, Stage2WindowTables(), "straight", kStage2Straight);
}
TEST(Stage2Windows, SideEntryLeftHigh) {
  harness::ExpectWindowTable(2, Stage2WindowTables(), "side entry left high", kStage2SideLeftHigh);
}
TEST(Stage2Windows, SideEntryRightHigh) {
  harness::ExpectWindowTable(2, Stage2WindowTables(), "side entry right high",
                             kStage2SideRightHigh);
}
TEST(Stage2Windows, SideEntryLeftLow) {
  harness::ExpectWindowTable(2, Stage2WindowTables(), "side entry left low", kStage2SideLeftLow);
}
TEST(Stage2Windows, SideEntryRightLow) {
  harness::ExpectWindowTable(2, Stage2WindowTables(), "side entry right low", kStage2SideRightLow);
}

// --- stage 3 ---

const std::vector<WindowRow> kStage3 = {
    {80, 150, {WCALL(Zak7UpperLaneSpawn), WCALL(Zak7UpperLaneAimedShotFire)}},
    {150, 200, {WCALL(Zak7LowerLaneSpawn), WCALL(Zak7LowerLaneAimedShotFire)}},
    {160, 200, {WCALL(SideEntryLeftHighSchedule)}},
    {750, 800, {WCALL(SideEntryLeftHighSchedule)}},
    {250, 360, {WCALL(SideEntryRightHighSchedule)}},
    {650, 800, {WCALL(SideEntryRightHighSchedule)}},
    {160, 200, {WCALL(SideEntryLeftLowSchedule)}},
    {750, 800, {WCALL(SideEntryLeftLowSchedule)}},
    {250, 360, {WCALL(SideEntryRightLowSchedule)}},
    {650, 800, {WCALL(SideEntryRightLowSchedule)}},
    {360, 500, {WCALL(GunshipASpawn), WCALL(GunshipASpread5Schedule)}},
    {370, 500, {WCALL(GunshipBSpawn), WCALL(GunshipBSpread5Schedule)}},
    {500, 700, {WCALL(LaserGunshipASpawn), WCALL(LaserGunshipABeamFire)}},
    {500, 700, {WCALL(LaserGunshipBSpawn), WCALL(LaserGunshipBBeamFire)}},
    {950, 1100, {WCALL(Zak1StraightSpawn), WCALL(Zak1StraightLaserFire)}},
    {1050,
     1200,
     {WCALL(Zak1HomingSpawn), WCALL(Zak1HomingAimedShotFire), WCALL(Zak1HomingLaserFire)}},
    {1050, 1200, {WCALL(Zak2HomingSpawn), WCALL(Zak2HomingAimedShotFire)}},
    {1200, 1500, {WCALL(Zak1StraightSpawn), WCALL(Zak1StraightLaserFire)}},
    {1400,
     1650,
     {WCALL(Zak3EdgeTurretMove), WCALL(Zak3EdgeTurretSpawn), WCALL(Zak3EdgeTurretAimedShotFire)}},
    {1500, 1700, {WCALL(Zak1StraightSpawn), WCALL(Zak1StraightLaserFire)}},
    {1580,
     1700,
     {WCALL(Zak1HomingSpawn), WCALL(Zak1HomingAimedShotFire), WCALL(Zak1HomingLaserFire)}},
    {1600, 1750, {WCALL(Zak4SwoopRightSchedule), WCALL(Zak4RiserRightSchedule)}},
    {800, 900, {WCALL(Zak54TwinBeamASpawn)}},
    {820, 950, {WCALL(Zak54TwinBeamBSpawn), WCALL(Zak54TwinBeamCSpawn)}},
    {200, 260, {WCALL(Zak60HeavyASpawn), WCALL(Zak60HeavyAAttack)}},
};

// With a single table, the whole call order of stage 3's windows lies in the order of its rows.
TEST(Stage3Windows, TablesInWalkOrder) {
  harness::ExpectWindowTableNames(3, Stage3WindowTables(), {"stage clock"});
}
// Here too the rows are not in clock order: the twin beams from 800 and the first heavy from 200
// come last. That heavy's attack is in its spawn row, unlike in stage 2, so it stops at 260. At
// 1620 four rows are open: turret, straight, homing, and swoop with riser.
TEST(Stage3Windows, StageClock) {
  harness::ExpectWindowTable(3, Stage3WindowTables(), "stage clock", kStage3);
}

// Stages 2 and 3 (and 4 to 8) share their item windows.
TEST(Stage23Windows, ItemWindows) {
  // Item windows include both ends, unlike the spawn windows: an item can appear at exactly 20 and
  // at exactly 50, but not just outside them.
  harness::ExpectItemTable(2, kLateStageItemWindows,
                           {{20, 50}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}});
}

}  // namespace
