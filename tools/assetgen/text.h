// Lettering with the IPA Gothic font through SDL_ttf.
#pragma once

#include <map>
#include <string>

#include "tools/assetgen/canvas.h"

typedef struct _TTF_Font TTF_Font;

namespace assetgen {

class Lettering {
 public:
  // Opens the first font file found among the usual places (or the given path).
  explicit Lettering(const std::string& fontPath = "");
  ~Lettering();
  Lettering(const Lettering&) = delete;
  Lettering& operator=(const Lettering&) = delete;

  bool Ok() const { return !path_.empty(); }
  const std::string& Path() const { return path_; }

  // Smooth lettering at `pixels` size for a layer with supersampling ss.
  Mask Render(const std::string& utf8, int pixels, int ss);
  // Hard-edged lettering at its own size, for tiny labels drawn on a layer without supersampling.
  Mask RenderSharp(const std::string& utf8, int pixels);
  // Width in picture pixels of smooth lettering at `pixels` size.
  double Width(const std::string& utf8, int pixels);

 private:
  TTF_Font* FontAt(int pt);
  std::string path_;
  std::map<int, TTF_Font*> fonts_;
};

// Draws text with its top-left at (x, y): an outline of `outline` pixels in `edge`, then the
// fill paint; `bold` thickens the strokes by that many pixels. Returns the text's width in
// picture pixels.
double DrawText(Layer& layer, Lettering& font, const std::string& text, int pixels, double x,
                double y, const Paint& fill, Color edge, double outline, double bold = 0);
// The same, centred on x.
double DrawTextCentred(Layer& layer, Lettering& font, const std::string& text, int pixels,
                       double cx, double y, const Paint& fill, Color edge, double outline,
                       double bold = 0);

}  // namespace assetgen
