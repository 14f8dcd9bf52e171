// The power-up item: its entry from the right edge, flight, drawing, pickup box, and the
// reward by the number of items since the ship's last death.
#include <gtest/gtest.h>

#include "engine/system/random.h"
#include "tests/play/player_fixture.h"

namespace {

using namespace playertest;

using PowerUpTest = PlayerTest;

// The item enters at x 800 at a random height (drawn first) and speed; it spawns only while
// none is on the field, and then takes nothing from the generator.
TEST_F(PowerUpTest, SpawnFromTheRightEdge) {
  for (const DisplayProfile* profile : {&kWideProfile, &kStdProfile}) {
    SCOPED_TRACE(profile->programName);
    Open(*profile);
    SeedRand(12345);
    const int height = Rand() % 390 + profile->powerUpTopY;
    const int speed = Rand() % 130 + 100;
    SeedRand(12345);
    gPowerUpCount = 2;
    gPowerUp.collected = 1;
    PowerUpSpawn();
    EXPECT_EQ(gPowerUp.x, 800.0f);
    EXPECT_EQ(gPowerUp.y, static_cast<float>(height));
    EXPECT_EQ(gPowerUp.speed, static_cast<float>(speed));
    EXPECT_EQ(gPowerUp.active, 1);
    EXPECT_EQ(gPowerUp.collected, 0);
    EXPECT_EQ(gPowerUpCount, 3);

    const uint32_t state = RandState();
    PowerUpSpawn();
    EXPECT_EQ(RandState(), state);
    EXPECT_EQ(gPowerUpCount, 3);
    EXPECT_EQ(gPowerUp.y, static_cast<float>(height));
  }
}

// Heights and speeds stay within their ranges over many spawns.
TEST_F(PowerUpTest, SpawnRanges) {
  SeedRand(1);
  for (int i = 0; i < 2000; ++i) {
    gPowerUp.active = 0;
    PowerUpSpawn();
    ASSERT_GE(gPowerUp.y, 30.0f);
    ASSERT_LE(gPowerUp.y, 419.0f);
    ASSERT_GE(gPowerUp.speed, 100.0f);
    ASSERT_LE(gPowerUp.speed, 229.0f);
  }
}

// The item flies left at its speed and is parked once past x -60 (at -60 it stays); a
// parked item is not moved.
TEST_F(PowerUpTest, FlightAndExit) {
  gPowerUp = PowerUpItem{100.0f, 200.0f, 160.0f, 1, 0};
  PowerUpMove();
  EXPECT_EQ(gPowerUp.x, 80.0f);
  gPowerUp.x = -40.0f;
  PowerUpMove();
  EXPECT_EQ(gPowerUp.x, -60.0f);
  EXPECT_EQ(gPowerUp.active, 1);
  PowerUpMove();
  EXPECT_EQ(gPowerUp.active, 0);
  EXPECT_EQ(gPowerUp.x, -500.0f);
  EXPECT_EQ(gPowerUp.y, 2550.0f);
  PowerUpMove();
  EXPECT_EQ(gPowerUp.x, -500.0f);
}

// The touch marks the reward with a sound; the next draw hands it out and parks the item
// without drawing it. The reward by the count of items since the last death: count 0 gives
// two bombs and power level 1 (the count becomes 1), 1 and 2 one bomb and level 1, 3 and
// more two bombs and level 2.
TEST_F(PowerUpTest, RewardLadder) {
  struct Case {
    int count;
    int power1, power2, bombs, countAfter;
  };
  const Case cases[] = {
      {0, 1, 0, 2, 1}, {1, 1, 0, 1, 1}, {2, 1, 0, 1, 2},
      {3, 1, 1, 2, 3}, {4, 1, 1, 2, 4}, {40, 1, 1, 2, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "count " << c.count);
    gPowerUp = PowerUpItem{300.0f, 200.0f, 120.0f, 1, 0};
    gPowerUpCount = c.count;
    gWeaponPower1 = 0;
    gWeaponPower2 = 0;
    gBombStock = 5;
    const int plays = h_->PlaysOf(gSndBOM);
    PowerUpHit();
    EXPECT_EQ(gPowerUp.collected, 1);
    EXPECT_EQ(h_->PlaysOf(gSndBOM), plays + 1);
    gvDraw::Clear();
    PowerUpDraw();
    EXPECT_EQ(BackBufferPixel(300, 200), 0);
    EXPECT_EQ(gWeaponPower1, c.power1);
    EXPECT_EQ(gWeaponPower2, c.power2);
    EXPECT_EQ(gBombStock, 5 + c.bombs);
    EXPECT_EQ(gPowerUpCount, c.countAfter);
    EXPECT_EQ(gPowerUp.active, 0);
    EXPECT_EQ(gPowerUp.collected, 0);
    EXPECT_EQ(gPowerUp.x, -500.0f);
    EXPECT_EQ(gPowerUp.y, 2550.0f);
  }
}

// Without a due reward the item is drawn at its truncated corner, flying or parked.
TEST_F(PowerUpTest, DrawsTheItem) {
  gPowerUp = PowerUpItem{300.9f, 200.5f, 120.0f, 1, 0};
  PowerUpDraw();
  EXPECT_EQ(BackBufferPixel(300, 200), Mark(kPowerTag));
  EXPECT_EQ(BackBufferPixel(359, 259), Mark(kPowerTag));
  EXPECT_EQ(BackBufferPixel(360, 200), 0);
  EXPECT_EQ(BackBufferPixel(299, 200), 0);
  EXPECT_EQ(gPowerUp.active, 1);
}

// The pickup box, measured between the truncated top-left corners of ship and item (the
// item's at (300, 200)): 60 left to 50 right and 60 above to 30 below, edges included;
// only an item on the field below the top edge counts, whatever the ship's state.
TEST_F(PowerUpTest, PickupBoxEdges) {
  struct Case {
    const char* name;
    float shipX, shipY;
    float itemY;
    int active, alive;
    bool picked;
  };
  const Case cases[] = {
      {"same corner", 300, 200, 200.5f, 1, 1, true},
      {"left edge", 240, 200, 200.5f, 1, 1, true},
      {"past the left edge", 239.9f, 200, 200.5f, 1, 1, false},
      {"right edge", 350.9f, 200, 200.5f, 1, 1, true},
      {"past the right edge", 351, 200, 200.5f, 1, 1, false},
      {"top edge (ship above)", 300, 140, 200.5f, 1, 1, true},
      {"past the top edge", 300, 139.5f, 200.5f, 1, 1, false},
      {"bottom edge", 300, 230.99f, 200.5f, 1, 1, true},
      {"overlapping but too low", 300, 231, 200.5f, 1, 1, false},
      {"inactive item", 300, 200, 200.5f, 0, 1, false},
      {"item at y 0", 300, -30, 0.0f, 1, 1, false},
      {"item just below the top", 300, -30, 0.5f, 1, 1, true},
      {"dead ship picks up", 300, 200, 200.5f, 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gPowerUp = PowerUpItem{300.7f, c.itemY, 120.0f, c.active, 0};
    gPlayerX = c.shipX;
    gPlayerY = c.shipY;
    gPlayerAlive = c.alive;
    EXPECT_EQ(PowerUpPickupTest(), c.picked);
  }
}

}  // namespace
