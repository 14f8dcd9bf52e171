/*
 * Turns UTF-8 text into coverage masks with SDL_ttf and paints them on layers. The constructor
 * settles on one font path, FontAt opens it once per size and keeps the handle in fonts_, and
 * FromSurface turns SDL's rendered surfaces into masks. Both drawing functions go through
 * DrawAnchored, which converts between supersampled mask pixels and picture pixels. With no usable
 * font, masks are empty and widths 0, so nothing is drawn.
 */
#include "tools/assetgen/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace assetgen {

namespace {
const char* const kFontCandidates[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
    "/usr/share/fonts/truetype/ipafont-gothic/ipag.ttf",
};

// Takes ownership of s and frees it; a null surface or a failed conversion gives an empty mask.
Mask FromSurface(SDL_Surface* s, bool sharp) {
  Mask m;
  if (s == nullptr) return m;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (rgba == nullptr) return m;
  m.w = rgba->w;
  m.h = rgba->h;
  m.v.resize(static_cast<size_t>(m.w) * m.h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < m.h; ++y) {
    // The pitch is in bytes and may include padding, so rows are found by byte offset.
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch);
    for (int x = 0; x < m.w; ++x) {
      const std::uint32_t p = row[x];
      float a = ((p >> 24) & 255) / 255.f;
      if (sharp) {
        // Solid rendering: the glyph is whatever is not the background.
        a = (p & 0xFFFFFF) != 0 ? 1.f : 0.f;
      }
      m.v[static_cast<size_t>(y) * m.w + x] = a;
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return m;
}
}  // namespace

Lettering::Lettering(const std::string& fontPath) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    std::fprintf(stderr, "assetgen: cannot start SDL_ttf: %s\n", TTF_GetError());
    return;
  }
  // A given path that does not exist leaves path_ empty; the candidates are not tried instead.
  if (!fontPath.empty()) {
    if (std::filesystem::exists(fontPath)) path_ = fontPath;
  } else {
    for (const char* c : kFontCandidates) {
      if (std::filesystem::exists(c)) {
        path_ = c;
        break;
      }
    }
  }
}

Lettering::~Lettering() {
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  if (TTF_WasInit() != 0) TTF_Quit();
}

TTF_Font* Lettering::FontAt(int pt) {
  auto it = fonts_.find(pt);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = path_.empty() ? nullptr : TTF_OpenFont(path_.c_str(), pt);
  // A failed open is stored as null too, so that size is not tried again.
  fonts_[pt] = f;
  return f;
}

Mask Lettering::Render(const std::string& utf8, int pixels, int ss) {
  TTF_Font* f = FontAt(pixels * ss);
  if (f == nullptr || utf8.empty()) return {};
  return FromSurface(TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255}), false);
}

Mask Lettering::RenderSharp(const std::string& utf8, int pixels) {
  TTF_Font* f = FontAt(pixels);
  if (f == nullptr || utf8.empty()) return {};
  return FromSurface(TTF_RenderUTF8_Solid(f, utf8.c_str(), SDL_Color{255, 255, 255, 255}), true);
}

double Lettering::Width(const std::string& utf8, int pixels) {
  // Measuring at four times the size keeps quarter pixels: 101 becomes 25.25.
  TTF_Font* f = FontAt(pixels * 4);
  int w = 0, h = 0;
  if (f == nullptr || TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return 0;
  return w / 4.0;
}

namespace {
double DrawAnchored(Layer& layer, Lettering& font, const std::string& text, int pixels, double x,
                    double y, double anchor, const Paint& fill, Color edge, double outline,
                    double bold) {
  const int ss = layer.Supersample();
  Mask m = font.Render(text, pixels, ss);
  if (m.w == 0) return 0;
  if (bold > 0) {
    // With bold 0.5 and ss 4, b is 2 mask pixels, and x and y move back by 0.5 to match.
    const int b = static_cast<int>(std::lround(bold * ss));
    m = m.Dilated(b);
    x -= static_cast<double>(b) / ss;
    y -= static_cast<double>(b) / ss;
  }
  const double w = static_cast<double>(m.w) / ss;
  // Anchor 0.5 with w 40 and x 100 starts the text at 80; anchor 0 leaves x alone.
  x -= w * anchor;
  if (outline > 0) {
    const int r = static_cast<int>(std::lround(outline * ss));
    // The outline goes down first so that the fill covers its middle. It grows from the already
    // bolded mask and is not counted in the returned width.
    layer.FillMask(m.Dilated(r), x - static_cast<double>(r) / ss, y - static_cast<double>(r) / ss,
                   Solid(edge));
  }
  layer.FillMask(m, x, y, fill);
  return w;
}
}  // namespace

double DrawText(Layer& layer, Lettering& font, const std::string& text, int pixels, double x,
                double y, const Paint& fill, Color edge, double outline, double bold) {
  return DrawAnchored(layer, font, text, pixels, x, y, 0.0, fill, edge, outline, bold);
}

double DrawTextCentred(Layer& layer, Lettering& font, const std::string& text, int pixels,
                       double cx, double y, const Paint& fill, Color edge, double outline,
                       double bold) {
  return DrawAnchored(layer, font, text, pixels, cx, y, 0.5, fill, edge, outline, bold);
}

}  // namespace assetgen
