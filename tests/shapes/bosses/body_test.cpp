// The defeat sequence every boss's body shares, one table over bosses 1 to 8: nothing while
// the boss has hit points; the blasts scattered over the boss's own field (x then y from the
// generator, big blasts first), shown where the last step put them, with their cells running
// out. The points, the music stop and the hand-over, which differ by stage, are tested with
// the bosses' own tests.
#include "engine/system/convert.h"
#include "engine/system/random.h"
#include "families/bosses/core.h"
#include "families/bosses/defeat.h"
#include "families/extra_bosses/bosses.h"
#include "play/assets.h"
#include "tests/harness/enemy_fixture.h"

namespace enemytest {
namespace {

using BossBodyShape = EnemyTest;

struct DefeatRow {
  const char* name;
  void (*defeat)();
  float* hp;
  float* x;
  float* y;
  float* defeatTimer;
  BossExplosionSlot* big;
  BossExplosionSlot* small;
  int width, bigHeight, smallHeight;  // the field the blasts scatter over
  uint32_t seed;
};

#define BOSS(n) \
#n, n##Defeat, &g##n.hp, &g##n.x, &g##n.y, &g##n.defeatTimer, g##n##BigBlasts, g##n##SmallBlasts

const DefeatRow kBosses[] = {
    {BOSS(Boss1), 440, 360, 360, 777},  {BOSS(Boss2), 440, 280, 280, 777},
    {BOSS(Boss3), 460, 320, 320, 777},  {BOSS(Boss4), 440, 320, 310, 4321},
    {BOSS(Boss5), 380, 320, 320, 4321}, {BOSS(Boss6), 460, 330, 330, 4321},
    {BOSS(Boss7), 500, 350, 350, 4321}, {BOSS(Boss8), 480, 320, 320, 4321},
};

#undef BOSS

TEST_F(BossBodyShape, DefeatDoesNothingWhileTheBossHasHitPoints) {
  for (const DefeatRow& b : kBosses) {
    SCOPED_TRACE(b.name);
    *b.hp = 0.01f;
    const uint32_t state = RandState();
    const int plays = BomPlays();
    b.defeat();
    EXPECT_EQ(*b.defeatTimer, 0.0f);
    EXPECT_EQ(RandState(), state);
    EXPECT_EQ(BomPlays(), plays);
    EXPECT_EQ(b.big[0].x, -500.0f);
  }
}

TEST_F(BossBodyShape, DefeatBlastsScatterOverTheBossOwnFieldAndShowWhereTheLastStepPutThem) {
  for (const DefeatRow& b : kBosses) {
    SCOPED_TRACE(b.name);
    BossPoolsReset();
    *b.hp = -4;  // below 0 counts as 0
    *b.x = 150.5f;
    *b.y = 40;
    SeedRand(b.seed);
    const int plays = BomPlays();
    b.defeat();
    EXPECT_EQ(BomPlays(), plays + 1);
    EXPECT_EQ(*b.defeatTimer, 1.25f);

    // One number for x, then one for y, big blasts first: 28 numbers in all.
    SeedRand(b.seed);
    for (int i = 0; i < 8; ++i) {
      const int rx = Rand() % b.width;
      const int ry = Rand() % b.bigHeight;
      EXPECT_EQ(b.big[i].x, 150.5f + static_cast<float>(rx) - 100.0f) << "big " << i;
      EXPECT_EQ(b.big[i].y, 40.0f + static_cast<float>(ry)) << "big " << i;
      EXPECT_EQ(b.big[i].frame, 1);
    }
    for (int i = 0; i < 6; ++i) {
      const int rx = Rand() % b.width;
      const int ry = Rand() % b.smallHeight;
      EXPECT_EQ(b.small[i].x, 150.5f + static_cast<float>(rx) - 40.0f) << "small " << i;
      EXPECT_EQ(b.small[i].y, 40.0f + static_cast<float>(ry)) << "small " << i;
      EXPECT_EQ(b.small[i].frame, 1);
    }
    const uint32_t after = RandState();
    SeedRand(b.seed);
    for (int i = 0; i < 28; ++i) Rand();
    EXPECT_EQ(after, RandState());

    // The next step draws the cloud where the first one put it, with the next cells; the
    // last small blast is drawn over everything else.
    gvDraw::Clear();
    const int lastX = Trunc(b.small[5].x);
    const int lastY = Trunc(b.small[5].y);
    b.defeat();
    EXPECT_EQ(MarkAt(lastX, lastY), MarkOf(gImgZBAK1B, 1));

    // Big blasts have four cells, small ones ten.
    for (int i = 0; i < 2; ++i) b.defeat();
    EXPECT_EQ(b.big[0].frame, 0);
    EXPECT_EQ(b.small[0].frame, 4);
    for (int i = 0; i < 6; ++i) b.defeat();
    EXPECT_EQ(b.small[0].frame, 0);
  }
}

}  // namespace
}  // namespace enemytest
