// Text on the device context: font sizes and faces, drawing, measuring and layout.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/gdi.h"
#include "platform/sjis.h"
#include "tests/platform/canvas.h"

namespace {

// Checks text output of a device context against pixels held in memory. Most tests build a Canvas,
// a Dc on its target and a ScopedFont, in that order, then set colours, draw through the helpers
// and examine the result by bounds, colour counts or a comparison of the whole picture. Text
// literals are UTF-8 and pass through Sjis first, since lengths handed to the context are in
// Shift-JIS bytes. The layout tests add a rectangle that is either measured into or clipped
// against, and the last test lists the faces through a callback.
const pf::ColorRef kWhite = pf::Rgb(255, 255, 255);
const pf::ColorRef kNavy = pf::Rgb(0, 0, 128);
const uint16_t kWhitePixel = pf::ColorToPixel(kWhite);
const uint16_t kNavyPixel = pf::ColorToPixel(kNavy);
// Fill value given to Canvas and again to Bounds, so the rectangle that comes back is the area
// that drawing changed.
constexpr uint16_t kScene = 1;

std::string Sjis(const char* utf8) { return pf::Utf8ToSjis(utf8); }

// A font made and selected for the life of the object.
struct ScopedFont {
  // Keeps a reference to the context, so the Dc must be declared before the font and outlive it.
  ScopedFont(pf::Dc& dc, const std::string& faceUtf8, int height, int weight = 0,
             int escapement = 0, bool underline = false)
      : dc(dc) {
    // Zeroing the whole description leaves the fields not set below at 0 and a zero byte after a
    // short face name.
    pf::LogFont description{};
    description.height = height;
    description.weight = weight;
    description.escapement = escapement;
    description.underline = underline ? 1 : 0;
    description.charSet = pf::kShiftJisCharset;
    std::string face = Sjis(faceUtf8.c_str());
    // The limit of 31 counts bytes, not characters: "標準ゴシック" takes 12. An empty face copies
    // nothing and leaves the name empty.
    std::memcpy(description.faceName, face.data(), std::min<size_t>(face.size(), 31));
    font = pf::CreateFont(description);
    previous = dc.SelectFont(font);
  }
  ~ScopedFont() {
    // The earlier font goes back first, so the context no longer has this one selected when it is
    // deleted.
    dc.SelectFont(previous);
    pf::DeleteFont(font);
  }
  pf::Dc& dc;
  pf::Font* font;
  pf::Font* previous;
};

// The length is the byte count, so "テスト" is passed as 6, not 3.
void Out(pf::Dc& dc, int x, int y, const std::string& sjis) {
  dc.TextOut(x, y, sjis.data(), static_cast<int>(sjis.size()));
}

pf::Size Extent(pf::Dc& dc, const std::string& sjis) {
  return dc.GetTextExtent(sjis.data(), static_cast<int>(sjis.size()));
}

TEST(DeviceContextFont, HeightsGiveTheCellOrTheCharacterSize) {
  struct Case {
    int height;
    int cell;
  };
  // Either sign of 12 yields a 12-pixel cell here, and a height of 0 falls back to 12.
  const Case cases[] = {{12, 12}, {-12, 12}, {24, 24}, {-16, 16}, {0, 12}, {1, 1}};
  for (const Case& c : cases) {
    Canvas canvas(8, 8);
    pf::Dc dc(canvas.Target());
    ScopedFont font(dc, "標準ゴシック", c.height);
    EXPECT_EQ(font.font->CellHeight(), c.cell) << c.height;
    EXPECT_EQ(Extent(dc, "A").cy, c.cell) << c.height;
  }
}

TEST(DeviceContextFont, OutrageousHeightsAreCutToAWorkableSize) {
  // INT_MIN has no positive counterpart in an int, so simply negating it would overflow.
  for (int height : {INT_MAX, INT_MIN, 100000, -100000}) {
    Canvas canvas(64, 64, kScene);
    pf::Dc dc(canvas.Target());
    ScopedFont font(dc, "標準明朝", height);
    EXPECT_LE(font.font->CellHeight(), pf::kMaxFontPixels);
    EXPECT_GT(font.font->CellHeight(), 0);
    dc.SetTextColor(kWhite);
    Out(dc, 0, 0, Sjis("テ"));
    // A glyph at the size limit may be larger than the 64 by 64 picture, and none of it may land
    // outside.
    EXPECT_TRUE(canvas.PaddingIntact());
  }
}

TEST(DeviceContextFont, MinchoFacesDifferFromGothicAndUnknownFacesAreGothic) {
  // Position, size, colour and mode are the same in each call, so a difference between two
  // pictures can come only from the face.
  auto draw = [](const char* face) {
    Canvas canvas(40, 30);
    pf::Dc dc(canvas.Target());
    ScopedFont font(dc, face, 24);
    dc.SetTextColor(kWhite);
    dc.SetBkMode(pf::kBackTransparent);
    Out(dc, 2, 2, Sjis("永"));
    return canvas.pixels;
  };
  const auto gothic = draw("標準ゴシック");
  EXPECT_NE(draw("標準明朝"), gothic);
  EXPECT_EQ(draw("IPAMincho"), draw("標準明朝"));
  EXPECT_EQ(draw("Arial"), gothic);
  EXPECT_EQ(draw(""), gothic);
}

TEST(DeviceContextText, OpaqueTextCoversExactlyItsExtent) {
  for (const char* text : {"Hello", "テスト。", "gjpqy_", "A"}) {
    Canvas canvas(120, 40, kScene);
    pf::Dc dc(canvas.Target());
    ScopedFont font(dc, "標準ゴシック", 12);
    dc.SetTextColor(kWhite);
    dc.SetBkColor(kNavy);
    dc.SetBkMode(pf::kBackOpaque);
    const std::string s = Sjis(text);
    pf::Size size = Extent(dc, s);
    Out(dc, 7, 9, s);
    EXPECT_EQ(canvas.Bounds(kScene), (pf::Rect{7, 9, 7 + size.cx, 9 + size.cy})) << text;
    // With the bounds already equal to the extent, this sum shows that there are no gaps and no
    // blended shades. "Hello" is 30 by 12 pixels, so the two colours must add up to 360.
    EXPECT_EQ(canvas.Count(kWhitePixel) + canvas.Count(kNavyPixel), size.cx * size.cy) << text;
    EXPECT_GT(canvas.Count(kWhitePixel), 0) << text;
  }
}

TEST(DeviceContextText, TransparentTextDrawsOnlyInkWithinItsCell) {
  Canvas canvas(120, 40, kScene);
  pf::Dc dc(canvas.Target());
  ScopedFont font(dc, "標準ゴシック", 12);
  dc.SetTextColor(kWhite);
  dc.SetBkColor(kNavy);
  dc.SetBkMode(pf::kBackTransparent);
  const std::string s = Sjis("Ágjテスト");
  Out(dc, 3, 20, s);
  // The background colour is set but must go unused in transparent mode.
  EXPECT_EQ(canvas.Count(kNavyPixel), 0);
  EXPECT_EQ(canvas.Count(kScene) + canvas.Count(kWhitePixel), 120 * 40);
  pf::Rect ink = canvas.Bounds(kScene);
  EXPECT_GE(ink.top, 20);
  // The cell runs from 20 to 20 + 12, so the descenders of "g" and "j" must end by 32.
  EXPECT_LE(ink.bottom, 32);
}

// Trail bytes that are ASCII letters belong to their lead byte: "テスト" is three wide
// characters, drawn exactly as the three drawn one after another.
TEST(DeviceContextText, DoubleByteCharactersAreWalkedWhole) {
  Canvas whole(80, 20), pieces(80, 20);
  pf::Dc a(whole.Target()), b(pieces.Target());
  ScopedFont fa(a, "標準ゴシック", 12), fb(b, "標準ゴシック", 12);
  for (pf::Dc* dc : {&a, &b}) {
    dc->SetTextColor(kWhite);
    dc->SetBkMode(pf::kBackTransparent);
  }
  const std::string test = Sjis("テスト");
  // The trail bytes 65, 58 and 67 are the letters "eXg", which a byte-by-byte walk would draw as
  // characters of their own.
  ASSERT_EQ(test, "\x83\x65\x83\x58\x83\x67");
  EXPECT_EQ(Extent(a, test).cx, 36);
  Out(a, 4, 2, test);
  int x = 4;
  for (const char* c : {"テ", "ス", "ト"}) {
    Out(b, x, 2, Sjis(c));
    // The pieces start at 4, 16 and 28, each advanced by the measured width of the one before.
    x += Extent(b, Sjis(c)).cx;
  }
  EXPECT_EQ(whole.pixels, pieces.pixels);
  Canvas letters(80, 20);
  pf::Dc c(letters.Target());
  ScopedFont fc(c, "標準ゴシック", 12);
  c.SetTextColor(kWhite);
  c.SetBkMode(pf::kBackTransparent);
  // Draws the trail bytes alone, to show that the whole string did not come out as these letters.
  Out(c, 4, 2, "eXg");
  EXPECT_NE(letters.pixels, whole.pixels);
}

TEST(DeviceContextText, TextIsClippedToThePicture) {
  Canvas canvas(30, 10, kScene);
  pf::Dc dc(canvas.Target());
  ScopedFont font(dc, "標準ゴシック", 12);
  dc.SetTextColor(kWhite);
  dc.SetBkColor(kNavy);
  // The first two positions cross the picture's edges. The others sit at the limits of int, where
  // adding a glyph's width or height to the position can overflow: INT_MAX - 3 leaves no room for
  // a 12-pixel character.
  for (auto [x, y] :
       {std::pair{-20, -5}, {25, 5}, {INT_MIN, 0}, {INT_MAX - 3, 0}, {0, INT_MAX}, {0, INT_MIN}}) {
    Out(dc, x, y, Sjis("テスト text"));
  }
  EXPECT_TRUE(canvas.PaddingIntact());
}

TEST(DeviceContextText, UnderlineAndBoldChangeTheInk) {
  auto draw = [](int weight, bool underline) {
    Canvas canvas(60, 20);
    pf::Dc dc(canvas.Target());
    ScopedFont font(dc, "標準ゴシック", 16, weight, 0, underline);
    dc.SetTextColor(kWhite);
    dc.SetBkMode(pf::kBackTransparent);
    Out(dc, 0, 0, "Hi");
    return canvas;
  };
  Canvas plain = draw(pf::kWeightNormal, false);
  Canvas bold = draw(pf::kWeightBold, false);
  Canvas underlined = draw(pf::kWeightNormal, true);
  EXPECT_GT(bold.Count(kWhitePixel), plain.Count(kWhitePixel));
  EXPECT_GT(underlined.Count(kWhitePixel), plain.Count(kWhitePixel));
  // The underline has to stay inside the 16-pixel cell.
  EXPECT_LE(underlined.Bounds().bottom, 16);
}

TEST(DeviceContextText, EscapementTurnsTheLine) {
  Canvas canvas(60, 120);
  pf::Dc dc(canvas.Target());
  ScopedFont font(dc, "標準ゴシック", 12, 0, 900);  // 90 degrees: the text runs upwards
  dc.SetTextColor(kWhite);
  dc.SetBkColor(kNavy);
  Out(dc, 20, 100, Sjis("テスト"));
  // The 36 by 12 line is turned about its starting point, which becomes the lower left corner: the
  // box runs from (20, 64) to (32, 100).
  pf::Rect r = canvas.Bounds();
  EXPECT_EQ(r.right - r.left, 12);
  EXPECT_EQ(r.bottom - r.top, 36);
  EXPECT_EQ(r.left, 20);
  EXPECT_EQ(r.bottom, 100);
}

int Draw(pf::Dc& dc, const std::string& sjis, pf::Rect* rect, uint32_t format) {
  return dc.DrawText(sjis.data(), static_cast<int>(sjis.size()), rect, format);
}

TEST(DeviceContextLayout, WordBreakMeasuresLines) {
  // Line counts follow from the widths: "aaa bbb" is 7 * 6 = 42 pixels, so a width of 41 puts each
  // word on its own line. "\r\n" is one break and a lone "\r" is one too. A final newline adds no
  // line, and empty text has none.
  struct Case {
    const char* text;
    int width;
    int lines;
  };
  // Half-width characters are 6 pixels wide and full-width ones 12 in the 12-pixel font.
  const Case cases[] = {
      {"aaa bbb ccc", 42, 2},  // "aaa bbb" fills a line exactly
      {"aaa bbb ccc", 41, 3},
      {"aaa bbb ccc", 1000, 1},
      {"abcdefghij", 12, 1},    // one word longer than the line stays whole
      {"テストテスト", 40, 2},  // double-byte characters break anywhere
      {"テストテスト", 12, 6},
      {"テストabc", 40, 2},
      {"a\r\nb\nc\rd", 1000, 4},
      {"a\n\nb", 1000, 3},
      {"abc\n", 1000, 1},
      {"", 100, 0},
      {"   ", 10, 1},
  };
  for (const Case& c : cases) {
    Canvas canvas(8, 8);
    pf::Dc dc(canvas.Target());
    ScopedFont font(dc, "標準ゴシック", 12);
    // The bottom of 30 is only a starting value that measuring must replace: two lines give 20 +
    // 24 = 44, and empty text gives 20.
    pf::Rect rect{10, 20, 10 + c.width, 30};
    int height =
        Draw(dc, Sjis(c.text), &rect, pf::kTextWordBreak | pf::kTextNoPrefix | pf::kTextCalcRect);
    EXPECT_EQ(height, 12 * c.lines) << c.text << " in " << c.width;
    EXPECT_EQ(rect.bottom, 20 + 12 * c.lines) << c.text;
    EXPECT_EQ(rect.top, 20);
    EXPECT_EQ(canvas.Count(0), 64) << "measuring draws nothing";
  }
}

TEST(DeviceContextLayout, LinesAreAlignedAndClippedToTheRectangle) {
  struct Case {
    uint32_t align;
    int left;  // where the drawn background of the line "abc" starts
  };
  // "abc" is 18 pixels wide in a rectangle of 50, so it starts at 10, 26 or 42.
  const Case cases[] = {
      {pf::kTextLeft, 10}, {pf::kTextCenter, 10 + (50 - 18) / 2}, {pf::kTextRight, 60 - 18}};
  for (const Case& c : cases) {
    Canvas canvas(100, 60, kScene);
    pf::Dc dc(canvas.Target());
    ScopedFont font(dc, "標準ゴシック", 12);
    dc.SetTextColor(kWhite);
    dc.SetBkColor(kNavy);
    pf::Rect rect{10, 5, 60, 50};
    int height = Draw(dc, "abc", &rect, pf::kTextWordBreak | pf::kTextNoPrefix | c.align);
    EXPECT_EQ(height, 12);
    EXPECT_EQ(canvas.Bounds(kScene), (pf::Rect{c.left, 5, c.left + 18, 17})) << c.align;
  }
  // A word too long for the line is cut at the rectangle's edge, and so is a line below it.
  Canvas canvas(100, 60, kScene);
  pf::Dc dc(canvas.Target());
  ScopedFont font(dc, "標準ゴシック", 12);
  dc.SetTextColor(kWhite);
  dc.SetBkColor(kNavy);
  // The first word needs 72 pixels and has 30. The second line would cover 17 to 29 and is cut at
  // 23, so the drawn area fills the rectangle exactly.
  pf::Rect rect{10, 5, 40, 23};
  Draw(dc, "abcdefghijkl mnopqrstu", &rect, pf::kTextWordBreak | pf::kTextNoPrefix);
  EXPECT_EQ(canvas.Bounds(kScene), (pf::Rect{10, 5, 40, 23}));
}

TEST(DeviceContextLayout, FacesAreOfferedWithTheirCharacterSet) {
  std::vector<pf::LogFont> faces;
  pf::EnumFonts(
      [](const pf::LogFont* font, void* data) {
        // The lambda captures nothing, so the list arrives through the data pointer. Each
        // description is copied to be read after the enumeration ends.
        static_cast<std::vector<pf::LogFont>*>(data)->push_back(*font);
        return 1;
      },
      &faces);
  std::vector<std::string> names;
  for (const pf::LogFont& f : faces) {
    names.emplace_back(f.faceName);
    EXPECT_EQ(f.charSet, pf::kShiftJisCharset);
  }
  EXPECT_NE(std::find(names.begin(), names.end(), "IPAGothic"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "IPAMincho"), names.end());
  int calls = 0;
  // A callback that returns 0 stops the enumeration, and that 0 becomes the result. At least two
  // faces were found above, so a single call shows that it stopped early.
  EXPECT_EQ(pf::EnumFonts(
                [](const pf::LogFont*, void* data) {
                  ++*static_cast<int*>(data);
                  return 0;
                },
                &calls),
            0);
  EXPECT_EQ(calls, 1);
}

}  // namespace
