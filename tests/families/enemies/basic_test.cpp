// The basic enemy families besides Zak1Straight: spawn values in the order drawn for both
// profiles, one step of flight, every bound exactly and just past, homing, the edge turret,
// the explosions with their sounds, stops and debris, and the weapons: lasers, aimed shots
// and the flyer's three straight shots.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/system/convert.h"
#include "engine/system/random.h"
#include "families/enemies/basic.h"
#include "shapes/enemies/family.h"
#include "tests/harness/enemy_fixture.h"

namespace enemytest {
namespace {

using BasicFamilies = EnemyTest;

// A pool of enemy records seen through a pointer and its size.
struct Pool {
  EnemySlot* slots;
  int size;
  EnemySlot& operator[](int i) const { return slots[i]; }
};
template <std::size_t N>
Pool PoolOf(EnemySlot (&p)[N]) {
  return Pool{p, static_cast<int>(N)};
}

struct Family {
  std::string name;
  std::function<Pool()> pool;
  void (*spawn)();
  void (*move)();
  void (*draw)();
};

// Every basic family besides Zak1Straight, by name.
std::vector<Family> Families() {
  return {
      {"Zak2Riser", [] { return PoolOf(gZak2Riser); }, Zak2RiserSpawn, Zak2RiserMove,
       Zak2RiserDraw},
      {"Zak3Riser", [] { return PoolOf(gZak3Riser); }, Zak3RiserSpawn, Zak3RiserMove,
       Zak3RiserDraw},
      {"Zak7UpperLane", [] { return PoolOf(gZak7UpperLane); }, Zak7UpperLaneSpawn,
       Zak7UpperLaneMove, Zak7UpperLaneDraw},
      {"Zak7LowerLane", [] { return PoolOf(gZak7LowerLane); }, Zak7LowerLaneSpawn,
       Zak7LowerLaneMove, Zak7LowerLaneDraw},
      {"Zak1Homing", [] { return PoolOf(gZak1Homing); }, Zak1HomingSpawn, Zak1HomingMove,
       Zak1HomingDraw},
      {"Zak2Homing", [] { return PoolOf(gZak2Homing); }, Zak2HomingSpawn, Zak2HomingMove,
       Zak2HomingDraw},
      {"Zak3EdgeTurret", [] { return PoolOf(gZak3EdgeTurret); }, Zak3EdgeTurretSpawn,
       Zak3EdgeTurretMove, Zak3EdgeTurretDraw},
      {"Zak8Flyer", [] { return PoolOf(gZak8Flyer); }, Zak8FlyerSpawn, Zak8FlyerMove,
       Zak8FlyerDraw},
      {"EdgeDiverLeft", [] { return PoolOf(gEdgeDiverLeft); }, EdgeDiverLeftSpawn,
       EdgeDiverLeftMove, EdgeDiverLeftDraw},
      {"EdgeDiverRight", [] { return PoolOf(gEdgeDiverRight); }, EdgeDiverRightSpawn,
       EdgeDiverRightMove, EdgeDiverRightDraw},
  };
}

const Family& Named(const std::vector<Family>& all, const std::string& name) {
  for (const Family& f : all) {
    if (f.name == name) return f;
  }
  ADD_FAILURE() << "no family " << name;
  return all.front();
}

void Place(EnemySlot& r, float x, float y, float vx, float vy) {
  r.x = x;
  r.y = y;
  r.vx = vx;
  r.vy = vy;
  r.active = 1;
  r.hit = 0;
}

// --- Spawn -----------------------------------------------------------------------------------

// The values one slot should get, drawn from the generator in the family's order.
struct Expected {
  float x, y, vx, vy;
  bool setsVx, setsVy;
};
using Draws = Expected (*)(const DisplayProfile&);

float R(int n, int m) { return static_cast<float>(Rand() % n + m); }

TEST_F(BasicFamilies, SpawnFillsFreeSlotsWithValuesInColumnOrderOnBothProfiles) {
  struct Case {
    const char* name;
    Draws draws;
  };
  const Case cases[] = {
      {"Zak2Riser",
       [](const DisplayProfile&) {
         const float x = R(360, 100);
         return Expected{x, 480, 0, -R(100, 120), true, true};
       }},
      {"Zak3Riser",
       [](const DisplayProfile&) {
         const float x = R(340, 100);
         return Expected{x, 480, 0, -R(80, 120), true, true};
       }},
      {"Zak7UpperLane",
       [](const DisplayProfile& p) {
         const float vy = R(20, -10);
         return Expected{800, p.playfieldTop == 0 ? 50.0f : 170.0f, R(200, 60), vy, true, true};
       }},
      {"Zak7LowerLane",
       [](const DisplayProfile&) {
         const float vy = R(20, -10);
         return Expected{800, 370, R(200, 60), vy, true, true};
       }},
      {"Zak1Homing",
       [](const DisplayProfile& p) {
         const float y = R(410, 20 + p.playfieldTop);
         const float vy = R(10, 0);
         return Expected{800, y, R(60, 180), vy, true, true};
       }},
      {"Zak2Homing",
       [](const DisplayProfile& p) {
         const float y = R(410, 20 + p.playfieldTop);
         const float vy = R(10, 0);
         return Expected{800, y, R(80, 200), vy, true, true};
       }},
      {"Zak3EdgeTurret",
       [](const DisplayProfile& p) {
         const float y = R(410, 20 + p.playfieldTop);
         return Expected{800, y, 0, R(10, 0), false, true};
       }},
      {"Zak8Flyer",
       [](const DisplayProfile& p) {
         const float y = R(420, -100 + p.playfieldTop);
         return Expected{800, y, R(60, 50), 0, true, false};
       }},
      {"EdgeDiverLeft",
       [](const DisplayProfile&) {
         const float vx = R(80, 70);
         return Expected{10, 60, vx, R(80, 80), true, true};
       }},
      {"EdgeDiverRight",
       [](const DisplayProfile&) {
         const float vx = R(80, 70);
         return Expected{540, 60, vx, R(80, 80), true, true};
       }},
  };
  for (const DisplayProfile* profile : {&kWideProfile, &kStdProfile}) {
    Open(*profile);
    const std::vector<Family> all = Families();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(profile->programName) + " " + c.name);
      const Family& f = Named(all, c.name);
      const Pool pool = f.pool();
      // Slot 1 is in play and kept; the others are parked, one with an old explosion whose
      // frames are cleared and whose loop count is kept; unset speeds keep their values.
      for (int i = 0; i < pool.size; ++i) {
        pool[i] = EnemySlot{};
        pool[i].vx = 7;
        pool[i].vy = 7;
      }
      Place(pool[1], 300, 100, 5, 5);
      pool[0].hit = 1;
      pool[0].explosionLoops = 2;
      pool[0].explosionFrame = 3;
      pool[0].explosionFrameAlt = 4;
      SeedRand(777);
      f.spawn();
      const uint32_t after = RandState();
      SeedRand(777);
      for (int i = 0; i < pool.size; ++i) {
        if (i == 1) continue;
        const Expected e = c.draws(*profile);
        const EnemySlot& r = pool[i];
        EXPECT_EQ(r.x, e.x) << i;
        EXPECT_EQ(r.y, e.y) << i;
        EXPECT_EQ(r.vx, e.setsVx ? e.vx : 7.0f) << i;
        EXPECT_EQ(r.vy, e.setsVy ? e.vy : 7.0f) << i;
        EXPECT_EQ(r.active, 1);
        EXPECT_EQ(r.hit, 0);
        EXPECT_EQ(r.explosionFrame, 0);
        EXPECT_EQ(r.explosionFrameAlt, 0);
      }
      EXPECT_EQ(RandState(), after) << "draws more or fewer values than expected";
      EXPECT_EQ(pool[0].explosionLoops, 2);
      EXPECT_EQ(pool[1].x, 300.0f);
      EXPECT_EQ(pool[1].vx, 5.0f);
      // A full pool draws nothing and changes nothing.
      f.spawn();
      EXPECT_EQ(RandState(), after);
    }
  }
}

// --- Move ------------------------------------------------------------------------------------

TEST_F(BasicFamilies, OneStepOfAnEighthSecond) {
  struct Case {
    const char* name;
    float x, y;  // after one step from (300, 200) with vx 16, vy -8
  };
  // The ship lies level with the start, so the homing flyers keep their speed this step.
  gPlayerY = 200;
  const Case cases[] = {
      {"Zak2Riser", 298, 199},      {"Zak3Riser", 298, 199},  {"Zak7UpperLane", 298, 199},
      {"Zak7LowerLane", 298, 199},  {"Zak1Homing", 298, 199}, {"Zak2Homing", 298, 199},
      {"Zak3EdgeTurret", 300, 199}, {"Zak8Flyer", 298, 200},  {"EdgeDiverLeft", 302, 199},
      {"EdgeDiverRight", 298, 199},
  };
  const std::vector<Family> all = Families();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Family& f = Named(all, c.name);
    const Pool pool = f.pool();
    Place(pool[0], 300, 200, 16, -8);
    // An inactive record inside the bounds does not move.
    pool[1] = EnemySlot{};
    Place(pool[1], 301, 201, 16, -8);
    pool[1].active = 0;
    f.move();
    EXPECT_EQ(pool[0].x, c.x);
    EXPECT_EQ(pool[0].y, c.y);
    EXPECT_EQ(pool[0].active, 1);
    EXPECT_EQ(pool[1].x, 301.0f);
    EXPECT_EQ(pool[1].y, 201.0f);
  }
}

TEST_F(BasicFamilies, EveryBoundHoldsExactlyAndParksJustPast) {
  struct Case {
    const char* name;
    float x, y;
    bool stays;
  };
  const Case cases[] = {
      {"Zak2Riser", 20, 200, true},
      {"Zak2Riser", Below(20), 200, false},
      {"Zak2Riser", 540, 200, true},
      {"Zak2Riser", Above(540), 200, false},
      {"Zak2Riser", 300, -100, true},
      {"Zak2Riser", 300, Below(-100), false},
      {"Zak2Riser", 300, 480, true},
      {"Zak2Riser", 300, Above(480), false},
      {"Zak3Riser", 0, 200, true},
      {"Zak3Riser", Below(0), 200, false},
      {"Zak3Riser", 540, 200, true},
      {"Zak3Riser", Above(540), 200, false},
      {"Zak3Riser", 300, -120, true},
      {"Zak3Riser", 300, Below(-120), false},
      {"Zak3Riser", 300, 480, true},
      {"Zak3Riser", 300, Above(480), false},
      {"Zak7UpperLane", -80, 200, true},
      {"Zak7UpperLane", Below(-80), 200, false},
      {"Zak7LowerLane", -80, 200, true},
      {"Zak7LowerLane", Below(-80), 200, false},
      {"Zak7LowerLane", 300, 5000, true},
      {"Zak1Homing", -60, 200, true},
      {"Zak1Homing", Below(-60), 200, false},
      {"Zak2Homing", -60, 200, true},
      {"Zak2Homing", Below(-60), 200, false},
      {"Zak2Homing", 300, -5000, true},
      {"Zak3EdgeTurret", 800, 480, true},
      {"Zak3EdgeTurret", 800, Above(480), false},
      {"Zak3EdgeTurret", -5000, -5000, true},
      {"Zak8Flyer", -90, 200, true},
      {"Zak8Flyer", Below(-90), 200, false},
      {"Zak8Flyer", 300, -100, true},
      {"EdgeDiverLeft", 10, 200, true},
      {"EdgeDiverLeft", Below(10), 200, false},
      {"EdgeDiverLeft", 540, 200, true},
      {"EdgeDiverLeft", Above(540), 200, false},
      {"EdgeDiverLeft", 300, -90, true},
      {"EdgeDiverLeft", 300, Below(-90), false},
      {"EdgeDiverLeft", 300, 480, true},
      {"EdgeDiverLeft", 300, Above(480), false},
      {"EdgeDiverRight", 10, 200, true},
      {"EdgeDiverRight", Below(10), 200, false},
      {"EdgeDiverRight", 540, 200, true},
      {"EdgeDiverRight", Above(540), 200, false},
      {"EdgeDiverRight", 300, -90, true},
      {"EdgeDiverRight", 300, Below(-90), false},
      {"EdgeDiverRight", 300, 480, true},
      {"EdgeDiverRight", 300, Above(480), false},
  };
  // The bounds are the same on both profiles.
  for (const DisplayProfile* profile : {&kWideProfile, &kStdProfile}) {
    Open(*profile);
    gFrameSeconds = 0;
    const std::vector<Family> all = Families();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(profile->programName) + " " + c.name + " at " + std::to_string(c.x) +
                   ", " + std::to_string(c.y));
      const Family& f = Named(all, c.name);
      EnemySlot& r = f.pool()[0];
      Place(r, c.x, c.y, 0, 0);
      r.hit = 1;  // Move leaves the hit flag and explosion alone either way
      r.explosionFrame = 3;
      f.move();
      EXPECT_EQ(r.active, c.stays ? 1 : 0);
      EXPECT_EQ(r.x, c.stays ? c.x : -500.0f);
      EXPECT_EQ(r.y, c.stays ? c.y : 2550.0f);
      EXPECT_EQ(r.hit, 1);
      EXPECT_EQ(r.explosionFrame, 3);
    }
  }
}

TEST_F(BasicFamilies, RisersAndRightDiverSpawnOnTheirLimitAndStayInPlay) {
  gFrameSeconds = 0;
  const std::vector<Family> all = Families();
  for (const char* name : {"Zak2Riser", "Zak3Riser", "EdgeDiverRight"}) {
    SCOPED_TRACE(name);
    const Family& f = Named(all, name);
    f.spawn();
    f.move();
    for (int i = 0; i < f.pool().size; ++i) EXPECT_EQ(f.pool()[i].active, 1) << i;
  }
}

TEST_F(BasicFamilies, HomingTurnsTowardTheShipAndKeepsItsSpeedWhenLevel) {
  struct Case {
    const char* name;
    float y;   // after the step (the ship's top lies at 200)
    float vy;  // the vertical speed afterwards
  };
  gPlayerY = 200;
  const Case cases[] = {
      {"Zak1Homing", 210, -50}, {"Zak1Homing", 190, 50}, {"Zak1Homing", 200, 7},
      {"Zak2Homing", 210, -55}, {"Zak2Homing", 190, 55}, {"Zak2Homing", 200, 7},
  };
  const std::vector<Family> all = Families();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at y " + std::to_string(c.y));
    const Family& f = Named(all, c.name);
    EnemySlot& r = f.pool()[2];
    // The move comes first, with the old speed; then the turn looks at the new height.
    Place(r, 400, c.y - 7 * 0.125f, 100, 7);
    f.move();
    EXPECT_EQ(r.y, c.y);
    EXPECT_EQ(r.vy, c.vy);
    EXPECT_EQ(r.x, 387.5f);
  }
}

TEST_F(BasicFamilies, EdgeTurretStaysAtTheEdgeAndLeavesOnlyThroughTheBottom) {
  Place(gZak3EdgeTurret[0], 800, 470, 300, 9);
  Place(gZak3EdgeTurret[1], 800, 470, 300, 0);  // a turret that never sinks never leaves
  int frames = 0;
  while (gZak3EdgeTurret[0].active == 1 && frames < 100) {
    EXPECT_EQ(gZak3EdgeTurret[0].x, 800.0f);
    Zak3EdgeTurretMove();
    ++frames;
  }
  // 470 + 9/8 per step: past 480 in the ninth step.
  EXPECT_EQ(frames, 9);
  EXPECT_EQ(gZak3EdgeTurret[1].active, 1);
  EXPECT_EQ(gZak3EdgeTurret[1].x, 800.0f);
  EXPECT_EQ(gZak3EdgeTurret[1].y, 470.0f);
  // Its sprite lies just past the field's right edge.
  gvDraw::Clear();
  Zak3EdgeTurretDraw();
  EXPECT_EQ(MarkAt(799, 470), std::nullopt);
}

// --- Sprites and explosions ------------------------------------------------------------------

struct Explosion {
  const char* name;
  int picture;  // the sprite
  int loops;    // L
  bool stops;
  bool onlyWhileActive;
  bool alt;  // counts in explosionFrameAlt
};

std::vector<Explosion> Explosions() {
  return {
      {"Zak2Riser", gImgZAK2, 3, false, true, false},
      {"Zak3Riser", gImgZAK3, 3, false, true, false},
      {"Zak7UpperLane", gImgZAK7, 4, true, false, false},
      {"Zak7LowerLane", gImgZAK7, 4, true, false, false},
      {"Zak1Homing", gImgZAK1, 2, true, false, false},
      {"Zak2Homing", gImgZAK2, 2, true, false, false},
      {"Zak3EdgeTurret", gImgZAK3, 3, true, false, false},
      {"Zak8Flyer", gImgZAK8, 3, true, false, false},
      {"EdgeDiverLeft", 0, 3, false, true, true},
      {"EdgeDiverRight", 0, 3, true, true, true},
  };
}

TEST_F(BasicFamilies, ExplosionFramesSoundsAndWhetherTheWreckStops) {
  const std::vector<Family> all = Families();
  for (const Explosion& e : Explosions()) {
    SCOPED_TRACE(e.name);
    const Family& f = Named(all, e.name);
    EnemySlot& r = f.pool()[0];
    r = EnemySlot{};
    // Inside every family's bounds, moving 1 px a step in each direction it flies.
    Place(r, 300, 200, 8, -8);
    f.draw();  // not hit yet: the sprite
    if (e.picture != 0) {
      EXPECT_EQ(MarkAt(300, 200), MarkOf(e.picture));
    }
    f.pool()[0].hit = 1;
    const int sounds = BomPlays();
    std::vector<int> soundFrames;
    const int total = 8 * (e.loops + 1);
    float lastX = 0, lastY = 0;
    int frame = 0;
    while (r.hit == 1 && frame < 100) {
      ++frame;
      f.move();
      const float movedX = r.x, movedY = r.y;
      gvDraw::Clear();
      const int before = BomPlays();
      f.draw();
      if (BomPlays() != before) soundFrames.push_back(frame);
      if (frame < total) {
        const int32_t counted = e.alt ? r.explosionFrameAlt : r.explosionFrame;
        const int32_t other = e.alt ? r.explosionFrame : r.explosionFrameAlt;
        EXPECT_EQ(counted, frame % 8) << frame;
        EXPECT_EQ(other, 0) << frame;
        EXPECT_EQ(r.explosionLoops, frame / 8) << frame;
        // The flame cell of this frame lies at the wreck's corner (the homing families' debris
        // may cover it).
        if (std::string(e.name).find("Homing") == std::string::npos) {
          EXPECT_EQ(MarkAt(Trunc(movedX), Trunc(movedY)), MarkOf(gImgZBAK2B, (frame - 1) % 8))
              << frame;
        }
        EXPECT_EQ(r.vx == 0 && r.vy == 0, e.stops) << frame;
        if (frame > 2) {
          // A stopped wreck stays put; the others fly on while they burn.
          EXPECT_EQ(movedX == lastX && movedY == lastY, e.stops) << frame;
        }
      }
      lastX = movedX;
      lastY = movedY;
      if (frame == 3) f.pool()[0].hit = 1;  // a further hit changes nothing
    }
    EXPECT_EQ(frame, total);
    std::vector<int> expected;
    for (int loop = 0; loop <= e.loops; ++loop) expected.push_back(1 + 8 * loop);
    EXPECT_EQ(soundFrames, expected);
    EXPECT_EQ(BomPlays() - sounds, e.loops + 1);
    EXPECT_EQ(r.active, 0);
    EXPECT_EQ(r.explosionLoops, 0);
    EXPECT_EQ(r.explosionFrame, 0);
    EXPECT_EQ(r.explosionFrameAlt, 0);
    EXPECT_EQ(r.x, -500.0f);
    EXPECT_EQ(r.y, 2550.0f);
  }
}

TEST_F(BasicFamilies, AParkedRecordShowsAndExplodesOnlyWhereTheFamilyAllows) {
  const std::vector<Family> all = Families();
  for (const Explosion& e : Explosions()) {
    SCOPED_TRACE(e.name);
    const Family& f = Named(all, e.name);
    EnemySlot& r = f.pool()[1];
    // An inactive record not hit: its sprite shows unless the family shows it only in play.
    r = EnemySlot{};
    r.x = 300;
    r.y = 200;
    gvDraw::Clear();
    f.draw();
    if (e.picture != 0) {
      EXPECT_EQ(MarkAt(300, 200).has_value(), !e.onlyWhileActive);
    }
    // A wreck parked by Move in its explosion: the families that explode only while in play
    // stop there; the others run on at the parking place, sounds included.
    r.hit = 1;
    r.explosionFrame = 0;
    r.explosionFrameAlt = 0;
    r.x = -500;
    r.y = 2550;
    const int sounds = BomPlays();
    f.draw();
    EXPECT_EQ(BomPlays() - sounds, e.onlyWhileActive ? 0 : 1);
    EXPECT_EQ((e.alt ? r.explosionFrameAlt : r.explosionFrame), e.onlyWhileActive ? 0 : 1);
    EXPECT_EQ(r.hit, 1);
  }
}

TEST_F(BasicFamilies, EdgeDiversDrawNothingVisibleForTheirSprite) {
  Place(gEdgeDiverLeft[0], 100, 100, 0, 0);
  Place(gEdgeDiverRight[1], 300, 300, 0, 0);
  gvDraw::Clear();
  EdgeDiverLeftDraw();
  EdgeDiverRightDraw();
  for (int y = 100; y < 390; y += 7) {
    for (int x = 100; x < 390; x += 7)
      ASSERT_EQ(harness::BackBufferPixel(x, y), 0) << x << ", " << y;
  }
}

TEST_F(BasicFamilies, BlendExplosionLaysTheSinglePieceAdditively) {
  gExplosionBlend = 1;
  Place(gZak8Flyer[0], 300, 200, 0, 0);
  gZak8Flyer[0].hit = 1;
  gZak8Flyer[0].explosionFrame = 5;
  gvDraw::Clear();
  Zak8FlyerDraw();
  EXPECT_EQ(MarkAt(300, 200), MarkOf(gImgZBAK2B, 5));
}

// The pixels of the area around (300, 200) that an explosion can reach.
std::vector<uint16_t> Area() {
  std::vector<uint16_t> pixels;
  for (int y = 140; y < 340; ++y) {
    for (int x = 240; x < 440; ++x) pixels.push_back(harness::BackBufferPixel(x, y));
  }
  return pixels;
}

// The homing families' debris: cell f of the 40 x 40 strip at each offset after the flame,
// mirrored and laid over additively in the blend variant. The family's drawing must match the
// pieces blitted one by one from the offset table, and the first debris corner, which no
// other piece reaches at frame 0, reads back as its cell.
TEST_F(BasicFamilies, HomingDebrisLiesAtItsOffsets) {
  struct Piece {
    int a, b;
  };
  struct Case {
    const char* name;
    std::vector<Piece> debris;
  };
  const Case cases[] = {
      {"Zak1Homing", {{5, 5}, {-6, -6}, {6, -4}}},
      {"Zak2Homing", {{4, 6}, {-6, -5}, {6, -3}, {-6, 6}, {-5, 5}}},
  };
  const std::vector<Family> all = Families();
  for (const Case& c : cases) {
    for (int blend : {0, 1}) {
      for (int f = 0; f < 8; ++f) {
        SCOPED_TRACE(std::string(c.name) + " blend " + std::to_string(blend) + " frame " +
                     std::to_string(f));
        gExplosionBlend = blend;
        const int sign = blend == 1 ? -1 : 1;
        gvDraw::Clear();
        if (blend == 1) {
          gvDraw::BlitAdd(300, 200, gImgZBAK2B, 80 * f, 0, 80 * f + 80, 80);
        } else {
          gvDraw::Blit(300, 200, gImgZBAK2B, 80 * f, 0, 80 * f + 80, 80);
        }
        for (const Piece& p : c.debris) {
          const int x = 320 + sign * p.a * f, y = 220 + sign * p.b * f;
          if (blend == 1) {
            gvDraw::BlitAdd(x, y, gImgZBAK6B, 40 * f, 0, 40 * f + 40, 40);
          } else {
            gvDraw::Blit(x, y, gImgZBAK6B, 40 * f, 0, 40 * f + 40, 40);
          }
        }
        const std::vector<uint16_t> expected = Area();

        const Family& fam = Named(all, c.name);
        EnemySlot& r = fam.pool()[0];
        Place(r, 300.5f, 200.5f, 0, 0);
        r.hit = 1;
        r.explosionFrame = f;
        gvDraw::Clear();
        fam.draw();
        EXPECT_TRUE(Area() == expected);
        if (f == 0 && blend == 0) {
          EXPECT_EQ(MarkAt(320, 220), MarkOf(gImgZBAK6B, 0));
        }
      }
    }
  }
}

// --- Weapons ---------------------------------------------------------------------------------

struct AimedPool {
  const char* name;
  AimedBulletSlot* shots;
  int size;
  std::function<Pool()> enemies;
  void (*fire)();
  void (*move)();
  void (*draw)();
  float ox, oy;
};

std::vector<AimedPool> AimedPools() {
  return {
      {"Zak7UpperLaneAimedShot", gZak7UpperLaneAimedShotPool, 5,
       [] { return PoolOf(gZak7UpperLane); }, Zak7UpperLaneAimedShotFire,
       Zak7UpperLaneAimedShotMove, Zak7UpperLaneAimedShotDraw, 32, 22},
      {"Zak7LowerLaneAimedShot", gZak7LowerLaneAimedShotPool, 5,
       [] { return PoolOf(gZak7LowerLane); }, Zak7LowerLaneAimedShotFire,
       Zak7LowerLaneAimedShotMove, Zak7LowerLaneAimedShotDraw, 32, 22},
      {"Zak1HomingAimedShot", gZak1HomingAimedShotPool, 3, [] { return PoolOf(gZak1Homing); },
       Zak1HomingAimedShotFire, Zak1HomingAimedShotMove, Zak1HomingAimedShotDraw, 20, 17},
      {"Zak2HomingAimedShot", gZak2HomingAimedShotPool, 3, [] { return PoolOf(gZak2Homing); },
       Zak2HomingAimedShotFire, Zak2HomingAimedShotMove, Zak2HomingAimedShotDraw, 20, 17},
      {"Zak3EdgeTurretAimedShot", gZak3EdgeTurretAimedShotPool, 3,
       [] { return PoolOf(gZak3EdgeTurret); }, Zak3EdgeTurretAimedShotFire,
       Zak3EdgeTurretAimedShotMove, Zak3EdgeTurretAimedShotDraw, 20, 17},
  };
}

TEST_F(BasicFamilies, AimedShotsLeaveTheirEnemyAimedAtTheShip) {
  for (const AimedPool& p : AimedPools()) {
    SCOPED_TRACE(p.name);
    const Pool enemies = p.enemies();
    for (int i = 0; i < enemies.size; ++i) Place(enemies[i], 400 + 10 * i, 300 - 10 * i, 0, 0);
    p.shots[1].active = 1;  // a shot in flight is left alone
    p.shots[1].x = 123;
    SeedRand(99);
    p.fire();
    SeedRand(99);
    for (int i = 0; i < p.size; ++i) {
      if (i == 1) continue;
      const AimedBulletSlot& s = p.shots[i];
      const float x = enemies[i].x + p.ox, y = enemies[i].y + p.oy;
      EXPECT_EQ(s.active, 1);
      EXPECT_EQ(s.x, x) << i;
      EXPECT_EQ(s.y, y) << i;
      EXPECT_EQ(s.speed, static_cast<float>(Rand() % 100 + 100)) << i;
      EXPECT_EQ(s.dx, gPlayerX + 22 - x) << i;
      EXPECT_EQ(s.dy, gPlayerY + 22 - y) << i;
      EXPECT_EQ(s.angle, AimAngle(s.dx, s.dy)) << i;
    }
    EXPECT_EQ(p.shots[1].x, 123.0f);
    // One step along the angle, then the animated cell.
    gPlayerAlive = 0;
    const AimedBulletSlot before = p.shots[0];
    p.move();
    EXPECT_FLOAT_EQ(p.shots[0].x, before.x + std::cos(before.angle) * before.speed * 0.125f);
    EXPECT_FLOAT_EQ(p.shots[0].y, before.y + std::sin(before.angle) * before.speed * 0.125f);
    EXPECT_LT(p.shots[0].x, before.x);  // the ship lies to the left
    p.shots[0].animFrame = 23;
    for (int i = 1; i < p.size; ++i) p.shots[i].active = 0;  // only shot 0 shows
    gvDraw::Clear();
    p.draw();
    EXPECT_EQ(MarkAt(Trunc(p.shots[0].x), Trunc(p.shots[0].y)), MarkOf(gImgVAL1624, 23));
    EXPECT_EQ(p.shots[0].animFrame, 0);
  }
}

TEST_F(BasicFamilies, AimedShotOfAParkedEnemyIsParkedBeforeItCanTouch) {
  for (const AimedPool& p : AimedPools()) {
    SCOPED_TRACE(p.name);
    const Pool enemies = p.enemies();
    for (int i = 0; i < enemies.size; ++i) ParkRecord(enemies[i]);
    // The ship waits where the shot appears: (-500 + ox, 2550 + oy) lies in its box.
    gPlayerX = -500 + p.ox - 20;
    gPlayerY = 2550 + p.oy - 27;
    gPlayerAlive = 1;
    p.fire();
    EXPECT_EQ(p.shots[0].x, -500 + p.ox);
    EXPECT_EQ(p.shots[0].y, 2550 + p.oy);
    p.move();
    EXPECT_EQ(gPlayerAlive, 1);
    for (int i = 0; i < p.size; ++i) EXPECT_EQ(p.shots[i].active, 0) << i;
  }
}

TEST_F(BasicFamilies, HomingShotFliesStraightDownWhenTheShipLiesBelow) {
  Place(gZak1Homing[0], 300, 100, 0, 0);
  gPlayerX = 300 + 20 - 22;  // the aim point lies straight below the fire point
  gPlayerY = 300;
  Zak1HomingAimedShotFire();
  const AimedBulletSlot& s = gZak1HomingAimedShotPool[0];
  EXPECT_EQ(s.dx, 0.0f);
  gPlayerAlive = 0;
  Zak1HomingAimedShotMove();
  EXPECT_NEAR(s.x, 320.0f, 1e-3f);
  EXPECT_GT(s.y, 117.0f);
}

TEST_F(BasicFamilies, AimedShotBoundsFollowTheProfileAndTheBomb) {
  for (const DisplayProfile* profile : {&kWideProfile, &kStdProfile}) {
    SCOPED_TRACE(profile->programName);
    Open(*profile);
    gFrameSeconds = 0;
    gPlayerAlive = 0;
    const float bottom = static_cast<float>(profile->enemyBottomY);
    struct Case {
      float x, y;
      bool stays;
    };
    const Case cases[] = {
        {-16, 200, true},    {Below(-16), 200, false},
        {800, 200, true},    {Above(800), 200, false},
        {300, -16, true},    {300, Below(-16), false},
        {300, bottom, true}, {300, Above(bottom), false},
    };
    for (const Case& c : cases) {
      AimedBulletSlot& s = gZak3EdgeTurretAimedShotPool[2];
      s.active = 1;
      s.x = c.x;
      s.y = c.y;
      Zak3EdgeTurretAimedShotMove();
      EXPECT_EQ(s.active, c.stays ? 1 : 0) << c.x << ", " << c.y;
    }
  }
  // A running bomb parks every shot, even one about to touch the ship.
  gPlayerAlive = 1;
  AimedBulletSlot& s = gZak7LowerLaneAimedShotPool[4];
  s.active = 1;
  s.x = gPlayerX + 20;
  s.y = gPlayerY + 27;
  gBombActive = 1;
  Zak7LowerLaneAimedShotMove();
  EXPECT_EQ(s.active, 0);
  EXPECT_EQ(gPlayerAlive, 1);
}

TEST_F(BasicFamilies, HomingLaserStretchesFasterThanTheStraightOnes) {
  Place(gZak1Homing[2], 400, 200, 0, 0);
  Zak1HomingLaserFire();
  gPlayerAlive = 0;
  Zak1HomingLaserMove();
  for (int j = 0; j < 6; ++j) {
    const BulletSlot& s = gZak1HomingLaserPool[2][j];
    EXPECT_EQ(s.vx, static_cast<float>(260 + 10 * j)) << j;
    EXPECT_EQ(s.x, 415.0f - (260 + 10 * j) * 0.125f) << j;
    EXPECT_EQ(s.y, 210.0f) << j;
    // Groups 0 and 1 left from parked enemies and are parked again.
    EXPECT_EQ(gZak1HomingLaserPool[0][j].active, 0) << j;
  }
  gvDraw::Clear();
  Zak1HomingLaserDraw();
  EXPECT_EQ(MarkAt(Trunc(gZak1HomingLaserPool[2][5].x), 210), MarkOf(gImgBLZ0_1));
  // Its segments end the ship with the laser box.
  gPlayerAlive = 1;
  gPlayerX = gZak1HomingLaserPool[2][3].x;
  gPlayerY = 200;
  gFrameSeconds = 0;
  Zak1HomingLaserMove();
  EXPECT_EQ(gPlayerAlive, 0);
}

TEST_F(BasicFamilies, FlyerShotsFlyLeftLeftDownAndLeftUp) {
  struct Case {
    const char* name;
    BulletSlot* shots;
    void (*fire)();
    void (*move)();
    void (*draw)();
    float dy;  // vertical step per eighth of a second
  };
  const Case cases[] = {
      {"ShotLeft", gZak8FlyerShotLeftPool, Zak8FlyerShotLeftFire, Zak8FlyerShotLeftMove,
       Zak8FlyerShotLeftDraw, 0},
      {"ShotLeftDown", gZak8FlyerShotLeftDownPool, Zak8FlyerShotLeftDownFire,
       Zak8FlyerShotLeftDownMove, Zak8FlyerShotLeftDownDraw, 2.5f},
      {"ShotLeftUp", gZak8FlyerShotLeftUpPool, Zak8FlyerShotLeftUpFire, Zak8FlyerShotLeftUpMove,
       Zak8FlyerShotLeftUpDraw, -2.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < 3; ++i) Place(gZak8Flyer[i], 400, 100 + 100 * i, 0, 0);
    SeedRand(5);
    c.fire();
    SeedRand(5);
    for (int i = 0; i < 3; ++i) {
      const BulletSlot& s = c.shots[i];
      EXPECT_EQ(s.active, 1);
      EXPECT_EQ(s.x, 422.0f);
      EXPECT_EQ(s.y, 130.0f + 100 * i);
      // The straight shot draws its own speed per slot; the slanted ones fly at 150.
      EXPECT_EQ(s.vx, c.dy == 0 ? static_cast<float>(Rand() % 70 + 140) : 150.0f) << i;
      EXPECT_EQ(s.vy, c.dy == 0 ? 0.0f : 20.0f);
    }
    const float vx = c.shots[0].vx;
    gPlayerAlive = 0;
    c.move();
    EXPECT_EQ(c.shots[0].x, 422.0f - vx * 0.125f);
    EXPECT_EQ(c.shots[0].y, 130.0f + c.dy);
    gvDraw::Clear();
    c.draw();
    EXPECT_EQ(MarkAt(Trunc(c.shots[0].x), Trunc(c.shots[0].y)), MarkOf(gImgVAL13));
  }
}

TEST_F(BasicFamilies, FlyerShotBoundsContactAndBomb) {
  for (const DisplayProfile* profile : {&kWideProfile, &kStdProfile}) {
    SCOPED_TRACE(profile->programName);
    Open(*profile);
    gFrameSeconds = 0;
    gPlayerAlive = 0;
    const float bottom = static_cast<float>(profile->enemyBottomY);
    struct Case {
      float x, y;
      bool stays;
    };
    // No limit at the top or on the right: a shot climbing up the screen stays in its pool.
    const Case cases[] = {
        {-16, 200, true},    {Below(-16), 200, false},
        {300, bottom, true}, {300, Above(bottom), false},
        {300, -5000, true},  {5000, 200, true},
    };
    for (BulletSlot* pool :
         {gZak8FlyerShotLeftPool, gZak8FlyerShotLeftDownPool, gZak8FlyerShotLeftUpPool}) {
      for (const Case& c : cases) {
        pool[1].active = 1;
        pool[1].x = c.x;
        pool[1].y = c.y;
        Zak8FlyerShotLeftMove();
        Zak8FlyerShotLeftDownMove();
        Zak8FlyerShotLeftUpMove();
        EXPECT_EQ(pool[1].active, c.stays ? 1 : 0) << c.x << ", " << c.y;
        pool[1].active = 0;
      }
    }
  }
  // The 16 x 16 bullet box, inclusive, and the bomb that parks the shot first.
  struct Touch {
    float ex, ey;
    int bomb;
    int alive;
  };
  const Touch touches[] = {
      {14, 24, 0, 0}, {30, 30, 0, 0}, {13.5f, 24, 0, 1}, {14, 30.5f, 0, 1}, {20, 27, 1, 1}};
  for (const Touch& t : touches) {
    gPlayerAlive = 1;
    gBombActive = t.bomb;
    BulletSlot& s = gZak8FlyerShotLeftUpPool[2];
    s.active = 1;
    s.x = gPlayerX + t.ex;
    s.y = gPlayerY + t.ey;
    Zak8FlyerShotLeftUpMove();
    EXPECT_EQ(gPlayerAlive, t.alive) << t.ex << ", " << t.ey << " bomb " << t.bomb;
  }
}

}  // namespace
}  // namespace enemytest
