#pragma once
// Small helpers the tests share: the floats on either side of a limit, and the cell marks of
// the generated pictures read back from the screen.
#include <cmath>
#include <limits>
#include <optional>

#include "tests/harness/harness.h"
#include "tools/assetgen/marks.h"

namespace harness {

// The nearest float above or below v: the two sides of a limit that a comparison must tell
// apart.
inline float Above(float v) { return std::nextafter(v, std::numeric_limits<float>::infinity()); }
inline float Below(float v) { return std::nextafter(v, -std::numeric_limits<float>::infinity()); }

// The picture and cell whose mark lies at a back-buffer pixel.
inline std::optional<assetmarks::Mark> MarkAt(int x, int y) {
  return assetmarks::DecodeMark(BackBufferPixel(x, y));
}
// The mark of cell `cell` of the picture loaded into engine object `object` (the generated
// pictures take the objects from 4 on, in load order).
inline assetmarks::Mark MarkOf(int object, int cell = 0) {
  return assetmarks::Mark{object - 4, cell};
}

}  // namespace harness
