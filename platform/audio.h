#pragma once
// The sound device: one audio output (44.1 kHz, stereo, 16-bit, 512-frame blocks) fed by our
// own mixer. Sound buffers hold PCM samples in the format they were made with (8, 16, 24 or
// 32 bit integer, 32-bit float, mono or stereo, any rate) and play once or looping at their
// own frequency, volume and pan. Volume and pan are in hundredths of a decibel: volume
// -10000 (silence) to 0, pan -10000 (left only) to 10000 (right only). Duplicates share one
// block of samples. The MIDI sequencer (platform/midi.h) renders into the same output.
//
// Every call may come from the main thread while the output runs in its own thread; all
// shared state is locked. RenderAudio is the mixer itself: the output's thread calls it,
// and tests call it directly in the offline mode.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pf {

constexpr int kAudioRate = 44100;
constexpr int kAudioChannels = 2;
constexpr int kAudioBlockFrames = 512;

// Format tags of a wave format block.
constexpr uint16_t kWaveFormatPcm = 0x0001;
constexpr uint16_t kWaveFormatFloat = 0x0003;
constexpr uint16_t kWaveFormatExtensible = 0xFFFE;

// Status bits of a sound buffer.
constexpr uint32_t kSoundPlaying = 0x0001;
constexpr uint32_t kSoundLooping = 0x0004;

constexpr int kSoundVolumeMin = -10000;
constexpr int kSoundVolumeMax = 0;
constexpr int kSoundPanLeft = -10000;
constexpr int kSoundPanRight = 10000;

// How the output runs.
enum class AudioMode {
  Device,   // a real output through SDL (the programs)
  Offline,  // no output thread: nothing plays until RenderAudio is called (tests)
  None,     // no sound device at all: the device cannot be created
};
// The mode in force; Device unless set, or None when SHOOTER_NO_SOUND is set to a non-zero
// value. Set it before the device is first created.
void SetAudioMode(AudioMode mode);
AudioMode GetAudioMode();
// Closes the output and forgets every buffer, the sequencer and its synthesiser. The next
// use opens the output again.
void CloseAudio();

// --- the sound device ---
using SoundBuffer = uint32_t;  // 0: none

// Creates the sound device (opening the output when needed); false when no output can be
// had. Creating it again first releases every buffer of the previous device.
bool SoundDeviceCreate();
// Releases every buffer made on the device; the output itself stays open for the music.
void SoundDeviceRelease();
bool SoundDeviceExists();
// The format the device is told to play in. The mixer keeps its own output rate and
// converts; this only checks the format: PCM, 1 to 8 channels, 8, 16, 24 or 32 bits,
// 100 to 200000 Hz.
bool SetPrimaryFormat(int channels, uint32_t rate, int bits);

// Checks a wave format block (the 16 bytes of a PCM format, or 18 and more with the extra
// size and the extra bytes); true when the mixer can play it.
bool IsPlayableFormat(const uint8_t* format, size_t formatSize);

// A new buffer of the given size in bytes, silent, stopped at position 0, at the format's
// own rate, volume 0 and pan 0. 0 when the device does not exist or the format or size is
// refused (see IsPlayableFormat; the size must hold at least one sample frame).
SoundBuffer CreateSoundBuffer(const uint8_t* format, size_t formatSize, uint32_t bytes);
// A second buffer over the same samples, with its own position, state, frequency, volume
// and pan (stopped at 0, the format's rate, volume 0, pan 0). 0 on failure.
SoundBuffer DuplicateSoundBuffer(SoundBuffer original);
void ReleaseSoundBuffer(SoundBuffer buffer);

// Writing samples: Lock hands out one or two pieces (the second when the range wraps past
// the buffer's end) holding the current bytes of the range; Unlock writes them back. A range
// longer than the buffer, or an offset outside it, is refused.
//
// A looping buffer serves as a streaming ring: it may be locked and written while it plays,
// and its play cursor (GetSoundBufferPosition) is the next frame the mixer reads, always
// exact, so bytes behind the cursor can be replaced and play on the next lap. The output
// never mutes a buffer when the program's window loses the focus: every buffer sounds
// whatever window is active.
bool LockSoundBuffer(SoundBuffer buffer, uint32_t offset, uint32_t bytes, void** part1,
                     uint32_t* size1, void** part2, uint32_t* size2);
void UnlockSoundBuffer(SoundBuffer buffer, void* part1, uint32_t size1, void* part2,
                       uint32_t size2);

// Calls on an unknown or released buffer do nothing and return false (or 0).
bool PlaySoundBuffer(SoundBuffer buffer, bool looping);
bool StopSoundBuffer(SoundBuffer buffer);  // keeps the position
bool SetSoundBufferPosition(SoundBuffer buffer, uint32_t byteOffset);
// Play cursor in bytes (the write cursor is the same here).
bool GetSoundBufferPosition(SoundBuffer buffer, uint32_t* play, uint32_t* write);
uint32_t GetSoundBufferStatus(SoundBuffer buffer);
bool SetSoundBufferFrequency(SoundBuffer buffer, uint32_t hz);  // 0: the format's own rate
uint32_t GetSoundBufferFrequency(SoundBuffer buffer);
bool SetSoundBufferVolume(SoundBuffer buffer, int volume);
bool SetSoundBufferPan(SoundBuffer buffer, int pan);

// The system's simple beep: a short tone on the output (nothing without an output).
void MessageBeep();
// Plays a wave (format block and samples) to its end on the output and returns when it has
// ended; nothing given plays the system's default sound (the beep). In the offline mode the
// sound is queued and the call returns at once.
void PlaySystemSound(const std::vector<uint8_t>& format, const std::vector<uint8_t>& data);

// The mixer: renders frames of interleaved stereo 16-bit output (effects and music).
void RenderAudio(int16_t* out, int frames);

// Tests: once this many buffers exist, creating or duplicating another fails, as a device
// out of buffers would (negative: no limit, the default).
void SetSoundBufferLimit(int limit);

// Tests watch what the device does through this hook.
struct AudioEvent {
  enum Kind { Play, Beep, SystemSound, DeviceCreated, DeviceReleased } kind;
  SoundBuffer buffer = 0;  // Play
  bool looping = false;    // Play
};
using AudioEventHook = std::function<void(const AudioEvent& event)>;
void SetAudioEventHook(AudioEventHook hook);

}  // namespace pf
