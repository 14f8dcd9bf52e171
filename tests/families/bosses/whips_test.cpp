// Boss 2's whips: the ten random numbers every Draw takes, flying or not, and the colours and
// widths of the last pass; the throw from each whip's point along one aimed line (straight
// down or up when the ship lies exactly below or above); the chain parked with its slowest
// link at the edges of its box in both profiles and under a bomb; the ship's box of a link.
#include <cmath>

#include "engine/system/random.h"
#include "families/bosses/core.h"
#include "families/bosses/whips.h"
#include "tests/harness/enemy_fixture.h"

namespace enemytest {
namespace {

using Whips = EnemyTest;

constexpr float kPi = 3.14159265358979323846f;

struct Whip {
  const char* name;
  AimedBulletSlot* links;
  void (*fire)();
  void (*move)();
  void (*draw)();
  float launchY;  // from the boss's y
};

const Whip kWhips[] = {
    {"upper", gBoss2WhipUpperPool, Boss2WhipUpperFire, Boss2WhipUpperMove, Boss2WhipUpperDraw, 44},
    {"lower", gBoss2WhipLowerPool, Boss2WhipLowerFire, Boss2WhipLowerMove, Boss2WhipLowerDraw, 244},
};

// Five links in a row along y 100, 100 px apart, flying.
void LayOut(AimedBulletSlot* links) {
  for (int j = 0; j < 5; ++j) {
    links[j].active = 1;
    links[j].x = 100 + 100 * j;
    links[j].y = 100;
  }
}

TEST_F(Whips, EveryDrawTakesTenRandomNumbersFlyingOrNot) {
  for (const Whip& w : kWhips) {
    for (bool flying : {false, true}) {
      if (flying) LayOut(w.links);
      SeedRand(4321);
      w.draw();
      const uint32_t after = RandState();
      SeedRand(4321);
      for (int i = 0; i < 10; ++i) Rand();
      EXPECT_EQ(after, RandState()) << w.name << (flying ? " flying" : " parked");
    }
  }
}

TEST_F(Whips, TheLastPassColoursEachSegmentAndWidthGrowsAlongTheChain) {
  LayOut(gBoss2WhipUpperPool);
  SeedRand(99);
  for (int i = 0; i < 8; ++i) Rand();
  const int r = Rand() % 100;
  const int g = Rand() % 100;
  SeedRand(99);
  gvDraw::Clear();
  Boss2WhipUpperDraw();
  const uint16_t first = harness::BackBufferPixel(150, 100);
  const uint16_t last = harness::BackBufferPixel(450, 100);
  EXPECT_NE(harness::BackBufferPixel(450, 104), 0);  // 12 px wide
  EXPECT_EQ(harness::BackBufferPixel(150, 104), 0);  // 6 px wide
  EXPECT_EQ(harness::BackBufferPixel(50, 100), 0);   // nothing before link 0

  // The same lines drawn alone in the colours of the tenth pass's numbers.
  gvDraw::Clear();
  gvDraw::Line(100, 100, 200, 100, (250 - r) | ((230 - g) << 8) | (5 << 16), 6);
  gvDraw::Line(400, 100, 500, 100, (250 - r) | ((200 - g) << 8) | (5 << 16), 12);
  EXPECT_EQ(first, harness::BackBufferPixel(150, 100));
  EXPECT_EQ(last, harness::BackBufferPixel(450, 100));
  EXPECT_NE(first, last);
}

TEST_F(Whips, NothingIsDrawnWhileTheSlowestLinkIsIdle) {
  LayOut(gBoss2WhipLowerPool);
  gBoss2WhipLowerPool[0].active = 0;
  gvDraw::Clear();
  Boss2WhipLowerDraw();
  EXPECT_EQ(harness::BackBufferPixel(250, 100), 0);
}

TEST_F(Whips, FireThrowsEveryIdleLinkFromTheWhipsPointAlongOneAimedLine) {
  gBoss2.x = 100;
  gBoss2.y = 50;
  gPlayerX = 400;
  gPlayerY = 300;
  for (const Whip& w : kWhips) {
    w.fire();
    const float x = 294, y = 50 + w.launchY;
    const float angle = std::atan((300 + 24 - y) / (400 + 24 - x));
    for (int j = 0; j < 5; ++j) {
      const AimedBulletSlot& l = w.links[j];
      EXPECT_EQ(l.active, 1);
      EXPECT_EQ(l.x, x);
      EXPECT_EQ(l.y, y);
      EXPECT_EQ(l.speed, 260.0f + 20 * j);
      EXPECT_EQ(l.angle, angle) << w.name << " link " << j;
    }
    // In flight: a second throw changes nothing.
    w.links[2].x = 10;
    w.fire();
    EXPECT_EQ(w.links[2].x, 10.0f);
  }
}

TEST_F(Whips, AShipStraightBelowOrAboveGivesAStraightLine) {
  gBoss2.x = 100;
  gBoss2.y = 100;
  gPlayerX = 294 - 24;  // dx 0 from the launch x 294
  const struct {
    float playerY;
    float angle;
  } cases[] = {{300, kPi / 2}, {144 - 24, 3 * kPi / 2}, {0, 3 * kPi / 2}};
  for (const auto& c : cases) {
    BossPoolsReset();
    gBoss2.x = 100;
    gBoss2.y = 100;
    gPlayerY = c.playerY;
    Boss2WhipUpperFire();
    EXPECT_FLOAT_EQ(gBoss2WhipUpperPool[0].angle, c.angle) << c.playerY;
  }
}

TEST_F(Whips, LinksFlyAtTheirOwnSpeedsAndStretchTheChain) {
  gPlayerAlive = 0;
  for (int j = 0; j < 5; ++j) {
    AimedBulletSlot& l = gBoss2WhipUpperPool[j];
    l.active = 1;
    l.x = 200;
    l.y = 200;
    l.angle = 0;
    l.speed = 260.0f + 20 * j;
  }
  Boss2WhipUpperMove();
  for (int j = 0; j < 5; ++j) {
    EXPECT_FLOAT_EQ(gBoss2WhipUpperPool[j].x, 200 + (260.0f + 20 * j) / 8);
    EXPECT_FLOAT_EQ(gBoss2WhipUpperPool[j].y, 200);
  }
}

// Link 0 standing still at the given place; the other links elsewhere on the field.
void HoldLead(float x, float y) {
  LayOut(gBoss2WhipUpperPool);
  for (int j = 0; j < 5; ++j) gBoss2WhipUpperPool[j].speed = 0;
  gBoss2WhipUpperPool[0].x = x;
  gBoss2WhipUpperPool[0].y = y;
}

void CheckLeadBox() {
  const struct {
    float x, y;
    bool stays;
  } cases[] = {{-20, 100, true}, {-20.5f, 100, false}, {540, 100, true}, {540.5f, 100, false},
               {300, -20, true}, {300, -20.5f, false}, {300, 480, true}, {300, 480.5f, false}};
  for (const auto& c : cases) {
    HoldLead(c.x, c.y);
    Boss2WhipUpperMove();
    for (int j = 0; j < 5; ++j) {
      EXPECT_EQ(gBoss2WhipUpperPool[j].active, c.stays ? 1 : 0) << c.x << ", " << c.y << " " << j;
    }
  }
}

TEST_F(Whips, TheWholeChainIsParkedOnceItsSlowestLinkLeavesItsBox) {
  gPlayerAlive = 0;
  CheckLeadBox();
  // The faster links' own places do not matter.
  HoldLead(300, 100);
  gBoss2WhipUpperPool[4].x = 900;
  Boss2WhipUpperMove();
  EXPECT_EQ(gBoss2WhipUpperPool[4].active, 1);
}

TEST_F(Whips, TheTallScreenKeepsTheSameBox) {
  Open(kStdProfile);
  gPlayerAlive = 0;
  CheckLeadBox();
}

TEST_F(Whips, AWhipThrownFromBeyond540IsParkedBeforeItIsSeen) {
  // Launched at x 594: even its first step of 32.5 px towards the ship leaves it past 540.
  gBoss2.x = 400;
  gBoss2.y = 100;
  Boss2WhipLowerFire();
  Boss2WhipLowerMove();
  for (int j = 0; j < 5; ++j) EXPECT_EQ(gBoss2WhipLowerPool[j].active, 0);
}

TEST_F(Whips, ABombParksTheWholeChain) {
  gBombActive = 1;
  HoldLead(300, 100);
  Boss2WhipUpperMove();
  for (int j = 0; j < 5; ++j) EXPECT_EQ(gBoss2WhipUpperPool[j].active, 0);
}

TEST_F(Whips, ALinkEndsTheShipInsideItsBox) {
  const struct {
    float dx, dy;
    bool kills;
  } cases[] = {{10, 20, true},     {30, 30, true},     {20, 25, true},    {9.5f, 25, false},
               {30.5f, 25, false}, {20, 19.5f, false}, {20, 30.5f, false}};
  for (const auto& c : cases) {
    gPlayerAlive = 1;
    HoldLead(300, 100);
    gBoss2WhipUpperPool[3].x = gPlayerX + c.dx;
    gBoss2WhipUpperPool[3].y = gPlayerY + c.dy;
    Boss2WhipUpperMove();
    EXPECT_EQ(gPlayerAlive, c.kills ? 0 : 1) << c.dx << ", " << c.dy;
    EXPECT_EQ(gBoss2WhipUpperPool[3].active, 1);
  }
}

}  // namespace
}  // namespace enemytest
