#include "play/score.h"

#include <cstdint>

#include "play/play_state.h"

namespace {
constexpr int64_t kScoreCap = 999999999;
}

void ScoreAdd(int points) {
  // Summed in 64 bits so that the cap, not a wrap, ends any award that runs past it.
  int64_t score = gScore;
  const int64_t p = points;
  const int64_t bombs = gBombStock;
  // Each course flag is tested on its own.
  if (gCourse1Stage == 1) score += p + bombs;
  if (gCourse2Stages == 1) score += 5 * p + 2 * bombs;
  if (gCourse3Stages == 1) score += 10 * p + 20 * bombs;
  if (score > kScoreCap) score = kScoreCap;
  gScore = static_cast<int32_t>(score);
  if (gScore > gHighScore) gHighScore = gScore;
}
