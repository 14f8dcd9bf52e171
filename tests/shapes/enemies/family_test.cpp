// The shapes every family shares, on pools of the test's own: the aim rule, the animation
// wrap, the ship's contact boxes, the explosion styles, and the straight and aimed bullets
// with their bounds and the bomb.
#include <cmath>
#include <numbers>

#include "engine/system/random.h"
#include "shapes/enemies/family.h"
#include "tests/harness/enemy_fixture.h"

namespace enemytest {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// AimAngle(dx, dy, offset) is checked as a raw number, not modulo a full turn. Right of the fire
// point the plain arctangent stands, so (10, -10) must give -pi/4 and not 7pi/4. With dx below 0
// half a turn is added: (-10, 10) gives -pi/4 + pi = 3pi/4. A dx of 0 has to be handled without
// dividing, and y grows downward, so pi/2 points down the screen.
TEST(AimAngle, PointsAtTheTargetInEveryQuadrant) {
  struct Case {
    float dx, dy, offset, angle;
  };
  const Case cases[] = {
      {10, 0, 0, 0},
      {10, 10, 0, kPi / 4},
      {0, 10, 0, kPi / 2},  // straight down
      {-10, 10, 0, 3 * kPi / 4},
      {-10, 0, 0, kPi},
      {-10, -10, 0, 5 * kPi / 4},
      {0, -10, 0, 3 * kPi / 2},  // straight up
      {0, 0, 0, 3 * kPi / 2},    // on the bullet: up as well
      {10, -10, 0, -kPi / 4},
      {0, 10, 0.25f, kPi / 2 + 0.25f},  // the offset goes in before the half turn
      {-10, -10, -0.25f, 5 * kPi / 4 - 0.25f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(AimAngle(c.dx, c.dy, c.offset), c.angle, 1e-5f) << c.dx << ", " << c.dy;
  }
}

// Past the last cell the frame goes back to 0 and is not reduced by a remainder: 9 of 7 gives 0,
// where 9 % 7 would give 2. A slot that holds a larger value left from elsewhere therefore
// restarts its strip.
TEST(NextAnimFrame, WrapsAtTheCellCountAndFromPastIt) {
  struct Case {
    int32_t frame, cells, next;
  };
  for (const Case& c : {Case{0, 24, 1}, Case{22, 24, 23}, Case{23, 24, 0}, Case{6, 7, 0},
                        Case{9, 7, 0}, Case{40, 24, 0}}) {
    EXPECT_EQ(NextAnimFrame(c.frame, c.cells), c.next) << c.frame << " of " << c.cells;
  }
}

// The box limits apply to the record's corner minus the ship's corner, so ex and ey are added to
// the ship's position. In kBulletBox an ex of 14 or 30 still touches, while 13.9 does not.
TEST(TouchPlayer, BoxesIncludeTheirBoundsAndOnlyALiveShipIsEnded) {
  struct Case {
    const ContactBox* box;
    float ex, ey;
    int alive;
  };
  const Case cases[] = {
      {&kBulletBox, 14, 24, 0},    {&kBulletBox, 30, 30, 0}, {&kBulletBox, 13.9f, 26, 1},
      {&kBulletBox, 20, 30.1f, 1}, {&kBurstBox, 10, 20, 0},  {&kBurstBox, 9.9f, 20, 1},
      {&kBurstBox, 30, 19.9f, 1},  {&kLaserBox, 0, 10, 0},   {&kLaserBox, 30.1f, 10, 1},
  };
  // This test runs without the fixture, so it has to set every global it depends on, including the
  // ship's position and its alive flag.
  gPlayerX = 100.5f;
  gPlayerY = 200.25f;
  for (const Case& c : cases) {
    gPlayerAlive = 1;
    TouchPlayer(gPlayerX + c.ex, gPlayerY + c.ey, *c.box);
    EXPECT_EQ(gPlayerAlive, c.alive) << c.ex << ", " << c.ey;
  }
  // The spot (20, 25) lies inside kBulletBox, so the position would count as a hit; a ship already
  // at 0 must stay at 0.
  gPlayerAlive = 0;
  TouchPlayer(gPlayerX + 20, gPlayerY + 25, kBulletBox);
  EXPECT_EQ(gPlayerAlive, 0);
}

// --- Explosion styles, on a pool of the test's own ---

EnemySlot gPool[1];
// The draw callbacks capture nothing and can only report through globals, so both counters must be
// zeroed before each counted draw.
int gSprites = 0;
int gPieces = 0;

// DrawSlots picks one callback per record: the first for a whole sprite, the second for a piece of
// the explosion. Counting the calls shows the choice without reading the back buffer.
void DrawPool(const ExplosionStyle& style) {
  DrawSlots(
      gPool, style, [](int, int) { ++gSprites; }, [](int, int, int) { ++gPieces; });
}

using Family = EnemyTest;

// The table covers all eight combinations. Without onlyWhileActive the active flag is ignored and
// hit alone chooses between sprite and piece; with it, an inactive record shows nothing, even if
// hit is still set.
TEST_F(Family, ExplosionStylesDecideWhatAParkedOrLiveRecordShows) {
  struct Case {
    bool onlyWhileActive;
    int active, hit;
    int sprites, pieces;
  };
  const Case cases[] = {
      {false, 1, 0, 1, 0}, {false, 0, 0, 1, 0}, {false, 1, 1, 0, 1}, {false, 0, 1, 0, 1},
      {true, 1, 0, 1, 0},  {true, 0, 0, 0, 0},  {true, 1, 1, 0, 1},  {true, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    gPool[0] = EnemySlot{};
    gPool[0].active = c.active;
    gPool[0].hit = c.hit;
    gSprites = gPieces = 0;
    DrawPool(ExplosionStyle{8, 3, false, c.onlyWhileActive, false});
    EXPECT_EQ(gSprites, c.sprites) << c.onlyWhileActive << c.active << c.hit;
    EXPECT_EQ(gPieces, c.pieces) << c.onlyWhileActive << c.active << c.hit;
  }
}

// The explosion advances inside the draw, as no move function is called here. With the style's 8
// and 3, each of the 8 frames lasts 3 + 1 draws, so the 32nd draw clears hit and active and sets
// the frame counter back to 0.
TEST_F(Family, EightFrameExplosionCountsItsFrameWhereTheFamilySaysAndKeepsFlying) {
  gPool[0] = EnemySlot{};
  gPool[0].active = 1;
  gPool[0].hit = 1;
  gPool[0].vx = 50;
  const int sounds = BomPlays();
  int frames = 0;
  // The cap of 100 turns an explosion that never ends into a failed count instead of a hang.
  while (gPool[0].hit != 0 && frames < 100) {
    DrawPool(ExplosionStyle{8, 3, false, true, true});
    ++frames;
    if (frames == 1) {
      EXPECT_EQ(gPool[0].explosionFrameAlt, 1);
      EXPECT_EQ(gPool[0].explosionFrame, 0);
      EXPECT_EQ(gPool[0].vx, 50.0f);  // this style does not stop the wreck
    }
  }
  EXPECT_EQ(frames, 32);  // 8 x (L + 1)
  EXPECT_EQ(BomPlays() - sounds, 4);
  EXPECT_EQ(gPool[0].explosionFrameAlt, 0);
  EXPECT_EQ(gPool[0].active, 0);
}

// --- Straight and aimed bullets ---

TEST_F(Family, StraightBulletsLeaveTheirEnemiesAndParkAtStrictBounds) {
  // Both enemies have active at 0, yet both slots fire: FireStraightBullets takes the enemy's
  // position without asking whether it is alive. The shot from the parked enemy starts at -500 +
  // 22 = -478 and is removed by the first move's bounds test.
  EnemySlot enemies[2] = {};
  enemies[0].x = 300;
  enemies[0].y = 100;
  enemies[1].x = kParkX;
  enemies[1].y = kParkY;
  BulletSlot bullets[2] = {};
  FireStraightBullets(bullets, enemies, 22, 30, 160, 0);
  EXPECT_EQ(bullets[0].x, 322.0f);
  EXPECT_EQ(bullets[0].y, 130.0f);
  EXPECT_EQ(bullets[0].vx, 160.0f);
  EXPECT_EQ(bullets[1].x, -478.0f);  // from a parked enemy: off the field

  const auto left = [](BulletSlot& b) { b.x -= b.vx * gFrameSeconds; };
  const auto outside = [](const BulletSlot& b) { return b.x + 16 < 0 || b.y > 480; };
  // A frame is 1/8 s here, so 160 px/s moves the bullet 20 px, from 322 to 302.
  MoveBullets(bullets, left, outside, BombRule::kParks, kBulletBox);
  EXPECT_EQ(bullets[0].x, 302.0f);
  EXPECT_EQ(bullets[0].active, 1);
  EXPECT_EQ(bullets[1].active, 0);

  // 4 - 20 = -16 makes x + 16 exactly 0, which the strict comparison keeps; the next step reaches
  // -36 and parks it.
  bullets[0].x = 4;  // lands exactly on x + 16 = 0
  MoveBullets(bullets, left, outside, BombRule::kParks, kBulletBox);
  EXPECT_EQ(bullets[0].active, 1);
  MoveBullets(bullets, left, outside, BombRule::kParks, kBulletBox);
  EXPECT_EQ(bullets[0].active, 0);

  // A pool that ignores the bomb keeps flying through it.
  FireStraightBullets(bullets, enemies, 22, 30, 160, 0);
  gBombActive = 1;
  MoveBullets(bullets, left, outside, BombRule::kIgnores, kBulletBox);
  EXPECT_EQ(bullets[0].active, 1);
  MoveBullets(bullets, left, outside, BombRule::kParks, kBulletBox);
  EXPECT_EQ(bullets[0].active, 0);
}

TEST_F(Family, AimedShotsDrawTheirSpeedsInSlotOrderAndAimAtTheShip) {
  EnemySlot enemies[3] = {};
  for (int i = 0; i < 3; ++i) {
    enemies[i].x = 400 + 100.0f * i;
    enemies[i].y = 150;
  }
  AimedBulletSlot shots[3] = {};
  // The busy slot must also draw no random number. If it did, slot 2 would get a later number than
  // the replay below expects.
  shots[1].active = 1;  // in flight: not fired again
  SeedRand(77);
  FireAimedShots(shots, enemies, 32, 22);
  // Seeding again replays the same sequence, so the expected speeds, 100 to 199, come from the
  // generator in slot order: first number for slot 0, second for slot 2.
  SeedRand(77);
  for (int i : {0, 2}) {
    const AimedBulletSlot& s = shots[i];
    EXPECT_EQ(s.speed, static_cast<float>(Rand() % 100 + 100)) << i;
    EXPECT_EQ(s.x, enemies[i].x + 32);
    EXPECT_EQ(s.y, 172.0f);
    EXPECT_EQ(s.dx, gPlayerX + 22 - s.x);
    EXPECT_EQ(s.dy, gPlayerY + 22 - s.y);
    EXPECT_EQ(s.angle, AimAngle(s.dx, s.dy));
  }
  EXPECT_EQ(shots[1].speed, 0.0f);

  // Straight below the fire point: the shot falls straight down, y first.
  shots[0] = AimedBulletSlot{};
  // This puts the fire point, 32 px right of the enemy's corner, level with the aim point 22 px
  // right of the ship's corner, so dx is 0 and the angle is a quarter turn.
  enemies[0].x = gPlayerX + 22 - 32;
  FireAimedShots(shots, enemies, 32, 22);
  EXPECT_NEAR(shots[0].angle, kPi / 2, 1e-6f);
  const float x = shots[0].x;
  MoveAimedShots(shots, 480);
  // The cosine of a float pi/2 is not exactly 0, so x is compared with a tolerance.
  EXPECT_NEAR(shots[0].x, x, 1e-3f);
  EXPECT_NEAR(shots[0].y, 172 + shots[0].speed * 0.125f, 1e-3f);
}

TEST_F(Family, AimedShotsParkPastEveryEdgeButNotOnIt) {
  struct Case {
    float x, y;
    int active;
  };
  const Case cases[] = {
      {800, 300, 1}, {800.5f, 300, 0}, {-16, 300, 1}, {-16.5f, 300, 0},
      {400, -16, 1}, {400, -16.5f, 0}, {400, 480, 1}, {400, 480.5f, 0},
  };
  // With no time passing, the speed of 150 moves nothing and each shot is judged exactly where the
  // case puts it. The second argument of MoveAimedShots is the bottom bound, 480 here.
  gFrameSeconds = 0;
  for (const Case& c : cases) {
    AimedBulletSlot shots[1] = {};
    shots[0].active = 1;
    shots[0].x = c.x;
    shots[0].y = c.y;
    shots[0].speed = 150;
    MoveAimedShots(shots, 480);
    EXPECT_EQ(shots[0].active, c.active) << c.x << ", " << c.y;
  }
  AimedBulletSlot shots[1] = {};
  shots[0].active = 1;
  shots[0].x = gPlayerX + 20;
  shots[0].y = gPlayerY + 25;
  gBombActive = 1;
  MoveAimedShots(shots, 480);
  EXPECT_EQ(shots[0].active, 0);
  EXPECT_EQ(gPlayerAlive, 1);  // parked in the same call, it cannot touch
}

TEST_F(Family, AimedShotsAnimateThroughTheirCells) {
  AimedBulletSlot shots[2] = {};
  shots[0].active = 1;
  shots[0].x = 200;
  shots[0].y = 100;
  shots[0].animFrame = 23;
  shots[1].animFrame = 5;  // parked: neither drawn nor advanced
  // The draw shows the current cell and only then advances: cell 23 is on screen while animFrame
  // has already wrapped to 0. Swapping the two steps would show cell 0.
  DrawAimedShots(shots, gImgVAL1624, 24);
  EXPECT_EQ(shots[0].animFrame, 0);
  EXPECT_EQ(shots[1].animFrame, 5);
  EXPECT_EQ(MarkAt(200, 100), MarkOf(gImgVAL1624, 23));
}

}  // namespace
}  // namespace enemytest
