// Cell marks of the stand-in pictures.
//
// Every cell of a picture that is at least 16 x 16 pixels carries one pixel at its top-left
// corner that tells which picture and which cell it belongs to, so that a test can read from
// a single back-buffer pixel what was drawn where. Tiny cells (sparks, star dots, the small
// HUD digits and labels) carry no mark.
//
// A mark holds a 13-bit word
//
//     w = (picture + 1) << 6 | cell << 1 | parity
//
// where picture is the picture's place in the load order (0 for "IMAGE/ZBAK1B.BMP" up to 100
// for "IMAGE/CONTINU1.BMP", so its engine object is 4 + picture when every picture loads),
// cell is the cell number counted row by row from the top-left cell (0 to 31), and parity
// makes the number of one bits in w odd. In the 16-bit RGB565 pixel the word sits in the low
// bits of each channel, the top bit of every channel staying 0:
//
//     red   (5 bits) = w >> 9          (bits 12..9)
//     green (6 bits) = (w >> 4) & 31   (bits 8..4)
//     blue  (5 bits) = w & 15          (bits 3..0)
//
// A mark is never black (picture + 1 >= 1 sets a green bit), so it survives the colour key.
// In the 24-bit files each channel is written in the middle of its 565 step, so truncation
// and rounding both give the same 565 value back.
#pragma once

#include <cstdint>
#include <optional>

namespace assetmarks {

inline constexpr int kMaxPictures = 127;
inline constexpr int kMaxCells = 32;
inline constexpr int kMinMarkedCell = 16;  // cells narrower or lower than this carry no mark

struct Mark {
  int picture;
  int cell;
  friend constexpr bool operator==(const Mark&, const Mark&) = default;
};

constexpr int MarkWord(int picture, int cell) {
  int w = ((picture + 1) << 6) | (cell << 1);
  int ones = 0;
  for (int v = w; v != 0; v >>= 1) ones += v & 1;
  return w | ((ones & 1) == 0 ? 1 : 0);
}

constexpr std::uint16_t MarkRgb565(int picture, int cell) {
  const int w = MarkWord(picture, cell);
  const int r = w >> 9, g = (w >> 4) & 31, b = w & 15;
  return static_cast<std::uint16_t>((r << 11) | (g << 5) | b);
}

struct Rgb888 {
  std::uint8_t r, g, b;
};

constexpr Rgb888 MarkRgb888(int picture, int cell) {
  const std::uint16_t p = MarkRgb565(picture, cell);
  const int r = p >> 11, g = (p >> 5) & 63, b = p & 31;
  return {static_cast<std::uint8_t>(r * 8 + 4), static_cast<std::uint8_t>(g * 4 + 2),
          static_cast<std::uint8_t>(b * 8 + 4)};
}

// Reads a mark back from an RGB565 pixel; nothing when the pixel cannot be a mark.
constexpr std::optional<Mark> DecodeMark(std::uint16_t pixel) {
  const int r = pixel >> 11, g = (pixel >> 5) & 63, b = pixel & 31;
  if ((r & 16) != 0 || (g & 32) != 0 || (b & 16) != 0) return std::nullopt;
  const int w = (r << 9) | (g << 4) | b;
  int ones = 0;
  for (int v = w; v != 0; v >>= 1) ones += v & 1;
  if ((ones & 1) == 0) return std::nullopt;
  const int picture = (w >> 6) - 1;
  if (picture < 0) return std::nullopt;
  return Mark{picture, (w >> 1) & 31};
}

}  // namespace assetmarks
