// GDI drawing on the back buffer and its screenshot.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/system/system.h"
#include "platform/gdi.h"
#include "platform/system.h"
#include "tests/engine/text/screen_fixture.h"

namespace {

// The same red in two forms: kRed is what the drawing calls take, with red in the low byte, and
// kRedPixel is the 16-bit value read back from the back buffer.
constexpr int kRed = 0x0000FF;  // 0x00BBGGRR
const uint16_t kRedPixel = pf::ColorToPixel(pf::Rgb(255, 0, 0));

using GdiDrawing = ScreenTest;

// The clip's right edge is 15, yet columns 15 to 19 must still be red. Start 10 is drawn and end
// 20 is not, which gives ten pixels; the total count also catches stray ink on other rows.
TEST_F(GdiDrawing, LineLeavesOutItsEndPointAndIgnoresTheClipRectangle) {
  gvDraw::SetClip(0, 0, 15, 480);  // ends inside the line
  gvDraw::Line(10, 10, 20, 10, kRed, 1);
  for (int x = 0; x < 30; ++x) {
    EXPECT_EQ(harness::BackBufferPixel(x, 10), x >= 10 && x < 20 ? kRedPixel : 0) << x;
  }
  EXPECT_EQ(Count(gBackBuffer, kRedPixel), 10);
}

TEST_F(GdiDrawing, WideLinesAreCutToTheBackBuffer) {
  // A pen 8 wide is centred on row 240, so it covers rows 236 to 243; the bounds' bottom, 244, is
  // exclusive.
  gvDraw::Line(-100000, 240, 100000, 240, kRed, 8);
  EXPECT_EQ(Bounds(gBackBuffer), (pf::Rect{0, 236, 800, 244}));
  gvDraw::Line(INT_MIN, INT_MIN, INT_MIN + 3, INT_MIN, kRed, 12);  // far away: nothing
  // Even half of this pen width reaches left only to about x = 1073741824, so nothing lands on the
  // screen and the count stays at the first line's 6400 pixels.
  gvDraw::Line(INT_MAX, 0, INT_MAX, 479, kRed, INT_MAX);
  EXPECT_EQ(Count(gBackBuffer, kRedPixel), 800 * 8);
}

TEST_F(GdiDrawing, PolygonFillModes) {
  const pf::Point square[] = {{100, 100}, {140, 100}, {140, 140}, {100, 140}};
  // The same colour as the 0x800000 passed to Polygon, whose high byte is blue.
  const uint16_t navy = pf::ColorToPixel(pf::Rgb(0, 0, 128));
  struct Case {
    int mode;
    bool ink, gaps, untouched;  // what the inside (away from the outline) shows
  };
  const Case cases[] = {{0, false, false, true},
                        {1, true, true, false},
                        {2, true, false, true},
                        {7, true, true, false}};
  for (const Case& c : cases) {
    // Each mode draws over the same square, so ink left from the previous mode would be counted as
    // this one's.
    gvDraw::Clear();
    EXPECT_EQ(gvDraw::Polygon(square, 4, kRed, 0x800000, 1, c.mode), 1);
    int ink = 0, gaps = 0, untouched = 0;
    // Columns and rows 102 to 137 keep clear of the outline at 100 and 140, whose red would
    // otherwise count as ink.
    for (int y = 102; y < 138; ++y) {
      for (int x = 102; x < 138; ++x) {
        uint16_t p = harness::BackBufferPixel(x, y);
        ink += p == kRedPixel;
        gaps += p == navy;
        untouched += p == 0;
      }
    }
    EXPECT_EQ(ink > 0, c.ink) << c.mode;
    EXPECT_EQ(gaps > 0, c.gaps) << c.mode;
    EXPECT_EQ(untouched > 0, c.untouched) << c.mode;
    EXPECT_EQ(harness::BackBufferPixel(100, 120), kRedPixel);  // the outline
    EXPECT_EQ(harness::BackBufferPixel(140, 120), kRedPixel);
  }
}

TEST_F(GdiDrawing, ShapesAndPixels) {
  // Blue inside, red outline. The right and bottom edges are exclusive: (19, 15) is the last
  // outline pixel and (20, 16) stays untouched.
  EXPECT_EQ(gvDraw::Rectangle(10, 10, 20, 16, 0xFF0000, kRed, 1), 1);
  EXPECT_EQ(harness::BackBufferPixel(15, 13), pf::ColorToPixel(pf::Rgb(0, 0, 255)));
  EXPECT_EQ(harness::BackBufferPixel(19, 15), kRedPixel);
  EXPECT_EQ(harness::BackBufferPixel(20, 16), 0);

  const pf::Point curve[] = {{50, 50}, {60, 30}, {80, 30}, {90, 50}};
  EXPECT_EQ(gvDraw::PolyBezier(curve, 4, kRed, 1), 1);
  EXPECT_EQ(harness::BackBufferPixel(50, 50), kRedPixel);
  // A Bezier curve takes a start point plus three points per segment, so four points make one
  // segment and three make none. The result 1 therefore does not prove that a curve was drawn.
  EXPECT_EQ(gvDraw::PolyBezier(curve, 3, kRed, 1), 1);  // refused by GDI; still released

  // Red is 0xF0, green 0x80 and blue 0x30. The bits that a 16-bit pixel drops are zero in all
  // three, so GetPixel can return them exactly.
  EXPECT_EQ(gvDraw::SetPixel(300, 200, 0x3080F0), 1);
  struct Case {
    int x, y;
    int red, green, blue;
  };
  const Case cases[] = {{300, 200, 0xF0, 0x80, 0x30},
                        {301, 200, 0, 0, 0},
                        {800, 0, 255, 255, 255},  // outside: the invalid colour's bytes
                        {-1, -1, 255, 255, 255}};
  for (const Case& c : cases) {
    // No case expects -1, so an output that GetPixel leaves unwritten fails the test.
    int r = -1, g = -1, b = -1;
    gvDraw::GetPixel(c.x, c.y, &r, &g, &b);
    EXPECT_EQ(r, c.red) << c.x;
    EXPECT_EQ(g, c.green) << c.x;
    EXPECT_EQ(b, c.blue) << c.x;
  }

  harness::SetBackBufferPixel(5, 5, 0x1234);
  EXPECT_EQ(gvDraw::InvertRect(0, 0, 10, 10), 1);
  // The complement is computed as an int, so it must be cut to 16 bits: 0x1234 becomes 0xEDCB.
  EXPECT_EQ(harness::BackBufferPixel(5, 5), static_cast<uint16_t>(~0x1234));
  EXPECT_EQ(harness::BackBufferPixel(10, 5), 0);
  // Inverting twice restores every bit.
  gvDraw::InvertRect(0, 0, 10, 10);
  EXPECT_EQ(harness::BackBufferPixel(5, 5), 0x1234);
}

// The context is exclusive and holds the surface lock from begin to end. A second begin or an
// unmatched end returns 0.
TEST_F(GdiDrawing, BackBufferContextForTheFontEnumeration) {
  EXPECT_EQ(gvDraw::EndBackDC(), 0);
  EXPECT_EQ(gvDraw::BeginBackDC(), 1);
  EXPECT_TRUE(pf::IsSurfaceLocked(gBackBuffer));
  EXPECT_EQ(gvDraw::BeginBackDC(), 0);
  EXPECT_EQ(gvDraw::EndBackDC(), 1);
  EXPECT_FALSE(pf::IsSurfaceLocked(gBackBuffer));
}

TEST_F(GdiDrawing, OperationsOnALostBackBufferDrawNothing) {
  pf::MarkSurfaceLost(gBackBuffer);
  EXPECT_EQ(gvDraw::SetPixel(1, 1, kRed), 0);
  EXPECT_EQ(gvDraw::Rectangle(0, 0, 5, 5, kRed, kRed, 1), 0);
  // Line's outcome is checked only through the lock, which must not remain held after a failed
  // call.
  gvDraw::Line(0, 0, 5, 5, kRed, 3);
  EXPECT_FALSE(pf::IsSurfaceLocked(gBackBuffer));
}

// Sends screenshots to a temporary folder named after the process id, so test processes running at
// once do not share files.
class Screenshot : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    folder = std::filesystem::temp_directory_path() /
             ("shooter-shot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    pf::SetProgramFolderOverride(folder.string() + "/");
  }
  void TearDown() override {
    pf::SetProgramFolderOverride("");
    std::error_code ec;
    // The error_code overload reports file system errors without throwing, so the base TearDown
    // still runs.
    std::filesystem::remove_all(folder, ec);
    ScreenTest::TearDown();
  }
  // A file that cannot be opened gives an empty vector, so check the size before indexing.
  std::vector<uint8_t> Read(const char* name) {
    std::ifstream in(folder / name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  static uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    // Little-endian, with no bounds check. The top byte is widened first because shifting a byte
    // of 128 or more by 24 would overflow an int.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
  }
  static uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
  }
  std::filesystem::path folder;
};

TEST_F(Screenshot, WritesTheBitmapFileLayout) {
  harness::SetBackBufferPixel(0, 0, 0xFFFF);  // white, top-left
  harness::SetBackBufferPixel(2, 4, 0xF800);  // red, bottom row of the shot
  EXPECT_EQ(gvDraw::SaveBitmap("SHOT.BMP", 3, 5), 1);
  const std::vector<uint8_t> file = Read("SHOT.BMP");
  // The size is asserted because everything below indexes into the vector. Pixel data starts at
  // 58, after the 54 bytes of standard headers and four more bytes, which are checked as zero.
  ASSERT_EQ(file.size(), 58u + 12u * 5u);  // rows of 9 bytes padded to 12
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(U32(file, 2), 58u + 60u);
  EXPECT_EQ(U32(file, 6), 0u);
  EXPECT_EQ(U32(file, 10), 58u);
  EXPECT_EQ(U32(file, 14), 40u);
  EXPECT_EQ(U32(file, 18), 3u);
  EXPECT_EQ(U32(file, 22), 5u);
  EXPECT_EQ(U16(file, 26), 1);
  EXPECT_EQ(U16(file, 28), 24);
  EXPECT_EQ(U32(file, 30), 0u);
  EXPECT_EQ(U32(file, 34), 60u);
  EXPECT_EQ(U32(file, 38), 2834u);
  EXPECT_EQ(U32(file, 42), 2834u);
  EXPECT_EQ(U32(file, 46), 0u);
  EXPECT_EQ(U32(file, 50), 0u);
  EXPECT_EQ(U32(file, 54), 0u);
  // The first stored row is the back buffer's row 4: its third pixel red (blue, green, red).
  EXPECT_EQ(file[58 + 6], 0);
  EXPECT_EQ(file[58 + 7], 0);
  // Five bits of red, 31, are shifted up by three: 248, not 255.
  EXPECT_EQ(file[58 + 8], 248);
  EXPECT_EQ(file[58 + 9], 0);  // padding
  // The last stored row is row 0: white comes out as 248 in every channel.
  const size_t top = 58 + 12 * 4;
  // Green has six bits, but its lowest is dropped, so 63 also comes out as 248.
  EXPECT_EQ(file[top], 248);
  EXPECT_EQ(file[top + 1], 248);
  EXPECT_EQ(file[top + 2], 248);
}

// What the file keeps loads back exactly: every pixel whose 6-bit green is even.
TEST_F(Screenshot, LoadsBackPixelExact) {
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 64; ++x) {
      uint16_t p = static_cast<uint16_t>((x * 1031 + y * 7919) & 0xFFFF);
      // Setting bit 0 changes only blue, so the pattern still has both even and odd greens.
      harness::SetBackBufferPixel(x, y, static_cast<uint16_t>(p | 1));  // never 0
    }
  }
  ASSERT_EQ(gvDraw::SaveBitmap("SHOT.BMP", 64, 40), 1);
  const int object = gvDraw::LoadObject("SHOT.BMP", 1);
  ASSERT_GE(object, 4);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 64; ++x) {
      const uint16_t p = harness::BackBufferPixel(x, y);
      const uint16_t loaded = At(Object(object), x, y);
      // Bit 5 is green's lowest bit, which the file loses: 0x2039 at (8, 0) loads back as 0x2019.
      if (((p >> 5) & 1) == 0) {
        ASSERT_EQ(loaded, p) << x << "," << y;
      } else {
        ASSERT_EQ(loaded, p & ~0x20) << x << "," << y;
      }
    }
  }
}

TEST_F(Screenshot, RefusesSizesTheBackBufferDoesNotHold) {
  struct Case {
    int width, height;
  };
  // Zero, negative, one past each edge, and extremes whose byte count would overflow an int.
  const Case cases[] = {{0, 10},   {10, 0},   {-3, 10},           {10, -3},
                        {801, 10}, {10, 481}, {INT_MAX, INT_MAX}, {INT_MIN, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(gvDraw::SaveBitmap("BAD.BMP", c.width, c.height), 0) << c.width << "x" << c.height;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "BAD.BMP"));
  EXPECT_EQ(gvDraw::SaveBitmap("FULL.BMP", 800, 480), 1);
  // A row of 800 pixels takes 2400 bytes, already a multiple of four, so there is no padding.
  EXPECT_EQ(Read("FULL.BMP").size(), 58u + 2400u * 480u);
  pf::MarkSurfaceLost(gBackBuffer);
  EXPECT_EQ(gvDraw::SaveBitmap("LOST.BMP", 10, 10), 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "LOST.BMP"));
  // A file that cannot be opened writes nothing but still counts as done.
  pf::RestoreSurface(gBackBuffer);
  // The surface had to be restored first, since a lost one gives 0 before this case can be seen.
  EXPECT_EQ(gvDraw::SaveBitmap("NO/SUCH/FOLDER.BMP", 10, 10), 1);
}

}  // namespace
