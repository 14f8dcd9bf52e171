// ScoreAdd: the course multiplier and bomb-stock bonus, each course flag on its own, the
// cap and the high score.
#include <gtest/gtest.h>

#include "play/play_state.h"
#include "play/score.h"

namespace {

struct Case {
  int course1, course2, course3;
  int bombs;
  int start;
  int points;
  int score;
};

TEST(ScoreAdd, CourseMultiplierBombBonusAndCap) {
  const Case cases[] = {
      {1, 0, 0, 5, 0, 50, 55},
      {0, 1, 0, 5, 0, 50, 260},
      {0, 0, 1, 5, 0, 50, 600},
      {0, 0, 1, 0, 1000, 500, 6000},
      {0, 0, 0, 5, 1000, 50, 1000},   // no course chosen: nothing
      {1, 0, 1, 1, 0, 10, 11 + 120},  // each flag counts on its own
      {0, 0, 1, 5, 999999990, 50, 999999999},
      {0, 0, 1, 5, 999999999, 500, 999999999},
  };
  for (const Case& c : cases) {
    gCourse1Stage = c.course1;
    gCourse2Stages = c.course2;
    gCourse3Stages = c.course3;
    gBombStock = c.bombs;
    gScore = c.start;
    gHighScore = 500;
    ScoreAdd(c.points);
    EXPECT_EQ(gScore, c.score) << c.course1 << c.course2 << c.course3 << " +" << c.points;
    EXPECT_EQ(gHighScore, c.score > 500 ? c.score : 500);
  }
}

TEST(ScoreAdd, HighScoreOnlyRises) {
  gCourse1Stage = 1;
  gCourse2Stages = gCourse3Stages = 0;
  gBombStock = 0;
  gScore = 0;
  gHighScore = 10000;
  ScoreAdd(50);
  EXPECT_EQ(gScore, 50);
  EXPECT_EQ(gHighScore, 10000);
}

}  // namespace
