/*
 * Rebuilds the ranking from fixed defaults and the high score on every call, then draws it, so no
 * entry carries over between calls.
 */
#include "play/ranking.h"

#include "engine/draw/draw.h"
#include "play/assets.h"
#include "play/hud.h"
#include "play/play_state.h"
#include "play/profile.h"

int32_t gRankingTable[7] = {};

namespace {

constexpr int32_t kRankingDefaults[7] = {100000000, 70000000, 30000000, 20000000,
                                         1000000,   700000,   50000};

}  // namespace

void RankingDraw() {
  // At most one entry is replaced, never shifted down.
  for (int i = 0; i < 7; ++i) gRankingTable[i] = kRankingDefaults[i];
  for (int i = 0; i < 7; ++i) {
    // The defaults descend, so the first entry reached is the best rank: a high score of
    // 25,000,000 replaces the 20,000,000 at rank 4.
    if (gHighScore >= gRankingTable[i] || gScore >= gRankingTable[i]) {
      gRankingTable[i] = gHighScore;
      break;
    }
  }
  const int top = Profile().playfieldTop;
  gvDraw::Blit(200, 40 + top, gImgRANKING1, 0, 0, 400, 100);
  for (int rank = 1; rank <= 7; ++rank) {
    // Rank 1 stands at y 165 and rank 7 at y 405, plus the playfield offset.
    const int y = 225 + 40 * rank - 100 + top;
    gvDraw::Blit(230, y, gImgSUJI09, 20 * rank, 0, 20 * rank + 20, 25);
    ForEachDigit("%09d", gRankingTable[rank - 1], 9, [y](int k, int d) {
      gvDraw::Blit(310 + 20 * k, y, gImgSUJI09, 20 * d, 0, 20 * d + 20, 25);
    });
  }
}
