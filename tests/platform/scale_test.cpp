// The full-screen scaling done on the processor, against the rule worked out plainly in
// floating point.
#include "platform/scale.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr uint32_t kUntouched = 0x5A5A5A5A;

struct Picture {
  int width, height, pitch;  // pitch in pixels, wider than the picture
  std::vector<uint16_t> pixels;
  uint16_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * pitch + x]; }
};

// Noise with hard edges, flat areas and every channel's extremes.
Picture TestPicture(int width, int height) {
  Picture p{width, height, width + 13, {}};
  p.pixels.assign(static_cast<size_t>(p.pitch) * height, 0xF81F);  // off the picture: magenta
  std::mt19937 random(7);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint16_t c = static_cast<uint16_t>(random());
      if ((x / 37 + y / 23) % 3 == 0) c = (x / 37) % 2 ? 0xFFFF : 0x0000;
      p.pixels[static_cast<size_t>(y) * p.pitch + x] = c;
    }
  }
  return p;
}

// The rule: output pixel (x, y) is the bilinear sample, at its centre, of the picture enlarged
// factor times nearest-neighbour and drawn onto width x height; the taps clamped at the
// edges; channels read as fractions of full scale.
double Reference(const Picture& p, int factor, int width, int height, int x, int y, int channel) {
  auto taps = [factor](int out, int size, int source, int* a, int* b, double* f) {
    const double enlarged = double{1} * source * factor;
    const double u = (out + 0.5) * enlarged / size - 0.5;
    const double t = std::floor(u);
    *f = u - t;
    const int last = static_cast<int>(enlarged) - 1;
    *a = std::min(std::max(static_cast<int>(t), 0), last) / factor;
    *b = std::min(std::max(static_cast<int>(t) + 1, 0), last) / factor;
  };
  auto level = [&p, channel](int sx, int sy) {
    const uint16_t c = p.At(sx, sy);
    if (channel == 0) return (c >> 11) * 255.0 / 31;
    if (channel == 1) return ((c >> 5) & 63) * 255.0 / 63;
    return (c & 31) * 255.0 / 31;
  };
  int x0, x1, y0, y1;
  double fx, fy;
  taps(x, width, p.width, &x0, &x1, &fx);
  taps(y, height, p.height, &y0, &y1, &fy);
  const double top = level(x0, y0) * (1 - fx) + level(x1, y0) * fx;
  const double bottom = level(x0, y1) * (1 - fx) + level(x1, y1) * fx;
  return top * (1 - fy) + bottom * fy;
}

struct Scaled {
  int x, y, width, height, pitch;
  std::vector<uint32_t> pixels;
};

// The picture scaled into an area of the given size where the present puts it, the rest of
// the area left as it was.
Scaled ScaleIntoArea(const Picture& p, int areaW, int areaH, const pf::PixelLayout32& layout,
                     int* factor) {
  const pf::PictureFit fit = pf::FitPicture(areaW, areaH, p.width, p.height);
  *factor = fit.factor;
  Scaled s{fit.x, fit.y, fit.width, fit.height, areaW + 5, {}};
  s.pixels.assign(static_cast<size_t>(s.pitch) * areaH, kUntouched);
  pf::PictureScaler scaler;
  scaler.ScaleTo(fit, p.pixels.data(), p.width, p.height, p.pitch * 2,
                 &s.pixels[static_cast<size_t>(fit.y) * s.pitch + fit.x], s.pitch * 4, layout);
  return s;
}

TEST(PictureScaler, MatchesTheRuleWithinOneLevelAtEveryFullScreenSize) {
  const Picture picture = TestPicture(800, 600);
  const pf::PixelLayout32 layout;  // 0x00RRGGBB
  const int sizes[][2] = {{800, 600},  {1024, 768},  {1280, 720}, {640, 480},
                          {1366, 768}, {1920, 1080}, {768, 1024}};
  for (const auto& size : sizes) {
    const int areaW = size[0], areaH = size[1];
    SCOPED_TRACE(testing::Message() << areaW << "x" << areaH);
    int factor = 0;
    const Scaled s = ScaleIntoArea(picture, areaW, areaH, layout, &factor);
    int wrong = 0, filtered = 0;
    for (int y = 0; y < areaH; ++y) {
      for (int x = 0; x < areaW; ++x) {
        const uint32_t shown = s.pixels[static_cast<size_t>(y) * s.pitch + x];
        const bool inside = x >= s.x && x < s.x + s.width && y >= s.y && y < s.y + s.height;
        if (!inside) {
          if (shown != kUntouched && ++wrong <= 5)
            ADD_FAILURE() << "written outside at " << x << "," << y;
          continue;
        }
        for (int channel = 0; channel < 3; ++channel) {
          const double exact =
              Reference(picture, factor, s.width, s.height, x - s.x, y - s.y, channel);
          const int level = static_cast<int>(shown >> (16 - 8 * channel) & 0xFF);
          if (std::abs(level - std::lround(exact)) > 1 && ++wrong <= 5)
            ADD_FAILURE() << "(" << x - s.x << ", " << y - s.y << ") channel " << channel << " is "
                          << level << ", the rule gives " << exact;
          if (std::abs(exact - std::round(exact)) > 0.25) ++filtered;
        }
        if (shown >> 24 && ++wrong <= 5) ADD_FAILURE() << "unused bits set at " << x << "," << y;
      }
    }
    EXPECT_EQ(wrong, 0);
    // Sizes other than the picture's own blend neighbours: the comparison saw filtered levels.
    if (s.width != picture.width) {
      EXPECT_GT(filtered, s.width * s.height / 10);
    }
  }
}

TEST(PictureScaler, PutsTheChannelsWhereTheLayoutSays) {
  // The picture's own size: each channel widened to 8 bits, its top bits kept.
  const Picture picture = TestPicture(64, 48);
  pf::PixelLayout32 layout;
  layout.redShift = 0;
  layout.greenShift = 8;
  layout.blueShift = 16;
  layout.fill = 0xFF000000;
  int factor = 0;
  const Scaled s = ScaleIntoArea(picture, 64, 48, layout, &factor);
  ASSERT_EQ(factor, 1);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      const uint32_t shown = s.pixels[static_cast<size_t>(y) * s.pitch + x];
      const uint16_t c = picture.At(x, y);
      const auto back = static_cast<uint16_t>((shown & 0xF8) << 8 | (shown >> 8 & 0xFC) << 3 |
                                              (shown >> 19 & 0x1F));
      ASSERT_EQ(back, c) << x << "," << y;
      ASSERT_EQ(shown >> 24, 0xFFu);
    }
  }
}

// A copy of a picture's rows, packed, that ends where readable memory ends: the page after it
// is barred, so that a read past the picture's last pixel faults in every build, not only where
// a sanitizer watches.
class GuardedPixels {
 public:
  explicit GuardedPixels(const Picture& p) {
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const size_t bytes = static_cast<size_t>(p.width) * p.height * 2;
    size_ = (bytes + page - 1) / page * page + page;
    void* at = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) return;
    base_ = static_cast<uint8_t*>(at);
    if (mprotect(base_ + size_ - page, page, PROT_NONE) != 0) return;
    pixels_ = reinterpret_cast<uint16_t*>(base_ + size_ - page - bytes);
    for (int y = 0; y < p.height; ++y)
      std::memcpy(pixels_ + static_cast<size_t>(y) * p.width,
                  &p.pixels[static_cast<size_t>(y) * p.pitch], static_cast<size_t>(p.width) * 2);
  }
  ~GuardedPixels() {
    if (base_) munmap(base_, size_);
  }
  GuardedPixels(const GuardedPixels&) = delete;
  GuardedPixels& operator=(const GuardedPixels&) = delete;
  const uint16_t* pixels() const { return pixels_; }

 private:
  uint8_t* base_ = nullptr;
  size_t size_ = 0;
  uint16_t* pixels_ = nullptr;
};

TEST(PictureScaler, ReadsNothingPastANarrowPicture) {
  // Pictures one or two pixels wide or tall, each scaled from memory that ends with its last
  // pixel, to areas wider, taller and of other shapes than the picture.
  const struct {
    int width, height, areaW, areaH;
  } cases[] = {{1, 1, 3, 3},   {1, 1, 5, 2},   {1, 6, 2, 24},  {1, 6, 7, 13},
               {1, 40, 3, 90}, {2, 1, 9, 4},   {2, 5, 11, 21}, {6, 1, 20, 3},
               {1, 2, 1, 2},   {3, 2, 10, 10}, {2, 2, 3, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.width << "x" << c.height << " into " << c.areaW << "x" << c.areaH);
    // Every pixel its own colour, rows packed.
    Picture picture{c.width, c.height, c.width, {}};
    std::mt19937 random(11);
    for (int i = 0; i < c.width * c.height; ++i)
      picture.pixels.push_back(static_cast<uint16_t>(random()));
    const GuardedPixels guarded(picture);
    ASSERT_NE(guarded.pixels(), nullptr);
    const pf::PictureFit fit = pf::FitPicture(c.areaW, c.areaH, c.width, c.height);
    std::vector<uint32_t> out(static_cast<size_t>(fit.width) * fit.height, kUntouched);
    pf::PictureScaler scaler;
    scaler.ScaleTo(fit, guarded.pixels(), c.width, c.height, c.width * 2, out.data(), fit.width * 4,
                   pf::PixelLayout32{});
    int wrong = 0;
    for (int y = 0; y < fit.height; ++y) {
      for (int x = 0; x < fit.width; ++x) {
        const uint32_t shown = out[static_cast<size_t>(y) * fit.width + x];
        for (int channel = 0; channel < 3; ++channel) {
          const double exact = Reference(picture, fit.factor, fit.width, fit.height, x, y, channel);
          const int level = static_cast<int>(shown >> (16 - 8 * channel) & 0xFF);
          if (std::abs(level - std::lround(exact)) > 1 && ++wrong <= 5)
            ADD_FAILURE() << "(" << x << ", " << y << ") channel " << channel << " is " << level
                          << ", the rule gives " << exact;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
