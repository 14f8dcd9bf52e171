/*
 * Brings a test to one of three starting points: the window alone, an open and clipped screen, or
 * the fully started program with its queued messages handled.
 */
#include "tests/harness/fixture.h"

#include "engine/draw/draw.h"
#include "play/assets.h"
#include "play/play_state.h"
#include "play/player.h"
#include "scenes/new_game.h"
#include "scenes/reset.h"

namespace harness {

void HarnessTest::StartUp(const DisplayProfile& profile) {
  // The old harness must go first: assigned over, it would be destroyed after the new one was
  // built and would clear the new one's hooks and clock.
  h_.reset();
  h_ = std::make_unique<Harness>(Options{&profile, {}, {}});
  ASSERT_TRUE(h_->StartUp());
}

void HarnessTest::OpenScreen(const DisplayProfile& profile) {
  ASSERT_NO_FATAL_FAILURE(StartUp(profile));
  ASSERT_EQ(gvDraw::Screen(profile.screenWidth, profile.screenHeight, 2), 1);
  gvDraw::SetClip(profile.clipLeft, profile.clipTop, profile.clipRight, profile.clipBottom);
}

void HarnessTest::StartGame(const DisplayProfile& profile) {
  h_.reset();
  h_ = std::make_unique<Harness>(Options{&profile, {}, {}});
  ASSERT_TRUE(h_->StartGame());
  h_->Pump();
}

void HarnessTest::NewKeyboardGame() {
  gKeyboardControl = 1;
  gMouseControl = 0;
  gShipType = 1;
  WavePoolsReset();
  BossPoolsReset();
  NewGameReset();
}

int HarnessTest::BomPlays() const { return h_->PlaysOf(gSndBOM); }

}  // namespace harness
