#pragma once
// The stage scenes and the pieces of a stage frame that they share: the frame count that
// starts the music, the windows of the schedule on a stage clock, and the frame tail of
// input, bomb and hits that runs after the present.
#include <array>
#include <span>

using StageCall = void (*)();

// A spawn window: its calls (up to three, the rest left empty) run in order on every frame in
// which the clock lies strictly between `from` and `to`.
struct StageWindow {
  float from, to;
  std::array<StageCall, 3> calls;
};
// An item window: the power-up item is sent in on every frame in which the clock lies in
// [from, to], both ends included.
struct ItemWindow {
  float from, to;
};

// Runs the calls of every window that holds `clock`, window by window in order.
void RunStageWindows(std::span<const StageWindow> windows, float clock);
// PowerUpSpawn once for every item window that holds `clock`.
void RunItemWindows(std::span<const ItemWindow> windows, float clock);

// Counts a stage or ending frame: the scene's music starts (looping) on the first frame after
// a wave reset, and the count wraps to 0 at 10009999.
void StageFrameCount(const char* music);

// The end of every stage or ending frame, after the present: the ship's input, move and
// autofire, the bomb while it runs, then the bomb shot pass and the player's shot pass. What
// they change shows in the next frame.
void StageFrameTail();

// Stage 1 (game mode 2): one frame of the scene.
void SceneStage1();
