// Any bytes as an image pack: the first byte gives the length of the name to look for, the
// next bytes that name, the rest is the pack. The scan must end, and an entry it reports
// must have every pixel inside the pack and read back in whole rows.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/draw/pack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t keyLength = data[0] % 40;
  if (size < 1 + keyLength) return 0;
  const std::string key(reinterpret_cast<const char*>(data + 1), keyLength);
  const uint8_t* pack = data + 1 + keyLength;
  const size_t packSize = size - 1 - keyLength;
  // An empty pack is the unit tests' case; fmemopen wants at least one byte.
  if (packSize == 0) return 0;
  std::FILE* file = fmemopen(const_cast<uint8_t*>(pack), packSize, "rb");
  if (!file) return 0;
  image_pack::PackEntry entry;
  if (image_pack::FindEntry(file, key, &entry)) {
    if (entry.width < 1 || entry.width > 0xFFFF || entry.height < 1 || entry.height > 0xFFFF ||
        entry.pixelOffset < 0 ||
        static_cast<uint64_t>(entry.pixelOffset) + uint64_t{2} * entry.width * entry.height >
            packSize) {
      std::abort();
    }
    int rows = 0;
    const bool read = image_pack::ReadRows(file, entry, [&](int row, const uint16_t* values) {
      if (row != rows++) std::abort();
      // Touch the whole row, so the sanitizer sees a row shorter than the width.
      volatile uint16_t last = values[entry.width - 1];
      (void)last;
    });
    if (!read || rows != entry.height) std::abort();
  }
  std::fclose(file);
  return 0;
}
