#pragma once
// The frame shared by the scenes of stages 4 to 8. Like the frame of stages 1 to 3, but a lost
// game runs the game-over sequence beneath the still-running stage instead of raising the
// continue prompt, the music comes from the program's own folder (and stage 8 has none), and
// each stage runs its clock at its own rate.
#include <cstdint>
#include <span>

#include "scenes/stage.h"
#include "scenes/timetable.h"

struct ExtraStageFrame {
  const char* music;         // started, looped, on the first frame after a mode change; null: none
  float clockRate;           // stage clock units per second
  StageCall background;      // while the backgrounds are on
  int starsRange, starsMin;  // the star field drawn alone while the backgrounds are off
  const BossPhasePlan* boss;
  float* bossHp;
  int32_t* bossAttackCounter;
  StageCall earlyWeapons;  // right after the player's shots; null in most stages
  StageCall enemies;       // enemy pools and their windows, before the power-up item
  StageCall weapons;       // bullet and weapon pools, after the ship
  bool yieldAfterPresent;  // give the processor up once after the present
  int continueBombs;       // bomb stock given back by continuing at the prompt
};

// A pool's Move and Draw; the timetables run lists of them in order.
struct PoolCalls {
  StageCall move, draw;
};
// Move then Draw for each pool in order.
void MoveDrawAll(std::span<const PoolCalls> pools);
// A second Move for each pool in order (the pools that move twice under a fire flag).
void MoveAll(std::span<const PoolCalls> pools);

// Every attack row reaches the whole counter range: rows that run on every attack frame.
constexpr int32_t kEveryAttackFrameFrom = INT32_MIN, kEveryAttackFrameTo = INT32_MAX;

// The answers to the continue prompt while paused: "Y" continues with a fresh stock of lives
// and `bombs` bombs and a zero score; "N" only unpauses. The key stays as it was.
void ExtraContinueAnswer(int bombs);

// The power-up item: moved, drawn and sent in inside the item windows of the stage clock.
void ExtraStagePowerUp();

// One frame of an extra stage: the music on entry; while paused only the prompt's answers;
// otherwise clear, clock, background, bomb shots, boss phase, player shots, the early weapon
// pools, enemies, power-up, ship, weapons, HUD, game over, the present, then the ship's input
// and the two hit passes.
void RunExtraStageFrame(const ExtraStageFrame& frame);

// The window tables of each extra stage, in the order its frame walks them.
std::span<const StageWindowTable> Stage4WindowTables();
std::span<const StageWindowTable> Stage5WindowTables();
std::span<const StageWindowTable> Stage6WindowTables();
std::span<const StageWindowTable> Stage7WindowTables();
std::span<const StageWindowTable> Stage8WindowTables();

// One frame of each extra stage. No game mode runs them.
void SceneStage4();
void SceneStage5();
void SceneStage6();
void SceneStage7();
void SceneStage8();

// The boss phases of the extra stages: windows, gates, wraps, time-outs and attack rows.
extern const BossPhasePlan kBoss4Phase;
extern const BossPhasePlan kBoss5Phase;
extern const BossPhasePlan kBoss6Phase;
extern const BossPhasePlan kBoss7Phase;
extern const BossPhasePlan kBoss8Phase;

// The frame records the scenes run.
extern const ExtraStageFrame kStage4Frame;
extern const ExtraStageFrame kStage5Frame;
extern const ExtraStageFrame kStage6Frame;
extern const ExtraStageFrame kStage7Frame;
extern const ExtraStageFrame kStage8Frame;

// A stage's own operations and pool lists, by name, so that its frame record, its boss rows
// and its weapon lists can be checked from outside the stage.
struct NamedCall {
  const char* name;
  StageCall call;
};
struct NamedPools {
  const char* name;
  std::span<const PoolCalls> pools;
};
struct ExtraStageParts {
  std::span<const NamedCall> calls;
  std::span<const NamedPools> pools;
  std::span<const StageCall> boostedMoves;  // stage 5's second Moves under the fire boost
};
ExtraStageParts Stage4Parts();
ExtraStageParts Stage5Parts();
ExtraStageParts Stage6Parts();
ExtraStageParts Stage7Parts();
ExtraStageParts Stage8Parts();
