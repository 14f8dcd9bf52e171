/*
 * Runs the three defeat sequences through one shared step, giving it the boss's block, its two
 * blast pools, three numbers of its own and a table of where the game goes next. The functions
 * here keep no state of their own, so calling one twice in a frame takes two steps of the same
 * sequence.
 */
#include "families/bosses/defeat.h"

#include "families/bosses/core.h"
#include "play/play_state.h"
#include "shapes/bosses/body.h"

BossExplosionSlot gBoss1SmallBlasts[6] = {};
BossExplosionSlot gBoss1BigBlasts[8] = {};
BossExplosionSlot gBoss2SmallBlasts[6] = {};
BossExplosionSlot gBoss2BigBlasts[8] = {};
BossExplosionSlot gBoss3SmallBlasts[6] = {};
BossExplosionSlot gBoss3BigBlasts[8] = {};

namespace {

constexpr int kModeStage2 = 3;
constexpr int kModeStage3 = 4;
constexpr int kModeEnding = 10;
constexpr int kWipeSteps = 30;

// The mode that follows a boss for each course flag, in the order they are tested; the
// course select sets exactly one flag.
// clang-format off
const HandOver kBoss1HandOver[] = {
    {.courseFlag = &gCourse1Stage, .nextMode = kModeEnding, .wipeSteps = kWipeSteps},
    {.courseFlag = &gCourse2Stages, .nextMode = kModeStage2, .wipeSteps = kWipeSteps},
    {.courseFlag = &gCourse3Stages, .nextMode = kModeStage2, .wipeSteps = kWipeSteps},
};
// Course 1 has no row because it already ends after boss 1. Course 2 ends here, while course 3
// goes on to stage 3 and ends after boss 3.
const HandOver kBoss2HandOver[] = {
    {.courseFlag = &gCourse2Stages, .nextMode = kModeEnding, .wipeSteps = kWipeSteps},
    {.courseFlag = &gCourse3Stages, .nextMode = kModeStage3, .wipeSteps = kWipeSteps},
};
const HandOver kBoss3HandOver[] = {
    {.courseFlag = &gCourse3Stages, .nextMode = kModeEnding, .wipeSteps = kWipeSteps},
};
// clang-format on

}  // namespace

void Boss1Defeat() {
  DefeatStep(gBoss1, gBoss1BigBlasts, gBoss1SmallBlasts, {440, 360, 360}, kBoss1HandOver);
}
void Boss2Defeat() {
  DefeatStep(gBoss2, gBoss2BigBlasts, gBoss2SmallBlasts, {440, 280, 280}, kBoss2HandOver);
}
void Boss3Defeat() {
  DefeatStep(gBoss3, gBoss3BigBlasts, gBoss3SmallBlasts, {460, 320, 320}, kBoss3HandOver);
}
