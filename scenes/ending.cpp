#include "scenes/ending.h"

#include "engine/draw/draw.h"
#include "engine/system/convert.h"
#include "engine/system/globals.h"
#include "engine/timer/timer.h"
#include "platform/clock.h"
#include "platform/codes.h"
#include "play/assets.h"
#include "play/background.h"
#include "play/bomb.h"
#include "play/hud.h"
#include "play/park.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/player_shots.h"
#include "play/profile.h"
#include "play/ranking.h"
#include "scenes/new_game.h"
#include "scenes/reset.h"
#include "scenes/stage.h"

ParadeSlot gParadeSlots[8] = {};

namespace {

// The ending's windows on its clock (20 units a second), both ends included. The ranking
// and the credits share clock 3500; the one-unit gaps between the others show only the
// background.
struct ClockWindow {
  float from, to;
  bool Holds(float clock) const { return from <= clock && clock <= to; }
};
constexpr ClockWindow kCongratulation{0, 500};
constexpr ClockWindow kStillPicture{501, 1000};
constexpr ClockWindow kParade{1001, 2500};
constexpr ClockWindow kRanking{2501, 3500};
constexpr ClockWindow kCredits{3500, 4000};
// From this clock on the ending hands over to the opening demo.
constexpr float kEndingOver = 4001;

constexpr const char* kCreditText[] = {
    "2026  Stellar Vanguard",
    "2026  Stellar Vanguard  Programme",
    "2026  Stellar Vanguard  Pictures",
    "2026  Stellar Vanguard  Music and Sound",
    "2026  Stellar Vanguard  Stage Design",
    "2026  Stellar Vanguard  Team",
};

// When the parade's frame counters reach `counter`, slot `slot` is placed at (x, y) unless it
// is already flying. The first three carry the bosses across the screen; the others only add
// drawings of the group while they fly, far above the screen. `belowTop`: y counts from the
// top of the playfield.
struct ParadeEntry {
  int32_t counter;
  int slot;
  float x, y;
  bool belowTop;
};
// clang-format off
constexpr ParadeEntry kParadeEntries[] = {
    {.counter = 10, .slot = 0, .x = 800, .y = 90, .belowTop = true},
    {.counter = 1000, .slot = 1, .x = 800, .y = 90, .belowTop = true},
    {.counter = 2000, .slot = 2, .x = 800, .y = 90, .belowTop = true},
    {.counter = 3000, .slot = 3, .x = 100, .y = -380, .belowTop = false},
    {.counter = 4000, .slot = 4, .x = 130, .y = -460, .belowTop = false},
    {.counter = 5000, .slot = 5, .x = 100, .y = -460, .belowTop = false},
    {.counter = 6000, .slot = 6, .x = 70, .y = -400, .belowTop = false},
    {.counter = 7000, .slot = 7, .x = 80, .y = -380, .belowTop = false},
};
// clang-format on
constexpr int32_t kParadeCounterWrap = 8000;
constexpr float kParadeSpeed = 178;      // pixels per second, from a slot's second frame on
constexpr float kParadeLeftEdge = -650;  // a slot further left is done

// One boss of the parade: its body and where its two animated parts (shared by all three
// bosses) stand from the body's corner.
struct ParadeBoss {
  const int* body;
  int part1X, part1Y;
  int part2X, part2Y;
};
// clang-format off
const ParadeBoss kParadeBosses[3] = {
    {.body = &gImgBOSS1, .part1X = 350, .part1Y = 100, .part2X = 290, .part2Y = 225},
    {.body = &gImgBOSS2, .part1X = 350, .part1Y = 100, .part2X = 280, .part2Y = 225},
    {.body = &gImgBOSS3, .part1X = 350, .part1Y = 60, .part2X = 260, .part2Y = 205},
};
// clang-format on

void ParkParadeSlot(ParadeSlot& slot) {
  slot.active = 0;
  slot.x = kParkX;
  slot.y = kParkY;
}

void CreditsDraw(int top) {
  int y = 180 + top;
  for (const char* line : kCreditText) {
    gvDraw::Print(360, y, line);
    y += 20;
  }
}

// The pools go back to their idle state and the demo starts on the next pass, without a
// wipe; the music plays on.
void LeaveForTheDemo(bool newGame) {
  WavePoolsReset();
  BossPoolsReset();
  if (newGame) NewGameReset();
  gGameMode = 1;
  gPrevGameMode = 0;
}

}  // namespace

void SceneEnding() {
  if (gModeEntered == 1) gStageClock = 0;
  StageFrameCount("MIDI/QXNM4.MID");

  gvDraw::Clear();
  gStageClock += gFrameSeconds * 20;
  Back1Scroll();
  StarFieldUpdate(80, 80);

  const int top = Profile().playfieldTop;
  const float clock = gStageClock;
  // The ship keeps flying and firing through the whole ending but shows only here.
  if (kCongratulation.Holds(clock)) {
    gvDraw::Blit(250, 190 + top, gImgMYGOODN, 0, 0, 300, 100);
    BombShotDraw();
    PlayerShotsDraw();
    PlayerDraw();
  }
  if (kStillPicture.Holds(clock)) gvDraw::Blit(180, top, gImgQXNCG1, 0, 0, 440, 480);
  if (kParade.Holds(clock)) {
    BossParadeSchedule();
    BossParadeDraw();
    BossParadeMove();
  }
  if (kRanking.Holds(clock)) RankingDraw();
  if (kCredits.Holds(clock)) CreditsDraw(top);

  HudDraw();
  gvDraw::SetVSync(1);
  gvDraw::Present();
  pf::Sleep(10);

  StageFrameTail();

  if (gStageClock >= kEndingOver) LeaveForTheDemo(false);
  // Space is left in gLastKey: the demo has no use for it.
  if (gLastKey == pf::vk::Space) LeaveForTheDemo(true);
}

void BossParadeSchedule() {
  const int top = Profile().playfieldTop;
  for (ParadeSlot& counting : gParadeSlots) {
    counting.frameCounter += 1;
    for (const ParadeEntry& e : kParadeEntries) {
      ParadeSlot& slot = gParadeSlots[e.slot];
      if (counting.frameCounter != e.counter || slot.active != 0) continue;
      slot.x = e.x;
      slot.y = e.belowTop ? e.y + static_cast<float>(top) : e.y;
      slot.active = 1;
    }
    if (counting.frameCounter >= kParadeCounterWrap) counting.frameCounter = 0;
  }
}

void BossParadeDraw() {
  for (const ParadeSlot& drawing : gParadeSlots) {
    if (drawing.active == 0) continue;
    // The whole group once per active slot: boss b at slot b - 1, parked or not. Its part
    // frames flip on every drawing.
    for (int b = 0; b < 3; ++b) {
      ParadeSlot& at = gParadeSlots[b];
      const ParadeBoss& boss = kParadeBosses[b];
      const int x = Trunc(at.x);
      const int y = Trunc(at.y);
      const int f1 = at.part1Frame;
      gvDraw::Blit(x + boss.part1X, y + boss.part1Y, gImgBOSS1f1, 0, 100 * f1, 250, 100 * f1 + 100);
      at.part1Frame = f1 == 0 ? 1 : 0;
      const int f2 = at.part2Frame;
      gvDraw::Blit(x + boss.part2X, y + boss.part2Y, gImgBOSS1f2, 0, 50 * f2, 250, 50 * f2 + 50);
      at.part2Frame = f2 == 0 ? 1 : 0;
      gvDraw::Blit(x, y, *boss.body, 0, 0, 400, 300);
    }
  }
}

void BossParadeMove() {
  for (ParadeSlot& slot : gParadeSlots) {
    if (slot.active != 0) {
      slot.x -= gFrameSeconds * slot.speed;
      slot.speed = kParadeSpeed;
    }
    if (slot.x < kParadeLeftEdge) ParkParadeSlot(slot);
  }
}
