// The later bosses' body: the body drawn at the truncated position, the damage flames of
// each row by hit points (bounds included, never at 0 or below), the flames running down
// their own step per frame and wrapping after the tenth, and the hit setters.
#include <string>
#include <vector>

#include "families/extra_bosses/bosses.h"
#include "tests/harness/enemy_fixture.h"

namespace enemytest {
namespace {

using ExtraBossBody = EnemyTest;

struct Flame {
  int dx, dy;   // from the boss's corner at flame frame 0
  int stepY;    // pixels down per flame frame
  float maxHp;  // shown while 0 < hit points <= maxHp
};

struct BodyBoss {
  const char* name;
  BossState<>* boss;
  void (*draw)();
  void (*hit)();
  int* picture;
  std::vector<Flame> flames;  // in drawing order
};

const BodyBoss kBodies[] = {
    {"boss 4",
     &gBoss4,
     Boss4Draw,
     Boss4Hit,
     &gImgBoss4,
     {{120, 30, 28, 90}, {200, 30, 28, 90}, {40, -50, 19, 70}, {280, -50, 19, 70}}},
    {"boss 5",
     &gBoss5,
     Boss5Draw,
     Boss5Hit,
     &gImgBoss5,
     {{30, 20, 28, 60}, {270, 20, 28, 60}, {150, 100, 28, 60}}},
    {"boss 6",
     &gBoss6,
     Boss6Draw,
     Boss6Hit,
     &gImgBoss6,
     {{70, 20, 28, 70}, {310, 20, 28, 70}, {190, 100, 28, 70}}},
    {"boss 7",
     &gBoss7,
     Boss7Draw,
     Boss7Hit,
     &gImgBoss7,
     {{150, 70, 28, 90}, {270, 70, 28, 90}, {90, 0, 28, 70}, {330, 0, 28, 70}}},
    {"boss 8",
     &gBoss8,
     Boss8Draw,
     Boss8Hit,
     &gImgBoss8,
     {{180, 130, 28, 90}, {220, 130, 28, 90}, {120, 70, 28, 70}, {280, 70, 28, 70}}},
};

// Hit points around every threshold of the five bosses.
const float kHitPoints[] = {91, 90, 70.5f, 70, 60.5f, 60, 0.5f, 0, -3};

// A flame cell is 80 x 80: a flame drawn later may cover the corner of an earlier one.
bool CoveredByLater(const std::vector<Flame>& flames, std::size_t k, float hp, int f) {
  const Flame& a = flames[k];
  for (std::size_t j = k + 1; j < flames.size(); ++j) {
    const Flame& b = flames[j];
    if (!(hp > 0 && hp <= b.maxHp)) continue;
    const int ax = a.dx, ay = a.dy + a.stepY * f;
    const int bx = b.dx, by = b.dy + b.stepY * f;
    if (bx <= ax && ax < bx + 80 && by <= ay && ay < by + 80) return true;
  }
  return false;
}

TEST_F(ExtraBossBody, BodyAndFlamesByHitPoints) {
  for (const BodyBoss& b : kBodies) {
    // A loaded stand-in shows where the body is drawn; the game never loads one.
    *b.picture = gImgBACK1;
    for (const float hp : kHitPoints) {
      for (const int f : {3, 9}) {
        SCOPED_TRACE(std::string(b.name) + " hp " + std::to_string(hp) + " frame " +
                     std::to_string(f));
        gvDraw::Clear();
        b.boss->x = 40.75f;  // drawn at 40, 60
        b.boss->y = 60.5f;
        b.boss->hp = hp;
        b.boss->flameFrame = f;
        b.boss->hitFlag = 1;
        b.boss->defeatTimer = 0;
        b.draw();
        EXPECT_EQ(MarkAt(40, 60), MarkOf(gImgBACK1));
        EXPECT_EQ(b.boss->hitFlag, 0);
        EXPECT_EQ(b.boss->flameFrame, f == 9 ? 0 : f + 1);
        for (std::size_t k = 0; k < b.flames.size(); ++k) {
          const Flame& fl = b.flames[k];
          const auto mark = MarkAt(40 + fl.dx, 60 + fl.dy + fl.stepY * f);
          const bool shown = hp > 0 && hp <= fl.maxHp;
          if (shown && !CoveredByLater(b.flames, k, hp, f)) {
            EXPECT_EQ(mark, MarkOf(gImgZBAK3B, f)) << "flame " << k;
          } else if (!shown) {
            EXPECT_NE(mark, MarkOf(gImgZBAK3B, f)) << "flame " << k;
          }
        }
        BossPoolsReset();
      }
    }
    *b.picture = 0;
  }
}

TEST_F(ExtraBossBody, UnloadedBodiesDrawEngineObjectZero) {
  // Nothing loads the later bosses' pictures: their handles stay 0.
  for (const int* picture :
       {&gImgBoss4, &gImgBoss5, &gImgBoss5Entrance, &gImgBoss6, &gImgBoss7, &gImgBoss8}) {
    EXPECT_EQ(*picture, 0);
  }
  gBoss6.x = 10;
  gBoss6.y = 10;
  Boss6Draw();  // draws whatever object 0 holds, without harm
  EXPECT_EQ(gBoss6.flameFrame, 1);
}

TEST_F(ExtraBossBody, EveryHitSetsTheFlagAndSoundsOnce) {
  for (const BodyBoss& b : kBodies) {
    SCOPED_TRACE(b.name);
    const float hp = b.boss->hp;
    const int before = BomPlays();
    b.hit();
    b.hit();
    EXPECT_EQ(BomPlays(), before + 2);
    EXPECT_EQ(b.boss->hitFlag, 1);
    EXPECT_EQ(b.boss->hp, hp);  // the hit passes lower the hit points, not the setter
    // The reset leaves the flag; the next draw clears it.
    BossPoolsReset();
    EXPECT_EQ(b.boss->hitFlag, 1);
    b.draw();
    EXPECT_EQ(b.boss->hitFlag, 0);
  }
}

}  // namespace
}  // namespace enemytest
