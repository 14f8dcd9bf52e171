/*
 * Runs the frame-by-frame life of a boss from tables its caller passes in: movement, drawing, hits
 * and defeat. All progress lives in the BossState record (path clock, flame cell, hit flag, defeat
 * timer), so each function does one step per call and picks up where its last call stopped. Clocks
 * grow with gFrameSeconds, while flame and blast cells advance once per call whatever the frame
 * time. The hand-over hook is the one piece of state shared by bosses of every size.
 */
#include "shapes/bosses/body.h"

#include "engine/draw/draw.h"
#include "engine/midi/midi.h"
#include "engine/sound/sound.h"
#include "engine/system/convert.h"
#include "engine/system/random.h"
#include "engine/timer/timer.h"
#include "play/assets.h"
#include "play/park.h"
#include "play/score.h"

namespace {

BossHandOverHook gHandOverHook = nullptr;

// An open lower bound lets windows meet without overlapping: with one ending at 20 and the next
// open from 20, a clock of exactly 20 acts only in the first.
bool Holds(const PathWindow& w, float clock) {
  const bool aboveLow = w.openLow ? w.lo < clock : w.lo <= clock;
  return aboveLow && clock <= w.hi;
}

// An entrance record that has risen this far above the screen is put away.
constexpr float kEntranceGoneY = -480.0f;

void ShowEntrance(const PathEntrance& e) {
  gvDraw::Blit(Trunc(e.record->x), Trunc(e.record->y), *e.picture, 0, 0, e.width, e.height);
}

void EntranceStart(const PathEntrance* e, const PathWindow& w) {
  if (e == nullptr) return;
  ShowEntrance(*e);
  e->record->x = w.a;
  e->record->y = w.b;
  e->record->speed = w.speed;
}

// The picture is drawn before the record moves, so the screen shows the previous step's place.
void EntranceRise(const PathEntrance* e, const PathWindow& w) {
  if (e == nullptr) return;
  ShowEntrance(*e);
  BossEntrance& r = *e->record;
  r.x = w.a;
  r.y -= r.speed * gFrameSeconds;
  if (r.y < kEntranceGoneY) {
    // Zero speed keeps y at kParkY if the window still holds on later calls.
    r.speed = 0;
    r.x = kEntranceParkX;
    r.y = kParkY;
  }
}

// A blast set: shown where the last step put it, its cell advanced, then scattered anew with
// one random number for x and then one for y.
template <std::size_t N>
void ScatterBlasts(BossExplosionSlot (&blasts)[N], float bossX, float bossY, int picture,
                   int cellSize, int cells, int shiftLeft, int width, int height) {
  // Sheet cells lie side by side: with cellSize 160, frame 2 is cut from x 320 to 480. Width and
  // height must be above 0, since they divide the random numbers.
  for (BossExplosionSlot& b : blasts) {
    const int f = b.frame;
    gvDraw::Blit(Trunc(b.x), Trunc(b.y), picture, cellSize * f, 0, cellSize * f + cellSize,
                 cellSize);
    b.frame += 1;
    if (b.frame > cells - 1) b.frame = 0;
    const int rx = Rand() % width;
    b.x = bossX + static_cast<float>(rx) - static_cast<float>(shiftLeft);
    const int ry = Rand() % height;
    b.y = bossY + static_cast<float>(ry);
  }
}

}  // namespace

template <std::size_t N>
void FollowPath(BossState<N>& boss, std::span<const PathWindow> path, const PathStage& stage) {
  boss.pathClock += 10 * gFrameSeconds;
  for (const PathWindow& w : path) {
    // The clock is tested afresh for each row because a kSetClock row may have changed it within
    // this loop.
    if (!Holds(w, boss.pathClock)) continue;
    switch (w.action) {
      case PathAction::kPlace:
        boss.x = w.a;
        boss.y = w.b + stage.placeOffsetY;
        break;
      case PathAction::kFly:
        boss.y += w.b * gFrameSeconds;
        boss.x += w.a * gFrameSeconds;
        break;
      case PathAction::kSetClock: boss.pathClock = w.a; break;
      case PathAction::kEntranceStart: EntranceStart(stage.entrance, w); break;
      case PathAction::kEntranceRise: EntranceRise(stage.entrance, w); break;
    }
  }
}

template <std::size_t N>
void DrawBossBody(BossState<N>& boss, int picture, int flamePicture, const BossBody& body) {
  const int x = Trunc(boss.x);
  const int y = Trunc(boss.y);
  gvDraw::Blit(x, y, picture, 0, 0, body.width, body.height);
  if (boss.hitFlag > 0) boss.hitFlag = 0;

  const int f = boss.flameFrame;
  for (const FlameRow& row : body.flames) {
    // Rows may overlap: at 50 hit points, rows with maxHp 100 and 60 both draw their flames.
    if (!(boss.hp > 0 && boss.hp <= row.maxHp)) continue;
    // The limit of 3 keeps a larger count from reading past dx and dy.
    for (int k = 0; k < row.count && k < 3; ++k) {
      gvDraw::Blit(x + row.dx[k] + row.stepX * f, y + row.dy[k] + row.stepY * f, flamePicture,
                   80 * f, 0, 80 * f + 80, 80);
    }
  }
  boss.flameFrame += 1;
  if (boss.flameFrame > 9) boss.flameFrame = 0;
}

template <std::size_t N>
void BossHit(BossState<N>& boss) {
  boss.hitFlag = 1;
  gvSound::Play(gSndBOM, -1);
}

void SetBossHandOverHook(BossHandOverHook hook) { gHandOverHook = hook; }

template <std::size_t N>
void DefeatStep(BossState<N>& boss, BossExplosionSlot (&big)[8], BossExplosionSlot (&small)[6],
                const BlastField& field, std::span<const HandOver> handOver) {
  if (boss.hp > 0) return;

  // Big blasts come before small ones, and the order fixes which random numbers each gets: 14
  // blasts take 28 per step.
  ScatterBlasts(big, boss.x, boss.y, gImgBBAK1, 160, 4, 100, field.width, field.bigHeight);
  ScatterBlasts(small, boss.x, boss.y, gImgZBAK1B, 60, 10, 40, field.width, field.smallHeight);
  gvSound::Play(gSndBOM, -1);

  boss.defeatTimer += 10 * gFrameSeconds;
  // Points depend on the number of steps: at 0.02 s a frame the timer gains 0.2, so about 200
  // steps score.
  if (20 < boss.defeatTimer && boss.defeatTimer < 60) ScoreAdd(100);
  if (50 < boss.defeatTimer && boss.defeatTimer < 60) gvMidi::Stop();
  // This stays last because the hook resets the boss, and a later write would land on the fresh
  // state.
  if (boss.defeatTimer > 70 && gHandOverHook != nullptr) gHandOverHook(handOver);
}

// The boss blocks: with no schedule counters (bosses 4 to 8), with 5 (boss 1) and with 9
// (bosses 2 and 3).
#define INSTANTIATE_BOSS_BODY(N)                                                               \
  template void FollowPath<N>(BossState<N>&, std::span<const PathWindow>, const PathStage&);   \
  template void DrawBossBody<N>(BossState<N>&, int, int, const BossBody&);                     \
  template void BossHit<N>(BossState<N>&);                                                     \
  template void DefeatStep<N>(BossState<N>&, BossExplosionSlot(&)[8], BossExplosionSlot(&)[6], \
                              const BlastField&, std::span<const HandOver>);
// The template bodies are visible only here, so a boss with another counter count needs its own
// line.
INSTANTIATE_BOSS_BODY(0)
INSTANTIATE_BOSS_BODY(5)
INSTANTIATE_BOSS_BODY(9)
#undef INSTANTIATE_BOSS_BODY
