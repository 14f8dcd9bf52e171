#pragma once
// Builders of the WAV and MIDI files the sound tests read, and a folder to put them in.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace soundtest {

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& b, uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
inline void Put32(Bytes& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
// Byte by byte: GCC 12 at -O2 warns of an overflow (wrongly) where a range is inserted at the
// end of a vector that may be empty; appending byte by byte reads the same and stays quiet.
inline void PutBytes(Bytes& b, const uint8_t* bytes, size_t count) {
  for (size_t i = 0; i < count; ++i) b.push_back(bytes[i]);
}
inline void PutBytes(Bytes& b, const Bytes& more) { PutBytes(b, more.data(), more.size()); }
inline void PutId(Bytes& b, const char* id) {
  PutBytes(b, reinterpret_cast<const uint8_t*>(id), 4);
}

// A chunk with its id, size and contents, padded to an even length.
inline Bytes Chunk(const char* id, const Bytes& body, bool pad = true) {
  Bytes b;
  PutId(b, id);
  Put32(b, static_cast<uint32_t>(body.size()));
  PutBytes(b, body);
  if (pad && (body.size() & 1)) b.push_back(0);
  return b;
}

// The 16 bytes of a format, then (when extra is given) the extra size and extra bytes.
inline Bytes FormatBody(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                        const Bytes* extra = nullptr, int blockAlign = -1) {
  Bytes b;
  uint16_t align = blockAlign >= 0 ? static_cast<uint16_t>(blockAlign)
                                   : static_cast<uint16_t>(channels * bits / 8);
  Put16(b, tag);
  Put16(b, channels);
  Put32(b, rate);
  Put32(b, rate * align);
  Put16(b, align);
  Put16(b, bits);
  if (extra) {
    Put16(b, static_cast<uint32_t>(extra->size()));
    PutBytes(b, *extra);
  }
  return b;
}

// The 22 extra bytes of the extensible format with a PCM (1) or float (3) sub-format.
inline Bytes ExtensibleExtra(uint16_t validBits, uint16_t subFormat) {
  Bytes b;
  Put16(b, validBits);
  Put32(b, 0x3);  // front left and right
  Put16(b, subFormat);
  const uint8_t tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                            0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
  PutBytes(b, tail, sizeof tail);
  return b;
}

// "RIFF" size "WAVE" and the chunks in order.
inline Bytes Riff(const std::vector<Bytes>& chunks) {
  Bytes body;
  PutId(body, "WAVE");
  for (const Bytes& c : chunks) PutBytes(body, c);
  Bytes b;
  PutId(b, "RIFF");
  Put32(b, static_cast<uint32_t>(body.size()));
  PutBytes(b, body);
  return b;
}

// A 16-bit PCM file of the given interleaved samples.
inline Bytes Wave16(const std::vector<int16_t>& samples, uint16_t channels = 1,
                    uint32_t rate = 44100) {
  Bytes data;
  for (int16_t s : samples) Put16(data, static_cast<uint16_t>(s));
  return Riff({Chunk("fmt ", FormatBody(1, channels, rate, 16)), Chunk("data", data)});
}

inline void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::filesystem::create_directories(path.parent_path());
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// --- MIDI ---
inline void PutBe32(Bytes& b, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back((v >> s) & 0xFF);
}
inline void PutVarLen(Bytes& b, uint32_t v) {
  uint8_t tmp[5];
  int n = 0;
  tmp[n++] = v & 0x7F;
  while (v >>= 7) tmp[n++] = 0x80 | (v & 0x7F);
  while (n) b.push_back(tmp[--n]);
}
// A track of (delta, bytes) events, ended by the end-of-track event after endDelta.
struct TrackEvent {
  uint32_t delta;
  Bytes bytes;
};
inline Bytes Track(const std::vector<TrackEvent>& events, uint32_t endDelta = 0,
                   bool endOfTrack = true) {
  Bytes body;
  for (const TrackEvent& e : events) {
    PutVarLen(body, e.delta);
    PutBytes(body, e.bytes);
  }
  if (endOfTrack) {
    PutVarLen(body, endDelta);
    const uint8_t end[] = {0xFF, 0x2F, 0x00};
    PutBytes(body, end, sizeof end);
  }
  Bytes b;
  PutId(b, "MTrk");
  PutBe32(b, static_cast<uint32_t>(body.size()));
  PutBytes(b, body);
  return b;
}
inline Bytes Midi(uint16_t format, uint16_t division, const std::vector<Bytes>& tracks) {
  Bytes b;
  PutId(b, "MThd");
  PutBe32(b, 6);
  b.push_back(format >> 8);
  b.push_back(format & 0xFF);
  b.push_back(static_cast<uint8_t>(tracks.size() >> 8));
  b.push_back(tracks.size() & 0xFF);
  b.push_back(division >> 8);
  b.push_back(division & 0xFF);
  for (const Bytes& t : tracks) PutBytes(b, t);
  return b;
}
// Half a second at 120 beats per minute and 480 ticks per beat: a piano note of one beat.
inline Bytes ShortTune() {
  return Midi(0, 480,
              {Track({{0, {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}},
                      {0, {0xC0, 0x00}},
                      {0, {0x90, 60, 100}},
                      {0, {0x90, 64, 100}},
                      {480, {0x80, 60, 0}},
                      {0, {0x80, 64, 0}}})});
}

// A folder of the test's own that stands for the program's folder.
inline std::filesystem::path TestFolder(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() /
             ("shooter-sound-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace soundtest
