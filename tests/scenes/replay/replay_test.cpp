// Whole-run pins of the stage scenes: each stage, in each display profile, runs a fixed script
// (fixed seed, fixed frame step, scripted keys) through its spawn windows, into its boss window,
// across every row of the boss's timetable and through the boss's defeat. After every frame the
// state is reduced to one digest per group (tests/scenes/replay/state_digest.h) and compared with
// the reference file of the run in tests/scenes/replay/references/. A difference names the first
// frame and the groups that differ.
//
// After an intended change of behaviour, scripts/update-references.sh writes the references
// anew (SHOOTER_UPDATE_REFERENCES=1); their diff is reviewed like code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/system/globals.h"
#include "engine/timer/timer.h"
#include "families/bosses/core.h"
#include "families/extra_bosses/bosses.h"
#include "platform/codes.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/profile.h"
#include "scenes/app.h"
#include "scenes/extra_stages/frame.h"
#include "scenes/new_game.h"
#include "scenes/reset.h"
#include "scenes/stage.h"
#include "scenes/timetable.h"
#include "tests/harness/fixture.h"
#include "tests/scenes/replay/state_digest.h"

namespace replay {
namespace {

// What a run needs to know of a stage.
struct StageRun {
  int stage;
  int mode;  // the game mode the run holds while the scene runs (6, no scene, for stages 4-8)
  void (*scene)();
  const BossPhasePlan* plan;
  float* bossHp;
  int32_t* attackCounter;
  // The end of the stage's last spawn or item window on the stage clock: the wave section runs
  // the clock from 0 past it.
  float lastWindowEnd;
  // Stage 1's boss runs on the boss phase clock, which runs once the stage clock is parked.
  bool phaseClockBoss;
};

const StageRun kRuns[] = {
    {1, 2, SceneStage1, &kBoss1Phase, &gBoss1.hp, &gBoss1.attackCounter, 1840, true},
    {2, 3, SceneStage2, &kBoss2Phase, &gBoss2.hp, &gBoss2.attackCounter, 1380, false},
    {3, 4, SceneStage3, &kBoss3Phase, &gBoss3.hp, &gBoss3.attackCounter, 1750, false},
    {4, 6, SceneStage4, &kBoss4Phase, &gBoss4.hp, &gBoss4.attackCounter, 1350, false},
    {5, 6, SceneStage5, &kBoss5Phase, &gBoss5.hp, &gBoss5.attackCounter, 1260, false},
    {6, 6, SceneStage6, &kBoss6Phase, &gBoss6.hp, &gBoss6.attackCounter, 1200, false},
    {7, 6, SceneStage7, &kBoss7Phase, &gBoss7.hp, &gBoss7.attackCounter, 1310, false},
    {8, 6, SceneStage8, &kBoss8Phase, &gBoss8.hp, &gBoss8.attackCounter, 1650, false},
};

// The two profiles, each with its own options so that the pair of runs reaches both sides of
// the fire-level, fire-boost, ship-type and explosion-blend branches.
struct ProfileRun {
  const char* name;
  const DisplayProfile* profile;
  int fireLevel, fireBoost, shipType, explosionBlend;
};
const ProfileRun kProfiles[] = {
    {"wide", &kWideProfile, 1, 0, 1, 0},
    {"std", &kStdProfile, 2, 1, 2, 1},
};

// The fixed frame step: a binary fraction, so that every stage clock adds exactly.
constexpr float kStep = 3.0f / 32;
// Frames drawn with the backgrounds on at the start of each run; after them only the star
// field is drawn, which keeps the runs quick under the sanitizers.
constexpr int kBackgroundFrames = 64;
// Each edge of a timetable row (and the counter's wrap) is crossed by a stretch of attack
// frames from kEdgeBefore counts below it to kEdgeAfter counts above it; from its start each
// row runs for kRowRun counts, long enough for most weapon schedules to fire.
constexpr int kEdgeBefore = 3, kEdgeAfter = 3;
constexpr int kRowRun = 40;
// The defeat sequence runs until the hand-over changes the game mode; no defeat takes longer.
constexpr int kDefeatFrameLimit = 400;

bool Updating() {
  const char* v = std::getenv("SHOOTER_UPDATE_REFERENCES");
  return v && *v && std::string(v) != "0";
}

std::string ReferencePath(int stage, const char* profile) {
  return std::string(SHOOTER_SOURCE_DIR) + "/tests/scenes/replay/references/stage" +
         std::to_string(stage) + "_" + profile + ".txt";
}

std::string Hex(uint32_t v) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", v);
  return text;
}

// A run of attack frames: the boss's counter counts from `from` to `to`.
struct Stretch {
  int32_t from, to;
};

// One frame as the reference file holds it: the digest of each group, "-" for a picture that
// was not digested.
using FrameLine = std::vector<std::string>;

FrameLine LineOf(const FrameDigest& digest) {
  FrameLine line;
  for (std::size_t g = 0; g < kGroupCount; ++g) {
    const bool picture = g == static_cast<std::size_t>(Group::kPicture);
    line.push_back(picture && !digest.hasPicture ? "-" : Hex(digest.group[g]));
  }
  return line;
}

// The recorded run: its frame lines, the notes that say where each section starts, and the
// spans seen active.
struct Recording {
  std::vector<FrameLine> frames;
  std::vector<std::pair<int, std::string>> notes;  // before frame n (from 1)
  std::set<std::string> active;
  std::vector<Stretch> stretches;  // read back from the notes
};

std::string Render(const StageRun& run, const ProfileRun& profile, const Recording& rec) {
  std::ostringstream out;
  out << "# Reference run of stage " << run.stage << " in the " << profile.name
      << " profile: one line per frame, one digest per group.\n"
      << "# Written by scripts/update-references.sh; a change is reviewed like code.\n"
      << "# \".\" repeats the digest of the line above; \"-\" is a frame whose picture is not "
         "digested.\n"
      << "# frame";
  for (std::size_t g = 0; g < kGroupCount; ++g) out << ' ' << GroupName(static_cast<Group>(g));
  out << '\n';
  std::size_t note = 0;
  for (std::size_t f = 0; f < rec.frames.size(); ++f) {
    while (note < rec.notes.size() && rec.notes[note].first == static_cast<int>(f + 1)) {
      out << "# " << rec.notes[note++].second << '\n';
    }
    out << f + 1;
    for (std::size_t g = 0; g < kGroupCount; ++g) {
      const std::string& d = rec.frames[f][g];
      out << ' ' << (f > 0 && d == rec.frames[f - 1][g] && d != "-" ? "." : d);
    }
    out << '\n';
  }
  for (const std::string& name : rec.active) out << "active " << name << '\n';
  return out.str();
}

// Reads a reference file back into frame lines (dots expanded) and active names. False when
// the file cannot be read.
bool Parse(const std::string& path, Recording& rec) {
  std::ifstream in(path);
  if (!in) return false;
  std::string text;
  while (std::getline(in, text)) {
    Stretch stretch;
    if (std::sscanf(text.c_str(), "# attack: counter from %d to %d", &stretch.from, &stretch.to) ==
        2) {
      rec.stretches.push_back(stretch);
    }
    if (text.empty() || text[0] == '#') continue;
    std::istringstream words(text);
    std::string first;
    words >> first;
    if (first == "active") {
      std::string name;
      words >> name;
      rec.active.insert(name);
      continue;
    }
    FrameLine line;
    std::string d;
    while (words >> d) {
      if (d == "." && !rec.frames.empty() && line.size() < rec.frames.back().size()) {
        d = rec.frames.back()[line.size()];
      }
      line.push_back(d);
    }
    rec.frames.push_back(line);
  }
  return true;
}

class ReplayTest : public harness::HarnessTest,
                   public ::testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  void SetUp() override {
    run_ = &kRuns[std::get<0>(GetParam())];
    profile_ = &kProfiles[std::get<1>(GetParam())];
    ASSERT_NO_FATAL_FAILURE(StartGame(*profile_->profile));
    gKeyboardControl = 1;
    gMouseControl = 0;
    gShipType = profile_->shipType;
    gEnemyFireLevel = profile_->fireLevel;
    gEnemyFireBoost = profile_->fireBoost;
    gExplosionBlend = profile_->explosionBlend;
    gBackgroundOff = 0;
    gCourse1Stage = 0;
    gCourse2Stages = 0;
    gCourse3Stages = 1;
    WavePoolsReset();
    BossPoolsReset();
    NewGameReset();
    gPaused = 0;
    gContinuePrompt = 0;
    gGameMode = run_->mode;
    gPrevGameMode = 0;
    gModeEntered = 1;  // the first frame is the one after the mode changed
    gStageClock = 0;
    gBossPhaseClock = 0;
  }

  // The keys the script holds in frame n (from 0): both triggers always, a pattern of moves
  // that changes every 24 frames, and V for a few frames every 512, which with C held fires a
  // bomb.
  static std::set<int> KeysOf(int n) {
    std::set<int> keys = {'C', pf::vk::Control};
    static const std::vector<std::vector<int>> kMoves = {
        {pf::vk::Up},
        {pf::vk::Up, pf::vk::Right},
        {pf::vk::Down},
        {pf::vk::Down, pf::vk::Left},
        {pf::vk::Right},
        {pf::vk::Left},
        {pf::vk::Down, pf::vk::Right},
        {pf::vk::Up, pf::vk::Left},
    };
    for (int key : kMoves[(n / 24) % kMoves.size()]) keys.insert(key);
    if (n % 512 >= 200 && n % 512 < 204) keys.insert('V');
    return keys;
  }

  void HoldKeys(const std::set<int>& keys) {
    for (int key : held_) {
      if (!keys.count(key)) h_->KeyUp(key);
    }
    for (int key : keys) {
      if (!held_.count(key)) h_->KeyDown(key);
    }
    held_ = keys;
    h_->Pump();
  }

  float& BossClock() const { return run_->phaseClockBoss ? gBossPhaseClock : gStageClock; }

  // One frame of the script: the keys, the scene at the fixed step, then the digests.
  void Frame() {
    const int32_t before = *run_->attackCounter;
    HoldKeys(KeysOf(frames_));
    if (frames_ == kBackgroundFrames) gBackgroundOff = 1;
    gFrameSeconds = kStep;
    run_->scene();
    gModeEntered = 0;
    ++frames_;
    rec_.frames.push_back(LineOf(Capture(frames_ % kPictureEvery == 0)));
    const std::vector<StateSpan>& spans = Registry();
    seenActive_.resize(spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
      if (!seenActive_[i] && spans[i].AnyActive()) seenActive_[i] = true;
    }
    where_.push_back({gStageClock, gBossPhaseClock, *run_->attackCounter});
    if (gGameMode == run_->mode) {
      maxClock_ = std::max(maxClock_, gStageClock);
      counters_.insert(*run_->attackCounter);
      // The counter reached the wrap inside the frame and went back.
      const BossPhasePlan& plan = *run_->plan;
      if (before == plan.wrapAt - 1 && *run_->attackCounter == plan.wrapTo) {
        counters_.insert(plan.wrapAt);
        wrapped_ = true;
      }
    }
  }

  void Note(const std::string& text) { rec_.notes.emplace_back(frames_ + 1, text); }

  // The wave section: the stage clock from 0 past the last window.
  void Waves() {
    Note("waves: the stage clock from 0 past " + std::to_string(int(run_->lastWindowEnd)));
    // Stage 1 parks its clock below 0 once its mid-boss is destroyed at the end of the waves.
    while (gStageClock >= 0 && gStageClock <= run_->lastWindowEnd + 10 && gGameMode == run_->mode) {
      Frame();
      if (frames_ == 1) firstClock_ = gStageClock;
    }
  }

  // Into the boss window: the clock is set just before the window unless the waves reached
  // it; stage 1 parks its stage clock, as the mid-boss's destruction does, so that its boss
  // phase clock runs from 0 through the escorts' windows.
  void Approach() {
    const BossPhasePlan& plan = *run_->plan;
    if (run_->phaseClockBoss) {
      gStageClock = -100;
      gBossPhaseClock = 0;
    } else if (gStageClock < plan.windowLow - 10) {
      gStageClock = plan.windowLow - 10;
    }
    Note("approach: the boss clock into the window at " + std::to_string(int(plan.windowLow)));
    while (BossClock() <= plan.windowLow + 40 && gGameMode == run_->mode) Frame();
    approachMax_ = BossClock();
  }

  // The rows of the boss's plan that the counter selects (not those of every attack frame).
  std::vector<TimetableRow> Rows() const {
    std::vector<TimetableRow> rows;
    for (auto table : {run_->plan->beforeMove, run_->plan->timetable}) {
      for (const TimetableRow& row : table) {
        if (row.from != kEveryAttackFrameFrom) rows.push_back(row);
      }
    }
    return rows;
  }

  // The stretches of attack frames: from just below each row's start for kRowRun counts (the
  // whole row when it is shorter), across each row's end and across the counter's wrap; sorted
  // and merged where they meet.
  std::vector<Stretch> Stretches() const {
    const BossPhasePlan& plan = *run_->plan;
    std::vector<Stretch> wanted = {{plan.wrapAt - kEdgeBefore, plan.wrapAt + kEdgeAfter}};
    for (const TimetableRow& row : Rows()) {
      wanted.push_back({row.from - kEdgeBefore, std::min(row.from + kRowRun, row.to) + kEdgeAfter});
      wanted.push_back({row.to - kEdgeBefore, row.to + kEdgeAfter});
    }
    std::sort(wanted.begin(), wanted.end(),
              [](const Stretch& a, const Stretch& b) { return a.from < b.from; });
    std::vector<Stretch> stretches;
    for (Stretch s : wanted) {
      s.from = std::max<int32_t>(s.from, 1);
      s.to = std::min<int32_t>(s.to, plan.wrapAt + kEdgeAfter);
      if (!stretches.empty() && stretches.back().to >= s.from - 1) {
        stretches.back().to = std::max(stretches.back().to, s.to);
      } else {
        stretches.push_back(s);
      }
    }
    return stretches;
  }

  // The attack section: before each stretch the boss is wounded just below its gate and its
  // counter set to the stretch's start; the stretch runs one frame per count (past the wrap
  // the counter restarts, the frames go on).
  void Attack(const std::vector<Stretch>& stretches) {
    const BossPhasePlan& plan = *run_->plan;
    for (const Stretch& s : stretches) {
      Note("attack: counter from " + std::to_string(s.from) + " to " + std::to_string(s.to));
      *run_->attackCounter = s.from - 1;
      *run_->bossHp = plan.gateHigh - 1;
      for (int32_t n = s.from; n <= s.to && gGameMode == run_->mode; ++n) Frame();
    }
  }

  // The boss struck down: its defeat runs until it hands the game over to the next mode.
  void Defeat() {
    Note("defeat");
    *run_->bossHp = 0;
    for (int n = 0; n < kDefeatFrameLimit && gGameMode == run_->mode; ++n) Frame();
  }

  const StageRun* run_ = nullptr;
  const ProfileRun* profile_ = nullptr;
  std::set<int> held_;
  int frames_ = 0;
  Recording rec_;
  std::vector<bool> seenActive_;  // by registry index
  std::set<Group> activeGroups_;
  float firstClock_ = -1, maxClock_ = -1e9f;
  // Where each frame left the clocks, for the message of a mismatch.
  struct Where {
    float stageClock, bossPhaseClock;
    int32_t attackCounter;
  };
  std::vector<Where> where_;
  std::set<int32_t> counters_;
  bool wrapped_ = false;
  float approachMax_ = 0;
};

TEST_P(ReplayTest, MatchesItsReference) {
  // The attack stretches are the reference's own, so that a changed timetable shows as a
  // changed run rather than a changed script; a new reference takes them from the timetable.
  const std::string path = ReferencePath(run_->stage, profile_->name);
  Recording ref;
  if (!Updating()) {
    ASSERT_TRUE(Parse(path, ref)) << "no reference " << path
                                  << ": run scripts/update-references.sh";
    ASSERT_FALSE(ref.stretches.empty()) << path << " names no attack stretch";
  }
  Waves();
  const float wavesMax = maxClock_;
  Approach();
  const int beforeAttack = frames_;
  const std::vector<Stretch> stretches = Updating() ? Stretches() : ref.stretches;
  Attack(stretches);
  const int attackFrames = frames_ - beforeAttack;
  int stretchFrames = 0;
  for (const Stretch& s : stretches) stretchFrames += s.to - s.from + 1;
  Defeat();
  for (std::size_t i = 0; i < seenActive_.size(); ++i) {
    if (!seenActive_[i]) continue;
    rec_.active.insert(Registry()[i].name);
    activeGroups_.insert(Registry()[i].group);
  }

  // The run ran what it claims: the stage clock from 0 past the last window, the boss window
  // entered, every edge of every row and the wrap crossed, the boss struck down and handed
  // over, and records of every group that the stages use seen active.
  EXPECT_GT(firstClock_, 0.0f);  // the waves started from clock 0
  EXPECT_LE(firstClock_, kStep * 20);
  EXPECT_GT(wavesMax, run_->lastWindowEnd);
  EXPECT_GT(approachMax_, run_->plan->windowLow);
  EXPECT_NE(gGameMode, run_->mode) << "the defeat did not hand over";
  EXPECT_EQ(attackFrames, stretchFrames) << "the boss was struck down inside its attack";
  const BossPhasePlan& plan = *run_->plan;
  for (const TimetableRow& row : Rows()) {
    for (int32_t edge : {row.from - 1, row.from, row.to, row.to + 1}) {
      if (edge < 1 || edge > plan.wrapAt) continue;
      EXPECT_TRUE(counters_.count(edge))
          << "counter " << edge << " of row " << row.from << "-" << row.to << " not reached";
    }
  }
  EXPECT_TRUE(wrapped_) << "the counter did not wrap";
  for (Group g : {Group::kEnemies, Group::kEnemyWeapons, Group::kBossWeapons, Group::kShots,
                  Group::kBomb, Group::kItem}) {
    EXPECT_TRUE(activeGroups_.count(g)) << GroupName(g) << ": no record seen active";
  }

  if (Updating()) {
    std::ofstream out(path);
    out << Render(*run_, *profile_, rec_);
    ASSERT_TRUE(out.good()) << path;
    return;
  }
  const std::size_t common = std::min(ref.frames.size(), rec_.frames.size());
  for (std::size_t f = 0; f < common; ++f) {
    if (ref.frames[f] == rec_.frames[f]) continue;
    std::string groups;
    for (std::size_t g = 0; g < kGroupCount && g < ref.frames[f].size(); ++g) {
      if (ref.frames[f][g] != rec_.frames[f][g]) {
        groups += std::string(" ") + GroupName(static_cast<Group>(g)) + " (" + ref.frames[f][g] +
                  " expected, " + rec_.frames[f][g] + " run)";
      }
    }
    std::string section;
    for (const auto& [from, text] : rec_.notes) {
      if (from <= static_cast<int>(f + 1)) section = text;
    }
    FAIL() << "stage " << run_->stage << " " << profile_->name << ": frame " << f + 1
           << " first differs from " << path << ", in" << groups << "; section " << section
           << "; after the frame the stage clock stood at " << where_[f].stageClock
           << ", the boss phase clock at " << where_[f].bossPhaseClock
           << ", the boss's attack counter at " << where_[f].attackCounter;
  }
  EXPECT_EQ(rec_.frames.size(), ref.frames.size()) << "frames run against frames in " << path;
  for (const std::string& name : ref.active) {
    EXPECT_TRUE(rec_.active.count(name)) << name << " was active in the reference, not in the run";
  }
  for (const std::string& name : rec_.active) {
    EXPECT_TRUE(ref.active.count(name)) << name << " was active in the run, not in the reference";
  }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
  return "Stage" + std::to_string(kRuns[std::get<0>(info.param)].stage) + "_" +
         kProfiles[std::get<1>(info.param)].name;
}

INSTANTIATE_TEST_SUITE_P(Stages, ReplayTest,
                         ::testing::Combine(::testing::Range(0, 8), ::testing::Range(0, 2)),
                         CaseName);

}  // namespace
}  // namespace replay
