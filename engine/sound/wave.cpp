#include "engine/sound/wave.h"

#include <cstring>

namespace {

uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

struct Chunk {
  size_t start = 0;  // first byte of the chunk's contents
  size_t size = 0;
};

enum class Find { Found, Missing, Damaged };

// Walks the chunks of the form from its start (just after the form type) and finds the
// first chunk of the given id. Chunks are padded to an even size. A chunk that claims more
// bytes than the file holds is damage, whatever its id.
Find FindChunk(const uint8_t* bytes, size_t size, size_t formEnd, const char* id, Chunk* out) {
  size_t pos = 12;
  while (pos <= formEnd && formEnd - pos >= 8) {
    size_t chunkSize = Le32(bytes + pos + 4);
    size_t start = pos + 8;
    if (chunkSize > size - start) return Find::Damaged;
    if (std::memcmp(bytes + pos, id, 4) == 0) {
      *out = Chunk{start, chunkSize};
      return Find::Found;
    }
    pos = start + chunkSize + (chunkSize & 1);
  }
  return Find::Missing;
}

int Fail(std::vector<uint8_t>& format, std::vector<uint8_t>& data) {
  format.clear();
  data.clear();
  return 1;
}

}  // namespace

int ReadWaveMemory(const uint8_t* bytes, size_t size, std::vector<uint8_t>& format,
                   std::vector<uint8_t>& data) {
  format.clear();
  data.clear();
  if (!bytes || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 ||
      std::memcmp(bytes + 8, "WAVE", 4) != 0)
    return Fail(format, data);
  // The form may claim more than the file holds; its chunks are looked for in what is there.
  size_t formEnd = 8 + static_cast<size_t>(Le32(bytes + 4));
  if (formEnd > size) formEnd = size;

  Chunk fmt;
  if (FindChunk(bytes, size, formEnd, "fmt ", &fmt) != Find::Found || fmt.size < 16)
    return Fail(format, data);
  const uint8_t* f = bytes + fmt.start;
  uint16_t extra = 0;
  if (Le16(f) != 1) {
    // Not plain PCM: the format goes on with the count of its extra bytes, and they must lie
    // inside the chunk.
    if (fmt.size < 18) return Fail(format, data);
    extra = Le16(f + 16);
    if (18u + extra > fmt.size) return Fail(format, data);
  }
  format.assign(f, f + 16);
  format.push_back(static_cast<uint8_t>(extra & 0xFF));
  format.push_back(static_cast<uint8_t>(extra >> 8));
  if (extra > 0) format.insert(format.end(), f + 18, f + 18 + extra);

  // "data" is looked for from the start of the form again, so it may come before "fmt ".
  Chunk body;
  if (FindChunk(bytes, size, formEnd, "data", &body) != Find::Found) return Fail(format, data);
  data.assign(bytes + body.start, bytes + body.start + body.size);
  return 0;
}
