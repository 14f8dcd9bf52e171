// Feeds arbitrary bytes to the sound pack reader as a pack file: looking up a name must end
// (the walk only moves forward), and a record it finds must lie whole inside the file.
#include <stdio.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/sound/pack_reader.h"

namespace {

void Check(std::FILE* file, size_t size, const std::string& name) {
  PackRecord record;
  PackFind found = FindPackRecord(file, name, &record);
  if (found != PackFind::Found) {
    if (record.dataSize != 0 || !record.format.empty()) std::abort();
    return;
  }
  if (record.dataOffset < record.format.size() || record.dataOffset + record.dataSize > size)
    std::abort();
  std::vector<uint8_t> data;
  if (!ReadPackBytes(file, record.dataOffset, record.dataSize, data) ||
      data.size() != record.dataSize)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size == 0) return 0;
  std::vector<uint8_t> copy(bytes, bytes + size);
  std::FILE* file = fmemopen(copy.data(), copy.size(), "rb");
  if (!file) return 0;
  // The first record's own name, so that well-formed inputs reach the found path, and a name
  // that is searched for through the whole file.
  std::string first;
  for (size_t i = 4; i < size && bytes[i] != 0 && first.size() < 200; ++i)
    first.push_back(static_cast<char>(bytes[i]));
  Check(file, size, first);
  Check(file, size, "SHOT.WAV");
  std::fclose(file);
  return 0;
}
