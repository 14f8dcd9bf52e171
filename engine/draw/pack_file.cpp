// The image pack's file format: names, pixel values, writing one entry and finding and reading
// an entry, every size checked against the file.
#include <cstring>

#include "engine/draw/pack.h"
#include "platform/sjis.h"

namespace image_pack {

namespace {

constexpr size_t kHeaderBytes = 4;

// Bytes from the current position to the end of the file; -1 when it cannot be told.
long BytesLeft(std::FILE* file) {
  const long here = std::ftell(file);
  if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
  const long end = std::ftell(file);
  if (end < here || std::fseek(file, here, SEEK_SET) != 0) return -1;
  return end - here;
}

}  // namespace

std::string UpperName(std::string_view name) { return pf::UpperAscii(name); }

uint16_t PackPixel(int red, int green, int blue) {
  if (red == 0 && green == 0 && blue == 0) return 0;
  const int r = (red & 0xFF) / 8, g = (green & 0xFF) / 8;
  int b = (blue & 0xFF) / 8;
  // A very dark colour stays visible under the black colour key.
  if (r == 0 && g == 0 && b == 0) b = 1;
  return static_cast<uint16_t>(r << 10 | g << 5 | b);
}

std::vector<uint8_t> EncodeEntry(std::string_view name, int width, int height,
                                 const std::vector<uint16_t>& pixels) {
  std::vector<uint8_t> bytes;
  if (name.empty() || name.size() > kMaxEntryName || name.find('\0') != std::string_view::npos ||
      width < 1 || width > 0xFFFF || height < 1 || height > 0xFFFF ||
      pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    return bytes;
  }
  bytes.reserve(kHeaderBytes + name.size() + 1 + pixels.size() * 2);
  bytes.push_back(static_cast<uint8_t>(width));
  bytes.push_back(static_cast<uint8_t>(width >> 8));
  bytes.push_back(static_cast<uint8_t>(height));
  bytes.push_back(static_cast<uint8_t>(height >> 8));
  bytes.insert(bytes.end(), name.begin(), name.end());
  bytes.push_back(0);
  for (uint16_t p : pixels) {
    bytes.push_back(static_cast<uint8_t>(p));
    bytes.push_back(static_cast<uint8_t>(p >> 8));
  }
  return bytes;
}

bool FindEntry(std::FILE* file, std::string_view key, PackEntry* entry) {
  if (!file || std::fseek(file, 0, SEEK_SET) != 0) return false;
  long left = BytesLeft(file);
  if (left < 0) return false;
  while (left > 0) {
    uint8_t header[kHeaderBytes];
    if (left < static_cast<long>(kHeaderBytes) ||
        std::fread(header, 1, kHeaderBytes, file) != kHeaderBytes) {
      return false;
    }
    left -= kHeaderBytes;
    const int width = header[0] | header[1] << 8;
    const int height = header[2] | header[3] << 8;
    // The name up to its NUL. Only its first kMaxEntryName bytes are kept: a longer name
    // is no name an object can hold, so it never matches, and its entry is passed over.
    char name[kMaxEntryName];
    size_t length = 0;
    bool tooLong = false;
    for (;;) {
      if (left == 0) return false;
      const int c = std::fgetc(file);
      if (c == EOF) return false;
      --left;
      if (c == 0) break;
      if (length < kMaxEntryName) {
        name[length++] = static_cast<char>(c);
      } else {
        tooLong = true;
      }
    }
    const int64_t pixelBytes = int64_t{width} * height * 2;
    if (pixelBytes > left) return false;
    if (!tooLong && std::string_view(name, length) == key) {
      if (width == 0 || height == 0) return false;
      const long offset = std::ftell(file);
      if (offset < 0) return false;
      *entry = PackEntry{width, height, offset};
      return true;
    }
    // Within what is left of the file, so it fits the seek's offset.
    if (std::fseek(file, static_cast<long>(pixelBytes), SEEK_CUR) != 0) return false;
    left -= static_cast<long>(pixelBytes);
  }
  return false;
}

bool ReadRows(std::FILE* file, const PackEntry& entry,
              const std::function<void(int row, const uint16_t* values)>& onRow) {
  if (!file || entry.width <= 0 || entry.height <= 0 ||
      std::fseek(file, entry.pixelOffset, SEEK_SET) != 0) {
    return false;
  }
  const size_t rowBytes = static_cast<size_t>(entry.width) * 2;
  std::vector<uint8_t> bytes(rowBytes);
  std::vector<uint16_t> values(static_cast<size_t>(entry.width));
  for (int y = 0; y < entry.height; ++y) {
    if (std::fread(bytes.data(), 1, rowBytes, file) != rowBytes) return false;
    for (size_t x = 0; x < values.size(); ++x)
      values[x] = static_cast<uint16_t>(bytes[x * 2] | bytes[x * 2 + 1] << 8);
    onRow(y, values.data());
  }
  return true;
}

}  // namespace image_pack
