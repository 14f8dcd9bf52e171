// The down spreads of the extra stages' families and of the edge and wave divers: where each
// pool's bullets leave, how they fall and drift, the random fall speeds and their draw order,
// the top and bottom limits, the bomb rule, the contact box and the pictures, pool by pool.
#include "families/extra_enemies/down_spreads.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>

#include "engine/system/random.h"
#include "families/enemies/basic.h"
#include "families/enemies/wave_formations.h"
#include "families/extra_enemies/diver_spreads.h"
#include "families/extra_enemies/families.h"
#include "tests/families/extra_enemies/contact_check.h"
#include "tests/harness/enemy_fixture.h"

namespace enemytest {
namespace {

using DownSpreads = EnemyTest;

// Taking the pool as a reference template argument gives each enemy pool its own plain function
// with one shared signature, so the case table can hold a function pointer although the enemy
// record types may differ. The pool must have static storage to be named here.
template <auto& Pool>
void PlaceAt(int i, float x, float y) {
  // Just the corner is written; the other fields of the enemy record keep what the fixture or an
  // earlier case left in them. The index is not checked, so the caller must stay inside the enemy
  // pool.
  Pool[i].x = x;
  Pool[i].y = y;
}

// One row describes one bullet pool together with the enemy family that feeds it. Rows are filled
// by position, so the field order is part of the table: fire, move and draw share one type, as do
// the neighbouring floats, and a swapped pair would still compile.
struct PoolCase {
  const char* name;
  void (*fire)();
  void (*move)();
  void (*draw)();
  // The array has decayed to a pointer here, so its length has to travel beside it in the next
  // field.
  BulletSlot* pool;
  // Comes from std::size on the real array, so a resized pool needs no edit here. The tests touch
  // record 1 and record n - 1 and expect record 0 to differ from the last one, so a pool needs at
  // least two records.
  std::size_t n;
  // Several rows share one enemy pool, for example the three spreads of DiagonalCrosserLeft. A
  // position placed for one row is therefore still there when the next row runs within the same
  // test, unless that row places the record again.
  void (*place)(int i, float x, float y);  // puts the family's enemy record i there
  // Added to the enemy's corner to give the bullet's corner. With 32, 50 an enemy at 200, 100
  // launches at 232, 150.
  float ox, oy;                            // muzzle
  // Negative drifts left. The sign lives in this table and in the pool's move, not in the bullet
  // record, whose vx is expected to hold the size alone.
  float vx;                                // signed side speed, px/s
  // Both ends are whole numbers and both can occur, so the number of possible speeds is vyHi -
  // vyLo + 1: 50 for 100 to 149, 30 for 100 to 129, and 1 for a fixed speed.
  float vyLo, vyHi;                        // fall speed range, px/s (equal when fixed)
  // True for the crossers and fallers, false for the divers. It decides two results in the bomb
  // test: whether the bullet survives and whether the ship does.
  bool bombParks;
  float contactTop;  // the least down offset from the ship that touches
  // A pointer rather than the handle itself, so the value is read when the picture is compared. A
  // handle assigned after this table has been built is still seen.
  const int* picture;
  // Decides both which cell is expected and whether drawing advances the record's animFrame.
  bool animated;
};

const PoolCase kCases[] = {
    {"DiagonalCrosserLeftShotDown", DiagonalCrosserLeftShotDownFire,
     DiagonalCrosserLeftShotDownMove, DiagonalCrosserLeftShotDownDraw,
     gDiagonalCrosserLeftShotDownPool, std::size(gDiagonalCrosserLeftShotDownPool),
     PlaceAt<gDiagonalCrosserLeftPool>, 32, 50, 0, 100, 149, true, 24, &gImgVAL12, false},
    {"DiagonalCrosserLeftShotDownLeft", DiagonalCrosserLeftShotDownLeftFire,
     DiagonalCrosserLeftShotDownLeftMove, DiagonalCrosserLeftShotDownLeftDraw,
     gDiagonalCrosserLeftShotDownLeftPool, std::size(gDiagonalCrosserLeftShotDownLeftPool),
     PlaceAt<gDiagonalCrosserLeftPool>, 32, 50, -30, 100, 149, true, 24, &gImgVAL12, false},
    {"DiagonalCrosserLeftShotDownRight", DiagonalCrosserLeftShotDownRightFire,
     DiagonalCrosserLeftShotDownRightMove, DiagonalCrosserLeftShotDownRightDraw,
     gDiagonalCrosserLeftShotDownRightPool, std::size(gDiagonalCrosserLeftShotDownRightPool),
     PlaceAt<gDiagonalCrosserLeftPool>, 32, 50, 30, 100, 149, true, 24, &gImgVAL12, false},
    {"DiagonalCrosserRightShotDown", DiagonalCrosserRightShotDownFire,
     DiagonalCrosserRightShotDownMove, DiagonalCrosserRightShotDownDraw,
     gDiagonalCrosserRightShotDownPool, std::size(gDiagonalCrosserRightShotDownPool),
     PlaceAt<gDiagonalCrosserRightPool>, 32, 50, 0, 100, 149, true, 24, &gImgVAL12, false},
    {"DiagonalCrosserRightShotDownLeft", DiagonalCrosserRightShotDownLeftFire,
     DiagonalCrosserRightShotDownLeftMove, DiagonalCrosserRightShotDownLeftDraw,
     gDiagonalCrosserRightShotDownLeftPool, std::size(gDiagonalCrosserRightShotDownLeftPool),
     PlaceAt<gDiagonalCrosserRightPool>, 32, 50, -30, 100, 149, true, 24, &gImgVAL12, false},
    {"DiagonalCrosserRightShotDownRight", DiagonalCrosserRightShotDownRightFire,
     DiagonalCrosserRightShotDownRightMove, DiagonalCrosserRightShotDownRightDraw,
     gDiagonalCrosserRightShotDownRightPool, std::size(gDiagonalCrosserRightShotDownRightPool),
     PlaceAt<gDiagonalCrosserRightPool>, 32, 50, 30, 100, 149, true, 24, &gImgVAL12, false},
    {"Zak9FallerShotDown", Zak9FallerShotDownFire, Zak9FallerShotDownMove, Zak9FallerShotDownDraw,
     gZak9FallerShotDownPool, std::size(gZak9FallerShotDownPool), PlaceAt<gZak9FallerPool>, 32, 20,
     0, 100, 149, true, 24, &gImgVAL2, true},
    {"Zak9FallerShotDownLeft", Zak9FallerShotDownLeftFire, Zak9FallerShotDownLeftMove,
     Zak9FallerShotDownLeftDraw, gZak9FallerShotDownLeftPool,
     std::size(gZak9FallerShotDownLeftPool), PlaceAt<gZak9FallerPool>, 32, 20, -30, 100, 149, true,
     24, &gImgVAL2, true},
    {"Zak9FallerShotDownRight", Zak9FallerShotDownRightFire, Zak9FallerShotDownRightMove,
     Zak9FallerShotDownRightDraw, gZak9FallerShotDownRightPool,
     std::size(gZak9FallerShotDownRightPool), PlaceAt<gZak9FallerPool>, 32, 20, 30, 100, 149, true,
     24, &gImgVAL2, true},
    {"Zak9FallerShotDownLeftWide", Zak9FallerShotDownLeftWideFire, Zak9FallerShotDownLeftWideMove,
     Zak9FallerShotDownLeftWideDraw, gZak9FallerShotDownLeftWidePool,
     std::size(gZak9FallerShotDownLeftWidePool), PlaceAt<gZak9FallerPool>, 32, 20, -46, 100, 149,
     true, 24, &gImgVAL2, true},
    {"Zak9FallerShotDownRightWide", Zak9FallerShotDownRightWideFire,
     Zak9FallerShotDownRightWideMove, Zak9FallerShotDownRightWideDraw,
     gZak9FallerShotDownRightWidePool, std::size(gZak9FallerShotDownRightWidePool),
     PlaceAt<gZak9FallerPool>, 32, 20, 46, 100, 149, true, 24, &gImgVAL2, true},
    {"SideCrosserLeftShotDown", SideCrosserLeftShotDownFire, SideCrosserLeftShotDownMove,
     SideCrosserLeftShotDownDraw, gSideCrosserLeftShotDownPool,
     std::size(gSideCrosserLeftShotDownPool), PlaceAt<gSideCrosserLeftPool>, 32, 50, 0, 100, 129,
     true, 24, &gImgVAL13, false},
    {"SideCrosserLeftShotDownLeft", SideCrosserLeftShotDownLeftFire,
     SideCrosserLeftShotDownLeftMove, SideCrosserLeftShotDownLeftDraw,
     gSideCrosserLeftShotDownLeftPool, std::size(gSideCrosserLeftShotDownLeftPool),
     PlaceAt<gSideCrosserLeftPool>, 32, 50, -30, 100, 129, true, 24, &gImgVAL13, false},
    {"SideCrosserLeftShotDownRight", SideCrosserLeftShotDownRightFire,
     SideCrosserLeftShotDownRightMove, SideCrosserLeftShotDownRightDraw,
     gSideCrosserLeftShotDownRightPool, std::size(gSideCrosserLeftShotDownRightPool),
     PlaceAt<gSideCrosserLeftPool>, 32, 50, 30, 100, 129, true, 24, &gImgVAL13, false},
    {"SideCrosserRightShotDown", SideCrosserRightShotDownFire, SideCrosserRightShotDownMove,
     SideCrosserRightShotDownDraw, gSideCrosserRightShotDownPool,
     std::size(gSideCrosserRightShotDownPool), PlaceAt<gSideCrosserRightPool>, 32, 50, 0, 100, 129,
     true, 24, &gImgVAL13, false},
    {"SideCrosserRightShotDownLeft", SideCrosserRightShotDownLeftFire,
     SideCrosserRightShotDownLeftMove, SideCrosserRightShotDownLeftDraw,
     gSideCrosserRightShotDownLeftPool, std::size(gSideCrosserRightShotDownLeftPool),
     PlaceAt<gSideCrosserRightPool>, 32, 50, -30, 100, 129, true, 24, &gImgVAL13, false},
    {"SideCrosserRightShotDownRight", SideCrosserRightShotDownRightFire,
     SideCrosserRightShotDownRightMove, SideCrosserRightShotDownRightDraw,
     gSideCrosserRightShotDownRightPool, std::size(gSideCrosserRightShotDownRightPool),
     PlaceAt<gSideCrosserRightPool>, 32, 50, 30, 100, 129, true, 24, &gImgVAL13, false},
    {"FallerTallShotDown", FallerTallShotDownFire, FallerTallShotDownMove, FallerTallShotDownDraw,
     gFallerTallShotDownPool, std::size(gFallerTallShotDownPool), PlaceAt<gFallerTallPool>, 22, 50,
     0, 100, 100, true, 24, &gImgVAL13, false},
    {"FallerTallShotDownLeft", FallerTallShotDownLeftFire, FallerTallShotDownLeftMove,
     FallerTallShotDownLeftDraw, gFallerTallShotDownLeftPool,
     std::size(gFallerTallShotDownLeftPool), PlaceAt<gFallerTallPool>, 22, 50, -20, 90, 90, true,
     24, &gImgVAL13, false},
    {"FallerTallShotDownRight", FallerTallShotDownRightFire, FallerTallShotDownRightMove,
     FallerTallShotDownRightDraw, gFallerTallShotDownRightPool,
     std::size(gFallerTallShotDownRightPool), PlaceAt<gFallerTallPool>, 22, 50, 20, 90, 90, true,
     24, &gImgVAL13, false},
    {"FallerWideShotDown", FallerWideShotDownFire, FallerWideShotDownMove, FallerWideShotDownDraw,
     gFallerWideShotDownPool, std::size(gFallerWideShotDownPool), PlaceAt<gFallerWidePool>, 42, 50,
     0, 110, 110, true, 24, &gImgVAL1, true},
    {"FallerWideShotDownLeft", FallerWideShotDownLeftFire, FallerWideShotDownLeftMove,
     FallerWideShotDownLeftDraw, gFallerWideShotDownLeftPool,
     std::size(gFallerWideShotDownLeftPool), PlaceAt<gFallerWidePool>, 42, 50, -10, 105, 105, true,
     24, &gImgVAL1, true},
    {"FallerWideShotDownRight", FallerWideShotDownRightFire, FallerWideShotDownRightMove,
     FallerWideShotDownRightDraw, gFallerWideShotDownRightPool,
     std::size(gFallerWideShotDownRightPool), PlaceAt<gFallerWidePool>, 42, 50, 10, 105, 105, true,
     24, &gImgVAL1, true},
    {"FallerWideShotDownLeftWide", FallerWideShotDownLeftWideFire, FallerWideShotDownLeftWideMove,
     FallerWideShotDownLeftWideDraw, gFallerWideShotDownLeftWidePool,
     std::size(gFallerWideShotDownLeftWidePool), PlaceAt<gFallerWidePool>, 42, 50, -20, 96, 96,
     true, 24, &gImgVAL1, true},
    {"FallerWideShotDownRightWide", FallerWideShotDownRightWideFire,
     FallerWideShotDownRightWideMove, FallerWideShotDownRightWideDraw,
     gFallerWideShotDownRightWidePool, std::size(gFallerWideShotDownRightWidePool),
     PlaceAt<gFallerWidePool>, 42, 50, 20, 96, 96, true, 24, &gImgVAL1, true},
    {"Zak51DiverLeftShotDown", Zak51DiverLeftShotDownFire, Zak51DiverLeftShotDownMove,
     Zak51DiverLeftShotDownDraw, gZak51DiverLeftShotDownPool,
     std::size(gZak51DiverLeftShotDownPool), PlaceAt<gZak51DiverLeftPool>, 112, 50, 0, 110, 110,
     false, 24, &gImgVAL11, false},
    {"Zak51DiverLeftShotDownLeft", Zak51DiverLeftShotDownLeftFire, Zak51DiverLeftShotDownLeftMove,
     Zak51DiverLeftShotDownLeftDraw, gZak51DiverLeftShotDownLeftPool,
     std::size(gZak51DiverLeftShotDownLeftPool), PlaceAt<gZak51DiverLeftPool>, 112, 50, -10, 105,
     105, false, 24, &gImgVAL11, false},
    {"Zak51DiverLeftShotDownRight", Zak51DiverLeftShotDownRightFire,
     Zak51DiverLeftShotDownRightMove, Zak51DiverLeftShotDownRightDraw,
     gZak51DiverLeftShotDownRightPool, std::size(gZak51DiverLeftShotDownRightPool),
     PlaceAt<gZak51DiverLeftPool>, 112, 50, 10, 105, 105, false, 24, &gImgVAL11, false},
    {"Zak51DiverLeftShotDownLeftWide", Zak51DiverLeftShotDownLeftWideFire,
     Zak51DiverLeftShotDownLeftWideMove, Zak51DiverLeftShotDownLeftWideDraw,
     gZak51DiverLeftShotDownLeftWidePool, std::size(gZak51DiverLeftShotDownLeftWidePool),
     PlaceAt<gZak51DiverLeftPool>, 112, 50, -20, 96, 96, false, 24, &gImgVAL11, false},
    {"Zak51DiverLeftShotDownRightWide", Zak51DiverLeftShotDownRightWideFire,
     Zak51DiverLeftShotDownRightWideMove, Zak51DiverLeftShotDownRightWideDraw,
     gZak51DiverLeftShotDownRightWidePool, std::size(gZak51DiverLeftShotDownRightWidePool),
     PlaceAt<gZak51DiverLeftPool>, 112, 50, 20, 96, 96, false, 24, &gImgVAL11, false},
    {"Zak51DiverRightShotDown", Zak51DiverRightShotDownFire, Zak51DiverRightShotDownMove,
     Zak51DiverRightShotDownDraw, gZak51DiverRightShotDownPool,
     std::size(gZak51DiverRightShotDownPool), PlaceAt<gZak51DiverRightPool>, 112, 50, 0, 110, 110,
     false, 24, &gImgVAL11, false},
    {"Zak51DiverRightShotDownLeft", Zak51DiverRightShotDownLeftFire,
     Zak51DiverRightShotDownLeftMove, Zak51DiverRightShotDownLeftDraw,
     gZak51DiverRightShotDownLeftPool, std::size(gZak51DiverRightShotDownLeftPool),
     PlaceAt<gZak51DiverRightPool>, 112, 50, -10, 105, 105, false, 24, &gImgVAL11, false},
    {"Zak51DiverRightShotDownRight", Zak51DiverRightShotDownRightFire,
     Zak51DiverRightShotDownRightMove, Zak51DiverRightShotDownRightDraw,
     gZak51DiverRightShotDownRightPool, std::size(gZak51DiverRightShotDownRightPool),
     PlaceAt<gZak51DiverRightPool>, 112, 50, 10, 105, 105, false, 24, &gImgVAL11, false},
    {"Zak51DiverRightShotDownLeftWide", Zak51DiverRightShotDownLeftWideFire,
     Zak51DiverRightShotDownLeftWideMove, Zak51DiverRightShotDownLeftWideDraw,
     gZak51DiverRightShotDownLeftWidePool, std::size(gZak51DiverRightShotDownLeftWidePool),
     PlaceAt<gZak51DiverRightPool>, 112, 50, -20, 96, 96, false, 24, &gImgVAL11, false},
    {"Zak51DiverRightShotDownRightWide", Zak51DiverRightShotDownRightWideFire,
     Zak51DiverRightShotDownRightWideMove, Zak51DiverRightShotDownRightWideDraw,
     gZak51DiverRightShotDownRightWidePool, std::size(gZak51DiverRightShotDownRightWidePool),
     PlaceAt<gZak51DiverRightPool>, 112, 50, 20, 96, 96, false, 24, &gImgVAL11, false},
    {"CornerDiverTopLeftShotDown", CornerDiverTopLeftShotDownFire, CornerDiverTopLeftShotDownMove,
     CornerDiverTopLeftShotDownDraw, gCornerDiverTopLeftShotDownPool,
     std::size(gCornerDiverTopLeftShotDownPool), PlaceAt<gCornerDiverTopLeftPool>, 37, 40, 0, 130,
     130, false, 24, &gImgVAL13, false},
    {"CornerDiverTopLeftShotDownLeft", CornerDiverTopLeftShotDownLeftFire,
     CornerDiverTopLeftShotDownLeftMove, CornerDiverTopLeftShotDownLeftDraw,
     gCornerDiverTopLeftShotDownLeftPool, std::size(gCornerDiverTopLeftShotDownLeftPool),
     PlaceAt<gCornerDiverTopLeftPool>, 37, 44, -20, 130, 130, false, 24, &gImgVAL13, false},
    {"CornerDiverTopLeftShotDownRight", CornerDiverTopLeftShotDownRightFire,
     CornerDiverTopLeftShotDownRightMove, CornerDiverTopLeftShotDownRightDraw,
     gCornerDiverTopLeftShotDownRightPool, std::size(gCornerDiverTopLeftShotDownRightPool),
     PlaceAt<gCornerDiverTopLeftPool>, 37, 44, 20, 130, 130, false, 24, &gImgVAL13, false},
    {"CornerDiverTopLeftShotDownLeftWide", CornerDiverTopLeftShotDownLeftWideFire,
     CornerDiverTopLeftShotDownLeftWideMove, CornerDiverTopLeftShotDownLeftWideDraw,
     gCornerDiverTopLeftShotDownLeftWidePool, std::size(gCornerDiverTopLeftShotDownLeftWidePool),
     PlaceAt<gCornerDiverTopLeftPool>, 37, 30, -40, 130, 130, false, 24, &gImgVAL13, false},
    {"CornerDiverTopLeftShotDownRightWide", CornerDiverTopLeftShotDownRightWideFire,
     CornerDiverTopLeftShotDownRightWideMove, CornerDiverTopLeftShotDownRightWideDraw,
     gCornerDiverTopLeftShotDownRightWidePool, std::size(gCornerDiverTopLeftShotDownRightWidePool),
     PlaceAt<gCornerDiverTopLeftPool>, 42, 30, 40, 130, 130, false, 20, &gImgVAL13, false},
    {"CornerDiverTopRightShotDown", CornerDiverTopRightShotDownFire,
     CornerDiverTopRightShotDownMove, CornerDiverTopRightShotDownDraw,
     gCornerDiverTopRightShotDownPool, std::size(gCornerDiverTopRightShotDownPool),
     PlaceAt<gCornerDiverTopRightPool>, 37, 40, 0, 130, 130, false, 24, &gImgVAL13, false},
    {"CornerDiverTopRightShotDownLeft", CornerDiverTopRightShotDownLeftFire,
     CornerDiverTopRightShotDownLeftMove, CornerDiverTopRightShotDownLeftDraw,
     gCornerDiverTopRightShotDownLeftPool, std::size(gCornerDiverTopRightShotDownLeftPool),
     PlaceAt<gCornerDiverTopRightPool>, 37, 44, -20, 130, 130, false, 24, &gImgVAL13, false},
    {"CornerDiverTopRightShotDownRight", CornerDiverTopRightShotDownRightFire,
     CornerDiverTopRightShotDownRightMove, CornerDiverTopRightShotDownRightDraw,
     gCornerDiverTopRightShotDownRightPool, std::size(gCornerDiverTopRightShotDownRightPool),
     PlaceAt<gCornerDiverTopRightPool>, 37, 44, 20, 130, 130, false, 24, &gImgVAL13, false},
    {"CornerDiverTopRightShotDownLeftWide", CornerDiverTopRightShotDownLeftWideFire,
     CornerDiverTopRightShotDownLeftWideMove, CornerDiverTopRightShotDownLeftWideDraw,
     gCornerDiverTopRightShotDownLeftWidePool, std::size(gCornerDiverTopRightShotDownLeftWidePool),
     PlaceAt<gCornerDiverTopRightPool>, 37, 30, -40, 130, 130, false, 24, &gImgVAL13, false},
    {"CornerDiverTopRightShotDownRightWide", CornerDiverTopRightShotDownRightWideFire,
     CornerDiverTopRightShotDownRightWideMove, CornerDiverTopRightShotDownRightWideDraw,
     gCornerDiverTopRightShotDownRightWidePool,
     std::size(gCornerDiverTopRightShotDownRightWidePool), PlaceAt<gCornerDiverTopRightPool>, 42,
     30, 40, 130, 130, false, 20, &gImgVAL13, false},
    {"EdgeDiverLeftShotDown", EdgeDiverLeftShotDownFire, EdgeDiverLeftShotDownMove,
     EdgeDiverLeftShotDownDraw, gEdgeDiverLeftShotDownPool, std::size(gEdgeDiverLeftShotDownPool),
     PlaceAt<gEdgeDiverLeftPool>, 37, 40, 0, 130, 130, false, 24, &gImgVAL13, false},
    {"EdgeDiverLeftShotDownLeft", EdgeDiverLeftShotDownLeftFire, EdgeDiverLeftShotDownLeftMove,
     EdgeDiverLeftShotDownLeftDraw, gEdgeDiverLeftShotDownLeftPool,
     std::size(gEdgeDiverLeftShotDownLeftPool), PlaceAt<gEdgeDiverLeftPool>, 37, 44, -20, 130, 130,
     false, 24, &gImgVAL13, false},
    {"EdgeDiverLeftShotDownRight", EdgeDiverLeftShotDownRightFire, EdgeDiverLeftShotDownRightMove,
     EdgeDiverLeftShotDownRightDraw, gEdgeDiverLeftShotDownRightPool,
     std::size(gEdgeDiverLeftShotDownRightPool), PlaceAt<gEdgeDiverLeftPool>, 37, 44, 20, 130, 130,
     false, 24, &gImgVAL13, false},
    {"EdgeDiverLeftShotDownLeftWide", EdgeDiverLeftShotDownLeftWideFire,
     EdgeDiverLeftShotDownLeftWideMove, EdgeDiverLeftShotDownLeftWideDraw,
     gEdgeDiverLeftShotDownLeftWidePool, std::size(gEdgeDiverLeftShotDownLeftWidePool),
     PlaceAt<gEdgeDiverLeftPool>, 37, 30, -40, 130, 130, false, 24, &gImgVAL13, false},
    {"EdgeDiverLeftShotDownRightWide", EdgeDiverLeftShotDownRightWideFire,
     EdgeDiverLeftShotDownRightWideMove, EdgeDiverLeftShotDownRightWideDraw,
     gEdgeDiverLeftShotDownRightWidePool, std::size(gEdgeDiverLeftShotDownRightWidePool),
     PlaceAt<gEdgeDiverLeftPool>, 42, 30, 40, 130, 130, false, 20, &gImgVAL13, false},
    {"EdgeDiverRightShotDown", EdgeDiverRightShotDownFire, EdgeDiverRightShotDownMove,
     EdgeDiverRightShotDownDraw, gEdgeDiverRightShotDownPool,
     std::size(gEdgeDiverRightShotDownPool), PlaceAt<gEdgeDiverRightPool>, 37, 40, 0, 130, 130,
     false, 24, &gImgVAL13, false},
    {"EdgeDiverRightShotDownLeft", EdgeDiverRightShotDownLeftFire, EdgeDiverRightShotDownLeftMove,
     EdgeDiverRightShotDownLeftDraw, gEdgeDiverRightShotDownLeftPool,
     std::size(gEdgeDiverRightShotDownLeftPool), PlaceAt<gEdgeDiverRightPool>, 37, 44, -20, 130,
     130, false, 24, &gImgVAL13, false},
    {"EdgeDiverRightShotDownRight", EdgeDiverRightShotDownRightFire,
     EdgeDiverRightShotDownRightMove, EdgeDiverRightShotDownRightDraw,
     gEdgeDiverRightShotDownRightPool, std::size(gEdgeDiverRightShotDownRightPool),
     PlaceAt<gEdgeDiverRightPool>, 37, 44, 20, 130, 130, false, 24, &gImgVAL13, false},
    {"EdgeDiverRightShotDownLeftWide", EdgeDiverRightShotDownLeftWideFire,
     EdgeDiverRightShotDownLeftWideMove, EdgeDiverRightShotDownLeftWideDraw,
     gEdgeDiverRightShotDownLeftWidePool, std::size(gEdgeDiverRightShotDownLeftWidePool),
     PlaceAt<gEdgeDiverRightPool>, 37, 30, -40, 130, 130, false, 24, &gImgVAL13, false},
    {"EdgeDiverRightShotDownRightWide", EdgeDiverRightShotDownRightWideFire,
     EdgeDiverRightShotDownRightWideMove, EdgeDiverRightShotDownRightWideDraw,
     gEdgeDiverRightShotDownRightWidePool, std::size(gEdgeDiverRightShotDownRightWidePool),
     PlaceAt<gEdgeDiverRightPool>, 42, 30, 40, 130, 130, false, 20, &gImgVAL13, false},
    {"WaveDiverLeftShotDownRightWide", WaveDiverLeftShotDownRightWideFire,
     WaveDiverLeftShotDownRightWideMove, WaveDiverLeftShotDownRightWideDraw,
     gWaveDiverLeftShotDownRightWidePool, std::size(gWaveDiverLeftShotDownRightWidePool),
     PlaceAt<gWaveDiverLeftPool>, 42, 30, 40, 130, 130, false, 20, &gImgVAL13, false},
};

// Every pool: bullet i leaves enemy record i's corner plus the muzzle, falls at its speed and
// drifts its way; the bullet of an enemy still parked by the reset is parked again at once.
TEST_F(DownSpreads, EachPoolLeavesItsEnemysMuzzleAndFallsItsWay) {
  // With the ship gone, a bullet that happens to cross it has nothing to touch, so launch and
  // flight are tested alone.
  gPlayerAlive = 0;
  for (const PoolCase& c : kCases) {
    // The last record is used so that a Fire which paired bullets with the wrong enemy, or stopped
    // short of the pool's end, would show. It also leaves record 0 with an enemy that was not
    // placed here, for the parking checks further down.
    const int last = static_cast<int>(c.n) - 1;
    c.place(last, 200, 100);
    // Starts the free records of the whole pool, not just the one looked at: record 0 leaves too,
    // from wherever its enemy stands after the reset.
    c.fire();
    // A reference to the live record, so later checks through b see what move and fire have done
    // to it since.
    const BulletSlot& b = c.pool[last];
    EXPECT_EQ(b.active, 1) << c.name;
    EXPECT_EQ(b.x, 200 + c.ox) << c.name;
    EXPECT_EQ(b.y, 100 + c.oy) << c.name;
    // The record holds the size of the side speed without its direction. A pool with -30 in the
    // table has 30 here, and the drift to the left is proved by the x check after the move.
    EXPECT_EQ(b.vx, std::fabs(c.vx)) << c.name;
    EXPECT_GE(b.vy, c.vyLo) << c.name;
    EXPECT_LE(b.vy, c.vyHi) << c.name;
    // The random part is a whole number added to a whole base, so a speed with a fraction would
    // mean it was derived some other way.
    EXPECT_EQ(b.vy, std::floor(b.vy)) << c.name;
    // Copied before the move, so the expected fall is worked out from the launch speed and not
    // from whatever the record holds afterwards.
    const float vy = b.vy;
    c.move();
    // Exact float comparison is fine here: the frame is 0.125 s, a power of two, and the speeds
    // are whole, so products such as 46 * 0.125 = 5.75 carry no rounding.
    EXPECT_EQ(b.x, 200 + c.ox + c.vx * 0.125f) << c.name;
    EXPECT_EQ(b.y, 100 + c.oy + vy * 0.125f) << c.name;
    EXPECT_EQ(b.active, 1) << c.name;
    // Record 0 was started by the same Fire from an enemy that was not placed, and the first move
    // has put it back at the parking spot -500, 2550. Being free again, it would be started anew
    // by the next Fire.
    EXPECT_EQ(c.pool[0].active, 0) << c.name;
    EXPECT_EQ(c.pool[0].x, -500) << c.name;
    EXPECT_EQ(c.pool[0].y, 2550) << c.name;

    // While every record flies, Fire changes nothing, even after the enemy has moved on.
    for (std::size_t i = 0; i < c.n; ++i) c.pool[i].active = 1;
    // The enemy is moved first so that a relaunch could not go unnoticed: it would put the bullet
    // at 300 plus the muzzle instead of leaving it in its path.
    c.place(last, 300, 150);
    // Values, not references, because b itself would follow a wrongly relaunched bullet and the
    // comparison would then hold regardless.
    const float x = b.x, y = b.y;
    c.fire();
    EXPECT_EQ(b.x, x) << c.name;
    EXPECT_EQ(b.y, y) << c.name;
    // Once the bullet has left at the bottom, the next Fire starts it from where the enemy is.
    c.pool[last].y = 481;
    // At 481 the bullet is already past the limit of 480 and the fall takes it further down, so
    // this move frees it whatever its speed. Without the free record the Fire below would skip it.
    c.move();
    EXPECT_EQ(b.active, 0) << c.name;
    c.fire();
    // The muzzle is added to the enemy's present corner, 300, 150, not to the one of the first
    // launch. For a muzzle of 32, 50 the second start is at 332, 200.
    EXPECT_EQ(b.x, 300 + c.ox) << c.name;
    EXPECT_EQ(b.y, 150 + c.oy) << c.name;
  }
}

// The random fall speeds: one draw per record started, in record order, none for a record in
// flight; the fixed pools draw nothing.
TEST_F(DownSpreads, RandomFallSpeedsDrawOncePerBulletStartedInRecordOrder) {
  for (const PoolCase& c : kCases) {
    // Every bullet record is put back to a fresh, free state so that Fire starts the pool from the
    // beginning and the draws can be counted from record 0.
    for (std::size_t i = 0; i < c.n; ++i) {
      c.place(static_cast<int>(i), 100 + 50 * static_cast<float>(i), 100);
      c.pool[i] = BulletSlot{};
    }
    // Record 1 sits among the free ones on purpose: if it took a draw, record 2 would receive the
    // third number of the sequence instead of the second, and its speed check would show it.
    c.pool[1].active = 1;  // in flight: skipped, no draw
    // Lies below the slowest fall speed in the table, 90, so a speed written over it could not be
    // mistaken for the old one.
    c.pool[1].vy = 7;
    // Seeded after the setup and directly before Fire, so the first number drawn belongs to the
    // first free record.
    SeedRand(1234);
    c.fire();
    // The same seed puts the generator back to where Fire found it. The loop below then draws the
    // same sequence and can predict the speeds one by one.
    SeedRand(1234);
    // Both ends count, hence the + 1: 100 to 149 gives 50, so Rand() % 50 is 0 to 49 and the speed
    // 100 to 149. A fixed pool gives 1, which the loop takes as the sign not to draw.
    const int range = static_cast<int>(c.vyHi - c.vyLo) + 1;
    for (std::size_t i = 0; i < c.n; ++i) {
      // Leaves the loop before the Rand() call below, because a draw here would shift the expected
      // speeds of the records that follow.
      if (i == 1) {
        EXPECT_EQ(c.pool[i].vy, 7) << c.name;
        continue;
      }
      // The order of the draws is the order of this loop. For a pool of 100 to 149 a remainder of
      // 7 means 107; with a range of 1 the conditional does not evaluate Rand() and the speed is
      // vyLo itself.
      const float expected = range > 1 ? c.vyLo + static_cast<float>(Rand() % range) : c.vyLo;
      EXPECT_EQ(c.pool[i].vy, expected) << c.name << " record " << i;
    }
    // Nothing further was drawn.
    const uint32_t after = RandState();
    SeedRand(1234);
    for (std::size_t i = 0; i + 1 < c.n && range > 1; ++i) Rand();
    EXPECT_EQ(RandState(), after) << c.name;
  }
}

// Bullets leave once their bottom edge is above the screen or their top below y 480; there
// is no side limit.
TEST_F(DownSpreads, LimitsAreTheTopEdgeAndY480Only) {
  // With no time passing, move adds nothing to the position, so the limits are judged on exactly
  // the values placed below.
  gFrameSeconds = 0;
  // Contact is kept out of this test; it has its own further down.
  gPlayerAlive = 0;
  // A bullet corner and whether move should leave a bullet there in flight.
  struct Place {
    float x, y;
    bool stays;
  };
  // Both limits are tested on the bound and 0.1 px past it. The top one, -16, is where the bottom
  // edge of a picture 16 px high lies exactly on y 0; on either bound the bullet stays. The last
  // two places are far out to the left and right at a height well inside the limits, so just a
  // side limit could remove those bullets.
  const Place places[] = {{100, -16, true},     {100, -16.1f, false}, {100, 480, true},
                          {100, 480.1f, false}, {-200, 300, true},    {900, 300, true}};
  for (const PoolCase& c : kCases) {
    for (const Place& p : places) {
      // One record is enough and serves all six places in turn, because the limits depend on
      // nothing but its position.
      BulletSlot& b = c.pool[0];
      // Set again for each place, since the one before may have parked the record and cleared this
      // flag.
      b.active = 1;
      b.x = p.x;
      b.y = p.y;
      c.move();
      EXPECT_EQ(b.active, p.stays ? 1 : 0) << c.name << " at " << p.x << ", " << p.y;
      if (!p.stays) {
        // Leaving means more than clearing active: the record also goes to the parking spot, the
        // same one as in the launch test.
        EXPECT_EQ(b.x, -500) << c.name;
        EXPECT_EQ(b.y, 2550) << c.name;
      }
    }
  }
}

// Under a bomb, the pools that park lose even a bullet fired in the same frame; the divers'
// bullets fly on and still touch the ship.
TEST_F(DownSpreads, BombParksOnlyThePoolsThatSaySo) {
  for (const PoolCase& c : kCases) {
    // Has to be set for each row, because a diver's bullet ends the ship and the next row would
    // otherwise start without one to touch.
    gPlayerAlive = 1;
    gBombActive = 1;
    // A free record is needed, or Fire would pass over it and the bullet would not be placed on
    // the ship.
    c.pool[0] = BulletSlot{};
    gFrameSeconds = 0;  // the bullet stays where it leaves, on the ship
    // Works back from the wanted bullet corner, 20 right of and 26 below the ship's, by taking the
    // muzzle off. With a muzzle of 32, 50 the enemy stands at the ship's corner minus 12, 24. The
    // offset 20, 26 lies inside both contact boxes in the table, 24 to 30 down and 20 to 30 down,
    // so one place serves every pool.
    c.place(0, gPlayerX + 20 - c.ox, gPlayerY + 26 - c.oy);
    c.fire();
    // The bomb and the contact are both settled in this one move, so its outcome also shows their
    // order: a pool that parks must do so before it tests the ship.
    c.move();
    // Read together with the next check: a parked bullet leaves the ship alive, while a diver's
    // bullet stays in flight and ends the ship although the bomb is active.
    EXPECT_EQ(c.pool[0].active, c.bombParks ? 0 : 1) << c.name;
    EXPECT_EQ(gPlayerAlive, c.bombParks ? 1 : 0) << c.name;
  }
}

// The contact box: 14 to 30 across and 24 (20 for the right-wide divers' pools) to 30 down,
// bounds included; the bullet flies on, and nothing touches a ship that is already gone.
TEST_F(DownSpreads, ContactBoxPerPool) {
  for (const PoolCase& c : kCases) {
    // The helper tries four offsets across by four down, 16 places, of which the four corners of
    // the box must touch. It sets the frame time to 0 and leaves it so, and it revives the ship
    // before each of those tries, so the rows do not disturb one another.
    ExpectContactBox(c.pool[0], c.move, ContactBox{14, 30, c.contactTop, 30}, c.name);
  }
}

// Each bullet in flight shows its pool's picture: a still pool cell 0, an animated pool the
// cell of its frame, then the next (16 wraps to 0); free records show nothing.
TEST_F(DownSpreads, PicturesAndAnimationPerPool) {
  for (const PoolCase& c : kCases) {
    // 5 is an ordinary cell in the middle, while 15 is the last one and shows the wrap.
    for (int32_t start : {5, 15}) {
      // Marks of the previous draw would otherwise still be found at the same place and could
      // satisfy or spoil the checks below.
      gvDraw::Clear();
      BulletSlot& b = c.pool[0];
      b.active = 1;
      // The fractions are there to tell truncation from rounding: the picture is expected at 200,
      // 100, whereas rounding would put it at 201, 101.
      b.x = 200.7f;
      b.y = 100.9f;
      // Set for still pools as well, to show that they draw cell 0 and leave the value alone.
      b.animFrame = start;
      // A free record is placed well on the screen, because at its parking spot a missing mark
      // would prove nothing about whether it had been skipped.
      c.pool[1].active = 0;
      c.pool[1].x = 300;
      c.pool[1].y = 100;
      c.draw();
      // The mark shows the cell from before the advance: an animated pool starting at 15 draws
      // cell 15 and then holds 0.
      EXPECT_EQ(MarkAt(200, 100), MarkOf(*c.picture, c.animated ? start : 0)) << c.name;
      EXPECT_FALSE(MarkAt(300, 100).has_value()) << c.name;
      // Starting from 5 an animated record goes to 6, and from 15 to 16 % 16 = 0. Drawing is thus
      // what advances the animation, so a second draw would step it again.
      EXPECT_EQ(b.animFrame, c.animated ? (start + 1) % 16 : start) << c.name;
    }
  }
}

// A Zak9Faller still above the top edge fires bullets that are parked at their first move,
// and fired again by the next call once it has come down far enough.
TEST_F(DownSpreads, SpreadShowsOnlyOnceTheFallerHasComeDown) {
  // Leaves the top limit as the reason for a parked bullet in this test.
  gPlayerAlive = 0;
  gZak9FallerPool[0].x = 200;
  // In the first move a speed of 100 to 149 adds 12.5 to 18.625 px, so the bullet gets no lower
  // than about -21.4. That is still above the limit of -16 whatever speed was drawn, so the
  // outcome does not depend on the seed.
  gZak9FallerPool[0].y = -60;  // bullet at y -40: bottom edge still above the screen
  Zak9FallerShotDownFire();
  Zak9FallerShotDownMove();
  // Parked also means free, and that is what lets the Fire below start the same record again from
  // the enemy's new height.
  EXPECT_EQ(gZak9FallerShotDownPool[0].active, 0);
  // With the muzzle 20 px down, the bullet now starts at y 0, inside the limit, and stays in
  // flight.
  gZak9FallerPool[0].y = -20;
  Zak9FallerShotDownFire();
  Zak9FallerShotDownMove();
  EXPECT_EQ(gZak9FallerShotDownPool[0].active, 1);
  // A second Move in the same frame moves a full step again.
  const float y = gZak9FallerShotDownPool[0].y;
  // Move keeps no note of having run in this frame; it applies the frame time again on each call.
  // A caller that runs it twice per frame doubles the bullet's speed.
  Zak9FallerShotDownMove();
  EXPECT_EQ(gZak9FallerShotDownPool[0].y, y + gZak9FallerShotDownPool[0].vy * 0.125f);
}

}  // namespace
}  // namespace enemytest
