/*
 * Reads a MIDI file in two passes. ParseMidiFile walks the chunks and hands each track's bytes to
 * ParseTrack, which appends channel messages and tempo changes, stamped in ticks, to lists shared
 * by all tracks. Ticks become frames only after the last track is read, because a tempo change in
 * one track also governs the others. The caller's song is written only at the end, so a refused
 * file leaves it unchanged.
 */
#include "platform/midi_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio.h"

namespace pf {
namespace {

struct TempoChange {
  uint64_t tick;
  uint32_t microsPerQuarter;
};

// A cursor over one chunk. Both end and pos are offsets from the start of data, and pos_ never
// passes end_, so Left() cannot wrap.
class Reader {
 public:
  Reader(const uint8_t* data, size_t end, size_t pos) : data_(data), end_(end), pos_(pos) {}
  bool AtEnd() const { return pos_ >= end_; }
  size_t Left() const { return end_ - pos_; }
  bool Byte(uint8_t* out) {
    if (pos_ >= end_) return false;
    *out = data_[pos_++];
    return true;
  }
  uint8_t Peek() const { return data_[pos_]; }
  // A variable-length quantity of at most four bytes.
  bool VarLen(uint32_t* out) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      uint8_t b;
      if (!Byte(&b)) return false;
      // Seven bits per byte, highest group first: 0x81 0x48 gives (1 << 7) | 0x48 = 200.
      v = (v << 7) | (b & 0x7F);
      if ((b & 0x80) == 0) {
        *out = v;
        return true;
      }
    }
    return false;
  }
  bool Skip(uint32_t n) {
    if (n > Left()) return false;
    pos_ += n;
    return true;
  }
  const uint8_t* Here() const { return data_ + pos_; }

 private:
  const uint8_t* data_;
  size_t end_;
  size_t pos_;
};

uint32_t Be32(const uint8_t* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | p[3];
}
uint16_t Be16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

// On failure the lists may already hold part of the track, so the caller must give up the whole
// file. A track that ends without an end marker is accepted.
bool ParseTrack(Reader r, std::vector<MidiEvent>* events, std::vector<TempoChange>* tempos,
                uint64_t* endTick) {
  uint64_t tick = 0;
  // 0 means no status to repeat; a real one has its top bit set.
  uint8_t running = 0;
  while (!r.AtEnd()) {
    uint32_t delta;
    if (!r.VarLen(&delta)) return false;
    tick += delta;
    uint8_t b;
    if (!r.Byte(&b)) return false;
    if (b == 0xFF) {
      uint8_t type;
      uint32_t len;
      if (!r.Byte(&type) || !r.VarLen(&len) || len > r.Left()) return false;
      if (type == 0x51 && len >= 3) {
        const uint8_t* p = r.Here();
        uint32_t micros = (static_cast<uint32_t>(p[0]) << 16) | (p[1] << 8) | p[2];
        // A tempo of zero would make all later ticks take no time, so it is ignored.
        if (micros > 0) tempos->push_back(TempoChange{tick, micros});
      }
      r.Skip(len);
      running = 0;
      if (type == 0x2F) break;  // end of track
      continue;
    }
    if (b == 0xF0 || b == 0xF7) {
      uint32_t len;
      if (!r.VarLen(&len) || !r.Skip(len)) return false;
      running = 0;
      continue;
    }
    uint8_t status;
    uint8_t first;
    if (b & 0x80) {
      if (b >= 0xF0) return false;  // no other system message belongs in a file
      status = b;
      running = b;
      if (!r.Byte(&first)) return false;
    } else {
      // A data byte in the status position repeats the last channel status: after 90 3C 40, the
      // bytes 3E 40 following the next delta are another 0x90 message.
      if (running == 0) return false;
      status = running;
      first = b;
    }
    MidiEvent e;
    e.tick = tick;
    e.status = status;
    e.data1 = first;
    uint8_t kind = status & 0xF0;
    // Program change and channel pressure carry one data byte; data2 stays 0.
    if (kind != 0xC0 && kind != 0xD0) {
      if (!r.Byte(&e.data2)) return false;
    }
    if ((e.data1 | e.data2) & 0x80) return false;
    events->push_back(e);
  }
  *endTick = tick;
  return true;
}

}  // namespace

bool ParseMidiFile(const uint8_t* data, size_t size, MidiSong* song) {
  if (!data || size < 14 || std::memcmp(data, "MThd", 4) != 0) return false;
  uint32_t headerLen = Be32(data + 4);
  // The size check above keeps size - 8 from wrapping, and six header bytes put the division
  // inside the header.
  if (headerLen < 6 || headerLen > size - 8) return false;
  uint16_t division = Be16(data + 12);
  if (division == 0) return false;

  std::vector<MidiEvent> events;
  // A channel message takes three or four bytes of the file as a rule: room for them all at
  // once, rather than growing the list (and touching fresh memory) again and again.
  events.reserve(size / 4);
  std::vector<TempoChange> tempos;
  uint64_t totalTicks = 0;
  int tracks = 0;
  size_t pos = 8 + static_cast<size_t>(headerLen);
  // pos never exceeds size; a tail too short for a chunk header is ignored.
  while (size - pos >= 8) {
    uint32_t len = Be32(data + pos + 4);
    if (len > size - pos - 8) return false;
    if (std::memcmp(data + pos, "MTrk", 4) == 0) {
      uint64_t endTick = 0;
      if (!ParseTrack(Reader(data, pos + 8 + len, pos + 8), &events, &tempos, &endTick))
        return false;
      totalTicks = std::max(totalTicks, endTick);
      ++tracks;
    }
    pos += 8 + static_cast<size_t>(len);
  }
  if (tracks == 0) return false;

  // Ticks to time: by the tempo map, or a fixed rate for a division in SMPTE frames.
  double secondsPerTick;
  bool smpte = (division & 0x8000) != 0;
  if (smpte) {
    // The high byte is the negated frame rate: 0xE728 is 25 frames of 40 ticks, so 1 ms a tick.
    int fps = -static_cast<int8_t>(division >> 8);
    int ticksPerFrame = division & 0xFF;
    if ((fps != 24 && fps != 25 && fps != 29 && fps != 30) || ticksPerFrame == 0) return false;
    secondsPerTick = 1.0 / ((fps == 29 ? 29.97 : fps) * ticksPerFrame);
  } else {
    secondsPerTick = 0.5 / division;  // 120 beats per minute until the first tempo
  }
  auto byTick = [](const MidiEvent& a, const MidiEvent& b) { return a.tick < b.tick; };
  // Stable, so messages on the same tick keep their file order.
  if (!std::is_sorted(events.begin(), events.end(), byTick))
    std::stable_sort(events.begin(), events.end(), byTick);
  std::stable_sort(tempos.begin(), tempos.end(),
                   [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
  size_t nextTempo = 0;
  uint64_t baseTick = 0;
  double baseSeconds = 0.0;
  // Moves only forward through the tempos, so ticks must be passed in rising order. With division
  // 480 and a tempo of 250000 at tick 480, tick 960 falls at 0.5 + 0.25 s, frame 33075.
  auto timeAt = [&](uint64_t tick) {
    while (!smpte && nextTempo < tempos.size() && tempos[nextTempo].tick <= tick) {
      const TempoChange& t = tempos[nextTempo++];
      baseSeconds += static_cast<double>(t.tick - baseTick) * secondsPerTick;
      baseTick = t.tick;
      secondsPerTick = t.microsPerQuarter / 1e6 / division;
    }
    double seconds = baseSeconds + static_cast<double>(tick - baseTick) * secondsPerTick;
    double frames = seconds * kAudioRate;
    if (!(frames < 1e15)) frames = 1e15;  // far beyond any real piece; keeps the sum in range
    return static_cast<int64_t>(std::llround(frames));
  };
  for (MidiEvent& e : events) e.frame = timeAt(e.tick);
  // Must follow the loop: no event lies beyond totalTicks.
  song->totalFrames = timeAt(totalTicks);
  song->totalTicks = totalTicks;
  song->events = std::move(events);
  return true;
}

}  // namespace pf
