/*
 * Boils the game's global state down to one 32-bit hash per group, so that two runs can be
 * compared frame by frame and a difference narrowed to, say, boss weapons or clocks. BuildRegistry
 * lists the globals once as spans, which hold addresses and sizes rather than copies, and Registry
 * keeps that list for the rest of the run. Capture walks the spans, feeds the live bytes behind
 * them to the hasher of their group, then adds the random generator's state and, on request, the
 * back buffer's pixels. Hashing depends on order, so the order of entries in the registry is part
 * of the result.
 */
#include "tests/replay/state_digest.h"

#include <cstring>
#include <type_traits>

#include "bosses/big_laser.h"
#include "bosses/blades.h"
#include "bosses/bombs.h"
#include "bosses/core.h"
#include "bosses/curl_lasers.h"
#include "bosses/defeat.h"
#include "bosses/fan_drops.h"
#include "bosses/fans.h"
#include "bosses/lasers.h"
#include "bosses/rings.h"
#include "bosses/small_lasers.h"
#include "bosses/spreads.h"
#include "bosses/twin_drops.h"
#include "bosses/volleys.h"
#include "bosses/whips.h"
#include "collision/targets.h"
#include "enemies/basic.h"
#include "enemies/beams.h"
#include "enemies/gunships.h"
#include "enemies/heavies.h"
#include "enemies/lasers.h"
#include "enemies/side_formations.h"
#include "enemies/wave_formations.h"
#include "engine/draw/draw.h"
#include "engine/system/globals.h"
#include "engine/system/random.h"
#include "extra_stages/bosses/arcs.h"
#include "extra_stages/bosses/bombs.h"
#include "extra_stages/bosses/bosses.h"
#include "extra_stages/bosses/fans.h"
#include "extra_stages/bosses/spreads.h"
#include "extra_stages/bosses/twin_drops.h"
#include "extra_stages/enemies/diver_spreads.h"
#include "extra_stages/enemies/down_spreads.h"
#include "extra_stages/enemies/families.h"
#include "extra_stages/enemies/line_bursts.h"
#include "extra_stages/enemies/phase_path.h"
#include "extra_stages/enemies/spreads.h"
#include "game/app.h"
#include "game/background.h"
#include "game/bomb.h"
#include "game/ending.h"
#include "game/play_state.h"
#include "game/player.h"
#include "game/player_shots.h"
#include "game/power_up.h"
#include "platform/surface.h"

namespace replay {
namespace {

// Gives the byte offset of the `active` field within a record of type T, or -1 for a type without
// one. It is worked out at compile time and stored in the span, so AnyActive can later find the
// flag in raw bytes without knowing the record's type.
template <typename T>
constexpr int ActiveOffset() {
  // The requires-expression only asks whether `t.active` would compile. With `if constexpr` the
  // branch not taken is discarded, so offsetof is not instantiated for a type that lacks the
  // field, which would otherwise stop the build.
  if constexpr (requires(T t) { t.active; }) {
    // offsetof yields an unsigned size. The cast to int lets real offsets share one signed type
    // with the -1 mark; for example, three 4-byte fields ahead of `active` give 12.
    return static_cast<int>(offsetof(T, active));
  } else {
    // An offset of 0 is valid, for a record that begins with `active`, so the mark for "no such
    // field" has to be negative.
    return -1;
  }
}

// Records are digested byte for byte, so they must hold 4-byte fields only: no padding whose
// contents nothing defines.
template <typename T>
constexpr bool kWordRecord = alignof(T) == 4 && sizeof(T) % 4 == 0;

// Describes one standalone record as a span of a single element. Overload resolution prefers the
// two array forms below for arrays because they are more specialized, so the same call syntax in
// the registry serves a lone record, a pool and a pool in rows.
template <typename T>
StateSpan Pool(T& record, const char* name, Group group) {
  // Checked at compile time, so a record type that gains an 8-byte aligned field, such as a double
  // or a pointer on a 64-bit build, stops the build here rather than bringing padding or
  // run-dependent addresses into the hash.
  static_assert(kWordRecord<T>);
  // The span keeps the record's address, not its contents. It therefore has to refer to an object
  // that outlives the registry, as the globals do, and a later Capture sees the values of that
  // moment.
  return {name, group, reinterpret_cast<const std::byte*>(&record), sizeof(T), 1,
          ActiveOffset<T>()};
}

// Describes a pool as N records of sizeof(T) bytes. N is deduced from the array's type, so
// resizing a pool changes the span without an edit here. A bare pointer would not match this form,
// since the length would be lost.
template <typename T, std::size_t N>
StateSpan Pool(T (&pool)[N], const char* name, Group group) {
  static_assert(kWordRecord<T>);
  // Array elements lie exactly sizeof(T) apart, so record size and count describe the whole pool:
  // 10 records of 20 bytes are 200 bytes, with record 3 starting at byte 60. Slots not in use are
  // part of the span too.
  return {name, group, reinterpret_cast<const std::byte*>(pool), sizeof(T), N, ActiveOffset<T>()};
}

// A pool held as rows (the segmented lasers), taken as one run of records.
template <typename T, std::size_t R, std::size_t N>
StateSpan Pool(T (&rows)[R][N], const char* name, Group group) {
  // The test is on the record type T, not on a row. Rows are plain arrays of T, so they add no
  // padding of their own.
  static_assert(kWordRecord<T>);
  // Rows of a two-dimensional array follow one another in memory without gaps, so R * N records
  // can be walked with one index. With 3 rows of 10, index 12 is the third record of the second
  // row. The active offset still counts from the start of a single record.
  return {name, group, reinterpret_cast<const std::byte*>(rows), sizeof(T), R * N,
          ActiveOffset<T>()};
}

// A scalar global, or a run of adjacent 4-byte fields of one block from `first` to `last`.
template <typename T>
StateSpan Value(const T& value, const char* name, Group group) {
  // T is deduced from the argument without conversion, so this checks the global's real size. A
  // bool, a short or a 64-bit value stops the build, because exactly 4 bytes are hashed below.
  static_assert(sizeof(T) == 4);
  // The address is kept after the call although a const reference would also accept a temporary,
  // so the argument has to be a lasting object. The -1 marks a span without an `active` field;
  // AnyActive answers false for it whatever the value is.
  return {name, group, reinterpret_cast<const std::byte*>(&value), 4, 1, -1};
}
// Covers several neighbouring fields with one span, both ends included. Both arguments have to
// belong to the same block, with `first` not placed after `last`: in the wrong order the
// difference of the pointers would be negative and turn into a huge unsigned size.
template <typename A, typename B>
StateSpan Fields(const A& first, const B& last, const char* name, Group group) {
  // Only the two end fields are checked here. The fields between them are taken as raw bytes, so
  // the caller has to make sure that they are 4-byte values without gaps, as AddBoss does with its
  // check on the distance.
  static_assert(sizeof(A) == 4 && sizeof(B) == 4);
  const auto* begin = reinterpret_cast<const std::byte*>(&first);
  // The 4 added bytes take in the last field itself. With `last` starting 24 bytes after `first`,
  // the span is 28 bytes long, which is seven fields; without the addition it would stop after the
  // sixth.
  const auto* end = reinterpret_cast<const std::byte*>(&last) + 4;
  // The run is stored as one record as long as the whole run, so recordSize times records still
  // gives the number of bytes to hash.
  return {name, group, begin, static_cast<std::size_t>(end - begin), 1, -1};
}

// A boss block: its place, hit points, path and defeat clocks and flags with the bosses; its
// attack counter and schedule counters with the clocks.
template <std::size_t N>
void AddBoss(std::vector<StateSpan>& spans, const BossState<N>& boss, const char* name,
             const char* counters, const char* schedule) {
  // Pins the layout that the run from `x` to `hitFlag` relies on: 6 * 4 = 24 bytes between their
  // starts, hence seven 4-byte places. A field added or removed between them stops the build, so
  // the contents of the hashed run cannot change size unnoticed.
  static_assert(offsetof(BossState<N>, hitFlag) - offsetof(BossState<N>, x) == 6 * 4);
  // Listed apart from the run below, which starts at `x` and so does not reach this field. Both
  // spans carry the same name, so a boss appears twice under it in the registry.
  spans.push_back(Value(boss.flameFrame, name, Group::kBosses));
  spans.push_back(Fields(boss.x, boss.hitFlag, name, Group::kBosses));
  // Filed under the clocks with a name of its own, so that a boss whose attack timing has drifted
  // shows up in the clocks group even while its other fields still agree.
  spans.push_back(Value(boss.attackCounter, counters, Group::kClocks));
  // For a block with N of 0 the branch is dropped at compile time: no empty span is added and the
  // `schedule` name goes unread. That is what makes a null name acceptable, and only for such a
  // block; with counters present the null would end up as the span's name.
  if constexpr (N > 0) {
    // The counters are entered as N records of 4 bytes. The size is written out instead of taken
    // from the element type, so the counters have to stay 4-byte values. Three of them make a span
    // of 12 bytes.
    spans.push_back({schedule, Group::kClocks,
                     reinterpret_cast<const std::byte*>(boss.scheduleCounters.data()), 4, N, -1});
  }
}

// Gathers the spans in three steps, the pools, the boss blocks and the single values, and then
// orders them by group. A global that is not listed here has no influence on any digest, so new
// state that should be compared needs an entry. Moving an entry within its group changes that
// group's hash even when the game behaves the same, so digests taken under different lists do not
// compare.
std::vector<StateSpan> BuildRegistry() {
  // Each entry pairs a global with a printable name and the group whose hash it feeds. The group
  // decides only where a difference is reported, not whether it is noticed. The names are separate
  // strings that the compiler does not check against the globals, so the two have to be edited
  // together.
  std::vector<StateSpan> spans = {
      Pool(gWaveDiverLeft, "WaveDiverLeft", Group::kEnemies),
      Pool(gWaveDiverRight, "WaveDiverRight", Group::kEnemies),
      Pool(gCornerCurveBottomLeft, "CornerCurveBottomLeft", Group::kEnemies),
      Pool(gCornerCurveBottomRight, "CornerCurveBottomRight", Group::kEnemies),
      Pool(gZak52Heavy, "Zak52Heavy", Group::kEnemies),
      Pool(gZak60HeavyA, "Zak60HeavyA", Group::kEnemies),
      Pool(gZak60HeavyB, "Zak60HeavyB", Group::kEnemies),
      Pool(gZak60HeavyC, "Zak60HeavyC", Group::kEnemies),
      Pool(gZak54TwinBeamA, "Zak54TwinBeamA", Group::kEnemies),
      Pool(gZak54TwinBeamB, "Zak54TwinBeamB", Group::kEnemies),
      Pool(gZak54TwinBeamC, "Zak54TwinBeamC", Group::kEnemies),
      Pool(gSideEntryLeftHigh, "SideEntryLeftHigh", Group::kEnemies),
      Pool(gSideEntryRightHigh, "SideEntryRightHigh", Group::kEnemies),
      Pool(gSideEntryLeftLow, "SideEntryLeftLow", Group::kEnemies),
      Pool(gSideEntryRightLow, "SideEntryRightLow", Group::kEnemies),
      Pool(gZak4SwoopLeft, "Zak4SwoopLeft", Group::kEnemies),
      Pool(gZak4SwoopRight, "Zak4SwoopRight", Group::kEnemies),
      Pool(gZak4RiserLeft, "Zak4RiserLeft", Group::kEnemies),
      Pool(gZak4RiserRight, "Zak4RiserRight", Group::kEnemies),
      Pool(gZak1Straight, "Zak1Straight", Group::kEnemies),
      Pool(gZak2Riser, "Zak2Riser", Group::kEnemies),
      Pool(gZak3Riser, "Zak3Riser", Group::kEnemies),
      Pool(gZak7UpperLane, "Zak7UpperLane", Group::kEnemies),
      Pool(gZak7LowerLane, "Zak7LowerLane", Group::kEnemies),
      Pool(gZak1Homing, "Zak1Homing", Group::kEnemies),
      Pool(gZak2Homing, "Zak2Homing", Group::kEnemies),
      Pool(gZak3EdgeTurret, "Zak3EdgeTurret", Group::kEnemies),
      Pool(gZak8Flyer, "Zak8Flyer", Group::kEnemies),
      Pool(gEdgeDiverLeft, "EdgeDiverLeft", Group::kEnemies),
      Pool(gEdgeDiverRight, "EdgeDiverRight", Group::kEnemies),
      Pool(gGunshipA, "GunshipA", Group::kEnemies),
      Pool(gGunshipB, "GunshipB", Group::kEnemies),
      Pool(gLaserGunshipA, "LaserGunshipA", Group::kEnemies),
      Pool(gLaserGunshipB, "LaserGunshipB", Group::kEnemies),
      Pool(gCornerCurveTopLeftPool, "CornerCurveTopLeftPool", Group::kEnemies),
      Pool(gCornerCurveTopRightPool, "CornerCurveTopRightPool", Group::kEnemies),
      Pool(gZak50Gunship, "Zak50Gunship", Group::kEnemies),
      Pool(gDiagonalCrosserLeftPool, "DiagonalCrosserLeftPool", Group::kEnemies),
      Pool(gDiagonalCrosserRightPool, "DiagonalCrosserRightPool", Group::kEnemies),
      Pool(gZak9FallerPool, "Zak9FallerPool", Group::kEnemies),
      Pool(gSideCrosserLeftPool, "SideCrosserLeftPool", Group::kEnemies),
      Pool(gSideCrosserRightPool, "SideCrosserRightPool", Group::kEnemies),
      Pool(gFallerTallPool, "FallerTallPool", Group::kEnemies),
      Pool(gFallerWidePool, "FallerWidePool", Group::kEnemies),
      Pool(gZak51DiverLeftPool, "Zak51DiverLeftPool", Group::kEnemies),
      Pool(gZak51DiverRightPool, "Zak51DiverRightPool", Group::kEnemies),
      Pool(gCornerDiverTopLeftPool, "CornerDiverTopLeftPool", Group::kEnemies),
      Pool(gCornerDiverTopRightPool, "CornerDiverTopRightPool", Group::kEnemies),
      Pool(gInertTargets, "InertTargets", Group::kEnemies),
      Pool(gLaserGunshipABeam, "LaserGunshipABeam", Group::kEnemyWeapons),
      Pool(gLaserGunshipBBeam, "LaserGunshipBBeam", Group::kEnemyWeapons),
      Pool(gZak54TwinBeamABeam1, "Zak54TwinBeamABeam1", Group::kEnemyWeapons),
      Pool(gZak54TwinBeamABeam2, "Zak54TwinBeamABeam2", Group::kEnemyWeapons),
      Pool(gZak54TwinBeamBBeam1, "Zak54TwinBeamBBeam1", Group::kEnemyWeapons),
      Pool(gZak54TwinBeamBBeam2, "Zak54TwinBeamBBeam2", Group::kEnemyWeapons),
      Pool(gZak54TwinBeamCBeam1, "Zak54TwinBeamCBeam1", Group::kEnemyWeapons),
      Pool(gZak54TwinBeamCBeam2, "Zak54TwinBeamCBeam2", Group::kEnemyWeapons),
      Pool(gWaveDiverLeftShotDownPool, "WaveDiverLeftShotDownPool", Group::kEnemyWeapons),
      Pool(gWaveDiverLeftShotDownLeftPool, "WaveDiverLeftShotDownLeftPool", Group::kEnemyWeapons),
      Pool(gWaveDiverLeftShotDownRightPool, "WaveDiverLeftShotDownRightPool", Group::kEnemyWeapons),
      Pool(gWaveDiverLeftShotDownLeftWidePool, "WaveDiverLeftShotDownLeftWidePool", Group::kEnemyWeapons),
      Pool(gWaveDiverRightShotDownPool, "WaveDiverRightShotDownPool", Group::kEnemyWeapons),
      Pool(gWaveDiverRightShotDownLeftPool, "WaveDiverRightShotDownLeftPool", Group::kEnemyWeapons),
      Pool(gWaveDiverRightShotDownRightPool, "WaveDiverRightShotDownRightPool", Group::kEnemyWeapons),
      Pool(gWaveDiverRightShotDownLeftWidePool, "WaveDiverRightShotDownLeftWidePool", Group::kEnemyWeapons),
      Pool(gWaveDiverRightShotDownRightWidePool, "WaveDiverRightShotDownRightWidePool", Group::kEnemyWeapons),
      Pool(gCornerCurveBottomLeftLineBurst4Pool, "CornerCurveBottomLeftLineBurst4Pool", Group::kEnemyWeapons),
      Pool(gCornerCurveBottomLeftLineBurst5Pool, "CornerCurveBottomLeftLineBurst5Pool", Group::kEnemyWeapons),
      Pool(gCornerCurveBottomRightLineBurst4Pool, "CornerCurveBottomRightLineBurst4Pool", Group::kEnemyWeapons),
      Pool(gCornerCurveBottomRightLineBurst5Pool, "CornerCurveBottomRightLineBurst5Pool", Group::kEnemyWeapons),
      Pool(gZak52HeavyTripleLaserPool, "Zak52HeavyTripleLaserPool", Group::kEnemyWeapons),
      Pool(gZak60HeavyATripleLaserPool, "Zak60HeavyATripleLaserPool", Group::kEnemyWeapons),
      Pool(gZak60HeavyBTripleLaserPool, "Zak60HeavyBTripleLaserPool", Group::kEnemyWeapons),
      Pool(gZak60HeavyCTripleLaserPool, "Zak60HeavyCTripleLaserPool", Group::kEnemyWeapons),
      Pool(gZak52HeavyCurlLaserAPool, "Zak52HeavyCurlLaserAPool", Group::kEnemyWeapons),
      Pool(gZak52HeavyCurlLaserBPool, "Zak52HeavyCurlLaserBPool", Group::kEnemyWeapons),
      Pool(gZak52HeavyFanDrop4Pool, "Zak52HeavyFanDrop4Pool", Group::kEnemyWeapons),
      Pool(gZak54TwinBeamAFanDrop4Pool, "Zak54TwinBeamAFanDrop4Pool", Group::kEnemyWeapons),
      Pool(gZak54TwinBeamBFanDrop4Pool, "Zak54TwinBeamBFanDrop4Pool", Group::kEnemyWeapons),
      Pool(gZak54TwinBeamCFanDrop6Pool, "Zak54TwinBeamCFanDrop6Pool", Group::kEnemyWeapons),
      Pool(gSideEntryLeftHighAimedShotPool, "SideEntryLeftHighAimedShotPool", Group::kEnemyWeapons),
      Pool(gSideEntryRightHighAimedShotPool, "SideEntryRightHighAimedShotPool", Group::kEnemyWeapons),
      Pool(gSideEntryLeftLowAimedShotPool, "SideEntryLeftLowAimedShotPool", Group::kEnemyWeapons),
      Pool(gSideEntryRightLowAimedShotPool, "SideEntryRightLowAimedShotPool", Group::kEnemyWeapons),
      Pool(gZak4SwoopLeftLineBurst4Pool, "Zak4SwoopLeftLineBurst4Pool", Group::kEnemyWeapons),
      Pool(gZak4SwoopLeftLineBurst5Pool, "Zak4SwoopLeftLineBurst5Pool", Group::kEnemyWeapons),
      Pool(gZak4SwoopRightLineBurst4Pool, "Zak4SwoopRightLineBurst4Pool", Group::kEnemyWeapons),
      Pool(gZak4SwoopRightLineBurst5Pool, "Zak4SwoopRightLineBurst5Pool", Group::kEnemyWeapons),
      Pool(gZak1StraightLaserPool, "Zak1StraightLaserPool", Group::kEnemyWeapons),
      Pool(gZak1HomingLaserPool, "Zak1HomingLaserPool", Group::kEnemyWeapons),
      Pool(gZak7UpperLaneAimedShotPool, "Zak7UpperLaneAimedShotPool", Group::kEnemyWeapons),
      Pool(gZak7LowerLaneAimedShotPool, "Zak7LowerLaneAimedShotPool", Group::kEnemyWeapons),
      Pool(gZak1HomingAimedShotPool, "Zak1HomingAimedShotPool", Group::kEnemyWeapons),
      Pool(gZak2HomingAimedShotPool, "Zak2HomingAimedShotPool", Group::kEnemyWeapons),
      Pool(gZak3EdgeTurretAimedShotPool, "Zak3EdgeTurretAimedShotPool", Group::kEnemyWeapons),
      Pool(gZak8FlyerShotLeftPool, "Zak8FlyerShotLeftPool", Group::kEnemyWeapons),
      Pool(gZak8FlyerShotLeftDownPool, "Zak8FlyerShotLeftDownPool", Group::kEnemyWeapons),
      Pool(gZak8FlyerShotLeftUpPool, "Zak8FlyerShotLeftUpPool", Group::kEnemyWeapons),
      Pool(gGunshipASpread5Pool, "GunshipASpread5Pool", Group::kEnemyWeapons),
      Pool(gGunshipBSpread5Pool, "GunshipBSpread5Pool", Group::kEnemyWeapons),
      Pool(gGunshipBSpread5LeftPool, "GunshipBSpread5LeftPool", Group::kEnemyWeapons),
      Pool(gGunshipBSpread5RightPool, "GunshipBSpread5RightPool", Group::kEnemyWeapons),
      Pool(gLaserGunshipASpread5Pool, "LaserGunshipASpread5Pool", Group::kEnemyWeapons),
      Pool(gLaserGunshipARing12Pool, "LaserGunshipARing12Pool", Group::kEnemyWeapons),
      Pool(gGunshipBTwinDropPool, "GunshipBTwinDropPool", Group::kEnemyWeapons),
      Pool(gGunshipBSplitDropPool, "GunshipBSplitDropPool", Group::kEnemyWeapons),
      Pool(gLaserGunshipATwinDropPool, "LaserGunshipATwinDropPool", Group::kEnemyWeapons),
      Pool(gLaserGunshipASplitDropPool, "LaserGunshipASplitDropPool", Group::kEnemyWeapons),
      Pool(gLaserGunshipBFanDrop4Pool, "LaserGunshipBFanDrop4Pool", Group::kEnemyWeapons),
      Pool(gDiagonalCrosserLeftLineBurst4Pool, "DiagonalCrosserLeftLineBurst4Pool", Group::kEnemyWeapons),
      Pool(gDiagonalCrosserLeftLineBurst5Pool, "DiagonalCrosserLeftLineBurst5Pool", Group::kEnemyWeapons),
      Pool(gDiagonalCrosserRightLineBurst4Pool, "DiagonalCrosserRightLineBurst4Pool", Group::kEnemyWeapons),
      Pool(gDiagonalCrosserRightLineBurst5Pool, "DiagonalCrosserRightLineBurst5Pool", Group::kEnemyWeapons),
      Pool(gSideCrosserLeftLineBurst4Pool, "SideCrosserLeftLineBurst4Pool", Group::kEnemyWeapons),
      Pool(gSideCrosserLeftLineBurst5Pool, "SideCrosserLeftLineBurst5Pool", Group::kEnemyWeapons),
      Pool(gSideCrosserRightLineBurst4Pool, "SideCrosserRightLineBurst4Pool", Group::kEnemyWeapons),
      Pool(gSideCrosserRightLineBurst5Pool, "SideCrosserRightLineBurst5Pool", Group::kEnemyWeapons),
      Pool(gCornerCurveTopLeftLineBurst4Pool, "CornerCurveTopLeftLineBurst4Pool", Group::kEnemyWeapons),
      Pool(gCornerCurveTopLeftLineBurst5Pool, "CornerCurveTopLeftLineBurst5Pool", Group::kEnemyWeapons),
      Pool(gCornerCurveTopRightLineBurst4Pool, "CornerCurveTopRightLineBurst4Pool", Group::kEnemyWeapons),
      Pool(gCornerCurveTopRightLineBurst5Pool, "CornerCurveTopRightLineBurst5Pool", Group::kEnemyWeapons),
      Pool(gZak50GunshipFanDrop6Pool, "Zak50GunshipFanDrop6Pool", Group::kEnemyWeapons),
      Pool(gDiagonalCrosserLeftShotDownPool, "DiagonalCrosserLeftShotDownPool", Group::kEnemyWeapons),
      Pool(gDiagonalCrosserLeftShotDownLeftPool, "DiagonalCrosserLeftShotDownLeftPool", Group::kEnemyWeapons),
      Pool(gDiagonalCrosserLeftShotDownRightPool, "DiagonalCrosserLeftShotDownRightPool", Group::kEnemyWeapons),
      Pool(gDiagonalCrosserRightShotDownPool, "DiagonalCrosserRightShotDownPool", Group::kEnemyWeapons),
      Pool(gDiagonalCrosserRightShotDownLeftPool, "DiagonalCrosserRightShotDownLeftPool", Group::kEnemyWeapons),
      Pool(gDiagonalCrosserRightShotDownRightPool, "DiagonalCrosserRightShotDownRightPool", Group::kEnemyWeapons),
      Pool(gZak9FallerShotDownPool, "Zak9FallerShotDownPool", Group::kEnemyWeapons),
      Pool(gZak9FallerShotDownLeftPool, "Zak9FallerShotDownLeftPool", Group::kEnemyWeapons),
      Pool(gZak9FallerShotDownRightPool, "Zak9FallerShotDownRightPool", Group::kEnemyWeapons),
      Pool(gZak9FallerShotDownLeftWidePool, "Zak9FallerShotDownLeftWidePool", Group::kEnemyWeapons),
      Pool(gZak9FallerShotDownRightWidePool, "Zak9FallerShotDownRightWidePool", Group::kEnemyWeapons),
      Pool(gSideCrosserLeftShotDownPool, "SideCrosserLeftShotDownPool", Group::kEnemyWeapons),
      Pool(gSideCrosserLeftShotDownLeftPool, "SideCrosserLeftShotDownLeftPool", Group::kEnemyWeapons),
      Pool(gSideCrosserLeftShotDownRightPool, "SideCrosserLeftShotDownRightPool", Group::kEnemyWeapons),
      Pool(gSideCrosserRightShotDownPool, "SideCrosserRightShotDownPool", Group::kEnemyWeapons),
      Pool(gSideCrosserRightShotDownLeftPool, "SideCrosserRightShotDownLeftPool", Group::kEnemyWeapons),
      Pool(gSideCrosserRightShotDownRightPool, "SideCrosserRightShotDownRightPool", Group::kEnemyWeapons),
      Pool(gFallerTallShotDownPool, "FallerTallShotDownPool", Group::kEnemyWeapons),
      Pool(gFallerTallShotDownLeftPool, "FallerTallShotDownLeftPool", Group::kEnemyWeapons),
      Pool(gFallerTallShotDownRightPool, "FallerTallShotDownRightPool", Group::kEnemyWeapons),
      Pool(gFallerWideShotDownPool, "FallerWideShotDownPool", Group::kEnemyWeapons),
      Pool(gFallerWideShotDownLeftPool, "FallerWideShotDownLeftPool", Group::kEnemyWeapons),
      Pool(gFallerWideShotDownRightPool, "FallerWideShotDownRightPool", Group::kEnemyWeapons),
      Pool(gFallerWideShotDownLeftWidePool, "FallerWideShotDownLeftWidePool", Group::kEnemyWeapons),
      Pool(gFallerWideShotDownRightWidePool, "FallerWideShotDownRightWidePool", Group::kEnemyWeapons),
      Pool(gZak51DiverLeftShotDownPool, "Zak51DiverLeftShotDownPool", Group::kEnemyWeapons),
      Pool(gZak51DiverLeftShotDownLeftPool, "Zak51DiverLeftShotDownLeftPool", Group::kEnemyWeapons),
      Pool(gZak51DiverLeftShotDownRightPool, "Zak51DiverLeftShotDownRightPool", Group::kEnemyWeapons),
      Pool(gZak51DiverLeftShotDownLeftWidePool, "Zak51DiverLeftShotDownLeftWidePool", Group::kEnemyWeapons),
      Pool(gZak51DiverLeftShotDownRightWidePool, "Zak51DiverLeftShotDownRightWidePool", Group::kEnemyWeapons),
      Pool(gZak51DiverRightShotDownPool, "Zak51DiverRightShotDownPool", Group::kEnemyWeapons),
      Pool(gZak51DiverRightShotDownLeftPool, "Zak51DiverRightShotDownLeftPool", Group::kEnemyWeapons),
      Pool(gZak51DiverRightShotDownRightPool, "Zak51DiverRightShotDownRightPool", Group::kEnemyWeapons),
      Pool(gZak51DiverRightShotDownLeftWidePool, "Zak51DiverRightShotDownLeftWidePool", Group::kEnemyWeapons),
      Pool(gZak51DiverRightShotDownRightWidePool, "Zak51DiverRightShotDownRightWidePool", Group::kEnemyWeapons),
      Pool(gCornerDiverTopLeftShotDownPool, "CornerDiverTopLeftShotDownPool", Group::kEnemyWeapons),
      Pool(gCornerDiverTopLeftShotDownLeftPool, "CornerDiverTopLeftShotDownLeftPool", Group::kEnemyWeapons),
      Pool(gCornerDiverTopLeftShotDownRightPool, "CornerDiverTopLeftShotDownRightPool", Group::kEnemyWeapons),
      Pool(gCornerDiverTopLeftShotDownLeftWidePool, "CornerDiverTopLeftShotDownLeftWidePool", Group::kEnemyWeapons),
      Pool(gCornerDiverTopLeftShotDownRightWidePool, "CornerDiverTopLeftShotDownRightWidePool", Group::kEnemyWeapons),
      Pool(gCornerDiverTopRightShotDownPool, "CornerDiverTopRightShotDownPool", Group::kEnemyWeapons),
      Pool(gCornerDiverTopRightShotDownLeftPool, "CornerDiverTopRightShotDownLeftPool", Group::kEnemyWeapons),
      Pool(gCornerDiverTopRightShotDownRightPool, "CornerDiverTopRightShotDownRightPool", Group::kEnemyWeapons),
      Pool(gCornerDiverTopRightShotDownLeftWidePool, "CornerDiverTopRightShotDownLeftWidePool", Group::kEnemyWeapons),
      Pool(gCornerDiverTopRightShotDownRightWidePool, "CornerDiverTopRightShotDownRightWidePool", Group::kEnemyWeapons),
      Pool(gEdgeDiverLeftShotDownPool, "EdgeDiverLeftShotDownPool", Group::kEnemyWeapons),
      Pool(gEdgeDiverLeftShotDownLeftPool, "EdgeDiverLeftShotDownLeftPool", Group::kEnemyWeapons),
      Pool(gEdgeDiverLeftShotDownRightPool, "EdgeDiverLeftShotDownRightPool", Group::kEnemyWeapons),
      Pool(gEdgeDiverLeftShotDownLeftWidePool, "EdgeDiverLeftShotDownLeftWidePool", Group::kEnemyWeapons),
      Pool(gEdgeDiverLeftShotDownRightWidePool, "EdgeDiverLeftShotDownRightWidePool", Group::kEnemyWeapons),
      Pool(gEdgeDiverRightShotDownPool, "EdgeDiverRightShotDownPool", Group::kEnemyWeapons),
      Pool(gEdgeDiverRightShotDownLeftPool, "EdgeDiverRightShotDownLeftPool", Group::kEnemyWeapons),
      Pool(gEdgeDiverRightShotDownRightPool, "EdgeDiverRightShotDownRightPool", Group::kEnemyWeapons),
      Pool(gEdgeDiverRightShotDownLeftWidePool, "EdgeDiverRightShotDownLeftWidePool", Group::kEnemyWeapons),
      Pool(gEdgeDiverRightShotDownRightWidePool, "EdgeDiverRightShotDownRightWidePool", Group::kEnemyWeapons),
      Pool(gWaveDiverLeftShotDownRightWidePool, "WaveDiverLeftShotDownRightWidePool", Group::kEnemyWeapons),
      Pool(gDiagonalCrosserLeftSpread5Pool, "DiagonalCrosserLeftSpread5Pool", Group::kEnemyWeapons),
      Pool(gDiagonalCrosserRightSpread5Pool, "DiagonalCrosserRightSpread5Pool", Group::kEnemyWeapons),
      Pool(gZak9FallerClusterDownPool, "Zak9FallerClusterDownPool", Group::kEnemyWeapons),
      Pool(gZak9FallerClusterDownLeftPool, "Zak9FallerClusterDownLeftPool", Group::kEnemyWeapons),
      Pool(gZak9FallerClusterDownRightPool, "Zak9FallerClusterDownRightPool", Group::kEnemyWeapons),
      Pool(gZak9FallerClusterDownLeftWidePool, "Zak9FallerClusterDownLeftWidePool", Group::kEnemyWeapons),
      Pool(gZak9FallerClusterDownRightWidePool, "Zak9FallerClusterDownRightWidePool", Group::kEnemyWeapons),
      Pool(gBoss1SmallBlasts, "Boss1SmallBlasts", Group::kBosses),
      Pool(gBoss1BigBlasts, "Boss1BigBlasts", Group::kBosses),
      Pool(gBoss2SmallBlasts, "Boss2SmallBlasts", Group::kBosses),
      Pool(gBoss2BigBlasts, "Boss2BigBlasts", Group::kBosses),
      Pool(gBoss3SmallBlasts, "Boss3SmallBlasts", Group::kBosses),
      Pool(gBoss3BigBlasts, "Boss3BigBlasts", Group::kBosses),
      Pool(gBoss4SmallBlasts, "Boss4SmallBlasts", Group::kBosses),
      Pool(gBoss4BigBlasts, "Boss4BigBlasts", Group::kBosses),
      Pool(gBoss5SmallBlasts, "Boss5SmallBlasts", Group::kBosses),
      Pool(gBoss5BigBlasts, "Boss5BigBlasts", Group::kBosses),
      Pool(gBoss6SmallBlasts, "Boss6SmallBlasts", Group::kBosses),
      Pool(gBoss6BigBlasts, "Boss6BigBlasts", Group::kBosses),
      Pool(gBoss7SmallBlasts, "Boss7SmallBlasts", Group::kBosses),
      Pool(gBoss7BigBlasts, "Boss7BigBlasts", Group::kBosses),
      Pool(gBoss8SmallBlasts, "Boss8SmallBlasts", Group::kBosses),
      Pool(gBoss8BigBlasts, "Boss8BigBlasts", Group::kBosses),
      Pool(gBoss5Entrance, "Boss5Entrance", Group::kBosses),
      Pool(gBoss7FlyBy, "Boss7FlyBy", Group::kBosses),
      Pool(gBoss1FanDrop3APool, "Boss1FanDrop3APool", Group::kBossWeapons),
      Pool(gBoss1FanDrop3BPool, "Boss1FanDrop3BPool", Group::kBossWeapons),
      Pool(gBoss1FanDrop7Pool, "Boss1FanDrop7Pool", Group::kBossWeapons),
      Pool(gBoss2FanDrop3APool, "Boss2FanDrop3APool", Group::kBossWeapons),
      Pool(gBoss2FanDrop3BPool, "Boss2FanDrop3BPool", Group::kBossWeapons),
      Pool(gBoss2FanDrop7Pool, "Boss2FanDrop7Pool", Group::kBossWeapons),
      Pool(gBoss1Bomb2Pool, "Boss1Bomb2Pool", Group::kBossWeapons),
      Pool(gBoss1Bomb3Pool, "Boss1Bomb3Pool", Group::kBossWeapons),
      Pool(gBoss1Bomb4Pool, "Boss1Bomb4Pool", Group::kBossWeapons),
      Pool(gBoss2Bomb2Pool, "Boss2Bomb2Pool", Group::kBossWeapons),
      Pool(gBoss2Bomb3APool, "Boss2Bomb3APool", Group::kBossWeapons),
      Pool(gBoss2Bomb3BPool, "Boss2Bomb3BPool", Group::kBossWeapons),
      Pool(gBoss2Bomb3CPool, "Boss2Bomb3CPool", Group::kBossWeapons),
      Pool(gBoss2Bomb4Pool, "Boss2Bomb4Pool", Group::kBossWeapons),
      Pool(gBoss3Bomb2Pool, "Boss3Bomb2Pool", Group::kBossWeapons),
      Pool(gBoss3Bomb3APool, "Boss3Bomb3APool", Group::kBossWeapons),
      Pool(gBoss3Bomb3BPool, "Boss3Bomb3BPool", Group::kBossWeapons),
      Pool(gBoss3Bomb3CPool, "Boss3Bomb3CPool", Group::kBossWeapons),
      Pool(gBoss3Bomb3DPool, "Boss3Bomb3DPool", Group::kBossWeapons),
      Pool(gBoss3Bomb3EPool, "Boss3Bomb3EPool", Group::kBossWeapons),
      Pool(gBoss3Bomb4Pool, "Boss3Bomb4Pool", Group::kBossWeapons),
      Pool(gBoss2BladeRing36Pool, "Boss2BladeRing36Pool", Group::kBossWeapons),
      Pool(gBoss2BladeRing72Pool, "Boss2BladeRing72Pool", Group::kBossWeapons),
      Pool(gBoss3BladeRing36Pool, "Boss3BladeRing36Pool", Group::kBossWeapons),
      Pool(gBoss3BladeRing72Pool, "Boss3BladeRing72Pool", Group::kBossWeapons),
      Pool(gBoss3BladeRing108Pool, "Boss3BladeRing108Pool", Group::kBossWeapons),
      Pool(gBoss2Ring12APool, "Boss2Ring12APool", Group::kBossWeapons),
      Pool(gBoss2Ring12BPool, "Boss2Ring12BPool", Group::kBossWeapons),
      Pool(gBoss3Ring20Pool, "Boss3Ring20Pool", Group::kBossWeapons),
      Pool(gBoss3Ring30Pool, "Boss3Ring30Pool", Group::kBossWeapons),
      Pool(gBoss1QuadVolleyPool, "Boss1QuadVolleyPool", Group::kBossWeapons),
      Pool(gBoss1LineBurst5FrontPool, "Boss1LineBurst5FrontPool", Group::kBossWeapons),
      Pool(gBoss1LineBurst5RearPool, "Boss1LineBurst5RearPool", Group::kBossWeapons),
      Pool(gBoss1TripleLaserPool, "Boss1TripleLaserPool", Group::kBossWeapons),
      Pool(gBoss2TripleLaserAPool, "Boss2TripleLaserAPool", Group::kBossWeapons),
      Pool(gBoss2TripleLaserBPool, "Boss2TripleLaserBPool", Group::kBossWeapons),
      Pool(gBoss2WideLaserPool, "Boss2WideLaserPool", Group::kBossWeapons),
      Pool(gBoss2StraightLaserAPool, "Boss2StraightLaserAPool", Group::kBossWeapons),
      Pool(gBoss2StraightLaserBPool, "Boss2StraightLaserBPool", Group::kBossWeapons),
      Pool(gBoss3TripleLaserMidPool, "Boss3TripleLaserMidPool", Group::kBossWeapons),
      Pool(gBoss3TripleLaserHighPool, "Boss3TripleLaserHighPool", Group::kBossWeapons),
      Pool(gBoss3TripleLaserLowPool, "Boss3TripleLaserLowPool", Group::kBossWeapons),
      Pool(gBoss1TwinDropPool, "Boss1TwinDropPool", Group::kBossWeapons),
      Pool(gBoss1SplitDropPool, "Boss1SplitDropPool", Group::kBossWeapons),
      Pool(gBoss1SmallTwinDropAPool, "Boss1SmallTwinDropAPool", Group::kBossWeapons),
      Pool(gBoss1SmallTwinDropBPool, "Boss1SmallTwinDropBPool", Group::kBossWeapons),
      Pool(gBoss2TwinDropAPool, "Boss2TwinDropAPool", Group::kBossWeapons),
      Pool(gBoss2TwinDropBPool, "Boss2TwinDropBPool", Group::kBossWeapons),
      Pool(gBoss3TwinDropAPool, "Boss3TwinDropAPool", Group::kBossWeapons),
      Pool(gBoss3TwinDropBPool, "Boss3TwinDropBPool", Group::kBossWeapons),
      Pool(gBoss2WhipUpperPool, "Boss2WhipUpperPool", Group::kBossWeapons),
      Pool(gBoss2WhipLowerPool, "Boss2WhipLowerPool", Group::kBossWeapons),
      Pool(gBoss1Spread5Pool, "Boss1Spread5Pool", Group::kBossWeapons),
      Pool(gBoss1NarrowSpread5Pool, "Boss1NarrowSpread5Pool", Group::kBossWeapons),
      Pool(gBoss1Spread7Pool, "Boss1Spread7Pool", Group::kBossWeapons),
      Pool(gBoss3Spread5MidPool, "Boss3Spread5MidPool", Group::kBossWeapons),
      Pool(gBoss3Spread5HighPool, "Boss3Spread5HighPool", Group::kBossWeapons),
      Pool(gBoss3Spread5LowPool, "Boss3Spread5LowPool", Group::kBossWeapons),
      Pool(gBoss3Spread7MidPool, "Boss3Spread7MidPool", Group::kBossWeapons),
      Pool(gBoss3Spread7HighPool, "Boss3Spread7HighPool", Group::kBossWeapons),
      Pool(gBoss3Spread7LowPool, "Boss3Spread7LowPool", Group::kBossWeapons),
      Pool(gBoss1FanDrop5APool, "Boss1FanDrop5APool", Group::kBossWeapons),
      Pool(gBoss1FanDrop5BPool, "Boss1FanDrop5BPool", Group::kBossWeapons),
      Pool(gBoss2Fan5APool, "Boss2Fan5APool", Group::kBossWeapons),
      Pool(gBoss2Fan5BPool, "Boss2Fan5BPool", Group::kBossWeapons),
      Pool(gBoss2Fan5CPool, "Boss2Fan5CPool", Group::kBossWeapons),
      Pool(gBoss2Fan5DPool, "Boss2Fan5DPool", Group::kBossWeapons),
      Pool(gBoss2Fan5EPool, "Boss2Fan5EPool", Group::kBossWeapons),
      Pool(gBoss3FanDrop5APool, "Boss3FanDrop5APool", Group::kBossWeapons),
      Pool(gBoss3FanDrop5BPool, "Boss3FanDrop5BPool", Group::kBossWeapons),
      Pool(gBoss3FanDrop5CPool, "Boss3FanDrop5CPool", Group::kBossWeapons),
      Pool(gBoss3FanDrop5DPool, "Boss3FanDrop5DPool", Group::kBossWeapons),
      Pool(gBoss3FanDrop5EPool, "Boss3FanDrop5EPool", Group::kBossWeapons),
      Pool(gBoss2SmallTripleLaserAPool, "Boss2SmallTripleLaserAPool", Group::kBossWeapons),
      Pool(gBoss2SmallTripleLaserBPool, "Boss2SmallTripleLaserBPool", Group::kBossWeapons),
      Pool(gBoss3SmallTripleLaserAPool, "Boss3SmallTripleLaserAPool", Group::kBossWeapons),
      Pool(gBoss3SmallTripleLaserBPool, "Boss3SmallTripleLaserBPool", Group::kBossWeapons),
      Pool(gBoss3PentaLaserPool, "Boss3PentaLaserPool", Group::kBossWeapons),
      Pool(gBoss1CurlLaserAPool, "Boss1CurlLaserAPool", Group::kBossWeapons),
      Pool(gBoss1CurlLaserBPool, "Boss1CurlLaserBPool", Group::kBossWeapons),
      Pool(gBoss1CurlLaserCPool, "Boss1CurlLaserCPool", Group::kBossWeapons),
      Pool(gBoss1CurlLaserDPool, "Boss1CurlLaserDPool", Group::kBossWeapons),
      Pool(gBoss4Bomb2APool, "Boss4Bomb2APool", Group::kBossWeapons),
      Pool(gBoss4Bomb2BPool, "Boss4Bomb2BPool", Group::kBossWeapons),
      Pool(gBoss4Bomb2CPool, "Boss4Bomb2CPool", Group::kBossWeapons),
      Pool(gBoss4Bomb3APool, "Boss4Bomb3APool", Group::kBossWeapons),
      Pool(gBoss4Bomb3BPool, "Boss4Bomb3BPool", Group::kBossWeapons),
      Pool(gBoss4Bomb3CPool, "Boss4Bomb3CPool", Group::kBossWeapons),
      Pool(gBoss4Bomb3DPool, "Boss4Bomb3DPool", Group::kBossWeapons),
      Pool(gBoss4Bomb3EPool, "Boss4Bomb3EPool", Group::kBossWeapons),
      Pool(gBoss4Bomb4Pool, "Boss4Bomb4Pool", Group::kBossWeapons),
      Pool(gBoss5Bomb2APool, "Boss5Bomb2APool", Group::kBossWeapons),
      Pool(gBoss5Bomb2BPool, "Boss5Bomb2BPool", Group::kBossWeapons),
      Pool(gBoss5Bomb2CPool, "Boss5Bomb2CPool", Group::kBossWeapons),
      Pool(gBoss5Bomb3APool, "Boss5Bomb3APool", Group::kBossWeapons),
      Pool(gBoss5Bomb3BPool, "Boss5Bomb3BPool", Group::kBossWeapons),
      Pool(gBoss5Bomb3CPool, "Boss5Bomb3CPool", Group::kBossWeapons),
      Pool(gBoss5Bomb3DPool, "Boss5Bomb3DPool", Group::kBossWeapons),
      Pool(gBoss5Bomb3EPool, "Boss5Bomb3EPool", Group::kBossWeapons),
      Pool(gBoss5Bomb4Pool, "Boss5Bomb4Pool", Group::kBossWeapons),
      Pool(gBoss6Bomb2APool, "Boss6Bomb2APool", Group::kBossWeapons),
      Pool(gBoss6Bomb2BPool, "Boss6Bomb2BPool", Group::kBossWeapons),
      Pool(gBoss6Bomb2CPool, "Boss6Bomb2CPool", Group::kBossWeapons),
      Pool(gBoss6Bomb3APool, "Boss6Bomb3APool", Group::kBossWeapons),
      Pool(gBoss6Bomb3BPool, "Boss6Bomb3BPool", Group::kBossWeapons),
      Pool(gBoss6Bomb3CPool, "Boss6Bomb3CPool", Group::kBossWeapons),
      Pool(gBoss6Bomb3DPool, "Boss6Bomb3DPool", Group::kBossWeapons),
      Pool(gBoss6Bomb3EPool, "Boss6Bomb3EPool", Group::kBossWeapons),
      Pool(gBoss6Bomb4Pool, "Boss6Bomb4Pool", Group::kBossWeapons),
      Pool(gBoss7Bomb2APool, "Boss7Bomb2APool", Group::kBossWeapons),
      Pool(gBoss7Bomb2BPool, "Boss7Bomb2BPool", Group::kBossWeapons),
      Pool(gBoss7Bomb2CPool, "Boss7Bomb2CPool", Group::kBossWeapons),
      Pool(gBoss7Bomb3APool, "Boss7Bomb3APool", Group::kBossWeapons),
      Pool(gBoss7Bomb3BPool, "Boss7Bomb3BPool", Group::kBossWeapons),
      Pool(gBoss7Bomb3CPool, "Boss7Bomb3CPool", Group::kBossWeapons),
      Pool(gBoss7Bomb3DPool, "Boss7Bomb3DPool", Group::kBossWeapons),
      Pool(gBoss7Bomb3EPool, "Boss7Bomb3EPool", Group::kBossWeapons),
      Pool(gBoss7Bomb4Pool, "Boss7Bomb4Pool", Group::kBossWeapons),
      Pool(gBoss8Bomb2APool, "Boss8Bomb2APool", Group::kBossWeapons),
      Pool(gBoss8Bomb2BPool, "Boss8Bomb2BPool", Group::kBossWeapons),
      Pool(gBoss8Bomb2CPool, "Boss8Bomb2CPool", Group::kBossWeapons),
      Pool(gBoss8Bomb3APool, "Boss8Bomb3APool", Group::kBossWeapons),
      Pool(gBoss8Bomb3BPool, "Boss8Bomb3BPool", Group::kBossWeapons),
      Pool(gBoss8Bomb3CPool, "Boss8Bomb3CPool", Group::kBossWeapons),
      Pool(gBoss8Bomb3DPool, "Boss8Bomb3DPool", Group::kBossWeapons),
      Pool(gBoss8Bomb3EPool, "Boss8Bomb3EPool", Group::kBossWeapons),
      Pool(gBoss8Bomb4Pool, "Boss8Bomb4Pool", Group::kBossWeapons),
      Pool(gBoss4TwinDropAPool, "Boss4TwinDropAPool", Group::kBossWeapons),
      Pool(gBoss4TwinDropBPool, "Boss4TwinDropBPool", Group::kBossWeapons),
      Pool(gBoss4SplitDropPool, "Boss4SplitDropPool", Group::kBossWeapons),
      Pool(gBoss6TwinDropAPool, "Boss6TwinDropAPool", Group::kBossWeapons),
      Pool(gBoss6TwinDropBPool, "Boss6TwinDropBPool", Group::kBossWeapons),
      Pool(gBoss7TwinDropPool, "Boss7TwinDropPool", Group::kBossWeapons),
      Pool(gBoss7SplitDropPool, "Boss7SplitDropPool", Group::kBossWeapons),
      Pool(gBoss4Ring12APool, "Boss4Ring12APool", Group::kBossWeapons),
      Pool(gBoss4Ring12BPool, "Boss4Ring12BPool", Group::kBossWeapons),
      Pool(gBoss4Spread3APool, "Boss4Spread3APool", Group::kBossWeapons),
      Pool(gBoss4Spread3BPool, "Boss4Spread3BPool", Group::kBossWeapons),
      Pool(gBoss5Spread7APool, "Boss5Spread7APool", Group::kBossWeapons),
      Pool(gBoss5Spread7BPool, "Boss5Spread7BPool", Group::kBossWeapons),
      Pool(gBoss5Spread5APool, "Boss5Spread5APool", Group::kBossWeapons),
      Pool(gBoss5Spread5BPool, "Boss5Spread5BPool", Group::kBossWeapons),
      Pool(gBoss6Ring30Pool, "Boss6Ring30Pool", Group::kBossWeapons),
      Pool(gBoss7Ring12APool, "Boss7Ring12APool", Group::kBossWeapons),
      Pool(gBoss7Ring12BPool, "Boss7Ring12BPool", Group::kBossWeapons),
      Pool(gBoss8Ring30Pool, "Boss8Ring30Pool", Group::kBossWeapons),
      Pool(gBoss4FanDrop5APool, "Boss4FanDrop5APool", Group::kBossWeapons),
      Pool(gBoss4FanDrop5BPool, "Boss4FanDrop5BPool", Group::kBossWeapons),
      Pool(gBoss4FanDrop5CPool, "Boss4FanDrop5CPool", Group::kBossWeapons),
      Pool(gBoss4FanDrop5DPool, "Boss4FanDrop5DPool", Group::kBossWeapons),
      Pool(gBoss4FanDrop5EPool, "Boss4FanDrop5EPool", Group::kBossWeapons),
      Pool(gBoss4FanDrop5FPool, "Boss4FanDrop5FPool", Group::kBossWeapons),
      Pool(gBoss4FanDrop5GPool, "Boss4FanDrop5GPool", Group::kBossWeapons),
      Pool(gBoss5FanDrop5APool, "Boss5FanDrop5APool", Group::kBossWeapons),
      Pool(gBoss5FanDrop5BPool, "Boss5FanDrop5BPool", Group::kBossWeapons),
      Pool(gBoss5FanDrop5CPool, "Boss5FanDrop5CPool", Group::kBossWeapons),
      Pool(gBoss5FanDrop5DPool, "Boss5FanDrop5DPool", Group::kBossWeapons),
      Pool(gBoss5FanDrop5EPool, "Boss5FanDrop5EPool", Group::kBossWeapons),
      Pool(gBoss5FanDrop5FPool, "Boss5FanDrop5FPool", Group::kBossWeapons),
      Pool(gBoss5FanDrop5GPool, "Boss5FanDrop5GPool", Group::kBossWeapons),
      Pool(gBoss6FanDrop5APool, "Boss6FanDrop5APool", Group::kBossWeapons),
      Pool(gBoss6FanDrop5BPool, "Boss6FanDrop5BPool", Group::kBossWeapons),
      Pool(gBoss6FanDrop5CPool, "Boss6FanDrop5CPool", Group::kBossWeapons),
      Pool(gBoss6FanDrop5DPool, "Boss6FanDrop5DPool", Group::kBossWeapons),
      Pool(gBoss6FanDrop5EPool, "Boss6FanDrop5EPool", Group::kBossWeapons),
      Pool(gBoss7FanDrop5APool, "Boss7FanDrop5APool", Group::kBossWeapons),
      Pool(gBoss7FanDrop5BPool, "Boss7FanDrop5BPool", Group::kBossWeapons),
      Pool(gBoss7FanDrop5CPool, "Boss7FanDrop5CPool", Group::kBossWeapons),
      Pool(gBoss7FanDrop5DPool, "Boss7FanDrop5DPool", Group::kBossWeapons),
      Pool(gBoss7FanDrop5EPool, "Boss7FanDrop5EPool", Group::kBossWeapons),
      Pool(gBoss8FanDrop5APool, "Boss8FanDrop5APool", Group::kBossWeapons),
      Pool(gBoss8FanDrop5BPool, "Boss8FanDrop5BPool", Group::kBossWeapons),
      Pool(gBoss8FanDrop5CPool, "Boss8FanDrop5CPool", Group::kBossWeapons),
      Pool(gBoss8FanDrop5DPool, "Boss8FanDrop5DPool", Group::kBossWeapons),
      Pool(gBoss8FanDrop5EPool, "Boss8FanDrop5EPool", Group::kBossWeapons),
      Pool(gBoss6Arc5APool, "Boss6Arc5APool", Group::kBossWeapons),
      Pool(gBoss6Arc5BPool, "Boss6Arc5BPool", Group::kBossWeapons),
      Pool(gBoss7Arc5APool, "Boss7Arc5APool", Group::kBossWeapons),
      Pool(gBoss7Arc5BPool, "Boss7Arc5BPool", Group::kBossWeapons),
      Pool(gPlayerDebris, "PlayerDebris", Group::kShip),
      Pool(gParadeSlots, "ParadeSlots", Group::kShip),
      Pool(gLaserShots, "LaserShots", Group::kShots),
      Pool(gLaserShotsUp, "LaserShotsUp", Group::kShots),
      Pool(gLaserShotsDown, "LaserShotsDown", Group::kShots),
      Pool(gMainShots, "MainShots", Group::kShots),
      Pool(gMainShotsUp, "MainShotsUp", Group::kShots),
      Pool(gMainShotsDown, "MainShotsDown", Group::kShots),
      Pool(gMainShotsSteepUp, "MainShotsSteepUp", Group::kShots),
      Pool(gMainShotsSteepDown, "MainShotsSteepDown", Group::kShots),
      Pool(gUpShots, "UpShots", Group::kShots),
      Pool(gUpShotsLeft, "UpShotsLeft", Group::kShots),
      Pool(gUpShotsRight, "UpShotsRight", Group::kShots),
      Pool(gSpareShotsA, "SpareShotsA", Group::kShots),
      Pool(gSpareShotsB, "SpareShotsB", Group::kShots),
      Pool(gUpShotsLeftPower2, "UpShotsLeftPower2", Group::kShots),
      Pool(gUpShotsRightPower2, "UpShotsRightPower2", Group::kShots),
      Pool(gBombShots, "BombShots", Group::kBomb),
      Pool(gPowerUp, "PowerUp", Group::kItem),
  };
  // The boss blocks are separate calls because one block yields several spans in two groups. Each
  // differing N makes its own instance of the template, so bosses with different numbers of
  // schedule counters go through the same code.
  AddBoss(spans, gBoss1, "Boss1", "Boss1.attackCounter", "Boss1.scheduleCounters");
  AddBoss(spans, gBoss2, "Boss2", "Boss2.attackCounter", "Boss2.scheduleCounters");
  AddBoss(spans, gBoss3, "Boss3", "Boss3.attackCounter", "Boss3.scheduleCounters");
  // From here on the schedule name is null, which fits a block without schedule counters. If one
  // of these blocks were given counters, its call would need a name as well, as the three calls
  // above have.
  AddBoss(spans, gBoss4, "Boss4", "Boss4.attackCounter", nullptr);
  AddBoss(spans, gBoss5, "Boss5", "Boss5.attackCounter", nullptr);
  AddBoss(spans, gBoss6, "Boss6", "Boss6.attackCounter", nullptr);
  AddBoss(spans, gBoss7, "Boss7", "Boss7.attackCounter", nullptr);
  AddBoss(spans, gBoss8, "Boss8", "Boss8.attackCounter", nullptr);
  // Single values, listed by group for the reader only, since the sort below restores group order
  // anyway. For the same reason the pool at the end can stand among them. A Value covers exactly
  // one 4-byte global, so related globals such as PlayerX and PlayerY have an entry each instead
  // of relying on their being adjacent in memory.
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
  // Appending puts these after the pools and boss blocks of the same group. In the clocks group,
  // for example, the bosses' attack and schedule counters are hashed first and StageClock after
  // them.
  spans.insert(spans.end(), std::begin(scalars), std::end(scalars));
  // Group order, each group's spans in the order they were listed.
  std::vector<StateSpan> sorted;
  // One pass over the full list for each group number, which keeps the listed order within a
  // group, as a stable sort would. The repeated scanning is cheap enough because the registry is
  // built only once. A span whose group number was kGroupCount or more would match no pass and be
  // left out.
  for (std::size_t g = 0; g < kGroupCount; ++g) {
    for (const StateSpan& span : spans) {
      if (static_cast<std::size_t>(span.group) == g) sorted.push_back(span);
    }
  }
  // The random and picture groups have no spans in this list, because their data does not lie in a
  // listed global. Capture fills them itself.
  return sorted;
}

// 64-bit FNV-1a over 32-bit words: every record is a run of 4-byte fields.
struct Hasher {
  // Starts at the standard FNV offset basis, not at 0. A group that received no words therefore
  // still folds to a fixed nonzero value, 0x4FD0BFC1, the xor of the halves 0xCBF29CE4 and
  // 0x84222325.
  uint64_t h = 14695981039346656037ull;
  // Continues from the current `h`, so consecutive calls act like one call on the joined data as
  // long as the lengths are multiples of 4. This is how many spans build up one group's hash.
  // Names and span boundaries do not enter it, only the words and their order.
  void Words(const std::byte* data, std::size_t bytes) {
    // Written as `i + 4 <= bytes` so that a length below 4 ends the loop at once; `bytes - 4`
    // would wrap round for an unsigned size. Bytes beyond the last full word are not read: a
    // length of 10 takes the words at 0 and 4 and leaves two bytes out, so callers should pass
    // multiples of 4.
    for (std::size_t i = 0; i + 4 <= bytes; i += 4) {
      uint32_t w;
      // Copying through memcpy reads the bytes of floats and ints alike without breaking the
      // aliasing or alignment rules. The comparison is therefore by bit pattern: 0.0 and -0.0 hash
      // differently though they compare equal. The word is in the machine's own byte order, so
      // digests compare only between machines of the same order.
      std::memcpy(&w, data + i, 4);
      // The xor comes before the multiplication, which is what makes this the 1a variant. The
      // product wraps modulo 2^64, well defined for unsigned numbers, and since every step builds
      // on the last, the same words in another order give another result.
      h = (h ^ w) * 1099511628211ull;
    }
  }
  // Multiplication carries changes only towards higher bits: a word that differs in its top bit
  // alone can alter only bit 31 and up of `h`. Taking just the low half would lose nearly all of
  // that, so the high half is xored in first.
  uint32_t Folded() const { return static_cast<uint32_t>(h ^ (h >> 32)); }
};

// Hashes the visible pixels of the back buffer and returns 0 if there is no buffer or it cannot be
// locked. A result of 0 is thus not proof that a picture was read, and two failed reads compare as
// equal.
uint32_t PictureDigest() {
  Hasher hasher;
  uint16_t* pixels = nullptr;
  int pitch = 0;
  // The order of the tests matters: the null check comes first, so no lock is attempted without a
  // surface. The early return also leaves out UnlockSurface, since a failed lock has nothing to
  // release.
  if (!gBackBuffer || pf::LockSurface(gBackBuffer, &pixels, &pitch) != pf::kSurfaceOk) return 0;
  const int width = pf::SurfaceWidth(gBackBuffer);
  const int height = pf::SurfaceHeight(gBackBuffer);
  for (int y = 0; y < height; ++y) {
    // The pitch counts bytes, hence the cast to a byte pointer before the row offset is added.
    // Only width * 2 bytes of a row are hashed, two per pixel, so whatever fills the rest of the
    // pitch has no effect. With width 800 and pitch 1664, row 2 starts at byte 3328 and
    // contributes 1600 bytes. An even width keeps the row a whole number of 4-byte words.
    hasher.Words(reinterpret_cast<const std::byte*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch,
                 static_cast<std::size_t>(width) * 2);
  }
  // Released only after the last row has been read, since `pixels` is to be used only while the
  // lock is held. The fold below needs nothing but the hasher's own value.
  pf::UnlockSurface(gBackBuffer);
  return hasher.Folded();
}

}  // namespace

// Gives the printable name of a group for reports. The strings are literals, so the returned
// pointer stays valid for the whole run and is not to be freed.
const char* GroupName(Group group) {
  // Indexed by the numeric value of Group, so the order here has to follow the enum. Thirteen
  // names are given: a smaller kGroupCount would not compile, but a larger one would leave null
  // pointers at the end, so a new group needs its name added at the matching place.
  static const char* const kNames[kGroupCount] = {
      "enemies", "enemy-weapons", "bosses", "boss-weapons", "ship",   "shots",  "bomb",
      "item",    "clocks",        "play",   "random",       "stars", "picture",
  };
  // The index is not checked, so only real groups may be passed; kGroupCount itself would already
  // lie past the end of the table.
  return kNames[static_cast<std::size_t>(group)];
}

// Tells whether at least one record of the span has a nonzero `active` field. It reads the live
// globals through the stored address, so the answer is for the moment of the call. A false answer
// can also mean that the records have no such field, as with single values and boss runs.
bool StateSpan::AnyActive() const {
  // Has to come before the loop: with -1 as the offset, the address below would point one byte
  // before the first record.
  if (activeOffset < 0) return false;
  for (std::size_t i = 0; i < records; ++i) {
    int32_t active;
    // Steps over whole records and then to the flag inside one. With records of 20 bytes and the
    // flag at 12, record 2 is read at byte 2 * 20 + 12 = 52. The copy takes 4 bytes, so `active`
    // has to be a 4-byte field.
    std::memcpy(&active, data + i * recordSize + activeOffset, 4);
    // Any nonzero value counts as active, not just 1, and the first one found ends the search.
    if (active != 0) return true;
  }
  return false;
}

// Hands out the same list on every call. The reference stays valid until the program ends, so
// callers may keep it or pointers to its spans.
const std::vector<StateSpan>& Registry() {
  // A static local is built on the first call, and the language guarantees that this happens once
  // even if several threads arrive together. Building it once is enough although the game state
  // keeps changing, because the spans store addresses and the globals do not move.
  static const std::vector<StateSpan> registry = BuildRegistry();
  return registry;
}

// Takes the digest of the current state, one number per group. It should be called at the same
// point of the frame in the runs to be compared, since a global read before its update in one run
// and after it in the other would differ without any real divergence.
FrameDigest Capture(bool withPicture) {
  // One hasher per group, with the starting value coming from the member initializer in Hasher, so
  // the array needs no braces to be set up properly.
  std::array<Hasher, kGroupCount> hashers;
  for (const StateSpan& span : Registry()) {
    // The full span is hashed, inactive records included. Values left behind in a slot that is no
    // longer in use therefore count, and two runs that show the same picture can still differ
    // here.
    hashers[static_cast<std::size_t>(span.group)].Words(span.data, span.recordSize * span.records);
  }
  // Copied to a local because the hasher needs an address to read from. The generator's state
  // exposes an extra or a missing random draw at once, even before any record shows its effect.
  const uint32_t state = RandState();
  hashers[static_cast<std::size_t>(Group::kRandom)].Words(reinterpret_cast<const std::byte*>(&state),
                                                         4);
  FrameDigest digest;
  // Folds all groups, the picture's too. That hasher has received nothing at this point, so its
  // entry is only the fixed value of an empty hash and has to be replaced after the loop.
  for (std::size_t g = 0; g < kGroupCount; ++g) digest.group[g] = hashers[g].Folded();
  // Recorded so that a reader can tell a picture entry of 0 that was not asked for from one that
  // was asked for and could not be read.
  digest.hasPicture = withPicture;
  // Must follow the loop above, which would otherwise overwrite it. Without a request the surface
  // is neither locked nor read, which saves going over every pixel, and the entry is set to 0 so
  // that such digests agree in this group.
  digest.group[static_cast<std::size_t>(Group::kPicture)] = withPicture ? PictureDigest() : 0;
  return digest;
}

}  // namespace replay
