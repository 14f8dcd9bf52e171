// A new game: the run-level state back to its start, whatever the previous run left, and
// the ship placed by the control mode.
#include <gtest/gtest.h>

#include "engine/system/globals.h"
#include "play/background.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/player_shots.h"
#include "play/power_up.h"
#include "play/profile.h"
#include "scenes/new_game.h"
#include "tests/harness/harness.h"

namespace {

// The options hold the profile's address, not a copy, so the profile has to outlive the harness
// built from them.
harness::Options ProfileOptions(const DisplayProfile& profile) {
  harness::Options options;
  options.profile = &profile;
  return options;
}

// What a previous run might have left behind.
void LeaveAPlayedRun() {
  // The numbers below are chosen to differ from what a reset leaves, so a field it skips is
  // caught: gLives must go from -5 to 999 and gBombStock from 0 to 5. gHighScore is the exception
  // and must still read 98765 afterwards.
  gScore = 4567;
  gHighScore = 98765;
  gLives = -5;
  gBombStock = 0;
  gStageClock = 777.0f;
  gBossPhaseClock = 88.0f;
  gPowerUp = PowerUpItem{300.0f, 200.0f, 150.0f, 1, 1};
  gWeaponPower1 = 1;
  gWeaponPower2 = 1;
  gPowerUpCount = 5;
  gLaunchBanner1 = LaunchBanner{12, 1, 100.0f, 40.0f};
  gLaunchBanner2 = LaunchBanner{34, 1, 80.0f, -400.0f};
  for (BackgroundTile* strip : {gBack1Tiles, gBack2Tiles, gBack1UTiles, gBack3Tiles}) {
    // -123 + i equals 640 * i for no whole i, and 45 is neither of the expected heights 0 and 1,
    // so a tile left alone fails on both coordinates.
    for (int i = 0; i < kHorizontalTiles; ++i) strip[i] = BackgroundTile{-123.0f + i, 45.0f, 6.0f};
  }
  for (BackgroundTile* strip :
       {gVertical5Tiles, gVertical6Tiles, gVertical7Tiles, gVertical8Tiles}) {
    // At i = 0 the leftover y is already the expected 0, so only the x of 33 shows whether the
    // first tile was laid out.
    for (int i = 0; i < kVerticalTiles; ++i) strip[i] = BackgroundTile{33.0f, -77.0f * i, 55.0f};
  }
  gPlayerAlive = 0;
  gShipType = 2;
}

TEST(NewGame, StartsFromScoreZeroWith999LivesAndFiveBombs) {
  harness::Harness h;
  LeaveAPlayedRun();
  gKeyboardControl = 1;
  gMouseControl = 0;
  NewGameReset();

  EXPECT_EQ(gScore, 0);
  EXPECT_EQ(gLives, 999);
  EXPECT_EQ(gBombStock, 5);
  EXPECT_EQ(gStageClock, 0.0f);
  EXPECT_EQ(gBossPhaseClock, 0.0f);
  EXPECT_EQ(gHighScore, 98765);  // the high score lasts for the run of the program

  EXPECT_EQ(gPowerUp.x, -500.0f);
  EXPECT_EQ(gPowerUp.y, 2550.0f);
  EXPECT_EQ(gPowerUp.speed, 0.0f);
  EXPECT_EQ(gPowerUp.active, 0);
  EXPECT_EQ(gPowerUp.collected, 0);
  EXPECT_EQ(gWeaponPower1, 0);
  EXPECT_EQ(gWeaponPower2, 0);
  EXPECT_EQ(gPowerUpCount, 0);

  for (const LaunchBanner* banner : {&gLaunchBanner1, &gLaunchBanner2}) {
    EXPECT_EQ(banner->counter, 0);
    EXPECT_EQ(banner->done, 0);
    EXPECT_EQ(banner->x, -500.0f);
    EXPECT_EQ(banner->y, 2550.0f);
  }

  // Left to the scenes and the object reset.
  EXPECT_EQ(gPlayerAlive, 0);
  EXPECT_EQ(gShipType, 2);
}

TEST(NewGame, PlacesTheShipByTheControlMode) {
  struct Case {
    const char* name;
    const DisplayProfile* profile;
    int keyboard, mouse;
    float x, y;
  };
  // With the mouse the ship lands 40 left of and 30 above the pointer in both profiles: 353 - 40 =
  // 313 and 127 - 30 = 97. With the keys its height depends on the profile, 210 or 240.
  const Case cases[] = {
      {"keys, 800 x 480", &kWideProfile, 1, 0, 60.0f, 210.0f},
      {"keys, 800 x 600", &kStdProfile, 1, 0, 60.0f, 240.0f},
      {"mouse, 800 x 480", &kWideProfile, 0, 1, 313.0f, 97.0f},
      {"mouse, 800 x 600", &kStdProfile, 0, 1, 313.0f, 97.0f},
      {"both flags: the mouse wins", &kWideProfile, 1, 1, 313.0f, 97.0f},
      {"neither: the ship stays parked", &kWideProfile, 0, 0, -500.0f, 2550.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A harness is built and torn down for each case, because the profile is given at
    // construction.
    harness::Harness h(ProfileOptions(*c.profile));
    // This start matches no expected place, so a ship that the reset does not move fails, even in
    // the parked case.
    gPlayerX = 111.0f;
    gPlayerY = 222.0f;
    gMouseX = 353;
    gMouseY = 127;
    gKeyboardControl = c.keyboard;
    gMouseControl = c.mouse;
    NewGameReset();
    EXPECT_EQ(gPlayerX, c.x);
    EXPECT_EQ(gPlayerY, c.y);
  }
}

// The horizontal strips start over from their first tile at every new game; the vertical
// strips get tiles 0 to 4999 in 640-pixel steps downward and their last tile is not touched.
TEST(NewGame, LaysOutTheBackgroundStrips) {
  harness::Harness h;
  LeaveAPlayedRun();
  NewGameReset();

  struct Strip {
    const char* name;
    const BackgroundTile* tiles;
    float y;
  };
  for (const Strip& s : {Strip{"Back1", gBack1Tiles, 1.0f}, Strip{"Back2", gBack2Tiles, 0.0f},
                         Strip{"Back1U", gBack1UTiles, 0.0f}, Strip{"Back3", gBack3Tiles, 0.0f}}) {
    for (int i = 0; i < kHorizontalTiles; ++i) {
      // ASSERT ends the test at the first wrong tile instead of reporting thousands. The products
      // stay below 2^24, so float holds them exactly and equality is fair.
      ASSERT_EQ(s.tiles[i].x, 640.0f * i) << s.name << " tile " << i;
      ASSERT_EQ(s.tiles[i].y, s.y) << s.name << " tile " << i;
    }
  }
  EXPECT_EQ(gBack3Tiles[4999].x, 3199360.0f);

  struct Vertical {
    const char* name;
    const BackgroundTile* tiles;
    float x;
  };
  for (const Vertical& v :
       {Vertical{"Vertical5", gVertical5Tiles, 0.0f}, Vertical{"Vertical6", gVertical6Tiles, 0.0f},
        Vertical{"Vertical7", gVertical7Tiles, 0.0f},
        Vertical{"Vertical8", gVertical8Tiles, -500.0f}}) {
    for (int i = 0; i < kVerticalTiles - 1; ++i) {
      ASSERT_EQ(v.tiles[i].x, v.x) << v.name << " tile " << i;
      ASSERT_EQ(v.tiles[i].y, 640.0f * i) << v.name << " tile " << i;
      // The reset writes only the place of a vertical tile; its drift is still the 55 left by
      // LeaveAPlayedRun.
      ASSERT_EQ(v.tiles[i].drift, 55.0f) << v.name << " tile " << i;
    }
    // Index 5000 lies past the laid-out tiles, so both leftover coordinates must survive.
    EXPECT_EQ(v.tiles[5000].x, 33.0f) << v.name;
    EXPECT_EQ(v.tiles[5000].y, -77.0f * 5000) << v.name;
  }
}

}  // namespace
