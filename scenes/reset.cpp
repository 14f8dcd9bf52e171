/*
 * Brings the play state, the player's weapons, the enemies, the bosses and their bullets back to
 * idle by overwriting records with fresh values and placing them at parking positions. A Park
 * overload handles one record of a type, ParkPool and ParkRows apply it to arrays, and the step
 * functions walk the pools family by family. The steps share one random sequence: WavePoolsReset
 * seeds it, bullet pools and the star field draw from it, and BossPoolsReset carries on where that
 * stopped. Moving, adding or resizing a pool that draws therefore changes the numbers the later
 * ones receive.
 */
#include "scenes/reset.h"

#include <cstddef>
#include <cstdint>

#include "collision/targets.h"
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
#include "platform/clock.h"
#include "play/background.h"
#include "play/bomb.h"
#include "play/park.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/player_shots.h"
#include "play/power_up.h"
#include "scenes/app.h"
#include "scenes/ending.h"

namespace {

// The animation phase each parked bullet starts from: a random cell in the animated pools,
// so that their bullets do not animate in step.
constexpr int kNoPhase = 0;
// These are moduli for DrawPhase, giving start cells 0 to 6 and 0 to 9. If Rand() returns 23, the
// first yields cell 2 and the second cell 3.
constexpr int kPhase7 = 7;
constexpr int kPhase10 = 10;

// A modulus of 0 is answered before the division, which avoids a remainder by zero and also leaves
// the random sequence untouched. A pool parked with kNoPhase therefore starts at cell 0 and takes
// no number away from the pools after it.
int32_t DrawPhase(int modulus) { return modulus == 0 ? 0 : Rand() % modulus; }

// --- one record of each kind ---

void Park(EnemySlot& r, float y) {
  // The whole record is replaced first and the position written afterwards; the other way round,
  // the fresh value would wipe out the parking place. A field added to the slot later is reset
  // here too, to whatever default its type gives it.
  r = EnemySlot{};
  r.x = kParkX;
  r.y = y;
}

// Takes no y, since a crosser waits at kParkY. The other enemy slots that do take one let the
// family choose its own waiting height.
void Park(CrosserSlot& r) {
  r = CrosserSlot{};
  r.x = kParkX;
  r.y = kParkY;
}

void Park(WaveEnemySlot& r, float y) {
  r = WaveEnemySlot{};
  r.x = kParkX;
  r.y = y;
}

// Clears every counter and timer; the hit points are the caller's (some heavies use none).
void Park(HeavyEnemySlot& r) {
  // Saved before the record is overwritten, because the assignment below would lose it. A heavy at
  // 130 hit points comes out with its clocks cleared and still at 130.
  const float hitPoints = r.hitPoints;
  r = HeavyEnemySlot{};
  r.x = kParkX;
  r.y = kParkY;
  r.hitPoints = hitPoints;
}

// The phase argument is the number of cells to choose from, not the starting cell itself: 10 can
// give any cell from 0 to 9. A nonzero phase costs one random number for each bullet.
void Park(BulletSlot& r, int phase) {
  r = BulletSlot{};
  r.animFrame = DrawPhase(phase);
  r.x = kParkX;
  r.y = kParkY;
}

void Park(AimedBulletSlot& r, int phase) {
  r = AimedBulletSlot{};
  r.animFrame = DrawPhase(phase);
  r.x = kParkX;
  r.y = kParkY;
  // The angle is parked along with the position, so the last aim of a spent bullet does not stay
  // in the record.
  r.angle = kParkAngle;
}

void Park(BladeSlot& r) {
  r = BladeSlot{};
  // Blades draw their phase without being asked: the modulus is fixed here and the caller passes
  // none. A blade pool parked with no extra argument still uses up one random number per blade, so
  // its place in the order matters as much as that of a bullet pool.
  r.animFrame = DrawPhase(kPhase7);
  r.x = kParkX;
  r.y = kParkY;
  r.direction = kParkAngle;
}

void Park(BeamSlot& r) {
  r = BeamSlot{};
  // Beams, laser segments, player shots and bomb shots use the kIntPark pair, while enemies and
  // bullets use kParkX with a y of their own. Keep to the right pair when adding a record type.
  r.x = kIntParkX;
  r.y = kIntParkY;
}

void Park(LaserSegment& r) {
  r = LaserSegment{};
  r.x = kIntParkX;
  r.y = kIntParkY;
}

void Park(BossLaserSegment& r) {
  r = BossLaserSegment{};
  r.x = kIntParkX;
  r.y = kIntParkY;
}

void Park(CurlLaserSegment& r) {
  r = CurlLaserSegment{};
  r.x = kIntParkX;
  r.y = kIntParkY;
}

void Park(BossExplosionSlot& r) {
  r = BossExplosionSlot{};
  r.x = kParkX;
  r.y = kParkY;
}

void Park(BossEntrance& r) {
  r = BossEntrance{};
  // Entrance records have a parking x of their own; only the y is shared with the other records.
  r.x = kEntranceParkX;
  r.y = kParkY;
}

void Park(PlayerShot& r) {
  r = PlayerShot{};
  r.x = kIntParkX;
  r.y = kIntParkY;
}

void Park(BombShot& r) {
  r = BombShot{};
  r.x = kIntParkX;
  r.y = kIntParkY;
  r.angle = kParkAngle;
}

void Park(PlayerDebris& r) {
  r = PlayerDebris{};
  r.x = kParkX;
  r.y = kParkY;
  r.angle = kParkAngle;
}

void Park(ParadeSlot& r) {
  r = ParadeSlot{};
  r.x = kParkX;
  r.y = kParkY;
}

void Park(PowerUpItem& r) {
  r = PowerUpItem{};
  r.x = kParkX;
  r.y = kParkY;
}

// --- whole pools, each record in index order ---

template <typename Record, std::size_t N, typename... Args>
void ParkPool(Record (&pool)[N], Args... args) {
  // The record type and the extra argument pick the Park overload, which is why the overloads
  // stand above this template. An int converts silently to float, so an enemy pool given a phase
  // would still compile: kPhase10 would be taken as y and leave the enemies at y 10.
  for (Record& r : pool) Park(r, args...);
}

// A pool held as rows or groups (segmented lasers), parked row by row.
template <typename Record, std::size_t Rows, std::size_t N, typename... Args>
void ParkRows(Record (&rows)[Rows][N], Args... args) {
  // Row 0 is finished before row 1 starts, so rows that draw phases would receive their numbers in
  // the same order as one flat pool of the same records.
  for (auto& row : rows) ParkPool(row, args...);
}

// A heavy enemy parked with its full hit points.
void ParkHeavy(HeavyEnemySlot& r, float hitPoints) {
  // Park carries the old hit points through, so the full value has to be written after it. Setting
  // it first would give the same number, but only thanks to that saving step.
  Park(r);
  r.hitPoints = hitPoints;
}

// A boss block: counters and clocks 0, off screen, full hit points. The hit flag is left to
// the boss's next Draw.
template <std::size_t N>
void ResetBoss(BossState<N>& boss, float x, float hitPoints) {
  // The fields are set one by one instead of assigning a fresh block, because a fresh block would
  // also overwrite the hit flag. A field added to BossState has to be added here as well, or it
  // keeps its value from the last fight. N only sets how many schedule counters there are.
  boss.flameFrame = 0;
  boss.attackCounter = 0;
  boss.scheduleCounters.fill(0);
  boss.x = x;
  boss.y = kParkY;
  boss.pathClock = 0;
  boss.hp = hitPoints;
  boss.defeatTimer = 0;
  boss.noHit = 0;
}

// --- WavePoolsReset steps ---

void ResetPlayState() {
  // Zero matters for the music: StageFrameCount raises this to 1 on the next stage frame and
  // starts the tune only at exactly 1.
  gSceneFrame = 0;
  gGameOverClock = 0;
  gPlayerVelX = 0;
  gPlayerVelY = 0;
  gLaserTimer = 0;
  gShotTimer = 0;
  gPlayerInvincible = 0;
  gInvincibleFrames = 0;
  // The laser flag and the bomb flag belong together. StageFrameTail runs the bomb only while
  // gBombActive is 1 and gLaserEnabled is 0, so this pair of values means that no bomb is running.
  gLaserEnabled = 1;
  gShotEnabled = 1;
  gBombActive = 0;
  gBombFrame = 0;
  gStageClock = 0;
  gPlayerAlive = 1;
  // RunStageFrame returns early while this is nonzero, so a pause left over from the last scene
  // would stop the new one from counting or drawing. The prompt's own flags are cleared with it.
  gPaused = 0;
  gContinuePrompt = 0;
  gContinueDeclined = 0;
  gInputLock = 0;
}

void ParkPlayerPools() {
  // None of these pools is given a phase, so this step draws no random numbers and the order of
  // its lines does not affect the bullets parked later.
  ParkPool(gPlayerDebris);
  ParkPool(gBombShots);
  ParkPool(gMainShots);
  ParkPool(gMainShotsUp);
  ParkPool(gMainShotsDown);
  ParkPool(gMainShotsSteepUp);
  ParkPool(gMainShotsSteepDown);
  ParkPool(gUpShots);
  ParkPool(gUpShotsLeft);
  ParkPool(gUpShotsRight);
  ParkPool(gLaserShots);
  ParkPool(gLaserShotsUp);
  ParkPool(gLaserShotsDown);
  ParkPool(gSpareShotsA);
  ParkPool(gSpareShotsB);
  ParkPool(gParadeSlots);
}

// Every enemy family of stages 1 to 8, each enemy pool followed by its weapon pools.
void ParkEnemyFamilies() {
  // The second argument of an enemy pool is its waiting height, while that of a weapon pool is its
  // phase modulus. Both look alike at the call, so check the record type before copying a line.
  ParkPool(gZak1Straight, kParkY);
  // These rows hold records that need a phase argument, so kNoPhase is passed explicitly; it gives
  // cell 0 and draws nothing.
  ParkRows(gZak1StraightLaserPool, kNoPhase);

  ParkPool(gZak2Riser, kParkY);
  ParkPool(gZak3Riser, kParkY);

  ParkPool(gZak7UpperLane, kParkY);
  // The first random number after seeding goes to the first bullet of this pool, as everything
  // parked before it either takes no phase or takes kNoPhase. A drawing pool placed above this
  // line would shift the phases of all the drawing pools below.
  ParkPool(gZak7UpperLaneAimedShotPool, kPhase10);
  ParkPool(gZak7LowerLane, kParkY);
  ParkPool(gZak7LowerLaneAimedShotPool, kPhase10);

  ParkPool(gZak1Homing, kParkY);
  ParkRows(gZak1HomingLaserPool, kNoPhase);
  ParkPool(gZak1HomingAimedShotPool, kPhase10);
  ParkPool(gZak2Homing, kParkY);
  ParkPool(gZak2HomingAimedShotPool, kNoPhase);

  ParkPool(gZak3EdgeTurret, kParkY);
  ParkPool(gZak3EdgeTurretAimedShotPool, kNoPhase);

  // This family waits at kParkAboveY instead of kParkY. The two heights are not interchangeable,
  // so a new family needs the one its own movement code expects.
  ParkPool(gZak8Flyer, kParkAboveY);
  ParkPool(gZak8FlyerShotLeftPool, kNoPhase);
  ParkPool(gZak8FlyerShotLeftDownPool, kNoPhase);
  ParkPool(gZak8FlyerShotLeftUpPool, kNoPhase);

  // No height is passed for the two diagonal crosser pools; the Park overload for their record
  // supplies it.
  ParkPool(gDiagonalCrosserLeftPool);
  ParkPool(gDiagonalCrosserLeftLineBurst4Pool, kPhase10);
  ParkPool(gDiagonalCrosserLeftLineBurst5Pool, kPhase10);
  ParkPool(gDiagonalCrosserLeftShotDownPool, kPhase10);
  ParkPool(gDiagonalCrosserLeftShotDownLeftPool, kPhase10);
  ParkPool(gDiagonalCrosserLeftShotDownRightPool, kPhase10);
  // The five-way spread is the one weapon of this family that starts at cell 0. Giving it a phase
  // would draw one number per bullet and shift the right-hand crosser's pools that follow.
  ParkPool(gDiagonalCrosserLeftSpread5Pool, kNoPhase);
  ParkPool(gDiagonalCrosserRightPool);
  ParkPool(gDiagonalCrosserRightLineBurst4Pool, kPhase10);
  ParkPool(gDiagonalCrosserRightLineBurst5Pool, kPhase10);
  ParkPool(gDiagonalCrosserRightShotDownPool, kPhase10);
  ParkPool(gDiagonalCrosserRightShotDownLeftPool, kPhase10);
  ParkPool(gDiagonalCrosserRightShotDownRightPool, kPhase10);
  ParkPool(gDiagonalCrosserRightSpread5Pool, kNoPhase);

  // Ten weapon pools follow one enemy pool here, five of single shots and five of clusters, and
  // all of them draw. Their order decides which bullet gets which number.
  ParkPool(gZak9FallerPool, kParkAboveY);
  ParkPool(gZak9FallerShotDownPool, kPhase10);
  ParkPool(gZak9FallerShotDownLeftPool, kPhase10);
  ParkPool(gZak9FallerShotDownRightPool, kPhase10);
  ParkPool(gZak9FallerShotDownLeftWidePool, kPhase10);
  ParkPool(gZak9FallerShotDownRightWidePool, kPhase10);
  ParkPool(gZak9FallerClusterDownPool, kPhase10);
  ParkPool(gZak9FallerClusterDownLeftPool, kPhase10);
  ParkPool(gZak9FallerClusterDownRightPool, kPhase10);
  ParkPool(gZak9FallerClusterDownLeftWidePool, kPhase10);
  ParkPool(gZak9FallerClusterDownRightWidePool, kPhase10);

  ParkPool(gSideCrosserLeftPool, kParkY);
  ParkPool(gSideCrosserLeftLineBurst4Pool, kPhase10);
  ParkPool(gSideCrosserLeftLineBurst5Pool, kPhase10);
  ParkPool(gSideCrosserLeftShotDownPool, kPhase10);
  ParkPool(gSideCrosserLeftShotDownLeftPool, kPhase10);
  ParkPool(gSideCrosserLeftShotDownRightPool, kPhase10);
  ParkPool(gSideCrosserRightPool, kParkY);
  ParkPool(gSideCrosserRightLineBurst4Pool, kPhase10);
  ParkPool(gSideCrosserRightLineBurst5Pool, kPhase10);
  ParkPool(gSideCrosserRightShotDownPool, kPhase10);
  ParkPool(gSideCrosserRightShotDownLeftPool, kPhase10);
  ParkPool(gSideCrosserRightShotDownRightPool, kPhase10);

  ParkPool(gFallerTallPool, kParkY);
  ParkPool(gFallerTallShotDownPool, kPhase10);
  ParkPool(gFallerTallShotDownLeftPool, kPhase10);
  ParkPool(gFallerTallShotDownRightPool, kPhase10);
  ParkPool(gFallerWidePool, kParkY);
  ParkPool(gFallerWideShotDownPool, kPhase10);
  ParkPool(gFallerWideShotDownLeftPool, kPhase10);
  ParkPool(gFallerWideShotDownRightPool, kPhase10);
  ParkPool(gFallerWideShotDownLeftWidePool, kPhase10);
  ParkPool(gFallerWideShotDownRightWidePool, kPhase10);

  ParkPool(gZak51DiverLeftPool, kParkY);
  ParkPool(gZak51DiverLeftShotDownPool, kPhase10);
  ParkPool(gZak51DiverLeftShotDownLeftPool, kPhase10);
  ParkPool(gZak51DiverLeftShotDownRightPool, kPhase10);
  ParkPool(gZak51DiverLeftShotDownLeftWidePool, kPhase10);
  ParkPool(gZak51DiverLeftShotDownRightWidePool, kPhase10);
  ParkPool(gZak51DiverRightPool, kParkY);
  ParkPool(gZak51DiverRightShotDownPool, kPhase10);
  ParkPool(gZak51DiverRightShotDownLeftPool, kPhase10);
  ParkPool(gZak51DiverRightShotDownRightPool, kPhase10);
  ParkPool(gZak51DiverRightShotDownLeftWidePool, kPhase10);
  ParkPool(gZak51DiverRightShotDownRightWidePool, kPhase10);

  ParkPool(gCornerDiverTopLeftPool, kParkY);
  ParkPool(gCornerDiverTopLeftShotDownPool, kPhase10);
  ParkPool(gCornerDiverTopLeftShotDownLeftPool, kPhase10);
  ParkPool(gCornerDiverTopLeftShotDownRightPool, kPhase10);
  ParkPool(gCornerDiverTopLeftShotDownLeftWidePool, kPhase10);
  ParkPool(gCornerDiverTopLeftShotDownRightWidePool, kPhase10);

  ParkPool(gEdgeDiverLeft, kParkY);
  ParkPool(gEdgeDiverLeftShotDownPool, kPhase10);
  ParkPool(gEdgeDiverLeftShotDownLeftPool, kPhase10);
  ParkPool(gEdgeDiverLeftShotDownRightPool, kPhase10);
  ParkPool(gEdgeDiverLeftShotDownLeftWidePool, kPhase10);
  ParkPool(gEdgeDiverLeftShotDownRightWidePool, kPhase10);

  ParkPool(gWaveDiverLeft, kParkY);
  ParkPool(gWaveDiverLeftShotDownPool, kPhase10);
  ParkPool(gWaveDiverLeftShotDownLeftPool, kPhase10);
  ParkPool(gWaveDiverLeftShotDownRightPool, kPhase10);
  ParkPool(gWaveDiverLeftShotDownLeftWidePool, kPhase10);
  ParkPool(gWaveDiverLeftShotDownRightWidePool, kPhase10);

  ParkPool(gCornerDiverTopRightPool, kParkY);
  ParkPool(gCornerDiverTopRightShotDownPool, kPhase10);
  ParkPool(gCornerDiverTopRightShotDownLeftPool, kPhase10);
  ParkPool(gCornerDiverTopRightShotDownRightPool, kPhase10);
  ParkPool(gCornerDiverTopRightShotDownLeftWidePool, kPhase10);
  ParkPool(gCornerDiverTopRightShotDownRightWidePool, kPhase10);

  ParkPool(gEdgeDiverRight, kParkY);
  ParkPool(gEdgeDiverRightShotDownPool, kPhase10);
  ParkPool(gEdgeDiverRightShotDownLeftPool, kPhase10);
  ParkPool(gEdgeDiverRightShotDownRightPool, kPhase10);
  ParkPool(gEdgeDiverRightShotDownLeftWidePool, kPhase10);
  ParkPool(gEdgeDiverRightShotDownRightWidePool, kPhase10);

  ParkPool(gWaveDiverRight, kParkY);
  ParkPool(gWaveDiverRightShotDownPool, kPhase10);
  ParkPool(gWaveDiverRightShotDownLeftPool, kPhase10);
  ParkPool(gWaveDiverRightShotDownRightPool, kPhase10);
  ParkPool(gWaveDiverRightShotDownLeftWidePool, kPhase10);
  ParkPool(gWaveDiverRightShotDownRightWidePool, kPhase10);

  // The corner curves wait at kParkAboveY, whereas the corner divers above wait at kParkY.
  ParkPool(gCornerCurveTopLeftPool, kParkAboveY);
  ParkPool(gCornerCurveTopLeftLineBurst4Pool, kPhase10);
  ParkPool(gCornerCurveTopLeftLineBurst5Pool, kPhase10);
  ParkPool(gCornerCurveTopRightPool, kParkAboveY);
  ParkPool(gCornerCurveTopRightLineBurst4Pool, kPhase10);
  ParkPool(gCornerCurveTopRightLineBurst5Pool, kPhase10);
  ParkPool(gCornerCurveBottomLeft, kParkAboveY);
  ParkPool(gCornerCurveBottomLeftLineBurst4Pool, kPhase10);
  ParkPool(gCornerCurveBottomLeftLineBurst5Pool, kPhase10);
  ParkPool(gCornerCurveBottomRight, kParkAboveY);
  ParkPool(gCornerCurveBottomRightLineBurst4Pool, kPhase10);
  ParkPool(gCornerCurveBottomRightLineBurst5Pool, kPhase10);

  ParkPool(gSideEntryLeftHigh, kParkAboveY);
  ParkPool(gSideEntryLeftHighAimedShotPool, kPhase10);
  ParkPool(gSideEntryRightHigh, kParkAboveY);
  ParkPool(gSideEntryRightHighAimedShotPool, kPhase10);
  ParkPool(gSideEntryLeftLow, kParkAboveY);
  ParkPool(gSideEntryLeftLowAimedShotPool, kPhase10);
  ParkPool(gSideEntryRightLow, kParkAboveY);
  ParkPool(gSideEntryRightLowAimedShotPool, kPhase10);

  ParkPool(gZak4SwoopLeft, kParkAboveY);
  ParkPool(gZak4SwoopLeftLineBurst4Pool, kPhase10);
  ParkPool(gZak4SwoopLeftLineBurst5Pool, kPhase10);
  ParkPool(gZak4SwoopRight, kParkAboveY);
  ParkPool(gZak4SwoopRightLineBurst4Pool, kPhase10);
  ParkPool(gZak4SwoopRightLineBurst5Pool, kPhase10);
  ParkPool(gZak4RiserLeft, kParkAboveY);
  ParkPool(gZak4RiserRight, kParkAboveY);

  // The gunships are single records, not arrays, so Park is called directly. Both ships come first
  // and their weapons after them, which is harmless because parking a ship draws nothing.
  Park(gGunshipA, kParkY);
  Park(gGunshipB, kParkY);
  // The draws go to gunship B's drops first, then to A's spread, then back to B's spreads. Sorting
  // these lines by ship would change the phases.
  ParkPool(gGunshipBTwinDropPool, kPhase10);
  ParkPool(gGunshipBSplitDropPool, kPhase10);
  ParkPool(gGunshipASpread5Pool, kPhase7);
  ParkPool(gGunshipBSpread5Pool, kPhase7);
  ParkPool(gGunshipBSpread5LeftPool, kPhase7);
  ParkPool(gGunshipBSpread5RightPool, kPhase7);

  Park(gLaserGunshipA, kParkY);
  Park(gLaserGunshipABeam);
  ParkPool(gLaserGunshipATwinDropPool, kPhase10);
  ParkPool(gLaserGunshipASplitDropPool, kPhase10);
  ParkPool(gLaserGunshipASpread5Pool, kPhase7);
  ParkPool(gLaserGunshipARing12Pool, kPhase7);

  // Parked by plain Park with no height and no hit point figure, unlike the heavies below that go
  // through ParkHeavy.
  Park(gLaserGunshipB);
  Park(gLaserGunshipBBeam);
  ParkPool(gLaserGunshipBFanDrop4Pool, kPhase10);

  // The lasers of this heavy take no phase, so among its weapons only the fan drop draws random
  // numbers.
  ParkHeavy(gZak52Heavy, 280);
  ParkRows(gZak52HeavyTripleLaserPool);
  ParkPool(gZak52HeavyCurlLaserAPool);
  ParkPool(gZak52HeavyCurlLaserBPool);
  ParkPool(gZak52HeavyFanDrop4Pool, kPhase10);

  // The three twin-beam ships get 9 hit points each, against 280 for the other heavies restored
  // here. Each ship has two beams, parked one at a time because they are separate records.
  ParkHeavy(gZak54TwinBeamA, 9);
  Park(gZak54TwinBeamABeam1);
  Park(gZak54TwinBeamABeam2);
  ParkPool(gZak54TwinBeamAFanDrop4Pool, kPhase10);
  ParkHeavy(gZak54TwinBeamB, 9);
  Park(gZak54TwinBeamBBeam1);
  Park(gZak54TwinBeamBBeam2);
  ParkPool(gZak54TwinBeamBFanDrop4Pool, kPhase10);
  ParkHeavy(gZak54TwinBeamC, 9);
  Park(gZak54TwinBeamCBeam1);
  Park(gZak54TwinBeamCBeam2);
  ParkPool(gZak54TwinBeamCFanDrop6Pool, kPhase10);

  // No hit point figure is supplied for this one either.
  Park(gZak50Gunship);
  ParkPool(gZak50GunshipFanDrop6Pool, kPhase10);

  // RunHeavyAttack lets these three fire only below 250 and above 20 hit points. Starting from
  // 280, they stay silent until they have lost more than 30.
  ParkHeavy(gZak60HeavyA, 280);
  ParkRows(gZak60HeavyATripleLaserPool);
  ParkHeavy(gZak60HeavyB, 280);
  ParkRows(gZak60HeavyBTripleLaserPool);
  ParkHeavy(gZak60HeavyC, 280);
  ParkRows(gZak60HeavyCTripleLaserPool);

  // The inert hit targets draw no random numbers, so their place in the order is free.
  ParkPool(gInertTargets, kParkY);
}

// A new star field over x 0 to 639 (later dots come in at x 800), the four numbers of each
// dot drawn in the order kind, x, y, speed.
void LayOutStarField() {
  // Each dot takes exactly four numbers, in separate statements so that their order is fixed. The
  // boss pools draw after this loop, so a change in the number of dots moves their phases too.
  for (StarDot& dot : gStarDots) {
    dot.kind = Rand() % 7;
    dot.x = static_cast<float>(Rand() % 640);
    dot.y = static_cast<float>(Rand() % 480);
    dot.drift = 0;
    // Speeds run from 100 to 199: a Rand() of 250 leaves 50 and gives 150. The added 100 keeps a
    // dot from standing still.
    dot.speed = static_cast<float>(Rand() % 100 + 100);
  }
}

// --- BossPoolsReset steps ---

void ResetBoss1() {
  // This boss waits at x 500 and is out of sight through its y alone; the other seven are parked
  // at kParkX as well.
  ResetBoss(gBoss1, 500.0f, 620.0f);
  // ResetBoss leaves the hit flag alone, so it is cleared separately here. This is the only boss
  // for which the reset does so.
  gBoss1.hitFlag = 0;
  // The big laser is held in loose globals and not in a record, so no Park overload covers it.
  // Step, position and spawned flag have to be reset together, or the laser could resume halfway
  // through.
  gBoss1BigLaserStep = 0;
  gBoss1BigLaserX = kIntParkX;
  gBoss1BigLaserY = kIntParkY;
  gBoss1BigLaserSpawned = 0;
  ParkRows(gBoss1TripleLaserPool);
  ParkPool(gBoss1CurlLaserAPool);
  ParkPool(gBoss1CurlLaserBPool);
  ParkPool(gBoss1CurlLaserCPool);
  ParkPool(gBoss1CurlLaserDPool);
  ParkPool(gBoss1TwinDropPool, kPhase10);
  ParkPool(gBoss1SplitDropPool, kPhase10);
  ParkPool(gBoss1SmallTwinDropAPool, kPhase10);
  ParkPool(gBoss1SmallTwinDropBPool, kPhase10);
  ParkPool(gBoss1LineBurst5FrontPool, kPhase10);
  ParkPool(gBoss1LineBurst5RearPool, kPhase10);
  ParkPool(gBoss1QuadVolleyPool, kPhase7);
  ParkPool(gBoss1Spread5Pool, kPhase7);
  ParkPool(gBoss1NarrowSpread5Pool, kPhase7);
  ParkPool(gBoss1Spread7Pool, kPhase7);
  ParkPool(gBoss1FanDrop3APool, kPhase10);
  ParkPool(gBoss1FanDrop3BPool, kPhase10);
  ParkPool(gBoss1FanDrop7Pool, kPhase10);
  ParkPool(gBoss1FanDrop5APool, kPhase10);
  ParkPool(gBoss1FanDrop5BPool, kPhase10);
  ParkPool(gBoss1Bomb2Pool, kPhase10);
  ParkPool(gBoss1Bomb3Pool, kPhase10);
  ParkPool(gBoss1Bomb4Pool, kPhase10);
  // The blasts are parked because clearing the defeat timer alone would leave explosion records at
  // their last positions. They draw no random numbers.
  ParkPool(gBoss1SmallBlasts);
  ParkPool(gBoss1BigBlasts);
}

void ResetBoss2() {
  // The hit flag keeps its old value here, as it does for bosses 3 to 8.
  ResetBoss(gBoss2, kParkX, 720.0f);
  ParkRows(gBoss2TripleLaserAPool);
  // No phase is passed for the two blade rings, yet they do draw: the blade overload takes a
  // number modulo 7 for each record.
  ParkPool(gBoss2BladeRing36Pool);
  ParkPool(gBoss2BladeRing72Pool);
  // Starts at cell 0 and draws nothing, unlike the same kind of pool of boss 1. Changing it to
  // kPhase10 would shift the whips and all the drawing pools after them.
  ParkPool(gBoss2FanDrop7Pool, kNoPhase);
  ParkPool(gBoss2WhipUpperPool, kPhase10);
  ParkPool(gBoss2WhipLowerPool, kPhase10);
  // The laser rows in this block take no phase, so their order among themselves has no effect on
  // the random sequence.
  ParkRows(gBoss2StraightLaserBPool);
  ParkRows(gBoss2WideLaserPool);
  ParkRows(gBoss2StraightLaserAPool);
  ParkRows(gBoss2TripleLaserBPool);
  ParkRows(gBoss2SmallTripleLaserAPool);
  ParkRows(gBoss2SmallTripleLaserBPool);
  ParkPool(gBoss2TwinDropAPool, kPhase10);
  ParkPool(gBoss2TwinDropBPool, kPhase10);
  ParkPool(gBoss2Ring12APool, kPhase10);
  ParkPool(gBoss2Ring12BPool, kPhase10);
  ParkPool(gBoss2FanDrop3APool, kPhase10);
  ParkPool(gBoss2FanDrop3BPool, kPhase10);
  ParkPool(gBoss2Fan5APool, kPhase10);
  ParkPool(gBoss2Fan5BPool, kPhase10);
  ParkPool(gBoss2Fan5CPool, kPhase10);
  ParkPool(gBoss2Fan5DPool, kPhase10);
  ParkPool(gBoss2Fan5EPool, kPhase10);
  ParkPool(gBoss2Bomb2Pool, kPhase10);
  ParkPool(gBoss2Bomb3APool, kPhase10);
  ParkPool(gBoss2Bomb3BPool, kPhase10);
  ParkPool(gBoss2Bomb3CPool, kPhase10);
  ParkPool(gBoss2Bomb4Pool, kPhase10);
  ParkPool(gBoss2SmallBlasts);
  ParkPool(gBoss2BigBlasts);
}

void ResetBoss3() {
  // The hit points do not simply rise with the boss number: this boss has 1020, boss 4 has 800 and
  // bosses 5 to 7 have 1000 each.
  ResetBoss(gBoss3, kParkX, 1020.0f);
  ParkRows(gBoss3SmallTripleLaserAPool);
  ParkRows(gBoss3SmallTripleLaserBPool);
  ParkRows(gBoss3PentaLaserPool);
  // Blade rings come before the spreads in the draw order; the laser rows between them use no
  // numbers.
  ParkPool(gBoss3BladeRing36Pool);
  ParkPool(gBoss3BladeRing72Pool);
  ParkPool(gBoss3BladeRing108Pool);
  ParkRows(gBoss3TripleLaserMidPool);
  ParkRows(gBoss3TripleLaserHighPool);
  ParkRows(gBoss3TripleLaserLowPool);
  ParkPool(gBoss3Spread5MidPool, kPhase7);
  ParkPool(gBoss3Spread5HighPool, kPhase7);
  ParkPool(gBoss3Spread5LowPool, kPhase7);
  ParkPool(gBoss3Spread7MidPool, kPhase7);
  ParkPool(gBoss3Spread7HighPool, kPhase7);
  ParkPool(gBoss3Spread7LowPool, kPhase7);
  ParkPool(gBoss3TwinDropAPool, kPhase10);
  ParkPool(gBoss3TwinDropBPool, kPhase10);
  ParkPool(gBoss3Ring20Pool, kPhase10);
  ParkPool(gBoss3Ring30Pool, kPhase10);
  ParkPool(gBoss3FanDrop5APool, kPhase10);
  ParkPool(gBoss3FanDrop5BPool, kPhase10);
  ParkPool(gBoss3FanDrop5CPool, kPhase10);
  ParkPool(gBoss3FanDrop5DPool, kPhase10);
  ParkPool(gBoss3FanDrop5EPool, kPhase10);
  ParkPool(gBoss3Bomb2Pool, kPhase10);
  ParkPool(gBoss3Bomb3APool, kPhase10);
  ParkPool(gBoss3Bomb3BPool, kPhase10);
  ParkPool(gBoss3Bomb3CPool, kPhase10);
  ParkPool(gBoss3Bomb3DPool, kPhase10);
  ParkPool(gBoss3Bomb3EPool, kPhase10);
  ParkPool(gBoss3Bomb4Pool, kPhase10);
  ParkPool(gBoss3SmallBlasts);
  ParkPool(gBoss3BigBlasts);
}

void ResetBoss4() {
  // None of this boss's pools is a laser or a blade ring. Apart from the blasts, every pool here
  // draws, so each line's place counts.
  ResetBoss(gBoss4, kParkX, 800.0f);
  ParkPool(gBoss4Spread3APool, kPhase7);
  ParkPool(gBoss4Spread3BPool, kPhase7);
  ParkPool(gBoss4TwinDropAPool, kPhase10);
  ParkPool(gBoss4TwinDropBPool, kPhase10);
  ParkPool(gBoss4SplitDropPool, kPhase10);
  ParkPool(gBoss4Ring12APool, kPhase10);
  ParkPool(gBoss4Ring12BPool, kPhase10);
  ParkPool(gBoss4FanDrop5APool, kPhase10);
  ParkPool(gBoss4FanDrop5BPool, kPhase10);
  ParkPool(gBoss4FanDrop5CPool, kPhase10);
  ParkPool(gBoss4FanDrop5DPool, kPhase10);
  ParkPool(gBoss4FanDrop5EPool, kPhase10);
  ParkPool(gBoss4FanDrop5FPool, kPhase10);
  ParkPool(gBoss4FanDrop5GPool, kPhase10);
  ParkPool(gBoss4Bomb2APool, kPhase10);
  ParkPool(gBoss4Bomb2BPool, kPhase10);
  ParkPool(gBoss4Bomb2CPool, kPhase10);
  ParkPool(gBoss4Bomb3APool, kPhase10);
  ParkPool(gBoss4Bomb3BPool, kPhase10);
  ParkPool(gBoss4Bomb3CPool, kPhase10);
  ParkPool(gBoss4Bomb3DPool, kPhase10);
  ParkPool(gBoss4Bomb3EPool, kPhase10);
  ParkPool(gBoss4Bomb4Pool, kPhase10);
  ParkPool(gBoss4SmallBlasts);
  ParkPool(gBoss4BigBlasts);
}

void ResetBoss5() {
  ResetBoss(gBoss5, kParkX, 1000.0f);
  ParkPool(gBoss5Spread7APool, kPhase7);
  ParkPool(gBoss5Spread7BPool, kPhase7);
  ParkPool(gBoss5Spread5APool, kPhase7);
  ParkPool(gBoss5Spread5BPool, kPhase7);
  // The order is A, D, E, F, G, B, C, not alphabetical. Sorting the lines would hand the numbers
  // to different bullets, so leave them as they are.
  ParkPool(gBoss5FanDrop5APool, kPhase10);
  ParkPool(gBoss5FanDrop5DPool, kPhase10);
  ParkPool(gBoss5FanDrop5EPool, kPhase10);
  ParkPool(gBoss5FanDrop5FPool, kPhase10);
  ParkPool(gBoss5FanDrop5GPool, kPhase10);
  ParkPool(gBoss5FanDrop5BPool, kPhase10);
  ParkPool(gBoss5FanDrop5CPool, kPhase10);
  ParkPool(gBoss5Bomb2APool, kPhase10);
  ParkPool(gBoss5Bomb2BPool, kPhase10);
  ParkPool(gBoss5Bomb2CPool, kPhase10);
  ParkPool(gBoss5Bomb3APool, kPhase10);
  ParkPool(gBoss5Bomb3BPool, kPhase10);
  ParkPool(gBoss5Bomb3CPool, kPhase10);
  ParkPool(gBoss5Bomb3DPool, kPhase10);
  ParkPool(gBoss5Bomb3EPool, kPhase10);
  ParkPool(gBoss5Bomb4Pool, kPhase10);
  ParkPool(gBoss5SmallBlasts);
  ParkPool(gBoss5BigBlasts);
}

void ResetBoss6() {
  // Same x and hit points as bosses 5 and 7; only the weapon pools differ.
  ResetBoss(gBoss6, kParkX, 1000.0f);
  ParkPool(gBoss6TwinDropAPool, kPhase10);
  ParkPool(gBoss6TwinDropBPool, kPhase10);
  ParkPool(gBoss6FanDrop5APool, kPhase10);
  ParkPool(gBoss6FanDrop5BPool, kPhase10);
  ParkPool(gBoss6FanDrop5CPool, kPhase10);
  ParkPool(gBoss6FanDrop5DPool, kPhase10);
  ParkPool(gBoss6FanDrop5EPool, kPhase10);
  ParkPool(gBoss6Arc5APool, kPhase10);
  ParkPool(gBoss6Arc5BPool, kPhase10);
  ParkPool(gBoss6Ring30Pool, kPhase10);
  ParkPool(gBoss6Bomb2APool, kPhase10);
  ParkPool(gBoss6Bomb2BPool, kPhase10);
  ParkPool(gBoss6Bomb2CPool, kPhase10);
  ParkPool(gBoss6Bomb3APool, kPhase10);
  ParkPool(gBoss6Bomb3BPool, kPhase10);
  ParkPool(gBoss6Bomb3CPool, kPhase10);
  ParkPool(gBoss6Bomb3DPool, kPhase10);
  ParkPool(gBoss6Bomb3EPool, kPhase10);
  ParkPool(gBoss6Bomb4Pool, kPhase10);
  ParkPool(gBoss6SmallBlasts);
  ParkPool(gBoss6BigBlasts);
}

void ResetBoss7() {
  // The arcs here and for boss 6 draw modulo 10 like the drops, not modulo 7 like the spreads.
  ResetBoss(gBoss7, kParkX, 1000.0f);
  ParkPool(gBoss7TwinDropPool, kPhase10);
  ParkPool(gBoss7SplitDropPool, kPhase10);
  ParkPool(gBoss7Ring12APool, kPhase10);
  ParkPool(gBoss7Ring12BPool, kPhase10);
  ParkPool(gBoss7FanDrop5APool, kPhase10);
  ParkPool(gBoss7FanDrop5BPool, kPhase10);
  ParkPool(gBoss7FanDrop5CPool, kPhase10);
  ParkPool(gBoss7FanDrop5DPool, kPhase10);
  ParkPool(gBoss7FanDrop5EPool, kPhase10);
  ParkPool(gBoss7Arc5APool, kPhase10);
  ParkPool(gBoss7Arc5BPool, kPhase10);
  ParkPool(gBoss7Bomb2APool, kPhase10);
  ParkPool(gBoss7Bomb2BPool, kPhase10);
  ParkPool(gBoss7Bomb2CPool, kPhase10);
  ParkPool(gBoss7Bomb3APool, kPhase10);
  ParkPool(gBoss7Bomb3BPool, kPhase10);
  ParkPool(gBoss7Bomb3CPool, kPhase10);
  ParkPool(gBoss7Bomb3DPool, kPhase10);
  ParkPool(gBoss7Bomb3EPool, kPhase10);
  ParkPool(gBoss7Bomb4Pool, kPhase10);
  ParkPool(gBoss7SmallBlasts);
  ParkPool(gBoss7BigBlasts);
}

void ResetBoss8() {
  // The highest hit points of the eight bosses, and the last pools to draw from the sequence.
  ResetBoss(gBoss8, kParkX, 1220.0f);
  ParkPool(gBoss8FanDrop5APool, kPhase10);
  ParkPool(gBoss8FanDrop5BPool, kPhase10);
  ParkPool(gBoss8FanDrop5CPool, kPhase10);
  ParkPool(gBoss8FanDrop5DPool, kPhase10);
  ParkPool(gBoss8FanDrop5EPool, kPhase10);
  ParkPool(gBoss8Ring30Pool, kPhase10);
  ParkPool(gBoss8Bomb2APool, kPhase10);
  ParkPool(gBoss8Bomb2BPool, kPhase10);
  ParkPool(gBoss8Bomb2CPool, kPhase10);
  ParkPool(gBoss8Bomb3APool, kPhase10);
  ParkPool(gBoss8Bomb3BPool, kPhase10);
  ParkPool(gBoss8Bomb3CPool, kPhase10);
  ParkPool(gBoss8Bomb3DPool, kPhase10);
  ParkPool(gBoss8Bomb3EPool, kPhase10);
  ParkPool(gBoss8Bomb4Pool, kPhase10);
  ParkPool(gBoss8SmallBlasts);
  ParkPool(gBoss8BigBlasts);
}

}  // namespace

void WavePoolsReset() {
  // Seeding has to come before any pool is parked, or the first phases would continue the old
  // sequence. With the same seed and the same pool order, the phases and stars come out the same.
  // The cast keeps the low 32 bits of the time.
  SeedRand(static_cast<uint32_t>(pf::CalendarSeconds()));
  Park(gPowerUp);
  ResetPlayState();
  ParkPlayerPools();
  ParkEnemyFamilies();
  // Kept last, so the stars take their numbers after the enemy bullets and before the boss
  // bullets.
  LayOutStarField();
}

// Does not seed: it continues the sequence left by WavePoolsReset. Run without it, the boss
// bullets would get phases from whatever state the generator was in.
void BossPoolsReset() {
  Park(gBoss5Entrance);
  Park(gBoss7FlyBy);
  // The bosses go in number order because each one's weapon pools draw; swapping two calls changes
  // the phases of both.
  ResetBoss1();
  ResetBoss2();
  ResetBoss3();
  ResetBoss4();
  ResetBoss5();
  ResetBoss6();
  ResetBoss7();
  ResetBoss8();
}
