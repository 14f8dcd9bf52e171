/*
 * Walks an open pack from its first record, comparing names, and returns the match's format block
 * with the place of its data, which the caller then fetches with ReadPackBytes. Sizes are checked
 * against the real file length before memory is taken for them. Both readers set the file position
 * themselves, so it need not be kept between calls.
 */
#include "engine/sound/pack_reader.h"

#include <sys/types.h>

#include <limits>

#include "platform/sjis.h"

namespace {

bool Read32(std::FILE* f, uint32_t* value) {
  uint8_t b[4];
  if (std::fread(b, 1, 4, f) != 4) return false;
  *value = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
           (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
  return true;
}

bool Seek(std::FILE* f, uint64_t offset) {
  // An offset beyond off_t's range could turn negative in the cast below.
  if (offset > static_cast<uint64_t>(std::numeric_limits<off_t>::max())) return false;
  return fseeko(f, static_cast<off_t>(offset), SEEK_SET) == 0;
}

// Size of the file, or nothing when it cannot be told.
bool FileSize(std::FILE* f, uint64_t* size) {
  // This leaves the position at the end of the file, so callers must seek before reading.
  if (fseeko(f, 0, SEEK_END) != 0) return false;
  off_t end = ftello(f);
  if (end < 0) return false;
  *size = static_cast<uint64_t>(end);
  return true;
}

}  // namespace

PackFind FindPackRecord(std::FILE* file, const std::string& name, PackRecord* record) {
  *record = PackRecord{};
  uint64_t size = 0;
  if (!file || !FileSize(file, &size) || !Seek(file, 0)) return PackFind::Missing;
  uint64_t pos = 0;
  std::string stored;
  while (pos < size) {
    uint32_t dataSize = 0;
    if (!Read32(file, &dataSize)) break;
    // The name, byte by byte up to its NUL; a file that ends inside it ends the search.
    stored.clear();
    bool tooLong = false;
    int c;
    while ((c = std::fgetc(file)) != EOF && c != 0) {
      // Surplus bytes are still consumed so that the next size is read from the right place; the
      // flag stops a cut-off name from matching.
      if (stored.size() < kPackNameMax) {
        stored.push_back(static_cast<char>(c));
      } else {
        tooLong = true;
      }
    }
    if (c == EOF) break;
    uint32_t formatSize = 0;
    if (!Read32(file, &formatSize)) break;
    off_t here = ftello(file);
    if (here < 0) break;
    pos = static_cast<uint64_t>(here);
    if (!tooLong && stored == name) {
      // Subtracting in this order cannot wrap. With size 100, pos 40 and format 18, 42 bytes
      // remain, so a data size of 50 is Damaged.
      if (formatSize > size - pos || dataSize > size - pos - formatSize) return PackFind::Damaged;
      record->dataSize = dataSize;
      record->dataOffset = pos + formatSize;
      if (!ReadPackBytes(file, pos, formatSize, record->format)) {
        *record = PackRecord{};
        return PackFind::Damaged;
      }
      return PackFind::Found;
    }
    // Sizes are added wide, so the walk only ever moves forward.
    pos += static_cast<uint64_t>(formatSize) + dataSize;
    // Seeking past the end may succeed; the loop condition then ends the search as Missing.
    if (!Seek(file, pos)) break;
  }
  return PackFind::Missing;
}

bool ReadPackBytes(std::FILE* file, uint64_t offset, size_t bytes, std::vector<uint8_t>& out) {
  out.clear();
  uint64_t size = 0;
  if (!file || !FileSize(file, &size) || offset > size || bytes > size - offset) return false;
  if (!Seek(file, offset)) return false;
  out.resize(bytes);
  if (bytes > 0 && std::fread(out.data(), 1, bytes, file) != bytes) {
    out.clear();
    return false;
  }
  return true;
}

std::string PackUpperName(const std::string& name) { return pf::UpperAscii(name); }
