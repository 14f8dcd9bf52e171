#include "platform/font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/sjis.h"

namespace pf {

// A face at one size and style, shared by every font made with it.
struct Face {
  TTF_Font* ttf = nullptr;
  int ascent = 0;
  int cellHeight = 0;
  std::unordered_map<uint32_t, Glyph> glyphs;
};

namespace {

constexpr int kDefaultCellHeight = 12;
constexpr size_t kGlyphCacheLimit = 8192;

// The IPA font files, Gothic first: it stands in for any face we do not have.
enum FaceFile { kGothic, kPGothic, kMincho, kPMincho, kFaceFileCount };

const char* const kFacePaths[kFaceFileCount][2] = {
    {"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
     "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf"},
    {"/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf", nullptr},
    {"/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf",
     "/usr/share/fonts/truetype/fonts-japanese-mincho.ttf"},
    {"/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf", nullptr},
};

bool EnsureTtf() {
  if (TTF_WasInit()) return true;
  return TTF_Init() == 0;
}

// Path of a face file, or null when it is not installed.
const char* PathOf(int file) {
  for (const char* path : kFacePaths[file]) {
    if (path && access(path, R_OK) == 0) return path;
  }
  return nullptr;
}

// The installed file that serves a wanted one: the proportional faces fall back to their
// fixed-pitch family, Mincho to Gothic; -1 when no font is installed at all.
int ServingFile(int wanted) {
  const int order[kFaceFileCount][4] = {
      {kGothic, kMincho, -1, -1},
      {kPGothic, kGothic, kMincho, -1},
      {kMincho, kGothic, -1, -1},
      {kPMincho, kMincho, kGothic, -1},
  };
  for (int file : order[wanted]) {
    if (file < 0) break;
    if (PathOf(file)) return file;
  }
  return -1;
}

int FileForFaceName(const char* faceName) {
  size_t n = strnlen(faceName, kFaceNameSize);
  std::string name = SjisToUtf8(std::string_view(faceName, n));
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  bool mincho = name.find("mincho") != std::string::npos || name.find("明朝") != std::string::npos;
  bool proportional = name.rfind("ipap", 0) == 0;
  if (mincho) return proportional ? kPMincho : kMincho;
  return proportional ? kPGothic : kGothic;
}

// One face per file kept open at some size to measure other sizes with.
TTF_Font* Probe(int file) {
  static TTF_Font* probes[kFaceFileCount] = {};
  if (!probes[file]) {
    const char* path = PathOf(file);
    if (path && EnsureTtf()) probes[file] = TTF_OpenFont(path, kDefaultCellHeight);
  }
  return probes[file];
}

// Point size (pixels per em) for a requested height: the em itself for a character height,
// the largest em whose cell fits for a cell height.
// Requested size in pixels, cut to the largest we make; negative for a character height.
int64_t RequestedPixels(int32_t height) {
  int64_t h = height;
  if (h == 0) h = kDefaultCellHeight;
  return std::clamp<int64_t>(h, -kMaxFontPixels, kMaxFontPixels);
}

int PointSizeFor(int file, int32_t height) {
  int64_t h = RequestedPixels(height);
  if (h < 0) return static_cast<int>(-h);
  static std::map<std::pair<int, int64_t>, int> known;
  auto key = std::make_pair(file, h);
  auto it = known.find(key);
  if (it != known.end()) return it->second;
  int pt = static_cast<int>(h);
  if (TTF_Font* probe = Probe(file)) {
    while (pt > 1 && TTF_SetFontSize(probe, pt) == 0 && TTF_FontHeight(probe) > h) --pt;
  }
  known.emplace(key, pt);
  return pt;
}

Face* FaceFor(int file, int pt, int style) {
  static std::map<std::tuple<int, int, int>, std::unique_ptr<Face>> faces;
  auto key = std::make_tuple(file, pt, style);
  auto it = faces.find(key);
  if (it != faces.end()) return it->second.get();
  auto face = std::make_unique<Face>();
  const char* path = file >= 0 ? PathOf(file) : nullptr;
  if (path && EnsureTtf()) face->ttf = TTF_OpenFont(path, pt);
  if (face->ttf) {
    TTF_SetFontHinting(face->ttf, TTF_HINTING_MONO);
    TTF_SetFontStyle(face->ttf, style);
    face->ascent = TTF_FontAscent(face->ttf);
    face->cellHeight = TTF_FontHeight(face->ttf);
  } else {
    face->ascent = pt;
    face->cellHeight = pt;
  }
  Face* result = face.get();
  faces.emplace(key, std::move(face));
  return result;
}

void MakeGlyph(Face* face, uint32_t codePoint, Glyph* glyph) {
  if (!face->ttf) return;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(face->ttf, codePoint, &minx, &maxx, &miny, &maxy, &advance) != 0) return;
  glyph->advance = advance;
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = TTF_RenderGlyph32_Solid(face->ttf, codePoint, white);
  if (!s) return;
  // The rendered picture puts the baseline at the ascent, moved down by however far the
  // glyph reaches above the ascent, and right by however far it reaches left of the pen.
  glyph->left = -std::max(0, -minx);
  glyph->top = -std::max(0, maxy - face->ascent);
  glyph->width = s->w;
  glyph->height = s->h;
  glyph->bits.assign(static_cast<size_t>(s->w) * static_cast<size_t>(s->h), 0);
  if (SDL_LockSurface(s) == 0) {
    const int bpp = s->format->BytesPerPixel;
    for (int y = 0; y < s->h; ++y) {
      const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
      for (int x = 0; x < s->w; ++x) {
        bool ink = false;
        for (int b = 0; b < bpp; ++b) ink = ink || row[x * bpp + b] != 0;
        glyph->bits[static_cast<size_t>(y) * s->w + x] = ink ? 1 : 0;
      }
    }
    SDL_UnlockSurface(s);
  }
  SDL_FreeSurface(s);
}

}  // namespace

Font::~Font() = default;

const Glyph& Font::GlyphOf(uint32_t codePoint) {
  auto it = face_->glyphs.find(codePoint);
  if (it != face_->glyphs.end()) return it->second;
  Glyph& glyph = face_->glyphs[codePoint];
  MakeGlyph(face_, codePoint, &glyph);
  return glyph;
}

void Font::TrimCache() {
  if (face_->glyphs.size() >= kGlyphCacheLimit) face_->glyphs.clear();
}

Font* CreateFont(const LogFont& description) {
  int file = ServingFile(FileForFaceName(description.faceName));
  int pt = file >= 0 ? PointSizeFor(file, description.height)
                     : static_cast<int>(std::abs(RequestedPixels(description.height)));
  int style = TTF_STYLE_NORMAL;
  if (description.weight >= 600) style |= TTF_STYLE_BOLD;
  if (description.italic) style |= TTF_STYLE_ITALIC;
  Font* font = new Font();
  font->face_ = FaceFor(file, pt, style);
  font->cellHeight_ = font->face_->cellHeight;
  font->ascent_ = font->face_->ascent;
  font->escapement_ = description.escapement;
  font->underline_ = description.underline != 0;
  return font;
}

void DeleteFont(Font* font) { delete font; }

Font* StockFont() {
  static Font* stock = [] {
    LogFont description{};
    description.charSet = kShiftJisCharset;
    return CreateFont(description);
  }();
  return stock;
}

int EnumFonts(EnumFontProc proc, void* data) {
  int result = 1;
  for (int file = 0; file < kFaceFileCount; ++file) {
    TTF_Font* probe = PathOf(file) ? Probe(file) : nullptr;
    if (!probe) continue;
    const char* family = TTF_FontFaceFamilyName(probe);
    if (!family) continue;
    LogFont description{};
    description.weight = kWeightNormal;
    description.charSet = kShiftJisCharset;
    std::string name = Utf8ToSjis(family);
    size_t n = std::min(name.size(), static_cast<size_t>(kFaceNameSize - 1));
    std::memcpy(description.faceName, name.data(), n);
    result = proc(&description, data);
    if (result == 0) break;
  }
  return result;
}

}  // namespace pf
