/*
 * Encodes pixels and samples as BMP and WAV byte vectors in memory and puts finished vectors on
 * disk. Both headers state sizes ahead of the data, so each encoder works out its payload size
 * first and then appends the fields in strict file order. The Put helpers only push to the back,
 * which makes the order of the calls the file layout.
 */
#include "tools/assetgen/files.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace assetgen {

void PutLe16(Bytes& b, std::uint32_t v) {
  b.push_back(v & 255);
  b.push_back((v >> 8) & 255);
}
void PutLe32(Bytes& b, std::uint32_t v) {
  PutLe16(b, v & 0xFFFF);
  PutLe16(b, v >> 16);
}
void PutBe16(Bytes& b, std::uint32_t v) {
  b.push_back((v >> 8) & 255);
  b.push_back(v & 255);
}
void PutBe32(Bytes& b, std::uint32_t v) {
  PutBe16(b, v >> 16);
  PutBe16(b, v & 0xFFFF);
}

Bytes EncodeBmp(const Image& image) {
  const int w = image.Width(), h = image.Height();
  // BMP rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, and (15 + 3) & ~3 gives
  // 16.
  const int stride = (w * 3 + 3) & ~3;
  const std::uint32_t dataSize = static_cast<std::uint32_t>(stride) * h;
  Bytes b;
  b.reserve(54 + dataSize);
  b.push_back('B');
  b.push_back('M');
  PutLe32(b, 54 + dataSize);
  PutLe32(b, 0);
  PutLe32(b, 54);
  PutLe32(b, 40);  // BITMAPINFOHEADER
  PutLe32(b, static_cast<std::uint32_t>(w));
  PutLe32(b, static_cast<std::uint32_t>(h));  // positive: rows from the bottom up
  PutLe16(b, 1);
  PutLe16(b, 24);
  PutLe32(b, 0);  // no compression
  PutLe32(b, dataSize);
  PutLe32(b, 2835);  // 72 dpi
  PutLe32(b, 2835);
  PutLe32(b, 0);
  PutLe32(b, 0);
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* p = image.Pixel(x, y);
      // BMP stores blue, green, red, the reverse of the channel order in the image.
      b.push_back(p[2]);
      b.push_back(p[1]);
      b.push_back(p[0]);
    }
    for (int pad = w * 3; pad < stride; ++pad) b.push_back(0);
  }
  return b;
}

Bytes EncodeWav(const std::vector<std::int16_t>& samples, int rate) {
  const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size() * 2);
  Bytes b;
  b.reserve(44 + dataSize);
  for (char c : std::string("RIFF")) b.push_back(c);
  PutLe32(b, 36 + dataSize);
  for (char c : std::string("WAVEfmt ")) b.push_back(c);
  PutLe32(b, 16);
  PutLe16(b, 1);  // PCM
  PutLe16(b, 1);  // mono
  PutLe32(b, static_cast<std::uint32_t>(rate));
  PutLe32(b, static_cast<std::uint32_t>(rate) * 2);
  PutLe16(b, 2);
  PutLe16(b, 16);
  for (char c : std::string("data")) b.push_back(c);
  PutLe32(b, dataSize);
  for (std::int16_t s : samples) PutLe16(b, static_cast<std::uint16_t>(s));
  return b;
}

bool WriteFileBytes(const std::string& path, const Bytes& bytes) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path p(path);
  if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
  {
    // The inner scope closes the reader before the rename, since some platforms refuse to replace
    // an open file.
    std::ifstream in(path, std::ios::binary);
    if (in) {
      Bytes old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (old == bytes) return true;
    }
  }
  // Writing beside the target and renaming at the end keeps the old file whole if the write fails.
  const std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  fs::rename(tmp, path, ec);
  return !ec;
}

}  // namespace assetgen
