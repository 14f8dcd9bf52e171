#pragma once
// The reader of the sound pack file: records one after another from the start of the file to
// its end, with no header, count or index. A record is
//   u32 data size, the name with its NUL, u32 format size, the format block, the data
// with little-endian numbers. The reader walks the records of an open file and never trusts a
// size: a record whose format or data would run past the end of the file is damage.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Names are kept to 127 bytes; a longer one never matches and is skipped.
constexpr size_t kPackNameMax = 127;

struct PackRecord {
  uint32_t dataSize = 0;
  std::vector<uint8_t> format;  // the whole format block
  uint64_t dataOffset = 0;      // file offset of the record's first data byte
};

enum class PackFind {
  Found,    // the record is there, whole
  Missing,  // no record of that name before the end (or before the file stops making sense)
  Damaged,  // the record of that name is there but runs past the end of the file
};

// Looks for the record whose name is exactly the given bytes, from the start of the file.
PackFind FindPackRecord(std::FILE* file, const std::string& name, PackRecord* record);

// Reads bytes from an offset; false when the file has fewer.
bool ReadPackBytes(std::FILE* file, uint64_t offset, size_t bytes, std::vector<uint8_t>& out);

// The upper case of a name as the pack stores it: ASCII letters only, and never the second
// byte of a Shift-JIS character.
std::string PackUpperName(const std::string& name);
