// Text and fonts: the font description and the face table, plain text on the back buffer,
// and the wrapped layout into the text sprite with its typewriter reveal.
#include "engine/text/text.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/draw/draw.h"
#include "engine/text/text_state.h"
#include "engine/timer/timer.h"
#include "platform/sjis.h"

// Null before Init and after Release; the font setters and DrawWrapped return early then. The
// description outlives the font made from it, so MakeFont can build the same font again on another
// surface.
pf::LogFont* gTextLogFont = nullptr;
FontRecord gFontTable[kFontTableSize];
int gTextHeight = 0;
pf::ColorRef gTextColor = 0;
pf::ColorRef gTextBackColor = 0;
// Holds for one layout: LayoutWrapped clears it to keep the sprite off the screen, and DrawWrapped
// sets it back to 1 when it finishes.
int gTextBlitOn = 1;
// Entry 0 is the area around the whole text; the characters follow from entry 1 in drawing order.
// Reveal relies on this.
std::vector<pf::Rect> gTextRects;
// Counts entry 0 too, so three characters give 4.
int gTextRectCount = 0;
int gTextRevealCount = 0;
float gTextRevealTimer = 0.0f;

namespace text_internal {

// Held on one surface at a time. Draw, DrawBox and MeasureBox do nothing while it is not held.
draw_internal::SurfaceDc gTextContext;
pf::Font* gTextFont = nullptr;
// The font the context had before ours; it is selected again before ours is deleted.
pf::Font* gTextPrevFont = nullptr;

namespace {

int gFontCount = 0;  // records filled by the enumeration

// Face names in Shift-JIS: "標準明朝" and "標準ゴシック".
constexpr char kMinchoFace[] = "\x95\x57\x8f\x80\x96\xbe\x92\xa9";
constexpr char kGothicFace[] = "\x95\x57\x8f\x80\x83\x53\x83\x56\x83\x62\x83\x4e";

// "、", "。", "，", "．", "・", "…", "‥", "”", "’", "（", "」", ",", ".", the full-width space
// and the space.
constexpr const char* kLineStartChars[] = {
    "\x81\x41", "\x81\x42", "\x81\x43", "\x81\x44", "\x81\x45", "\x81\x63", "\x81\x64", "\x81\x68",
    "\x81\x66", "\x81\x69", "\x81\x76", ",",        ".",        "\x81\x40", " ",
};

// The name field is zeroed first, so no bytes of a longer earlier name remain after the NUL. A
// null face leaves an empty name.
void CopyFace(const char* face) {
  char* name = gTextLogFont->faceName;
  std::memset(name, 0, pf::kFaceNameSize);
  if (!face) return;
  // At most 31 bytes and the NUL, never half a double-byte character.
  const size_t length = std::strlen(face);
  size_t used = 0;
  while (used < length) {
    int n = pf::CharLength(face + used, length - used);
    // Fifteen double-byte characters take 30 bytes; a sixteenth would need 32, so it is dropped
    // whole.
    if (used + static_cast<size_t>(n) > static_cast<size_t>(pf::kFaceNameSize - 1)) break;
    used += static_cast<size_t>(n);
  }
  std::memcpy(name, face, used);
}

}  // namespace

// Any other kind keeps the face that was set last.
void SetFaceByKind(int kind) {
  if (kind == 0) CopyFace(kMinchoFace);
  if (kind == 1) CopyFace(kGothicFace);
}

// The name is compared as CopyFace cut it, since the table's names are limited to the same size.
// The first match gives the character set; an unknown or empty name gets Shift-JIS.
uint8_t SetFaceByName(const char* face) {
  CopyFace(face);
  for (const FontRecord& record : gFontTable) {
    if (std::strncmp(record.faceName, gTextLogFont->faceName, pf::kFaceNameSize) == 0 &&
        record.faceName[0] != '\0') {
      return record.charSet;
    }
  }
  return pf::kShiftJisCharset;
}

// Moves to the given surface if the context is held on another one, then selects a font made from
// the current description. On success the context stays held until EndCurrentFont or a plain
// release of the context.
void MakeFont(pf::Surface* surface) {
  if (gTextContext.Held() && gTextContext.Surface() != surface) EndCurrentFont();
  if (!gTextContext.Held() && !gTextContext.Take(surface)) {
    // A font can be left without a context, because DrawSmooth releases the context alone before
    // it reads the pixels. It is deleted here so that a failed take leaves no font behind.
    if (gTextFont) pf::DeleteFont(gTextFont);
    gTextFont = gTextPrevFont = nullptr;
    return;
  }
  pf::Font* font = pf::CreateFont(*gTextLogFont);
  // The new font is selected before the old one is deleted, so a font still in use by the context
  // is not destroyed.
  pf::Font* replaced = gTextContext.Dc().SelectFont(font);
  if (gTextFont) {
    // A font set again on the same context replaces the current one.
    pf::DeleteFont(gTextFont);
  } else {
    // Recorded only for the first font; on a later call the replaced font is our own and is about
    // to be deleted.
    gTextPrevFont = replaced;
  }
  gTextFont = font;
}

// The order matters: deselect, delete, then release the context. Calling it with nothing set is
// harmless, as each step tests what it needs.
void EndCurrentFont() {
  if (gTextContext.Held()) gTextContext.Dc().SelectFont(gTextPrevFont);
  if (gTextFont) pf::DeleteFont(gTextFont);
  gTextFont = gTextPrevFont = nullptr;
  gTextContext.Release();
}

// Keeps dark text from vanishing when the sprite is blitted with its colour key, and from reading
// as an empty pixel in SmoothLine, which skips 0. Black becomes (16, 16, 16), while (0, 0, 16)
// stays as it is.
pf::ColorRef RaiseFromKey(pf::ColorRef color) {
  if (pf::RedOf(color) < 16 && pf::GreenOf(color) < 16 && pf::BlueOf(color) < 16) {
    return pf::Rgb(16, 16, 16);
  }
  return color;
}

bool IsLineStartChar(const char* text, int length) {
  for (const char* c : kLineStartChars) {
    // The length is compared first, so a single byte is not matched against half of a double-byte
    // character.
    if (static_cast<int>(std::strlen(c)) == length && std::memcmp(c, text, length) == 0) {
      return true;
    }
  }
  return false;
}

// The shadow goes down first so that the ink covers it. Thickness is made by drawing the character
// again one pixel to the right, below, or both, and the shadow moves by that extra pixel to stay
// visible.
void DrawCharWithEffects(pf::Dc& dc, int x, int y, const char* text, int length, int flags,
                         int shadow, pf::ColorRef ink, pf::ColorRef back) {
  const int a = (flags & kTextThickX) ? 1 : 0, b = (flags & kTextThickY) ? 1 : 0;
  if (flags & kTextShadow) {
    dc.SetTextColor(back);
    dc.TextOut(x + shadow + a, y + shadow + b, text, length);
  }
  dc.SetTextColor(ink);
  dc.TextOut(x, y, text, length);
  if (flags & kTextThickX) {
    dc.TextOut(x + 1, y, text, length);
    if (flags & kTextThickY) dc.TextOut(x + 1, y + 1, text, length);
  }
  if (flags & kTextThickY) dc.TextOut(x, y + 1, text, length);
}

// The low byte of flags is extra line spacing: a height of 24 with 4 in that byte gives 28. The
// minimum keeps the pen moving down even for a negative font height.
int StartLineHeight(int flags, int minimum) {
  int64_t height = static_cast<int64_t>(flags & 0xFF) + gTextHeight;
  return static_cast<int>(std::clamp<int64_t>(height, minimum, std::numeric_limits<int>::max()));
}

}  // namespace text_internal

using namespace text_internal;

namespace {

int ClampInt(int64_t v) {
  return static_cast<int>(
      std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void Widen(pf::Rect& area, const pf::Rect& r) {
  area.right = std::max(area.right, r.right);
  area.bottom = std::max(area.bottom, r.bottom);
}

}  // namespace

void gvText::Init() {
  if (gTextLogFont) {
    *gTextLogFont = pf::LogFont{};
  } else {
    gTextLogFont = new pf::LogFont{};
  }
  // Unfilled records keep an empty name, which SetFaceByName passes over.
  std::memset(gFontTable, 0, sizeof gFontTable);
  gFontCount = 0;
  gvDraw::BeginBackDC();
  pf::EnumFonts(&gvText::EnumFontProc, nullptr);
  gvDraw::EndBackDC();
  gTextBlitOn = 1;
}

void gvText::Release() {
  // A font still set is ended first, so no context outlives the surfaces.
  EndCurrentFont();
  delete gTextLogFont;
  gTextLogFont = nullptr;
}

// Returns 0 once the table is full, which ends the enumeration; further fonts are then not found
// by name and get the Shift-JIS set.
int gvText::EnumFontProc(const pf::LogFont* font, void*) {
  if (gFontCount >= kFontTableSize) return 0;
  FontRecord& record = gFontTable[gFontCount++];
  std::memcpy(record.faceName, font->faceName, pf::kFaceNameSize);
  record.faceName[pf::kFaceNameSize - 1] = '\0';
  record.charSet = font->charSet;
  return 1;
}

namespace {

void Describe(int height, int angle, int weight, int italic, int underline, uint8_t charSet) {
  pf::LogFont& f = *gTextLogFont;
  f.height = height;
  gTextHeight = height;
  f.width = 0;
  // Degrees become tenths within one turn: 450 gives 4500 and then 900. A negative angle keeps its
  // sign, and the 64-bit product cannot overflow.
  f.escapement = static_cast<int32_t>((static_cast<int64_t>(angle) * 10) % 3600);
  f.weight = weight == 0 ? pf::kWeightNormal : weight == 1 ? pf::kWeightBold : pf::kWeightDefault;
  f.italic = italic ? 1 : 0;
  f.underline = underline ? 1 : 0;
  f.charSet = charSet;
}

}  // namespace

void gvText::SetFont(int kind, int height, int angle, int weight, int italic, int underline) {
  if (!gTextLogFont) return;
  SetFaceByKind(kind);
  Describe(height, angle, weight, italic, underline, pf::kShiftJisCharset);
  MakeFont(gBackBuffer);
}

void gvText::SetFontByName(const char* face, int height, int angle, int weight, int italic,
                           int underline) {
  if (!gTextLogFont) return;
  uint8_t charSet = SetFaceByName(face);
  Describe(height, angle, weight, italic, underline, charSet);
  MakeFont(gBackBuffer);
}

void gvText::EndFont() { EndCurrentFont(); }

// The colours are stored even without a context, since DrawWrapped and DrawSmooth read them later.
// Plain text takes them from the context, so call this after SetFont.
void gvText::SetColor(pf::ColorRef text, pf::ColorRef back, int transparent) {
  gTextColor = text;
  gTextBackColor = back;
  if (!gTextContext.Held()) return;
  pf::Dc& dc = gTextContext.Dc();
  dc.SetTextColor(text);
  dc.SetBkColor(back);
  dc.SetBkMode(transparent ? pf::kBackTransparent : pf::kBackOpaque);
}

void gvText::Draw(int x, int y, const char* string) {
  if (!string || !gTextContext.Held()) return;
  gTextContext.Dc().TextOut(x, y, string, static_cast<int>(std::strlen(string)));
}

void gvText::DrawBox(int left, int top, int right, int bottom, const char* string, int alignment) {
  if (!string || !gTextContext.Held()) return;
  uint32_t align;
  switch (alignment) {
    case 0: align = pf::kTextLeft; break;
    case 1: align = pf::kTextCenter; break;
    case 2: align = pf::kTextRight; break;
    default: return;
  }
  pf::Rect rect{left, top, right, bottom};
  // Without the prefix flag DrawText would take '&' as an underline mark instead of printing it.
  gTextContext.Dc().DrawText(string, static_cast<int>(std::strlen(string)), &rect,
                             pf::kTextWordBreak | pf::kTextNoPrefix | align);
}

int gvText::MeasureBox(int left, int top, int right, int bottom, const char* string) {
  if (!string || !gTextContext.Held()) return 0;
  pf::Rect rect{left, top, right, bottom};
  // The calc-rect flag makes DrawText measure without drawing. Only its returned height is passed
  // on; the adjusted rectangle is dropped.
  return gTextContext.Dc().DrawText(string, static_cast<int>(std::strlen(string)), &rect,
                                    pf::kTextNoPrefix | pf::kTextCalcRect | pf::kTextWordBreak);
}

void gvText::DrawWrapped(int left, int top, int right, int bottom, const char* string, int flags) {
  if (!gTextLogFont) return;
  // The back buffer's context gives way to the sprite's; its colours come back at the end.
  const bool onBackBuffer = gTextContext.Held() && gTextContext.Surface() == gBackBuffer;
  // Read before EndCurrentFont gives up the context that holds them.
  const pf::ColorRef keptText = gTextContext.Dc().TextColor();
  const pf::ColorRef keptBack = gTextContext.Dc().BkColor();
  const int keptMode = gTextContext.Dc().BkMode();
  EndCurrentFont();
  gvDraw::ClearObject(2);
  MakeFont(draw_internal::ObjectSurface(2));
  pf::Dc& dc = gTextContext.Dc();
  dc.SetBkMode(pf::kBackTransparent);

  // Pen positions are 64-bit so that long text or extreme coordinates cannot overflow; they are
  // clamped when they become rectangles.
  int64_t penX = left, penY = top;
  int lineHeight = StartLineHeight(flags, 1);
  const pf::ColorRef ink = RaiseFromKey(gTextColor), back = RaiseFromKey(gTextBackColor);
  gTextRects.assign(1, pf::Rect{left, top, left, top});

  const size_t length = string ? std::strlen(string) : 0;
  size_t i = 0;
  while (i < length) {
    const char* ch = string + i;
    const int n = pf::CharLength(ch, length - i);
    const bool lineBreak = n == 1 && *ch == '\n';
    int w = 0, h = 0;
    if (!lineBreak) {
      pf::Size size = dc.GetTextExtent(ch, n);
      w = size.cx;
      h = size.cy;
    }
    if (flags & kTextShadow) {
      ++w;
      ++h;
    }
    if (flags & kTextThickX) ++w;
    if (flags & kTextThickY) ++h;
    const int64_t x = penX;
    penX += w;
    lineHeight = std::max(lineHeight, h);
    const pf::Rect rect{ClampInt(x), ClampInt(penY), ClampInt(penX), ClampInt(penY + h)};
    // With left 0, right 100 and 12-pixel characters, eight end at 96 and the ninth would end at
    // 108. It is not drawn and i stays, so the next pass lays it out at the left edge. A character
    // that must not start a line is drawn past the edge instead, and the line ends after it.
    if (penX > right || lineBreak) {
      if (penX > right && IsLineStartChar(ch, n)) {
        DrawCharWithEffects(dc, ClampInt(x), ClampInt(penY), ch, n, flags, 1, ink, back);
        gTextRects.push_back(rect);
        Widen(gTextRects[0], rect);
        i += static_cast<size_t>(n);
      } else if (lineBreak) {
        i += static_cast<size_t>(n);
      } else if (x == left) {
        // Too wide even for an empty line: it would start line after line down to the
        // bottom without ever being drawn, so the layout ends here.
        break;
      }
      penX = left;
      // The line height is not reset, so later lines are at least as tall as the tallest so far.
      penY += lineHeight;
      // A further line must end above bottom: with lines of 24 from top 0, a bottom of 48 allows
      // one line and 49 allows two. The first line is not tested.
      if (penY + lineHeight >= bottom) break;
    } else {
      DrawCharWithEffects(dc, ClampInt(x), ClampInt(penY), ch, n, flags, 1, ink, back);
      gTextRects.push_back(rect);
      Widen(gTextRects[0], rect);
      i += static_cast<size_t>(n);
    }
  }
  // The sprite's context is released before the sprite is used as the source of a blit.
  EndCurrentFont();
  gTextRectCount = static_cast<int>(gTextRects.size());
  if (gTextBlitOn) {
    const pf::Rect& area = gTextRects[0];
    gvDraw::Blit(area.left, area.top, 2, area.left, area.top, area.right, area.bottom);
  }
  // The same description is used again on the back buffer, so a font is set there on return even
  // if none was before; EndFont is still needed.
  MakeFont(gBackBuffer);
  if (onBackBuffer && gTextContext.Held()) {
    gTextContext.Dc().SetTextColor(keptText);
    gTextContext.Dc().SetBkColor(keptBack);
    gTextContext.Dc().SetBkMode(keptMode);
  }
  gTextRevealCount = 0;
  gTextRevealTimer = 0.0f;
  gTextBlitOn = 1;
}

void gvText::LayoutWrapped(int left, int top, int right, int bottom, const char* string,
                           int flags) {
  gTextBlitOn = 0;
  DrawWrapped(left, top, right, bottom, string, flags);
}

// Meant to be called once a frame; returns 1 when the whole text is shown. For three characters
// the count passes 4 at the end: at 2 the first character shows, at 4 all three, and at 5 the
// whole area is blitted.
int gvText::Reveal(float secondsPerCharacter) {
  const int rects = static_cast<int>(gTextRects.size());
  auto show = [](const pf::Rect& r) {
    gvDraw::Blit(r.left, r.top, 2, r.left, r.top, r.right, r.bottom);
  };
  if (secondsPerCharacter == 0.0f || gTextRevealCount > gTextRectCount) {
    if (rects > 0) show(gTextRects[0]);
    gTextRevealCount = gTextRectCount + 1;
  } else {
    // Characters already revealed are blitted again on each call.
    for (int k = 1; k < gTextRevealCount && k < rects; ++k) show(gTextRects[k]);
  }
  if (gTextRevealCount > gTextRectCount) return 1;
  gTextRevealTimer += gFrameSeconds;
  if (gTextRevealTimer >= secondsPerCharacter) {
    if (gTextRevealCount <= gTextRectCount) ++gTextRevealCount;
    // The surplus time is dropped, so at most one step is made per call, however long the frame
    // was.
    gTextRevealTimer = 0.0f;
  }
  return 0;
}
