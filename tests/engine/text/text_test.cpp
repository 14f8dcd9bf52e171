// Text and fonts: the font description and face table, plain text, the wrapped layout with
// its effects and line-start rule, the reveal, the quick Print and the frame-rate display.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/system/system.h"
#include "engine/text/text.h"
#include "engine/timer/timer.h"
#include "platform/clock.h"
#include "platform/gdi.h"
#include "platform/surface.h"
#include "tests/engine/text/screen_fixture.h"

namespace {

const pf::ColorRef kWhite = pf::Rgb(255, 255, 255);
const pf::ColorRef kNavy = pf::Rgb(0, 0, 128);
// The colours as 16-bit surface values, so that Count can match drawn pixels directly.
const uint16_t kWhitePixel = pf::ColorToPixel(kWhite);
const uint16_t kNavyPixel = pf::ColorToPixel(kNavy);

// Expected face names for kinds 0 and 1 of SetFont, written as bytes because
// gTextLogFont->faceName is compared with them byte for byte.
const char kMinchoSjis[] = "\x95\x57\x8f\x80\x96\xbe\x92\xa9";
const char kGothicSjis[] = "\x95\x57\x8f\x80\x83\x53\x83\x56\x83\x62\x83\x4e";

using TextLifecycle = ScreenTest;

TEST_F(TextLifecycle, ScreenStartsTheTextWithTheInstalledFaces) {
  ASSERT_NE(gTextLogFont, nullptr);
  // Until a font is set, the description has to be zero in every byte; the comparison covers the
  // whole structure.
  const pf::LogFont zero{};
  EXPECT_EQ(std::memcmp(gTextLogFont, &zero, sizeof zero), 0);
  EXPECT_EQ(gTextBlitOn, 1);
  std::set<std::string> faces;
  int filled = 0;
  for (const FontRecord& record : gFontTable) {
    // An empty name marks an unused record. It is skipped rather than ending the loop, so a face
    // sitting after a gap still counts towards `filled`.
    if (record.faceName[0] == '\0') continue;
    ++filled;
    faces.insert(record.faceName);
    EXPECT_EQ(record.charSet, pf::kShiftJisCharset);
  }
  EXPECT_TRUE(faces.count("IPAGothic"));
  EXPECT_TRUE(faces.count("IPAMincho"));
  EXPECT_EQ(gFontTable[filled].faceName[0], '\0');  // the found faces come first
  EXPECT_FALSE(pf::IsSurfaceLocked(gBackBuffer));
}

TEST_F(TextLifecycle, EndReleasesTheTextBeforeTheDisplay) {
  gvText::SetFont(1, 12, 0, 0, 0, 0);  // a font left set holds the back buffer
  ASSERT_TRUE(pf::IsSurfaceLocked(gBackBuffer));
  bool textGoneFirst = false;
  // The hook runs as the display closes and notes whether the font description was already gone.
  // It captures a local by reference, so it has to be taken off again before the test returns.
  pf::SetDisplayCloseHook([&] { textGoneFirst = gTextLogFont == nullptr; });
  gvSystem::End();
  pf::SetDisplayCloseHook(nullptr);
  EXPECT_TRUE(textGoneFirst);
  // Text calls after the shutdown do nothing.
  gvText::SetFont(1, 12, 0, 0, 0, 0);
  // No expectation follows these calls: they pass by returning normally although the font and the
  // display are gone.
  gvText::Draw(0, 0, "A");
  gvText::EndFont();
  gvDraw::Print(0, 0, "A");
}

using Fonts = ScreenTest;

// Each SetFont is paired with an EndFont, because a font left set keeps the back buffer locked;
// the last check confirms that the pairs balance.
TEST_F(Fonts, DescriptionFollowsTheArguments) {
  gvText::SetFont(0, 16, 0, 0, 0, 0);
  EXPECT_STREQ(gTextLogFont->faceName, kMinchoSjis);
  gvText::EndFont();
  // Kind 2 keeps the face of the previous call.
  gvText::SetFont(2, 20, 45, 1, 1, 1);
  // EndFont does not wipe the face name, so the one written by kind 0 is still there for kind 2 to
  // keep.
  EXPECT_STREQ(gTextLogFont->faceName, kMinchoSjis);
  EXPECT_EQ(gTextLogFont->height, 20);
  EXPECT_EQ(gTextHeight, 20);
  // The angle is given in degrees and stored in tenths of a degree, so 45 becomes 450.
  EXPECT_EQ(gTextLogFont->escapement, 450);
  EXPECT_EQ(gTextLogFont->weight, 700);
  EXPECT_EQ(gTextLogFont->italic, 1);
  EXPECT_EQ(gTextLogFont->underline, 1);
  EXPECT_EQ(gTextLogFont->charSet, pf::kShiftJisCharset);
  gvText::EndFont();
  gvText::SetFont(1, -12, 0, 0, 0, 0);
  EXPECT_STREQ(gTextLogFont->faceName, kGothicSjis);
  // The sign of the height is kept, not folded to 12.
  EXPECT_EQ(gTextHeight, -12);
  gvText::EndFont();
  struct Case {
    int selector, weight;
  };
  // Selector 0 gives the normal weight and 1 gives bold; values outside that pair give 0, which
  // leaves the weight to the font mapper.
  for (Case c : {Case{0, 400}, Case{1, 700}, Case{2, 0}, Case{-1, 0}}) {
    gvText::SetFont(1, 12, 0, c.selector, 0, 0);
    EXPECT_EQ(gTextLogFont->weight, c.weight) << c.selector;
    gvText::EndFont();
  }
  EXPECT_FALSE(pf::IsSurfaceLocked(gBackBuffer));
}

TEST_F(Fonts, FacesByNameTakeTheirCharacterSetAndAreCutToTheRecord) {
  // A record filled in by hand, with a character set unlike the Shift-JIS one. A lookup that
  // misses it falls back to Shift-JIS, as "No Such Face" does below, and so fails the check.
  std::strcpy(gFontTable[199].faceName, "Custom");
  gFontTable[199].charSet = 1;
  gvText::SetFontByName("Custom", 12, 0, 0, 0, 0);
  EXPECT_EQ(gTextLogFont->charSet, 1);
  gvText::EndFont();
  gvText::SetFontByName("IPAMincho", 12, 0, 0, 0, 0);
  EXPECT_EQ(gTextLogFont->charSet, pf::kShiftJisCharset);
  gvText::EndFont();
  gvText::SetFontByName("No Such Face", 12, 0, 0, 0, 0);
  EXPECT_EQ(gTextLogFont->charSet, pf::kShiftJisCharset);
  gvText::EndFont();

  const std::string latin(40, 'F');
  gvText::SetFontByName(latin.c_str(), 12, 0, 0, 0, 0);
  // The name field holds 32 bytes, so 31 single-byte characters and the NUL fit.
  EXPECT_EQ(std::string(gTextLogFont->faceName), latin.substr(0, 31));
  gvText::EndFont();
  // Sixteen double-byte characters: the sixteenth would not leave room for the NUL.
  std::string wide;
  // Sixteen characters take 32 bytes. A cut at byte 31 would leave half a character at the end, so
  // the name has to stop after fifteen whole ones, at 30 bytes.
  for (int i = 0; i < 16; ++i) wide += "\x83\x65";
  gvText::SetFontByName(wide.c_str(), 12, 0, 0, 0, 0);
  EXPECT_EQ(std::string(gTextLogFont->faceName), wide.substr(0, 30));
  gvText::EndFont();
}

TEST_F(Fonts, SettingAFontTwiceReplacesIt) {
  gvText::SetFont(1, 12, 0, 0, 0, 0);
  // No EndFont comes between the two calls, so the second has to release what the first held. The
  // single EndFont below must then be enough to unlock the back buffer.
  gvText::SetFont(0, 24, 0, 0, 0, 0);
  gvText::SetColor(kWhite, kNavy, 0);
  gvText::Draw(0, 0, "A");
  // Opaque text fills its whole cell, so the bounds give the cell size: 12 x 24 belongs to the
  // second font, where the first would give 6 x 12.
  EXPECT_EQ(Bounds(gBackBuffer), (pf::Rect{0, 0, 12, 24}));
  gvText::EndFont();
  EXPECT_FALSE(pf::IsSurfaceLocked(gBackBuffer));
}

using Print = ScreenTest;

TEST_F(Print, DrawsWithinTwelveRowsInWhiteOnNavy) {
  struct Case {
    const char* text;
    int width;
  };
  // Half-width characters take 6 pixels and full-width ones 12: nine half-width make 54, four
  // full-width make 48. Half-width katakana count as 6 each, so three of them make 18.
  const Case cases[] = {{"Score 123", 54}, {"テスト", 36}, {"ｱｲｳ", 18}, {"終わり。", 48}};
  for (const Case& c : cases) {
    gvDraw::Clear();
    gvDraw::Print(10, 20, Sjis(c.text).c_str());
    EXPECT_EQ(Bounds(gBackBuffer), (pf::Rect{10, 20, 10 + c.width, 32})) << c.text;
    // The two colours together must account for every pixel of the box, which rules out both gaps
    // and blended edge pixels.
    EXPECT_EQ(Count(gBackBuffer, kWhitePixel) + Count(gBackBuffer, kNavyPixel), c.width * 12)
        << c.text;
    // A box of bare background would pass the checks above, so some white must be present too.
    EXPECT_GT(Count(gBackBuffer, kWhitePixel), 0) << c.text;
  }
  EXPECT_FALSE(pf::IsSurfaceLocked(gBackBuffer));
}

TEST_F(Print, PrintfFormatsWithinItsBuffer) {
  gvDraw::Printf(0, 0, "%d-%s", 42, "x");
  const std::vector<uint16_t> formatted = Pixels(gBackBuffer);
  gvDraw::Clear();
  gvDraw::Print(0, 0, "42-x");
  EXPECT_EQ(Pixels(gBackBuffer), formatted);
  const std::string longText(1000, 'W');
  gvDraw::Clear();
  gvDraw::Printf(0, 100, "%s", longText.c_str());  // cut to 255 characters
  // 255 characters of 6 pixels come to 1530, more than the screen is wide, so the row is filled up
  // to the right edge at 800.
  EXPECT_EQ(Bounds(gBackBuffer), (pf::Rect{0, 100, 800, 112}));
}

TEST_F(Print, FrameRateShowsTwoSecondSamples) {
  gStartTime = pf::TimeGetTime();  // the program started just now
  gvDraw::ShowFps();
  const std::vector<uint16_t> first = Pixels(gBackBuffer);
  gvDraw::Clear();
  // The values shown before any sample is complete. The minimum starts high and the maximum at
  // zero, so the first sample replaces both.
  gvDraw::Print(0, 0, "0.0 fps ( max 0.0 / min 999.9 )");
  EXPECT_EQ(Pixels(gBackBuffer), first);
  // With the call above this makes 60 frames, and the one at 1999 ms makes 61. The call at 2000 ms
  // closes the sample without being counted in it: 61 / 2 = 30.5.
  for (int i = 0; i < 59; ++i) gvDraw::ShowFps();
  // One millisecond short of two seconds the first sample still shows.
  h_->AdvanceMs(1999);
  gvDraw::Clear();
  gvDraw::ShowFps();
  EXPECT_EQ(Pixels(gBackBuffer), first);
  h_->AdvanceMs(1);
  gvDraw::Clear();
  gvDraw::ShowFps();
  const std::vector<uint16_t> second = Pixels(gBackBuffer);
  gvDraw::Clear();
  gvDraw::Print(0, 0, "30.5 fps ( max 30.5 / min 30.5 )");  // 61 frames in two seconds
  EXPECT_EQ(Pixels(gBackBuffer), second);
}

// Sets the 12-pixel font with an opaque navy background. The font can only be set once the screen
// is open, and it is ended before the screen closes because it holds the back buffer.
class TextOnScreen : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    gvText::SetFont(1, 12, 0, 0, 0, 0);
    gvText::SetColor(kWhite, kNavy, 0);
  }
  void TearDown() override {
    gvText::EndFont();
    ScreenTest::TearDown();
  }
};

TEST_F(TextOnScreen, DrawBoxAlignsEachLine) {
  struct Case {
    int alignment;
    pf::Rect drawn;
  };
  // "abc" is 18 pixels wide in a box of 200: centred it starts at 100 + (200 - 18) / 2 = 191,
  // right-aligned at 300 - 18 = 282. Alignments outside 0 to 2 draw nothing.
  const Case cases[] = {{0, {100, 50, 118, 62}},
                        {1, {191, 50, 209, 62}},
                        {2, {282, 50, 300, 62}},
                        {3, {0, 0, 0, 0}},
                        {-1, {0, 0, 0, 0}}};
  for (const Case& c : cases) {
    gvDraw::Clear();
    gvText::DrawBox(100, 50, 300, 200, "abc", c.alignment);
    EXPECT_EQ(Bounds(gBackBuffer), c.drawn) << c.alignment;
  }
  gvDraw::Clear();
  // The box is 42 pixels wide, exactly the seven characters of "aaa bbb", so "ccc" goes to a
  // second line and the height is 24.
  gvText::DrawBox(100, 50, 142, 200, "aaa bbb ccc", 0);
  EXPECT_EQ(Bounds(gBackBuffer), (pf::Rect{100, 50, 142, 74}));
  EXPECT_EQ(gvText::MeasureBox(100, 50, 142, 200, "aaa bbb ccc"), 24);
  // Seven full-width characters at three to a line need three lines. The closing mark does not
  // hang past the bound as it does in the wrapped layout, which would give 24.
  EXPECT_EQ(gvText::MeasureBox(0, 0, 36, 100, Sjis("テストテスト。").c_str()), 36);
}

TEST_F(TextOnScreen, MeasureBoxWithoutAFontIsZero) {
  gvText::EndFont();
  EXPECT_EQ(gvText::MeasureBox(0, 0, 100, 100, "abc"), 0);
  // Puts the fixture's font back, so that TearDown finds one to end.
  gvText::SetFont(1, 12, 0, 0, 0, 0);
}

// The layout's rectangles for a few texts in the 12-pixel font (half-width characters are 6
// pixels wide, full-width ones 12).
TEST_F(TextOnScreen, WrappedLayoutPlacesEachCharacter) {
  struct Case {
    const char* text;
    int left, top, right, bottom;
    // Entry 0 encloses all the placed characters, and each of them then has its own entry; line
    // breaks get none. A line must end above the bottom bound: after three breaks "A" spans 36 to
    // 48, so a bound of 48 drops it and 49 lets it in.
    std::vector<pf::Rect> rects;  // entry 0 first
  };
  // clang-format off
  const std::vector<Case> cases = {
      // "。" overflows the line: it stays at its end, past the bound; "え" starts the next.
      {"あいう。え", 10, 20, 50, 200,
       {{10, 20, 58, 44}, {10, 20, 22, 32}, {22, 20, 34, 32}, {34, 20, 46, 32},
        {46, 20, 58, 32}, {10, 32, 22, 44}}},
      // Only the overflowing letter of a Latin word moves to the next line.
      {"abcdef", 0, 0, 20, 200,
       {{0, 0, 18, 24}, {0, 0, 6, 12}, {6, 0, 12, 12}, {12, 0, 18, 12}, {0, 12, 6, 24},
        {6, 12, 12, 24}, {12, 12, 18, 24}}},
      // A space hangs at the end of the line like the other line-start characters.
      {"abc d", 0, 0, 20, 200,
       {{0, 0, 24, 24}, {0, 0, 6, 12}, {6, 0, 12, 12}, {12, 0, 18, 12}, {18, 0, 24, 12},
        {0, 12, 6, 24}}},
      // Double-byte characters whose trail bytes are letters: one character each.
      {"テスト", 0, 0, 100, 200,
       {{0, 0, 36, 12}, {0, 0, 12, 12}, {12, 0, 24, 12}, {24, 0, 36, 12}}},
      // Line breaks only move the pen, down to the bottom bound.
      {"\n\n\n\n\n", 5, 0, 100, 40, {{5, 0, 5, 0}}},
      {"\n\n\nA", 0, 0, 100, 48, {{0, 0, 0, 0}}},
      {"\n\n\nA", 0, 0, 100, 49, {{0, 0, 6, 48}, {0, 36, 6, 48}}},
      // A character wider than the whole line never fits: nothing is laid out.
      {"AB", 0, 0, 5, 200, {{0, 0, 0, 0}}},
      {"AB", 0, 0, 5, INT_MAX, {{0, 0, 0, 0}}},
      {"", 7, 8, 100, 100, {{7, 8, 7, 8}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    gvText::DrawWrapped(c.left, c.top, c.right, c.bottom, Sjis(c.text).c_str(), 0);
    SCOPED_TRACE(c.text);
    EXPECT_EQ(gTextRectCount, static_cast<int>(c.rects.size()));
    // Stops here on a wrong size, since the loop below indexes gTextRects by the expected count.
    ASSERT_EQ(gTextRects.size(), c.rects.size());
    for (size_t k = 0; k < c.rects.size(); ++k) EXPECT_EQ(gTextRects[k], c.rects[k]) << k;
  }
}

// The effects: the shadow in the background colour one pixel down and right (two with the
// thickening), and the thickening draws one pixel to the right and one down.
TEST_F(TextOnScreen, WrappedEffectFlags) {
  // The plain letter serves as a stencil: the positions of its white pixels are collected, and
  // each expected picture is built by painting them again at offsets.
  gvText::LayoutWrapped(100, 100, 700, 400, "A", 0);
  const std::vector<uint16_t> plain = Pixels(Object(2));
  std::vector<std::pair<int, int>> ink;
  for (int y = 0; y < gScreenHeight; ++y) {
    for (int x = 0; x < gScreenWidth; ++x) {
      if (plain[static_cast<size_t>(y) * gScreenWidth + x] == kWhitePixel) ink.emplace_back(x, y);
    }
  }
  ASSERT_FALSE(ink.empty());
  struct Case {
    int flags;
    int width, height;  // of the character's rectangle
  };
  // The shadow adds a pixel both ways, 0x200 one to the width and 0x400 one to the height, so
  // 0x700 turns the 6 x 12 cell into 8 x 14. The low bits in 0x103 change nothing here compared
  // with 0x100.
  const Case cases[] = {{0x100, 7, 13}, {0x200, 7, 12}, {0x400, 6, 13},
                        {0x600, 7, 13}, {0x700, 8, 14}, {0x103, 7, 13}};
  for (const Case& c : cases) {
    gvText::LayoutWrapped(100, 100, 700, 400, "A", c.flags);
    SCOPED_TRACE(c.flags);
    ASSERT_EQ(gTextRects.size(), 2u);
    EXPECT_EQ(gTextRects[1], (pf::Rect{100, 100, 100 + c.width, 100 + c.height}));
    std::vector<uint16_t> want(plain.size(), 0);
    auto paint = [&](int dx, int dy, uint16_t value) {
      for (auto [x, y] : ink) want[static_cast<size_t>(y + dy) * gScreenWidth + x + dx] = value;
    };
    const int a = (c.flags & 0x200) ? 1 : 0, b = (c.flags & 0x400) ? 1 : 0;
    // The shadow is painted first so that the letter covers it where they overlap. Thickening
    // pushes it further out: with 0x700 it lies at (2, 2).
    if (c.flags & 0x100) paint(1 + a, 1 + b, kNavyPixel);
    paint(0, 0, kWhitePixel);
    if (c.flags & 0x200) paint(1, 0, kWhitePixel);
    if ((c.flags & 0x200) && (c.flags & 0x400)) paint(1, 1, kWhitePixel);
    if (c.flags & 0x400) paint(0, 1, kWhitePixel);
    // The whole sprite is compared, so a layout also has to remove what the previous case left
    // there.
    EXPECT_EQ(Pixels(Object(2)), want);
  }
}

TEST_F(TextOnScreen, WrappedTextBlitsOnlyWhenDrawn) {
  gvText::LayoutWrapped(50, 60, 700, 400, "Hello", 0);
  EXPECT_EQ(Bounds(gBackBuffer), (pf::Rect{}));
  // LayoutWrapped must leave the blit switched on, or the DrawWrapped below would not reach the
  // back buffer.
  EXPECT_EQ(gTextBlitOn, 1);
  const pf::Rect inSprite = Bounds(Object(2));
  EXPECT_NE(inSprite, (pf::Rect{}));
  gvText::DrawWrapped(50, 60, 700, 400, "Hello", 0);
  EXPECT_EQ(Bounds(gBackBuffer), inSprite);
  // Black and near-black colours are drawn as RGB (16, 16, 16), never in the key colour.
  gvText::SetColor(pf::Rgb(0, 0, 15), pf::Rgb(0, 0, 0), 1);
  gvText::LayoutWrapped(50, 60, 700, 400, "H", 0x100);
  const uint16_t raised = pf::ColorToPixel(pf::Rgb(16, 16, 16));
  const int drawn = static_cast<int>(Pixels(Object(2)).size()) - Count(Object(2), 0);
  // Pixels still at 0 are not counted as drawn, so without this check an empty sprite would
  // satisfy the comparison below as 0 == 0.
  EXPECT_GT(drawn, 0);
  EXPECT_EQ(Count(Object(2), raised), drawn);
}

TEST_F(TextOnScreen, PlainTextKeepsItsColoursAfterALayout) {
  gvText::DrawWrapped(0, 0, 700, 400, "x", 0);
  gvDraw::Clear();
  gvText::Draw(100, 100, "A");
  EXPECT_EQ(Bounds(gBackBuffer), (pf::Rect{100, 100, 106, 112}));
  // 72 is the full 6 x 12 cell: the layout draws without a background, and Draw must be back to
  // filling it.
  EXPECT_EQ(Count(gBackBuffer, kWhitePixel) + Count(gBackBuffer, kNavyPixel), 72);
}

TEST_F(TextOnScreen, RevealShowsOneMoreCharacterPerInterval) {
  gvText::LayoutWrapped(100, 100, 700, 400, "ABC", 0);
  ASSERT_EQ(gTextRectCount, 4);
  // A frame lasts exactly as long as the interval, so each call is worth one character. An eighth
  // of a second is exact in binary, so adding it up brings no rounding.
  gFrameSeconds = 0.125f;
  auto shown = [&](int k) {
    const pf::Rect& r = gTextRects[k];
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        if (harness::BackBufferPixel(x, y) != 0) return true;
      }
    }
    return false;
  };
  struct Step {
    int result;
    bool a, b, c;
  };
  // The first two calls show nothing, then A, B and C appear one per call. The result turns 1 only
  // on the call after C has appeared, and stays 1.
  const Step steps[] = {{0, false, false, false}, {0, false, false, false}, {0, true, false, false},
                        {0, true, true, false},   {0, true, true, true},    {1, true, true, true},
                        {1, true, true, true}};
  int call = 0;
  for (const Step& s : steps) {
    ++call;
    // The buffer is cleared before each step, so Reveal has to draw all the characters revealed so
    // far, not just the newest.
    gvDraw::Clear();
    EXPECT_EQ(gvText::Reveal(0.125f), s.result) << "call " << call;
    EXPECT_EQ(shown(1), s.a) << "call " << call;
    EXPECT_EQ(shown(2), s.b) << "call " << call;
    EXPECT_EQ(shown(3), s.c) << "call " << call;
  }
  // With no time per character everything shows at once.
  gvText::LayoutWrapped(100, 100, 700, 400, "ABC", 0);
  gvDraw::Clear();
  EXPECT_EQ(gvText::Reveal(0.0f), 1);
  EXPECT_TRUE(shown(1) && shown(2) && shown(3));
}

TEST_F(TextOnScreen, RevealWithoutALayoutDrawsNothing) {
  // Not even entry 0 is left, so Reveal must not index the list at all.
  gTextRects.clear();
  gTextRectCount = 0;
  gTextRevealCount = 0;
  gFrameSeconds = 1.0f;
  // A one-second frame is worth two characters at this interval, so the time owed soon runs well
  // past the empty list.
  for (int i = 0; i < 3; ++i) gvText::Reveal(0.5f);
  EXPECT_EQ(gvText::Reveal(0.0f), 1);
  EXPECT_EQ(Bounds(gBackBuffer), (pf::Rect{}));
}

}  // namespace
