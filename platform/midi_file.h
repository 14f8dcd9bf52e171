#pragma once
// Standard MIDI files (formats 0 and 1, and 2 read as one merged sequence): the channel
// messages of every track merged in time order, each with its time in output frames
// (44.1 kHz) from the tempo map, and the length of the piece. Every length in the file is
// checked against the file; a damaged file is refused.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pf {

struct MidiEvent {
  uint64_t tick = 0;
  int64_t frame = 0;  // output frame at which the message is due
  uint8_t status = 0;
  uint8_t data1 = 0;
  uint8_t data2 = 0;
};

struct MidiSong {
  std::vector<MidiEvent> events;  // in time order
  uint64_t totalTicks = 0;        // the end of the longest track
  int64_t totalFrames = 0;        // the end of the piece in output frames
};

bool ParseMidiFile(const uint8_t* data, size_t size, MidiSong* song);

}  // namespace pf
