// The four gunships and their weapons: spawn values in the order drawn, flight and parking,
// the 32-frame explosion of eight cells, the volley schedules and angles, the ring, the drop
// pairs and the four-bullet drop.
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/system/random.h"
#include "families/enemies/gunships.h"
#include "tests/harness/enemy_fixture.h"

namespace enemytest {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegree = kPi / 180;

using Gunships = EnemyTest;

template <class Ship>
void PlaceShip(Ship& s, float x, float y, float vx) {
  s.x = x;
  s.y = y;
  s.vx = vx;
  s.active = 1;
  s.hit = 0;
}

// --- Ships ---

struct ShipCase {
  const char* name;
  void (*spawn)();
  void (*move)();
  void (*draw)();
  void (*hit)();
  float* x;
  float* y;
  float* vx;
  int32_t* active;
  int32_t* hitFlag;
  int32_t* frame;  // the ship's explosion frame field
  int32_t* loops;
  int yBase, yRange, vxBase, vxRange;
  float leftLimit;
  int* sprite;
  int* smallBlast;  // the picture of explosion cell 5
};

std::vector<ShipCase> Ships() {
  return {
      {"GunshipA", GunshipASpawn, GunshipAMove, GunshipADraw, GunshipAHit, &gGunshipA.x,
       &gGunshipA.y, &gGunshipA.vx, &gGunshipA.active, &gGunshipA.hit, &gGunshipA.explosionFrameAlt,
       &gGunshipA.explosionLoops, 30, 80, 160, 60, -200, &gImgZAK50, &gImgZBAK2B},
      {"GunshipB", GunshipBSpawn, GunshipBMove, GunshipBDraw, GunshipBHit, &gGunshipB.x,
       &gGunshipB.y, &gGunshipB.vx, &gGunshipB.active, &gGunshipB.hit, &gGunshipB.explosionFrameAlt,
       &gGunshipB.explosionLoops, 240, 50, 180, 70, -200, &gImgZAK50, &gImgZBAK3B},
      {"LaserGunshipA", LaserGunshipASpawn, LaserGunshipAMove, LaserGunshipADraw, LaserGunshipAHit,
       &gLaserGunshipA.x, &gLaserGunshipA.y, &gLaserGunshipA.vx, &gLaserGunshipA.active,
       &gLaserGunshipA.hit, &gLaserGunshipA.explosionFrameAlt, &gLaserGunshipA.explosionLoops, 30,
       80, 90, 90, -270, &gImgZAK51, &gImgZBAK2B},
      {"LaserGunshipB", LaserGunshipBSpawn, LaserGunshipBMove, LaserGunshipBDraw, LaserGunshipBHit,
       &gLaserGunshipB.x, &gLaserGunshipB.y, &gLaserGunshipB.vx, &gLaserGunshipB.active,
       &gLaserGunshipB.hit, &gLaserGunshipB.explosionFrame, &gLaserGunshipB.explosionLoops, 240, 20,
       80, 80, -270, &gImgZAK51, &gImgZBAK2B},
  };
}

TEST_F(Gunships, SpawnDrawsHeightThenSpeedAndOnlyForAnIdleShip) {
  for (const DisplayProfile* profile : {&kWideProfile, &kStdProfile}) {
    Open(*profile);
    for (const ShipCase& c : Ships()) {
      SCOPED_TRACE(std::string(profile->programName) + " " + c.name);
      *c.loops = 2;  // an old explosion's loop count stays
      *c.frame = 5;
      *c.hitFlag = 1;
      SeedRand(99);
      c.spawn();
      SeedRand(99);
      const int y = c.yBase + profile->playfieldTop + Rand() % c.yRange;
      const int vx = c.vxBase + Rand() % c.vxRange;
      EXPECT_EQ(*c.x, 800.0f);
      EXPECT_EQ(*c.y, static_cast<float>(y));
      EXPECT_EQ(*c.vx, static_cast<float>(vx));
      EXPECT_EQ(*c.active, 1);
      EXPECT_EQ(*c.hitFlag, 0);
      EXPECT_EQ(*c.frame, 0);
      EXPECT_EQ(*c.loops, 2);
      // In play: nothing is drawn or changed.
      const uint32_t state = RandState();
      *c.x = 500;
      c.spawn();
      EXPECT_EQ(RandState(), state);
      EXPECT_EQ(*c.x, 500.0f);
    }
  }
}

TEST_F(Gunships, FlyLeftAndAreParkedOnlyPastTheirLimitsOrTheBottom) {
  for (const ShipCase& c : Ships()) {
    SCOPED_TRACE(c.name);
    // One step of 2 px lands exactly on the left limit: still in play; the next one parks.
    *c.x = c.leftLimit + 2;
    *c.y = 100;
    *c.vx = 16;
    *c.active = 1;
    c.move();
    EXPECT_EQ(*c.x, c.leftLimit);
    EXPECT_EQ(*c.active, 1);
    c.move();
    EXPECT_EQ(*c.active, 0);
    EXPECT_EQ(*c.x, -500.0f);
    EXPECT_EQ(*c.y, 2550.0f);
    // The bottom: 480 stays, past it is parked, active or not.
    for (float y : {480.0f, 480.5f}) {
      *c.x = 300;
      *c.y = y;
      *c.active = 0;
      c.move();
      EXPECT_EQ(*c.x, y > 480 ? -500.0f : 300.0f) << y;
    }
  }
}

TEST_F(Gunships, ExplosionRunsThirtyTwoFramesWithFourSoundsWhileTheShipFliesOn) {
  for (const ShipCase& c : Ships()) {
    SCOPED_TRACE(c.name);
    *c.x = 300;
    *c.y = 100;
    *c.vx = 16;  // 2 px a frame
    *c.active = 1;
    *c.hitFlag = 0;
    gvDraw::Clear();
    c.draw();
    EXPECT_EQ(MarkAt(300, 100), MarkOf(*c.sprite));
    c.hit();
    const int sounds = BomPlays();
    std::vector<int> soundFrames;
    for (int frame = 1; frame <= 32; ++frame) {
      c.move();
      gvDraw::Clear();
      const int before = BomPlays();
      c.draw();
      if (BomPlays() != before) soundFrames.push_back(frame);
      const int x = 300 - 2 * frame;
      if (frame < 32) {
        ASSERT_EQ(*c.active, 1) << frame;
        EXPECT_EQ(*c.x, static_cast<float>(x)) << frame;  // no speed is zeroed
        EXPECT_EQ(*c.frame, frame % 8) << frame;
        EXPECT_EQ(*c.loops, frame / 8) << frame;
        // The corners of cells 1 and 5 show this frame's cell of their pictures.
        const int cell = (frame - 1) % 8;
        EXPECT_EQ(MarkAt(x - 25, 135), MarkOf(gImgZBAK3B, cell)) << frame;
        EXPECT_EQ(MarkAt(x - 2, 78), MarkOf(*c.smallBlast, cell)) << frame;
      }
    }
    EXPECT_EQ(soundFrames, (std::vector<int>{1, 9, 17, 25}));
    EXPECT_EQ(BomPlays() - sounds, 4);
    EXPECT_EQ(*c.active, 0);
    EXPECT_EQ(*c.hitFlag, 0);
    EXPECT_EQ(*c.frame, 0);
    EXPECT_EQ(*c.loops, 0);
    EXPECT_EQ(*c.x, -500.0f);
    EXPECT_EQ(*c.y, 2550.0f);
  }
}

TEST_F(Gunships, AShipParkedWhileExplodingFinishesItsExplosionOffScreen) {
  PlaceShip(gGunshipA, -198, 100, 16);
  GunshipAHit();
  for (int frame = 1; frame <= 32; ++frame) {
    GunshipAMove();
    GunshipADraw();
    if (frame < 32) {
      EXPECT_EQ(gGunshipA.hit, 1) << frame;
    }
    if (frame >= 2) {
      EXPECT_EQ(gGunshipA.x, -500.0f) << frame;
    }
  }
  EXPECT_EQ(gGunshipA.hit, 0);
  EXPECT_EQ(gGunshipA.explosionLoops, 0);
}

TEST_F(Gunships, ADestroyedShipComesBackAtTheFirstSpawnAfterItsExplosion) {
  PlaceShip(gGunshipA, 500, 100, 16);
  GunshipAHit();
  for (int frame = 1; frame <= 32; ++frame) {
    GunshipAMove();
    GunshipADraw();
    // The window keeps calling Spawn; the record is taken only once it is cleared.
    GunshipASpawn();
    if (frame < 32) {
      EXPECT_EQ(gGunshipA.x, static_cast<float>(500 - 2 * frame)) << frame;
    }
  }
  EXPECT_EQ(gGunshipA.x, 800.0f);
  EXPECT_EQ(gGunshipA.active, 1);
  EXPECT_EQ(gGunshipA.hit, 0);
}

// --- Volleys ---

TEST_F(Gunships, SpreadSlotsLeaveAtMinus24To24DegreesAroundTheAimLine) {
  PlaceShip(gGunshipA, 100, 100, 0);
  // The muzzle is at (192, 170); the aim point 20 px inside the ship's corner lies 100 px
  // straight right of it.
  gPlayerX = 272;
  gPlayerY = 150;
  for (int i = 5; i < 10; ++i) GunshipASpread5Fire(i, 5);
  for (int i = 5; i < 10; ++i) {
    const AimedBulletSlot& b = gGunshipASpread5Pool[i];
    EXPECT_EQ(b.active, 1);
    EXPECT_EQ(b.x, 192.0f);
    EXPECT_EQ(b.y, 170.0f);
    EXPECT_EQ(b.speed, 280.0f);
    EXPECT_EQ(b.dx, 100.0f);
    EXPECT_EQ(b.dy, 0.0f);
    EXPECT_NEAR(b.angle, static_cast<float>(12 * (i - 7)) * kDegree, 1e-5f) << i;
  }
  // A slot in flight is left alone.
  gPlayerX = 0;
  GunshipASpread5Fire(7, 5);
  EXPECT_EQ(gGunshipASpread5Pool[7].dx, 100.0f);
  // A slot outside the pool launches nothing and touches no record.
  GunshipASpread5Fire(25, 25);
  GunshipASpread5Fire(-1, 0);
  LaserGunshipARing12Fire(120);
  EXPECT_EQ(gGunshipASpread5Pool[0].active, 0);
  EXPECT_EQ(gGunshipASpread5Pool[24].active, 0);
  EXPECT_EQ(gLaserGunshipARing12Pool[119].active, 0);

  // Aim point straight above the muzzle: the middle slot flies up.
  gPlayerX = 172;
  gPlayerY = 0;
  GunshipASpread5Fire(2, 0);
  EXPECT_EQ(gGunshipASpread5Pool[2].dx, 0.0f);
  EXPECT_NEAR(gGunshipASpread5Pool[2].angle, 3 * kPi / 2, 1e-5f);
}

TEST_F(Gunships, SpreadMuzzlesAndSpeedsOfEveryPool) {
  struct Case {
    void (*fire)(int, int);
    AimedBulletSlot* pool;
    float shipX, shipY;  // the owner's corner, placed below
    float ox, oy, speed;
  };
  PlaceShip(gGunshipA, 100, 100, 0);
  PlaceShip(gGunshipB, 200, 250, 0);
  PlaceShip(gLaserGunshipA, 300, 50, 0);
  const Case cases[] = {
      {GunshipASpread5Fire, gGunshipASpread5Pool, 100, 100, 92, 70, 280},
      {GunshipBSpread5Fire, gGunshipBSpread5Pool, 200, 250, 92, 70, 280},
      {GunshipBSpread5LeftFire, gGunshipBSpread5LeftPool, 200, 250, 2, 70, 160},
      {GunshipBSpread5RightFire, gGunshipBSpread5RightPool, 200, 250, 222, 70, 160},
      {LaserGunshipASpread5Fire, gLaserGunshipASpread5Pool, 300, 50, 92, 70, 130},
  };
  for (const Case& c : cases) {
    c.fire(20, 20);
    EXPECT_EQ(c.pool[20].x, c.shipX + c.ox);
    EXPECT_EQ(c.pool[20].y, c.shipY + c.oy);
    EXPECT_EQ(c.pool[20].speed, c.speed);
    EXPECT_EQ(c.pool[20].dx, gPlayerX + 20 - c.pool[20].x);
  }
}

// The call on which each group of a 25-slot spread pool first fires, counted from the reset.
std::vector<int> FirstVolleyCalls(void (*schedule)(), const AimedBulletSlot* pool, int calls) {
  std::vector<int> first(5, 0);
  for (int call = 1; call <= calls; ++call) {
    schedule();
    for (int g = 0; g < 5; ++g) {
      if (first[g] == 0 && pool[5 * g].active == 1) first[g] = call;
    }
  }
  return first;
}

TEST_F(Gunships, SpreadGroupsFireOnTheirTicksCountedFromTheReset) {
  struct Case {
    const char* name;
    void (*schedule)();
    const AimedBulletSlot* pool;
    int calls;
    std::vector<int> ticks;
  };
  const Case cases[] = {
      {"A", GunshipASpread5Schedule, gGunshipASpread5Pool, 80, {15, 30, 45, 60, 75}},
      {"B", GunshipBSpread5Schedule, gGunshipBSpread5Pool, 80, {15, 30, 45, 60, 65}},
      {"B left",
       GunshipBSpread5LeftSchedule,
       gGunshipBSpread5LeftPool,
       370,
       {60, 120, 180, 240, 300}},
      {"B right",
       GunshipBSpread5RightSchedule,
       gGunshipBSpread5RightPool,
       370,
       {60, 120, 180, 240, 300}},
      {"laser A",
       LaserGunshipASpread5Schedule,
       gLaserGunshipASpread5Pool,
       430,
       {70, 140, 210, 280, 350}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstVolleyCalls(c.schedule, c.pool, c.calls), c.ticks) << c.name;
    // A whole period brings every timer back to 0.
    EXPECT_EQ(c.pool[24].volleyTimer, 0) << c.name;
  }
}

TEST_F(Gunships, AVolleySlotStillFlyingMissesItsTickWhileTheGroupFires) {
  PlaceShip(gGunshipA, 300, 100, 0);
  gGunshipASpread5Pool[7].active = 1;
  gGunshipASpread5Pool[7].x = 555;
  for (int call = 1; call <= 30; ++call) GunshipASpread5Schedule();
  for (int i = 5; i < 10; ++i) {
    EXPECT_EQ(gGunshipASpread5Pool[i].active, 1) << i;
    EXPECT_EQ(gGunshipASpread5Pool[i].x, i == 7 ? 555.0f : 392.0f) << i;
  }
  // Group 0 comes again one period after its first volley, and not earlier.
  for (int i = 0; i < 5; ++i) gGunshipASpread5Pool[i].active = 0;
  for (int call = 31; call < 95; ++call) GunshipASpread5Schedule();
  EXPECT_EQ(gGunshipASpread5Pool[0].active, 0);
  GunshipASpread5Schedule();
  EXPECT_EQ(gGunshipASpread5Pool[0].active, 1);
}

TEST_F(Gunships, RingKFiresAtItsCountAndPointsRoundTheCircle) {
  PlaceShip(gLaserGunshipA, 300, 100, 0);
  gPlayerX = 472;  // the aim point lies straight right of the muzzle (392, 132)
  gPlayerY = 112;
  std::vector<int> first(10, 0);
  for (int call = 1; call <= 660; ++call) {
    LaserGunshipARing12Schedule();
    for (int k = 0; k < 10; ++k) {
      if (first[k] == 0 && gLaserGunshipARing12Pool[12 * k].active == 1) {
        first[k] = call;
        // The whole ring leaves together.
        for (int j = 0; j < 12; ++j) EXPECT_EQ(gLaserGunshipARing12Pool[12 * k + j].active, 1);
      }
    }
  }
  EXPECT_EQ(first, (std::vector<int>{60, 120, 180, 240, 300, 360, 420, 480, 540, 600}));
  for (int slot : {0, 1, 13, 119}) {
    const AimedBulletSlot& b = gLaserGunshipARing12Pool[slot];
    EXPECT_EQ(b.x, 392.0f);
    EXPECT_EQ(b.y, 132.0f);
    EXPECT_EQ(b.speed, 150.0f);
    const float turns = static_cast<float>(slot % 12) * 30 * kDegree;
    EXPECT_NEAR(std::remainder(b.angle - turns, 2 * kPi), 0.0f, 1e-4f) << slot;
  }
}

TEST_F(Gunships, VolleyMoveParksPastTheFieldOrUnderABombAndTestsTheShip) {
  struct Case {
    float x, y;
    int bomb;
    int active;  // after the move
    int alive;
  };
  // Speed 0: the bullet stays where it is placed. The ship's corner is (60, 200).
  const Case cases[] = {
      {800, 100, 0, 1, 1}, {800.5f, 100, 0, 0, 1}, {-16, 100, 0, 1, 1},   {-16.5f, 100, 0, 0, 1},
      {300, 480, 0, 1, 1}, {300, 480.5f, 0, 0, 1}, {300, -16, 0, 1, 1},   {300, -16.5f, 0, 0, 1},
      {74, 224, 0, 1, 0},  {90, 230, 0, 1, 0},     {73.5f, 224, 0, 1, 1}, {74, 230.5f, 0, 1, 1},
      {74, 224, 1, 0, 1},  // the bomb parks it before the ship test
  };
  for (const Case& c : cases) {
    AimedBulletSlot& b = gGunshipBSpread5Pool[3];
    b = AimedBulletSlot{};
    b.x = c.x;
    b.y = c.y;
    b.active = 1;
    gBombActive = c.bomb;
    gPlayerAlive = 1;
    GunshipBSpread5Move();
    EXPECT_EQ(b.active, c.active) << c.x << ", " << c.y;
    EXPECT_EQ(gPlayerAlive, c.alive) << c.x << ", " << c.y;
  }
  // An active bullet flies along its angle, y first: 160 px/s straight down is 20 px a frame.
  gBombActive = 0;
  AimedBulletSlot& b = gLaserGunshipARing12Pool[50];
  b.x = 300;
  b.y = 100;
  b.angle = kPi / 2;
  b.speed = 160;
  b.active = 1;
  LaserGunshipARing12Move();
  EXPECT_NEAR(b.x, 300.0f, 1e-4f);
  EXPECT_NEAR(b.y, 120.0f, 1e-4f);
}

TEST_F(Gunships, VolleyDrawAnimatesEverySlotParkedOnesToo) {
  gGunshipASpread5Pool[0].animFrame = 23;
  gGunshipASpread5Pool[1].animFrame = 5;
  gLaserGunshipASpread5Pool[0].animFrame = 15;
  gLaserGunshipARing12Pool[119].animFrame = 3;
  ASSERT_EQ(gGunshipASpread5Pool[0].active, 0);
  GunshipASpread5Draw();
  LaserGunshipASpread5Draw();
  LaserGunshipARing12Draw();
  EXPECT_EQ(gGunshipASpread5Pool[0].animFrame, 0);  // 24 cells
  EXPECT_EQ(gGunshipASpread5Pool[1].animFrame, 6);
  EXPECT_EQ(gLaserGunshipASpread5Pool[0].animFrame, 0);  // 16 cells
  EXPECT_EQ(gLaserGunshipARing12Pool[119].animFrame, 4);
  // An active bullet shows its cell.
  AimedBulletSlot& b = gGunshipBSpread5Pool[0];
  b.x = 200.5f;
  b.y = 100.5f;
  b.active = 1;
  b.animFrame = 3;
  gvDraw::Clear();
  GunshipBSpread5Draw();
  EXPECT_EQ(MarkAt(200, 100), MarkOf(gImgVAL1624, 3));
}

// --- Drops ---

TEST_F(Gunships, DropPairsFireSideBySideOnTheirTicksAndPairs8And9Never) {
  PlaceShip(gGunshipB, 200, 250, 0);
  std::vector<int> first(10, 0);
  for (int call = 1; call <= 300; ++call) {
    GunshipBTwinDropSchedule();
    for (int k = 0; k < 10; ++k) {
      if (first[k] == 0 && gGunshipBTwinDropPool[2 * k].active == 1) {
        first[k] = call;
        EXPECT_EQ(gGunshipBTwinDropPool[2 * k + 1].active, 1) << k;
      }
    }
  }
  EXPECT_EQ(first, (std::vector<int>{10, 20, 30, 70, 80, 90, 130, 140, 0, 0}));
  for (int i = 16; i < 20; ++i) {
    EXPECT_EQ(gGunshipBTwinDropPool[i].active, 0);
    EXPECT_EQ(gGunshipBTwinDropPool[i].x, -500.0f);
  }
  EXPECT_EQ(gGunshipBTwinDropPool[4].x, 260.0f);
  EXPECT_EQ(gGunshipBTwinDropPool[5].x, 340.0f);
  EXPECT_EQ(gGunshipBTwinDropPool[5].y, 380.0f);
}

TEST_F(Gunships, DropFirePlacesBothRecordsOfThePairButStartsOnlyItsOwn) {
  PlaceShip(gLaserGunshipA, 300, 100, 0);
  BulletSlot(&pool)[20] = gLaserGunshipASplitDropPool;
  pool[7].active = 1;  // the partner is in flight
  pool[7].x = 10;
  pool[7].y = 400;
  LaserGunshipASplitDropFire(6, 6);
  EXPECT_EQ(pool[6].active, 1);
  EXPECT_EQ(pool[6].x, 340.0f);
  EXPECT_EQ(pool[6].y, 230.0f);
  EXPECT_EQ(pool[7].x, 420.0f);  // moved across under the ship
  EXPECT_EQ(pool[7].y, 400.0f);
  // A busy slot does nothing at all.
  LaserGunshipASplitDropFire(7, 6);
  EXPECT_EQ(pool[6].x, 340.0f);
  EXPECT_EQ(pool[7].x, 420.0f);
}

TEST_F(Gunships, DropsFallAndAreParkedAtTheBottomOrUnderABomb) {
  struct Case {
    void (*move)();
    BulletSlot* pool;
    float vy;
  };
  const Case cases[] = {
      {GunshipBTwinDropMove, gGunshipBTwinDropPool, 280},
      {LaserGunshipATwinDropMove, gLaserGunshipATwinDropPool, 280},
      {GunshipBSplitDropMove, gGunshipBSplitDropPool, 250},
      {LaserGunshipASplitDropMove, gLaserGunshipASplitDropPool, 250},
  };
  for (const Case& c : cases) {
    BulletSlot& d = c.pool[4];
    d.active = 1;
    d.x = 300;
    d.y = 100;
    c.move();
    EXPECT_EQ(d.vy, c.vy);
    EXPECT_EQ(d.y, 100 + c.vy / 8);
    d.y = 480 - c.vy / 8;  // lands on the bottom: stays
    c.move();
    EXPECT_EQ(d.active, 1);
    c.move();
    EXPECT_EQ(d.active, 0);
    EXPECT_EQ(d.y, 2550.0f);
    d.active = 1;
    d.y = 100;
    gBombActive = 1;
    c.move();
    EXPECT_EQ(d.active, 0);
    gBombActive = 0;
  }
  // The ship's box: [0, 20] in both directions from its corner (60, 200).
  for (float dx : {0.0f, 20.0f, 20.5f}) {
    BulletSlot& d = gGunshipBTwinDropPool[0];
    d.active = 1;
    d.x = 60 + dx;
    d.y = 200 - 35;  // one step of 35 px lands on the corner's row
    gPlayerAlive = 1;
    GunshipBTwinDropMove();
    EXPECT_EQ(gPlayerAlive, dx <= 20 ? 0 : 1) << dx;
  }
}

TEST_F(Gunships, SplitDropsDriftApartParkedRecordsToo) {
  BulletSlot(&pool)[20] = gGunshipBSplitDropPool;
  pool[0].active = 1;
  pool[0].x = 300;
  pool[0].y = 100;
  pool[1].active = 1;
  pool[1].x = 380;
  pool[1].y = 100;
  GunshipBSplitDropMove();
  EXPECT_EQ(pool[0].x, 285.0f);  // 120 px/s for 1/8 s
  EXPECT_EQ(pool[1].x, 395.0f);
  EXPECT_EQ(pool[0].y, 131.25f);
  EXPECT_EQ(pool[18].x, -515.0f);
  EXPECT_EQ(pool[19].x, -485.0f);
  EXPECT_EQ(pool[19].y, 2550.0f);  // parked records drift but do not fall
}

TEST_F(Gunships, DropDrawShowsEveryRecordFromTheUnloadedSheet) {
  EXPECT_EQ(gImgDropSheet, 0);
  BulletSlot& d = gGunshipBTwinDropPool[0];
  d.active = 1;
  d.x = 300;
  d.y = 200;
  gvDraw::Clear();
  GunshipBTwinDropDraw();
  GunshipBSplitDropDraw();
  LaserGunshipATwinDropDraw();
  LaserGunshipASplitDropDraw();
  // Engine object 0 holds nothing visible.
  EXPECT_EQ(harness::BackBufferPixel(300, 200), 0);
}

TEST_F(Gunships, FanDrop4PlacesAllFourEachTimeItStartsAnIdleOne) {
  PlaceShip(gLaserGunshipB, 300, 200, 0);
  BulletSlot(&pool)[4] = gLaserGunshipBFanDrop4Pool;
  const float expected[4][2] = {{420, 290}, {420, 320}, {360, 320}, {360, 290}};
  LaserGunshipBFanDrop4Fire();
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(pool[j].active, 1);
    EXPECT_EQ(pool[j].x, expected[j][0]);
    EXPECT_EQ(pool[j].y, expected[j][1]);
  }
  // With every record in flight nothing is placed.
  pool[2].y = 400;
  LaserGunshipBFanDrop4Fire();
  EXPECT_EQ(pool[2].y, 400.0f);
  // One idle record: it starts, and the whole fan is placed again, those in flight too.
  pool[1].active = 0;
  LaserGunshipBFanDrop4Fire();
  EXPECT_EQ(pool[1].active, 1);
  EXPECT_EQ(pool[2].y, 320.0f);
}

TEST_F(Gunships, FanDrop4FallsParksAndAnimatesEveryRecord) {
  BulletSlot(&pool)[4] = gLaserGunshipBFanDrop4Pool;
  pool[0].active = 1;
  pool[0].x = 74;
  pool[0].y = 220 - 17.5f;  // 140 px/s for 1/8 s reaches the ship's box at (10, 20)
  gPlayerAlive = 1;
  LaserGunshipBFanDrop4Move();
  EXPECT_EQ(pool[0].y, 220.0f);
  EXPECT_EQ(pool[0].vy, 140.0f);
  EXPECT_EQ(gPlayerAlive, 0);  // x - ship x is 14, y - ship y is 20: inside
  gPlayerAlive = 1;
  pool[0].x = 69.5f;  // 9.5 px: outside
  pool[0].y = 202.5f;
  LaserGunshipBFanDrop4Move();
  EXPECT_EQ(gPlayerAlive, 1);
  gBombActive = 1;
  LaserGunshipBFanDrop4Move();
  EXPECT_EQ(pool[0].active, 0);

  pool[1].animFrame = 6;
  pool[2].animFrame = 9;  // a start past the last of the 7 cells wraps as well
  pool[3].animFrame = 2;
  LaserGunshipBFanDrop4Draw();
  EXPECT_EQ(pool[1].animFrame, 0);
  EXPECT_EQ(pool[2].animFrame, 0);
  EXPECT_EQ(pool[3].animFrame, 3);
}

}  // namespace
}  // namespace enemytest

namespace enemytest {
namespace {

TEST_F(Gunships, OnTheTallScreenEveryBottomLiesAt540) {
  Open(kStdProfile);
  struct Case {
    float y;
    int active;
  };
  for (const Case& c : {Case{540, 1}, Case{540.5f, 0}}) {
    PlaceShip(gGunshipB, 300, c.y, 0);
    GunshipBMove();
    EXPECT_EQ(gGunshipB.active, c.active) << c.y;

    AimedBulletSlot& b = gGunshipBSpread5Pool[0];
    b = AimedBulletSlot{};
    b.x = 300;
    b.y = c.y;
    b.active = 1;
    GunshipBSpread5Move();
    EXPECT_EQ(b.active, c.active) << c.y;

    for (BulletSlot* d : {&gGunshipBTwinDropPool[0], &gLaserGunshipBFanDrop4Pool[0]}) {
      d->x = 300;
      d->y = c.y;
      d->active = 1;
    }
    gFrameSeconds = 0;
    GunshipBTwinDropMove();
    LaserGunshipBFanDrop4Move();
    EXPECT_EQ(gGunshipBTwinDropPool[0].active, c.active) << c.y;
    EXPECT_EQ(gLaserGunshipBFanDrop4Pool[0].active, c.active) << c.y;
    gFrameSeconds = 0.125f;
  }
}

}  // namespace
}  // namespace enemytest
