// The full-screen picture's placement and its scaling done on the processor: the RGB565
// picture to a rectangle of 32-bit pixels, as a graphics card would draw it. Our own present
// keeps the picture with its rows packed (PackRows), and places and scales it (FitInsideArea,
// ScaleTo) the same way in SDL's window image and on the present's thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pf {

// Where a picture of width x height lands in a drawable area: the largest rectangle of the
// picture's shape that fits, centred, and the whole multiple the picture is enlarged to
// (nearest neighbour) before a linear filter takes it down to that rectangle.
struct PictureFit {
  int x = 0, y = 0, width = 0, height = 0;
  int factor = 1;
};
PictureFit FitPicture(int areaWidth, int areaHeight, int width, int height);
// The same place for a present that draws into the area itself: false when the picture or the
// area is empty, or the place would not lie inside the area (nothing is drawn then).
bool FitInsideArea(int areaWidth, int areaHeight, int width, int height, PictureFit* fit);

// Copies a picture whose rows lie pitchBytes apart into *packed, its rows one after another.
void PackRows(const uint16_t* pixels, ptrdiff_t pitchBytes, int width, int height,
              std::vector<uint16_t>* packed);

// Where the three 8-bit channels sit in a 32-bit pixel; `fill` is set in every pixel (an
// alpha channel made opaque, say).
struct PixelLayout32 {
  int redShift = 16, greenShift = 8, blueShift = 0;
  uint32_t fill = 0;
};

// The rule: the picture enlarged nearest-neighbour to a whole multiple (`factor`), then drawn
// with a linear filter onto the output rectangle: each output pixel is the bilinear sample of
// the enlarged picture at the pixel's centre (two by two taps, clamped at the edges), the
// 5- and 6-bit channels read as fractions of full scale. Results are rounded to the nearest
// 8-bit level (within one level of exact arithmetic).
class PictureScaler {
 public:
  // Sets the sizes; the tables are made again only when a size changes.
  void Prepare(int sourceWidth, int sourceHeight, int width, int height, int factor);
  // Scales the whole picture into the prepared output rectangle.
  void Scale(const uint16_t* source, ptrdiff_t sourcePitchBytes, uint32_t* destination,
             ptrdiff_t destinationPitchBytes, const PixelLayout32& layout);
  // Both at once: a picture of sourceWidth x sourceHeight scaled to `fit` (FitPicture's place
  // for it) into destination, the place's top-left pixel.
  void ScaleTo(const PictureFit& fit, const uint16_t* source, int sourceWidth, int sourceHeight,
               ptrdiff_t sourcePitchBytes, uint32_t* destination, ptrdiff_t destinationPitchBytes,
               const PixelLayout32& layout);

 private:
  // Per output column (or row): the first source tap and the weight of the one after it.
  struct Taps {
    std::vector<int32_t> first;
    std::vector<float> weight;
  };
  // One source row resampled across: the three channels in their own units (0-31, 0-63).
  struct Across {
    int row = -1;
    std::vector<float> red, green, blue;
  };
  const Across& RowAcross(const uint16_t* source, ptrdiff_t sourcePitchBytes, int row, int keep);

  int sourceWidth_ = 0, sourceHeight_ = 0, width_ = 0, height_ = 0, factor_ = 0;
  bool sameWidth_ = false;  // every column is its source column
  Taps columns_, rows_;
  Across across_[2];
};

}  // namespace pf
