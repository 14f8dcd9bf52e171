#pragma once
// The RIFF WAVE reader of the sound objects. The format block it gives is the 16 bytes of the
// file's format, then the 16-bit count of extra format bytes (0 for plain PCM), then those
// extra bytes; the data is the whole "data" chunk.
#include <cstddef>
#include <cstdint>
#include <vector>

// Reads a WAV file held in memory. 0 on success; 1 on failure, with both outputs empty.
int ReadWaveMemory(const uint8_t* bytes, size_t size, std::vector<uint8_t>& format,
                   std::vector<uint8_t>& data);
