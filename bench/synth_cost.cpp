// The synthesiser's own cost: stage 1's music rendered by the game's sequencer and mixer as
// the sound output would take it, a minute of it, as fast as it goes. Prints the processor
// time as a share of one core over that minute of sound.
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/midi.h"

namespace {

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

int main() {
  pf::SetAudioMode(pf::AudioMode::Offline);
  const std::string path = std::string(SHOOTER_BINARY_DIR) + "/MIDI/QXNM1.MID";
  if (pf::MciOpen(path, "sequencer", "midi") != 0 ||
      pf::MciSendString("play midi", nullptr, 0) != 0) {
    std::fprintf(stderr, "cannot play %s\n", path.c_str());
    return 1;
  }
  constexpr int kSeconds = 60;
  std::vector<int16_t> block(static_cast<size_t>(pf::kAudioBlockFrames) * pf::kAudioChannels);
  const double start = ThreadSeconds();
  for (int done = 0; done < kSeconds * pf::kAudioRate; done += pf::kAudioBlockFrames) {
    std::string mode;
    pf::MciSendString("status midi mode", &mode, 0);
    if (mode != "playing") {  // the piece ended: again from the start, as the game loops it
      pf::MciSendString("seek midi to start", nullptr, 0);
      pf::MciSendString("play midi", nullptr, 0);
    }
    pf::RenderAudio(block.data(), pf::kAudioBlockFrames);
  }
  const double cpu = ThreadSeconds() - start;
  std::printf("synth_cpu_percent %.2f\n", 100.0 * cpu / kSeconds);
  pf::CloseAudio();
  return 0;
}
