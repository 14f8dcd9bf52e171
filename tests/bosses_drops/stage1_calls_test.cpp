// Stage 1 moves and draws boss 1's drop pairs and bombs in every frame that is not paused,
// whether or not the boss is in play.
#include "families/bosses/bombs.h"
#include "families/bosses/twin_drops.h"
#include "tests/stage/stage_fixture.h"

namespace stagetest {
namespace {

using Stage1Drops = StageTest;

TEST_F(Stage1Drops, EveryFrameMovesAndDrawsBoss1sDropsAndBombs) {
  BulletSlot* records[] = {&gBoss1TwinDropPool[0],       &gBoss1SplitDropPool[1],
                           &gBoss1SmallTwinDropAPool[2], &gBoss1SmallTwinDropBPool[3],
                           &gBoss1Bomb2Pool[0],          &gBoss1Bomb3Pool[1],
                           &gBoss1Bomb4Pool[2]};
  for (BulletSlot* r : records) {
    r->active = 1;
    r->x = 700;
    r->y = 100;
  }
  Frame(0.125f);
  for (BulletSlot* r : records) EXPECT_GT(r->y, 100.0f);
  // The middle bomb of three falls straight down at 220 px/s and shows where it landed.
  EXPECT_EQ(gBoss1Bomb3Pool[1].y, 127.5f);
  EXPECT_EQ(MarkAt(700, 127), (assetmarks::Mark{gImgVAL12 - 4, 0}));
}

}  // namespace
}  // namespace stagetest
