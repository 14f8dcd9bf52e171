/*
 * Two constant timetables tie from-to spans to the calls that spawn the crossers and fire their
 * shots. Each table holds three spans of seven consecutive rows: three rows for the left crosser,
 * then four for the right. The left crosser's two boosted shots are neighbours and share one row,
 * while the right crosser's gated and ungated shots alternate, so each needs its own row to keep
 * the firing order. A row that names no gate takes the default of StageWindow.
 */
#include "scenes/extra_stages/crossers.h"

#include "families/extra_enemies/down_spreads.h"
#include "families/extra_enemies/families.h"

// clang-format off
const StageWindow kDiagonalCrosserOutwardWindows[21] = {
    {600, 680, {DiagonalCrosserLeftSpawn}},
    {600, 680, {DiagonalCrosserLeftShotDownFire, DiagonalCrosserLeftShotDownLeftFire},
     FireGate::Boost},
    {600, 680, {DiagonalCrosserLeftShotDownRightFire}},
    {600, 680, {DiagonalCrosserRightSpawn}},
    {600, 680, {DiagonalCrosserRightShotDownFire}, FireGate::Boost},
    {600, 680, {DiagonalCrosserRightShotDownLeftFire}},
    {600, 680, {DiagonalCrosserRightShotDownRightFire}, FireGate::Boost},
    {800, 900, {DiagonalCrosserLeftSpawn}},
    {800, 900, {DiagonalCrosserLeftShotDownFire, DiagonalCrosserLeftShotDownLeftFire},
     FireGate::Boost},
    {800, 900, {DiagonalCrosserLeftShotDownRightFire}},
    {800, 900, {DiagonalCrosserRightSpawn}},
    {800, 900, {DiagonalCrosserRightShotDownFire}, FireGate::Boost},
    {800, 900, {DiagonalCrosserRightShotDownLeftFire}},
    {800, 900, {DiagonalCrosserRightShotDownRightFire}, FireGate::Boost},
    {1000, 1100, {DiagonalCrosserLeftSpawn}},
    {1000, 1100, {DiagonalCrosserLeftShotDownFire, DiagonalCrosserLeftShotDownLeftFire},
     FireGate::Boost},
    {1000, 1100, {DiagonalCrosserLeftShotDownRightFire}},
    {1000, 1100, {DiagonalCrosserRightSpawn}},
    {1000, 1100, {DiagonalCrosserRightShotDownFire}, FireGate::Boost},
    {1000, 1100, {DiagonalCrosserRightShotDownLeftFire}},
    {1000, 1100, {DiagonalCrosserRightShotDownRightFire}, FireGate::Boost},
};

// The row pattern matches the diagonal table, but the first and last spans differ: 580 falls only
// in this table's 560 to 600, 650 only in the diagonal 600 to 680, and 1150 only in this table's
// 1000 to 1200. The bound 21 is repeated in the header's declaration, so adding or removing a span
// means changing seven rows here and the bound in both places.
const StageWindow kSideCrosserOutwardWindows[21] = {
    {560, 600, {SideCrosserLeftSpawn}},
    {560, 600, {SideCrosserLeftShotDownFire, SideCrosserLeftShotDownLeftFire}, FireGate::Boost},
    {560, 600, {SideCrosserLeftShotDownRightFire}},
    {560, 600, {SideCrosserRightSpawn}},
    {560, 600, {SideCrosserRightShotDownFire}, FireGate::Boost},
    {560, 600, {SideCrosserRightShotDownLeftFire}},
    {560, 600, {SideCrosserRightShotDownRightFire}, FireGate::Boost},
    {800, 900, {SideCrosserLeftSpawn}},
    {800, 900, {SideCrosserLeftShotDownFire, SideCrosserLeftShotDownLeftFire}, FireGate::Boost},
    {800, 900, {SideCrosserLeftShotDownRightFire}},
    {800, 900, {SideCrosserRightSpawn}},
    {800, 900, {SideCrosserRightShotDownFire}, FireGate::Boost},
    {800, 900, {SideCrosserRightShotDownLeftFire}},
    {800, 900, {SideCrosserRightShotDownRightFire}, FireGate::Boost},
    {1000, 1200, {SideCrosserLeftSpawn}},
    {1000, 1200, {SideCrosserLeftShotDownFire, SideCrosserLeftShotDownLeftFire}, FireGate::Boost},
    {1000, 1200, {SideCrosserLeftShotDownRightFire}},
    {1000, 1200, {SideCrosserRightSpawn}},
    {1000, 1200, {SideCrosserRightShotDownFire}, FireGate::Boost},
    {1000, 1200, {SideCrosserRightShotDownLeftFire}},
    {1000, 1200, {SideCrosserRightShotDownRightFire}, FireGate::Boost},
};
// clang-format on
