#pragma once
// Fonts for the device context: a font description in the form the engine keeps it, the
// faces the system offers, and glyphs as one-bit pictures. The faces are Debian's IPA fonts
// read through SDL_ttf and drawn unsmoothed: Mincho faces ("標準明朝", "IPAMincho", ...)
// use IPA Mincho, every other face IPA Gothic.
#include <cstdint>
#include <vector>

namespace pf {

constexpr int kFaceNameSize = 32;
constexpr uint8_t kShiftJisCharset = 128;
constexpr int kWeightDefault = 0;
constexpr int kWeightNormal = 400;
constexpr int kWeightBold = 700;

// Description of a font. Height: positive is the cell height in pixels (ascent plus
// descent), negative the character height (the em), 0 the default. Escapement is the angle
// of the text line in tenths of a degree, counter-clockwise. The face name is Shift-JIS.
struct LogFont {
  int32_t height;
  int32_t width;
  int32_t escapement;
  int32_t orientation;
  int32_t weight;
  uint8_t italic;
  uint8_t underline;
  uint8_t strikeOut;
  uint8_t charSet;
  uint8_t outPrecision;
  uint8_t clipPrecision;
  uint8_t quality;
  uint8_t pitchAndFamily;
  char faceName[kFaceNameSize];
};
static_assert(sizeof(LogFont) == 60, "the font description keeps its 60-byte layout");

// One glyph as ink bits, placed relative to the pen position at the top of the cell.
struct Glyph {
  int advance = 0;            // pen movement to the next character
  int left = 0, top = 0;      // ink picture's offset from (pen x, cell top)
  int width = 0, height = 0;  // ink picture's size
  std::vector<uint8_t> bits;  // width * height, 1 where the glyph has ink
};

class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int CellHeight() const { return cellHeight_; }
  int Ascent() const { return ascent_; }
  int Escapement() const { return escapement_; }
  bool Underline() const { return underline_; }
  // The glyph of a Unicode code point (the font's own mark when it has none). The reference
  // stays valid until the next TrimCache.
  const Glyph& GlyphOf(uint32_t codePoint);
  // Forgets the glyphs of this font's face when it has gathered very many.
  void TrimCache();

 private:
  friend Font* CreateFont(const LogFont& description);
  Font() = default;
  struct Face* face_ = nullptr;  // shared, cached per file, size and style
  int cellHeight_ = 0;
  int ascent_ = 0;
  int escapement_ = 0;
  bool underline_ = false;
};

// Makes a font from a description; never null (without font files the font has no ink).
Font* CreateFont(const LogFont& description);
void DeleteFont(Font* font);

// The font a device context uses while none is selected.
Font* StockFont();

// Calls proc once per face the system offers, with a description holding the face name and
// character set, until proc returns 0. Returns the last value proc returned (1 when none).
using EnumFontProc = int (*)(const LogFont* font, void* data);
int EnumFonts(EnumFontProc proc, void* data);

// Largest cell height a font is made with; larger requests are cut to it.
constexpr int kMaxFontPixels = 1024;

}  // namespace pf
