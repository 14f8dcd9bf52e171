/*
 * Reduces the game's global state to one 32-bit digest per group, so that a replayed frame can be
 * compared with a recorded one. A registry, built on first use, lists spans of raw memory, each
 * with a name, a group and, where the record has one, the offset of its active field. Capture
 * reads the live globals through those spans and feeds them to one running hash per group, then
 * adds the random state and, on request, the pixels of the back buffer. The same spans answer
 * whether any record of a pool is in use. Spans hold addresses, not copies, so they follow the
 * state from frame to frame.
 */
#include "tests/scenes/replay/state_digest.h"

#include <cstring>
#include <type_traits>

#include "collision/targets.h"
#include "engine/draw/draw.h"
#include "engine/system/globals.h"
#include "engine/system/random.h"
#include "families/bosses/big_laser.h"
#include "families/bosses/blades.h"
#include "families/bosses/bombs.h"
#include "families/bosses/core.h"
#include "families/bosses/curl_lasers.h"
#include "families/bosses/defeat.h"
#include "families/bosses/fan_drops.h"
#include "families/bosses/fans.h"
#include "families/bosses/lasers.h"
#include "families/bosses/rings.h"
#include "families/bosses/small_lasers.h"
#include "families/bosses/spreads.h"
#include "families/bosses/twin_drops.h"
#include "families/bosses/volleys.h"
#include "families/bosses/whips.h"
#include "families/enemies/basic.h"
#include "families/enemies/beams.h"
#include "families/enemies/gunships.h"
#include "families/enemies/heavies.h"
#include "families/enemies/lasers.h"
#include "families/enemies/side_formations.h"
#include "families/enemies/wave_formations.h"
#include "families/extra_bosses/arcs.h"
#include "families/extra_bosses/bombs.h"
#include "families/extra_bosses/bosses.h"
#include "families/extra_bosses/fans.h"
#include "families/extra_bosses/spreads.h"
#include "families/extra_bosses/twin_drops.h"
#include "families/extra_enemies/diver_spreads.h"
#include "families/extra_enemies/down_spreads.h"
#include "families/extra_enemies/families.h"
#include "families/extra_enemies/line_bursts.h"
#include "families/extra_enemies/phase_path.h"
#include "families/extra_enemies/spreads.h"
#include "platform/surface.h"
#include "play/background.h"
#include "play/bomb.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/player_shots.h"
#include "play/power_up.h"
#include "scenes/app.h"
#include "scenes/ending.h"

namespace replay {
namespace {

// Gives the byte offset of a record's active field, or -1 for a type without one. 0 cannot mark
// the missing field, since it is a valid offset for a field that comes first. StateSpan::AnyActive
// later reads 4 bytes at this offset.
template <typename T>
constexpr int ActiveOffset() {
  // The requires expression turns a missing field into false rather than a compile error, and if
  // constexpr then drops the offsetof branch for that type, where it would not compile.
  if constexpr (requires(T t) { t.active; }) {
    return static_cast<int>(offsetof(T, active));
  } else {
    return -1;
  }
}

// Records are digested byte for byte, so they must hold 4-byte fields only: no padding whose
// contents nothing defines.
template <typename T>
constexpr bool kWordRecord = alignof(T) == 4 && sizeof(T) % 4 == 0;

// Takes a single record as a pool of one. An array would also match T&, but the two overloads
// below are more specialised and win for arrays of one and two dimensions. Were an array to land
// here, its bytes would be the same, but an array type has no active field, so its activity would
// be lost.
template <typename T>
StateSpan Pool(T& record, const char* name, Group group) {
  // Stops the build for a type whose alignment is not 4, such as one that holds a double or a
  // pointer on a 64-bit platform. A pointer would also make the digest depend on where things
  // happen to be loaded.
  static_assert(kWordRecord<T>);
  return {name,      group, reinterpret_cast<const std::byte*>(&record),
          sizeof(T), 1,     ActiveOffset<T>()};
}

// N is deduced from the array itself, so a pool whose size changes needs no edit here. The digest
// of its group does change with it, because the added or removed records are hashed too.
template <typename T, std::size_t N>
StateSpan Pool(T (&pool)[N], const char* name, Group group) {
  // T is the element type here, so the check is made on one record; the record size is also the
  // distance from one record to the next, which AnyActive relies on.
  static_assert(kWordRecord<T>);
  return {name, group, reinterpret_cast<const std::byte*>(pool), sizeof(T), N, ActiveOffset<T>()};
}

// A pool held as rows (the segmented lasers), taken as one run of records.
template <typename T, std::size_t R, std::size_t N>
StateSpan Pool(T (&rows)[R][N], const char* name, Group group) {
  // The rows of a built-in two-dimensional array lie one after another without gaps, so R rows of
  // N records can be walked as R * N records: 2 rows of 3 become records 0 to 5, with row 1
  // starting at record 3.
  static_assert(kWordRecord<T>);
  return {name,      group, reinterpret_cast<const std::byte*>(rows),
          sizeof(T), R * N, ActiveOffset<T>()};
}

// A scalar global, or a run of adjacent 4-byte fields of one block from `first` to `last`.
template <typename T>
StateSpan Value(const T& value, const char* name, Group group) {
  // The hash reads whole 4-byte words, so a scalar of another size is refused at compile time: a
  // bool would give no word at all, and a double would be only half covered by the fixed size of
  // 4. The offset of -1 keeps plain values out of the list of active names.
  static_assert(sizeof(T) == 4);
  return {name, group, reinterpret_cast<const std::byte*>(&value), 4, 1, -1};
}
// Covers everything from first to last inclusive as one record, whatever lies between them. Both
// must belong to the same object, with first not behind last: the length is converted to an
// unsigned size, so a negative difference would become a huge one. Only the two end fields are
// checked for size here; the caller answers for those between them.
template <typename A, typename B>
StateSpan Fields(const A& first, const B& last, const char* name, Group group) {
  static_assert(sizeof(A) == 4 && sizeof(B) == 4);
  const auto* begin = reinterpret_cast<const std::byte*>(&first);
  // The end lies one field past the start of last, so that last itself is included. With last 24
  // bytes after first, the length is 24 + 4 = 28 bytes, or 7 words.
  const auto* end = reinterpret_cast<const std::byte*>(&last) + 4;
  return {name, group, begin, static_cast<std::size_t>(end - begin), 1, -1};
}

// A boss block: its place, hit points, path and defeat clocks and flags with the bosses; its
// attack counter and schedule counters with the clocks.
template <std::size_t N>
void AddBoss(std::vector<StateSpan>& spans, const BossState<N>& boss, const char* name,
             const char* counters, const char* schedule) {
  // Ties the run from x to hitFlag to exactly 7 words. A field added to or taken out of that part
  // of the block stops the build here, instead of silently changing what the bosses' digest
  // covers.
  static_assert(offsetof(BossState<N>, hitFlag) - offsetof(BossState<N>, x) == 6 * 4);
  // flameFrame is hashed on its own because it is not part of the run from x to hitFlag. Both
  // spans carry the boss's name, which is harmless for the active names, as neither has an active
  // offset.
  spans.push_back(Value(boss.flameFrame, name, Group::kBosses));
  spans.push_back(Fields(boss.x, boss.hitFlag, name, Group::kBosses));
  // Keeping the counter apart from the boss's place lets a mismatch tell a shifted attack schedule
  // from a changed path: the first shows under the clocks, the second under the bosses.
  spans.push_back(Value(boss.attackCounter, counters, Group::kClocks));
  // The schedule name is used only inside this branch, so a caller may pass nullptr for it only
  // when the block has no schedule counters; otherwise the null name would be stored in the span.
  // The branch is dropped at compile time when N is 0.
  if constexpr (N > 0) {
    // The counters are described as N records of 4 bytes, taken straight from the array's storage.
    // The span keeps that address, so the boss block must stay where it is for as long as the
    // registry is used.
    spans.push_back({schedule, Group::kClocks,
                     reinterpret_cast<const std::byte*>(boss.scheduleCounters.data()), 4, N, -1});
  }
}

// A pool or single record under its own name without the g prefix.
#define SPAN(record, group) Pool(record, &#record[1], Group::group)

// Lists the spans and then sorts them by group. The order within a group is part of the digest,
// because each hash runs on from one span to the next: moving, adding or removing an entry changes
// that group's digest in every frame and calls for new reference files, while the other groups
// keep theirs. Renaming an entry leaves the digests alone, but changes the active names stored in
// the references.
std::vector<StateSpan> BuildRegistry() {
  // Pools are hashed whole, parked records included, so stale data left in an unused slot counts
  // as state too. The names point into string literals, which last as long as the program, so the
  // spans can keep bare pointers to them.
  std::vector<StateSpan> spans = {
      SPAN(gWaveDiverLeft, kEnemies),
      SPAN(gWaveDiverRight, kEnemies),
      SPAN(gCornerCurveBottomLeft, kEnemies),
      SPAN(gCornerCurveBottomRight, kEnemies),
      SPAN(gZak52Heavy, kEnemies),
      SPAN(gZak60HeavyA, kEnemies),
      SPAN(gZak60HeavyB, kEnemies),
      SPAN(gZak60HeavyC, kEnemies),
      SPAN(gZak54TwinBeamA, kEnemies),
      SPAN(gZak54TwinBeamB, kEnemies),
      SPAN(gZak54TwinBeamC, kEnemies),
      SPAN(gSideEntryLeftHigh, kEnemies),
      SPAN(gSideEntryRightHigh, kEnemies),
      SPAN(gSideEntryLeftLow, kEnemies),
      SPAN(gSideEntryRightLow, kEnemies),
      SPAN(gZak4SwoopLeft, kEnemies),
      SPAN(gZak4SwoopRight, kEnemies),
      SPAN(gZak4RiserLeft, kEnemies),
      SPAN(gZak4RiserRight, kEnemies),
      SPAN(gZak1Straight, kEnemies),
      SPAN(gZak2Riser, kEnemies),
      SPAN(gZak3Riser, kEnemies),
      SPAN(gZak7UpperLane, kEnemies),
      SPAN(gZak7LowerLane, kEnemies),
      SPAN(gZak1Homing, kEnemies),
      SPAN(gZak2Homing, kEnemies),
      SPAN(gZak3EdgeTurret, kEnemies),
      SPAN(gZak8Flyer, kEnemies),
      SPAN(gEdgeDiverLeft, kEnemies),
      SPAN(gEdgeDiverRight, kEnemies),
      SPAN(gGunshipA, kEnemies),
      SPAN(gGunshipB, kEnemies),
      SPAN(gLaserGunshipA, kEnemies),
      SPAN(gLaserGunshipB, kEnemies),
      SPAN(gCornerCurveTopLeftPool, kEnemies),
      SPAN(gCornerCurveTopRightPool, kEnemies),
      SPAN(gZak50Gunship, kEnemies),
      SPAN(gDiagonalCrosserLeftPool, kEnemies),
      SPAN(gDiagonalCrosserRightPool, kEnemies),
      SPAN(gZak9FallerPool, kEnemies),
      SPAN(gSideCrosserLeftPool, kEnemies),
      SPAN(gSideCrosserRightPool, kEnemies),
      SPAN(gFallerTallPool, kEnemies),
      SPAN(gFallerWidePool, kEnemies),
      SPAN(gZak51DiverLeftPool, kEnemies),
      SPAN(gZak51DiverRightPool, kEnemies),
      SPAN(gCornerDiverTopLeftPool, kEnemies),
      SPAN(gCornerDiverTopRightPool, kEnemies),
      SPAN(gInertTargets, kEnemies),
      SPAN(gLaserGunshipABeam, kEnemyWeapons),
      SPAN(gLaserGunshipBBeam, kEnemyWeapons),
      SPAN(gZak54TwinBeamABeam1, kEnemyWeapons),
      SPAN(gZak54TwinBeamABeam2, kEnemyWeapons),
      SPAN(gZak54TwinBeamBBeam1, kEnemyWeapons),
      SPAN(gZak54TwinBeamBBeam2, kEnemyWeapons),
      SPAN(gZak54TwinBeamCBeam1, kEnemyWeapons),
      SPAN(gZak54TwinBeamCBeam2, kEnemyWeapons),
      SPAN(gWaveDiverLeftShotDownPool, kEnemyWeapons),
      SPAN(gWaveDiverLeftShotDownLeftPool, kEnemyWeapons),
      SPAN(gWaveDiverLeftShotDownRightPool, kEnemyWeapons),
      SPAN(gWaveDiverLeftShotDownLeftWidePool, kEnemyWeapons),
      SPAN(gWaveDiverRightShotDownPool, kEnemyWeapons),
      SPAN(gWaveDiverRightShotDownLeftPool, kEnemyWeapons),
      SPAN(gWaveDiverRightShotDownRightPool, kEnemyWeapons),
      SPAN(gWaveDiverRightShotDownLeftWidePool, kEnemyWeapons),
      SPAN(gWaveDiverRightShotDownRightWidePool, kEnemyWeapons),
      SPAN(gCornerCurveBottomLeftLineBurst4Pool, kEnemyWeapons),
      SPAN(gCornerCurveBottomLeftLineBurst5Pool, kEnemyWeapons),
      SPAN(gCornerCurveBottomRightLineBurst4Pool, kEnemyWeapons),
      SPAN(gCornerCurveBottomRightLineBurst5Pool, kEnemyWeapons),
      SPAN(gZak52HeavyTripleLaserPool, kEnemyWeapons),
      SPAN(gZak60HeavyATripleLaserPool, kEnemyWeapons),
      SPAN(gZak60HeavyBTripleLaserPool, kEnemyWeapons),
      SPAN(gZak60HeavyCTripleLaserPool, kEnemyWeapons),
      SPAN(gZak52HeavyCurlLaserAPool, kEnemyWeapons),
      SPAN(gZak52HeavyCurlLaserBPool, kEnemyWeapons),
      SPAN(gZak52HeavyFanDrop4Pool, kEnemyWeapons),
      SPAN(gZak54TwinBeamAFanDrop4Pool, kEnemyWeapons),
      SPAN(gZak54TwinBeamBFanDrop4Pool, kEnemyWeapons),
      SPAN(gZak54TwinBeamCFanDrop6Pool, kEnemyWeapons),
      SPAN(gSideEntryLeftHighAimedShotPool, kEnemyWeapons),
      SPAN(gSideEntryRightHighAimedShotPool, kEnemyWeapons),
      SPAN(gSideEntryLeftLowAimedShotPool, kEnemyWeapons),
      SPAN(gSideEntryRightLowAimedShotPool, kEnemyWeapons),
      SPAN(gZak4SwoopLeftLineBurst4Pool, kEnemyWeapons),
      SPAN(gZak4SwoopLeftLineBurst5Pool, kEnemyWeapons),
      SPAN(gZak4SwoopRightLineBurst4Pool, kEnemyWeapons),
      SPAN(gZak4SwoopRightLineBurst5Pool, kEnemyWeapons),
      SPAN(gZak1StraightLaserPool, kEnemyWeapons),
      SPAN(gZak1HomingLaserPool, kEnemyWeapons),
      SPAN(gZak7UpperLaneAimedShotPool, kEnemyWeapons),
      SPAN(gZak7LowerLaneAimedShotPool, kEnemyWeapons),
      SPAN(gZak1HomingAimedShotPool, kEnemyWeapons),
      SPAN(gZak2HomingAimedShotPool, kEnemyWeapons),
      SPAN(gZak3EdgeTurretAimedShotPool, kEnemyWeapons),
      SPAN(gZak8FlyerShotLeftPool, kEnemyWeapons),
      SPAN(gZak8FlyerShotLeftDownPool, kEnemyWeapons),
      SPAN(gZak8FlyerShotLeftUpPool, kEnemyWeapons),
      SPAN(gGunshipASpread5Pool, kEnemyWeapons),
      SPAN(gGunshipBSpread5Pool, kEnemyWeapons),
      SPAN(gGunshipBSpread5LeftPool, kEnemyWeapons),
      SPAN(gGunshipBSpread5RightPool, kEnemyWeapons),
      SPAN(gLaserGunshipASpread5Pool, kEnemyWeapons),
      SPAN(gLaserGunshipARing12Pool, kEnemyWeapons),
      SPAN(gGunshipBTwinDropPool, kEnemyWeapons),
      SPAN(gGunshipBSplitDropPool, kEnemyWeapons),
      SPAN(gLaserGunshipATwinDropPool, kEnemyWeapons),
      SPAN(gLaserGunshipASplitDropPool, kEnemyWeapons),
      SPAN(gLaserGunshipBFanDrop4Pool, kEnemyWeapons),
      SPAN(gDiagonalCrosserLeftLineBurst4Pool, kEnemyWeapons),
      SPAN(gDiagonalCrosserLeftLineBurst5Pool, kEnemyWeapons),
      SPAN(gDiagonalCrosserRightLineBurst4Pool, kEnemyWeapons),
      SPAN(gDiagonalCrosserRightLineBurst5Pool, kEnemyWeapons),
      SPAN(gSideCrosserLeftLineBurst4Pool, kEnemyWeapons),
      SPAN(gSideCrosserLeftLineBurst5Pool, kEnemyWeapons),
      SPAN(gSideCrosserRightLineBurst4Pool, kEnemyWeapons),
      SPAN(gSideCrosserRightLineBurst5Pool, kEnemyWeapons),
      SPAN(gCornerCurveTopLeftLineBurst4Pool, kEnemyWeapons),
      SPAN(gCornerCurveTopLeftLineBurst5Pool, kEnemyWeapons),
      SPAN(gCornerCurveTopRightLineBurst4Pool, kEnemyWeapons),
      SPAN(gCornerCurveTopRightLineBurst5Pool, kEnemyWeapons),
      SPAN(gZak50GunshipFanDrop6Pool, kEnemyWeapons),
      SPAN(gDiagonalCrosserLeftShotDownPool, kEnemyWeapons),
      SPAN(gDiagonalCrosserLeftShotDownLeftPool, kEnemyWeapons),
      SPAN(gDiagonalCrosserLeftShotDownRightPool, kEnemyWeapons),
      SPAN(gDiagonalCrosserRightShotDownPool, kEnemyWeapons),
      SPAN(gDiagonalCrosserRightShotDownLeftPool, kEnemyWeapons),
      SPAN(gDiagonalCrosserRightShotDownRightPool, kEnemyWeapons),
      SPAN(gZak9FallerShotDownPool, kEnemyWeapons),
      SPAN(gZak9FallerShotDownLeftPool, kEnemyWeapons),
      SPAN(gZak9FallerShotDownRightPool, kEnemyWeapons),
      SPAN(gZak9FallerShotDownLeftWidePool, kEnemyWeapons),
      SPAN(gZak9FallerShotDownRightWidePool, kEnemyWeapons),
      SPAN(gSideCrosserLeftShotDownPool, kEnemyWeapons),
      SPAN(gSideCrosserLeftShotDownLeftPool, kEnemyWeapons),
      SPAN(gSideCrosserLeftShotDownRightPool, kEnemyWeapons),
      SPAN(gSideCrosserRightShotDownPool, kEnemyWeapons),
      SPAN(gSideCrosserRightShotDownLeftPool, kEnemyWeapons),
      SPAN(gSideCrosserRightShotDownRightPool, kEnemyWeapons),
      SPAN(gFallerTallShotDownPool, kEnemyWeapons),
      SPAN(gFallerTallShotDownLeftPool, kEnemyWeapons),
      SPAN(gFallerTallShotDownRightPool, kEnemyWeapons),
      SPAN(gFallerWideShotDownPool, kEnemyWeapons),
      SPAN(gFallerWideShotDownLeftPool, kEnemyWeapons),
      SPAN(gFallerWideShotDownRightPool, kEnemyWeapons),
      SPAN(gFallerWideShotDownLeftWidePool, kEnemyWeapons),
      SPAN(gFallerWideShotDownRightWidePool, kEnemyWeapons),
      SPAN(gZak51DiverLeftShotDownPool, kEnemyWeapons),
      SPAN(gZak51DiverLeftShotDownLeftPool, kEnemyWeapons),
      SPAN(gZak51DiverLeftShotDownRightPool, kEnemyWeapons),
      SPAN(gZak51DiverLeftShotDownLeftWidePool, kEnemyWeapons),
      SPAN(gZak51DiverLeftShotDownRightWidePool, kEnemyWeapons),
      SPAN(gZak51DiverRightShotDownPool, kEnemyWeapons),
      SPAN(gZak51DiverRightShotDownLeftPool, kEnemyWeapons),
      SPAN(gZak51DiverRightShotDownRightPool, kEnemyWeapons),
      SPAN(gZak51DiverRightShotDownLeftWidePool, kEnemyWeapons),
      SPAN(gZak51DiverRightShotDownRightWidePool, kEnemyWeapons),
      SPAN(gCornerDiverTopLeftShotDownPool, kEnemyWeapons),
      SPAN(gCornerDiverTopLeftShotDownLeftPool, kEnemyWeapons),
      SPAN(gCornerDiverTopLeftShotDownRightPool, kEnemyWeapons),
      SPAN(gCornerDiverTopLeftShotDownLeftWidePool, kEnemyWeapons),
      SPAN(gCornerDiverTopLeftShotDownRightWidePool, kEnemyWeapons),
      SPAN(gCornerDiverTopRightShotDownPool, kEnemyWeapons),
      SPAN(gCornerDiverTopRightShotDownLeftPool, kEnemyWeapons),
      SPAN(gCornerDiverTopRightShotDownRightPool, kEnemyWeapons),
      SPAN(gCornerDiverTopRightShotDownLeftWidePool, kEnemyWeapons),
      SPAN(gCornerDiverTopRightShotDownRightWidePool, kEnemyWeapons),
      SPAN(gEdgeDiverLeftShotDownPool, kEnemyWeapons),
      SPAN(gEdgeDiverLeftShotDownLeftPool, kEnemyWeapons),
      SPAN(gEdgeDiverLeftShotDownRightPool, kEnemyWeapons),
      SPAN(gEdgeDiverLeftShotDownLeftWidePool, kEnemyWeapons),
      SPAN(gEdgeDiverLeftShotDownRightWidePool, kEnemyWeapons),
      SPAN(gEdgeDiverRightShotDownPool, kEnemyWeapons),
      SPAN(gEdgeDiverRightShotDownLeftPool, kEnemyWeapons),
      SPAN(gEdgeDiverRightShotDownRightPool, kEnemyWeapons),
      SPAN(gEdgeDiverRightShotDownLeftWidePool, kEnemyWeapons),
      SPAN(gEdgeDiverRightShotDownRightWidePool, kEnemyWeapons),
      SPAN(gWaveDiverLeftShotDownRightWidePool, kEnemyWeapons),
      SPAN(gDiagonalCrosserLeftSpread5Pool, kEnemyWeapons),
      SPAN(gDiagonalCrosserRightSpread5Pool, kEnemyWeapons),
      SPAN(gZak9FallerClusterDownPool, kEnemyWeapons),
      SPAN(gZak9FallerClusterDownLeftPool, kEnemyWeapons),
      SPAN(gZak9FallerClusterDownRightPool, kEnemyWeapons),
      SPAN(gZak9FallerClusterDownLeftWidePool, kEnemyWeapons),
      SPAN(gZak9FallerClusterDownRightWidePool, kEnemyWeapons),
      SPAN(gBoss1SmallBlasts, kBosses),
      SPAN(gBoss1BigBlasts, kBosses),
      SPAN(gBoss2SmallBlasts, kBosses),
      SPAN(gBoss2BigBlasts, kBosses),
      SPAN(gBoss3SmallBlasts, kBosses),
      SPAN(gBoss3BigBlasts, kBosses),
      SPAN(gBoss4SmallBlasts, kBosses),
      SPAN(gBoss4BigBlasts, kBosses),
      SPAN(gBoss5SmallBlasts, kBosses),
      SPAN(gBoss5BigBlasts, kBosses),
      SPAN(gBoss6SmallBlasts, kBosses),
      SPAN(gBoss6BigBlasts, kBosses),
      SPAN(gBoss7SmallBlasts, kBosses),
      SPAN(gBoss7BigBlasts, kBosses),
      SPAN(gBoss8SmallBlasts, kBosses),
      SPAN(gBoss8BigBlasts, kBosses),
      SPAN(gBoss5Entrance, kBosses),
      SPAN(gBoss7FlyBy, kBosses),
      SPAN(gBoss1FanDrop3APool, kBossWeapons),
      SPAN(gBoss1FanDrop3BPool, kBossWeapons),
      SPAN(gBoss1FanDrop7Pool, kBossWeapons),
      SPAN(gBoss2FanDrop3APool, kBossWeapons),
      SPAN(gBoss2FanDrop3BPool, kBossWeapons),
      SPAN(gBoss2FanDrop7Pool, kBossWeapons),
      SPAN(gBoss1Bomb2Pool, kBossWeapons),
      SPAN(gBoss1Bomb3Pool, kBossWeapons),
      SPAN(gBoss1Bomb4Pool, kBossWeapons),
      SPAN(gBoss2Bomb2Pool, kBossWeapons),
      SPAN(gBoss2Bomb3APool, kBossWeapons),
      SPAN(gBoss2Bomb3BPool, kBossWeapons),
      SPAN(gBoss2Bomb3CPool, kBossWeapons),
      SPAN(gBoss2Bomb4Pool, kBossWeapons),
      SPAN(gBoss3Bomb2Pool, kBossWeapons),
      SPAN(gBoss3Bomb3APool, kBossWeapons),
      SPAN(gBoss3Bomb3BPool, kBossWeapons),
      SPAN(gBoss3Bomb3CPool, kBossWeapons),
      SPAN(gBoss3Bomb3DPool, kBossWeapons),
      SPAN(gBoss3Bomb3EPool, kBossWeapons),
      SPAN(gBoss3Bomb4Pool, kBossWeapons),
      SPAN(gBoss2BladeRing36Pool, kBossWeapons),
      SPAN(gBoss2BladeRing72Pool, kBossWeapons),
      SPAN(gBoss3BladeRing36Pool, kBossWeapons),
      SPAN(gBoss3BladeRing72Pool, kBossWeapons),
      SPAN(gBoss3BladeRing108Pool, kBossWeapons),
      SPAN(gBoss2Ring12APool, kBossWeapons),
      SPAN(gBoss2Ring12BPool, kBossWeapons),
      SPAN(gBoss3Ring20Pool, kBossWeapons),
      SPAN(gBoss3Ring30Pool, kBossWeapons),
      SPAN(gBoss1QuadVolleyPool, kBossWeapons),
      SPAN(gBoss1LineBurst5FrontPool, kBossWeapons),
      SPAN(gBoss1LineBurst5RearPool, kBossWeapons),
      SPAN(gBoss1TripleLaserPool, kBossWeapons),
      SPAN(gBoss2TripleLaserAPool, kBossWeapons),
      SPAN(gBoss2TripleLaserBPool, kBossWeapons),
      SPAN(gBoss2WideLaserPool, kBossWeapons),
      SPAN(gBoss2StraightLaserAPool, kBossWeapons),
      SPAN(gBoss2StraightLaserBPool, kBossWeapons),
      SPAN(gBoss3TripleLaserMidPool, kBossWeapons),
      SPAN(gBoss3TripleLaserHighPool, kBossWeapons),
      SPAN(gBoss3TripleLaserLowPool, kBossWeapons),
      SPAN(gBoss1TwinDropPool, kBossWeapons),
      SPAN(gBoss1SplitDropPool, kBossWeapons),
      SPAN(gBoss1SmallTwinDropAPool, kBossWeapons),
      SPAN(gBoss1SmallTwinDropBPool, kBossWeapons),
      SPAN(gBoss2TwinDropAPool, kBossWeapons),
      SPAN(gBoss2TwinDropBPool, kBossWeapons),
      SPAN(gBoss3TwinDropAPool, kBossWeapons),
      SPAN(gBoss3TwinDropBPool, kBossWeapons),
      SPAN(gBoss2WhipUpperPool, kBossWeapons),
      SPAN(gBoss2WhipLowerPool, kBossWeapons),
      SPAN(gBoss1Spread5Pool, kBossWeapons),
      SPAN(gBoss1NarrowSpread5Pool, kBossWeapons),
      SPAN(gBoss1Spread7Pool, kBossWeapons),
      SPAN(gBoss3Spread5MidPool, kBossWeapons),
      SPAN(gBoss3Spread5HighPool, kBossWeapons),
      SPAN(gBoss3Spread5LowPool, kBossWeapons),
      SPAN(gBoss3Spread7MidPool, kBossWeapons),
      SPAN(gBoss3Spread7HighPool, kBossWeapons),
      SPAN(gBoss3Spread7LowPool, kBossWeapons),
      SPAN(gBoss1FanDrop5APool, kBossWeapons),
      SPAN(gBoss1FanDrop5BPool, kBossWeapons),
      SPAN(gBoss2Fan5APool, kBossWeapons),
      SPAN(gBoss2Fan5BPool, kBossWeapons),
      SPAN(gBoss2Fan5CPool, kBossWeapons),
      SPAN(gBoss2Fan5DPool, kBossWeapons),
      SPAN(gBoss2Fan5EPool, kBossWeapons),
      SPAN(gBoss3FanDrop5APool, kBossWeapons),
      SPAN(gBoss3FanDrop5BPool, kBossWeapons),
      SPAN(gBoss3FanDrop5CPool, kBossWeapons),
      SPAN(gBoss3FanDrop5DPool, kBossWeapons),
      SPAN(gBoss3FanDrop5EPool, kBossWeapons),
      SPAN(gBoss2SmallTripleLaserAPool, kBossWeapons),
      SPAN(gBoss2SmallTripleLaserBPool, kBossWeapons),
      SPAN(gBoss3SmallTripleLaserAPool, kBossWeapons),
      SPAN(gBoss3SmallTripleLaserBPool, kBossWeapons),
      SPAN(gBoss3PentaLaserPool, kBossWeapons),
      SPAN(gBoss1CurlLaserAPool, kBossWeapons),
      SPAN(gBoss1CurlLaserBPool, kBossWeapons),
      SPAN(gBoss1CurlLaserCPool, kBossWeapons),
      SPAN(gBoss1CurlLaserDPool, kBossWeapons),
      SPAN(gBoss4Bomb2APool, kBossWeapons),
      SPAN(gBoss4Bomb2BPool, kBossWeapons),
      SPAN(gBoss4Bomb2CPool, kBossWeapons),
      SPAN(gBoss4Bomb3APool, kBossWeapons),
      SPAN(gBoss4Bomb3BPool, kBossWeapons),
      SPAN(gBoss4Bomb3CPool, kBossWeapons),
      SPAN(gBoss4Bomb3DPool, kBossWeapons),
      SPAN(gBoss4Bomb3EPool, kBossWeapons),
      SPAN(gBoss4Bomb4Pool, kBossWeapons),
      SPAN(gBoss5Bomb2APool, kBossWeapons),
      SPAN(gBoss5Bomb2BPool, kBossWeapons),
      SPAN(gBoss5Bomb2CPool, kBossWeapons),
      SPAN(gBoss5Bomb3APool, kBossWeapons),
      SPAN(gBoss5Bomb3BPool, kBossWeapons),
      SPAN(gBoss5Bomb3CPool, kBossWeapons),
      SPAN(gBoss5Bomb3DPool, kBossWeapons),
      SPAN(gBoss5Bomb3EPool, kBossWeapons),
      SPAN(gBoss5Bomb4Pool, kBossWeapons),
      SPAN(gBoss6Bomb2APool, kBossWeapons),
      SPAN(gBoss6Bomb2BPool, kBossWeapons),
      SPAN(gBoss6Bomb2CPool, kBossWeapons),
      SPAN(gBoss6Bomb3APool, kBossWeapons),
      SPAN(gBoss6Bomb3BPool, kBossWeapons),
      SPAN(gBoss6Bomb3CPool, kBossWeapons),
      SPAN(gBoss6Bomb3DPool, kBossWeapons),
      SPAN(gBoss6Bomb3EPool, kBossWeapons),
      SPAN(gBoss6Bomb4Pool, kBossWeapons),
      SPAN(gBoss7Bomb2APool, kBossWeapons),
      SPAN(gBoss7Bomb2BPool, kBossWeapons),
      SPAN(gBoss7Bomb2CPool, kBossWeapons),
      SPAN(gBoss7Bomb3APool, kBossWeapons),
      SPAN(gBoss7Bomb3BPool, kBossWeapons),
      SPAN(gBoss7Bomb3CPool, kBossWeapons),
      SPAN(gBoss7Bomb3DPool, kBossWeapons),
      SPAN(gBoss7Bomb3EPool, kBossWeapons),
      SPAN(gBoss7Bomb4Pool, kBossWeapons),
      SPAN(gBoss8Bomb2APool, kBossWeapons),
      SPAN(gBoss8Bomb2BPool, kBossWeapons),
      SPAN(gBoss8Bomb2CPool, kBossWeapons),
      SPAN(gBoss8Bomb3APool, kBossWeapons),
      SPAN(gBoss8Bomb3BPool, kBossWeapons),
      SPAN(gBoss8Bomb3CPool, kBossWeapons),
      SPAN(gBoss8Bomb3DPool, kBossWeapons),
      SPAN(gBoss8Bomb3EPool, kBossWeapons),
      SPAN(gBoss8Bomb4Pool, kBossWeapons),
      SPAN(gBoss4TwinDropAPool, kBossWeapons),
      SPAN(gBoss4TwinDropBPool, kBossWeapons),
      SPAN(gBoss4SplitDropPool, kBossWeapons),
      SPAN(gBoss6TwinDropAPool, kBossWeapons),
      SPAN(gBoss6TwinDropBPool, kBossWeapons),
      SPAN(gBoss7TwinDropPool, kBossWeapons),
      SPAN(gBoss7SplitDropPool, kBossWeapons),
      SPAN(gBoss4Ring12APool, kBossWeapons),
      SPAN(gBoss4Ring12BPool, kBossWeapons),
      SPAN(gBoss4Spread3APool, kBossWeapons),
      SPAN(gBoss4Spread3BPool, kBossWeapons),
      SPAN(gBoss5Spread7APool, kBossWeapons),
      SPAN(gBoss5Spread7BPool, kBossWeapons),
      SPAN(gBoss5Spread5APool, kBossWeapons),
      SPAN(gBoss5Spread5BPool, kBossWeapons),
      SPAN(gBoss6Ring30Pool, kBossWeapons),
      SPAN(gBoss7Ring12APool, kBossWeapons),
      SPAN(gBoss7Ring12BPool, kBossWeapons),
      SPAN(gBoss8Ring30Pool, kBossWeapons),
      SPAN(gBoss4FanDrop5APool, kBossWeapons),
      SPAN(gBoss4FanDrop5BPool, kBossWeapons),
      SPAN(gBoss4FanDrop5CPool, kBossWeapons),
      SPAN(gBoss4FanDrop5DPool, kBossWeapons),
      SPAN(gBoss4FanDrop5EPool, kBossWeapons),
      SPAN(gBoss4FanDrop5FPool, kBossWeapons),
      SPAN(gBoss4FanDrop5GPool, kBossWeapons),
      SPAN(gBoss5FanDrop5APool, kBossWeapons),
      SPAN(gBoss5FanDrop5BPool, kBossWeapons),
      SPAN(gBoss5FanDrop5CPool, kBossWeapons),
      SPAN(gBoss5FanDrop5DPool, kBossWeapons),
      SPAN(gBoss5FanDrop5EPool, kBossWeapons),
      SPAN(gBoss5FanDrop5FPool, kBossWeapons),
      SPAN(gBoss5FanDrop5GPool, kBossWeapons),
      SPAN(gBoss6FanDrop5APool, kBossWeapons),
      SPAN(gBoss6FanDrop5BPool, kBossWeapons),
      SPAN(gBoss6FanDrop5CPool, kBossWeapons),
      SPAN(gBoss6FanDrop5DPool, kBossWeapons),
      SPAN(gBoss6FanDrop5EPool, kBossWeapons),
      SPAN(gBoss7FanDrop5APool, kBossWeapons),
      SPAN(gBoss7FanDrop5BPool, kBossWeapons),
      SPAN(gBoss7FanDrop5CPool, kBossWeapons),
      SPAN(gBoss7FanDrop5DPool, kBossWeapons),
      SPAN(gBoss7FanDrop5EPool, kBossWeapons),
      SPAN(gBoss8FanDrop5APool, kBossWeapons),
      SPAN(gBoss8FanDrop5BPool, kBossWeapons),
      SPAN(gBoss8FanDrop5CPool, kBossWeapons),
      SPAN(gBoss8FanDrop5DPool, kBossWeapons),
      SPAN(gBoss8FanDrop5EPool, kBossWeapons),
      SPAN(gBoss6Arc5APool, kBossWeapons),
      SPAN(gBoss6Arc5BPool, kBossWeapons),
      SPAN(gBoss7Arc5APool, kBossWeapons),
      SPAN(gBoss7Arc5BPool, kBossWeapons),
      SPAN(gPlayerDebris, kShip),
      SPAN(gParadeSlots, kShip),
      SPAN(gLaserShots, kShots),
      SPAN(gLaserShotsUp, kShots),
      SPAN(gLaserShotsDown, kShots),
      SPAN(gMainShots, kShots),
      SPAN(gMainShotsUp, kShots),
      SPAN(gMainShotsDown, kShots),
      SPAN(gMainShotsSteepUp, kShots),
      SPAN(gMainShotsSteepDown, kShots),
      SPAN(gUpShots, kShots),
      SPAN(gUpShotsLeft, kShots),
      SPAN(gUpShotsRight, kShots),
      SPAN(gSpareShotsA, kShots),
      SPAN(gSpareShotsB, kShots),
      SPAN(gUpShotsLeftPower2, kShots),
      SPAN(gUpShotsRightPower2, kShots),
      SPAN(gBombShots, kBomb),
      SPAN(gPowerUp, kItem),
  };
#undef SPAN
  // These spans are appended after the blast pools, the entrance and the fly-by, and therefore
  // come after them in the hash of the bosses' group. The calls must keep their order for the
  // digests to stay the same.
  AddBoss(spans, gBoss1, "Boss1", "Boss1.attackCounter", "Boss1.scheduleCounters");
  AddBoss(spans, gBoss2, "Boss2", "Boss2.attackCounter", "Boss2.scheduleCounters");
  AddBoss(spans, gBoss3, "Boss3", "Boss3.attackCounter", "Boss3.scheduleCounters");
  // From this boss on no schedule name is given, which AddBoss allows only for blocks with zero
  // schedule counters.
  AddBoss(spans, gBoss4, "Boss4", "Boss4.attackCounter", nullptr);
  AddBoss(spans, gBoss5, "Boss5", "Boss5.attackCounter", nullptr);
  AddBoss(spans, gBoss6, "Boss6", "Boss6.attackCounter", nullptr);
  AddBoss(spans, gBoss7, "Boss7", "Boss7.attackCounter", nullptr);
  AddBoss(spans, gBoss8, "Boss8", "Boss8.attackCounter", nullptr);
  // Single values are listed apart from the pools because they go through Value, which gives no
  // active offset. PlayerAlive or BombActive therefore never appears among the active names,
  // though each is hashed like the rest. gStarDots is the one pool in this list and the only entry
  // of the stars' group.
  const StateSpan scalars[] = {
      Value(gBoss1BigLaserX, "Boss1BigLaserX", Group::kBosses),
      Value(gBoss1BigLaserY, "Boss1BigLaserY", Group::kBosses),
      Value(gBoss1BigLaserSpawned, "Boss1BigLaserSpawned", Group::kBosses),
      Value(gPlayerX, "PlayerX", Group::kShip),
      Value(gPlayerY, "PlayerY", Group::kShip),
      Value(gPlayerVelX, "PlayerVelX", Group::kShip),
      Value(gPlayerVelY, "PlayerVelY", Group::kShip),
      Value(gPlayerAlive, "PlayerAlive", Group::kShip),
      Value(gPlayerInvincible, "PlayerInvincible", Group::kShip),
      Value(gInvincibleFrames, "InvincibleFrames", Group::kShip),
      Value(gLaserEnabled, "LaserEnabled", Group::kShip),
      Value(gShotEnabled, "ShotEnabled", Group::kShip),
      Value(gInputLock, "InputLock", Group::kShip),
      Value(gLaserTimer, "LaserTimer", Group::kShots),
      Value(gShotTimer, "ShotTimer", Group::kShots),
      Value(gBombActive, "BombActive", Group::kBomb),
      Value(gBombFrame, "BombFrame", Group::kBomb),
      Value(gPowerUpCount, "PowerUpCount", Group::kItem),
      Value(gStageClock, "StageClock", Group::kClocks),
      Value(gBossPhaseClock, "BossPhaseClock", Group::kClocks),
      Value(gSceneFrame, "SceneFrame", Group::kClocks),
      Value(gGameOverClock, "GameOverClock", Group::kClocks),
      Value(gGameOverCaptionHeight, "GameOverCaptionHeight", Group::kClocks),
      Value(gBoss1BigLaserStep, "Boss1BigLaserStep", Group::kClocks),
      Value(gScore, "Score", Group::kPlay),
      Value(gHighScore, "HighScore", Group::kPlay),
      Value(gLives, "Lives", Group::kPlay),
      Value(gBombStock, "BombStock", Group::kPlay),
      Value(gWeaponPower1, "WeaponPower1", Group::kPlay),
      Value(gWeaponPower2, "WeaponPower2", Group::kPlay),
      Value(gGameMode, "GameMode", Group::kPlay),
      Value(gPaused, "Paused", Group::kPlay),
      Value(gContinuePrompt, "ContinuePrompt", Group::kPlay),
      Value(gContinueDeclined, "ContinueDeclined", Group::kPlay),
      Pool(gStarDots, "StarDots", Group::kStars),
  };
  // Appending keeps the listed order, so in a group that has both, such as the shots, the pools
  // are hashed before the timers.
  spans.insert(spans.end(), std::begin(scalars), std::end(scalars));
  // Group order, each group's spans in the order they were listed.
  std::vector<StateSpan> sorted;
  // One pass over all spans per group, which keeps the listed order inside each group. Capture
  // picks the hash by each span's own group, so the digests would be the same without this step;
  // what it settles is the order of Registry(), whose indices the replay test uses to remember
  // which spans were seen active. No span belongs to the random or picture group, which Capture
  // fills itself.
  for (std::size_t g = 0; g < kGroupCount; ++g) {
    for (const StateSpan& span : spans) {
      if (static_cast<std::size_t>(span.group) == g) sorted.push_back(span);
    }
  }
  return sorted;
}

// 64-bit FNV-1a over 32-bit words: every record is a run of 4-byte fields.
struct Hasher {
  // The standard FNV-1a starting value for 64 bits. Every Hasher begins from it, so a group's
  // digest depends only on the words fed to it in the current capture and not on earlier frames.
  uint64_t h = 14695981039346656037ull;
  // Continues from the present value of h, so two calls in a row give the same result as one call
  // over the joined data. This is what lets many spans, or many rows of pixels, share one digest.
  void Words(const std::byte* data, std::size_t bytes) {
    // Only whole words are taken. With 6 bytes the loop runs for i = 0 and stops at i = 4, since 4
    // + 4 exceeds 6, and the last 2 bytes are left out; the size checks on records and values keep
    // such remainders from arising there.
    for (std::size_t i = 0; i + 4 <= bytes; i += 4) {
      uint32_t w;
      // Copying the bytes is the defined way to read a float or an integer field as a 32-bit word;
      // a cast pointer would break the aliasing rules. The word has the machine's own byte order,
      // so digests compare only between machines that share it.
      std::memcpy(&w, data + i, 4);
      // The word is mixed in before the multiplication, which is what sets FNV-1a apart from
      // FNV-1. The product wraps modulo 2^64, well defined for unsigned arithmetic. Because each
      // step works on the previous result, swapping two different words changes the outcome as
      // well.
      h = (h ^ w) * 1099511628211ull;
    }
  }
  // Folds the upper half into the lower, so that all 64 bits take part in the 8 hex digits of the
  // reference file: an h of 0x0000000100000002 gives 1 ^ 2 = 3. h itself is not altered.
  uint32_t Folded() const { return static_cast<uint32_t>(h ^ (h >> 32)); }
};

// Digests the visible pixels of the back buffer as they stand at the call, so it has to run after
// the scene has drawn. Without a back buffer, or when the lock fails, the result is 0 and the run
// goes on; that 0 then stands in the frame's line as an ordinary digest and shows as a difference
// from a recorded picture.
uint32_t PictureDigest() {
  Hasher hasher;
  uint16_t* pixels = nullptr;
  int pitch = 0;
  // The null test comes first, so no lock is tried without a surface. Both early exits happen
  // before a lock is held, so the single unlock below is enough.
  if (!gBackBuffer || pf::LockSurface(gBackBuffer, &pixels, &pitch) != pf::kSurfaceOk) return 0;
  const int width = pf::SurfaceWidth(gBackBuffer);
  const int height = pf::SurfaceHeight(gBackBuffer);
  for (int y = 0; y < height; ++y) {
    // The row offset is counted in bytes, which is why the pixel pointer is cast before y * pitch
    // is added. Only width * 2 bytes are hashed, for 16-bit pixels: a row of 800 gives 1600 bytes,
    // or 400 words of two pixels. Any bytes between the end of a row and the pitch are skipped,
    // since they are not part of the picture and could differ between equal frames.
    hasher.Words(
        reinterpret_cast<const std::byte*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch,
        static_cast<std::size_t>(width) * 2);
  }
  // The surface is released before returning because the next frame has to draw to it again.
  pf::UnlockSurface(gBackBuffer);
  return hasher.Folded();
}

}  // namespace

// The enumerator's value is the index, so the names must stand in the order of Group. The array is
// sized by kGroupCount: a name too many does not compile, but a group added without a name leaves
// a null pointer at the end, which callers would then print. The names head the columns of a
// reference file and appear in mismatch messages; that heading is a comment line to the parser, so
// renaming a group does not invalidate the files.
const char* GroupName(Group group) {
  static const char* const kNames[kGroupCount] = {
      "enemies", "enemy-weapons", "bosses", "boss-weapons", "ship",  "shots",   "bomb",
      "item",    "clocks",        "play",   "random",       "stars", "picture",
  };
  return kNames[static_cast<std::size_t>(group)];
}

// True as soon as one record has a nonzero active field. Spans without such a field answer false,
// so values and boss blocks are never reported as active.
bool StateSpan::AnyActive() const {
  if (activeOffset < 0) return false;
  for (std::size_t i = 0; i < records; ++i) {
    int32_t active;
    // Steps from record to record by the record size and then to the field: with records of 20
    // bytes and the field at 12, record 2 is read at byte 2 * 20 + 12 = 52. The 4 bytes are taken
    // as an integer, and any value other than 0 counts as active.
    std::memcpy(&active, data + i * recordSize + activeOffset, 4);
    if (active != 0) return true;
  }
  return false;
}

// The list is built on the first call and kept for the rest of the program, so the reference stays
// valid and an index means the same span on every call. The replay test depends on that when it
// pairs its seen flags with the spans by position.
const std::vector<StateSpan>& Registry() {
  static const std::vector<StateSpan> registry = BuildRegistry();
  return registry;
}

// Takes the state as it is now and changes none of the spans it reads. The replay test calls it
// once after each scene frame and asks for the picture only in some of them, as hashing every
// pixel costs far more than hashing the records.
FrameDigest Capture(bool withPicture) {
  // One hash per group, all running side by side, so spans may come in mixed group order without
  // disturbing one another.
  std::array<Hasher, kGroupCount> hashers;
  for (const StateSpan& span : Registry()) {
    // The product is the full length of the span in bytes. A pool is hashed in one run, and the
    // next span of the same group carries on from there.
    hashers[static_cast<std::size_t>(span.group)].Words(span.data, span.recordSize * span.records);
  }
  // The value goes into a local first because the hash needs an address to read from. With the
  // generator's state in its own group, one random draw more or less is noticed in the very frame
  // it happens, even before it moves anything on the screen.
  const uint32_t state = RandState();
  hashers[static_cast<std::size_t>(Group::kRandom)].Words(
      reinterpret_cast<const std::byte*>(&state), 4);
  FrameDigest digest;
  // This loop also writes a value for the picture group, whose hash received no words and still
  // holds its starting value. The assignment after the loop replaces it, so that one has to come
  // second.
  for (std::size_t g = 0; g < kGroupCount; ++g) digest.group[g] = hashers[g].Folded();
  // The flag is needed beside the digest because 0 is ambiguous: it stands for a picture that was
  // not asked for, but also for a back buffer that could not be locked. The replay test writes a
  // dash only when the flag is false.
  digest.hasPicture = withPicture;
  digest.group[static_cast<std::size_t>(Group::kPicture)] = withPicture ? PictureDigest() : 0;
  return digest;
}

}  // namespace replay
