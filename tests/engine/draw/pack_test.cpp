// Image pack: building a pack from a folder of pictures, loading its entries into picture
// objects, reloading after a lost display, and packs that are damaged.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/draw/pack.h"
#include "engine/system/system.h"
#include "platform/surface.h"
#include "tests/harness/draw_util.h"
#include "tests/harness/fixture.h"

namespace {

using drawtest::EncodeBmp;
using drawtest::ObjectPixel;
using drawtest::Pattern;
using drawtest::Picture;
using drawtest::Solid;

constexpr char kCannotRead[] = "gvDraw::LoadPack : BMPファイルを読み込めません";
constexpr char kNoPack[] = "gvDraw::LoadPack : パックファイル名が指定されていません";

std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
  std::vector<uint8_t> out;
  for (int v : values) out.push_back(static_cast<uint8_t>(v));
  return out;
}

// An entry as the format lays it out, written by hand: header, name and NUL, pixels.
std::vector<uint8_t> Entry(int width, int height, const std::string& name,
                           const std::vector<uint16_t>& pixels) {
  std::vector<uint8_t> out = Bytes({width & 0xFF, width >> 8, height & 0xFF, height >> 8});
  out.insert(out.end(), name.begin(), name.end());
  out.push_back(0);
  for (uint16_t p : pixels) {
    out.push_back(static_cast<uint8_t>(p));
    out.push_back(static_cast<uint8_t>(p >> 8));
  }
  return out;
}

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The 16-bit RGB565 pixel a colour of the picture ends as after the pack: 5 bits of each
// channel, green placed at the top of its 6 bits; a colour that is not pure black never 0.
uint16_t ThroughPack565(uint32_t rgb) {
  int r = (rgb >> 19) & 31, g = (rgb >> 11) & 31, b = (rgb >> 3) & 31;
  if (rgb != 0 && r == 0 && g == 0 && b == 0) b = 1;
  return static_cast<uint16_t>(r << 11 | g << 6 | b);
}

class ImagePack : public harness::HarnessTest {
 protected:
  void SetUp() override {
    gvDraw::SetDefaultKey(0);
    ASSERT_NO_FATAL_FAILURE(StartUp());
  }
  void TearDown() override {
    pf::SetDisplayPixelFormat(pf::PixelFormat{});
    HarnessTest::TearDown();
  }
  // The screen opened on a display of the given pixel format.
  void OpenPackScreen(const pf::PixelFormat& format = pf::PixelFormat{}) {
    pf::SetDisplayPixelFormat(format);
    ASSERT_EQ(gvDraw::Screen(800, 480, 2), 1);
  }
  std::vector<uint8_t> ReadFile(const std::string& relative) {
    std::ifstream in(folder.Path() + "/" + relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void ExpectPicture(int object, const Picture& p) {
    ASSERT_EQ(gDrawObjects[object].width, p.width);
    ASSERT_EQ(gDrawObjects[object].height, p.height);
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        ASSERT_EQ(ObjectPixel(object, x, y),
                  ThroughPack565(p.rgb[static_cast<size_t>(y) * p.width + x]))
            << x << "," << y;
  }
  // Every record from 4 on is free: nothing was left behind by a load.
  void ExpectNoLoadedObjects() {
    for (int i = kFirstLoadedObject; i < kDrawObjectCount; ++i) {
      ASSERT_EQ(gDrawObjects[i].name[0], '\0') << i;
      ASSERT_EQ(gDrawObjects[i].surface, nullptr) << i;
    }
  }
  drawtest::TempFolder folder;
};

TEST_F(ImagePack, ConvertWritesEntriesByteForByte) {
  OpenPackScreen();
  // Red then black: 31 << 10 and 0.
  folder.Write("A.BMP", EncodeBmp(Picture{2, 1, {0xFF0000, 0x000000}}, 24));
  folder.Write("NOTE.TXT", {'x'});
  ASSERT_EQ(gvDraw::Convert("TEST.PAK", "", 1), 1);
  const std::vector<uint8_t> one =
      Bytes({2, 0, 1, 0, 'A', '.', 'B', 'M', 'P', 0, 0x00, 0x7C, 0, 0});
  EXPECT_EQ(ReadFile("TEST.PAK"), one);

  // Without replace the pack grows; with it, it starts again.
  ASSERT_EQ(gvDraw::Convert("TEST.PAK", "", 0), 1);
  EXPECT_EQ(ReadFile("TEST.PAK"), Join({one, one}));
  ASSERT_EQ(gvDraw::Convert("TEST.PAK", "", 1), 1);
  EXPECT_EQ(ReadFile("TEST.PAK"), one);

  // From a folder (given in any letter case, with the system's separator) only the file's own
  // name goes in, upper case; the same name in two folders gives two entries.
  folder.Write("Art/One/b.bmp", EncodeBmp(Solid(1, 1, 0x0000FF), 24));
  folder.Write("Art/Two/B.BMP", EncodeBmp(Solid(1, 1, 0x00FF00), 24));
  ASSERT_EQ(gvDraw::Convert("FOLDERS.PAK", "ART\\ONE", 1), 1);
  ASSERT_EQ(gvDraw::Convert("FOLDERS.PAK", "art\\two", 0), 1);
  EXPECT_EQ(ReadFile("FOLDERS.PAK"),
            Join({Entry(1, 1, "B.BMP", {0x001F}), Entry(1, 1, "B.BMP", {0x03E0})}));
  // The pictures were only borrowed.
  ExpectNoLoadedObjects();
  EXPECT_TRUE(h_->Boxes().empty());
}

TEST_F(ImagePack, ColoursBecomeFifteenBitsAndNeverZero) {
  OpenPackScreen();
  struct Case {
    uint32_t rgb;
    uint16_t stored;
  };
  const Case cases[] = {
      {0x000000, 0x0000},  // pure black stays transparent
      {0x070707, 0x0001},  // too dark for 5 bits, but not black: blue 1
      {0x030303, 0x0001},  // darker than a 16-bit picture can show at all
      {0x010000, 0x0001}, {0x000100, 0x0001}, {0x000001, 0x0001},
      {0x080000, 0x0400},  // the lowest red step
      {0x000800, 0x0020}, {0x000008, 0x0001}, {0x0F0F0F, 0x0421},
      {0xFF0000, 0x7C00}, {0x00FF00, 0x03E0}, {0x0000FF, 0x001F},
      {0xFFFFFF, 0x7FFF}, {0x808080, 0x4210}, {0x123456, 0x08CA},
  };
  Picture p{static_cast<int>(std::size(cases)), 1, {}};
  std::vector<uint16_t> stored;
  for (const Case& c : cases) {
    p.rgb.push_back(c.rgb);
    stored.push_back(c.stored);
  }
  folder.Write("C.BMP", EncodeBmp(p, 24));
  ASSERT_EQ(gvDraw::Convert("C.PAK", "", 1), 1);
  EXPECT_EQ(ReadFile("C.PAK"), Entry(p.width, 1, "C.BMP", stored));

  // Read back, every stored value lands on the 16-bit screen with green at the top of its
  // six bits; the near-black ones stay visible under the black key.
  gvDraw::SetPack("C.PAK");
  const int object = gvDraw::LoadPack("C.BMP", 1);
  ASSERT_EQ(object, 4);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const uint16_t v = cases[i].stored;
    const uint16_t expected =
        static_cast<uint16_t>(((v >> 10) & 31) << 11 | ((v >> 5) & 31) << 6 | (v & 31));
    EXPECT_EQ(ObjectPixel(object, static_cast<int>(i), 0), expected) << std::hex << cases[i].rgb;
  }
  EXPECT_TRUE(h_->Boxes().empty());
}

TEST_F(ImagePack, RoundTripFromFolderToObjects) {
  OpenPackScreen();
  Picture small{5,
                3,
                {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x808080, 0x000000, 0xFF0000,
                 0x00FF00, 0x0000FF, 0x050505, 0x808080, 0x000000, 0xFF0000, 0x00FF00}};
  folder.Write("IMAGE/ZAK1.BMP", EncodeBmp(Pattern(37, 11), 24));
  folder.Write("IMAGE/small.bmp", EncodeBmp(small, 8));
  folder.Write("IMAGE/WIDE.BMP", EncodeBmp(Pattern(300, 2), 32, true));
  ASSERT_EQ(gvDraw::Convert("GAME.PAK", "IMAGE", 1), 1);

  gvDraw::SetPack("game.pak");  // found whatever the letter case
  EXPECT_EQ(std::string(gPackPath), gvSystem::GetPath(0) + "game.pak");
  // Names are upper-cased before the search.
  const int wide = gvDraw::LoadPack("wide.bmp", 1);
  const int zak = gvDraw::LoadPack("Zak1.Bmp", 2);
  const int tiny = gvDraw::LoadPack("SMALL.BMP", 1);
  ASSERT_EQ(wide, 4);
  ASSERT_EQ(zak, 5);  // the temporary objects were given back
  ASSERT_EQ(tiny, 6);
  ExpectPicture(wide, Pattern(300, 2));
  ExpectPicture(zak, Pattern(37, 11));
  ExpectPicture(tiny, small);
  for (int object : {wide, zak, tiny}) {
    EXPECT_EQ(gDrawObjects[object].source, 1);
    EXPECT_EQ(gDrawObjects[object].memoryType, 2);
    EXPECT_EQ(gDrawObjects[object].colorKey, 0);
  }
  EXPECT_STREQ(gDrawObjects[zak].name, "ZAK1.BMP");
  EXPECT_EQ(gDrawObjects[7].name[0], '\0');
  EXPECT_TRUE(h_->Boxes().empty());

  // A loaded entry draws like any picture: its black pixels are keyed out.
  harness::SetBackBufferPixel(4, 0, 0x1234);
  gvDraw::Blit(0, 0, tiny, 0, 0, 5, 1);
  EXPECT_EQ(harness::BackBufferPixel(0, 0), 0xF800);
  EXPECT_EQ(harness::BackBufferPixel(4, 0), 0x1234);
}

TEST_F(ImagePack, OnlyLettersAreRaisedInShiftJisNames) {
  OpenPackScreen();
  // The second byte of this double-byte character is the code of 'a'; raising it would make
  // another character, and the entry would not be found.
  const std::string name = "\x83\x61\x83\x7A.BMP";
  folder.Write("J.PAK", Entry(1, 1, name, {0x7FFF}));
  gvDraw::SetPack("J.PAK");
  const int object = gvDraw::LoadPack("\x83\x61\x83\x7A.bmp", 1);
  ASSERT_EQ(object, 4);
  EXPECT_EQ(std::string(gDrawObjects[object].name), name);
  EXPECT_TRUE(h_->Boxes().empty());
}

TEST_F(ImagePack, ReadsOntoAFiveFiveFiveScreen) {
  OpenPackScreen(pf::PixelFormat{16, 0x7C00, 0x03E0, 0x001F});
  folder.Write("PAL.PAK", Entry(3, 1, "P.BMP", {0x7C00, 0x0421, 0x1234}));
  gvDraw::SetPack("PAL.PAK");
  const int object = gvDraw::LoadPack("p.bmp", 1);
  ASSERT_EQ(object, 4);
  // The stored value is the screen's own pixel here.
  EXPECT_EQ(ObjectPixel(object, 0, 0), 0x7C00);
  EXPECT_EQ(ObjectPixel(object, 1, 0), 0x0421);
  EXPECT_EQ(ObjectPixel(object, 2, 0), 0x1234);
}

TEST_F(ImagePack, FirstOfTwoEqualNamesIsFoundAndColourKeysFollowTheLoader) {
  OpenPackScreen();
  folder.Write("K.PAK", Join({Entry(2, 1, "K.BMP", {0x7C00, 0x0000}),
                              Entry(2, 1, "K.BMP", {0x001F, 0x001F})}));
  gvDraw::SetPack("K.PAK");
  const int first = gvDraw::LoadPack("K.BMP", 1);
  ASSERT_EQ(first, 4);
  EXPECT_EQ(ObjectPixel(first, 0, 0), 0xF800);
  uint32_t key = 1;
  ASSERT_TRUE(pf::GetColorKey(gDrawObjects[first].surface, &key));
  EXPECT_EQ(key, 0u);

  // In no-key mode the key is the loaded picture's top-left pixel, taken after the pixels
  // are in.
  gvDraw::NoDefaultKey();
  const int cornerKeyed = gvDraw::LoadPack("K.BMP", 1);
  ASSERT_EQ(cornerKeyed, 5);
  EXPECT_EQ(gDrawObjects[cornerKeyed].colorKey, -1);
  ASSERT_TRUE(pf::GetColorKey(gDrawObjects[cornerKeyed].surface, &key));
  EXPECT_EQ(key, 0xF800u);

  gvDraw::SetDefaultKey(0x0000FF);  // red as the key
  const int redKeyed = gvDraw::LoadPack("K.BMP", 1);
  ASSERT_TRUE(pf::GetColorKey(gDrawObjects[redKeyed].surface, &key));
  EXPECT_EQ(key, 0xF800u);
  EXPECT_EQ(gDrawObjects[redKeyed].colorKey, 0x0000FF);
}

TEST_F(ImagePack, SwapPackReplacesAnObjectInPlace) {
  OpenPackScreen();
  folder.Write("LOOSE.BMP", EncodeBmp(Solid(4, 4, 0xFFFFFF), 24));
  folder.Write("S.PAK", Entry(2, 3, "S.BMP", {0x7C00, 0x03E0, 0x001F, 0x7FFF, 0x0001, 0x0400}));
  const int loose = gvDraw::LoadObject("LOOSE.BMP", 1);
  const int other = gvDraw::CreateObject(8, 8, 1);
  ASSERT_EQ(loose, 4);
  ASSERT_EQ(other, 5);
  const int surfaces = pf::LiveSurfaceCount();
  gvDraw::SetPack("S.PAK");

  // A missing entry leaves the object as it was.
  EXPECT_EQ(gvDraw::SwapPack("NONE.BMP", loose, 1), 0);
  ASSERT_EQ(h_->Boxes().size(), 1u);
  EXPECT_EQ(h_->Boxes()[0].text, "gvDraw::SwapPack : BMPファイルを読み込めません");
  EXPECT_STREQ(gDrawObjects[loose].name, "LOOSE.BMP");
  EXPECT_EQ(gDrawObjects[loose].width, 4);
  EXPECT_EQ(ObjectPixel(loose, 3, 3), 0xFFFF);

  EXPECT_EQ(gvDraw::SwapPack("s.bmp", loose, 1), loose);
  EXPECT_STREQ(gDrawObjects[loose].name, "S.BMP");
  EXPECT_EQ(gDrawObjects[loose].source, 1);
  EXPECT_EQ(gDrawObjects[loose].width, 2);
  EXPECT_EQ(gDrawObjects[loose].height, 3);
  EXPECT_EQ(ObjectPixel(loose, 0, 0), 0xF800);
  EXPECT_EQ(ObjectPixel(loose, 1, 0), 0x07C0);
  EXPECT_EQ(ObjectPixel(loose, 1, 2), 0x0800);
  // The old surface went, the temporary one was given back, the other object is untouched.
  EXPECT_EQ(pf::LiveSurfaceCount(), surfaces);
  EXPECT_EQ(gDrawObjects[6].name[0], '\0');
  EXPECT_STREQ(gDrawObjects[other].name, "*");
  // Numbers outside the table are refused.
  EXPECT_EQ(gvDraw::SwapPack("S.BMP", -1, 1), 0);
  EXPECT_EQ(gvDraw::SwapPack("S.BMP", kDrawObjectCount, 1), 0);
  EXPECT_EQ(h_->Boxes().size(), 1u);
}

TEST_F(ImagePack, LostPackObjectsAreReadAgainFromThePack) {
  OpenPackScreen();
  folder.Write("IMAGE/R.BMP", EncodeBmp(Pattern(6, 4), 24));
  folder.Write("IMAGE/Q.BMP", EncodeBmp(Solid(3, 3, 0x00FF00), 24));
  ASSERT_EQ(gvDraw::Convert("R.PAK", "IMAGE", 1), 1);
  gvDraw::SetPack("R.PAK");
  const int r = gvDraw::LoadPack("R.BMP", 1);
  const int loose = gvDraw::LoadObject("IMAGE/Q.BMP", 1);
  ASSERT_EQ(r, 4);
  ASSERT_EQ(loose, 5);
  gvDraw::SetKey(r, 0x00FF00);

  // No picture file R.BMP lies in the program folder: only the pack can bring it back.
  pf::MarkSurfaceLost(gDrawObjects[r].surface);
  pf::MarkSurfaceLost(gDrawObjects[loose].surface);
  gvDraw::Blit(0, 0, r, 0, 0, 6, 4);  // meets the lost surface and recovers
  EXPECT_TRUE(h_->Boxes().empty());
  EXPECT_EQ(gDrawObjects[r].source, 1);
  EXPECT_STREQ(gDrawObjects[r].name, "R.BMP");
  EXPECT_EQ(gDrawObjects[r].colorKey, 0x00FF00);  // its own key again
  ExpectPicture(r, Pattern(6, 4));
  EXPECT_EQ(gDrawObjects[loose].source, 0);
  EXPECT_EQ(ObjectPixel(loose, 2, 2), 0x07E0);
  EXPECT_EQ(gDrawObjects[6].name[0], '\0');

  // With the pack gone the reload is reported and the number no longer holds a picture.
  std::filesystem::remove(folder.Path() + "/R.PAK");
  pf::MarkSurfaceLost(gDrawObjects[r].surface);
  gvDraw::Restore();
  ASSERT_EQ(h_->Boxes().size(), 1u);
  EXPECT_EQ(h_->Boxes()[0].text, "gvDraw::SwapPack : パックファイル名が指定されていません");
}

TEST_F(ImagePack, DamagedPacksAndBadNamesAreReported) {
  OpenPackScreen();
  const std::vector<uint8_t> good = Entry(2, 1, "A.BMP", {0x7C00, 0x001F});
  struct Case {
    const char* what;
    std::function<void(drawtest::TempFolder&)> prepare;  // writes the pack and names it
    std::string request;
    std::string report;
  };
  auto pack = [](std::vector<uint8_t> bytes) {
    return [bytes](drawtest::TempFolder& f) {
      f.Write("D.PAK", bytes);
      gvDraw::SetPack("D.PAK");
    };
  };
  const std::string longName(31, 'L');
  const Case cases[] = {
      {"no pack named", [](drawtest::TempFolder&) {}, "A.BMP", kNoPack},
      {"pack file missing", [](drawtest::TempFolder&) { gvDraw::SetPack("MISSING.PAK"); }, "A.BMP",
       kNoPack},
      {"pack is a folder",
       [](drawtest::TempFolder& f) {
         f.Write("DIR.PAK/X", {1});
         gvDraw::SetPack("DIR.PAK");
       },
       "A.BMP", kNoPack},
      {"path longer than the pack path holds",
       [](drawtest::TempFolder&) { gvDraw::SetPack(std::string(300, 'P').c_str()); }, "A.BMP",
       kNoPack},
      {"empty pack", pack({}), "A.BMP", kCannotRead},
      {"no entry of that name", pack(good), "B.BMP", kCannotRead},
      {"header cut short", pack(Bytes({2, 0, 1})), "A.BMP", kCannotRead},
      {"name without its NUL", pack(Bytes({2, 0, 1, 0, 'A', '.', 'B'})), "A.BMP", kCannotRead},
      {"pixels cut short", pack(std::vector<uint8_t>(good.begin(), good.end() - 1)), "A.BMP",
       kCannotRead},
      {"size the file cannot hold", pack(Join({Entry(0xFFFF, 0xFFFF, "A.BMP", {}), good})), "A.BMP",
       kCannotRead},
      {"an earlier entry runs past the end",
       pack(Join({Entry(0xFFFF, 0xFFFF, "X.BMP", {1, 2, 3}), good})), "A.BMP", kCannotRead},
      {"an entry without pixels", pack(Entry(0, 5, "A.BMP", {})), "A.BMP", kCannotRead},
      {"empty name asked for", pack(Join({Entry(1, 1, "", {1}), good})), "", kCannotRead},
      {"name longer than an object holds", pack(good), longName,
       "gvDraw::LoadPack : ファイル名またはリソース名が長すぎます"},
  };
  const int surfaces = pf::LiveSurfaceCount();
  size_t boxes = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gPackPath[0] = '\0';
    c.prepare(folder);
    EXPECT_EQ(gvDraw::LoadPack(c.request.c_str(), 1), 0);
    ASSERT_EQ(h_->Boxes().size(), ++boxes);
    EXPECT_EQ(h_->Boxes().back().text, c.report);
    ExpectNoLoadedObjects();
    EXPECT_EQ(pf::LiveSurfaceCount(), surfaces);
  }
  // Damage after the entry asked for does not matter.
  pack(Join({good, Bytes({9, 9, 9})}))(folder);
  EXPECT_EQ(gvDraw::LoadPack("A.BMP", 1), 4);
  EXPECT_EQ(h_->Boxes().size(), boxes);
  // Entries whose names are longer than an object holds are passed over, never taken for a
  // name they begin with, and the entries after them are still found.
  const std::string longest = std::string(26, 'N') + ".BMP";
  pack(Join({Entry(1, 1, longest + "X", {0x001F}), Entry(1, 1, std::string(200, 'Y'), {0x001F}),
             Entry(2, 1, longest, {0x7C00, 0x001F})}))(folder);
  const int afterLongNames = gvDraw::LoadPack(longest.c_str(), 1);
  ASSERT_EQ(afterLongNames, 5);
  EXPECT_EQ(gDrawObjects[afterLongNames].width, 2);
  EXPECT_EQ(ObjectPixel(afterLongNames, 0, 0), 0xF800);
  EXPECT_EQ(h_->Boxes().size(), boxes);
}

TEST_F(ImagePack, FailedSurfacesGiveEverythingBack) {
  OpenPackScreen();
  folder.Write("F.PAK", Entry(2, 2, "F.BMP", {1, 2, 3, 4}));
  gvDraw::SetPack("F.PAK");
  const int surfaces = pf::LiveSurfaceCount();
  // The second creation (the temporary object) fails: the first object is released too.
  pf::FailSurfaceCreation(2);
  EXPECT_EQ(gvDraw::LoadPack("F.BMP", 1), 0);
  pf::FailSurfaceCreation(1);
  EXPECT_EQ(gvDraw::LoadPack("F.BMP", 1), 0);
  ASSERT_EQ(h_->Boxes().size(), 2u);
  EXPECT_EQ(h_->Boxes()[0].text, "gvDraw::CreateObject : スプライトを作成できません");
  EXPECT_EQ(h_->Boxes()[1].text, "gvDraw::CreateObject : スプライトを作成できません");
  ExpectNoLoadedObjects();
  EXPECT_EQ(pf::LiveSurfaceCount(), surfaces);

  // SwapPack's own new surface failing leaves the record free.
  const int object = gvDraw::CreateObject(4, 4, 1);
  ASSERT_EQ(object, 4);
  pf::FailSurfaceCreation(1);
  EXPECT_EQ(gvDraw::SwapPack("F.BMP", object, 1), 0);
  ASSERT_EQ(h_->Boxes().size(), 3u);
  EXPECT_EQ(h_->Boxes()[2].text, "gvDraw::SwapPack : スプライトを作成できません");
  ExpectNoLoadedObjects();
  EXPECT_EQ(pf::LiveSurfaceCount(), surfaces);
}

TEST_F(ImagePack, ConvertLeavesOutPicturesThatCannotBeLoaded) {
  OpenPackScreen();
  folder.Write("SET/GOOD.BMP", EncodeBmp(Solid(1, 1, 0xFFFFFF), 24));
  folder.Write("SET/BROKEN.BMP", {'B', 'M', 1, 2, 3});
  // With its folder the picture's name is over 30 characters.
  folder.Write("SET/" + std::string(24, 'N') + ".BMP", EncodeBmp(Solid(1, 1, 0xFFFFFF), 24));
  folder.Write("SET/ZED.BMP", EncodeBmp(Solid(1, 1, 0x000000), 24));
  ASSERT_EQ(gvDraw::Convert("SET.PAK", "SET", 1), 1);
  EXPECT_EQ(ReadFile("SET.PAK"),
            Join({Entry(1, 1, "GOOD.BMP", {0x7FFF}), Entry(1, 1, "ZED.BMP", {0})}));
  ASSERT_EQ(h_->Boxes().size(), 2u);
  EXPECT_EQ(h_->Boxes()[0].text, "gvDraw::LoadObject : BMPファイルを読み込めません");
  EXPECT_EQ(h_->Boxes()[1].text, "gvDraw::LoadObject : ファイル名またはリソース名が長すぎます");
  ExpectNoLoadedObjects();

  // A pipe named like a picture is no picture: it is reported and left out, not waited on.
  ASSERT_EQ(mkfifo((folder.Path() + "/PIPE.BMP").c_str(), 0600), 0);
  gvDraw::ConvertFile("SET.PAK", "PIPE.BMP");
  ASSERT_EQ(h_->Boxes().size(), 3u);
  EXPECT_EQ(h_->Boxes()[2].text, "gvDraw::LoadObject : BMPファイルを読み込めません");
  ExpectNoLoadedObjects();

  // An empty or missing folder makes no pack and is no error.
  ASSERT_EQ(gvDraw::Convert("NONE.PAK", "NOWHERE", 1), 1);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/NONE.PAK"));
  EXPECT_EQ(h_->Boxes().size(), 3u);
}

}  // namespace
