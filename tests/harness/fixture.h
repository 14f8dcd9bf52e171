#pragma once
// The fixture most tests start from: a harness of the test's own on a display profile, started
// either as far as an open screen or through the program's whole start-up. Opening again
// replaces the harness (the one before goes first: one harness at a time), so that a test can
// run on both profiles; the harness goes when the test ends, before the test's own members.
#include <gtest/gtest.h>

#include <memory>

#include "play/profile.h"
#include "tests/harness/harness.h"

namespace harness {

class HarnessTest : public ::testing::Test {
 protected:
  void TearDown() override { h_.reset(); }

  // The program's start-up without the assets: the window, the seed, the input method. The
  // screen is not open yet.
  void StartUp(const DisplayProfile& profile = kWideProfile);
  // The start-up without the assets, then the profile's screen open (16 bits) and clipped to
  // its playfield.
  void OpenScreen(const DisplayProfile& profile = kWideProfile);
  // The whole start-up as the entry point runs it (the screen, every generated picture and
  // sound), and the start-up's own messages (activation) handled.
  void StartGame(const DisplayProfile& profile = kWideProfile);

  // The play state a stage starts from: the ship of type 1 on the keys, every pool parked by
  // the object resets, and a new game.
  static void NewKeyboardGame();

  // Starts of the explosion sound so far.
  int BomPlays() const;

  std::unique_ptr<Harness> h_;
};

// A test on the wide profile's open screen (800 x 480, 16 bits), nothing loaded.
class ScreenTest : public HarnessTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenScreen()); }
};

}  // namespace harness
