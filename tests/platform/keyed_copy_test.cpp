// Keyed copies between surfaces: whatever way a copy takes (pixel by pixel, or over the runs
// of opaque pixels a surface keeps once it is copied from again and again), every source
// pixel that differs from the key lands and every other destination pixel stays; and the
// runs never outlive a change of the pixels or of the key.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "platform/window.h"

namespace {

// Builds small sprites in memory, copies them with the key onto fresh surfaces and compares every
// pixel read back with a picture worked out separately by a plain loop. The fixture opens a
// headless display and keeps each surface it makes until teardown, so tests can drop the pointers.
// One test compares the pixels for many cuts and positions, another changes a source that already
// holds runs, and the last covers sources that must hold none.
constexpr uint16_t kKey = 0;
constexpr uint16_t kBackground = 0x1234;

struct Picture {
  int width, height;
  std::vector<uint16_t> pixels;
  // Rows are packed with no padding, so the index uses the width; a surface's pitch plays no part
  // here.
  uint16_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Sprites of several kinds: every pixel opaque, a disc, transparent pixels scattered, stripes
// of runs of different lengths, and one with whole transparent rows and columns.
std::vector<std::pair<std::string, Picture>> Sprites() {
  const int w = 70, h = 23;
  // An opaque pixel has its top bit set and x * 37 + y * 11 stays at or below 2795, so it can
  // equal neither the key nor the background. No two opaque pixels of a sprite share a value
  // either, so a pixel copied to the wrong place shows up.
  auto make = [w, h](const std::function<bool(int, int)>& opaque) {
    Picture p{w, h, std::vector<uint16_t>(static_cast<size_t>(w) * h)};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        p.pixels[static_cast<size_t>(y) * w + x] =
            opaque(x, y) ? static_cast<uint16_t>(0x8000 | (x * 37 + y * 11)) : kKey;
    return p;
  };
  return {
      {"solid", make([](int, int) { return true; })},
      {"disc", make([](int x, int y) {
         // Row 11 is opaque from x = 13 to 56 and row 0 only from 31 to 38, so the corners and the
         // outer columns are transparent.
         return (2 * x - 69) * (2 * x - 69) / 4 + (2 * y - 22) * (2 * y - 22) <= 500;
       })},
      {"scattered", make([](int x, int y) { return (x * 7 + y * 3) % 3 != 0; })},
      {"stripes", make([](int x, int y) { return (x / (1 + y % 5)) % 2 == 0; })},
      {"holes", make([](int x, int y) { return y % 4 != 1 && x % 9 != 4 && x < 60; })},
  };
}

class KeyedCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    pf::SetHeadless(true);
    display_ = pf::OpenDisplay();
    ASSERT_NE(display_, nullptr);
  }
  void TearDown() override {
    // Surfaces go before the display they were created on.
    for (pf::Surface* s : surfaces_) pf::ReleaseSurface(s);
    pf::CloseDisplay(display_);
  }
  pf::Surface* Make(const Picture& p) {
    pf::Surface* s = pf::CreateSurface(display_, p.width, p.height, pf::SurfaceMemory::System);
    // Noted before the pixels are written, so teardown releases the surface even if the lock in
    // Write fails.
    surfaces_.push_back(s);
    Write(s, p);
    return s;
  }
  static void Write(pf::Surface* s, const Picture& p) {
    uint16_t* pixels = nullptr;
    int pitch = 0;
    ASSERT_EQ(pf::LockSurface(s, &pixels, &pitch), pf::kSurfaceOk);
    // The pitch counts bytes, not pixels, hence the step through uint8_t before indexing the row.
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) + y * pitch)[x] = p.At(x, y);
    pf::UnlockSurface(s);
  }
  static Picture Read(pf::Surface* s) {
    Picture p{pf::SurfaceWidth(s), pf::SurfaceHeight(s), {}};
    uint16_t* pixels = nullptr;
    int pitch = 0;
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_EQ(pf::LockSurface(s, &pixels, &pitch), pf::kSurfaceOk);
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        p.pixels.push_back(
            reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) + y * pitch)[x]);
    pf::UnlockSurface(s);
    return p;
  }
  // A destination filled with the background, and what a keyed copy of sprite's rectangle r
  // to (x, y) must leave on it.
  pf::Surface* Destination() {
    pf::Surface* d = pf::CreateSurface(display_, 100, 40, pf::SurfaceMemory::System);
    surfaces_.push_back(d);
    pf::FillSurface(d, nullptr, kBackground);
    return d;
  }
  // (x, y) is where the rectangle's corner lands, not the sprite's: with r starting at (3, 2) and
  // a target of (7, 4), sprite pixel (5, 3) lands at (9, 5). Nothing is clipped, so the caller
  // must keep the copy within 100 by 40.
  static Picture Expected(const Picture& sprite, const pf::Rect& r, int x, int y, uint16_t key) {
    Picture e{100, 40, std::vector<uint16_t>(100 * 40, kBackground)};
    for (int j = r.top; j < r.bottom; ++j)
      for (int i = r.left; i < r.right; ++i)
        if (sprite.At(i, j) != key)
          e.pixels[static_cast<size_t>(y + j - r.top) * 100 + (x + i - r.left)] = sprite.At(i, j);
    return e;
  }

  pf::Display* display_ = nullptr;
  std::vector<pf::Surface*> surfaces_;
};

TEST_F(KeyedCopy, EveryWayOfCopyingLeavesTheSamePixels) {
  // Whole sprites and parts cut on every side, at even and odd destination columns.
  const pf::Rect rects[] = {{0, 0, 70, 23}, {3, 2, 67, 21},  {31, 0, 32, 23},
                            {0, 5, 17, 6},  {50, 1, 70, 22}, {9, 9, 9, 12}};
  bool heldRuns = false;
  for (const auto& [name, sprite] : Sprites()) {
    // One source serves all the rectangles and columns, so runs kept after one cut are still there
    // when a different cut is copied.
    pf::Surface* source = Make(sprite);
    pf::SetColorKey(source, kKey);
    for (const pf::Rect& r : rects) {
      for (int x : {0, 1, 7, 30}) {
        SCOPED_TRACE(name + " rect " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                     std::to_string(r.right) + "," + std::to_string(r.bottom) + " at " +
                     std::to_string(x));
        // Three copies: the first before any runs exist, the others after.
        for (int copy = 0; copy < 3; ++copy) {
          pf::Surface* d = Destination();
          ASSERT_EQ(pf::BltFast(d, x, 4, source, r, true), pf::kSurfaceOk);
          ASSERT_EQ(Read(d).pixels, Expected(sprite, r, x, 4, kKey).pixels) << "copy " << copy;
        }
      }
    }
    heldRuns = heldRuns || pf::SurfaceHoldsKeyRuns(source);
    // Stripes and holes are left free to hold runs or not; only their pixels are checked.
    if (name == "solid" || name == "disc") {
      EXPECT_TRUE(pf::SurfaceHoldsKeyRuns(source)) << name;
    }
  }
  EXPECT_TRUE(heldRuns);
}

TEST_F(KeyedCopy, RunsAreDroppedWhenThePixelsOrTheKeyChange) {
  const Picture sprite = Sprites()[1].second;  // the disc
  Picture changed = sprite;
  // The diagonal crosses the disc's edge: (0, 0) was transparent and must now land, while (13, 13)
  // was opaque and only changes colour.
  for (int y = 0; y < sprite.height; ++y)
    changed.pixels[static_cast<size_t>(y) * sprite.width + y] = 0x7777;
  const pf::Rect whole{0, 0, sprite.width, sprite.height};
  struct Change {
    const char* what;
    std::function<void(pf::Surface* source)> apply;
    Picture after;  // the source's pixels afterwards
    uint16_t key;   // and its key
  };
  Picture filled = sprite;
  // Clears the disc's left part: row 11 began at x = 13, so a run kept from before would copy
  // seven key pixels there.
  for (int x = 10; x < 20; ++x)
    for (int y = 0; y < sprite.height; ++y)
      filled.pixels[static_cast<size_t>(y) * sprite.width + x] = kKey;
  Picture stamped = sprite;
  // This corner lies wholly outside the disc, so old runs would leave the stamp out.
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 5; ++y) stamped.pixels[static_cast<size_t>(y) * sprite.width + x] = 0x4321;
  // Each entry changes the source in one way and gives the pixels and key it must then have. Under
  // the new key the disc loses just the pixel at (35, 11), while the zeros around it stop being
  // transparent and land. After the restore every pixel equals the key, so the destination keeps
  // its background.
  const std::vector<Change> changes = {
      {"a lock and a write", [&](pf::Surface* s) { Write(s, changed); }, changed, kKey},
      {"a fill",
       [&](pf::Surface* s) {
         const pf::Rect r{10, 0, 20, sprite.height};
         pf::FillSurface(s, &r, kKey);
       },
       filled, kKey},
      {"a copy onto it",
       [&](pf::Surface* s) {
         pf::Surface* patch = Make(Picture{5, 5, std::vector<uint16_t>(25, 0x4321)});
         pf::BltFast(s, 0, 0, patch, pf::Rect{0, 0, 5, 5}, false);
       },
       stamped, kKey},
      {"a new key", [&](pf::Surface* s) { pf::SetColorKey(s, sprite.At(35, 11)); }, sprite,
       sprite.At(35, 11)},
      {"a restore",
       [&](pf::Surface* s) {
         pf::MarkSurfaceLost(s);
         pf::RestoreSurface(s);
       },
       Picture{sprite.width, sprite.height, std::vector<uint16_t>(sprite.pixels.size(), 0)}, kKey},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    pf::Surface* source = Make(sprite);
    pf::SetColorKey(source, kKey);
    for (int copy = 0; copy < 2; ++copy) pf::BltFast(Destination(), 0, 0, source, whole, true);
    // Without runs held at this point, the check after the change would pass without proving
    // anything.
    ASSERT_TRUE(pf::SurfaceHoldsKeyRuns(source));
    c.apply(source);
    EXPECT_FALSE(pf::SurfaceHoldsKeyRuns(source));
    // Repeated so that runs built afresh after the change are compared too, not just the first
    // copy.
    for (int copy = 0; copy < 3; ++copy) {
      pf::Surface* d = Destination();
      ASSERT_EQ(pf::BltFast(d, 2, 3, source, whole, true), pf::kSurfaceOk);
      ASSERT_EQ(Read(d).pixels, Expected(c.after, whole, 2, 3, c.key).pixels) << "copy " << copy;
    }
  }
}

TEST_F(KeyedCopy, NoRunsWhileLockedOrForScatteredPixels) {
  const Picture disc = Sprites()[1].second;
  pf::Surface* source = Make(disc);
  pf::SetColorKey(source, kKey);
  uint16_t* pixels = nullptr;
  int pitch = 0;
  // The source stays locked through all three copies. Its pixels can be written through the
  // pointer at any moment, so runs could go stale unnoticed; the copies must still succeed and be
  // right.
  ASSERT_EQ(pf::LockSurface(source, &pixels, &pitch), pf::kSurfaceOk);
  for (int copy = 0; copy < 3; ++copy) {
    pf::Surface* d = Destination();
    ASSERT_EQ(pf::BltFast(d, 0, 0, source, pf::Rect{0, 0, 70, 23}, true), pf::kSurfaceOk);
    EXPECT_EQ(Read(d).pixels, Expected(disc, pf::Rect{0, 0, 70, 23}, 0, 0, kKey).pixels);
  }
  EXPECT_FALSE(pf::SurfaceHoldsKeyRuns(source));
  pf::UnlockSurface(source);

  // Here (x * 7 + y * 3) % 3 equals x % 3, so each row repeats one transparent pixel and two
  // opaque ones. Two copies were enough for the disc to gain runs, so three show that this pattern
  // is refused them.
  pf::Surface* scattered = Make(Sprites()[2].second);
  pf::SetColorKey(scattered, kKey);
  for (int copy = 0; copy < 3; ++copy)
    pf::BltFast(Destination(), 0, 0, scattered, pf::Rect{0, 0, 70, 23}, true);
  EXPECT_FALSE(pf::SurfaceHoldsKeyRuns(scattered));
}

}  // namespace
