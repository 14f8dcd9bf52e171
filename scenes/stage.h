#pragma once
// The stage scenes and the pieces of a stage frame that they share: the frame count that
// starts the music, the windows of the schedule on a stage clock, and the frame tail of
// input, bomb and hits that runs after the present.
#include <array>
#include <cstdint>
#include <span>

#include "shapes/enemies/records.h"

using StageCall = void (*)();

// The enemy fire flags a window row may wait on: the row's calls run only while its gate holds.
enum class FireGate : uint8_t {
  Always,
  Boost,          // gEnemyFireBoost is 1
  Level1,         // gEnemyFireLevel is 1
  Level2,         // gEnemyFireLevel is 2
  LevelNot1,      // gEnemyFireLevel is not 1
  Level2OrBoost,  // gEnemyFireLevel is 2 or gEnemyFireBoost is 1
};
bool FireGateHolds(FireGate gate);

// A spawn window: its calls (up to three, the rest left empty) run in order on every frame in
// which the clock lies strictly between `from` and `to` and the gate holds. A run of calls
// longer than three, or one whose calls wait on different flags, takes several rows with the
// same window, one after the other.
struct StageWindow {
  float from, to;
  std::array<StageCall, 3> calls;
  FireGate gate = FireGate::Always;
};

// One of a stage's window tables under the name the tests know it by. Each stage lists its
// tables in the order its frame walks them.
struct StageWindowTable {
  const char* name;
  std::span<const StageWindow> windows;
};
// An item window: the power-up item is sent in on every frame in which the clock lies in
// [from, to], both ends included.
struct ItemWindow {
  float from, to;
};

// Whether `clock` lies strictly between `from` and `to`, as every spawn window tests it.
inline bool ClockInside(float from, float to, float clock) { return from < clock && clock < to; }

// The item windows of stages 2 and 3, on their stage clocks.
extern const ItemWindow kLateStageItemWindows[5];

// The window tables of stages 1 to 3 and stage 1's item windows.
std::span<const StageWindowTable> Stage1WindowTables();
std::span<const StageWindowTable> Stage2WindowTables();
std::span<const StageWindowTable> Stage3WindowTables();
std::span<const ItemWindow> Stage1ItemWindows();

// Runs the calls of every window that holds `clock`, window by window in order.
void RunStageWindows(std::span<const StageWindow> windows, float clock);
// PowerUpSpawn once for every item window that holds `clock`.
void RunItemWindows(std::span<const ItemWindow> windows, float clock);

// An inclusive range of a heavy enemy's attack clock.
struct ClockRange {
  int32_t from, to;
};

// The ranges in which the heavies open their triple lasers: the first opening is short for
// the mid-boss and the first heavy, long for the other two heavies.
extern const ClockRange kHeavyLaserRangesShortOpening[8];
extern const ClockRange kHeavyLaserRangesLongOpening[8];

// A heavy enemy's attack: while it is not destroyed and 20 < its hit points < 250 (it starts
// with 280, so it must first lose 30), its attack clock advances and `schedule` runs once for every
// range that holds the clock; a clock of `wrapAt` or more then goes back to 9. True when the
// attack ran this frame.
bool RunHeavyAttack(HeavyEnemySlot& heavy, std::span<const ClockRange> ranges, int32_t wrapAt,
                    StageCall schedule);
// The attacks of the three heavies as the stages run them: the first with the short opening,
// the other two with the long one, each clock wrapping at 1401.
void Zak60HeavyAAttack();
void Zak60HeavyBAttack();
void Zak60HeavyCAttack();

// Counts a stage or ending frame: the scene's music starts (looping) on the first frame after
// a wave reset, and the count wraps to 0 at 10009999.
void StageFrameCount(const char* music);

// The end of every stage or ending frame, after the present: the ship's input, move and
// autofire, the bomb while it runs (active, with the laser held back), then the bomb shot pass and
// the player's shot pass. What they change shows in the next frame.
void StageFrameTail();

// What sets one stage's frame apart; RunStageFrame runs it in the order every stage shares.
struct StageFrameSteps {
  StageCall entry;  // on the first frame after the mode changed; null when the stage has none
  const char* music;
  StageCall clocks;
  // The backgrounds: the back layer, the star field (80, 80), the front layer; with the
  // backgrounds off, only the star field with `starsOnlySpeed` as its speed range and minimum.
  StageCall backLayer, frontLayer;
  int starsOnlySpeed;
  StageCall boss;     // the boss phase, after the bomb shots and before the player's shots
  StageCall enemies;  // enemy pools, windows, special sections and the power-up item
  StageCall weapons;  // every enemy and boss weapon pool, after the ship
};

// One stage frame: the entry steps; while paused only the continue answer; otherwise the frame
// count (music), clear, clocks, backgrounds, bomb shots, boss, player shots, enemies, ship,
// weapons, HUD and prompt, the present, and last the ship's input and the two hit passes, whose
// effects show in the next frame.
void RunStageFrame(const StageFrameSteps& steps);

// Groups of pools that more than one stage moves and draws (Move then Draw each) in the same
// order.
void LaserGunshipsMoveDraw();            // both beams and both ships; the second ship moves twice
void TwinBeamShipsMoveDraw();            // the six twin beams, then the three ships
void HeaviesAndLanesMoveDraw();          // the three heavies, then the upper and lower lane flyers
void LaneAndHomingAimedShotsMoveDraw();  // lane flyers', homing flyers' and turret's shots
void SideEntryAimedShotsMoveDraw();
void Zak4SwoopLineBurstsMoveDraw();
void WaveDiverShotsMoveDraw();

// One frame of a stage scene: stage 1 (game mode 2), stage 2 (mode 3), stage 3 (mode 4).
void SceneStage1();
void SceneStage2();
void SceneStage3();
