// The whole cost of stage-1 frames, run headless through the main loop's idle pass: a
// one-stage course started as the course select starts it, the ship weaving up and down with
// both weapons firing and a bomb now and then, for 6000 frames (100 s of play at 60 frames a
// second, past the first waves and the power-up windows).
//
// Each frame's time is the processor time of the idle pass that ran it. Headless there is no
// window for the present to copy the back buffer to, so the figures leave the present out.
// The worst frame is given over all frames and over those after the first, which also opens
// the stage's music.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/system/globals.h"
#include "engine/timer/timer.h"
#include "game/app.h"
#include "game/new_game.h"
#include "game/play_state.h"
#include "game/player.h"
#include "game/reset.h"
#include "game/stage.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/codes.h"
#include "platform/system.h"
#include "platform/window.h"

namespace {

constexpr int kFrames = 6000;
constexpr int64_t kPassStepMicros = 100;
std::string gLockDir;

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void Key(int key, bool down) {
  pf::PostMessage(pf::MainWindow(), down ? pf::msg::KeyDown : pf::msg::KeyUp,
                  static_cast<uintptr_t>(key), 1);
}

void Pump() {
  pf::Message m;
  while (pf::PeekMessage(&m, true)) pf::DispatchMessage(m);
}

// The program's start-up, headless on a manual clock, then the course start of F1.
bool StartStage() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // A single-instance lock of the benchmark's own, so a running game does not stop it.
  const std::string name = "shooter-bench-" + std::to_string(getpid());
  gLockDir = (std::filesystem::temp_directory_path() / name).string();
  setenv("SHOOTER_LOCK_DIR", gLockDir.c_str(), 1);
  pf::SetProgramFolderOverride(SHOOTER_BINARY_DIR);
  pf::SetHeadless(true);
  pf::UseManualClock(pf::ManualClockOptions{});
  pf::SetAudioMode(pf::AudioMode::Offline);
  // The frame gate took its marks from the real clock at start-up: take them again.
  gvTimer::SetFrameRate(60);
  gvTimer::SetWaitMode(1);
  if (!StartUp("")) return false;
  Pump();
  SetScene(2, SceneStage1);
  gKeyboardControl = 1;
  gMouseControl = 0;
  gShipType = 1;
  WavePoolsReset();
  BossPoolsReset();
  NewGameReset();
  gCourse1Stage = 1;
  gCourse2Stages = 0;
  gCourse3Stages = 0;
  gEnemyFireLevel = 1;
  gGameMode = 2;
  gPrevGameMode = 0;
  return true;
}

// The scripted input before frame n: the laser (C) and the main shot (Ctrl) held throughout,
// the ship weaving up and down every two seconds, a bomb (V with C) every ten seconds.
void ScriptInput(int n) {
  if (n == 0) {
    Key('C', true);
    Key(pf::vk::Control, true);
  }
  if (n % 120 == 0) {
    const bool up = (n / 120) % 2 == 0;
    Key(up ? pf::vk::Down : pf::vk::Up, false);
    Key(up ? pf::vk::Up : pf::vk::Down, true);
  }
  if (n % 600 == 300) Key('V', true);
  if (n % 600 == 305) Key('V', false);
}

// Runs idle passes, moving the manual clock on to the next due frame between them (in
// steps of 100 us once less than a millisecond is left), until one has run a frame; returns
// the processor time of that pass.
double RunFrame() {
  for (;;) {
    Pump();
    const double start = ThreadSeconds();
    if (IdlePass()) return ThreadSeconds() - start;
    const uint32_t left = gvTimer::MsUntilDue();
    pf::AdvanceClockMicros(left > 0 ? static_cast<int64_t>(left) * 1000 : kPassStepMicros);
  }
}

void Stage1Frames(benchmark::State& state) {
  if (!StartStage()) {
    state.SkipWithError("start-up failed");
    return;
  }
  std::vector<double> frames;
  frames.reserve(kFrames);
  for (auto _ : state) {
    ScriptInput(static_cast<int>(frames.size()));
    const double seconds = RunFrame();
    frames.push_back(seconds);
    state.SetIterationTime(seconds);
  }

  double total = 0;
  for (double f : frames) total += f;
  const double mean = total / static_cast<double>(frames.size());
  const auto worstAt = std::max_element(frames.begin(), frames.end());
  // The first frame also opens the stage's music; the frames after it are play alone.
  const double worstAfterFirst = *std::max_element(frames.begin() + 1, frames.end());
  state.counters["mean_ms"] = mean * 1e3;
  state.counters["worst_ms"] = *worstAt * 1e3;
  state.counters["worst_frame"] = static_cast<double>(worstAt - frames.begin());
  state.counters["worst_after_first_ms"] = worstAfterFirst * 1e3;
  state.counters["stage_clock"] = gStageClock;
  state.counters["score"] = gScore;
  std::error_code ec;
  std::filesystem::remove_all(gLockDir, ec);
}

}  // namespace

BENCHMARK(Stage1Frames)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
