// Picture objects: numbering, picture files of every common kind, damaged files, colour
// keys and the recovery of lost surfaces.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/system/system.h"
#include "platform/bitmap.h"
#include "platform/surface.h"
#include "tests/harness/draw_util.h"
#include "tests/harness/fixture.h"

namespace {

using drawtest::EncodeBmp;
using drawtest::ObjectPixel;
using drawtest::Pattern;
using drawtest::Picture;
using drawtest::Solid;
using drawtest::To565;

// Loads and creates picture objects through gvDraw, then checks the outcome in gDrawObjects, in
// the surface pixels and in the message boxes the harness records. The tests share one fixture,
// which sets the default key, opens the screen and supplies a temporary folder for the BMP files
// they write. Object numbers follow from the order of calls inside a test, so an added or moved
// load shifts the numbers expected after it. Message boxes also add up during a test, so their
// counts cover the earlier steps too.
constexpr char kCannotRead[] = "gvDraw::LoadObject : BMPファイルを読み込めません";

class Objects : public harness::HarnessTest {
 protected:
  void SetUp() override {
    gvDraw::SetDefaultKey(0);
    // A failed ASSERT inside a helper only returns from that helper; the macro makes it stop SetUp
    // as well.
    ASSERT_NO_FATAL_FAILURE(OpenScreen());
  }
  // Every pixel of the object equals the picture, truncated to 16 bits.
  void ExpectPixels(int object, const Picture& p) {
    // The sizes are asserted first so that the loops below read only inside the object. A failure
    // here returns from this helper, not from the calling test.
    ASSERT_EQ(gDrawObjects[object].width, p.width);
    ASSERT_EQ(gDrawObjects[object].height, p.height);
    // Pixels are stored row by row from the top: in a picture 7 wide, pixel (2, 1) is rgb[9].
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        ASSERT_EQ(ObjectPixel(object, x, y), To565(p.rgb[static_cast<size_t>(y) * p.width + x]))
            << x << "," << y;
  }
  drawtest::TempFolder folder;
};

TEST_F(Objects, NumbersAreHandedOutFirstFreeFromFour) {
  folder.Write("IMAGE/A.BMP", EncodeBmp(Solid(4, 4, 0xFF0000), 24));
  folder.Write("IMAGE/C.BMP", EncodeBmp(Solid(4, 4, 0x00FF00), 24));
  EXPECT_EQ(gvDraw::LoadObject("IMAGE/A.BMP", 1), 4);
  // A missing picture leaves no gap: its record is freed and taken by the next one.
  EXPECT_EQ(gvDraw::LoadObject("IMAGE/B.BMP", 1), 0);
  // Asserted, not expected, because the next line indexes the first box.
  ASSERT_EQ(h_->Boxes().size(), 1u);
  EXPECT_EQ(h_->Boxes()[0].text, kCannotRead);
  EXPECT_EQ(gDrawObjects[5].name[0], '\0');
  EXPECT_EQ(gvDraw::LoadObject("image/c.bmp", 1), 5);  // letter case does not matter
  EXPECT_STREQ(gDrawObjects[5].name, "image/c.bmp");
  EXPECT_EQ(gDrawObjects[5].source, 0);
  // The call passed 1, yet the record holds 2.
  EXPECT_EQ(gDrawObjects[5].memoryType, 2);
  EXPECT_EQ(gvDraw::CreateObject(10, 20, 1), 6);
  // The name "*" marks an object made without a picture file.
  EXPECT_STREQ(gDrawObjects[6].name, "*");
  EXPECT_EQ(gDrawObjects[6].width, 10);
  // A released number is the next one handed out.
  gvDraw::ReleaseObject(4);
  EXPECT_EQ(gDrawObjects[4].surface, nullptr);
  EXPECT_EQ(gDrawObjects[4].name[0], '\0');
  // C.BMP is already loaded as 5; a second load gets a record of its own and fills the gap at 4.
  EXPECT_EQ(gvDraw::LoadObject("IMAGE/C.BMP", 1), 4);
  EXPECT_EQ(h_->Boxes().size(), 1u);
}

TEST_F(Objects, NameLengthAndFullTable) {
  const std::string name30 = "IMAGE/" + std::string(20, 'N') + ".BMP";  // 30 characters
  ASSERT_EQ(name30.size(), 30u);
  folder.Write(name30, EncodeBmp(Solid(2, 2, 0xFFFFFF), 24));
  EXPECT_EQ(gvDraw::LoadObject(name30.c_str(), 1), 4);
  // 6 + 21 + 4 = 31 characters, one over the limit. This file is never written, yet the box
  // reports the length, not an unreadable file.
  const std::string name31 = "IMAGE/" + std::string(21, 'N') + ".BMP";
  EXPECT_EQ(gvDraw::LoadObject(name31.c_str(), 1), 0);
  ASSERT_EQ(h_->Boxes().size(), 1u);
  EXPECT_EQ(h_->Boxes()[0].text, "gvDraw::LoadObject : ファイル名またはリソース名が長すぎます");
  EXPECT_EQ(gDrawObjects[5].name[0], '\0');  // nothing claimed

  // Number 4 is taken, so this claims the rest of the table, each call returning the next number.
  for (int i = 5; i < kDrawObjectCount; ++i) ASSERT_EQ(gvDraw::CreateObject(1, 1, 1), i);
  // The name is valid and the file exists, so the full table is the only reason left to fail.
  EXPECT_EQ(gvDraw::LoadObject(name30.c_str(), 1), 0);
  EXPECT_EQ(gvDraw::CreateObject(1, 1, 1), 0);
  ASSERT_EQ(h_->Boxes().size(), 3u);
  EXPECT_EQ(h_->Boxes()[1].text, "gvDraw::LoadObject : オブジェクト数が多過ぎます");
  EXPECT_EQ(h_->Boxes()[2].text, "gvDraw::CreateObject : オブジェクト数が多過ぎます");
}

TEST_F(Objects, PictureKindsConvertByTruncation) {
  struct Case {
    const char* name;
    Picture picture;
    int bpp;
    bool topDown;
    bool os2;
  };
  // Six different colours, few enough for both the 8-bit and the 4-bit palette.
  Picture fourColours{
      5,
      3,
      {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x808080, 0x000000, 0xFF0000, 0x00FF00,
       0x0000FF, 0xFFFFFF, 0x808080, 0x000000, 0xFF0000, 0x00FF00}};
  // Nine pixels at 1 bit each need a second byte that holds just one pixel.
  Picture twoColours{9,
                     2,
                     {0, 0xFFFFFF, 0, 0xFFFFFF, 0, 0, 0xFFFFFF, 0xFFFFFF, 0, 0xFFFFFF, 0, 0, 0,
                      0xFFFFFF, 0xFFFFFF, 0, 0xFFFFFF, 0}};
  // BMP rows are padded to a multiple of 4 bytes: 7 pixels at 24 bits take 21 bytes and are stored
  // as 24.
  const Case cases[] = {
      {"24 bits, odd width with row padding", Pattern(7, 5), 24, false, false},
      {"24 bits, top-down", Pattern(6, 4), 24, true, false},
      {"32 bits", Pattern(5, 3), 32, false, false},
      {"8-bit palette", fourColours, 8, false, false},
      {"4-bit palette", fourColours, 4, false, false},
      {"1-bit palette, odd width", twoColours, 1, false, false},
      {"OS/2 core header", Pattern(3, 3), 24, false, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own file and no object is released, so the numbers climb from 4 to 10.
    const std::string file = "P" + std::to_string(n++) + ".BMP";
    folder.Write(file, EncodeBmp(c.picture, c.bpp, c.topDown, c.os2));
    const int object = gvDraw::LoadObject(file.c_str(), 1);
    ASSERT_GE(object, 4);
    ExpectPixels(object, c.picture);
  }
  EXPECT_TRUE(h_->Boxes().empty());
}

TEST_F(Objects, NearBlackBecomesTransparentBlackIsTheKey) {
  // RGB 4, 2, 4 has no bit left in 5-6-5: it becomes 0, the key, as on a 16-bit display.
  Picture p{3, 1, {0x040204, 0x080408, 0xFFFFFF}};
  folder.Write("K.BMP", EncodeBmp(p, 24));
  const int object = gvDraw::LoadObject("K.BMP", 1);
  ASSERT_EQ(object, 4);
  EXPECT_EQ(ObjectPixel(object, 0, 0), 0);
  // 8, 4, 8 is the darkest colour that keeps a bit in each channel: 8 >> 3, 4 >> 2 and 8 >> 3 are
  // all 1.
  EXPECT_EQ(ObjectPixel(object, 1, 0), (1 << 11) | (1 << 5) | 1);
  // Starts at 1 so that the 0 expected below must have come from the call.
  uint32_t key = 1;
  ASSERT_TRUE(pf::GetColorKey(gDrawObjects[object].surface, &key));
  EXPECT_EQ(key, 0u);
  EXPECT_EQ(gDrawObjects[object].colorKey, 0);
}

TEST_F(Objects, DamagedFilesFailAndLeaveNothing) {
  const std::vector<uint8_t> good = EncodeBmp(Pattern(16, 16), 24);
  // Returns a copy of the good file with one little-endian 32-bit field replaced. In a BMP, offset
  // 10 is the start of the pixels, 14 the header size, 18 the width and 22 the height.
  auto with32 = [&](size_t at, uint32_t v) {
    std::vector<uint8_t> b = good;
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    return b;
  };
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // Each entry breaks one thing. INT_MIN matters because a negative height means top-down rows and
  // this value has no positive counterpart in an int.
  std::vector<Case> cases = {
      {"truncated pixel data", std::vector<uint8_t>(good.begin(), good.begin() + 100)},
      {"offset past the end", with32(10, 100000)},
      {"offset inside the headers", with32(10, 20)},
      {"width larger than the data", with32(18, 30000)},
      {"width 0", with32(18, 0)},
      {"negative width", with32(18, static_cast<uint32_t>(-16))},
      {"height 0", with32(22, 0)},
      {"height INT_MIN", with32(22, static_cast<uint32_t>(INT_MIN))},
      {"unknown header size", with32(14, 200)},
      {"not a BMP", std::vector<uint8_t>(good.size(), 'x')},
      {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 30)},
      {"empty", {}},
  };
  {
    // 65536 x 65536 in a file of 100 bytes.
    std::vector<uint8_t> b(good.begin(), good.begin() + 100);
    // 65536 * 65536 is 2 to the power 32, which wraps to 0 in 32 bits, so a size computed that
    // narrowly would seem to fit.
    for (size_t at : {size_t{18}, size_t{22}})
      for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(65536u >> (8 * i));
    cases.push_back({"gigabyte picture in a small file", b});
  }
  // The open screen may own surfaces already, so leaks are measured against this count.
  const int liveBefore = pf::LiveSurfaceCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(pf::CheckBitmapHeader(c.bytes.data(), c.bytes.size()));
    folder.Write("BAD.BMP", c.bytes);
    const size_t boxes = h_->Boxes().size();
    EXPECT_EQ(gvDraw::LoadObject("BAD.BMP", 1), 0);
    ASSERT_EQ(h_->Boxes().size(), boxes + 1);
    EXPECT_EQ(h_->Boxes().back().text, kCannotRead);
    EXPECT_EQ(gDrawObjects[4].name[0], '\0');
    EXPECT_EQ(gDrawObjects[4].surface, nullptr);
    EXPECT_EQ(pf::LiveSurfaceCount(), liveBefore);
  }
  // The unchanged file loads.
  EXPECT_TRUE(pf::CheckBitmapHeader(good.data(), good.size()));
  folder.Write("GOOD.BMP", good);
  // Getting 4 shows that none of the failed loads kept a record.
  EXPECT_EQ(gvDraw::LoadObject("GOOD.BMP", 1), 4);
}

TEST_F(Objects, RestoreReloadsLostPicturesUnderTheSameNumbers) {
  const Picture a = Pattern(8, 6), b = Pattern(5, 9);
  folder.Write("A.BMP", EncodeBmp(a, 24));
  folder.Write("B.BMP", EncodeBmp(b, 24));
  ASSERT_EQ(gvDraw::LoadObject("A.BMP", 1), 4);
  // Keys are COLORREF values with red in the low byte, so this ends as 31 << 11 = 0xF800 on the
  // surface.
  gvDraw::SetDefaultKey(0x0000FF);  // red
  ASSERT_EQ(gvDraw::LoadObject("B.BMP", 1), 5);
  // Set back before the loss, so the red key found on object 5 later can only come from its own
  // record.
  gvDraw::SetDefaultKey(0);
  const int empty = gvDraw::CreateObject(4, 4, 1);
  ASSERT_EQ(empty, 6);
  // Not zero, so that the 0 read after Restore shows the old contents are gone.
  drawtest::SetSurfacePixel(gDrawObjects[empty].surface, 0, 0, 0x1234);
  harness::SetBackBufferPixel(3, 3, 0x4321);

  for (int i : {4, 5, 6}) pf::MarkSurfaceLost(gDrawObjects[i].surface);
  pf::MarkSurfaceLost(gBackBuffer);
  pf::MarkSurfaceLost(gDrawObjects[1].surface);
  gvDraw::Restore();

  EXPECT_FALSE(pf::IsSurfaceLost(gBackBuffer));
  EXPECT_FALSE(pf::IsSurfaceLost(gDrawObjects[1].surface));
  EXPECT_EQ(harness::BackBufferPixel(3, 3), 0);  // restored, not redrawn
  ExpectPixels(4, a);
  ExpectPixels(5, b);
  EXPECT_STREQ(gDrawObjects[4].name, "A.BMP");
  EXPECT_STREQ(gDrawObjects[5].name, "B.BMP");
  // Each picture got its own key back; the default key is left at the last one reloaded.
  uint32_t key = 0;
  ASSERT_TRUE(pf::GetColorKey(gDrawObjects[5].surface, &key));
  EXPECT_EQ(key, 0xF800u);
  ASSERT_TRUE(pf::GetColorKey(gDrawObjects[4].surface, &key));
  EXPECT_EQ(key, 0u);
  // Object 5 is reloaded after 4, so its red replaces the 0 that was set before Restore.
  EXPECT_EQ(gDefaultKey, 0x0000FF);
  EXPECT_EQ(gNoKeyMode, 0);
  // An empty object comes back restored, not reloaded.
  EXPECT_FALSE(pf::IsSurfaceLost(gDrawObjects[empty].surface));
  EXPECT_STREQ(gDrawObjects[empty].name, "*");
  EXPECT_EQ(ObjectPixel(empty, 0, 0), 0);
  EXPECT_TRUE(h_->Boxes().empty());
}

TEST_F(Objects, SwapKeepsTheNumberAndAFailedSwapLeavesANamedRecord) {
  folder.Write("A.BMP", EncodeBmp(Solid(4, 4, 0xFFFFFF), 24));
  folder.Write("B.BMP", EncodeBmp(Pattern(6, 2), 24));
  ASSERT_EQ(gvDraw::LoadObject("A.BMP", 1), 4);
  // Success returns 1, not the object number.
  EXPECT_EQ(gvDraw::SwapObject("B.BMP", 4, 1), 1);
  ExpectPixels(4, Pattern(6, 2));
  // The old picture is not kept when the new one cannot be read: the record takes the new name and
  // loses its surface.
  EXPECT_EQ(gvDraw::SwapObject("GONE.BMP", 4, 1), 0);
  ASSERT_EQ(h_->Boxes().size(), 1u);
  EXPECT_EQ(h_->Boxes()[0].text, "gvDraw::SwapObject : BMPファイルを読み込めません");
  EXPECT_STREQ(gDrawObjects[4].name, "GONE.BMP");
  EXPECT_EQ(gDrawObjects[4].surface, nullptr);
  // Named without a surface: not free.
  EXPECT_EQ(gvDraw::LoadObject("A.BMP", 1), 5);
  // Out-of-range numbers do nothing.
  EXPECT_EQ(gvDraw::SwapObject("A.BMP", 500, 1), 0);
  EXPECT_EQ(gvDraw::SwapObject("A.BMP", -1, 1), 0);
  gvDraw::ReleaseObject(500);
  gvDraw::ReleaseObject(-3);
  gvDraw::SetKey(777, 0);
  gvDraw::KeyFromCorner(-1);
  gvDraw::CopyKey(5, 900);
  // The count is still 1, so the out-of-range calls report nothing.
  EXPECT_EQ(h_->Boxes().size(), 1u);
}

TEST_F(Objects, ColourKeys) {
  Picture p = Solid(4, 4, 0x000000);
  p.rgb[0] = 0xFFFF00;  // a top-left pixel that is not black
  folder.Write("A.BMP", EncodeBmp(p, 24));
  const int keyed = gvDraw::LoadObject("A.BMP", 1);
  uint32_t key = 1;
  ASSERT_TRUE(pf::GetColorKey(gDrawObjects[keyed].surface, &key));
  EXPECT_EQ(key, 0u);  // black, whatever the corner holds

  // Without a default key the load takes the top-left pixel as the key, and the record stores -1
  // in place of a colour.
  gvDraw::NoDefaultKey();
  const int corner = gvDraw::LoadObject("A.BMP", 1);
  ASSERT_TRUE(pf::GetColorKey(gDrawObjects[corner].surface, &key));
  EXPECT_EQ(key, To565(0xFFFF00));
  EXPECT_EQ(gDrawObjects[corner].colorKey, -1);
  gvDraw::SetDefaultKey(0);

  gvDraw::SetKey(keyed, 0x00FF00);  // COLORREF: green
  ASSERT_TRUE(pf::GetColorKey(gDrawObjects[keyed].surface, &key));
  EXPECT_EQ(key, 0x07E0u);
  EXPECT_EQ(gDrawObjects[keyed].colorKey, 0x00FF00);
  gvDraw::KeyFromCorner(keyed);
  ASSERT_TRUE(pf::GetColorKey(gDrawObjects[keyed].surface, &key));
  EXPECT_EQ(key, To565(0xFFFF00));
  // Both surfaces hold the yellow key by now. Setting this one to 0 first makes the match below
  // proof that CopyKey did the work.
  gvDraw::SetKey(corner, 0);
  // The first argument receives the key, the second supplies it.
  gvDraw::CopyKey(corner, keyed);
  ASSERT_TRUE(pf::GetColorKey(gDrawObjects[corner].surface, &key));
  EXPECT_EQ(key, To565(0xFFFF00));
  EXPECT_EQ(gDrawObjects[corner].colorKey, 0);  // the record stays as it was
}

}  // namespace
