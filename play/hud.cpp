/*
 * Draws the play counters and handles what follows once gLives is 0 or below. ContinuePromptShow
 * and ContinueAnswer work as a pair through gContinuePrompt and gPaused: the first sets both, the
 * second acts only while both are 1. GameOverSequence runs on its own clock, which it advances on
 * each call.
 */
#include "play/hud.h"

#include <cstdint>

#include "engine/draw/draw.h"
#include "engine/midi/midi.h"
#include "engine/system/convert.h"
#include "engine/system/globals.h"
#include "engine/timer/timer.h"
#include "play/assets.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/profile.h"
#include "play/ranking.h"

namespace {

// A small digit d of the strip in gImgMYMY, 7 x 10 pixels.
void SmallDigit(int x, int y, int d) {
  // Digit 3 is cut from x 29 to 36.
  gvDraw::Blit(x, y, gImgMYMY, 8 + 7 * d, 70, 15 + 7 * d, 80);
}

}  // namespace

void HudDraw() {
  const int top = Profile().playfieldTop;
  const int y = top + 6;
  ForEachDigit("%09d", gScore, 9, [top](int i, int d) {
    gvDraw::Blit(70 + 20 * i, top, gImgSUJI09, 20 * d, 0, 20 * d + 20, 25);
  });
  ForEachDigit("%09d", gHighScore, 9, [y](int i, int d) { SmallDigit(300 + 10 * i, y, d); });
  if (gLives >= 0) {
    ForEachDigit("%03d", gLives, 3, [y](int i, int d) { SmallDigit(440 + 10 * i, y, d); });
  }
  if (gBombStock >= 0) {
    ForEachDigit("%02d", gBombStock, 2, [y](int i, int d) { SmallDigit(520 + 10 * i, y, d); });
  }
  // The labels in front of the bomb and lives counters.
  gvDraw::Blit(490, y, gImgMYMY, 170, 70, 194, 80);
  gvDraw::Blit(410, y, gImgMYMY, 200, 70, 224, 80);
}

void ContinuePromptShow() {
  // The second test keeps a prompt that is already up from being set again.
  if (gLives > 0 || gContinuePrompt != 0) return;
  gvDraw::Blit(300, Profile().continuePromptY, gImgCONTINU1, 0, 0, 200, 100);
  gContinuePrompt = 1;
  gPaused = 1;
  gPlayerAlive = 0;
  gPlayerVelX = 0;
  gPlayerVelY = 0;
}

void ContinueAnswer() {
  if (gContinuePrompt != 1 || gPaused != 1 || gLastKey != 'Y') return;
  gPaused = 0;
  gContinuePrompt = 0;
  gBombStock = 5;
  // A death costs 16 lives, one per fragment of the last debris ring, so 111 lasts until the
  // seventh death, which leaves -1.
  gLives = 111;
  gScore = 0;
  gPlayerInvincible = 1;
  gPlayerAlive = 1;
}

void GameOverSequence() {
  if (gLives > 0) return;
  gGameOverClock += 20 * gFrameSeconds;
  gvMidi::Stop();
  if (gGameOverClock <= 150) {
    // The caption opens about the screen's middle; the height is whole pixels.
    const int h = Trunc(gGameOverCaptionHeight);
    const int y = static_cast<int>((static_cast<int64_t>(Profile().screenHeight) - h) / 2);
    gvDraw::BlitStretch(250, y, gImgMYMY, 81, 70, 136, 80, 300, h);
    gGameOverCaptionHeight += 30 * gFrameSeconds;
  }
  // Both ranges include 150, so a frame landing exactly there draws caption and ranking.
  if (gGameOverClock >= 150 && gGameOverClock <= 441) {
    gGameOverCaptionHeight = 0;
    RankingDraw();
  }
  if (gGameOverClock >= 441) {
    gGameMode = 1;
    gPrevGameMode = 0;
  }
}
