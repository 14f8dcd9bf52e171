// The HUD read back from the back buffer (the large score digits by their cell marks, the
// small digits by their pixels), the ranking table and its rows, and the game-over sequence.
#include <string>
#include <vector>

#include "engine/midi/midi.h"
#include "play/hud.h"
#include "play/ranking.h"
#include "tests/stage/stage_fixture.h"

namespace stagetest {
namespace {

using harness::PictureMatch;

bool BlockIs(int x, int y, int picture, int left, int top, int w, int h) {
  return PictureMatch(x, y, picture, left, top, w, h) > 0;
}

bool BlankBlock(int x, int y, int w, int h) {
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      if (harness::BackBufferPixel(x + i, y + j) != 0) return false;
    }
  }
  return true;
}

// The small digits drawn at x0, x0 + 10, ...: each character is the digit whose 7 x 10
// cell of gImgMYMY lies there (of several that fit, the fullest), ' ' for nothing drawn,
// '?' for anything else.
std::string SmallDigits(int x0, int y, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    const int x = x0 + 10 * i;
    char c = BlankBlock(x, y, 7, 10) ? ' ' : '?';
    int best = 0;
    for (int d = 0; d < 10; ++d) {
      const int match = PictureMatch(x, y, gImgMYMY, 8 + 7 * d, 70, 7, 10);
      if (match > best) {
        best = match;
        c = static_cast<char>('0' + d);
      }
    }
    text += c;
  }
  return text;
}

// The large digits at x0, x0 + 20, ... by their cell marks.
std::string LargeDigits(int x0, int y, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    const auto mark = MarkAt(x0 + 20 * i, y);
    if (!mark) {
      text += BlankBlock(x0 + 20 * i, y, 20, 25) ? ' ' : '?';
    } else {
      text += mark->picture == gImgSUJI09 - 4 ? static_cast<char>('0' + mark->cell) : '?';
    }
  }
  return text;
}

using Hud = StageTest;

TEST_F(Hud, CountersReadBackAsTheirDigits) {
  struct Case {
    int score, high, lives, bombs;
    std::string scoreText, highText, livesText, bombsText;
  };
  const Case cases[] = {
      {123456789, 987654321, 999, 5, "123456789", "987654321", "999", "05"},
      {0, 500, 111, 0, "000000000", "000000500", "111", "00"},
      // Minus signs are skipped; negative lives or bombs show no digits at all.
      {-5, 500, -1, -3, " 00000005", "000000500", "   ", "  "},
      // Only the leading characters fit.
      {1234567890, 1234567890, 1000, 123, "123456789", "123456789", "100", "12"},
  };
  for (const DisplayProfile* profile : {&kWideProfile, &kStdProfile}) {
    SCOPED_TRACE(profile->programName);
    Open(*profile);
    const int top = profile->playfieldTop;
    for (const Case& c : cases) {
      gScore = c.score;
      gHighScore = c.high;
      gLives = c.lives;
      gBombStock = c.bombs;
      gvDraw::Clear();
      HudDraw();
      EXPECT_EQ(LargeDigits(70, top, 9), c.scoreText);
      EXPECT_EQ(SmallDigits(300, top + 6, 9), c.highText);
      EXPECT_EQ(SmallDigits(440, top + 6, 3), c.livesText);
      EXPECT_EQ(SmallDigits(520, top + 6, 2), c.bombsText);
      // The labels stay whatever the counters hold.
      EXPECT_TRUE(BlockIs(490, top + 6, gImgMYMY, 170, 70, 24, 10));
      EXPECT_TRUE(BlockIs(410, top + 6, gImgMYMY, 200, 70, 24, 10));
    }
  }
}

TEST_F(Hud, HudCountsDuringPlay) {
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(h_->RunFrame());
  EXPECT_EQ(LargeDigits(70, 0, 9), "000000000");
  EXPECT_EQ(SmallDigits(440, 6, 3), "999");
  EXPECT_EQ(SmallDigits(520, 6, 2), "05");
  gScore = 4321;
  gLives = 983;
  ASSERT_TRUE(h_->RunFrame());
  EXPECT_EQ(LargeDigits(70, 0, 9), "000004321");
  EXPECT_EQ(SmallDigits(440, 6, 3), "983");
}

TEST_F(Hud, RankingPutsTheHighScoreInTheFirstEntryItReaches) {
  struct Case {
    int high, score;
    std::vector<int32_t> table;
  };
  const std::vector<Case> cases = {
      {80000000, 0, {100000000, 80000000, 30000000, 20000000, 1000000, 700000, 50000}},
      {500, 500, {100000000, 70000000, 30000000, 20000000, 1000000, 700000, 50000}},
      {1000000, 0, {100000000, 70000000, 30000000, 20000000, 1000000, 700000, 50000}},
      {1000001, 0, {100000000, 70000000, 30000000, 20000000, 1000001, 700000, 50000}},
      {999999999, 0, {999999999, 70000000, 30000000, 20000000, 1000000, 700000, 50000}},
      // The score alone can choose the entry; the high score is what goes in.
      {600000, 800000, {100000000, 70000000, 30000000, 20000000, 1000000, 600000, 50000}},
  };
  for (const Case& c : cases) {
    gHighScore = c.high;
    gScore = c.score;
    RankingDraw();
    EXPECT_EQ(std::vector<int32_t>(gRankingTable, gRankingTable + 7), c.table) << c.high;
  }
}

TEST_F(Hud, RankingRowsShowRankAndEntry) {
  for (const DisplayProfile* profile : {&kWideProfile, &kStdProfile}) {
    SCOPED_TRACE(profile->programName);
    Open(*profile);
    const int top = profile->playfieldTop;
    gHighScore = 80000000;
    gvDraw::Clear();
    RankingDraw();
    EXPECT_EQ(MarkAt(200, 40 + top), MarkOf(gImgRANKING1));
    for (int rank = 1; rank <= 7; ++rank) {
      const int y = 125 + 40 * rank + top;
      EXPECT_EQ(MarkAt(230, y), MarkOf(gImgSUJI09, rank)) << rank;
    }
    EXPECT_EQ(LargeDigits(310, 205 + top, 9), "080000000");
    EXPECT_EQ(LargeDigits(310, 405 + top, 9), "000050000");
  }
}

TEST_F(Hud, GameOverWaitsForTheLastLifeThenShowsCaptionRankingAndLeaves) {
  gLives = 1;
  gFrameSeconds = 0.125f;
  GameOverSequence();
  EXPECT_EQ(gGameOverClock, 0.0f);

  gLives = 0;
  gGameOverCaptionHeight = 100;
  gvMidi::Play("MIDI/QXNM1.MID", 1);
  gvDraw::Clear();
  GameOverSequence();
  EXPECT_EQ(gGameOverClock, 2.5f);
  EXPECT_EQ(gGameOverCaptionHeight, 103.75f);
  EXPECT_TRUE(SawMidi("stop midi"));
  // The caption stands 100 px high about the middle of the screen: (480 - 100) / 2 = 190.
  EXPECT_FALSE(BlankBlock(250, 190, 300, 100));
  EXPECT_TRUE(BlankBlock(250, 160, 300, 30));
  EXPECT_TRUE(BlankBlock(250, 290, 300, 30));
  const size_t commands = h_->MidiCommands().size();
  GameOverSequence();
  EXPECT_EQ(h_->MidiCommands().size(), commands);  // nothing left to stop

  // At exactly 150 both the caption and the ranking run; at 441 the ranking and the return.
  gFrameSeconds = 0;
  gGameOverClock = 150;
  gvDraw::Clear();
  GameOverSequence();
  EXPECT_EQ(gGameOverCaptionHeight, 0.0f);
  EXPECT_EQ(MarkAt(200, 40), MarkOf(gImgRANKING1));
  EXPECT_EQ(gGameMode, 2);

  gGameOverClock = 441;
  gvDraw::Clear();
  GameOverSequence();
  EXPECT_EQ(MarkAt(200, 40), MarkOf(gImgRANKING1));
  EXPECT_EQ(gGameMode, 1);
  EXPECT_EQ(gPrevGameMode, 0);
}

}  // namespace
}  // namespace stagetest
