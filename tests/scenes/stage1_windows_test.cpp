// Stage 1's windows as literal tables: the spawn windows on the stage clock, the escorts on the
// boss phase clock and the item windows. Any edge, call or order that changes fails here with
// the stage, the table, the row, the column and both values.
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

// Each row gives a window's two clock edges and then its calls in the order they are expected.
// Rows may overlap, and then both apply: at 550 the Zak2Homing row (400 to 600) and the
// Zak3EdgeTurret row (500 to 600) are both open. The last row ends at 1840, the clock value at
// which a destroyed mid-boss parks the stage clock at -100.
const std::vector<WindowRow> kStageClock = {
    {120, 300, {WCALL(Zak1StraightSpawn), WCALL(Zak1StraightLaserFire)}},
    {300,
     400,
     {WCALL(Zak1HomingSpawn), WCALL(Zak1HomingAimedShotFire), WCALL(Zak1HomingLaserFire)}},
    {400, 600, {WCALL(Zak2HomingSpawn), WCALL(Zak2HomingAimedShotFire)}},
    {500,
     600,
     {WCALL(Zak3EdgeTurretMove), WCALL(Zak3EdgeTurretSpawn), WCALL(Zak3EdgeTurretAimedShotFire)}},
    {600,
     800,
     {WCALL(Zak1HomingSpawn), WCALL(Zak1HomingAimedShotFire), WCALL(Zak1HomingLaserFire)}},
    {700, 900, {WCALL(Zak1StraightSpawn), WCALL(Zak1StraightLaserFire)}},
    {900, 950, {WCALL(Zak4SwoopLeftSchedule)}},
    {950,
     1000,
     {WCALL(Zak1HomingSpawn), WCALL(Zak1HomingAimedShotFire), WCALL(Zak1HomingLaserFire)}},
    {1000, 1050, {WCALL(Zak4SwoopRightSchedule)}},
    {1050, 1100, {WCALL(Zak4SwoopLeftSchedule), WCALL(Zak4RiserLeftSchedule)}},
    {1100, 1300, {WCALL(GunshipASpawn), WCALL(GunshipASpread5Schedule)}},
    {1180, 1350, {WCALL(GunshipBSpawn), WCALL(GunshipBSpread5Schedule)}},
    {1350, 1620, {WCALL(LaserGunshipASpawn), WCALL(LaserGunshipABeamFire)}},
    {1350, 1650, {WCALL(LaserGunshipBSpawn), WCALL(LaserGunshipBBeamFire)}},
    {1460, 1620, {WCALL(Zak1HomingSpawn), WCALL(Zak1HomingAimedShotFire)}},
    {1720, 1840, {WCALL(Zak52HeavySpawn)}},
};

// These edges are on the boss phase clock, which advances only once the stage clock is parked at
// -100. Between 115 and 120 the first two rows are both open. The last row closes at 300, before
// the boss's own section opens above 323.
const std::vector<WindowRow> kPhaseClock = {
    {20, 120, {WCALL(Zak4SwoopRightSchedule), WCALL(Zak4RiserRightSchedule)}},
    {115, 210, {WCALL(Zak54TwinBeamASpawn)}},
    {210, 300, {WCALL(Zak54TwinBeamBSpawn), WCALL(Zak54TwinBeamCSpawn)}},
};

// Pins the names and their order; the two tests below pick their table by these same names.
TEST(Stage1Windows, TablesInWalkOrder) {
  harness::ExpectWindowTableNames(1, Stage1WindowTables(), {"stage clock", "phase clock"});
}

TEST(Stage1Windows, StageClock) {
  harness::ExpectWindowTable(1, Stage1WindowTables(), "stage clock", kStageClock);
}

TEST(Stage1Windows, PhaseClockEscorts) {
  harness::ExpectWindowTable(1, Stage1WindowTables(), "phase clock", kPhaseClock);
}

// Item rows hold edges alone, with no calls. Both ends belong to the window, so 950 and 1000 each
// spawn, whereas the Zak1Straight spawn windows exclude theirs.
TEST(Stage1Windows, ItemWindows) {
  harness::ExpectItemTable(1, Stage1ItemWindows(), {{950, 1000}, {1450, 1500}, {1900, 1950}});
}

}  // namespace
