#pragma once
// The reference runs' view of the game state: one registry of named spans (every pool of
// records, the single records, the boss blocks and the scalar globals a stage frame changes),
// each in one group, and a digest of each group that a run writes down frame by frame. A run
// compared with its reference then names the first frame and the groups that differ.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace replay {

enum class Group {
  kEnemies,       // enemy records of every family, single enemies included
  kEnemyWeapons,  // the enemies' bullets, lasers and beams
  kBosses,        // the boss blocks (place, hit points, flags), entrances and blasts
  kBossWeapons,   // the bosses' bullets, lasers and blades
  kShip,          // the ship, its death fragments and weapon switches
  kShots,         // the player's shot pools
  kBomb,          // the bomb's shots and its flag
  kItem,          // the power-up item and its count
  kClocks,        // stage clock, boss phase clock, frame count, boss attack counters, timers
  kPlay,          // score, lives, bomb stock, power levels, game mode and prompt
  kRandom,        // the random generator's state
  kStars,         // the star field
  kPicture,       // the back buffer, every kPictureEvery frames
};
constexpr std::size_t kGroupCount = static_cast<std::size_t>(Group::kPicture) + 1;
const char* GroupName(Group group);

// The back buffer is digested on every frame whose number (from 1) is a multiple of this.
constexpr int kPictureEvery = 4;

// A named run of records (a pool, a pool of rows taken as one, a single record or a field
// group of one). activeOffset is the byte offset of the record's active flag, -1 when the
// record has none.
struct StateSpan {
  const char* name;
  Group group;
  const std::byte* data;
  std::size_t recordSize;
  std::size_t records;
  int activeOffset;

  bool AnyActive() const;
};

// Every span, grouped in Group order. A new pool, single record or global that a stage frame
// changes belongs here, or the reference runs do not see it.
const std::vector<StateSpan>& Registry();

// One frame's digests, one per group (the picture's only on frames that digest it).
struct FrameDigest {
  std::array<uint32_t, kGroupCount> group{};
  bool hasPicture = false;
};

FrameDigest Capture(bool withPicture);

}  // namespace replay
