#include "platform/sjis.h"

#include <iconv.h>

#include <cerrno>
#include <unordered_map>

namespace pf {
namespace {

constexpr uint32_t kMissingMark = 0x30FB;  // "・"

// One conversion descriptor per direction, opened on first use and kept for the process.
iconv_t Converter(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  return cd;
}

iconv_t SjisToUtf8Converter() {
  static iconv_t cd = Converter("UTF-8", "CP932");
  return cd;
}

iconv_t Utf8ToSjisConverter() {
  static iconv_t cd = Converter("CP932", "UTF-8");
  return cd;
}

bool Valid(iconv_t cd) { return cd != reinterpret_cast<iconv_t>(-1); }

// Converts one unit (a whole character) with iconv; false when it has no mapping.
bool ConvertUnit(iconv_t cd, const char* in, size_t inLength, std::string* out) {
  if (!Valid(cd)) return false;
  char buffer[16];
  char* src = const_cast<char*>(in);
  size_t srcLeft = inLength;
  char* dst = buffer;
  size_t dstLeft = sizeof(buffer);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  if (r == static_cast<size_t>(-1) || srcLeft != 0) return false;
  out->append(buffer, static_cast<size_t>(dst - buffer));
  return true;
}

// Decodes the first code point of a UTF-8 sequence that iconv produced.
uint32_t DecodeUtf8(const std::string& s) {
  if (s.empty()) return kMissingMark;
  auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(s[i])); };
  uint32_t c = b(0);
  if (c < 0x80) return c;
  if ((c & 0xE0) == 0xC0 && s.size() >= 2) return ((c & 0x1F) << 6) | (b(1) & 0x3F);
  if ((c & 0xF0) == 0xE0 && s.size() >= 3) {
    return ((c & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
  }
  if ((c & 0xF8) == 0xF0 && s.size() >= 4) {
    return ((c & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
  }
  return kMissingMark;
}

// Length of the UTF-8 sequence starting with this byte (1 for a stray byte).
size_t Utf8Length(unsigned char c) {
  if (c < 0xC0) return 1;
  if (c < 0xE0) return 2;
  if (c < 0xF0) return 3;
  if (c < 0xF8) return 4;
  return 1;
}

}  // namespace

uint32_t CharToCodePoint(const char* text, int length) {
  if (length <= 0) return kMissingMark;
  unsigned char first = static_cast<unsigned char>(text[0]);
  if (length == 1 && first < 0x80) return first;
  // Characters are converted one at a time; the few a text uses are remembered.
  static std::unordered_map<uint32_t, uint32_t> cache;
  uint32_t key = length == 2 ? (0x10000u | (first << 8) | static_cast<unsigned char>(text[1]))
                             : first;
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  std::string utf8;
  uint32_t code = ConvertUnit(SjisToUtf8Converter(), text, static_cast<size_t>(length), &utf8)
                      ? DecodeUtf8(utf8)
                      : kMissingMark;
  cache.emplace(key, code);
  return code;
}

std::string SjisToUtf8(std::string_view sjis) {
  std::string out;
  size_t i = 0;
  while (i < sjis.size()) {
    int n = CharLength(sjis.data() + i, sjis.size() - i);
    if (n == 1 && static_cast<unsigned char>(sjis[i]) < 0x80) {
      out += sjis[i];
    } else if (!ConvertUnit(SjisToUtf8Converter(), sjis.data() + i, static_cast<size_t>(n), &out)) {
      out += '?';
    }
    i += static_cast<size_t>(n);
  }
  return out;
}

std::string Utf8ToSjis(std::string_view utf8) {
  std::string out;
  size_t i = 0;
  while (i < utf8.size()) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    size_t n = Utf8Length(c);
    if (n > utf8.size() - i) n = 1;
    if (n == 1 && c < 0x80) {
      out += utf8[i];
    } else if (!ConvertUnit(Utf8ToSjisConverter(), utf8.data() + i, n, &out)) {
      out += '?';
    }
    i += n;
  }
  return out;
}

}  // namespace pf
