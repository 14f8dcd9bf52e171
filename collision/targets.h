#pragma once
// The hit target list: every enemy pool, single enemy, mid-boss and boss of stages 1 to 8,
// in the one fixed order in which both hit passes test them, whether or not the running
// stage has spawned them. Each weapon has a column of values for the list: a gate the
// record must pass, a box its shot's point must lie in, the award and what the hit does to
// the shot and the target's hit points.
#include <array>
#include <cstdint>

#include "shapes/enemies/records.h"

// Three enemy records that nothing spawns, moves or draws; only the wave reset writes
// them. They have no hit box and no hit setter.
extern EnemySlot gInertTargets[3];

// A record can be hit only while its untruncated float position passes the gate.
struct HitGate {
  enum Relation : uint8_t {
    kYAtLeast,  // y >= limit
    kXAtMost,   // x <= limit
    kXBelow,    // x < limit
  };
  Relation relation;
  float limit;
  constexpr bool operator==(const HitGate&) const = default;
};

// A box around the record's position truncated toward zero (tx, ty): the shot's point
// (sx, sy) hits when tx + xlo <= sx <= tx + xhi and ty + ylo <= sy <= ty + yhi.
struct HitBox {
  int xlo, xhi, ylo, yhi;
  constexpr bool operator==(const HitBox&) const = default;
};

// Hit points a hit takes off a boss or mid-boss, per second of gFrameSeconds.
using DamageRate = float;

// What a hit does besides calling the target's hit setter.
struct HitAward {
  int points = 0;        // handed to ScoreAdd
  bool flat20 = false;   // 20 added to the score as it is, without the course or bomb terms
  bool consume = false;  // the hit clears the shot's active flag
  DamageRate rate = 0;   // 0: the hit leaves the hit points alone
  bool counter = false;  // hit points raised by 1 per hit; setter and points only from 25 up
  constexpr bool operator==(const HitAward&) const = default;
};

// One entry's values in one weapon's column.
struct HitCell {
  bool present = false;  // false: this weapon skips the entry altogether
  bool hasBox = false;   // false: the gate is tested and nothing follows (the inert entry)
  HitGate gate{};
  HitBox box{};
  HitAward award{};
  constexpr bool operator==(const HitCell&) const = default;
};

inline constexpr int kHitTargetCount = 57;
using HitColumn = std::array<HitCell, kHitTargetCount>;

// The columns: one per section of the shot pass (1 to 13, in the order the pass runs
// them; see PlayerShotsCollide) and the bomb's.
inline constexpr int kWeaponSectionCount = 13;
const HitColumn& SectionColumn(int section);
const HitColumn& BombColumn();

enum class HitTargetKind : uint8_t {
  kPool,    // records walked from slot 0 up; the setter takes the slot
  kSingle,  // one enemy record; the setter takes nothing
  kBoss,    // a boss block; the setter takes nothing
  kInert,   // gInertTargets: gate only, no box, no setter
};

// One entry of the list: its records and the walk that applies one column's cell to each.
struct HitTarget {
  const char* name;
  HitTargetKind kind;
  int records;        // the walk visits this many records
  bool hasHitPoints;  // a record whose hit points a damage rate or counter may change
  void (*test)(const HitCell& cell, int sx, int sy, int32_t& shotActive);
};
using HitTargetTable = std::array<HitTarget, kHitTargetCount>;
extern const HitTargetTable gHitTargetTable;

// Tests one live shot whose point is (sx, sy) against every record of every entry, in list
// order, with the values of the given column: hit setters, awards and damage follow, and a
// consuming hit clears shotActive. A consumed shot is still tested against the rest of the
// list with the same point.
void TestShotAgainstTargets(const HitColumn& column, int sx, int sy, int32_t& shotActive);
