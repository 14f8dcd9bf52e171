/*
 * Advances a formation record along its phase path, keeping all progress in the record itself, and
 * picks the picture cells for explosions and corner curves.
 */
#include "shapes/enemies/formation.h"

#include "play/play_state.h"

void AdvancePhasePath(WaveEnemySlot& r, const PhasePath& path) {
  r.y += r.vy * gFrameSeconds;
  r.x += r.vx * gFrameSeconds;
  r.phase += path.rate * gFrameSeconds;
  // Each band is tested on its own; between two bands the speeds stay as they were.
  for (int b = 0; b < kPhaseBands; ++b) {
    // A step longer than a band can jump it: 10.5 to 20.5 misses 11-20, so its speeds and shot are
    // skipped.
    if (kPhaseBandLow[b] <= r.phase && r.phase <= kPhaseBandHigh[b]) {
      const PhaseBand& band = path.bands[b];
      r.vx = band.vx;
      r.vy = band.vy;
      if (band.fire != nullptr && (path.fireGate == nullptr || path.fireGate())) band.fire();
    }
  }
  // Reset after the band tests, so the first band's speeds wait for the next call.
  if (r.phase >= kPhaseRestart) r.phase = 0;
}

void FormationExplosionPiece(int x, int y, int f) {
  if (gExplosionBlend == 1) {
    AddExplosionCell(x, y, gImgZBAK2B, f);
  } else {
    BlitExplosionCell(x, y, gImgZBAK2B, f);
  }
}

void CornerCurveSprite(int picture, int x, int y, float phase) {
  constexpr float kLow[5] = {0, 10, 20, 30, 40};
  constexpr float kHigh[5] = {10, 20, 30, 40, 100};
  for (int c = 0; c < 5; ++c) {
    // Phase 25 matches only c = 2, source columns 200 to 300; a negative phase draws nothing.
    if (kLow[c] <= phase && phase <= kHigh[c]) {
      gvDraw::Blit(x, y, picture, 100 * c, 0, 100 * c + 100, 100);
    }
  }
}
