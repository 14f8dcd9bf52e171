// The stand-in pictures, sounds and music that the build writes beside the programs.
//
// The pictures are checked against a list of their own of the rectangles the game draws
// from each of them, written from the drawing code's point of view and independent of the
// generator's table: a picture too small, a cell out of place or a mark that names the wrong
// picture or cell shows up here.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/assetgen/marks.h"

namespace {

namespace fs = std::filesystem;

// The build tree's root, compiled in as a string. Pictures, sounds and music are read below it, so
// the tests depend on the generator having already run as part of the build.
const std::string kBuild = SHOOTER_BINARY_DIR;
const std::string kGenerator = kBuild + "/tools/assetgen/assetgen";

using Bytes = std::vector<std::uint8_t>;

// A file that can't be opened gives an empty vector, not an error. The BMP, WAV and MIDI readers
// turn that into a rejection through their minimum-size checks.
Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The readers below don't check bounds, so the caller must know that the bytes exist. BMP and WAV
// store the low byte first: 28 00 00 00 (hex) reads as 40. Working in unsigned 32-bit keeps the
// shift by 16 from overflowing a signed int.
std::uint32_t Le16(const Bytes& b, size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t Le32(const Bytes& b, size_t at) { return Le16(b, at) | (Le16(b, at + 2) << 16); }
// Standard MIDI Files store the high byte first: 01 E0 (hex) reads as 480.
std::uint32_t Be16(const Bytes& b, size_t at) { return (b[at] << 8) | b[at + 1]; }
std::uint32_t Be32(const Bytes& b, size_t at) { return (Be16(b, at) << 16) | Be16(b, at + 2); }

// A 24-bit uncompressed BMP read into top-down RGB.
struct Picture {
  int w = 0, h = 0;
  std::vector<std::uint8_t> rgb;
  bool ok = false;
  // Row-major, three bytes a pixel: in a picture 80 wide, (5, 2) starts at byte (2 * 80 + 5) * 3 =
  // 495. x must stay below w, or the read runs on into the next row.
  const std::uint8_t* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * w + x) * 3]; }
  // Pure black is the transparent colour; one non-zero channel is enough to make a pixel count as
  // drawn.
  bool Opaque(int x, int y) const {
    const std::uint8_t* p = At(x, y);
    return (p[0] | p[1] | p[2]) != 0;
  }
  // Drops the low bits of each channel. A very dark colour can become 0 this way: (7, 3, 7) is
  // opaque in 24 bits and gives 0x0000 here.
  std::uint16_t Rgb565(int x, int y) const {
    const std::uint8_t* p = At(x, y);
    return static_cast<std::uint16_t>(((p[0] >> 3) << 11) | ((p[1] >> 2) << 5) | (p[2] >> 3));
  }
};

// On a rejection the picture comes back with ok false, size 0 x 0 and no pixels, so callers must
// test ok before they call At.
Picture ReadBmp(const std::string& path) {
  Picture pic;
  const Bytes b = ReadFile(path);
  // 54 bytes are the 14-byte file header and the 40-byte info header; the field reads below rely
  // on this check.
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return pic;
  const std::uint32_t offset = Le32(b, 10);
  const int w = static_cast<int>(Le32(b, 18));
  const int h = static_cast<int>(Le32(b, 22));
  // In order: an info header of at least 40 bytes, one plane, 24 bits a pixel, no compression.
  // Other layouts would make the pixel loop below read the wrong bytes.
  if (Le32(b, 14) < 40 || Le16(b, 26) != 1 || Le16(b, 28) != 24 || Le32(b, 30) != 0) return pic;
  // A negative height means a BMP stored top-down. It is refused, because the loop below flips the
  // rows on the assumption that they are stored bottom-up.
  if (w <= 0 || h <= 0) return pic;
  // BMP rows are padded to a multiple of four bytes: a width of 250 gives 750 bytes of pixels and
  // a stride of 752.
  const size_t stride = (static_cast<size_t>(w) * 3 + 3) & ~static_cast<size_t>(3);
  if (offset + stride * h > b.size()) return pic;
  pic.w = w;
  pic.h = h;
  pic.rgb.resize(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y) {
    // The file's first row is the bottom one, so y = 0 reads the last stored row.
    const size_t row = offset + stride * (h - 1 - y);
    for (int x = 0; x < w; ++x) {
      std::uint8_t* d = &pic.rgb[(static_cast<size_t>(y) * w + x) * 3];
      // The file holds blue, green, red; the picture holds red, green, blue.
      d[0] = b[row + x * 3 + 2];
      d[1] = b[row + x * 3 + 1];
      d[2] = b[row + x * 3];
    }
  }
  pic.ok = true;
  return pic;
}

// A rectangle the game blits from a picture (left, top, right, bottom; right and bottom
// exclusive) and, where it is a marked cell, the cell number its mark must carry.
struct Rect {
  int l, t, r, b;
  int cell = -1;  // -1: not a marked cell (too small, or no mark expected)
};

// What is expected of one picture. The name has neither folder nor extension, and the entry's
// position in the list is the picture number that its marks must carry.
struct Drawn {
  std::string name;
  int w, h;  // 0 x 0: the game does not draw it and any size will do
  std::vector<Rect> rects;
};

// count is the end of the cell numbers, not how many rectangles come back when first is above 0.
// Cell i keeps its place in the strip whatever first is.
std::vector<Rect> Row(int count, int w, int h, int first = 0) {
  std::vector<Rect> v;
  for (int i = first; i < count; ++i) v.push_back({w * i, 0, w * i + w, h, i});
  return v;
}
// As Row, going down. Column(4, 30, 30, 1) gives three rectangles, cells 1 to 3, with tops at 30,
// 60 and 90; cell 0 is left unchecked.
std::vector<Rect> Column(int count, int w, int h, int first = 0) {
  std::vector<Rect> v;
  for (int i = first; i < count; ++i) v.push_back({0, h * i, w, h * i + h, i});
  return v;
}
std::vector<Rect> Whole(int w, int h) { return {{0, 0, w, h, 0}}; }

// Every picture in load order, with the rectangles its drawing code reads.
const std::vector<Drawn>& DrawnPictures() {
  // Built once, on the first call, and constant afterwards, so references into it stay valid. The
  // order matters: inserting or moving an entry changes the picture number expected of those after
  // it.
  static const std::vector<Drawn> list = [] {
    std::vector<Drawn> d;
    d.push_back({"ZBAK1B", 600, 60, Row(10, 60, 60)});  // boss defeat small blasts
    d.push_back({"ZBAK2B", 640, 80, Row(8, 80, 80)});   // explosion frames 0..7
    d.push_back({"ZBAK3B", 800, 80, Row(10, 80, 80)});  // Zak1Straight frames 0..9, boss flames
    d.push_back({"ZBAK4B", 800, 80, Row(10, 80, 80)});  // boss 2 flames 0..9
    d.push_back({"ZBAK5B", 0, 0, {}});
    d.push_back({"ZBAK6B", 320, 40, Row(8, 40, 40)});    // 40 x 40 debris
    d.push_back({"BBAK1", 640, 160, Row(4, 160, 160)});  // big blasts
    {
      std::vector<Rect> frag;
      // Cells are numbered along the first row, then the second: row 1, column 2 is cell 10, with
      // its corner at (120, 60).
      for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 8; ++c)
          frag.push_back({60 * c, 60 * r, 60 * c + 60, 60 * r + 60, r * 8 + c});
      d.push_back({"GFBAK1", 480, 120, frag});
    }
    d.push_back({"MYME1", 80, 60, Whole(80, 60)});
    d.push_back({"FBOM1", 80, 80, Whole(80, 80)});
    {
      // These rectangles leave cell at -1, so they are tested for size and content but not for a
      // mark.
      std::vector<Rect> hud;
      // Digits are 7 pixels apart: digit 0 spans x 8 to 15, digit 9 spans 71 to 78.
      for (int k = 0; k < 10; ++k)
        hud.push_back({8 + 7 * k, 70, 15 + 7 * k, 80});  // high-score digits
      hud.push_back({81, 70, 136, 80});                  // game-over caption
      for (int k = 0; k < 7; ++k) hud.push_back({139 + 3 * k, 70, 142 + 3 * k, 80});  // star dots
      hud.push_back({170, 70, 194, 80});                                              // bomb label
      hud.push_back({200, 70, 224, 80});                                              // lives label
      d.push_back({"MYMY", 240, 80, hud});
    }
    d.push_back({"MYGOODN", 300, 100, Whole(300, 100)});
    d.push_back({"SUJI09", 200, 25, Row(10, 20, 25)});
    d.push_back({"RANKING1", 400, 100, Whole(400, 100)});
    d.push_back({"HAHEN", 2, 2, {{0, 0, 2, 2}}});
    for (const char* n : {"MYLZ1", "MYLZ2", "MYLZ3", "MYLZ1_1", "MYLZ2_1", "MYLZ3_1"})
      d.push_back({n, 60, 60, Whole(60, 60)});
    d.push_back({"MYSHOT1", 60, 30, Whole(60, 30)});
    for (const char* n : {"MYSHOT11", "MYSHOT12", "MYSHOT13", "MYSHOT14"})
      d.push_back({n, 60, 40, Whole(60, 40)});
    d.push_back({"POWER", 60, 60, Whole(60, 60)});
    d.push_back({"ZAK1", 60, 50, Whole(60, 50)});
    // Both rectangles start at the same corner. The mark is the corner pixel, so one mark serves
    // both and both expect cell 0.
    d.push_back({"ZAK2", 80, 100, {{0, 0, 80, 100, 0}, {0, 0, 60, 50, 0}}});
    d.push_back({"ZAK3", 100, 120, {{0, 0, 100, 120, 0}, {0, 0, 60, 50, 0}}});
    d.push_back({"ZAK4", 90, 70, Whole(90, 70)});
    d.push_back({"ZAK5", 0, 0, {}});
    d.push_back({"ZAK7", 80, 60, Whole(80, 60)});
    d.push_back({"ZAK8", 90, 60, Whole(90, 60)});
    d.push_back({"ZAK9", 90, 60, Whole(90, 60)});
    {
      // Five cells of 100 x 100, and a wider rectangle that takes in cell 0 and part of cell 1. It
      // begins at cell 0's corner, so it expects cell 0's mark.
      std::vector<Rect> zak12 = Row(5, 100, 100);
      zak12.push_back({0, 0, 140, 100, 0});  // the side-entry ship
      d.push_back({"ZAK12", 500, 100, zak12});
    }
    d.push_back({"ZAK50", 200, 160, Whole(200, 160)});
    d.push_back({"ZAK51", 270, 190, {{0, 0, 270, 190, 0}, {0, 0, 200, 160, 0}}});
    d.push_back({"ZAK52", 260, 200, Whole(260, 200)});
    d.push_back({"ZAK54", 200, 150, Whole(200, 150)});
    for (const char* n : {"ZAK53_1", "ZAK53_2", "ZAK53_3"}) d.push_back({n, 0, 0, {}});
    d.push_back({"ZAK60", 240, 180, Whole(240, 180)});
    for (const char* n : {"VAL11", "VAL12", "VAL13"}) d.push_back({n, 16, 16, Whole(16, 16)});
    // Cells of 16 x 16 are the smallest that the mark test still examines.
    for (const char* n : {"VAL1", "VAL2", "VAL3"}) d.push_back({n, 256, 16, Row(16, 16, 16)});
    d.push_back({"BOSS1f1", 250, 200, Column(2, 250, 100)});
    d.push_back({"BOSS1f2", 250, 100, Column(2, 250, 50)});
    d.push_back({"BOSS1t1", 100, 75, Whole(100, 75)});
    d.push_back({"BOSS1t2", 200, 150, Whole(200, 150)});
    d.push_back({"BOSS1t3", 400, 300, Whole(400, 300)});
    for (const char* n : {"BOSS1", "BOSS2", "BOSS3"}) d.push_back({n, 400, 300, Whole(400, 300)});
    d.push_back({"VAL2014", 0, 0, {}});
    d.push_back({"VAL201", 200, 20, Row(10, 20, 20)});  // 0..6 animate; pools may start at 7..9
    d.push_back({"VAL2024", 480, 20, Row(24, 20, 20)});
    d.push_back({"VAL1624", 384, 16, Row(24, 16, 16)});
    d.push_back({"HLB1", 600, 480, Column(6, 600, 80)});
    d.push_back({"HLB11", 600, 480, Column(6, 600, 80)});
    d.push_back({"HLBT1", 600, 180, Column(4, 600, 45)});
    d.push_back({"BLZ0", 30, 30, Whole(30, 30)});
    d.push_back({"BLZ0_1", 30, 30, Whole(30, 30)});
    for (const char* n : {"BLZ1", "BLZ2", "BLZ3"}) d.push_back({n, 60, 60, Whole(60, 60)});
    // The 4-pixel rectangle has no cell number, but it must show something: a beam with an empty
    // left end would be invisible when it starts to grow.
    d.push_back(
        {"LZ1", 240, 20, {{0, 0, 240, 20, 0}, {0, 0, 4, 20}}});  // the beam grows from its left end
    for (const char* n : {"BLZS1", "BLZS2", "BLZS3", "BLZS1_1", "BLZS1_2", "BLZS1_3"})
      d.push_back({n, 60, 40, Whole(60, 40)});
    d.push_back({"BLZS10", 60, 60, Whole(60, 60)});
    d.push_back({"BLZS11", 0, 0, {}});
    d.push_back({"BLZS12", 200, 20, {{0, 0, 200, 20, 0}, {0, 0, 4, 20}}});
    d.push_back({"BSLZ2",
                 60,
                 120,
                 {{0, 0, 60, 120, 0}, {0, 0, 60, 60, 0}}});  // wide laser, straight lasers
    d.push_back({"BSLZ2_1", 0, 0, {}});
    d.push_back({"BSLZ2_2", 0, 0, {}});
    for (const char* n : {"BLZS2_1", "BLZS2_2", "BLZS2_3"})
      d.push_back({n, 140, 40, Whole(140, 40)});
    d.push_back({"BLZBS2_5", 30, 120, Column(4, 30, 30, 1)});
    d.push_back({"BLZBS2_6", 30, 120, Column(4, 30, 30, 1)});
    d.push_back({"BLZBS2_7", 40, 280, Column(7, 40, 40)});
    d.push_back({"BLZBS3_1", 40, 240, Column(6, 40, 40, 1)});
    d.push_back({"BLW21", 59, 59, Whole(59, 59)});
    d.push_back({"BLW31", 59, 59, Whole(59, 59)});
    d.push_back({"BACK1", 640, 478, Whole(640, 478)});
    d.push_back({"BACK2", 640, 480, {{0, 0, 640, 480, 0}, {0, 0, 440, 480, 0}}});
    d.push_back({"BACK1U", 640, 480, Whole(640, 480)});
    d.push_back({"BACK3", 640, 480, Whole(640, 480)});
    d.push_back({"TITLEC", 640, 480, Whole(640, 480)});
    d.push_back({"CG0", 60, 60, Whole(60, 60)});
    d.push_back({"QXNCG1", 440, 480, Whole(440, 480)});
    d.push_back({"LEVEL", 640, 480, Whole(640, 480)});
    d.push_back({"CONTINU1", 200, 100, Whole(200, 100)});
    return d;
  }();
  return list;
}

std::string ImagePath(const std::string& dir, const std::string& name) {
  return dir + "/IMAGE/" + name + ".BMP";
}

// Reads a picture on first use and keeps it, failed reads included. Elements of a std::map don't
// move when others are added, so a returned reference stays valid through later calls.
const Picture& Loaded(const std::string& name) {
  static std::map<std::string, Picture> cache;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.emplace(name, ReadBmp(ImagePath(kBuild, name))).first;
  return it->second;
}

TEST(AssetPictures, AreTheHundredAndOnePicturesOfTheLoadOrder) {
  // The list's size catches a missing or extra entry; the set's size below catches a name entered
  // twice.
  ASSERT_EQ(DrawnPictures().size(), 101u);
  std::set<std::string> names;
  for (const Drawn& d : DrawnPictures()) names.insert(d.name);
  EXPECT_EQ(names.size(), 101u);
  for (const Drawn& d : DrawnPictures()) {
    EXPECT_TRUE(fs::exists(ImagePath(kBuild, d.name))) << d.name;
  }
}

TEST(AssetPictures, HaveTheSizesTheGameDrawsFrom) {
  for (const Drawn& d : DrawnPictures()) {
    SCOPED_TRACE(d.name);
    const Picture& p = Loaded(d.name);
    // This test reports an unreadable picture and stops there. Other loops over the list skip such
    // a picture, so that one bad file isn't reported again by each of them.
    ASSERT_TRUE(p.ok) << "not a 24-bit uncompressed BMP";
    // No rectangles are listed for these, so it is enough that the picture isn't empty.
    if (d.w == 0) {
      EXPECT_GT(p.w * p.h, 0);
      continue;
    }
    EXPECT_EQ(p.w, d.w);
    EXPECT_EQ(p.h, d.h);
    for (const Rect& r : d.rects) {
      EXPECT_TRUE(r.l >= 0 && r.t >= 0 && r.r <= p.w && r.b <= p.h)
          << "(" << r.l << ", " << r.t << ", " << r.r << ", " << r.b << ")";
    }
  }
}

TEST(AssetPictures, ShowSomethingInEveryRectangleTheGameDraws) {
  for (const Drawn& d : DrawnPictures()) {
    const Picture& p = Loaded(d.name);
    if (!p.ok) continue;
    for (const Rect& r : d.rects) {
      // The size test reports a rectangle that sticks out of its picture. Here it is skipped,
      // because At would read outside the row or the buffer.
      if (r.r > p.w || r.b > p.h) continue;
      int opaque = 0;
      for (int y = r.t; y < r.b; ++y)
        for (int x = r.l; x < r.r; ++x) opaque += p.Opaque(x, y) ? 1 : 0;
      // The mark alone does not count.
      EXPECT_GT(opaque, r.cell >= 0 ? 1 : 0)
          << d.name << " (" << r.l << ", " << r.t << ", " << r.r << ", " << r.b << ") is empty";
    }
  }
}

// Counts pixels that are drawn in 24 bits but become 0 in RGB565. They would turn into the
// transparent colour and leave holes in the shape.
TEST(AssetPictures, KeepEveryOpaqueColourAboveBlackIn16Bit) {
  for (const Drawn& d : DrawnPictures()) {
    const Picture& p = Loaded(d.name);
    if (!p.ok) continue;
    int vanishing = 0;
    for (int y = 0; y < p.h; ++y)
      for (int x = 0; x < p.w; ++x)
        if (p.Opaque(x, y) && p.Rgb565(x, y) == 0) ++vanishing;
    EXPECT_EQ(vanishing, 0) << d.name;
  }
}

TEST(AssetPictures, MarkEveryLargeCellWithItsPictureAndCell) {
  for (size_t index = 0; index < DrawnPictures().size(); ++index) {
    const Drawn& d = DrawnPictures()[index];
    const Picture& p = Loaded(d.name);
    if (!p.ok) continue;
    for (const Rect& r : d.rects) {
      // Leaves out unmarked rectangles, those under 16 pixels either way, and those outside the
      // picture, whose corner might not be readable.
      if (r.cell < 0 || r.r - r.l < 16 || r.b - r.t < 16 || r.r > p.w || r.b > p.h) continue;
      // A mark is a single pixel, the cell's top left one, holding both the picture and the cell
      // number.
      const auto mark = assetmarks::DecodeMark(p.Rgb565(r.l, r.t));
      ASSERT_TRUE(mark.has_value()) << d.name << " cell " << r.cell;
      EXPECT_EQ(mark->picture, static_cast<int>(index)) << d.name << " cell " << r.cell;
      EXPECT_EQ(mark->cell, r.cell) << d.name;
    }
  }
  // The tiny cells stay unmarked: the HUD strip carries no mark at all.
  const Picture& hud = Loaded("MYMY");
  ASSERT_TRUE(hud.ok);
  int marks = 0;
  for (int k = 0; k < 10; ++k)
    if (hud.Opaque(8 + 7 * k, 70) && assetmarks::DecodeMark(hud.Rgb565(8 + 7 * k, 70))) ++marks;
  EXPECT_EQ(marks, 0);
}

TEST(AssetPictures, OverlaysAreMostlyTransparent) {
  for (const char* name : {"BACK1U", "BACK3", "TITLEC", "LEVEL"}) {
    const Picture& p = Loaded(name);
    ASSERT_TRUE(p.ok) << name;
    long opaque = 0;
    for (int y = 0; y < p.h; ++y)
      for (int x = 0; x < p.w; ++x) opaque += p.Opaque(x, y) ? 1 : 0;
    // Less than half may be opaque: of 640 x 480 = 307200 pixels, at most 153599.
    EXPECT_LT(opaque * 2, static_cast<long>(p.w) * p.h) << name;
    EXPECT_GT(opaque, 0) << name;
  }
  // The scenery under them covers the whole strip.
  for (const char* name : {"BACK1", "BACK2"}) {
    const Picture& p = Loaded(name);
    ASSERT_TRUE(p.ok) << name;
    long opaque = 0;
    for (int y = 0; y < p.h; ++y)
      for (int x = 0; x < p.w; ++x) opaque += p.Opaque(x, y) ? 1 : 0;
    // More than nine tenths must be opaque: for BACK1, 640 x 478 = 305920 pixels, at least 275329.
    EXPECT_GT(opaque * 10, static_cast<long>(p.w) * p.h * 9) << name;
  }
}

// Mean colour difference between column a and column b.
double ColumnDifference(const Picture& p, int a, int b) {
  double sum = 0;
  for (int y = 0; y < p.h; ++y)
    for (int c = 0; c < 3; ++c) sum += std::abs(p.At(a, y)[c] - p.At(b, y)[c]);
  // Averages over the rows and the three channels, so the result is in channel levels, 0 to 255,
  // whatever the picture's height.
  return sum / (p.h * 3.0);
}

TEST(AssetPictures, BackgroundsTileAtTheirWidth) {
  // Tiles are laid side by side every 640 pixels: the seam from the last column back to the
  // first must look like any other step between neighbouring columns.
  for (const char* name : {"BACK1", "BACK2", "BACK1U", "BACK3"}) {
    const Picture& p = Loaded(name);
    ASSERT_TRUE(p.ok) << name;
    double typical = 0;
    // Pairs run from (1, 2) to (w - 2, w - 1), which is w - 2 pairs and matches the divisor below;
    // a width of 640 gives 638.
    for (int x = 1; x < p.w - 1; ++x) typical += ColumnDifference(p, x, x + 1);
    typical /= p.w - 2;
    // The seam may differ three times as much as a usual step. The extra 1.0 keeps the limit
    // workable for smooth pictures: a typical step of 0.5 allows 2.5.
    EXPECT_LE(ColumnDifference(p, p.w - 1, 0), 3 * typical + 1.0) << name;
  }
}

TEST(AssetMarks, RoundTripEveryPictureAndCell) {
  for (int picture = 0; picture < 101; ++picture) {
    for (int cell = 0; cell < assetmarks::kMaxCells; ++cell) {
      const std::uint16_t px = assetmarks::MarkRgb565(picture, cell);
      // A mark of 0 would be transparent black and could not be told from an empty corner.
      EXPECT_NE(px, 0);
      const auto m = assetmarks::DecodeMark(px);
      ASSERT_TRUE(m.has_value());
      EXPECT_EQ(*m, (assetmarks::Mark{picture, cell}));
      // The 24-bit colour comes back to the same 16-bit pixel by truncation and by rounding.
      const assetmarks::Rgb888 c = assetmarks::MarkRgb888(picture, cell);
      // The two conversions can disagree: a red of 7 truncates to 0 but rounds to 1. A mark's
      // 24-bit channels must avoid such values, so that the mark survives either way of converting
      // the picture.
      const int truncated = ((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3);
      const int rounded = (std::min(31, (c.r * 31 + 127) / 255) << 11) |
                          (std::min(63, (c.g * 63 + 127) / 255) << 5) |
                          std::min(31, (c.b * 31 + 127) / 255);
      EXPECT_EQ(truncated, px);
      EXPECT_EQ(rounded, px);
    }
  }
}

TEST(AssetMarks, RejectPixelsThatCannotBeMarks) {
  struct Case {
    std::uint16_t pixel;
    const char* why;
  };
  // A valid mark from which the last four cases are made by changing one bit. Setting a top bit
  // must really change the pixel, so these cases also need those bits to be clear in a good mark.
  const std::uint16_t good = assetmarks::MarkRgb565(28, 0);
  const Case cases[] = {
      {0x0000, "black"},
      {0xFFFF, "white: top bits set"},
      {static_cast<std::uint16_t>(good ^ 0x0001), "one bit flipped: parity"},
      {static_cast<std::uint16_t>(good | 0x8000), "red top bit"},
      {static_cast<std::uint16_t>(good | 0x0400), "green top bit"},
      {static_cast<std::uint16_t>(good | 0x0010), "blue top bit"},
  };
  for (const Case& c : cases) EXPECT_FALSE(assetmarks::DecodeMark(c.pixel).has_value()) << c.why;
}

struct Wave {
  int format = 0, channels = 0, rate = 0, bits = 0;
  size_t frames = 0;
  double peak = 0;  // of full scale
};

// Walks the RIFF chunks and returns at the first 16-bit data chunk that follows a format chunk. A
// damaged file, or one without such a chunk, gives nullopt.
std::optional<Wave> ReadWave(const std::string& path) {
  const Bytes b = ReadFile(path);
  // The RIFF size leaves out its own 8-byte header, so a file of 1044 bytes must state 1036. This
  // also rejects a cut-off file and one with trailing bytes.
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE" || Le32(b, 4) + 8 != b.size()) {
    return std::nullopt;
  }
  Wave w;
  bool fmt = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string id(b.begin() + at, b.begin() + at + 4);
    const std::uint32_t size = Le32(b, at + 4);
    // Must come before the chunk is read: the field and sample reads below trust its stated size.
    if (at + 8 + size > b.size()) return std::nullopt;
    if (id == "fmt " && size >= 16) {
      // A chunk's body starts at at + 8, so the bits per sample, at offset 14 of the format body,
      // are at at + 22.
      w.format = static_cast<int>(Le16(b, at + 8));
      w.channels = static_cast<int>(Le16(b, at + 10));
      w.rate = static_cast<int>(Le32(b, at + 12));
      w.bits = static_cast<int>(Le16(b, at + 22));
      fmt = true;
    } else if (id == "data" && fmt && w.bits == 16 && w.channels > 0) {
      // A frame is one sample for each channel: 4410 bytes of mono are 2205 frames, in stereo
      // 1102.
      w.frames = size / (2 * w.channels);
      for (size_t i = 0; i + 1 < size; i += 2) {
        // The cast restores the sign: 0xC000 becomes -16384, which counts as a peak of 0.5.
        const auto s = static_cast<std::int16_t>(Le16(b, at + 8 + i));
        w.peak = std::max(w.peak, std::abs(s) / 32768.0);
      }
      return w;
    }
    // Chunks are padded to an even length, and the pad byte isn't in the stated size: a chunk of 5
    // bytes moves at by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

TEST(AssetSounds, AreSixteenBitPcmOfTheRightLength) {
  struct Case {
    const char* file;
    double minSeconds, maxSeconds;
  };
  const Case cases[] = {{"SOUND/SHOT.WAV", 0.05, 0.4}, {"SOUND/BOM.WAV", 0.6, 3.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto w = ReadWave(kBuild + "/" + c.file);
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->format, 1);
    EXPECT_EQ(w->bits, 16);
    // Has to stop the test here, since the length is computed by dividing by the rate.
    ASSERT_GT(w->rate, 0);
    const double seconds = static_cast<double>(w->frames) / w->rate;
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);
    // Near -12 dBFS: above the music, with room for the mixer to add overlapping copies.
    const double peakDb = 20 * std::log10(w->peak);
    // The two limits allow peaks of about 0.224 to 0.282 of full scale; 0.25 is -12.04 dB. Silence
    // gives minus infinity and fails here.
    EXPECT_GT(peakDb, -13.0) << "too quiet";
    EXPECT_LT(peakDb, -11.0) << "too loud";
  }
}

struct Midi {
  int format = -1, tracks = 0, division = 0;
  double seconds = 0;
  std::set<int> channelsWithNotes;
  int hangingNotes = 0;
  int programChanges = 0;
  bool endsInEveryTrack = true;
};

// Parses the events of each declared track to find the length, the channels used and the notes
// left open. Bad headers and tracks that overrun the file give nullopt; a track without an end
// event is still returned, with endsInEveryTrack false.
std::optional<Midi> ReadMidi(const std::string& path) {
  const Bytes b = ReadFile(path);
  if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd" || Be32(b, 4) != 6)
    return std::nullopt;
  Midi m;
  m.format = static_cast<int>(Be16(b, 8));
  const int declared = static_cast<int>(Be16(b, 10));
  m.division = static_cast<int>(Be16(b, 12));
  // With the top bit set, the division counts SMPTE frames instead of ticks per quarter note, and
  // the length formula below would not apply.
  if (m.division <= 0 || (m.division & 0x8000) != 0) return std::nullopt;
  // The format's default tempo, half a second a quarter note (120 a minute), used until a tempo
  // event replaces it.
  double usPerQuarter = 500000;
  std::uint32_t endTick = 0;
  size_t at = 14;
  for (int t = 0; t < declared; ++t) {
    if (at + 8 > b.size() || std::string(b.begin() + at, b.begin() + at + 4) != "MTrk")
      return std::nullopt;
    const size_t end = at + 8 + Be32(b, at + 4);
    if (end > b.size()) return std::nullopt;
    ++m.tracks;
    size_t p = at + 8;
    std::uint32_t tick = 0;
    // Kept from event to event for running status, and cleared for each track because running
    // status does not carry across tracks.
    int status = 0;
    bool ended = false;
    std::map<int, int> open;  // channel * 128 + key -> count
    // Reads a variable-length number and moves q past it: seven bits a byte, the top bit set while
    // more follow, four bytes at most. 81 00 (hex) is 1 * 128 + 0 = 128.
    auto varLen = [&](size_t& q) {
      std::uint32_t v = 0;
      for (int i = 0; i < 4 && q < end; ++i) {
        v = (v << 7) | (b[q] & 0x7F);
        if ((b[q++] & 0x80) == 0) break;
      }
      return v;
    };
    while (p < end && !ended) {
      tick += varLen(p);
      if (p >= end) return std::nullopt;
      // A byte without the top bit is already data, so the event reuses the last status and p
      // stays where it is.
      if (b[p] & 0x80) status = b[p++];
      if (status == 0xFF) {
        const int type = b[p++];
        const std::uint32_t len = varLen(p);
        // Three bytes of microseconds a quarter note: 07 A1 20 (hex) is 500000. The length is
        // worked out with a single tempo, the last one read in the file.
        if (type == 0x51 && len == 3) usPerQuarter = (b[p] << 16) | (b[p + 1] << 8) | b[p + 2];
        if (type == 0x2F) ended = true;
        p += len;
      } else if (status == 0xF0 || status == 0xF7) {
        // varLen moves p past the length before the addition takes place, since C++17 evaluates
        // the right side of += first. p then lands just behind the data.
        p += varLen(p);
      } else {
        const int kind = status & 0xF0, ch = status & 0x0F;
        const int d1 = b[p++];
        // Program change and channel pressure carry one data byte, the other channel messages two.
        // Reading a second byte here would put the rest of the track out of step.
        const int d2 = (kind == 0xC0 || kind == 0xD0) ? 0 : b[p++];
        if (kind == 0x90 && d2 > 0) {
          // Counts instead of setting a flag, so a key struck twice needs two releases. Channel 9,
          // key 36 is entry 9 * 128 + 36 = 1188.
          ++open[ch * 128 + d1];
          m.channelsWithNotes.insert(ch);
        } else if (kind == 0x80 || (kind == 0x90 && d2 == 0)) {
          // A release without an open note is ignored; a count below zero would cancel out a
          // hanging note elsewhere in the sum.
          if (open[ch * 128 + d1] > 0) --open[ch * 128 + d1];
        } else if (kind == 0xC0) {
          ++m.programChanges;
        }
      }
    }
    m.endsInEveryTrack = m.endsInEveryTrack && ended;
    for (const auto& [key, count] : open) m.hangingNotes += count;
    // Tracks play together, so the piece lasts as long as its longest track.
    endTick = std::max(endTick, tick);
    // The next track is found from the stated length, not from where the events ended, so bytes
    // after an end event are passed over.
    at = end;
  }
  // Ticks to quarter notes to seconds: 57600 ticks at 480 a quarter are 120 quarters, which at
  // 500000 microseconds each last 60 s.
  m.seconds = endTick / static_cast<double>(m.division) * usPerQuarter / 1e6;
  return m;
}

TEST(AssetMusic, IsGeneralMidiOfOneToTwoMinutesThatEndsCleanly) {
  const char* files[] = {"MIDI/QXNM1.MID", "MIDI/QXNM2.MID", "MIDI/QXNM3.MID", "MIDI/QXNM4.MID",
                         "WDZ4.MID",       "WDZ5.MID",       "WDZ6.MID",       "WDZ7.MID"};
  for (const char* f : files) {
    SCOPED_TRACE(f);
    const auto m = ReadMidi(kBuild + "/" + f);
    ASSERT_TRUE(m.has_value()) << "not a Standard MIDI File";
    EXPECT_TRUE(m->format == 0 || m->format == 1);
    EXPECT_TRUE(m->endsInEveryTrack);
    EXPECT_GE(m->seconds, 60.0);
    EXPECT_LE(m->seconds, 120.0);
    // Melody, chords, bass and drums (channel 10) at least; no note is left sounding into
    // the loop back to the start.
    EXPECT_GE(m->channelsWithNotes.size(), 4u);
    EXPECT_EQ(m->channelsWithNotes.count(9), 1u);
    EXPECT_EQ(m->hangingNotes, 0);
    EXPECT_GE(m->programChanges, 3);
  }
}

TEST(AssetMusic, EachPieceIsItsOwn) {
  std::set<Bytes> pieces;
  for (const char* f : {"MIDI/QXNM1.MID", "MIDI/QXNM2.MID", "MIDI/QXNM3.MID", "MIDI/QXNM4.MID",
                        "WDZ4.MID", "WDZ5.MID", "WDZ6.MID", "WDZ7.MID"}) {
    // The set compares whole contents, so two identical files collapse into one entry and the
    // count falls below 8.
    pieces.insert(ReadFile(kBuild + "/" + f));
  }
  EXPECT_EQ(pieces.size(), 8u);
}

// Runs the generator itself in a folder of its own under the system's temporary directory, so the
// build tree's files, which serve as the reference, aren't overwritten.
class AssetGenerator : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time apart; the removal below clears
    // what an earlier process with the same id may have left.
    dir_ = fs::temp_directory_path() / ("shooter-assetgen-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  int Run(const std::string& args) {
    // Goes through the shell, with args unquoted and the output discarded. The result is the wait
    // status: 0 means the generator exited with 0, other values mean that it failed.
    return std::system((kGenerator + " " + args + " > /dev/null 2>&1").c_str());
  }
  fs::path dir_;
};

TEST_F(AssetGenerator, IsTheSameByteForByteOnEveryRun) {
  ASSERT_EQ(Run(dir_.string()), 0);
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir_)) {
    if (!entry.is_regular_file()) continue;
    const std::string rel = fs::relative(entry.path(), dir_).string();
    SCOPED_TRACE(rel);
    ++files;
    // The build tree holds the output of an earlier run of the same generator.
    EXPECT_TRUE(ReadFile(entry.path().string()) == ReadFile(kBuild + "/" + rel));
  }
  // 101 pictures, 2 sounds and 8 pieces of music. The loop goes over the new run's files, so this
  // count is what notices one that was not written.
  EXPECT_EQ(files, 101 + 2 + 8);
}

TEST_F(AssetGenerator, ContactSheetIsAPictureHoldingEveryPicture) {
  const std::string sheet = (dir_ / "sheet.bmp").string();
  ASSERT_EQ(Run("--sheet " + sheet), 0);
  const Picture p = ReadBmp(sheet);
  ASSERT_TRUE(p.ok);
  long area = 0;
  for (const Drawn& d : DrawnPictures())
    area += static_cast<long>(Loaded(d.name).w) * Loaded(d.name).h;
  // A lower bound: a sheet that shows the pictures at full size without overlap needs at least the
  // sum of their areas.
  EXPECT_GE(static_cast<long>(p.w) * p.h, area);
}

// Without arguments the generator must end with an error status.
TEST_F(AssetGenerator, RefusesAMissingFolderArgument) { EXPECT_NE(Run(""), 0); }

}  // namespace
