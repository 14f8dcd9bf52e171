#pragma once
// Pack records built byte by byte, apart from the engine's writer, and the stream samples
// whose every frame tells where in the record it lies.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/harness/sound_files.h"

namespace packtest {

using soundtest::Bytes;

// The 18-byte format block of plain PCM as a pack holds it (extra size 0).
inline Bytes PcmFormat(uint16_t channels, uint32_t rate, uint16_t bits) {
  const Bytes none;
  return soundtest::FormatBody(1, channels, rate, bits, &none);
}

// One record: data size, name and NUL, format size, format, data.
inline Bytes Record(const std::string& name, const Bytes& format, const Bytes& data) {
  Bytes b;
  soundtest::Put32(b, static_cast<uint32_t>(data.size()));
  b.insert(b.end(), name.begin(), name.end());
  b.push_back(0);
  soundtest::Put32(b, static_cast<uint32_t>(format.size()));
  b.insert(b.end(), format.begin(), format.end());
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

inline Bytes Join(const std::vector<Bytes>& parts) {
  Bytes b;
  for (const Bytes& p : parts) b.insert(b.end(), p.begin(), p.end());
  return b;
}

// Stream samples: 16-bit stereo at 44.1 kHz, so one output frame is one record frame. Frame
// i holds (i % 10000 + 1, i / 10000 + 1): never silent, and both values play back exactly.
constexpr uint32_t kRate = 44100;
constexpr uint32_t kFrameBytes = 4;
constexpr uint32_t kSecond = kRate * kFrameBytes;  // bytes per second

inline Bytes StreamData(uint32_t frames) {
  Bytes b;
  b.reserve(static_cast<size_t>(frames) * kFrameBytes);
  for (uint32_t i = 0; i < frames; ++i) {
    soundtest::Put16(b, i % 10000 + 1);
    soundtest::Put16(b, i / 10000 + 1);
  }
  return b;
}

// The record frame an output frame played; -1 for silence, -2 for anything else.
inline int64_t FrameOf(int16_t left, int16_t right) {
  if (left == 0 && right == 0) return -1;
  if (left < 1 || left > 10000 || right < 1) return -2;
  return int64_t{right - 1} * 10000 + (left - 1);
}

}  // namespace packtest
