// The laser and the main shot: the autofire rhythm, the pools each power level fills, a
// slot that still flies, the unused upward weapon and the drawing of the shots.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "tests/play/player_fixture.h"

namespace {

using namespace playertest;

using ShotsTest = PlayerTest;

std::vector<int> ActiveSlots(std::span<const PlayerShot> pool) {
  std::vector<int> slots;
  for (size_t k = 0; k < pool.size(); ++k) {
    if (pool[k].active) slots.push_back(static_cast<int>(k));
  }
  return slots;
}

bool Same(const PlayerShot& a, const PlayerShot& b) {
  return a.x == b.x && a.y == b.y && a.dx == b.dx && a.dy == b.dy && a.active == b.active;
}

// One trigger held from a reset: the key-down frame does not count, then a shot leaves at
// every 4th held frame, slot 1 first; 25 shots per 100 steps, slot 0 never; each straight
// shot with a sound.
TEST_F(ShotsTest, OneTriggerFiresEveryFourthHeldFrame) {
  gPlayerX = 100.7f;
  gPlayerY = 200.2f;
  Press({kShift});
  PlayerMove();  // the key-down frame
  EXPECT_EQ(gLaserTimer, 0);
  std::vector<int> fireFrames;
  for (int held = 1; held <= 100; ++held) {
    const int before = static_cast<int>(ActiveSlots(gLaserShots).size());
    PlayerMove();
    if (static_cast<int>(ActiveSlots(gLaserShots).size()) > before) fireFrames.push_back(held);
    if (held == 4) {
      EXPECT_EQ(ActiveSlots(gLaserShots), std::vector<int>{1});
      EXPECT_TRUE(Same(gLaserShots[1], PlayerShot{148, 200, 10, 0, 1}));
    }
  }
  ASSERT_EQ(fireFrames.size(), 25u);
  for (int i = 0; i < 25; ++i) EXPECT_EQ(fireFrames[i], 4 * (i + 1));
  EXPECT_EQ(gLaserShots[0].active, 0);
  EXPECT_EQ(gLaserTimer, 0);
  EXPECT_EQ(h_->PlaysOf(gSndSHOT), 25);
  EXPECT_EQ(gShotTimer, 0);
  EXPECT_TRUE(ActiveSlots(gMainShots).empty());
}

// Both triggers of one weapon step its counter twice a frame: a shot every second frame.
// A released trigger keeps the counter, so the next press continues the rhythm.
TEST_F(ShotsTest, DoubleRateAndKeptRhythm) {
  Press({kCtrl, kV});
  PlayerMove();
  for (int held = 1; held <= 6; ++held) PlayerMove();
  EXPECT_EQ(gShotTimer, 12);
  EXPECT_EQ(ActiveSlots(gMainShots), (std::vector<int>{1, 2, 3}));
  Release({kCtrl, kV});
  PlayerMove();
  PlayerMove();
  EXPECT_EQ(gShotTimer, 12);
  Press({kV});
  PlayerMove();  // key-down frame
  PlayerMove();
  PlayerMove();
  PlayerMove();
  EXPECT_EQ(gShotTimer, 15);
  PlayerMove();
  EXPECT_EQ(ActiveSlots(gMainShots), (std::vector<int>{1, 2, 3, 4}));
}

// Which pools one fire operation fills, by weapon and power level, with the places and
// steps of each (the ship's corner truncated to (100, 200)).
TEST_F(ShotsTest, PoolsByPowerLevel) {
  struct Filled {
    const PlayerShot* pool;
    PlayerShot shot;
  };
  struct Case {
    const char* name;
    bool laser;
    int power1, power2;
    std::vector<Filled> filled;
  };
  const int k = 7;
  const Case cases[] = {
      {"laser, no power", true, 0, 0, {{gLaserShots, {148, 200, 10, 0, 1}}}},
      {"laser, power 1",
       true,
       1,
       0,
       {{gLaserShots, {148, 200, 10, 0, 1}},
        {gLaserShotsUp, {150, 200, 10, 2, 1}},
        {gLaserShotsDown, {150, 200, 10, 2, 1}}}},
      {"laser, power 1 and 2",
       true,
       1,
       1,
       {{gLaserShots, {148, 200, 10, 0, 1}},
        {gLaserShotsUp, {150, 200, 10, 2, 1}},
        {gLaserShotsDown, {150, 200, 10, 2, 1}}}},
      {"main, no power", false, 0, 0, {{gMainShots, {148, 215, 10, 0, 1}}}},
      {"main, power 1",
       false,
       1,
       0,
       {{gMainShots, {148, 215, 10, 0, 1}},
        {gMainShotsUp, {150, 210, 14, 2, 1}},
        {gMainShotsDown, {150, 210, 14, 2, 1}}}},
      {"main, power 1 and 2",
       false,
       1,
       1,
       {{gMainShots, {148, 215, 10, 0, 1}},
        {gMainShotsUp, {150, 210, 14, 2, 1}},
        {gMainShotsDown, {150, 210, 14, 2, 1}},
        {gMainShotsSteepUp, {150, 210, 10, 4, 1}},
        {gMainShotsSteepDown, {150, 210, 10, 4, 1}}}},
      {"main, power 2 alone: only the steep pair",
       false,
       0,
       1,
       {{gMainShots, {148, 215, 10, 0, 1}},
        {gMainShotsSteepUp, {150, 210, 10, 4, 1}},
        {gMainShotsSteepDown, {150, 210, 10, 4, 1}}}},
  };
  const PlayerShot* forward[] = {gLaserShots,       gLaserShotsUp,      gLaserShotsDown,
                                 gMainShots,        gMainShotsUp,       gMainShotsDown,
                                 gMainShotsSteepUp, gMainShotsSteepDown};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WavePoolsReset();
    gPlayerX = 100.9f;
    gPlayerY = 200.9f;
    gWeaponPower1 = c.power1;
    gWeaponPower2 = c.power2;
    const int playsBefore = h_->PlaysOf(gSndSHOT);
    if (c.laser) {
      PlayerLaserFire(k);
    } else {
      PlayerMainShotFire(k);
    }
    EXPECT_EQ(h_->PlaysOf(gSndSHOT), playsBefore + 1);
    for (const PlayerShot* pool : forward) {
      const Filled* expected = nullptr;
      for (const Filled& f : c.filled) expected = f.pool == pool ? &f : expected;
      for (int slot = 0; slot < 26; ++slot) {
        SCOPED_TRACE(testing::Message()
                     << "pool " << (pool - gLaserShots) / 26 << " slot " << slot);
        if (expected && slot == k) {
          EXPECT_TRUE(Same(pool[slot], expected->shot));
        } else {
          EXPECT_EQ(pool[slot].active, 0);
        }
      }
    }
  }
}

// A slot still flying is not refilled: no straight shot and no sound, while a free diagonal
// slot still fires; a flying diagonal shot keeps its place and steps.
TEST_F(ShotsTest, FlyingSlotIsNotRefilled) {
  gPlayerX = 50.0f;
  gPlayerY = 100.0f;
  gWeaponPower1 = 1;
  const PlayerShot flyingStraight{600, 120, 10, 0, 1};
  const PlayerShot flyingUp{700, 20, 10, 2, 1};
  gLaserShots[3] = flyingStraight;
  gLaserShotsUp[3] = flyingUp;
  PlayerLaserFire(3);
  EXPECT_TRUE(Same(gLaserShots[3], flyingStraight));
  EXPECT_TRUE(Same(gLaserShotsUp[3], flyingUp));
  EXPECT_TRUE(Same(gLaserShotsDown[3], PlayerShot{100, 100, 10, 2, 1}));
  EXPECT_EQ(h_->PlaysOf(gSndSHOT), 0);

  gMainShots[4] = flyingStraight;
  PlayerMainShotFire(4);
  EXPECT_TRUE(Same(gMainShots[4], flyingStraight));
  EXPECT_EQ(gMainShotsUp[4].active, 1);
  EXPECT_EQ(h_->PlaysOf(gSndSHOT), 0);
}

// The fire operations stay inside their pools: an index past the end changes nothing.
TEST_F(ShotsTest, IndexPastThePoolsDoesNothing) {
  gWeaponPower1 = gWeaponPower2 = 1;
  gPlayerX = 100.0f;
  gPlayerY = 100.0f;
  for (int k : {-1, 26, 1000}) {
    PlayerLaserFire(k);
    PlayerMainShotFire(k);
  }
  for (int k : {-1, 13, 25}) PlayerUpShotFire(k);
  using Pool = std::span<const PlayerShot>;
  for (Pool pool : {Pool(gLaserShots), Pool(gLaserShotsUp), Pool(gLaserShotsDown), Pool(gMainShots),
                    Pool(gMainShotsUp), Pool(gMainShotsDown), Pool(gMainShotsSteepUp),
                    Pool(gMainShotsSteepDown), Pool(gUpShots), Pool(gUpShotsLeft),
                    Pool(gUpShotsRight), Pool(gUpShotsLeftPower2), Pool(gUpShotsRightPower2),
                    Pool(gSpareShotsA), Pool(gSpareShotsB)}) {
    EXPECT_TRUE(ActiveSlots(pool).empty());
  }
  EXPECT_EQ(h_->PlaysOf(gSndSHOT), 0);
}

// The upward weapon, which nothing in the game fires: its five pools by power level.
TEST_F(ShotsTest, UpShotFillsTheUpwardPools) {
  gPlayerX = 300.5f;
  gPlayerY = 200.5f;
  gUpShots[12].dx = 3;  // the straight upward shot keeps its horizontal step
  gWeaponPower1 = 1;
  gWeaponPower2 = 1;
  PlayerUpShotFire(12);
  EXPECT_TRUE(Same(gUpShots[12], PlayerShot{270, 162, 3, 20, 1}));
  EXPECT_TRUE(Same(gUpShotsLeft[12], PlayerShot{270, 162, 6, 20, 1}));
  EXPECT_TRUE(Same(gUpShotsRight[12], PlayerShot{330, 162, 6, 20, 1}));
  EXPECT_TRUE(Same(gUpShotsLeftPower2[12], PlayerShot{270, 162, 10, 20, 1}));
  EXPECT_TRUE(Same(gUpShotsRightPower2[12], PlayerShot{330, 162, 10, 20, 1}));
  EXPECT_EQ(h_->PlaysOf(gSndSHOT), 1);
  EXPECT_EQ(gLaserTimer, 0);
}

// Every flying shot is drawn with its pool's picture at its place; parked or free slots are
// not drawn; ship type 2 has its own laser pictures; other types draw nothing.
TEST_F(ShotsTest, DrawsFlyingShotsWithTheirPictures) {
  struct Placed {
    PlayerShot* shot;
    int x, y;
    int tag1, tag2;  // picture for ship type 1 and 2
    int width, height;
  };
  const Placed placed[] = {
      {&gLaserShots[0], 10, 10, kLaser1Tag, kLaser1bTag, 60, 60},
      {&gLaserShotsUp[5], 100, 10, kLaser2Tag, kLaser2bTag, 60, 60},
      {&gLaserShotsDown[25], 200, 10, kLaser3Tag, kLaser3bTag, 60, 60},
      {&gMainShots[1], 10, 200, kShotTag, kShotTag, 60, 30},
      {&gMainShotsUp[2], 100, 200, kShotUpTag, kShotUpTag, 60, 40},
      {&gMainShotsDown[3], 200, 200, kShotDownTag, kShotDownTag, 60, 40},
      {&gMainShotsSteepUp[4], 300, 200, kShotSteepUpTag, kShotSteepUpTag, 60, 40},
      {&gMainShotsSteepDown[24], 400, 200, kShotSteepDownTag, kShotSteepDownTag, 60, 40},
  };
  for (const Placed& p : placed) *p.shot = PlayerShot{p.x, p.y, 10, 2, 1};
  gMainShots[9] = PlayerShot{500, 300, 10, 0, 0};  // free: not drawn
  for (int type : {1, 2, 0}) {
    SCOPED_TRACE(testing::Message() << "ship type " << type);
    gShipType = type;
    gvDraw::Clear();
    PlayerShotsDraw();
    for (const Placed& p : placed) {
      const uint16_t expected = type == 0 ? 0 : Mark(type == 1 ? p.tag1 : p.tag2);
      EXPECT_EQ(BackBufferPixel(p.x, p.y), expected);
      EXPECT_EQ(BackBufferPixel(p.x + p.width - 1, p.y + p.height - 1), expected);
      EXPECT_EQ(BackBufferPixel(p.x + p.width - 1, p.y + p.height), 0);
    }
    EXPECT_EQ(BackBufferPixel(500, 300), 0);
  }
}

// Overlapping shots: every laser goes under every main shot; within a weapon the slots are
// drawn in turn, and within a slot the diagonals go under the straight shot.
TEST_F(ShotsTest, DrawingOrder) {
  gLaserShots[20] = PlayerShot{100, 100, 10, 0, 1};
  gLaserShotsUp[20] = PlayerShot{100, 100, 10, 2, 1};
  PlayerShotsDraw();
  EXPECT_EQ(BackBufferPixel(100, 100), Mark(kLaser1Tag));
  gLaserShotsDown[25] = PlayerShot{100, 100, 10, 2, 1};
  PlayerShotsDraw();
  EXPECT_EQ(BackBufferPixel(100, 100), Mark(kLaser3Tag));
  gMainShotsSteepUp[0] = PlayerShot{100, 100, 10, 4, 1};
  PlayerShotsDraw();
  EXPECT_EQ(BackBufferPixel(100, 100), Mark(kShotSteepUpTag));
  gMainShots[0] = PlayerShot{100, 100, 10, 0, 1};
  gMainShotsDown[0] = PlayerShot{100, 100, 10, 2, 1};
  PlayerShotsDraw();
  EXPECT_EQ(BackBufferPixel(100, 100), Mark(kShotTag));
  gMainShotsUp[1] = PlayerShot{100, 100, 14, 2, 1};
  PlayerShotsDraw();
  EXPECT_EQ(BackBufferPixel(100, 100), Mark(kShotUpTag));
}

}  // namespace
