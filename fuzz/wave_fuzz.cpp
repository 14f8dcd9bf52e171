// Feeds arbitrary bytes to the WAV reader: it must fail cleanly or give a format block and
// data that lie within what it was given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/sound/wave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  std::vector<uint8_t> format, data;
  if (ReadWaveMemory(bytes, size, format, data) == 0) {
    if (format.size() < 18) std::abort();
    size_t extra = format[16] | (format[17] << 8);
    if (format.size() != 18 + extra || data.size() > size) std::abort();
  } else if (!format.empty() || !data.empty()) {
    std::abort();
  }
  return 0;
}
