#include "platform/scale.h"

#include <algorithm>
#include <cstring>

#include "platform/multiversion.h"

namespace pf {
namespace {

// Channels are carried in their own units (0-31 or 0-63) as floats and turned into 8-bit
// levels only when packed.
constexpr float kLevel5 = 255.0f / 31, kLevel6 = 255.0f / 63;

// The taps along one axis: output pixel i's centre in the enlarged picture (size * factor
// pixels drawn onto `size` output pixels), less half a pixel, is n / d with exact integers.
// The last source pixel is reached as the second tap at full weight, so that the pair of taps
// never reaches past the picture (a picture one pixel across has no pair: see RowAcross).
void MakeTaps(int sourceSize, int factor, int size, std::vector<int32_t>* first,
              std::vector<float>* weight) {
  first->assign(size, 0);
  weight->assign(size, 0);
  const int64_t enlarged = int64_t{sourceSize} * factor;
  const int64_t d = 2 * int64_t{size};
  for (int i = 0; i < size; ++i) {
    const int64_t n = (2 * int64_t{i} + 1) * enlarged - size;
    const int64_t tap = n >= 0 ? n / d : -((-n + d - 1) / d);  // rounded down
    const int64_t a = std::clamp<int64_t>(tap, 0, enlarged - 1) / factor;
    const int64_t b = std::clamp<int64_t>(tap + 1, 0, enlarged - 1) / factor;
    float w = b == a ? 0.0f : static_cast<float>(static_cast<double>(n - tap * d) / d);
    int64_t at = a;
    if (b == a && a == sourceSize - 1 && sourceSize > 1) {
      at = a - 1;
      w = 1.0f;
    }
    (*first)[i] = static_cast<int32_t>(at);
    (*weight)[i] = w;
  }
}

// The horizontal pass of one source row: each output column blends its pair of source pixels
// (read as one 32-bit word). Built for the baseline instruction set, AVX2 and AVX-512, chosen
// at run time, as are the passes below.
PF_TARGET_CLONES void ResampleAcross(const uint16_t* __restrict source,
                                     const int32_t* __restrict first,
                                     const float* __restrict weight, float* __restrict red,
                                     float* __restrict green, float* __restrict blue, int count) {
  for (int x = 0; x < count; ++x) {
    uint32_t pair;
    std::memcpy(&pair, source + first[x], 4);
    const float ra = static_cast<float>(pair >> 11 & 31), rb = static_cast<float>(pair >> 27);
    const float ga = static_cast<float>(pair >> 5 & 63), gb = static_cast<float>(pair >> 21 & 63);
    const float ba = static_cast<float>(pair & 31), bb = static_cast<float>(pair >> 16 & 31);
    const float w = weight[x];
    red[x] = ra + (rb - ra) * w;
    green[x] = ga + (gb - ga) * w;
    blue[x] = ba + (bb - ba) * w;
  }
}

// A source row at its own width: the channels as they are.
PF_TARGET_CLONES void SplitChannels(const uint16_t* __restrict source, float* __restrict red,
                                    float* __restrict green, float* __restrict blue, int count) {
  for (int x = 0; x < count; ++x) {
    const uint32_t p = source[x];
    red[x] = static_cast<float>(p >> 11);
    green[x] = static_cast<float>(p >> 5 & 63);
    blue[x] = static_cast<float>(p & 31);
  }
}

inline uint32_t PackPixel(float r, float g, float b, const PixelLayout32& layout) {
  return static_cast<uint32_t>(r * kLevel5 + 0.5f) << layout.redShift |
         static_cast<uint32_t>(g * kLevel6 + 0.5f) << layout.greenShift |
         static_cast<uint32_t>(b * kLevel5 + 0.5f) << layout.blueShift | layout.fill;
}

// The vertical pass: two rows blended, rounded to 8-bit levels and packed.
PF_TARGET_CLONES void BlendDown(const float* __restrict r0, const float* __restrict g0,
                                const float* __restrict b0, const float* __restrict r1,
                                const float* __restrict g1, const float* __restrict b1,
                                float weight, uint32_t* __restrict out, int count,
                                PixelLayout32 layout) {
  for (int x = 0; x < count; ++x) {
    out[x] = PackPixel(r0[x] + (r1[x] - r0[x]) * weight, g0[x] + (g1[x] - g0[x]) * weight,
                       b0[x] + (b1[x] - b0[x]) * weight, layout);
  }
}

// A row where the second tap weighs nothing: one row packed.
PF_TARGET_CLONES void Pack(const float* __restrict r0, const float* __restrict g0,
                           const float* __restrict b0, uint32_t* __restrict out, int count,
                           PixelLayout32 layout) {
  for (int x = 0; x < count; ++x) out[x] = PackPixel(r0[x], g0[x], b0[x], layout);
}

// The picture at its own size: each pixel widened.
PF_TARGET_CLONES void Widen(const uint16_t* __restrict source, uint32_t* __restrict out, int count,
                            PixelLayout32 layout) {
  for (int x = 0; x < count; ++x) {
    const uint32_t p = source[x];
    out[x] = PackPixel(static_cast<float>(p >> 11), static_cast<float>(p >> 5 & 63),
                       static_cast<float>(p & 31), layout);
  }
}

const uint16_t* SourceRow(const uint16_t* source, ptrdiff_t pitchBytes, int row) {
  return reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(source) +
                                           row * pitchBytes);
}

}  // namespace

void PictureScaler::Prepare(int sourceWidth, int sourceHeight, int width, int height, int factor) {
  factor = std::max(factor, 1);
  if (sourceWidth == sourceWidth_ && sourceHeight == sourceHeight_ && width == width_ &&
      height == height_ && factor == factor_)
    return;
  sourceWidth_ = sourceWidth;
  sourceHeight_ = sourceHeight;
  width_ = width;
  height_ = height;
  factor_ = factor;
  if (sourceWidth <= 0 || sourceHeight <= 0 || width <= 0 || height <= 0) return;
  MakeTaps(sourceWidth, factor, width, &columns_.first, &columns_.weight);
  MakeTaps(sourceHeight, factor, height, &rows_.first, &rows_.weight);
  sameWidth_ = width == sourceWidth && factor == 1;  // each column on its own source pixel
  for (Across& a : across_) {
    a.row = -1;
    a.red.assign(width, 0);
    a.green.assign(width, 0);
    a.blue.assign(width, 0);
  }
}

// Source row `row` resampled across, made in the slot that does not hold row `keep`.
const PictureScaler::Across& PictureScaler::RowAcross(const uint16_t* source,
                                                      ptrdiff_t sourcePitchBytes, int row,
                                                      int keep) {
  for (const Across& a : across_)
    if (a.row == row) return a;
  Across& a = across_[across_[0].row == keep ? 1 : 0];
  const uint16_t* pixels = SourceRow(source, sourcePitchBytes, row);
  if (sameWidth_) {
    SplitChannels(pixels, a.red.data(), a.green.data(), a.blue.data(), width_);
  } else if (sourceWidth_ == 1) {
    // A row of one pixel has no second one to read as the pair: every column shows that pixel.
    SplitChannels(pixels, a.red.data(), a.green.data(), a.blue.data(), 1);
    std::fill(a.red.begin() + 1, a.red.end(), a.red[0]);
    std::fill(a.green.begin() + 1, a.green.end(), a.green[0]);
    std::fill(a.blue.begin() + 1, a.blue.end(), a.blue[0]);
  } else {
    ResampleAcross(pixels, columns_.first.data(), columns_.weight.data(), a.red.data(),
                   a.green.data(), a.blue.data(), width_);
  }
  a.row = row;
  return a;
}

void PictureScaler::Scale(const uint16_t* source, ptrdiff_t sourcePitchBytes, uint32_t* destination,
                          ptrdiff_t destinationPitchBytes, const PixelLayout32& layout) {
  if (!source || !destination || width_ <= 0 || height_ <= 0 || sourceWidth_ <= 0 ||
      sourceHeight_ <= 0)
    return;
  // The picture changes every time: rows resampled across last time are stale.
  for (Across& a : across_) a.row = -1;
  auto* out = reinterpret_cast<uint8_t*>(destination);
  for (int y = 0; y < height_; ++y, out += destinationPitchBytes) {
    auto* row = reinterpret_cast<uint32_t*>(out);
    const int top = rows_.first[y];
    const float weight = rows_.weight[y];
    if (weight == 0 && sameWidth_) {
      Widen(SourceRow(source, sourcePitchBytes, top), row, width_, layout);
      continue;
    }
    const Across& a = RowAcross(source, sourcePitchBytes, top, top + 1);
    if (weight == 0) {
      Pack(a.red.data(), a.green.data(), a.blue.data(), row, width_, layout);
      continue;
    }
    const Across& b = RowAcross(source, sourcePitchBytes, top + 1, top);
    BlendDown(a.red.data(), a.green.data(), a.blue.data(), b.red.data(), b.green.data(),
              b.blue.data(), weight, row, width_, layout);
  }
}

void PictureScaler::ScaleTo(const PictureFit& fit, const uint16_t* source, int sourceWidth,
                            int sourceHeight, ptrdiff_t sourcePitchBytes, uint32_t* destination,
                            ptrdiff_t destinationPitchBytes, const PixelLayout32& layout) {
  Prepare(sourceWidth, sourceHeight, fit.width, fit.height, fit.factor);
  Scale(source, sourcePitchBytes, destination, destinationPitchBytes, layout);
}

PictureFit FitPicture(int areaWidth, int areaHeight, int width, int height) {
  if (areaWidth <= 0 || areaHeight <= 0 || width <= 0 || height <= 0)
    return PictureFit{0, 0, width, height, 1};
  // The largest size of the picture's shape within the area, in whole pixels.
  int fitW = areaWidth, fitH = areaHeight;
  if (int64_t{areaWidth} * height > int64_t{areaHeight} * width) {
    fitW = static_cast<int>(int64_t{areaHeight} * width / height);
  } else {
    fitH = static_cast<int>(int64_t{areaWidth} * height / width);
  }
  // The whole multiple at or above the fitting size.
  int factor = std::max(1, static_cast<int>((fitW + width - 1) / width));
  factor = std::max(factor, static_cast<int>((fitH + height - 1) / height));
  return PictureFit{(areaWidth - fitW) / 2, (areaHeight - fitH) / 2, fitW, fitH, factor};
}

bool FitInsideArea(int areaWidth, int areaHeight, int width, int height, PictureFit* fit) {
  if (areaWidth <= 0 || areaHeight <= 0 || width <= 0 || height <= 0) return false;
  *fit = FitPicture(areaWidth, areaHeight, width, height);
  return fit->width > 0 && fit->height > 0 && fit->x >= 0 && fit->y >= 0 &&
         fit->x + fit->width <= areaWidth && fit->y + fit->height <= areaHeight;
}

void PackRows(const uint16_t* pixels, ptrdiff_t pitchBytes, int width, int height,
              std::vector<uint16_t>* packed) {
  packed->resize(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    std::memcpy(&(*packed)[static_cast<size_t>(y) * width],
                reinterpret_cast<const uint8_t*>(pixels) + y * pitchBytes,
                static_cast<size_t>(width) * 2);
}

}  // namespace pf
