#pragma once
// Shared between the mixer (audio.cpp) and the MIDI sequencer (midi.cpp): the one lock over
// every piece of state the output's thread reads, the output itself, and the sequencer's
// part of each rendered block.
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/window.h"

namespace pf::audio {

// Guards the buffers, the sequencer and the synthesiser.
std::mutex& StateLock();

// Opens the output when the mode asks for one; true when sound can be heard (or rendered by
// hand in the offline mode). Must not be called with StateLock held.
bool EnsureOutput();
bool OutputOpen();

// A window message that the sequencer wants sent once the lock is released.
struct PendingPost {
  WindowHandle window;
  uint32_t message;
  uintptr_t wParam;
  intptr_t lParam;
};
void PostPending(const std::vector<PendingPost>& posts);

// With StateLock held: advances the sequencer by frames and adds the synthesiser's output to
// left and right; end notices go to posts.
void MidiRenderLocked(float* left, float* right, int frames, std::vector<PendingPost>* posts);
// Closes the sequence and frees the synthesiser (takes StateLock itself).
void MidiShutdown();

}  // namespace pf::audio
