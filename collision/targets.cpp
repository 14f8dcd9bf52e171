/*
 * Decides which targets a shot hits and what each hit does: the target's setter, the score, the
 * damage and whether the shot is used up. Hand-written tables of gates, boxes and awards are
 * folded at compile time into one HitColumn per shot section and one for the bomb. A caller gets
 * its column from SectionColumn or BombColumn and passes it to TestShotAgainstTargets, which pairs
 * cell e with entry e of gHitTargetTable. All the tables must therefore list the entries in the
 * same order.
 */
#include "collision/targets.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "engine/system/convert.h"
#include "engine/timer/timer.h"
#include "families/bosses/core.h"
#include "families/enemies/basic.h"
#include "families/enemies/gunships.h"
#include "families/enemies/heavies.h"
#include "families/enemies/side_formations.h"
#include "families/enemies/wave_formations.h"
#include "families/extra_bosses/bosses.h"
#include "families/extra_enemies/families.h"
#include "families/extra_enemies/phase_path.h"
#include "play/play_state.h"
#include "play/score.h"

// Entry 19 of the list walks these three records. Its cells have no box, so no shot can hit them,
// but the entry keeps the numbers of those after it in place.
EnemySlot gInertTargets[3] = {};

namespace {

// ---------------------------------------------------------------------------------------
// The test of one record, and the walks over the four kinds of entry.

constexpr int64_t kScoreCap = 999999999;

// The skip flag: hitTestOff of an enemy record, noHit of a boss.
template <class Record>
int32_t SkipFlag(const Record& r) {
  // The choice is made at compile time from the record's type. A type with neither noHit nor
  // hitTestOff fails to build instead of being tested without a flag.
  if constexpr (requires { r.noHit; }) {
    return r.noHit;
  } else {
    return r.hitTestOff;
  }
}

// YAtLeast and XAtMost let the limit itself pass, XBelow does not: x 440 fails XBelow(440) but
// would pass XAtMost(440). A relation outside the three fails, so such a cell could not be hit.
bool GatePasses(const HitGate& gate, float x, float y) {
  switch (gate.relation) {
    case HitGate::kYAtLeast: return y >= gate.limit;
    case HitGate::kXAtMost: return x <= gate.limit;
    case HitGate::kXBelow: return x < gate.limit;
  }
  return false;
}

// Skip flag, gate on the float position, then the box around the truncated position.
template <class Record>
bool Overlaps(const Record& r, const HitCell& cell, int sx, int sy) {
  if (SkipFlag(r) != 0) return false;
  // The gate looks at the float, not at the truncated value used below: with a limit of -45 a
  // record at y -45.5 fails, although it truncates to -45.
  if (!GatePasses(cell.gate, r.x, r.y)) return false;
  // A present cell without a box ends here, whatever its gate said. Only the inert entry is built
  // that way.
  if (!cell.hasBox) return false;
  // 64 bits, so that a record far off the field cannot overflow the box ends.
  const int64_t tx = Trunc(r.x);
  const int64_t ty = Trunc(r.y);
  // Both ends of each range count. With Zak1Straight's section 4 box, -60 to 60 in x, a record at
  // x 300.7 truncates to 300 and is hit by shots with sx from 240 to 360.
  return tx + cell.box.xlo <= sx && sx <= tx + cell.box.xhi && ty + cell.box.ylo <= sy &&
         sy <= ty + cell.box.yhi;
}

// The flat award goes straight onto the score, with the cap and the high score of
// ScoreAdd but without its course multiplier and bomb bonus.
void AddFlatScore(int points) {
  // The sum is made in 64 bits, so it cannot overflow before the cap is applied: 999999990 plus 20
  // gives 1000000010, which is stored as 999999999.
  int64_t score = static_cast<int64_t>(gScore) + points;
  if (score > kScoreCap) score = kScoreCap;
  gScore = static_cast<int32_t>(score);
  // Compared after the cap, so this function cannot raise the high score above the cap either.
  if (gScore > gHighScore) gHighScore = gScore;
}

void AwardScore(const HitAward& award) {
  // The flat award takes precedence, and points is then not read. Only hits reach this function,
  // so the empty award of the inert entry is not handed to ScoreAdd.
  if (award.flat20) {
    AddFlatScore(20);
  } else {
    ScoreAdd(award.points);
  }
}

// The pool and its setter are template arguments, so each pool gets its own function with the one
// signature that HitTarget::test needs. The walk does not stop at a hit: a shot that overlaps
// three records calls the setter and scores three times. Rate and counter are not read here, and
// ColumnFits refuses a pool entry that has them.
template <auto& kPool, void (*kSetter)(int)>
void TestPool(const HitCell& cell, int sx, int sy, int32_t& shotActive) {
  for (std::size_t i = 0; i < std::size(kPool); ++i) {
    if (!Overlaps(kPool[i], cell, sx, sy)) continue;
    // This only tells the caller that the shot is spent. The loop does not read it, so later
    // records in the pool can still be hit by the same shot in this call.
    if (cell.award.consume) shotActive = 0;
    kSetter(static_cast<int>(i));
    AwardScore(cell.award);
  }
}

// A hit on a lone record takes one of three ways: counting up, wearing down hit points, or
// breaking at once. The first two return early so that the setter at the end is not reached. Only
// record types with hitPoints compile them; the others always break at the first hit.
template <auto& kRecord, void (*kSetter)()>
void TestSingle(const HitCell& cell, int sx, int sy, int32_t& shotActive) {
  auto& r = kRecord;
  if (!Overlaps(r, cell, sx, sy)) return;
  const HitAward& award = cell.award;
  if (award.consume) shotActive = 0;
  if constexpr (requires { r.hitPoints; }) {
    if (award.counter) {
      // Zak60HeavyA's count of hits in the upward and spare sections. The wave reset gives
      // it 280 hit points, so it breaks at the first such hit unless the other weapons have
      // worn it below 24. Nothing in the game fills those shot pools.
      r.hitPoints += 1.0f;
      // From 23.5 a hit gives 24.5 and nothing more happens, not even a score; the next hit gives
      // 25.5, breaks the ship and pays the points.
      if (r.hitPoints >= 25.0f) {
        kSetter();
        ScoreAdd(award.points);
      }
      return;
    }
    if (award.rate != 0) {
      // A mid-boss breaks only once its hit points are gone, but every hit scores.
      r.hitPoints -= award.rate * gFrameSeconds;
      // The rate is per second: 110 with a frame of 0.02 s takes 2.2 hit points per hit. A shot
      // that is used up deals this once, while a bomb shot deals it in every frame of overlap. Hit
      // points may go below zero, and the setter runs at each hit that leaves them at zero or
      // less.
      if (r.hitPoints <= 0) kSetter();
      AwardScore(award);
      return;
    }
  }
  // Reached when the award has neither counter nor rate. Zak52Heavy breaks this way in sections 1,
  // 2, 3, 7 and 8 whatever hit points it has left.
  kSetter();
  AwardScore(award);
}

// Unlike TestSingle, this calls the setter on every hit, not just on the last one, and it runs
// before the damage, so it sees hp as it was. The damage is the rate times the frame time: rate 50
// with a frame of 0.02 s costs 1 point. Nothing here checks for zero or stops hp from going below
// it.
template <auto& kBoss, void (*kSetter)()>
void TestBoss(const HitCell& cell, int sx, int sy, int32_t& shotActive) {
  if (!Overlaps(kBoss, cell, sx, sy)) return;
  kSetter();
  AwardScore(cell.award);
  if (cell.award.consume) shotActive = 0;
  kBoss.hp -= cell.award.rate * gFrameSeconds;
}

// The inert records pass or fail their gate, and nothing follows: they have no box.
template <auto& kPool>
void TestInert(const HitCell& cell, int sx, int sy, int32_t&) {
  // The result is dropped on purpose, and the cast says so to the compiler. The unused shot
  // parameter stays because the function must fit the same test pointer as the other walks.
  for (const auto& r : kPool) static_cast<void>(Overlaps(r, cell, sx, sy));
}

// Makes the table entry for a pool. The record count comes from the array itself, so it follows a
// change in the pool's size. With hasHitPoints false, ColumnFits rejects any damage rate given to
// the entry, which TestPool would ignore.
template <auto& kPool, void (*kSetter)(int)>
constexpr HitTarget Pool(const char* name) {
  // clang-format off
  return {.name = name, .kind = HitTargetKind::kPool,
          .records = static_cast<int>(std::size(kPool)), .hasHitPoints = false,
          .test = &TestPool<kPool, kSetter>};
  // clang-format on
}

// hasHitPoints asks the same question of the record as the compile-time branch in TestSingle, so
// the check in ColumnFits and the code that applies the damage agree about which ships can take a
// rate.
template <auto& kRecord, void (*kSetter)()>
constexpr HitTarget Single(const char* name) {
  // clang-format off
  return {.name = name, .kind = HitTargetKind::kSingle, .records = 1,
          .hasHitPoints = requires { kRecord.hitPoints; }, .test = &TestSingle<kRecord, kSetter>};
// clang-format on
}

// hasHitPoints is simply true because a boss keeps its points in hp, a name that the test used by
// Single would not find. A boss record without hp fails to build in TestBoss.
template <auto& kBoss, void (*kSetter)()>
constexpr HitTarget Boss(const char* name) {
  // clang-format off
  return {.name = name, .kind = HitTargetKind::kBoss, .records = 1, .hasHitPoints = true,
          .test = &TestBoss<kBoss, kSetter>};
  // clang-format on
}

// Makes the entry whose walk has no effect. Its kind is what ColumnFits looks at to demand a cell
// that is present but has no box.
template <auto& kPool>
constexpr HitTarget Inert(const char* name) {
  // clang-format off
  return {.name = name, .kind = HitTargetKind::kInert,
          .records = static_cast<int>(std::size(kPool)), .hasHitPoints = false,
          .test = &TestInert<kPool>};
  // clang-format on
}

// ---------------------------------------------------------------------------------------
// The values. Entries are numbered 1 to 57 in the comments; the arrays count from 0.

constexpr HitGate YAtLeast(float limit) { return {.relation = HitGate::kYAtLeast, .limit = limit}; }
// Leaves a ship untouchable while it is too far right: with a limit of 600, x 600 can be hit and x
// 600.5 cannot.
constexpr HitGate XAtMost(float limit) { return {.relation = HitGate::kXAtMost, .limit = limit}; }
// The strict form, used only where MakeSectionColumn overrides the two gunship gates of section 3.
constexpr HitGate XBelow(float limit) { return {.relation = HitGate::kXBelow, .limit = limit}; }
// The gate of a column that leaves the entry out; never tested.
constexpr HitGate kNoGate = YAtLeast(0);

// The entries, their walks and their gates in the two groups of shot sections. The bomb
// has its own gates in kBombValues.
struct EntryRow {
  // Name, kind, record count and walk of the target. MakeTargetTable copies this part alone into
  // gHitTargetTable; the gates go into the columns.
  HitTarget target;
  HitGate forward;  // sections 4 to 6 and 9 to 13
  // An entry with kNoGate here must have kOut in the first two cells of its kBoxes row, as 32, 33,
  // 48 and 49 do. The box cell, not the gate, is what takes an entry out of a column.
  HitGate upward;   // sections 1 to 3, 7 and 8
};

// clang-format off
constexpr EntryRow kEntries[kHitTargetCount] = {
    /*  1 */ {Pool<gZak1StraightPool, Zak1StraightHit>("Zak1Straight"),
              YAtLeast(-45), YAtLeast(-45)},
    /*  2 */ {Pool<gZak2RiserPool, Zak2RiserHit>("Zak2Riser"),
              YAtLeast(-30), YAtLeast(-30)},
    /*  3 */ {Pool<gZak3RiserPool, Zak3RiserHit>("Zak3Riser"),
              YAtLeast(-30), YAtLeast(-30)},
    /*  4 */ {Pool<gZak7UpperLanePool, Zak7UpperLaneHit>("Zak7UpperLane"),
              YAtLeast(-50), YAtLeast(-50)},
    /*  5 */ {Pool<gZak7LowerLanePool, Zak7LowerLaneHit>("Zak7LowerLane"),
              YAtLeast(-50), YAtLeast(-50)},
    /*  6 */ {Pool<gZak1HomingPool, Zak1HomingHit>("Zak1Homing"),
              YAtLeast(-30), YAtLeast(-30)},
    /*  7 */ {Pool<gZak2HomingPool, Zak2HomingHit>("Zak2Homing"),
              YAtLeast(-30), YAtLeast(-30)},
    /*  8 */ {Pool<gZak3EdgeTurretPool, Zak3EdgeTurretHit>("Zak3EdgeTurret"),
              YAtLeast(-30), YAtLeast(-30)},
    /*  9 */ {Pool<gZak8FlyerPool, Zak8FlyerHit>("Zak8Flyer"),
              YAtLeast(-30), YAtLeast(-30)},
    /* 10 */ {Pool<gDiagonalCrosserLeftPool, DiagonalCrosserLeftHit>("DiagonalCrosserLeft"),
              YAtLeast(-60), YAtLeast(-60)},
    /* 11 */ {Pool<gDiagonalCrosserRightPool, DiagonalCrosserRightHit>("DiagonalCrosserRight"),
              YAtLeast(-60), YAtLeast(-60)},
    /* 12 */ {Pool<gZak9FallerPool, Zak9FallerHit>("Zak9Faller"),
              YAtLeast(-30), YAtLeast(-30)},
    /* 13 */ {Pool<gSideCrosserLeftPool, SideCrosserLeftHit>("SideCrosserLeft"),
              YAtLeast(-30), YAtLeast(-30)},
    /* 14 */ {Pool<gSideCrosserRightPool, SideCrosserRightHit>("SideCrosserRight"),
              YAtLeast(-30), YAtLeast(-30)},
    /* 15 */ {Pool<gFallerTallPool, FallerTallHit>("FallerTall"),
              YAtLeast(-30), YAtLeast(-30)},
    /* 16 */ {Pool<gFallerWidePool, FallerWideHit>("FallerWide"),
              YAtLeast(-30), YAtLeast(-30)},
    /* 17 */ {Pool<gZak51DiverLeftPool, Zak51DiverLeftHit>("Zak51DiverLeft"),
              YAtLeast(-30), YAtLeast(-30)},
    /* 18 */ {Pool<gZak51DiverRightPool, Zak51DiverRightHit>("Zak51DiverRight"),
              YAtLeast(-30), YAtLeast(-30)},
    /* 19 */ {Inert<gInertTargets>("gInertTargets"),
              YAtLeast(-30), YAtLeast(-30)},
    /* 20 */ {Pool<gCornerDiverTopLeftPool, CornerDiverTopLeftHit>("CornerDiverTopLeft"),
              YAtLeast(-30), YAtLeast(-30)},
    /* 21 */ {Pool<gEdgeDiverLeftPool, EdgeDiverLeftHit>("EdgeDiverLeft"),
              YAtLeast(-30), YAtLeast(-30)},
    /* 22 */ {Pool<gWaveDiverLeftPool, WaveDiverLeftHit>("WaveDiverLeft"),
              YAtLeast(-30), YAtLeast(-30)},
    /* 23 */ {Pool<gCornerDiverTopRightPool, CornerDiverTopRightHit>("CornerDiverTopRight"),
              YAtLeast(-30), YAtLeast(-30)},
    /* 24 */ {Pool<gEdgeDiverRightPool, EdgeDiverRightHit>("EdgeDiverRight"),
              YAtLeast(-30), YAtLeast(-30)},
    /* 25 */ {Pool<gWaveDiverRightPool, WaveDiverRightHit>("WaveDiverRight"),
              YAtLeast(-30), YAtLeast(-30)},
    /* 26 */ {Pool<gCornerCurveTopLeftPool, CornerCurveTopLeftHit>("CornerCurveTopLeft"),
              YAtLeast(-30), YAtLeast(-30)},
    /* 27 */ {Pool<gCornerCurveTopRightPool, CornerCurveTopRightHit>("CornerCurveTopRight"),
              YAtLeast(-30), YAtLeast(-30)},
    /* 28 */ {Pool<gCornerCurveBottomLeftPool, CornerCurveBottomLeftHit>("CornerCurveBottomLeft"),
              YAtLeast(-30), YAtLeast(-30)},
    /* 29 */ {Pool<gCornerCurveBottomRightPool,
                   CornerCurveBottomRightHit>("CornerCurveBottomRight"),
              YAtLeast(-30), YAtLeast(-30)},
    /* 30 */ {Pool<gSideEntryLeftHighPool, SideEntryLeftHighHit>("SideEntryLeftHigh"),
              YAtLeast(-30), YAtLeast(-30)},
    /* 31 */ {Pool<gSideEntryRightHighPool, SideEntryRightHighHit>("SideEntryRightHigh"),
              YAtLeast(-30), YAtLeast(-30)},
    /* 32 */ {Pool<gSideEntryLeftLowPool, SideEntryLeftLowHit>("SideEntryLeftLow"),
              YAtLeast(-32), kNoGate},
    /* 33 */ {Pool<gSideEntryRightLowPool, SideEntryRightLowHit>("SideEntryRightLow"),
              YAtLeast(-30), kNoGate},
    /* 34 */ {Pool<gZak4SwoopLeftPool, Zak4SwoopLeftHit>("Zak4SwoopLeft"),
              YAtLeast(-30), YAtLeast(-30)},
    /* 35 */ {Pool<gZak4SwoopRightPool, Zak4SwoopRightHit>("Zak4SwoopRight"),
              YAtLeast(-30), YAtLeast(-30)},
    /* 36 */ {Pool<gZak4RiserLeftPool, Zak4RiserLeftHit>("Zak4RiserLeft"),
              YAtLeast(-30), YAtLeast(-30)},
    /* 37 */ {Pool<gZak4RiserRightPool, Zak4RiserRightHit>("Zak4RiserRight"),
              YAtLeast(-30), YAtLeast(-30)},
    /* 38 */ {Single<gGunshipA, GunshipAHit>("GunshipA"),
              XAtMost(600),  YAtLeast(-30)},
    /* 39 */ {Single<gGunshipB, GunshipBHit>("GunshipB"),
              XAtMost(600),  YAtLeast(-30)},
    /* 40 */ {Single<gLaserGunshipA, LaserGunshipAHit>("LaserGunshipA"),
              XAtMost(530),  YAtLeast(-30)},
    /* 41 */ {Single<gLaserGunshipB, LaserGunshipBHit>("LaserGunshipB"),
              XAtMost(530),  YAtLeast(-30)},
    /* 42 */ {Single<gZak52Heavy, Zak52HeavyHit>("Zak52Heavy"),
              XAtMost(540),  YAtLeast(-30)},
    /* 43 */ {Single<gZak54TwinBeamA, Zak54TwinBeamAHit>("Zak54TwinBeamA"),
              XAtMost(600),  YAtLeast(-30)},
    /* 44 */ {Single<gZak54TwinBeamB, Zak54TwinBeamBHit>("Zak54TwinBeamB"),
              XAtMost(600),  YAtLeast(-30)},
    /* 45 */ {Single<gZak54TwinBeamC, Zak54TwinBeamCHit>("Zak54TwinBeamC"),
              XAtMost(600),  YAtLeast(-30)},
    /* 46 */ {Single<gZak50Gunship, Zak50GunshipHit>("Zak50Gunship"),
              YAtLeast(-30), YAtLeast(-30)},
    /* 47 */ {Single<gZak60HeavyA, Zak60HeavyAHit>("Zak60HeavyA"),
              XAtMost(560),  YAtLeast(-30)},
    /* 48 */ {Single<gZak60HeavyB, Zak60HeavyBHit>("Zak60HeavyB"),
              XAtMost(560),  kNoGate},
    /* 49 */ {Single<gZak60HeavyC, Zak60HeavyCHit>("Zak60HeavyC"),
              XAtMost(560),  kNoGate},
    /* 50 */ {Boss<gBoss1, Boss1Hit>("Boss1"),
              YAtLeast(0),   YAtLeast(0)},
    /* 51 */ {Boss<gBoss2, Boss2Hit>("Boss2"),
              YAtLeast(0),   YAtLeast(0)},
    /* 52 */ {Boss<gBoss3, Boss3Hit>("Boss3"),
              YAtLeast(0),   YAtLeast(0)},
    /* 53 */ {Boss<gBoss4, Boss4Hit>("Boss4"),
              YAtLeast(0),   YAtLeast(0)},
    /* 54 */ {Boss<gBoss5, Boss5Hit>("Boss5"),
              YAtLeast(0),   YAtLeast(0)},
    /* 55 */ {Boss<gBoss6, Boss6Hit>("Boss6"),
              YAtLeast(0),   YAtLeast(0)},
    /* 56 */ {Boss<gBoss7, Boss7Hit>("Boss7"),
              YAtLeast(0),   YAtLeast(0)},
    /* 57 */ {Boss<gBoss8, Boss8Hit>("Boss8"),
              YAtLeast(0),   YAtLeast(0)},
};
// clang-format on

// A box cell: a box, none (the inert entry) or left out of the column (-).
struct BoxCell {
  // False makes TestShotAgainstTargets pass over the entry without calling its walk, and the
  // cell's box and award are then not read.
  bool present;
  // Means something only in a present cell: without a box the walk still runs and checks the gate,
  // but no hit can follow.
  bool hasBox;
  // Offsets from the record's truncated position, not field coordinates.
  HitBox box;
};
// Nothing checks the order of the arguments. A low end above its high end compiles and makes a box
// that no shot can hit.
constexpr BoxCell B(int xlo, int xhi, int ylo, int yhi) {
  // clang-format off
  return {.present = true,
          .hasBox = true,
          .box = {.xlo = xlo, .xhi = xhi, .ylo = ylo, .yhi = yhi}};
  // clang-format on
}
// clang-format off
constexpr BoxCell kNone{.present = true, .hasBox = false, .box = {}};
// ColumnFits does not accept this for the inert entry, which has to be present in every column.
constexpr BoxCell kOut{.present = false, .hasBox = false, .box = {}};
// clang-format on

// The shot sections fall into five groups of equal values (apart from the exceptions in
// MakeSectionColumn).
enum SectionGroup { kSection1, kSections2378, kSection4, kSections56, kSections9to13, kGroups };

// Maps a section to its cell in a kBoxes or kAwards row, so the enum's order must match the order
// of the cells: section 1, then 2, 3, 7 and 8, then 4, then 5 and 6, then 9 to 13. Section 7 gives
// 1, the second cell. A number outside 1 to 13 would fall into the last group; MakeSectionColumns
// passes only 1 to 13.
constexpr int GroupOf(int section) {
  switch (section) {
    case 1: return kSection1;
    case 4: return kSection4;
    case 5:
    case 6: return kSections56;
    case 2:
    case 3:
    case 7:
    case 8: return kSections2378;
    default: return kSections9to13;
  }
}

using BoxRow = std::array<BoxCell, kGroups>;

// Boxes: x [xlo, xhi], y [ylo, yhi] as B(xlo, xhi, ylo, yhi).
// clang-format off
constexpr BoxRow kBoxes[kHitTargetCount] = {
    //        section 1              sections 2, 3, 7, 8    section 4
    //        sections 5, 6          sections 9 to 13
    /*  1 */ {B(-120, 70, -60, 50),  B(-40, 50, -60, 50),   B(-60, 60, -60, 50),
              B(-60, 60, -40, 30),   B(-60, 60, -30, 50)},
    /*  2 */ {B(-120, 80, -60, 60),  B(-40, 60, -60, 60),   B(-40, 60, -60, 60),
              B(-40, 60, -60, 60),   B(-40, 60, -30, 60)},
    /*  3 */ {B(-120, 100, -60, 60), B(-40, 80, -60, 60),   B(-40, 80, -60, 60),
              B(-40, 80, -60, 60),   B(-40, 80, -30, 60)},
    /*  4 */ {B(-120, 60, -60, 50),  B(-40, 40, -60, 50),   B(-60, 60, -60, 50),
              B(-40, 40, -60, 50),   B(-60, 60, -30, 50)},
    /*  5 */ {B(-120, 60, -60, 50),  B(-40, 40, -60, 50),   B(-60, 60, -60, 50),
              B(-40, 40, -60, 50),   B(-60, 60, -30, 50)},
    /*  6 */ {B(-120, 80, -60, 50),  B(-40, 60, -60, 50),   B(-60, 80, -60, 50),
              B(-40, 60, -60, 50),   B(-60, 80, -30, 50)},
    /*  7 */ {B(-120, 80, -60, 50),  B(-40, 60, -60, 50),   B(-60, 80, -60, 50),
              B(-40, 60, -60, 50),   B(-60, 80, -30, 50)},
    /*  8 */ {B(-120, 80, -60, 50),  B(-40, 60, -60, 50),   B(-60, 80, -60, 50),
              B(-40, 60, -60, 50),   B(-60, 80, -30, 50)},
    /*  9 */ {B(-120, 80, -60, 50),  B(-40, 60, -60, 50),   B(-60, 80, -60, 50),
              B(-40, 60, -60, 50),   B(-60, 80, -30, 50)},
    /* 10 */ {B(-120, 80, -60, 50),  B(-40, 60, -60, 50),   B(-60, 80, -60, 50),
              B(-40, 60, -60, 50),   B(-60, 80, -30, 50)},
    /* 11 */ {B(-120, 80, -60, 50),  B(-40, 60, -60, 50),   B(-60, 80, -60, 50),
              B(-40, 60, -60, 50),   B(-60, 80, -30, 50)},
    /* 12 */ {B(-120, 80, -60, 50),  B(-40, 60, -60, 50),   B(-60, 80, -60, 50),
              B(-40, 60, -60, 50),   B(-60, 80, -30, 50)},
    /* 13 */ {B(-120, 80, -60, 50),  B(-40, 60, -60, 50),   B(-60, 80, -60, 50),
              B(-40, 60, -60, 50),   B(-60, 80, -30, 50)},
    /* 14 */ {B(-120, 80, -60, 50),  B(-40, 60, -60, 50),   B(-60, 80, -60, 50),
              B(-40, 60, -60, 50),   B(-60, 80, -30, 50)},
    /* 15 */ {B(-120, 60, -60, 50),  B(-40, 40, -60, 50),   B(-60, 60, -60, 50),
              B(-40, 40, -60, 50),   B(-60, 60, -30, 50)},
    /* 16 */ {B(-120, 100, -60, 50), B(-40, 80, -60, 50),   B(-60, 100, -60, 50),
              B(-40, 80, -60, 50),   B(-60, 100, -30, 50)},
    /* 17 */ {B(-60, 140, -60, 50),  B(0, 140, -60, 50),    B(0, 140, -60, 50),
              B(0, 140, -60, 50),    B(0, 140, -30, 50)},
    /* 18 */ {B(-60, 140, -60, 50),  B(0, 140, -60, 50),    B(0, 140, -60, 50),
              B(0, 140, -60, 50),    B(0, 140, -30, 50)},
    /* 19 */ {kNone,                 kNone,                 kNone,
              kNone,                 kNone},
    /* 20 */ {B(-120, 90, -60, 50),  B(0, 30, -60, 50),     B(0, 30, -60, 50),
              B(0, 30, -60, 50),     B(0, 30, -30, 50)},
    /* 21 */ {B(-120, 90, -60, 50),  B(0, 30, -60, 50),     B(0, 30, -60, 50),
              B(0, 30, -60, 50),     B(0, 30, -30, 50)},
    /* 22 */ {B(-120, 90, -60, 50),  B(0, 30, -60, 50),     B(0, 30, -60, 50),
              B(0, 30, -60, 50),     B(0, 30, -30, 50)},
    /* 23 */ {B(-120, 90, -60, 50),  B(0, 30, -60, 50),     B(0, 30, -60, 50),
              B(0, 30, -60, 50),     B(0, 30, -30, 50)},
    /* 24 */ {B(-120, 90, -60, 50),  B(0, 30, -60, 50),     B(0, 30, -60, 50),
              B(0, 30, -60, 50),     B(0, 30, -30, 50)},
    /* 25 */ {B(-120, 90, -60, 50),  B(0, 30, -60, 50),     B(0, 30, -60, 50),
              B(0, 30, -60, 50),     B(0, 30, -30, 50)},
    /* 26 */ {B(-60, 40, -60, 50),   B(0, 40, -60, 50),     B(0, 40, -60, 50),
              B(0, 40, -60, 50),     B(0, 40, -30, 50)},
    /* 27 */ {B(-60, 40, -60, 50),   B(0, 40, -60, 50),     B(0, 40, -60, 50),
              B(0, 40, -60, 50),     B(0, 40, -30, 50)},
    /* 28 */ {B(-60, 40, -60, 50),   B(0, 40, -60, 50),     B(0, 40, -60, 50),
              B(0, 40, -60, 50),     B(0, 40, -30, 50)},
    /* 29 */ {B(-60, 40, -60, 50),   B(0, 40, -60, 50),     B(0, 40, -60, 50),
              B(0, 40, -60, 50),     B(0, 40, -30, 50)},
    /* 30 */ {B(-60, 40, -60, 50),   B(0, 40, -60, 50),     B(0, 80, -40, 80),
              B(0, 80, -40, 80),     B(0, 80, -10, 80)},
    /* 31 */ {B(-60, 40, -60, 50),   B(0, 40, -60, 50),     B(0, 80, -40, 80),
              B(0, 80, -40, 80),     B(0, 80, -10, 80)},
    /* 32 */ {kOut,                  kOut,                  B(0, 80, -40, 80),
              B(0, 80, -40, 80),     B(0, 80, -10, 80)},
    /* 33 */ {kOut,                  kOut,                  B(0, 80, -40, 80),
              B(0, 80, -40, 80),     B(0, 80, -10, 80)},
    /* 34 */ {B(-120, 120, -60, 50), B(0, 60, -60, 50),     B(-60, 90, -60, 70),
              B(-60, 90, -60, 70),   B(-60, 90, -30, 70)},
    /* 35 */ {B(-120, 120, -60, 50), B(0, 60, -60, 50),     B(-60, 90, -60, 70),
              B(-60, 90, -60, 70),   B(-60, 90, -30, 70)},
    /* 36 */ {B(-120, 120, -60, 50), B(0, 60, -60, 50),     B(-60, 90, -60, 70),
              B(-60, 90, -60, 70),   B(-60, 90, -30, 70)},
    /* 37 */ {B(-120, 120, -60, 50), B(0, 60, -60, 50),     B(-60, 90, -60, 70),
              B(-60, 90, -60, 70),   B(-60, 90, -30, 70)},
    // GunshipA in sections 2, 3, 7 and 8 reaches to tx + 80, as the other single ships of
    // those sections do.
    /* 38 */ {B(0, 20, -60, 50),     B(60, 80, -60, 50),    B(60, 80, 60, 100),
              B(60, 80, -60, 100),   B(60, 80, 30, 100)},
    /* 39 */ {B(0, 120, -60, 50),    B(60, 120, -60, 50),   B(60, 80, 60, 100),
              B(60, 80, -60, 100),   B(60, 80, 30, 100)},
    /* 40 */ {B(0, 80, -60, 50),     B(60, 80, -60, 50),    B(60, 80, -60, 130),
              B(60, 150, -60, 130),  B(60, 80, -30, 130)},
    /* 41 */ {B(0, 80, -60, 50),     B(60, 80, -60, 50),    B(60, 80, -60, 130),
              B(60, 150, -60, 130),  B(60, 80, -30, 130)},
    /* 42 */ {B(0, 80, -60, 50),     B(60, 80, -60, 50),    B(60, 140, 0, 140),
              B(60, 140, 0, 140),    B(60, 140, 0, 140)},
    /* 43 */ {B(0, 80, -60, 50),     B(60, 80, -60, 50),    B(60, 80, 0, 90),
              B(60, 80, 0, 90),      B(60, 80, 0, 90)},
    /* 44 */ {B(0, 80, -60, 50),     B(60, 80, -60, 50),    B(60, 80, 0, 90),
              B(60, 80, 0, 90),      B(60, 80, 0, 90)},
    /* 45 */ {B(0, 80, -60, 50),     B(60, 80, -60, 50),    B(60, 80, 0, 90),
              B(60, 80, 0, 90),      B(60, 80, 0, 90)},
    /* 46 */ {B(0, 80, -60, 50),     B(60, 80, -60, 50),    B(60, 80, -60, 50),
              B(60, 80, -60, 50),    B(60, 80, -30, 50)},
    /* 47 */ {B(0, 120, -60, 180),   B(60, 180, -60, 200),  B(60, 140, -20, 140),
              B(60, 140, -20, 140),  B(60, 140, -20, 140)},
    /* 48 */ {kOut,                  kOut,                  B(61, 139, -20, 139),
              B(61, 139, -20, 139),  B(61, 139, -20, 139)},
    /* 49 */ {kOut,                  kOut,                  B(62, 138, -20, 138),
              B(62, 138, -20, 138),  B(62, 138, -20, 138)},
    /* 50 */ {B(20, 300, 10, 200),   B(80, 300, 10, 200),   B(60, 400, 60, 240),
              B(60, 400, 60, 240),   B(60, 400, 60, 240)},
    /* 51 */ {B(20, 300, 10, 200),   B(80, 300, 10, 200),   B(60, 400, 60, 240),
              B(60, 400, 60, 240),   B(60, 400, 60, 240)},
    /* 52 */ {B(20, 320, 10, 200),   B(80, 320, 10, 200),   B(60, 400, 60, 240),
              B(60, 400, 60, 240),   B(60, 400, 60, 240)},
    /* 53 */ {B(20, 300, 10, 200),   B(80, 300, 10, 200),   B(80, 300, 10, 200),
              B(80, 300, 10, 200),   B(80, 300, 10, 200)},
    /* 54 */ {B(-10, 270, 10, 200),  B(50, 270, 10, 200),   B(50, 270, 10, 200),
              B(50, 270, 10, 200),   B(50, 270, 10, 200)},
    /* 55 */ {B(-10, 330, 10, 200),  B(50, 330, 10, 200),   B(50, 330, 10, 200),
              B(50, 330, 10, 200),   B(50, 330, 10, 200)},
    /* 56 */ {B(-10, 390, 10, 200),  B(50, 390, 10, 200),   B(50, 390, 10, 200),
              B(50, 390, 10, 200),   B(50, 390, 10, 200)},
    /* 57 */ {B(-10, 370, 10, 200),  B(50, 370, 10, 200),   B(50, 370, 10, 200),
              B(50, 370, 10, 200),   B(50, 370, 10, 200)},
};
// clang-format on

// Awards: P(n) hands n to ScoreAdd, kFlat20 adds 20 as it is; .C() uses the shot up, .K(n)
// gives the damage rate n, .Counter() the hit counter of Zak60HeavyA. kNothing marks the
// inert entry and the entries a column leaves out.
struct Award : HitAward {
  // Each of these methods returns a changed copy, so calls can be chained in a constant table:
  // P(300).C().K(110) is 300 points, shot used up, rate 110. Award adds no fields, so nothing is
  // lost when the result is stored as a plain HitAward.
  constexpr Award C() const {
    Award a = *this;
    a.consume = true;
    return a;
  }
  // Damage per second; the walks multiply it by gFrameSeconds at each hit. A rate of 0 is the same
  // as none, and TestSingle then breaks the ship at once.
  constexpr Award K(DamageRate rate) const {
    Award a = *this;
    a.rate = rate;
    return a;
  }
  // Takes precedence over a rate in TestSingle, which returns from the counter branch before it
  // looks at the rate.
  constexpr Award Counter() const {
    Award a = *this;
    a.counter = true;
    return a;
  }
};
// Without .C() the shot is not used up: it flies on, can hit more targets and can hit again in the
// next frame if it still overlaps one that can be hit.
constexpr Award P(int points) {
  Award a{};
  a.points = points;
  return a;
}
// Built by a lambda called on the spot, because a constant cannot be changed after its definition.
// Points stays 0 and is not read, since AwardScore looks at flat20 first.
constexpr Award kFlat20 = [] {
  Award a{};
  a.flat20 = true;
  return a;
}();
// No rate and no counter, so it passes ColumnFits even for targets without hit points. In a
// left-out cell it is not read.
constexpr Award kNothing{};

using AwardRow = std::array<HitAward, kGroups>;

// clang-format off
constexpr AwardRow kAwards[kHitTargetCount] = {
    //        section 1             sections 2, 3, 7, 8   section 4
    //        sections 5, 6         sections 9 to 13
    /*  1 */ {P(150),               P(100),               P(50),
              P(100),               P(50)},
    /*  2 */ {P(250),               P(250),               P(250),
              P(250),               P(250)},
    /*  3 */ {P(250),               P(250),               P(250),
              P(250),               P(250)},
    /*  4 */ {P(150),               P(100),               P(50),
              P(100),               P(50)},
    /*  5 */ {P(150),               P(100),               P(50),
              P(100),               P(50)},
    /*  6 */ {P(150),               P(100),               P(50),
              P(100),               P(50)},
    /*  7 */ {P(150),               P(100),               P(50),
              P(100),               P(50)},
    /*  8 */ {P(50),                P(100),               P(50),
              P(100),               P(50)},
    /*  9 */ {P(150),               P(100),               P(50),
              P(100),               P(50)},
    /* 10 */ {P(200),               P(150),               P(50),
              P(150),               P(50)},
    /* 11 */ {P(200),               P(150),               P(50),
              P(150),               P(50)},
    /* 12 */ {P(150),               P(100),               P(50),
              P(100),               P(50)},
    /* 13 */ {P(200),               P(200),               P(50),
              P(200),               P(50)},
    /* 14 */ {P(200),               P(200),               P(50),
              P(200),               P(50)},
    /* 15 */ {P(150),               P(100),               P(50),
              P(100),               P(50)},
    /* 16 */ {P(150),               P(100),               P(50),
              P(100),               P(50)},
    /* 17 */ {P(150),               P(100),               P(50),
              P(100),               P(50)},
    /* 18 */ {P(150),               P(100),               P(50),
              P(100),               P(50)},
    /* 19 */ {kNothing,             kNothing,             kNothing,
              kNothing,             kNothing},
    /* 20 */ {kFlat20,              kFlat20,              P(50),
              P(100),               P(50)},
    /* 21 */ {kFlat20,              kFlat20,              P(50),
              P(100),               P(50)},
    /* 22 */ {kFlat20,              kFlat20,              P(50),
              P(100),               P(50)},
    /* 23 */ {kFlat20,              kFlat20,              P(50),
              P(100),               P(50)},
    /* 24 */ {kFlat20,              kFlat20,              P(50),
              P(100),               P(50)},
    /* 25 */ {kFlat20,              kFlat20,              P(50),
              P(100),               P(50)},
    /* 26 */ {P(250),               P(100),               P(50),
              P(100),               P(50)},
    /* 27 */ {P(250),               P(100),               P(50),
              P(100),               P(50)},
    /* 28 */ {P(250),               P(100),               P(50),
              P(100),               P(50)},
    /* 29 */ {P(250),               P(100),               P(50),
              P(100),               P(50)},
    /* 30 */ {P(250),               P(100),               P(50),
              P(100),               P(50)},
    /* 31 */ {P(250),               P(100),               P(50),
              P(100),               P(50)},
    /* 32 */ {kNothing,             kNothing,             P(50),
              P(100),               P(50)},
    /* 33 */ {kNothing,             kNothing,             P(50),
              P(100),               P(50)},
    /* 34 */ {P(250),               P(250),               P(250),
              P(250),               P(250)},
    /* 35 */ {P(250),               P(250),               P(250),
              P(250),               P(250)},
    /* 36 */ {P(250),               P(250),               P(250),
              P(250),               P(250)},
    /* 37 */ {P(250),               P(250),               P(250),
              P(250),               P(250)},
    /* 38 */ {P(450),               P(100),               P(50),
              P(100),               P(50)},
    /* 39 */ {P(450),               P(100),               P(50),
              P(100),               P(50)},
    /* 40 */ {P(450),               P(100),               P(50),
              P(100),               P(50)},
    /* 41 */ {P(500),               P(300),               P(300),
              P(300),               P(300)},
    /* 42 */ {P(500),               P(300),               P(300).C().K(110),
              P(300).C().K(10),     P(300).C().K(110)},
    /* 43 */ {P(500),               P(300),               P(300).C().K(50),
              P(300).C().K(20),     P(300).C().K(50)},
    /* 44 */ {P(500),               P(300),               P(300).C().K(50),
              P(300).C().K(20),     P(300).C().K(50)},
    /* 45 */ {P(500),               P(300),               P(300).C().K(50),
              P(300).C().K(20),     P(300).C().K(50)},
    /* 46 */ {P(500),               P(300),               P(300),
              P(300),               P(300)},
    /* 47 */ {P(500).C().Counter(), P(500).Counter(),     P(300).C().K(97),
              P(300).C().K(89),     P(300).C().K(97)},
    /* 48 */ {kNothing,             kNothing,             P(300).C().K(185),
              P(300).C().K(120),    P(300).C().K(185)},
    /* 49 */ {kNothing,             kNothing,             P(300).C().K(185),
              P(300).C().K(120),    P(300).C().K(185)},
    /* 50 */ {P(150).C().K(60),     P(100).C().K(20),     P(50).C().K(50),
              P(100).C().K(20),     P(50).C().K(50)},
    /* 51 */ {P(150).C().K(60),     P(100).C().K(20),     P(50).C().K(50),
              P(100).C().K(20),     P(50).C().K(50)},
    /* 52 */ {P(250).C().K(60),     P(100).C().K(20),     P(50).C().K(50),
              P(100).C().K(20),     P(50).C().K(50)},
    /* 53 */ {P(250).C().K(60),     P(100).C().K(20),     P(50).C().K(40),
              P(100).C().K(20),     P(50).C().K(40)},
    /* 54 */ {P(350).C().K(60),     P(100).C().K(20),     P(50).C().K(40),
              P(100).C().K(20),     P(50).C().K(40)},
    /* 55 */ {P(250).C().K(60),     P(250).C().K(15),     P(50).C().K(35),
              P(250).C().K(15),     P(50).C().K(35)},
    /* 56 */ {P(250).C().K(60),     P(250).C().K(15),     P(60).C().K(35),
              P(250).C().K(15),     P(60).C().K(35)},
    /* 57 */ {P(350).C().K(60),     P(100).C().K(20),     P(50).C().K(40),
              P(100).C().K(20),     P(50).C().K(40)},
};
// clang-format on

// The bomb's column: every entry, none used up, no flat award, no counter.
struct BombRow {
  // The bomb's gates are written out here and not taken from kEntries, so a change to a forward
  // gate does not reach the bomb unless this row is changed too.
  HitGate gate;
  // Often wider than the shot boxes: GunshipA's reaches from 60 to 140 in x here, but only from 60
  // to 80 in section 4.
  BoxCell box;
  // No row uses .C(), so a bomb shot stays active through every hit, and a rate applies in each
  // frame of overlap.
  HitAward award;
};

// clang-format off
constexpr BombRow kBombValues[kHitTargetCount] = {
    //        gate            box                    award
    /*  1 */ {YAtLeast(-45),  B(-60, 60, -60, 50),   P(50)},
    /*  2 */ {YAtLeast(-30),  B(-40, 60, -60, 60),   P(250)},
    /*  3 */ {YAtLeast(-30),  B(-40, 80, -60, 60),   P(250)},
    /*  4 */ {YAtLeast(-50),  B(-60, 60, -60, 50),   P(50)},
    /*  5 */ {YAtLeast(-50),  B(-60, 60, -60, 50),   P(50)},
    /*  6 */ {YAtLeast(-30),  B(-60, 80, -60, 50),   P(50)},
    /*  7 */ {YAtLeast(-30),  B(-60, 80, -60, 50),   P(50)},
    /*  8 */ {YAtLeast(-30),  B(-60, 80, -60, 50),   P(50)},
    /*  9 */ {YAtLeast(-30),  B(-60, 80, -60, 50),   P(50)},
    /* 10 */ {YAtLeast(-60),  B(-60, 80, -60, 50),   P(50)},
    /* 11 */ {YAtLeast(-60),  B(-60, 80, -60, 50),   P(50)},
    /* 12 */ {YAtLeast(-30),  B(-60, 80, -60, 50),   P(50)},
    /* 13 */ {YAtLeast(-30),  B(-60, 80, -60, 50),   P(50)},
    /* 14 */ {YAtLeast(-30),  B(-60, 80, -60, 50),   P(50)},
    /* 15 */ {YAtLeast(-30),  B(-60, 60, -60, 50),   P(50)},
    /* 16 */ {YAtLeast(-30),  B(-60, 100, -60, 50),  P(50)},
    /* 17 */ {YAtLeast(-30),  B(0, 140, -60, 50),    P(50)},
    /* 18 */ {YAtLeast(-30),  B(0, 140, -60, 50),    P(50)},
    /* 19 */ {YAtLeast(-30),  kNone,                 kNothing},
    /* 20 */ {YAtLeast(-30),  B(0, 30, -60, 50),     P(50)},
    /* 21 */ {YAtLeast(-30),  B(0, 30, -60, 50),     P(50)},
    /* 22 */ {YAtLeast(-30),  B(0, 30, -60, 50),     P(50)},
    /* 23 */ {YAtLeast(-30),  B(0, 30, -60, 50),     P(50)},
    /* 24 */ {YAtLeast(-30),  B(0, 30, -60, 50),     P(50)},
    /* 25 */ {YAtLeast(-30),  B(0, 30, -60, 50),     P(50)},
    /* 26 */ {YAtLeast(-30),  B(0, 40, -60, 50),     P(50)},
    /* 27 */ {YAtLeast(-30),  B(0, 40, -60, 50),     P(50)},
    /* 28 */ {YAtLeast(-30),  B(0, 40, -60, 50),     P(50)},
    /* 29 */ {YAtLeast(-30),  B(0, 40, -60, 50),     P(50)},
    /* 30 */ {YAtLeast(-30),  B(0, 80, -40, 80),     P(50)},
    /* 31 */ {YAtLeast(-30),  B(0, 80, -40, 80),     P(50)},
    /* 32 */ {YAtLeast(-32),  B(0, 80, -40, 80),     P(50)},
    /* 33 */ {YAtLeast(-30),  B(0, 80, -40, 80),     P(50)},
    /* 34 */ {YAtLeast(-30),  B(-60, 90, -60, 70),   P(250)},
    /* 35 */ {YAtLeast(-30),  B(-60, 90, -60, 70),   P(250)},
    /* 36 */ {YAtLeast(-30),  B(-60, 90, -60, 70),   P(250)},
    /* 37 */ {YAtLeast(-30),  B(-60, 90, -60, 70),   P(250)},
    /* 38 */ {XAtMost(600),   B(60, 140, 60, 100),   P(50)},
    /* 39 */ {XAtMost(600),   B(60, 140, 60, 100),   P(50)},
    /* 40 */ {XAtMost(530),   B(60, 140, -60, 130),  P(50)},
    /* 41 */ {XAtMost(530),   B(60, 140, -60, 130),  P(300)},
    /* 42 */ {XAtMost(540),   B(60, 200, 0, 140),    P(300).K(110)},
    /* 43 */ {XAtMost(600),   B(60, 140, 0, 90),     P(300).K(50)},
    /* 44 */ {XAtMost(600),   B(60, 140, 0, 90),     P(300).K(50)},
    /* 45 */ {XAtMost(600),   B(60, 140, 0, 90),     P(300).K(50)},
    /* 46 */ {YAtLeast(-30),  B(60, 140, -60, 50),   P(300)},
    /* 47 */ {XAtMost(560),   B(60, 200, -20, 140),  P(300).K(97)},
    /* 48 */ {XAtMost(560),   B(61, 200, -20, 139),  P(300).K(185)},
    /* 49 */ {XAtMost(560),   B(62, 200, -20, 138),  P(300).K(185)},
    /* 50 */ {YAtLeast(0),    B(60, 400, 60, 240),   P(50).K(50)},
    /* 51 */ {YAtLeast(0),    B(60, 400, 60, 240),   P(50).K(50)},
    /* 52 */ {YAtLeast(0),    B(60, 400, 60, 240),   P(50).K(50)},
    /* 53 */ {YAtLeast(0),    B(80, 300, 10, 200),   P(50).K(40)},
    /* 54 */ {YAtLeast(0),    B(50, 270, 10, 200),   P(50).K(40)},
    /* 55 */ {YAtLeast(0),    B(50, 330, 10, 200),   P(50).K(35)},
    /* 56 */ {YAtLeast(0),    B(50, 390, 10, 200),   P(60).K(35)},
    /* 57 */ {YAtLeast(0),    B(50, 370, 10, 200),   P(50).K(40)},
};
// clang-format on

// The entries that the exceptions below name.
constexpr int kDiagonalCrosserLeft = 10 - 1;
// The tables are numbered from 1 and the arrays from 0, hence the minus 1.
constexpr int kFallerTall = 15 - 1;
constexpr int kGunshipA = 38 - 1;
constexpr int kGunshipB = 39 - 1;
constexpr int kZak52Heavy = 42 - 1;
// Comparing through string_view compares the characters. Comparing two const char pointers would
// only tell whether they point to the same place.
constexpr bool Names(int entry, std::string_view name) {
  return kEntries[entry].target.name == name;
}
// The exceptions find their entries by position. If a row is added or moved above one of them, the
// build stops here instead of giving the exception to a neighbour.
static_assert(Names(kDiagonalCrosserLeft, "DiagonalCrosserLeft") &&
              Names(kFallerTall, "FallerTall") && Names(kGunshipA, "GunshipA") &&
              Names(kGunshipB, "GunshipB") && Names(kZak52Heavy, "Zak52Heavy"));

// Joins one entry's box, gate and award. The box cell decides whether the entry takes part; a
// left-out entry gets kNoGate whatever gate its row names, so all such cells look alike.
constexpr HitCell MakeCell(const BoxCell& box, const HitGate& gate, const HitAward& award) {
  // clang-format off
  return {.present = box.present, .hasBox = box.hasBox, .gate = box.present ? gate : kNoGate,
          .box = box.box, .award = award};
  // clang-format on
}

// Builds a column in two steps: the group's shared values for every entry, then the exceptions.
// The exceptions must come after the loop, which would otherwise overwrite them.
constexpr HitColumn MakeSectionColumn(int section) {
  // Picks which of an entry's two gates applies. Section 5 is forward and in the fourth group, so
  // GunshipA gets XAtMost(600), B(60, 80, -60, 100) and P(100).
  const bool forward = (section >= 4 && section <= 6) || section >= 9;
  const int group = GroupOf(section);
  HitColumn column{};
  for (int e = 0; e < kHitTargetCount; ++e) {
    column[e] = MakeCell(kBoxes[e][group], forward ? kEntries[e].forward : kEntries[e].upward,
                         kAwards[e][group]);
  }
  // The cells inside the grouped columns that differ from their group.
  if (section == 3 || section == 6 || section == 8) column[kFallerTall].gate = YAtLeast(-3);
  // Here the gunships are gated by x instead of y, so at x 440 or more they cannot be hit.
  // Zak52Heavy still breaks at one hit, since its award has no rate in this group, but the shot is
  // now used up.
  if (section == 3) {
    column[kGunshipA].gate = XBelow(440);
    column[kGunshipB].gate = XBelow(440);
    column[kZak52Heavy].award.consume = true;
  }
  // Sections 2 and 7 share the same award but let the shot fly on, which is why this cannot be
  // written in the group's cell.
  if (section == 3 || section == 8) column[kDiagonalCrosserLeft].award.consume = true;
  return column;
}

// The bomb has one row per entry and no groups or exceptions, so its column is a direct copy of
// kBombValues.
constexpr HitColumn MakeBombColumn() {
  HitColumn column{};
  for (int e = 0; e < kHitTargetCount; ++e) {
    column[e] = MakeCell(kBombValues[e].box, kBombValues[e].gate, kBombValues[e].award);
  }
  return column;
}

// Sections count from 1 and the array from 0: section 13 lands at index 12. SectionColumn
// subtracts the same 1 when it reads.
constexpr std::array<HitColumn, kWeaponSectionCount> MakeSectionColumns() {
  std::array<HitColumn, kWeaponSectionCount> columns{};
  for (int s = 1; s <= kWeaponSectionCount; ++s) columns[s - 1] = MakeSectionColumn(s);
  return columns;
}

// Worked out entirely by the compiler, so nothing is built at run time and a column cannot be read
// before it is ready.
constexpr std::array<HitColumn, kWeaponSectionCount> kSectionColumns = MakeSectionColumns();
constexpr HitColumn kBombColumn = MakeBombColumn();

// Damage rates and the counter only on records that carry hit points, and the inert entry
// never anything but its gate.
constexpr bool ColumnFits(const HitColumn& column) {
  // Guards against values that the walks would silently ignore. A rate on a pool entry, for
  // example, would compile and do no damage, because TestPool does not look at it.
  for (int e = 0; e < kHitTargetCount; ++e) {
    const HitTarget& target = kEntries[e].target;
    const HitAward& award = column[e].award;
    if ((award.rate != 0 || award.counter) && !target.hasHitPoints) return false;
    // Inert must go together with being present and having no box, in both directions. A boss with
    // kNone fails because it could not be hit, an inert entry with a box fails because TestInert
    // does nothing with a hit, and an inert entry with kOut fails because it must be present.
    if ((target.kind == HitTargetKind::kInert) != (column[e].present && !column[e].hasBox)) {
      return false;
    }
  }
  return true;
}
// Runs the same check on all thirteen section columns, after their exceptions have been applied,
// and on the bomb's column.
constexpr bool ColumnsFit() {
  for (const HitColumn& column : kSectionColumns) {
    if (!ColumnFits(column)) return false;
  }
  return ColumnFits(kBombColumn);
}
// Makes a bad table entry a build error, so the walks need no such checks at run time.
static_assert(ColumnsFit());

// Copies the targets in entry order, so index e means the same entry here as in each column.
constexpr HitTargetTable MakeTargetTable() {
  HitTargetTable table{};
  for (int e = 0; e < kHitTargetCount; ++e) table[e] = kEntries[e].target;
  return table;
}

}  // namespace

// With constinit the build fails if the table cannot be filled at compile time, so code that runs
// during start-up cannot see it empty.
constinit const HitTargetTable gHitTargetTable = MakeTargetTable();

const HitColumn& SectionColumn(int section) {
  // A section that does not exist has an empty column: it tests nothing.
  static constexpr HitColumn kEmpty{};
  // Sections 0 and 14 get the empty column, while 13 reads index 12. The reference returned is to
  // static data in either case, so a caller may keep it.
  if (section < 1 || section > kWeaponSectionCount) return kEmpty;
  return kSectionColumns[section - 1];
}

const HitColumn& BombColumn() { return kBombColumn; }

// Tests one shot at one position against the whole list, in entry order. It writes shotActive but
// does not read it: a shot used up by one entry is still tested against the rest and can hit and
// score there too. This is also why PlayerShotsCollide can clear the flag of a shot that has left
// the field and still have it tested once.
void TestShotAgainstTargets(const HitColumn& column, int sx, int sy, int32_t& shotActive) {
  for (int e = 0; e < kHitTargetCount; ++e) {
    const HitCell& cell = column[e];
    // Left-out entries stop here, before their award or gate is used. In the empty column every
    // cell does.
    if (!cell.present) continue;
    // The pointer leads to the walk made for this entry's own record or pool, so this loop needs
    // to know nothing about record types.
    gHitTargetTable[e].test(cell, sx, sy, shotActive);
  }
}
