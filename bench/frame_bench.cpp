// The whole cost of stage frames, run headless through the main loop's idle pass at 60 frames
// a second: each of the three stages entered as a course enters it (every pool parked, a new
// game), the ship weaving up and down with both weapons firing and a bomb now and then, from
// the stage's first frame through its schedule, its boss's whole attack timetable and the
// boss's defeat to the hand-over.
//
// Two things are placed directly so that every run reaches the boss's busiest rows:
//  - stage 1 waits at clock 1840 for its mid-boss to be destroyed; if the weaving ship has not
//    destroyed it by then, the benchmark breaks it as a last hit would, and the stage parks
//    its clock and starts the boss phase itself;
//  - from the frame its window opens, the boss's hit points are held just under its attack
//    gate, so it attacks from its arrival, never falls to the ship's shots, and runs its
//    counter through every row of its timetable to the wrap. Then its hit points are set to 0
//    and its defeat runs to the hand-over, which ends the run.
//
// Each frame's time is the processor time of the idle pass that ran it. Headless there is no
// window for the present to copy the back buffer to, so the figures leave the present out.
// Every stage is run several times from the same seed, and each frame counts by its minimum
// over the runs. Per stage: the entry frame (which also opens the stage's music) on its own,
// its minimum and median; the mean and the worst of every other frame; and the mean and
// worst over the boss's frames (from its window's opening to the hand-over).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/system/globals.h"
#include "engine/system/random.h"
#include "engine/timer/timer.h"
#include "families/bosses/core.h"
#include "families/enemies/heavies.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/codes.h"
#include "platform/system.h"
#include "platform/window.h"
#include "play/play_state.h"
#include "play/player.h"
#include "scenes/app.h"
#include "scenes/new_game.h"
#include "scenes/reset.h"
#include "scenes/stage.h"

namespace {

constexpr int64_t kPassStepMicros = 100;
// No stage runs this long (the longest boss timetable is 3100 frames): a run still going
// then has stalled.
constexpr int kFrameLimit = 30000;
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

// The program's start-up, headless on a manual clock, once for all the stages.
bool StartProgram() {
  static int started = -1;
  if (started >= 0) return started == 1;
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
  started = StartUp("") ? 1 : 0;
  Pump();
  return started == 1;
}

// One stage as a course of that many stages reaches it, its boss as the benchmark sees it.
struct StagePlan {
  int mode;
  int stages;  // the course: 1, 2 or 3 stages (the boss then hands over to the ending)
  float* bossHp;
  const int32_t* attackCounter;
  float gate;             // the boss attacks while 0 < hp < gate
  float window;           // the boss's window opens past this clock
  bool onBossPhaseClock;  // stage 1's boss runs on the boss phase clock
};

// Every pool parked, a new game, the chosen course's flag, no wipe left from the run before.
void EnterStage(const StagePlan& plan) {
  for (int key : {int{'C'}, int{'V'}, pf::vk::Control, pf::vk::Up, pf::vk::Down}) Key(key, false);
  Pump();
  gKeyboardControl = 1;
  gMouseControl = 0;
  gShipType = 1;
  WavePoolsReset();
  BossPoolsReset();
  NewGameReset();
  gCourse1Stage = plan.stages == 1 ? 1 : 0;
  gCourse2Stages = plan.stages == 2 ? 1 : 0;
  gCourse3Stages = plan.stages == 3 ? 1 : 0;
  gEnemyFireLevel = 1;
  gEnemyFireBoost = 0;
  gBackgroundOff = 0;
  gTransitionDir = 0;
  gTransitionLevel = 0;
  gGameMode = plan.mode;
  gPrevGameMode = 0;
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

struct Figures {
  double mean = 0, worst = 0;
  size_t worstAt = 0;
};

Figures Summarise(const std::vector<double>& frames, size_t from) {
  Figures f;
  if (from >= frames.size()) return f;
  double total = 0;
  for (size_t i = from; i < frames.size(); ++i) total += frames[i];
  f.mean = total / static_cast<double>(frames.size() - from);
  const auto worst = std::max_element(frames.begin() + static_cast<ptrdiff_t>(from), frames.end());
  f.worst = *worst;
  f.worstAt = static_cast<size_t>(worst - frames.begin());
  return f;
}

// One scripted run of the stage from its entry frame to the hand-over: each frame's time,
// and where the boss's window opened. Empty when the stage did not hand over.
struct StageRun {
  std::vector<double> frames;
  size_t bossFrom = 0;  // the first frame of the boss's window
  bool midBossPlaced = false;
  int64_t score = 0;
};

StageRun RunStage(const StagePlan& plan) {
  StageRun run;
  EnterStage(plan);
  run.frames.reserve(kFrameLimit);
  bool cycled = false;  // the boss's counter has run through its timetable
  int32_t lastCounter = 0;
  while (gGameMode == plan.mode && run.frames.size() < kFrameLimit) {
    const int n = static_cast<int>(run.frames.size());
    ScriptInput(n);
    if (plan.mode == 2 && gStageClock >= 1840 && gZak52Heavy.hit == 0) {
      Zak52HeavyHit();
      run.midBossPlaced = true;
    }
    const float clock = plan.onBossPhaseClock ? gBossPhaseClock : gStageClock;
    const bool inWindow = clock > plan.window && (!plan.onBossPhaseClock || gStageClock < 0);
    if (inWindow && run.bossFrom == 0) run.bossFrom = run.frames.size();
    if (inWindow) {
      cycled = cycled || *plan.attackCounter < lastCounter;
      lastCounter = *plan.attackCounter;
      // Held under the gate through one whole timetable; then it falls.
      *plan.bossHp = cycled ? 0 : plan.gate - 1;
    }
    run.frames.push_back(RunFrame());
  }
  if (gGameMode == plan.mode) run.frames.clear();
  run.score = gScore;
  return run;
}

// The stage run kRuns times from the same state and seed: every run plays the same frames,
// so each frame's minimum over the runs is its cost with the machine's noise taken out.
constexpr int kRuns = 7;
constexpr uint32_t kSeed = 12345;

void StageFrames(benchmark::State& state, const StagePlan& plan) {
  if (!StartProgram()) {
    state.SkipWithError("start-up failed");
    return;
  }
  for (auto _ : state) {
    std::vector<StageRun> runs;
    for (int r = 0; r < kRuns; ++r) {
      // The same clock and seed at every run's start.
      pf::UseManualClock(pf::ManualClockOptions{});
      gvTimer::SetFrameRate(60);
      gvTimer::SetWaitMode(1);
      SeedRand(kSeed);
      runs.push_back(RunStage(plan));
      if (runs.back().frames.empty()) {
        state.SkipWithError("the stage did not hand over");
        return;
      }
      if (runs.back().frames.size() != runs.front().frames.size() ||
          runs.back().score != runs.front().score) {
        std::fprintf(stderr, "run %d: %zu frames, score %lld; run 1: %zu frames, score %lld\n",
                     r + 1, runs.back().frames.size(), static_cast<long long>(runs.back().score),
                     runs.front().frames.size(), static_cast<long long>(runs.front().score));
        state.SkipWithError("the runs did not play the same frames");
        return;
      }
    }
    const StageRun& first = runs.front();
    std::vector<double> best(first.frames.size());
    std::vector<double> entries;
    for (size_t i = 0; i < best.size(); ++i) {
      best[i] = runs.front().frames[i];
      for (const StageRun& run : runs) best[i] = std::min(best[i], run.frames[i]);
    }
    for (const StageRun& run : runs) entries.push_back(run.frames[0]);
    std::sort(entries.begin(), entries.end());
    double total = 0;
    for (double f : best) total += f;
    state.SetIterationTime(total);

    const Figures all = Summarise(best, 0);
    const Figures play = Summarise(best, 1);
    const Figures boss = Summarise(best, first.bossFrom);
    state.counters["frames"] = static_cast<double>(best.size());
    state.counters["runs"] = kRuns;
    // The entry frame (it also opens the stage's music): its minimum and median over the runs.
    state.counters["entry_ms"] = entries.front() * 1e3;
    state.counters["entry_median_ms"] = entries[entries.size() / 2] * 1e3;
    // Every other frame, by its minimum over the runs.
    state.counters["mean_ms"] = play.mean * 1e3;
    state.counters["worst_after_entry_ms"] = play.worst * 1e3;
    state.counters["worst_after_entry_frame"] = static_cast<double>(play.worstAt);
    state.counters["worst_ms"] = all.worst * 1e3;
    state.counters["boss_from"] = static_cast<double>(first.bossFrom);
    state.counters["boss_mean_ms"] = boss.mean * 1e3;
    state.counters["boss_worst_ms"] = boss.worst * 1e3;
    state.counters["boss_worst_frame"] = static_cast<double>(boss.worstAt);
    state.counters["mid_boss_placed"] = first.midBossPlaced ? 1 : 0;
    state.counters["score"] = static_cast<double>(first.score);
  }
}

void Stage1Frames(benchmark::State& state) {
  StageFrames(state, StagePlan{2, 1, &gBoss1.hp, &gBoss1.attackCounter, 610, 323, true});
}
void Stage2Frames(benchmark::State& state) {
  StageFrames(state, StagePlan{3, 2, &gBoss2.hp, &gBoss2.attackCounter, 707, 1450, false});
}
void Stage3Frames(benchmark::State& state) {
  StageFrames(state, StagePlan{4, 3, &gBoss3.hp, &gBoss3.attackCounter, 1007, 1790, false});
}

}  // namespace

// One iteration of each stage: kRuns long, scripted plays, every frame of them measured.
BENCHMARK(Stage1Frames)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Stage2Frames)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Stage3Frames)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  std::filesystem::remove_all(gLockDir, ec);
  return 0;
}
