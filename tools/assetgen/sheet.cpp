// The contact sheet: every picture on a checkered ground (where it is transparent), with its
// name and size above it, for review by eye.
#include "tools/assetgen/sheet.h"

#include <algorithm>
#include <string>

namespace assetgen {

namespace {

// Paints every pixel of the rectangle, with the right and bottom edges excluded.
void Fill(Image& img, int x0, int y0, int w, int h, std::uint8_t r, std::uint8_t g,
          std::uint8_t b) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) img.Set(x, y, r, g, b);
}

void Label(Image& img, Lettering& font, const std::string& text, int x, int y) {
  // RenderSharp gives coverage of exactly 0 or 1, so the 0.5 test copies the glyph and leaves the
  // ground showing between strokes.
  const Mask m = font.RenderSharp(text, 12);
  for (int j = 0; j < m.h; ++j)
    for (int i = 0; i < m.w; ++i)
      if (m.At(i, j) > 0.5f) img.Set(x + i, y + j, 235, 235, 220);
}

}  // namespace

Image ContactSheet(const std::vector<std::pair<std::string, Image>>& pictures, Lettering& font) {
  constexpr int kWidth = 1720, kPad = 10, kLabel = 16;
  // Lay the pictures out in rows.
  struct Place {
    int x, y;
  };
  std::vector<Place> places;
  int x = kPad, y = kPad, rowH = 0;
  for (const auto& [name, img] : pictures) {
    // A slot is at least as wide as the name plus 60 pixels for the size text appended to it
    // below, so a narrow picture still has room for its caption.
    const int w = std::max(img.Width(), static_cast<int>(font.Width(name, 12)) + 60);
    // The right limit is 1710: at x 1000 a slot of 720 wraps and one of 710 stays. The x > kPad
    // test keeps an overwide picture from leaving an empty row before it.
    if (x + w > kWidth - kPad && x > kPad) {
      x = kPad;
      y += rowH + kPad;
      rowH = 0;
    }
    places.push_back({x, y});
    x += w + kPad;
    rowH = std::max(rowH, img.Height() + kLabel);
  }
  // The height is known only after the layout; with no pictures it is 20, just the two pads.
  const int height = y + rowH + kPad;
  Image sheet(kWidth, height);
  Fill(sheet, 0, 0, kWidth, height, 40, 40, 52);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const auto& [name, img] = pictures[i];
    const Place p = places[i];
    Label(sheet, font,
          name + " " + std::to_string(img.Width()) + "x" + std::to_string(img.Height()), p.x, p.y);
    const int top = p.y + kLabel;
    for (int j = 0; j < img.Height(); ++j) {
      for (int k = 0; k < img.Width(); ++k) {
        const bool dark = ((j / 8) + (k / 8)) % 2 == 0;
        const std::uint8_t* px = img.Pixel(k, j);
        // Only colour is tested, so a pure black pixel shows the checker as well.
        if (px[0] | px[1] | px[2]) {
          sheet.Set(p.x + k, top + j, px[0], px[1], px[2]);
        } else {
          const std::uint8_t v = dark ? 20 : 28;
          sheet.Set(p.x + k, top + j, v, v, static_cast<std::uint8_t>(v + 6));
        }
      }
    }
  }
  return sheet;
}

}  // namespace assetgen
