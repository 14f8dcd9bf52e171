// Blend and colour blits: a picture drawn over the back buffer with a colour operation per
// pixel (alpha and level blends, added and taken light, translucency gradients, channel
// filters, dimming, grey, box blur and soft edges). Source pixels of value 0 are transparent.
//
// Two ways of taking a pixel apart: field values keep each channel at its own width (a 6-bit
// green stays 6 bits), 5-bit values come from gPixelRgb and go back at the 5-bit positions
// or through the blend tables, so a 6-bit green leaves with its lowest bit 0.
#include <algorithm>
#include <cstdint>

#include "engine/draw/draw.h"
#include "engine/draw/picture_frame.h"

using draw_internal::Locks;
using draw_internal::PictureArea;
using draw_internal::PictureEffect;
using draw_internal::WithPicture;

namespace {

// Row r of the visible area: its source pixels and the back-buffer pixels they meet.
const uint16_t* SourceRow(Locks& locks, const PictureArea& a, int64_t r) {
  return locks.SourceRow(a.top + r) + a.left;
}
uint16_t* DestinationRow(Locks& locks, const PictureArea& a, int64_t r) {
  return locks.BackRow(a.y + r) + a.x;
}

// The largest box the blur averages; larger boxes would cost too much per pixel.
constexpr int kMaxBlurBox = 45;

struct Fields {
  int v[3];
};

Fields FieldsOf(uint16_t p) {
  return Fields{
      {(p >> gRedShift) & gRedMax, (p >> gGreenShift) & gGreenMax, (p >> gBlueShift) & gBlueMax}};
}

int FieldMax(int c) { return c == 0 ? gRedMax : c == 1 ? gGreenMax : gBlueMax; }

uint16_t FromFields(const int v[3]) {
  return static_cast<uint16_t>((v[0] << gRedShift) | (v[1] << gGreenShift) | (v[2] << gBlueShift));
}

uint16_t FromFiveBits(int r, int g, int b) {
  return static_cast<uint16_t>((r << gRedShift5) | (g << gGreenShift5) | (b << gBlueShift5));
}

// A channel computed in float, truncated toward zero. Weights outside 0 to 1 can carry it out
// of its field; it then stays at 0 or at the field's largest value.
int Channel(float value, int max) {
  if (!(value > 0.0f)) return 0;
  if (value >= static_cast<float>(max)) return max;
  return static_cast<int>(value);
}

// Levels index the 32-entry blend tables; others are taken as the nearest end.
int Level(int level) { return std::clamp(level, 0, 31); }

uint16_t Fade(const int k[3], uint16_t s, uint16_t d) {
  const uint8_t* sc = gPixelRgb[s];
  const uint8_t* dc = gPixelRgb[d];
  return static_cast<uint16_t>(gFadeTable[0][k[0]][sc[0]][dc[0]] |
                               gFadeTable[1][k[1]][sc[1]][dc[1]] |
                               gFadeTable[2][k[2]][sc[2]][dc[2]]);
}

// Per field: trunc(source weight · s + destination weight · d).
uint16_t Mix(const float sourceWeight[3], const float destinationWeight[3], uint16_t s,
             uint16_t d) {
  const Fields fs = FieldsOf(s), fd = FieldsOf(d);
  int out[3];
  for (int c = 0; c < 3; ++c)
    out[c] = Channel(sourceWeight[c] * static_cast<float>(fs.v[c]) +
                         destinationWeight[c] * static_cast<float>(fd.v[c]),
                     FieldMax(c));
  return FromFields(out);
}

int AlphaBlit(int x, int y, const float alpha[3], EngineObjectId object, int l, int t, int r,
              int b) {
  const float a[3] = {alpha[0], alpha[1], alpha[2]};
  const float rest[3] = {1.0f - alpha[0], 1.0f - alpha[1], 1.0f - alpha[2]};
  return PictureEffect(x, y, object, l, t, r, b, [&a, &rest](uint16_t s, uint16_t& d) {
    if (s != 0) d = Mix(a, rest, s, d);
  });
}

int FadeBlit(int x, int y, const int level[3], EngineObjectId object, int l, int t, int r, int b) {
  const int k[3] = {31 - Level(level[0]), 31 - Level(level[1]), 31 - Level(level[2])};
  return PictureEffect(x, y, object, l, t, r, b, [&k](uint16_t s, uint16_t& d) {
    if (s != 0) d = Fade(k, s, d);
  });
}

int DimBlit(int x, int y, const float factor[3], EngineObjectId object, int l, int t, int r,
            int b) {
  const float f[3] = {factor[0], factor[1], factor[2]};
  const float none[3] = {0.0f, 0.0f, 0.0f};
  return PictureEffect(x, y, object, l, t, r, b, [&f, &none](uint16_t s, uint16_t& d) {
    if (s != 0) d = Mix(f, none, s, 0);
  });
}

int DarkenBlit(int x, int y, const int level[3], EngineObjectId object, int l, int t, int r,
               int b) {
  const int k[3] = {31 - Level(level[0]), 31 - Level(level[1]), 31 - Level(level[2])};
  return PictureEffect(x, y, object, l, t, r, b, [&k](uint16_t s, uint16_t& d) {
    if (s == 0) return;
    const uint8_t* sc = gPixelRgb[s];
    d = static_cast<uint16_t>(gSubTable[0][sc[0]][k[0]] | gSubTable[1][sc[1]][k[1]] |
                              gSubTable[2][sc[2]][k[2]]);
  });
}

// Translucency weights of the alpha gradient: destination weights that fall by 1/32 a step.
struct AlphaWeights {
  float beta[3];
  void Fall() {
    for (float& b : beta) {
      b -= 0.03125f;
      if (b < 0.0f) b = 0.0f;
    }
  }
  uint16_t Blend(uint16_t s, uint16_t d) const {
    const float a[3] = {1.0f - beta[0], 1.0f - beta[1], 1.0f - beta[2]};
    return Mix(a, beta, s, d);
  }
};

// Fade-table rows of the level gradient: k falls by 1 a step and stops at 0.
struct FadeWeights {
  int k[3];
  void Fall() {
    for (int& v : k)
      if (v != 0) --v;
  }
  uint16_t Blend(uint16_t s, uint16_t d) const { return Fade(k, s, d); }
};

// The gradient counting: along each row (the weights starting afresh on every row) or, when
// vertical, once per row for the whole picture. Column or row n counts when it lies past
// start; every step counts the weights fall once. Transparent pixels count too.
template <typename Weights>
int GradientBlit(int x, int y, int vertical, int start, int step, const Weights& initial,
                 EngineObjectId object, int l, int t, int r, int b) {
  const uint16_t first = static_cast<uint16_t>(start);
  return WithPicture(x, y, object, l, t, r, b, [&](const PictureArea& a, Locks& locks) {
    Weights weights = initial;
    int counter = 0;
    auto count = [&](int64_t n) {
      if (static_cast<uint64_t>(n) > first && ++counter >= step) {
        counter = 0;
        weights.Fall();
      }
    };
    for (int64_t row = 0; row < a.h; ++row) {
      if (vertical) {
        count(row);
      } else {
        weights = initial;
        counter = 0;
      }
      const uint16_t* s = SourceRow(locks, a, row);
      uint16_t* d = DestinationRow(locks, a, row);
      for (int64_t c = 0; c < a.w; ++c) {
        if (!vertical) count(c);
        if (s[c] != 0) d[c] = weights.Blend(s[c], d[c]);
      }
    }
  });
}

}  // namespace

int gvDraw::BlitAlpha(int x, int y, float alpha, EngineObjectId object, int l, int t, int r,
                      int b) {
  const float a[3] = {alpha, alpha, alpha};
  return AlphaBlit(x, y, a, object, l, t, r, b);
}

int gvDraw::BlitAlphaRGB(int x, int y, float alphaR, float alphaG, float alphaB,
                         EngineObjectId object, int l, int t, int r, int b) {
  const float a[3] = {alphaR, alphaG, alphaB};
  return AlphaBlit(x, y, a, object, l, t, r, b);
}

int gvDraw::BlitFade(int x, int y, int level, EngineObjectId object, int l, int t, int r, int b) {
  const int levels[3] = {level, level, level};
  return FadeBlit(x, y, levels, object, l, t, r, b);
}

int gvDraw::BlitFadeRGB(int x, int y, int levelR, int levelG, int levelB, EngineObjectId object,
                        int l, int t, int r, int b) {
  const int levels[3] = {levelR, levelG, levelB};
  return FadeBlit(x, y, levels, object, l, t, r, b);
}

int gvDraw::BlitAlphaGradient(int x, int y, float alphaR, float alphaG, float alphaB, int vertical,
                              int start, int step, EngineObjectId object, int l, int t, int r,
                              int b) {
  const AlphaWeights initial{{1.0f - alphaR, 1.0f - alphaG, 1.0f - alphaB}};
  return GradientBlit(x, y, vertical, start, step, initial, object, l, t, r, b);
}

int gvDraw::BlitFadeGradient(int x, int y, int levelR, int levelG, int levelB, int vertical,
                             int start, int step, EngineObjectId object, int l, int t, int r,
                             int b) {
  const FadeWeights initial{{31 - Level(levelR), 31 - Level(levelG), 31 - Level(levelB)}};
  return GradientBlit(x, y, vertical, start, step, initial, object, l, t, r, b);
}

int gvDraw::BlitAddAlpha(int x, int y, float alpha, EngineObjectId object, int l, int t, int r,
                         int b) {
  const int k = Channel(31.0f - 31.0f * alpha, 31);
  return PictureEffect(x, y, object, l, t, r, b, [k](uint16_t s, uint16_t& d) {
    if (s == 0) return;
    const uint8_t* sc = gPixelRgb[s];
    const uint8_t* dc = gPixelRgb[d];
    d = static_cast<uint16_t>(gAddTable[0][k][sc[0]][dc[0]] | gAddTable[1][k][sc[1]][dc[1]] |
                              gAddTable[2][k][sc[2]][dc[2]]);
  });
}

// Every destination channel loses the source's red.
int gvDraw::BlitSub(int x, int y, EngineObjectId object, int l, int t, int r, int b) {
  return PictureEffect(x, y, object, l, t, r, b, [](uint16_t s, uint16_t& d) {
    if (s == 0) return;
    const int red = gPixelRgb[s][0];
    const uint8_t* dc = gPixelRgb[d];
    d = static_cast<uint16_t>(gSubTable[0][dc[0]][red] | gSubTable[1][dc[1]][red] |
                              gSubTable[2][dc[2]][red]);
  });
}

// An opaque pixel beside transparent ones takes the average of itself and the back buffer
// behind those neighbours, so the picture's outline blends into what lies under it.
int gvDraw::BlitSoftEdge(int x, int y, EngineObjectId object, int l, int t, int r, int b) {
  return WithPicture(x, y, object, l, t, r, b, [](const PictureArea& a, Locks& locks) {
    for (int64_t row = 0; row < a.h; ++row) {
      const uint16_t* s = SourceRow(locks, a, row);
      uint16_t* d = DestinationRow(locks, a, row);
      for (int64_t c = 0; c < a.w; ++c) {
        if (s[c] == 0) continue;
        int sum[3] = {gPixelRgb[s[c]][0], gPixelRgb[s[c]][1], gPixelRgb[s[c]][2]};
        int count = 1;
        auto take = [&](uint16_t neighbour, uint16_t behind) {
          if (neighbour != 0) return;
          for (int k = 0; k < 3; ++k) sum[k] += gPixelRgb[behind][k];
          ++count;
        };
        if (c > 0) take(s[c - 1], d[c - 1]);
        if (c < a.w - 1) take(s[c + 1], d[c + 1]);
        if (row > 0) take(SourceRow(locks, a, row - 1)[c], DestinationRow(locks, a, row - 1)[c]);
        if (row < a.h - 1)
          take(SourceRow(locks, a, row + 1)[c], DestinationRow(locks, a, row + 1)[c]);
        d[c] = count > 1 ? FromFiveBits(sum[0] / count, sum[1] / count, sum[2] / count) : s[c];
      }
    }
  });
}

int gvDraw::BlitChannel(int x, int y, int keepR, int keepG, int keepB, EngineObjectId object, int l,
                        int t, int r, int b) {
  const uint16_t mask = static_cast<uint16_t>((keepR ? gRedMask : 0) | (keepG ? gGreenMask : 0) |
                                              (keepB ? gBlueMask : 0));
  return PictureEffect(x, y, object, l, t, r, b, [mask](uint16_t s, uint16_t& d) {
    if (s != 0) d = static_cast<uint16_t>(s & mask);
  });
}

int gvDraw::BlitDim(int x, int y, float factor, EngineObjectId object, int l, int t, int r, int b) {
  const float f[3] = {factor, factor, factor};
  return DimBlit(x, y, f, object, l, t, r, b);
}

int gvDraw::BlitDimRGB(int x, int y, float factorR, float factorG, float factorB,
                       EngineObjectId object, int l, int t, int r, int b) {
  const float f[3] = {factorR, factorG, factorB};
  return DimBlit(x, y, f, object, l, t, r, b);
}

int gvDraw::BlitDarken(int x, int y, int level, EngineObjectId object, int l, int t, int r, int b) {
  const int levels[3] = {level, level, level};
  return DarkenBlit(x, y, levels, object, l, t, r, b);
}

int gvDraw::BlitDarkenRGB(int x, int y, int levelR, int levelG, int levelB, EngineObjectId object,
                          int l, int t, int r, int b) {
  const int levels[3] = {levelR, levelG, levelB};
  return DarkenBlit(x, y, levels, object, l, t, r, b);
}

// Each opaque pixel becomes the average of the n x n box of source pixels that starts at it,
// transparent ones counting as black. At the right and bottom edges of the visible area the
// box moves inward; where the area itself is narrower than n, the box is cut to the area.
int gvDraw::BlitBlur(int x, int y, int n, EngineObjectId object, int l, int t, int r, int b) {
  if (n < 1 || n > kMaxBlurBox) return 1;
  return WithPicture(x, y, object, l, t, r, b, [n](const PictureArea& a, Locks& locks) {
    const int64_t nx = std::min<int64_t>(n, a.w), ny = std::min<int64_t>(n, a.h);
    for (int64_t row = 0; row < a.h; ++row) {
      const uint16_t* s = SourceRow(locks, a, row);
      uint16_t* d = DestinationRow(locks, a, row);
      const int64_t top = std::min(row, a.h - ny);
      for (int64_t c = 0; c < a.w; ++c) {
        if (s[c] == 0) continue;
        const int64_t left = std::min(c, a.w - nx);
        int sum[3] = {0, 0, 0};
        for (int64_t by = top; by < top + ny; ++by) {
          const uint16_t* box = SourceRow(locks, a, by);
          for (int64_t bx = left; bx < left + nx; ++bx) {
            const uint8_t* rgb = gPixelRgb[box[bx]];
            sum[0] += rgb[0];
            sum[1] += rgb[1];
            sum[2] += rgb[2];
          }
        }
        const int cells = static_cast<int>(nx * ny);
        d[c] = FromFiveBits(sum[0] / cells, sum[1] / cells, sum[2] / cells);
      }
    }
  });
}

int gvDraw::BlitGrey(int x, int y, EngineObjectId object, int l, int t, int r, int b) {
  return PictureEffect(x, y, object, l, t, r, b, [](uint16_t s, uint16_t& d) {
    if (s == 0) return;
    const uint8_t* sc = gPixelRgb[s];
    const int v = gGreyTable[sc[0] + sc[1] + sc[2]];
    d = FromFiveBits(v, v, v);
  });
}
