// Synthesised sound effects and procedurally composed General MIDI music.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/files.h"

namespace assetgen {

inline constexpr int kSoundRate = 44100;
Bytes ShotSound();
Bytes ExplosionSound();

struct MusicFile {
  std::string path;  // relative to the programs' folder
  int piece;         // which composition (0..7)
};
// "MIDI/QXNM1.MID" to "MIDI/QXNM4.MID" (stages 1 to 3 and the ending), then "WDZ4.MID" to
// "WDZ7.MID" for the extra stages.
const std::vector<MusicFile>& MusicFiles();
Bytes ComposeMusic(int piece);

}  // namespace assetgen
