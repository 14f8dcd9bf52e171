// The straight-line enemy families of the extra stages, row by row from one table: what
// Spawn draws and in which order, the flight and every removal bound, the sprite, the
// explosion with its blasts, blits, sounds, stops and loop count, and the hit passes'
// setters. The enemies themselves never touch the ship.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "collision/player_shot_pass.h"
#include "engine/system/convert.h"
#include "engine/system/random.h"
#include "families/enemies/basic.h"
#include "families/extra_enemies/families.h"
#include "play/player_shots.h"
#include "shapes/enemies/family.h"
#include "tests/harness/enemy_fixture.h"

namespace enemytest {
namespace {

using ExtraFamilies = EnemyTest;

// One record seen through its fields, whichever record type holds it. `frame` is the field
// the family counts its explosion in; `spareFrame` the other frame field Spawn clears.
struct View {
  float *x, *y, *vx, *vy;
  int32_t *active, *hit, *loops, *frame, *spareFrame, *hitTestOff;
};
// clang-format off
View Of(EnemySlot& r) {
  return {&r.x,   &r.y,   &r.vx,  &r.vy, &r.active, &r.hit, &r.explosionLoops, &r.explosionFrameAlt,
          &r.explosionFrame, &r.hitTestOff};
}
View Of(CrosserSlot& r) {
  return {&r.x,   &r.y,   &r.vx,  &r.vy, &r.active, &r.hit, &r.explosionLoops, &r.explosionFrame,
          nullptr, &r.hitTestOff};
}
// clang-format on

// What Spawn gives one record; a speed it does not set is empty.
struct Entry {
  float x, y;
  std::optional<float> vx, vy;
};

float R(int range, int n) { return static_cast<float>(Rand() % range + n); }

enum class Kind { kPlain, kHalf, kAdd };
struct Blast {
  const int* picture;
  int x0, xf, y0, yf;
  Kind blend;  // the blit while the blend explosions are on
};

constexpr float kNone = std::numeric_limits<float>::quiet_NaN();

struct Family {
  std::string name;
  int size;
  std::function<View(int)> at;
  void (*spawn)();
  void (*move)();
  void (*draw)();
  void (*hit)(int);
  Entry (*entry)();  // draws the family's random values in its order
  // Motion per second: dx = ax·vx + bx·vy, dy = ay·vx + by·vy.
  float ax, bx, ay, by;
  // Removal bounds (strict): x < left, x > right, y < top (NaN where the family has none);
  // every family leaves past y 480.
  float left, right, top;
  const int* picture;
  int w, h;
  bool activeTest;
  int loops;
  bool stops;
  bool followsBlend;
  std::vector<Blast> blasts;
};

template <class Record, std::size_t N>
std::function<View(int)> PoolView(Record (&pool)[N]) {
  return [&pool](int i) { return Of(pool[i]); };
}

const std::vector<Blast> kFlame = {{&gImgZBAK2B, 0, 0, 0, 0, Kind::kAdd}};

std::vector<Blast> Zak51Blasts(const int* seventh) {
  return {{&gImgZBAK2B, -25, 0, 35, 0, Kind::kPlain}, {&gImgZBAK3B, 135, 0, 35, 0, Kind::kPlain},
          {&gImgZBAK2B, 55, 0, -45, 0, Kind::kPlain}, {&gImgZBAK2B, 55, 0, 115, 0, Kind::kPlain},
          {&gImgZBAK2B, -2, 0, -22, 0, Kind::kPlain}, {&gImgZBAK2B, 112, 0, -22, 0, Kind::kPlain},
          {seventh, -2, 0, 92, 0, Kind::kPlain},      {&gImgZBAK3B, 112, 0, 92, 0, Kind::kPlain}};
}

std::vector<Family> Families() {
  // clang-format off
  return {
      {"DiagonalCrosserLeft", 3, PoolView(gDiagonalCrosserLeftPool), DiagonalCrosserLeftSpawn,
       DiagonalCrosserLeftMove, DiagonalCrosserLeftDraw, DiagonalCrosserLeftHit,
       [] {
         const float y = R(100, 0);
         const float vx = R(100, 30);
         return Entry{10, y, vx, R(100, 30)};
       },
       1, 0, 0, 1, 10, 540, kNone, &gImgDiagonalCrosser, 80, 80, true, 4, true, true, kFlame},
      {"DiagonalCrosserRight", 3, PoolView(gDiagonalCrosserRightPool), DiagonalCrosserRightSpawn,
       DiagonalCrosserRightMove, DiagonalCrosserRightDraw, DiagonalCrosserRightHit,
       [] {
         const float y = R(100, 0);
         const float vx = R(100, 30);
         return Entry{540, y, vx, R(100, 30)};
       },
       -1, 0, 0, 1, 10, 540, kNone, &gImgDiagonalCrosser, 80, 80, true, 4, true, true, kFlame},
      {"Zak9Faller", 3, PoolView(gZak9FallerPool), Zak9FallerSpawn, Zak9FallerMove, Zak9FallerDraw,
       Zak9FallerHit,
       [] {
         const float x = R(400, 80);
         return Entry{x, -100, std::nullopt, R(68, 52)};
       },
       0, 0, 0, 1, 20, kNone, kNone, &gImgZAK9, 90, 60, false, 3, true, true,
       {{&gImgZBAK2B, 20, 6, 20, -1, Kind::kPlain},
        {&gImgZBAK2B, 20, 6, 20, 6, Kind::kHalf},
        {&gImgZBAK2B, 20, -6, 20, 4, Kind::kAdd},
        {&gImgZBAK2B, 20, 2, 20, -6, Kind::kHalf},
        {&gImgZBAK2B, 0, 0, 0, 0, Kind::kAdd},
        {&gImgZBAK2B, 20, -6, 20, -6, Kind::kAdd}}},
      {"SideCrosserLeft", 3, PoolView(gSideCrosserLeftPool), SideCrosserLeftSpawn,
       SideCrosserLeftMove, SideCrosserLeftDraw, SideCrosserLeftHit,
       [] {
         const float y = R(200, 0);
         return Entry{10, y, R(50, 50), std::nullopt};
       },
       1, 0, 0, 0, 10, 540, kNone, &gImgSideCrosser, 80, 60, true, 4, true, true, kFlame},
      {"SideCrosserRight", 3, PoolView(gSideCrosserRightPool), SideCrosserRightSpawn,
       SideCrosserRightMove, SideCrosserRightDraw, SideCrosserRightHit,
       [] {
         const float y = R(200, 0);
         return Entry{540, y, R(50, 50), std::nullopt};
       },
       -1, 0, 0, 0, 10, 540, kNone, &gImgSideCrosser, 80, 60, true, 4, true, true, kFlame},
      {"FallerTall", 3, PoolView(gFallerTallPool), FallerTallSpawn, FallerTallMove, FallerTallDraw,
       FallerTallHit,
       [] {
         const float x = R(380, 100);
         return Entry{x, -80, std::nullopt, R(70, 50)};
       },
       0, 0, 0, 1, 20, kNone, kNone, &gImgFallerTall, 60, 80, false, 4, true, true, kFlame},
      {"FallerWide", 3, PoolView(gFallerWidePool), FallerWideSpawn, FallerWideMove, FallerWideDraw,
       FallerWideHit,
       [] {
         const float x = R(340, 100);
         return Entry{x, -60, std::nullopt, R(70, 52)};
       },
       0, 0, 0, 1, 20, kNone, kNone, &gImgFallerWide, 100, 60, false, 3, true, true,
       {{&gImgZBAK3B, 20, -6, 20, 4, Kind::kPlain},
        {&gImgZBAK3B, 20, 9, 20, -2, Kind::kPlain},
        {&gImgZBAK3B, 0, 0, 0, 0, Kind::kAdd},
        {&gImgZBAK3B, 20, -6, 20, -6, Kind::kAdd},
        {&gImgZBAK3B, 20, 6, 20, 8, Kind::kAdd}}},
      {"Zak51DiverLeft", 2, PoolView(gZak51DiverLeftPool), Zak51DiverLeftSpawn, Zak51DiverLeftMove,
       Zak51DiverLeftDraw, Zak51DiverLeftHit,
       [] { return Entry{-100, -160, std::nullopt, R(80, 80)}; },
       0, 1, 0, 1, kNone, kNone, kNone, &gImgZAK51, 200, 160, false, 3, false, false,
       Zak51Blasts(&gImgZBAK3B)},
      {"Zak51DiverRight", 2, PoolView(gZak51DiverRightPool), Zak51DiverRightSpawn,
       Zak51DiverRightMove, Zak51DiverRightDraw, Zak51DiverRightHit,
       [] { return Entry{540, -160, std::nullopt, R(80, 80)}; },
       0, -1, 0, 1, kNone, kNone, kNone, &gImgZAK51, 200, 160, false, 3, false, false,
       Zak51Blasts(&gImgZBAK2B)},
      {"CornerDiverTopLeft", 2, PoolView(gCornerDiverTopLeftPool), CornerDiverTopLeftSpawn,
       CornerDiverTopLeftMove, CornerDiverTopLeftDraw, CornerDiverTopLeftHit,
       [] {
         const float vx = R(70, 60);
         return Entry{10, -90, vx, R(70, 70)};
       },
       1, 0, 0, 1, 10, 540, -90, &gImgDiverLeft, 90, 90, true, 4, false, true, kFlame},
      {"CornerDiverTopRight", 3, PoolView(gCornerDiverTopRightPool), CornerDiverTopRightSpawn,
       CornerDiverTopRightMove, CornerDiverTopRightDraw, CornerDiverTopRightHit,
       [] {
         const float vx = R(70, 60);
         return Entry{540, -90, vx, R(70, 70)};
       },
       -1, 0, 0, 1, 10, 540, -90, &gImgDiverRight, 90, 90, true, 4, false, true, kFlame},
  };
  // clang-format on
}

void Place(const View& v, float x, float y, float vx, float vy) {
  *v.x = x;
  *v.y = y;
  *v.vx = vx;
  *v.vy = vy;
  *v.active = 1;
  *v.hit = 0;
}

bool Parked(const View& v) { return *v.active == 0 && *v.x == -500.0f && *v.y == 2550.0f; }

// A window of the back buffer, read pixel by pixel.
constexpr int kWinLeft = 100, kWinTop = 60, kWinW = 340, kWinH = 330;
std::vector<uint16_t> Window() {
  std::vector<uint16_t> pixels;
  pixels.reserve(kWinW * kWinH);
  for (int y = kWinTop; y < kWinTop + kWinH; ++y) {
    for (int x = kWinLeft; x < kWinLeft + kWinW; ++x)
      pixels.push_back(harness::BackBufferPixel(x, y));
  }
  return pixels;
}
// A mid-grey ground, so that the plain, half and additive blits each leave their own pixels.
void Ground() {
  for (int y = kWinTop; y < kWinTop + kWinH; ++y) {
    for (int x = kWinLeft; x < kWinLeft + kWinW; ++x) harness::SetBackBufferPixel(x, y, 0x4208);
  }
}

// Where the tests put an enemy: inside every family's field, its blasts within the window.
constexpr float kAtX = 160.7f, kAtY = 120.4f;
constexpr int kAtXi = 160, kAtYi = 120;

// --- Spawn -----------------------------------------------------------------------------------

TEST_F(ExtraFamilies, SpawnFillsEveryFreeRecordWithItsDrawsInOrder) {
  for (const Family& f : Families()) {
    SCOPED_TRACE(f.name);
    // Record 1 is in play and is left alone; the free records keep their loop count and the
    // speeds the family does not set.
    for (int i = 0; i < f.size; ++i) {
      const View v = f.at(i);
      *v.active = 0;
      *v.hit = 1;
      *v.frame = 5;
      if (v.spareFrame) *v.spareFrame = 6;
      *v.loops = 2;
      *v.vx = 7;
      *v.vy = 8;
    }
    Place(f.at(1), 333, 222, 11, 12);
    *f.at(1).hit = 1;

    SeedRand(4242);
    std::vector<Entry> expected;
    for (int i = 0; i < f.size; ++i) expected.push_back(i == 1 ? Entry{} : f.entry());
    const uint32_t after = RandState();
    SeedRand(4242);
    f.spawn();
    EXPECT_EQ(RandState(), after) << "draws per free record";

    for (int i = 0; i < f.size; ++i) {
      SCOPED_TRACE(i);
      const View v = f.at(i);
      if (i == 1) {
        EXPECT_EQ(*v.x, 333.0f);
        EXPECT_EQ(*v.vx, 11.0f);
        EXPECT_EQ(*v.hit, 1);
        continue;
      }
      EXPECT_EQ(*v.active, 1);
      EXPECT_EQ(*v.hit, 0);
      EXPECT_EQ(*v.frame, 0);
      if (v.spareFrame) {
        EXPECT_EQ(*v.spareFrame, 0);
      }
      EXPECT_EQ(*v.loops, 2);
      EXPECT_EQ(*v.x, expected[i].x);
      EXPECT_EQ(*v.y, expected[i].y);
      EXPECT_EQ(*v.vx, expected[i].vx.value_or(7.0f));
      EXPECT_EQ(*v.vy, expected[i].vy.value_or(8.0f));
    }
    // With no record free, Spawn draws nothing and changes nothing.
    const uint32_t before = RandState();
    f.spawn();
    EXPECT_EQ(RandState(), before);
  }
}

// --- Move ------------------------------------------------------------------------------------

TEST_F(ExtraFamilies, MoveFliesActiveRecordsAlongTheirLine) {
  for (const Family& f : Families()) {
    SCOPED_TRACE(f.name);
    const View v = f.at(0);
    Place(v, 200, 200, 40, 24);
    const View idle = f.at(1);
    Place(idle, 300, 100, 40, 24);
    *idle.active = 0;
    f.move();
    EXPECT_EQ(*v.x, 200 + (f.ax * 40 + f.bx * 24) * 0.125f);
    EXPECT_EQ(*v.y, 200 + (f.ay * 40 + f.by * 24) * 0.125f);
    EXPECT_EQ(*v.active, 1);
    // A free record inside the field stays where it is and is not parked.
    EXPECT_EQ(*idle.x, 300.0f);
    EXPECT_EQ(*idle.y, 100.0f);
  }
}

TEST_F(ExtraFamilies, MoveParksRecordsPastEachBoundAndKeepsThemAtIt) {
  gFrameSeconds = 0;
  for (const Family& f : Families()) {
    SCOPED_TRACE(f.name);
    struct Case {
      float x, y;
      bool parked;
    };
    std::vector<Case> cases = {{200, 480, false}, {200, Above(480), true}};
    if (!std::isnan(f.left)) {
      cases.push_back({f.left, 200, false});
      cases.push_back({Below(f.left), 200, true});
    } else {
      cases.push_back({-400, 200, false});
    }
    if (!std::isnan(f.right)) {
      cases.push_back({f.right, 200, false});
      cases.push_back({Above(f.right), 200, true});
    } else {
      cases.push_back({790, 200, false});
    }
    if (!std::isnan(f.top)) {
      cases.push_back({200, f.top, false});
      cases.push_back({200, Below(f.top), true});
    } else {
      cases.push_back({200, -1000, false});
    }
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
      for (int active : {1, 0}) {
        const View v = f.at(f.size - 1);
        Place(v, c.x, c.y, 30, 30);
        *v.active = active;
        *v.hit = 1;
        *v.loops = 2;
        *v.frame = 3;
        f.move();
        EXPECT_EQ(Parked(v), c.parked) << "active " << active;
        if (!c.parked) {
          EXPECT_EQ(*v.active, active);
        }
        // Parking leaves the speeds and the explosion as they were.
        EXPECT_EQ(*v.vx, 30.0f);
        EXPECT_EQ(*v.hit, 1);
        EXPECT_EQ(*v.loops, 2);
        EXPECT_EQ(*v.frame, 3);
      }
    }
  }
}

TEST_F(ExtraFamilies, EachFamilyCrossesItsFieldFromTheEntryPoint) {
  // Spawned at its entry point, every record leaves within the flight its speeds allow, and
  // the Zak51 twins leave at the far side: 640 pixels down, 640 across.
  gFrameSeconds = 0.0625f;
  for (const Family& f : Families()) {
    SCOPED_TRACE(f.name);
    SeedRand(99);
    f.spawn();
    const View v = f.at(0);
    const float x0 = *v.x;
    float lastX = x0, lastY = *v.y;
    int frames = 0;
    while (*v.active == 1 && frames < 100000) {
      lastX = *v.x;
      lastY = *v.y;
      f.move();
      ++frames;
    }
    EXPECT_EQ(*v.active, 0);
    EXPECT_TRUE(Parked(v));
    if (f.name.rfind("Zak51", 0) == 0) {
      EXPECT_LE(lastY, 480.0f);
      EXPECT_NEAR(std::abs(lastX - x0), lastY + 160, 0.01f);
    }
  }
}

// --- Contact ---------------------------------------------------------------------------------

TEST_F(ExtraFamilies, EnemiesNeverHarmTheShipTheyOverlap) {
  for (const Family& f : Families()) {
    SCOPED_TRACE(f.name);
    for (int i = 0; i < f.size; ++i) Place(f.at(i), gPlayerX - 10, gPlayerY - 10, 20, 20);
    *f.at(0).hit = 1;
    for (int k = 0; k < 3; ++k) {
      f.move();
      f.draw();
    }
    EXPECT_EQ(gPlayerAlive, 1);
  }
}

TEST_F(ExtraFamilies, AShotOverlappingARecordRaisesItsHitFlagOnly) {
  // The player's main shot pass calls each family's setter with the slot the shot lies on.
  for (const Family& f : Families()) {
    SCOPED_TRACE(f.name);
    WavePoolsReset();
    const int last = f.size - 1;
    const View v = f.at(last);
    Place(v, 200, 200, 40, 30);
    *v.active = 0;  // the passes test every record, in play or not
    gMainShots[0] = PlayerShot{210, 210, 0, 0, 1};
    const int sounds = BomPlays();
    PlayerShotsCollide();
    EXPECT_EQ(*v.hit, 1);
    EXPECT_EQ(*v.active, 0);
    EXPECT_EQ(*v.x, 200.0f);
    EXPECT_EQ(*v.vx, 40.0f);
    EXPECT_EQ(*v.frame, 0);
    EXPECT_EQ(BomPlays(), sounds);
    for (int i = 0; i < last; ++i) EXPECT_EQ(*f.at(i).hit, 0) << i;
  }
}

TEST_F(ExtraFamilies, HitOutsideThePoolChangesNothing) {
  for (const Family& f : Families()) {
    SCOPED_TRACE(f.name);
    f.hit(-1);
    f.hit(f.size);
    for (int i = 0; i < f.size; ++i) EXPECT_EQ(*f.at(i).hit, 0);
    f.hit(f.size - 1);
    EXPECT_EQ(*f.at(f.size - 1).hit, 1);
  }
}

// --- Draw ------------------------------------------------------------------------------------

TEST_F(ExtraFamilies, SpriteShowsAtTheTruncatedCornerAndFreeRecordsByFamily) {
  for (const Family& f : Families()) {
    SCOPED_TRACE(f.name);
    // The sprite pictures no asset fills hold engine object 0; a loaded picture shows where
    // and how large the sprite is drawn.
    const int* handle = f.picture;
    const int saved = *handle;
    if (saved == 0) *const_cast<int*>(handle) = gImgZAK52;
    WavePoolsReset();
    Place(f.at(0), kAtX, kAtY, 10, 10);

    Ground();
    f.draw();
    const std::vector<uint16_t> drawn = Window();
    Ground();
    gvDraw::Blit(kAtXi, kAtYi, *handle, 0, 0, f.w, f.h);
    EXPECT_EQ(drawn, Window());

    // A free record off its parking place shows its sprite only in a family without the
    // active test.
    *f.at(0).active = 0;
    Ground();
    f.draw();
    const std::vector<uint16_t> freeDrawn = Window();
    Ground();
    if (!f.activeTest) gvDraw::Blit(kAtXi, kAtYi, *handle, 0, 0, f.w, f.h);
    EXPECT_EQ(freeDrawn, Window());
    *const_cast<int*>(handle) = saved;
  }
}

TEST_F(ExtraFamilies, ExplosionBlastsFollowTheBlendSwitch) {
  for (const Family& f : Families()) {
    SCOPED_TRACE(f.name);
    for (int blend : {0, 1, 2}) {
      for (int frame : {1, 7}) {
        SCOPED_TRACE(testing::Message() << "blend " << blend << " frame " << frame);
        gExplosionBlend = blend;
        WavePoolsReset();
        const View v = f.at(0);
        Place(v, kAtX, kAtY, 10, 10);
        *v.hit = 1;
        *v.frame = frame;
        Ground();
        f.draw();
        const std::vector<uint16_t> drawn = Window();

        Ground();
        const bool draws = !f.followsBlend || blend == 0 || blend == 1;
        for (const Blast& b : f.blasts) {
          if (!draws) break;
          const int x = kAtXi + b.x0 + b.xf * frame;
          const int y = kAtYi + b.y0 + b.yf * frame;
          const Kind kind = f.followsBlend && blend == 1 ? b.blend : Kind::kPlain;
          const int l = 80 * frame, r = 80 * frame + 80;
          if (kind == Kind::kPlain) gvDraw::Blit(x, y, *b.picture, l, 0, r, 80);
          if (kind == Kind::kHalf) gvDraw::BlitHalf(x, y, *b.picture, l, 0, r, 80);
          if (kind == Kind::kAdd) gvDraw::BlitAdd(x, y, *b.picture, l, 0, r, 80);
        }
        EXPECT_EQ(drawn, Window());
        EXPECT_EQ(*v.frame, frame == 7 ? 0 : frame + 1);
      }
    }
  }
}

TEST_F(ExtraFamilies, ExplosionRunsItsLoopsWithASoundEachAndParksTheRecord) {
  for (int blend : {0, 2}) {
    for (const Family& f : Families()) {
      SCOPED_TRACE(testing::Message() << f.name << " blend " << blend);
      gExplosionBlend = blend;
      WavePoolsReset();
      const View v = f.at(0);
      Place(v, 200, 100, 8, 16);
      // A record in the middle of the pool explodes on its own.
      const View other = f.at(1);
      Place(other, 300, 100, 0, 0);
      f.hit(0);
      std::vector<int> soundFrames;
      const int frames = 8 * f.loops;
      for (int n = 1; n <= frames; ++n) {
        SCOPED_TRACE(n);
        const float x = *v.x, y = *v.y, vx = *v.vx, vy = *v.vy;
        f.move();
        // The move before each draw still flies the wreck with its speeds.
        EXPECT_EQ(*v.x, x + (f.ax * vx + f.bx * vy) * 0.125f);
        EXPECT_EQ(*v.y, y + (f.ay * vx + f.by * vy) * 0.125f);
        const int before = BomPlays();
        f.draw();
        if (BomPlays() != before) soundFrames.push_back(n);
        if (n == 3) f.hit(0);  // hitting an exploding record changes nothing
        if (n < frames) {
          ASSERT_EQ(*v.active, 1);
          EXPECT_EQ(*v.hit, 1);
          EXPECT_EQ(*v.frame, n % 8);
          EXPECT_EQ(*v.loops, n / 8);
          EXPECT_EQ(*v.vx == 0 && *v.vy == 0, f.stops);
        }
      }
      std::vector<int> expectedSounds;
      for (int k = 0; k < f.loops; ++k) expectedSounds.push_back(1 + 8 * k);
      EXPECT_EQ(soundFrames, expectedSounds);
      EXPECT_TRUE(Parked(v));
      EXPECT_EQ(*v.hit, 0);
      EXPECT_EQ(*v.frame, 0);
      EXPECT_EQ(*v.loops, 0);
      EXPECT_EQ(*other.hit, 0);
      EXPECT_EQ(*other.active, 1);
    }
  }
}

TEST_F(ExtraFamilies, AWreckParkedByMoveExplodesOnOnlyWithoutTheActiveTest) {
  // Driven out of the field between the hit and its next draw, a record keeps its hit flag:
  // the families without the active test play the explosion out where it lies parked; the
  // others stop it until the next Spawn, which clears the flag and frame but not the loops.
  for (const Family& f : Families()) {
    SCOPED_TRACE(f.name);
    const View v = f.at(0);
    Place(v, 200, 490, 0, 0);
    *v.loops = 1;
    *v.frame = 2;
    f.hit(0);
    f.move();
    ASSERT_TRUE(Parked(v));
    const int sounds = BomPlays();
    int draws = 0;
    while (*v.hit == 1 && draws < 100) {
      f.draw();
      ++draws;
    }
    if (f.activeTest) {
      EXPECT_EQ(draws, 100);
      EXPECT_EQ(*v.frame, 2);
      EXPECT_EQ(*v.loops, 1);
      EXPECT_EQ(BomPlays(), sounds);
      SeedRand(5);
      f.spawn();
      EXPECT_EQ(*v.hit, 0);
      EXPECT_EQ(*v.frame, 0);
      EXPECT_EQ(*v.loops, 1);
    } else {
      // The rest of loop 1 and the loops after it, a sound at the start of each.
      EXPECT_EQ(draws, 6 + 8 * (f.loops - 2));
      EXPECT_EQ(BomPlays() - sounds, f.loops - 2);
      EXPECT_TRUE(Parked(v));
      EXPECT_EQ(*v.loops, 0);
    }
  }
}

}  // namespace
}  // namespace enemytest
