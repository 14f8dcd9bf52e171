/*
 * Mixes sound buffers and MIDI into one 16-bit stereo stream, pulled by SDL's output thread
 * through OutputCallback or by a direct call of RenderAudio. A buffer is created from a wave
 * format block, filled through lock and unlock, then played; these calls only change state under
 * gStateLock, and the next render picks it up. System sounds live in the same map, but the public
 * buffer calls cannot reach them, and the render erases them when they end. Event hooks and window
 * messages go out after gStateLock is released.
 */
#include "platform/audio.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <numbers>
#include <thread>

#include "platform/audio_internal.h"

namespace pf {
namespace {

enum class SampleKind { U8, S16, S24, S32, F32 };

// The checked form of a wave format block, filled by ParseFormat. blockAlign is the size of one
// frame over all channels, so 16-bit stereo has 4.
struct Format {
  SampleKind kind = SampleKind::S16;
  int channels = 0;
  uint32_t rate = 0;
  uint32_t blockAlign = 0;
};

// Kept apart from Buffer so that duplicates share the samples while each has its own position and
// gains. The block lives until the last buffer holding it is gone.
struct SampleBlock {
  std::vector<uint8_t> bytes;
};

struct Buffer {
  std::shared_ptr<SampleBlock> block;  // shared by duplicates
  Format format;
  uint32_t frames = 0;
  bool system = false;  // a beep or system sound: not the device's, freed when it ends
  bool playing = false;
  bool looping = false;
  uint64_t pos = 0;   // position in frames, 32.32 fixed point
  uint64_t step = 0;  // frames per output frame, 32.32
  uint32_t frequency = 0;
  int volume = 0;
  int pan = 0;
  float gainLeft = 1.0f, gainRight = 1.0f;
  // The range handed out by Lock, written back by Unlock.
  bool locked = false;
  uint32_t lockOffset = 0;
  std::vector<uint8_t> staging;
};

// Guards the buffer map, the next id, the device flag and the buffer limit. The MIDI render also
// runs under it.
std::mutex gStateLock;
std::mutex gRenderLock;  // one render at a time (taken before gStateLock)
std::map<SoundBuffer, Buffer> gBuffers;
// Ids start at 1, because 0 is what the create calls return on failure.
SoundBuffer gNextBuffer = 1;
bool gDeviceExists = false;
// A negative limit means no limit.
int gBufferLimit = -1;
SoundBuffer gBeepVoice = 0;  // the system beep now sounding (main thread only)

std::mutex gHookLock;
AudioEventHook gEventHook;

// The output. Opened and closed only on the main thread, never while gStateLock is held
// (closing waits for the output's thread, which takes gStateLock).
std::mutex gOutputLock;
bool gModeSet = false;
AudioMode gMode = AudioMode::Device;
SDL_AudioDeviceID gOutput = 0;
// Set by the first attempt to open, so a failure is reported once and not retried until
// CloseOutputLocked clears it.
bool gOutputTried = false;
bool gAtExitSet = false;

uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Read32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// The sub-formats of the extensible format: PCM and IEEE float.
constexpr uint8_t kSubFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                        0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Accepts mono or stereo PCM of 8, 16, 24 or 32 bits and 32-bit float. The output is written only
// on success, so a refused block leaves the caller's Format as it was.
bool ParseFormat(const uint8_t* f, size_t size, Format* out) {
  if (!f || size < 16) return false;
  uint16_t tag = Read16(f);
  int channels = Read16(f + 2);
  uint32_t rate = Read32(f + 4);
  uint32_t blockAlign = Read16(f + 12);
  int bits = Read16(f + 14);
  if (tag == kWaveFormatExtensible) {
    // The extensible block is the 18-byte header plus at least 22 extra bytes, 40 in all.
    if (size < 40 || Read16(f + 16) < 22) return false;
    int validBits = Read16(f + 18);
    // Fewer valid bits than the container holds are accepted, and the whole container is decoded.
    if (validBits > bits) return false;
    if (std::memcmp(f + 26, kSubFormatTail, sizeof kSubFormatTail) != 0) return false;
    // The first two bytes of the sub-format carry the plain format tag; the other 14 were matched
    // above.
    uint32_t sub = Read16(f + 24);
    if (sub == kWaveFormatPcm) {
      tag = kWaveFormatPcm;
    } else if (sub == kWaveFormatFloat) {
      tag = kWaveFormatFloat;
    } else {
      return false;
    }
  }
  Format fm;
  if (tag == kWaveFormatPcm) {
    switch (bits) {
      case 8: fm.kind = SampleKind::U8; break;
      case 16: fm.kind = SampleKind::S16; break;
      case 24: fm.kind = SampleKind::S24; break;
      case 32: fm.kind = SampleKind::S32; break;
      default: return false;
    }
  } else if (tag == kWaveFormatFloat) {
    if (bits != 32) return false;
    fm.kind = SampleKind::F32;
  } else {
    return false;
  }
  if (channels < 1 || channels > 2 || rate == 0) return false;
  // The mixer relies on this: DecodeFrame finds the right channel at half of blockAlign. Stereo at
  // 16 bits must give 2 * 16 / 8 = 4.
  if (blockAlign != static_cast<uint32_t>(channels * bits / 8)) return false;
  fm.channels = channels;
  fm.rate = rate;
  fm.blockAlign = blockAlign;
  *out = fm;
  return true;
}

// Scales integer samples to the range from -1 up to just below 1. For unsigned 8-bit samples, 0
// gives -1, 128 gives 0 and 255 gives about 0.992.
float DecodeSample(const uint8_t* p, SampleKind kind) {
  switch (kind) {
    case SampleKind::U8: return (static_cast<int>(p[0]) - 128) * (1.0f / 128.0f);
    case SampleKind::S16: return static_cast<int16_t>(Read16(p)) * (1.0f / 32768.0f);
    case SampleKind::S24: {
      // The three bytes go into the top of the word so that the sign lands in bit 31. The low byte
      // is zero, so the division by 256 is exact: FF FF FF becomes -256, then -1.
      int32_t v = static_cast<int32_t>((static_cast<uint32_t>(p[0]) << 8) |
                                       (static_cast<uint32_t>(p[1]) << 16) |
                                       (static_cast<uint32_t>(p[2]) << 24));
      return static_cast<float>(v / 256) * (1.0f / 8388608.0f);
    }
    case SampleKind::S32:
      // The product is taken in double, which holds every 32-bit integer exactly, and is rounded
      // to float at the end.
      return static_cast<float>(static_cast<int32_t>(Read32(p)) * (1.0 / 2147483648.0));
    case SampleKind::F32: {
      uint32_t u = Read32(p);
      float v;
      std::memcpy(&v, &u, sizeof v);
      // A NaN or infinity would spoil the whole sum for that output frame, so it counts as
      // silence.
      return std::isfinite(v) ? v : 0.0f;
    }
  }
  return 0.0f;
}

// The index must be below the buffer's frame count; it is not checked here. Mono samples go to
// both sides.
void DecodeFrame(const Buffer& b, uint64_t index, float* left, float* right) {
  const uint8_t* p = b.block->bytes.data() + index * b.format.blockAlign;
  *left = DecodeSample(p, b.format.kind);
  *right = b.format.channels == 2 ? DecodeSample(p + b.format.blockAlign / 2, b.format.kind)
                                  : *left;
}

// Hundredths of a decibel to a gain factor; -10000 and below is silence.
float DbGain(int hundredths) {
  if (hundredths <= kSoundVolumeMin) return 0.0f;
  // Twenty decibels are a factor of ten, and 20 dB is 2000 hundredths: -2000 gives 0.1 and -600
  // gives about 0.5.
  return static_cast<float>(std::pow(10.0, hundredths / 2000.0));
}

// Pan only lowers the side it moves away from. A pan of 600 halves the left gain, roughly, and
// leaves the right at the volume's own gain.
void UpdateGains(Buffer& b) {
  float g = DbGain(b.volume);
  b.gainLeft = g * (b.pan > 0 ? DbGain(-b.pan) : 1.0f);
  b.gainRight = g * (b.pan < 0 ? DbGain(b.pan) : 1.0f);
}

// A frequency of half kAudioRate gives a step of 0x80000000, half a source frame for each output
// frame.
void UpdateStep(Buffer& b) { b.step = (static_cast<uint64_t>(b.frequency) << 32) / kAudioRate; }

// The format must be set first, since the starting frequency and the step come from its rate.
// Volume 0 is full level.
void InitPlayback(Buffer& b) {
  b.playing = false;
  b.looping = false;
  b.pos = 0;
  b.frequency = b.format.rate;
  b.volume = 0;
  b.pan = 0;
  UpdateGains(b);
  UpdateStep(b);
}

// Adds the buffer's sound to what left and right already hold, interpolating linearly between
// neighbouring source frames. The caller holds gStateLock once the buffer is in the map, and the
// buffer must have at least one frame.
void MixBuffer(Buffer& b, float* left, float* right, int frames) {
  const uint64_t end = static_cast<uint64_t>(b.frames) << 32;
  for (int k = 0; k < frames; ++k) {
    if (b.pos >= end) {
      if (b.looping) {
        // The remainder keeps the fraction and copes with a step longer than the buffer: position
        // 12.5 in a 10-frame loop becomes 2.5.
        b.pos %= end;
      } else {
        b.playing = false;
        b.pos = 0;
        return;
      }
    }
    uint64_t index = b.pos >> 32;
    uint64_t next = index + 1;
    // The last frame of a loop blends into frame 0. Without looping it blends with itself, so
    // nothing past the end is read.
    if (next >= b.frames) next = b.looping ? 0 : index;
    float frac = static_cast<float>(b.pos & 0xFFFFFFFFu) * (1.0f / 4294967296.0f);
    float l0, r0, l1, r1;
    DecodeFrame(b, index, &l0, &r0);
    DecodeFrame(b, next, &l1, &r1);
    left[k] += (l0 + (l1 - l0) * frac) * b.gainLeft;
    right[k] += (r0 + (r1 - r0) * frac) * b.gainRight;
    b.pos += b.step;
    if (b.pos >= end && !b.looping) {
      // Played to its end: stopped, and back at the start for the next play.
      b.playing = false;
      b.pos = 0;
      return;
    }
  }
}

// The hook is copied and called with gHookLock released, so a hook may itself call
// SetAudioEventHook without a deadlock.
void Notify(const AudioEvent& event) {
  AudioEventHook hook;
  {
    std::lock_guard<std::mutex> lock(gHookLock);
    hook = gEventHook;
  }
  if (hook) hook(event);
}

// The caller holds gStateLock, and the pointer is good only while it does, since another thread
// may erase the buffer afterwards. System voices are reported as not found, which keeps them out
// of reach of the public calls.
Buffer* Find(SoundBuffer id) {
  auto it = gBuffers.find(id);
  if (it == gBuffers.end() || it->second.system) return nullptr;
  return &it->second;
}

// System voices do not count towards the limit, so a beep can sound even when the device is full.
bool AtBufferLimit() {
  if (gBufferLimit < 0) return false;
  auto device = std::count_if(gBuffers.begin(), gBuffers.end(),
                              [](const auto& entry) { return !entry.second.system; });
  return device >= gBufferLimit;
}

SoundBuffer AddBuffer(Buffer&& b) {
  SoundBuffer id = gNextBuffer++;
  // When the counter wraps, 0 is skipped because it stands for no buffer.
  if (gNextBuffer == 0) gNextBuffer = 1;
  gBuffers.emplace(id, std::move(b));
  return id;
}

void OutputCallback(void*, Uint8* stream, int len) {
  // SDL gives the length in bytes; with two channels, 4096 bytes are 1024 frames.
  RenderAudio(reinterpret_cast<int16_t*>(stream),
              len / static_cast<int>(sizeof(int16_t) * kAudioChannels));
}

// The caller holds gOutputLock. Clearing the tried flag lets a later EnsureOutput open the output
// again.
void CloseOutputLocked() {
  if (gOutput != 0) {
    SDL_CloseAudioDevice(gOutput);
    gOutput = 0;
  }
  if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gOutputTried = false;
}

void CloseAtExit() { CloseAudio(); }

// ALSA's library writes a line for each device it tries and cannot open (eight on a machine
// without a sound card, from its configuration alone): they are dropped, and the player gets
// the one line of ours that says there is no audio output.
void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// A mode given to SetAudioMode wins over the environment. Otherwise SHOOTER_NO_SOUND=1 turns sound
// off, while an unset or empty value, or one starting with 0, leaves it on. The caller holds
// gOutputLock.
AudioMode ModeLocked() {
  if (gModeSet) return gMode;
  const char* off = std::getenv("SHOOTER_NO_SOUND");
  if (off && *off && *off != '0') return AudioMode::None;
  return AudioMode::Device;
}

// A short soft tone of 880 Hz: the system's simple beep.
void MakeBeep(std::vector<uint8_t>* format, std::vector<uint8_t>* data) {
  // The tone lasts 3/20 of a second, 150 ms, with a fade of 1/200 of a second, 5 ms, at each end.
  const int frames = kAudioRate * 3 / 20;
  const int fade = kAudioRate / 200;
  // The 18 bytes are a plain PCM header; the last two stay zero, as no extra bytes follow.
  format->assign(18, 0);
  uint8_t* f = format->data();
  auto put16 = [](uint8_t* p, uint32_t v) {
    p[0] = v & 0xFF;
    p[1] = (v >> 8) & 0xFF;
  };
  auto put32 = [&](uint8_t* p, uint32_t v) {
    put16(p, v & 0xFFFF);
    put16(p + 2, v >> 16);
  };
  put16(f, kWaveFormatPcm);
  put16(f + 2, 1);
  put32(f + 4, kAudioRate);
  put32(f + 8, kAudioRate * 2);
  put16(f + 12, 2);
  put16(f + 14, 16);
  data->resize(static_cast<size_t>(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    // The envelope climbs from 0 to 1 over the fade, stays there, and falls again at the end, so
    // the tone does not click when it starts or stops.
    double env =
        std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(frames - i) / fade});
    double v = 0.3 * env * std::sin(2.0 * std::numbers::pi * 880.0 * i / kAudioRate);
    auto s = static_cast<int16_t>(std::lround(v * 32767.0));
    put16(data->data() + 2 * i, static_cast<uint16_t>(s));
  }
}

// Starts a system voice; returns its duration in ms, or 0 when nothing could be played.
uint32_t StartSystemVoice(const std::vector<uint8_t>& format, const std::vector<uint8_t>& data,
                          SoundBuffer* id) {
  Format fm;
  if (!ParseFormat(format.data(), format.size(), &fm) || data.size() < fm.blockAlign ||
      data.size() > 0x0FFFFFFFu)
    return 0;
  Buffer b;
  b.block = std::make_shared<SampleBlock>();
  b.block->bytes = data;
  b.format = fm;
  b.frames = static_cast<uint32_t>(data.size() / fm.blockAlign);
  b.system = true;
  InitPlayback(b);
  // Set before the buffer enters the map: the render erases any system voice that is not playing,
  // and it could run as soon as the lock is released.
  b.playing = true;
  std::lock_guard<std::mutex> lock(gStateLock);
  *id = AddBuffer(std::move(b));
  // The added 1 makes up for the rounding down and keeps a sound shorter than a millisecond apart
  // from the 0 that means failure.
  return static_cast<uint32_t>(static_cast<uint64_t>(data.size() / fm.blockAlign) * 1000 /
                               fm.rate) +
         1;
}

}  // namespace

namespace audio {

std::mutex& StateLock() { return gStateLock; }

// Opens the output on first use and later returns the result of that attempt. In offline mode it
// succeeds without a device, because the caller of RenderAudio pulls the sound.
bool EnsureOutput() {
  std::lock_guard<std::mutex> lock(gOutputLock);
  AudioMode mode = ModeLocked();
  if (mode == AudioMode::None) return false;
  if (mode == AudioMode::Offline) return true;
  if (gOutput != 0) return true;
  if (gOutputTried) return false;
  gOutputTried = true;
  // Installed before SDL starts, so that it is in place when the devices are tried.
  snd_lib_error_set_handler(DropAlsaMessage);
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "sound: no audio output (%s)\n", SDL_GetError());
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = kAudioRate;
  want.format = AUDIO_S16SYS;
  want.channels = kAudioChannels;
  want.samples = kAudioBlockFrames;
  want.callback = OutputCallback;
  SDL_AudioSpec have{};
  // No changes to the wanted format are allowed, so SDL converts where needed and the callback can
  // count on 16-bit samples at kAudioRate.
  gOutput = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (gOutput == 0) {
    std::fprintf(stderr, "sound: no audio output (%s)\n", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Registered once, even when the output is closed and opened again.
  if (!gAtExitSet) {
    gAtExitSet = true;
    std::atexit(CloseAtExit);
  }
  // SDL opens a device paused; the callback starts to be called from here.
  SDL_PauseAudioDevice(gOutput, 0);
  return true;
}

bool OutputOpen() {
  std::lock_guard<std::mutex> lock(gOutputLock);
  return gOutput != 0;
}

void PostPending(const std::vector<PendingPost>& posts) {
  for (const PendingPost& p : posts) pf::PostMessage(p.window, p.message, p.wParam, p.lParam);
}

}  // namespace audio

// An output already open stays open; the new mode is seen at the next EnsureOutput.
void SetAudioMode(AudioMode mode) {
  std::lock_guard<std::mutex> lock(gOutputLock);
  gMode = mode;
  gModeSet = true;
}

AudioMode GetAudioMode() {
  std::lock_guard<std::mutex> lock(gOutputLock);
  return ModeLocked();
}

// The order matters. The output closes first, with gStateLock free, because closing waits for a
// callback that may need that lock. After that the output's thread no longer renders while MIDI
// and the buffers are taken down.
void CloseAudio() {
  {
    std::lock_guard<std::mutex> lock(gOutputLock);
    CloseOutputLocked();
  }
  audio::MidiShutdown();
  std::lock_guard<std::mutex> lock(gStateLock);
  gBuffers.clear();
  gDeviceExists = false;
  gBufferLimit = -1;
}

// Creating the device again drops all buffers of the one before, so their ids stop working. System
// voices go on sounding.
bool SoundDeviceCreate() {
  if (!audio::EnsureOutput()) return false;
  {
    std::lock_guard<std::mutex> lock(gStateLock);
    for (auto it = gBuffers.begin(); it != gBuffers.end();) {
      it = it->second.system ? std::next(it) : gBuffers.erase(it);
    }
    gDeviceExists = true;
  }
  Notify(AudioEvent{AudioEvent::DeviceCreated});
  return true;
}

void SoundDeviceRelease() {
  {
    std::lock_guard<std::mutex> lock(gStateLock);
    // A release without a device changes nothing and sends no event.
    if (!gDeviceExists) return;
    for (auto it = gBuffers.begin(); it != gBuffers.end();) {
      it = it->second.system ? std::next(it) : gBuffers.erase(it);
    }
    gDeviceExists = false;
  }
  Notify(AudioEvent{AudioEvent::DeviceReleased});
}

bool SoundDeviceExists() {
  std::lock_guard<std::mutex> lock(gStateLock);
  return gDeviceExists;
}

// Only checks the values: nothing is stored, and the mix keeps its own rate and channels.
bool SetPrimaryFormat(int channels, uint32_t rate, int bits) {
  std::lock_guard<std::mutex> lock(gStateLock);
  if (!gDeviceExists) return false;
  if (channels < 1 || channels > 8) return false;
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  return rate >= 100 && rate <= 200000;
}

bool IsPlayableFormat(const uint8_t* format, size_t formatSize) {
  Format fm;
  return ParseFormat(format, formatSize, &fm);
}

SoundBuffer CreateSoundBuffer(const uint8_t* format, size_t formatSize, uint32_t bytes) {
  Format fm;
  if (!ParseFormat(format, formatSize, &fm)) return 0;
  // At least one whole frame is needed, because the mixer wraps by the buffer's length and the
  // position call subtracts 1 from the frame count.
  if (bytes < fm.blockAlign || bytes > 0x0FFFFFFFu) return 0;
  Buffer b;
  b.format = fm;
  // Bytes left over after the last whole frame can be locked but are not played: 10 bytes of
  // 4-byte frames give 2 frames.
  b.frames = bytes / fm.blockAlign;
  InitPlayback(b);
  std::lock_guard<std::mutex> lock(gStateLock);
  if (!gDeviceExists || AtBufferLimit()) return 0;
  b.block = std::make_shared<SampleBlock>();
  // Silence: 128 for unsigned 8-bit samples, 0 for the others.
  b.block->bytes.assign(bytes, fm.kind == SampleKind::U8 ? 0x80 : 0x00);
  return AddBuffer(std::move(b));
}

// The duplicate shares the samples, so writing through either buffer changes both. Its playback
// state starts fresh: stopped at the beginning, with full volume, centre pan and the format's own
// rate.
SoundBuffer DuplicateSoundBuffer(SoundBuffer original) {
  std::lock_guard<std::mutex> lock(gStateLock);
  Buffer* src = Find(original);
  if (!src || !gDeviceExists || AtBufferLimit()) return 0;
  Buffer b;
  b.block = src->block;
  b.format = src->format;
  b.frames = src->frames;
  InitPlayback(b);
  return AddBuffer(std::move(b));
}

void ReleaseSoundBuffer(SoundBuffer buffer) {
  std::lock_guard<std::mutex> lock(gStateLock);
  if (Find(buffer)) gBuffers.erase(buffer);
}

// Hands out a copy of the range, not the samples themselves, so the mixer can go on reading while
// the caller writes. A range past the end goes on at the start: offset 80 and 50 bytes of a
// 100-byte buffer give parts of 20 and 30 bytes. A second lock before the unlock is refused.
bool LockSoundBuffer(SoundBuffer buffer, uint32_t offset, uint32_t bytes, void** part1,
                     uint32_t* size1, void** part2, uint32_t* size2) {
  std::lock_guard<std::mutex> lock(gStateLock);
  Buffer* b = Find(buffer);
  if (!b || b->locked || !part1 || !size1) return false;
  const uint32_t size = static_cast<uint32_t>(b->block->bytes.size());
  if (offset >= size || bytes == 0 || bytes > size) return false;
  uint32_t first = std::min(bytes, size - offset);
  uint32_t second = bytes - first;
  if (second > 0 && (!part2 || !size2)) return false;
  b->staging.resize(bytes);
  const uint8_t* src = b->block->bytes.data();
  std::memcpy(b->staging.data(), src + offset, first);
  if (second > 0) std::memcpy(b->staging.data() + first, src, second);
  b->locked = true;
  b->lockOffset = offset;
  *part1 = b->staging.data();
  *size1 = first;
  if (part2) *part2 = second > 0 ? b->staging.data() + first : nullptr;
  if (size2) *size2 = second;
  return true;
}

void UnlockSoundBuffer(SoundBuffer buffer, void* part1, uint32_t size1, void* part2,
                       uint32_t size2) {
  std::lock_guard<std::mutex> lock(gStateLock);
  Buffer* b = Find(buffer);
  if (!b || !b->locked) return;
  b->locked = false;
  std::vector<uint8_t> staging;
  // Taking the copy out of the buffer frees it on return, so the pointers from the lock are dead
  // after this call.
  staging.swap(b->staging);
  std::vector<uint8_t>& dst = b->block->bytes;
  const uint32_t size = static_cast<uint32_t>(dst.size());
  uint32_t first = std::min(static_cast<uint32_t>(staging.size()), size - b->lockOffset);
  uint32_t second = static_cast<uint32_t>(staging.size()) - first;
  // Only the pieces Lock handed out are taken back, and no more of them than was locked.
  if (part1 == staging.data()) {
    std::memcpy(dst.data() + b->lockOffset, staging.data(), std::min(size1, first));
  }
  if (second > 0 && part2 == staging.data() + first) {
    std::memcpy(dst.data(), staging.data() + first, std::min(size2, second));
  }
}

// Playing goes on from the current position and does not rewind. On a buffer already playing, only
// the looping flag can change.
bool PlaySoundBuffer(SoundBuffer buffer, bool looping) {
  {
    std::lock_guard<std::mutex> lock(gStateLock);
    Buffer* b = Find(buffer);
    if (!b) return false;
    b->playing = true;
    b->looping = looping;
  }
  Notify(AudioEvent{AudioEvent::Play, buffer, looping});
  return true;
}

bool StopSoundBuffer(SoundBuffer buffer) {
  std::lock_guard<std::mutex> lock(gStateLock);
  Buffer* b = Find(buffer);
  if (!b) return false;
  // The position is kept, so a later play resumes here.
  b->playing = false;
  return true;
}

bool SetSoundBufferPosition(SoundBuffer buffer, uint32_t byteOffset) {
  std::lock_guard<std::mutex> lock(gStateLock);
  Buffer* b = Find(buffer);
  if (!b || byteOffset >= b->block->bytes.size()) return false;
  // The offset is rounded down to a whole frame, so byte 7 of 4-byte frames means frame 1, and the
  // fraction is cleared.
  b->pos = static_cast<uint64_t>(byteOffset / b->format.blockAlign) << 32;
  return true;
}

bool GetSoundBufferPosition(SoundBuffer buffer, uint32_t* play, uint32_t* write) {
  std::lock_guard<std::mutex> lock(gStateLock);
  Buffer* b = Find(buffer);
  if (!b) return false;
  // Between renders a looping buffer's position can lie past the end, as MixBuffer wraps it only
  // when it mixes the next frame. It is then reported as the last frame.
  uint64_t frame = std::min<uint64_t>(b->pos >> 32, b->frames - 1);
  auto bytes = static_cast<uint32_t>(frame * b->format.blockAlign);
  if (play) *play = bytes;
  if (write) *write = bytes;
  return true;
}

uint32_t GetSoundBufferStatus(SoundBuffer buffer) {
  std::lock_guard<std::mutex> lock(gStateLock);
  Buffer* b = Find(buffer);
  if (!b || !b->playing) return 0;
  return kSoundPlaying | (b->looping ? kSoundLooping : 0);
}

bool SetSoundBufferFrequency(SoundBuffer buffer, uint32_t hz) {
  std::lock_guard<std::mutex> lock(gStateLock);
  Buffer* b = Find(buffer);
  if (!b) return false;
  // Zero restores the rate of the format; other values must lie from 100 to 200000, both included.
  if (hz == 0) hz = b->format.rate;
  else if (hz < 100 || hz > 200000) return false;
  b->frequency = hz;
  UpdateStep(*b);
  return true;
}

uint32_t GetSoundBufferFrequency(SoundBuffer buffer) {
  std::lock_guard<std::mutex> lock(gStateLock);
  Buffer* b = Find(buffer);
  return b ? b->frequency : 0;
}

bool SetSoundBufferVolume(SoundBuffer buffer, int volume) {
  std::lock_guard<std::mutex> lock(gStateLock);
  Buffer* b = Find(buffer);
  if (!b || volume < kSoundVolumeMin || volume > kSoundVolumeMax) return false;
  b->volume = volume;
  // The gains are worked out here, once per change, so the mixer needs no power function for its
  // samples.
  UpdateGains(*b);
  return true;
}

bool SetSoundBufferPan(SoundBuffer buffer, int pan) {
  std::lock_guard<std::mutex> lock(gStateLock);
  Buffer* b = Find(buffer);
  if (!b || pan < kSoundPanLeft || pan > kSoundPanRight) return false;
  b->pan = pan;
  UpdateGains(*b);
  return true;
}

void MessageBeep() {
  if (!audio::EnsureOutput()) return;
  std::vector<uint8_t> format, data;
  MakeBeep(&format, &data);
  {
    // One beep at a time: a new beep cuts the one still sounding, so a burst of error
    // reports gives beeps, not noise.
    std::lock_guard<std::mutex> lock(gStateLock);
    // The render may already have erased a beep that ended; erasing an id that is not in the map
    // does nothing.
    gBuffers.erase(gBeepVoice);
  }
  StartSystemVoice(format, data, &gBeepVoice);
  Notify(AudioEvent{AudioEvent::Beep});
}

// With an output open, this holds the caller until the sound has ended or the deadline has passed.
void PlaySystemSound(const std::vector<uint8_t>& format, const std::vector<uint8_t>& data) {
  if (!audio::EnsureOutput()) return;
  SoundBuffer id = 0;
  uint32_t ms = StartSystemVoice(format, data, &id);
  if (ms == 0) {
    // What cannot be played gives the system's default sound.
    std::vector<uint8_t> beepFormat, beepData;
    MakeBeep(&beepFormat, &beepData);
    ms = StartSystemVoice(beepFormat, beepData, &id);
    Notify(AudioEvent{AudioEvent::Beep});
  } else {
    Notify(AudioEvent{AudioEvent::SystemSound});
  }
  if (!audio::OutputOpen()) return;  // offline: the sound waits for the next render
  // Wait for the end, with a margin of a second should the output stall.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms + 1000);
  while (std::chrono::steady_clock::now() < deadline) {
    {
      std::lock_guard<std::mutex> lock(gStateLock);
      auto it = gBuffers.find(id);
      // The render erases a finished system voice, so a missing id means the sound has ended.
      if (it == gBuffers.end() || !it->second.playing) break;
    }
    // The sleep comes after the lock is released, since the render needs that lock to bring the
    // sound to its end.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// Writes the asked number of interleaved stereo frames, in chunks of at most 1024; 2500 frames
// take chunks of 1024, 1024 and 452.
void RenderAudio(int16_t* out, int frames) {
  // The output's thread has a small stack: the mix buffers live here, one render at a time.
  constexpr int kChunk = 1024;
  static float left[kChunk], right[kChunk];
  std::lock_guard<std::mutex> render(gRenderLock);
  std::vector<audio::PendingPost> posts;
  while (frames > 0) {
    int n = std::min(frames, kChunk);
    std::fill(left, left + n, 0.0f);
    std::fill(right, right + n, 0.0f);
    {
      // Taken anew for each chunk, so other threads can get in between chunks and their changes
      // are heard from the next one.
      std::lock_guard<std::mutex> lock(gStateLock);
      for (auto it = gBuffers.begin(); it != gBuffers.end();) {
        Buffer& b = it->second;
        if (b.playing) MixBuffer(b, left, right, n);
        if (b.system && !b.playing) {
          it = gBuffers.erase(it);
        } else {
          ++it;
        }
      }
      audio::MidiRenderLocked(left, right, n, &posts);
    }
    for (int k = 0; k < n; ++k) {
      // Several loud sounds can add up past full scale. Clamping flattens the peaks, where the
      // conversion to 16 bits would otherwise wrap round to the opposite sign.
      float l = std::clamp(left[k], -1.0f, 1.0f);
      float r = std::clamp(right[k], -1.0f, 1.0f);
      out[2 * k] = static_cast<int16_t>(std::lround(l * 32767.0f));
      out[2 * k + 1] = static_cast<int16_t>(std::lround(r * 32767.0f));
    }
    out += 2 * n;
    frames -= n;
  }
  // The messages gathered under gStateLock are posted once it is free. gRenderLock is still held
  // here, so nothing reached from the post may render.
  audio::PostPending(posts);
}

void SetSoundBufferLimit(int limit) {
  std::lock_guard<std::mutex> lock(gStateLock);
  // Buffers already made are kept when the limit drops below their number; only new ones are
  // refused.
  gBufferLimit = limit;
}

void SetAudioEventHook(AudioEventHook hook) {
  std::lock_guard<std::mutex> lock(gHookLock);
  gEventHook = std::move(hook);
}

}  // namespace pf
