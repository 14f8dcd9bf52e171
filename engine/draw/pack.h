#pragma once
// The image pack: many pictures in one file. The file holds entries back to back, with no
// header, count or index. Each entry is, little-endian: width (u16), height (u16), the
// picture's file name in upper case with its NUL (at most 30 characters), then width x height
// pixels of 16 bits, rows from the top, each row from the left. A pixel is X1R5G5B5 (bit 15
// 0, red in bits 10 to 14, green 5 to 9, blue 0 to 4); 0 is black, the transparent colour,
// and every other colour is stored so that it never becomes 0.
//
// The reading and writing of the format lives here apart from the picture objects, so that
// it can be fed arbitrary files on its own.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The pack's full path: the program folder followed by the name given to gvDraw::SetPack;
// empty until then, and when the two would not fit.
extern char gPackPath[256];

namespace image_pack {

// Longest entry name the format holds, without its NUL.
constexpr size_t kMaxEntryName = 30;

// Where an entry's pixels lie in the pack.
struct PackEntry {
  int width = 0;
  int height = 0;
  long pixelOffset = 0;  // file position of the first pixel
};

// A name in upper case as the system makes it: ASCII letters are raised; both bytes of a
// Shift-JIS double-byte character are left as they are.
std::string UpperName(std::string_view name);

// The stored value of a colour of 8-bit channels: each channel divided by 8; pure black is 0,
// and any other colour whose three channels all fall to 0 keeps a blue of 1.
uint16_t PackPixel(int red, int green, int blue);

// A stored value as a 16-bit screen pixel, each 5-bit channel at the screen's shift.
inline uint16_t ScreenPixel(uint16_t value, int redShift5, int greenShift5, int blueShift5) {
  const int red = (value >> 10) & 31, green = (value >> 5) & 31, blue = value & 31;
  return static_cast<uint16_t>((red << redShift5) | (green << greenShift5) | (blue << blueShift5));
}

// One entry as the file stores it; pixels are the stored values, rows from the top. Empty
// when the name is empty or over kMaxEntryName, when a side is outside 1 to 65535, or when the
// pixels do not number width x height.
std::vector<uint8_t> EncodeEntry(std::string_view name, int width, int height,
                                 const std::vector<uint16_t>& pixels);

// Scans the pack from its start for the first entry whose name equals key byte for byte.
// True when it is found with a side above 0 and all of its pixels inside the file; entry
// then tells where they are. False when no entry has the name, and when the scan meets
// damage before it: a header or name cut off by the end of the file, pixels running past
// the end. An entry whose name is longer than kMaxEntryName never matches and is passed
// over. Each step moves forward by at least one header, so the scan ends on any file.
bool FindEntry(std::FILE* file, std::string_view key, PackEntry* entry);

// Reads the entry's pixels row by row and hands each row of width stored values to the
// callback, rows from the top. False when a read falls short.
bool ReadRows(std::FILE* file, const PackEntry& entry,
              const std::function<void(int row, const uint16_t* values)>& onRow);

}  // namespace image_pack
