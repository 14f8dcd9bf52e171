// Feeds arbitrary bytes to the standard MIDI file reader: it must fail cleanly or give
// events in time order that end no later than the piece.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/midi_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  pf::MidiSong song;
  if (!pf::ParseMidiFile(bytes, size, &song)) return 0;
  int64_t last = 0;
  for (const pf::MidiEvent& e : song.events) {
    if (e.frame < last || e.frame > song.totalFrames || e.tick > song.totalTicks) std::abort();
    if ((e.status & 0x80) == 0 || e.status >= 0xF0 || (e.data1 | e.data2) & 0x80) std::abort();
    last = e.frame;
  }
  return 0;
}
