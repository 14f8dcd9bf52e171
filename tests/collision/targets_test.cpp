// The target list: which records each entry walks and in what order, the shape of the
// weapon columns, and the test block on a few representative entries (gate, truncation,
// box edges, using up, damage).
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/collision/collision_fixture.h"

namespace {

using namespace collisiontest;

// Columns 1 to 13 are the shot sections, 14 the bomb's.
constexpr int kBombColumnNumber = 14;
const HitColumn& Column(int number) {
  return number == kBombColumnNumber ? BombColumn() : SectionColumn(number);
}

using TargetList = CollisionTest;

// For every column and every entry it holds: with only that entry's records in play, all
// at a point inside their box, one shot hits every record of that entry (through that
// entry's own setter) and nothing else, and the award comes once per record. This pins
// each entry to its storage and setter, the order of the list and the number of records
// each walk visits (walked by the storage's real size).
TEST_F(TargetList, EveryEntryWalksItsOwnRecords) {
  const std::vector<TargetRef>& refs = Targets();
  ASSERT_EQ(refs.size(), static_cast<std::size_t>(kHitTargetCount));
  for (int e = 0; e < kHitTargetCount; ++e) {
    EXPECT_EQ(gHitTargetTable[e].name, refs[e].name) << "entry " << e + 1;
    EXPECT_EQ(gHitTargetTable[e].records, refs[e].count) << refs[e].name;
  }
  const int sx = 300;
  const int sy = 300;
  for (int number = 1; number <= kBombColumnNumber; ++number) {
    const HitColumn& column = Column(number);
    for (int e = 0; e < kHitTargetCount; ++e) {
      const HitCell& cell = column[e];
      if (!cell.present || !cell.hasBox) continue;
      SCOPED_TRACE("column " + std::to_string(number) + ", " + refs[e].name);
      ParkAll();
      // The boss reset leaves the hit flags of bosses 2 to 8 as they were.
      for (const TargetRef& ref : refs) {
        for (int i = 0; i < ref.count; ++i) ref.clearHit(i);
      }
      const float x = static_cast<float>(sx - cell.box.xlo);
      const float y = static_cast<float>(sy - cell.box.ylo);
      for (int i = 0; i < refs[e].count; ++i) refs[e].place(i, x, y);
      // Enough hit points left for a counter hit to count, few enough for damage to break.
      if (refs[e].setHitPoints) refs[e].setHitPoints(cell.award.counter ? 30.0f : 0.5f);
      int32_t active = 1;
      TestShotAgainstTargets(column, sx, sy, active);
      for (int f = 0; f < kHitTargetCount; ++f) {
        for (int i = 0; i < refs[f].count; ++i) {
          ASSERT_EQ(refs[f].hitFlag(i), f == e ? 1 : 0) << refs[f].name << " slot " << i;
        }
      }
      const int each = cell.award.flat20 ? 20 : cell.award.points;
      EXPECT_EQ(gScore, refs[e].count * each);
      EXPECT_EQ(active, cell.award.consume ? 0 : 1);
    }
  }
}

// The inert records never cause anything, wherever they stand, and a record whose skip
// flag is set is passed over, whatever the column.
TEST_F(TargetList, InertAndSkippedRecordsAreNeverHit) {
  for (int number = 1; number <= kBombColumnNumber; ++number) {
    SCOPED_TRACE("column " + std::to_string(number));
    ParkAll();
    for (EnemySlot& r : gInertTargets) Place(r, 300.0f, 300.0f);
    for (EnemySlot& r : gZak2RiserPool) {
      Place(r, 300.0f, 300.0f);
      r.hitTestOff = 1;
    }
    gBoss1.x = 250.0f;
    gBoss1.y = 150.0f;
    gBoss1.noHit = 1;
    const float hp = gBoss1.hp;
    int32_t active = 1;
    TestShotAgainstTargets(Column(number), 310, 310, active);
    EXPECT_EQ(active, 1);
    EXPECT_EQ(gScore, 0);
    for (const EnemySlot& r : gZak2RiserPool) EXPECT_EQ(r.hit, 0);
    EXPECT_EQ(gBoss1.hitFlag, 0);
    EXPECT_EQ(gBoss1.hp, hp);
  }
}

// ---------------------------------------------------------------------------------------
// The shape of the columns.

std::set<int> AbsentEntries(const HitColumn& column) {
  std::set<int> numbers;
  for (int e = 0; e < kHitTargetCount; ++e) {
    if (!column[e].present) numbers.insert(e + 1);
  }
  return numbers;
}

// The upward and spare sections (1, 2, 3, 7, 8) leave out SideEntryLeftLow,
// SideEntryRightLow, Zak60HeavyB and Zak60HeavyC; the other sections and the bomb hold all.
TEST(TargetColumns, EntriesLeftOutOfTheUpwardSections) {
  const std::set<int> upward = {32, 33, 48, 49};
  for (int number = 1; number <= kBombColumnNumber; ++number) {
    const bool isUpward = number <= 3 || number == 7 || number == 8;
    EXPECT_EQ(AbsentEntries(Column(number)), isUpward ? upward : std::set<int>{})
        << "column " << number;
  }
}

// The bomb's column is section 4's, without using anything up, except that the twelve
// single entries 38 to 49 reach further right: to 140 where section 4 stops at 80, to 200
// where it stops at 138 to 140.
TEST(TargetColumns, BombIsSection4ReachingFurtherRight) {
  const HitColumn& bomb = BombColumn();
  const HitColumn& laser = SectionColumn(4);
  for (int e = 0; e < kHitTargetCount; ++e) {
    SCOPED_TRACE("entry " + std::to_string(e + 1));
    const HitCell& b = bomb[e];
    const HitCell& l = laser[e];
    EXPECT_EQ(b.present, l.present);
    EXPECT_EQ(b.hasBox, l.hasBox);
    EXPECT_EQ(b.gate, l.gate);
    EXPECT_EQ(b.award.points, l.award.points);
    EXPECT_EQ(b.award.rate, l.award.rate);
    EXPECT_FALSE(b.award.consume);
    EXPECT_FALSE(b.award.flat20);
    EXPECT_FALSE(b.award.counter);
    HitBox expected = l.box;
    if (e + 1 >= 38 && e + 1 <= 49) {
      EXPECT_TRUE(l.box.xhi == 80 || (l.box.xhi >= 138 && l.box.xhi <= 140));
      expected.xhi = l.box.xhi == 80 ? 140 : 200;
    }
    EXPECT_EQ(b.box, expected);
  }
}

// Sections 9 to 13 (the main shots) have section 4's column with their own lower y ends.
TEST(TargetColumns, MainShotSectionsAreSection4WithOtherLowerY) {
  const HitColumn& laser = SectionColumn(4);
  for (int number = 9; number <= 13; ++number) {
    const HitColumn& column = SectionColumn(number);
    for (int e = 0; e < kHitTargetCount; ++e) {
      SCOPED_TRACE("section " + std::to_string(number) + ", entry " + std::to_string(e + 1));
      HitCell expected = laser[e];
      expected.box.ylo = column[e].box.ylo;
      EXPECT_EQ(column[e], expected);
      EXPECT_EQ(column[e], SectionColumn(9)[e]);
    }
  }
}

// Within the grouped sections only the exception cells differ: FallerTall's gate (3, 6, 8),
// the gunships' gate and Zak52Heavy's using up (3), DiagonalCrosserLeft's using up (3, 8).
TEST(TargetColumns, GroupedSectionsDifferOnlyInTheirExceptions) {
  struct Pair {
    int section;
    int like;
    std::set<int> differing;
  };
  const Pair pairs[] = {
      {7, 2, {}},
      {3, 2, {10, 15, 38, 39, 42}},
      {8, 2, {10, 15}},
      {6, 5, {15}},
  };
  for (const Pair& p : pairs) {
    std::set<int> differing;
    for (int e = 0; e < kHitTargetCount; ++e) {
      if (!(SectionColumn(p.section)[e] == SectionColumn(p.like)[e])) differing.insert(e + 1);
    }
    EXPECT_EQ(differing, p.differing) << "section " << p.section << " against " << p.like;
  }
}

// ---------------------------------------------------------------------------------------
// The test block on representative entries.

struct Representative {
  const char* what;
  int entry;  // 1 to 57
  int section;
  float x, y;    // where the record stands (whole numbers)
  HitBox box;    // its box in that section
  HitGate gate;  // its gate in that section
};

const Representative kRepresentatives[] = {
    {"pool Zak2Riser", 2, 4, 100, 100, {-40, 60, -60, 60}, {HitGate::kYAtLeast, -30}},
    {"single GunshipA", 38, 4, 440, 100, {60, 80, 60, 100}, {HitGate::kXAtMost, 600}},
    {"mid-boss Zak52Heavy", 42, 4, 200, 100, {60, 140, 0, 140}, {HitGate::kXAtMost, 540}},
    {"boss Boss1", 50, 4, 300, 50, {60, 400, 60, 240}, {HitGate::kYAtLeast, 0}},
    {"flat 20 EdgeDiverLeft", 21, 2, 100, 100, {0, 30, -60, 50}, {HitGate::kYAtLeast, -30}},
};

class TestBlock : public CollisionTest {
 protected:
  // Puts the representative's first record at (x, y) and tests one shot at (sx, sy);
  // true when it scored.
  bool Hits(const Representative& r, float x, float y, int sx, int sy) {
    ParkAll();
    Targets()[r.entry - 1].place(0, x, y);
    Shoot(r.section, sx, sy);
    return gScore > 0;
  }
};

// A point on each edge of the box hits; one pixel outside misses.
TEST_F(TestBlock, BoxEdgesAreInclusive) {
  for (const Representative& r : kRepresentatives) {
    SCOPED_TRACE(r.what);
    const int tx = static_cast<int>(r.x);
    const int ty = static_cast<int>(r.y);
    const HitBox& b = r.box;
    EXPECT_TRUE(Hits(r, r.x, r.y, tx + b.xlo, ty + b.ylo));
    EXPECT_TRUE(Hits(r, r.x, r.y, tx + b.xhi, ty + b.yhi));
    EXPECT_FALSE(Hits(r, r.x, r.y, tx + b.xlo - 1, ty + b.ylo));
    EXPECT_FALSE(Hits(r, r.x, r.y, tx + b.xlo, ty + b.ylo - 1));
    EXPECT_FALSE(Hits(r, r.x, r.y, tx + b.xhi + 1, ty + b.yhi));
    EXPECT_FALSE(Hits(r, r.x, r.y, tx + b.xhi, ty + b.yhi + 1));
  }
}

// A record exactly on its gate's limit can be hit; the next float past it cannot, although
// its truncated position, and so its box, is the same.
TEST_F(TestBlock, GateOnTheFloatPosition) {
  for (const Representative& r : kRepresentatives) {
    SCOPED_TRACE(r.what);
    const bool onY = r.gate.relation == HitGate::kYAtLeast;
    const float limit = r.gate.limit;
    const float past = onY ? Below(limit) : Above(limit);
    const float x = onY ? r.x : limit;
    const float y = onY ? limit : r.y;
    const int sx = static_cast<int>(x) + r.box.xlo;
    const int sy = static_cast<int>(y) + r.box.ylo;
    EXPECT_TRUE(Hits(r, x, y, sx, sy));
    EXPECT_FALSE(Hits(r, onY ? x : past, onY ? past : y, sx, sy));
  }
}

// Positions truncate toward zero: a record at x -0.5 (or y -0.5) has its box around 0, not
// -1.
TEST_F(TestBlock, TargetPositionTruncatesTowardZero) {
  const Representative& riser = kRepresentatives[0];
  EXPECT_TRUE(Hits(riser, -0.5f, 100.0f, 60, 100));
  EXPECT_FALSE(Hits(riser, -0.5f, 100.0f, 61, 100));
  EXPECT_TRUE(Hits(riser, 100.0f, -0.5f, 100, 60));
  EXPECT_FALSE(Hits(riser, 100.0f, -0.5f, 100, 61));
}

// A laser shot over two Zak1Straight records hits and scores both and flies on.
TEST_F(TargetList, ALaserShotHitsEveryRecordItOverlaps) {
  Place(gZak1StraightPool[0], 300.0f, 200.0f);
  Place(gZak1StraightPool[2], 320.0f, 210.0f);
  EXPECT_EQ(Shoot(4, 330, 220), 1);
  EXPECT_EQ(gZak1StraightPool[0].hit, 1);
  EXPECT_EQ(gZak1StraightPool[1].hit, 0);
  EXPECT_EQ(gZak1StraightPool[2].hit, 1);
  EXPECT_EQ(gScore, 100);
}

// A shot used up by Zak52Heavy still hits Boss1 further down the list in the same test.
TEST_F(TargetList, AUsedUpShotStillHitsTheEntriesAfterIt) {
  Place(gZak52Heavy, 200.0f, 100.0f);
  gBoss1.x = 200.0f;
  gBoss1.y = 100.0f;
  const int plays = BomPlays();
  EXPECT_EQ(Shoot(4, 300, 200), 0);
  EXPECT_EQ(gZak52Heavy.hitPoints, 280.0f - 110.0f * 0.125f);
  EXPECT_EQ(gBoss1.hitFlag, 1);
  EXPECT_EQ(gBoss1.hp, 620.0f - 50.0f * 0.125f);
  EXPECT_EQ(BomPlays(), plays + 1);
  EXPECT_EQ(gScore, 300 + 50);
}

// A mid-boss's setter runs only once its hit points are at or below 0 after the hit; every
// hit scores 300.
TEST_F(TargetList, MidBossBreaksOnlyWhenItsHitPointsAreGone) {
  struct Case {
    float hitPoints;
    float after;
    int hit;
  };
  const Case cases[] = {{1.0f, 1.0f - 110.0f * 0.016f, 1}, {2.0f, 2.0f - 110.0f * 0.016f, 0}};
  for (const Case& c : cases) {
    ParkAll();
    gFrameSeconds = 0.016f;
    Place(gZak52Heavy, 200.0f, 100.0f);
    gZak52Heavy.hitPoints = c.hitPoints;
    EXPECT_EQ(Shoot(4, 300, 200), 0);
    EXPECT_FLOAT_EQ(gZak52Heavy.hitPoints, c.after);
    EXPECT_EQ(gZak52Heavy.hit, c.hit) << "from " << c.hitPoints;
    EXPECT_EQ(gScore, 300);
  }
}

// A boss loses K x gFrameSeconds per hit and is hit on every frame of overlap: with a step
// of 0.125 s Boss4 (K 40 in section 4) goes from 800 to 0 on exactly the 160th hit.
TEST_F(TargetList, BossDamageReachesZeroOnTheExpectedHit) {
  gBoss4.x = 200.0f;
  gBoss4.y = 100.0f;
  for (int hit = 1; hit <= 160; ++hit) {
    Shoot(4, 300, 200);
    ASSERT_EQ(gBoss4.hp, 800.0f - 5.0f * hit) << "hit " << hit;
  }
  EXPECT_EQ(gBoss4.hp, 0.0f);
  EXPECT_EQ(gScore, 160 * 50);
}

// ---------------------------------------------------------------------------------------
// The hit setters.

using HitSetters = CollisionTest;

// A pool setter marks its slot and nothing else; a slot outside the pool changes nothing.
TEST_F(HitSetters, PoolSettersMarkOnlyTheirSlot) {
  struct Case {
    const char* name;
    void (*setter)(int);
    int entry;
  };
  const Case cases[] = {
      {"Zak1Straight", Zak1StraightHit, 1},
      {"Zak51DiverLeft", Zak51DiverLeftHit, 17},
      {"CornerDiverTopLeft", CornerDiverTopLeftHit, 20},
      {"WaveDiverRight", WaveDiverRightHit, 25},
      {"DiagonalCrosserLeft", DiagonalCrosserLeftHit, 10},
      {"SideEntryRightLow", SideEntryRightLowHit, 33},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TargetRef& ref = Targets()[c.entry - 1];
    ASSERT_EQ(ref.name, c.name);
    const int plays = BomPlays();
    c.setter(-1);
    c.setter(ref.count);
    for (int i = 0; i < ref.count; ++i) EXPECT_EQ(ref.hitFlag(i), 0);
    EXPECT_EQ(BomPlays(), plays);
    c.setter(ref.count - 1);
    for (int i = 0; i < ref.count; ++i) EXPECT_EQ(ref.hitFlag(i), i == ref.count - 1 ? 1 : 0);
  }
}

// SideEntryRightLow's setter and every boss setter sound the explosion on every call, also
// when the flag is already set; the other setters are silent.
TEST_F(HitSetters, SoundingSetters) {
  const int before = BomPlays();
  SideEntryRightLowHit(2);
  SideEntryRightLowHit(2);
  EXPECT_EQ(BomPlays(), before + 2);
  void (*const bosses[])() = {Boss1Hit, Boss2Hit, Boss3Hit, Boss4Hit,
                              Boss5Hit, Boss6Hit, Boss7Hit, Boss8Hit};
  for (std::size_t b = 0; b < std::size(bosses); ++b) {
    const int plays = BomPlays();
    bosses[b]();
    EXPECT_EQ(BomPlays(), plays + 1) << "boss " << b + 1;
    EXPECT_EQ(Targets()[49 + b].hitFlag(0), 1) << "boss " << b + 1;
  }
  const int plays = BomPlays();
  Zak1StraightHit(0);
  GunshipAHit();
  Zak52HeavyHit();
  Zak50GunshipHit();
  EXPECT_EQ(BomPlays(), plays);
  EXPECT_EQ(gGunshipA.hit, 1);
  EXPECT_EQ(gZak52Heavy.hit, 1);
  EXPECT_EQ(gZak50Gunship.hit, 1);
}

}  // namespace
