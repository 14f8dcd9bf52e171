#pragma once
// One drop-pair family of any boss, as constants over its pool: where Fire places a pair
// from the boss's corner, how the pair flies, leaves and touches the ship, and which cells it
// shows. Each boss writes its named operations as thin calls over these.
#include <cstdint>

#include "shapes/bosses/records.h"
#include "shapes/enemies/drop_pairs.h"
#include "shapes/enemies/family.h"
#include "shapes/enemies/group_schedule.h"

// How a family's pairs fly: falling side by side, or leftwards one above the other.
enum class Flight { kFalls, kFliesLeft };

// What sets one family apart. The pair's two offsets lie across its flight (from the boss's
// x for falling pairs, from its y for pairs flying left), the started record's own offset
// along it.
struct TwinDropFamily {
  BulletSlot (&pool)[20];
  const float& bossX;
  const float& bossY;
  const int& picture;
  CellRect even, odd;
  float evenOffset, oddOffset, ownOffset;
  Flight flight;
  float speed;  // px/s, stored into the record by every Move
  ContactBox box;
};

// The clock of the families that fire all ten pairs: 140 calls, the pairs at 10 to 50 and 80
// to 120.
inline constexpr ScheduleGroup kTenPairGroups[] = {
    {0, 2, 10},  {2, 2, 20},  {4, 2, 30},   {6, 2, 40},   {8, 2, 50},
    {10, 2, 80}, {12, 2, 90}, {14, 2, 100}, {16, 2, 110}, {18, 2, 120}};
inline constexpr int32_t kTenPairPeriod = 140;

// The cells of the drop sheet: the big drop, the split pair's left and right halves.
// clang-format off
inline constexpr CellRect kBigDrop{.left = 120, .top = 0, .right = 160, .bottom = 40};
inline constexpr CellRect kSplitLeft{.left = 80, .top = 0, .right = 120, .bottom = 40};
inline constexpr CellRect kSplitRight{.left = 160, .top = 0, .right = 200, .bottom = 40};

// The ship boxes of the big drops: the narrow one, and the wide one reaching 10 px left.
inline constexpr ContactBox kBigDropBox{.xlo = 0, .xhi = 20, .ylo = 0, .yhi = 20};
inline constexpr ContactBox kWideDropBox{.xlo = -10, .xhi = 30, .ylo = 0, .yhi = 30};
// clang-format on

// Starts record `slot` of the pair from `first` if it is idle and places the pair.
void FireTwinDrop(const TwinDropFamily& f, int slot, int first);
// Flies the records in flight, parks those past the exit (below y 480 in both profiles,
// left of x -40 for the pairs flying left) or under a bomb, and tests the ship.
void MoveTwinDrop(const TwinDropFamily& f);
// Shows every record, parked ones outside the clip rectangle.
void DrawTwinDrop(const TwinDropFamily& f);
