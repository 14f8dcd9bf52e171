#pragma once
// Shift-JIS (code page 932) strings. Inside the engine every string stays in Shift-JIS bytes;
// they become Unicode only where a font needs glyphs. Lead bytes follow code page 932:
// 0x81 to 0x9F and 0xE0 to 0xFC.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pf {

constexpr bool IsLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Bytes of the character that starts at text[0], given the bytes left in the string: 2 for a
// lead byte with a byte after it, else 1 (0 when nothing is left). A lead byte followed by the
// terminating NUL, or by the end of the string, counts as one byte on its own.
inline int CharLength(const char* text, size_t remaining) {
  if (remaining == 0) return 0;
  if (IsLeadByte(static_cast<unsigned char>(text[0])) && remaining >= 2 && text[1] != '\0') {
    return 2;
  }
  return 1;
}

// The name with its ASCII letters raised to upper case, as the file system of the packs
// compares names; both bytes of a double-byte character stay as they are.
inline std::string UpperAscii(std::string_view name) {
  std::string upper(name);
  for (size_t i = 0; i < upper.size(); ++i) {
    const auto c = static_cast<unsigned char>(upper[i]);
    if (IsLeadByte(c) && i + 1 < upper.size()) {
      ++i;  // the trail byte is part of the character, never a letter of its own
    } else if (c >= 'a' && c <= 'z') {
      upper[i] = static_cast<char>(c - 'a' + 'A');
    }
  }
  return upper;
}

// Unicode code point of one Shift-JIS character (one or two bytes). Bytes without a mapping
// give U+30FB ("・"), the mark a missing character is shown with.
uint32_t CharToCodePoint(const char* text, int length);

// Whole-string conversions; bytes without a mapping become "?".
std::string SjisToUtf8(std::string_view sjis);
std::string Utf8ToSjis(std::string_view utf8);

}  // namespace pf
