// Encoders of the files the game reads: 24-bit BMP, 16-bit PCM WAV, Standard MIDI File.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/canvas.h"

namespace assetgen {

using Bytes = std::vector<std::uint8_t>;

Bytes EncodeBmp(const Image& image);
Bytes EncodeWav(const std::vector<std::int16_t>& samples, int rate);

// Writes the file (making its folder) only when its bytes differ from what is there, so an
// unchanged file keeps its time stamp.
bool WriteFileBytes(const std::string& path, const Bytes& bytes);

void PutLe16(Bytes& b, std::uint32_t v);
void PutLe32(Bytes& b, std::uint32_t v);
void PutBe16(Bytes& b, std::uint32_t v);
void PutBe32(Bytes& b, std::uint32_t v);

}  // namespace assetgen
