// The hit target list held against its values as the game defines them, typed out here in
// the shape the game gives them: the entries with their gates, the boxes and the awards of
// the five groups of shot sections with the cells inside the groups that differ, and the
// bomb's column. Every cell of the code is compared with the table, and each difference is
// reported with its entry, column, field and both values. A last test runs the shot pass
// and checks that each section's pool is tested with its own column, in the pass's order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <ios>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "tests/collision/collision_fixture.h"

namespace {

using namespace collisiontest;

// ---------------------------------------------------------------------------------------
// The words of the table.

// A cell marked as not in a column: the weapon skips the entry.
struct LeftOut {};
// One tag value serves both the gate column and the box column, because GateCell and BoxCell each
// have a constructor that takes LeftOut. A row can therefore write the same word in either place.
constexpr LeftOut kLeftOut;

// A gate as a table row writes it: either a real gate or kLeftOut. Both constructors are implicit
// on purpose of use, since the rows of kEntries pass a bare HitGate or the tag where a GateCell is
// expected.
struct GateCell {
  constexpr GateCell(HitGate g) : in(true), gate(g) {}
  // The gate is value-initialized so that the cell can be copied whole. Its value carries no
  // meaning here, and Compare returns on an absent cell before it looks at the gate.
  constexpr GateCell(LeftOut) : in(false), gate{} {}
  bool in;
  HitGate gate;
};
// The limit itself passes: with YAtLeast(-45) a target at y -45 can be hit, and one at the next
// float below cannot.
constexpr HitGate YAtLeast(float limit) { return {HitGate::kYAtLeast, limit}; }
// Inclusive like YAtLeast, but it bounds the other side: with XAtMost(600) a target at x 600 can
// still be hit and one just right of it cannot.
constexpr HitGate XAtMost(float limit) { return {HitGate::kXAtMost, limit}; }
// Strict, unlike XAtMost: with XBelow(440) a target at x 440 is already past the gate. The gate
// probes in the last test have to treat this relation apart for that reason.
constexpr HitGate XBelow(float limit) { return {HitGate::kXBelow, limit}; }

// A box cell has three states: left out (in false), in the column without a box (in true, hasBox
// false, as kNoBox), and in the column with a box. The two flags keep an entry that is walked but
// cannot be hit apart from one that the weapon skips.
struct BoxCell {
  constexpr BoxCell(bool in_, bool hasBox_, HitBox box_) : in(in_), hasBox(hasBox_), box(box_) {}
  // Clears hasBox as well as in, so a left-out cell never passes for one with a usable box.
  constexpr BoxCell(LeftOut) : in(false), hasBox(false), box{} {}
  bool in;
  bool hasBox;
  // Offsets from the target's corner, with both ends inside the box. They mean something only
  // while hasBox is true.
  HitBox box;
};
// x [xlo, xhi], y [ylo, yhi].
constexpr BoxCell B(int xlo, int xhi, int ylo, int yhi) {
  // The two flags come first, then the ends in the order x low, x high, y low, y high. B(-120, 70,
  // -60, 50) on a target at (300, 300) covers shot points with x 180 to 370 and y 240 to 350.
  return {true, true, {xlo, xhi, ylo, yhi}};
}
// The inert entry: in the column, with no box.
constexpr BoxCell kNoBox{true, false, {}};

// A(n): n points through ScoreAdd; .C(): the hit uses the shot up; .K(n): damage rate n;
// .Counter(): Zak60HeavyA's hit counter. kFlat20: 20 added as it is.
struct A {
  // Sets the points and leaves the other fields at HitAward's defaults. The constructor is
  // explicit, so a bare number in an award cell does not turn into an award by way of this type.
  constexpr explicit A(int points) { award.points = points; }
  // Works on a copy and returns it, as K and Counter do, so the calls chain in constant
  // expressions and in any order: A(300).C().K(110) keeps the 300 points, sets the using up, then
  // the rate.
  constexpr A C() const {
    A a = *this;
    a.award.consume = true;
    return a;
  }
  // Replaces the rate and keeps what earlier calls in the chain set.
  constexpr A K(DamageRate rate) const {
    A a = *this;
    a.award.rate = rate;
    return a;
  }
  // Marks the hit as a counting one. The points stay in the award and are still compared with the
  // code's, although the score such a hit makes depends on the target's count.
  constexpr A Counter() const {
    A a = *this;
    a.award.counter = true;
    return a;
  }
  // Implicit, so a chain that ends in A can initialize a HitAward element of kAwards or the award
  // of a BombRow without a cast.
  constexpr operator HitAward() const { return award; }
  HitAward award{};
};
// The values are positional and follow the field order of HitAward, so a change of that order must
// be carried over here. The points stay 0: the twenty comes from the flag, which is why the pass
// test looks at flat20 before it looks at points.
constexpr HitAward kFlat20{0, true, false, 0, false};
// Stands in the cells that can award nothing: the inert entry, and the entries left out of a group
// of sections.
constexpr HitAward kNoAward{};

// The record types, of which HeavyEnemySlot and BossState carry hit points.
enum RecordType { kEnemySlot, kCrosserSlot, kWaveEnemySlot, kHeavyEnemySlot, kBossState };
constexpr HitTargetKind kPool = HitTargetKind::kPool;
constexpr HitTargetKind kSingle = HitTargetKind::kSingle;
constexpr HitTargetKind kBoss = HitTargetKind::kBoss;
constexpr HitTargetKind kInert = HitTargetKind::kInert;

// ---------------------------------------------------------------------------------------
// The table.

struct EntryRow {
  // Compared with the name in the code's list, and also printed by Where in each failure message.
  const char* name;
  HitTargetKind kind;
  // How many records the list walks for this entry. The pass test takes its own count from the
  // size of the pool in Targets(), so the two have to agree for its expected scores to hold.
  int records;
  // Used for one check: kHeavyEnemySlot and kBossState must be flagged as having hit points in the
  // code's list, and the other three types must not.
  RecordType type;
  GateCell forward;  // sections 4 to 6 and 9 to 13
  GateCell upward;   // sections 1 to 3, 7 and 8
};

// clang-format off
const EntryRow kEntries[] = {
    //        name                      kind     n  record type      forward gate    upward gate
    /*  1 */ {"Zak1Straight",           kPool,   3, kEnemySlot,      YAtLeast(-45),  YAtLeast(-45)},
    /*  2 */ {"Zak2Riser",              kPool,   3, kEnemySlot,      YAtLeast(-30),  YAtLeast(-30)},
    /*  3 */ {"Zak3Riser",              kPool,   3, kEnemySlot,      YAtLeast(-30),  YAtLeast(-30)},
    /*  4 */ {"Zak7UpperLane",          kPool,   5, kEnemySlot,      YAtLeast(-50),  YAtLeast(-50)},
    /*  5 */ {"Zak7LowerLane",          kPool,   5, kEnemySlot,      YAtLeast(-50),  YAtLeast(-50)},
    /*  6 */ {"Zak1Homing",             kPool,   3, kEnemySlot,      YAtLeast(-30),  YAtLeast(-30)},
    /*  7 */ {"Zak2Homing",             kPool,   3, kEnemySlot,      YAtLeast(-30),  YAtLeast(-30)},
    /*  8 */ {"Zak3EdgeTurret",         kPool,   3, kEnemySlot,      YAtLeast(-30),  YAtLeast(-30)},
    /*  9 */ {"Zak8Flyer",              kPool,   3, kEnemySlot,      YAtLeast(-30),  YAtLeast(-30)},
    /* 10 */ {"DiagonalCrosserLeft",    kPool,   3, kCrosserSlot,    YAtLeast(-60),  YAtLeast(-60)},
    /* 11 */ {"DiagonalCrosserRight",   kPool,   3, kCrosserSlot,    YAtLeast(-60),  YAtLeast(-60)},
    /* 12 */ {"Zak9Faller",             kPool,   3, kEnemySlot,      YAtLeast(-30),  YAtLeast(-30)},
    /* 13 */ {"SideCrosserLeft",        kPool,   3, kEnemySlot,      YAtLeast(-30),  YAtLeast(-30)},
    /* 14 */ {"SideCrosserRight",       kPool,   3, kEnemySlot,      YAtLeast(-30),  YAtLeast(-30)},
    /* 15 */ {"FallerTall",             kPool,   3, kEnemySlot,      YAtLeast(-30),  YAtLeast(-30)},
    /* 16 */ {"FallerWide",             kPool,   3, kEnemySlot,      YAtLeast(-30),  YAtLeast(-30)},
    /* 17 */ {"Zak51DiverLeft",         kPool,   2, kEnemySlot,      YAtLeast(-30),  YAtLeast(-30)},
    /* 18 */ {"Zak51DiverRight",        kPool,   2, kEnemySlot,      YAtLeast(-30),  YAtLeast(-30)},
    /* 19 */ {"gInertTargets",          kInert,  3, kEnemySlot,      YAtLeast(-30),  YAtLeast(-30)},
    // CornerDiverTopLeft walks two records where the list gives it three: its family has
    // only two (its spawn, its bullet pools and its setter count two), and a walk of three
    // would read past the pool.
    /* 20 */ {"CornerDiverTopLeft",     kPool,   2, kEnemySlot,      YAtLeast(-30),  YAtLeast(-30)},
    /* 21 */ {"EdgeDiverLeft",          kPool,   2, kEnemySlot,      YAtLeast(-30),  YAtLeast(-30)},
    /* 22 */ {"WaveDiverLeft",          kPool,   5, kWaveEnemySlot,  YAtLeast(-30),  YAtLeast(-30)},
    /* 23 */ {"CornerDiverTopRight",    kPool,   3, kEnemySlot,      YAtLeast(-30),  YAtLeast(-30)},
    /* 24 */ {"EdgeDiverRight",         kPool,   2, kEnemySlot,      YAtLeast(-30),  YAtLeast(-30)},
    /* 25 */ {"WaveDiverRight",         kPool,   5, kWaveEnemySlot,  YAtLeast(-30),  YAtLeast(-30)},
    /* 26 */ {"CornerCurveTopLeft",     kPool,   5, kWaveEnemySlot,  YAtLeast(-30),  YAtLeast(-30)},
    /* 27 */ {"CornerCurveTopRight",    kPool,   5, kWaveEnemySlot,  YAtLeast(-30),  YAtLeast(-30)},
    /* 28 */ {"CornerCurveBottomLeft",  kPool,   5, kWaveEnemySlot,  YAtLeast(-30),  YAtLeast(-30)},
    /* 29 */ {"CornerCurveBottomRight", kPool,   5, kWaveEnemySlot,  YAtLeast(-30),  YAtLeast(-30)},
    /* 30 */ {"SideEntryLeftHigh",      kPool,   5, kWaveEnemySlot,  YAtLeast(-30),  YAtLeast(-30)},
    /* 31 */ {"SideEntryRightHigh",     kPool,   5, kWaveEnemySlot,  YAtLeast(-30),  YAtLeast(-30)},
    /* 32 */ {"SideEntryLeftLow",       kPool,   5, kWaveEnemySlot,  YAtLeast(-32),  kLeftOut},
    /* 33 */ {"SideEntryRightLow",      kPool,   5, kWaveEnemySlot,  YAtLeast(-30),  kLeftOut},
    /* 34 */ {"Zak4SwoopLeft",          kPool,   5, kWaveEnemySlot,  YAtLeast(-30),  YAtLeast(-30)},
    /* 35 */ {"Zak4SwoopRight",         kPool,   5, kWaveEnemySlot,  YAtLeast(-30),  YAtLeast(-30)},
    /* 36 */ {"Zak4RiserLeft",          kPool,   5, kWaveEnemySlot,  YAtLeast(-30),  YAtLeast(-30)},
    /* 37 */ {"Zak4RiserRight",         kPool,   5, kWaveEnemySlot,  YAtLeast(-30),  YAtLeast(-30)},
    /* 38 */ {"GunshipA",               kSingle, 1, kEnemySlot,      XAtMost(600),   YAtLeast(-30)},
    /* 39 */ {"GunshipB",               kSingle, 1, kEnemySlot,      XAtMost(600),   YAtLeast(-30)},
    /* 40 */ {"LaserGunshipA",          kSingle, 1, kEnemySlot,      XAtMost(530),   YAtLeast(-30)},
    /* 41 */ {"LaserGunshipB",          kSingle, 1, kHeavyEnemySlot, XAtMost(530),   YAtLeast(-30)},
    /* 42 */ {"Zak52Heavy",             kSingle, 1, kHeavyEnemySlot, XAtMost(540),   YAtLeast(-30)},
    /* 43 */ {"Zak54TwinBeamA",         kSingle, 1, kHeavyEnemySlot, XAtMost(600),   YAtLeast(-30)},
    /* 44 */ {"Zak54TwinBeamB",         kSingle, 1, kHeavyEnemySlot, XAtMost(600),   YAtLeast(-30)},
    /* 45 */ {"Zak54TwinBeamC",         kSingle, 1, kHeavyEnemySlot, XAtMost(600),   YAtLeast(-30)},
    /* 46 */ {"Zak50Gunship",           kSingle, 1, kHeavyEnemySlot, YAtLeast(-30),  YAtLeast(-30)},
    /* 47 */ {"Zak60HeavyA",            kSingle, 1, kHeavyEnemySlot, XAtMost(560),   YAtLeast(-30)},
    /* 48 */ {"Zak60HeavyB",            kSingle, 1, kHeavyEnemySlot, XAtMost(560),   kLeftOut},
    /* 49 */ {"Zak60HeavyC",            kSingle, 1, kHeavyEnemySlot, XAtMost(560),   kLeftOut},
    /* 50 */ {"Boss1",                  kBoss,   1, kBossState,      YAtLeast(0),    YAtLeast(0)},
    /* 51 */ {"Boss2",                  kBoss,   1, kBossState,      YAtLeast(0),    YAtLeast(0)},
    /* 52 */ {"Boss3",                  kBoss,   1, kBossState,      YAtLeast(0),    YAtLeast(0)},
    /* 53 */ {"Boss4",                  kBoss,   1, kBossState,      YAtLeast(0),    YAtLeast(0)},
    /* 54 */ {"Boss5",                  kBoss,   1, kBossState,      YAtLeast(0),    YAtLeast(0)},
    /* 55 */ {"Boss6",                  kBoss,   1, kBossState,      YAtLeast(0),    YAtLeast(0)},
    /* 56 */ {"Boss7",                  kBoss,   1, kBossState,      YAtLeast(0),    YAtLeast(0)},
    /* 57 */ {"Boss8",                  kBoss,   1, kBossState,      YAtLeast(0),    YAtLeast(0)},
};
// clang-format on

// The five groups of sections whose columns are the same but for the exceptions below.
enum Group { kSection1, kSections2378, kSection4, kSections56, kSections9to13, kGroupCount };
// Indexed by section number minus 1, as sections count from 1. Sections 7 and 8 come after the
// forward sections 4 to 6 but share the group of 2 and 3, so the group cannot be read off from a
// range of numbers.
constexpr Group kGroupOfSection[kWeaponSectionCount] = {
    kSection1,      kSections2378,  kSections2378,  kSection4,      kSections56,
    kSections56,    kSections2378,  kSections2378,  kSections9to13, kSections9to13,
    kSections9to13, kSections9to13, kSections9to13,
};
// Picks the gate column of kEntries for a section numbered from 1. Section 7 fails both ranges and
// takes the upward gate; section 9 passes the second and takes the forward one.
constexpr bool UsesForwardGate(int section) {
  return (section >= 4 && section <= 6) || section >= 9;
}

// clang-format off
const BoxCell kBoxes[][kGroupCount] = {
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
    /* 19 */ {kNoBox,                kNoBox,                kNoBox,
              kNoBox,                kNoBox},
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
    /* 32 */ {kLeftOut,              kLeftOut,              B(0, 80, -40, 80),
              B(0, 80, -40, 80),     B(0, 80, -10, 80)},
    /* 33 */ {kLeftOut,              kLeftOut,              B(0, 80, -40, 80),
              B(0, 80, -40, 80),     B(0, 80, -10, 80)},
    /* 34 */ {B(-120, 120, -60, 50), B(0, 60, -60, 50),     B(-60, 90, -60, 70),
              B(-60, 90, -60, 70),   B(-60, 90, -30, 70)},
    /* 35 */ {B(-120, 120, -60, 50), B(0, 60, -60, 50),     B(-60, 90, -60, 70),
              B(-60, 90, -60, 70),   B(-60, 90, -30, 70)},
    /* 36 */ {B(-120, 120, -60, 50), B(0, 60, -60, 50),     B(-60, 90, -60, 70),
              B(-60, 90, -60, 70),   B(-60, 90, -30, 70)},
    /* 37 */ {B(-120, 120, -60, 50), B(0, 60, -60, 50),     B(-60, 90, -60, 70),
              B(-60, 90, -60, 70),   B(-60, 90, -30, 70)},
    // GunshipA in sections 2, 3, 7 and 8: the game fixes only the left end (tx + 60) and
    // leaves the right one open; it reaches to tx + 80, as the other single ships there do.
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
    /* 48 */ {kLeftOut,              kLeftOut,              B(61, 139, -20, 139),
              B(61, 139, -20, 139),  B(61, 139, -20, 139)},
    /* 49 */ {kLeftOut,              kLeftOut,              B(62, 138, -20, 138),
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

// clang-format off
const HitAward kAwards[][kGroupCount] = {
    //        section 1             sections 2, 3, 7, 8   section 4
    //        sections 5, 6         sections 9 to 13
    /*  1 */ {A(150),               A(100),               A(50),
              A(100),               A(50)},
    /*  2 */ {A(250),               A(250),               A(250),
              A(250),               A(250)},
    /*  3 */ {A(250),               A(250),               A(250),
              A(250),               A(250)},
    /*  4 */ {A(150),               A(100),               A(50),
              A(100),               A(50)},
    /*  5 */ {A(150),               A(100),               A(50),
              A(100),               A(50)},
    /*  6 */ {A(150),               A(100),               A(50),
              A(100),               A(50)},
    /*  7 */ {A(150),               A(100),               A(50),
              A(100),               A(50)},
    /*  8 */ {A(50),                A(100),               A(50),
              A(100),               A(50)},
    /*  9 */ {A(150),               A(100),               A(50),
              A(100),               A(50)},
    /* 10 */ {A(200),               A(150),               A(50),
              A(150),               A(50)},  // used up in 3, 8
    /* 11 */ {A(200),               A(150),               A(50),
              A(150),               A(50)},
    /* 12 */ {A(150),               A(100),               A(50),
              A(100),               A(50)},
    /* 13 */ {A(200),               A(200),               A(50),
              A(200),               A(50)},
    /* 14 */ {A(200),               A(200),               A(50),
              A(200),               A(50)},
    /* 15 */ {A(150),               A(100),               A(50),
              A(100),               A(50)},
    /* 16 */ {A(150),               A(100),               A(50),
              A(100),               A(50)},
    /* 17 */ {A(150),               A(100),               A(50),
              A(100),               A(50)},
    /* 18 */ {A(150),               A(100),               A(50),
              A(100),               A(50)},
    /* 19 */ {kNoAward,             kNoAward,             kNoAward,
              kNoAward,             kNoAward},
    /* 20 */ {kFlat20,              kFlat20,              A(50),
              A(100),               A(50)},
    /* 21 */ {kFlat20,              kFlat20,              A(50),
              A(100),               A(50)},
    /* 22 */ {kFlat20,              kFlat20,              A(50),
              A(100),               A(50)},
    /* 23 */ {kFlat20,              kFlat20,              A(50),
              A(100),               A(50)},
    /* 24 */ {kFlat20,              kFlat20,              A(50),
              A(100),               A(50)},
    /* 25 */ {kFlat20,              kFlat20,              A(50),
              A(100),               A(50)},
    /* 26 */ {A(250),               A(100),               A(50),
              A(100),               A(50)},
    /* 27 */ {A(250),               A(100),               A(50),
              A(100),               A(50)},
    /* 28 */ {A(250),               A(100),               A(50),
              A(100),               A(50)},
    /* 29 */ {A(250),               A(100),               A(50),
              A(100),               A(50)},
    /* 30 */ {A(250),               A(100),               A(50),
              A(100),               A(50)},
    /* 31 */ {A(250),               A(100),               A(50),
              A(100),               A(50)},
    /* 32 */ {kNoAward,             kNoAward,             A(50),
              A(100),               A(50)},
    /* 33 */ {kNoAward,             kNoAward,             A(50),
              A(100),               A(50)},
    /* 34 */ {A(250),               A(250),               A(250),
              A(250),               A(250)},
    /* 35 */ {A(250),               A(250),               A(250),
              A(250),               A(250)},
    /* 36 */ {A(250),               A(250),               A(250),
              A(250),               A(250)},
    /* 37 */ {A(250),               A(250),               A(250),
              A(250),               A(250)},
    /* 38 */ {A(450),               A(100),               A(50),
              A(100),               A(50)},
    /* 39 */ {A(450),               A(100),               A(50),
              A(100),               A(50)},
    /* 40 */ {A(450),               A(100),               A(50),
              A(100),               A(50)},
    /* 41 */ {A(500),               A(300),               A(300),
              A(300),               A(300)},
    /* 42 */ {A(500),               A(300),               A(300).C().K(110),
              A(300).C().K(10),     A(300).C().K(110)},  // used up in 3
    /* 43 */ {A(500),               A(300),               A(300).C().K(50),
              A(300).C().K(20),     A(300).C().K(50)},
    /* 44 */ {A(500),               A(300),               A(300).C().K(50),
              A(300).C().K(20),     A(300).C().K(50)},
    /* 45 */ {A(500),               A(300),               A(300).C().K(50),
              A(300).C().K(20),     A(300).C().K(50)},
    /* 46 */ {A(500),               A(300),               A(300),
              A(300),               A(300)},
    /* 47 */ {A(500).C().Counter(), A(500).Counter(),     A(300).C().K(97),
              A(300).C().K(89),     A(300).C().K(97)},
    /* 48 */ {kNoAward,             kNoAward,             A(300).C().K(185),
              A(300).C().K(120),    A(300).C().K(185)},
    /* 49 */ {kNoAward,             kNoAward,             A(300).C().K(185),
              A(300).C().K(120),    A(300).C().K(185)},
    /* 50 */ {A(150).C().K(60),     A(100).C().K(20),     A(50).C().K(50),
              A(100).C().K(20),     A(50).C().K(50)},
    /* 51 */ {A(150).C().K(60),     A(100).C().K(20),     A(50).C().K(50),
              A(100).C().K(20),     A(50).C().K(50)},
    /* 52 */ {A(250).C().K(60),     A(100).C().K(20),     A(50).C().K(50),
              A(100).C().K(20),     A(50).C().K(50)},
    /* 53 */ {A(250).C().K(60),     A(100).C().K(20),     A(50).C().K(40),
              A(100).C().K(20),     A(50).C().K(40)},
    /* 54 */ {A(350).C().K(60),     A(100).C().K(20),     A(50).C().K(40),
              A(100).C().K(20),     A(50).C().K(40)},
    /* 55 */ {A(250).C().K(60),     A(250).C().K(15),     A(50).C().K(35),
              A(250).C().K(15),     A(50).C().K(35)},
    /* 56 */ {A(250).C().K(60),     A(250).C().K(15),     A(60).C().K(35),
              A(250).C().K(15),     A(60).C().K(35)},
    /* 57 */ {A(350).C().K(60),     A(100).C().K(20),     A(50).C().K(40),
              A(100).C().K(20),     A(50).C().K(40)},
};
// clang-format on

// The cells inside a group that differ from the group.
struct Exception {
  // Counts from 1, like the numbers in front of the table rows; TableSection subtracts 1 to index
  // the column.
  int entry;
  // Section numbers from 1. A section that is not listed keeps the value of its group.
  std::vector<int> sections;
  // kGate replaces the whole gate, relation and limit together. kConsume can only turn the using
  // up on, so an exception that had to turn it off would need a further kind.
  enum { kGate, kConsume } what;
  // Read for kGate rows alone; the kConsume rows leave it at its default.
  HitGate gate{};
};
// No two rows change the same field of the same cell, so their order does not matter. Keep it that
// way when adding one, because TableSection applies them in turn and the last would win.
const Exception kExceptions[] = {
    {15, {3, 6, 8}, Exception::kGate, YAtLeast(-3)},  // FallerTall
    {38, {3}, Exception::kGate, XBelow(440)},         // GunshipA
    {39, {3}, Exception::kGate, XBelow(440)},         // GunshipB
    {10, {3, 8}, Exception::kConsume},                // DiagonalCrosserLeft
    {42, {3}, Exception::kConsume},                   // Zak52Heavy
};

// The bomb's column: it holds every entry and never uses a shot up.
struct BombRow {
  // A plain HitGate rather than a GateCell, so a bomb row has no way to leave its entry out
  // through the gate.
  HitGate gate;
  // Apart from using up no shot, the bomb's values are those of section 4 except for the right
  // ends of entries 38 to 49, which reach further. GunshipA, for example, runs to 140 here and to
  // 80 in section 4.
  BoxCell box;
  HitAward award;
};
// clang-format off
const BombRow kBomb[] = {
    //        gate            box                    award
    /*  1 */ {YAtLeast(-45),  B(-60, 60, -60, 50),   A(50)},
    /*  2 */ {YAtLeast(-30),  B(-40, 60, -60, 60),   A(250)},
    /*  3 */ {YAtLeast(-30),  B(-40, 80, -60, 60),   A(250)},
    /*  4 */ {YAtLeast(-50),  B(-60, 60, -60, 50),   A(50)},
    /*  5 */ {YAtLeast(-50),  B(-60, 60, -60, 50),   A(50)},
    /*  6 */ {YAtLeast(-30),  B(-60, 80, -60, 50),   A(50)},
    /*  7 */ {YAtLeast(-30),  B(-60, 80, -60, 50),   A(50)},
    /*  8 */ {YAtLeast(-30),  B(-60, 80, -60, 50),   A(50)},
    /*  9 */ {YAtLeast(-30),  B(-60, 80, -60, 50),   A(50)},
    /* 10 */ {YAtLeast(-60),  B(-60, 80, -60, 50),   A(50)},
    /* 11 */ {YAtLeast(-60),  B(-60, 80, -60, 50),   A(50)},
    /* 12 */ {YAtLeast(-30),  B(-60, 80, -60, 50),   A(50)},
    /* 13 */ {YAtLeast(-30),  B(-60, 80, -60, 50),   A(50)},
    /* 14 */ {YAtLeast(-30),  B(-60, 80, -60, 50),   A(50)},
    /* 15 */ {YAtLeast(-30),  B(-60, 60, -60, 50),   A(50)},
    /* 16 */ {YAtLeast(-30),  B(-60, 100, -60, 50),  A(50)},
    /* 17 */ {YAtLeast(-30),  B(0, 140, -60, 50),    A(50)},
    /* 18 */ {YAtLeast(-30),  B(0, 140, -60, 50),    A(50)},
    /* 19 */ {YAtLeast(-30),  kNoBox,                kNoAward},
    /* 20 */ {YAtLeast(-30),  B(0, 30, -60, 50),     A(50)},
    /* 21 */ {YAtLeast(-30),  B(0, 30, -60, 50),     A(50)},
    /* 22 */ {YAtLeast(-30),  B(0, 30, -60, 50),     A(50)},
    /* 23 */ {YAtLeast(-30),  B(0, 30, -60, 50),     A(50)},
    /* 24 */ {YAtLeast(-30),  B(0, 30, -60, 50),     A(50)},
    /* 25 */ {YAtLeast(-30),  B(0, 30, -60, 50),     A(50)},
    /* 26 */ {YAtLeast(-30),  B(0, 40, -60, 50),     A(50)},
    /* 27 */ {YAtLeast(-30),  B(0, 40, -60, 50),     A(50)},
    /* 28 */ {YAtLeast(-30),  B(0, 40, -60, 50),     A(50)},
    /* 29 */ {YAtLeast(-30),  B(0, 40, -60, 50),     A(50)},
    /* 30 */ {YAtLeast(-30),  B(0, 80, -40, 80),     A(50)},
    /* 31 */ {YAtLeast(-30),  B(0, 80, -40, 80),     A(50)},
    /* 32 */ {YAtLeast(-32),  B(0, 80, -40, 80),     A(50)},
    /* 33 */ {YAtLeast(-30),  B(0, 80, -40, 80),     A(50)},
    /* 34 */ {YAtLeast(-30),  B(-60, 90, -60, 70),   A(250)},
    /* 35 */ {YAtLeast(-30),  B(-60, 90, -60, 70),   A(250)},
    /* 36 */ {YAtLeast(-30),  B(-60, 90, -60, 70),   A(250)},
    /* 37 */ {YAtLeast(-30),  B(-60, 90, -60, 70),   A(250)},
    /* 38 */ {XAtMost(600),   B(60, 140, 60, 100),   A(50)},
    /* 39 */ {XAtMost(600),   B(60, 140, 60, 100),   A(50)},
    /* 40 */ {XAtMost(530),   B(60, 140, -60, 130),  A(50)},
    /* 41 */ {XAtMost(530),   B(60, 140, -60, 130),  A(300)},
    /* 42 */ {XAtMost(540),   B(60, 200, 0, 140),    A(300).K(110)},
    /* 43 */ {XAtMost(600),   B(60, 140, 0, 90),     A(300).K(50)},
    /* 44 */ {XAtMost(600),   B(60, 140, 0, 90),     A(300).K(50)},
    /* 45 */ {XAtMost(600),   B(60, 140, 0, 90),     A(300).K(50)},
    /* 46 */ {YAtLeast(-30),  B(60, 140, -60, 50),   A(300)},
    /* 47 */ {XAtMost(560),   B(60, 200, -20, 140),  A(300).K(97)},
    /* 48 */ {XAtMost(560),   B(61, 200, -20, 139),  A(300).K(185)},
    /* 49 */ {XAtMost(560),   B(62, 200, -20, 138),  A(300).K(185)},
    /* 50 */ {YAtLeast(0),    B(60, 400, 60, 240),   A(50).K(50)},
    /* 51 */ {YAtLeast(0),    B(60, 400, 60, 240),   A(50).K(50)},
    /* 52 */ {YAtLeast(0),    B(60, 400, 60, 240),   A(50).K(50)},
    /* 53 */ {YAtLeast(0),    B(80, 300, 10, 200),   A(50).K(40)},
    /* 54 */ {YAtLeast(0),    B(50, 270, 10, 200),   A(50).K(40)},
    /* 55 */ {YAtLeast(0),    B(50, 330, 10, 200),   A(50).K(35)},
    /* 56 */ {YAtLeast(0),    B(50, 390, 10, 200),   A(60).K(35)},
    /* 57 */ {YAtLeast(0),    B(50, 370, 10, 200),   A(50).K(40)},
};
// clang-format on

// The pass's sections in the order it runs them, with their pools. With no step (dx and
// dy 0) a shot moves only by the section's extra y.
struct PassSection {
  // A view of the game's own pool, not a copy. A const PassSection still gives writable shots, and
  // the tests fire by assigning to pool[0].
  std::span<PlayerShot> pool;
  // The size the pool should have. The pass test compares it with the span's real size before it
  // fires from the pool.
  int records;
  // Added to y on each call beside the shot's own step; negative is up. The tests subtract it from
  // the starting y so that the shot is tested at the point they mean.
  int yExtra;
};
// The position in this array is the section number minus 1 and also the expected running order.
// The last test relies on both, so a row must not move unless the pass changes too.
const PassSection kPassSections[kWeaponSectionCount] = {
    {gUpShots, 13, -2},           {gUpShotsLeft, 13, 0},   {gUpShotsRight, 13, 0},
    {gLaserShots, 26, 0},         {gLaserShotsUp, 26, 0},  {gLaserShotsDown, 26, 0},
    {gSpareShotsA, 26, 0},        {gSpareShotsB, 26, 0},   {gMainShots, 26, 0},
    {gMainShotsUp, 26, 0},        {gMainShotsDown, 26, 0}, {gMainShotsSteepUp, 26, 0},
    {gMainShotsSteepDown, 26, 0},
};

// ---------------------------------------------------------------------------------------
// The table expanded into cells, and the comparison.

HitCell Cell(const GateCell& gate, const BoxCell& box, const HitAward& award) {
  // Joins the three table parts into the form the code's columns use, so that both sides can be
  // compared field by field.
  HitCell cell;
  // Presence is taken from the box alone and gate.in is dropped. TableSection therefore checks
  // first that the two agree, and in TableBomb the gate is always in.
  cell.present = box.in;
  cell.hasBox = box.hasBox;
  cell.gate = gate.gate;
  cell.box = box.box;
  cell.award = award;
  return cell;
}

// Builds the expected column of one section, numbered 1 to kWeaponSectionCount; there is no range
// check. Each entry gets its gate from kEntries and its box and award from its group, and then the
// exceptions are laid over the result. Zak52Heavy in section 3 starts with gate y >= -30, box x 60
// to 80, y -60 to 50 and 300 points, and the last exception adds that the hit uses the shot up.
HitColumn TableSection(int section) {
  HitColumn column{};
  const Group group = kGroupOfSection[section - 1];
  // Row e of kEntries, kBoxes and kAwards describes the same target, so the three tables must keep
  // one common order.
  for (int e = 0; e < kHitTargetCount; ++e) {
    const EntryRow& row = kEntries[e];
    // The gate follows the section's direction and not its group, since kEntries holds just two
    // gate columns for the five groups.
    const GateCell& gate = UsesForwardGate(section) ? row.forward : row.upward;
    // A cell is left out by its gate and its box together, never by one alone.
    EXPECT_EQ(gate.in, kBoxes[e][group].in) << "table entry " << e + 1 << " section " << section;
    // Stores the group's values unchanged; cells that differ within the group are corrected below.
    column[e] = Cell(gate, kBoxes[e][group], kAwards[e][group]);
  }
  // Has to come after the loop above, which would otherwise overwrite the exceptions with the
  // values of the group.
  for (const Exception& x : kExceptions) {
    for (int s : x.sections) {
      if (s != section) continue;
      // Changes the cell in place, so the fields the exception does not name stay as the group has
      // them.
      HitCell& cell = column[x.entry - 1];
      // For FallerTall in section 6 this turns y >= -30 into y >= -3, while the box and the 50 or
      // 100 points of its group are not touched.
      if (x.what == Exception::kGate) cell.gate = x.gate;
      if (x.what == Exception::kConsume) cell.award.consume = true;
    }
  }
  return column;
}

// The bomb has one column, so there are no groups and no exceptions to apply: each row becomes a
// cell directly.
HitColumn TableBomb() {
  HitColumn column{};
  for (int e = 0; e < kHitTargetCount; ++e) {
    // The plain HitGate turns into a GateCell that is in the column through the implicit
    // constructor.
    column[e] = Cell(kBomb[e].gate, kBomb[e].box, kBomb[e].award);
  }
  return column;
}

// Gives the relation as it reads in failure messages. Compare also decides equality on this text,
// so a new relation needs a case of its own here to be told apart.
const char* RelationText(HitGate::Relation r) {
  switch (r) {
    case HitGate::kYAtLeast: return "y >=";
    case HitGate::kXAtMost: return "x <=";
    case HitGate::kXBelow: return "x <";
  }
  // Reached when the value is none of the three relations; the caller then still gets a printable
  // text.
  return "?";
}

// Collects the fields in which one cell of the code differs from the table, each as
// "<where> <field>: code <value>, table <value>".
class CellDiff {
 public:
  // Keeps its own copy of the text, so the object may outlive the string it was made from.
  explicit CellDiff(std::string where) : where_(std::move(where)) {}

  // Both values must have the same type T. Callers write Field<std::string> for C strings so that
  // the characters are compared and not the pointers, and Field<int> for enum values that have
  // been cast.
  template <class T>
  void Field(const char* field, const T& code, const T& table) {
    // Exact comparison, for floats as well. The gate limits in the table are small whole numbers,
    // which a float holds exactly, so no tolerance is needed.
    if (code == table) return;
    std::ostringstream out;
    // With boolalpha the flags print as true and false, which keeps them apart from numbers such
    // as the points or the rate.
    out << std::boolalpha << where_ << ' ' << field << ": code " << code << ", table " << table;
    // A non-fatal failure: the comparison goes on, and one run lists all differing fields. gtest
    // reports this line as the place for each of them, so the text has to name the cell.
    ADD_FAILURE() << out.str();
  }

  // Compares in stages, so that one real difference does not bring a string of others that merely
  // follow from it: presence first, then whether there is a box, then the values.
  void Compare(const HitCell& code, const HitCell& table) {
    Field("present", code.present, table.present);
    if (!code.present || !table.present) return;  // a skipped entry has no other values
    Field("hasBox", code.hasBox, table.hasBox);
    // Compared as text so that a failure shows "y >=" against "x <=" and not two bare enum
    // numbers.
    Field<std::string>("gate.relation", RelationText(code.gate.relation),
                       RelationText(table.gate.relation));
    Field("gate.limit", code.gate.limit, table.gate.limit);
    // If one side has no box, the hasBox line above has already reported it, and four differences
    // in the ends would add nothing. For the inert entry the gate and the award are still
    // compared.
    if (code.hasBox && table.hasBox) {
      Field("box.xlo", code.box.xlo, table.box.xlo);
      Field("box.xhi", code.box.xhi, table.box.xhi);
      Field("box.ylo", code.box.ylo, table.box.ylo);
      Field("box.yhi", code.box.yhi, table.box.yhi);
    }
    // The award is compared for entries without a box too, so the inert entry has to carry an
    // empty award in the code.
    Field("award.points", code.award.points, table.award.points);
    Field("award.flat20", code.award.flat20, table.award.flat20);
    Field("award.consume", code.award.consume, table.award.consume);
    Field("award.rate", code.award.rate, table.award.rate);
    Field("award.counter", code.award.counter, table.award.counter);
  }

 private:
  std::string where_;
};

// "entry 12 "Zak9Faller" section 7": the entry by its number and its name in the table.
std::string Where(int e, const std::string& column = "") {
  // The index e counts from 0 and the printed number from 1, to match the numbers in front of the
  // table rows.
  std::string where = "entry " + std::to_string(e + 1) + " \"" + kEntries[e].name + "\"";
  // Without a column name the text ends after the entry's name, with no trailing space.
  return column.empty() ? where : where + " " + column;
}

// ---------------------------------------------------------------------------------------
// The tests.

TEST(TargetListValues, Entries) {
  // Fatal on purpose of safety for the loop: it runs to kHitTargetCount, and with a shorter table
  // it would read past the end.
  ASSERT_EQ(std::size(kEntries), static_cast<std::size_t>(kHitTargetCount));
  for (int e = 0; e < kHitTargetCount; ++e) {
    const HitTarget& code = gHitTargetTable[e];
    const EntryRow& table = kEntries[e];
    // Made anew for each entry, because the place it prints is fixed when it is constructed.
    CellDiff diff(Where(e));
    diff.Field<std::string>("name", code.name, table.name);
    // HitTargetKind is a scoped enum, which a stream does not print by itself, so both sides go in
    // as ints.
    diff.Field<int>("kind", static_cast<int>(code.kind), static_cast<int>(table.kind));
    diff.Field("records", code.records, table.records);
    // The expected flag is derived from the record type. LaserGunshipA is a kEnemySlot and gives
    // false; its neighbor LaserGunshipB is a kHeavyEnemySlot and gives true.
    diff.Field("hasHitPoints", code.hasHitPoints,
               table.type == kHeavyEnemySlot || table.type == kBossState);
  }
}

TEST(TargetListValues, ShotSections) {
  // These two checks stop the test before TableSection indexes either table up to kHitTargetCount.
  ASSERT_EQ(std::size(kBoxes), static_cast<std::size_t>(kHitTargetCount));
  ASSERT_EQ(std::size(kAwards), static_cast<std::size_t>(kHitTargetCount));
  // Counts the cells of the table, not those of the code, so the total at the end guards against a
  // kLeftOut that is missing or typed in the wrong row.
  int present = 0;
  for (int section = 1; section <= kWeaponSectionCount; ++section) {
    const HitColumn& code = SectionColumn(section);
    // Held by value, as it is put together afresh for each section; the code's column above is
    // just referred to.
    const HitColumn table = TableSection(section);
    for (int e = 0; e < kHitTargetCount; ++e) {
      CellDiff(Where(e, "section " + std::to_string(section))).Compare(code[e], table[e]);
      present += table[e].present ? 1 : 0;
    }
  }
  // Four entries are left out of five sections.
  EXPECT_EQ(present, kWeaponSectionCount * kHitTargetCount - 4 * 5);
}

TEST(TargetListValues, BombColumn) {
  // Stops the test here if the sizes differ, since TableBomb reads one row for each target in the
  // list.
  ASSERT_EQ(std::size(kBomb), static_cast<std::size_t>(kHitTargetCount));
  const HitColumn& code = BombColumn();
  const HitColumn table = TableBomb();
  for (int e = 0; e < kHitTargetCount; ++e) {
    // A check on the table itself: no bomb row may be written with kLeftOut as its box.
    EXPECT_TRUE(table[e].present);
    CellDiff(Where(e, "bomb")).Compare(code[e], table[e]);
  }
}

// ---------------------------------------------------------------------------------------
// The pass: each section's pool tested with its own column, in the pass's order.

class TargetListPass : public CollisionTest {
 protected:
  // Puts every record of entry e at (x, y), fires one still shot from the section's pool
  // that comes to rest at (sx, sy), runs the pass; returns the score it made.
  int Probe(int section, int e, float x, float y, int sx, int sy, int32_t* active = nullptr) {
    // Takes targets from an earlier probe out of play and sets the score to 0, so the returned
    // score belongs to this one shot.
    ParkAll();
    const TargetRef& ref = Targets()[e];
    // All records of the entry share one point, so a hit is expected to score once per record.
    // Zak1Straight, with three records at 150 points, gives 450 in section 1.
    for (int i = 0; i < ref.count; ++i) ref.place(i, x, y);
    const PassSection& pass = kPassSections[section - 1];
    PlayerShot& shot = pass.pool[0];
    // Starts the shot so that the section's own motion carries it to (sx, sy). Section 1 has
    // yExtra -2, so for sy 300 the shot starts at 302 and is moved up to 300 before it is tested.
    shot = PlayerShot{sx, sy - pass.yExtra, 0, 0, 1};
    PlayerShotsCollide();
    // Confirms the resting point. If a section's motion changes, this fails and shows that the
    // score was taken at another point than the one intended.
    EXPECT_EQ(shot.x, sx);
    EXPECT_EQ(shot.y, sy);
    // Optional output: the gate probes pass no pointer because they look at the score alone.
    if (active) *active = shot.active;
    return gScore;
  }
};

// Through the pass, a shot of each section hits every entry of that section's column on
// both corners of its box with its award and its using up, misses one pixel outside each
// edge, and meets the gate on its limit but not past it. Then the order: Zak60HeavyA,
// counted up by the upward and spare sections and worn down by the others, breaks on the
// counting hit only when that section runs before the wearing one.
TEST_F(TargetListPass, EachSectionTestsItsPoolWithItsColumnInOrder) {
  // Counts the cells that were really probed, so that a skip condition that became too wide would
  // show up in the total.
  int probed = 0;
  for (int section = 1; section <= kWeaponSectionCount; ++section) {
    const PassSection& pass = kPassSections[section - 1];
    // Fatal, because the probes below write to slot 0 of this pool.
    ASSERT_EQ(pass.pool.size(), static_cast<std::size_t>(pass.records)) << "section " << section;
    // The expectations come from the typed table and not from SectionColumn, so the pass is held
    // against an independent source.
    const HitColumn table = TableSection(section);
    for (int e = 0; e < kHitTargetCount; ++e) {
      const HitCell& cell = table[e];
      // The inert entry has no box to aim at, and a left-out entry has no values, so neither can
      // be probed.
      if (!cell.present || !cell.hasBox) continue;
      SCOPED_TRACE(Where(e, "section " + std::to_string(section)));
      const HitBox& b = cell.box;
      // The size of the real pool, which is also the number of records that Probe puts in play.
      const int records = Targets()[e].count;
      // Zak60HeavyA's count starts at 280, so a counting hit breaks it and scores.
      const int each = cell.award.counter ? 500 : cell.award.flat20 ? 20 : cell.award.points;
      // Two opposite corners show that all four ends belong to the box. Each of the four misses
      // breaks one end and keeps the other axis inside, so a failure names the edge. For
      // Zak1Straight in section 1, points (180, 240) and (370, 350) hit, while (179, 240), (371,
      // 350), (180, 239) and (370, 351) miss.
      const struct {
        const char* what;
        int dx, dy;  // the shot's point from the records' corner (300, 300)
        bool hit;
      } probes[] = {
          {"on xlo, ylo", b.xlo, b.ylo, true},      {"on xhi, yhi", b.xhi, b.yhi, true},
          {"left of xlo", b.xlo - 1, b.ylo, false}, {"right of xhi", b.xhi + 1, b.yhi, false},
          {"above ylo", b.xlo, b.ylo - 1, false},   {"below yhi", b.xhi, b.yhi + 1, false},
      };
      // The corner (300, 300) meets every gate in the table, as the lowest x limit is 440 and the
      // highest y limit is 0, so these probes depend on the box alone.
      for (const auto& p : probes) {
        // Starts at -1, which is neither of the two expected values, so a flag that Probe did not
        // fill in cannot pass for a result.
        int32_t active = -1;
        // A shot that is used up is still expected to score on all records in this call.
        // DiagonalCrosserLeft in section 3 has three records at 150 points, so 450 is expected
        // although the shot ends inactive.
        EXPECT_EQ(Probe(section, e, 300.0f, 300.0f, 300 + p.dx, 300 + p.dy, &active),
                  p.hit ? records * each : 0)
            << "score, shot " << p.what;
        // The shot goes down just when it hits and the award uses it up. A miss has to leave it
        // live in any column.
        EXPECT_EQ(active, p.hit && cell.award.consume ? 0 : 1) << "shot active, " << p.what;
      }
      // On the gate's limit, then the next float past it.
      const HitGate& g = cell.gate;
      // Tells which coordinate the gate bounds; the other one stays at 300 in the probes.
      const bool onY = g.relation == HitGate::kYAtLeast;
      float on = g.limit;
      // The nearest float outside the limit: below it for a y gate, above it for an x gate.
      float past = onY ? Below(g.limit) : Above(g.limit);
      // A strict limit does not pass itself, so the two values shift by one float: for 440 the
      // passing x is the float just below, and 440 itself is the one that must miss.
      if (g.relation == HitGate::kXBelow) {
        on = Below(g.limit);
        past = g.limit;
      }
      // Both values are copied from on and past unchanged, so the exact test at == on below
      // reliably tells the two rounds apart.
      for (const float at : {on, past}) {
        const float x = onY ? 300.0f : at;
        const float y = onY ? at : 300.0f;
        // The cast drops the fraction, so the shot is aimed from the target's whole-pixel corner.
        // For XAtMost(600) both the limit and the next float above become 600, the shot stands at
        // the same point in both rounds, and the gate alone decides the result.
        const int sx = static_cast<int>(x) + b.xhi;
        // Uses the lower end of the box, which keeps the shot on the field when the target is
        // above it. For Zak1Straight in section 1 that is -45 + 50 = 5, while the upper end would
        // give -105, beyond the -60 at which upward shots are retired.
        const int sy = static_cast<int>(y) + b.yhi;
        // Past the gate the score must be 0 although the shot lies on the corner of the box, which
        // shows that the gate is looked at apart from the box.
        EXPECT_EQ(Probe(section, e, x, y, sx, sy), at == on ? records * each : 0)
            << (at == on ? "on" : "past") << " the gate " << RelationText(g.relation) << ' '
            << g.limit;
      }
      // One per cell, after both the box and the gate probes have run.
      ++probed;
    }
  }
  // One entry less than in ShotSections, as the inert one is skipped in each section: 13 * 56 - 20
  // = 708 for the 57 rows.
  EXPECT_EQ(probed, kWeaponSectionCount * (kHitTargetCount - 1) - 4 * 5);

  // The order, between the counting and the wearing sections. Zak60HeavyA at 24.5 hit
  // points: a counting hit first takes it to 25.5, which breaks it and scores 500 before the
  // wearing hit scores 300; a wearing hit first leaves it near 13, and the count stays
  // below 25.
  const int counting[] = {1, 2, 3, 7, 8};
  // With the five counting sections this makes 40 pairs. Together with those above, these numbers
  // cover all thirteen sections.
  const int wearing[] = {4, 5, 6, 9, 10, 11, 12, 13};
  for (int c : counting) {
    for (int w : wearing) {
      // Each pair starts afresh, since the last one left the heavy with changed hit points,
      // perhaps broken, and a score above 0.
      ParkAll();
      Place(gZak60HeavyA, 300.0f, 300.0f);
      // Half a point under the 25 at which a counting hit breaks it. One count is enough if it
      // comes first, and not enough once the other hit has taken something off.
      gZak60HeavyA.hitPoints = 24.5f;
      // The point (370, 300) lies 70 right of the heavy's corner and level with it, inside the box
      // of all thirteen sections. Only section 1 needs the correction for its extra y.
      kPassSections[c - 1].pool[0] = PlayerShot{370, 300 - kPassSections[c - 1].yExtra, 0, 0, 1};
      // The wearing sections have no extra y, so this shot starts where it will be tested.
      kPassSections[w - 1].pool[0] = PlayerShot{370, 300, 0, 0, 1};
      PlayerShotsCollide();
      // Section numbers follow the running order, so the smaller number goes first. Section 7
      // against section 4 is a case where the wearing hit comes before the counting one.
      const bool countedFirst = c < w;
      const std::string order = "section " + std::to_string(c) + " should run " +
                                (countedFirst ? "before" : "after") + " section " +
                                std::to_string(w);
      // The flag records whether the counting hit found enough hit points, so it shows the order
      // directly.
      EXPECT_EQ(gZak60HeavyA.hit, countedFirst ? 1 : 0) << "Zak60HeavyA hit flag: " << order;
      // 800 is 500 for the break and 300 for the wearing hit, which still scores on the broken
      // heavy in the same call. When the wearing hit runs first, its 300 stand alone, because a
      // count that stays below 25 scores nothing.
      EXPECT_EQ(gScore, countedFirst ? 800 : 300) << "score: " << order;
    }
  }
}

}  // namespace
